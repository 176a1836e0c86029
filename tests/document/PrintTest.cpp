// Printing: the confirmation, the current layer as the first job, and the sheet of both
// layers with cut lines and text items as the second, in 16-bit twips.
#include <QFile>
#include <gtest/gtest.h>

#include <vector>

#include "TestTemp.h"
#include "document/model/TextItemDefaults.h"
#include "document/print/PrintCommand.h"
#include "document/print/PrintPage.h"
#include "document/print/PrintProject.h"
#include "platform/services/QtPrintDevice.h"
#include "TestServices.h"

using namespace tw::document;
namespace sv = tw::services;
using Kind = sv::PrintOp::Kind;

namespace {

QImage Filled(int w, int h, QRgb colour) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  return img;
}

PrintSheet Sheet(QSize main, QSize secondary, int16_t curLayer = 0) {
  PrintSheet sheet;
  sheet.layers[0] = Filled(main.width(), main.height(), qRgb(200, 30, 30));
  sheet.layers[1] = Filled(secondary.width(), secondary.height(), qRgb(30, 30, 200));
  sheet.text = DefaultDocumentText();
  sheet.curLayer = curLayer;
  return sheet;
}

std::vector<sv::PrintOp> OfJob(const sv::RecordingPrintDevice& device, int job, Kind kind) {
  std::vector<sv::PrintOp> found;
  for (const sv::PrintOp& op : device.ops())
    if (op.job == job && op.kind == kind) found.push_back(op);
  return found;
}

struct Line { double x1, y1, x2, y2; };

struct Geometry {
  const char* what;
  QSize main, secondary;
  int16_t H, W, W0;
  Line lines[8];
  QRectF secondaryAt, mainAt;  // twips
};

const Geometry kGeometries[] = {
    {"equal layers", {870, 581}, {870, 581}, 8715, 26100, 13050,
     {{-290, 10, 26710, 10}, {-290, 8725, 26710, 8725}, {10, -290, 10, 9025},
      {26110, -290, 26110, 9025}, {13060, -290, 13060, 9025}, {13060, -290, 26110, -290},
      {13060, 9025, 26110, 9025}, {26710, 10, 26710, 8725}},
     {10, 10, 13050, 8715}, {13060, 10, 13050, 8715}},
    // The main layer at its design size beside the secondary layer at its own: the main
    // layer starts where the secondary layer ends and so ends at the strip's right edge.
    {"870 x 581 beside 580 x 362", {870, 581}, {580, 362}, 5430, 21750, 13050,
     {{-290, 10, 22360, 10}, {-290, 5440, 22360, 5440}, {10, -290, 10, 5740},
      {21760, -290, 21760, 5740}, {13060, -290, 13060, 5740}, {13060, -290, 21760, -290},
      {13060, 5740, 21760, 5740}, {22360, 10, 22360, 5440}},
     {10, 10, 8700, 5430}, {8710, 10, 13050, 8715}},
};

TEST(Print, BothJobsHaveTheSheetGeometry) {
  for (const Geometry& g : kGeometries) {
    for (int16_t cur : {int16_t{0}, int16_t{1}}) {
      SCOPED_TRACE(testing::Message() << g.what << ", current layer " << cur);
      sv::TestServices s;
      s.messages.Answer(sv::vbYes);
      const PrintSheet sheet = Sheet(g.main, g.secondary, cur);
      int commits = 0;
      PrintCommand([&] { ++commits; return sheet; }, s.printer);

      ASSERT_EQ(s.messages.shown().size(), 1u);
      EXPECT_EQ(s.messages.last().prompt, QStringLiteral("你要打印图文文件吗 ?"));
      EXPECT_EQ(s.messages.last().style, sv::vbYesNo + sv::vbQuestion + sv::vbDefaultButton2);
      EXPECT_EQ(s.messages.last().title, QStringLiteral("Ornavel3.9.6"));
      EXPECT_EQ(commits, 1);

      const auto& ops = s.printDevice.ops();
      // First job: the current layer alone at (0, 0), at its own size.
      ASSERT_GE(ops.size(), 2u);
      EXPECT_EQ(ops[0].kind, Kind::PaintPicture);
      EXPECT_EQ(ops[0].picture, sheet.layers[cur]);
      EXPECT_EQ(ops[0].dest, QRectF(0, 0, sheet.layers[cur].width() * 15.0, sheet.layers[cur].height() * 15.0));
      EXPECT_EQ(ops[1].kind, Kind::EndDoc);
      EXPECT_EQ(ops[1].job, 1);

      // Second job: eight black lines, the secondary layer, the main layer.
      const auto lines = OfJob(s.printDevice, 2, Kind::Line);
      ASSERT_EQ(lines.size(), 8u);
      for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lines[i].from, QPointF(g.lines[i].x1, g.lines[i].y1));
        EXPECT_EQ(lines[i].to, QPointF(g.lines[i].x2, g.lines[i].y2));
        EXPECT_EQ(lines[i].color, 0);
      }
      const auto pictures = OfJob(s.printDevice, 2, Kind::PaintPicture);
      ASSERT_EQ(pictures.size(), 2u);
      EXPECT_EQ(pictures[0].picture, sheet.layers[1]);
      EXPECT_EQ(pictures[0].dest, g.secondaryAt);
      EXPECT_EQ(pictures[1].picture, sheet.layers[0]);
      EXPECT_EQ(pictures[1].dest, g.mainAt);
      EXPECT_EQ(OfJob(s.printDevice, 2, Kind::BackgroundMode).size(), 2u);
      EXPECT_EQ(OfJob(s.printDevice, 2, Kind::EndDoc).size(), 1u);
      EXPECT_EQ(s.printDevice.endedJobs(), 2);
      ASSERT_EQ(ops.back().kind, Kind::Orientation);
      EXPECT_EQ(ops.back().value, sv::vbPRORPortrait);
      EXPECT_EQ(s.printer.scaleMode(), sv::vbTwips);

      const PrintPage& page = PrintPageState();
      EXPECT_EQ(page.MarginX[0], 10);
      EXPECT_EQ(page.MarginY[0], 10);
      EXPECT_EQ(page.H, g.H);
      EXPECT_EQ(page.W, g.W);
      EXPECT_EQ(page.W0, g.W0);
    }
  }
}

