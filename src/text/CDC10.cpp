#include "text/CDC10.h"

#include <algorithm>

#include "app/CDC1.h"
#include "app/DialogLook.h"
#include "app/Frames.h"
#include "app/SharedState.h"
#include "text/CDC2.h"

namespace tw::text {

CDC10& Cdc10() {
  static CDC10 form;
  return form;
}

CDC10::CDC10() : Form(QStringLiteral("CDC10")) {}

namespace {

// The controls are laid out on a client area 8265 twips high. Taken as the outer height, that
// would leave the lower half of "选择字体" and "取 消" under the form's bottom edge, so the
// caption and the borders come on top of it.
double OuterHeight() {
  const forms::NonClient nc = forms::NonClientOf(forms::kBorderFixedToolWindow);
  return 8265 + (nc.caption + 2 * nc.frame) * forms::kTwipsPerPixel;
}

}  // namespace

void CDC10::Design() {
  app::ApplyDialogLook(*this);
  Move(0, 0, 6150, OuterHeight());

  forms::StdFont heading;
  heading.name = QStringLiteral("MS Sans Serif");
  heading.size = 9.75f;
  heading.bold = true;
  Label2.MoveTwips(945, 135, 4065, 285);
  Label2.setAlignment(2);
  Label2.setBackStyle(0);
  Label2.setFont(heading);
  Label2.setForeColor(0x049EFB);

  Picture1.MoveTwips(45, 540, 5685, 5130);
  Picture1.setScaleMode(forms::kScalePixels);
  Picture1.setBackColor(forms::SystemColour(5));  // the system window colour
  Picture2.setContainer(Picture1);
  Picture2.Move(0, 0, 373, 0);
  Label1.setContainer(Picture2);
  Label1.onRowClick = [this](int i) { Label1_Click(i); };

  VScroll1.MoveTwips(5715, 540, 330, 5130);
  VScroll1.setLargeChange(25);
  VScroll1.setSmallChange(1);
  VScroll1.onChange = [this] { VScroll1_Change(); };

  List1.setSorted(true);
  List1.MoveTwips(1710, 630, 3120, 3480);
  List1.setVisible(false);

  Label4.MoveTwips(45, 5805, 6000, 330);
  Label4.setAlignment(2);
  Label4.setBorderStyle(1);
  Label4.setFont(heading);
  Label4.setForeColor(0x049EFB);
  Label3.MoveTwips(90, 6210, 5955, 1455);
  forms::StdFont sample;
  sample.name = QStringLiteral("MS Sans Serif");
  sample.size = 18.0f;
  Label3.setFont(sample);
  Label3.setForeColor(0xFF0000);
  Label3.setBackStyle(0);

  Command1.setCaption(QStringLiteral("选择字体"));
  Command1.MoveTwips(3345, 7785, 1230, 360);
  Command1.setBackColor(0x8130B1);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.setCaption(QStringLiteral("取 消"));
  Command2.MoveTwips(4740, 7770, 1245, 360);
  Command2.setBackColor(0x8130B1);
  Command2.onClick = [this] { Command2_Click(); };
}

int CDC10::faceCount() const { return std::min(List1.listCount(), Label1.Count()); }

void CDC10::Form_Load() {
  Move(0, 0);
  setCaption(QStringLiteral("Ornavel3.9.6"));
  Label1[0].Move(0, 0, Picture1.scaleWidth() - 2, 19);
  NormalBack = Label1[0].backColor();
  Picture1.setHeight(kRowsInView * Label1[0].height());
  VScroll1.setHeight(Picture1.height());
  int16_t width = 5;
  int32_t style = 1;
  app::Draw3DFrame(*this, Label2, width, style);
}

void CDC10::Unmark() {
  Label1.setBackColorAll(NormalBack);
  RowMarked = false;
}

void CDC10::Mark(int row) {
  Label1[row].setBackColor(kMarked);
  SelFont = static_cast<int16_t>(row);
  RowMarked = true;
}

void CDC10::Form_Activate() {
  const int n = faceCount();
  Unmark();
  const QString face = Cdc2().Combo1.text();
  Label3.setFontName(face);
  Label4.setCaption(face);
  int k = n;
  for (int i = 0; i < n; ++i) {
    if (Label1[i].caption() == face) {
      k = i;
      break;
    }
  }
  if (k < n) Mark(k);
  int value = -k;
  if (value < VScroll1.max()) value = VScroll1.max();
  VScroll1.setValue(std::clamp(value, std::min(VScroll1.min(), VScroll1.max()),
                               std::max(VScroll1.min(), VScroll1.max())));
}

void CDC10::Label1_Click(int index) {
  // The design row of an empty chooser stands for no face.
  if (index < 0 || index >= faceCount()) return;
  Unmark();
  Label3.setFontName(List1.list(index));
  Label4.setCaption(List1.list(index));
  Mark(index);
}

// Value v puts row −v at the top of the view. When every row fits in the view (18 faces or
// fewer) the range runs from 0 up to 18 − N and the rows stay at the top.
void CDC10::VScroll1_Change() {
  Picture2.setTop(std::min(0, VScroll1.value()) * Label1[0].height());
}

// "选择字体": the face of the marked row goes into the font box and onto both labels of the
// current item. Only a row marked in this showing counts: when the current face is not among
// the rows and no row was clicked, nothing is applied. With no typeface at all (only the design
// row, which stands for no face) there is never a row to apply.
void CDC10::Command1_Click() {
  if (RowMarked && SelFont >= 0 && SelFont < faceCount()) {
    const QString face = Label1[SelFont].caption();
    Cdc2().Combo1.setText(face);
    app::CDC1& f = app::Cdc1();
    const app::SharedState& s = app::Shared();
    if (s.CurLayer == 0) f.Lab0[s.CurTextItem].setFontName(face);
    if (s.CurLayer == 1) f.Lab1[s.CurTextItem].setFontName(face);
    if (s.CurLayer == 0) f.SLab0[s.CurTextItem].setFontName(face);
    if (s.CurLayer == 1) f.SLab1[s.CurTextItem].setFontName(face);
    f.Pic1[s.CurLayer].Refresh();
  }
  Hide();
}

void CDC10::Command2_Click() { Hide(); }

// The chooser is never unloaded: closing it hides it, as "取 消" does.
void CDC10::Form_QueryUnload(int& cancel, int unloadMode) {
  cancel = 1;
  Hide();
}

}  // namespace tw::text
