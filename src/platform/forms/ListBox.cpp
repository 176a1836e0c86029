#include "platform/forms/ListBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include "platform/core/Error.h"
#include "platform/forms/RowListWidget.h"

namespace tw::forms {
namespace {

QStringList Texts(const ItemList& items) {
  QStringList texts;
  texts.reserve(items.count());
  for (int i = 0; i < items.count(); ++i) texts << items.at(i).text;
  return texts;
}

}  // namespace

// ------------------------------------------------------------------ common

void ListControl::resetState() {
  Control::resetState();
  ls_ = State();
}

void ListControl::copyFrom(const Control& o) {
  Control::copyFrom(o);
  ls_ = static_cast<const ListControl&>(o).ls_;
}

void ListControl::checkIndex(int index) const {
  if (index < 0 || index >= ls_.items.count()) throw VbError(381, "Invalid property array index");
}

void ListControl::AddItem(const QString& item, int index) {
  touch();
  const int at = ls_.items.add(item, index, ls_.sorted);
  ls_.newIndex = at;
  if (ls_.listIndex >= at) ++ls_.listIndex;
  syncRow(RowChange::Inserted, at);
}

void ListControl::AddItems(const QStringList& items) {
  touch();
  if (items.isEmpty()) return;
  int selected = ls_.listIndex;
  ls_.newIndex = ls_.items.addAll(std::vector<QString>(items.begin(), items.end()), ls_.sorted, selected);
  ls_.listIndex = selected;
  syncWidget();
}

void ListControl::RemoveItem(int index) {
  touch();
  ls_.items.remove(index);
  if (ls_.listIndex == index) {
    ls_.listIndex = -1;
    selectionChanged();
  } else if (ls_.listIndex > index) {
    --ls_.listIndex;
  }
  ls_.newIndex = -1;
  syncRow(RowChange::Removed, index);
}

void ListControl::Clear() {
  touch();
  ls_.items.clear();
  ls_.listIndex = -1;
  ls_.newIndex = -1;
  selectionChanged();
  syncRow(RowChange::Cleared, -1);
}

void ListControl::syncRow(RowChange, int) { syncWidget(); }

int ListControl::listCount() const { touch(); return ls_.items.count(); }

QString ListControl::list(int index) const {
  touch();
  if (index < -1) throw VbError(381, "Invalid property array index");
  if (index == -1) index = ls_.listIndex;
  if (index < 0 || index >= ls_.items.count()) return {};
  return ls_.items.at(index).text;
}

void ListControl::setList(int index, const QString& text) {
  touch();
  checkIndex(index);
  ls_.items.at(index).text = text;
  syncRow(RowChange::Renamed, index);
}

int ListControl::itemData(int index) const {
  touch();
  checkIndex(index);
  return ls_.items.at(index).itemData;
}

void ListControl::setItemData(int index, int value) {
  touch();
  checkIndex(index);
  ls_.items.at(index).itemData = value;
}

int ListControl::newIndex() const { touch(); return ls_.newIndex; }
int ListControl::listIndex() const { touch(); return ls_.listIndex; }

void ListControl::setListIndex(int index) {
  touch();
  if (index < -1 || index >= ls_.items.count()) throw VbError(kErrInvalidProperty);
  const bool changed = index != ls_.listIndex;
  ls_.listIndex = index;
  if (changed) selectionChanged();
  syncWidget();
  if (index >= 0 && onClick && !eventsHeld()) onClick();
}

void ListControl::userPick(int index) {
  touch();
  if (!enabled_) return;
  setListIndex(index);
}

bool ListControl::sorted() const { touch(); return ls_.sorted; }
void ListControl::setSorted(bool on) {
  touch();
  ls_.sorted = on;
  if (on) ls_.items.sort();
  syncWidget();
}
Colour ListControl::backColor() const { touch(); return ls_.backColor; }
void ListControl::setBackColor(Colour c) { touch(); ls_.backColor = c; syncWidget(); }
Colour ListControl::foreColor() const { touch(); return ls_.foreColor; }
void ListControl::setForeColor(Colour c) { touch(); ls_.foreColor = c; syncWidget(); }
StdFont ListControl::font() const { touch(); return ls_.font; }
void ListControl::setFont(const StdFont& f) { touch(); ls_.font = f; syncWidget(); }

namespace {

void ApplyColours(QWidget* w, Colour back, Colour fore, const StdFont& font) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, ToQColor(back));
  pal.setColor(QPalette::Text, ToQColor(fore));
  w->setPalette(pal);
  w->setFont(font.toQFont());
}

}  // namespace

