// The pattern designer as a window: its lists, what survives closing it, the spirograph
// canvas's own commands and the rosette form it opens and hides.
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "PatternFixture.h"

using namespace twtest;
using tw::patterns::Form2;

namespace {

QStringList Items(const tw::forms::ComboBox& c) {
  QStringList out;
  for (int i = 0; i < c.listCount(); ++i) out << c.list(i);
  return out;
}

}  // namespace

TEST_F(PatternTest, LoadFillsTheFourListsInOrderAndReopeningKeepsThemSingleAndTheCounter) {
  Form2& d = Designer();
  const QStringList sizes{"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "30", "40",
                          "50", "60", "70", "80", "90", "100", "120", "150", "180", "200", "220", "260", "300"};
  const QStringList widths{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                           "20", "30", "40", "50", "60", "70", "80", "90", "100", "120"};
  const QStringList modes{"0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "12", "13", "14", "15", "16"};
  QStringList letters{"爱你一万年"};
  for (char c = 'a'; c <= 'z'; ++c) letters << QString(QChar(c));
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "reopened" : "first load");
    EXPECT_EQ(Items(d.Combo1), sizes);
    EXPECT_EQ(Items(d.Combo2), widths);
    EXPECT_EQ(Items(d.Combo3), letters);
    EXPECT_EQ(Items(d.Combo4), modes);
    // The start texts are the controls' own, not entries chosen from the lists.
    EXPECT_EQ(d.Combo1.text(), "80");
    EXPECT_EQ(d.Combo2.text(), "1");
    EXPECT_EQ(d.Combo3.text(), "I love you");
    EXPECT_EQ(d.Combo4.text(), "10");
    EXPECT_EQ(d.picOutput.backColor(), 0x1546F0u);
    EXPECT_EQ(d.Picture1.backColor(), 0x800000u);
    if (pass == 0) {
      d.PresetButton(QStringLiteral("Command161"))->userClick();
      d.PresetButton(QStringLiteral("Command175"))->userClick();
      d.Combo1.userType(QStringLiteral("120"));
      d.userClose();  // the close box unloads the form
      EXPECT_FALSE(d.isLoaded());
      tw::app::Cdc1().Toolbar1.userButtonClick(18);
    }
  }
  EXPECT_EQ(d.ClickCount, 3);  // 1 + 2, kept through the close
  // The canvas starts empty again.
  EXPECT_EQ(CountColour(d.picOutput.image(), 0x1546F0), 145 * 145);
}

TEST_F(PatternTest, DesignerWindowHasItsDesignedClientAreaAndFixedBorder) {
  Form2& d = Designer();
  EXPECT_EQ(d.caption(), "Ornavel");
  EXPECT_EQ(d.borderStyle(), tw::forms::kBorderFixedSingle);
  EXPECT_FALSE(d.maxButton());
  EXPECT_TRUE(d.minButton());
  EXPECT_EQ(d.scaleWidth(), 8430.0 / 15);
  EXPECT_EQ(d.scaleHeight(), 9255.0 / 15);
  // The cell and both canvases: 149 pixels outside, a drawing area of 145 with its centre at 72.
  for (tw::forms::PictureBox* p : {&d.Picture1, &d.picOutput}) {
    EXPECT_EQ(p->width(), 149);
    EXPECT_EQ(p->scaleWidth(), 145);
    EXPECT_EQ(p->scaleHeight(), 145);
  }
  // The parameter boxes lie beyond the right edge and out of the tab order; so does nothing else
  // that can take the focus.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(d.txtParam[i].inTabOrder()) << i;
  EXPECT_TRUE(d.Command2.inTabOrder());
  EXPECT_TRUE(d.PresetButton(QStringLiteral("Command1"))->inTabOrder());  // the last preset row shows
  // Every option's caption shows whole, "wingdings 2" and "wingdings 3" told apart.
  d.Show();
  for (tw::forms::OptionButton* o : {&d.Option1, &d.Option2, &d.Option3, &d.Option4, &d.Option5, &d.Option6, &d.Option7}) {
    QWidget* w = o->widget();
    QStyleOptionButton look;
    look.initFrom(w);
    const QRect text = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, w);
    EXPECT_LE(w->fontMetrics().horizontalAdvance(o->caption()), text.width()) << o->caption().toStdString();
  }
}

