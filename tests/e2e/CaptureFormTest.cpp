// The capture form as a user meets it: opened from the main window's menu over a real screen,
// driven by real pointer and key input.
#include "E2e.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/CDC1.h"
#include "capture/CaptureForm.h"

namespace {

using e2e::ProgramTest;
using tw::capture::Capture;
using tw::capture::CaptureForm;

constexpr QRgb kWindowColour = 0xFF3399CC;
const QRect kWindowRect(900, 420, 360, 240);  // where the coloured window sits on the screen

class CaptureE2eTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    if (HasFatalFailure()) return;
    // A window of a known colour somewhere on the screen, away from the main window.
    // A tool window of the main window's stays above it when the menu raises the main window.
    coloured = std::make_unique<QWidget>(tw::app::Cdc1().window(), Qt::Tool | Qt::FramelessWindowHint);
    coloured->setAutoFillBackground(true);
    QPalette p = coloured->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    coloured->setPalette(p);
    coloured->setGeometry(kWindowRect);
    coloured->show();
    ASSERT_TRUE(e2e::WaitShown(coloured.get()));
    ASSERT_TRUE(e2e::WaitFor([&] { return coloured->pos() == kWindowRect.topLeft(); }));
    e2e::Settle(200);
  }
  void TearDown() override {
    coloured.reset();
    ProgramTest::TearDown();
  }

  // "编辑" → "剪裁" in the main window's menu bar, clicked.
  CaptureForm& OpenFromMenu() {
    tw::app::CDC1& main = tw::app::Cdc1();
    QMenuBar* bar = main.window()->findChild<QMenuBar*>();
    EXPECT_NE(bar, nullptr);
    QAction* edit = nullptr;
    for (QAction* a : bar->actions())
      if (a->text().remove(QLatin1Char('&')) == QStringLiteral("编辑")) edit = a;
    EXPECT_NE(edit, nullptr);
    beforeMenu = e2e::GrabScreen();
    e2e::Click(bar, bar->actionGeometry(edit).center());
    QMenu* menu = nullptr;
    EXPECT_TRUE(e2e::WaitFor([&] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr;
    }));
    e2e::Settle(100);
    menuArea = menu->geometry();
    for (QAction* a : menu->actions())
      if (a->text().remove(QLatin1Char('&')) == QStringLiteral("剪裁"))
        e2e::Click(menu, menu->actionGeometry(a).center());
    CaptureForm& f = Capture();
    EXPECT_TRUE(e2e::WaitFor([&] { return f.visible() && f.window(); }));
    EXPECT_TRUE(e2e::WaitShown(f.window()));
    e2e::Settle(200);
    return f;
  }
  static QWidget* Surface(CaptureForm& f) { return f.clientWidget(); }
  static QPoint Centre(tw::forms::Control& c) {
    QWidget* w = c.widget();
    return w->mapTo(w->window(), w->rect().center());
  }
  // A click on a control of the form, at its centre.
  static void ClickOn(CaptureForm& f, tw::forms::Control& c) { e2e::Click(c.widget(), c.widget()->rect().center()); }

  // Answers every modal window that comes up while it lives: message boxes with Return, the
  // file dialog with Escape (real keys), noting what each said.
  struct ModalAnswers {
    ModalAnswers() {
      timer.setInterval(50);
      QObject::connect(&timer, &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || busy) return;
        busy = true;
        EXPECT_TRUE(e2e::WaitShown(w));
        e2e::Settle(150);
        auto* box = qobject_cast<QMessageBox*>(w);
        seen << (box ? box->text() : w->windowTitle());
        e2e::Key(box ? "Return" : "Escape");
        e2e::WaitFor([w] { return !w->isVisible(); });
        busy = false;
      });
      timer.start();
    }
    QTimer timer;
    QStringList seen;
    bool busy = false;
  };

  std::unique_ptr<QWidget> coloured;
  QImage beforeMenu;  // the screen before the menu opened
  QRect menuArea;     // where the menu was
};

