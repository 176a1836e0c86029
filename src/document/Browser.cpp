// The browser's file list: a click browses the file, a double click places it.
#include "document/Browser.h"

#include <QDir>
#include <QFileInfo>
#include <new>

#include "app/CDC1.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "document/PlacePicture.h"
#include "document/Thumbnail.h"
#include "platform/codecs/Codecs.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/services/MessageBox.h"

namespace tw::document {
namespace {

// A whole number of pixels as plain decimal text (a fractional size keeps its fraction).
QString SizeNumber(double v) {
  if (v == double(int64_t(v))) return QString::number(int64_t(v));
  return QString::number(v, 'g', 7);
}

}  // namespace

bool IsPictureFileSelected(app::CDC1& form) {
  const int index = form.File1.listIndex();
  if (index >= 0 && index < form.File1.listCount()) return true;
  services::MsgBox(QStringLiteral("请打开图像文件"), services::vbOKOnly + services::vbExclamation);
  return false;
}

QString BrowsedFilePath(app::CDC1& form) {
  const int index = form.File1.listIndex();
  if (index < 0) return {};
  return QDir(form.File1.path()).filePath(form.File1.list(index));
}

QString PictureAreaText(double width, double height) {
  return QStringLiteral("图片面积:") + SizeNumber(width) + QStringLiteral(" X ") + SizeNumber(height);
}

QString PictureNameText(const QString& fileName) { return QStringLiteral("图片名称:") + fileName; }

QString FileSizeText(int64_t bytes) {
  return QStringLiteral("图片大小:") + QString::number(bytes / 1024) + QStringLiteral("KB");
}

QString FileTimeText(const QDateTime& modified) {
  // The short date, then the time, which is left out at midnight.
  QString text = modified.date().toString(QStringLiteral("yyyy/M/d"));
  if (modified.time() != QTime(0, 0)) text += QLatin1Char(' ') + modified.time().toString(QStringLiteral("H:mm:ss"));
  return QStringLiteral("修改时间:") + text;
}

}  // namespace tw::document

namespace tw::app {

void CDC1::File1_Click() {
  SharedState& s = Shared();
  // What was drawn on the current layer since its picture was set goes.
  Pic1[s.CurLayer].Cls();

  const QString path = document::BrowsedFilePath(*this);
  if (path.isEmpty()) return;
  codecs::ReadResult read;
  try {
    read = codecs::ReadPicture(path);
  } catch (const std::bad_alloc&) {
    read.error = codecs::CodecError::TooLarge;
  }
  if (!read.ok()) {
    // The picture browsed before is forgotten, with everything that showed it: the thumbnail,
    // its size and name, the file's details and the size kept for placing.
    Pic2.setPicture(QImage());
    Image1.setPicture(QImage());
    for (forms::Label* label : {&Label3, &Label4, &Label2, &Label10}) label->setCaption(QString());
    s.PicWidth = 0;
    s.PicHeight = 0;
    return;
  }
  Pic2.setPicture(read.image);
  Pic2.Refresh();

  document::FitThumbnail(Image1, Pic2, CInt(Pic2.width()), CInt(Pic2.height()));
  Label3.setCaption(document::PictureAreaText(Pic2.width(), Pic2.height()));
  s.PicHeight = CInt(Pic2.height());
  s.PicWidth = CInt(Pic2.width());
  Label4.setCaption(document::PictureNameText(File1.list(File1.listIndex())));
  Label1.setCaption(QStringLiteral("编辑文本"));

  // The file's size and date; a file gone by now leaves both labels as they were.
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return;
  const QDateTime modified = info.lastModified();
  if (!modified.isValid()) return;
  Label2.setCaption(document::FileSizeText(info.size()));
  Label10.setCaption(document::FileTimeText(modified));
}

void CDC1::File1_DblClick() {
  SharedState& s = Shared();
  forms::PictureBox& layer = Pic1[s.CurLayer];
  // With no browsed picture there is no size to take; placing reports the missing picture.
  if (Check10.value() == 1 && !Pic2.picture().isNull()) {
    layer.setHeight(Pic2.height());
    layer.setWidth(Pic2.width());
  }
  int16_t w = s.PicWidth, h = s.PicHeight, x = 0, y = 0;
  document::PaintBrowsedPicture(layer, w, h, x, y);
  // The bars refuse a size past their range and keep their value and caption.
  SetSizeBar(HScroll1, layer.height());
  SetSizeBar(HScroll2, layer.width());
}

}  // namespace tw::app
