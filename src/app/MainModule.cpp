#include "app/MainModule.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/Frames.h"
#include "app/SharedState.h"
#include "app/TextLabels.h"
#include "document/model/GbkText.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"
#include "platform/services/Typefaces.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

namespace tw::app {
namespace {

// The chooser's rows: one per listed typeface, in the list's sorted order.
void BuildFontChooserRows() {
  text::CDC10& c = text::Cdc10();
  const int n = c.List1.listCount();
  const double h = c.Label1[0].height();
  c.Label2.setCaption(QStringLiteral("字体总数: ") + QString::number(n));
  for (int i = 1; i <= n - 1; ++i) {
    auto row = c.Label1.Load(i);
    row.setVisible(true);
    row.Move(0, i * h);
  }
  // One row per face; with none, the design row still shows.
  c.Picture2.Move(0, 0, c.Picture1.scaleWidth() - 1, std::max(n, 1) * h);
  c.VScroll1.setMin(0);
  // The chooser shows 18 rows: the last value puts the last row in the view's last row.
  c.VScroll1.setMax(18 - n);
  for (int i = 0; i <= n - 1; ++i) {
    auto row = c.Label1[i];
    row.setCaption(c.List1.list(i));
    row.setFontName(c.List1.list(i));
  }
  c.Label3.setCaption(QStringLiteral("abcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n"
                                     "Qelnor0 1 2 3 4 5 6 7 8 9"));
  if (n > 0) c.Label3.setFontName(c.List1.list(0));
  c.Label4.setCaption(c.List1.list(0));
  c.Label1[0].setBackColor(0xFF0000);
}

}  // namespace

QString RecordedFaceName(const QString& faceName) {
  QString name = faceName.left(faceName.indexOf(QChar(0)));
  if (name.size() * 2 <= kFaceNameBytes) return name;  // at most 2 bytes a character
  int bytes = 0;
  int i = 0;
  while (i < name.size()) {
    const int length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
    const QString character = name.mid(i, length);
    const int size = character.at(0).unicode() < 0x80
                         ? 1
                         : static_cast<int>(document::EncodeGbk(character).size());
    if (bytes + size > kFaceNameBytes) break;
    bytes += size;
    i += length;
  }
  return name.left(i);
}

void ListTypefaces() {
  const QStringList names = services::Services().typefaces->Families();
  if (names.isEmpty()) return;
  // The first name creates and loads the text form and then the font chooser; all names go
  // into each list in one batch, as adding them one by one would place them.
  QStringList recorded;
  recorded.reserve(names.size());
  for (const QString& name : names) recorded << RecordedFaceName(name);
  text::Cdc2().Combo1.AddItems(recorded);
  text::Cdc10().List1.AddItems(recorded);
}

void InitMainWindow() {
  CDC1& f = Cdc1();
  SharedState& s = Shared();
  s.BlendTable = MakeBlendTable();
  s.AppPath = ApplicationFolder();
  f.setCaption(QStringLiteral("Ornavel3.9.6"));
  f.Label3.setCaption(QString());
  s.PicHeight = CInt(f.Pic2.height());
  s.PicWidth = CInt(f.Pic2.width());
  f.Pic1[0].Move(kLayerLeft, kLayerTop);
  f.Pic1[1].Move(kLayerLeft, kLayerTop);
  f.Shape2.Move(kLayerLeft, kLayerTop);
  // The window's outer size in twips taken as pixels: the shape reaches far past the window,
  // so only the left and top lines of its frame show.
  f.Shape2.setHeight(f.height());
  f.Shape2.setWidth(f.width());
  f.Pic1[0].setVisible(true);
  f.Pic1[1].setVisible(false);
  int16_t width = 5;
  int32_t style = 2;
  Draw3DFrame(f, f.Shape2, width, style);
  width = 5;
  style = 2;
  Draw3DFrame(f, f.Image1, width, style);
  f.Label1.setCaption(QStringLiteral("编辑文本"));
  s.CurLayer = 0;
  for (int i = 1; i <= 49; ++i) {
    f.Lab0.Load(i);
    f.SLab0.Load(i);
    f.Lab1.Load(i);
    f.SLab1.Load(i);
    f.Lab0[i].setContainer(f.Pic1[0]);
    f.SLab0[i].setContainer(f.Pic1[0]);
    f.Lab1[i].setContainer(f.Pic1[1]);
    f.SLab1[i].setContainer(f.Pic1[1]);
  }
  ResetTextLabels();
  // Each text label stands in front of its shadow label.
  for (int i = 0; i <= 49; ++i) {
    f.Lab0[i].ZOrder(0);
    f.Lab1[i].ZOrder(0);
  }
  f.Shape1.setVisible(false);
  BuildFontChooserRows();
}

void CreateWorkFolders() {
  const QString base = Shared().AppPath;
  for (const char* folder : kWorkFolders)
    QDir().mkdir(JoinFolder(base, QString::fromUtf8(folder)));  // a failure is passed over
}

QString StyleFolder(int16_t layer) {
  return JoinFolder(Shared().AppPath, QString::fromUtf8(layer == 0 ? kMainStyleFolder : kSecondStyleFolder));
}

void SetSizeBar(forms::ScrollBar& bar, double pixels) {
  try {
    bar.setValue(CInt(pixels));
  } catch (const VbError&) {
    // The bar refuses the size: it keeps its value and caption.
  }
}

}  // namespace tw::app
