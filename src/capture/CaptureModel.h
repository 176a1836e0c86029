#pragma once
// What the capture form shows and how it answers the user, without a window: the frozen
// picture of the screen with its annotations and history, the selection frame with its size
// and colour readouts and its eight handles, the two capture modes, the places of the toolbar
// and the options bar, the chosen tool with its drawing in progress, the text box of the text
// tool, and the program-wide pointer. The form turns its events into calls of this model and
// shows what the model holds; tests drive the model directly.
//
// Positions are form pixels as single-precision numbers; since the form covers the screen
// from its top-left corner they are screen pixels too. SW and SH are the screen's size.
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "capture/Annotation.h"
#include "capture/CaptureHistory.h"
#include "capture/CaptureToolbar.h"

namespace tw::capture {

// Sizes of the form's parts in pixels (laid out in twips, 15 to the pixel).
inline constexpr float kHandleSize = 60.0f / 15;           // 4: each handle is 4 × 4
inline constexpr float kToolbarWidth = 3620.0f / 15;       // 241.33
inline constexpr float kToolbarHeight = 390.0f / 15;       // 26
inline constexpr float kOptionsBarWidth = 3620.0f / 15;    // with the size box (text tool)
inline constexpr float kOptionsBarHeight = 560.0f / 15;    // 37.33
inline constexpr float kFontAreaLeft = 60.0f / 15;         // the size box's area in the bar
inline constexpr float kFontAreaWidth = 1095.0f / 15;      // 73
inline constexpr float kTextPaletteLeft = 1180.0f / 15;    // the palette beside the size box
inline constexpr float kSizeLabelHeight = 255.0f / 15;     // 17
inline constexpr float kTextBoxStartWidth = 375.0f / 15;   // 25: the text box when placed
inline constexpr float kLargestFontSize = 2160;            // points

enum class CaptureMode { Draw, Move };
enum class HandleDrag { None, Start, Stop };

// A rectangle of whole pixels whose right and bottom edges lie just outside it.
struct PixelRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
};
// Left and top edges inside, right and bottom edges outside.
bool PtInRect(const PixelRect& r, int x, int y);

// A part of the form: place, size and whether it is shown.
struct Box {
  float left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
};

// The text tool's box.
struct TextBoxState {
  bool visible = false;
  float left = 0, top = 0;
  float width = 495.0f / 15;  // as laid out, until placed
  QString text;
  raster::Color colour = 0;   // the text colour, set by each release of the text tool
  float points = 9;           // the font size, likewise
};

// Where handle i sits on the frame: 0 top-left, 1 top middle, 2 top-right, 3 left middle,
// 4 bottom-left, 5 bottom middle, 6 bottom-right, 7 right middle.
inline constexpr int kHandleCount = 8;
// The pointer over handle i (a value of the screen's MousePointer).
int HandlePointer(int i);

// Red, green and blue of a colour 0x00BBGGRR with the remainder's sign taken from the colour,
// so −1 (a point that cannot be read) gives −1, 0, 0.
void SplitRGB(std::int32_t colour, std::int32_t& red, std::int32_t& green, std::int32_t& blue);

class CaptureModel {
 public:
  // A new capture of the screen: every value back to its start, the history started with the
  // grab. `screen` is SW × SH.
  void Load(const QImage& grab, QSizeF screen);
  // The capture has ended: the picture and the history are let go.
  void End();

  // ---- events on the form (x, y in form pixels; button 1 left, 2 right, 4 middle) ----
  void MouseDown(int button, float x, float y);
  void MouseMove(int button, float x, float y);
  // True when the form is to close.
  bool MouseUp(int button, float x, float y);
  // Whether a double-click copies: its first press lay inside the selection with no tool
  // chosen and left the selection in hand.
  bool DoubleClickCopies() const;

  // ---- the handles (x, y: the pointer in form pixels) ----
  void HandleDown(int i);
  void HandleMove(int i, int button, float x, float y);
  void HandleUp(int i);

  // ---- the toolbar and the options bar ----
  // Runs undo, redo or the choice of a tool; for the other buttons only records the click.
  // Answers the button's command (so the form runs copy, save and close itself); none for an
  // index that is not a button.
  std::optional<ButtonCommand> ToolbarClick(int index);
  void SetColour(raster::Color colour) { colour_ = colour; }
  // The size box's text, a size in points.
  void SetSizeText(const QString& text) { sizeText_ = text; }
  // The text box's text changed: the box widens to fit it, never narrows.
  void EditTextChanged(const QString& text);
  // The program-wide pointer set from the bars.
  void SetPointer(int pointer) { pointer_ = pointer; }

  // ---- what the form shows ----
  const QImage& picture() const { return picture_; }
  // Changes whenever the picture does.
  std::uint64_t pictureSerial() const { return pictureSerial_; }
  // The shape being dragged, drawn on the window only.
  const std::optional<Annotation>& preview() const { return preview_; }
  QSizeF screen() const { return {sw_, sh_}; }

