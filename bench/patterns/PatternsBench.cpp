// The pattern designer's heavy steps: tiling the 145 x 145 cell over a 4000 x 3000 layer at its
// own size and stretched to 80 pixels (against the read-and-write-back round trip of the effect
// benchmarks on the same layer), one spirograph preset drawn on its canvas, and a flood fill of
// the whole cell.
#include <benchmark/benchmark.h>

#include <QImage>

#include "effects/PixelBuffer.h"
#include "patterns/Form2.h"
#include "patterns/Spirograph.h"
#include "patterns/Tiling.h"
#include "platform/raster/Dc.h"

namespace {

QImage Layer() {
  QImage im(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < im.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(im.scanLine(y));
    for (int x = 0; x < im.width(); ++x) row[x] = 0xFF000000u | uint32_t((x * 7 + y * 3) & 255) << 16 | uint32_t(x ^ y) << 8;
  }
  return im;
}

QImage Cell() {
  QImage im(145, 145, QImage::Format_RGB32);
  for (int y = 0; y < 145; ++y)
    for (int x = 0; x < 145; ++x) im.setPixel(x, y, 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8 | 0x33u);
  return im;
}

// The effects' baseline: the layer read into the pixel buffer and written back.
void BM_Baseline_ReadWrite(benchmark::State& state) {
  QImage layer = Layer();
  tw::effects::PixelBuffer buf;
  for (auto _ : state) {
    buf.Load(layer);
    buf.Store(layer);
    buf.Shrink();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Baseline_ReadWrite)->Unit(benchmark::kMillisecond);

// Tiling at the cell's own size (arg 0) or stretched to the size given.
void BM_TileCell(benchmark::State& state) {
  QImage layer = Layer();
  const QImage cell = Cell();
  const float size = state.range(0) ? float(state.range(0)) : 145.0f;
  for (auto _ : state) {
    tw::raster::Dc dc(&layer);
    tw::patterns::PaintTiles(dc, cell, tw::patterns::LayTiles(size, 4000), tw::patterns::LayTiles(size, 3000));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TileCell)->Arg(0)->Arg(80)->Unit(benchmark::kMillisecond);

// One press of a preset on the designer's canvas, from a counter of 0: "菱形" (2879 dots) and
// "多边4" (12879 dots).
void BM_PresetPress(benchmark::State& state) {
  tw::patterns::Form2& d = tw::patterns::PatternForm();
  d.Load();
  const int row = int(state.range(0));
  for (auto _ : state) {
    d.ClickCount = 0;
    d.PresetClick(row);
  }
  state.SetLabel(tw::patterns::kSpiroPresets[std::size_t(row)].button);
}
BENCHMARK(BM_PresetPress)->Arg(0)->Arg(21)->Unit(benchmark::kMillisecond);

// The colouring click's fill of the whole plain cell.
void BM_FloodFillCell(benchmark::State& state) {
  QImage cell(145, 145, QImage::Format_RGB32);
  tw::raster::Color colour = 0x800000;
  cell.fill(QColor(0, 0, 0x80));
  for (auto _ : state) {
    tw::raster::Dc dc(&cell);
    const tw::raster::Color next = colour ^ 0x010101;
    dc.SelectBrush(tw::raster::Brush::SolidColor(next));
    dc.ExtFloodFill(72, 72, colour, tw::raster::FloodFillType::Surface);
    colour = next;
  }
}
BENCHMARK(BM_FloodFillCell)->Unit(benchmark::kMicrosecond);

}  // namespace
