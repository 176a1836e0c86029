/*
 * Keeps the capture form's state and answers its events. In Draw mode presses and moves draw the
 * rubber-band frame; in Move mode they drag it. Handles resize the frame, and toolbar clicks run
 * undo or redo or choose a tool, after which presses inside the frame become annotations. Each
 * annotation is burned into picture_ and committed, which bumps pictureSerial_ and appends the
 * picture to history_. Load and End reset every field by assigning a fresh model, but they carry
 * the serial on.
 */
#include "capture/CaptureModel.h"

#include <cmath>

#include "platform/raster/Dc.h"
#include "platform/services/Screen.h"

namespace tw::capture {
namespace {

using namespace services;  // the pointer values

constexpr int kLeft = 1, kRight = 2;
constexpr float kHalfHandle = kHandleSize / 2;

std::int32_t Round(float v) { return std::int32_t(std::nearbyint(v)); }

// A whole number without a decimal point, a fraction with up to seven digits, as the
// toolkit prints a single-precision number.
QString SingleText(float v) { return QString::number(double(v), 'g', 7); }

// The size box's text as a font size, if a font can take it.
std::optional<float> FontSizeOf(const QString& text) {
  // Rejects text that is not a number, NaN, infinity, zero, negatives and sizes over
  // kLargestFontSize; spaces are trimmed first, so " 12 " passes as 12.
  bool ok = false;
  const float points = text.trimmed().toFloat(&ok);
  if (!ok || !std::isfinite(points) || points <= 0 || points > kLargestFontSize) return std::nullopt;
  return points;
}

}  // namespace

bool PtInRect(const PixelRect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int HandlePointer(int i) {
  // Indexed by handle number: corners 0 and 6 take the NW–SE pointer, 2 and 4 the NE–SW one, the
  // top and bottom middles NS, and the side middles WE; any other index gets the default pointer.
  static constexpr int kPointers[kHandleCount] = {vbSizeNWSE, vbSizeNS, vbSizeNESW, vbSizeWE,
                                                  vbSizeNESW, vbSizeNS, vbSizeNWSE, vbSizeWE};
  return i >= 0 && i < kHandleCount ? kPointers[i] : vbDefault;
}

void SplitRGB(std::int32_t colour, std::int32_t& red, std::int32_t& green, std::int32_t& blue) {
  // 0x00332211 gives red 0x11, green 0x22 and blue 0x33; integer division truncates toward zero,
  // so −1/256 is 0.
  red = colour % 256;
  green = (colour / 256) % 256;
  blue = (colour / 65536) % 256;
}

// ---------------------------------------------------------------- life

void CaptureModel::Load(const QImage& grab, QSizeF screen) {
  // Assigning a fresh model resets every field, the serial too, so the serial is saved and
  // restored; the increment below then marks the new picture.
  const std::uint64_t serial = pictureSerial_;
  *this = CaptureModel();
  pictureSerial_ = serial;
  sw_ = float(screen.width());
  sh_ = float(screen.height());
  picture_ = grab.format() == QImage::Format_RGB32 ? grab : grab.convertToFormat(QImage::Format_RGB32);
  // On a scaled screen the grab holds device pixels: it is brought to the screen's own pixels,
  // so that a point of the form is the same point of the picture.
  const QSize pixels(int(std::lround(sw_)), int(std::lround(sh_)));
  // An empty screen size skips the scaling; a 3840×2160 grab on a 1920×1080 screen becomes
  // 1920×1080.
  if (!pixels.isEmpty() && picture_.size() != pixels)
    picture_ = picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picture_.setDevicePixelRatio(1);
  history_.Start(picture_);
  ++pictureSerial_;
  toolbar_ = Box{0, -kToolbarHeight, kToolbarWidth, kToolbarHeight, false};
  optionsBar_ = Box{0, 0, kOptionsBarWidth, kOptionsBarHeight, false};
  fontAreaVisible_ = true;
  paletteLeft_ = kTextPaletteLeft;
  sizeCaption_ = QStringLiteral("宽X高");
  sizeText_ = QStringLiteral("11");
  pointer_ = vbCrosshair;
  mode_ = CaptureMode::Draw;
  annotating_ = false;
}

void CaptureModel::End() {
  const std::uint64_t serial = pictureSerial_;
  *this = CaptureModel();
  pictureSerial_ = serial + 1;
}

QImage CaptureModel::Selection() const { return Region(FrameRect()); }

QImage CaptureModel::Region(const PixelRect& r) const {
  // An empty or inverted rectangle, or a missing picture, gives a null image; before any drag
  // FrameRect is 0,0,0,0 and ends up here.
  if (r.right <= r.left || r.bottom <= r.top || picture_.isNull()) return {};
  QImage region = picture_.copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
  if (textBox_.visible && !textBox_.text.isEmpty()) {
    // The text being typed, drawn as the click that places it will draw it.
    raster::Dc dc(&region);
    // The box's picture position is shifted by the region's origin, so the text sits where the
    // placing click would burn it in.
    DrawTextAnnotation(dc, textBox_.text, Round(textBox_.left) - r.left, Round(textBox_.top) - r.top,
                       fontSize_, colour_);
  }
  return region;
}

PixelRect CaptureModel::FrameRect() const {
  return {Round(frame_.left), Round(frame_.top), Round(frame_.left + frame_.width),
          Round(frame_.top + frame_.height)};
}

// ---------------------------------------------------------------- the form's mouse

void CaptureModel::MouseDown(int button, float x, float y) {
  if (annotating_) {
    AnnotationDown(x, y);
    return;
  }
  toolbar_.visible = false;
  pressInSelection_ = false;
  if (mode_ == CaptureMode::Draw) {
    frame_.visible = true;
    frame_.width = frame_.height = 0;
    anchorX_ = x;
    anchorY_ = y;
    frame_.left = anchorX_;
    frame_.top = anchorY_;
    // A right press clears keepOnRelease_, so the right release that follows makes MouseUp report
    // that the form closes.
    if (button == kRight) keepOnRelease_ = 0;
    return;
  }
  pointer_ = vbCrosshair;
  selRect_ = FrameRect();
  moveStartX_ = x;
  moveStartY_ = y;
  // A press inside that is not a right press keeps the selection for a move drag; a right press,
  // or any press outside, cancels back to Draw.
  if (PtInRect(selRect_, Round(x), Round(y)) && button != kRight) {
    pressInSelection_ = true;  // a drag moves it
    return;
  }
  CancelSelection(x, y);
}

void CaptureModel::CancelSelection(float x, float y) {
  frame_.width = frame_.height = 0;
  anchorX_ = x;
  anchorY_ = y;
  frame_.left = x;
  frame_.top = y;
  frame_.visible = false;
  labelsVisible_ = false;
  handlesVisible_ = false;
  pointer_ = vbDefault;
  mode_ = CaptureMode::Draw;
  keepOnRelease_ = 1;
}

void CaptureModel::MouseMove(int button, float x, float y) {
  // The colour under the pointer, always.
  const int px = Round(x), py = Round(y);
  // −1 marks a point off the picture; SplitRGB turns it into RGB(-1,0,0).
  std::int32_t colour = -1;
  if (!picture_.isNull() && picture_.rect().contains(px, py))
    colour = std::int32_t(raster::FromPixel(picture_.pixel(px, py)));
  std::int32_t r, g, b;
  SplitRGB(colour, r, g, b);
  infoCaption_ = QStringLiteral("RGB(%1,%2,%3)").arg(r).arg(g).arg(b);

  if (annotating_) {
    if (!drawing_) return;
    const QPointF end = Clamp(x, y);
    if (tool_ == Tool::Text || tool_ == Tool::None) preview_.reset();
    else preview_ = Annotation{tool_, drawStartX_, drawStartY_, float(end.x()), float(end.y()), colour_};
    return;
  }

  pointer_ = InsideFrame(x, y) ? vbSizeAll : vbCrosshair;
  if (button != kLeft) return;

  if (mode_ == CaptureMode::Move) {
    pointer_ = vbSizeAll;
    // The frame follows the pointer's offset from the press: anchor 100, press 150 and pointer 170
    // give left 120. The frame is then pushed back within 0 to SW and 0 to SH.
    frame_.left = anchorX_ - (moveStartX_ - x);
    frame_.top = anchorY_ - (moveStartY_ - y);
    if (frame_.left < 0) frame_.left = 0;
    if (frame_.top < 0) frame_.top = 0;
    if (float(frame_.left + frame_.width) > sw_) frame_.left = sw_ - frame_.width;
    if (float(frame_.top + frame_.height) > sh_) frame_.top = sh_ - frame_.height;
  } else {
    // The rubber band from the anchor to the pointer; level with the anchor it keeps its shape.
    const float ax = anchorX_, ay = anchorY_;
    // A pointer level with the anchor on either axis leaves the frame unchanged, so a move never
    // sets a zero width or height; the caption is still rewritten.
    if (x != ax && y != ay) {
      frame_.left = std::min(x, ax);
      frame_.top = std::min(y, ay);
      frame_.width = x > ax ? x - ax : ax - x;
      frame_.height = y > ay ? y - ay : ay - y;
    }
    SetSizeCaption();
    pointer_ = vbCrosshair;
  }
  PlaceLabels();
  ImageMove();
  frame_.visible = true;
  labelsVisible_ = true;
}

bool CaptureModel::MouseUp(int button, float x, float y) {
  // A drawing release goes through AnnotationUp first; one it abandons because of an unusable size
  // ends here without closing the form.
  if (drawing_ && !AnnotationUp(x, y)) return false;
  if (button == kLeft) {
    // A left release turns Draw into Move and makes the frame's corner the anchor that the next
    // move drag measures from.
    if (mode_ == CaptureMode::Draw) mode_ = CaptureMode::Move;
    anchorX_ = frame_.left;
    anchorY_ = frame_.top;
    PlaceToolbar();
    return false;
  }
  // Other buttons close the form while keepOnRelease_ is 0, as after Load or a right press in Draw
  // mode.
  return keepOnRelease_ == 0;
}

// The first press of the double-click was made in move mode inside the selection; a press
// that cancelled the selection (outside it, or with the right button) leaves nothing to copy,
// and so does one made with no selection in hand, whatever an earlier press recorded.
bool CaptureModel::DoubleClickCopies() const {
  return !annotating_ && mode_ == CaptureMode::Move && pressInSelection_;
}

void CaptureModel::SetSizeCaption() {
  sizeCaption_ = SingleText(frame_.width) + QLatin1Char('x') + SingleText(frame_.height);
}

void CaptureModel::PlaceLabels() {
  sizeLabelAt_ = QPointF(frame_.left + 2, frame_.top + 2);
  // The colour label sits 21 px under the frame's top: a 2 px gap, the 17 px size label, then
  // another 2 px.
  infoLabelAt_ = QPointF(frame_.left + 2, float(sizeLabelAt_.y()) + kSizeLabelHeight + 2);
}

void CaptureModel::ImageMove() {
  const float l = frame_.left, t = frame_.top, w = frame_.width, h = frame_.height;
  // Each axis gives its two edges and midpoint, and the tables pick one of each per handle; for
  // example, handle 5 takes column 1 and row 2, the bottom middle.
  const float xs[3] = {l, l + w / 2, l + w};
  const float ys[3] = {t, t + h / 2, t + h};
  // Column and row of the frame point of each handle.
  static constexpr int kCol[kHandleCount] = {0, 1, 2, 0, 0, 1, 2, 2};
  static constexpr int kRow[kHandleCount] = {0, 0, 0, 1, 2, 2, 2, 1};
  for (int i = 0; i < kHandleCount; ++i)
    handles_[size_t(i)] = QPointF(xs[kCol[i]] - kHalfHandle, ys[kRow[i]] - kHalfHandle);
  handlesVisible_ = true;
}

void CaptureModel::PlaceToolbar() {
  // The toolbar is right-aligned with the frame and sits 4 px below it when that fits within SH,
  // otherwise 4 px above its bottom edge; it never goes left of 0.
  toolbar_.left = frame_.left + frame_.width - kToolbarWidth;
  const float bottom = frame_.top + frame_.height;
  if (float(bottom + 4 + kToolbarHeight) <= sh_) toolbar_.top = bottom + 4;
  else toolbar_.top = bottom - kToolbarHeight - 4;
  if (toolbar_.left < 0) toolbar_.left = 0;
  toolbar_.visible = true;
}

// ---------------------------------------------------------------- handles

void CaptureModel::HandleDown(int i) {
  if (history_.index() == 1) annotating_ = false;  // a tool chosen before any commit is dropped
  // Resizing needs Move mode with no tool active. It hides both bars, drops the redo entries so
  // that the shown picture is the last entry, and ends any drawing or text in progress.
  if (annotating_ || mode_ != CaptureMode::Move) return;
  handleDrag_ = HandleDrag::Start;
  dragLeft_ = frame_.left;
  dragTop_ = frame_.top;
  dragRight_ = frame_.left + frame_.width;
  dragBottom_ = frame_.top + frame_.height;
  toolbar_.visible = false;
  optionsBar_.visible = false;
  history_.CutBack();
  EndDrawing();
}

void CaptureModel::HandleMove(int i, int button, float x, float y) {
  pointer_ = HandlePointer(i);
  if (handleDrag_ != HandleDrag::Start || i < 0 || i >= kHandleCount) return;
  const float h = kHalfHandle, v = kHalfHandle;
  float l = dragLeft_, t = dragTop_, r = dragRight_, b = dragBottom_;
  // Each handle sets only its own edges from the pointer; the rest come from the press. Handle 0
  // dragged to (48, 28) gives left 50 and top 30.
  switch (i) {
    case 0: l = x + h; t = y + v; break;
    case 1: t = y + v; break;
    case 2: t = y + v; r = x + h; break;
    case 3: l = x + h; break;
    case 4: l = x + h; b = y; break;
    case 5: b = y; break;
    case 6: r = x; b = y; break;
    case 7: r = x; break;
  }
  // A frame turned inside out is refused: it keeps its last shape.
  const float w = r - l, ht = b - t;
  // A drag past the opposite edge keeps the previous frame, yet the handles, caption, labels and
  // anchor are refreshed anyway.
  if (w >= 0 && ht >= 0) frame_ = Box{l, t, w, ht, frame_.visible};
  ImageMove();
  SetSizeCaption();
  PlaceLabels();
  anchorX_ = frame_.left;
  anchorY_ = frame_.top;
}

void CaptureModel::HandleUp(int i) {
  handleDrag_ = HandleDrag::Stop;
  PlaceToolbar();
}

// ---------------------------------------------------------------- toolbar

std::optional<ButtonCommand> CaptureModel::ToolbarClick(int index) {
  const ToolbarButton* button = FindToolbarButton(index);
  if (!button) return std::nullopt;
  switch (button->command) {
    case ButtonCommand::Undo:
      // On entry 1 nothing is left to undo, so the undo drops the selection instead.
      if (std::optional<QImage> earlier = history_.Undo()) ShowPicture(*earlier);
      else CancelByUndo();
      break;
    case ButtonCommand::Redo:
      if (std::optional<QImage> later = history_.Redo()) ShowPicture(*later);
      break;
    case ButtonCommand::Tool: ChooseTool(index, button->tool); break;
    default: break;
  }
  // This is recorded after ChooseTool runs, so ChooseTool compares against the previous click: the
  // same tool clicked twice in a row hides the bar.
  lastToolButton_ = index;
  return button->command;
}

void CaptureModel::CancelByUndo() {
  mode_ = CaptureMode::Draw;
  frame_.visible = false;
  toolbar_.visible = false;
  optionsBar_.visible = false;
  labelsVisible_ = false;
  frame_.width = frame_.height = 0;
  handlesVisible_ = false;
  annotating_ = false;
  EndDrawing();
}

void CaptureModel::ChooseTool(int index, Tool tool) {
  optionsBar_.left = toolbar_.left;
  // The options bar goes 3 px under the toolbar when it fits within SH, otherwise 3 px above it.
  if (toolbar_.top + kToolbarHeight + 3 + kOptionsBarHeight <= sh_)
    optionsBar_.top = toolbar_.top + kToolbarHeight + 3;
  else
    optionsBar_.top = toolbar_.top - kOptionsBarHeight - 3;
  fontAreaVisible_ = tool == Tool::Text;
  // Only the text tool shows the size box. Other tools move the palette into the box's place and
  // narrow the bar by the box's width plus 2 px.
  if (fontAreaVisible_) {
    paletteLeft_ = kTextPaletteLeft;
    optionsBar_.width = kOptionsBarWidth;
  } else {
    paletteLeft_ = kFontAreaLeft;
    optionsBar_.width = kOptionsBarWidth - kFontAreaWidth - 2;
  }
  // The same tool clicked twice in a row hides the bar; the tool stays chosen.
  if (optionsBar_.visible && lastToolButton_ == index) optionsBar_.visible = false;
  else optionsBar_.visible = true;
  annotating_ = true;
  tool_ = tool;
}

void CaptureModel::EditTextChanged(const QString& text) {
  textBox_.text = text;
  const float width = float(TextAnnotationWidth(text, fontSize_));
  if (width > textBox_.width) textBox_.width = width;
}

// ---------------------------------------------------------------- annotation

bool CaptureModel::InsideFrame(float x, float y) const {
  return frame_.left < x && x < frame_.left + frame_.width && frame_.top < y &&
         y < frame_.top + frame_.height;
}

QPointF CaptureModel::Clamp(float x, float y) const {
  const float right = frame_.left + frame_.width, bottom = frame_.top + frame_.height;
  if (x < frame_.left) x = frame_.left;
  if (x > right) x = right;
  if (y < frame_.top) y = frame_.top;
  if (y > bottom) y = bottom;
  return {x, y};
}

void CaptureModel::AnnotationDown(float x, float y) {
  if (!InsideFrame(x, y)) return;
  drawing_ = true;
  drawStartX_ = x;
  drawStartY_ = y;
}

bool CaptureModel::AnnotationUp(float x, float y) {
  preview_.reset();
  const QPointF end = Clamp(x, y);
  if (tool_ == Tool::Text) {
    textBox_.colour = colour_;
    // The size box is read at each release; a size no font can take abandons the release.
    const std::optional<float> points = FontSizeOf(sizeText_);
    if (!points) return false;
    fontSize_ = textBox_.points = *points;
    if (!textBox_.visible) {
      // The box goes where the button was released; the next release commits its text.
      textBox_.left = x;
      textBox_.top = y;
      textBox_.width = kTextBoxStartWidth;
      textBox_.visible = true;
      textBoxPlaced_ = true;
      return true;
    }
    // The second release burns the text into picture_ at the box's place and records the result in
    // the history.
    raster::Dc dc(&picture_);
    DrawTextAnnotation(dc, textBox_.text, Round(textBox_.left), Round(textBox_.top), fontSize_,
                       colour_);
    textBox_.visible = false;
    textBox_.text.clear();
    Commit();
    return true;
  }
  if (tool_ == Tool::None) {
    drawing_ = false;
    return true;
  }
  raster::Dc dc(&picture_);
  DrawAnnotation(dc, Annotation{tool_, drawStartX_, drawStartY_, float(end.x()), float(end.y()), colour_});
  Commit();
  return true;
}

void CaptureModel::Commit() {
  drawing_ = false;
  // The serial changes even when the history cannot grow, because picture_ already holds the new
  // shape; the failure reaches the form once, through TakeHistoryFailure.
  ++pictureSerial_;
  if (!history_.Append(picture_)) historyFailed_ = true;
}

void CaptureModel::EndDrawing() {
  drawing_ = false;
  preview_.reset();
  textBox_.visible = false;
  textBox_.text.clear();
}

void CaptureModel::ShowPicture(const QImage& picture) {
  // The serial bump makes the form repaint with the history's picture.
  picture_ = picture;
  ++pictureSerial_;
}

}  // namespace tw::capture