TEST_F(CaptureE2eTest, GrabsTheRealScreenAndSelectsResizesAnnotatesAndCopies) {
  CaptureForm& f = OpenFromMenu();
  QWidget* surface = Surface(f);
  ASSERT_NE(surface, nullptr);
  // The form covers the screen and shows the grab, the coloured window included.
  EXPECT_EQ(f.window()->geometry(), QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()));
  const QImage grab = f.picture();
  EXPECT_EQ(grab.pixel(kWindowRect.center()), kWindowColour);
  EXPECT_EQ(grab.pixel(kWindowRect.topLeft() + QPoint(3, 3)), kWindowColour);
  // The menu that was clicked is gone from the grab: it shows what lay under it.
  ASSERT_FALSE(menuArea.isEmpty());
  EXPECT_EQ(grab.copy(menuArea), beforeMenu.copy(menuArea));
  const QImage shown = e2e::GrabScreen();
  EXPECT_EQ(shown.pixel(kWindowRect.center()), kWindowColour);

  // A drag from the bottom right to the top left inside the coloured window.
  e2e::Drag(surface, QPoint(1120, 560), QPoint(920, 460));
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(920, 460, 200, 100));
  EXPECT_EQ(f.LblPos.caption(), QStringLiteral("200x100"));
  EXPECT_TRUE(f.Picture1.visible());
  e2e::Settle(100);
  const QImage framed = e2e::GrabScreen();
  EXPECT_EQ(framed.pixel(1000, 460), 0xFF007AEC);  // the frame's blue on its top edge
  EXPECT_EQ(framed.pixel(1000, 500), kWindowColour);

  // The bottom-right handle dragged 20 to the right and 10 down.
  QWidget* handle = f.Image1[6].widget();
  EXPECT_EQ(handle->geometry(), QRect(1118, 558, 4, 4));
  e2e::MoveTo(surface, QPoint(1120, 560));
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
  e2e::Drag(surface, QPoint(1120, 560), QPoint(1140, 570));  // the handle moves with the pointer
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(920, 460, 220, 110));

  // The rectangle tool, then a drag inside the selection.
  ClickOn(f, f.Image2[7]);
  EXPECT_TRUE(f.Picture2.visible());
  EXPECT_EQ(f.model().curTool(), QStringLiteral("添加矩形"));
  e2e::Drag(surface, QPoint(940, 480), QPoint(1040, 540));
  EXPECT_EQ(f.model().history().index(), 2);
  EXPECT_EQ(f.picture().pixel(940, 480), 0xFFFF0000u);
  e2e::Settle(100);
  EXPECT_EQ(e2e::GrabScreen().pixel(990, 480), 0xFFFF0000u);

  // Copy and close.
  ClickOn(f, f.Image2[1]);
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(copied.size(), QSize(220, 110));
  EXPECT_EQ(copied.pixel(100, 50), kWindowColour);
  EXPECT_EQ(copied.pixel(20, 20), 0xFFFF0000u);
  EXPECT_EQ(copied.pixel(0, 0), kWindowColour);  // no frame, labels or handles
  EXPECT_EQ(copied.pixel(219, 109), kWindowColour);
  EXPECT_EQ(copied.pixel(5, 5), kWindowColour);
}

TEST_F(CaptureE2eTest, EscapeClosesAtOnceFromTheTextBoxAndFromTheSizeList) {
  CaptureForm& f = OpenFromMenu();
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  // Again, with a text box being typed into.
  OpenFromMenu();
  QWidget* surface = Surface(f);
  e2e::Drag(surface, QPoint(920, 440), QPoint(1200, 600));
  ClickOn(f, f.Image2[5]);
  e2e::Click(surface, QPoint(960, 480));
  ASSERT_TRUE(f.TextEdit.visible());
  EXPECT_TRUE(e2e::WaitFor([&] { return f.TextEdit.widget()->hasFocus(); }));
  e2e::Type(QStringLiteral("Hello"));
  EXPECT_EQ(f.TextEdit.text(), QStringLiteral("Hello"));
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  // Again, with the size list open.
  OpenFromMenu();
  e2e::Drag(Surface(f), QPoint(920, 440), QPoint(1200, 600));
  ClickOn(f, f.Image2[5]);
  QWidget* face = f.PicCombox.widget();
  e2e::Click(face, QPoint(face->width() - 7, face->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return f.Combo1.droppedDown(); }));
  e2e::Settle(100);
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

