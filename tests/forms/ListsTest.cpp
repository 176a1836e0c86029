// List, combo and text boxes; drive, folder and file lists; the toolbar.
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include "TestTemp.h"
#include "platform/core/Error.h"
#include "platform/forms/Forms.h"

using namespace tw::forms;

namespace {

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const tw::VbError& e) {
    return e.number();
  }
  return 0;
}

class Browser : public Form {
 public:
  Browser() : Form("Browser") {}
  ListBox List1{this, "List1"};
  ComboBox Combo1{this, "Combo1"};
  TextBox Text1{this, "Text1"};
  DriveListBox Drive1{this, "Drive1"};
  DirListBox Dir1{this, "Dir1"};
  FileListBox File1{this, "File1"};
  ImageList ImageList1{this, "ImageList1"};
  Toolbar Toolbar1{this, "Toolbar1"};
  std::vector<QString> log;

 protected:
  void Design() override {
    List1.onClick = [this] { log.push_back("list " + QString::number(List1.listIndex())); };
    List1.onDblClick = [this] { log.push_back("list dbl " + List1.text()); };
    Combo1.onClick = [this] { log.push_back("combo click " + Combo1.text()); };
    Combo1.onChange = [this] { log.push_back("combo change " + Combo1.text()); };
    Text1.onChange = [this] { log.push_back("text " + Text1.text()); };
    Drive1.onChange = [this] { Dir1.setPath(Drive1.drive()); };
    Dir1.onChange = [this] {
      log.push_back("dir change " + Dir1.path());
      File1.setPath(Dir1.path());
    };
    Dir1.onClick = [this] { log.push_back("dir click " + QString::number(Dir1.listIndex())); };
    Dir1.onDblClick = [this] { log.push_back("dir dbl " + Dir1.path()); };
    File1.onClick = [this] { log.push_back("file " + File1.fileName()); };
    File1.onDblClick = [this] { log.push_back("dbl " + File1.fileName()); };
    Toolbar1.onButtonClick = [this](ToolbarButton& b) {
      log.push_back("button " + QString::number(b.index()) + " " + QString::number(b.value()));
    };
  }
};

void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Sends mouse events of the left button to the list's viewport over `row`.
void SendToRow(QListWidget* w, int row, std::initializer_list<QEvent::Type> types) {
  QWidget* vp = w->viewport();
  const QPointF at = w->visualItemRect(w->item(row)).center();
  for (QEvent::Type type : types) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent e(type, at, vp->mapToGlobal(at), Qt::LeftButton,
                  down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &e);
  }
}

// What the window system delivers for a double click: press, release, press, double click,
// release.
void DoubleClickRow(QListWidget* w, int row) {
  SendToRow(w, row, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
}

// The double click alone (as a test tool's double click sends it): the view has not seen the
// press on that row.
void DoubleClickOnlyRow(QListWidget* w, int row) { SendToRow(w, row, {QEvent::MouseButtonDblClick}); }

}  // namespace

TEST(Lists, SortedInsertionKeepsDuplicatesWithoutRegardToCase) {
  Browser f;
  f.List1.setSorted(true);
  for (const char* name : {"Song", "arial", "Arial", "宋体", "Courier", "arial"}) f.List1.AddItem(name);
  QStringList got;
  for (int i = 0; i < f.List1.listCount(); ++i) got << f.List1.list(i);
  EXPECT_EQ(got, (QStringList{"arial", "Arial", "arial", "Courier", "Song", "宋体"}));
  EXPECT_EQ(f.List1.newIndex(), 2);  // after its equals
}

