// The document reader on arbitrary bytes: every line applied or a run-time error naming
// the line, never a crash; what it reads is written back and read again alike.
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "document/model/DocumentFormat.h"
#include "document/model/TextItemDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tw::document;
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  DocumentText text = DefaultDocumentText();
  const DocumentReadResult r = ReadDocument(bytes, text);
  if (!r.ok) {
    if (r.line < 1 || r.line > kDocumentLineCount || r.errorNumber == 0 || r.description.isEmpty()) std::abort();
    return 0;
  }
  // A document that reads whole is written and read back to the same bytes.
  const QByteArray written = WriteDocument(text);
  DocumentText again = DefaultDocumentText();
  if (!ReadDocument(written, again).ok || WriteDocument(again) != written) std::abort();
  return 0;
}
