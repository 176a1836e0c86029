#pragma once
// The one error type of the program: it carries the run-time error number that the
// program's error handlers test and report.
#include <stdexcept>
#include <string>

namespace tw {

enum ErrorNumber : int {
  kErrInvalidCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrFileNotFound = 53,
  kErrDeviceIo = 57,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrPermissionDenied = 70,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrInvalidProperty = 380,
  kErrInvalidPicture = 481,
  kErrCancel = 32755,  // common dialog with CancelError set, user pressed Cancel
};

class VbError : public std::runtime_error {
 public:
  explicit VbError(int number, const std::string& description = {});
  int number() const noexcept { return number_; }

 private:
  int number_;
};

// The standard text of an error number (6: "Overflow"); a number not listed gets
// "Application-defined or object-defined error".
std::string DefaultErrorDescription(int number);

}  // namespace tw