TEST_F(CaptureE2eTest, TextIsTypedAndDrawnThenSavedThroughTheDialog) {
  CaptureForm& f = OpenFromMenu();
  QWidget* surface = Surface(f);
  e2e::Drag(surface, QPoint(910, 430), QPoint(1250, 650));
  ClickOn(f, f.Image2[5]);
  ASSERT_TRUE(f.PicFont.visible());
  // The size from the size box's list: its face opens the list, a click picks a row.
  QWidget* face = f.PicCombox.widget();
  e2e::Click(face, QPoint(face->width() - 7, face->height() / 2));
  ASSERT_TRUE(e2e::WaitFor([&] { return f.Combo1.droppedDown(); }));
  auto* combo = qobject_cast<QComboBox*>(f.Combo1.widget());
  ASSERT_NE(combo, nullptr);
  const int row = combo->findText(QStringLiteral("16"));
  QAbstractItemView* list = combo->view();
  // A release sooner than a double-click after the list opened counts as the opening click's.
  e2e::Settle(QApplication::doubleClickInterval() + 100);
  const QRect item = list->visualRect(list->model()->index(row, 0));
  e2e::Click(list->viewport(), QPoint(list->viewport()->width() / 2, item.center().y()));
  EXPECT_TRUE(e2e::WaitFor([&] { return f.Text1.text() == QStringLiteral("16"); }));
  ClickOn(f, f.Pcolor[8]);  // white
  e2e::Click(surface, QPoint(950, 470));
  ASSERT_TRUE(f.TextEdit.visible());
  e2e::Type(QStringLiteral("Ornavel"));
  EXPECT_GT(f.TextEdit.pixelRect().width(), 25);
  e2e::Click(surface, QPoint(1200, 600));
  EXPECT_FALSE(f.TextEdit.visible());
  EXPECT_EQ(f.model().history().index(), 2);
  int white = 0;
  for (int y = 470; y < 500; ++y)
    for (int x = 950; x < 1050; ++x) white += f.picture().pixel(x, y) == 0xFFFFFFFFu;
  EXPECT_GT(white, 20);
  // A red arrow and a yellow rectangle.
  ClickOn(f, f.Image2[4]);
  ClickOn(f, f.Pcolor[10]);
  e2e::Drag(surface, QPoint(1180, 620), QPoint(1060, 520));
  EXPECT_EQ(f.model().history().index(), 3);
  EXPECT_EQ(f.picture().pixel(1120, 570), 0xFFFF0000u);  // on the shaft
  ClickOn(f, f.Image2[7]);
  ClickOn(f, f.Pcolor[11]);
  e2e::Drag(surface, QPoint(940, 560), QPoint(1030, 630));
  EXPECT_EQ(f.model().history().index(), 4);
  EXPECT_EQ(f.picture().pixel(940, 600), 0xFFFFFF00u);
  e2e::MoveTo(surface, QPoint(1100, 460));
  if (const char* shot = std::getenv("TW_CAPTURE_SCREENSHOT"))
    e2e::GrabScreen().copy(760, 330, 640, 400).save(QString::fromLocal8Bit(shot));
  // Save: the dialog takes the name typed; the PNG pair adds its extension.
  // The dialog runs its own loop: it is answered from inside that loop once it is up.
  const QString base = folder.file(QStringLiteral("capture"));
  bool answered = false;
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll.stop();
    EXPECT_TRUE(e2e::WaitShown(dialog));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("保存为"));
    e2e::Settle(200);
    e2e::Type(base);
    e2e::Key("Return");
    answered = true;
  });
  poll.start();
  ClickOn(f, f.Image2[2]);
  EXPECT_TRUE(e2e::WaitFor([&] { return answered && !f.isLoaded(); }, 8000));
  QImageReader reader(base + QStringLiteral(".PNG"));
  EXPECT_EQ(reader.format(), QByteArray("png"));
  const QImage saved = reader.read();
  EXPECT_EQ(saved.size(), QSize(340, 220));
  EXPECT_EQ(saved.pixel(300, 200) | 0xFF000000u, kWindowColour);
}

