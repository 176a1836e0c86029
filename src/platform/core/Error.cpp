#include "platform/core/Error.h"

namespace tw {

std::string DefaultErrorDescription(int number) {
  switch (number) {
    case kErrInvalidCall: return "Invalid procedure call or argument";
    case kErrOverflow: return "Overflow";
    case kErrOutOfMemory: return "Out of memory";
    case kErrSubscript: return "Subscript out of range";
    case kErrDivisionByZero: return "Division by zero";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrFileNotFound: return "File not found";
    case kErrDeviceIo: return "Device I/O error";
    case kErrDiskFull: return "Disk full";
    case kErrInputPastEnd: return "Input past end of file";
    case kErrPermissionDenied: return "Permission denied";
    case kErrPathFileAccess: return "Path/File access error";
    case kErrPathNotFound: return "Path not found";
    case kErrInvalidProperty: return "Invalid property value";
    case kErrInvalidPicture: return "Invalid picture";
    case kErrCancel: return "Cancel was selected.";
    default: return "Application-defined or object-defined error";
  }
}

VbError::VbError(int number, const std::string& description)
    : std::runtime_error(description.empty() ? DefaultErrorDescription(number) : description),
      number_(number) {}

}  // namespace tw
