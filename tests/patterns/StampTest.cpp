// The turned font and the text stamp: the font record, when a new font is made, what a stamp
// prints and changes, the angle slider and the font dialog.
#include <QPainter>

#include "PatternFixture.h"
#include "patterns/CLogFont.h"

using namespace twtest;
using tw::patterns::CLogFont;
using tw::patterns::Form2;
using tw::patterns::MakeLogFont;

namespace {

tw::forms::StdFont Font(float size, int charset = 134, QString name = QStringLiteral("宋体")) {
  tw::forms::StdFont f;
  f.name = std::move(name);
  f.size = size;
  f.charset = charset;
  return f;
}

// The box of pixels unlike the background.
QRect Ink(const QImage& img, Colour background) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (At(img, x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

// A label as it paints itself, in black on white.
QImage Painted(tw::forms::Label& label) {
  label.setForeColor(0x000000);
  label.setBackStyle(1);
  label.setBackColor(0xFFFFFF);
  QImage img(int(label.width()), int(label.height()), QImage::Format_RGB32);
  QPainter p(&img);
  label.paint(p, QRectF(img.rect()));
  return img;
}

}  // namespace

// Heights round half to even (not away from zero); a turned font asks for outline fonts and
// takes the ANSI set in place of OEM; 0 and 360 degrees are not turned.
TEST(RotatedFont, RecordFieldsFromSizeAndRotation) {
  struct Case {
    float size;
    int ppi;
    int height;
  } heights[] = {{13.5f, 120, -22}, {10.5f, 120, -18}, {14.25f, 96, -19}, {14.25f, 120, -24}, {9.375f, 96, -12}};
  for (const Case& c : heights) EXPECT_EQ(MakeLogFont(Font(c.size), 0, c.ppi).height, c.height) << c.size;

  struct Turn {
    float degrees;
    int escapement, precision, charset;
  } turns[] = {{90, 900, 7, 0}, {360, 3600, 0, 255}, {0, 0, 0, 255}, {359.6f, 3596, 0, 255}, {45.5f, 455, 7, 0}};
  for (const Turn& t : turns) {
    const auto r = MakeLogFont(Font(10, 255), t.degrees, 96);
    EXPECT_EQ(r.escapement, t.escapement) << t.degrees;
    EXPECT_EQ(r.orientation, t.escapement) << t.degrees;
    EXPECT_EQ(r.outPrecision, t.precision) << t.degrees;
    EXPECT_EQ(r.charSet, t.charset) << t.degrees;
    EXPECT_EQ(r.quality, 2);
  }
  EXPECT_EQ(MakeLogFont(Font(10, 134), 90, 96).charSet, 134);  // only OEM is replaced
  tw::forms::StdFont bold = Font(10);
  bold.bold = true;
  bold.italic = true;
  EXPECT_EQ(MakeLogFont(bold, 0, 96).weight, 700);
  EXPECT_TRUE(MakeLogFont(bold, 0, 96).italic);
  EXPECT_EQ(MakeLogFont(Font(10), 0, 96).weight, 400);
  // A face name over the record's 31 bytes is cut at a character boundary.
  const QString longName = QStringLiteral("图案设计图案设计图案设计图案设计");  // 32 bytes
  EXPECT_EQ(MakeLogFont(Font(10, 134, longName), 0, 96).faceName, longName.left(15));
}

// A new font object only when the font or the angle changes; none without a font.
TEST(RotatedFont, MakesAFontOnlyWhenSomethingChanges) {
  CLogFont f;
  EXPECT_EQ(f.handle(), nullptr);
  f.setRotation(30);
  EXPECT_EQ(f.handle(), nullptr);
  EXPECT_EQ(f.fontsMade(), 0);
  f.setLogFont(Font(12));
  const auto first = f.handle();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->escapement, 300);
  f.setRotation(30);
  EXPECT_EQ(f.handle(), first);
  EXPECT_EQ(f.fontsMade(), 1);
  f.setRotation(90);
  EXPECT_NE(f.handle(), first);
  EXPECT_EQ(f.handle()->escapement, 900);
  // The held font itself: changing it makes no new font.
  f.logFont()->size = 40;
  EXPECT_EQ(f.fontsMade(), 2);
  f.setLogFont(std::nullopt);
  EXPECT_EQ(f.handle(), nullptr);
  EXPECT_EQ(f.logFont(), nullptr);
}

// The first stamp prints "I love you" in green with its top-left at the press; the next has a
// random colour. With "wingdings" chosen the stamp is still in the font it had and the canvas
// font's name changes after it. Turned by the slider, the text runs upwards from the press.
TEST_F(PatternTest, StampPrintsTheTextAndChangesColourAndSymbolFont) {
  Form2& d = Designer();
  const Colour back = 0xA03F7C;
  Draws({0.1f, 0.2f, 0.3f});
  d.Picture5.userMouseDown(1, 0, 30 * 15, 40 * 15);  // twips
  QImage img = d.Picture5.image();
  QRect ink = Ink(img, back);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 30);
  EXPECT_LE(ink.left(), 32);
  EXPECT_GE(ink.top(), 40);
  EXPECT_GT(ink.width(), ink.height());
  EXPECT_GT(CountColour(img, 0x00FF00), 0);
  EXPECT_EQ(d.Picture5.foreColor(), 0x462F17u);
  EXPECT_EQ(d.RotFont->logFont()->name, "宋体");
  EXPECT_EQ(d.RotFont->logFont()->size, 14.25f);

