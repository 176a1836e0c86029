#include "patterns/Form15.h"

#include <QDate>
#include <cmath>

#include "app/MainModule.h"
#include "patterns/Figures.h"
#include "patterns/Form2.h"
#include "patterns/ListNumbers.h"
#include "patterns/PatternColours.h"
#include "patterns/PatternFiles.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "skin/SkinWindow.h"

namespace tw::patterns {

Form15& RosetteForm() {
  static Form15 form;
  return form;
}

namespace {

constexpr forms::Colour kFormBack = 0xF5A038;
// The largest rosette size: the size list's largest entry.
constexpr double kLargestSize = 7200;

forms::StdFont Song(float size) {
  forms::StdFont f;
  f.size = size;
  f.bold = size > 10;  // the form's own font, 10.5 points, is bold
  return f;
}

// A button of the form: caption, place (twips) and, for the frame's four buttons, 9 points.
struct ButtonRow {
  forms::CommandButton Form15::*button;
  const char* caption;
  double left, top, width, height;
  float points;
  void (Form15::*handler)();
};
constexpr ButtonRow kButtons[] = {
    {&Form15::cmdpaint, "图案类型1", 2550, 750, 1035, 315, 9, &Form15::cmdpaint_Click},
    {&Form15::Command1, "图案类型2", 2550, 1110, 1035, 315, 9, &Form15::Command1_Click},
    {&Form15::cmddan, "前景色", 2550, 1470, 1035, 285, 9, &Form15::cmddan_Click},
    {&Form15::Command3, "背景色", 2550, 1800, 1035, 315, 9, &Form15::Command3_Click},
    // Beyond the client area.
    {&Form15::cmdsave, "保存", 6720, 1890, 825, 315, 10.5f, &Form15::cmdsave_Click},
    {&Form15::cmdexit, "退出", 6720, 2190, 1035, 315, 10.5f, &Form15::cmdexit_Click},
    {&Form15::Command2, "效果图", 6720, 810, 1035, 315, 10.5f, &Form15::Command2_Click},
    {&Form15::Command4, "自动图1", 6720, 1080, 855, 285, 10.5f, &Form15::Command4_Click},
    {&Form15::Command5, "自动图2", 6720, 1350, 945, 315, 10.5f, &Form15::Command5_Click},
    {&Form15::Command6, "停止自动", 6720, 1620, 885, 345, 10.5f, &Form15::Command6_Click},
    {&Form15::cmdDoFill, "确 定", 5250, 1980, 945, 345, 10.5f, nullptr},
};

}  // namespace

Form15::Form15() : Form(QStringLiteral("Form15")) {}

// A fixed dialog of a client area of 3735 x 2325 twips, not in the task bar.
void Form15::Design() {
  setCaption(QStringLiteral("Qelnor自制图案"));
  setBorderStyle(forms::kBorderFixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setBackColor(kFormBack);
  setFont(Song(10.5f));
  const forms::NonClient nc = forms::NonClientOf(forms::kBorderFixedDialog);
  Move(0, 0, 3735 + 2 * nc.frame * forms::kTwipsPerPixel,
       2325 + (2 * nc.frame + nc.caption) * forms::kTwipsPerPixel);

  Frame1.MoveTwips(2310, 30, 1305, 2145);
  Frame1.setCaption(QStringLiteral("图案制作"));
  Frame1.setBackColor(kFormBack);
  Frame1.setForeColor(0x0080FF);
  Frame1.setFont(Song(10.5f));

  picpaint.MoveTwips(0, 30, 2235, 2235);
  picpaint.setScaleMode(forms::kScalePixels);
  picpaint.setAutoRedraw(true);
  picpaint.setBackColor(0x8130B1);
  picpaint.setDrawWidth(10);
  picpaint.setDrawMode(13);
  picpaint.setFont(Song(10.5f));

  Combo1.MoveTwips(2550, 300, 1035, 330);
  Combo1.setFont(Song(10.5f));
  Combo1.setText(QStringLiteral("80"));

  for (const ButtonRow& row : kButtons) {
    forms::CommandButton& b = this->*row.button;
    b.MoveTwips(row.left, row.top, row.width, row.height);
    b.setCaption(QString::fromUtf8(row.caption));
    b.setFont(Song(row.points));
    if (row.handler) b.onClick = [this, h = row.handler] { (this->*h)(); };
  }

  Picture1.MoveTwips(-2160, 3570, 11115, 10695);
  Picture1.setAutoRedraw(true);
  Picture1.setScaleMode(forms::kScalePixels);
  Picture1.setBackColor(0xFF8080);
  Picture2.MoveTwips(2820, 3120, 3075, 3075);
  Picture2.setAutoRedraw(true);
  Picture3.MoveTwips(6120, 3120, 3135, 3075);
  Picture3.setAutoRedraw(true);
  Text1.MoveTwips(11280, 5880, 2895, 1635);
  Text1.setMultiLine(true);
  Text1.setBorderStyle(0);
  picShowPercent.MoveTwips(0, 2550, 6285, 375);
  picShowPercent.setAutoRedraw(true);
  picGetColor[0].MoveTwips(4380, 690, 735, 675);
  picGetColor[0].setBackColor(0x0000FF);
  picGetColor[1].MoveTwips(4410, 1650, 765, 675);
  picGetColor[1].setBackColor(0x00FFFF);

  for (forms::Timer* t : {&Timer1, &Timer2}) {
    t->setInterval(2000);
    t->setEnabled(false);
  }
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Form15::Form_Load() {
  skin::SkinWindow(window());
  cdl1 = services::CommonDialog();
  cdl1.setFilter(QStringLiteral("BMP Files(*.bmp)|*.bmp"));
  cdl1.setFlags(12294);
  Combo1.AddItem(QStringLiteral("80"));
  Combo1.AddItem(QStringLiteral("7200"));
  icolor = 0;
  size_ = 80;
}

// Draws a rosette of the type on the emptied canvas, hands the canvas to the design cell and
// brings the form to the front. A size text that is not a number from 0 to 7200 is refused: the
// size box shows the last size taken again and the rosette takes that size.
void Form15::DrawRosette(RosetteType type) {
  picpaint.Cls();
  if (const auto typed = ListSize(Combo1, 0, kLargestSize)) {
    size_ = *typed;
  } else {
    Combo1.setText(QString::number(size_));
  }
  const RosetteShape shape = DrawRosetteShape(type, ProgramRandom());
  for (const std::vector<QPointF>& path : RosettePaths(type, shape, size_)) {
    const Figure figures[] = {{Figure::Kind::Dots, {path.front()}, 0x000000},
                              {Figure::Kind::Path, path, icolor}};
    DrawFigures(picpaint, figures);
  }
  PatternForm().Picture1.setPicture(picpaint.image());
  ZOrder(0);
}

void Form15::cmdpaint_Click() { DrawRosette(RosetteType::One); }
void Form15::Command1_Click() { DrawRosette(RosetteType::Two); }

// "前景色": the line colour of the next rosettes. A cancelled dialog changes nothing.
void Form15::cmddan_Click() {
  if (cdl1.ShowColor()) icolor = uint32_t(cdl1.color());
}

// "背景色": the canvas empty in a random colour (rounded kind); the cell keeps its picture.
void Form15::Command3_Click() { picpaint.setBackColor(RoundedColour(ProgramRandom())); }

void Form15::Command4_Click() {
  Timer1.setEnabled(true);
  Timer2.setEnabled(false);
}
void Form15::Command5_Click() {
  Timer2.setEnabled(true);
  Timer1.setEnabled(false);
}
void Form15::Command6_Click() {
  Timer2.setEnabled(false);
  Timer1.setEnabled(false);
}

// A tick of the automatic mode: a new canvas colour, a new line colour (channels 0 to 135), the
// rosette, then the effect picture.
void Form15::AutomaticTick(RosetteType type) {
  RandomSource& random = ProgramRandom();
  picpaint.setBackColor(RoundedColour(random));
  icolor = RoundedColour(random, kRosetteLineFactors);
  DrawRosette(type);
  Command2_Click();
}
void Form15::Timer1_Timer() { AutomaticTick(RosetteType::One); }
void Form15::Timer2_Timer() { AutomaticTick(RosetteType::Two); }

// "保存": Picture1's image as a bitmap file of exactly the name chosen.
void Form15::cmdsave_Click() {
  cdl1.setDialogTitle(QStringLiteral("保存"));
  if (!cdl1.ShowSave() || cdl1.fileName().isEmpty()) return;
  SavePatternBitmap(Picture1.image(), cdl1.fileName());
}

// "退出": the program ends at once.
void Form15::cmdexit_Click() { app::EndAtOnce(); }

// "效果图": the rosette canvas tiled over Picture1 (the picture "保存" writes), a copy of the
// rosette kept in Picture3, and today's date printed on the rosette canvas.
void Form15::Command2_Click() {
  Picture1.Cls();
  const double w = picpaint.scaleWidth(), h = picpaint.scaleHeight();
  const QImage tile = picpaint.image();
  for (double y = 0; y < Picture1.scaleHeight(); y += h)
    for (double x = 0; x < Picture1.scaleWidth(); x += w) Picture1.PaintPicture(tile, x, y, w, h);
  Picture3.setPicture(tile);
  picpaint.setCurrentX(4);
  picpaint.setCurrentY(4);
  picpaint.Print(services::Clock().Now().date().toString(QStringLiteral("yyyy年M月d日")));
}

}  // namespace tw::patterns
