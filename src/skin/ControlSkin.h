#pragma once
// Skinned check boxes, option buttons, combo boxes and drive lists, headers, progress bars and
// frames: their flat look drawn over (or instead of) their own painting, and the way their
// glyphs, drop buttons and header items follow the mouse and the space bar, at once and
// without fades. The state each shows lives in its properties ("OLDSTATE", "MOUSEFLAG",
// "HDINDEX", "HMINDEX"); a change asks for a repaint, and the repaint draws what the state says.
#include <QPainter>

#include "skin/SkinLayer.h"

namespace tw::skin {

// Attach and detach: check boxes, option buttons and combo boxes take the platform's layout
// metrics (a 13-pixel glyph box where the skin draws its glyph, a drop button 18 pixels wide),
// so that the skin's drawing lies over the widget's own.
void AttachControl(SkinnedWindow& w);
void DetachControl(SkinnedWindow& w);

// Whether the skin paints over the window, and whether instead of it (the window's own paint
// is then not run): combo boxes with an edit field, progress bars and headers.
bool SkinPaints(const SkinnedWindow& w);
bool PaintsInstead(const SkinnedWindow& w);
// The skin's part of a paint: the flat frame of a sunken client edge, then the kind's look.
void PaintControl(SkinnedWindow& w, QPainter& p);

// The window is exposed: glyphs go back to normal, drop buttons and header items are drawn as
// their properties say.
void ControlPaint(SkinnedWindow& w);
// Reactions, after the window's own handling of the message.
void ControlMouse(SkinnedWindow& w, const Message& m);
void ControlKey(SkinnedWindow& w, const Message& m);
void ControlMouseLeave(SkinnedWindow& w);
void ControlFocus(SkinnedWindow& w);
void ControlWindowPosChanging(SkinnedWindow& w);
// A combo box's drop-down list was shown or hidden.
void DropDownListShown(SkinnedWindow& list, bool shown);
// After a click in a window: every skinned check box and option button below the window's
// parent (or below the window when it has none) drawn in state 0 with its current check.
void RefreshChecks(QWidget* window);

// The painters' state: each asks for the look and says whether it will be drawn. Without
// `force`, a state equal to "OLDSTATE" draws nothing.
void PaintComboButton(SkinnedWindow& w, int& state, bool force);
int PaintCheckBox(SkinnedWindow& w, int state, bool force);
int PaintOptionButton(SkinnedWindow& w, int state, bool force);
void PaintHeaderItem(SkinnedWindow& w, int index, int state);

}  // namespace tw::skin
