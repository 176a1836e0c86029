#pragma once
// ScriptedServices whose script failures are test failures.
#include <gtest/gtest.h>

#include "platform/services/ScriptedServices.h"

namespace tw::services {

class TestServices : public ScriptedServices {
 public:
  TestServices()
      : ScriptedServices([](const std::string& what) { ADD_FAILURE() << "script: " << what; }) {}
};

}  // namespace tw::services
