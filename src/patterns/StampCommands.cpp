// The text canvas: each press prints the text of Combo3 at the press through the turned font,
// then takes a new colour and, with a symbol option chosen, that font's name for the next stamp.
#include "patterns/CLogFont.h"
#include "patterns/Form2.h"
#include "patterns/PatternColours.h"
#include "platform/core/Error.h"

namespace tw::patterns {

void Form2::Picture5_MouseDown(int button, int shift, float x, float y) {
  RotFont->setLogFont(Picture5.font());
  // Selecting the turned font; a font that could not be made leaves the canvas's own.
  const FontHandle turned = RotFont->handle();
  FontHandle kept;
  if (turned) kept = Picture5.SelectFontObject(turned);
  Picture5.setCurrentX(x);
  Picture5.setCurrentY(y);
  Picture5.Print(Combo3.text());
  if (turned) Picture5.SelectFontObject(kept);
  Picture5.setForeColor(TruncatedColour(ProgramRandom()));
  for (forms::OptionButton* symbol : {&Option5, &Option6, &Option7})
    if (symbol->value()) Picture5.setFontName(symbol->caption());
}

// Any change of the slider's value turns the font to that many degrees.
void Form2::HScroll1_Change() { RotFont->setRotation(float(HScroll1.value())); }

// While the thumb is dragged, the label beside the cell shows the angle.
void Form2::HScroll1_Scroll() {
  Label1.setCaption(QStringLiteral("&Output Angle (") + QString::number(HScroll1.value()) + QStringLiteral("):"));
}

// "字体": the font dialog with the canvas font preset; after OK the canvas takes the chosen
// name, size and weight (not italic, underline, strike-through or colour). A cancelled or failed
// dialog changes nothing.
void Form2::Command57_Click() {
  const forms::StdFont font = Picture5.font();
  CommonDialog1.setCancelError(true);
  CommonDialog1.setFlags(0x40001);
  CommonDialog1.setFontName(font.name);
  CommonDialog1.setFontSize(font.size);
  try {
    if (!CommonDialog1.ShowFont()) return;
  } catch (const VbError&) {
    return;
  }
  Picture5.setFontName(CommonDialog1.fontName());
  Picture5.setFontSize(CommonDialog1.fontSize());
  Picture5.setFontBold(CommonDialog1.fontBold());
}

// "重新设计": the canvas empty in a new colour; its font, drawing colour and angle stay.
void Form2::Command64_Click() {
  Picture5.Cls();
  Picture5.setBackColor(TruncatedColour(ProgramRandom()));
}

// "调入主图": the text canvas, background and stamps, into the design cell.
void Form2::Command63_Click() { LoadIntoCell(Picture5); }

}  // namespace tw::patterns
