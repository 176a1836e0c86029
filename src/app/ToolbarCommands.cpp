// The commands that exist only on the toolbar (the one-click improvement, the A4 page) and the
// window commands that open other windows: the pattern designer, the screen capture, the
// scaled-copy dialog and the maker's web page.
#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/MakerPage.h"
#include "app/SharedState.h"
#include "capture/CaptureForm.h"
#include "decor/CDC3.h"
#include "document/Browser.h"
#include "patterns/Form2.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"

namespace tw::app {

// Blur through the dispatcher (its own guard and snapshot), then the brighten sequence with
// its own guard and a snapshot of the blurred layer: undo gives back the blurred layer. With
// no file selected, both guards show their message.
void CDC1::OneClickImprove() {
  int16_t blur = 9;
  ApplyPictureEffect(blur);
  BrightenLayer(10);
}

// The main layer becomes current at the A4 size (no snapshot), then the pattern designer opens
// beside the window. The browser, the mode caption and the undo flags stay as they are.
void CDC1::MakeA4Page() {
  Pic1[0].setVisible(true);
  Pic1[1].setVisible(false);
  Shared().CurLayer = 0;
  Pic1[0].setHeight(kA4LayerHeight);
  Pic1[0].setWidth(kA4LayerWidth);
  SetScrollRanges();
  SetSizeBar(HScroll1, Pic1[0].height());
  SetSizeBar(HScroll2, Pic1[0].width());
  Pic1[0].Refresh();
  图案组1_Click();
}

// "制作图案": shows the pattern designer owned by the main window (only brought forward when it
// is already shown) and moves it to its place, in twips: its right edge 20 twips past the main
// window's width, its top 45 twips per toolbar pixel below the main window's top.
void CDC1::图案组1_Click() {
  patterns::Form2& designer = patterns::PatternForm();
  designer.Show(forms::kModeless, this);
  designer.setLeft(width() - designer.width() + 20);
  designer.setTop(top() + 45 * Toolbar1.height());
}

// 剪裁: the capture form takes its picture of the screen when it loads.
void CDC1::剪裁_Click() { capture::Capture().Show(forms::kModeless, this); }

// "缩放复制": the scaled-copy dialog, modal, once a picture file is selected.
void CDC1::mnuCopyScaled_Click() {
  if (!document::IsPictureFileSelected(*this)) return;
  decor::Cdc3().Show(forms::kModal);
}

// The about item: the browser opens the maker's page; its answer is not looked at.
void CDC1::mnuInfo_Click() { services::Services().urls->Open(MakerWebPage()); }

}  // namespace tw::app