// A batch of items lands where adding them one by one puts them: the same rows in the same
// order (duplicates after their equals), the same NewIndex, the selection on the same item, the
// item data of the rows already there, and the widget showing the rows.
TEST(Lists, AddingManyAtOnceEqualsAddingThemOneByOne) {
  struct Case {
    const char* what;
    bool sorted;
    QStringList before;
    int selected;
    QStringList batch;
  } cases[] = {
      {"sorted, empty", true, {}, -1, {"Song", "arial", "Arial", "宋体", "Courier", "arial"}},
      {"sorted, among rows", true, {"b", "B", "d"}, 2, {"a", "B", "c", "b", "e", "D"}},
      {"sorted, selection first", true, {"m"}, 0, {"z", "a", "M"}},
      {"unsorted", false, {"x", "y"}, 1, {"b", "a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Browser one, many;
    for (Browser* f : {&one, &many}) {
      f->Show();
      f->List1.setSorted(c.sorted);
      f->Combo1.setSorted(c.sorted);
      for (int i = 0; i < c.before.size(); ++i) {
        f->List1.AddItem(c.before[i]);
        f->Combo1.AddItem(c.before[i]);
        f->List1.setItemData(f->List1.newIndex(), 100 + i);
      }
      if (c.selected >= 0) f->List1.setListIndex(c.selected);
    }
    for (const QString& item : c.batch) {
      one.List1.AddItem(item);
      one.Combo1.AddItem(item);
    }
    many.List1.AddItems(c.batch);
    many.Combo1.AddItems(c.batch);
    auto rows = [](ListControl& l) {
      QStringList r;
      for (int i = 0; i < l.listCount(); ++i) r << l.list(i) + "/" + QString::number(l.itemData(i));
      return r;
    };
    EXPECT_EQ(rows(many.List1), rows(one.List1));
    EXPECT_EQ(rows(many.Combo1), rows(one.Combo1));
    EXPECT_EQ(many.List1.newIndex(), one.List1.newIndex());
    EXPECT_EQ(many.List1.listIndex(), one.List1.listIndex());
    auto* widget = many.List1.widget() ? static_cast<QListWidget*>(many.List1.widget()) : nullptr;
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->count(), many.List1.listCount());
    for (int i = 0; i < widget->count(); ++i) EXPECT_EQ(widget->item(i)->text(), many.List1.list(i));
    auto* combo = static_cast<QComboBox*>(many.Combo1.widget());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), many.Combo1.listCount());
    for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i), many.Combo1.list(i));
  }
}

TEST(Lists, ListIndexRaisesClickAndFollowsItsItem) {
  Browser f;
  for (int i = 0; i < 5; ++i) f.List1.AddItem(QString("row %1").arg(i));
  f.List1.setListIndex(0);
  f.List1.setListIndex(0);  // again: Click again
  EXPECT_EQ(f.log, (std::vector<QString>{"list 0", "list 0"}));
  f.List1.setListIndex(3);
  f.List1.AddItem("top", 0);
  EXPECT_EQ(f.List1.listIndex(), 4);
  EXPECT_EQ(f.List1.text(), "row 3");
  f.List1.RemoveItem(4);
  EXPECT_EQ(f.List1.listIndex(), -1);
  f.List1.setItemData(1, 42);
  EXPECT_EQ(f.List1.itemData(1), 42);
  EXPECT_EQ(f.List1.list(99), "");
  EXPECT_EQ(ErrorOf([&] { f.List1.setListIndex(99); }), 380);
  EXPECT_EQ(ErrorOf([&] { f.List1.RemoveItem(99); }), 5);
  f.log.clear();
  f.List1.Clear();
  EXPECT_EQ(f.List1.listCount(), 0);
  EXPECT_EQ(f.List1.listIndex(), -1);
  EXPECT_TRUE(f.log.empty());
}

TEST(Lists, ComboPickRaisesClickAndTypingRaisesChange) {
  Browser f;
  f.Combo1.setText("80");
  for (const char* s : {"10", "80", "120"}) f.Combo1.AddItem(s);
  f.log.clear();
  f.Combo1.userPick(2);
  f.Combo1.userType("abc");
  EXPECT_EQ(f.log, (std::vector<QString>{"combo click 120", "combo change abc"}));
  EXPECT_EQ(f.Combo1.listIndex(), -1);
  f.Combo1.setStyle(2);
  EXPECT_EQ(ErrorOf([&] { f.Combo1.setText("nope"); }), 383);
}