  d.Option5.userClick();
  d.Command64.userClick();  // empty the canvas (a new colour)
  d.Picture5.userMouseDown(1, 0, 30 * 15, 40 * 15);
  EXPECT_EQ(d.RotFont->logFont()->name, "宋体");  // this stamp: the font it had
  EXPECT_EQ(d.Picture5.font().name, "wingdings");
  d.Option1.userClick();  // a brush kind afterwards keeps the symbol font
  d.Picture5.userMouseDown(1, 0, 30 * 15, 40 * 15);
  EXPECT_EQ(d.RotFont->logFont()->name, "wingdings");
  EXPECT_EQ(d.Picture5.font().name, "wingdings");

  // Turned 90 degrees by the slider: the line runs upwards from the press.
  d.Picture5.setFontName(QStringLiteral("宋体"));
  Draws({0.9f, 0.9f, 0.9f});
  d.Command64.userClick();
  d.Picture5.setForeColor(0x00FF00);
  const Colour back3 = d.Picture5.backColor();
  d.HScroll1.userDrag(90);
  d.HScroll1.userEndDrag();
  EXPECT_EQ(d.RotFont->rotation(), 90.0f);
  d.Picture5.userMouseDown(1, 0, 30 * 15, 120 * 15);
  ink = Ink(d.Picture5.image(), back3);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.height(), ink.width());
  EXPECT_LE(ink.bottom(), 121);
  EXPECT_GE(ink.left(), 29);

  // An empty text stamps nothing and the colour still changes.
  d.Command64.userClick();
  const QImage emptied = d.Picture5.image();
  d.Combo3.userType(QString());
  Draws({0.9f, 0.9f, 0.9f});
  d.Picture5.userMouseDown(1, 0, 300, 300);
  EXPECT_EQ(d.Picture5.image(), emptied);
  EXPECT_EQ(d.Picture5.foreColor(), 0xD3D3D3u);
}

// The slider: any change turns the font; only dragging the thumb writes the angle into Label1.
// Each load makes a new turned font holding the design cell's font as it was before the cell
// took 24 points.
TEST_F(PatternTest, AngleSliderTurnsTheFontAndShowsTheDraggedAngle) {
  Form2& d = Designer();
  ASSERT_NE(d.RotFont, nullptr);
  EXPECT_EQ(d.RotFont->logFont()->size, tw::forms::StdFont().size);
  EXPECT_EQ(d.Picture1.font().size, 24.0f);
  EXPECT_EQ(d.RotFont->rotation(), 0.0f);
  d.HScroll1.userSmallStep(1);
  ASSERT_EQ(d.RotFont->rotation(), 1.0f);
  d.userClose();
  tw::app::Cdc1().Toolbar1.userButtonClick(18);
  EXPECT_EQ(d.RotFont->rotation(), 0.0f);  // a new one
  EXPECT_EQ(d.HScroll1.min(), 0);
  EXPECT_EQ(d.HScroll1.max(), 32767);
  d.HScroll1.userSmallStep(1);
  EXPECT_EQ(d.RotFont->rotation(), 1.0f);
  EXPECT_EQ(d.Label1.caption(), "点击左图配色");
  const int made = d.RotFont->fontsMade();
  d.HScroll1.userDrag(45);
  EXPECT_EQ(d.Label1.caption(), "&Output Angle (45):");
  EXPECT_EQ(d.RotFont->fontsMade(), made);  // not turned until the value changes
  // On screen the "&" underlines the "O", and the angle shows within the label's box.
  const QImage shown = Painted(d.Label1);
  d.Label1.setCaption(QStringLiteral("Output Angle (45):"));
  const QImage plain = Painted(d.Label1);
  int unmatched = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) unmatched += qGray(plain.pixel(x, y)) < 100 && qGray(shown.pixel(x, y)) >= 100;
  EXPECT_EQ(unmatched, 0);
  EXPECT_NE(shown, plain);
  d.Label1.setCaption(QStringLiteral("&Output Angle ():"));
  EXPECT_NE(Painted(d.Label1), shown);
  d.HScroll1.userEndDrag();
  EXPECT_EQ(d.RotFont->rotation(), 45.0f);
  EXPECT_EQ(d.RotFont->fontsMade(), made + 1);
}

// "字体": the dialog with the canvas font preset, screen and outline fonts only, cancel as an
// error; after OK the name, size and weight are taken, not italic; cancel changes nothing.
TEST_F(PatternTest, FontDialogSetsNameSizeAndWeightOnly) {
  Form2& d = Designer();
  tw::services::FontSpec chosen;
  chosen.name = QStringLiteral("黑体");
  chosen.size = 20;
  chosen.bold = false;
  chosen.italic = true;
  services.dialogs.ChooseFont(chosen);
  d.Command57.userClick();
  ASSERT_EQ(services.dialogs.fontRequests().size(), 1u);
  EXPECT_EQ(services.dialogs.fontRequests()[0].flags, 0x40001);
  EXPECT_EQ(services.dialogs.fontRequests()[0].font.name, "宋体");
  EXPECT_EQ(services.dialogs.fontRequests()[0].font.size, 14.25f);
  tw::forms::StdFont f = d.Picture5.font();
  EXPECT_EQ(f.name, "黑体");
  EXPECT_EQ(f.size, 20.0f);
  EXPECT_FALSE(f.bold);
  EXPECT_FALSE(f.italic);
  services.dialogs.CancelFont();
  d.Command57.userClick();
  EXPECT_EQ(d.Picture5.font(), f);
  EXPECT_TRUE(d.CommonDialog1.cancelError());
}
