#pragma once
// Reads a picture in a child process and measures how far the child's resident memory
// rose while it did: the peak is reset at the start (Linux), so what earlier work left
// behind does not count. Or reads a file in a child whose address space is limited.
#include <QByteArray>
#include <QFile>

#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/codecs/Codecs.h"

namespace twtest {

// The address sanitizer reserves terabytes of address space and keeps books on every
// allocation, so memory is neither limited nor measured under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

inline long StatusKb(const char* field) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qsizetype(strlen(field))).trimmed().split(' ').first().toLong();
  return -1;
}

struct Measured {
  bool ok = false;
  tw::codecs::CodecError error = tw::codecs::CodecError::None;
  qint64 resultBytes = 0;
  qint64 peakExtraBytes = -1;  // the highest resident memory while reading, above the start
};

// Reads the bytes in a child process and measures how far its resident memory rose.
inline Measured ReadInChild(const QByteArray& bytes) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");  // resets the peak
    clear.close();
    const long before = StatusKb("VmRSS:");
    const tw::codecs::ReadResult r = tw::codecs::ReadPicture(bytes);
    Measured m;
    m.ok = r.ok();
    m.error = r.error;
    m.resultBytes = r.image.sizeInBytes();
    m.peakExtraBytes = (StatusKb("VmHWM:") - before) * 1024;
    if (write(fds[1], &m, sizeof m) != sizeof m) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  Measured m;
  const bool got = read(fds[0], &m, sizeof m) == sizeof m;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got ? m : Measured{};
}

// Reads the file in a child process whose address space may grow by at most `limit` bytes
// beyond what it holds at the start; the child's error, or Corrupt when it did not report.
inline tw::codecs::CodecError ReadFileUnderAddressLimit(const QString& path, qint64 limit) {
  int fds[2];
  if (pipe(fds) != 0) return tw::codecs::CodecError::Corrupt;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const rlim_t cap = rlim_t(StatusKb("VmSize:") * 1024 + limit);
    const rlimit r{cap, cap};
    if (setrlimit(RLIMIT_AS, &r) != 0) _exit(2);
    const tw::codecs::CodecError error = tw::codecs::ReadPicture(path).error;
    if (write(fds[1], &error, sizeof error) != sizeof error) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  tw::codecs::CodecError error = tw::codecs::CodecError::Corrupt;
  if (read(fds[0], &error, sizeof error) != sizeof error) error = tw::codecs::CodecError::Corrupt;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return error;
}

}  // namespace twtest
