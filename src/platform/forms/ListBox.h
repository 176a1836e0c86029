#pragma once
// List boxes and combo boxes.
//
// Common: AddItem (sorted lists insert in order without regard to case and keep duplicates,
// after their equals), RemoveItem, Clear, ListCount, List(i), ItemData(i), NewIndex,
// ListIndex (−1: nothing selected). Setting ListIndex to an item raises Click (also when it
// is already selected); setting −1 raises nothing. Adding or removing items above the selected
// one keeps the same item selected. A double click with the left button on a row of a list
// box, through the widget, raises DblClick every time, the selected row too (after Click when
// it selects the row).
//
// ComboBox: Style 0 drop-down combo and 1 simple combo have an editable Text; style 2 is a
// drop-down list whose Text is the selected item (setting another text is error 383). A pick
// from the list (userPick or setting ListIndex) sets Text and raises Click, not Change; typing
// (userType or setting Text) raises Change, not Click.
#include "platform/forms/Control.h"
#include "platform/forms/ItemList.h"

namespace tw::forms {

class ListControl : public Control {
 public:
  void AddItem(const QString& item, int index = -1);
  // AddItem(item) for every item in turn, with one update of the widget: long lists fill fast.
  void AddItems(const QStringList& items);
  void RemoveItem(int index);
  void Clear();
  int listCount() const;
  QString list(int index) const;        // "" past the end; error 381 below −1
  void setList(int index, const QString& text);
  int itemData(int index) const;
  void setItemData(int index, int value);
  int newIndex() const;
  int listIndex() const;
  void setListIndex(int index);
  bool sorted() const;
  void setSorted(bool on);
  Colour backColor() const;
  void setBackColor(Colour c);
  Colour foreColor() const;
  void setForeColor(Colour c);
  StdFont font() const;
  void setFont(const StdFont& f);

  // --- acting as the user: choosing an item (Click) ---
  void userPick(int index);

 protected:
  using Control::Control;
  void resetState() override;
  void copyFrom(const Control& other) override;
  bool clickOnRelease() const override { return false; }
  // The selection changed; the combo box updates its text.
  virtual void selectionChanged() {}
  // Brings the whole widget up to date (rows, selection, colours, font).
  virtual void syncWidget() = 0;
  // Brings the widget up to date after one change of the items: a row inserted at `at`, a row
  // removed from `at`, every row removed, the text of row `at` changed. The widget is touched
  // for that row only (and the selection); the base class falls back on syncWidget().
  enum class RowChange { Inserted, Removed, Cleared, Renamed };
  // How many rows the widget held before a row change left `now` rows in the list.
  static int RowsBefore(RowChange change, int now);
  virtual void syncRow(RowChange change, int at);
  void checkIndex(int index) const;

  struct State {
    ItemList items;
    bool sorted = false;
    int listIndex = -1;
    int newIndex = -1;
    Colour backColor = 0xFFFFFF;
    Colour foreColor = 0;
    StdFont font;
  };
  State ls_;
  bool syncing_ = false;
};

class ListBox : public ListControl {
 public:
  ListBox(Form* form, QString name) : ListControl(form, std::move(name)) {}
  int topIndex() const;
  void setTopIndex(int index);
  bool selected(int index) const;
  void setSelected(int index, bool on);
  QString text() const;  // the selected item's text

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void applyState() override { syncWidget(); }
  void syncWidget() override;
  void syncRow(RowChange change, int at) override;
  void resetState() override;

 private:
  int topIndex_ = 0;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form* form, QString name) : ListControl(form, std::move(name)) {}
  int style() const;  // 0 drop-down combo, 1 simple combo, 2 drop-down list
  void setStyle(int s);
  QString text() const;
  void setText(const QString& t);
  // Whether the drop-down list is open; opening it shows the rows under the box (a box without
  // rows opens nothing), also for a box that is itself hidden.
  bool droppedDown() const;
  void setDroppedDown(bool open);
  std::function<void()> onChange;

  // --- acting as the user: typing replaces the text (Change) ---
  void userType(const QString& text);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void applyState() override { syncWidget(); }
  void syncWidget() override;
  void syncRow(RowChange change, int at) override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  void selectionChanged() override;
  // The keys typed in the dropped list are the box's (its list is a window of its own).
  bool filterEvent(QObject* watched, QEvent* event) override;

 private:
  int style_ = 0;
  QString text_;
};

}  // namespace tw::forms
