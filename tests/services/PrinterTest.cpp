// The printer object over the recording device, the PDF target and the missing printer.
#include <QFile>
#include <QPrinterInfo>
#include <functional>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "TestTemp.h"
#include "platform/core/Error.h"
#include "platform/services/Printer.h"
#include "platform/services/QtPrintDevice.h"
#include "platform/services/RecordingPrintDevice.h"
#include "TestServices.h"

namespace tw::services {
namespace {

using Kind = PrintOp::Kind;

QImage Picture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  return image;
}

int ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const VbError& e) {
    return e.number();
  }
  return 0;
}

TEST(Printer, RecordsTwoJobsWithPicturesLinesAndText) {
  RecordingPrintDevice device;
  Printer printer(device);

  // First job: a layer at its own size at the page's corner.
  printer.PaintPicture(Picture(870, 581), 0, 0);
  printer.EndDoc();

  // Second job: a cut line in black, a picture at the margin, a label's text.
  printer.setScaleMode(vbTwips);
  printer.Line(-290, 10, 26710, 10, 0x000000);
  printer.PaintPicture(Picture(870, 581), 10, 10);
  printer.setFontTransparent(true);
  printer.SetBkMode(kTransparent);
  printer.setFontName("宋体");
  printer.setFontSize(12);
  printer.setFontBold(true);
  printer.setForeColor(0xF5A038);
  printer.setCurrentX(10 + 150);
  printer.setCurrentY(10 + 150);
  printer.Print("文本样式00");
  printer.EndDoc();
  printer.setOrientation(vbPRORPortrait);

  const std::vector<PrintOp>& ops = device.ops();
  const std::vector<Kind> kinds = {Kind::PaintPicture, Kind::EndDoc, Kind::Line, Kind::PaintPicture,
                                   Kind::BackgroundMode, Kind::Text, Kind::EndDoc, Kind::Orientation};
  ASSERT_EQ(ops.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(ops[i].kind, kinds[i]) << i;
  EXPECT_EQ(device.endedJobs(), 2);

  EXPECT_EQ(ops[0].job, 1);
  EXPECT_EQ(ops[0].dest, QRectF(0, 0, 13050, 8715));  // 15 twips per screen pixel
  EXPECT_EQ(ops[0].source, QRectF(0, 0, 870, 581));
  EXPECT_EQ(ops[0].picture.size(), QSize(870, 581));

  EXPECT_EQ(ops[2].job, 2);
  EXPECT_EQ(ops[2].from, QPointF(-290, 10));
  EXPECT_EQ(ops[2].to, QPointF(26710, 10));
  EXPECT_EQ(ops[2].color, 0);
  EXPECT_EQ(ops[2].width, 1);
  EXPECT_EQ(ops[3].dest, QRectF(10, 10, 13050, 8715));
  EXPECT_EQ(ops[4].value, kTransparent);

  const PrintOp& text = ops[5];
  EXPECT_EQ(text.at, QPointF(160, 160));
  EXPECT_EQ(text.text, QString("文本样式00"));
  EXPECT_EQ(text.font.name, QString("宋体"));
  EXPECT_EQ(text.font.size, 12.0f);
  EXPECT_TRUE(text.font.bold);
  EXPECT_FALSE(text.font.italic);
  EXPECT_EQ(text.color, 0xF5A038);
  EXPECT_TRUE(text.transparent);
  EXPECT_EQ(ops[7].value, vbPRORPortrait);
  EXPECT_EQ(ops[7].job, 3);  // applies to later jobs
}

TEST(Printer, PrintAndLineMoveTheCurrentPosition) {
  RecordingPrintDevice device;
  Printer printer(device);
  printer.setCurrentX(100);
  printer.setCurrentY(200);
  const double h = printer.TextHeight("Ab");
  ASSERT_GT(h, 0);
  printer.Print("Ab");
  EXPECT_EQ(printer.currentX(), 0);
  EXPECT_DOUBLE_EQ(printer.currentY(), 200 + h);

  printer.setCurrentX(100);
  const double w = printer.TextWidth("Ab");
  printer.Print("Ab", false);
  EXPECT_DOUBLE_EQ(printer.currentX(), 100 + w);

  printer.Line(1, 2, 300, 400);
  EXPECT_EQ(printer.currentX(), 300);
  EXPECT_EQ(printer.currentY(), 400);
  EXPECT_EQ(device.ops(Kind::Line).back().color, printer.foreColor());
}

TEST(Printer, ScaleModesConvertToTwips) {
  struct Case {
    int mode;
    double x, y;  // twips per unit
  };
  const Case cases[] = {{vbTwips, 1, 1},        {vbPoints, 20, 20},
                        {vbPixels, 2.4, 2.4},   // the recording device prints at 600 dots per inch
                        {vbCharacters, 120, 240}, {vbInches, 1440, 1440},
                        {vbMillimeters, 1440 / 25.4, 1440 / 25.4},
                        {vbCentimeters, 1440 / 2.54, 1440 / 2.54}};
  for (const Case& c : cases) {
    RecordingPrintDevice device;
    Printer printer(device);
    printer.setScaleMode(c.mode);
    printer.Line(1, 1, 2, 3);
    const PrintOp line = device.ops(Kind::Line).at(0);
    EXPECT_DOUBLE_EQ(line.from.x(), c.x) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(line.to.y(), 3 * c.y) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(printer.scaleWidth() * c.x, device.PrintableSize().width()) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(printer.currentY(), 3) << "mode " << c.mode;
    // A picture at its own size: 15 twips per screen pixel whatever the unit.
    printer.PaintPicture(Picture(10, 20), 0, 0);
    EXPECT_DOUBLE_EQ(device.ops(Kind::PaintPicture).at(0).dest.width(), 150) << "mode " << c.mode;
  }
}

TEST(Printer, RefusesInvalidValues) {
  RecordingPrintDevice device;
  Printer printer(device);
  EXPECT_EQ(ErrorOf([&] { printer.setScaleMode(8); }), kErrInvalidProperty);
  EXPECT_EQ(ErrorOf([&] { printer.setOrientation(0); }), kErrInvalidProperty);
  EXPECT_EQ(ErrorOf([&] { printer.setDrawWidth(0); }), kErrInvalidProperty);
  EXPECT_EQ(ErrorOf([&] { printer.setFontSize(0); }), kErrInvalidProperty);
  EXPECT_EQ(ErrorOf([&] { printer.PaintPicture(QImage(), 0, 0); }), kErrInvalidPicture);
  EXPECT_EQ(printer.scaleMode(), vbTwips);
  EXPECT_EQ(printer.orientation(), vbPRORPortrait);
  EXPECT_TRUE(device.ops().empty());
}

TEST(Printer, LandscapeTurnsThePage) {
  RecordingPrintDevice device;
  Printer printer(device);
  const double w = printer.width(), h = printer.height();
  EXPECT_LT(w, h);
  printer.setOrientation(vbPRORLandscape);
  EXPECT_EQ(printer.width(), h);
  EXPECT_EQ(printer.height(), w);
}

TEST(Printer, NoPrinterFailsEveryStepWith484) {
  const std::vector<std::pair<const char*, std::function<void(Printer&)>>> steps = {
      {"ScaleMode", [](Printer& p) { p.setScaleMode(vbTwips); }},
      {"PaintPicture", [](Printer& p) { p.PaintPicture(Picture(2, 2), 0, 0); }},
      {"Line", [](Printer& p) { p.Line(0, 0, 1, 1, 0); }},
      {"FontName", [](Printer& p) { p.setFontName("宋体"); }},
      {"FontSize", [](Printer& p) { p.setFontSize(12); }},
      {"ForeColor", [](Printer& p) { p.setForeColor(0); }},
      {"FontTransparent", [](Printer& p) { p.setFontTransparent(true); }},
      {"CurrentX", [](Printer& p) { p.setCurrentX(10); }},
      {"Print", [](Printer& p) { p.Print("x"); }},
      {"SetBkMode", [](Printer& p) { p.SetBkMode(kTransparent); }},
      {"EndDoc", [](Printer& p) { p.EndDoc(); }},
      {"Orientation", [](Printer& p) { p.setOrientation(vbPRORPortrait); }},
      {"Width", [](Printer& p) { (void)p.width(); }},
  };
  RecordingPrintDevice recording(false);
  NoPrinterDevice none;
  for (PrintDevice* device : {static_cast<PrintDevice*>(&recording), static_cast<PrintDevice*>(&none)}) {
    Printer printer(*device);
    for (const auto& [name, step] : steps) EXPECT_EQ(ErrorOf([&] { step(printer); }), kErrNoPrinter) << name;
  }
  EXPECT_TRUE(recording.ops().empty());
}

TEST(Printer, DeviceThatStopsPartWayFailsWith482) {
  RecordingPrintDevice device;
  device.FailFrom(2);
  Printer printer(device);
  printer.PaintPicture(Picture(4, 4), 0, 0);
  printer.Line(0, 0, 10, 10, 0);
  EXPECT_EQ(ErrorOf([&] { printer.Print("x"); }), kErrPrinter);
  EXPECT_EQ(ErrorOf([&] { printer.EndDoc(); }), kErrPrinter);
  EXPECT_EQ(device.ops().size(), 2u);
}

TEST(Printer, DefaultPrinterMissingGivesNoPrinter) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
  const std::unique_ptr<PrintDevice> device = QtPrintDevice::DefaultPrinter();
  EXPECT_FALSE(device->available());
  Printer printer(*device);
  EXPECT_EQ(ErrorOf([&] { printer.PaintPicture(Picture(2, 2), 0, 0); }), kErrNoPrinter);
}

