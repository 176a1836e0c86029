#pragma once
// The program-wide variables the subsystems share (module TWQMod1).
// Integer = int16_t, Long = int32_t, Single = float: the widths the routines and the
// document file rely on.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

namespace tw::app {

struct SharedState {
  QString AppPath;                 // the program's folder
  int16_t CurLayer = 0;            // 0 main layer Pic1(0), 1 secondary layer Pic1(1)
  int16_t PicWidth = 0;            // size in pixels of the browsed picture
  int16_t PicHeight = 0;
  int16_t CurTextItem = 0;         // 0 … 49
  std::array<QImage, 4> UndoPics;  // undo snapshot of each layer (0 and 1 used)
  std::array<bool, 2> UndoFlags{};
  QImage SavedImage;               // the layer's image kept while a decoration dialog is shown
  int16_t DecorMode = 0;           // page of CDC5, 0 … 11
  int16_t PasteMode = 0;           // CDC8: 0 paste picture, 1 texture
  // Shadow offsets in pixels, [layer][item]. The text form sets whole numbers; a document may
  // bring any number, which is kept as read.
  std::array<std::array<double, 50>, 2> ShadowOffX{};
  std::array<std::array<double, 50>, 2> ShadowOffY{};
  std::array<int32_t, 10> BlendTable{};  // constant-opacity blend functions, steps 1 … 10
  QString DocFileName;
  int16_t FileNum = 0;
  QString DocBaseName;
  int32_t InputLong = 0;
  float ThumbW = 0.0f, ThumbH = 0.0f;  // size of the last fitted thumbnail
  int32_t CopyW = 0, CopyH = 0;        // size of the scaled paste rectangle
  int16_t FontChooserCaller = 0;
};

// The one instance.
SharedState& Shared();

// BlendTable entry k: source-over, constant alpha 25.5 x (k + 1) rounded half up, in bits 16-23.
std::array<int32_t, 10> MakeBlendTable();

}  // namespace tw::app
