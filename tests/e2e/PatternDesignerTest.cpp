// The pattern designer as a user meets it: opened from the main window's toolbar, driven with
// real clicks on its canvases and buttons, tiling onto the layer, and closed.
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>

#include "DecorE2e.h"
#include "DiskFull.h"
#include "E2e.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "patterns/CLogFont.h"
#include "patterns/Form15.h"
#include "patterns/Form2.h"

namespace {

using e2e::ProgramTest;
using tw::patterns::Form2;

// Saves a picture of the screen when TW_E2E_SHOTS names a folder (for the documentation).
void Shot(const char* name) {
  if (const char* dir = std::getenv("TW_E2E_SHOTS")) e2e::GrabScreen().save(QString::fromLocal8Bit(dir) + "/" + name);
}

int CountColour(const QImage& img, std::uint32_t c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += tw::forms::FromPixel(img.pixel(x, y)) == c ? 1 : 0;
  return n;
}

QWidget* ToolbarButton(tw::app::CDC1& main, int index) {
  const auto buttons = main.Toolbar1.widget()->findChildren<QToolButton*>();
  return index >= 1 && index <= buttons.size() ? buttons[index - 1] : nullptr;
}

void Press(tw::forms::Control& c) {
  QWidget* w = c.widget();
  ASSERT_NE(w, nullptr);
  e2e::Click(w, w->rect().center());
  e2e::Settle(80);
}

// A click at a pixel of a picture box's drawing area (inside its 2-pixel border).
void ClickIn(tw::forms::PictureBox& p, QPoint at, int button = 1) {
  const int b = p.borderPixels();
  e2e::Click(p.widget(), at + QPoint(b, b), button);
  e2e::Settle(80);
}

// The screen's colour at a pixel of a picture box's drawing area, as 0x00BBGGRR.
std::uint32_t OnScreen(tw::forms::PictureBox& p, QPoint at) {
  const QImage shot = e2e::GrabWidgetArea(p.widget());
  const int b = p.borderPixels();
  return tw::forms::FromPixel(shot.pixel(at + QPoint(b, b)));
}

// Toolbar button 18 opens the designer beside the main window.
Form2& OpenDesigner() {
  tw::app::CDC1& main = tw::app::Cdc1();
  EXPECT_TRUE(e2e::WaitShown(main.Pic1[0].widget()));
  QWidget* button = ToolbarButton(main, 18);
  EXPECT_NE(button, nullptr);
  if (button) e2e::Click(button, button->rect().center());
  Form2& d = tw::patterns::PatternForm();
  EXPECT_TRUE(e2e::WaitFor([&] { return d.visible() && d.window() && d.window()->isVisible(); }));
  EXPECT_TRUE(e2e::WaitShown(d.window()));
  e2e::Settle(200);
  return d;
}

// Opened from the toolbar beside the main window; a design, a colouring click, a preset and its
// canvas loaded into the cell, all seen on the screen.
TEST_F(ProgramTest, PatternDesignerDrawsAndColoursTheCell) {
  Form2& d = OpenDesigner();
  ASSERT_TRUE(d.visible());
  EXPECT_EQ(d.owner(), &tw::app::Cdc1());
  EXPECT_EQ(d.left(), tw::app::Cdc1().width() - d.width() + 20);

  Press(d.Command11);  // "经典格子"
  EXPECT_EQ(d.Label2.caption(), "设计经典格子");
  EXPECT_EQ(OnScreen(d.Picture1, {72, 30}), 0x7FFFFFu);
  EXPECT_EQ(OnScreen(d.Picture1, {72, 72}), 0x800000u);

  // A click into the top-left quarter fills it with a new colour, the right button as the left.
  ClickIn(d.Picture1, {20, 20});
  const std::uint32_t filled = tw::forms::FromPixel(d.Picture1.image().pixel(20, 20));
  EXPECT_NE(filled, 0x800000u);
  EXPECT_EQ(tw::forms::FromPixel(d.Picture1.image().pixel(71, 71)), filled);
  EXPECT_EQ(tw::forms::FromPixel(d.Picture1.image().pixel(73, 73)), 0x800000u);
  EXPECT_TRUE(e2e::WaitFor([&] { return OnScreen(d.Picture1, {20, 20}) == filled; }));
  ClickIn(d.Picture1, {100, 100}, 3);
  EXPECT_NE(tw::forms::FromPixel(d.Picture1.image().pixel(100, 100)), 0x800000u);

  // A preset draws on its canvas; "调入主图" hands the canvas to the cell.
  Press(*d.PresetButton(QStringLiteral("Command176")));  // "同心圆"
  Press(*d.PresetButton(QStringLiteral("Command176")));
  EXPECT_EQ(d.ClickCount, 8);
  const QImage canvas = d.picOutput.image();
  int drawn = 0;
  for (int y = 0; y < 145; ++y)
    for (int x = 0; x < 145; ++x) drawn += (canvas.pixel(x, y) & 0xFFFFFFu) != 0xF04615u ? 1 : 0;
  EXPECT_GT(drawn, 100);
  Press(d.Command62);
  EXPECT_EQ(d.Picture1.image(), canvas);
  EXPECT_EQ(d.Label2.caption(), "设计高级图案");
  Press(d.Command70[1]);  // a star on a new background, coloured and tiled over the layer
  EXPECT_NE(d.Picture1.image(), canvas);
  EXPECT_EQ(d.Label2.caption(), "设计高级图案");
  ClickIn(d.Picture1, {3, 3});
  ClickIn(d.Picture1, {73, 73});
  Press(d.Command14);
  e2e::Settle(150);
  Shot("designer.png");

  // Escape and Space on the focused button do no harm.
  e2e::Key("Escape");
  EXPECT_TRUE(d.visible());
}

// "生成效果图" beside the cell tiles it over the current layer; the other one stretches the kept
// copy to the size typed into the box beside it.
TEST_F(ProgramTest, PatternDesignerTilesTheCellOverTheLayer) {
  Form2& d = OpenDesigner();
  tw::app::CDC1& main = tw::app::Cdc1();
  Press(d.Command12);  // "钻石格子"
  Press(d.Command14);
  const QImage layer = main.Pic1[0].image();
  const QImage cell = d.Picture1.image();
  for (QPoint p : {QPoint(5, 5), QPoint(145 + 72, 72), QPoint(290 + 10, 145 + 100)})
    EXPECT_EQ(layer.pixel(p), cell.pixel(p.x() % 145, p.y() % 145)) << p.x() << "," << p.y();
  EXPECT_EQ(tw::app::Shared().PicWidth, main.Pic1[0].width());
  EXPECT_TRUE(e2e::WaitFor([&] {
    return tw::forms::FromPixel(e2e::GrabWidgetArea(main.Pic1[0].widget()).pixel(145 + 72, 72)) == 0x8000FFu;
  }));

  // Select the size box's text and type 40.
  QWidget* box = d.Combo1.widget();
  e2e::Click(box, QPoint(10, box->height() / 2));
  e2e::Key("a", {"Control_L"});
  e2e::Type(QStringLiteral("40"));
  EXPECT_EQ(d.Combo1.text(), "40");
  Press(d.Command15);
  EXPECT_EQ(d.Picture3.width(), 40);
  const QImage stretched = main.Pic1[0].image();
  EXPECT_EQ(stretched.pixel(40 + 20, 20), stretched.pixel(20, 20));
  EXPECT_EQ(stretched.pixel(20, 80 + 20), stretched.pixel(20, 20));
  EXPECT_NE(stretched, layer);
}

// The close box unloads the designer; the rosette form is loaded hidden with it; the toolbar
// opens the designer afresh, its counter kept.
TEST_F(ProgramTest, PatternDesignerClosesWithItsCloseBox) {
  Form2& d = OpenDesigner();
  Press(*d.PresetButton(QStringLiteral("Command161")));
  EXPECT_EQ(d.ClickCount, 1);
  d.window()->activateWindow();
  e2e::Settle(100);
  e2e::Key("F4", {"Alt_L"});
  EXPECT_TRUE(e2e::WaitFor([&] { return !d.isLoaded(); }));
  EXPECT_TRUE(tw::patterns::RosetteForm().isLoaded());
  EXPECT_FALSE(tw::patterns::RosetteForm().visible());
  Form2& again = OpenDesigner();
  EXPECT_TRUE(again.visible());
  EXPECT_EQ(again.ClickCount, 1);
  EXPECT_EQ(again.Combo1.listCount(), 26);
}

// The brush canvas: rings where pressed; with "选方圆图" the spray keeps adding dots about the
// press until "重新设计". The text canvas: the stamp at the press, then turned by the slider.
TEST_F(ProgramTest, PatternDesignerBrushAndTextCanvases) {
  Form2& d = OpenDesigner();
  ClickIn(d.Picture4, {40, 40});  // rings
  EXPECT_TRUE(d.Picture4.autoRedraw());
  Press(d.Option2);
  EXPECT_TRUE(d.Option2.value());
  EXPECT_FALSE(d.Option1.value());
  ClickIn(d.Picture4, {100, 100});
  EXPECT_TRUE(d.Timer1.enabled());
  EXPECT_EQ(d.SprayX, 100.0f);
  EXPECT_EQ(d.SprayY, 100);
  const std::uint32_t spray = d.Picture4.foreColor();
  auto sprayed = [&] {
    const QImage img = d.Picture4.image();
    int n = 0;
    for (int y = 98; y <= 102; ++y)
      for (int x = 98; x <= 102; ++x) n += tw::forms::FromPixel(img.pixel(x, y)) == spray ? 1 : 0;
    return n;
  };
  EXPECT_TRUE(e2e::WaitFor([&] { return sprayed() >= 5; }, 2000));
  Press(d.Command59);  // "重新设计" stops it
  EXPECT_FALSE(d.Timer1.enabled());
  Press(d.Option1);
  ClickIn(d.Picture4, {70, 70});

  ClickIn(d.Picture5, {8, 20});
  EXPECT_GT(CountColour(d.Picture5.image(), 0x00FF00), 20);
  // Drag the slider's thumb: the label beside the cell shows the angle while dragging, and the
  // font turns when the drag ends.
  QWidget* slider = d.HScroll1.widget();
  e2e::Drag(slider, QPoint(20, slider->height() / 2), QPoint(60, slider->height() / 2));
  e2e::Settle(100);
  EXPECT_TRUE(d.Label1.caption().startsWith("&Output Angle ("));
  EXPECT_GT(d.HScroll1.value(), 0);
  EXPECT_EQ(d.RotFont->rotation(), float(d.HScroll1.value()));
  ClickIn(d.Picture5, {60, 120});
  Press(d.Command63);  // the text canvas into the cell
  EXPECT_EQ(d.Picture1.image(), d.Picture5.image());
}

// The real dialogs answered from the keyboard: Escape in the colour dialog of "背景颜色" leaves
// the canvas as it was, Return takes the colour shown (black, nothing being preselected); the
// cell saved under a name typed into the save dialog, Return, is a bitmap whatever the name's
// extension, and Escape in the next one writes nothing.
TEST_F(ProgramTest, PatternDesignerDialogsAnswerToTheKeyboard) {
  Form2& d = OpenDesigner();
  Press(*d.PresetButton(QStringLiteral("Command161")));  // "菱形"
  const QImage drawn = d.picOutput.image();
  e2e::DriveModalWidget<QColorDialog>([](QColorDialog*) { e2e::Key("Escape"); });
  Press(d.Command6);
  EXPECT_TRUE(e2e::WaitFor([] { return !QApplication::activeModalWidget(); }));
  EXPECT_EQ(d.picOutput.image(), drawn);
  EXPECT_EQ(d.picOutput.backColor(), 0x1546F0u);
  e2e::DriveModalWidget<QColorDialog>([](QColorDialog*) { e2e::Key("Return"); });
  Press(d.Command6);
  EXPECT_TRUE(e2e::WaitFor([] { return !QApplication::activeModalWidget(); }));
  EXPECT_EQ(d.picOutput.backColor(), 0x000000u);
  EXPECT_EQ(CountColour(d.picOutput.image(), 0x000000), 145 * 145);
  EXPECT_EQ(d.ClickCount, 1);

  Press(d.Command12);  // "钻石格子"
  const QString name = folder.file(QStringLiteral("diamond.jpg"));
  e2e::DriveModalWidget<QFileDialog>([&](QFileDialog*) {
    e2e::Key("a", {"Control_L"});
    e2e::Type(name);
    e2e::Key("Return");
    e2e::Settle(150);
  });
  Press(d.Command2);
  ASSERT_TRUE(e2e::WaitFor([&] { return QFile::exists(name) && !QApplication::activeModalWidget(); }));
  QFile saved(name);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  saved.close();
  EXPECT_TRUE(bytes.startsWith("BM"));
  const QImage written = QImage::fromData(bytes, "BMP");
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), d.Picture1.image().convertToFormat(QImage::Format_RGB32));

  Press(d.Command11);  // another design, then a cancelled save
  e2e::DriveModalWidget<QFileDialog>([](QFileDialog*) { e2e::Key("Escape"); });
  Press(d.Command2);
  EXPECT_TRUE(e2e::WaitFor([] { return !QApplication::activeModalWidget(); }));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), bytes);
}

