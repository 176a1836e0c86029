// The rosette form: the rosettes' draws, copy angles and polylines, the form's controls and tab
// order, its commands, the automatic mode and the size it refuses.
#include <QFile>
#include <QWidget>

#include "PatternFixture.h"
#include "patterns/Rosette.h"

using namespace twtest;
using tw::patterns::Form15;
using tw::patterns::RosetteShape;
using tw::patterns::RosetteType;

namespace {

RosetteShape Shape(RosetteType type, std::vector<float> draws) {
  tw::ScriptedRandom r(std::move(draws));
  return tw::patterns::DrawRosetteShape(type, r);
}

// The rosette form shown beside the designer, as "古典图案" shows it.
Form15& Rosettes(tw::patterns::Form2& d) {
  d.Command17.userClick();
  return tw::patterns::RosetteForm();
}

}  // namespace

// The copies: angles 0, π/n, … while not above (r + 2)π, added up in double precision. With
// n = 3 and r = 0 the seventh angle, six steps on, passes the end by its rounding and is not drawn.
TEST(Rosettes, CopyCountsFromTheDraws) {
  struct Case {
    float nDraw, endDraw;
    int copies;
  } cases[] = {
      {0.0f, 0.0f, 5},   // n = 2: 0 … 2π, the last exactly at the end
      {0.5f, 0.0f, 6},   // n = 3: six steps pass the end
      {0.0f, 0.5f, 6},   {0.5f, 0.5f, 8}, {0.0f, 0.999f, 6}, {0.9f, 0.999f, 9}, {0.9f, 0.25f, 7},
  };
  for (const auto& c : cases) {
    const RosetteShape s = Shape(RosetteType::One, {0.5f, c.nDraw, c.endDraw});
    EXPECT_EQ(tw::patterns::CopyAngles(s).size(), std::size_t(c.copies)) << c.nDraw << " " << c.endDraw;
    EXPECT_EQ(tw::patterns::RosettePaths(RosetteType::One, s, 80).size(), std::size_t(4 * c.copies));
  }
  // Type 2 draws its variant first: Int(4r).
  const RosetteShape two = Shape(RosetteType::Two, {0.8f, 0.25f, 0.9f, 0.1f});
  EXPECT_EQ(two.variant, 3);
  EXPECT_EQ(two.k, 0.5f);
  EXPECT_EQ(two.n, 3);
  EXPECT_EQ(two.end, (double(0.1f) + 2) * 3.1415926);
}

// Type 1, size 80, k = 1: each polyline starts 90 pixels from the centre with 51 points; type 2
// has 181, its copy at angle 0 shrinks onto the centre and its quarter-turn copy is turned 45°.
TEST(Rosettes, PolylinePoints) {
  const RosetteShape one = Shape(RosetteType::One, {0.5f, 0.0f, 0.0f});
  const auto paths = tw::patterns::RosettePaths(RosetteType::One, one, 80);
  ASSERT_EQ(paths[0].size(), 51u);
  EXPECT_EQ(paths[0][0], QPointF(162, 72));
  EXPECT_EQ(paths[0][1].x(), 160);
  EXPECT_DOUBLE_EQ(paths[0][1].y(), 66.43307605594096);
  EXPECT_DOUBLE_EQ(paths[0][2].y(), 60.974505950480264);
  EXPECT_EQ(paths[0][50].x(), 62);
  EXPECT_DOUBLE_EQ(paths[0][50].y(), 46.28849926161978);
  EXPECT_EQ(paths[2][0], QPointF(72, -18));  // pass 2 lies across: (u, v) = (f, t)
  // Size 0: straight spokes through the centre.
  const auto spokes = tw::patterns::RosettePaths(RosetteType::One, one, 0);
  for (const QPointF& p : spokes[0]) EXPECT_EQ(p.y(), 72);

  const RosetteShape two = Shape(RosetteType::Two, {0.0f, 0.5f, 0.0f, 0.0f});
  const auto twoPaths = tw::patterns::RosettePaths(RosetteType::Two, two, 80);
  ASSERT_EQ(twoPaths.size(), 20u);
  ASSERT_EQ(twoPaths[0].size(), 181u);
  for (int k = 0; k < 4; ++k)
    for (const QPointF& p : twoPaths[std::size_t(k)]) EXPECT_EQ(p, QPointF(72, 72));
  const double s = std::sin(3.1415926 / 2);
  EXPECT_DOUBLE_EQ(twoPaths[4][0].x(), 72 + 90 * s);
  EXPECT_DOUBLE_EQ(twoPaths[4][0].y(), 72 - 90 * s);
}