// The widgets of a shown list and combo box follow every change of their items row by row:
// the rows, their order and the selection are what List(i) and ListIndex say, and a row that
// stays keeps its widget item (the widget is not rebuilt for each item).
TEST(Lists, ShownWidgetsFollowEveryChangeRowByRow) {
  Browser f;
  f.List1.setSorted(true);
  f.Combo1.setSorted(true);
  f.Show();
  auto* list = qobject_cast<QListWidget*>(f.List1.widget());
  auto* combo = qobject_cast<QComboBox*>(f.Combo1.widget());
  ASSERT_TRUE(list && combo);
  auto check = [&](const char* step) {
    SCOPED_TRACE(step);
    ASSERT_EQ(list->count(), f.List1.listCount());
    ASSERT_EQ(combo->count(), f.Combo1.listCount());
    for (int i = 0; i < f.List1.listCount(); ++i) EXPECT_EQ(list->item(i)->text(), f.List1.list(i));
    for (int i = 0; i < f.Combo1.listCount(); ++i) EXPECT_EQ(combo->itemText(i), f.Combo1.list(i));
    EXPECT_EQ(list->currentRow(), f.List1.listIndex());
    EXPECT_EQ(combo->currentIndex(), f.Combo1.listIndex());
    EXPECT_EQ(combo->currentText(), f.Combo1.text());
  };
  f.Combo1.setText("typed");
  for (const char* name : {"Song", "arial", "Arial", "宋体", "Courier", "arial", "Zeta"}) {
    f.List1.AddItem(name);
    f.Combo1.AddItem(name);
    check(name);
  }
  f.List1.setListIndex(3);
  f.Combo1.setListIndex(3);
  list->item(3)->setData(Qt::UserRole, 77);  // marks the widget's own row
  combo->setItemData(3, 77);
  for (const char* name : {"aardvark", "ARIAL", "zz", "Courier"}) {
    f.List1.AddItem(name);
    f.Combo1.AddItem(name);
    check(name);
  }
  EXPECT_EQ(f.List1.list(f.List1.listIndex()), "Courier");
  EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), 77);
  EXPECT_EQ(combo->itemData(f.Combo1.listIndex()).toInt(), 77);
  f.List1.AddItem("first", 0);  // at a given place, sorted or not
  f.Combo1.AddItem("first", 0);
  check("at 0");
  f.List1.setList(2, "renamed");
  f.Combo1.setList(2, "renamed");
  check("renamed");
  f.List1.RemoveItem(f.List1.listIndex());
  f.Combo1.RemoveItem(1);
  check("removed");
  f.Combo1.setStyle(2);
  f.Combo1.setListIndex(0);
  f.Combo1.RemoveItem(0);  // the selected row of a drop-down list: no text left
  check("removed selected");
  f.List1.Clear();
  f.Combo1.Clear();
  check("cleared");
  f.List1.AddItem("again");
  f.Combo1.AddItem("again");
  check("again");
  f.Hide();
}

TEST(TextBoxes, ChangeOnEveryChangeAndSelection) {
  Browser f;
  f.Text1.setText("hello");
  f.Text1.setText("hello");
  EXPECT_EQ(f.log, (std::vector<QString>{"text hello"}));
  f.Text1.setSelStart(1);
  f.Text1.setSelLength(3);
  EXPECT_EQ(f.Text1.selText(), "ell");
  f.Text1.userType("EL");
  EXPECT_EQ(f.Text1.text(), "hELo");
  EXPECT_EQ(f.Text1.selStart(), 3);
  f.Text1.setSelStart(99);
  EXPECT_EQ(f.Text1.selStart(), 4);
  f.Text1.setMaxLength(5);
  f.Text1.userType("xyz");
  EXPECT_EQ(f.Text1.text(), "hELox");
  f.Text1.setMultiLine(true);
  f.Text1.setText("a\r\nb");
  EXPECT_EQ(f.Text1.text(), "a\r\nb");
}

TEST(FileLists, DriveCMapsToTheRootAndOtherDrivesAreUnavailable) {
  EXPECT_EQ(NativePath("C:\\"), "/");
  EXPECT_EQ(NativePath("c:\\Pics\\a.bmp"), "/Pics/a.bmp");
  EXPECT_EQ(NativePath("/tmp/x"), "/tmp/x");
  Browser f;
  f.Drive1.setDrive("C:\\");
  EXPECT_EQ(f.Dir1.path(), "/");
  EXPECT_EQ(f.File1.path(), "/");
  EXPECT_EQ(ErrorOf([&] { f.Drive1.setDrive("d:"); }), 68);
}

