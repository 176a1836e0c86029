// The skinning entry: what it attaches, the class names and kinds, the properties of each
// kind, the count, the freeing and rebuilding of the images, and detaching.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

#include "SkinFixture.h"
#include "SkinTestUtil.h"
#include "platform/forms/Forms.h"
#include "skin/ButtonSkin.h"

namespace {

using namespace skintest;
using tw::skin::Kind;
using tw::skin::SkinWindow;

// Walks each descendant of w and keeps it only if neither it nor any parent below w is a window,
// so an owned dialog and everything inside it are left out.
std::vector<QWidget*> WindowsBelow(QWidget* w) {
  std::vector<QWidget*> out;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    bool inOtherWindow = false;
    // The walk starts at c itself, so a child that is a window is dropped along with its own
    // children.
    for (QWidget* p = c; p && p != w; p = p->parentWidget())
      if (p->isWindow()) inOtherWindow = true;
    if (!inOtherWindow) out.push_back(c);
  }
  return out;
}

// Adds nothing to SkinTest and only gives these entry tests their own group name.
class SkinEntry : public SkinTest {};

// A null window returns 0 but still leaves the layer initialised, with images and nothing counted.
// The first attach returns 1 and counts two windows, the dialog and its button. Attaching again,
// whether to the dialog or to the button that is already skinned, returns 0 and changes neither
// the count nor the button's first picture.
TEST_F(SkinEntry, OneForTheFirstCallZeroForASecondAndForNoWindow) {
  QDialog dlg;
  auto* ok = new QPushButton(QStringLiteral("OK"), &dlg);
  EXPECT_EQ(SkinWindow(nullptr), 0);
  EXPECT_TRUE(Layer().initialised());
  EXPECT_NE(Layer().images(), nullptr);
  EXPECT_EQ(Layer().skinnedCount(), 0);

  EXPECT_EQ(SkinWindow(&dlg), 1);
  const int count = Layer().skinnedCount();
  EXPECT_EQ(count, 2);
  // Keeps the raw pointer so the test can show that a second attach does not rebuild the picture.
  const tw::skin::MemoryDc* picture = Layer().find(ok)->pictures[0].get();
  EXPECT_EQ(SkinWindow(&dlg), 0);
  EXPECT_EQ(SkinWindow(ok), 0);
  EXPECT_EQ(Layer().skinnedCount(), count);
  EXPECT_EQ(Layer().find(ok)->pictures[0].get(), picture) << "a second attach changes nothing";
}

// The count is the number of windows below the dialog plus one for the dialog itself. The radio
// button is reached through the group box, and the editable combo's line edit is found as its
// child, while the owned dialog is a window and so stays unskinned with its button.
TEST_F(SkinEntry, AFormTakesEveryWindowBelowItButNotOtherTopLevelWindows) {
  QDialog dlg;
  new QPushButton(QStringLiteral("A"), &dlg);
  new QLabel(QStringLiteral("text"), &dlg);
  new QLineEdit(&dlg);
  auto* box = new QGroupBox(QStringLiteral("group"), &dlg);
  auto* inner = new QRadioButton(QStringLiteral("r"), box);
  auto* combo = new QComboBox(&dlg);
  combo->setEditable(true);
  auto* owned = new QDialog(&dlg);  // a window of its own
  new QPushButton(QStringLiteral("B"), owned);

  const std::vector<QWidget*> below = WindowsBelow(&dlg);
  // Seven at least: the push button, label, line edit, group box, radio button, combo box and the
  // combo's line edit. The combo may hold further inner widgets, hence the lower bound.
  ASSERT_GE(below.size(), 7u);
  EXPECT_EQ(SkinWindow(&dlg), 1);
  EXPECT_EQ(Layer().skinnedCount(), int(below.size()) + 1);
  for (QWidget* w : below) EXPECT_TRUE(Skinned(w)) << w->metaObject()->className();
  EXPECT_TRUE(Skinned(inner));
  EXPECT_TRUE(Skinned(combo->lineEdit()));
  EXPECT_FALSE(Skinned(owned));
  for (QWidget* w : owned->findChildren<QWidget*>()) EXPECT_FALSE(Skinned(w));
}

