#pragma once
// What a window is to the skin: its kind, found from its class name (compared without regard
// to case; grids by the start of the name), and the style bits of buttons and combo boxes.
//
// Class names. The controls of the program's forms are known by their toolkit class
// ("CommandButton", "CheckBox", "OptionButton", "ComboBox", "DriveListBox", "Frame", ...) and a
// form's window as "FormWindow". Qt's own widgets are known by the standard window they stand
// for where there is one: push buttons, check boxes, radio buttons and group boxes "Button",
// dialogs (message boxes and common dialogs among them) "#32770", combo boxes "ComboBox", a
// combo box's drop-down list "ComboLBox", the item area of a header "SysHeader32"; any other by
// the nearest class of its line that the kind table names (QProgressBar, QListView, QTable...),
// else by its own class.
#include <QString>
#include <cstdint>

class QWidget;

namespace tw::skin {

enum class Kind {
  Form,          // attaches every window below it
  PushButton,    // drawn from its state pictures when of button type 0 or 1
  ComboBox,      // frame and drop button
  DriveList,     // as a combo box
  CheckBox,      // the glyph box
  OptionButton,  // the round glyph
  ProgressBar,   // frame and bar
  Header,        // every item
  DataList,      // a frame
  DropDownList,  // the list of a combo box: a frame
  Grid,          // a frame when bordered
  Other,
};

// The kind of a class name; an empty or unknown name is Other.
Kind KindOfClass(const QString& className);

// The class name the skin knows the widget by; empty for no widget.
QString GetClassNameStr(const QWidget* widget);

// The button type of a button window: 0 push button, 1 default push button, 3 check box,
// 6 three-state check box, 7 group box, 9 radio button, 11 owner-drawn (a graphical command
// button of the toolkit).
inline constexpr int32_t kOwnerDrawnButton = 11;
int32_t ButtonStyleOf(const QWidget* widget);
// Whether a button of that type is drawn by the skin: push buttons only (types 0 and 1).
constexpr bool IsDrawnButton(int32_t style) { return (style & 0xF) <= 1; }

// The combo style of a combo box or drive list: 1 simple (no drop button), 2 drop-down (an
// edit field beside the drop button), 3 drop-down list.
int32_t ComboStyleOf(const QWidget* widget);

}  // namespace tw::skin
