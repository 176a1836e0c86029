#include "capture/CaptureForm.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/raster/Dc.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"

namespace tw::capture {
namespace {

constexpr forms::Colour kFrameBlue = 0xEC7A00;
constexpr forms::Colour kBarBack = 0xFFEEDE;
constexpr forms::Colour kBarFrame = 0xFF8080;
// Pixels a line editor needs beside its text: a margin at each side, the caret, a pixel spare.
constexpr int kEditorRoom = 2 + 2 + 1 + 1;

// Sizes the font-size list offers.
constexpr const char* kFontSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20",
                                      "22", "24", "28", "36", "48", "72"};

forms::StdFont LabelFont() {
  forms::StdFont f;
  f.name = QStringLiteral("宋体");
  f.size = 10.5f;
  f.charset = 134;
  return f;
}

}  // namespace

CaptureForm& Capture() {
  static CaptureForm form;
  return form;
}

CaptureForm::CaptureForm() : Form(QStringLiteral("CaptureForm")) {}

void CaptureForm::Design() {
  setBorderStyle(forms::kBorderNone);
  setShowInTaskbar(false);
  setKeyPreview(true);
  MoveTwips(0, 0, 6180, 5310);

  Shape1.setBorderColor(kFrameBlue);
  Shape1.setBorderStyle(1);
  Shape1.setBorderWidth(1);
  Shape1.setFillStyle(1);
  Shape1.setBackStyle(0);
  Shape1.setVisible(false);

  for (forms::Label* label : {&LblPos, &lblInfo}) {
    label->setBackStyle(0);
    label->setForeColor(kFrameBlue);
    label->setFont(LabelFont());
    label->setVisible(false);
  }
  LblPos.MoveTwips(0, 0, 2775, 255);
  LblPos.setCaption(QStringLiteral("宽X高"));
  lblInfo.MoveTwips(0, 0, 2625, 255);

  Image1.wire([this](forms::Image& handle, int i) {
    handle.MoveTwips(0, 0, 60, 60);
    handle.setVisible(false);
    handle.onMouseDown = [this, i](int b, int s, float x, float y) { Image1_MouseDown(i, b, s, x, y); };
    handle.onMouseMove = [this, i](int b, int s, float x, float y) { Image1_MouseMove(i, b, s, x, y); };
    handle.onMouseUp = [this, i](int b, int s, float x, float y) { Image1_MouseUp(i, b, s, x, y); };
  });

  TextEdit.MoveTwips(0, 0, 495, 240);
  TextEdit.setBorderStyle(0);
  TextEdit.setText(QString());
  TextEdit.setVisible(false);
  TextEdit.onChange = [this] { TextEdit_Change(); };

  // The toolbar.
  Picture1.MoveTwips(0, 0, 3620, 390);
  Picture1.setBorderStyle(0);
  Picture1.setBackColor(kBarBack);
  Picture1.setVisible(false);
  Picture1.onMouseMove = [this](int, int, float, float) { Picture1_MouseMove(); };
  Shape2.setContainer(Picture1);
  Shape2.MoveTwips(0, 0, 3615, 390);
  Shape2.setBorderColor(kBarFrame);
  // The two upright separators between the button groups.
  for (const auto& [line, x] : {std::pair{&Line1, 1580}, std::pair{&Line2, 2780}}) {
    line->setContainer(Picture1);
    line->setBorderColor(0xFFC0C0);
    line->setX1(x);
    line->setX2(x);
    line->setY1(40);
    line->setY2(320);
  }
  for (const ToolbarButton& row : kToolbarButtons) {
    forms::Shape& hover = Shape3[row.index];
    hover.setContainer(Picture1);
    hover.MoveTwips(row.hoverX, row.hoverY, 300, 300);
    hover.setFillStyle(0);
    hover.setFillColor(0xFFD994);
    hover.setBorderColor(0xFB8F24);
    hover.setVisible(false);
    forms::Image& button = Image2[row.index];
    button.setContainer(Picture1);
    button.MoveTwips(row.iconX, row.iconY, 240, 240);
    button.setPicture(ToolbarIcon(row.index));
    button.setToolTipText(QString::fromUtf16(row.tip));
  }
  Image2.wire([this](forms::Image& button, int i) {
    button.onClick = [this, i] { Image2_Click(i); };
    button.onMouseMove = [this, i](int, int, float, float) { Image2_MouseMove(i); };
  });

  // The options bar.
  Picture2.MoveTwips(0, 0, 3620, 560);
  Picture2.setBorderStyle(0);
  Picture2.setScaleMode(forms::kScalePixels);
  Picture2.setBackColor(kBarBack);
  Picture2.setVisible(false);
  Picture2.onMouseMove = [this](int, int, float, float) { Picture2_MouseMove(); };
  Shape4.setContainer(Picture2);
  Shape4.MoveTwips(0, 0, 3620, 560);
  Shape4.setBorderColor(kBarFrame);
  PicFont.setContainer(Picture2);
  PicFont.MoveTwips(60, 120, 1095, 375);
  PicFont.setBorderStyle(0);
  PicFont.setBackColor(kBarBack);
  PicFont.onMouseMove = [this](int, int, float, float) { PicFont_MouseMove(); };
  Image3.setContainer(PicFont);
  Image3.MoveTwips(0, 40, 240, 240);
  for (int k = 0; k < 3; ++k) {
    Image4[k].setContainer(PicFont);
    Image4[k].MoveTwips(120 + 840 * k, 480, 750, 330);
    Image4[k].setPicture(SizeBoxFace(k));
  }
  PicCombox.setContainer(PicFont);
  PicCombox.MoveTwips(320, 0, 750, 330);
  PicCombox.setBorderStyle(0);
  PicCombox.setAutoSize(true);
  PicCombox.setPicture(Image4[0].picture());
  PicCombox.onMouseMove = [this](int, int, float, float) { PicCombox_MouseMove(); };
  PicCombox.onMouseDown = [this](int, int, float, float) { PicCombox_MouseDown(); };
  Text1.setContainer(PicCombox);
  Text1.MoveTwips(60, 60, 340, 200);
  Text1.setBorderStyle(0);
  Text1.setText(QStringLiteral("11"));
  Combo1.setContainer(PicFont);
  Combo1.MoveTwips(320, 20, 735, 300);
  Combo1.setStyle(2);
  for (const char* size : kFontSizes) Combo1.AddItem(QString::fromLatin1(size));
  Combo1.setText(QStringLiteral("11"));
  Combo1.setVisible(false);
  Combo1.onClick = [this] { Combo1_Click(); };
  PicColor.setContainer(Picture2);
  PicColor.MoveTwips(1180, 60, 2415, 440);
  PicColor.setBorderStyle(0);
  PicColor.setBackColor(kBarBack);
  PicColor.onMouseMove = [this](int, int, float, float) { PicColor_MouseMove(); };
  Pcolor.wire([this](forms::PictureBox& swatch, int i) {
    swatch.setContainer(PicColor);
    swatch.setBorderStyle(0);
    if (i < 16) {
      swatch.MoveTwips(480 + 240 * (i % 8), i < 8 ? 0 : 220, 200, 200);
      swatch.setBackColor(kPalette[i]);
    } else {
      swatch.MoveTwips(20, 0, 420, 420);
      swatch.setBackColor(kStartColour);
    }
    swatch.onMouseMove = [this, i](int, int, float, float) { Pcolor_MouseMove(i); };
    swatch.onMouseUp = [this, i](int, int, float, float) { Pcolor_MouseUp(i); };
  });
}

