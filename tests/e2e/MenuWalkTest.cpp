// Every item of the main window's menus chosen with the mouse, from the program's own menu
// table, and whatever it opens closed as a user would: a message box answered with Return, a
// file dialog left with Escape, a form tried with Escape and Return and then left by its cancel
// or close button, or by the window manager's close key. Each form met is checked for controls
// cut off. After every item the program still runs, the main window is in front with nothing
// left open, and the screen shows the current layer as the program holds it.
#include "E2e.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <set>

#include "WindowFit.h"
#include "app/CDC1.h"
#include "app/MainMenus.h"
#include "app/MainModule.h"
#include "app/SharedState.h"
#include "platform/forms/Form.h"
#include "platform/services/ProgramEnd.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"

namespace {

using tw::app::MainMenuTable;
using tw::app::MenuRow;

// The top menus, in the order the bar shows them.
std::vector<QString> TopMenus() {
  std::vector<QString> tops;
  for (const MenuRow& row : MainMenuTable())
    if (row.parent.isEmpty()) tops.push_back(row.name);
  return tops;
}

// The items that run something, under one top menu, with the captions that lead to each.
struct Item {
  QString name;
  QStringList path;
};
std::vector<Item> ItemsUnder(const QString& top) {
  std::map<QString, const MenuRow*> byName;
  std::set<QString> parents;
  for (const MenuRow& row : MainMenuTable()) {
    byName[row.name] = &row;
    parents.insert(row.parent);
  }
  std::vector<Item> items;
  for (const MenuRow& row : MainMenuTable()) {
    if (row.isSeparator() || row.parent.isEmpty() || parents.count(row.name)) continue;
    QStringList path;
    const MenuRow* r = &row;
    for (; r; r = r->parent.isEmpty() ? nullptr : byName.at(r->parent)) {
      path.prepend(r->caption);
      if (r->parent.isEmpty()) break;
    }
    if (r && r->name == top) items.push_back({row.name, path});
  }
  return items;
}

// A picture to browse, and the services that must not reach outside the test: the program's
// end and the web browser.
class MenuWalk : public e2e::ProgramTest, public ::testing::WithParamInterface<QString> {
 protected:
  void BeforeStart() override {
    tw::app::Shared().AppPath = folder.path();
    ASSERT_TRUE(QDir().mkpath(tw::app::StyleFolder(0)));
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 239, (x ^ y) & 0xFF));
    ASSERT_TRUE(picture.save(QDir(tw::app::StyleFolder(0)).filePath("walk.bmp"), "BMP"));
    tw::services::ServiceSet set;
    set.programEnd = &end;
    set.urls = &urls;
    scope = std::make_unique<tw::services::ServiceScope>(set);
  }
  void TearDown() override {
    e2e::ProgramTest::TearDown();
    scope.reset();
  }

  tw::services::RecordingEnd end;
  tw::services::RecordingUrlOpener urls;
  std::unique_ptr<tw::services::ServiceScope> scope;
};

bool Shown(QWidget* w) { return w && w->isVisible(); }

// The window that an item opened and that has the keyboard now.
QWidget* NewWindowInFront(const std::set<QWidget*>& before) {
  for (QWidget* w : e2e::ShownWindows())
    if (!before.count(w) && w->isActiveWindow() && w->windowHandle() && w->windowHandle()->isExposed())
      return w;
  return nullptr;
}

// A button that leaves a form without doing its work.
QPushButton* CancelButton(QWidget* window) {
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    QString text = b->text();
    text.remove(QLatin1Char(' '));
    if (b->isVisible() && b->isEnabled() &&
        (text == QStringLiteral("取消") || text == QStringLiteral("关闭!") || text == QStringLiteral("关闭")))
      return b;
  }
  return nullptr;
}

struct WalkLog {
  QStringList problems;
};

void CloseAsAUser(QWidget* w, WalkLog& log);

// Until `stop` turns true, closes every window that shows beyond `before`, one after another
// (also those a key or click in one of them opens).
void CloseWhatShows(std::set<QWidget*> before, WalkLog& log, std::shared_ptr<bool> stop) {
  e2e::When([before, stop] { return *stop || NewWindowInFront(before); },
            [before, &log, stop] {
              if (*stop) return;
              CloseAsAUser(NewWindowInFront(before), log);
              CloseWhatShows(before, log, stop);
            },
            120000);
}

std::set<QWidget*> ShownNow() {
  const std::vector<QWidget*> shown = e2e::ShownWindows();
  return {shown.begin(), shown.end()};
}

