// The font chooser: rows, scroll range, marking the current face, applying a face.
#include "TextFixture.h"

namespace {

using tw::app::Shared;
using twtest::TextTest;

QStringList Faces(int n) {
  QStringList names;
  for (int i = n - 1; i >= 0; --i) names << QStringLiteral("Face%1").arg(i, 3, 10, QLatin1Char('0'));
  return names;
}
QString Face(int i) { return QStringLiteral("Face%1").arg(i, 3, 10, QLatin1Char('0')); }

class ChooserTest : public TextTest {
 protected:
  tw::text::CDC10& c() { return tw::text::Cdc10(); }
  // Shows the chooser (modeless here, so the test can look at it) with `face` in the font box.
  void Open(const QString& face) {
    tw::text::Cdc2().Combo1.setText(face);
    c().Show();
  }
  std::vector<int> MarkedRows() {
    std::vector<int> rows;
    for (int i = 0; i < c().Label1.Count(); ++i)
      if (c().Label1[i].backColor() == tw::text::CDC10::kMarked) rows.push_back(i);
    return rows;
  }
};

class ChooserCounts : public ChooserTest, public testing::WithParamInterface<int> {};

// 0, 18 and 120 faces: rows, range, marking of the first face and of one not listed.
TEST_P(ChooserCounts, RowsRangeAndMarking) {
  const int n = GetParam();
  Start(Faces(n));
  tw::text::CDC10& ch = c();
  EXPECT_EQ(ch.Label2.caption(), QStringLiteral("字体总数: %1").arg(n));
  EXPECT_EQ(ch.faceCount(), n);
  EXPECT_EQ(ch.VScroll1.min(), 0);
  EXPECT_EQ(ch.VScroll1.max(), 18 - n);
  EXPECT_EQ(ch.Picture1.height(), 18 * 19);
  EXPECT_EQ(ch.Picture1.backColor(), tw::forms::SystemColour(5));
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(ch.Label1[i].caption(), Face(i));
    ASSERT_EQ(ch.Label1[i].fontName(), Face(i));
    ASSERT_EQ(ch.Label1[i].top(), 19 * i);
  }

  // Start-up leaves row 0 blue; with no typeface it is the design row, shown as designed.
  EXPECT_TRUE(ch.Label1[0].visible());
  EXPECT_EQ(ch.Label1[0].backColor(), tw::text::CDC10::kMarked);
  if (n == 0) {
    EXPECT_EQ(ch.Label1[0].caption(), "Label1");
    // The rows' container holds the row, so the row is on the screen.
    EXPECT_GE(ch.Picture2.height(), ch.Label1[0].top() + ch.Label1[0].height());
  }

  Open(n > 0 ? Face(0) : QStringLiteral("宋体"));
  EXPECT_EQ(ch.Label4.caption(), n > 0 ? Face(0) : QStringLiteral("宋体"));
  EXPECT_EQ(ch.Label3.fontName(), ch.Label4.caption());
  EXPECT_EQ(MarkedRows(), n > 0 ? std::vector<int>{0} : std::vector<int>{});
  EXPECT_EQ(ch.Picture2.top(), 0);  // the first row at the top; all rows fit below 19
  EXPECT_TRUE(ch.Label1[0].visible());
  if (n == 0) {
    EXPECT_EQ(ch.Label1[0].caption(), "Label1");
    EXPECT_EQ(ch.Label1[0].fontName(), "MS Sans Serif");
    // The design row stands for no face: a click on it marks nothing.
    ch.Label1[0].userClick();
    EXPECT_EQ(MarkedRows(), std::vector<int>{});
    EXPECT_EQ(ch.Label4.caption(), QStringLiteral("宋体"));
  }
  ch.Command2.userClick();

  Open(QStringLiteral("NotListed"));
  EXPECT_EQ(MarkedRows(), std::vector<int>{});
  EXPECT_EQ(ch.Label4.caption(), "NotListed");
  EXPECT_EQ(ch.Label3.fontName(), "NotListed");
  EXPECT_EQ(ch.VScroll1.value(), ch.VScroll1.max());  // the view at the bottom
  EXPECT_EQ(ch.Picture2.top(), std::min(0, 18 - n) * 19);
  // No row marked in this showing: "选择字体" applies nothing and hides the chooser.
  ch.Command1.userClick();
  EXPECT_FALSE(ch.visible());
  EXPECT_EQ(ch.SelFont, 0);
  EXPECT_EQ(tw::text::Cdc2().Combo1.text(), QStringLiteral("NotListed"));
  EXPECT_EQ(tw::app::Cdc1().Lab0[0].fontName(), QStringLiteral("宋体"));
  EXPECT_EQ(tw::app::Cdc1().SLab0[0].fontName(), QStringLiteral("宋体"));
}

INSTANTIATE_TEST_SUITE_P(Counts, ChooserCounts, testing::Values(0, 18, 120));

TEST_F(ChooserTest, CurrentFaceComesToTheTopOrTheViewShowsTheLast18Rows) {
  Start(Faces(120));
  tw::text::CDC10& ch = c();
  struct Case { int face; int value; };
  for (const Case& k : {Case{37, -37}, Case{102, -102}, Case{103, -102}, Case{119, -102}}) {
    SCOPED_TRACE(k.face);
    Open(Face(k.face));
    EXPECT_EQ(MarkedRows(), std::vector<int>{k.face});
    EXPECT_EQ(ch.SelFont, k.face);
    EXPECT_EQ(ch.VScroll1.value(), k.value);
    EXPECT_EQ(ch.Picture2.top(), k.value * 19);
    ch.Command2.userClick();
  }
  // The last row sits in the view's last row.
  EXPECT_EQ(ch.Label1[119].top() + ch.Picture2.top(), 17 * 19);
}

