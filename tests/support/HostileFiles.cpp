// Special files, a FIFO watch, the read counter and the file-size-limited child process.
#include "HostileFiles.h"

#include <QFile>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace horalog::test {

bool MakeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

bool MakeLink(const QString &target, const QString &path) { return QFile::link(target, path); }

QByteArray Utf16WithBom(const QString &text, QSysInfo::Endian order) {
    const bool little = order == QSysInfo::LittleEndian;
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

qint64 BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    // The counter goes up by what this very read takes; that is a few hundred bytes.
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

FifoReleaser::FifoReleaser(const QString &path)
    : thread_([this, name = QFile::encodeName(path)] {
          while (!stop_) {
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
              // Opening a FIFO for writing without waiting succeeds only when someone reads it;
              // closing it again gives that reader an end of file. Anything else is left alone.
              struct stat info {};
              if (::stat(name.constData(), &info) != 0 || !S_ISFIFO(info.st_mode))
                  continue;
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                  ::close(fd);
                  ++released_;
              }
          }
      }) {}

FifoReleaser::~FifoReleaser() {
    stop_ = true;
    thread_.join();
}

int RunWithFileSizeLimit(qint64 maxFileSize, const std::function<int()> &body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        const rlimit limit{static_cast<rlim_t>(maxFileSize), static_cast<rlim_t>(maxFileSize)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // _exit: the child must not run the parent's exit handlers (the test framework's).
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace horalog::test