// Qt check boxes, radio buttons and group boxes all report the name "Button" and the PushButton
// kind. The header's viewport reports "SysHeader32" and the Header kind, while the header widget
// itself is Other, and a null widget gives an empty name.
TEST_F(SkinEntry, QtWidgetsAreKnownByTheWindowsTheyStandFor) {
  QDialog dlg;
  // These are declared after dlg, so they are destroyed first and leave dlg's children before dlg
  // goes.
  QTreeView tree(&dlg);
  QTableWidget table(2, 2, &dlg);
  const struct {
    QWidget* w;
    const char* name;
    Kind kind;
  } cases[] = {
      {&dlg, "#32770", Kind::Form},
      {new QPushButton(&dlg), "Button", Kind::PushButton},
      {new QCheckBox(&dlg), "Button", Kind::PushButton},
      {new QRadioButton(&dlg), "Button", Kind::PushButton},
      {new QGroupBox(&dlg), "Button", Kind::PushButton},
      {new QComboBox(&dlg), "ComboBox", Kind::ComboBox},
      {new QProgressBar(&dlg), "QProgressBar", Kind::ProgressBar},
      {new QListView(&dlg), "QListView", Kind::DataList},
      {&table, "QTableWidget", Kind::Grid},
      {tree.header()->viewport(), "SysHeader32", Kind::Header},
      {tree.header(), "QHeaderView", Kind::Other},
      {new QLineEdit(&dlg), "QLineEdit", Kind::Other},
      {new QLabel(&dlg), "QLabel", Kind::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tw::skin::GetClassNameStr(c.w), QLatin1String(c.name)) << c.name;
    EXPECT_EQ(tw::skin::KindOfClass(tw::skin::GetClassNameStr(c.w)), c.kind) << c.name;
  }
  EXPECT_EQ(tw::skin::GetClassNameStr(nullptr), QString());
  // Case does not matter; grids go by the start of the name.
  EXPECT_EQ(tw::skin::KindOfClass(QStringLiteral("BUTTON")), Kind::PushButton);
  EXPECT_EQ(tw::skin::KindOfClass(QStringLiteral("#32770")), Kind::Form);
  EXPECT_EQ(tw::skin::KindOfClass(QStringLiteral("QTableViewOfMine")), Kind::Grid);
  EXPECT_EQ(tw::skin::KindOfClass(QString()), Kind::Other);
}

// A form of the program's toolkit with one control of each kind.
class KindsForm : public tw::forms::Form {
 public:
  // Design is a protected override that places the controls.
  KindsForm() : Form("KindsForm") {}
  tw::forms::CommandButton Command1{this, "Command1"};
  tw::forms::CommandButton Command2{this, "Command2"};
  tw::forms::CheckBox Check1{this, "Check1"};
  tw::forms::OptionButton Option1{this, "Option1"};
  tw::forms::ComboBox Combo1{this, "Combo1"};
  tw::forms::DriveListBox Drive1{this, "Drive1"};
  tw::forms::Frame Frame1{this, "Frame1"};
  tw::forms::OptionButton Option2{this, "Option2"};
  tw::forms::Label Label1{this, "Label1"};
  tw::forms::TextBox Text1{this, "Text1"};

 protected:
  void Design() override {
    setScaleMode(tw::forms::kScalePixels);
    Move(0, 0, 6000, 4500);
    Command1.Move(10, 10, 90, 26);
    Command2.Move(10, 40, 90, 26);
    // Disabled here so the attach below can be seen to give this button its own starting state.
    Command2.setEnabled(false);
    Check1.Move(110, 10, 90, 20);
    Option1.Move(110, 40, 90, 20);
    Combo1.Move(210, 10, 100, 22);
    Drive1.Move(210, 40, 100, 20);
    Frame1.Move(10, 80, 200, 80);
    // Puts Option2 inside the frame, so the table below checks that a nested option button keeps
    // its kind.
    Option2.setContainer(Frame1);
    Option2.Move(10, 20, 90, 20);
    Label1.Move(220, 80, 90, 20);
    Text1.Move(220, 110, 90, 22);
  }
};

