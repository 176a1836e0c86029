// The document file: exact bytes, round trip, rounding, text conversion and the reader's
// behaviour on files that are cut short or hold what does not fit.
#include <QDir>
#include <QFile>
#include <QList>
#include <gtest/gtest.h>

#include <map>

#include "TestTemp.h"
#include "document/model/DocumentFormat.h"
#include "document/model/DocumentNumbers.h"
#include "document/model/TextItemDefaults.h"
#include "platform/core/Error.h"

using namespace tw::document;

namespace tw::document {
// gtest finds PrintTo by argument-dependent lookup, so it has to sit in the record's own
// namespace. It prints every field on one line, so a failed EXPECT_EQ on two records shows which
// field differs.
void PrintTo(const TextItemRecord& r, std::ostream* os) {
  *os << "{" << r.caption.toStdString() << " | " << r.fontName.toStdString() << " | " << r.fontSize << " b"
      << r.bold << " i" << r.italic << " u" << r.underline << " c" << r.foreColor << " v" << r.visible << " ("
      << r.left << "," << r.top << ") sv" << r.shadowVisible << " sc" << r.shadowForeColor << " s("
      << r.shadowLeft << "," << r.shadowTop << ") off(" << r.shadowOffX << "," << r.shadowOffY << ")}";
}
// A whole layout is too large to print usefully, so a failed comparison of two DocumentText values
// shows only this placeholder. Tests that need detail compare items one by one.
void PrintTo(const DocumentText&, std::ostream* os) { *os << "<document text>"; }
}  // namespace tw::document

namespace {

// EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void. If the fixture is missing, the failure is recorded and an empty array comes back, which
// callers then stop on with ASSERT_FALSE(isEmpty()).
QByteArray ReadFixture(const char* name) {
  QFile f(QStringLiteral(TW_TEST_DATA_DIR "/document/") + QLatin1String(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// Turns written bytes into lines without their CR LF and checks the writer's line ends on the way.
// Splitting on LF must leave an empty last piece, and every piece before it must end in CR.
QList<QByteArray> SplitLines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with CR LF";
  lines.removeLast();
  for (QByteArray& l : lines) {
    EXPECT_TRUE(l.endsWith('\r'));
    l.chop(1);
  }
  return lines;
}

// Inverse of SplitLines: every line, the last included, gets CR LF, so an edited list becomes a
// well-formed file again.
QByteArray JoinLines(const QList<QByteArray>& lines) {
  QByteArray out;
  for (const QByteArray& l : lines) out += l + "\r\n";
  return out;
}

// Gives the 1-based file line of a record line. With 28 lines per record, as the line-table cases
// expect, LineOf(2, 17) is 2*28+17 = 73. Tests subtract 1 to index a list from SplitLines.
int LineOf(int slot, int lineInRecord) { return slot * kLinesPerRecord + lineInRecord; }

// A layout where every item differs from its defaults and from its neighbours.
DocumentText VariedText() {
  DocumentText t;
  const QString fonts[] = {QStringLiteral(u"黑体"), QStringLiteral("Arial"), QStringLiteral(u"楷体_GB2312")};
  // n numbers every item once, layer by layer, so each field below varies between items and
  // between layers. Slot 5 gets an empty caption, n 7 a colour of -1 and n 8 a shadow colour of
  // INT32_MIN, which puts both signed extremes through the writer and the reader.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    for (int slot = 0; slot < kTextItemCount; ++slot) {
      const int n = layer * kTextItemCount + slot;
      TextItemRecord& r = t.at(layer, slot);
      r.caption = QStringLiteral(u"标题 %1 《€》 end").arg(n);
      if (slot == 5) r.caption.clear();
      r.fontName = fonts[n % 3];
      r.fontSize = static_cast<float>(8 + n % 40);
      r.bold = n % 2;
      r.italic = n % 3 == 0;
      r.underline = n % 5 == 0;
      r.foreColor = n == 7 ? -1 : 0x010203 * n;
      r.visible = n % 4 != 0;
      r.left = static_cast<float>(n * 7 - 300);
      // top starts at 32767 and falls by one per item, so positions sit at the top of the 16-bit
      // range.
      r.top = static_cast<float>(32767 - n);
      r.shadowVisible = n % 6 == 0;
      r.shadowForeColor = n == 8 ? INT32_MIN : 0xFFFFFF - n;
      r.shadowOffX = n % 21 - 10;
      // Slots 3 and 4 get fractional vertical offsets (1.5 and -0.25), so the round trip checks
      // that offsets are not rounded. Every other item gets 10 - n % 21, which lies between -10
      // and 10.
      r.shadowOffY = slot == 3 ? 1.5 : slot == 4 ? -0.25 : 10 - n % 21;
      // Shadow positions are set to left or top plus the offset, the same sum the reader forms, so
      // a record read back compares equal.
      r.shadowLeft = r.left + static_cast<float>(r.shadowOffX);
      r.shadowTop = r.top + static_cast<float>(r.shadowOffY);
    }
  }
  return t;
}

}  // namespace

