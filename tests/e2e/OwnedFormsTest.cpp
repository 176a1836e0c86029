// Forms shown beside the main window with it as owner stay in front of it while the user
// works in the main window.
#include "E2e.h"

#include <QWidget>

#include "app/CDC1.h"
#include "text/CDC2.h"

namespace {

using e2e::ProgramTest;

TEST_F(ProgramTest, TheModelessTextFormStaysInFrontWhenTheMainWindowIsClicked) {
  tw::app::CDC1& main = tw::app::Cdc1();
  tw::text::CDC2& form = e2e::OpenTextFormBeside();
  ASSERT_TRUE(form.visible());
  e2e::Settle(200);
  EXPECT_GT(e2e::ShareShown(form.window()), 0.95);

  // Clicks on the main window's layer, away from the text form: the main window takes them
  // and the text form stays in front of it.
  QWidget* layer = main.Pic1[0].widget();
  const QRect formOnScreen = form.window()->frameGeometry();
  for (const QPoint at : {QPoint(layer->width() - 40, 40), QPoint(layer->width() - 40, layer->height() - 40)}) {
    ASSERT_FALSE(formOnScreen.contains(layer->mapToGlobal(at)));
    e2e::Click(layer, at);
    EXPECT_TRUE(e2e::WaitFor([&] { return main.window()->isActiveWindow(); }));
    e2e::Settle(200);
    EXPECT_GT(e2e::ShareShown(form.window()), 0.95);
  }
  EXPECT_TRUE(form.visible());
}

}  // namespace
