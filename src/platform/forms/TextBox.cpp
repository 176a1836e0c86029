#include "platform/forms/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/core/Error.h"

namespace tw::forms {

TextBox::TextBox(Form* form, QString name) : Control(form, std::move(name)) {}

void TextBox::resetState() {
  Control::resetState();
  s_ = State();
}

void TextBox::copyFrom(const Control& o) {
  Control::copyFrom(o);
  s_ = static_cast<const TextBox&>(o).s_;
}

QWidget* TextBox::createWidget(QWidget* parent) {
  // A holder whose one child is a line editor or a multi-line editor (MultiLine may change).
  auto* holder = new QWidget(parent);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  editor_ = nullptr;
  return holder;
}

namespace {

// The editor's selection as (start, length); with nothing selected, the caret and 0.
std::pair<int, int> EditorSelection(QWidget* editor) {
  if (auto* e = qobject_cast<QLineEdit*>(editor)) {
    if (e->hasSelectedText()) return {e->selectionStart(), int(e->selectedText().size())};
    return {e->cursorPosition(), 0};
  }
  if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) {
    const QTextCursor c = m->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
  }
  return {0, 0};
}

void SetEditorSelection(QWidget* editor, int start, int length) {
  if (EditorSelection(editor) == std::pair(start, length)) return;  // the caret stays as it is
  if (auto* e = qobject_cast<QLineEdit*>(editor)) {
    if (length > 0) e->setSelection(start, length);
    else e->setCursorPosition(start);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) {
    // The editor counts a line break as one character, so its text may be the shorter.
    const int end = std::max(0, m->document()->characterCount() - 1);
    QTextCursor c = m->textCursor();
    c.setPosition(std::min(start, end));
    c.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
    m->setTextCursor(c);
  }
}

}  // namespace

QString OneLineEdit(const QString& before, const QString& after, int caretAfter, int* caret) {
  // The edit put its text just before the caret; what follows the caret was there before.
  qsizetype tail = std::clamp<qsizetype>(after.size() - caretAfter, 0, after.size());
  qsizetype alike = 0;
  while (alike < before.size() && alike < after.size() &&
         before[before.size() - 1 - alike] == after[after.size() - 1 - alike])
    ++alike;
  tail = std::min(tail, alike);
  qsizetype head = 0;
  while (head < before.size() - tail && head < after.size() - tail && before[head] == after[head]) ++head;
  const QString inserted = after.mid(head, after.size() - head - tail);
  qsizetype cut = 0;
  while (cut < inserted.size() && inserted[cut] != QLatin1Char('\r') && inserted[cut] != QLatin1Char('\n'))
    ++cut;
  if (caret) *caret = int(head + cut);
  if (cut == inserted.size()) return after;
  return after.left(head) + inserted.left(cut) + after.right(tail);
}

