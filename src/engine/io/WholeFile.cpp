// SPDX-License-Identifier: Apache-2.0
// Reads regular files whole, up to a limit, through the POSIX calls that can refuse anything
// else before it is opened and open without waiting.
#include "engine/io/WholeFile.h"

#include "engine/program/Language.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horalog {
namespace {

using Status = WholeFile::Status;

// What a file's type and size allow, before anything is read.
std::optional<Status> Refusal(const struct stat &info, qint64 maxSize) {
    if (S_ISDIR(info.st_mode))
        return Status::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return Status::NotAFile;
    if (info.st_size > maxSize)
        return Status::TooLarge;
    return std::nullopt;
}

Status OpenFailure(int error) { return error == ENOENT ? Status::Missing : Status::CannotOpen; }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

WholeFile ReadWholeFile(const QString &path, qint64 maxSize) {
    const QByteArray name = QFile::encodeName(path);
    // The name is looked at first, so that a device or a FIFO is never even opened (opening
    // some devices does something); the open file is looked at again, in case the name was
    // changed in between. O_NONBLOCK keeps that open from waiting for a FIFO's writer.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return {OpenFailure(errno), {}};
    if (const std::optional<Status> refused = Refusal(info, maxSize))
        return {*refused, {}};
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return {OpenFailure(errno), {}};
    if (::fstat(file.get(), &info) != 0)
        return {Status::CannotOpen, {}};
    if (const std::optional<Status> refused = Refusal(info, maxSize))
        return {*refused, {}};

    // Room for the size the file reports and one byte more, which shows whether it grew.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(info.st_size, maxSize) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxSize)
                return {Status::TooLarge, {}};
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(qint64(filled) * 2, maxSize + 1)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {Status::CannotOpen, {}};
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return {Status::Read, std::move(bytes)};
}

QString WholeFileFault(WholeFile::Status status, qint64 maxSize) {
    switch (status) {
    case WholeFile::Status::Read: return QString();
    case WholeFile::Status::Missing: return translate("Files", "there is no such file");
    case WholeFile::Status::NotAFile: return translate("Files", "it is not a regular file");
    case WholeFile::Status::TooLarge: return translate("Files", "it holds more than %1 bytes").arg(maxSize);
    case WholeFile::Status::CannotOpen: break;
    }
    return translate("Files", "it cannot be opened");
}

} // namespace horalog