// ------------------------------------------------------------------ list box

void ListBox::resetState() {
  ListControl::resetState();
  topIndex_ = 0;
}

QWidget* ListBox::createWidget(QWidget* parent) {
  // The bridge goes with the control: a widget that outlives it reports to nobody.
  auto* w = new RowListWidget(parent, [this, alive = QPointer<QObject>(bridge())](QWidget* from) {
    if (alive && widget_ == from) userDblClick();
  });
  QObject::connect(w, &QListWidget::currentRowChanged, bridge(), [this, w](int row) {
    if (widget_ != w || syncing_ || row < 0) return;
    userPick(row);
  });
  return w;
}

void ListBox::syncWidget() {
  auto* w = static_cast<QListWidget*>(widget_);
  if (!w) return;
  syncing_ = true;
  if (w->count() != ls_.items.count()) {
    w->clear();
    w->addItems(Texts(ls_.items));
  } else {
    for (int i = 0; i < ls_.items.count(); ++i) w->item(i)->setText(ls_.items.at(i).text);
  }
  w->setCurrentRow(ls_.listIndex);
  ApplyColours(w, ls_.backColor, ls_.foreColor, ls_.font);
  syncing_ = false;
}

int ListControl::RowsBefore(RowChange change, int now) {
  return now + (change == RowChange::Inserted ? -1 : change == RowChange::Removed ? 1 : 0);
}

void ListBox::syncRow(RowChange change, int at) {
  auto* w = static_cast<QListWidget*>(widget_);
  if (!w) return;
  // The widget holds the rows as they were before this change, or it is rebuilt.
  const int before = RowsBefore(change, ls_.items.count());
  if (change != RowChange::Cleared && w->count() != before) {
    syncWidget();
    return;
  }
  syncing_ = true;
  switch (change) {
    case RowChange::Inserted: w->insertItem(at, ls_.items.at(at).text); break;
    case RowChange::Removed: delete w->takeItem(at); break;
    case RowChange::Cleared: w->clear(); break;
    case RowChange::Renamed: w->item(at)->setText(ls_.items.at(at).text); break;
  }
  if (w->currentRow() != ls_.listIndex) w->setCurrentRow(ls_.listIndex);
  syncing_ = false;
}

int ListBox::topIndex() const { touch(); return topIndex_; }
void ListBox::setTopIndex(int index) {
  touch();
  if (index < 0 || (index >= ls_.items.count() && ls_.items.count() > 0))
    throw VbError(kErrInvalidProperty);
  topIndex_ = index;
  if (auto* w = static_cast<QListWidget*>(widget_); w && w->item(index))
    w->scrollToItem(w->item(index), QAbstractItemView::PositionAtTop);
}
bool ListBox::selected(int index) const {
  touch();
  checkIndex(index);
  return ls_.listIndex == index;
}
void ListBox::setSelected(int index, bool on) {
  touch();
  checkIndex(index);
  if (on) setListIndex(index);
  else if (ls_.listIndex == index) setListIndex(-1);
}
QString ListBox::text() const { return list(-1); }

// ------------------------------------------------------------------ combo box

void ComboBox::resetState() {
  ListControl::resetState();
  style_ = 0;
  text_.clear();
}

void ComboBox::copyFrom(const Control& o) {
  ListControl::copyFrom(o);
  const auto& c = static_cast<const ComboBox&>(o);
  style_ = c.style_;
  text_ = c.text_;
}

