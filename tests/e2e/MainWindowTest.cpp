// The main window as a user meets it.
#include "E2e.h"

#include <QWidget>

#include "app/CDC1.h"

namespace {

using e2e::ProgramTest;

TEST_F(ProgramTest, MainWindowIsShownAndPaintsItsLayer) {
  tw::app::CDC1& main = tw::app::Cdc1();
  QWidget* layer = main.Pic1[0].widget();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(e2e::WaitShown(layer));
  e2e::Settle(200);
  // An empty layer shows its white background on the screen.
  const QImage shot = e2e::GrabWidgetArea(layer);
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.pixel(shot.width() / 2, shot.height() / 2) & 0xFFFFFFu, 0xFFFFFFu);
}

}  // namespace
