#include "document/model/DocumentFormat.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "document/model/DocumentNumbers.h"
#include "document/model/GbkText.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/SafeWrite.h"

namespace tw::document {

namespace {

enum class FieldKind { Text, Whole16, Flag16, Colour32, Offset };

FieldKind KindOf(DocumentField f) {
  switch (f) {
    case DocumentField::Caption:
    case DocumentField::FontName: return FieldKind::Text;
    case DocumentField::FontSize:
    case DocumentField::Left:
    case DocumentField::Top: return FieldKind::Whole16;
    case DocumentField::Bold:
    case DocumentField::Italic:
    case DocumentField::Underline:
    case DocumentField::Visible:
    case DocumentField::ShadowVisible: return FieldKind::Flag16;
    case DocumentField::ForeColor:
    case DocumentField::ShadowForeColor: return FieldKind::Colour32;
    case DocumentField::ShadowOffX:
    case DocumentField::ShadowOffY: return FieldKind::Offset;
  }
  return FieldKind::Text;
}

template <typename R>
auto& TextOf(R& r, DocumentField f) {
  return f == DocumentField::Caption ? r.caption : r.fontName;
}

template <typename R>
auto& WholeOf(R& r, DocumentField f) {
  switch (f) {
    case DocumentField::FontSize: return r.fontSize;
    case DocumentField::Left: return r.left;
    default: return r.top;
  }
}

template <typename R>
auto& FlagOf(R& r, DocumentField f) {
  switch (f) {
    case DocumentField::Bold: return r.bold;
    case DocumentField::Italic: return r.italic;
    case DocumentField::Underline: return r.underline;
    case DocumentField::Visible: return r.visible;
    default: return r.shadowVisible;
  }
}

template <typename R>
auto& ColourOf(R& r, DocumentField f) {
  return f == DocumentField::ForeColor ? r.foreColor : r.shadowForeColor;
}

template <typename R>
auto& OffsetOf(R& r, DocumentField f) {
  return f == DocumentField::ShadowOffX ? r.shadowOffX : r.shadowOffY;
}

// A caption or font name on one line: the format has no way to carry a line break.
QString OneLine(QString s) {
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s;
}

QByteArray FieldBytes(const TextItemRecord& record, DocumentField field, GbkCodec& gbk) {
  const TextItemRecord& r = record;
  switch (KindOf(field)) {
    case FieldKind::Text: return gbk.encode(OneLine(TextOf(r, field)));
    case FieldKind::Whole16: return PrintNumberField(std::floor(WholeOf(r, field)), kSingleDigits);
    case FieldKind::Flag16: return FlagOf(r, field) ? QByteArrayLiteral(" 1 ") : QByteArrayLiteral(" 0 ");
    case FieldKind::Colour32: return PrintNumberField(ColourOf(r, field), kDoubleDigits);
    case FieldKind::Offset: return PrintNumberField(OffsetOf(r, field), kDoubleDigits);
  }
  return {};
}

// Lines of a text file as the reader sees them: ended by CR LF, CR or LF; a last line
// without an end still counts; nothing once the data is used up.
class LineScanner {
 public:
  explicit LineScanner(QIODevice& device) : device_(device) {}

  std::optional<QByteArray> next() {
    QByteArray line;
    for (;;) {
      qsizetype i = pos_;
      while (i < buf_.size() && buf_[i] != '\r' && buf_[i] != '\n') ++i;
      line.append(buf_.constData() + pos_, i - pos_);
      pos_ = i;
      if (i < buf_.size()) {
        const char end = buf_[pos_++];
        if (end == '\r' && (pos_ < buf_.size() || fill()) && buf_[pos_] == '\n') ++pos_;
        return line;
      }
      if (!fill()) {
        if (line.isEmpty()) return std::nullopt;
        return line;
      }
    }
  }

 private:
  // Drops what has been consumed and appends the next chunk; false at the end.
  bool fill() {
    buf_.remove(0, pos_);
    pos_ = 0;
    if (atEnd_) return false;
    const QByteArray more = device_.read(1 << 16);
    if (more.isEmpty()) {
      atEnd_ = true;
      return false;
    }
    buf_.append(more);
    return true;
  }