TEST(Print, LabelsShadowFirstHiddenSkippedSecondaryLayerFirst) {
  sv::TestServices s;
  s.messages.Answer(sv::vbYes);
  s.printer.setFontStrikethru(true);  // only the face name is copied from a label's font
  PrintSheet sheet = Sheet({870, 581}, {580, 362});
  TextItemRecord& a = sheet.text.at(0, 0);  // main layer: text and shadow
  a.caption = QStringLiteral("正文");
  a.fontName = QStringLiteral("黑体");
  a.fontSize = 20.5f;
  a.bold = true;
  a.visible = a.shadowVisible = true;
  a.left = 10.5f, a.top = 4;
  a.shadowLeft = 13.5f, a.shadowTop = 7;
  a.foreColor = 0x0000FF;
  a.shadowForeColor = 0x808080;
  TextItemRecord& b = sheet.text.at(0, 3);  // main layer: the shadow alone
  b.shadowVisible = true;
  b.italic = b.underline = true;
  TextItemRecord& c = sheet.text.at(1, 49);  // secondary layer: the text alone
  c.visible = true;
  c.left = -5, c.top = 400;
  PrintCommand([&] { return sheet; }, s.printer);

  const auto texts = OfJob(s.printDevice, 2, Kind::Text);
  ASSERT_EQ(texts.size(), 4u);
  const sv::FontSpec plain{QStringLiteral("宋体"), 12.0f, false, false, false, true};
  struct Expected { QString text; QPointF at; sv::FontSpec font; int32_t color; } expected[] = {
      {c.caption, {10 - 75, 10 + 6000}, plain, c.foreColor},  // secondary layer at page x 10
      {a.caption, {8710 + 202.5, 10 + 105}, {a.fontName, 20.5f, true, false, false, true}, 0x808080},
      {a.caption, {8710 + 157.5, 10 + 60}, {a.fontName, 20.5f, true, false, false, true}, 0x0000FF},
      {b.caption, {8710 + b.shadowLeft * 15, 10 + b.shadowTop * 15},
       {b.fontName, 12.0f, false, true, true, true}, b.shadowForeColor},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].at, expected[i].at);
    EXPECT_EQ(texts[i].font, expected[i].font);
    EXPECT_EQ(texts[i].color, expected[i].color);
    EXPECT_TRUE(texts[i].transparent);
  }
  // Each layer's picture comes before its labels, each after a transparent background.
  std::vector<Kind> order;
  for (const sv::PrintOp& op : s.printDevice.ops())
    if (op.job == 2 && op.kind != Kind::Line) order.push_back(op.kind);
  EXPECT_EQ(order, (std::vector<Kind>{Kind::PaintPicture, Kind::BackgroundMode, Kind::Text,
                                      Kind::PaintPicture, Kind::BackgroundMode, Kind::Text,
                                      Kind::Text, Kind::Text, Kind::EndDoc}));
}

