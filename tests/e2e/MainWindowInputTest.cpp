// The main window under a user's input that goes back and forth: a layer scrolled far, then the
// layers switched from the toolbar and the modal text form closed each time.
#include <QDir>
#include <QStyle>

#include "TextWindows.h"
#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;
using tw::app::CDC1;

// The program starts with a large picture in the main layer's style folder.
class ScrolledLayer : public ProgramTest {
 protected:
  void BeforeStart() override {
    tw::app::Shared().AppPath = folder.path();
    ASSERT_TRUE(QDir().mkpath(tw::app::StyleFolder(0)));
    QImage picture(1800, 1400, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(picture.save(QDir(tw::app::StyleFolder(0)).filePath("large.bmp"), "BMP"));
  }

  // A click on a toolbar button that switches the layer, and the modal text form it opens
  // closed with its own button.
  void SwitchWithToolbar(CDC1& main, const char* tip) {
    QToolButton* button = e2e::ToolButtonWithTip(main.Toolbar1.widget(), QString::fromUtf8(tip));
    ASSERT_NE(button, nullptr) << tip;
    tw::text::CDC2& form = tw::text::Cdc2();
    e2e::DuringModal(form, [&form] { e2e::ClickButton(form.Command1); });
    e2e::Click(button, button->rect().center());
    ASSERT_TRUE(e2e::WaitFor([&] { return !form.visible(); }));
    e2e::Settle(100);
  }
};

// Where the bars place the current layer, and whether the screen shows it there.
void ExpectLayerWhereTheBarsPlaceIt(CDC1& main, QRgb colour) {
  tw::forms::PictureBox& layer = main.Pic1[tw::app::Shared().CurLayer];
  EXPECT_EQ(layer.left(), 165 + main.HScroll.value());
  EXPECT_EQ(layer.top(), 50 + main.VScroll.value());
  e2e::Settle(120);
  const QImage shown = e2e::GrabWidgetArea(layer.widget());
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFFu, colour & 0xFFFFFFu);
  EXPECT_GT(e2e::ShareShown(layer.widget()), 0.9);
}

TEST_F(ScrolledLayer, TheMainLayerScrolledToItsBottomIsInViewAfterALayerSwitchAndBack) {
  CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  int row = -1;
  for (int i = 0; i < main.File1.listCount(); ++i)
    if (main.File1.list(i) == QStringLiteral("large.bmp")) row = i;
  ASSERT_GE(row, 0);
  QWidget* list = main.File1.widget();
  e2e::DoubleClick(list, e2e::ListRow(list, row).center());
  ASSERT_TRUE(e2e::WaitFor([&] { return main.Pic1[0].height() == 1400; }));

  // The track below the thumb: the layer's bottom comes into view.
  QWidget* bar = main.VScroll.widget();
  e2e::Click(bar, e2e::ScrollBarPart(bar, QStyle::SC_ScrollBarAddPage).center());
  ASSERT_EQ(main.VScroll.value(), main.VScroll.max());
  ASSERT_LT(main.Pic1[0].top() + 581, 50);  // the layer's first 581 rows are above the area

  SwitchWithToolbar(main, "编辑副文本");
  ASSERT_EQ(tw::app::Shared().CurLayer, 1);
  ExpectLayerWhereTheBarsPlaceIt(main, qRgb(255, 255, 255));

  // Back on the main layer, now 870 × 581 pixels: it shows where the bars say, in view.
  SwitchWithToolbar(main, "编辑正文本");
  ASSERT_EQ(tw::app::Shared().CurLayer, 0);
  ASSERT_EQ(main.Pic1[0].height(), 581);
  ExpectLayerWhereTheBarsPlaceIt(main, qRgb(200, 40, 40));
}

}  // namespace
