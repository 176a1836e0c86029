#pragma once
// Ending the program at once: no window's close or unload handling runs, nothing is saved.
#include <cstddef>

namespace tw::services {

class ProgramEndService {
 public:
  virtual ~ProgramEndService() = default;
  virtual void End() = 0;
};

// Leaves the process at once with exit status 0 (no close events, no destructors).
class ImmediateEnd final : public ProgramEndService {
 public:
  void End() override;
};

// For tests: counts the requests and returns; the caller returns right after asking.
class RecordingEnd final : public ProgramEndService {
 public:
  void End() override { ++requests_; }
  std::size_t requests() const { return requests_; }

 private:
  std::size_t requests_ = 0;
};

// The End statement: asks the current service. Callers return right after.
void EndProgram();

}  // namespace tw::services
