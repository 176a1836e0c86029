// What the window manager shows of the program's windows and where the keyboard goes: titles of
// message boxes, the boxes in title bars, and the controls the Tab key stops on.
#include "E2e.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "XInput.h"
#include "app/CDC1.h"
#include "text/CDC2.h"
#include "text/CDC9.h"

namespace {

using e2e::ProgramTest;

// The motif hints' fields and bits.
enum : long { kFunctions = 1, kDecorations = 2 };
enum : long { kDecorMinimise = 0x20, kDecorMaximise = 0x40 };
enum : long { kFuncMinimise = 0x08, kFuncMaximise = 0x10 };

bool Has(const std::vector<std::string>& atoms, const char* atom) {
  return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

QToolButton* ToolbarButton(tw::app::CDC1& main, const QString& tip) {
  for (QToolButton* b : main.Toolbar1.widget()->findChildren<QToolButton*>())
    if (b->toolTip() == tip) return b;
  return nullptr;
}

TEST_F(ProgramTest, AMessageBoxGivenNoTitleShowsNone) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  // "灰色" with no picture file selected: the guard's box, which has no title; answered once
  // with Return and once with Escape.
  QToolButton* grey = ToolbarButton(main, QStringLiteral("灰色"));
  ASSERT_NE(grey, nullptr);
  for (const char* key : {"Return", "Escape"}) {
    SCOPED_TRACE(key);
    QString title, prompt;
    std::string shownTitle = "?";
    auto step = e2e::When([] { return e2e::ShownModal() != nullptr; },
                          [&] {
                            QWidget* box = e2e::ShownModal();
                            e2e::Settle(100);
                            title = box->windowTitle();
                            shownTitle = e2e::x::TextProperty(box->winId(), "_NET_WM_NAME");
                            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                              prompt = label->text();
                            e2e::Key(key);
                          });
    e2e::Click(grey, grey->rect().center());
    ASSERT_TRUE(e2e::WaitDone(step));
    EXPECT_EQ(prompt, QStringLiteral("请打开图像文件"));
    EXPECT_EQ(title.trimmed(), QString());
    EXPECT_EQ(QString::fromStdString(shownTitle).trimmed(), QString());
    EXPECT_TRUE(e2e::WaitFor([] { return e2e::ShownModal() == nullptr; }));
  }
}

// The boxes a title bar offers: the window asks for exactly the form's, and the window manager
// lets the user maximise or resize only a window with a sizable border.
void ExpectTitleBar(QWidget* window, bool boxes, bool sizable) {
  const auto hints = e2e::x::CardinalProperty(window->winId(), "_MOTIF_WM_HINTS");
  ASSERT_GE(hints.size(), 3u);
  // Without the decorations field the window manager decides them from the functions.
  if (boxes) {
    ASSERT_TRUE(hints[0] & kDecorations);
  }
  if (hints[0] & kDecorations) {
    EXPECT_EQ((hints[2] & (kDecorMinimise | kDecorMaximise)) != 0, boxes);
  }
  if (hints[0] & kFunctions) {
    EXPECT_EQ((hints[1] & (kFuncMinimise | kFuncMaximise)) != 0, boxes);
  }
  const auto allowed = e2e::x::AtomListProperty(window->winId(), "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_EQ(Has(allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"), sizable);
  EXPECT_EQ(Has(allowed, "_NET_WM_ACTION_RESIZE"), sizable);
}

TEST_F(ProgramTest, TitleBarsOfferOnlyTheBoxesTheFormHas) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  e2e::Settle(200);
  {
    SCOPED_TRACE("the main window: sizable, both boxes");
    ExpectTitleBar(main.window(), true, true);
  }
  tw::text::CDC2& text = e2e::OpenTextFormBeside();
  e2e::Settle(200);
  {
    SCOPED_TRACE("the text form: fixed single border, no boxes");
    ExpectTitleBar(text.window(), false, false);
  }
  e2e::Click(text.Command1.widget(), text.Command1.widget()->rect().center());  // "关闭 !"
  ASSERT_TRUE(e2e::WaitFor([&] { return !text.visible(); }));

  tw::text::CDC9& dialog = tw::text::Cdc9();
  auto step = e2e::When([&] { return e2e::ShownModal() && e2e::FormOf(e2e::ShownModal()) == &dialog; },
                        [&] {
                          e2e::Settle(200);
                          SCOPED_TRACE("the write-text dialog: tool window without control box");
                          ExpectTitleBar(dialog.window(), false, false);
                          QWidget* cancel = dialog.Command2.widget();
                          e2e::Click(cancel, cancel->rect().center());
                        });
  ASSERT_TRUE(e2e::ChooseMenu(main.window(), {QStringLiteral("文本"), QStringLiteral("多行文本")}));
  ASSERT_TRUE(e2e::WaitDone(step));
}

// Tab goes round the window's controls, and each stop shows that it has the keyboard: what the
// screen shows of the control changes when the next Tab takes the focus away.
void ExpectTabStopsShowFocus(QWidget* window, int presses) {
  e2e::Key("Tab");
  for (int i = 0; i < presses; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), window);
    const QImage focused = e2e::GrabWidgetArea(focus);
    e2e::Key("Tab");
    if (QApplication::focusWidget() == focus) continue;
    EXPECT_NE(e2e::GrabWidgetArea(focus), focused)
        << "no mark of the focus on a " << focus->metaObject()->className() << " at "
        << focus->mapTo(window, QPoint(0, 0)).x() << ", " << focus->mapTo(window, QPoint(0, 0)).y();
  }
}

TEST_F(ProgramTest, EveryTabStopShowsTheFocus) {
  tw::app::CDC1& main = tw::app::Cdc1();
  ASSERT_TRUE(e2e::WaitShown(main.window()));
  QWidget* list = main.File1.widget();
  e2e::Click(list, QPoint(10, list->height() - 10));
  {
    SCOPED_TRACE("the main window");
    ExpectTabStopsShowFocus(main.window(), 12);
  }
  tw::text::CDC2& text = e2e::OpenTextFormBeside();
  ASSERT_TRUE(e2e::WaitFor([&] { return text.window()->isActiveWindow(); }));
  {
    SCOPED_TRACE("the text form");
    ExpectTabStopsShowFocus(text.window(), 24);
  }
}

}  // namespace