  QIODevice& device_;
  QByteArray buf_;
  qsizetype pos_ = 0;
  bool atEnd_ = false;
};

void ApplyLine(TextItemRecord& r, DocumentField field, const QByteArray& line, GbkCodec& gbk) {
  switch (KindOf(field)) {
    case FieldKind::Text: TextOf(r, field) = gbk.decode(line); return;
    case FieldKind::Whole16: WholeOf(r, field) = CInt(ReadNumberLine(line)); return;
    case FieldKind::Flag16: FlagOf(r, field) = CInt(ReadNumberLine(line)) != 0; return;
    case FieldKind::Colour32: ColourOf(r, field) = CLng(ReadNumberLine(line)); return;
    case FieldKind::Offset: OffsetOf(r, field) = ReadNumberLine(line); return;
  }
}

// A label position is a single-precision real: a sum beyond its range does not fit.
float ToSingle(double v) {
  if (std::isnan(v) || std::fabs(v) > std::numeric_limits<float>::max()) throw VbError(kErrOverflow);
  return static_cast<float>(v);
}

// After line 28: the shadow labels sit at the text position plus the offsets, set in
// the order left main, left secondary, top main, top secondary.
void PlaceShadows(TextItemRecord& main, TextItemRecord& secondary) {
  main.shadowLeft = ToSingle(static_cast<double>(main.left) + main.shadowOffX);
  secondary.shadowLeft = ToSingle(static_cast<double>(secondary.left) + secondary.shadowOffX);
  main.shadowTop = ToSingle(static_cast<double>(main.top) + main.shadowOffY);
  secondary.shadowTop = ToSingle(static_cast<double>(secondary.top) + secondary.shadowOffY);
}

DocumentReadResult Failure(int line, int number) {
  DocumentReadResult r;
  r.ok = false;
  r.line = line;
  r.errorNumber = number;
  r.description = number == kErrFileAccess ? QStringLiteral("Path/File access error")
                                           : QString::fromStdString(DefaultErrorDescription(number));
  return r;
}

}  // namespace

DocumentLine DescribeDocumentLine(int line) {
  if (line < 1 || line > kDocumentLineCount) throw std::out_of_range("document line");
  const int k = (line - 1) % kLinesPerRecord;
  return {(line - 1) / kLinesPerRecord, k + 1, static_cast<DocumentField>(k / 2), k % 2};
}

QByteArray WriteDocument(const DocumentText& text) {
  GbkCodec gbk;
  QByteArray out;
  out.reserve(kDocumentLineCount * 16);
  for (int slot = 0; slot < kTextItemCount; ++slot) {
    for (int k = 0; k < kLinesPerRecord; ++k) {
      out += FieldBytes(text.at(k % 2, slot), static_cast<DocumentField>(k / 2), gbk);
      out += "\r\n";
    }
  }
  return out;
}

bool SaveDocumentFile(const QString& path, const DocumentText& text, QString* errorText) {
  const FileWriteResult written = WriteFileAtomically(path, WriteDocument(text));
  if (!written.ok() && errorText) *errorText = written.description;
  return written.ok();
}

DocumentReadResult ReadDocument(QIODevice& device, DocumentText& text) {
  GbkCodec gbk;
  LineScanner lines(device);
  int lineNumber = 0;
  try {
    for (int slot = 0; slot < kTextItemCount; ++slot) {
      for (int k = 0; k < kLinesPerRecord; ++k) {
        ++lineNumber;
        const std::optional<QByteArray> line = lines.next();
        if (!line) throw VbError(kErrInputPastEnd);
        ApplyLine(text.at(k % 2, slot), static_cast<DocumentField>(k / 2), *line, gbk);
      }
      PlaceShadows(text.at(0, slot), text.at(1, slot));
    }
  } catch (const VbError& e) {
    return Failure(lineNumber, e.number());
  }
  return {};
}

DocumentReadResult ReadDocument(const QByteArray& bytes, DocumentText& text) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadDocument(buffer, text);
}

DocumentReadResult ReadDocumentFile(const QString& path, DocumentText& text) {
  QFile file(path);
  if (!QFileInfo::exists(path)) return Failure(0, kErrFileNotFound);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return Failure(0, kErrFileAccess);
  return ReadDocument(file, text);
}

}  // namespace tw::document
