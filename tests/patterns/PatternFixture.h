#pragma once
// Starts the program's main window with a temporary program folder and scripted services
// (the random generator's draws among them), and gives the pattern designer loaded beside it.
#include <gtest/gtest.h>

#include <QImage>

#include "TestTemp.h"
#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "patterns/Form15.h"
#include "patterns/Form2.h"
#include "platform/forms/Form.h"
#include "TestServices.h"

namespace twtest {

using Colour = std::uint32_t;

inline Colour At(const QImage& img, int x, int y) { return tw::forms::FromPixel(img.pixel(x, y)); }

inline int CountColour(const QImage& img, Colour c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += At(img, x, y) == c ? 1 : 0;
  return n;
}

class PatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.ok());
    tw::forms::Form::CloseAllWithoutEvents();
    tw::app::Shared() = tw::app::SharedState{};
    tw::app::SetApplicationFolder(folder.path());
    tw::patterns::PatternForm().ClickCount = 0;
  }
  void TearDown() override {
    tw::forms::Form::CloseAllWithoutEvents();
    tw::app::SetApplicationFolder(QString());
  }
  // The main window started, then the designer shown beside it as "制作图案" does.
  tw::patterns::Form2& Designer() {
    tw::app::Cdc1().Load();
    tw::app::Cdc1().menu(QStringLiteral("图案组1")).userClick();
    return tw::patterns::PatternForm();
  }
  // The next draws of the program's random generator.
  void Draws(std::vector<float> draws) { services.random = tw::ScriptedRandom(std::move(draws)); }

  TempFolder folder;
  tw::services::TestServices services;
};

}  // namespace twtest