// The form as loaded: the list, the canvas, the skinning call, and the tab order that never
// reaches the buttons beyond the client area ("退出" among them).
TEST_F(PatternTest, RosetteFormLoadsSkinnedWithItsControlsAndTabOrder) {
  Form15& r = Rosettes(Designer());
  ASSERT_TRUE(r.visible());
  EXPECT_TRUE(r.window()->property("PROCADDR").isValid());  // handed to the skinning entry
  EXPECT_EQ(r.caption(), "Qelnor自制图案");
  EXPECT_FALSE(r.showInTaskbar());
  EXPECT_EQ(r.scaleWidth(), 3735);
  EXPECT_EQ(r.scaleHeight(), 2325);
  EXPECT_EQ(r.Combo1.listCount(), 2);
  EXPECT_EQ(r.Combo1.list(1), "7200");
  EXPECT_EQ(r.Combo1.text(), "80");
  EXPECT_EQ(r.picpaint.backColor(), 0x8130B1u);
  EXPECT_EQ(r.picpaint.scaleWidth(), 145);
  EXPECT_EQ(r.cdl1.flags(), 12294);
  EXPECT_FALSE(r.Timer1.enabled());
  EXPECT_EQ(r.Timer2.interval(), 2000);
  for (tw::forms::Control* c : std::initializer_list<tw::forms::Control*>{&r.picpaint, &r.cmddan, &r.cmdpaint,
                                                                          &r.Command1, &r.Combo1, &r.Command3})
    EXPECT_TRUE(c->inTabOrder()) << c->name().toStdString();
  for (tw::forms::Control* c : std::initializer_list<tw::forms::Control*>{
           &r.cmdsave, &r.cmdexit, &r.Picture1, &r.Picture2, &r.Command2, &r.Picture3, &r.Command4, &r.Command5,
           &r.Command6, &r.Text1, &r.picShowPercent, &r.cmdDoFill, &r.picGetColor[0], &r.picGetColor[1]})
    EXPECT_FALSE(c->inTabOrder()) << c->name().toStdString();
}

// A rosette: the canvas cleared, a black dot at each polyline's start, lines in the chosen
// colour, the canvas handed to the design cell. "背景色" from draws 0.5: 117.5 to the even 118.
TEST_F(PatternTest, RosetteCommandsDrawAndHandTheCanvasToTheCell) {
  tw::patterns::Form2& d = Designer();
  Form15& r = Rosettes(d);
  Draws({0.5f, 0.5f, 0.5f});
  r.Command3.userClick();
  EXPECT_EQ(r.picpaint.backColor(), 0x767676u);
  services.dialogs.ChooseColor(0x0000FF);
  r.cmddan.userClick();
  EXPECT_EQ(r.icolor, 0x0000FFu);
  services.dialogs.CancelColor();
  r.cmddan.userClick();
  EXPECT_EQ(r.icolor, 0x0000FFu);  // a cancelled dialog changes nothing
  EXPECT_EQ(services.dialogs.colorRequests()[0].flags, 12294);

  Draws({0.5f, 0.0f, 0.0f});  // k 1, n 2, five copies
  r.cmdpaint.userClick();
  const QImage canvas = r.picpaint.image();
  // The first polyline at t = -16: (88, 72 + 40 sin(148°)... ) = (88, 107.95), 10 pixels wide.
  EXPECT_EQ(At(canvas, 88, 108), 0x0000FFu);
  EXPECT_EQ(At(canvas, 88, 104), 0x0000FFu);
  EXPECT_GT(CountColour(canvas, 0x0000FF), 500);
  // The black dots lie 90 pixels out on the axes, beyond the canvas.
  EXPECT_EQ(CountColour(canvas, 0x000000), 0);
  EXPECT_EQ(d.Picture1.image(), canvas);
  EXPECT_EQ(d.Picture1.width(), 149);
  // "背景色" empties the canvas; the cell keeps the rosette.
  r.Command3.userClick();
  EXPECT_EQ(d.Picture1.image(), canvas);
}

