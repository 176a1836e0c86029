// The main toolbar: its 18 buttons as the table gives them, each running its command, the
// commands that exist only on the toolbar (one-click improvement, A4 page) and the window
// commands that open other windows (pattern designer, capture form, scaled copy, web page).
#include <QTimer>
#include <QtGlobal>
#include <memory>
#include <set>

#include "../commands/CommandsFixture.h"
#include "app/MainModule.h"
#include "app/MakerPage.h"
#include "capture/CaptureForm.h"
#include "decor/CDC3.h"
#include "document/Undo.h"
#include "effects/Brightness.h"
#include "effects/Dispatcher.h"
#include "effects/EffectTable.h"
#include "effects/PixelState.h"
#include "patterns/Form2.h"
#include "platform/forms/Form.h"
#include "platform/services/MessageBox.h"
#include "text/CDC2.h"

namespace {

using tw::app::Shared;
using twtest::PatternPicture;
using twtest::SamePixels;
namespace sv = tw::services;

// The main window's design size in twips and the pattern designer's outer size (its client
// area of 8430 x 9255 twips with a fixed single border of 3 pixels and a title of 19).
constexpr double kMainWidth = 23745, kDesignerWidth = 8520, kDesignerHeight = 9630;

// What a modal form saw when it was shown; the answer hides it, as its close buttons do.
struct ModalSeen {
  QString form;  // the form shown modally, empty if none
  bool owned = false;
};

std::shared_ptr<ModalSeen> AnswerModal() {
  auto seen = std::make_shared<ModalSeen>();
  QTimer::singleShot(0, [seen] {
    for (tw::forms::Form* form : {static_cast<tw::forms::Form*>(&tw::text::Cdc2()),
                                  static_cast<tw::forms::Form*>(&tw::decor::Cdc3())}) {
      if (!form->visible() || !form->isModal()) continue;
      seen->form = form->name();
      seen->owned = form->owner() != nullptr;
      form->Hide();
    }
  });
  return seen;
}

// The blur of code 9 and then the brightening by 10 per cent, straight on buffers of their own.
QImage BlurOf(const QImage& input) {
  tw::effects::PixelState state;
  EXPECT_TRUE(state.buffer.Load(input));
  tw::ScriptedRandom random({0.5f});
  tw::effects::RunEffectCode(9, state, random);
  QImage out = input.convertToFormat(QImage::Format_RGB32);
  state.buffer.Store(out);
  return out;
}
QImage BrightenedOf(const QImage& input) {
  tw::effects::PixelState state;
  EXPECT_TRUE(state.buffer.Load(input));
  tw::effects::Brightness(state, 10);
  QImage out = input.convertToFormat(QImage::Format_RGB32);
  state.buffer.Store(out);
  return out;
}

class ToolbarTest : public twtest::CommandsTest {
 protected:
  tw::patterns::Form2& designer() { return tw::patterns::PatternForm(); }
};

TEST_F(ToolbarTest, EighteenButtonsWithTheirTooltipsKeysAndPictures) {
  tw::app::CDC1& f = Start();
  struct Row {
    const char* tooltip;
    const char* key;
  };
  const Row rows[18] = {
      {"新建图文文件", ""}, {"打开图文文件", ""}, {"保存图片", ""},     {"打印图文文件", ""},
      {"撤消", ""},         {"不撤", ""},         {"灰色", ""},         {"雕刻", ""},
      {"减去红色", ""},     {"减去黄色", ""},     {"减去兰色", ""},     {"保留黄兰色反转", ""},
      {"一键优化", ""},     {"底片反转", ""},     {"编辑正文本", ""},   {"编辑副文本", "kFront"},
      {"制作A4图像", "kBack"}, {"制作图案", ""},
  };
  ASSERT_EQ(f.Toolbar1.buttonCount(), 18);
  EXPECT_EQ(f.Toolbar1.left(), 0);  // (0, -30) twips, 11880 x 630
  EXPECT_EQ(f.Toolbar1.top(), -2);
  EXPECT_EQ(f.Toolbar1.width(), 792);
  EXPECT_EQ(f.Toolbar1.height(), 42);
  ASSERT_EQ(f.ImageList1.count(), 18);
  EXPECT_EQ(f.ImageList1.imageWidth(), 32);
  std::set<QByteArray> pictures;
  for (int i = 1; i <= 18; ++i) {
    SCOPED_TRACE(i);
    tw::forms::ToolbarButton& b = f.Toolbar1.button(i);
    EXPECT_EQ(b.toolTipText(), QString::fromUtf8(rows[i - 1].tooltip));
    EXPECT_EQ(b.key(), QString::fromUtf8(rows[i - 1].key));
    EXPECT_EQ(b.style(), 0);
    EXPECT_TRUE(b.caption().isEmpty());
    ASSERT_EQ(b.image(), i);
    const QImage picture = f.ImageList1.image(i);
    EXPECT_EQ(picture.size(), QSize(32, 32));
    // Drawn: a good part of the picture is opaque, and no two buttons look alike.
    int opaque = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) opaque += qAlpha(picture.pixel(x, y)) > 128;
    EXPECT_GT(opaque, 100);
    pictures.insert(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
  }
  EXPECT_EQ(pictures.size(), 18u);
  EXPECT_EQ(&f.Toolbar1.button(QStringLiteral("kFront")), &f.Toolbar1.button(16));
  // Indices outside 1 … 18 do nothing.
  f.Toolbar1_ButtonClick(0);
  f.Toolbar1_ButtonClick(19);
  EXPECT_TRUE(services.messages.shown().empty());
}

// Every button that repeats a menu command leaves the program exactly as the menu item does,
// from the same starting state and with the same answers to its boxes and dialogs.
TEST_F(ToolbarTest, EachButtonDoesWhatItsMenuItemDoes) {
  tw::app::CDC1& f = StartWithFile();
  QString effectItems[82];
  for (const tw::effects::EffectEntry& e : tw::effects::EffectTable()) effectItems[e.code] = QString::fromUtf8(e.item);
  auto captionOf = [](int16_t code) {
    for (const tw::effects::EffectEntry& e : tw::effects::EffectTable())
      if (e.code == code) return QString::fromUtf8(e.caption);
    return QString();
  };

  enum Answer { None, Yes, CancelFile, Modal };
  struct Case {
    int button;
    QString item;
    Answer answer;
  };
  std::vector<Case> cases = {
      {1, "mnuNew", Yes},          {2, "mnuOpenProject", CancelFile}, {3, "mnuSavePic", CancelFile},
      {4, "mnuPrintProject", Yes}, {5, "撤消", None},                 {6, "不撤", None},
      {15, "正文本", Modal},       {16, "副文本", Modal},             {18, "图案组1", None},
  };
  // The effect buttons, by the captions of the menu items they repeat.
  const std::pair<int, const char*> effects[] = {{7, "灰阶"},  {8, "雕刻"},  {9, "减去红色"},  {10, "减去黄色"},
                                                 {11, "减去兰色"}, {12, "保留黄兰色反转"}, {14, "颜色反转"}};
  const int16_t codes[] = {36, 37, 31, 30, 29, 63, 32};
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(captionOf(codes[i]), QString::fromUtf8(effects[i].second));
    cases.push_back({effects[i].first, effectItems[codes[i]], None});
  }