  CaptureMode mode() const { return mode_; }
  HandleDrag handleDrag() const { return handleDrag_; }
  QPointF anchor() const { return {anchorX_, anchorY_}; }
  QPointF moveStart() const { return {moveStartX_, moveStartY_}; }
  // DragLeft, DragTop, DragRight, DragBottom as a handle press found them.
  std::array<float, 4> dragEdges() const { return {dragLeft_, dragTop_, dragRight_, dragBottom_}; }
  const PixelRect& selRect() const { return selRect_; }
  int keepOnRelease() const { return keepOnRelease_; }

  const Box& frame() const { return frame_; }
  // The frame's edges rounded to whole pixels, half to even.
  PixelRect FrameRect() const;
  // A rectangle of the picture as the window shows it: with the text the text box holds,
  // drawn where the click that places it would draw it. Null when it holds no pixel.
  QImage Region(const PixelRect& r) const;
  // The frame's rectangle of that picture.
  QImage Selection() const;
  bool labelsVisible() const { return labelsVisible_; }
  const QString& sizeCaption() const { return sizeCaption_; }
  const QString& infoCaption() const { return infoCaption_; }
  QPointF sizeLabelAt() const { return sizeLabelAt_; }
  QPointF infoLabelAt() const { return infoLabelAt_; }
  bool handlesVisible() const { return handlesVisible_; }
  // Top-left corner of handle i.
  QPointF handleAt(int i) const { return handles_[size_t(i)]; }

  const Box& toolbar() const { return toolbar_; }
  const Box& optionsBar() const { return optionsBar_; }
  bool fontAreaVisible() const { return fontAreaVisible_; }
  float paletteLeft() const { return paletteLeft_; }

  bool annotating() const { return annotating_; }
  Tool tool() const { return tool_; }
  QString curTool() const { return ToolName(tool_); }
  bool drawing() const { return drawing_; }
  int lastToolButton() const { return lastToolButton_; }
  QPointF drawStart() const { return {drawStartX_, drawStartY_}; }
  raster::Color colour() const { return colour_; }
  const QString& sizeText() const { return sizeText_; }
  const TextBoxState& textBox() const { return textBox_; }
  int pointer() const { return pointer_; }
  const CaptureHistory& history() const { return history_; }

  // One-shot answers for the form: the text box was just placed (it takes the focus); an
  // annotation was drawn but memory for its history entry could not be had.
  bool TakeTextBoxPlaced() { return std::exchange(textBoxPlaced_, false); }
  bool TakeHistoryFailure() { return std::exchange(historyFailed_, false); }

 private:
  void AnnotationDown(float x, float y);
  // Returns false when the release is abandoned (a size that no font can take).
  bool AnnotationUp(float x, float y);
  void CancelSelection(float x, float y);
  void CancelByUndo();
  void EndDrawing();
  void ChooseTool(int index, Tool tool);
  void PlaceToolbar();
  void PlaceLabels();
  void ImageMove();
  void SetSizeCaption();
  void Commit();
  void ShowPicture(const QImage& picture);
  QPointF Clamp(float x, float y) const;
  // The point lies inside the frame, its edges excluded.
  bool InsideFrame(float x, float y) const;

  QImage picture_;
  std::uint64_t pictureSerial_ = 0;
  CaptureHistory history_;
  std::optional<Annotation> preview_;
  float sw_ = 0, sh_ = 0;

  CaptureMode mode_ = CaptureMode::Draw;
  HandleDrag handleDrag_ = HandleDrag::None;
  float anchorX_ = 0, anchorY_ = 0;
  float dragLeft_ = 0, dragTop_ = 0, dragRight_ = 0, dragBottom_ = 0;
  float moveStartX_ = 0, moveStartY_ = 0;
  PixelRect selRect_;
  bool pressInSelection_ = false;  // the last press on the form lay inside the selection
  int keepOnRelease_ = 0;

  Box frame_;
  bool labelsVisible_ = false;
  QString sizeCaption_;
  QString infoCaption_;
  QPointF sizeLabelAt_, infoLabelAt_;
  bool handlesVisible_ = false;
  std::array<QPointF, kHandleCount> handles_{};

  Box toolbar_;
  Box optionsBar_;
  bool fontAreaVisible_ = false;
  float paletteLeft_ = 0;

  bool annotating_ = false;
  Tool tool_ = Tool::None;
  bool drawing_ = false;
  int lastToolButton_ = 0;
  float drawStartX_ = 0, drawStartY_ = 0;
  raster::Color colour_ = kStartColour;
  QString sizeText_;
  float fontSize_ = 9;  // the form's font size, set by the text tool
  TextBoxState textBox_;
  int pointer_ = 0;

  bool textBoxPlaced_ = false;
  bool historyFailed_ = false;
};

}  // namespace tw::capture