void TextBox::applyState() {
  if (!widget_) return;
  syncing_ = true;
  const bool wantMulti = s_.multiLine;
  if (!editor_ || (qobject_cast<QPlainTextEdit*>(editor_) != nullptr) != wantMulti) {
    delete editor_;
    if (wantMulti) {
      auto* e = new QPlainTextEdit(widget_);
      QObject::connect(e, &QPlainTextEdit::textChanged, bridge(), [this, e] {
        if (editor_ != e || syncing_) return;
        changeText(e->toPlainText());
      });
      QObject::connect(e, &QPlainTextEdit::cursorPositionChanged, bridge(), [this, e] {
        if (editor_ == e && !syncing_) takeSelection();
      });
      QObject::connect(e, &QPlainTextEdit::selectionChanged, bridge(), [this, e] {
        if (editor_ == e && !syncing_) takeSelection();
      });
      editor_ = e;
    } else {
      auto* e = new QLineEdit(widget_);
      QObject::connect(e, &QLineEdit::textEdited, bridge(), [this, e](const QString& t) {
        if (editor_ != e || syncing_) return;
        int caret = 0;
        const QString line = OneLineEdit(s_.text, t, e->cursorPosition(), &caret);
        if (line != t) {
          // Pasted or dropped lines: the box keeps the first, with the caret after it.
          syncing_ = true;
          e->setText(line);
          e->setCursorPosition(caret);
          syncing_ = false;
        }
        changeText(line);
      });
      QObject::connect(e, &QLineEdit::cursorPositionChanged, bridge(), [this, e] {
        if (editor_ == e && !syncing_) takeSelection();
      });
      QObject::connect(e, &QLineEdit::selectionChanged, bridge(), [this, e] {
        if (editor_ == e && !syncing_) takeSelection();
      });
      editor_ = e;
    }
    editor_->installEventFilter(bridge());
    widget_->layout()->addWidget(editor_);
    widget_->setFocusProxy(editor_);  // SetFocus puts the caret in the editor
  }
  if (auto* e = qobject_cast<QLineEdit*>(editor_)) {
    if (e->text() != s_.text) e->setText(s_.text);
    e->setReadOnly(s_.locked);
    // Setting the limit puts the text in again and so empties the editor's undo history: only
    // a new limit is set.
    const int limit = s_.maxLength > 0 ? s_.maxLength : 32767;
    if (e->maxLength() != limit) e->setMaxLength(limit);
    e->setAlignment(s_.alignment == 1 ? Qt::AlignRight : s_.alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    e->setFrame(s_.borderStyle == 1);
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(editor_)) {
    if (m->toPlainText() != s_.text) m->setPlainText(s_.text);
    m->setReadOnly(s_.locked);
    const bool across = (s_.scrollBars & 1) != 0, down = (s_.scrollBars & 2) != 0;
    m->setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    m->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }
  SetEditorSelection(editor_, s_.selStart, s_.selLength);
  QPalette pal = editor_->palette();
  pal.setColor(QPalette::Base, ToQColor(s_.backColor));
  pal.setColor(QPalette::Text, ToQColor(s_.foreColor));
  editor_->setPalette(pal);
  editor_->setFont(s_.font.toQFont());
  syncing_ = false;
  updateTabOrder();
}

// The user moved the caret or the selection: SelStart and SelLength follow it.
void TextBox::takeSelection() {
  const auto [start, length] = EditorSelection(editor_);
  const int size = int(s_.text.size());
  s_.selStart = std::clamp(start, 0, size);
  s_.selLength = std::clamp(length, 0, size - s_.selStart);
}

void TextBox::applyFocusPolicy(int policy) {
  if (!widget_) return;
  widget_->setFocusPolicy(Qt::NoFocus);
  if (editor_) editor_->setFocusPolicy(Qt::FocusPolicy(policy));
}

void TextBox::changeText(const QString& t) {
  QString v = t;
  if (s_.maxLength > 0 && v.size() > s_.maxLength && !s_.multiLine) v.truncate(s_.maxLength);
  if (v == s_.text) return;
  s_.text = v;
  // The caret is where the typing left it.
  takeSelection();
  applyState();
  if (onChange && !eventsHeld()) onChange();
}

QString TextBox::text() const { touch(); return s_.text; }
void TextBox::setText(const QString& t) {
  touch();
  s_.selStart = 0;
  s_.selLength = 0;
  // Code may set any length; MaxLength only limits typing.
  if (t == s_.text) {
    applyState();
    return;
  }
  s_.text = t;
  applyState();
  if (onChange && !eventsHeld()) onChange();
}
bool TextBox::multiLine() const { touch(); return s_.multiLine; }
void TextBox::setMultiLine(bool on) { touch(); s_.multiLine = on; applyState(); }
int TextBox::scrollBars() const { touch(); return s_.scrollBars; }
void TextBox::setScrollBars(int bars) {
  touch();
  if (bars < 0 || bars > 3) throw VbError(kErrInvalidProperty);
  s_.scrollBars = bars;
  applyState();
}
bool TextBox::locked() const { touch(); return s_.locked; }
void TextBox::setLocked(bool on) { touch(); s_.locked = on; applyState(); }
int TextBox::maxLength() const { touch(); return s_.maxLength; }
void TextBox::setMaxLength(int n) {
  touch();
  if (n < 0) throw VbError(kErrInvalidProperty);
  s_.maxLength = n;
  applyState();
}
int TextBox::selStart() const { touch(); return s_.selStart; }
void TextBox::setSelStart(int pos) {
  touch();
  if (pos < 0) throw VbError(kErrInvalidProperty);
  s_.selStart = std::min<int>(pos, int(s_.text.size()));
  s_.selLength = 0;
  applyState();
}
int TextBox::selLength() const { touch(); return s_.selLength; }
void TextBox::setSelLength(int n) {
  touch();
  if (n < 0) throw VbError(kErrInvalidProperty);
  s_.selLength = std::min<int>(n, int(s_.text.size()) - s_.selStart);
  applyState();
}
QString TextBox::selText() const { touch(); return s_.text.mid(s_.selStart, s_.selLength); }
void TextBox::setSelText(const QString& t) {
  touch();
  QString v = s_.text;
  v.replace(s_.selStart, s_.selLength, t);
  const int caret = s_.selStart + int(t.size());
  const bool changed = v != s_.text;
  s_.text = v;
  s_.selStart = caret;
  s_.selLength = 0;
  applyState();
  if (changed && onChange && !eventsHeld()) onChange();
}
int TextBox::alignment() const { touch(); return s_.alignment; }
void TextBox::setAlignment(int a) { touch(); s_.alignment = a; applyState(); }
int TextBox::borderStyle() const { touch(); return s_.borderStyle; }
void TextBox::setBorderStyle(int s) { touch(); s_.borderStyle = s; applyState(); }
Colour TextBox::backColor() const { touch(); return s_.backColor; }
void TextBox::setBackColor(Colour c) { touch(); s_.backColor = c; applyState(); }
Colour TextBox::foreColor() const { touch(); return s_.foreColor; }
void TextBox::setForeColor(Colour c) { touch(); s_.foreColor = c; applyState(); }
StdFont TextBox::font() const { touch(); return s_.font; }
void TextBox::setFont(const StdFont& f) { touch(); s_.font = f; applyState(); }

void TextBox::userType(const QString& t) {
  touch();
  if (!enabled_ || s_.locked) return;
  QString insert = t;
  if (s_.maxLength > 0 && !s_.multiLine) {
    const int room = s_.maxLength - (int(s_.text.size()) - s_.selLength);
    insert.truncate(std::max(0, room));
  }
  setSelText(insert);
}

}  // namespace tw::forms
