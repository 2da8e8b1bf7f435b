// SPDX-License-Identifier: Apache-2.0
#pragma once
// What a user, an accident or a full disk may put where the program expects its own files,
// and the measures that keep a test that meets them from hanging or guessing: special
// files, a watch on blocked FIFO readers, the bytes this process has read, and a child
// process whose files cannot grow.
#include <QByteArray>
#include <QString>
#include <QSysInfo>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace horalog::test {

// Makes a FIFO, or a symbolic link to target, at path.
bool MakeFifo(const QString &path);
bool MakeLink(const QString &target, const QString &path);

// What may stand where a file of at most sizeLimit bytes is expected and must not be read:
// a FIFO (reading waits for ever), a link to /dev/zero (never ends), a link to a FIFO, a
// folder, and a sparse regular file one byte past the limit.
struct SpecialFile {
    const char *name;
    std::function<bool(const QString &path)> make;
};
std::vector<SpecialFile> SpecialFiles(qint64 sizeLimit);

// What is at path, after following links and without reading it: its kind, the link's
// target, the size; equal before and after means it was left alone.
QString Describe(const QString &path);

// The text in UTF-16 of the given byte order behind its byte order mark, as a Windows
// editor saves "Unicode" (little endian) or "Unicode big endian".
QByteArray Utf16WithBom(const QString &text, QSysInfo::Endian order);

// The bytes this process has read with read() and its kin so far, all files together.
qint64 BytesReadSoFar();

// While it lives, anyone who has the FIFO at path open for reading (or waits to open it) is
// released with an end of file, so that code that reads a FIFO ends with a failing test
// instead of a hang; released() counts those readers.
class FifoReleaser {
public:
    explicit FifoReleaser(const QString &path);
    ~FifoReleaser();
    FifoReleaser(const FifoReleaser &) = delete;
    FifoReleaser &operator=(const FifoReleaser &) = delete;
    int released() const { return released_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> released_{0};
    std::thread thread_;
};

// Runs body in a child process in which no file may grow past maxFileSize bytes (a write
// beyond fails with EFBIG, as on a full disk) and returns the child's exit code (what body
// returned), or -1 when it did not exit normally.
int RunWithFileSizeLimit(qint64 maxFileSize, const std::function<int()> &body);

} // namespace horalog::test