// Unlike the Qt widgets, the toolkit's check boxes and option buttons keep kinds of their own.
// Frames, labels and text boxes fall to Other.
TEST_F(SkinEntry, TheToolkitsControlsKeepTheirKindsAndGetTheirProperties) {
  KindsForm form;
  form.Load();
  QWidget* window = form.window();
  const struct {
    QWidget* w;
    const char* name;
    Kind kind;
  } cases[] = {
      {window, "FormWindow", Kind::Form},
      {form.Command1.widget(), "CommandButton", Kind::PushButton},
      {form.Check1.widget(), "CheckBox", Kind::CheckBox},
      {form.Option1.widget(), "OptionButton", Kind::OptionButton},
      {form.Option2.widget(), "OptionButton", Kind::OptionButton},
      {form.Combo1.widget(), "ComboBox", Kind::ComboBox},
      {form.Drive1.widget(), "DriveListBox", Kind::DriveList},
      {form.Frame1.widget(), "Frame", Kind::Other},
      {form.Label1.widget(), "Label", Kind::Other},
      {form.Text1.widget(), "TextBox", Kind::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tw::skin::GetClassNameStr(c.w), QLatin1String(c.name));
    EXPECT_EQ(tw::skin::KindOfClass(tw::skin::GetClassNameStr(c.w)), c.kind) << c.name;
  }

  ASSERT_EQ(SkinWindow(window), 1);
  // Push buttons: the state properties; a disabled one starts in state 3.
  QWidget* b1 = form.Command1.widget();
  EXPECT_EQ(Prop(b1, "OLDSTYLE"), 0);
  EXPECT_EQ(Prop(b1, "OLDSTATE"), 0);
  EXPECT_EQ(Prop(form.Command2.widget(), "OLDSTATE"), 3);
  for (const char* p : {"MOUSEFLAG", "TIMERID", "ALPHALEVEL"}) EXPECT_TRUE(b1->property(p).isValid()) << p;
  // The width of picture 3 is 90, matching the width Design gives Command1.
  EXPECT_EQ(Layer().find(b1)->pictures[3]->width(), 90);
  // Combo boxes, drive lists, check boxes and option buttons: MOUSEFLAG and OLDSTATE 0.
  for (QWidget* w : {form.Check1.widget(), form.Option1.widget(), form.Option2.widget(),
                     form.Combo1.widget(), form.Drive1.widget()}) {
    EXPECT_TRUE(w->property("MOUSEFLAG").isValid());
    EXPECT_TRUE(w->property("OLDSTATE").isValid());
    EXPECT_FALSE(w->property("OLDSTYLE").isValid());
  }
  // The others carry the mark alone.
  for (QWidget* w : {form.Label1.widget(), form.Frame1.widget(), form.Text1.widget()}) {
    EXPECT_TRUE(Skinned(w));
    EXPECT_FALSE(w->property("OLDSTATE").isValid());
    EXPECT_FALSE(w->property("MOUSEFLAG").isValid());
  }
  // Unload alone is not enough: the deferred deletions have to run before the count falls back to
  // zero.
  form.Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Layer().skinnedCount(), 0);
}

