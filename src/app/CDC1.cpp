#include "app/CDC1.h"

#include "app/MainMenus.h"
#include "app/MainToolbar.h"
#include "app/SharedState.h"
#include "document/Thumbnail.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"

namespace tw::app {
namespace {

// Design sizes in twips.
constexpr double kWindowWidth = 23745, kWindowHeight = 12780;

// The thumbnail's box below the browser (pixels), where the browser's click fits the picture.
constexpr int kThumbnailLeft = 13, kThumbnailTop = 602;
using document::kThumbnailBox;

// Panel colours of the window (0x00BBGGRR).
constexpr forms::Colour kPanelColour = forms::Rgb(38, 70, 22);
constexpr forms::Colour kCaptionColour = forms::Rgb(255, 236, 140);
constexpr forms::Colour kTextColour = forms::Rgb(236, 244, 228);
constexpr forms::Colour kListBackColour = 0x99C8AE;  // the browser's lists
constexpr forms::Colour kDetailColour = 0x049EFB;    // the file details

void LayerLook(forms::PictureBox& p) {
  p.setBorderStyle(0);
  p.setScaleMode(forms::kScalePixels);
  p.setAutoRedraw(true);
  p.setAutoSize(true);
  p.setBackColor(0xFFFFFF);
}

void HiddenPicture(forms::PictureBox& p) {
  LayerLook(p);
  p.setVisible(false);
}

void TextLabelLook(forms::Label& l, forms::PictureBox& layer) {
  l.setContainer(layer);
  l.setBackStyle(0);
  l.setAutoSize(true);
  l.setVisible(false);
  forms::StdFont f;
  f.name = QStringLiteral("宋体");
  f.size = 12.0f;
  l.setFont(f);
}

void PanelLabel(forms::Label& l, const QString& caption, forms::Colour colour, bool bold = false) {
  l.setBackStyle(0);
  l.setAutoSize(true);
  l.setForeColor(colour);
  forms::StdFont f;
  f.name = QStringLiteral("宋体");
  f.size = 9.0f;
  f.bold = bold;
  l.setFont(f);
  l.setCaption(caption);
}

// The file details under the thumbnail: transparent, orange, 宋体 9 pt bold, fixed size.
void DetailLabel(forms::Label& l) {
  l.setBackStyle(0);
  l.setAutoSize(false);
  l.setForeColor(kDetailColour);
  forms::StdFont f;
  f.name = QStringLiteral("宋体");
  f.size = 9.0f;
  f.bold = true;
  l.setFont(f);
  l.setCaption(QString());
}

void SizeBar(forms::ScrollBar& bar) {
  bar.setMin(0);
  bar.setMax(5000);
  bar.setValue(500);
  bar.setSmallChange(1);
  bar.setLargeChange(1);
}

const std::vector<QImage>& ToolbarPictures() {
  static const std::vector<QImage> pictures = [] {
    std::vector<QImage> v;
    for (const ToolbarButtonRow& row : MainToolbarTable()) v.push_back(row.picture());
    return v;
  }();
  return pictures;
}

}  // namespace

CDC1& Cdc1() {
  static CDC1 form;
  return form;
}

CDC1::CDC1() : Form(QStringLiteral("CDC1")) {
  // The menus, built from the menu table in display order.
  for (const MenuRow& row : MainMenuTable()) {
    std::unique_ptr<forms::Menu> m;
    if (row.parent.isEmpty()) m = std::make_unique<forms::Menu>(this, row.name);
    else m = std::make_unique<forms::Menu>(menuByName_.at(row.parent), row.name);
    menuByName_[row.name] = m.get();
    menus_.push_back(std::move(m));
  }
}

CDC1::~CDC1() {
  // Items before their menus.
  while (!menus_.empty()) menus_.pop_back();
}

forms::Menu& CDC1::menu(const QString& name) { return *menuByName_.at(name); }

void CDC1::Design() {
  setCaption(QStringLiteral("Ornavel3.9.6"));
  setScaleMode(forms::kScalePixels);
  setBackColor(kMainBackColour);
  setAutoRedraw(true);
  // The design height is the client area's: the file details are laid out down to 12585
  // twips, which a window of that outer height would leave below its edge.
  const forms::NonClient nc = forms::NonClientOf(forms::kBorderSizable);
  const double height =
      kWindowHeight + (2 * nc.frame + nc.caption + forms::kMenuBarHeight) * forms::kTwipsPerPixel;
  const QSize screen = services::Screen().SizePixels();
  Move((screen.width() * forms::kTwipsPerPixel - kWindowWidth) / 2,
       (screen.height() * forms::kTwipsPerPixel - height) / 2, kWindowWidth, height);
  DesignMenus();
  DesignLayers();
  DesignBrowser();
  DesignTopBar();
  DesignScrollBars();
  DesignToolbar();
}

void CDC1::DesignLayers() {
  LayerLook(Pic1[0]);
  Pic1[0].Move(kLayerLeft, kLayerTop, kMainLayerWidth, kMainLayerHeight);
  LayerLook(Pic1[1]);
  Pic1[1].Move(kLayerLeft, kLayerTop, 580, 362);
  Pic1[1].setVisible(false);
  // The scroll ranges follow every change of the current layer's size.
  Pic1.wire([this](forms::PictureBox& layer, int i) {
    layer.onResize = [this, i] {
      if (i == Shared().CurLayer) SetScrollRanges();
    };
  });
  TextLabelLook(Lab0[0], Pic1[0]);
  TextLabelLook(SLab0[0], Pic1[0]);
  TextLabelLook(Lab1[0], Pic1[1]);
  TextLabelLook(SLab1[0], Pic1[1]);

  Shape1.setContainer(Pic1[1]);
  Shape1.setBorderStyle(3);  // dotted
  Shape1.Move(0, 0, 100, 100);
  Shape1.setVisible(false);
  Shape2.Move(kLayerLeft, kLayerTop, kMainLayerWidth, kMainLayerHeight);

  HiddenPicture(Pic2);
  Pic2.MoveTwips(0, 0, 375, 330);
  HiddenPicture(Pic3);
  Pic3.MoveTwips(0, 0, 375, 330);
  HiddenPicture(TempMem);
  TempMem.MoveTwips(0, 0, 375, 330);
  Image2.setVisible(false);
}

void CDC1::DesignBrowser() {
  Picture2.setBorderStyle(0);
  Picture2.setScaleMode(forms::kScalePixels);
  Picture2.setBackColor(kPanelColour);
  Picture2.MoveTwips(-30, 540, 2295, 7815);
  for (forms::Control* c : {static_cast<forms::Control*>(&Drive1), static_cast<forms::Control*>(&Dir1),
                            static_cast<forms::Control*>(&File1)})
    c->setContainer(Picture2);
  Drive1.MoveTwips(0, 0, 2295, 300);
  Drive1.setBackColor(kListBackColour);
  Drive1.setForeColor(0x0000FF);
  Dir1.MoveTwips(-30, 300, 2265, 3450);
  Dir1.setBackColor(kListBackColour);
  Dir1.setForeColor(0x0000C0);
  File1.MoveTwips(0, 3720, 2265, 4050);
  File1.setBackColor(kListBackColour);
  File1.setForeColor(0x800000);
  WireBrowser();

  // The thumbnail's box, which the browser's click fits the picture into; its bevelled frame
  // is drawn around this place at start-up.
  Image1.setStretch(true);
  Image1.Move(kThumbnailLeft, kThumbnailTop, kThumbnailBox, kThumbnailBox);
  // The file details under the box.
  DetailLabel(Label3);
  Label3.MoveTwips(120, 11340, 2115, 225);
  DetailLabel(Label4);
  Label4.MoveTwips(120, 11610, 1905, 195);
  DetailLabel(Label2);
  Label2.MoveTwips(120, 11850, 2025, 405);
  DetailLabel(Label10);
  Label10.MoveTwips(120, 12120, 2025, 465);
}

void CDC1::DesignTopBar() {
  const double w = scaleWidth();
  HScroll1.onChange = nullptr;
  HScroll2.onChange = nullptr;
  Picture1.setBorderStyle(0);
  Picture1.setScaleMode(forms::kScalePixels);
  Picture1.setBackColor(kPanelColour);
  Picture1.Move(800, 0, w - 800 - 20, 42);
  for (forms::Control* c : {static_cast<forms::Control*>(&Label1), static_cast<forms::Control*>(&Label6),
                            static_cast<forms::Control*>(&HScroll1), static_cast<forms::Control*>(&Label7),
                            static_cast<forms::Control*>(&Label5), static_cast<forms::Control*>(&HScroll2),
                            static_cast<forms::Control*>(&Label8), static_cast<forms::Control*>(&Check10),
                            static_cast<forms::Control*>(&Label9)})
    c->setContainer(Picture1);
  PanelLabel(Label1, QStringLiteral("编辑文本"), kCaptionColour, true);
  Label1.setFontSize(8.25f);
  Label1.Move(10, 14);
  Label1.onClick = [this] { Label1_Click(); };
  PanelLabel(Label6, QStringLiteral("图像高"), kTextColour);
  Label6.Move(130, 5);
  HScroll1.Move(176, 4, 170, 15);
  SizeBar(HScroll1);
  PanelLabel(Label7, QString(), kCaptionColour);
  Label7.Move(352, 5);
  PanelLabel(Label5, QStringLiteral("图像宽"), kTextColour);
  Label5.Move(130, 24);
  HScroll2.Move(176, 23, 170, 15);
  SizeBar(HScroll2);
  PanelLabel(Label8, QString(), kCaptionColour);
  Label8.Move(352, 24);
  Check10.setCaption(QStringLiteral("按导入图像大小自动调整"));
  Check10.setValue(1);  // ticked at design
  Check10.setBackColor(kPanelColour);
  Check10.setForeColor(kTextColour);
  Check10.Move(430, 3, 230, 18);
  PanelLabel(Label9, QString(), kTextColour);
  Label9.Move(432, 24);
  HScroll1.onChange = [this] { HScroll1_Change(); };
  HScroll2.onChange = [this] { HScroll2_Change(); };
}

void CDC1::DesignScrollBars() {
  const double w = scaleWidth(), h = scaleHeight();
  // Handlers wired at an earlier load must not run while the design values are set.
  HScroll.onChange = nullptr;
  VScroll.onChange = nullptr;
  lblFiller.Move(w - 20, h - 18, 19, 19);
  lblFiller.setBackStyle(1);
  lblFiller.setBackColor(0xF0F0F0);
  HScroll.Move(kLayerLeft, h - 17, w - 19 - kLayerLeft, 17);
  HScroll.setMin(1);
  HScroll.setMax(300);
  HScroll.setValue(300);
  HScroll.setSmallChange(20);
  HScroll.setLargeChange(2500);
  VScroll.Move(w - 17, 0, 17, h - 19);
  VScroll.setMin(1);
  VScroll.setMax(200);
  VScroll.setValue(200);
  VScroll.setSmallChange(20);
  VScroll.setLargeChange(1500);
  HScroll.onChange = [this] { HScroll_Change(); };
  VScroll.onChange = [this] { VScroll_Change(); };
}

void CDC1::DesignToolbar() {
  const auto pictures = ToolbarPictures();
  ImageList1.setImageSize(kToolbarIconSize, kToolbarIconSize);
  for (const QImage& p : pictures) ImageList1.Add(p);
  Toolbar1.setImageList(&ImageList1);
  Toolbar1.MoveTwips(0, -30, 11880, 630);
  for (const ToolbarButtonRow& row : MainToolbarTable()) {
    forms::ToolbarButton& b = Toolbar1.AddButton(QString::fromUtf8(row.key), 0, row.index);
    b.setToolTipText(QString::fromUtf8(row.tooltip));
  }
  Toolbar1.onButtonClick = [this](forms::ToolbarButton& b) { Toolbar1_ButtonClick(b.index()); };
}

void CDC1::DesignMenus() {
  for (const MenuRow& row : MainMenuTable()) {
    forms::Menu& m = *menuByName_.at(row.name);
    m.setCaption(row.caption);
    if (row.code >= 0) {
      const int16_t code = row.code;
      m.onClick = [this, code] {
        int16_t c = code;
        ApplyPictureEffect(c);
      };
    } else if (row.handler) {
      const MenuHandler h = row.handler;
      m.onClick = [this, h] { (this->*h)(); };
    } else {
      m.onClick = nullptr;
    }
  }
}

}  // namespace tw::app
