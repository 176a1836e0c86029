#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

using namespace tw;

TEST(Numbers, StoringARealRoundsHalfToEven) {
  struct Case { double in; int out; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
      {32767.4, 32767}, {-32768.5, -32768}};
  for (const auto& c : cases) EXPECT_EQ(CInt(c.in), c.out) << c.in;
  EXPECT_EQ(CLng(4000000.5), 4000000);
  EXPECT_EQ(CByte(254.5), 254);
}

TEST(Numbers, OverflowRaisesErrorSix) {
  for (double v : {32767.5, -32768.6, 1e10}) {
    try {
      CInt(v);
      FAIL() << v;
    } catch (const VbError& e) {
      EXPECT_EQ(e.number(), kErrOverflow);
    }
  }
  EXPECT_THROW(CByte(-0.6), VbError);
  EXPECT_THROW(CLng(3e9), VbError);
  EXPECT_THROW(ToInt16(40000), VbError);
}

TEST(Numbers, IntRoundsDownAndBackslashTruncates) {
  EXPECT_EQ(VbInt(10.6), 10);
  EXPECT_EQ(VbInt(-3.5), -4);
  EXPECT_EQ(VbFix(-3.5), -3);
  EXPECT_EQ(IntDiv(7, 2), 3);
  EXPECT_EQ(IntDiv(-3, 2), -1);
  EXPECT_EQ(VbMod(-7, 3), -1);
  try {
    IntDiv(1, 0);
    FAIL();
  } catch (const VbError& e) {
    EXPECT_EQ(e.number(), kErrDivisionByZero);
  }
}

TEST(Numbers, FormatsOfTheValueLabels) {
  struct Case { double v; const char* pattern; const char* out; } cases[] = {
      {-5, "000", "-005"}, {5, "000", "005"}, {0, "000", "000"}, {1234, "000", "1234"},
      {7, "00", "07"},     {-10, "00", "-10"}, {1, "0.00", "1.00"}, {0.1, "0.00", "0.10"},
      {0.125, "0.00", "0.13"}, {2.5, "0", "3"}, {-0.4, "0", "0"},   {1.25, "0.0", "1.3"},
      {99.96, "0.0", "100.0"}};
  for (const auto& c : cases)
    EXPECT_EQ(VbFormat(c.v, QString::fromLatin1(c.pattern)).toStdString(), c.out)
        << c.v << " " << c.pattern;
}

TEST(Random, BuiltInGeneratorIsTheOriginalSequence) {
  VbRandom r;
  // The generator's first draws from its start state (0x50000).
  const float first = r.Next();
  EXPECT_NEAR(first, 0.7055475f, 1e-6f);
  const float second = r.Next();
  EXPECT_NEAR(second, 0.533424f, 1e-6f);
  for (int i = 0; i < 1000; ++i) {
    const float v = r.Next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(Random, ProgramGeneratorCanBeScripted) {
  ScriptedRandom scripted({0.25f, 0.75f});
  SetProgramRandom(&scripted);
  EXPECT_EQ(ProgramRandom().Next(), 0.25f);
  EXPECT_EQ(ProgramRandom().Next(), 0.75f);
  EXPECT_EQ(ProgramRandom().Next(), 0.25f);
  EXPECT_EQ(scripted.draws(), 3u);
  SetProgramRandom(nullptr);
}