// ---------------------------------------------------------------- load and unload

void CaptureForm::Form_Load() {
  setAutoRedraw(true);
  setScaleMode(forms::kScalePixels);
  services::ScreenService& screen = services::Screen();
  // The screen as it is now, before the form appears.
  const QImage grab = screen.Grab();
  if (grab.isNull()) {
    services::MsgBox(QStringLiteral("无法截取屏幕图像。"), services::vbOKOnly + services::vbExclamation);
    Unload();
    return;
  }
  setWindowState(forms::kMaximized);
  // The two readouts sit inside the selection at its top-left corner: a press, a move or a
  // double-click on them belongs to the picture beneath, as everywhere else in the selection.
  for (forms::Label* label : {&LblPos, &lblInfo})
    if (QWidget* w = label->widget()) w->setAttribute(Qt::WA_TransparentForMouseEvents);
  model_.Load(grab, QSizeF(screen.SizePixels()));
  captured_ = QImage();
  previewArea_ = QRect();
  Sync();
}

void CaptureForm::Form_Unload(int&) {
  model_.End();
  captured_ = QImage();
  previewArea_ = QRect();
  services::Screen().SetMousePointer(services::vbDefault);
}

// ---------------------------------------------------------------- the form's own events

void CaptureForm::Form_MouseDown(int button, int, float x, float y) {
  model_.MouseDown(button, x, y);
  Sync();
}