  struct State {
    QImage layers[2];
    bool visible[2];
    int16_t layer;
    QString label1, label7, label8;
    bool undoFlags[2];
    QImage undo0, redo;
    QStringList prompts, dialogs;
    std::size_t printOps;
    QString modal;
    bool designerShown;
    double designerLeft, designerTop;
  };
  auto run = [&](const std::function<void()>& press, Answer answer) {
    CloseAll();
    Shared() = tw::app::SharedState{};
    f.Load();
    SelectPictureFile(f);
    tw::app::SetSizeBar(f.HScroll1, 77);
    tw::app::SetSizeBar(f.HScroll2, 66);
    f.Pic1[1].setPicture(PatternPicture(6, 5, 2));
    f.Pic1[0].setPicture(PatternPicture(9, 7, 1));
    f.Pic1[0].Line(0, 1, 9, 1, 0x00FF00);
    f.Label1.setCaption(QStringLiteral("状态"));
    tw::document::SaveUndoSnapshot();
    f.Pic1[0].PSet(2, 2, 0x0000FF);
    f.Image2.setPicture(PatternPicture(9, 7, 3));
    const std::size_t messages = services.messages.shown().size();
    const std::size_t files = services.dialogs.fileRequests().size();
    const std::size_t ops = services.printDevice.ops().size();
    std::shared_ptr<ModalSeen> seen;
    if (answer == Yes) services.messages.Answer(sv::vbYes);
    if (answer == CancelFile) services.dialogs.CancelFile();
    if (answer == Modal) seen = AnswerModal();
    press();
    State s;
    for (int l = 0; l < 2; ++l) {
      s.layers[l] = f.Pic1[l].image();
      s.visible[l] = f.Pic1[l].visible();
      s.undoFlags[l] = Shared().UndoFlags[l];
    }
    s.layer = Shared().CurLayer;
    s.label1 = f.Label1.caption();
    s.label7 = f.Label7.caption();
    s.label8 = f.Label8.caption();
    s.undo0 = Shared().UndoPics[0];
    s.redo = f.Image2.picture();
    for (std::size_t i = messages; i < services.messages.shown().size(); ++i)
      s.prompts << services.messages.shown()[i].prompt;
    for (std::size_t i = files; i < services.dialogs.fileRequests().size(); ++i)
      s.dialogs << services.dialogs.fileRequests()[i].title;
    s.printOps = services.printDevice.ops().size() - ops;
    s.modal = seen ? seen->form : QString();
    s.designerShown = designer().visible();
    s.designerLeft = designer().isLoaded() ? designer().left() : 0;
    s.designerTop = designer().isLoaded() ? designer().top() : 0;
    return s;
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " / " << c.item.toStdString());
    const State byMenu = run([&] { f.menu(c.item).userClick(); }, c.answer);
    const State byButton = run([&] { f.Toolbar1.userButtonClick(c.button); }, c.answer);
    for (int l = 0; l < 2; ++l) {
      EXPECT_TRUE(SamePixels(byButton.layers[l], byMenu.layers[l])) << "layer " << l;
      EXPECT_EQ(byButton.visible[l], byMenu.visible[l]);
      EXPECT_EQ(byButton.undoFlags[l], byMenu.undoFlags[l]);
    }
    EXPECT_EQ(byButton.layer, byMenu.layer);
    // Button 1 is New without the mode caption.
    if (c.button == 1) {
      EXPECT_EQ(byMenu.label1, "FRONTSIDE");
      EXPECT_EQ(byButton.label1, "状态");
    } else {
      EXPECT_EQ(byButton.label1, byMenu.label1);
    }
    EXPECT_EQ(byButton.label7, byMenu.label7);
    EXPECT_EQ(byButton.label8, byMenu.label8);
    EXPECT_EQ(byButton.undo0.isNull(), byMenu.undo0.isNull());
    if (!byMenu.undo0.isNull()) {
      EXPECT_TRUE(SamePixels(byButton.undo0, byMenu.undo0));
    }
    EXPECT_TRUE(SamePixels(byButton.redo, byMenu.redo));
    EXPECT_EQ(byButton.prompts, byMenu.prompts);
    EXPECT_EQ(byButton.dialogs, byMenu.dialogs);
    EXPECT_EQ(byButton.printOps, byMenu.printOps);
    EXPECT_EQ(byButton.modal, byMenu.modal);
    EXPECT_EQ(byButton.designerShown, byMenu.designerShown);
    EXPECT_EQ(byButton.designerLeft, byMenu.designerLeft);
    EXPECT_EQ(byButton.designerTop, byMenu.designerTop);