// Closes one window as a user would and says how.
void CloseAsAUser(QWidget* w, WalkLog& log) {
  auto gone = [w] { return !Shown(w); };
  if (qobject_cast<QMessageBox*>(w)) {
    e2e::Key("Return");
    if (!e2e::WaitFor(gone, 2000)) log.problems << QStringLiteral("a message box stayed after Return");
    return;
  }
  tw::forms::Form* form = e2e::FormOf(w);
  if (!form) {
    e2e::Key("Escape");
    if (!e2e::WaitFor(gone, 2000)) log.problems << w->metaObject()->className() + QStringLiteral(" stayed after Escape");
    return;
  }
  const QString name = form->name();
  // Checked at each showing: a form may show another page each time.
  e2e::Settle(100);
  log.problems << e2e::ControlsCutOff(*form);
  auto closed = [form, w] { return !form->visible() || !Shown(w); };
  // What the keys and buttons open in turn is closed too.
  auto inner = std::make_shared<bool>(false);
  CloseWhatShows(ShownNow(), log, inner);
  struct Stop {
    std::shared_ptr<bool> flag;
    ~Stop() { *flag = true; }
  } stopInner{inner};
  for (const char* key : {"Escape", "Return"}) {
    e2e::Key(key);
    if (e2e::WaitFor(closed, 300)) return;
  }
  if (QPushButton* cancel = CancelButton(w)) {
    e2e::Click(cancel, cancel->rect().center());
    if (e2e::WaitFor(closed, 2000)) return;
  }
  e2e::Key("F4", {"Alt_L"});
  if (e2e::WaitFor(closed, 2000)) return;
  log.problems << QStringLiteral("%1 could not be closed").arg(name);
  form->Hide();  // the walk goes on
}

// The current layer on the screen, where no control covers it, equals its image.
bool LayerShownAsHeld(tw::app::CDC1& main, QString& why) {
  tw::forms::PictureBox& layer = main.Pic1[tw::app::Shared().CurLayer];
  QWidget* client = layer.clientWidget();
  if (!client || !client->isVisible()) return true;
  const QImage held = layer.image().convertToFormat(QImage::Format_RGB32);
  QWidget* area = main.clientWidget();
  const QRect visible = QRect(client->mapTo(area, QPoint(0, 0)), client->size()).intersected(area->rect());
  // The outermost pixels may show the mark of the keyboard focus.
  const QRect inLayer = visible.translated(-client->mapTo(area, QPoint(0, 0))).adjusted(1, 1, -1, -1);
  std::vector<QRect> covered;
  for (tw::forms::Control* c : layer.children())
    if (c->visible()) covered.push_back(c->pixelRect().toAlignedRect());
  const QImage screen = e2e::GrabScreen();
  const QPoint origin = client->mapToGlobal(QPoint(0, 0));
  for (int y = inLayer.top(); y <= inLayer.bottom(); y += 3)
    for (int x = inLayer.left(); x <= inLayer.right(); x += 3) {
      const QPoint p(x, y);
      if (std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(p); })) continue;
      if (!held.valid(p)) continue;
      if ((screen.pixel(origin + p) & 0xFFFFFF) != (held.pixel(p) & 0xFFFFFF)) {
        why = QStringLiteral("the layer's pixel %1, %2 shows %3, the program holds %4")
                  .arg(x)
                  .arg(y)
                  .arg(screen.pixel(origin + p) & 0xFFFFFF, 6, 16)
                  .arg(held.pixel(p) & 0xFFFFFF, 6, 16);
        return false;
      }
    }
  return true;
}

TEST_P(MenuWalk, EveryItemRunsAndWhatItOpensCloses) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  // A picture browsed and placed, so that the effects have something to work on.
  QWidget* list = main.File1.widget();
  ASSERT_EQ(main.File1.listCount(), 1);
  e2e::DoubleClick(list, e2e::ListRow(list, 0).center());
  ASSERT_EQ(main.Pic1[0].width(), 320);

  WalkLog log;
  const std::vector<Item> items = ItemsUnder(GetParam());
  ASSERT_FALSE(items.empty());
  for (const Item& item : items) {
    SCOPED_TRACE(item.path.join(QStringLiteral(" > ")).toStdString());
    QElapsedTimer clock;
    clock.start();
    const std::set<QWidget*> before = ShownNow();

    // Whatever shows while the item runs is closed, one window after another.
    auto stop = std::make_shared<bool>(false);
    CloseWhatShows(before, log, stop);
    const qsizetype problemsBefore = log.problems.size();
    ASSERT_TRUE(e2e::ChooseMenu(main.window(), item.path));
    if (item.name == QStringLiteral("退出")) {
      // The program ends at once: every window goes without its own handling.
      *stop = true;
      EXPECT_EQ(end.requests(), 1u);
      EXPECT_FALSE(main.isLoaded());
      return;
    }
    // Windows shown beside the main window are closed too.
    e2e::WaitFor([&] {
      for (QWidget* w : e2e::ShownWindows())
        if (!before.count(w)) return false;
      return true;
    }, 5000);
    *stop = true;
    for (QWidget* w : e2e::ShownWindows())
      EXPECT_TRUE(before.count(w)) << "left open: " << w->windowTitle().toStdString();
    EXPECT_TRUE(e2e::WaitFor([&] { return main.window()->isActiveWindow(); }, 3000));
    QString why;
    EXPECT_TRUE(e2e::WaitFor([&] { return LayerShownAsHeld(main, why); }, 3000)) << why.toStdString();
    for (qsizetype i = problemsBefore; i < log.problems.size(); ++i) ADD_FAILURE() << log.problems[i].toStdString();
    if (clock.elapsed() > 3000)
      std::fprintf(stderr, "slow item (%lld ms): %s\n", static_cast<long long>(clock.elapsed()),
                   qPrintable(item.path.join(QStringLiteral(" > "))));
  }
  if (GetParam() == QStringLiteral("关于")) {
    EXPECT_EQ(urls.opened().size(), 1);
  }
}

std::string MenuTestName(const ::testing::TestParamInfo<QString>& info) {
  return "Menu" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryMenu, MenuWalk, ::testing::ValuesIn(TopMenus()), MenuTestName);

}  // namespace
