// Message boxes: the scripted double and the real boxes' buttons, icon and answers.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/services/MessageBox.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/services/Translation.h"

namespace tw::services {
namespace {

// Collects script failures instead of failing the test, so that they can be checked.
struct Failures {
  std::vector<std::string> seen;
  ScriptFailureReporter reporter() {
    return [this](const std::string& what) { seen.push_back(what); };
  }
};

TEST(ScriptedMessageBoxes, AnswersInOrderAndRecordsEveryBox) {
  ScriptedServices s;
  s.messages.Answer(vbNo).Answer(vbYes);
  EXPECT_EQ(MsgBox("你要新建图文文件吗?", vbYesNo + vbQuestion + vbDefaultButton2, "Ornavel3.9.6"), vbNo);
  EXPECT_EQ(MsgBox("请打开图像文件", vbExclamation), vbYes);
  ASSERT_EQ(s.messages.shown().size(), 2u);
  EXPECT_EQ(s.messages.shown()[0].prompt, QString("你要新建图文文件吗?"));
  EXPECT_EQ(s.messages.shown()[0].style, vbYesNo + vbQuestion + vbDefaultButton2);
  EXPECT_EQ(s.messages.shown()[0].title, QString("Ornavel3.9.6"));
  EXPECT_EQ(s.messages.last().title, QString());
  EXPECT_EQ(s.messages.pending(), 0u);
}

TEST(ScriptedMessageBoxes, UnansweredBoxIsAFailureAndDoesNotBlock) {
  Failures failures;
  {
    ScriptedServices s(failures.reporter());
    EXPECT_THROW(MsgBox("Invalid picture...", vbCritical), UnansweredModal);
    EXPECT_EQ(s.messages.shown().size(), 1u);  // the box was still shown
  }
  ASSERT_EQ(failures.seen.size(), 1u);
  EXPECT_NE(failures.seen[0].find("Invalid picture..."), std::string::npos);
}

TEST(ScriptedMessageBoxes, AnswerNeverAskedForIsReportedAtTheEnd) {
  Failures failures;
  { ScriptedServices s(failures.reporter()); s.messages.Answer(vbYes); }
  EXPECT_EQ(failures.seen.size(), 1u);

  failures.seen.clear();
  { ScriptedServices s(failures.reporter()); s.messages.Answer(vbYes); s.messages.ClearPending(); }
  EXPECT_TRUE(failures.seen.empty());
}

TEST(MsgBoxStyle, SplitsIntoButtonsIconAndDefault) {
  const int32_t style = vbYesNoCancel + vbExclamation + vbDefaultButton3;
  EXPECT_EQ(MsgBoxButtons(style), vbYesNoCancel);
  EXPECT_EQ(MsgBoxIcon(style), vbExclamation);
  EXPECT_EQ(MsgBoxDefaultButton(style), 2);
}

// Runs `inspect` on the message box once it is shown; it must close it.
void WhenBoxShows(std::function<void(QMessageBox&)> inspect) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      inspect(*box);
    }
  });
  timer->start();
}


TEST(QtMessageBoxes, YesNoQuestionWithNoAsDefault) {
  QtMessageBoxes boxes;
  bool inspected = false;
  WhenBoxShows([&](QMessageBox& box) {
    inspected = true;
    EXPECT_EQ(box.windowTitle(), QString("Ornavel3.9.6"));
    EXPECT_EQ(box.text(), QString("你要打印图文文件吗 ?"));
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.buttons().size(), 2);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    box.button(QMessageBox::Yes)->click();
  });
  EXPECT_EQ(boxes.Show({"你要打印图文文件吗 ?", vbYesNo + vbQuestion + vbDefaultButton2, "Ornavel3.9.6"}), vbYes);
  EXPECT_TRUE(inspected);
}

TEST(QtMessageBoxes, AnEmptyTitleShowsNone) {
  QtMessageBoxes boxes;
  QString title = QStringLiteral("?");
  WhenBoxShows([&](QMessageBox& box) {
    title = box.windowTitle();
    box.button(QMessageBox::Ok)->click();
  });
  boxes.Show({"请打开图像文件", vbOKOnly + vbExclamation, QString()});
  EXPECT_TRUE(title.trimmed().isEmpty()) << title.toStdString();
}

TEST(QtMessageBoxes, AnswersByButtonAndByClosing) {
  struct Case {
    int32_t style;
    QMessageBox::StandardButton press;  // NoButton: close the box
    int answer;
  };
  const Case cases[] = {
      {vbOKOnly, QMessageBox::Ok, vbOK},
      {vbOKOnly, QMessageBox::NoButton, vbOK},
      {vbOKCancel, QMessageBox::Cancel, vbCancel},
      {vbOKCancel, QMessageBox::NoButton, vbCancel},
      {vbYesNoCancel, QMessageBox::No, vbNo},
      {vbRetryCancel, QMessageBox::Retry, vbRetry},
      {vbAbortRetryIgnore, QMessageBox::Abort, vbAbort},
  };
  QtMessageBoxes boxes;
  for (const Case& c : cases) {
    WhenBoxShows([&](QMessageBox& box) {
      if (c.press == QMessageBox::NoButton) box.reject();
      else box.button(c.press)->click();
    });
    EXPECT_EQ(boxes.Show({"x", c.style, "t"}), c.answer) << "style " << c.style;
  }
}

TEST(QtMessageBoxes, ChineseButtonsOnceTheTranslationIsInstalled) {
  ASSERT_TRUE(InstallChineseTranslation());
  EXPECT_TRUE(InstallChineseTranslation());  // a second call changes nothing
  QtMessageBoxes boxes;
  QString yes;
  WhenBoxShows([&](QMessageBox& box) {
    yes = box.button(QMessageBox::Yes)->text();
    box.button(QMessageBox::No)->click();
  });
  EXPECT_EQ(boxes.Show({"?", vbYesNo, ""}), vbNo);
  EXPECT_TRUE(yes.contains(QString("是"))) << yes.toStdString();
}

}  // namespace
}  // namespace tw::services