// Sizes that are not a number from 0 to 7200 are refused: the box shows the last size taken and
// the rosette takes it; "7200" runs the curves far off the canvas and ends normally.
TEST_F(PatternTest, RosetteSizesOutsideTheirRangeAreRefused) {
  Form15& r = Rosettes(Designer());
  struct Case {
    const char* text;
    double size;
    const char* shown;
  } cases[] = {
      {"abc", 80, "80"}, {"", 80, "80"},       {"120", 120, "120"}, {"-1", 120, "120"}, {"7201", 120, "120"},
      {"nan", 120, "120"}, {"1e400", 120, "120"}, {"0", 0, "0"},     {"7200", 7200, "7200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    r.Combo1.userType(QString::fromLatin1(c.text));
    r.Command1.userClick();
    EXPECT_EQ(r.lastSize(), c.size);
    EXPECT_EQ(r.Combo1.text(), c.shown);
  }
}

// The automatic modes: 自动图1 / 自动图2 switch the timers and 停止自动 stops either; each tick
// gives the canvas a new colour (0 … 235), the lines one of 0 … 135, draws the rosette into the
// cell and the effect picture. Ticks go on while the designer's close hides the form, loading the
// designer hidden.
TEST_F(PatternTest, AutomaticModeTicksAlsoWhileHidden) {
  tw::patterns::Form2& d = Designer();
  Form15& r = Rosettes(d);
  r.Command4.userClick();
  EXPECT_TRUE(r.Timer1.enabled());
  EXPECT_FALSE(r.Timer2.enabled());
  r.Command5.userClick();
  EXPECT_FALSE(r.Timer1.enabled());
  EXPECT_TRUE(r.Timer2.enabled());
  Draws({0.5f});
  r.Timer2.Tick();
  EXPECT_EQ(r.picpaint.backColor(), 0x767676u);
  EXPECT_EQ(r.icolor, 0x444444u);  // 67.5 to the even 68
  EXPECT_EQ(d.Picture1.picture().size(), QSize(145, 145));
  // The effect picture: the rosette tiled over Picture1, kept in Picture3.
  const QImage tiled = r.Picture1.image();
  EXPECT_EQ(tiled.pixel(145 + 3, 145 + 100), r.Picture3.picture().pixel(3, 100));

  d.userClose();
  EXPECT_FALSE(r.visible());
  EXPECT_TRUE(r.Timer2.running());
  EXPECT_FALSE(d.isLoaded());
  r.Timer2.Tick();  // the tick loads the designer, hidden, and replaces its cell
  EXPECT_TRUE(d.isLoaded());
  EXPECT_FALSE(d.visible());
  EXPECT_EQ(d.Picture1.picture().size(), QSize(145, 145));
  r.Command6.userClick();
  EXPECT_FALSE(r.Timer1.enabled());
  EXPECT_FALSE(r.Timer2.enabled());
  // "停止自动" stops the first automatic mode as well.
  r.Command4.userClick();
  r.Command6.userClick();
  EXPECT_FALSE(r.Timer1.enabled());
  EXPECT_FALSE(r.Timer2.enabled());
  // The rosette form's own close box unloads it; its timers stop with it.
  r.Command4.userClick();
  r.userClose();
  EXPECT_FALSE(r.isLoaded());
  EXPECT_FALSE(r.Timer1.running());
}

// "保存" writes Picture1 as BMP under the name chosen (a cancelled dialog writes nothing);
// "退出" ends the program at once.
TEST_F(PatternTest, RosetteSaveAndExit) {
  Form15& r = Rosettes(Designer());
  const QString path = folder.path() + "/rosette.png";
  services.dialogs.ChooseFile(path);
  r.cmdsave.userClick();
  ASSERT_EQ(services.dialogs.fileRequests().size(), 1u);
  EXPECT_EQ(services.dialogs.fileRequests()[0].title, "保存");
  EXPECT_EQ(services.dialogs.fileRequests()[0].filter, "BMP Files(*.bmp)|*.bmp");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("BM"));
  const QImage saved = QImage::fromData(bytes, "BMP");
  EXPECT_EQ(saved.size(), r.Picture1.image().size());
  EXPECT_EQ(At(saved.convertToFormat(QImage::Format_RGB32), 5, 5), 0xFF8080u);
  services.dialogs.CancelFile();
  r.cmdsave.userClick();
  EXPECT_EQ(services.dialogs.fileRequests().size(), 2u);

  r.cmdexit.userClick();
  EXPECT_EQ(services.programEnd.requests(), 1u);
  EXPECT_FALSE(r.isLoaded());
  EXPECT_FALSE(tw::app::Cdc1().isLoaded());
}