void CaptureForm::Form_MouseMove(int button, int, float x, float y) {
  model_.MouseMove(button, x, y);
  Sync();
}

void CaptureForm::Form_MouseUp(int button, int, float x, float y) {
  model_.SetSizeText(Text1.text());
  const bool close = model_.MouseUp(button, x, y);
  const bool historyFailed = model_.TakeHistoryFailure();
  if (historyFailed)
    services::MsgBox(QStringLiteral("内存不足，这一步标注无法撤销。"),
                     services::vbOKOnly + services::vbExclamation);
  if (close) {
    Unload();
    return;
  }
  if (historyFailed) TakeKeyboardBack();
  Sync();
  if (model_.TakeTextBoxPlaced()) TextEdit.SetFocus();
}

void CaptureForm::Form_DblClick() {
  if (model_.DoubleClickCopies()) CopyAndClose();
}

// Esc ends the capture, whichever control has the focus (the form sees keys first).
void CaptureForm::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 27) return;
  keyAscii = 0;
  Unload();
}

// ---------------------------------------------------------------- handles

void CaptureForm::Image1_MouseDown(int index, int, int, float, float) {
  model_.HandleDown(index);
  Sync();
}

void CaptureForm::Image1_MouseMove(int index, int button, int, float x, float y) {
  // The pointer on the form: the handle's place on the screen plus the point inside it.
  const QWidget* w = Image1[index].existingWidget();
  const float left = w ? float(w->x()) : float(Image1[index].left());
  const float top = w ? float(w->y()) : float(Image1[index].top());
  model_.HandleMove(index, button, left + x, top + y);
  Sync();
}

void CaptureForm::Image1_MouseUp(int index, int, int, float, float) {
  model_.HandleUp(index);
  Sync();
}

// ---------------------------------------------------------------- toolbar and options bar

void CaptureForm::Image2_Click(int index) {
  const std::optional<ButtonCommand> command = model_.ToolbarClick(index);
  Sync();
  if (!command) return;
  switch (*command) {
    case ButtonCommand::CopyAndClose: CopyAndClose(); break;
    case ButtonCommand::SaveAndClose: SaveAndClose(); break;
    case ButtonCommand::Close: Unload(); break;
    default: break;
  }
}

void CaptureForm::Image2_MouseMove(int index) {
  for (const ToolbarButton& row : kToolbarButtons) Shape3[row.index].setVisible(row.index == index);
}

void CaptureForm::Picture1_MouseMove() {
  model_.SetPointer(services::vbArrow);
  for (const ToolbarButton& row : kToolbarButtons) Shape3[row.index].setVisible(false);
  Sync();
}

void CaptureForm::Picture2_MouseMove() {
  model_.SetPointer(services::vbArrow);
  Sync();
}

void CaptureForm::PicColor_MouseMove() {
  for (int i = 0; i < 16; ++i) Pcolor[i].setBorderStyle(0);
}

void CaptureForm::Pcolor_MouseMove(int index) {
  if (index < 16) {
    Pcolor[index].setBorderStyle(1);
    return;
  }
  PicColor_MouseMove();
}

void CaptureForm::Pcolor_MouseUp(int index) {
  const forms::Colour colour = Pcolor[index].backColor();
  model_.SetColour(raster::Color(forms::TranslateColour(colour)));
  Pcolor[16].setBackColor(colour);
  // A colour chosen while typing: the typing goes on in the text box.
  if (TextEdit.visible()) TextEdit.SetFocus();
}

void CaptureForm::PicFont_MouseMove() { PicCombox.setPicture(Image4[0].picture()); }
void CaptureForm::PicCombox_MouseMove() { PicCombox.setPicture(Image4[1].picture()); }

