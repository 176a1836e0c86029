// Skinned check boxes, option buttons, combo boxes, headers, progress bars and frames: what
// they show (grabbed as small widgets) and how their states follow synthetic input.
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QListView>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include "SkinFixture.h"
#include "SkinTestUtil.h"
#include "platform/forms/Forms.h"
#include "skin/ControlPictures.h"

namespace {

using namespace skintest;
using tw::raster::Color;
using namespace tw::skin;

QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Whether the grabbed widget shows `pic` at `at`.
bool Shows(const QImage& shot, const MemoryDc& pic, QPoint at) {
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (At(shot, at.x() + x, at.y() + y) != At(pic, x, y)) return false;
  return true;
}

class GlyphForm : public tw::forms::Form {
 public:
  GlyphForm() : Form("GlyphForm") {}
  tw::forms::CheckBox Check1{this, "Check1"};
  tw::forms::CheckBox Check2{this, "Check2"};
  tw::forms::OptionButton Option1{this, "Option1"};
  tw::forms::OptionButton Option2{this, "Option2"};
  tw::forms::OptionButton Option3{this, "Option3"};
  tw::forms::ComboBox Combo1{this, "Combo1"};
  tw::forms::ComboBox Combo2{this, "Combo2"};
  tw::forms::DriveListBox Drive1{this, "Drive1"};
  int checkClicks = 0;