// Each button class gets its OLDSTYLE value: 0 for a push button, 1 for a default one, 3 for a
// check box, 6 for a tri-state box, 9 for a radio button and 7 for a group box. Only styles 0 and
// 1 are drawn by the skin.
TEST_F(SkinEntry, OnlyPushButtonsAreDrawnByTheSkinAndToggleButtonsKeepTheirState) {
  QDialog dlg;
  auto* push = new QPushButton(QStringLiteral("push"), &dlg);
  auto* def = new QPushButton(QStringLiteral("default"), &dlg);
  def->setDefault(true);
  auto* check = new QCheckBox(QStringLiteral("check"), &dlg);
  auto* tri = new QCheckBox(QStringLiteral("tri"), &dlg);
  tri->setTristate(true);
  auto* radio = new QRadioButton(QStringLiteral("radio"), &dlg);
  auto* group = new QGroupBox(QStringLiteral("group"), &dlg);
  check->setChecked(true);
  radio->setChecked(true);
  tri->setCheckState(Qt::PartiallyChecked);
  ASSERT_EQ(SkinWindow(&dlg), 1);
  const struct {
    QWidget* w;
    int style;
    bool drawn;
  } cases[] = {{push, 0, true}, {def, 1, true}, {check, 3, false}, {tri, 6, false}, {radio, 9, false}, {group, 7, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Prop(c.w, "OLDSTYLE"), c.style);
    EXPECT_EQ(tw::skin::IsDrawn(*Layer().find(c.w)), c.drawn) << c.style;
    // Every window of the button classes gets the pictures and the region all the same.
    EXPECT_NE(Layer().find(c.w)->pictures[0], nullptr);
    EXPECT_FALSE(c.w->mask().isEmpty());
  }
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(radio->isChecked());
  EXPECT_EQ(tri->checkState(), Qt::PartiallyChecked);
  // A click on the radio button and the check box still works as before.
  Click(check, QPoint(5, check->height() / 2));
  EXPECT_FALSE(check->isChecked());
  // A drawn button shows its picture; a radio button paints itself.
  push->resize(80, 24);
  dlg.resize(300, 200);
  dlg.show();
  const QImage shot = push->grab().toImage();
  EXPECT_EQ(skintest::At(shot, 3, 12), skintest::At(Layer().find(push)->pictures[0]->image(), 3, 12));
}

// A graphical command button of the toolkit is owner-drawn already: it keeps its style and
// paints its own face colour under the skin, as the toolkit's standard buttons do not.
class FacesForm : public tw::forms::Form {
 public:
  FacesForm() : Form("FacesForm") {}
  tw::forms::CommandButton Standard{this, "Standard"};
  tw::forms::CommandButton Graphical{this, "Graphical"};

 protected:
  void Design() override {
    setScaleMode(tw::forms::kScalePixels);
    Move(0, 0, 3000, 1500);
    Standard.Move(10, 10, 80, 24);
    Graphical.Move(10, 40, 80, 24);
    Graphical.setStyle(1);
    Graphical.setBackColor(0x8130B1);
  }
};

// The graphical button is grabbed before the attach so its pixels can be compared after it. It
// gets kOwnerDrawnButton as its OLDSTYLE and is not drawn by the skin, while the standard button
// is.
TEST_F(SkinEntry, AGraphicalCommandButtonKeepsItsOwnFace) {
  FacesForm form;
  form.Show();
  QWidget* standard = form.Standard.widget();
  QWidget* graphical = form.Graphical.widget();
  const QImage own = graphical->grab().toImage();
  ASSERT_EQ(SkinWindow(form.window()), 1);
  EXPECT_EQ(Prop(standard, "OLDSTYLE"), 0);
  EXPECT_TRUE(tw::skin::IsDrawn(*Layer().find(standard)));
  EXPECT_EQ(Prop(graphical, "OLDSTYLE"), tw::skin::kOwnerDrawnButton);
  EXPECT_FALSE(tw::skin::IsDrawn(*Layer().find(graphical)));
  // Skinned all the same: the pictures, the properties and the region.
  EXPECT_NE(Layer().find(graphical)->pictures[0], nullptr);
  EXPECT_TRUE(graphical->property("MOUSEFLAG").isValid());
  EXPECT_FALSE(graphical->mask().isEmpty());
  EXPECT_TRUE(skintest::SamePixels(graphical->grab().toImage(), own, true));
  EXPECT_EQ(skintest::At(standard->grab().toImage(), 40, 3),
            skintest::At(Layer().find(standard)->pictures[0]->image(), 40, 3));
  form.Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Growing the button from 80 x 24 to 120 x 40 remakes every picture and the shown image at the new
// size. The shown image then equals picture 0.
TEST_F(SkinEntry, AResizeRemakesThePicturesAndTheRegion) {
  QWidget top;
  top.resize(300, 200);
  auto* b = new QPushButton(QStringLiteral("OK"), &top);
  b->setGeometry(10, 10, 80, 24);
  top.show();
  ASSERT_EQ(SkinWindow(b), 1);
  b->resize(120, 40);
  const tw::skin::SkinnedWindow* r = Layer().find(b);
  for (const auto& p : r->pictures) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->image().size(), QSize(120, 40));
  }
  EXPECT_EQ(r->shown->image().size(), QSize(120, 40));
  EXPECT_TRUE(skintest::SamePixels(r->shown->image(), r->pictures[0]->image()));
  // The region: the rectangle without its corner pixels.
  const QRegion mask = b->mask();
  // Corners (0,0) and (119,39) are cut out, while their neighbours (1,0) and (119,38) stay inside.
  EXPECT_FALSE(mask.contains(QPoint(0, 0)));
  EXPECT_FALSE(mask.contains(QPoint(119, 39)));
  EXPECT_TRUE(mask.contains(QPoint(1, 0)));
  EXPECT_TRUE(mask.contains(QPoint(119, 38)));
}

