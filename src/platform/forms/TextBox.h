#pragma once
// A text box: Text (Change fires whenever it changes, by the user or by code), MultiLine,
// ScrollBars, Locked, MaxLength, SelStart/SelLength/SelText, Alignment, colours and font.
#include "platform/forms/Control.h"

namespace tw::forms {

class TextBox : public Control {
 public:
  TextBox(Form* form, QString name);

  QString text() const;
  void setText(const QString& t);
  bool multiLine() const;
  void setMultiLine(bool on);
  // A multi-line box's scroll bars: 0 none, 1 horizontal, 2 vertical, 3 both. With a
  // horizontal bar its lines do not wrap; without one they wrap at the box's width. A
  // single-line box has none.
  int scrollBars() const;
  void setScrollBars(int bars);
  bool locked() const;
  void setLocked(bool on);
  int maxLength() const;
  void setMaxLength(int n);  // 0: no limit
  int selStart() const;
  void setSelStart(int pos);  // past the end: at the end; SelLength becomes 0
  int selLength() const;
  void setSelLength(int n);
  QString selText() const;
  void setSelText(const QString& t);  // replaces the selection; the caret goes after it
  int alignment() const;
  void setAlignment(int a);
  int borderStyle() const;
  void setBorderStyle(int s);
  Colour backColor() const;
  void setBackColor(Colour c);
  Colour foreColor() const;
  void setForeColor(Colour c);
  StdFont font() const;
  void setFont(const StdFont& f);

  std::function<void()> onChange;

  // --- acting as the user: typed text replaces the selection (Change) ---
  void userType(const QString& text);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void applyState() override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  bool clickOnRelease() const override { return false; }
  void applyFocusPolicy(int policy) override;

 private:
  struct State {
    QString text;
    bool multiLine = false, locked = false;
    int maxLength = 0, selStart = 0, selLength = 0, alignment = 0, borderStyle = 1;
    int scrollBars = 0;
    Colour backColor = 0xFFFFFF, foreColor = 0;
    StdFont font;
  };
  void changeText(const QString& t);
  void takeSelection();
  State s_;
  bool syncing_ = false;
  QWidget* editor_ = nullptr;
};

// A one-line box holds no line break: of the text an edit put into it (before the caret
// `caretAfter`), only what comes before the first line break is kept, as the system's one-line
// edit box pastes the first line only. Returns the text to keep and, in `caret`, the caret's
// place after it; text that got no line break comes back unchanged.
QString OneLineEdit(const QString& before, const QString& after, int caretAfter, int* caret = nullptr);

}  // namespace tw::forms
