#pragma once
// Starts the program's main window with an injected typeface list, a temporary program folder
// and scripted services; closes every window afterwards. The text form, the font chooser and
// the write-text dialog are then driven through their handlers.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>
#include <functional>

#include "TestTemp.h"
#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"
#include "TestServices.h"
#include "text/CDC10.h"
#include "text/CDC2.h"
#include "text/CDC9.h"

namespace twtest {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.ok());
    tw::forms::Form::CloseAllWithoutEvents();
    // Forms closed that way load again only when told to. Loading and unloading the text form
    // and the write-text dialog once lets them load on first use again, as at the program's
    // start (the text form while the main window loads); the font chooser never unloads.
    tw::text::Cdc2().Load();
    tw::text::Cdc2().Unload();
    tw::text::Cdc9().Load();
    tw::text::Cdc9().Unload();
    tw::text::Cdc10().Load();
    tw::app::Shared() = tw::app::SharedState{};
    tw::app::SetApplicationFolder(folder.path());
  }
  void TearDown() override {
    tw::forms::Form::CloseAllWithoutEvents();
    tw::app::SetApplicationFolder(QString());
  }
  tw::app::CDC1& Start(const QStringList& typefaces = {QStringLiteral("宋体"),
                                                       QStringLiteral("DejaVu Sans"),
                                                       QStringLiteral("黑体")}) {
    services.typefaces.setFamilies(typefaces);
    tw::app::CDC1& f = tw::app::Cdc1();
    f.Load();
    return f;
  }
  // The text form shown beside the main window, as a click on the mode caption does.
  tw::text::CDC2& ShowTextForm() {
    tw::app::Cdc1().Label1.userClick();
    return tw::text::Cdc2();
  }
  // Runs `answer` once the next modal form is up (it must hide that form).
  static void WhenModal(std::function<void()> answer) {
    QTimer::singleShot(0, std::move(answer));
  }

  TempFolder folder;
  tw::services::TestServices services;
};

}  // namespace twtest
