// Every effect code through the main window's command on a 4000 x 3000 layer, gross: the
// undo snapshot, the read into the pixel buffer, the routine, the write-back and the refresh;
// the wavefront routines also on one thread, beside the default, in the same run.
// BM_Memory reports resident memory above the idle program during and after effects.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "../effects/BenchLayer.h"
#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "effects/EffectTable.h"
#include "platform/core/Workers.h"
#include "platform/forms/Form.h"
#include "platform/services/Services.h"
#include "platform/services/Typefaces.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

namespace {

// The effect benchmarks' 4000 x 3000 picture, as a layer of its own.
QImage Picture() { return twbench::BenchLayer().copy(); }

// The program folder: removed at exit, unlike the program, which is never torn down.
QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

// The main window started once, with a picture file selected in the browser (the effects'
// guard) and the bench picture on the main layer.
struct Program {
  QTemporaryDir& folder = Folder();
  tw::services::FixedTypefaces faces{QStringList{QStringLiteral("宋体")}};
  tw::services::ServiceSet set;
  std::unique_ptr<tw::services::ServiceScope> scope;

  Program() {
    set.typefaces = &faces;
    scope = std::make_unique<tw::services::ServiceScope>(set);
    tw::app::SetApplicationFolder(folder.path());
    tw::text::Cdc2().Load();
    tw::text::Cdc10().Load();
    tw::app::CDC1& f = tw::app::Cdc1();
    f.Load();
    const QString dir = folder.path() + QStringLiteral("/pictures");
    QDir().mkpath(dir);
    QImage(4, 3, QImage::Format_RGB32).save(dir + QStringLiteral("/a.bmp"), "BMP");
    f.File1.setPath(dir);
    f.File1.setListIndex(0);
  }
  tw::forms::PictureBox& layer() { return tw::app::Cdc1().Pic1[0]; }
};

Program& TheProgram() {
  static Program* p = new Program;
  return *p;
}

// `threads` 0 is the program's own choice; 1 is what ORNAVEL_THREADS=1 gives.
void RunCode(benchmark::State& state, int16_t code, int threads) {
  Program& p = TheProgram();
  p.layer().setPicture(Picture());
  tw::SetWorkerCount(threads);
  state.counters["threads"] = tw::WorkerCount();
  for (auto _ : state) {
    int16_t c = code;
    tw::app::Cdc1().ApplyPictureEffect(c);
  }
  tw::SetWorkerCount(0);
}

long StatusKb(const char* field) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Resets the peak so that the next reading is the peak from here on.
void ResetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// A picture freshly placed on the layer (no snapshot, no kept memory), then effects one after
// the other: resident memory above the idle program at the peak of each and after it, in MB.
void BM_Memory(benchmark::State& state) {
  Program& p = TheProgram();
  const int16_t codes[] = {32, 9, 36};
  for (auto _ : state) {
    p.layer().setPicture(Picture());
    tw::app::Shared().UndoPics = {};
    const double idle = StatusKb("VmRSS:") / 1024.0;
    for (size_t i = 0; i < std::size(codes); ++i) {
      ResetPeak();
      int16_t c = codes[i];
      tw::app::Cdc1().ApplyPictureEffect(c);
      const std::string n = std::to_string(i + 1);
      state.counters["peak" + n] = StatusKb("VmHWM:") / 1024.0 - idle;
      state.counters["after" + n] = StatusKb("VmRSS:") / 1024.0 - idle;
    }
    state.counters["idleMB"] = idle;
  }
}
BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The routines worked as a row wavefront, whose threads wait for one another, are also timed
// on one thread right after the default (".../threads:1"), and so is inverting, worked by row
// bands, for comparison.
bool AlsoOnOneThread(const std::string& routine) {
  for (const char* r : {"Blur", "BlurMore", "EnhanceEdges", "Diffuse", "DitherFS", "InvertChannels"})
    if (routine == r) return true;
  return false;
}

const bool kRegistered = [] {
  for (const tw::effects::EffectEntry& e : tw::effects::EffectTable()) {
    std::string name = "BM_Command/" + std::to_string(e.code) + "/" + e.routine;
    if (*e.arguments) name += std::string("(") + e.arguments + ")";
    for (char& ch : name)
      if (ch == ' ') ch = '_';
    benchmark::RegisterBenchmark(name.c_str(), RunCode, e.code, 0)->Unit(benchmark::kMillisecond)->MinTime(0.3);
    if (AlsoOnOneThread(e.routine))
      benchmark::RegisterBenchmark((name + "/threads:1").c_str(), RunCode, e.code, 1)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.3);
  }
  return true;
}();

}  // namespace
