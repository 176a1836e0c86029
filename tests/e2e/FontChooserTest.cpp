// The font chooser as a user meets it: opened from the text form's "打开字体", rows clicked and
// "选择字体" pressed with the mouse.
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "TextWindows.h"
#include "app/CDC1.h"
#include "platform/services/Services.h"
#include "platform/services/Typefaces.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;

std::vector<int> MarkedRows() {
  tw::text::CDC10& c = tw::text::Cdc10();
  std::vector<int> rows;
  for (int i = 0; i < c.Label1.Count(); ++i)
    if (c.Label1[i].backColor() == tw::text::CDC10::kMarked) rows.push_back(i);
  return rows;
}

// The middle of row i on the screen, in the rows' own widget.
QPoint RowPoint(int i) { return QPoint(60, 19 * i + 9); }

TEST_F(ProgramTest, FontChooserAppliesOnlyARowMarkedInThisShowing) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC2& t = e2e::OpenTextForm();
  tw::text::CDC10& c = tw::text::Cdc10();
  const int n = c.faceCount();
  ASSERT_GT(n, 0) << "the system lists no typeface";

  // A face that is not among the rows, typed into the font box.
  auto* combo = qobject_cast<QComboBox*>(t.Combo1.widget());
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->lineEdit(), nullptr);
  e2e::Click(combo->lineEdit(), combo->lineEdit()->rect().center());
  e2e::Key("a", {"Control_L"});
  e2e::Type(QStringLiteral("NoSuchFace"));
  ASSERT_EQ(t.Combo1.text(), QStringLiteral("NoSuchFace"));
  const QString before = main.Lab0[0].fontName();

  e2e::DuringModal(c, [&] {
    EXPECT_EQ(MarkedRows(), std::vector<int>{});
    EXPECT_EQ(c.Label4.caption(), QStringLiteral("NoSuchFace"));
    e2e::KeepShot(QStringLiteral("font-chooser-nothing-marked"));
    e2e::ClickButton(c.Command1);  // "选择字体"
  });
  e2e::ClickButton(t.Command2);  // "打开字体"
  EXPECT_FALSE(c.visible());
  EXPECT_EQ(main.Lab0[0].fontName(), before);
  EXPECT_EQ(main.SLab0[0].fontName(), before);

  // A row clicked in this showing is applied. With the current face not listed the view shows
  // the last rows, the last one in its last row.
  const int last = n - 1;
  const QString face = c.Label1[last].caption();
  e2e::DuringModal(c, [&] {
    QWidget* rows = c.Label1.widget();
    e2e::Click(rows, RowPoint(last));
    EXPECT_EQ(MarkedRows(), std::vector<int>{last});
    EXPECT_EQ(c.Label4.caption(), face);
    e2e::KeepShot(QStringLiteral("font-chooser-row-clicked"));
    e2e::ClickButton(c.Command1);
  });
  e2e::ClickButton(t.Command2);
  EXPECT_FALSE(c.visible());
  EXPECT_EQ(main.Lab0[0].fontName(), face);
  EXPECT_EQ(main.SLab0[0].fontName(), face);
  EXPECT_EQ(t.Combo1.text(), face);
}

// The program started on a system that lists no typeface.
class EmptyChooserTest : public ProgramTest {
 protected:
  void SetUp() override {
    tw::services::ServiceSet set;
    set.typefaces = &none_;
    scope_ = std::make_unique<tw::services::ServiceScope>(set);
    ProgramTest::SetUp();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    scope_.reset();
  }

 private:
  tw::services::FixedTypefaces none_;
  std::unique_ptr<tw::services::ServiceScope> scope_;
};

TEST_F(EmptyChooserTest, FontChooserShowsItsDesignRowAndAppliesNothing) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC2& t = e2e::OpenTextForm();
  tw::text::CDC10& c = tw::text::Cdc10();
  ASSERT_EQ(c.faceCount(), 0);
  const QString before = main.Lab0[0].fontName();

  e2e::DuringModal(c, [&] {
    EXPECT_EQ(c.Label2.caption(), QStringLiteral("字体总数: 0"));
    ASSERT_TRUE(c.Label1[0].visible());
    EXPECT_EQ(c.Label1[0].caption(), QStringLiteral("Label1"));
    // The row is on the screen: its caption's dark pixels on the light row.
    QWidget* rows = c.Label1.widget();
    const QImage row = e2e::GrabWidgetArea(rows).copy(0, 0, rows->width(), 19);
    int dark = 0;
    for (int y = 0; y < row.height(); ++y)
      for (int x = 0; x < row.width(); ++x) dark += qGray(row.pixel(x, y)) < 96;
    EXPECT_GT(dark, 10);
    e2e::KeepShot(QStringLiteral("font-chooser-empty"));
    // It stands for no face: a click marks nothing and "选择字体" applies nothing.
    e2e::Click(rows, RowPoint(0));
    EXPECT_EQ(MarkedRows(), std::vector<int>{});
    e2e::ClickButton(c.Command1);
  });
  e2e::ClickButton(t.Command2);
  EXPECT_FALSE(c.visible());
  EXPECT_EQ(main.Lab0[0].fontName(), before);
  EXPECT_EQ(main.SLab0[0].fontName(), before);
}

}  // namespace