    // Each command did something to show for it.
    const QImage start = PatternPicture(9, 7, 1);
    switch (c.button) {
      case 1: EXPECT_EQ(byButton.prompts, QStringList{"你要新建图文文件吗?"}); break;
      case 2: EXPECT_EQ(byButton.dialogs.size(), 1); break;
      case 3: EXPECT_EQ(byButton.dialogs, QStringList{"保存为"}); break;
      case 4: EXPECT_GT(byButton.printOps, 0u); break;
      case 5: EXPECT_FALSE(byButton.undoFlags[0]); break;
      case 6: EXPECT_TRUE(SamePixels(byButton.layers[0], PatternPicture(9, 7, 3))); break;
      case 15: EXPECT_EQ(byButton.modal, "CDC2"); break;
      case 16:
        EXPECT_EQ(byButton.modal, "CDC2");
        EXPECT_EQ(byButton.layer, 1);
        break;
      case 18: EXPECT_TRUE(byButton.designerShown); break;
      default: EXPECT_FALSE(SamePixels(byButton.layers[0], start)); break;  // the effects
    }
  }
  EXPECT_EQ(services.messages.pending(), 0u);
}

// Button 13: blur with the dispatcher's guard and snapshot, then the brightening with a guard
// and a snapshot of its own; undo gives back the blurred layer, not the one from before.
TEST_F(ToolbarTest, OneClickImprovementBlursThenBrightensAndUndoesToTheBlur) {
  tw::app::CDC1& f = StartWithFile();
  for (int layerIndex : {0, 1}) {
    SCOPED_TRACE(layerIndex);
    Shared().CurLayer = static_cast<int16_t>(layerIndex);
    tw::forms::PictureBox& layer = LayerWith(f, PatternPicture(11, 8, 40 + layerIndex));
    layer.Line(0, 3, 11, 3, 0xFF00FF);  // drawn on top: part of what is improved
    const QImage before = layer.image();
    const QImage blurred = BlurOf(before);
    const QImage improved = BrightenedOf(blurred);
    ASSERT_FALSE(SamePixels(blurred, improved));

    f.Toolbar1.userButtonClick(13);
    EXPECT_TRUE(SamePixels(layer.image(), improved));
    EXPECT_TRUE(SamePixels(layer.picture(), improved));
    EXPECT_FLOAT_EQ(tw::effects::Mod2().BrightFactor, 1.1f);
    EXPECT_FALSE(tw::effects::Mod2().buffer.loaded());
    f.撤消_Click();
    EXPECT_TRUE(SamePixels(layer.image(), blurred));
    f.不撤_Click();
    EXPECT_TRUE(SamePixels(layer.image(), improved));
  }
  EXPECT_TRUE(services.messages.shown().empty());
}

