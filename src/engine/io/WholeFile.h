// SPDX-License-Identifier: Apache-2.0
#pragma once
// Reading a whole file that the program did not write itself (its settings file, its help
// document) without trusting what the name leads to: only a regular file is read, since a
// FIFO blocks for ever and a device may never end; opening never waits; and nothing past a
// size limit is read, so that a huge file costs nothing.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace horalog {

struct WholeFile {
    enum class Status {
        Read,       // bytes holds the whole file
        Missing,    // nothing of that name (also a link that leads nowhere)
        CannotOpen, // a folder, a file this user may not read, or a read that failed
        NotAFile,   // a FIFO, a device or a socket (after following links): never opened
        TooLarge,   // more than the limit: not read
    };
    Status status = Status::Missing;
    QByteArray bytes;
};

// Reads at most maxSize bytes; a file that holds more (also one that grows while it is read)
// is TooLarge.
WholeFile ReadWholeFile(const QString &path, qint64 maxSize);

// Why a file read with the limit maxSize was not read, as messages say it ("it is not a regular
// file"); empty when it was read.
QString WholeFileFault(WholeFile::Status status, qint64 maxSize);

} // namespace horalog