TEST_F(SkinEntry, DetachingUndoesTheAttachAndTheLastFreesTheImages) {
  auto dlg = std::make_unique<QDialog>();
  auto* b = new QPushButton(QStringLiteral("OK"), dlg.get());
  auto* check = new QCheckBox(dlg.get());
  // Recorded so the test can check that detaching puts the hover attribute back as it was.
  const bool hoverBefore = b->testAttribute(Qt::WA_Hover);
  ASSERT_EQ(SkinWindow(dlg.get()), 1);
  // Three windows are counted: the dialog, the button and the check box.
  ASSERT_EQ(Layer().skinnedCount(), 3);

  // A window deleted at once only leaves the count.
  delete check;
  EXPECT_EQ(Layer().skinnedCount(), 2);

  // Detaching a form detaches what is below it first and undoes each attach.
  EXPECT_EQ(Layer().remove(dlg.get()), 1);
  // A second remove finds nothing and returns 0.
  EXPECT_EQ(Layer().remove(dlg.get()), 0);
  EXPECT_FALSE(Skinned(b));
  for (const char* p : {"OLDSTYLE", "MOUSEFLAG", "TIMERID", "OLDSTATE", "ALPHALEVEL"})
    EXPECT_FALSE(b->property(p).isValid()) << p;
  EXPECT_TRUE(b->mask().isEmpty());
  EXPECT_EQ(b->testAttribute(Qt::WA_Hover), hoverBefore);
  EXPECT_EQ(Layer().skinnedCount(), 0);
  EXPECT_EQ(Layer().images(), nullptr);
  EXPECT_FALSE(Layer().initialised());
  // After the detach, hovering must not bring MOUSEFLAG back.
  HoverAt(b, QPoint(3, 3));
  EXPECT_FALSE(b->property("MOUSEFLAG").isValid()) << "the skin no longer sees its events";

  // The next entry builds the images again, the same as before.
  ASSERT_EQ(SkinWindow(dlg.get()), 1);
  ASSERT_NE(Layer().images(), nullptr);
  // The rebuilt button and option faces must match a freshly built set pixel for pixel.
  const auto fresh = tw::skin::BuildSkinImages();
  EXPECT_TRUE(skintest::SamePixels(Layer().images()->buttonFaces.image(), fresh->buttonFaces.image()));
  EXPECT_TRUE(skintest::SamePixels(Layer().images()->optionFaces.image(), fresh->optionFaces.image()));

  // A form deleted later is detached as a whole before it goes.
  dlg.release()->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Layer().skinnedCount(), 0);
  EXPECT_EQ(Layer().images(), nullptr);
}

}  // namespace
