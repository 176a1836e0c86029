#pragma once
// CDC1, the main window: the two layers with their 200 text labels, the hidden pictures the
// other subsystems draw through, the picture-file browser, the size and scroll bars, the menus
// and the toolbar.
//
// How the class is split over files (each later subsystem extends it in its own file):
//   CDC1.h            controls, handlers, public methods
//   CDC1.cpp          the design (places and looks of the controls), events wiring, Cdc1()
//   MainMenus.cpp     the menu table (caption, name, order, handler)
//   MainToolbar.cpp   the toolbar table (index, key, tooltip, picture, action) and the pictures
//   StartUp.cpp       load handling, the end of the program; MainModule.h/.cpp the module
//                     routines InitMainWindow, CreateWorkFolders, ListTypefaces
//   TextLabels.h/.cpp ResetTextLabels, FillTextList
//   Frames.h/.cpp     Draw3DFrame, TranslateOleColor
//   LayerSwitch.cpp   the layer switches, the size bars, the Label1 click
//   WindowLayout.cpp  AlignScrollBars, UpdateDisplay, the scroll bars
//   Toolbar1.cpp      a button's click runs the action of its row
//   ToolbarCommands.cpp  the toolbar's own commands (one-click improvement, A4 page) and the
//                     window commands that open the pattern designer, the capture form, the
//                     scaled-copy dialog and the maker's web page (MakerPage.h)
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/FormsFwd.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/FileLists.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Shape.h"
#include "platform/forms/Toolbar.h"

namespace tw::app {

// The main window's design values that the program's routines rely on (pixels).
inline constexpr int kLayerLeft = 165;       // left edge of the layer area
inline constexpr int kLayerTop = 50;         // top edge of the layer area
inline constexpr int kMainLayerWidth = 870;  // the main layer's size after its switch
inline constexpr int kMainLayerHeight = 581;
inline constexpr int kA4LayerWidth = 726;    // the main layer's size for the A4 page
inline constexpr int kA4LayerHeight = 871;
inline constexpr uint32_t kMainBackColour = 0x1D673F;

class CDC1 : public forms::Form {
 public:
  CDC1();
  ~CDC1() override;

  // ---------------------------------------------------------------- controls
  // Created first so that they lie below the panels and bars.
  forms::ControlArray<forms::PictureBox> Pic1{this, "Pic1", 2};  // 0 main, 1 secondary layer
  forms::ControlArray<forms::Label> Lab0{this, "Lab0"};    // text labels of the main layer
  forms::ControlArray<forms::Label> SLab0{this, "SLab0"};  // their shadow labels
  forms::ControlArray<forms::Label> Lab1{this, "Lab1"};    // text labels of the secondary layer
  forms::ControlArray<forms::Label> SLab1{this, "SLab1"};
  forms::Shape Shape1{this, "Shape1"};  // paste frame (dotted), inside a layer
  forms::Shape Shape2{this, "Shape2"};  // anchor of the bevelled frame along the layer area
  forms::PictureBox Pic2{this, "Pic2"};        // the browsed picture (hidden, autosized)
  forms::PictureBox Pic3{this, "Pic3"};        // scratch picture (hidden)
  forms::PictureBox TempMem{this, "TempMem"};  // transfer picture of the undo snapshot
  forms::Image Image2{this, "Image2"};         // redo store (hidden)

  // Left panel: the picture-file browser, the thumbnail and the file details.
  forms::PictureBox Picture2{this, "Picture2"};
  forms::DriveListBox Drive1{this, "Drive1"};
  forms::DirListBox Dir1{this, "Dir1"};
  forms::FileListBox File1{this, "File1"};
  forms::Image Image1{this, "Image1"};    // thumbnail of the browsed picture
  forms::Label Label2{this, "Label2"};    // file size
  forms::Label Label3{this, "Label3"};    // picture size ("图片面积:")
  forms::Label Label4{this, "Label4"};    // document or picture name
  forms::Label Label10{this, "Label10"};  // file date

  // Scrolling of the current layer.
  forms::HScrollBar HScroll{this, "HScroll"};
  forms::VScrollBar VScroll{this, "VScroll"};
  forms::Label lblFiller{this, "lblFiller"};

  // Top bar: mode caption, size bars, scroll position.
  forms::PictureBox Picture1{this, "Picture1"};
  forms::Label Label1{this, "Label1"};  // mode caption; a click opens the text form
  forms::Label Label6{this, "Label6"};  // "图像高"
  forms::HScrollBar HScroll1{this, "HScroll1"};  // height of the current layer
  forms::Label Label7{this, "Label7"};  // the height followed by "像素"
  forms::Label Label5{this, "Label5"};  // "图像宽"
  forms::HScrollBar HScroll2{this, "HScroll2"};  // width of the current layer
  forms::Label Label8{this, "Label8"};  // the width followed by "像素"
  forms::CheckBox Check10{this, "Check10"};  // "按导入图像大小自动调整"
  forms::Label Label9{this, "Label9"};  // the scroll bars' values

