#pragma once
// Starts the program's main window as the program does, with an injected typeface list, a
// temporary program folder and scripted services; closes every window afterwards.
#include <gtest/gtest.h>

#include <QStringList>

#include "TestTemp.h"
#include "app/AppFolder.h"
#include "app/CDC1.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"
#include "TestServices.h"
#include "text/CDC10.h"
#include "text/CDC2.h"

namespace twtest {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.ok());
    CloseAll();
    tw::app::Shared() = tw::app::SharedState{};
    tw::app::SetApplicationFolder(folder.path());
  }
  // Every window closed without events, and the forms that start-up creates by their first use
  // loaded fresh (after a close without events the toolkit loads a form only when told to).
  void CloseAll() {
    tw::forms::Form::CloseAllWithoutEvents();
    tw::text::Cdc2().Load();
    tw::text::Cdc10().Load();
  }
  void TearDown() override {
    tw::forms::Form::CloseAllWithoutEvents();
    tw::app::SetApplicationFolder(QString());
  }
  // The program's start: the main window's load handling.
  tw::app::CDC1& Start(const QStringList& typefaces = {QStringLiteral("宋体"), QStringLiteral("Arial"),
                                                       QStringLiteral("黑体")}) {
    services.typefaces.setFamilies(typefaces);
    tw::app::CDC1& f = tw::app::Cdc1();
    f.Load();
    return f;
  }

  TempFolder folder;
  tw::services::TestServices services;
};

}  // namespace twtest