TEST(FileLists, PatternMatchesWithoutRegardToCaseInAStableOrder) {
  twtest::TempFolder tmp;
  for (const char* n : {"b.JPG", "a.bmp", "B.gif", "c.png", "A.Bmp", ".hidden.bmp", "notes"})
    Touch(tmp.file(n));
  QDir(tmp.path()).mkdir("sub.bmp");
  Browser f;
  f.File1.setPath(tmp.path());
  f.File1.setPattern("*.bmp;*.jpg;*.gif");
  QStringList got;
  for (int i = 0; i < f.File1.listCount(); ++i) got << f.File1.list(i);
  EXPECT_EQ(got, (QStringList{"A.Bmp", "a.bmp", "B.gif", "b.JPG"}));
  EXPECT_EQ(f.File1.listIndex(), -1);
  f.File1.setListIndex(2);
  f.File1.userDblClick();
  EXPECT_EQ(f.log, (std::vector<QString>{"file B.gif", "dbl B.gif"}));
  f.File1.setPattern("*.*");
  EXPECT_EQ(f.File1.listCount(), 6);  // every file, "notes" included, hidden ones not
}

TEST(FileLists, MissingFoldersAreError76AndLeaveTheListsAsTheyWere) {
  twtest::TempFolder tmp;
  QDir(tmp.path()).mkpath("style/zeta");
  QDir(tmp.path()).mkpath("style/Alpha");
  Touch(tmp.file("style/one.bmp"));
  Browser f;
  f.File1.setPattern("*.bmp");
  f.Dir1.setPath(tmp.file("style"));  // its Change moves the file list
  EXPECT_EQ(f.File1.path(), tmp.file("style"));
  EXPECT_EQ(f.Dir1.listCount(), 2);
  EXPECT_EQ(f.Dir1.list(0), tmp.file("style/Alpha"));
  EXPECT_EQ(f.Dir1.list(-1), tmp.file("style"));
  EXPECT_EQ(f.Dir1.list(-2), tmp.path());
  EXPECT_EQ(ErrorOf([&] { f.Dir1.setPath(tmp.file("missing")); }), 76);
  EXPECT_EQ(ErrorOf([&] { f.File1.setPath(tmp.file("style/one.bmp")); }), 76);  // a file
  EXPECT_EQ(f.Dir1.path(), tmp.file("style"));
  f.File1.setListIndex(0);
  QDir(tmp.file("style")).removeRecursively();
  f.File1.Refresh();  // vanished: left as it was
  f.Dir1.Refresh();
  EXPECT_EQ(f.File1.listCount(), 1);
  EXPECT_EQ(f.Dir1.listCount(), 2);
  EXPECT_EQ(ErrorOf([&] { f.Dir1.userOpen(0); }), 76);  // a vanished subfolder
  EXPECT_EQ(f.Dir1.listCount(), 2);
}