TEST(DocumentFormat, NewDocumentMatchesFixtureByteForByte) {
  const QByteArray expected = ReadFixture("new.tqw");
  ASSERT_FALSE(expected.isEmpty());
  const QByteArray written = WriteDocument(DefaultDocumentText());
  // Comparing sizes first gives a short message before the full byte dump of the next check.
  EXPECT_EQ(written.size(), expected.size());
  EXPECT_EQ(written, expected);
  const QList<QByteArray> lines = SplitLines(written);
  EXPECT_EQ(lines.size(), kDocumentLineCount);
  // Record 1 differs from record 0 in its captions and in lines 19 and 20.
  EXPECT_EQ(lines[LineOf(1, 19) - 1], " 20 ");
  EXPECT_EQ(lines[LineOf(1, 20) - 1], " 20 ");
  EXPECT_EQ(lines[LineOf(0, 13) - 1], " 16097336 ");
}

TEST(DocumentFormat, ReadingTheFixtureGivesTheDefaults) {
  // Starting from VariedText means every field must be overwritten by the file; starting from the
  // defaults would pass even if the reader skipped lines.
  DocumentText t = VariedText();
  const DocumentReadResult r = ReadDocument(ReadFixture("new.tqw"), t);
  ASSERT_TRUE(r.ok) << r.line;
  EXPECT_EQ(t, DefaultDocumentText());
}

TEST(DocumentFormat, LineTableFollowsTheRecordOrder) {
  struct Case { int line; int slot; int inRecord; DocumentField field; int layer; };
  const Case cases[] = {
      {1, 0, 1, DocumentField::Caption, 0},     {2, 0, 2, DocumentField::Caption, 1},
      {3, 0, 3, DocumentField::FontName, 0},    {6, 0, 6, DocumentField::FontSize, 1},
      {13, 0, 13, DocumentField::ForeColor, 0}, {15, 0, 15, DocumentField::Visible, 0},
      {17, 0, 17, DocumentField::Left, 0},      {20, 0, 20, DocumentField::Top, 1},
      {21, 0, 21, DocumentField::ShadowVisible, 0}, {24, 0, 24, DocumentField::ShadowForeColor, 1},
      {25, 0, 25, DocumentField::ShadowOffX, 0}, {26, 0, 26, DocumentField::ShadowOffX, 1},
      {27, 0, 27, DocumentField::ShadowOffY, 0}, {28, 0, 28, DocumentField::ShadowOffY, 1},
      {29, 1, 1, DocumentField::Caption, 0},    {1400, 49, 28, DocumentField::ShadowOffY, 1},
  };
  for (const Case& c : cases) {
    const DocumentLine d = DescribeDocumentLine(c.line);
    EXPECT_EQ(d.slot, c.slot) << c.line;
    EXPECT_EQ(d.lineInRecord, c.inRecord) << c.line;
    EXPECT_EQ(d.field, c.field) << c.line;
    EXPECT_EQ(d.layer, c.layer) << c.line;
  }
}

TEST(DocumentFormat, RoundTripRestoresEveryItemAndOffset) {
  const DocumentText source = VariedText();
  const QByteArray bytes = WriteDocument(source);
  EXPECT_EQ(SplitLines(bytes).size(), kDocumentLineCount);
  // The record is read into the defaults, so every field that differs must have come from the
  // file.
  DocumentText back = DefaultDocumentText();
  const DocumentReadResult r = ReadDocument(bytes, back);
  ASSERT_TRUE(r.ok) << r.line << " " << r.errorNumber;
  for (int layer = 0; layer < kLayerCount; ++layer)
    for (int slot = 0; slot < kTextItemCount; ++slot)
      EXPECT_EQ(back.at(layer, slot), source.at(layer, slot)) << layer << "/" << slot;
  // Fractional offsets come back as they were and are written as they were read.
  EXPECT_EQ(back.at(0, 3).shadowOffY, 1.5);
  EXPECT_EQ(back.at(1, 4).shadowOffY, -0.25);
  // Writing the layout that was read back reproduces the same bytes, so repeated save and open
  // does not drift.
  EXPECT_EQ(WriteDocument(back), bytes);
}