TEST_F(ChooserTest, ClickMarksAndSamplesApplyGivesTheItemTheFace) {
  tw::app::CDC1& f = Start(Faces(30));
  tw::text::CDC2& t = ShowTextForm();
  t.List1.userPick(3);
  f.Lab0[3].setFontBold(true);
  Open(QStringLiteral("宋体"));
  c().Label1[12].userClick();
  EXPECT_EQ(MarkedRows(), std::vector<int>{12});
  EXPECT_EQ(c().Label4.caption(), Face(12));
  EXPECT_EQ(c().Label3.fontName(), Face(12));
  EXPECT_EQ(f.Lab0[3].fontName(), "宋体");  // nothing applied before "选择字体"
  c().Command1.userClick();
  EXPECT_FALSE(c().visible());
  EXPECT_EQ(t.Combo1.text(), Face(12));
  EXPECT_EQ(f.Lab0[3].fontName(), Face(12));
  EXPECT_EQ(f.SLab0[3].fontName(), Face(12));
  EXPECT_TRUE(f.Lab0[3].fontBold());  // only the face changes
  EXPECT_EQ(f.Lab0[3].fontSize(), 12.0f);
  EXPECT_EQ(f.Lab0[4].fontName(), "宋体");

  // Applying without a click applies the face marked on showing: unchanged.
  Open(Face(12));
  c().Command1.userClick();
  EXPECT_EQ(f.Lab0[3].fontName(), Face(12));
  EXPECT_EQ(t.Combo1.text(), Face(12));

  // A face not among the rows: nothing is marked. A row marked at an earlier showing is not
  // applied; a row clicked in this showing is.
  Open(Face(20));
  c().Label1[7].userClick();
  c().Command2.userClick();
  Open(QStringLiteral("Typed"));
  EXPECT_EQ(MarkedRows(), std::vector<int>{});
  EXPECT_EQ(c().SelFont, 7);
  c().Command1.userClick();
  EXPECT_FALSE(c().visible());
  EXPECT_EQ(t.Combo1.text(), "Typed");
  EXPECT_EQ(f.Lab0[3].fontName(), Face(12));
  EXPECT_EQ(f.SLab0[3].fontName(), Face(12));
  Open(QStringLiteral("Typed"));
  c().Label1[7].userClick();
  c().Command1.userClick();
  EXPECT_EQ(t.Combo1.text(), Face(7));
  EXPECT_EQ(f.Lab0[3].fontName(), Face(7));
  EXPECT_EQ(f.SLab0[3].fontName(), Face(7));
  f.Lab0[3].setFontName(Face(12));
  f.SLab0[3].setFontName(Face(12));
  t.Combo1.setText(Face(12));

  // A click, then cancel: nothing changes; the close box acts as cancel.
  Open(Face(12));
  c().Label1[5].userClick();
  c().Command2.userClick();
  EXPECT_EQ(f.Lab0[3].fontName(), Face(12));
  Open(Face(12));
  c().Label1[6].userClick();
  c().userClose();
  EXPECT_FALSE(c().visible());
  EXPECT_TRUE(c().isLoaded());
  EXPECT_EQ(f.Lab0[3].fontName(), Face(12));
  EXPECT_EQ(t.Combo1.text(), Face(12));
}

TEST_F(ChooserTest, AFaceListedTwiceMarksItsFirstRow) {
  Start({QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Beta")});
  Open(QStringLiteral("Beta"));
  EXPECT_EQ(MarkedRows(), std::vector<int>{1});
  // Comparison is exact: another case is another face.
  c().Command2.userClick();
  Open(QStringLiteral("beta"));
  EXPECT_EQ(MarkedRows(), std::vector<int>{});
}

TEST_F(ChooserTest, EveryControlLiesWithinTheClientArea) {
  Start(Faces(3));
  tw::text::CDC10& ch = c();
  Open(Face(0));
  const QSizeF client = ch.clientSizePixels();
  const tw::forms::Control* controls[] = {&ch.Label2, &ch.Label4, &ch.Label3, &ch.Picture1,
                                           &ch.VScroll1, &ch.Command1, &ch.Command2};
  for (const tw::forms::Control* control : controls) {
    const QRectF r = control->pixelRect();
    EXPECT_LE(r.bottom(), client.height()) << control->name().toStdString();
    EXPECT_LE(r.right(), client.width()) << control->name().toStdString();
  }
}

TEST_F(ChooserTest, ScrollBarMovesTheRowsByWholeRows) {
  Start(Faces(120));
  tw::text::CDC10& ch = c();
  Open(Face(0));
  ch.VScroll1.userSmallStep(1);  // towards Max, which lies below Min
  EXPECT_EQ(ch.VScroll1.value(), -1);
  EXPECT_EQ(ch.Picture2.top(), -19);
  ch.VScroll1.userLargeStep(1);
  EXPECT_EQ(ch.VScroll1.value(), -26);
  EXPECT_EQ(ch.Picture2.top(), -26 * 19);
}

}  // namespace
