// SPDX-License-Identifier: Apache-2.0
#pragma once
// What a run of horalog-cli opens before it writes: the settings file named on purpose and the
// lines to stamp, each refused with its reason rather than read as nothing.
#include "cli/CliRun.h"
#include "engine/settings/ProfileFile.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace horalog::cli {

// The system's text for an errno.
QString ErrorText(int error);

// Why a settings file named on the command line cannot be read, or an empty text. The window's
// reader takes only a regular file within the size limit and reads anything else as no file
// at all; a file named on purpose is refused instead, rather than giving the defaults. Asking
// the file's own reader means the file is read once, for this and for the settings.
QString UnreadableReason(const ProfileFile &file);

// Opens the lines to stamp: standard input for "-", else the file; a folder is refused before
// it is read. Returns the descriptor, or -1 with the reason; name is what messages call it.
int OpenStampInput(const QString &file, QString &name, QString &reason);

// The number of lines fd gives from where it stands (a last line without an ending counts too),
// fd then to be read again from there: a file is sought back; what cannot be sought (a pipe) is
// copied on the way into an unnamed scratch file, which fd then is (the one it was is closed,
// standard input left open). Memory stays that of one piece. Nothing, with the errno, when
// reading, copying or seeking fails.
std::optional<std::uint64_t> CountLines(int &fd, int &error);

// Closes the file of the lines to stamp at the end of the run (standard input stays open).
struct InputCloser {
    int fd;
    ~InputCloser();
};

// Opens the run's lines to stamp, when it has any (--stamp), into closer, name being what
// messages call them; a spread's count becomes the number of lines, counted before any is
// stamped. Returns the one-line fault, or an empty text.
QString OpenRunLines(StampRun &run, InputCloser &closer, QString &name);

} // namespace horalog::cli
