// The pattern designer and the rosette form under input a user gives them without thinking:
// short numbers typed into the size boxes.
#include <QWidget>

#include "E2e.h"
#include "app/CDC1.h"
#include "patterns/Form15.h"
#include "patterns/Form2.h"

namespace {

using e2e::ProgramTest;
using tw::patterns::Form15;
using tw::patterns::Form2;

Form2& OpenDesigner() {
  tw::app::CDC1& main = tw::app::Cdc1();
  EXPECT_TRUE(e2e::WaitShown(main.Pic1[0].widget()));
  main.menu(QStringLiteral("图案组1")).userClick();
  Form2& d = tw::patterns::PatternForm();
  EXPECT_TRUE(e2e::WaitShown(d.window()));
  e2e::Settle(150);
  return d;
}

void Press(tw::forms::Control& c) {
  QWidget* w = c.widget();
  ASSERT_NE(w, nullptr);
  e2e::Click(w, w->rect().center());
  e2e::Settle(80);
}

// Replaces the text of a combo box's edit field with `text`, typed key by key.
void TypeInto(tw::forms::ComboBox& box, const char* text) {
  QWidget* w = box.widget();
  e2e::Click(w, QPoint(10, w->height() / 2));
  e2e::Key("a", {"Control_L"});
  e2e::Type(QString::fromLatin1(text));
  e2e::Settle(50);
}

// A size that begins like a row of the list is taken as typed, not as that row: "8" tiles at 8
// pixels (not 80), "72" draws a rosette of size 72 (not 7200).
TEST_F(ProgramTest, PatternSizeBoxesTakeShortNumbersAsTyped) {
  Form2& d = OpenDesigner();
  Press(d.Command11);  // "经典格子"
  Press(d.Command14);  // keeps the cell for the stretched tiling
  for (const char* typed : {"8", "2", "22"}) {
    TypeInto(d.Combo1, typed);
    EXPECT_EQ(d.Combo1.text(), QString::fromLatin1(typed));
    Press(d.Command15);
    EXPECT_EQ(d.Picture3.width(), QString::fromLatin1(typed).toDouble()) << typed;
  }

  Press(d.Command17);  // "古典图案"
  Form15& r = tw::patterns::RosetteForm();
  ASSERT_TRUE(e2e::WaitShown(r.window()));
  for (const char* typed : {"72", "7", "8"}) {
    TypeInto(r.Combo1, typed);
    EXPECT_EQ(r.Combo1.text(), QString::fromLatin1(typed));
    Press(r.cmdpaint);  // "图案类型1"
    EXPECT_EQ(r.lastSize(), QString::fromLatin1(typed).toDouble()) << typed;
    EXPECT_EQ(d.Picture1.image(), r.picpaint.image());
  }
  // The designer wears the rosette form's skin by now; its size box still takes what is typed.
  TypeInto(d.Combo1, "5");
  EXPECT_EQ(d.Combo1.text(), "5");
  Press(d.Command15);
  EXPECT_EQ(d.Picture3.width(), 5);
}

}  // namespace
