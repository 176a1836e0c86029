#pragma once
// A label: a caption in a font and colour, with a transparent (BackStyle 0) or opaque
// background, drawn over whatever its container shows (a picture box's image included).
// With AutoSize the label takes the size of its caption (Width and Height follow the caption
// and font; with WordWrap the width stays and the height follows). Without AutoSize the caption
// breaks into lines at the label's width and what does not fit is cut off. Positions and font
// size may be fractional.
#include "platform/forms/Control.h"

namespace tw::forms {

class Label : public Control {
 public:
  Label(Form* form, QString name);

  QString caption() const;
  void setCaption(const QString& c);
  int alignment() const;              // 0 left, 1 right, 2 centre
  void setAlignment(int a);
  bool autoSize() const;
  void setAutoSize(bool on);
  bool wordWrap() const;
  void setWordWrap(bool on);
  // With UseMnemonic an "&" in the caption underlines the character after it ("&&" shows one
  // "&"); without it the caption shows as it stands.
  bool useMnemonic() const;
  void setUseMnemonic(bool on);
  int backStyle() const;              // 0 transparent, 1 opaque
  void setBackStyle(int s);
  Colour backColor() const;
  void setBackColor(Colour c);
  Colour foreColor() const;
  void setForeColor(Colour c);
  int borderStyle() const;            // 0 none, 1 fixed single
  void setBorderStyle(int s);

  StdFont font() const;
  void setFont(const StdFont& f);
  QString fontName() const;
  void setFontName(const QString& n);
  float fontSize() const;
  void setFontSize(float s);
  bool fontBold() const;
  void setFontBold(bool b);
  bool fontItalic() const;
  void setFontItalic(bool i);
  bool fontUnderline() const;
  void setFontUnderline(bool u);
  bool fontStrikethru() const;
  void setFontStrikethru(bool s);

  // Internal: what the widget paints.
  void paint(QPainter& p, const QRectF& rect) const;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetState() override;
  void copyFrom(const Control& other) override;
  int focusPolicy() const override;

 private:
  struct State {
    QString caption;
    int alignment = 0;
    bool autoSize = false;
    bool wordWrap = false;
    bool useMnemonic = false;
    int backStyle = 1;
    Colour backColor = 0xF0F0F0;
    Colour foreColor = 0;
    int borderStyle = 0;
    StdFont font;
  };
  void fit();
  void update();
  State s_;
};

}  // namespace tw::forms
