#include "platform/services/QtPrintDevice.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/Error.h"
#include "platform/raster/FaceNames.h"
#include "platform/services/VbColor.h"

namespace tw::services {

void ThrowNoPrinter() {
  throw VbError(kErrNoPrinter,
                "Problem getting printer information from the system. Make sure the printer is set up correctly.");
}

namespace {
[[noreturn]] void ThrowPrinterError() { throw VbError(kErrPrinter, "Printer error"); }
constexpr double kTwipsPerMillimeter = 1440.0 / 25.4;
}  // namespace

QFont ToQFont(const FontSpec& spec) {
  QFont font(raster::InstalledFamily(spec.name));
  if (spec.size > 0) font.setPointSizeF(spec.size);
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikethru);
  return font;
}

std::unique_ptr<PrintDevice> QtPrintDevice::DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::make_unique<NoPrinterDevice>();
  return std::unique_ptr<PrintDevice>(
      new QtPrintDevice(std::make_unique<QPrinter>(info, QPrinter::HighResolution), QString()));
}

std::unique_ptr<QtPrintDevice> QtPrintDevice::Pdf(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  return std::unique_ptr<QtPrintDevice>(new QtPrintDevice(std::move(printer), path));
}

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer, QString pdfPath)
    : printer_(std::move(printer)), pdfPath_(std::move(pdfPath)) {}

QtPrintDevice::~QtPrintDevice() {
  if (painter_.isActive()) KillDoc();
}

QString QtPrintDevice::JobFile() const {
  if (finishedJobs_ == 0) return pdfPath_;
  const QFileInfo info(pdfPath_);
  return info.path() + QLatin1Char('/') + info.completeBaseName() +
         QStringLiteral("-%1.pdf").arg(finishedJobs_ + 1);
}

QPainter& QtPrintDevice::Painter() {
  if (!painter_.isActive()) {
    if (!pdfPath_.isEmpty()) printer_->setOutputFileName(JobFile());
    if (!painter_.begin(printer_.get())) ThrowPrinterError();
  }
  return painter_;
}

double QtPrintDevice::Px(double twips) const { return twips * printer_->resolution() / 1440.0; }
QPointF QtPrintDevice::Px(const QPointF& twips) const { return {Px(twips.x()), Px(twips.y())}; }

QSizeF QtPrintDevice::PaperSize() const {
  return printer_->pageLayout().fullRect(QPageLayout::Millimeter).size() * kTwipsPerMillimeter;
}

QSizeF QtPrintDevice::PrintableSize() const {
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).size() * kTwipsPerMillimeter;
}

double QtPrintDevice::Dpi() const { return printer_->resolution(); }

void QtPrintDevice::PaintPicture(const QImage& picture, const QRectF& dest, const QRectF& source) {
  QPainter& p = Painter();
  p.drawImage(QRectF(Px(dest.topLeft()), Px(dest.bottomRight())), picture, source);
}

void QtPrintDevice::Line(const QPointF& from, const QPointF& to, int32_t color, int width) {
  QPainter& p = Painter();
  QPen pen(ToQColor(color));
  pen.setWidthF(std::max(1, width));
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.drawLine(Px(from), Px(to));
}

void QtPrintDevice::Text(const QPointF& topLeft, const QString& text, const FontSpec& font,
                         int32_t color, bool transparent) {
  QPainter& p = Painter();
  const QFont f(ToQFont(font), printer_.get());
  const QFontMetricsF metrics(f, printer_.get());
  const QPointF at = Px(topLeft);
  if (!transparent)
    p.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height())), Qt::white);
  p.setFont(f);
  p.setPen(ToQColor(color));
  p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), text);
}

QSizeF QtPrintDevice::TextSize(const QString& text, const FontSpec& font) const {
  const QFont f(ToQFont(font), printer_.get());
  const QFontMetricsF metrics(f, printer_.get());
  const double toTwips = 1440.0 / printer_->resolution();
  return {metrics.horizontalAdvance(text) * toTwips, metrics.height() * toTwips};
}

void QtPrintDevice::NewPage() {
  Painter();
  if (!printer_->newPage()) ThrowPrinterError();
}

void QtPrintDevice::EndDoc() {
  if (!painter_.isActive()) return;
  const QString file = pdfPath_.isEmpty() ? QString() : printer_->outputFileName();
  if (!painter_.end()) ThrowPrinterError();
  ++finishedJobs_;
  if (!file.isEmpty()) written_ << file;
}

void QtPrintDevice::KillDoc() {
  if (!painter_.isActive()) return;
  printer_->abort();
  painter_.end();
}

void QtPrintDevice::SetOrientation(int orientation) {
  printer_->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

int QtPrintDevice::Orientation() const {
  return printer_->pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape
                                                                        : vbPRORPortrait;
}

}  // namespace tw::services