// The writer floors sizes and positions: 10.6 → 10, -3.5 → -4, -0.25 → -1, 99.999 → 99, 9.75 → 9
// and 12.5 → 12. Negative values go down, not toward zero.
TEST(DocumentFormat, SizeAndPositionsAreRoundedDown) {
  DocumentText t = DefaultDocumentText();
  TextItemRecord& r = t.at(0, 2);
  r.left = 10.6f;
  r.top = -3.5f;
  r.fontSize = 9.75f;
  TextItemRecord& s = t.at(1, 2);
  s.left = -0.25f;
  s.top = 99.999f;
  s.fontSize = 12.5f;
  const QList<QByteArray> lines = SplitLines(WriteDocument(t));
  EXPECT_EQ(lines[LineOf(2, 17) - 1], " 10 ");
  EXPECT_EQ(lines[LineOf(2, 19) - 1], "-4 ");
  EXPECT_EQ(lines[LineOf(2, 5) - 1], " 9 ");
  EXPECT_EQ(lines[LineOf(2, 18) - 1], "-1 ");
  EXPECT_EQ(lines[LineOf(2, 20) - 1], " 99 ");
  EXPECT_EQ(lines[LineOf(2, 6) - 1], " 12 ");

  // Reading the floored lines recomputes the shadows. shadowLeft 12 is the floored left 10 plus
  // the item's default horizontal offset, and shadowTop -2 is -4 plus its default vertical offset;
  // by these numbers both offsets are 2.
  DocumentText back = DefaultDocumentText();
  ASSERT_TRUE(ReadDocument(JoinLines(lines), back).ok);
  EXPECT_EQ(back.at(0, 2).left, 10.0f);
  EXPECT_EQ(back.at(0, 2).top, -4.0f);
  EXPECT_EQ(back.at(0, 2).fontSize, 9.0f);
  EXPECT_EQ(back.at(0, 2).shadowLeft, 12.0f);
  EXPECT_EQ(back.at(0, 2).shadowTop, -2.0f);
  EXPECT_EQ(back.at(1, 2).left, -1.0f);
}

// Values of zero or more get a leading blank, negatives a minus, and every value a trailing blank.
// The zero before the point is dropped (0.5 → " .5 "), and -0.0 prints as " 0 ". kDoubleDigits
// keeps 15 significant digits and kSingleDigits 7, so 1e15 and 12345678 switch to E form.
// Exponents carry a sign and at least two digits.
TEST(DocumentFormat, NumberFieldsAreWrittenAsPrintWritesThem) {
  struct Case { double v; int digits; const char* text; };
  const Case cases[] = {
      {12, kSingleDigits, " 12 "},
      {-4, kSingleDigits, "-4 "},
      {0, kDoubleDigits, " 0 "},
      {-0.0, kDoubleDigits, " 0 "},
      {16097336, kDoubleDigits, " 16097336 "},
      {-2147483648.0, kDoubleDigits, "-2147483648 "},
      {1.5, kDoubleDigits, " 1.5 "},
      {0.5, kDoubleDigits, " .5 "},
      {-0.25, kDoubleDigits, "-.25 "},
      {1.0 / 3.0, kDoubleDigits, " .333333333333333 "},
      {0.0001, kDoubleDigits, " .0001 "},
      {0.00001, kDoubleDigits, " 1E-05 "},
      {-1.5e-7, kDoubleDigits, "-1.5E-07 "},
      {123456789012345.0, kDoubleDigits, " 123456789012345 "},
      {1e15, kDoubleDigits, " 1E+15 "},
      {1234567, kSingleDigits, " 1234567 "},
      {12345678, kSingleDigits, " 1.234568E+07 "},
      {1e300, kDoubleDigits, " 1E+300 "},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintNumberField(c.v, c.digits), QByteArray(c.text)) << c.v;
}

