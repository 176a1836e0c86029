// What hostile pictures cost the reader: the time to refuse a JPEG of 10,000 scans and to
// read a PNG whose text chunks inflate to gigabytes, and the peak memory of reading small
// files that claim pictures of up to 8192 x 8192, against the size of the result (counters
// peak_MB and result_MB; the bound is 2.5 times the result).
#include <benchmark/benchmark.h>

#include "../../tests/codecs/Bombs.h"
#include "../../tests/codecs/PeakMemory.h"
#include "platform/codecs/Codecs.h"

namespace {

using namespace twtest::bombs;
constexpr int kSide = 8192;

void BM_RefuseJpegOfTenThousandScans(benchmark::State& state) {
  const QByteArray jpeg = JpegOfManyScans(kSide, 10000);
  for (auto _ : state) {
    const tw::codecs::ReadResult r = tw::codecs::ReadPicture(jpeg);
    if (r.error != tw::codecs::CodecError::TooLarge) state.SkipWithError("not refused");
  }
  state.counters["file_KB"] = double(jpeg.size()) / 1024;
}
BENCHMARK(BM_RefuseJpegOfTenThousandScans)->Unit(benchmark::kMillisecond);

// A 1 x 1 PNG of 7.7 MB: 998 compressed text chunks, each inflating to 7.9 MB.
void BM_ReadPngOf998TextChunks(benchmark::State& state) {
  const QByteArray png = PngOfTextChunks(998, 7900000);
  for (auto _ : state) {
    const tw::codecs::ReadResult r = tw::codecs::ReadPicture(png);
    if (!r.ok()) state.SkipWithError("not read");
  }
  state.counters["file_KB"] = double(png.size()) / 1024;
}
BENCHMARK(BM_ReadPngOf998TextChunks)->Unit(benchmark::kMillisecond);

void PeakMemory(benchmark::State& state, QByteArray (*make)(int)) {
  const QByteArray bytes = make(kSide);
  twtest::Measured m;
  for (auto _ : state) m = twtest::ReadInChild(bytes);
  state.counters["file_KB"] = double(bytes.size()) / 1024;
  state.counters["read"] = m.ok ? 1 : 0;
  state.counters["result_MB"] = double(m.resultBytes) / (1024 * 1024);
  state.counters["peak_MB"] = double(m.peakExtraBytes) / (1024 * 1024);
}
BENCHMARK_CAPTURE(PeakMemory, png_16_bit_rgba, Png16)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, tiff_16_bit_rgba_one_strip, Tiff16)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, bmp_rle8, RleBmp)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, gif_one_pixel, GifOnePixelOnLargeScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, gif_data_ends, GifThatEnds)->Iterations(1)->Unit(benchmark::kMillisecond);
// Layouts that libtiff's and libjpeg's own buffers once made costly: samples in planes of
// their own and JPEG-compressed CMYK (baseline and progressive) at 8192 x 4096, a
// progressive colour JPEG sampled 4:4:4.
BENCHMARK_CAPTURE(PeakMemory, tiff_16_bit_rgba_planar, +[](int side) { return PlanarTiff16(side, side / 2); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, tiff_jpeg_cmyk, +[](int side) { return JpegCmykTiff(side, side / 2); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, tiff_progressive_jpeg_cmyk,
                  +[](int side) { return ProgressiveJpegCmykTiff(side, side / 2); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, jpeg_progressive_444, +[](int side) { return JpegOfManyScans(side, 2, 3); })
    ->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
