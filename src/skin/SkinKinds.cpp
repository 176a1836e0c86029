/*
 * Works out the class name and kind by which the skin knows a widget, and the button and combo
 * style numbers of a widget. GetClassNameStr tries three sources in order. The first is the
 * toolkit's own name, for a loaded form's window or for a control found by walking each form's
 * control tree. The second is the item area of a horizontal header. The last is the widget's Qt
 * class line from the most derived class upward, taking the first alias or the first name the kind
 * table knows. KindOfClass then lowers that name and looks it up in the kind table, with the grid
 * prefix tried last. ButtonStyleOf asks the toolkit control whether a push button is a graphical
 * command button.
 */
#include "skin/SkinKinds.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <initializer_list>

#include "platform/forms/Buttons.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Shape.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"

namespace tw::skin {
namespace {

// One kind and the names that map to it. KindOfClass scans rows and names in table order and
// returns the first match.
struct KindRow {
  Kind kind;
  std::initializer_list<const char*> names;  // lower case
};

const KindRow kKinds[] = {
    {Kind::Form, {"#32770", "form", "formwindow"}},
    {Kind::PushButton, {"button", "commandbutton"}},
    {Kind::ComboBox, {"combo", "combobox"}},
    {Kind::DriveList, {"drivelistbox"}},
    {Kind::CheckBox, {"checkbox"}},
    {Kind::OptionButton, {"optionbutton"}},
    {Kind::ProgressBar, {"qprogressbar"}},
    {Kind::Header, {"sysheader32"}},
    {Kind::DataList, {"qlistview"}},
    {Kind::DropDownList, {"combolbox"}},
};
// Tried only after every table name has failed: "QTableView" lowers to "qtableview", which starts
// with this prefix, so it is Grid.
constexpr char kGridPrefix[] = "qtable";

// Qt classes that stand for a standard Windows window class ("Button", "#32770" dialog ...).
struct Alias {
  const char* qtClass;
  const char* name;
};
// Compared exactly, case included, against each class of the widget's meta-object line. The first
// class in the line that has an alias wins, so a subclass of QPushButton is also "Button".
constexpr Alias kQtAliases[] = {
    {"QPushButton", "Button"},  {"QCheckBox", "Button"},
    {"QRadioButton", "Button"}, {"QGroupBox", "Button"},
    {"QDialog", "#32770"},      {"QComboBox", "ComboBox"},
    {"QComboBoxPrivateContainer", "ComboLBox"},
};

// The toolkit's control classes by name; a subclass takes its base's name.
struct ToolkitClass {
  const char* name;
  std::function<bool(const forms::Control*)> is;
};
// The entry's test is a dynamic_cast, so any subclass of T passes it too.
template <class T>
ToolkitClass Named(const char* name) {
  return {name, [](const forms::Control* c) { return dynamic_cast<const T*>(c) != nullptr; }};
}

// Built once, on the first call. ToolkitClassName returns the first entry whose test passes, so a
// control that derives from two listed classes takes the earlier name.
const std::vector<ToolkitClass>& ToolkitClasses() {
  static const std::vector<ToolkitClass> classes = {
      Named<forms::CommandButton>("CommandButton"), Named<forms::CheckBox>("CheckBox"),
      Named<forms::OptionButton>("OptionButton"),   Named<forms::ComboBox>("ComboBox"),
      Named<forms::DriveListBox>("DriveListBox"),   Named<forms::DirListBox>("DirListBox"),
      Named<forms::FileListBox>("FileListBox"),     Named<forms::ListBox>("ListBox"),
      Named<forms::Frame>("Frame"),                 Named<forms::PictureBox>("PictureBox"),
      Named<forms::TextBox>("TextBox"),             Named<forms::Label>("Label"),
      Named<forms::Image>("Image"),                 Named<forms::Shape>("Shape"),
      Named<forms::HScrollBar>("HScrollBar"),       Named<forms::VScrollBar>("VScrollBar"),
      Named<forms::Toolbar>("Toolbar"),
  };
  return classes;
}

// Depth first over the container's children, matching on the widget a control already has. Any
// child that is itself a container is searched before its later siblings. Null when nothing
// matches.
const forms::Control* FindControl(const forms::Container& c, const QWidget* w) {
  for (const forms::Control* child : c.children()) {
    if (child->existingWidget() == w) return child;
    if (auto* inner = dynamic_cast<const forms::Container*>(child))
      if (const forms::Control* found = FindControl(*inner, w)) return found;
  }
  return nullptr;
}

// The toolkit's control whose widget `w` is, on one of the program's forms, or null.
const forms::Control* ToolkitControl(const QWidget* w) {
  // Only forms that are loaded and whose window contains w are searched; a form without a loaded
  // window is skipped.
  for (const forms::Form* f : forms::Form::allForms()) {
    const QWidget* window = f->isLoaded() ? f->window() : nullptr;
    if (!window || !window->isAncestorOf(w)) continue;
    if (const forms::Control* c = FindControl(*f, w)) return c;
  }
  return nullptr;
}

// The toolkit's name for a widget of one of the program's forms, or empty.
QString ToolkitClassName(const QWidget* w) {
  // Form windows are checked before controls, so a form's own window is "FormWindow".
  for (const forms::Form* f : forms::Form::allForms())
    if (f->isLoaded() && f->window() == w) return QStringLiteral("FormWindow");
  if (const forms::Control* c = ToolkitControl(w)) {
    for (const ToolkitClass& k : ToolkitClasses())
      if (k.is(c)) return QString::fromLatin1(k.name);
    // A control of the toolkit that none of the listed classes matches.
    return QStringLiteral("Control");
  }
  return {};
}

// The item area of a horizontal header (a vertical one is not a header of the platform's).
bool IsHeaderArea(const QWidget* w) {
  // Only the viewport of a horizontal QHeaderView counts. The header widget itself, and vertical
  // headers, fall through to the class-line search.
  const auto* header = qobject_cast<const QHeaderView*>(w->parentWidget());
  return header && header->viewport() == w && header->orientation() == Qt::Horizontal;
}

}  // namespace

// "CommandButton" lowers to "commandbutton" and gives PushButton. An empty name matches no row and
// lacks the grid prefix, so it gives Other.
Kind KindOfClass(const QString& className) {
  const QString lower = className.toLower();
  for (const KindRow& row : kKinds)
    for (const char* name : row.names)
      if (lower == QLatin1String(name)) return row.kind;
  if (lower.startsWith(QLatin1String(kGridPrefix))) return Kind::Grid;
  return Kind::Other;
}

QString GetClassNameStr(const QWidget* widget) {
  if (!widget) return {};
  // The toolkit's name comes first, so a toolkit command button is "CommandButton", not the
  // "Button" alias of its QPushButton.
  if (QString name = ToolkitClassName(widget); !name.isEmpty()) return name;
  if (IsHeaderArea(widget)) return QStringLiteral("SysHeader32");
  // At each class, aliases are tried before the kind table. A class "MyBar" derived from
  // QProgressBar has no alias and is Other itself, so the walk goes on to "QProgressBar", which
  // the table knows, and returns that name.
  for (const QMetaObject* mo = widget->metaObject(); mo; mo = mo->superClass()) {
    const QLatin1String name(mo->className());
    for (const Alias& a : kQtAliases)
      if (name == QLatin1String(a.qtClass)) return QString::fromLatin1(a.name);
    if (KindOfClass(name) != Kind::Other) return name;
  }
  // Nothing in the class line matched, so the most derived class name is returned unchanged.
  return QString::fromLatin1(widget->metaObject()->className());
}

int32_t ButtonStyleOf(const QWidget* widget) {
  if (auto* b = qobject_cast<const QPushButton*>(widget)) {
    // A graphical command button is owner-drawn: it paints its own face colour and picture.
    const auto* command = dynamic_cast<const forms::CommandButton*>(ToolkitControl(widget));
    // Style 11 fails IsDrawnButton, because 11 & 0xF is 11, which is greater than 1. The skin
    // therefore leaves these buttons to paint themselves.
    if (command && command->style() == 1) return kOwnerDrawnButton;
    return b->isDefault() ? 1 : 0;
  }
  // Checked after QPushButton; a check box is type 6 when it allows the third state, otherwise
  // type 3.
  if (auto* c = qobject_cast<const QCheckBox*>(widget)) return c->isTristate() ? 6 : 3;
  if (qobject_cast<const QRadioButton*>(widget)) return 9;
  if (qobject_cast<const QGroupBox*>(widget)) return 7;
  return 0;
}

int32_t ComboStyleOf(const QWidget* widget) {
  // An editable combo box is 2 and a non-editable one is 3. Any widget that is not a QComboBox is
  // reported as 1.
  if (auto* c = qobject_cast<const QComboBox*>(widget)) return c->isEditable() ? 2 : 3;
  return 1;
}

}  // namespace tw::skin