 protected:
  void Design() override {
    setScaleMode(tw::forms::kScalePixels);
    Move(0, 0, 15 * 400, 15 * 300);
    Check1.Move(10, 10, 100, 20);
    Check1.setCaption(QStringLiteral("显示文字"));
    Check1.onClick = [this] { ++checkClicks; };
    Check2.Move(10, 35, 100, 20);
    Option1.Move(10, 60, 100, 20);
    Option2.Move(10, 85, 100, 20);
    Option3.Move(10, 110, 100, 20);
    Combo1.Move(150, 10, 120, 21);
    Combo1.setStyle(2);
    Combo2.Move(150, 40, 120, 21);
    Combo1.AddItem(QStringLiteral("80"));
    Combo1.AddItem(QStringLiteral("7200"));
    Combo1.setListIndex(0);
    Combo2.AddItem(QStringLiteral("a"));
    Drive1.Move(150, 70, 120, 20);
  }
};

class ControlSkin : public SkinTest {
 protected:
  void SetUp() override {
    form = std::make_unique<GlyphForm>();
    form->Show();
    ASSERT_EQ(SkinWindow(form->window()), 1);
  }
  void TearDown() override {
    form->Unload();
    form.reset();
    SkinTest::TearDown();
  }
  SkinnedWindow& record(QWidget* w) { return *Layer().find(w); }
  // The check box glyph the widget should show.
  std::unique_ptr<MemoryDc> CheckGlyph(int state, int check, bool enabled = true) {
    return CheckBoxPicture(*Layer().images(), kGlyphSize, kGlyphSize, state, check, enabled);
  }
  std::unique_ptr<GlyphForm> form;
};

TEST_F(ControlSkin, ACheckBoxShowsItsGlyphInEachStateAndKeepsItsValue) {
  QWidget* box = form->Check1.widget();
  const QPoint at(0, GlyphTop(box->height(), kGlyphSize));
  EXPECT_TRUE(Shows(Grab(box), *CheckGlyph(0, 0), at));
  HoverAt(box, {5, 10});
  EXPECT_EQ(Prop(box, "OLDSTATE"), 1);
  EXPECT_EQ(Prop(box, "MOUSEFLAG"), 1);
  EXPECT_TRUE(Shows(Grab(box), *CheckGlyph(1, 0), at));
  MouseAt(box, QEvent::MouseButtonPress, {5, 10});
  EXPECT_EQ(Prop(box, "OLDSTATE"), 2);
  EXPECT_TRUE(Shows(Grab(box), *CheckGlyph(2, 0), at));
  MouseAt(box, QEvent::MouseButtonRelease, {5, 10});
  EXPECT_EQ(form->Check1.value(), 1) << "the click still checks the box";
  EXPECT_EQ(form->checkClicks, 1);
  EXPECT_EQ(Prop(box, "OLDSTATE"), 0);
  EXPECT_TRUE(Shows(Grab(box), *CheckGlyph(0, 1), at));
  LeaveWidget(box);
  EXPECT_EQ(Prop(box, "MOUSEFLAG"), 0);
  // Grayed, and set from code: the glyph follows the value.
  form->Check1.setValue(2);
  EXPECT_TRUE(Shows(Grab(box), *CheckGlyph(0, 2), at));
  // Space: pressed while down, normal again when up.
  KeyOn(box, QEvent::KeyPress, Qt::Key_Space);
  EXPECT_EQ(Prop(box, "OLDSTATE"), 2);
  KeyOn(box, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_EQ(Prop(box, "OLDSTATE"), 0);
  // Disabled: the pale look, whatever the mouse does.
  form->Check1.setEnabled(false);
  HoverAt(box, {5, 10});
  EXPECT_TRUE(Shows(Grab(box), *CheckGlyph(Prop(box, "OLDSTATE"), form->Check1.value(), false), at));
  EXPECT_EQ(At(Grab(box), 0, at.y()), kFrameColourDisabled);
}

TEST_F(ControlSkin, OptionButtonsShowTheirDotAndAClickRefreshesTheirSiblings) {
  QWidget* one = form->Option1.widget();
  QWidget* two = form->Option2.widget();
  const int top = GlyphTop(one->height(), kGlyphSize);
  auto glyph = [&](int state, bool checked) {
    auto pic = std::make_unique<MemoryDc>(kGlyphSize, top + kGlyphSize);
    // What shows through the key: the widget's own painting, taken from a grab without the dot.
    DrawOptionGlyph(pic->dc(), *Layer().images(), top, kGlyphSize, kGlyphSize, state, checked, true);
    return pic;
  };
  auto dotShown = [&](QWidget* w, int state) {
    const QImage shot = Grab(w);
    const auto pic = glyph(state, true);
    for (int y = 4; y < 9; ++y)
      for (int x = 4; x < 9; ++x)
        if (At(shot, x, top + y) != At(*pic, x, top + y)) return false;
    return true;
  };
  form->Option1.setValue(true);
  EXPECT_TRUE(dotShown(one, 0));
  EXPECT_FALSE(dotShown(two, 0));
  HoverAt(one, {5, 10});
  EXPECT_EQ(Prop(one, "OLDSTATE"), 1);
  // A click on the second: it takes the dot, and the first is drawn anew in state 0 without it.
  Click(two, {5, 10});
  EXPECT_TRUE(form->Option2.value());
  EXPECT_FALSE(form->Option1.value());
  EXPECT_EQ(Prop(one, "OLDSTATE"), 0) << "refreshed after the click";
  EXPECT_EQ(Prop(form->Check1.widget(), "OLDSTATE"), 0);
  EXPECT_TRUE(dotShown(two, 0));
  EXPECT_FALSE(dotShown(one, 0));
  // An option button's face: the ring of the normal face where the widget is not keyed out.
  EXPECT_EQ(At(Grab(one), 6, top), At(Layer().images()->optionFaces, 6, 0));
}

TEST_F(ControlSkin, AComboBoxDropButtonThroughHoverPressDropAndClose) {
  QWidget* combo = form->Combo1.widget();
  auto* box = qobject_cast<QComboBox*>(combo);
  const QSize size = combo->size();
  const QPoint place = ComboButtonPlace(size.width(), kScrollBarWidth);
  auto button = [&](int state) { return ComboButtonPicture(*Layer().images(), kScrollBarWidth, size.height(), state, true); };
  EXPECT_TRUE(Shows(Grab(combo), *button(0), place));
  EXPECT_EQ(At(Grab(combo), 0, 5), kFrameColour);
  EXPECT_EQ(At(Grab(combo), 1, 5), kWhite);

  HoverAt(combo, {30, 10});
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 1);
  EXPECT_TRUE(Shows(Grab(combo), *button(1), place));
  // The press drops the list: the button shows pressed, and the list takes the skin.
  MouseAt(combo, QEvent::MouseButtonPress, {30, 10});
  ASSERT_TRUE(box->view()->isVisible()) << "the list is down";
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 2);
  EXPECT_TRUE(Shows(Grab(combo), *button(2), place));
  QWidget* list = box->view()->window();
  EXPECT_TRUE(Skinned(list));
  EXPECT_EQ(GetClassNameStr(list), QStringLiteral("ComboLBox"));
  // While down, moves and paints keep it pressed.
  HoverAt(combo, {30, 10});
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 2);
  // Closed: no longer pressed.
  box->hidePopup();
  EXPECT_NE(Prop(combo, "OLDSTATE"), 2);
  LeaveWidget(combo);
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 0);
  EXPECT_TRUE(Shows(Grab(combo), *button(0), place));
  EXPECT_EQ(form->Combo1.text(), QStringLiteral("80")) << "the choice is untouched";
}

