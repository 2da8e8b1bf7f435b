// SPDX-License-Identifier: Apache-2.0
// Special files, a FIFO watch, the read counter and the file-size-limited child process.
#include "HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

std::vector<SpecialFile> SpecialFiles(qint64 sizeLimit) {
    return {
        {"FIFO", MakeFifo},
        {"link to /dev/zero", [](const QString &path) { return MakeLink(QStringLiteral("/dev/zero"), path); }},
        {"link to a FIFO",
         [](const QString &path) { return MakeFifo(path + ".fifo") && MakeLink(path + ".fifo", path); }},
        {"folder", [](const QString &path) { return QDir().mkdir(path); }},
        {"sparse file past the size limit",
         [sizeLimit](const QString &path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write("[Settings]\nQty=5\n") > 0 &&
                    file.resize(sizeLimit + 1);
         }},
    };
}

QString Describe(const QString &path) {
    const QFileInfo info(path);
    struct stat status {};
    const bool found = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    const char *kind = !found                     ? "missing"
                       : S_ISREG(status.st_mode)  ? "file"
                       : S_ISDIR(status.st_mode)  ? "folder"
                       : S_ISFIFO(status.st_mode) ? "FIFO"
                                                  : "device";
    return QStringLiteral("%1 of %2 bytes%3")
        .arg(QLatin1StringView(kind))
        .arg(found ? qint64(status.st_size) : -1)
        .arg(info.isSymLink() ? QStringLiteral(", linked from ") + info.symLinkTarget() : QString());
}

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