// The folder list shows the path from the root down, then the subfolders one step further in.
TEST(FolderList, ShowsTheRootEachFolderOnTheWayAndTheSubfolders) {
  twtest::TempFolder tmp;
  for (const char* d : {"a/b/Zeta", "a/b/alpha", "a/b/.hidden", "a/sibling"}) QDir(tmp.path()).mkpath(d);
  Touch(tmp.file("a/b/file.bmp"));
  const QString b = QDir::cleanPath(tmp.file("a/b"));
  Browser f;
  f.Show();
  f.Dir1.setPath(b);
  f.log.clear();

  using Row = DirListBox::Row;
  std::vector<Row> want{{"/", 0, true}};
  for (const QString& part : b.split('/', Qt::SkipEmptyParts))
    want.push_back({part, int(want.size()), true});
  const int depth = int(want.size()) - 1;  // of b: the root is 0
  ASSERT_GE(depth, 3);
  EXPECT_EQ(want[depth - 1].text, "a");
  want.push_back({"alpha", depth + 1, false});
  want.push_back({"Zeta", depth + 1, false});
  EXPECT_EQ(f.Dir1.rows(), want);

  // Indices: subfolders from 0, the folder itself −1, its ancestors below, the root last.
  EXPECT_EQ(f.Dir1.listCount(), 2);
  EXPECT_EQ(f.Dir1.listIndex(), -1);
  struct Case { int index; QString path; };
  const Case cases[] = {
      {0, b + "/alpha"}, {1, b + "/Zeta"}, {2, ""},
      {-1, b}, {-2, QDir::cleanPath(tmp.file("a"))}, {-3, QDir::cleanPath(tmp.path())},
      {-(depth + 1), "/"}, {-(depth + 2), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Dir1.list(c.index), c.path) << c.index;

  // The widget shows the same rows, the folder itself selected; ListIndex moves along them.
  auto* w = qobject_cast<QListWidget*>(f.Dir1.widget());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->count(), int(want.size()));
  for (int r = 0; r < w->count(); ++r) EXPECT_EQ(w->item(r)->text(), want[r].text);
  EXPECT_EQ(w->currentRow(), depth);
  f.Dir1.setListIndex(-3);
  EXPECT_EQ(w->currentRow(), depth - 2);
  f.Dir1.setListIndex(1);
  EXPECT_EQ(w->currentRow(), depth + 2);
  w->setCurrentRow(0);  // the user clicks the root
  EXPECT_EQ(f.Dir1.listIndex(), -(depth + 1));
  EXPECT_EQ(f.Dir1.path(), b);  // a click only selects
  EXPECT_EQ(f.log, (std::vector<QString>{"dir click -3", "dir click 1",
                                         "dir click " + QString::number(-(depth + 1))}));
  for (int bad : {-(depth + 2), 2})
    EXPECT_EQ(ErrorOf([&] { f.Dir1.setListIndex(bad); }), 380) << bad;
  EXPECT_EQ(f.Dir1.listIndex(), -(depth + 1));

  // At the root: one open row, its subfolders one step in; nothing above it.
  f.Dir1.setPath("/");
  const auto rows = f.Dir1.rows();
  EXPECT_EQ(rows.front(), (Row{"/", 0, true}));
  EXPECT_EQ(int(rows.size()), f.Dir1.listCount() + 1);
  for (size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(rows[r], (Row{rows[r].text, 1, false}));
  EXPECT_EQ(f.Dir1.list(-1), "/");
  EXPECT_EQ(f.Dir1.list(-2), "");
  EXPECT_EQ(ErrorOf([&] { f.Dir1.setListIndex(-2); }), 380);
}

// The folder list paints every row (they were once held but not shown), each moved in by
// its level: the first painted column of a row lies further right one level down.
TEST(FolderList, PaintsEveryRowIndentedByItsLevel) {
  twtest::TempFolder tmp;
  QDir(tmp.path()).mkpath("a/b/sub");
  Browser f;
  f.Show();
  f.Dir1.Move(0, 0, 3000, 6000);
  f.Dir1.setBackColor(0xFFFFFF);
  f.Dir1.setForeColor(0);
  f.Dir1.setPath(tmp.file("a/b"));
  auto* w = qobject_cast<QListWidget*>(f.Dir1.widget());
  ASSERT_NE(w, nullptr);
  const QImage shot = w->viewport()->grab().toImage();
  const auto rows = f.Dir1.rows();
  ASSERT_EQ(w->count(), int(rows.size()));
  int before = -1;
  for (int r = 0; r < w->count(); ++r) {
    const QRect rect = w->visualItemRect(w->item(r));
    ASSERT_TRUE(shot.rect().contains(rect)) << r;
    int first = -1;
    for (int x = rect.left(); x <= rect.right() && first < 0; ++x)
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (qGray(shot.pixel(x, y)) < 128) {
          first = x;
          break;
        }
    ASSERT_GE(first, 0) << "row " << r << " shows nothing";
    EXPECT_GT(first, before) << r;  // each row here is one level further in
    before = first;
  }
}

// A double click opens the selected row, up or down, and the file list follows; a folder that
// vanished after it was shown changes nothing.
TEST(FolderList, DoubleClickOpensAncestorsAndSubfolders) {
  twtest::TempFolder tmp;
  QDir(tmp.path()).mkpath("a/b/c");
  QDir(tmp.path()).mkpath("a/gone");
  Touch(tmp.file("a/top.bmp"));
  const QString a = QDir::cleanPath(tmp.file("a")), b = a + "/b";
  Browser f;
  f.Show();
  f.Dir1.setPath(b + "/c");
  f.log.clear();

  f.Dir1.setListIndex(-3);  // a, two up
  f.Dir1.userDblClick();
  EXPECT_EQ(f.Dir1.path(), a);
  EXPECT_EQ(f.Dir1.listIndex(), -1);
  EXPECT_EQ(f.File1.path(), a);
  EXPECT_EQ(f.File1.list(0), "top.bmp");
  EXPECT_EQ(f.log, (std::vector<QString>{"dir click -3", "dir change " + a, "dir dbl " + a}));
  ASSERT_EQ(f.Dir1.listCount(), 2);
  EXPECT_EQ(f.Dir1.list(0), b);
  EXPECT_EQ(f.Dir1.rows().back(), (DirListBox::Row{"gone", int(f.Dir1.rows().size()) - 2, false}));

  // Through the widget: a click selects the row, a double click opens it.
  auto* w = qobject_cast<QListWidget*>(f.Dir1.widget());
  ASSERT_NE(w, nullptr);
  f.log.clear();
  const int row = w->currentRow() + 1;  // first subfolder: b
  DoubleClickRow(w, row);
  EXPECT_EQ(f.Dir1.path(), b);
  EXPECT_EQ(f.log, (std::vector<QString>{"dir click 0", "dir change " + b, "dir dbl " + b}));
  EXPECT_EQ(w->count(), int(f.Dir1.rows().size()));
  EXPECT_EQ(w->item(w->currentRow())->text(), "b");

  // The folder itself: opened again, no Change.
  f.log.clear();
  f.Dir1.userDblClick();
  EXPECT_EQ(f.log, (std::vector<QString>{"dir dbl " + b}));

  // Vanished since shown: the double click leaves the list, its rows and its selection.
  f.Dir1.setPath(a);
  const auto before = f.Dir1.rows();
  ASSERT_TRUE(QDir(a + "/gone").removeRecursively());
  f.Dir1.setListIndex(1);
  f.log.clear();
  f.Dir1.userDblClick();
  EXPECT_EQ(f.Dir1.path(), a);
  EXPECT_EQ(f.Dir1.rows(), before);
  EXPECT_EQ(f.Dir1.listIndex(), 1);
  EXPECT_EQ(f.log, (std::vector<QString>{"dir dbl " + a}));
  EXPECT_EQ(ErrorOf([&] { f.Dir1.setPath(a + "/gone"); }), 76);
  EXPECT_EQ(f.Dir1.rows(), before);
}

TEST(Toolbars, ButtonsWithKeysTooltipsStylesAndValues) {
  Browser f;
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(Qt::blue);
  f.ImageList1.Add(icon, "new");
  f.Toolbar1.setImageList(&f.ImageList1);
  ToolbarButton& b1 = f.Toolbar1.AddButton("", 0, 1);
  b1.setToolTipText("新建图文文件");
  f.Toolbar1.AddButton("kFront", 2);
  f.Toolbar1.AddButton("kBack", 2);
  f.Toolbar1.AddButton("", 1);
  f.Toolbar1.AddButton("", 3);
  EXPECT_EQ(f.Toolbar1.button("kBack").index(), 3);
  EXPECT_EQ(f.Toolbar1.button(1).toolTipText(), "新建图文文件");
  // Pressed state set in code: no handler, the group releases the others.
  f.Toolbar1.button(2).setValue(1);
  f.Toolbar1.button(3).setValue(1);
  EXPECT_EQ(f.Toolbar1.button(2).value(), 0);
  EXPECT_TRUE(f.log.empty());
  f.Toolbar1.userButtonClick(4);  // a check button flips before the handler
  f.Toolbar1.userButtonClick(2);
  f.Toolbar1.userButtonClick(5);  // a separator does nothing
  EXPECT_EQ(f.log, (std::vector<QString>{"button 4 1", "button 2 1"}));
  EXPECT_EQ(f.Toolbar1.button(3).value(), 0);
  EXPECT_EQ(ErrorOf([&] { f.Toolbar1.button(19); }), 35600);
  f.Show();
  auto* tb = f.Toolbar1.widget()->findChildren<QToolButton*>().value(0);
  ASSERT_NE(tb, nullptr);
  EXPECT_EQ(tb->toolTip(), "新建图文文件");
  f.Hide();
}

namespace {

QRect PixelsOf(const QImage& img, const QColor& c) {
  QRect r;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) == c) r |= QRect(x, y, 1, 1);
  return r;
}