TEST_F(ControlSkin, AnEditableComboPressesOnlyOnItsButtonADriveListHasNone) {
  QWidget* combo = form->Combo2.widget();
  const QSize size = combo->size();
  EXPECT_EQ(ComboStyleOf(combo), 2);
  // Its layout leaves the drop button to the skin.
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = true;
  EXPECT_EQ(combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo),
            QRect(ComboButtonPlace(size.width(), kScrollBarWidth), QSize(18, size.height() - 2)));
  HoverAt(combo, {2, 2});
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 0) << "hot only on the button";
  MouseAt(combo, QEvent::MouseButtonPress, {1, 1});
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 0) << "a press on the border leaves it";
  MouseAt(combo, QEvent::MouseButtonRelease, {1, 1});
  HoverAt(combo, {size.width() - 8, 10});
  EXPECT_EQ(Prop(combo, "OLDSTATE"), 1);
  qobject_cast<QComboBox*>(combo)->hidePopup();

  QWidget* drive = form->Drive1.widget();
  EXPECT_EQ(ComboStyleOf(drive), 1);
  HoverAt(drive, {5, 5});
  EXPECT_EQ(Prop(drive, "MOUSEFLAG"), 1);
  EXPECT_EQ(Prop(drive, "OLDSTATE"), 0) << "no drop button to show hot";
  EXPECT_EQ(At(Grab(drive), 0, 5), kFrameColour);
}

TEST_F(ControlSkin, TheMetricsGoBackWhenDetached) {
  QWidget* box = form->Check1.widget();
  QStyleOptionButton opt;
  opt.initFrom(box);
  EXPECT_EQ(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box),
            QRect(0, GlyphTop(box->height(), kGlyphSize), 13, 13));
  QStyle* skinStyle = box->style();
  Layer().remove(form->window());
  EXPECT_NE(box->style(), skinStyle);
  EXPECT_EQ(box->style(), QApplication::style());
  ASSERT_EQ(SkinWindow(form->window()), 1);
}

// Qt's own widgets that map to the kinds.
class QtControls : public SkinTest {};