// A save the disk has no room for: the box names the file and says why, Return closes it,
// the old file stays and the designer goes on.
TEST_F(ProgramTest, APatternSaveTheDiskHasNoRoomForSaysWhy) {
  Form2& d = OpenDesigner();
  Press(d.Command12);  // "钻石格子"
  const QString name = folder.file(QStringLiteral("full.bmp"));
  QFile old(name);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old picture");
  old.close();

  e2e::DriveModalWidget<QFileDialog>([&](QFileDialog*) {
    e2e::Key("a", {"Control_L"});
    e2e::Type(name);
    e2e::Key("Return");
    e2e::Settle(150);
  });
  QString said;
  e2e::DriveModalWidget<QMessageBox>([&](QMessageBox* box) {
    said = box->text();
    e2e::Key("Return");
    e2e::Settle(150);
  });
  {
    twtest::FileSizeLimit limit(4096);  // the bitmap takes 63 KB
    Press(d.Command2);
    EXPECT_TRUE(e2e::WaitFor([&] { return !said.isEmpty() && !QApplication::activeModalWidget(); }));
  }
  EXPECT_EQ(said, QStringLiteral("图片文件未能保存:\n") + name +
                      QStringLiteral("\n\n错误号: 61\n错误描述: Disk full: the file is larger than the disk allows"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old picture"));
  EXPECT_TRUE(d.visible());
}

}  // namespace
