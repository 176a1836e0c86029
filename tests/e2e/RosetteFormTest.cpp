// The rosette form as a user meets it: opened from the pattern designer, the Tab key moving
// only through the controls that can be seen, rosettes drawn into the design cell, closed.
#include <QApplication>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "E2e.h"
#include "app/CDC1.h"
#include "patterns/Form15.h"
#include "patterns/Form2.h"

namespace {

using e2e::ProgramTest;

void Shot(const char* name) {
  if (const char* dir = std::getenv("TW_E2E_SHOTS")) e2e::GrabScreen().save(QString::fromLocal8Bit(dir) + "/" + name);
}

void Press(tw::forms::Control& c) {
  QWidget* w = c.widget();
  ASSERT_NE(w, nullptr);
  e2e::Click(w, w->rect().center());
  e2e::Settle(80);
}

// The designer shown from the main window's menu.
tw::patterns::Form2& OpenDesigner() {
  tw::app::CDC1& main = tw::app::Cdc1();
  EXPECT_TRUE(e2e::WaitShown(main.Pic1[0].widget()));
  main.menu(QStringLiteral("图案组1")).userClick();
  tw::patterns::Form2& d = tw::patterns::PatternForm();
  EXPECT_TRUE(e2e::WaitShown(d.window()));
  e2e::Settle(150);
  return d;
}

tw::patterns::Form15& OpenRosettes() {
  Press(OpenDesigner().Command17);
  tw::patterns::Form15& r = tw::patterns::RosetteForm();
  EXPECT_TRUE(e2e::WaitFor([&] { return r.visible() && r.window() && r.window()->isVisible(); }));
  EXPECT_TRUE(e2e::WaitShown(r.window()));
  e2e::Settle(200);
  return r;
}

// The control that holds the keyboard focus, by name.
QString Focused(tw::patterns::Form15& r) {
  QWidget* f = QApplication::focusWidget();
  for (tw::forms::Control* c : std::initializer_list<tw::forms::Control*>{
           &r.picpaint, &r.cmddan, &r.cmdpaint, &r.cmdsave, &r.cmdexit, &r.Command1, &r.Combo1, &r.Picture1,
           &r.Picture2, &r.Command2, &r.Picture3, &r.Command3, &r.Command4, &r.Command5, &r.Command6, &r.Text1,
           &r.picShowPercent, &r.cmdDoFill})
    if (f && c->existingWidget() && (c->existingWidget() == f || c->existingWidget()->isAncestorOf(f)))
      return c->name();
  return f ? QStringLiteral("?") : QString();
}

// Tab walks the six controls in the client area in the order of their tab indexes and never
// reaches the buttons beyond it, so Space can never press the unseen "退出".
TEST_F(ProgramTest, RosetteFormTabOrderSkipsTheUnseenButtons) {
  tw::patterns::Form15& r = OpenRosettes();
  r.window()->activateWindow();
  e2e::Settle(100);
  r.picpaint.SetFocus();
  e2e::Settle(100);
  ASSERT_EQ(Focused(r), "picpaint");
  QStringList seen;
  for (int i = 0; i < 6; ++i) {
    e2e::Key("Tab");
    seen << Focused(r);
  }
  EXPECT_EQ(seen, (QStringList{"cmddan", "cmdpaint", "Command1", "Combo1", "Command3", "picpaint"}));
  // Space on the focused "图案类型1" draws a rosette into the design cell.
  e2e::Key("Tab");
  e2e::Key("Tab");
  ASSERT_EQ(Focused(r), "cmdpaint");
  const QImage before = tw::patterns::PatternForm().Picture1.image();
  e2e::Key("space");
  e2e::Settle(150);
  EXPECT_NE(tw::patterns::PatternForm().Picture1.image(), before);
  EXPECT_TRUE(tw::app::Cdc1().isLoaded());
}

// "古典图案" makes the rosette form the active window with its canvas holding the focus, so the
// keyboard works there at once; pressed again after the user went back to the designer, it
// activates the form again.
TEST_F(ProgramTest, RosetteFormOpensActiveWithTheCanvasFocused) {
  tw::patterns::Form15& r = OpenRosettes();
  EXPECT_TRUE(e2e::WaitFor([&] { return QApplication::activeWindow() == r.window(); }));
  EXPECT_EQ(Focused(r), "picpaint");
  e2e::Key("Tab");
  EXPECT_EQ(Focused(r), "cmddan");

  tw::patterns::Form2& d = tw::patterns::PatternForm();
  e2e::Click(d.Label28.widget(), QPoint(5, 5));  // back to the designer
  ASSERT_TRUE(e2e::WaitFor([&] { return QApplication::activeWindow() == d.window(); }));
  Press(d.Command17);
  EXPECT_TRUE(e2e::WaitFor([&] { return QApplication::activeWindow() == r.window(); }));
}

// The designer dragged by its title bar to another place: its Left and Top follow it, and
// "古典图案" puts the rosette form 4600 twips right of and 5700 twips below where it now is.
TEST_F(ProgramTest, RosetteFormOpensBesideTheDesignerWhereverTheUserMovedIt) {
  tw::patterns::Form2& d = OpenDesigner();
  QWidget* w = d.window();
  const QPoint frameBefore = w->frameGeometry().topLeft();
  EXPECT_EQ(frameBefore, QPoint(int(std::nearbyint(d.left() / 15)), int(std::nearbyint(d.top() / 15))));
  const QPoint title = frameBefore + QPoint(200, (w->geometry().top() - frameBefore.y()) / 2);
  e2e::MoveTo(title);
  e2e::Press();
  for (int i = 1; i <= 10; ++i) e2e::MoveTo(title + QPoint(-60, 10) * i);
  e2e::Release();
  ASSERT_TRUE(e2e::WaitFor([&] { return w->frameGeometry().topLeft().x() < frameBefore.x() - 500; }));
  e2e::Settle(200);
  const QPoint frame = w->frameGeometry().topLeft();
  EXPECT_EQ(d.left(), frame.x() * 15.0);
  EXPECT_EQ(d.top(), frame.y() * 15.0);

  Press(d.Command17);
  tw::patterns::Form15& r = tw::patterns::RosetteForm();
  ASSERT_TRUE(e2e::WaitShown(r.window()));
  EXPECT_EQ(r.left(), d.left() + 4600);
  EXPECT_EQ(r.top(), d.top() + 5700);
  EXPECT_TRUE(e2e::WaitFor([&] {
    return r.window()->frameGeometry().topLeft() ==
           QPoint(int(std::nearbyint(r.left() / 15)), int(std::nearbyint(r.top() / 15)));
  }));
}

// Both rosette buttons draw into the cell; "背景色" empties the canvas only; the close box unloads
// the form.
TEST_F(ProgramTest, RosetteFormDrawsAndCloses) {
  tw::patterns::Form15& r = OpenRosettes();
  tw::patterns::Form2& d = tw::patterns::PatternForm();
  Press(r.cmdpaint);
  EXPECT_EQ(d.Picture1.image(), r.picpaint.image());
  Press(r.Command1);
  const QImage rosette = r.picpaint.image();
  EXPECT_EQ(d.Picture1.image(), rosette);
  Press(r.Command3);
  EXPECT_EQ(d.Picture1.image(), rosette);
  EXPECT_NE(r.picpaint.image(), rosette);
  Press(r.cmdpaint);
  // Brush marks and a stamp beside it for the picture of the designer's canvases.
  e2e::Click(d.Picture4.widget(), QPoint(50, 50));
  e2e::Click(d.Picture4.widget(), QPoint(100, 90));
  e2e::Click(d.Picture5.widget(), QPoint(10, 30));
  r.window()->raise();
  r.window()->activateWindow();
  e2e::Settle(250);
  Shot("rosette.png");
  e2e::Key("F4", {"Alt_L"});
  EXPECT_TRUE(e2e::WaitFor([&] { return !r.isLoaded(); }));
  EXPECT_TRUE(d.visible());
}

}  // namespace