// With no picture file selected both guards speak, and nothing changes: no pixel, no merge of
// the drawing, no snapshot.
TEST_F(ToolbarTest, OneClickImprovementWithNoFileShowsTheGuardTwice) {
  tw::app::CDC1& f = StartWithFile();
  tw::forms::PictureBox& layer = LayerWith(f, PatternPicture(7, 6, 5));
  const QImage original = layer.image();
  f.menu(QStringLiteral("mnuInvert")).userClick();  // the snapshot holds the original
  const QImage inverted = layer.image();
  const QString empty = folder.file(QStringLiteral("empty"));
  QDir().mkpath(empty);
  f.File1.setPath(empty);
  layer.Line(0, 0, 7, 0, 0x0000FF);
  const QImage drawn = layer.image();

  services.messages.Answer(sv::vbOK).Answer(sv::vbOK);
  f.Toolbar1.userButtonClick(13);
  ASSERT_EQ(services.messages.shown().size(), 2u);
  for (const sv::MessageBoxRequest& box : services.messages.shown()) {
    EXPECT_EQ(box.prompt, "请打开图像文件");
    EXPECT_EQ(box.style, sv::vbOKOnly + sv::vbExclamation);
    EXPECT_TRUE(box.title.isEmpty());
  }
  EXPECT_TRUE(SamePixels(layer.image(), drawn));
  EXPECT_TRUE(SamePixels(layer.picture(), inverted));
  f.撤消_Click();
  EXPECT_TRUE(SamePixels(layer.image(), original));
}

// A layer the pixel buffer cannot hold: button 13 changes nothing, and the undo snapshot is
// still the one taken before.
TEST_F(ToolbarTest, OneClickImprovementOnALayerWithNoAreaKeepsTheSnapshot) {
  tw::app::CDC1& f = StartWithFile();
  tw::forms::PictureBox& layer = LayerWith(f, PatternPicture(7, 6, 9));
  const QImage original = layer.image();
  f.menu(QStringLiteral("mnuInvert")).userClick();
  f.HScroll1.setValue(0);
  ASSERT_EQ(layer.height(), 0);
  f.Toolbar1.userButtonClick(13);
  EXPECT_TRUE(Shared().UndoFlags[0]);
  f.撤消_Click();
  EXPECT_TRUE(SamePixels(layer.image(), original));
  EXPECT_TRUE(services.messages.shown().empty());
}

