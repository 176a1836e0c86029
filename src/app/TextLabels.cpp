#include "app/TextLabels.h"

#include "app/CDC1.h"
#include "app/SharedState.h"
#include "document/model/TextItemDefaults.h"
#include "text/CDC2.h"

namespace tw::app {
namespace {

// One label of a text item as ResetTextLabels leaves it.
void Reset(forms::Label& label, const document::TextItemRecord& item, int32_t colour,
           double left, double top) {
  label.setVisible(false);
  forms::StdFont font = label.font();
  font.name = item.fontName;
  font.size = item.fontSize;
  font.bold = item.bold;
  font.italic = item.italic;
  font.underline = item.underline;
  label.setFont(font);
  label.setCaption(item.caption);
  label.setForeColor(static_cast<forms::Colour>(colour));
  label.setLeft(left);
  label.setTop(top);
}

}  // namespace

void ResetTextLabels() {
  CDC1& f = Cdc1();
  SharedState& s = Shared();
  for (int i = 0; i < 50; ++i) {
    for (int layer = 0; layer < 2; ++layer) {
      const document::TextItemRecord item = document::DefaultTextItem(layer, i);
      forms::Label& text = layer == 0 ? f.Lab0[i] : f.Lab1[i];
      forms::Label& shadow = layer == 0 ? f.SLab0[i] : f.SLab1[i];
      const auto top = static_cast<int16_t>(20 * i);
      Reset(text, item, item.foreColor, 10, top);
      s.ShadowOffX[layer][i] = item.shadowOffX;
      s.ShadowOffY[layer][i] = item.shadowOffY;
      // The shadow's place is the text label's plus the offsets, summed in single precision.
      const float shadowLeft =
          static_cast<float>(text.left()) + static_cast<float>(s.ShadowOffX[layer][i]);
      const float shadowTop =
          static_cast<float>(text.top()) + static_cast<float>(s.ShadowOffY[layer][i]);
      Reset(shadow, item, item.shadowForeColor, shadowLeft, shadowTop);
      text.setContainer(f.Pic1[layer]);
      shadow.setContainer(f.Pic1[layer]);
    }
  }
  s.DocFileName = document::DefaultDocFileName();
  f.Label4.setCaption(s.DocFileName);
}

void FillTextList() {
  CDC1& f = Cdc1();
  text::CDC2& t = text::Cdc2();
  const int16_t layer = Shared().CurLayer;
  t.Label1.setCaption(QStringLiteral("编辑 ") + QStringLiteral("文本"));
  t.List1.Clear();
  for (int i = 0; i < 50; ++i)
    t.List1.AddItem(layer == 1 ? f.Lab1[i].caption() : f.Lab0[i].caption());
  t.List1.setListIndex(0);
  t.Toolbar2.button(layer + 1).setValue(1);  // pressed; no click handling runs
  f.Toolbar1.button(layer + 15).setValue(1);
}

}  // namespace tw::app
