#include "platform/forms/Label.h"

#include <QPainter>
#include <QWidget>

#include "platform/forms/EventBridge.h"
#include "platform/forms/TextLook.h"

namespace tw::forms {
namespace {

class LabelWidget : public KeepsMouse<QWidget> {
 public:
  LabelWidget(Label* label, QWidget* parent) : KeepsMouse(parent), label_(label) {
    setAttribute(Qt::WA_NoSystemBackground);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    label_->paint(p, QRectF(rect()));
  }

 private:
  Label* label_;
};

}  // namespace

Label::Label(Form* form, QString name) : Control(form, std::move(name)) {}

void Label::resetState() {
  Control::resetState();
  s_ = State();
}

void Label::copyFrom(const Control& other) {
  Control::copyFrom(other);
  s_ = static_cast<const Label&>(other).s_;
}

int Label::focusPolicy() const { return Qt::NoFocus; }

QWidget* Label::createWidget(QWidget* parent) { return new LabelWidget(this, parent); }

void Label::paint(QPainter& p, const QRectF& rect) const {
  if (s_.backStyle == 1) p.fillRect(rect, ToQColor(s_.backColor));
  QRectF inner = rect;
  if (s_.borderStyle == 1) {
    p.setPen(Qt::black);
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    inner = rect.adjusted(1, 1, -1, -1);
  }
  // A label of fixed size breaks its caption into lines at its width (what does not fit below
  // is cut off); an autosized one takes the caption's size, and wraps only with WordWrap.
  PaintCaption(p, inner, s_.caption, s_.font, s_.foreColor, s_.alignment, s_.wordWrap || !s_.autoSize,
               s_.useMnemonic);
}

void Label::update() {
  if (widget_) widget_->update();
}

void Label::fit() {
  if (!s_.autoSize) {
    update();
    return;
  }
  const double border = s_.borderStyle == 1 ? 2 : 0;
  const QString shown = s_.useMnemonic ? WithoutMnemonics(s_.caption) : s_.caption;
  QSizeF size = CaptionSize(shown, s_.font, s_.wordWrap ? rect_.width() - border : 0);
  QRectF r = rect_;
  r.setSize(QSizeF(size.width() + border, size.height() + border));
  setPixelRect(r);
  update();
}

QString Label::caption() const { touch(); return s_.caption; }
void Label::setCaption(const QString& c) { touch(); s_.caption = c; fit(); }
int Label::alignment() const { touch(); return s_.alignment; }
void Label::setAlignment(int a) { touch(); s_.alignment = a; update(); }
bool Label::autoSize() const { touch(); return s_.autoSize; }
void Label::setAutoSize(bool on) { touch(); s_.autoSize = on; fit(); }
bool Label::wordWrap() const { touch(); return s_.wordWrap; }
void Label::setWordWrap(bool on) { touch(); s_.wordWrap = on; fit(); }
bool Label::useMnemonic() const { touch(); return s_.useMnemonic; }
void Label::setUseMnemonic(bool on) { touch(); s_.useMnemonic = on; fit(); }
int Label::backStyle() const { touch(); return s_.backStyle; }
void Label::setBackStyle(int s) { touch(); s_.backStyle = s; update(); }
Colour Label::backColor() const { touch(); return s_.backColor; }
void Label::setBackColor(Colour c) { touch(); s_.backColor = c; update(); }
Colour Label::foreColor() const { touch(); return s_.foreColor; }
void Label::setForeColor(Colour c) { touch(); s_.foreColor = c; update(); }
int Label::borderStyle() const { touch(); return s_.borderStyle; }
void Label::setBorderStyle(int s) { touch(); s_.borderStyle = s; fit(); }

StdFont Label::font() const { touch(); return s_.font; }
void Label::setFont(const StdFont& f) { touch(); s_.font = f; fit(); }
QString Label::fontName() const { touch(); return s_.font.name; }
void Label::setFontName(const QString& n) { touch(); s_.font.name = n; fit(); }
float Label::fontSize() const { touch(); return s_.font.size; }
void Label::setFontSize(float v) { touch(); s_.font.size = v; fit(); }
bool Label::fontBold() const { touch(); return s_.font.bold; }
void Label::setFontBold(bool b) { touch(); s_.font.bold = b; fit(); }
bool Label::fontItalic() const { touch(); return s_.font.italic; }
void Label::setFontItalic(bool i) { touch(); s_.font.italic = i; fit(); }
bool Label::fontUnderline() const { touch(); return s_.font.underline; }
void Label::setFontUnderline(bool u) { touch(); s_.font.underline = u; fit(); }
bool Label::fontStrikethru() const { touch(); return s_.font.strikethrough; }
void Label::setFontStrikethru(bool v) { touch(); s_.font.strikethrough = v; fit(); }

}  // namespace tw::forms