// Empty or blank lines read as 0. Tabs, a plus sign, a leading point and either exponent letter
// are accepted. Underflow such as 1e-400 gives 0 without error, while 1e400 raises kErrOverflow.
// Commas, prefixed forms such as &H10, trailing text and a second number are type mismatches.
TEST(DocumentFormat, NumberLinesReadWithBlanksAroundThem) {
  struct Case { const char* line; double value; int error; };
  const Case cases[] = {
      {"", 0, 0},          {"   ", 0, 0},      {" 12 ", 12, 0},   {"-4 ", -4, 0},
      {"\t7\t", 7, 0},     {"+3", 3, 0},       {" .5 ", 0.5, 0},  {"-.25", -0.25, 0},
      {"1.5E+1", 15, 0},   {"2e3", 2000, 0},   {"1E+15", 1e15, 0}, {"1e-400", 0, 0},
      {"1e400", 0, tw::kErrOverflow},
      // Exponents too long for any integer type: the size still decides.
      {"1e99999999999999999999", 0, tw::kErrOverflow},
      {"11e99999999999999999999", 0, tw::kErrOverflow},
      {"-123.5e+9223372036854775808", 0, tw::kErrOverflow},
      {"0.001e99999999999999999999", 0, tw::kErrOverflow},
      {"11e-99999999999999999999", 0, 0},
      {"-9999999e-9223372036854775809", 0, 0},
      {"0e99999999999999999999", 0, 0},
      {"abc", 0, tw::kErrTypeMismatch},   {"12abc", 0, tw::kErrTypeMismatch},
      {"1 2", 0, tw::kErrTypeMismatch},   {"-", 0, tw::kErrTypeMismatch},
      {".", 0, tw::kErrTypeMismatch},     {"1e", 0, tw::kErrTypeMismatch},
      {"1,5", 0, tw::kErrTypeMismatch},   {"&H10", 0, tw::kErrTypeMismatch},
  };
  // Error cases must throw tw::VbError with the expected number; ADD_FAILURE catches a call that
  // returns instead.
  for (const Case& c : cases) {
    if (c.error == 0) {
      EXPECT_EQ(ReadNumberLine(c.line), c.value) << c.line;
    } else {
      try {
        ReadNumberLine(c.line);
        ADD_FAILURE() << "no error for " << c.line;
      } catch (const tw::VbError& e) {
        EXPECT_EQ(e.number(), c.error) << c.line;
      }
    }
  }
}

// Text is written as GBK. Characters GBK holds, € included, round-trip, and each code point it
// lacks becomes one '?'. So the surrogate-pair emoji gives one '?', the Hangul letter and the rare
// ideograph give two, and the lone surrogate gives one.
TEST(DocumentFormat, CaptionsInGbkAndWhatGbkCannotHold) {
  DocumentText t = DefaultDocumentText();
  t.at(0, 0).caption = QStringLiteral(u"中文标题·€ ok");
  t.at(1, 0).caption = QStringLiteral(u"A😀B");       // outside the BMP
  t.at(0, 1).caption = QStringLiteral(u"한𠀀x");      // Hangul and a rare ideograph
  t.at(1, 1).fontName = QStringLiteral(u"宋体") + QChar(0xD800);  // unpaired surrogate
  const QByteArray bytes = WriteDocument(t);
  const QList<QByteArray> lines = SplitLines(bytes);
  // lines[0] and lines[1] are slot 0's captions for layers 0 and 1; LineOf(1, 1) - 1 indexes slot
  // 1's layer-0 caption.
  EXPECT_EQ(lines[0], QByteArray("\xD6\xD0\xCE\xC4\xB1\xEA\xCC\xE2\xA1\xA4\x80 ok"));
  EXPECT_EQ(lines[1], "A?B");
  EXPECT_EQ(lines[LineOf(1, 1) - 1], "??x");

  // After writing, the '?' marks are real text, so reading gives them back as '?' rather than the
  // characters that were lost.
  DocumentText back = DefaultDocumentText();
  ASSERT_TRUE(ReadDocument(bytes, back).ok);
  EXPECT_EQ(back.at(0, 0).caption, QStringLiteral(u"中文标题·€ ok"));
  EXPECT_EQ(back.at(1, 0).caption, QStringLiteral("A?B"));
  EXPECT_EQ(back.at(0, 1).caption, QStringLiteral("??x"));
  EXPECT_EQ(back.at(1, 1).fontName, QStringLiteral(u"宋体?"));
}

TEST(DocumentFormat, BytesThatAreNotGbkReadAsQuestionMarks) {
  QList<QByteArray> lines = SplitLines(WriteDocument(DefaultDocumentText()));
  // The literal is split after "\xFF" because a C++ hex escape swallows every following hex digit,
  // and 'A' is one. lines[2] is slot 0's layer-0 font name. A byte that starts no GBK character
  // and a lead byte with no trail byte each read as one '?', and the read still succeeds.
  lines[0] = "\xFF" "A";
  lines[2] = "B\xCE";  // a lead byte cut off by the line end
  DocumentText t = DefaultDocumentText();
  ASSERT_TRUE(ReadDocument(JoinLines(lines), t).ok);
  EXPECT_EQ(t.at(0, 0).caption, QStringLiteral("?A"));
  EXPECT_EQ(t.at(0, 0).fontName, QStringLiteral("B?"));
}

