// Setting a value that a control already has is no change: no event is raised, and the
// control keeps what it showed. Each case is run with the form shown, so that the widgets take
// part as they do for the user.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestTemp.h"
#include "platform/forms/Forms.h"

using namespace tw::forms;

namespace {

// A form with one control of each kind whose handlers append a label to events in the order they
// fire, so a test can see exactly which events a step raised.
class Controls : public Form {
 public:
  Controls() : Form("Controls") {}
  CheckBox Check1{this, "Check1"};
  OptionButton Opt1{this, "Opt1"};
  TextBox Text1{this, "Text1"};
  TextBox Text2{this, "Text2"};  // many lines
  HScrollBar HScroll1{this, "HScroll1"};
  ListBox List1{this, "List1"};
  ComboBox Combo1{this, "Combo1"};
  DirListBox Dir1{this, "Dir1"};
  FileListBox File1{this, "File1"};
  PictureBox Pic1{this, "Pic1"};
  // Cleared just before the step under test; an empty vector afterwards means that step raised
  // nothing.
  std::vector<QString> events;

  void Form_Resize() override { events.push_back("form resize"); }

 protected:
  void Design() override {
    Move(0, 0, 9000, 6000);
    Text2.setMultiLine(true);
    Pic1.Move(0, 0, 1500, 1500);
    // Returns a handler bound to the label; each call of log makes a new one, and the labels are
    // string literals, so the pointers stay valid.
    auto log = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    Check1.onClick = log("check click");
    Opt1.onClick = log("option click");
    Text1.onChange = log("text change");
    Text2.onChange = log("text2 change");
    HScroll1.onChange = log("scroll change");
    HScroll1.onScroll = log("scroll scroll");
    List1.onClick = log("list click");
    Combo1.onClick = log("combo click");
    Combo1.onChange = log("combo change");
    Dir1.onChange = log("dir change");
    File1.onPathChange = log("file path change");
    File1.onPatternChange = log("file pattern change");
    Pic1.onResize = log("picture resize");
  }
};

// before sets the starting value and may raise events; again repeats a value already held, and
// only what it raises counts.
struct Case {
  const char* what;
  std::function<void(Controls&)> before;  // gives the control its value (events may come)
  std::function<void(Controls&)> again;   // sets the value it already has
  bool caretMoves = false;                // SelText puts the caret after what it put in
};

TEST(SameValue, SettingAValueAControlAlreadyHasRaisesNoEvent) {
  twtest::TempFolder folder;
  ASSERT_TRUE(folder.ok());
  // An empty a.bmp gives the folder a file that matches the *.bmp pattern, so File1 has something
  // to list.
  QFile(folder.file("a.bmp")).open(QIODevice::WriteOnly);
  // Cleaned once, so before and again pass the identical string.
  const QString path = QDir::cleanPath(folder.path());
  const Case cases[] = {
      {"check box value", [](Controls& f) { f.Check1.setValue(1); }, [](Controls& f) { f.Check1.setValue(1); }},
      {"check box unticked", [](Controls&) {}, [](Controls& f) { f.Check1.setValue(0); }},
      {"option button on", [](Controls& f) { f.Opt1.setValue(true); }, [](Controls& f) { f.Opt1.setValue(true); }},
      {"text", [](Controls& f) { f.Text1.setText("abc"); }, [](Controls& f) { f.Text1.setText("abc"); }},
      {"text of many lines", [](Controls& f) { f.Text2.setText("a\nb"); }, [](Controls& f) { f.Text2.setText("a\nb"); }},
      {"selected text replaced by itself",
       [](Controls& f) {
         f.Text1.setText("abc");
         f.Text1.setSelStart(1);
         f.Text1.setSelLength(1);
       },
       [](Controls& f) { f.Text1.setSelText("b"); }, true},
      {"nothing inserted at the caret",
       [](Controls& f) {
         f.Text1.setText("abc");
         f.Text1.setSelStart(2);
       },
       [](Controls& f) { f.Text1.setSelText(""); }},
      {"caret and selection",
       [](Controls& f) {
         f.Text1.setText("abcdef");
         f.Text1.setSelStart(2);
         f.Text1.setSelLength(3);
       },
       [](Controls& f) {
         f.Text1.setSelStart(2);
         f.Text1.setSelLength(3);
       }},
      {"scroll bar value", [](Controls& f) { f.HScroll1.setValue(40); }, [](Controls& f) { f.HScroll1.setValue(40); }},
      {"scroll bar limits that keep the value",
       [](Controls& f) { f.HScroll1.setValue(40); },
       [](Controls& f) {
         // The limits change, but 40 stays inside each range set here (0 to 100, then 0 to 40), so
         // the value never moves.
         f.HScroll1.setMin(0);
         f.HScroll1.setMax(100);
         f.HScroll1.setMax(40);
         f.HScroll1.setSmallChange(1);
         f.HScroll1.setLargeChange(1);
       }},
      {"no list row", [](Controls& f) { f.List1.AddItem("x"); }, [](Controls& f) { f.List1.setListIndex(-1); }},
      {"combo text",
       [](Controls& f) {
         f.Combo1.AddItem("x");
         f.Combo1.setText("typed");
       },
       [](Controls& f) { f.Combo1.setText("typed"); }},
      {"folder", [path](Controls& f) { f.Dir1.setPath(path); }, [path](Controls& f) { f.Dir1.setPath(path); }},
      {"file folder and pattern",
       [path](Controls& f) {
         f.File1.setPath(path);
         f.File1.setPattern("*.bmp");
       },
       [path](Controls& f) {
         f.File1.setPath(path);
         f.File1.setPattern("*.bmp");
       }},
      {"picture box size", [](Controls& f) { f.Pic1.Move(10, 10, 50, 40); }, [](Controls& f) { f.Pic1.Move(20, 20, 50, 40); }},
      {"form size and state",
       [](Controls& f) { f.Move(0, 0, 9000, 6000); },
       [](Controls& f) {
         // A move at the same size, and the state the form already has, raise no form resize.
         f.Move(300, 300, 9000, 6000);
         f.setWindowState(kNormal);
       }},
  };
  // A fresh form for each case keeps one case's values and events out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Controls f;
    f.Show();
    c.before(f);
    // The values after before are the reference that again must leave unchanged.
    const QString text = f.Text1.text(), combo = f.Combo1.text();
    const int selStart = f.Text1.selStart(), selLength = f.Text1.selLength(), value = f.HScroll1.value();
    // Drops what showing the form and before raised.
    f.events.clear();
    c.again(f);
    // Lets queued events be delivered, so an event raised late still lands in events before the
    // check.
    DoEvents();
    EXPECT_EQ(f.events, std::vector<QString>{});
    EXPECT_EQ(f.Text1.text(), text);
    // Replacing the selection moves the caret after the inserted text, so the selection is not
    // compared in that case.
    if (!c.caretMoves) {
      EXPECT_EQ(f.Text1.selStart(), selStart);
      EXPECT_EQ(f.Text1.selLength(), selLength);
    }
    EXPECT_EQ(f.Combo1.text(), combo);
    EXPECT_EQ(f.HScroll1.value(), value);
    f.Hide();
  }
}

// A picture box raises Resize when its size changes, by code or by taking a picture's size.
TEST(SameValue, APictureBoxRaisesResizeOnlyWhenItsSizeChanges) {
  Controls f;
  // With AutoSize the box takes each picture's size, which is what can raise Resize here.
  f.Pic1.setAutoSize(true);
  f.events.clear();
  // Width 120 is a new size, giving the first resize; the first 30 by 20 picture gives the second;
  // the same picture again keeps the size and gives none.
  f.Pic1.setWidth(120);
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  f.Pic1.setPicture(picture);
  f.Pic1.setPicture(picture);  // the same size again
  EXPECT_EQ(f.events, (std::vector<QString>{"picture resize", "picture resize"}));
  // 30 pixels of picture plus 4 of border, at 15 twips each: 450 + 60 = 510.
  EXPECT_EQ(f.Pic1.width(), 30 * 15 + 4 * 15);  // with its border, in the form's twips
}

}  // namespace
