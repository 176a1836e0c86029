// The layer switches, the size bars and the mode caption's click.
#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "app/TextLabels.h"
#include "text/CDC2.h"

namespace tw::app {

void CDC1::SwitchLayer(int16_t layer) {
  SharedState& s = Shared();
  BrowseStyleFolder(layer);
  Label1.setCaption(layer == 0 ? QStringLiteral("正文本样式") : QStringLiteral("副文本样式"));
  Pic1[layer].setVisible(true);
  Pic1[1 - layer].setVisible(false);
  s.CurLayer = layer;
  if (layer == 0) {
    // The main layer's visible area becomes 870 x 581 every time, whatever it holds.
    Pic1[0].setHeight(kMainLayerHeight);
    Pic1[0].setWidth(kMainLayerWidth);
  }
  SetSizeBar(HScroll1, Pic1[layer].height());
  SetSizeBar(HScroll2, Pic1[layer].width());
  SetScrollRanges();
  text::CDC2& textForm = text::Cdc2();
  if (textForm.visible()) {
    // The text form is already open beside the window: it is not shown again, but it follows
    // the switch, listing the new layer's items with item 0 current.
    FillTextList();
    return;
  }
  textForm.Show(forms::kModal);
}

void CDC1::正文本_Click() { SwitchLayer(0); }
void CDC1::副文本_Click() { SwitchLayer(1); }

void CDC1::HScroll1_Change() {
  forms::PictureBox& layer = Pic1[Shared().CurLayer];
  layer.setHeight(HScroll1.value());
  layer.Refresh();
  Label7.setCaption(QString::number(layer.height()) + QStringLiteral("像素"));
}

void CDC1::HScroll2_Change() {
  forms::PictureBox& layer = Pic1[Shared().CurLayer];
  layer.setWidth(HScroll2.value());
  layer.Refresh();
  Label8.setCaption(QString::number(layer.width()) + QStringLiteral("像素"));
}

void CDC1::Label1_Click() { text::Cdc2().Show(forms::kModeless, this); }

}  // namespace tw::app