TEST(DocumentFormat, LineBreaksInTextAreWrittenAsBlanks) {
  DocumentText t = DefaultDocumentText();
  t.at(0, 4).caption = QStringLiteral("one\r\ntwo\rthree\nfour");
  t.at(1, 4).fontName = QStringLiteral("\nFace\r");
  const QByteArray bytes = WriteDocument(t);
  const QList<QByteArray> lines = SplitLines(bytes);
  ASSERT_EQ(lines.size(), kDocumentLineCount);
  // Each CR and each LF becomes one blank, so CR LF gives two: "one\r\ntwo" → "one  two". No extra
  // line is written, which keeps all 1400 lines in place.
  EXPECT_EQ(lines[LineOf(4, 1) - 1], "one  two three four");
  EXPECT_EQ(lines[LineOf(4, 4) - 1], " Face ");
  DocumentText back = DefaultDocumentText();
  ASSERT_TRUE(ReadDocument(bytes, back).ok);
  EXPECT_EQ(back.at(0, 4).caption, QStringLiteral("one  two three four"));
  EXPECT_EQ(back.at(1, 4).fontName, QStringLiteral(" Face "));
  // Slot 5 still holding its defaults shows that the broken text shifted no later records.
  EXPECT_EQ(back.at(0, 5), DefaultTextItem(0, 5));
}

// A faulty line stops the reading there: earlier records are applied in full, the
// faulty record up to the line before it (its shadows not placed), later ones untouched.
TEST(DocumentFormat, ReadingStopsAtTheFaultyLineKeepingWhatWasApplied) {
  const DocumentText source = VariedText();
  const QList<QByteArray> good = SplitLines(WriteDocument(source));
  struct Case { const char* name; int line; QByteArray content; int error; };
  // Every case damages one line of slot 3. 40000 and -32769 leave the 16-bit range, and 32767.5
  // rounds half to even to 32768, also past it. 2147483648 and 4294967295 exceed a signed 32-bit
  // colour, and 1e999 exceeds a double. Text, or two numbers, on a number line is a type mismatch.
  const Case cases[] = {
      {"16-bit size too large", LineOf(3, 5), " 40000 ", tw::kErrOverflow},
      {"16-bit flag too small", LineOf(3, 16), "-32769 ", tw::kErrOverflow},
      {"16-bit left too large", LineOf(3, 18), " 32767.5 ", tw::kErrOverflow},
      {"32-bit colour too large", LineOf(3, 13), " 2147483648 ", tw::kErrOverflow},
      {"32-bit shadow colour", LineOf(3, 24), " 4294967295 ", tw::kErrOverflow},
      {"offset beyond a real", LineOf(3, 26), " 1e999 ", tw::kErrOverflow},
      {"text in a number line", LineOf(3, 7), "bold", tw::kErrTypeMismatch},
      {"two numbers on a line", LineOf(3, 21), " 1 0 ", tw::kErrTypeMismatch},
      {"text in an offset line", LineOf(3, 27), "x", tw::kErrTypeMismatch},
  };
  for (const Case& c : cases) {
    QList<QByteArray> lines = good;
    lines[c.line - 1] = c.content;
    DocumentText t = DefaultDocumentText();
    const DocumentReadResult r = ReadDocument(JoinLines(lines), t);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.line, c.line) << c.name;
    EXPECT_EQ(r.errorNumber, c.error) << c.name;
    EXPECT_FALSE(r.description.isEmpty());
    EXPECT_EQ(r.failedSlot(), 3) << c.name;

    // What the reader should have left: records 0 … 2 as in the file, record 3 with
    // its lines before the faulty one and its shadows where they were, the rest as before.
    QList<QByteArray> mixed = SplitLines(WriteDocument(DefaultDocumentText()));
    // The expected state is built through the reader itself: the default file with good's lines
    // before the faulty one spliced in, which reads whole.
    for (int k = 0; k < c.line - 1; ++k) mixed[k] = good[k];
    DocumentText expected = DefaultDocumentText();
    ASSERT_TRUE(ReadDocument(JoinLines(mixed), expected).ok);
    // Slot 3's shadow positions are then reset, because a record that fails is not finished and
    // its shadows are never placed.
    for (int layer = 0; layer < kLayerCount; ++layer) {
      expected.at(layer, 3).shadowLeft = DefaultTextItem(layer, 3).shadowLeft;
      expected.at(layer, 3).shadowTop = DefaultTextItem(layer, 3).shadowTop;
    }
    EXPECT_EQ(t, expected) << c.name;
  }
}

