#pragma once
// The document's view of the main window: the 200 text labels of both layers and the shadow
// offsets copied to a DocumentText and back, exactly the properties the document file holds
// (and the shadow labels' places, which printing needs).
#include "app/FormsFwd.h"
#include "document/model/TextItemRecord.h"

namespace tw::document {

// Item i of layer L from Lab0(i)/Lab1(i) (caption, face, size, bold, italic, underline,
// colour, visible, left, top), SLab0(i)/SLab1(i) (visible, colour, left, top) and
// ShadowOffX(L, i), ShadowOffY(L, i).
DocumentText LabelsToDocument(const app::CDC1& form);

// The other way: both labels of every item take the record's caption, face, size and style;
// the text label its colour, visibility and place; the shadow label its own colour,
// visibility and the record's shadow place; the offsets go to ShadowOffX/ShadowOffY as they
// are, so that a document saved again writes the numbers it was opened with.
void DocumentToLabels(const DocumentText& text, app::CDC1& form);

}  // namespace tw::document
