#pragma once
// The picture-file browser of the main window: the file-selected guard and what a click on a
// file shows under the thumbnail. The handlers are the main window's File1_Click and
// File1_DblClick (Browser.cpp), mnuCopyAsIs_Click (PlacePicture.cpp) and 保存图片_Click
// (BrowserOverwrite.cpp); the drive and folder lists follow each other (app/BrowserLinks.cpp).
//
// A file that cannot be read as a picture leaves the browser with no browsed picture (Pic2
// holds none, the thumbnail and the labels under it are empty, PicWidth and PicHeight are 0),
// so placing then reports "Invalid picture..." instead of placing the picture browsed before.
#include <QDateTime>
#include <QString>
#include <cstdint>

#include "app/FormsFwd.h"

namespace tw::document {

// True when an item of the main window's file list is selected; otherwise shows
// "请打开图像文件" and gives false.
bool IsPictureFileSelected(app::CDC1& form);

// The path of the file selected in the main window's file list (empty when none is).
QString BrowsedFilePath(app::CDC1& form);

// The texts under the thumbnail.
QString PictureAreaText(double width, double height);  // "图片面积:800 X 600"
QString PictureNameText(const QString& fileName);      // "图片名称:a.jpg"
QString FileSizeText(int64_t bytes);                   // "图片大小:1KB" (whole KB, rounded down)
QString FileTimeText(const QDateTime& modified);       // "修改时间:2024/5/3 14:05:09"

}  // namespace tw::document