TEST_F(QtControls, AHeaderSectionReleasedOutsideIsNormalInsideHot) {
  QDialog dlg;
  dlg.resize(300, 200);
  QStandardItemModel model(2, 3);
  model.setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("大小"), QStringLiteral("日期")});
  auto* tree = new QTreeView(&dlg);
  tree->setModel(&model);
  tree->setGeometry(10, 10, 280, 150);
  tree->header()->resizeSection(0, 80);
  tree->header()->resizeSection(1, 80);
  dlg.show();
  ASSERT_EQ(SkinWindow(&dlg), 1);
  QWidget* area = tree->header()->viewport();
  ASSERT_TRUE(Skinned(area));
  EXPECT_EQ(Prop(area, "HDINDEX"), -1);
  EXPECT_EQ(Prop(area, "HMINDEX"), -1);
  SkinnedWindow& r = *Layer().find(area);
  const int y = area->height() / 2;

  // Hot under the mouse.
  HoverAt(area, {100, y});
  EXPECT_EQ(Prop(area, "HMINDEX"), 1);
  EXPECT_EQ(r.headerLook, (std::vector<int>{0, 1, 0}));
  // Pressed, then released with the mouse far outside: normal.
  MouseAt(area, QEvent::MouseButtonPress, {20, y});
  EXPECT_EQ(Prop(area, "HDINDEX"), 0);
  EXPECT_EQ(r.headerLook[0], 2);
  MouseAt(area, QEvent::MouseButtonRelease, {20, 5000});
  EXPECT_EQ(Prop(area, "HDINDEX"), -1);
  EXPECT_EQ(r.headerLook[0], 0);
  // Pressed and released over it: hot.
  MouseAt(area, QEvent::MouseButtonPress, {20, y});
  MouseAt(area, QEvent::MouseButtonRelease, {20, y});
  EXPECT_EQ(r.headerLook[0], 1);
  // Shown as its looks say, with the header's face per item: the first hot, the second still
  // hot from the mouse that has not moved since, the third normal.
  EXPECT_EQ(r.headerLook, (std::vector<int>{1, 1, 0}));
  const QImage shot = Grab(area);
  EXPECT_EQ(At(shot, 40, 9), At(Layer().images()->headerFaces, 4, 9));
  EXPECT_EQ(At(shot, 200, 9), At(Layer().images()->headerFaces, 1, 9));
  // The mouse goes: nothing hot or pressed.
  LeaveWidget(area);
  for (const char* p : {"HDINDEX", "HMINDEX"}) EXPECT_EQ(Prop(area, p), -1) << p;
  EXPECT_EQ(r.headerLook[1], 0);
}

TEST_F(QtControls, AProgressBarAtZeroHalfAndFull) {
  QDialog dlg;
  auto* bar = new QProgressBar(&dlg);
  bar->setRange(0, 100);
  bar->setGeometry(0, 0, 103, 14);
  dlg.show();
  ASSERT_EQ(SkinWindow(&dlg), 1);
  const struct {
    int value, filled;
  } cases[] = {{0, 0}, {50, 50}, {100, 101}};
  for (const auto& c : cases) {
    bar->setValue(c.value);
    const QImage shot = Grab(bar);
    int filled = 0;
    for (int x = 0; x < 103; ++x) filled += At(shot, x, 7) == kProgressColour ? 1 : 0;
    EXPECT_EQ(filled, c.filled) << c.value;
    EXPECT_EQ(At(shot, 0, 0), kFrameColour);
  }
  // An empty range fills nothing.
  bar->setRange(0, 0);
  int filled = 0;
  const QImage shot = Grab(bar);
  for (int x = 0; x < 103; ++x) filled += At(shot, x, 7) == kProgressColour ? 1 : 0;
  EXPECT_EQ(filled, 0);
}

TEST_F(QtControls, ASunkenTwoPixelEdgeShowsOneRingOfTheFrameColour) {
  QDialog dlg;
  auto* frame = new QFrame(&dlg);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(2);
  frame->setGeometry(10, 10, 60, 40);
  QPalette pal = frame->palette();
  pal.setColor(frame->backgroundRole(), QColor(0x12, 0x34, 0x56));
  frame->setPalette(pal);
  auto* list = new QListView(&dlg);  // a data list: its own two frames
  list->setGeometry(80, 10, 60, 40);
  dlg.show();
  ASSERT_EQ(SkinWindow(&dlg), 1);
  QImage shot = Grab(frame);
  EXPECT_EQ(At(shot, 0, 20), kFrameColour);
  EXPECT_EQ(At(shot, 1, 20), 0x563412u) << "the rest of the edge in the client's colour";
  EXPECT_EQ(At(shot, 30, 39), kFrameColour);
  frame->setEnabled(false);
  shot = Grab(frame);
  EXPECT_EQ(At(shot, 0, 20), kFrameColourDisabled);
  shot = Grab(list);
  EXPECT_EQ(At(shot, 0, 20), kFrameColour);
  EXPECT_EQ(At(shot, 1, 20), kWhite);
}

}  // namespace