TEST(DocumentFormat, ShadowPlacedBeyondARealStopsAfterTheRecordsLastLine) {
  QList<QByteArray> lines = SplitLines(WriteDocument(DefaultDocumentText()));
  lines[LineOf(3, 28) - 1] = " 1e300 ";  // the secondary item's vertical offset
  DocumentText t = DefaultDocumentText();
  // Line LineOf(3, 28) holds 1e300, which a double takes, so the line is applied. The failure
  // comes when the record's shadows are placed after its last line. The preset -5, -6 and -7 show
  // which placements ran: layer 0's top and layer 1's left were replaced (62 and 12), while layer
  // 1's top overflowed and kept -7. The reported line is the record's last.
  t.at(1, 3).shadowTop = -7.0f;
  t.at(1, 3).shadowLeft = -6.0f;
  t.at(0, 3).shadowTop = -5.0f;
  const DocumentReadResult r = ReadDocument(JoinLines(lines), t);
  EXPECT_EQ(r.line, LineOf(3, 28));
  EXPECT_EQ(r.errorNumber, tw::kErrOverflow);
  EXPECT_EQ(t.at(1, 3).shadowOffY, 1e300);  // the line itself was applied
  EXPECT_EQ(t.at(1, 3).shadowTop, -7.0f);   // the one shadow position that failed
  EXPECT_EQ(t.at(0, 3).shadowTop, 62.0f);   // placed before it
  EXPECT_EQ(t.at(1, 3).shadowLeft, 12.0f);
  EXPECT_EQ(t.at(0, 4), DefaultTextItem(0, 4));
}

TEST(DocumentFormat, FaultyLineLeavesLaterFieldsOfItsRecordAlone) {
  // Spelled out for one case: a size that does not fit on line 5 of record 0.
  QList<QByteArray> lines = SplitLines(WriteDocument(VariedText()));
  lines[4] = " 70000 ";
  DocumentText t = DefaultDocumentText();
  const DocumentReadResult r = ReadDocument(JoinLines(lines), t);
  EXPECT_EQ(r.line, 5);
  EXPECT_EQ(r.errorNumber, tw::kErrOverflow);
  EXPECT_EQ(t.at(0, 0).caption, VariedText().at(0, 0).caption);   // line 1 applied
  EXPECT_EQ(t.at(1, 0).fontName, VariedText().at(1, 0).fontName); // line 4 applied
  EXPECT_EQ(t.at(0, 0).fontSize, 12.0f);                           // line 5 refused
  EXPECT_EQ(t.at(1, 0).fontSize, 12.0f);                           // line 6 never read
  EXPECT_EQ(t.at(0, 1), DefaultTextItem(0, 1));
}

TEST(DocumentFormat, FileCutShortLoadsUpToItsEnd) {
  const DocumentText source = VariedText();
  QList<QByteArray> lines = SplitLines(WriteDocument(source));
  lines.removeLast();  // 1,399 lines
  DocumentText t = DefaultDocumentText();
  const DocumentReadResult r = ReadDocument(JoinLines(lines), t);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, kDocumentLineCount);
  EXPECT_EQ(r.errorNumber, tw::kErrInputPastEnd);
  for (int slot = 0; slot < 49; ++slot)
    for (int layer = 0; layer < kLayerCount; ++layer) EXPECT_EQ(t.at(layer, slot), source.at(layer, slot));
  // Item 49 up to its 27th line: the secondary vertical offset and both shadows stay.
  TextItemRecord main = source.at(0, 49), secondary = source.at(1, 49);
  main.shadowLeft = DefaultTextItem(0, 49).shadowLeft;
  main.shadowTop = DefaultTextItem(0, 49).shadowTop;
  secondary.shadowLeft = DefaultTextItem(1, 49).shadowLeft;
  secondary.shadowTop = DefaultTextItem(1, 49).shadowTop;
  secondary.shadowOffY = 2.0;
  EXPECT_EQ(t.at(0, 49), main);
  EXPECT_EQ(t.at(1, 49), secondary);

  // The last line without its CR LF still counts.
  QByteArray noFinalBreak = WriteDocument(source);
  // Chopping removes only the final CR LF; the unterminated last line is still read.
  noFinalBreak.chop(2);
  DocumentText u = DefaultDocumentText();
  EXPECT_TRUE(ReadDocument(noFinalBreak, u).ok);
  EXPECT_EQ(u, source);

  DocumentText e = DefaultDocumentText();
  const DocumentReadResult empty = ReadDocument(QByteArray(), e);
  EXPECT_EQ(empty.line, 1);
  EXPECT_EQ(empty.errorNumber, tw::kErrInputPastEnd);
  EXPECT_EQ(e, DefaultDocumentText());
}

