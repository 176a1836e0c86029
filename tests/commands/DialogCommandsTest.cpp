// The menu commands that set the decoration dialog's page or the paste dialog's mode and show a
// dialog modally.
#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "CommandsFixture.h"
#include "decor/CDC5.h"
#include "decor/CDC7.h"
#include "decor/CDC8.h"
#include "platform/services/MessageBox.h"
#include "text/CDC2.h"
#include "text/CDC9.h"

namespace {

using tw::app::Shared;
using twtest::CommandsTest;

// What the modal dialog saw when it was shown; the answer hides it, as its buttons do.
struct Seen {
  QString form;  // the form shown modally, empty if none
  int modalForms = 0;
  int16_t decorMode = -1, pasteMode = -1;
  int page = -1;  // CDC5: the one visible page
};

std::shared_ptr<Seen> AnswerModal() {
  auto seen = std::make_shared<Seen>();
  QTimer::singleShot(0, [seen] {
    tw::forms::Form* forms[] = {&tw::decor::Cdc5(), &tw::decor::Cdc7(), &tw::decor::Cdc8(),
                                &tw::text::Cdc2(), &tw::text::Cdc9()};
    for (tw::forms::Form* form : forms) {
      if (!form->visible() || !form->isModal()) continue;
      ++seen->modalForms;
      seen->form = form->name();
    }
    seen->decorMode = Shared().DecorMode;
    seen->pasteMode = Shared().PasteMode;
    tw::decor::CDC5& d = tw::decor::Cdc5();
    if (d.visible())
      for (int i = 0; i < tw::decor::kDecorPages; ++i)
        if (d.Frame1[i].visible()) seen->page = i;
    for (tw::forms::Form* form : forms)
      if (form->visible() && form->isModal()) form->Hide();
  });
  return seen;
}

TEST_F(CommandsTest, DialogCommandsSetTheModeAndShowTheirDialogModally) {
  tw::app::CDC1& f = StartWithFile();
  struct Case {
    const char* item;
    const char* form;
    int16_t decorMode;  // -1: left as it was
    int16_t pasteMode;
  };
  const Case cases[] = {
      {"mnuCol1", "CDC5", 0, -1},       {"mnuCol2", "CDC5", 1, -1},
      {"mnuAddTexture", "CDC8", -1, 1}, {"mnuAddPicTube", "CDC8", -1, 0},
      {"mnuAddBorders", "CDC7", -1, -1}, {"mnuAddLines", "CDC5", 2, -1},
      {"mnuAddCircles", "CDC5", 3, -1}, {"mnuAddSinus", "CDC5", 11, -1},
      {"mnuAddBlinds", "CDC5", 9, -1},  {"mnuMos", "CDC5", 10, -1},
      {"mnuContour", "CDC5", 4, -1},    {"mnuWaveX", "CDC5", 5, -1},
      {"mnuWaveY", "CDC5", 6, -1},      {"mnuEcho", "CDC5", 7, -1},
      {"mnuTile", "CDC5", 8, -1},       {"mnuEditText", "CDC2", -1, -1},
      {"mnuFullText", "CDC9", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Shared().DecorMode = 5;
    Shared().PasteMode = 1;
    const auto seen = AnswerModal();
    Click(f, c.item);
    EXPECT_EQ(seen->form, c.form);
    EXPECT_EQ(seen->modalForms, 1);
    EXPECT_EQ(seen->decorMode, c.decorMode < 0 ? 5 : c.decorMode);
    EXPECT_EQ(seen->pasteMode, c.pasteMode < 0 ? 1 : c.pasteMode);
    if (QLatin1String(c.form) == QLatin1String("CDC5")) {
      EXPECT_EQ(seen->page, seen->decorMode);
    }
    // The command returns once the dialog hides and does nothing more.
    EXPECT_EQ(Shared().DecorMode, seen->decorMode);
    EXPECT_EQ(Shared().PasteMode, seen->pasteMode);
  }
  EXPECT_TRUE(services.messages.shown().empty());
}

// The same dialog object shows the page of each command: tile, then mosaic.
TEST_F(CommandsTest, DecorationDialogShowsThePageOfEachCommand) {
  tw::app::CDC1& f = Start();
  tw::decor::CDC5* first = &tw::decor::Cdc5();
  auto seen = AnswerModal();
  Click(f, "mnuTile");
  EXPECT_EQ(seen->page, 8);
  seen = AnswerModal();
  Click(f, "mnuMos");
  EXPECT_EQ(seen->page, 10);
  EXPECT_EQ(&tw::decor::Cdc5(), first);
  // Texture after paste: the mode stays 1 until paste is chosen again.
  seen = AnswerModal();
  Click(f, "mnuAddPicTube");
  EXPECT_EQ(seen->pasteMode, 0);
  seen = AnswerModal();
  Click(f, "mnuAddTexture");
  seen = AnswerModal();
  Click(f, "mnuAddBorders");
  EXPECT_EQ(seen->form, "CDC7");
  EXPECT_EQ(Shared().PasteMode, 1);
}

// Only the contour command asks for a selected picture file; the others open without one.
TEST_F(CommandsTest, ContourWithoutAFileShowsOnlyTheGuard) {
  tw::app::CDC1& f = Start();  // the start-up folder holds no picture files
  ASSERT_EQ(f.File1.listIndex(), -1);
  Shared().DecorMode = 9;
  services.messages.Answer(tw::services::vbOK);
  const auto seen = AnswerModal();
  Click(f, "mnuContour");
  QCoreApplication::processEvents();  // the answer runs now if no dialog was shown
  EXPECT_EQ(services.messages.last().prompt, "请打开图像文件");
  EXPECT_EQ(Shared().DecorMode, 9);
  EXPECT_EQ(seen->form, "");
  EXPECT_EQ(seen->modalForms, 0);

  const auto waves = AnswerModal();
  Click(f, "mnuWaveX");
  EXPECT_EQ(waves->form, "CDC5");
  EXPECT_EQ(services.messages.shown().size(), 1u);
}

// "编辑文本" while the text form is open beside the main window: the form stays as it is.
TEST_F(CommandsTest, EditTextWhileTheTextFormIsModelessLeavesItOpen) {
  tw::app::CDC1& f = Start();
  f.Label1.userClick();
  tw::text::CDC2& t = tw::text::Cdc2();
  ASSERT_TRUE(t.visible());
  ASSERT_FALSE(t.isModal());
  Click(f, "mnuEditText");  // must not block
  EXPECT_TRUE(t.visible());
  EXPECT_FALSE(t.isModal());
  EXPECT_EQ(t.owner(), &f);
}

}  // namespace
