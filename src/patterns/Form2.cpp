// The pattern designer's load and unload, the spirograph canvas's own commands and "古典图案".
#include "patterns/Form2.h"

#include "app/CDC1.h"
#include "patterns/CLogFont.h"
#include "patterns/Form15.h"
#include "patterns/PatternColours.h"
#include "patterns/Spirograph.h"

namespace tw::patterns {

Form2& PatternForm() {
  static Form2 form;
  return form;
}

namespace {

// The lists the load gives the four combo boxes, each entry appended in this order.
QStringList Numbers(std::initializer_list<std::array<int, 3>> runs) {
  QStringList out;
  for (const auto& [from, to, step] : runs)
    for (int v = from; v <= to; v += step) out << QString::number(v);
  return out;
}

QStringList LetterList() {
  QStringList out{QStringLiteral("爱你一万年")};
  for (char c = 'a'; c <= 'z'; ++c) out << QString(QLatin1Char(c));
  for (char c = 'A'; c <= 'Z'; ++c) out << QString(QLatin1Char(c));
  return out;
}

}  // namespace

Form2::Form2() : Form(QStringLiteral("Form2")) {
  for (const SpiroPreset& p : kSpiroPresets)
    presets_.push_back(std::make_unique<forms::CommandButton>(this, QString::fromLatin1(p.button)));
}

Form2::~Form2() = default;

forms::CommandButton* Form2::PresetButton(const QString& name) {
  for (auto& b : presets_)
    if (b->name() == name) return b.get();
  return nullptr;
}

void Form2::Form_Load() {
  RotFont = std::make_unique<CLogFont>();
  RotFont->setLogFont(Picture1.font());
  Picture1.setFontSize(24);
  Picture1.setScaleMode(forms::kScalePixels);
  CDlg = services::CommonDialog();  // no file name remembered from an earlier load
  CommonDialog1 = services::CommonDialog();
  const QStringList sizes = Numbers({{10, 20, 1}, {30, 100, 10}}) +
                            QStringList{"120", "150", "180", "200", "220", "260", "300"};
  const QStringList widths = Numbers({{1, 10, 1}, {20, 100, 10}}) + QStringList{"120"};
  const QStringList modes = QStringList{"0"} + Numbers({{2, 10, 1}, {12, 16, 1}});
  for (const QString& s : sizes) Combo1.AddItem(s);
  for (const QString& s : widths) Combo2.AddItem(s);
  for (const QString& s : LetterList()) Combo3.AddItem(s);
  for (const QString& s : modes) Combo4.AddItem(s);
}

// The close box unloads the form; the rosette form is hidden with it (loaded hidden for that
// when it is not loaded).
void Form2::Form_Unload(int& cancel) { RosetteForm().Hide(); }

// "背景颜色": the colour chosen becomes the canvas's background and empties it. A cancelled
// dialog changes nothing.
void Form2::Command6_Click() {
  if (!CDlg.ShowColor()) return;
  picOutput.setBackColor(forms::Colour(CDlg.color()));
}

// "重新设计": the canvas empty in a new random colour.
void Form2::Command65_Click() {
  picOutput.Cls();
  picOutput.setBackColor(TruncatedColour(ProgramRandom()));
}

void Form2::LoadIntoCell(forms::PictureBox& canvas) {
  Picture1.setPicture(canvas.image());
  Label2.setCaption(QStringLiteral("设计高级图案"));
}

// "调入主图": the spirograph canvas into the design cell.
void Form2::Command62_Click() { LoadIntoCell(picOutput); }

// "古典图案": the rosette form beside the designer, owned by the main window.
void Form2::Command17_Click() {
  Form15& rosettes = RosetteForm();
  rosettes.Show(forms::kModeless, &app::Cdc1());
  rosettes.setTop(top() + 5700);
  rosettes.setLeft(left() + 4600);
}

}  // namespace tw::patterns
