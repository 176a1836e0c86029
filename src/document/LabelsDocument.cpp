#include "document/LabelsDocument.h"

#include "app/CDC1.h"
#include "app/SharedState.h"

namespace tw::document {
namespace {

const forms::Label& TextLabel(const app::CDC1& f, int layer, int i) {
  return layer == 0 ? f.Lab0[i] : f.Lab1[i];
}
const forms::Label& ShadowLabel(const app::CDC1& f, int layer, int i) {
  return layer == 0 ? f.SLab0[i] : f.SLab1[i];
}
forms::Label& TextLabel(app::CDC1& f, int layer, int i) { return layer == 0 ? f.Lab0[i] : f.Lab1[i]; }
forms::Label& ShadowLabel(app::CDC1& f, int layer, int i) {
  return layer == 0 ? f.SLab0[i] : f.SLab1[i];
}

// Caption, face, size and style: the same on the text label and its shadow.
void SetShared(forms::Label& label, const TextItemRecord& r) {
  forms::StdFont font = label.font();
  font.name = r.fontName;
  font.size = r.fontSize;
  font.bold = r.bold;
  font.italic = r.italic;
  font.underline = r.underline;
  label.setFont(font);
  label.setCaption(r.caption);
}

}  // namespace

DocumentText LabelsToDocument(const app::CDC1& form) {
  const app::SharedState& s = app::Shared();
  DocumentText text;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    for (int i = 0; i < kTextItemCount; ++i) {
      const forms::Label& label = TextLabel(form, layer, i);
      const forms::Label& shadow = ShadowLabel(form, layer, i);
      const forms::StdFont font = label.font();
      TextItemRecord& r = text.at(layer, i);
      r.caption = label.caption();
      r.fontName = font.name;
      r.fontSize = font.size;
      r.bold = font.bold;
      r.italic = font.italic;
      r.underline = font.underline;
      r.foreColor = static_cast<int32_t>(label.foreColor());
      r.visible = label.visible();
      r.left = static_cast<float>(label.left());
      r.top = static_cast<float>(label.top());
      r.shadowVisible = shadow.visible();
      r.shadowForeColor = static_cast<int32_t>(shadow.foreColor());
      r.shadowLeft = static_cast<float>(shadow.left());
      r.shadowTop = static_cast<float>(shadow.top());
      r.shadowOffX = s.ShadowOffX[layer][i];
      r.shadowOffY = s.ShadowOffY[layer][i];
    }
  }
  return text;
}

void DocumentToLabels(const DocumentText& text, app::CDC1& form) {
  app::SharedState& s = app::Shared();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    for (int i = 0; i < kTextItemCount; ++i) {
      const TextItemRecord& r = text.at(layer, i);
      forms::Label& label = TextLabel(form, layer, i);
      forms::Label& shadow = ShadowLabel(form, layer, i);
      SetShared(label, r);
      label.setForeColor(static_cast<forms::Colour>(r.foreColor));
      label.setVisible(r.visible);
      label.setLeft(r.left);
      label.setTop(r.top);
      SetShared(shadow, r);
      shadow.setForeColor(static_cast<forms::Colour>(r.shadowForeColor));
      shadow.setVisible(r.shadowVisible);
      shadow.setLeft(r.shadowLeft);
      shadow.setTop(r.shadowTop);
      s.ShadowOffX[layer][i] = r.shadowOffX;
      s.ShadowOffY[layer][i] = r.shadowOffY;
    }
  }
}

}  // namespace tw::document