QWidget* ComboBox::createWidget(QWidget* parent) {
  auto* w = new QComboBox(parent);
  w->setInsertPolicy(QComboBox::NoInsert);
  QObject::connect(w, qOverload<int>(&QComboBox::activated), bridge(), [this, w](int row) {
    if (widget_ != w || syncing_ || row < 0) return;
    userPick(row);
  });
  QObject::connect(w, &QComboBox::editTextChanged, bridge(), [this, w](const QString& t) {
    if (widget_ != w || syncing_ || t == text_) return;
    userType(t);
  });
  w->view()->installEventFilter(bridge());
  return w;
}

bool ComboBox::filterEvent(QObject* watched, QEvent* event) {
  auto* w = static_cast<QComboBox*>(widget_);
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (w && key && watched == w->view()) return ListControl::filterEvent(w, event);
  return ListControl::filterEvent(watched, event);
}

void ComboBox::syncWidget() {
  auto* w = static_cast<QComboBox*>(widget_);
  if (!w) return;
  syncing_ = true;
  w->setEditable(style_ != 2);
  // The edit field takes the keys as typed: no row's text is filled in ahead of the typing.
  if (w->isEditable() && w->completer()) w->setCompleter(nullptr);
  if (w->count() != ls_.items.count()) {
    w->clear();
    w->addItems(Texts(ls_.items));
  } else {
    for (int i = 0; i < ls_.items.count(); ++i) w->setItemText(i, ls_.items.at(i).text);
  }
  w->setCurrentIndex(ls_.listIndex);
  if (style_ != 2) w->setEditText(text_);
  ApplyColours(w, ls_.backColor, ls_.foreColor, ls_.font);
  syncing_ = false;
}

void ComboBox::syncRow(RowChange change, int at) {
  auto* w = static_cast<QComboBox*>(widget_);
  if (!w) return;
  const int before = RowsBefore(change, ls_.items.count());
  if (change != RowChange::Cleared && w->count() != before) {
    syncWidget();
    return;
  }
  syncing_ = true;
  switch (change) {
    case RowChange::Inserted: w->insertItem(at, ls_.items.at(at).text); break;
    case RowChange::Removed: w->removeItem(at); break;
    case RowChange::Cleared: w->clear(); break;
    case RowChange::Renamed: w->setItemText(at, ls_.items.at(at).text); break;
  }
  // The widget may have picked a row of its own (the first row added to an empty box).
  if (w->currentIndex() != ls_.listIndex) w->setCurrentIndex(ls_.listIndex);
  if (style_ != 2 && w->currentText() != text_) w->setEditText(text_);
  syncing_ = false;
}

void ComboBox::selectionChanged() {
  if (ls_.listIndex >= 0) text_ = ls_.items.at(ls_.listIndex).text;
  else if (style_ == 2) text_.clear();
}

int ComboBox::style() const { touch(); return style_; }
void ComboBox::setStyle(int s) { touch(); style_ = s; syncWidget(); }
QString ComboBox::text() const { touch(); return text_; }

void ComboBox::setText(const QString& t) {
  touch();
  if (style_ == 2) {
    const int i = ls_.items.find(t);
    if (i < 0) throw VbError(383, "'Text' property is read-only");
    ls_.listIndex = i;
    text_ = t;
    syncWidget();
    return;
  }
  const bool changed = t != text_;
  text_ = t;
  ls_.listIndex = ls_.items.find(t);
  syncWidget();
  if (changed && onChange && !eventsHeld()) onChange();
}

bool ComboBox::droppedDown() const {
  touch();
  auto* w = static_cast<QComboBox*>(widget_);
  return w && w->view() && w->view()->isVisible();
}

void ComboBox::setDroppedDown(bool open) {
  touch();
  auto* w = static_cast<QComboBox*>(widget_);
  if (!w) return;
  if (open) w->showPopup();
  else w->hidePopup();
}

void ComboBox::userType(const QString& t) {
  touch();
  if (!enabled_ || style_ == 2) return;
  setText(t);
}

}  // namespace tw::forms
