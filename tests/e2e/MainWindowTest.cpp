// The main window as a user meets it: its layer on the screen, a layer larger than the window
// scrolled with each part of both bars, the A4 page, and the window resized and maximised by
// the window manager.
#include "E2e.h"

#include <QDir>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "patterns/Form2.h"

namespace {

using e2e::ProgramTest;
using tw::app::CDC1;

// A picture whose every pixel tells where it lies: red x mod 256, green y mod 256, blue
// 16 × (x div 256) + (y div 256).
QImage Landmarks(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 16 * (x / 256) + y / 256));
  return img;
}
QPoint PlaceInLandmarks(QRgb p) {
  return {qRed(p) + 256 * (qBlue(p) / 16), qGreen(p) + 256 * (qBlue(p) % 16)};
}

// The program starts with a picture of 1800 × 1400 pixels in the main layer's style folder.
class LargePicture : public ProgramTest {
 protected:
  void BeforeStart() override {
    tw::app::Shared().AppPath = folder.path();
    ASSERT_TRUE(QDir().mkpath(tw::app::StyleFolder(0)));
    ASSERT_TRUE(Landmarks(1800, 1400).save(QDir(tw::app::StyleFolder(0)).filePath("large.bmp"), "BMP"));
  }
};

// Browses a picture of the file list and places it with a double click on its row.
void PlacePicture(CDC1& main, const QString& name, QSize size) {
  int row = -1;
  for (int i = 0; i < main.File1.listCount(); ++i)
    if (main.File1.list(i) == name) row = i;
  ASSERT_GE(row, 0);
  QWidget* list = main.File1.widget();
  e2e::DoubleClick(list, e2e::ListRow(list, row).center());
  ASSERT_TRUE(e2e::WaitFor([&] { return main.Pic1[0].width() == size.width(); }));
}

// What the screen shows of the main layer matches where the program says the layer is: the
// bars' values place it, the readout shows them, and a point of the visible area shows the
// layer's pixel that lies under it.
void ExpectLayerShownAsPlaced(CDC1& main, QPoint probe) {
  const tw::forms::PictureBox& layer = main.Pic1[0];
  EXPECT_EQ(layer.left(), 165 + main.HScroll.value());
  EXPECT_EQ(layer.top(), 50 + main.VScroll.value());
  EXPECT_EQ(main.Label9.caption(),
            QStringLiteral("%1--|%2").arg(main.HScroll.value()).arg(main.VScroll.value()));
  e2e::Settle(120);
  const QImage screen = e2e::GrabScreen();
  const QPoint at = main.clientWidget()->mapToGlobal(probe);
  EXPECT_EQ(PlaceInLandmarks(screen.pixel(at)),
            probe - QPoint(int(layer.left()), int(layer.top())));
}

