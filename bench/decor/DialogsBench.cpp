// Preview of the border, paste, texture and scaled-copy dialogs on the main layer (870 x 581)
// and on a 4000 x 3000 layer.
#include <QDir>

#include "DecorBench.h"
#include "app/AppFolder.h"
#include "app/SharedState.h"
#include "decor/CDC3.h"
#include "decor/CDC7.h"
#include "decor/CDC8.h"

namespace {

// Each border kind (0 单色, 1 渐变色1, 2 渐变色2) with the start settings: a band 30 wide.
void BM_BorderPreview(benchmark::State& state) {
  twbench::LayerForBench(int(state.range(1)));
  tw::decor::CDC7& d = tw::decor::Cdc7();
  twbench::ShowForBench(d);
  d.Option1[int(state.range(0))].setValue(true);
  for (auto _ : state) d.Command3_Click();
  d.Command2_Click();
}
BENCHMARK(BM_BorderPreview)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"kind", "large"})
    ->Unit(benchmark::kMillisecond);

// The dialog's folders hold a 300 x 200 picture to paste and a 64 x 48 texture.
void PutPictures() {
  static bool done = false;
  if (done) return;
  done = true;
  const QString base = tw::app::Shared().AppPath;
  const QString paste = tw::app::JoinFolder(base, QStringLiteral("\\贴图图片文件"));
  const QString texture = tw::app::JoinFolder(base, QStringLiteral("\\纹理图片"));
  QDir().mkpath(paste);
  QDir().mkpath(texture);
  twbench::Picture(300, 200).save(paste + QStringLiteral("/a.bmp"), "BMP");
  twbench::Picture(64, 48).save(texture + QStringLiteral("/t.bmp"), "BMP");
}

// Paste (mode 0) and texture (mode 1).
void BM_PastePreview(benchmark::State& state) {
  twbench::LayerForBench(int(state.range(1)));
  PutPictures();
  tw::app::Shared().PasteMode = int16_t(state.range(0));
  tw::decor::CDC8& d = tw::decor::Cdc8();
  twbench::ShowForBench(d);
  for (auto _ : state) d.Command3_Click();
  d.Command2_Click();
}
BENCHMARK(BM_PastePreview)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"texture", "large"})
    ->Unit(benchmark::kMillisecond);

// The browsed picture (300 x 200) at 250 %.
void BM_ScaledCopyPreview(benchmark::State& state) {
  twbench::LayerForBench(int(state.range(0)));
  tw::app::Cdc1().Pic2.setPicture(twbench::Picture(300, 200));
  tw::decor::CDC3& d = tw::decor::Cdc3();
  twbench::ShowForBench(d);
  d.HScroll1.setValue(250);
  for (auto _ : state) d.Command3_Click();
  d.Command2_Click();
}
BENCHMARK(BM_ScaledCopyPreview)->Arg(0)->Arg(1)->ArgNames({"large"})->Unit(benchmark::kMillisecond);

}  // namespace
