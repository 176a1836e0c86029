// Main of the end-to-end tests: a QApplication on the X server that run-under-x.sh starts.
// Listing the tests needs no display.
#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "platform/services/Translation.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "No X display: run this program through tests/e2e/run-under-x.sh\n");
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  tw::services::InstallChineseTranslation();
  return RUN_ALL_TESTS();
}
