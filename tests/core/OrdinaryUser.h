#pragma once
// Runs part of a test as an ordinary user. Root writes into read-only files and folders, so
// a test of their refusal run as root gives its files to the user nobody and runs that part
// in a child process that has become nobody; run by anyone else, it runs right here.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace twtest {

class OrdinaryUser {
 public:
  OrdinaryUser() {
    if (geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    uid_ = nobody ? nobody->pw_uid : 65534;
    gid_ = nobody ? nobody->pw_gid : 65534;
  }

  // Makes the file or folder the user's own.
  bool own(const QString& path) const {
    return uid_ == 0 || ::chown(QFile::encodeName(path).constData(), uid_, gid_) == 0;
  }

  // What `part` answers, run as the user; "child failed" when the child could not become
  // that user or ended without an answer.
  QByteArray run(const std::function<QByteArray()>& part) const {
    if (uid_ == 0) return part();
    int fds[2];
    if (::pipe(fds) != 0) return "child failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0 || ::geteuid() == 0) _exit(3);
      const QByteArray answer = part();
      for (qsizetype done = 0; done < answer.size();) {
        const ssize_t n = ::write(fds[1], answer.constData() + done, size_t(answer.size() - done));
        if (n <= 0) _exit(2);
        done += n;
      }
      _exit(0);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      answer.append(buffer, n);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : QByteArray("child failed");
  }

 private:
  uid_t uid_ = 0;  // 0: this process is no root and runs the part itself
  gid_t gid_ = 0;
};

}  // namespace twtest
