// The brush canvas: each press draws a mark of the kind the option buttons choose; "选方圆图"
// also starts the spray, which adds nine dots about its point at every tick until "重新设计".
#include "patterns/BrushMarks.h"
#include "patterns/Form2.h"
#include "patterns/ListNumbers.h"
#include "patterns/PatternColours.h"
#include "platform/core/Numbers.h"

namespace tw::patterns {
namespace {

// The line width held in the hidden list Combo2 (0, taken as 1, when it holds none).
int ListWidth(const forms::ComboBox& list) { return ListNumber(list).value_or(0); }

}  // namespace

void Form2::Picture4_MouseDown(int button, int shift, float x, float y) {
  RandomSource& random = ProgramRandom();
  if (Option1.value()) {
    Picture4.setAutoRedraw(true);
    DrawFigures(Picture4, RingMarks(x, y, random));
  } else if (Option2.value()) {
    Picture4.setAutoRedraw(true);
    Picture4.setForeColor(TruncatedColour(random));
    Timer1.setEnabled(true);
    SprayX = x;
    SprayY = CLng(y);
    DrawFigure(Picture4, SprayRing(SprayX, SprayY, random));
  } else if (Option3.value()) {
    Picture4.setAutoRedraw(true);
    DrawFigures(Picture4, CrossMarks(x, y, random));
  } else if (Option4.value()) {
    Picture4.setAutoRedraw(true);
    DrawFigures(Picture4, CrossingLines(x, y, Picture4.width(), random));
    Picture4.setDrawWidth(ListWidth(Combo2));
  }
  // With a symbol font chosen for the text stamp no brush kind is selected: nothing is drawn.
}

void Form2::Timer1_Timer() {
  Picture4.setDrawWidth(1);
  const Figure dots{Figure::Kind::Dots, SprayDots(SprayX, SprayY, ProgramRandom()), Picture4.foreColor()};
  DrawFigure(Picture4, dots);
}

// "重新设计": the spray stops and the canvas is left empty in a new colour.
void Form2::Command59_Click() {
  Picture4.setDrawWidth(ListWidth(Combo2));
  Timer1.setEnabled(false);
  Picture4.setPicture(QImage());
  Picture4.setBackColor(TruncatedColour(ProgramRandom()));
}

// "调入主图": the brush canvas, background and marks, into the design cell.
void Form2::Command60_Click() { LoadIntoCell(Picture4); }

}  // namespace tw::patterns