// At 15 twips per pixel and a margin of 10 the strip holds at most 2183 pixels across both
// layers and 2183 down; past that the second job ends at the first 16-bit sum that overflows.
TEST(Print, SixteenBitOverflowEndsTheSecondJob) {
  struct Case { const char* what; QSize main, secondary; std::size_t linesDrawn; } cases[] = {
      {"2183 across and down: fits", {1092, 10}, {1091, 2183}, 8},
      {"X + W overflows at the first line", {1092, 10}, {1092, 10}, 0},
      {"W overflows", {1093, 10}, {1092, 10}, 0},
      {"Y + H overflows at the second line", {10, 10}, {10, 2184}, 1},
      {"H overflows", {10, 10}, {10, 2185}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sv::TestServices s;
    s.messages.Answer(sv::vbYes);
    int commits = 0;
    PrintCommand([&] { ++commits; return Sheet(c.main, c.secondary); }, s.printer);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(s.messages.shown().size(), 1u) << "no message after the question";
    EXPECT_EQ(OfJob(s.printDevice, 1, Kind::PaintPicture).size(), 1u);
    EXPECT_EQ(OfJob(s.printDevice, 1, Kind::EndDoc).size(), 1u);
    EXPECT_EQ(OfJob(s.printDevice, 2, Kind::Line).size(), c.linesDrawn);
    if (c.linesDrawn == 8) {
      EXPECT_EQ(s.printDevice.endedJobs(), 2);
      continue;
    }
    EXPECT_EQ(s.printDevice.endedJobs(), 1);
    EXPECT_TRUE(OfJob(s.printDevice, 2, Kind::PaintPicture).empty());
    EXPECT_TRUE(s.printDevice.ops(Kind::Orientation).empty());
    // A job already begun is dropped; one that sent nothing needs no dropping.
    EXPECT_EQ(s.printDevice.ops(Kind::KillDoc).size(), c.linesDrawn > 0 ? 1u : 0u);
  }
}

TEST(Print, NoPrintsNothingAndChangesNothing) {
  sv::TestServices s;
  PrintPageState().MarginX[0] = 3;
  PrintPageState().MarginY[0] = 4;
  s.messages.Answer(sv::vbNo);
  int commits = 0;
  PrintCommand([&] { ++commits; return Sheet({870, 581}, {580, 362}); }, s.printer);
  EXPECT_EQ(commits, 0);
  EXPECT_TRUE(s.printDevice.ops().empty());
  EXPECT_EQ(PrintPageState().MarginX[0], 3);
  EXPECT_EQ(PrintPageState().MarginY[0], 4);
}

TEST(Print, NoPrinterPrintsNothingSaysNothingAndStillCommits) {
  sv::TestServices s;
  s.printDevice.setAvailable(false);
  s.messages.Answer(sv::vbYes);
  int commits = 0;
  PrintCommand([&] { ++commits; return Sheet({870, 581}, {580, 362}); }, s.printer);
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(s.messages.shown().size(), 1u);
  s.printDevice.setAvailable(true);
  EXPECT_TRUE(s.printDevice.ops().empty());
  EXPECT_EQ(PrintPageState().MarginX[0], 10);

  // The real default printer when none is installed behaves the same.
  const std::unique_ptr<sv::PrintDevice> none = sv::QtPrintDevice::DefaultPrinter();
  if (!none->available()) {
    sv::Printer printer(*none);
    s.messages.Answer(sv::vbYes);
    PrintCommand([&] { return Sheet({870, 581}, {580, 362}); }, printer);
  }
}

// A printer that stops working part-way: the first job's failing steps are skipped, the
// second job ends at its first failing step, nothing is thrown and nothing is said.
TEST(Print, PrinterFailingPartWay) {
  struct Case { std::size_t failFrom; std::size_t recorded; int ended; } cases[] = {
      {0, 0, 0},  // nothing works: both jobs sent nothing
      {1, 1, 0},  // the first picture went, the end of the first job failed
      {5, 5, 1},  // three lines of the second job went
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failFrom);
    sv::TestServices s;
    s.messages.Answer(sv::vbYes);
    s.printDevice.FailFrom(c.failFrom);
    PrintCommand([&] { return Sheet({870, 581}, {870, 581}); }, s.printer);
    EXPECT_EQ(s.printDevice.ops().size(), c.recorded);
    EXPECT_EQ(s.printDevice.endedJobs(), c.ended);
    EXPECT_TRUE(s.printDevice.ops(Kind::Orientation).empty());
  }
}

int CountOf(const QByteArray& data, const char* what) { return int(data.count(what)); }

TEST(Print, ToPdfWritesTwoDocuments) {
  twtest::TempFolder tmp;
  sv::TestServices s;
  s.messages.Answer(sv::vbYes);
  const std::unique_ptr<sv::QtPrintDevice> device = sv::QtPrintDevice::Pdf(tmp.file(QStringLiteral("print.pdf")));
  sv::Printer printer(*device);
  PrintSheet sheet = Sheet({120, 80}, {100, 60});
  sheet.text.at(0, 0).visible = true;
  sheet.text.at(0, 0).shadowVisible = true;
  sheet.text.at(1, 1).visible = true;
  PrintCommand([&] { return sheet; }, printer);

  ASSERT_EQ(device->writtenFiles(),
            (QStringList{tmp.file(QStringLiteral("print.pdf")), tmp.file(QStringLiteral("print-2.pdf"))}));
  for (const QString& file : device->writtenFiles()) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    EXPECT_TRUE(data.startsWith("%PDF-")) << file.toStdString();
    EXPECT_TRUE(data.trimmed().endsWith("%%EOF")) << file.toStdString();
  }
  QFile second(device->writtenFiles()[1]);
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  const QByteArray data = second.readAll();
  EXPECT_GE(CountOf(data, "/Subtype /Image"), 2) << "both layers";
  EXPECT_GE(CountOf(data, "/Font"), 1) << "the text items";
}

}  // namespace