// How much lighter the bottom edge is than the top edge: a sunken button is lit from below.
int Sunk(const QImage& img) {
  int top = 0, bottom = 0;
  for (int x = 2; x < img.width() - 2; ++x) {
    top += qGray(img.pixel(x, 0));
    bottom += qGray(img.pixel(x, img.height() - 1));
  }
  return (bottom - top) / (img.width() - 4);
}

}  // namespace

// A button pressed in code (Value 1) looks pressed: sunk in, its picture one pixel down and
// right; released it looks as the others again. A click on a plain button leaves it released.
TEST(Toolbars, PressedButtonsLookPressed) {
  Browser f;
  QImage icon(32, 32, QImage::Format_RGB32);
  icon.fill(Qt::blue);
  f.ImageList1.Add(icon);
  f.Toolbar1.setImageList(&f.ImageList1);
  f.Toolbar1.MoveTwips(0, 0, 6000, 600);
  f.Toolbar1.AddButton("a", 0, 1);
  f.Toolbar1.AddButton("b", 0, 1);
  f.Toolbar1.AddButton("c", 1, 1);
  f.Show();
  const auto buttons = f.Toolbar1.widget()->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 3);
  const QImage released = buttons[0]->grab().toImage();
  f.Toolbar1.button(2).setValue(1);
  EXPECT_TRUE(f.log.empty());  // no handler
  const QImage pressed = buttons[1]->grab().toImage();
  ASSERT_EQ(pressed.size(), released.size());
  const QRect picture = PixelsOf(released, QColor(0, 0, 255));
  ASSERT_EQ(picture.size(), QSize(32, 32));
  EXPECT_EQ(PixelsOf(pressed, QColor(0, 0, 255)), picture.translated(1, 1));
  EXPECT_GE(Sunk(pressed), 64);
  EXPECT_LT(Sunk(released), 32);
  f.Toolbar1.button(2).setValue(0);
  EXPECT_EQ(buttons[1]->grab().toImage(), released);

  buttons[0]->click();  // a plain button: its handler runs, it stays released
  EXPECT_EQ(f.log, (std::vector<QString>{"button 1 0"}));
  EXPECT_FALSE(buttons[0]->isChecked());
  EXPECT_EQ(buttons[0]->grab().toImage(), released);
  buttons[2]->click();  // a check button stays pressed until clicked again
  EXPECT_EQ(f.Toolbar1.button(3).value(), 1);
  EXPECT_EQ(PixelsOf(buttons[2]->grab().toImage(), QColor(0, 0, 255)), picture.translated(1, 1));
  buttons[2]->click();
  EXPECT_EQ(f.Toolbar1.button(3).value(), 0);
  EXPECT_FALSE(buttons[2]->isChecked());
  f.Hide();
}

