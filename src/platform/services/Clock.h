#pragma once
// The clock: the date and time now, seconds since midnight (Timer), and a
// short sleep. Seeding the program's random generator from the clock lives here too.
#include <QDateTime>

namespace tw::services {

class ClockService {
 public:
  virtual ~ClockService() = default;
  virtual QDateTime Now() const = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Seconds since midnight, with the fraction.
  double SecondsSinceMidnight() const;
};

class SystemClock final : public ClockService {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
  void Sleep(int milliseconds) override;
};

// A clock for tests: stands still unless set or advanced; Sleep advances it at once.
class ScriptedClock final : public ClockService {
 public:
  explicit ScriptedClock(QDateTime now = QDateTime(QDate(2024, 1, 1), QTime(12, 0)))
      : now_(std::move(now)) {}
  QDateTime Now() const override { return now_; }
  void Sleep(int milliseconds) override {
    now_ = now_.addMSecs(milliseconds);
    slept_ += milliseconds;
  }
  void setNow(const QDateTime& now) { now_ = now; }
  void Advance(qint64 milliseconds) { now_ = now_.addMSecs(milliseconds); }
  qint64 slept() const { return slept_; }

 private:
  QDateTime now_;
  qint64 slept_ = 0;
};

// Timer: seconds since midnight of the current clock, single precision.
float Timer();

// The value Randomize hands to the generator for a seed: the high 32 bits of the seed's
// double representation.
uint32_t RandomizeSeed(double seed);

// Randomize with no argument: re-seeds ProgramRandom() from Timer().
void RandomizeFromClock();

}  // namespace tw::services
