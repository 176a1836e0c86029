// How the skin spreads: to windows that take or give activation, to modal dialogs and menus
// opened over a skinned window, each with every window below it.
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "SkinFixture.h"
#include "WaitUntil.h"

namespace {

using namespace skintest;
using tw::skin::SkinWindow;

using twtest::WaitUntil;

void Activate(QWidget* w) {
  w->activateWindow();
  ASSERT_TRUE(WaitUntil([w] { return QApplication::activeWindow() == w; })) << "no activation";
}

// Notes, when the owner is told that it lost activation, whether the window that took it was
// skinned then (with the windows below it).
class ActivationProbe : public QObject {
 public:
  explicit ActivationProbe(QWidget* owner) { owner->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowDeactivate && !seen) {
      seen = true;
      QWidget* now = QApplication::activeWindow();
      skinnedThen = now && Skinned(now);
      for (QWidget* c : now ? now->findChildren<QPushButton*>() : QList<QPushButton*>())
        if (!Skinned(c)) skinnedThen = false;
    }
    return false;
  }
  bool seen = false;
  bool skinnedThen = false;
};

class Spread : public SkinTest {
 protected:
  void SetUp() override {
    owner = std::make_unique<QDialog>();
    owner->resize(300, 200);
    new QPushButton(QStringLiteral("owner's button"), owner.get());
    owner->show();
    Activate(owner.get());
    ASSERT_EQ(SkinWindow(owner.get()), 1);
  }
  void TearDown() override {
    owner.reset();
    SkinTest::TearDown();
  }
  std::unique_ptr<QDialog> owner;
};

TEST_F(Spread, AMessageBoxAndItsButtonsBeforeTheOwnerHearsOfTheActivation) {
  // Modal, it is caught as it opens over the skinned window; modeless, as it takes activation.
  for (Qt::WindowModality modality : {Qt::ApplicationModal, Qt::NonModal}) {
    Activate(owner.get());
    ActivationProbe probe(owner.get());
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel, owner.get());
    box.setWindowModality(modality);
    box.show();
    ASSERT_TRUE(WaitUntil([&] { return probe.seen; })) << modality;
    EXPECT_TRUE(probe.skinnedThen) << modality;
    EXPECT_TRUE(Skinned(&box));
    for (QPushButton* b : box.findChildren<QPushButton*>()) EXPECT_TRUE(Skinned(b)) << b->text().toStdString();
  }
}

// A dialog of the skinned window closes and goes; a box without an owner of its own opens at
// once, before the window system has given the skinned window activation back. Activation went
// back to the dialog's owner as the dialog closed, so the box takes it from a skinned window.
TEST_F(Spread, ABoxOpenedAsADialogOfTheSkinnedWindowCloses) {
  {
    QDialog dialog(owner.get());
    dialog.resize(100, 60);
    dialog.show();
    Activate(&dialog);
    ASSERT_TRUE(Skinned(&dialog));
    dialog.hide();
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok);
  box.show();
  Activate(&box);
  EXPECT_TRUE(Skinned(&box));
  for (QPushButton* b : box.findChildren<QPushButton*>()) EXPECT_TRUE(Skinned(b)) << b->text().toStdString();
}

// A dialog of a plain form takes the skin while it is active and closes: the form takes
// activation back from it, and the skin with it.
TEST_F(Spread, AFormTakingActivationBackFromItsSkinnedDialog) {
  QWidget plain;
  plain.resize(100, 60);
  plain.show();
  Activate(&plain);
  QDialog form;
  form.resize(100, 60);
  form.show();
  Activate(&form);
  QDialog dialog(&form);
  dialog.resize(80, 40);
  dialog.show();
  Activate(&dialog);
  ASSERT_EQ(SkinWindow(&dialog), 1);
  ASSERT_FALSE(Skinned(&form));
  dialog.hide();
  Activate(&form);
  EXPECT_TRUE(Skinned(&form));
}

TEST_F(Spread, AColourDialogWithEveryWindowBelowIt) {
  ActivationProbe probe(owner.get());
  QColorDialog dialog(owner.get());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.open();
  EXPECT_TRUE(Skinned(&dialog));
  const auto below = dialog.findChildren<QWidget*>();
  ASSERT_FALSE(below.isEmpty());
  for (QWidget* w : below)
    if (w->window() == &dialog) {
      EXPECT_TRUE(Skinned(w)) << w->metaObject()->className();
    }
  ASSERT_TRUE(WaitUntil([&] { return probe.seen; }));
  EXPECT_TRUE(probe.skinnedThen);
}

TEST_F(Spread, AModelessWindowOwnedByTheSkinnedOneByActivation) {
  QWidget tool(owner.get(), Qt::Window);
  tool.resize(100, 60);
  auto* b = new QPushButton(QStringLiteral("b"), &tool);
  tool.show();
  Activate(&tool);
  EXPECT_TRUE(Skinned(&tool)) << "its parent is the skinned window";
  EXPECT_FALSE(Skinned(b)) << "not a form: the windows below it stay plain";
}

TEST_F(Spread, AnotherFormTakingOrGivingActivationButNotAPlainWindow) {
  QDialog other;
  auto* b = new QPushButton(QStringLiteral("b"), &other);
  other.resize(100, 60);
  other.show();
  Activate(&other);
  EXPECT_TRUE(Skinned(&other));
  EXPECT_TRUE(Skinned(b));

  QWidget plain;
  plain.resize(100, 60);
  plain.show();
  Activate(&plain);
  EXPECT_FALSE(Skinned(&plain));
  // A form that gives activation to a skinned window is skinned too.
  QDialog giver;
  giver.resize(100, 60);
  giver.show();
  Activate(&giver);
  EXPECT_FALSE(Skinned(&giver)) << "it took activation from a plain window";
  Activate(owner.get());
  EXPECT_TRUE(Skinned(&giver));
}

TEST_F(Spread, NoOtherWindowAttachesNothing) {
  const int before = Layer().skinnedCount();
  Layer().activationChanged(owner.get(), nullptr);
  Layer().activationChanged(nullptr, owner.get());
  EXPECT_EQ(Layer().skinnedCount(), before);
}

TEST_F(Spread, AMenuOpenedOverTheSkinnedWindow) {
  QMenu menu(owner.get());
  menu.addAction(QStringLiteral("one"));
  menu.popup(owner->mapToGlobal(QPoint(10, 10)));
  EXPECT_TRUE(Skinned(&menu));
  menu.close();
  // Not over a skinned window: plain.
  QWidget plain;
  QMenu other(&plain);
  other.addAction(QStringLiteral("two"));
  other.popup(QPoint(5, 5));
  EXPECT_FALSE(Skinned(&other));
  other.close();
}

}  // namespace
