// SPDX-License-Identifier: Apache-2.0
// What a run of horalog-cli opens before it writes: the settings file named on purpose and the
// lines to stamp.
#include "cli/CliOpen.h"

#include "cli/CliStream.h"
#include "engine/io/WholeFile.h"
#include "engine/program/Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace horalog::cli {

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The checks run from the most telling reason to the least: folder, then the system's permission
// or missing-file error, then what the file's own reader found.
QString UnreadableReason(const ProfileFile &file) {
    const QString &path = file.path();
    // A folder can pass the R_OK test below, so it has to be recognised first.
    if (QFileInfo(path).isDir())
        return translate("horalog-cli", "it is a folder");
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0)
        return ErrorText(errno);
    return WholeFileFault(file.ReadStatus(), kMaxProfileFileSize);
}

int OpenStampInput(const QString &file, QString &name, QString &reason) {
    const bool standardInput = file == QStringLiteral("-");
    name = standardInput ? translate("horalog-cli", "standard input") : file;
    const int fd = standardInput ? STDIN_FILENO : ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = ErrorText(errno);
        return -1;
    }
    // Opening a folder read-only succeeds and only a later read fails, so the type is checked
    // here. If fstat itself fails, the descriptor is still returned.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        reason = translate("horalog-cli", "it is a folder");
        if (!standardInput)
            ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::uint64_t> CountLines(int &fd, int &error) {
    // A failing lseek is what marks input that cannot be read twice; only then is the scratch file
    // made, and it is unlinked at once so that it vanishes with its descriptor.
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    int spool = -1;
    if (start < 0) {
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/horalog-stamp-XXXXXX"));
        spool = ::mkstemp(name.data());
        if (spool < 0) {
            error = errno;
            return std::nullopt;
        }
        ::unlink(name.constData());
    }
    // errno is saved before close, which may change it. fd is untouched on failure, so the caller
    // still owns it.
    const auto fail = [&] {
        error = errno;
        if (spool >= 0)
            ::close(spool);
        return std::nullopt;
    };
    std::vector<char> buffer(static_cast<std::size_t>(kStampLinesChunk));
    std::uint64_t feeds = 0;
    // Starting as a line feed makes empty input count 0 lines.
    char last = '\n';
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail();
        if (n == 0)
            break;
        feeds += static_cast<std::uint64_t>(std::count(buffer.data(), buffer.data() + n, '\n'));
        last = buffer[static_cast<std::size_t>(n - 1)];
        if (spool >= 0 && WriteFully(spool, buffer.data(), n) != 0)
            return fail();
    }
    if (spool < 0) {
        if (::lseek(fd, start, SEEK_SET) < 0)
            return fail();
    } else {
        if (::lseek(spool, 0, SEEK_SET) < 0)
            return fail();
        // Descriptors 0 to 2 belong to the process, so standard input stays open when the scratch
        // file takes its place.
        if (fd > STDERR_FILENO)
            ::close(fd);
        fd = spool;
    }
    // "a\nb" has one line feed and ends in b, giving 2; "a\nb\n" has two and gives 2 as well.
    return feeds + (last != '\n' ? 1 : 0);
}

InputCloser::~InputCloser() {
    // The test also skips the -1 of a failed open.
    if (fd > STDERR_FILENO)
        ::close(fd);
}

// Without a stamp file closer.fd keeps the caller's value, which the destructor reads, so it must
// be set beforehand.
QString OpenRunLines(StampRun &run, InputCloser &closer, QString &name) {
    // The lines to stamp must be there before anything is written.
    if (!run.stampFile)
        return QString();
    QString reason;
    closer.fd = OpenStampInput(*run.stampFile, name, reason);
    if (closer.fd < 0)
        return translate("horalog-cli",
                         "--stamp: cannot read %1 (%2); give a text file that can be read, or - for standard "
                         "input")
            .arg(name, reason);
    // A spread spreads its stamps for the number of lines, counted before any is stamped.
    if (run.schedule && run.schedule->spread) {
        int error = 0;
        // CountLines may replace closer.fd with the scratch file, which closer then owns and
        // closes.
        const std::optional<std::uint64_t> lines = CountLines(closer.fd, error);
        if (!lines)
            return translate("horalog-cli", "--stamp: cannot count the lines of %1 for --spread (%2)")
                .arg(name, ErrorText(error));
        run.count = *lines;
    }
    return QString();
}

} // namespace horalog::cli
