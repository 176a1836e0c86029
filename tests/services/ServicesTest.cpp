// The registry and scopes, and the small services: screen, pointer, clipboard, clock,
// random seeding, web address, program end, typefaces.
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "platform/core/Random.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/MessageBox.h"
#include "platform/services/ProgramEnd.h"
#include "platform/services/Screen.h"
#include "platform/services/Services.h"
#include "TestServices.h"
#include "platform/services/Typefaces.h"
#include "platform/services/UrlOpener.h"

namespace tw::services {
namespace {

// Scopes nest. An inner ServiceSet replaces only the members it sets: clipboard is left null here
// and the outer one still shows. Each scope's end puts back exactly what was in force when it
// began.
TEST(ServiceScope, InstallsAndRestoresInNestedOrder) {
  const ServiceSet before = Services();
  RandomSource* randomBefore = &ProgramRandom();
  ScriptedMessageBoxes outerBoxes, innerBoxes;
  MemoryClipboard clipboard;
  // The scripted generator hands out its listed values in order, so the first Next inside the
  // inner scope must be 0.25.
  ScriptedRandom random({0.25f});
  {
    ServiceSet outer;
    outer.messageBox = &outerBoxes;
    outer.clipboard = &clipboard;
    ServiceScope a(outer);
    {
      ServiceSet inner;
      inner.messageBox = &innerBoxes;
      inner.random = &random;
      ServiceScope b(inner);
      EXPECT_EQ(Services().messageBox, &innerBoxes);
      EXPECT_EQ(Services().clipboard, &clipboard);  // kept from the outer scope
      EXPECT_EQ(ProgramRandom().Next(), 0.25f);
    }
    EXPECT_EQ(Services().messageBox, &outerBoxes);
    // The outer set never named a generator, so once the inner scope ends the program's generator
    // is the one from before both scopes.
    EXPECT_EQ(&ProgramRandom(), randomBefore);
  }
  EXPECT_EQ(Services().messageBox, before.messageBox);
  EXPECT_EQ(Services().clipboard, before.clipboard);
}

// TestServices is itself a scope: constructing it installs every scripted double, and destroying
// it at the closing brace restores the earlier set.
TEST(ScriptedServices, InstallsEveryDoubleAndPutsTheRealOnesBack) {
  const ServiceSet before = Services();
  {
    TestServices s;
    EXPECT_EQ(Services().messageBox, &s.messages);
    EXPECT_EQ(Services().dialogs, &s.dialogs);
    EXPECT_EQ(Services().typefaces, &s.typefaces);
    // Printer, screen, clipboard, clock and random are reached through accessors that return
    // references, the rest through the ServiceSet pointers; both routes must land on the doubles.
    EXPECT_EQ(&ProgramPrinter(), &s.printer);
    EXPECT_EQ(&Screen(), &s.screen);
    EXPECT_EQ(&Clipboard(), &s.clipboard);
    EXPECT_EQ(Services().urls, &s.urls);
    EXPECT_EQ(&Clock(), &s.clock);
    EXPECT_EQ(Services().programEnd, &s.programEnd);
    EXPECT_EQ(&ProgramRandom(), &s.random);
  }
  EXPECT_EQ(Services().messageBox, before.messageBox);
  EXPECT_EQ(&ProgramPrinter(), before.printer);
  EXPECT_EQ(&Clock(), before.clock);
}

TEST(ScriptedScreen, GrabsFromItsPictureAndBlackensWhatLiesOff) {
  QImage screen(8, 6, QImage::Format_RGB32);
  screen.fill(Qt::white);
  screen.setPixel(7, 5, qRgb(1, 2, 3));
  // 8 × 6 pixels give 120 × 90 twips, that is 15 twips to a pixel on each axis.
  ScriptedScreen s(screen);
  EXPECT_EQ(s.SizePixels(), QSize(8, 6));
  EXPECT_EQ(s.Width(), 120);  // twips
  EXPECT_EQ(s.Height(), 90);
  EXPECT_EQ(s.Grab(), screen);

  // The rect covers screen x 6–9 and y 4–6, but only x 6–7 and y 4–5 exist. So part (1, 1) is
  // screen (7, 5), the coloured pixel, while column 2 and row 2 of the part fall off the screen
  // and come out black.
  const QImage part = s.Grab(QRect(6, 4, 4, 3));  // 2 × 2 on the screen, the rest off it
  ASSERT_EQ(part.size(), QSize(4, 3));
  EXPECT_EQ(part.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(part.pixel(1, 1), qRgb(1, 2, 3));
  EXPECT_EQ(part.pixel(2, 1), qRgb(0, 0, 0));
  EXPECT_EQ(part.pixel(0, 2), qRgb(0, 0, 0));
  // A zero-width rect yields a null image, yet it still counts: three grabs in all, including the
  // full-screen one.
  EXPECT_TRUE(s.Grab(QRect(0, 0, 0, 5)).isNull());
  EXPECT_EQ(s.grabs(), 3u);
}

TEST(ScriptedScreen, RecordsPointerChanges) {
  TestServices s;
  Screen().SetMousePointer(vbHourglass);
  Screen().SetMousePointer(vbDefault);
  EXPECT_EQ(s.screen.pointerHistory(), (std::vector<int>{vbHourglass, vbDefault}));
  EXPECT_EQ(Screen().MousePointer(), vbDefault);
}

TEST(QtScreen, PointerTakesAndGivesBackTheOverrideCursor) {
  QtScreen screen;
  // The test needs an empty override stack at the start, otherwise the later null checks could see
  // a cursor it did not set.
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  screen.SetMousePointer(vbHourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Going from hourglass to arrow changes the override cursor in place rather than stacking
  // another, which is why one vbDefault afterwards leaves none at all.
  screen.SetMousePointer(vbArrow);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  screen.SetMousePointer(vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  screen.SetMousePointer(vbDefault);  // already default: nothing to give back
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtClipboard, HoldsAPictureUntilCleared) {
  QtClipboard clipboard;
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(qRgb(10, 20, 30));
  clipboard.SetImage(picture);
  // The picture read back is converted to the format it was made in, so only its pixels are
  // compared.
  const QImage back = clipboard.Image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(back, picture);
  clipboard.Clear();
  EXPECT_TRUE(clipboard.Image().isNull());
}

TEST(Clock, TimerIsSecondsSinceMidnightOfTheClock) {
  TestServices s;
  // Noon plus half a second is 12 × 3600 + 0.5 = 43200.5 seconds after midnight.
  s.clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(12, 0, 0, 500)));
  EXPECT_EQ(Timer(), 43200.5f);
  // Sleep on the scripted clock moves its time on by the 10 milliseconds asked, so Timer reads
  // 43200.51 and slept() reports 10.
  Clock().Sleep(10);
  EXPECT_EQ(Timer(), 43200.51f);
  EXPECT_EQ(s.clock.slept(), 10);
}

TEST(Clock, RandomizeSeedsWithTheHighHalfOfTheDouble) {
  EXPECT_EQ(RandomizeSeed(0.0), 0u);
  // 1.0 as an IEEE double is 0x3FF0000000000000, whose upper 32 bits are 0x3FF00000. 43200 is
  // 1.318359375 × 2^15, which gives exponent field 0x40E and top fraction bits 0x51800.
  EXPECT_EQ(RandomizeSeed(1.0), 0x3FF00000u);
  EXPECT_EQ(RandomizeSeed(43200.0), 0x40E51800u);

  // RandomizeFromClock re-seeds the program's generator from Timer.
  TestServices s;
  s.clock.setNow(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
  VbRandom generator, expected;
  ServiceSet set;
  set.random = &generator;
  // This scope sits inside TestServices and swaps in a real VbRandom, so the reseed lands on a
  // generator whose state can be compared with one seeded by hand.
  ServiceScope scope(set);
  // At exactly noon Timer is 43200.0, so the seed must be RandomizeSeed(43200.0) = 0x40E51800.
  RandomizeFromClock();
  expected.Seed(0x40E51800u);
  EXPECT_EQ(generator.state(), expected.state());
}

TEST(SmallServices, WebAddressEndAndTypefacesAreRecorded) {
  TestServices s;
  Services().urls->Open("http://example.org/");
  // EndProgram goes through the programEnd service, which the double only counts; the test keeps
  // running afterwards.
  EndProgram();
  EXPECT_EQ(s.urls.opened(), QStringList{"http://example.org/"});
  EXPECT_EQ(s.programEnd.requests(), 1u);
  // Families are handed back as set, with duplicates and order kept.
  s.typefaces.setFamilies({"宋体", "宋体", "Arial"});
  EXPECT_EQ(Services().typefaces->Families(), (QStringList{"宋体", "宋体", "Arial"}));
}

}  // namespace
}  // namespace tw::services