// A double click on a row through the widget always raises DblClick once, after Click when
// it moves the selection; the row selected beforehand (by code or by an earlier click) too.
TEST(FileLists, ADoubleClickOnTheWidgetRaisesDblClickOnTheSelectedFileToo) {
  twtest::TempFolder tmp;
  for (const char* n : {"a.bmp", "b.bmp", "c.bmp"}) Touch(tmp.file(n));
  Browser f;
  f.Show();
  f.File1.Move(0, 0, 2000, 2000);
  f.File1.setPath(tmp.path());
  auto* w = qobject_cast<QListWidget*>(f.File1.widget());
  ASSERT_NE(w, nullptr);
  using Log = std::vector<QString>;
  f.log.clear();
  DoubleClickRow(w, 1);  // not selected: Click, then DblClick
  EXPECT_EQ(f.log, (Log{"file b.bmp", "dbl b.bmp"}));
  f.log.clear();
  DoubleClickRow(w, 1);  // selected by the click before
  EXPECT_EQ(f.log, (Log{"dbl b.bmp"}));
  f.File1.setListIndex(0);  // selected by code
  f.log.clear();
  DoubleClickOnlyRow(w, 0);
  EXPECT_EQ(f.log, (Log{"dbl a.bmp"}));
  f.log.clear();
  DoubleClickOnlyRow(w, 2);  // another row: it is selected first
  EXPECT_EQ(f.log, (Log{"file c.bmp", "dbl c.bmp"}));
  EXPECT_EQ(f.File1.listIndex(), 2);
  // Disabled: nothing.
  f.File1.setEnabled(false);
  f.log.clear();
  DoubleClickOnlyRow(w, 1);
  EXPECT_TRUE(f.log.empty());
}