// Pages in a PDF file (0: not a PDF).
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray data = file.readAll();
  if (!data.startsWith("%PDF-")) return 0;
  return static_cast<int>(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
                          data.count("/Type /Page/") + data.count("/Type /Page "));
}

TEST(PdfTarget, EachJobWritesItsOwnPdf) {
  twtest::TempFolder temp;
  const std::unique_ptr<QtPrintDevice> device = QtPrintDevice::Pdf(temp.file("print.pdf"));
  Printer printer(*device);
  EXPECT_NEAR(printer.width(), 11906, 2);  // A4
  EXPECT_NEAR(printer.height(), 16838, 2);

  printer.EndDoc();  // nothing printed: no job, no file
  EXPECT_TRUE(device->writtenFiles().isEmpty());

  printer.PaintPicture(Picture(100, 50), 0, 0);
  printer.EndDoc();
  printer.Line(0, 0, 3000, 3000, 0);
  printer.setFontName("宋体");
  printer.setFontSize(12);
  printer.setCurrentX(100);
  printer.setCurrentY(100);
  printer.Print("文本样式00");
  printer.NewPage();
  printer.Print("second page");
  printer.EndDoc();

  const QStringList expected = {temp.file("print.pdf"), temp.file("print-2.pdf")};
  EXPECT_EQ(device->writtenFiles(), expected);
  EXPECT_EQ(PdfPages(expected[0]), 1);
  EXPECT_EQ(PdfPages(expected[1]), 2);
}

TEST(PdfTarget, ProgramPrinterCanBeReplaced) {
  RecordingPrintDevice device;
  Printer printer(device);
  {
    ServiceSet set;
    set.printer = &printer;
    ServiceScope scope(set);
    ProgramPrinter().Line(0, 0, 1, 1, 0);
  }
  EXPECT_EQ(device.ops().size(), 1u);
}

}  // namespace
}  // namespace tw::services
