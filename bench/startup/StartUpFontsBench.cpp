// Start-up of the program to its shown main window with N font families installed, each run
// a process of its own: the families are real fonts made by make-fonts.py (an installed font
// under N generated names) and listed through a fontconfig file of their own
// (FONTCONFIG_FILE). A first, untimed start fills fontconfig's cache, as on a machine where
// the fonts are installed. Run as "bench_startup --child" the program starts as main() does,
// in a temporary program folder, and prints "shown" once its main window is shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "platform/services/Translation.h"

namespace {

int Child(int argc, char** argv) {
  QApplication app(argc, argv);
  tw::services::InstallChineseTranslation();
  QTemporaryDir folder;
  tw::app::SetApplicationFolder(folder.path());
  tw::app::CDC1& main = tw::app::Cdc1();
  main.Load();
  if (!main.visible()) main.Show();
  std::printf("shown\n");
  std::fflush(stdout);
  folder.remove();  // _Exit runs no destructors
  std::_Exit(0);
}

QString Self;

// The folder with N generated families and their fontconfig file; made on first use.
QString FontFolder(int n) {
  const QString folder = QDir(QStringLiteral(TW_BINARY_DIR "/bench-fonts")).filePath(QString::number(n));
  if (!QFileInfo::exists(folder + QStringLiteral("/fonts.conf"))) {
    QProcess make;
    make.start(QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"), {QStringLiteral(TW_SOURCE_DIR "/bench/startup/make-fonts.py"),
                                           QString::number(n), folder});
    make.waitForFinished(-1);
    if (make.exitCode() != 0) return {};
  }
  return folder;
}

// Milliseconds from starting the process to its "shown", or a negative value on failure.
double StartOnce(const QString& fontsConf) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!fontsConf.isEmpty()) env.insert(QStringLiteral("FONTCONFIG_FILE"), fontsConf);
  if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  QElapsedTimer timer;
  timer.start();
  child.start(Self, {QStringLiteral("--child")});
  while (child.waitForReadyRead(60000)) {
    if (child.readAll().contains("shown")) {
      const double ms = timer.nsecsElapsed() / 1e6;
      child.waitForFinished(10000);
      return ms;
    }
  }
  child.kill();
  child.waitForFinished();
  return -1;
}

void BM_StartUpWithFonts(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QString conf;
  if (n > 0) {
    const QString folder = FontFolder(n);
    if (folder.isEmpty()) {
      state.SkipWithError("make-fonts.py failed (python3-fonttools missing? bench/startup/run.sh installs it)");
      return;
    }
    conf = folder + QStringLiteral("/fonts.conf");
  }
  StartOnce(conf);  // fills the cache
  for (auto _ : state) {
    const double ms = StartOnce(conf);
    if (ms < 0) {
      state.SkipWithError("the program did not show its window");
      return;
    }
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["families"] = n;
}
BENCHMARK(BM_StartUpWithFonts)->Arg(0)->Arg(100)->Arg(1000)->Arg(4000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);
  QCoreApplication app(argc, argv);
  Self = QCoreApplication::applicationFilePath();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
