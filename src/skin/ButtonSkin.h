#pragma once
// Skinned push buttons: a button shows one of its four state pictures blended onto what it
// showed before. A state change shows at once at full strength, or as a fade: a 15 ms timer
// blends the new state's picture again and again with an opacity rising by 3 until it has
// blended at 255. Windows of the push-button classes that are not push buttons (check boxes,
// radio buttons and group boxes of Qt's own dialogs) keep their own painting: their state
// and timer still run, but nothing is drawn for them.
#include <cstdint>

#include "skin/SkinLayer.h"

class QWidget;

namespace tw::skin {

// Attach: the pictures at the window's size, the properties ("OLDSTYLE", "MOUSEFLAG",
// "TIMERID", "OLDSTATE", "ALPHALEVEL") and the region without its four corner pixels.
void AttachButton(SkinnedWindow& w);
// Detach: the pictures, timer, properties and region go.
void DetachButton(SkinnedWindow& w);
// Whether the skin draws the button (a push button of type 0 or 1).
bool IsDrawn(const SkinnedWindow& w);

// The four state pictures drawn anew from the caption, font and focus the button has now.
void RenderButtonStates(SkinnedWindow& w);
// The picture of "OLDSTATE" blended with opacity "ALPHALEVEL" onto what the button shows; a
// disabled button first takes state 3.
void BlendButton(SkinnedWindow& w);
// The fade timer: started when none runs (the new timer's id, else 0); stopped when one runs.
int32_t StartFadeTimer(QWidget* w);
int32_t StopFadeTimer(QWidget* w);

// Reactions, after the button's own handling of the message.
void ButtonPaint(SkinnedWindow& w);                 // the window is exposed
void ButtonSize(SkinnedWindow& w);                  // pictures and region at the new size
void ButtonEnable(SkinnedWindow& w, bool enabled);  // state 0 or 3 at the current opacity
void ButtonFocus(SkinnedWindow& w);                 // pictures anew, fade in from 0
void ButtonMouse(SkinnedWindow& w, const Message& m);
void ButtonKey(SkinnedWindow& w, const Message& m);
void ButtonMouseLeave(SkinnedWindow& w);
// One fade step (before the timer message is passed on).
void ButtonFadeStep(SkinnedWindow& w);

}  // namespace tw::skin
