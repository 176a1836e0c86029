#include "DecorBench.h"

#include <QStringList>
#include <QTemporaryDir>

#include "app/AppFolder.h"
#include "app/SharedState.h"
#include "platform/services/ScriptedServices.h"

namespace twbench {

QImage Picture(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
    for (int x = 0; x < w; ++x)
      row[x] = 0xFF000000u | (uint32_t((x * 7 + y * 3) & 255) << 16) |
               (uint32_t((x ^ y) & 255) << 8) | uint32_t((x + y * 5) & 255);
  }
  return img;
}

tw::forms::PictureBox& LayerForBench(int size) {
  static tw::services::ScriptedServices services;
  static QTemporaryDir folder;
  static bool started = false;
  if (!started) {
    started = true;
    tw::app::SetApplicationFolder(folder.path());
    tw::app::Cdc1().Load();
  }
  static const QImage small = Picture(870, 581);
  static const QImage large = Picture(4000, 3000);
  tw::forms::PictureBox& layer = tw::app::Cdc1().Pic1[tw::app::Shared().CurLayer];
  layer.setPicture(size == 0 ? small : large);
  return layer;
}

void ShowForBench(tw::forms::Form& dialog) { dialog.Show(); }
void HideForBench(tw::forms::Form& dialog) { dialog.Hide(); }

}  // namespace twbench