// The plain list box: a double click on a row through the widget raises DblClick once, after
// Click when it moves the selection; the row selected beforehand (by code or by an earlier
// click) too.
TEST(Lists, ADoubleClickOnTheWidgetRaisesDblClickOnTheSelectedRowToo) {
  Browser f;
  f.Show();
  f.List1.Move(0, 0, 2000, 2000);
  for (const char* s : {"a", "b", "c"}) f.List1.AddItem(s);
  auto* w = qobject_cast<QListWidget*>(f.List1.widget());
  ASSERT_NE(w, nullptr);
  using Log = std::vector<QString>;
  f.log.clear();
  DoubleClickRow(w, 1);  // not selected: Click, then DblClick
  EXPECT_EQ(f.log, (Log{"list 1", "list dbl b"}));
  f.log.clear();
  DoubleClickRow(w, 1);  // selected by the click before
  EXPECT_EQ(f.log, (Log{"list dbl b"}));
  f.List1.setListIndex(0);  // selected by code
  f.log.clear();
  DoubleClickOnlyRow(w, 0);
  EXPECT_EQ(f.log, (Log{"list dbl a"}));
  f.log.clear();
  DoubleClickOnlyRow(w, 2);  // another row: it is selected first
  EXPECT_EQ(f.log, (Log{"list 2", "list dbl c"}));
  f.List1.setEnabled(false);
  f.log.clear();
  DoubleClickOnlyRow(w, 1);
  EXPECT_TRUE(f.log.empty());
}

// Through the widget, the folder list opens the row double-clicked, selected or not.
TEST(FolderList, ADoubleClickOnTheWidgetOpensTheRowUnderIt) {
  twtest::TempFolder tmp;
  QDir(tmp.path()).mkpath("a/b");
  QDir(tmp.path()).mkpath("a/c");
  const QString a = QDir::cleanPath(tmp.file("a"));
  Browser f;
  f.Show();
  f.Dir1.Move(0, 0, 3000, 4000);
  f.Dir1.setPath(a);
  auto* w = qobject_cast<QListWidget*>(f.Dir1.widget());
  ASSERT_NE(w, nullptr);
  using Log = std::vector<QString>;
  f.Dir1.setListIndex(1);  // c, selected by code
  f.log.clear();
  DoubleClickOnlyRow(w, w->currentRow());
  EXPECT_EQ(f.Dir1.path(), a + "/c");
  EXPECT_EQ(f.log, (Log{"dir change " + a + "/c", "dir dbl " + a + "/c"}));
  f.log.clear();
  DoubleClickRow(w, w->currentRow() - 1);  // its parent, not selected
  EXPECT_EQ(f.Dir1.path(), a);
  EXPECT_EQ(f.log, (Log{"dir click -2", "dir change " + a, "dir dbl " + a}));
  EXPECT_EQ(f.Dir1.listIndex(), -1);
}