TEST_F(CaptureE2eTest, RightButtonClosesOrCancelsTheSelection) {
  // With no selection a right click closes the capture; the clipboard is not touched.
  CaptureForm& f = OpenFromMenu();
  e2e::Click(Surface(f), QPoint(400, 300), 3);
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  // A right double-click inside a selection cancels it and copies nothing, without a word.
  OpenFromMenu();
  QWidget* surface = Surface(f);
  e2e::Drag(surface, QPoint(300, 300), QPoint(700, 600));
  ModalAnswers answers;
  e2e::DoubleClick(surface, QPoint(500, 450), 3);
  e2e::Settle(200);
  EXPECT_EQ(answers.seen, QStringList());
  ASSERT_TRUE(f.isLoaded());
  EXPECT_FALSE(f.Shape1.visible());
  EXPECT_FALSE(f.Image1[0].visible());
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  // The next right click closes it.
  e2e::Settle(QApplication::doubleClickInterval());
  e2e::Click(surface, QPoint(500, 450), 3);
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

TEST_F(CaptureE2eTest, EscapeClosesAfterAMessageAndAfterACancelledSave) {
  // "复制退出" with an empty selection says so; the keyboard comes back to the capture.
  CaptureForm& f = OpenFromMenu();
  e2e::Click(Surface(f), QPoint(400, 300));
  {
    ModalAnswers answers;
    ClickOn(f, f.Image2[1]);
    EXPECT_TRUE(e2e::WaitFor([&] { return !answers.seen.isEmpty() && !answers.busy; }));
    EXPECT_EQ(answers.seen, QStringList(QStringLiteral("请先选择截图区域。")));
  }
  ASSERT_TRUE(f.isLoaded());
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
  // "保存" cancelled in the dialog keeps the capture, which Escape then closes.
  OpenFromMenu();
  e2e::Drag(Surface(f), QPoint(300, 300), QPoint(700, 600));
  {
    ModalAnswers answers;
    ClickOn(f, f.Image2[2]);
    EXPECT_TRUE(e2e::WaitFor([&] { return !answers.seen.isEmpty() && !answers.busy; }, 8000));
    EXPECT_EQ(answers.seen, QStringList(QStringLiteral("保存为")));
  }
  ASSERT_TRUE(f.isLoaded());
  EXPECT_TRUE(f.Shape1.visible());
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

// Each handle dragged by the real pointer (the handle moves under it), then the selection moved
// against two corners of the screen.
TEST_F(CaptureE2eTest, HandlesAndMovesFollowTheRealPointer) {
  CaptureForm& f = OpenFromMenu();
  QWidget* surface = Surface(f);
  struct Case {
    QPoint grab;              // the handle's point on the frame (300, 300)-(700, 600)
    QRectF frame;             // after a drag of (-30, -20)
    Qt::CursorShape pointer;  // over the handle
  };
  const Case cases[] = {
      {{300, 300}, {272, 282, 428, 318}, Qt::SizeFDiagCursor}, {{500, 300}, {300, 282, 400, 318}, Qt::SizeVerCursor},
      {{700, 300}, {300, 282, 372, 318}, Qt::SizeBDiagCursor}, {{300, 450}, {272, 300, 428, 300}, Qt::SizeHorCursor},
      {{300, 600}, {272, 300, 428, 280}, Qt::SizeBDiagCursor}, {{500, 600}, {300, 300, 400, 280}, Qt::SizeVerCursor},
      {{700, 600}, {300, 300, 370, 280}, Qt::SizeFDiagCursor}, {{700, 450}, {300, 300, 370, 300}, Qt::SizeHorCursor},
  };
  for (const Case& c : cases) {
    e2e::Click(surface, QPoint(100, 900));  // cancels the last selection
    e2e::Drag(surface, QPoint(300, 300), QPoint(700, 600));
    e2e::MoveTo(surface, c.grab + QPoint(1, 1));
    e2e::MoveTo(surface, c.grab);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), c.pointer) << c.grab.x() << "," << c.grab.y();
    e2e::Drag(surface, c.grab, c.grab + QPoint(-30, -20));
    EXPECT_EQ(f.Shape1.pixelRect(), c.frame) << c.grab.x() << "," << c.grab.y();
    EXPECT_EQ(f.LblPos.caption(), QStringLiteral("%1x%2").arg(c.frame.width()).arg(c.frame.height()));
    EXPECT_TRUE(f.Picture1.visible());
  }
  // The last frame (300, 300, 370 × 300) moved far up and left, then far down and right.
  const QSize screen = QGuiApplication::primaryScreen()->size();
  e2e::Drag(surface, QPoint(400, 400), QPoint(50, 50), 1, 16);
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(0, 0, 370, 300));
  e2e::Drag(surface, QPoint(100, 100), QPoint(screen.width() - 5, screen.height() - 5), 1, 16);
  EXPECT_EQ(f.Shape1.pixelRect(), QRectF(screen.width() - 370, screen.height() - 300, 370, 300));
  // The toolbar no longer fits below the frame: it sits inside, 4 pixels above its bottom edge.
  EXPECT_EQ(f.Picture1.pixelRect().bottom(), screen.height() - 4);
  e2e::Key("Escape");
  EXPECT_TRUE(e2e::WaitFor([&] { return !f.isLoaded(); }));
}

}  // namespace
