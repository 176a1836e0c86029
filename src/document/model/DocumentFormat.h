#pragma once
// The document file *.tqw: the text items of both layers as plain text in code page
// 936 (GBK). 50 records, one per slot 0 … 49, of 28 lines each; every line ends in
// CR LF. Line k of a record (1 … 28) is field (k − 1) / 2 of DocumentField for layer
// (k − 1) % 2: the main layer's value first, then the secondary layer's.
#include <QByteArray>
#include <QString>

#include "document/model/TextItemRecord.h"

class QIODevice;

namespace tw::document {

inline constexpr int kLinesPerRecord = 28;
inline constexpr int kDocumentLineCount = kTextItemCount * kLinesPerRecord;  // 1,400

// Error number when the document file itself cannot be opened for reading.
inline constexpr int kErrFileAccess = 75;

// The fields of a record in file order. Each stands on two lines, main layer first.
enum class DocumentField {
  Caption,          // text, shared by text and shadow label
  FontName,         // text, shared
  FontSize,         // points, written rounded down; read as a 16-bit integer
  Bold,             // 1/0; read as a 16-bit integer, true when not 0
  Italic,
  Underline,
  ForeColor,        // text label's colour, 32-bit
  Visible,          // text label shown (item in use), 1/0
  Left,             // pixels, written rounded down; read as a 16-bit integer
  Top,
  ShadowVisible,    // 1/0
  ShadowForeColor,  // 32-bit
  ShadowOffX,       // the number the offset holds
  ShadowOffY,
};

// Where line `line` (1 … 1400) of the file belongs.
struct DocumentLine {
  int slot;             // 0 … 49
  int lineInRecord;     // 1 … 28
  DocumentField field;
  int layer;            // 0 main, 1 secondary
};
DocumentLine DescribeDocumentLine(int line);

// The whole file. Captions and font names are written with CR and LF as blanks and
// with "?" for characters GBK cannot hold; the size, left and top are rounded down
// (10.6 → 10, −3.5 → −4, 9.75 pt → 9).
QByteArray WriteDocument(const DocumentText& text);

// WriteDocument(text) written whole or not at all (see WriteFileAtomically); on failure
// `errorText` says what happened.
bool SaveDocumentFile(const QString& path, const DocumentText& text, QString* errorText = nullptr);

struct DocumentReadResult {
  bool ok = true;
  int line = 0;         // 1 … 1400: the line that failed; 0 when the file could not be opened
  int errorNumber = 0;  // 62 file ends early, 13 not a number, 6 does not fit, 53/75 cannot open
  QString description;  // the run-time text for errorNumber

  int failedSlot() const { return line > 0 ? (line - 1) / kLinesPerRecord : -1; }
};

// Reads the 1,400 lines into `text`, applying each value as soon as its line is read.
// Lines 1–4 of a record are taken whole; lines 5–28 hold one number each (blanks
// around it ignored; empty or blanks only reads as 0). Sizes, flags, positions are
// 16-bit, colours 32-bit (real values round half to even; out of range → error 6);
// the offsets are kept as read. The shadow label's caption, face, size and style follow
// the text label's; after line 28 the shadow positions are set to the text position
// plus the offsets. A line ends at CR LF, CR or LF; anything after line 1,400 is not
// read.
// On a failure reading stops at that line: earlier records stay applied in full, the
// failing record up to the line before (its shadow positions not recomputed), later
// records keep what they held.
DocumentReadResult ReadDocument(QIODevice& device, DocumentText& text);
DocumentReadResult ReadDocument(const QByteArray& bytes, DocumentText& text);
DocumentReadResult ReadDocumentFile(const QString& path, DocumentText& text);

}  // namespace tw::document
