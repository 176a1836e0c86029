// The skin's costs: building its five pictures, the four state pictures of a 100 x 30 button,
// one fade step of a shown button (the blend and the repaint that shows it), and skinning a
// form of 200 controls.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimerEvent>
#include <deque>

#include "platform/forms/Forms.h"
#include "skin/ButtonPictures.h"
#include "skin/ButtonSkin.h"
#include "skin/SkinLayer.h"
#include "skin/SkinWindow.h"

namespace {

using namespace tw;

void BM_BuildSkinImages(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(skin::BuildSkinImages());
}
BENCHMARK(BM_BuildSkinImages)->Unit(benchmark::kMicrosecond);

void BM_ButtonStatePictures_100x30(benchmark::State& state) {
  const auto images = skin::BuildSkinImages();
  skin::ButtonLook look{QStringLiteral("图案类型1"), raster::FromQFont(QFont()), true};
  std::array<skin::MemoryDc, 4> pictures{{{100, 30}, {100, 30}, {100, 30}, {100, 30}}};
  for (auto _ : state)
    skin::RenderButtonStates({&pictures[0], &pictures[1], &pictures[2], &pictures[3]}, *images, look);
}
BENCHMARK(BM_ButtonStatePictures_100x30)->Unit(benchmark::kMicrosecond);

// A form of the program's toolkit with 200 controls: 80 buttons, 40 check boxes, 40 option
// buttons and 40 labels.
class BigForm : public forms::Form {
 public:
  BigForm() : Form("BigForm") {
    for (int i = 0; i < 80; ++i) buttons.emplace_back(this, QStringLiteral("Command%1").arg(i));
    for (int i = 0; i < 40; ++i) checks.emplace_back(this, QStringLiteral("Check%1").arg(i));
    for (int i = 0; i < 40; ++i) options.emplace_back(this, QStringLiteral("Option%1").arg(i));
    for (int i = 0; i < 40; ++i) labels.emplace_back(this, QStringLiteral("Label%1").arg(i));
  }
  std::deque<forms::CommandButton> buttons;
  std::deque<forms::CheckBox> checks;
  std::deque<forms::OptionButton> options;
  std::deque<forms::Label> labels;

 protected:
  void Design() override {
    setScaleMode(forms::kScalePixels);
    Move(0, 0, 15 * 900, 15 * 700);
    int i = 0;
    auto place = [&i](forms::Control& c, const QString& caption, auto setCaption) {
      c.Move(10 + (i % 8) * 105, 10 + (i / 8) * 26, 100, 24);
      setCaption(caption);
      ++i;
    };
    for (auto& b : buttons) place(b, QStringLiteral("按钮"), [&b](const QString& t) { b.setCaption(t); });
    for (auto& c : checks) place(c, QStringLiteral("选项"), [&c](const QString& t) { c.setCaption(t); });
    for (auto& o : options) place(o, QStringLiteral("选项"), [&o](const QString& t) { o.setCaption(t); });
    for (auto& l : labels) place(l, QStringLiteral("标签"), [&l](const QString& t) { l.setCaption(t); });
  }
};

void BM_SkinForm_200Controls(benchmark::State& state) {
  BigForm form;
  form.Show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    benchmark::DoNotOptimize(skin::SkinWindow(form.window()));
    state.PauseTiming();
    skin::SkinLayer::instance().remove(form.window());
    state.ResumeTiming();
  }
  state.counters["windows"] = double(form.window()->findChildren<QWidget*>().size() + 1);
  form.Unload();
}
BENCHMARK(BM_SkinForm_200Controls)->Unit(benchmark::kMillisecond);

void BM_FadeStep_100x30(benchmark::State& state) {
  QWidget top;
  top.resize(200, 100);
  auto* button = new QPushButton(QStringLiteral("图案类型1"), &top);
  button->setGeometry(10, 10, 100, 30);
  top.show();
  skin::SkinWindow(button);
  skin::StartFadeTimer(button);
  for (auto _ : state) {
    skin::SetProp(button, "ALPHALEVEL", 120);
    QTimerEvent tick(skin::Prop(button, "TIMERID"));
    QCoreApplication::sendEvent(button, &tick);
    button->repaint();
  }
  delete button;
}
BENCHMARK(BM_FadeStep_100x30)->Unit(benchmark::kMicrosecond);

}  // namespace
