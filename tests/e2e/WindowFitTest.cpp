// Every window at its design size shows its controls whole: none reaches past the window's
// edge and every fixed label's caption fits its box. The windows that the menus open are
// checked by the menu walk; these are the main window and the text form with its font chooser.
#include "E2e.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include "WindowFit.h"
#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "patterns/Form15.h"
#include "patterns/Form2.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;

// A picture to browse, with an underscore in its name.
class PictureToBrowse : public ProgramTest {
 protected:
  void BeforeStart() override {
    tw::app::Shared().AppPath = folder.path();
    ASSERT_TRUE(QDir().mkpath(tw::app::StyleFolder(0)));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QDir(tw::app::StyleFolder(0)).filePath("my_pic.bmp"), "BMP"));
  }
};

TEST_F(PictureToBrowse, TheMainWindowShowsTheFileDetailsWhole) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  ASSERT_EQ(main.File1.listCount(), 1);
  QWidget* list = main.File1.widget();
  e2e::Click(list, e2e::ListRow(list, 0).center());
  ASSERT_EQ(main.Label4.caption(), QStringLiteral("图片名称:my_pic.bmp"));
  ASSERT_FALSE(main.Label10.caption().isEmpty());
  EXPECT_EQ(e2e::ControlsCutOff(main), QStringList());
  // On the screen too: the file date lies inside the window's client area.
  QWidget* client = main.clientWidget();
  const QRect shown(client->mapToGlobal(QPoint(0, 0)), client->size());
  QWidget* date = main.Label10.widget();
  EXPECT_TRUE(shown.contains(QRect(date->mapToGlobal(QPoint(0, 0)), date->size())));
}

TEST_F(ProgramTest, TheTextFormAndTheFontChooserShowEveryControl) {
  tw::text::CDC2& form = e2e::OpenTextFormBeside();
  tw::text::CDC10& chooser = tw::text::Cdc10();
  ASSERT_TRUE(form.visible());
  EXPECT_EQ(e2e::ControlsCutOff(form), QStringList());

  QStringList cutOff;
  double chooseShown = 0, cancelShown = 0;
  bool shownAfterKeys = false;
  auto step = e2e::When([&] { return e2e::ShownModal() && e2e::FormOf(e2e::ShownModal()) == &chooser; },
                        [&] {
                          e2e::Settle(150);
                          cutOff = e2e::ControlsCutOff(chooser);
                          chooseShown = e2e::ShareShown(chooser.Command1.widget());
                          cancelShown = e2e::ShareShown(chooser.Command2.widget());
                          // No button is the cancel button: Escape leaves the chooser open.
                          e2e::Key("Escape");
                          shownAfterKeys = chooser.visible();
                          QWidget* cancel = chooser.Command2.widget();
                          e2e::Click(cancel, cancel->rect().center());
                          // A button cut off takes no click: the close box then.
                          if (chooser.visible()) e2e::Key("F4", {"Alt_L"});
                        });
  QWidget* open = form.Command2.widget();  // "打开字体"
  e2e::Click(open, open->rect().center());
  ASSERT_TRUE(e2e::WaitDone(step));
  EXPECT_EQ(cutOff, QStringList());
  // "选择字体" and "取 消" show whole on the screen.
  EXPECT_GT(chooseShown, 0.95);
  EXPECT_GT(cancelShown, 0.95);
  EXPECT_TRUE(shownAfterKeys);
  EXPECT_FALSE(chooser.visible());
}

// The rosette form, opened from the pattern designer with its button.
TEST_F(ProgramTest, TheRosetteFormShowsEveryControl) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  ASSERT_TRUE(e2e::ChooseMenu(main.window(), {QStringLiteral("图案"), QStringLiteral("制作图案")}));
  tw::patterns::Form2& designer = tw::patterns::PatternForm();
  ASSERT_TRUE(e2e::WaitShown(designer.window()));
  EXPECT_EQ(e2e::ControlsCutOff(designer), QStringList());
  QWidget* open = designer.Command17.widget();
  e2e::Click(open, open->rect().center());
  tw::patterns::Form15& rosettes = tw::patterns::RosetteForm();
  ASSERT_TRUE(e2e::WaitFor([&] { return rosettes.visible(); }));
  ASSERT_TRUE(e2e::WaitShown(rosettes.window()));
  e2e::Settle(150);
  EXPECT_EQ(e2e::ControlsCutOff(rosettes), QStringList());
}

}  // namespace