// Button 17: the main layer becomes current at 726 x 871 pixels keeping what it shows, the size
// bars follow, and the pattern designer opens beside the window; nothing else moves.
TEST_F(ToolbarTest, A4PageSizesTheMainLayerAndOpensTheDesigner) {
  tw::app::CDC1& f = StartWithFile();
  Shared().CurLayer = 1;
  f.Pic1[1].setVisible(true);
  f.Pic1[0].setVisible(false);
  f.Pic1[1].setPicture(PatternPicture(300, 200, 4));
  f.Pic1[0].setPicture(PatternPicture(1000, 900, 3));
  f.Pic1[0].Line(10, 10, 20, 20, 0x00FF00, tw::forms::LineBox::BoxFill);
  const QImage shown = f.Pic1[0].image().copy(0, 0, 726, 871);
  f.Label1.setCaption(QStringLiteral("副文本样式"));
  Shared().UndoFlags = {true, true};
  const QString folderBefore = f.File1.path();
  const int selected = f.File1.listIndex();

  f.Toolbar1.userButtonClick(17);
  EXPECT_EQ(Shared().CurLayer, 0);
  EXPECT_TRUE(f.Pic1[0].visible());
  EXPECT_FALSE(f.Pic1[1].visible());
  EXPECT_EQ(f.Pic1[0].width(), 726);
  EXPECT_EQ(f.Pic1[0].height(), 871);
  EXPECT_TRUE(SamePixels(f.Pic1[0].image(), shown));
  EXPECT_EQ(f.HScroll1.value(), 871);
  EXPECT_EQ(f.HScroll2.value(), 726);
  EXPECT_EQ(f.Label7.caption(), "871像素");
  EXPECT_EQ(f.Label8.caption(), "726像素");
  EXPECT_EQ(f.Pic1[1].width(), 300);  // the secondary layer is left alone
  EXPECT_EQ(f.Label1.caption(), "副文本样式");
  EXPECT_TRUE(Shared().UndoFlags[0]);
  EXPECT_TRUE(Shared().UndoFlags[1]);
  EXPECT_EQ(f.File1.path(), folderBefore);
  EXPECT_EQ(f.File1.listIndex(), selected);

  tw::patterns::Form2& d = designer();
  EXPECT_TRUE(d.visible());
  EXPECT_FALSE(d.isModal());
  EXPECT_EQ(d.owner(), &f);
  EXPECT_EQ(d.left(), kMainWidth - kDesignerWidth + 20);
  EXPECT_EQ(d.top(), f.top() + 45 * 42);
  EXPECT_EQ(d.width(), kDesignerWidth);
  EXPECT_EQ(d.height(), kDesignerHeight);
  EXPECT_TRUE(services.messages.shown().empty());

  // Undo gives back the layer of the last snapshot: the A4 size took none.
  Shared().UndoFlags[0] = false;
  f.撤消_Click();
  EXPECT_EQ(f.Pic1[0].height(), 871);
}

// Button 18 and "制作图案": the designer opens once, owned by the main window, and every use puts
// it back at its place: right edge 20 twips past the main window's width, top 45 twips per
// toolbar pixel below the main window's top. The main window's own left plays no part.
TEST_F(ToolbarTest, PatternDesignerIsShownOnceAndPlacedBesideTheWindow) {
  tw::app::CDC1& f = Start();
  tw::patterns::Form2& d = designer();
  f.Toolbar1.userButtonClick(18);
  ASSERT_TRUE(d.visible());
  EXPECT_EQ(d.owner(), &f);
  const double left = kMainWidth - kDesignerWidth + 20;  // 15245 twips
  EXPECT_EQ(left, 15245);
  EXPECT_EQ(d.left(), left);
  EXPECT_EQ(d.top(), f.top() + 1890);

  struct Move {
    double mainLeft, mainTop, mainWidth;
  };
  for (const Move& m : {Move{0, 0, kMainWidth}, Move{3000, 1500, kMainWidth}, Move{-450, 600, 18000}}) {
    SCOPED_TRACE(testing::Message() << m.mainLeft << " " << m.mainTop << " " << m.mainWidth);
    f.Move(m.mainLeft, m.mainTop, m.mainWidth, f.height());
    d.Move(10, 20);  // the user moved it away
    f.menu(QStringLiteral("图案组1")).userClick();
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.left(), m.mainWidth - kDesignerWidth + 20);
    EXPECT_EQ(d.top(), m.mainTop + 45 * f.Toolbar1.height());
    f.Toolbar1.userButtonClick(18);
    EXPECT_EQ(d.left(), m.mainWidth - kDesignerWidth + 20);
  }
  // Still the one window: shown modeless, never unloaded in between.
  EXPECT_FALSE(d.isModal());
}