// "背景颜色": the colour chosen becomes the canvas's background and empties it; a cancelled
// dialog changes nothing (the canvas keeps its colour and drawing).
TEST_F(PatternTest, BackgroundColourEmptiesTheCanvasAndCancelChangesNothing) {
  Form2& d = Designer();
  d.PresetButton(QStringLiteral("Command161"))->userClick();
  const QImage drawn = d.picOutput.image();
  ASSERT_NE(CountColour(drawn, 0x1546F0), 145 * 145);
  services.dialogs.CancelColor();
  d.Command6.userClick();
  EXPECT_EQ(d.picOutput.image(), drawn);
  EXPECT_EQ(d.picOutput.backColor(), 0x1546F0u);
  services.dialogs.ChooseColor(0x123456);
  d.Command6.userClick();
  EXPECT_EQ(CountColour(d.picOutput.image(), 0x123456), 145 * 145);
  services.dialogs.CancelColor();
  d.Command6.userClick();
  EXPECT_EQ(d.picOutput.backColor(), 0x123456u);
  ASSERT_EQ(services.dialogs.colorRequests().size(), 3u);
  EXPECT_EQ(services.dialogs.colorRequests()[0].flags, 0);
  EXPECT_EQ(d.ClickCount, 1);
}

// "重新设计" empties the canvas in a colour of the truncated kind; the pen and the counter stay.
// "调入主图" then gives the cell a plain 145 x 145 picture of that colour.
TEST_F(PatternTest, RedesignAndLoadIntoTheCell) {
  Form2& d = Designer();
  d.PresetButton(QStringLiteral("Command161"))->userClick();
  const tw::forms::Colour pen = d.picOutput.foreColor();
  Draws({0.9999f, 0.5f, 0.0f});  // 234 (never 235), 117, 0
  d.Command65.userClick();
  EXPECT_EQ(d.picOutput.backColor(), 0x0075EAu);
  EXPECT_EQ(CountColour(d.picOutput.image(), 0x0075EA), 145 * 145);
  EXPECT_EQ(d.picOutput.foreColor(), pen);
  EXPECT_EQ(d.ClickCount, 1);
  d.Command62.userClick();
  const QImage cell = d.Picture1.image();
  EXPECT_EQ(cell.size(), QSize(145, 145));
  EXPECT_EQ(CountColour(cell, 0x0075EA), 145 * 145);
  EXPECT_EQ(d.Picture1.width(), 149);
  EXPECT_EQ(d.Label2.caption(), "设计高级图案");
  // Later drawing on the canvas leaves the cell's copy alone.
  d.PresetButton(QStringLiteral("Command161"))->userClick();
  EXPECT_EQ(d.Picture1.image(), cell);
}

// "古典图案" shows the rosette form, owned by the main window, 4600 twips right of and 5700 below
// the designer, and puts it back there when pressed again. Closing the designer hides it;
// closing the designer before it was ever shown loads it hidden.
TEST_F(PatternTest, RosetteFormIsPlacedBesideTheDesignerAndHiddenWithIt) {
  Form2& d = Designer();
  tw::patterns::Form15& r = tw::patterns::RosetteForm();
  d.userClose();
  EXPECT_TRUE(r.isLoaded());
  EXPECT_FALSE(r.visible());
  tw::app::Cdc1().Toolbar1.userButtonClick(18);
  d.Command17.userClick();
  ASSERT_TRUE(r.visible());
  EXPECT_FALSE(r.isModal());
  EXPECT_EQ(r.owner(), &tw::app::Cdc1());
  EXPECT_EQ(r.left(), d.left() + 4600);
  EXPECT_EQ(r.top(), d.top() + 5700);
  r.Move(100, 200);
  d.Command17.userClick();
  EXPECT_EQ(r.left(), d.left() + 4600);
  EXPECT_EQ(r.top(), d.top() + 5700);
  d.userClose();
  EXPECT_FALSE(r.visible());
  EXPECT_TRUE(r.isLoaded());
}
