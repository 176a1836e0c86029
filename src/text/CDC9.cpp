#include "text/CDC9.h"

#include "app/CDC1.h"
#include "app/Frames.h"
#include "app/SharedState.h"
#include "platform/services/MessageBox.h"

namespace tw::text {

CDC9& Cdc9() {
  static CDC9 form;
  return form;
}

QString TextLine(const QString& text, int n) {
  if (n < 1) return {};
  qsizetype start = 0;
  for (int line = 1;; ++line) {
    qsizetype end = start;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
      ++end;
    if (line == n) return text.mid(start, end - start);
    if (end >= text.size()) return {};
    start = end + 1;
    if (text[end] == QLatin1Char('\r') && start < text.size() && text[start] == QLatin1Char('\n'))
      ++start;
  }
}

QString GetTextLine(const forms::TextBox& box, int n) { return TextLine(box.text(), n); }

CDC9::CDC9() : Form(QStringLiteral("CDC9")) {}

void CDC9::Design() {
  setBorderStyle(forms::kBorderFixedToolWindow);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setMoveable(false);
  setBackColor(0x745005);
  setAutoRedraw(true);
  Move(0, 0, 6180, 6300);

  Label1.MoveTwips(990, 180, 3930, 315);
  Label1.setCaption(QStringLiteral("写入文本"));
  Label1.setAlignment(2);
  Label1.setBackColor(0x745005);
  Label1.setForeColor(0x049EFB);
  forms::StdFont heading;
  heading.name = QStringLiteral("MS Sans Serif");
  heading.size = 12.0f;
  heading.bold = true;
  Label1.setFont(heading);

  Text1.MoveTwips(180, 630, 5625, 4155);
  Text1.setMultiLine(true);
  Text1.setScrollBars(3);  // both bars: the lines do not wrap
  Text1.setBorderStyle(0);
  Text1.setBackColor(0xC0FFC0);
  Text1.setForeColor(0xC00000);
  forms::StdFont box;
  box.name = QStringLiteral("MS Sans Serif");
  box.size = 8.25f;
  box.bold = true;
  Text1.setFont(box);

  Check1.MoveTwips(180, 4980, 1740, 285);
  Check1.setCaption(QStringLiteral("是否保留阴影"));
  Check1.setValue(1);
  Check1.setBackColor(0x745005);
  Check1.setForeColor(0x049EFB);
  forms::StdFont check;
  check.size = 9.0f;
  check.bold = true;
  Check1.setFont(check);

  Command1.MoveTwips(3300, 4980, 1215, 360);
  Command1.setCaption(QStringLiteral("复 制"));
  Command1.setStyle(1);
  Command1.setBackColor(0x8130B1);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.MoveTwips(4590, 4980, 1215, 360);
  Command2.setCaption(QStringLiteral("取 消"));
  Command2.setStyle(1);
  Command2.setBackColor(0x8130B1);
  Command2.onClick = [this] { Command2_Click(); };
}

void CDC9::Form_Load() {
  const app::CDC1& main = app::Cdc1();
  if (main.isLoaded()) Move(90, main.top(), 6180, 6300);
  setCaption(QStringLiteral("Ornavel3.9.6"));
  int16_t width = 5;
  int32_t style = 1;
  app::Draw3DFrame(*this, Label1, width, style);
  width = 5;
  style = 1;
  app::Draw3DFrame(*this, Text1, width, style);
  Text1.setText(QString());
}

void CDC9::Command1_Click() {
  const int16_t layer = app::Shared().CurLayer;
  const QString side = layer == 0 ? QStringLiteral("frontside") : QStringLiteral("backside");
  const QString prompt = QStringLiteral("Copy the text to the ") + side +
                         QStringLiteral("\r\nAll existing text will be cleared.\r\n\r\n") +
                         QStringLiteral("Are you sure about this ?");
  if (services::MsgBox(prompt, services::vbYesNo | services::vbQuestion, QString()) ==
      services::vbNo)
    return;
  app::CDC1& f = app::Cdc1();
  if (layer == 0) CopyLinesToTexts(f.Lab0, f.SLab0);
  if (layer == 1) CopyLinesToTexts(f.Lab1, f.SLab1);
  Hide();
}

void CDC9::Command2_Click() { Hide(); }

void CDC9::CopyLinesToTexts(forms::ControlArray<forms::Label>& texts,
                            forms::ControlArray<forms::Label>& shadows) {
  const QString all = Text1.text();
  for (int i = 0; i <= 49; ++i) {
    texts[i].setVisible(false);
    shadows[i].setVisible(false);
    const QString line = TextLine(all, i + 1);
    if (line.isEmpty()) continue;
    texts[i].setCaption(line);
    shadows[i].setCaption(line);
    texts[i].setVisible(true);
    if (Check1.value() == 1) shadows[i].setVisible(true);
  }
}

}  // namespace tw::text