  forms::ImageList ImageList1{this, "ImageList1"};  // the toolbar's pictures, 32 x 32
  forms::Toolbar Toolbar1{this, "Toolbar1"};

  // ---------------------------------------------------------------- menus
  // Every menu and item of the menu table (MainMenus.h), by name ("mnuNew", "撤消", "色彩").
  forms::Menu& menu(const QString& name);
  const std::vector<std::unique_ptr<forms::Menu>>& menus() const { return menus_; }

  // ---------------------------------------------------------------- public methods
  QString CutdSave();      // picture export (returns the empty value)
  void AlignScrollBars();  // lays out the scroll bars and places the current layer
  // Sets the bars' ranges for the current layer, so that they reach its far edges; run
  // whenever the current layer changes or changes size (the layer keeps its place unless a
  // bar's value has to move into the new range).
  void SetScrollRanges();
  void UpdateDisplay();    // keeps the current layer's persistent image on
  // Points the browser at a layer's style folder (0 main, 1 secondary): drive "C:\", Dir1 to
  // the folder (a missing one leaves Dir1 at the drive's folder), File1 to Dir1's folder with
  // the picture pattern (BrowserLinks.cpp).
  void BrowseStyleFolder(int16_t layer);

  // ---------------------------------------------------------------- handlers
  // Form events.
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Resize() override;

  // Layer switches and layout.
  void 正文本_Click();
  void 副文本_Click();
  void HScroll1_Change();
  void HScroll2_Change();
  void HScroll_Change();
  void VScroll_Change();
  void Label1_Click();
  void 退出_Click();

  // The browser's drive and folder follow each other (BrowserLinks.cpp).
  void Drive1_Change();
  void Dir1_Change();
  // The browser's file list: a click browses the file, a double click places it
  // (document/Browser.cpp).
  void File1_Click();
  void File1_DblClick();

  // Toolbar: dispatch on the button's index 1 … 18.
  void Toolbar1_ButtonClick(int index);

  // The effect menus send their code here.
  void ApplyPictureEffect(int16_t& effectCode);
  // The brighten sequence of the brighten and darken items and of button 13: guard, snapshot,
  // Brightness(percent) through the pixel buffer, refresh (src/effects/commands).
  void BrightenLayer(int16_t percent);

  // Menu commands built by other subsystems.
  void mnuNew_Click();
  void mnuOpenProject_Click();
  void mnuOpenProject2_Click();
  void mnuSaveProject_Click();
  void mnuSaveProject2_Click();
  void 保存图片_Click();
  void mnuSavePic_Click();
  void mnuPrintProject_Click();
  void 撤消_Click();
  void 不撤_Click();
  void 剪裁_Click();
  void mnuClearPic_Click();
  void mnuCopyAsIs_Click();
  void mnuCopyScaled_Click();
  void mnuAddPicTube_Click();
  void mnuEditText_Click();
  void mnuFullText_Click();
  void mnuBrighten_Click();
  void mnuBrightenMore_Click();
  void mnuDarken_Click();
  void mnuDarkenMore_Click();
  void mnuContour_Click();
  void mnuFlipX_Click();
  void mnuFlipY_Click();
  void mnuMirrorX_Click();
  void mnuMirrorXRev_Click();
  void mnuMirrorY_Click();
  void mnuMirrorYRev_Click();
  void mnuWaveX_Click();
  void mnuWaveY_Click();
  void mnuEcho_Click();
  void mnuTile_Click();
  void mnuCol1_Click();
  void mnuCol2_Click();
  void mnuAddTexture_Click();
  void mnuAddBorders_Click();
  void mnuAddLines_Click();
  void mnuAddCircles_Click();
  void mnuAddSinus_Click();
  void mnuAddBlinds_Click();
  void mnuMos_Click();
  void 图案组1_Click();
  void mnuInfo_Click();

  // Toolbar commands of their own (buttons 1, 13, 17) and the document routines they share.
  void NewDocumentButton();
  void OneClickImprove();
  void MakeA4Page();
  void OpenProjectMain();
  void SaveProjectMain();

 protected:
  void Design() override;

 private:
  void DesignLayers();
  void DesignBrowser();
  void DesignTopBar();
  void DesignScrollBars();
  void DesignToolbar();
  void DesignMenus();
  void WireBrowser();  // the browser's events (BrowserLinks.cpp)
  void SwitchLayer(int16_t layer);

  std::vector<std::unique_ptr<forms::Menu>> menus_;
  std::map<QString, forms::Menu*> menuByName_;
};

}  // namespace tw::app