// 剪裁: the capture form opens beside the main window, owned by it, with a picture of the
// screen taken as it loads; once it has ended, the next use takes a new picture.
TEST_F(ToolbarTest, CaptureTakesANewPictureOfTheScreenAtEachShowing) {
  tw::app::CDC1& f = Start();
  tw::capture::CaptureForm& c = tw::capture::Capture();
  services.screen.setPicture(PatternPicture(40, 30, 1));
  const std::size_t grabs = services.screen.grabs();
  f.menu(QStringLiteral("剪裁")).userClick();
  ASSERT_TRUE(c.visible());
  EXPECT_FALSE(c.isModal());
  EXPECT_EQ(c.owner(), &f);
  EXPECT_EQ(c.windowState(), tw::forms::kMaximized);
  EXPECT_TRUE(SamePixels(c.picture(), PatternPicture(40, 30, 1)));
  EXPECT_EQ(services.screen.grabs(), grabs + 1);

  c.userKeyPress(27);  // Esc ends the capture
  EXPECT_FALSE(c.isLoaded());
  services.screen.setPicture(PatternPicture(40, 30, 2));
  f.剪裁_Click();
  EXPECT_TRUE(SamePixels(c.picture(), PatternPicture(40, 30, 2)));
  EXPECT_EQ(services.screen.grabs(), grabs + 2);
}

// "缩放复制": the file guard first; with a file selected the scaled-copy dialog is shown
// modally, with no owner.
TEST_F(ToolbarTest, ScaledCopyNeedsASelectedFileThenShowsItsDialogModally) {
  tw::app::CDC1& f = Start();
  services.messages.Answer(sv::vbOK);
  f.menu(QStringLiteral("mnuCopyScaled")).userClick();  // a modal show would block here
  ASSERT_EQ(services.messages.shown().size(), 1u);
  EXPECT_EQ(services.messages.last().prompt, "请打开图像文件");
  EXPECT_FALSE(tw::decor::Cdc3().visible());

  SelectPictureFile(f);
  std::shared_ptr<ModalSeen> seen = AnswerModal();
  f.menu(QStringLiteral("mnuCopyScaled")).userClick();
  EXPECT_EQ(seen->form, "CDC3");
  EXPECT_FALSE(seen->owned);
  EXPECT_FALSE(tw::decor::Cdc3().visible());
  EXPECT_EQ(services.messages.shown().size(), 1u);
}

// The about item opens the maker's page through the web-address service: the address named by
// the environment variable, or the default when it is unset or blank.
TEST_F(ToolbarTest, AboutItemOpensTheMakersPage) {
  tw::app::CDC1& f = Start();
  const QByteArray saved = qgetenv(tw::app::kMakerPageVariable);
  const bool wasSet = qEnvironmentVariableIsSet(tw::app::kMakerPageVariable);
  qunsetenv(tw::app::kMakerPageVariable);
  f.menu(QStringLiteral("mnuInfo")).userClick();
  qputenv(tw::app::kMakerPageVariable, "  ");
  f.mnuInfo_Click();
  qputenv(tw::app::kMakerPageVariable, " https://example.org/about ");
  f.mnuInfo_Click();
  if (wasSet) qputenv(tw::app::kMakerPageVariable, saved);
  else qunsetenv(tw::app::kMakerPageVariable);
  const QString fallback = QString::fromUtf8(tw::app::kDefaultMakerPage);
  EXPECT_EQ(services.urls.opened(), (QStringList{fallback, fallback, "https://example.org/about"}));
  EXPECT_TRUE(services.messages.shown().empty());
}

}  // namespace