TEST(DocumentFormat, BlankAndEmptyNumberLinesReadAsZero) {
  QList<QByteArray> lines = SplitLines(WriteDocument(VariedText()));
  // Slot 2's layer-0 horizontal offset, layer-1 vertical offset, layer-0 colour, layer-0 left and
  // layer-0 caption are blanked. Number lines read as 0, and the caption becomes empty without
  // error.
  lines[LineOf(2, 25) - 1] = "";     // empty offset line
  lines[LineOf(2, 28) - 1] = "    "; // blanks only
  lines[LineOf(2, 13) - 1] = "";     // colour
  lines[LineOf(2, 17) - 1] = "  ";   // left
  lines[LineOf(2, 1) - 1] = "";      // an empty caption is a caption
  DocumentText t = DefaultDocumentText();
  ASSERT_TRUE(ReadDocument(JoinLines(lines), t).ok);
  EXPECT_EQ(t.at(0, 2).shadowOffX, 0.0);
  EXPECT_EQ(t.at(1, 2).shadowOffY, 0.0);
  EXPECT_EQ(t.at(0, 2).foreColor, 0);
  EXPECT_EQ(t.at(0, 2).left, 0.0f);
  EXPECT_EQ(t.at(0, 2).shadowLeft, 0.0f);  // left 0 + offset 0
  EXPECT_EQ(t.at(0, 2).caption, QString());
}

TEST(DocumentFormat, ValuesAreTakenWithoutRangeChecks) {
  QList<QByteArray> lines = SplitLines(WriteDocument(DefaultDocumentText()));
  lines[LineOf(0, 25) - 1] = " 50 ";    // offset far beyond the text form's −10 … 10
  lines[LineOf(0, 7) - 1] = "-1";       // any non-zero flag is true
  lines[LineOf(0, 15) - 1] = " 2 ";
  lines[LineOf(0, 9) - 1] = " 0.4 ";    // rounds to 0: false
  lines[LineOf(0, 11) - 1] = " 0.5 ";   // half to even: 0, false
  lines[LineOf(0, 5) - 1] = " 13.5 ";   // half to even: 14
  lines[LineOf(0, 6) - 1] = " 12.5 ";   // half to even: 12
  lines[LineOf(0, 14) - 1] = "-16777216 ";
  DocumentText t = DefaultDocumentText();
  ASSERT_TRUE(ReadDocument(JoinLines(lines), t).ok);
  EXPECT_EQ(t.at(0, 0).shadowLeft, 60.0f);
  EXPECT_TRUE(t.at(0, 0).bold);
  EXPECT_TRUE(t.at(0, 0).visible);
  EXPECT_FALSE(t.at(0, 0).italic);
  EXPECT_FALSE(t.at(0, 0).underline);
  EXPECT_EQ(t.at(0, 0).fontSize, 14.0f);
  EXPECT_EQ(t.at(1, 0).fontSize, 12.0f);
  EXPECT_EQ(t.at(1, 0).foreColor, -16777216);
}

TEST(DocumentFormat, OtherLineEndsAndLinesAfterTheLastRecord) {
  const DocumentText source = VariedText();
  const QList<QByteArray> lines = SplitLines(WriteDocument(source));
  // Files using LF alone or CR alone as line ends read the same as CR LF.
  for (const char* end : {"\n", "\r"}) {
    QByteArray bytes;
    for (const QByteArray& l : lines) bytes += l + end;
    DocumentText t = DefaultDocumentText();
    EXPECT_TRUE(ReadDocument(bytes, t).ok);
    EXPECT_EQ(t, source);
  }
  DocumentText t = DefaultDocumentText();
  EXPECT_TRUE(ReadDocument(JoinLines(lines) + "not a number\r\nmore\r\n", t).ok);
  EXPECT_EQ(t, source);

  // Long captions put a CR LF across the reader's 64 KiB chunks: still one line end.
  for (int length : {65535, 65534, 65536, 131071}) {
    QList<QByteArray> longLines = lines;
    longLines[0] = QByteArray(length, 'a');
    DocumentText u = DefaultDocumentText();
    const DocumentReadResult r = ReadDocument(JoinLines(longLines), u);
    EXPECT_TRUE(r.ok) << length << " failed at " << r.line;
    EXPECT_EQ(u.at(0, 0).caption.size(), length);
    EXPECT_EQ(u.at(1, 49), source.at(1, 49));
  }
}