void CaptureForm::PicCombox_MouseDown() {
  PicCombox.setPicture(Image4[2].picture());
  OpenCombo(Combo1);
}

void CaptureForm::OpenCombo(forms::ComboBox& combo) { combo.setDroppedDown(!combo.droppedDown()); }

void CaptureForm::Combo1_Click() { Text1.setText(Combo1.text()); }

void CaptureForm::TextEdit_Change() {
  if (syncing_) return;
  model_.EditTextChanged(TextEdit.text());
  Sync();
}

// ---------------------------------------------------------------- showing the model

void CaptureForm::Sync() {
  if (!isLoaded()) return;
  syncing_ = true;
  const Box& f = model_.frame();
  Shape1.Move(f.left, f.top, f.width, f.height);
  Shape1.setVisible(f.visible);

  LblPos.setCaption(model_.sizeCaption());
  lblInfo.setCaption(model_.infoCaption());
  LblPos.Move(model_.sizeLabelAt().x(), model_.sizeLabelAt().y());
  lblInfo.Move(model_.infoLabelAt().x(), model_.infoLabelAt().y());
  LblPos.setVisible(model_.labelsVisible());
  lblInfo.setVisible(model_.labelsVisible());

  for (int i = 0; i < kHandleCount; ++i) {
    Image1[i].Move(model_.handleAt(i).x(), model_.handleAt(i).y());
    Image1[i].setVisible(model_.handlesVisible());
  }

  const Box& bar = model_.toolbar();
  Picture1.Move(bar.left, bar.top);
  Picture1.setVisible(bar.visible);
  const Box& options = model_.optionsBar();
  Picture2.Move(options.left, options.top, options.width);
  Shape4.setWidth(options.width);
  PicFont.setVisible(model_.fontAreaVisible());
  PicColor.setLeft(model_.paletteLeft());
  Picture2.setVisible(options.visible);

  const TextBoxState& box = model_.textBox();
  if (TextEdit.text() != box.text) TextEdit.setText(box.text);
  if (TextEdit.foreColor() != box.colour) TextEdit.setForeColor(box.colour);
  forms::StdFont font = TextEdit.font();
  if (font.size != box.points) {
    font.size = box.points;
    TextEdit.setFont(font);
  }
  // The line editor keeps a margin at each side of its text and room for the caret: it is shown
  // that much wider than its text, or the text would scroll out at the left as it is typed.
  // Like the box, what is shown widens and never narrows.
  if (box.visible) {
    const int typed = QFontMetrics(TextEdit.font().toQFont()).horizontalAdvance(box.text) + kEditorRoom;
    textBoxShown_ = std::max({textBoxShown_, box.width, float(typed)});
  } else {
    textBoxShown_ = 0;
  }
  TextEdit.Move(box.left, box.top, box.visible ? textBoxShown_ : box.width);
  TextEdit.setVisible(box.visible);

  if (shownSerial_ != model_.pictureSerial()) {
    shownSerial_ = model_.pictureSerial();
    setPicture(model_.picture());
    previewArea_ = QRect();
  }
  PaintPreview();

  services::ScreenService& screen = services::Screen();
  if (screen.MousePointer() != model_.pointer()) screen.SetMousePointer(model_.pointer());
  syncing_ = false;
}

// The shape being dragged is drawn over the picture on the window only: the area it covered
// last is put back from the picture first, and only those two areas are repainted.
void CaptureForm::PaintPreview() {
  const std::optional<Annotation>& shape = model_.preview();
  if (!shape && previewArea_.isEmpty()) return;
  raster::Dc dc = hDC();
  QImage* shown = dc.image();
  if (!shown || shown->isNull()) return;
  const QRect area = shape ? AnnotationBounds(*shape) & shown->rect() : QRect();
  if (!previewArea_.isEmpty()) {
    QPainter restore(shown);
    restore.setCompositionMode(QPainter::CompositionMode_Source);
    restore.drawImage(previewArea_.topLeft(), model_.picture(), previewArea_);
  }
  if (shape) DrawAnnotation(dc, *shape);
  if (QWidget* client = clientWidget()) client->update(previewArea_ | area);
  previewArea_ = area;
}

}  // namespace tw::capture
