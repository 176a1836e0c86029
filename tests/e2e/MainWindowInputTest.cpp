// The main window under a user's input that goes back and forth: a layer scrolled far, then the
// layers switched from the toolbar and the modal text form closed each time; right clicks in
// the browser's lists.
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

// The row of the file list that shows `name`.
int FileRow(CDC1& main, const QString& name) {
  for (int i = 0; i < main.File1.listCount(); ++i)
    if (main.File1.list(i) == name) return i;
  return -1;
}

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
  const int row = FileRow(main, QStringLiteral("large.bmp"));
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

// Two pictures in the main layer's style folder and a folder beside them.
class TwoPictures : public ProgramTest {
 protected:
  void BeforeStart() override {
    tw::app::Shared().AppPath = folder.path();
    const QDir style(tw::app::StyleFolder(0));
    ASSERT_TRUE(style.mkpath(QStringLiteral("子文件夹")));
    for (const auto& [name, colour] : {std::pair{"蓝.bmp", qRgb(30, 60, 200)}, std::pair{"绿.bmp", qRgb(20, 160, 40)}}) {
      QImage picture(300, 200, QImage::Format_RGB32);
      picture.fill(colour);
      ASSERT_TRUE(picture.save(style.filePath(QString::fromUtf8(name)), "BMP"));
    }
  }
};

// A right click is not a choice: the lists keep their selection and folder, and the picture
// placed on the layer stays (a browsing click would clear it, with no undo).
TEST_F(TwoPictures, ARightClickInTheBrowserListsChoosesNothing) {
  CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  QWidget* files = main.File1.widget();
  const int blue = FileRow(main, QStringLiteral("蓝.bmp"));
  const int green = FileRow(main, QStringLiteral("绿.bmp"));
  ASSERT_GE(blue, 0);
  ASSERT_GE(green, 0);
  e2e::DoubleClick(files, e2e::ListRow(files, blue).center());
  ASSERT_TRUE(e2e::WaitFor([&] { return main.Pic1[0].width() == 300; }));
  QWidget* layer = main.Pic1[0].widget();
  auto layerCentre = [&] {
    e2e::Settle(120);
    const QImage shown = e2e::GrabWidgetArea(layer);
    return shown.pixel(shown.width() / 2, shown.height() / 2) & 0xFFFFFFu;
  };
  ASSERT_EQ(layerCentre(), qRgb(30, 60, 200) & 0xFFFFFFu);

  for (int button : {3, 2}) {
    SCOPED_TRACE(button);
    e2e::Click(files, e2e::ListRow(files, green).center(), button);
    e2e::DoubleClick(files, e2e::ListRow(files, green).center(), button);
    e2e::Settle(100);
    EXPECT_EQ(main.File1.listIndex(), blue);
    EXPECT_EQ(main.Label4.caption(), QStringLiteral("图片名称:蓝.bmp"));
    EXPECT_EQ(layerCentre(), qRgb(30, 60, 200) & 0xFFFFFFu);
  }

  // The folder list: a right double click on a folder does not open it.
  const QString folderBefore = main.Dir1.path();
  QWidget* folders = main.Dir1.widget();
  int sub = -1;
  const auto rows = main.Dir1.rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].text == QStringLiteral("子文件夹")) sub = int(i);
  ASSERT_GE(sub, 0);
  e2e::DoubleClick(folders, e2e::ListRow(folders, sub).center(), 3);
  e2e::Settle(100);
  EXPECT_EQ(main.Dir1.path(), folderBefore);
  EXPECT_EQ(main.File1.listCount(), 2);
  // The left button still chooses.
  e2e::Click(files, e2e::ListRow(files, green).center());
  EXPECT_EQ(main.Label4.caption(), QStringLiteral("图片名称:绿.bmp"));
}

}  // namespace
