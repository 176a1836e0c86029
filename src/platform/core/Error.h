#pragma once
// The one error type of the program: it carries the run-time error number that the
// original program's handlers test and report.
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

// The text the original run time gives for an error number.
std::string DefaultErrorDescription(int number);

}  // namespace tw
