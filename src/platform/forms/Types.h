#pragma once
// Shared values of the form-and-control toolkit: colours, units, mouse and key arguments,
// and the font record that labels, picture boxes and forms carry.
#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

namespace tw::forms {

// A colour as the program stores it (a Windows COLORREF): 0x00BBGGRR, red in the low byte. Colour
// properties keep the value as set, system colours (0x800000nn, nn an index of the table below:
// 0x8000000F button face ...) included; painting translates them with TranslateColour.
using Colour = std::uint32_t;

inline constexpr Colour kSystemColourFlag = 0x80000000u;
inline constexpr Colour SystemColour(int index) { return kSystemColourFlag | Colour(index); }
// The system colours of the toolkit (the Windows default scheme), 0x00BBGGRR;
// an index outside the table gives black.
Colour SystemColourValue(int index);
// The colour to paint for a colour value: a system colour is looked up; otherwise the low 24
// bits.
inline Colour TranslateColour(Colour c) {
  if ((c >> 24) == 0x80) return SystemColourValue(int(c & 0xFFFFFF));
  return c & 0xFFFFFF;
}

inline QColor ToQColor(Colour c) {
  c = TranslateColour(c);
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}
inline Colour FromQColor(const QColor& q) {
  return Colour(q.red()) | (Colour(q.green()) << 8) | (Colour(q.blue()) << 16);
}
inline constexpr Colour Rgb(int r, int g, int b) {
  return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
// The same colour as a 32-bit pixel of a QImage (0xAARRGGBB, opaque).
inline std::uint32_t ToPixel(Colour c) {
  c = TranslateColour(c);
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline Colour FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// Every size and position in twips converts at this fixed rate.
inline constexpr double kTwipsPerPixel = 15.0;

// Scale modes of forms and picture boxes (the others are not used by the program).
enum ScaleMode : int {
  kScaleTwips = 1,
  kScalePoints = 2,
  kScalePixels = 3,
  kScaleInches = 5,
  kScaleMillimetres = 6,
  kScaleCentimetres = 7,
};
// How many units of a scale mode make one pixel (unknown modes count as twips).
double UnitsPerPixel(int scaleMode);

// Mouse event arguments: Button is one of these, Shift a sum of these.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Mouse event handler: (Button, Shift, X, Y), X and Y in the scale of the control's surface
// (picture boxes and forms: their own scale; other controls: their container's scale,
// measured from the control's top-left corner).
using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
// Key handlers: the key code (Qt key mapped to Windows virtual-key codes where they differ:
// letters 'A'..'Z', digits, kKeyEscape, kKeyReturn ...) may be changed or zeroed by the handler.
using KeyHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& keyAscii)>;

enum KeyCode : int {
  kKeyBack = 8, kKeyTab = 9, kKeyReturn = 13, kKeyShift = 16, kKeyControl = 17, kKeyMenu = 18,
  kKeyEscape = 27, kKeySpace = 32, kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35,
  kKeyHome = 36, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyDelete = 46,
  kKeyF1 = 112,
};

// The font of a label, picture box, form or text control. Size in points (single precision).
struct StdFont {
  QString name = QStringLiteral("宋体");
  float size = 9.0f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  int charset = 134;  // GB2312
  bool operator==(const StdFont&) const = default;
  QFont toQFont() const;
};

}  // namespace tw::forms
