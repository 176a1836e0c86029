// The capture history on full screens: a blob written and read back against a plain copy of
// the picture, an undo or redo step (with and without showing the picture), a commit, and the
// memory that 20 annotations hold.
#include <benchmark/benchmark.h>

#include <QImage>

#include "capture/CaptureModel.h"
#include "capture/ExcelPropertyBag.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

namespace {

using tw::capture::CaptureModel;

QImage Screen(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<quint32*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | quint32((x * 7) ^ (y * 13)) * 2654435761u >> 8;
  }
  return img;
}

void ScreenSizes(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

// The baseline: one deep copy of the picture.
void BM_PlainCopy(benchmark::State& state) {
  const QImage picture = Screen(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    QImage copy = picture.copy();
    benchmark::DoNotOptimize(copy.constBits());
  }
}
BENCHMARK(BM_PlainCopy)->Apply(ScreenSizes);

void BM_WritePReadP(benchmark::State& state) {
  const QImage picture = Screen(int(state.range(0)), int(state.range(1)));
  const tw::capture::ExcelPropertyBag bag;
  for (auto _ : state) {
    QByteArray blob;
    bag.WriteP(blob, picture);
    const QImage back = bag.ReadP(blob);
    benchmark::DoNotOptimize(back.constBits());
  }
}
BENCHMARK(BM_WritePReadP)->Apply(ScreenSizes);

// A capture with a selection, the rectangle tool and `annotations` rectangles committed.
void Annotated(CaptureModel& m, const QImage& screen, int annotations) {
  m.Load(screen, QSizeF(screen.size()));
  m.MouseDown(1, 100, 100);
  m.MouseMove(1, 900, 700);
  m.MouseUp(1, 900, 700);
  m.ToolbarClick(7);
  for (int i = 0; i < annotations; ++i) {
    const float x = 110.0f + 30 * (i % 20), y = 110.0f + 25 * (i / 20);
    m.MouseDown(1, x, y);
    m.MouseUp(1, x + 20, y + 15);
  }
}

// One undo or redo step of the model: the picture of the entry, read from its blob.
void BM_UndoRedoStep(benchmark::State& state) {
  const QImage screen = Screen(int(state.range(0)), int(state.range(1)));
  CaptureModel m;
  Annotated(m, screen, 2);
  bool undo = true;
  for (auto _ : state) {
    m.ToolbarClick(undo ? 0 : 8);
    benchmark::DoNotOptimize(m.picture().constBits());
    undo = !undo;
  }
}
BENCHMARK(BM_UndoRedoStep)->Apply(ScreenSizes);

// A form showing a full-screen picture, as the capture form does.
class Shown : public tw::forms::Form {
 public:
  Shown() : Form(QStringLiteral("Shown")) {}
  tw::forms::PictureBox Pic{this, "Pic"};

 protected:
  void Design() override {
    Pic.setBorderStyle(0);
    Pic.setAutoSize(true);
    Pic.setAutoRedraw(true);
  }
};

// The step as the user waits for it: the model's step and the picture put on the surface
// that shows it.
void BM_UndoRedoStepShown(benchmark::State& state) {
  const QImage screen = Screen(int(state.range(0)), int(state.range(1)));
  CaptureModel m;
  Annotated(m, screen, 2);
  Shown form;
  form.Load();
  form.Pic.setPicture(m.picture());
  bool undo = true;
  for (auto _ : state) {
    m.ToolbarClick(undo ? 0 : 8);
    form.Pic.setPicture(m.picture());
    benchmark::DoNotOptimize(form.Pic.picture().constBits());
    undo = !undo;
  }
  form.Unload();
}
BENCHMARK(BM_UndoRedoStepShown)->Apply(ScreenSizes);

// A rectangle drawn and committed: drawn into the picture and appended to the history.
void BM_Commit(benchmark::State& state) {
  const QImage screen = Screen(int(state.range(0)), int(state.range(1)));
  CaptureModel m;
  Annotated(m, screen, 0);
  for (auto _ : state) {
    m.MouseDown(1, 150, 150);
    m.MouseUp(1, 250, 220);
    state.PauseTiming();
    m.ToolbarClick(0);  // keeps the history from growing
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Commit)->Apply(ScreenSizes);

// The memory of a capture with 20 annotations: the history's entries (the grab and one full
// picture per annotation), in MB.
void BM_TwentyAnnotationsMemory(benchmark::State& state) {
  const QImage screen = Screen(int(state.range(0)), int(state.range(1)));
  CaptureModel m;
  for (auto _ : state) Annotated(m, screen, 20);
  state.counters["entries"] = m.history().count() - 1;
  state.counters["history_MB"] = double(m.history().bytes()) / (1024.0 * 1024.0);
  state.counters["picture_MB"] = double(screen.sizeInBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_TwentyAnnotationsMemory)->Apply(ScreenSizes)->Iterations(1);

}  // namespace