TEST_F(ProgramTest, MainWindowIsShownAndPaintsItsLayer) {
  CDC1& main = tw::app::Cdc1();
  QWidget* layer = main.Pic1[0].widget();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(e2e::WaitShown(layer));
  e2e::Settle(200);
  // An empty layer shows its white background on the screen.
  const QImage shot = e2e::GrabWidgetArea(layer);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.pixel(shot.width() / 2, shot.height() / 2) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(LargePicture, ALargeLayerScrollsWithEachPartOfBothBars) {
  CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  PlacePicture(main, QStringLiteral("large.bmp"), QSize(1800, 1400));
  ASSERT_EQ(main.Pic1[0].height(), 1400);
  // The ranges reach exactly the layer's far edges at the visible area's edges.
  EXPECT_EQ(main.HScroll.max(), int(main.VScroll.left()) - 165 - 1800);
  EXPECT_EQ(main.VScroll.max(), int(main.HScroll.top()) - 50 - 1400);
  const QPoint probe(600, 400);
  ExpectLayerShownAsPlaced(main, probe);

  struct Bar {
    const char* name;
    tw::forms::ScrollBar* bar;
  };
  for (const Bar& b : {Bar{"horizontal", &main.HScroll}, Bar{"vertical", &main.VScroll}}) {
    SCOPED_TRACE(b.name);
    tw::forms::ScrollBar& bar = *b.bar;
    QWidget* w = bar.widget();
    const int start = bar.value();
    ASSERT_EQ(start, 1);
    // The arrow at the far end: one small step towards the end.
    e2e::Click(w, e2e::ScrollBarPart(w, QStyle::SC_ScrollBarAddLine).center());
    EXPECT_EQ(bar.value(), start - bar.smallChange());
    ExpectLayerShownAsPlaced(main, probe);
    // The track past the thumb: a large step, which stops at the end.
    e2e::Click(w, e2e::ScrollBarPart(w, QStyle::SC_ScrollBarAddPage).center());
    EXPECT_EQ(bar.value(), bar.max());
    ExpectLayerShownAsPlaced(main, probe);
    // The arrow at the near end: a small step back.
    e2e::Click(w, e2e::ScrollBarPart(w, QStyle::SC_ScrollBarSubLine).center());
    EXPECT_EQ(bar.value(), bar.max() + bar.smallChange());
    // The thumb dragged back to the start.
    const QRect thumb = e2e::ScrollBarPart(w, QStyle::SC_ScrollBarSlider);
    const QRect nearArrow = e2e::ScrollBarPart(w, QStyle::SC_ScrollBarSubLine);
    e2e::Drag(w, thumb.center(), nearArrow.center());
    EXPECT_EQ(bar.value(), start);
    ExpectLayerShownAsPlaced(main, probe);
  }
}

TEST_F(ProgramTest, TheA4PageCanBeScrolledToItsBottom) {
  CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  QToolButton* a4 = nullptr;
  for (QToolButton* b : main.Toolbar1.widget()->findChildren<QToolButton*>())
    if (b->toolTip() == QStringLiteral("制作A4图像")) a4 = b;
  ASSERT_NE(a4, nullptr);
  e2e::Click(a4, a4->rect().center());
  ASSERT_EQ(main.Pic1[0].height(), 871);
  // The pattern designer opens beside the window, over its right edge: closed with its close
  // box through the window manager's key.
  tw::forms::Form& designer = tw::patterns::PatternForm();
  ASSERT_TRUE(e2e::WaitShown(designer.window()));
  ASSERT_TRUE(e2e::WaitFor([&] { return designer.window()->isActiveWindow(); }));
  e2e::Key("F4", {"Alt_L"});
  ASSERT_TRUE(e2e::WaitFor([&] { return !designer.visible(); }));
  QWidget* w = main.VScroll.widget();
  e2e::Drag(w, e2e::ScrollBarPart(w, QStyle::SC_ScrollBarSlider).center(),
            e2e::ScrollBarPart(w, QStyle::SC_ScrollBarAddLine).center());
  // The layer's bottom edge meets the top of the horizontal bar.
  EXPECT_EQ(main.VScroll.value(), main.VScroll.max());
  EXPECT_EQ(main.Pic1[0].top() + main.Pic1[0].height(), main.HScroll.top());
  e2e::Settle(120);
  const QImage screen = e2e::GrabScreen();
  const QPoint lastRow = main.clientWidget()->mapToGlobal(QPoint(400, int(main.HScroll.top()) - 1));
  EXPECT_EQ(screen.pixel(lastRow) & 0xFFFFFFu, 0xFFFFFFu);  // the white layer, not the window
}

// The main window's client area as the screen has it.
QRect ClientOnScreen(CDC1& main) {
  QWidget* client = main.clientWidget();
  return QRect(client->mapToGlobal(QPoint(0, 0)), client->size());
}

// The bars lie along the bottom and right edges of the client area the screen shows.
void ExpectBarsAlongTheEdges(CDC1& main) {
  const QRect client = ClientOnScreen(main);
  EXPECT_EQ(main.scaleWidth(), client.width());
  EXPECT_EQ(main.scaleHeight(), client.height());
  const QRect v(main.VScroll.widget()->mapToGlobal(QPoint(0, 0)), main.VScroll.widget()->size());
  const QRect h(main.HScroll.widget()->mapToGlobal(QPoint(0, 0)), main.HScroll.widget()->size());
  EXPECT_EQ(v.right(), client.right());
  EXPECT_EQ(h.bottom(), client.bottom());
  EXPECT_EQ(h.right() + 1, client.right() - 18);
}

// The window manager's title bar above the window, double-clicked.
void DoubleClickTitleBar(QWidget* window) {
  e2e::MoveTo(QPoint(window->frameGeometry().center().x(), window->frameGeometry().top() + 8));
  for (int i = 0; i < 2; ++i) {
    e2e::Press();
    e2e::Release();
  }
}

TEST_F(ProgramTest, TheWindowManagerResizesAndMaximisesTheMainWindow) {
  CDC1& main = tw::app::Cdc1();
  QWidget* window = main.window();
  ASSERT_TRUE(e2e::WaitShown(window));
  e2e::Settle(200);
  const QSize before = window->size();
  const double widthBefore = main.width();

  // The frame's bottom-right corner dragged up and left.
  const QPoint corner = window->frameGeometry().bottomRight() - QPoint(2, 2);
  e2e::MoveTo(corner);
  e2e::Press();
  for (int i = 1; i <= 8; ++i) e2e::MoveTo(corner - QPoint(25 * i, 15 * i));
  e2e::Release();
  ASSERT_TRUE(e2e::WaitFor([&] { return window->width() < before.width() - 100; }));
  e2e::Settle(200);
  EXPECT_LT(window->width(), before.width() - 100);
  EXPECT_LT(window->height(), before.height() - 60);
  EXPECT_LT(main.width(), widthBefore);
  ExpectBarsAlongTheEdges(main);

  // A double click on the title bar maximises it, another gives back the size it had.
  const QSize resized = window->size();
  DoubleClickTitleBar(window);
  ASSERT_TRUE(e2e::WaitFor([&] { return main.windowState() == tw::forms::kMaximized; }));
  e2e::Settle(300);
  EXPECT_GT(window->width(), resized.width());
  ExpectBarsAlongTheEdges(main);

  DoubleClickTitleBar(window);
  ASSERT_TRUE(e2e::WaitFor([&] { return main.windowState() == tw::forms::kNormal; }));
  e2e::Settle(300);
  EXPECT_EQ(window->size(), resized);
  ExpectBarsAlongTheEdges(main);
}

}  // namespace