TEST(DocumentFormat, SaveAndOpenAFile) {
  twtest::TempFolder dir;
  // The non-ASCII file name also exercises path handling. The saved bytes must equal
  // WriteDocument's output.
  const QString path = dir.file(QStringLiteral(u"贺卡.tqw"));
  const DocumentText source = VariedText();
  ASSERT_TRUE(SaveDocumentFile(path, source));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), WriteDocument(source));
  DocumentText back = DefaultDocumentText();
  EXPECT_TRUE(ReadDocumentFile(path, back).ok);
  EXPECT_EQ(back, source);
  QString error;
  // Saving into a folder that does not exist fails and fills in the error text.
  EXPECT_FALSE(SaveDocumentFile(dir.file("missing/x.tqw"), source, &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(DocumentFormat, FilesThatCannotBeOpened) {
  twtest::TempFolder dir;
  DocumentText t = DefaultDocumentText();
  const DocumentReadResult missing = ReadDocumentFile(dir.file("none.tqw"), t);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.line, 0);
  EXPECT_EQ(missing.errorNumber, tw::kErrFileNotFound);
  const DocumentReadResult folder = ReadDocumentFile(dir.path(), t);
  EXPECT_FALSE(folder.ok);
  EXPECT_EQ(folder.line, 0);
  EXPECT_EQ(folder.errorNumber, kErrFileAccess);
  EXPECT_EQ(t, DefaultDocumentText());

  // A picture chosen under "所有文件": captions and faces of item 0 from its first lines,
  // then the first number line fails.
  QFile pic(dir.file("picture.bmp"));
  ASSERT_TRUE(pic.open(QIODevice::WriteOnly));
  pic.write(QByteArray("BM\x36\x10\0\0\r\nline2\r\nline3\nline4\rGIF89a\r\n", 36));
  pic.close();
  const DocumentReadResult notDoc = ReadDocumentFile(dir.file("picture.bmp"), t);
  EXPECT_EQ(notDoc.line, 5);
  EXPECT_EQ(notDoc.errorNumber, tw::kErrTypeMismatch);
  // The length 6 keeps the NULs in the expected caption, which reads back byte for byte.
  EXPECT_EQ(t.at(0, 0).caption, QString::fromLatin1("BM\x36\x10\0\0", 6));
  EXPECT_EQ(t.at(1, 0).caption, QStringLiteral("line2"));
  EXPECT_EQ(t.at(1, 0).fontName, QStringLiteral("line4"));
  EXPECT_EQ(t.at(0, 0).fontSize, 12.0f);
}

// The fuzzer's regression corpus: documents that once misread stop at the line and with the
// error they should; any other input reads whole or stops at a line with an error.
TEST(DocumentFormat, TheFuzzCorpusReadsOrStopsCleanly) {
  struct Expected { int line, error; };
  const std::map<QString, Expected> expected = {
      {QStringLiteral("exponent-past-any-integer.tqw"), {5, tw::kErrOverflow}},
      {QStringLiteral("tiny-value-huge-negative-exponent.tqw"), {26, tw::kErrInputPastEnd}},
      {QStringLiteral("cut-after-one-record.tqw"), {29, tw::kErrInputPastEnd}},
  };
  const QDir corpus(QStringLiteral(TW_TEST_DATA_DIR "/fuzz/document"));
  const QStringList names = corpus.entryList(QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    DocumentText text = DefaultDocumentText();
    const DocumentReadResult r = ReadDocument(file.readAll(), text);
    if (const auto it = expected.find(name); it != expected.end()) {
      EXPECT_EQ(r.line, it->second.line);
      EXPECT_EQ(r.errorNumber, it->second.error);
    } else if (!r.ok) {
      EXPECT_GE(r.line, 1);
      EXPECT_FALSE(r.description.isEmpty());
    }
  }
  DocumentText text = DefaultDocumentText();
  QFile tiny(corpus.filePath(QStringLiteral("tiny-value-huge-negative-exponent.tqw")));
  ASSERT_TRUE(tiny.open(QIODevice::ReadOnly));
  // The tiny file is read again to check that its underflowing offset became 0.
  ReadDocument(tiny.readAll(), text);
  EXPECT_EQ(text.at(0, 0).shadowOffX, 0.0) << "the tiny offset reads as 0";
}
