// SPDX-License-Identifier: Apache-2.0
#pragma once
// The stream of a run of horalog-cli: its stamps, lines or records written to standard output
// as they are made.
#include "cli/CliRun.h"

#include <QString>

#include <cstdint>

namespace horalog::cli {

// Writes all of bytes to fd, through interrupted and partial writes. Returns 0 or the errno;
// done counts the bytes written.
int WriteFully(int fd, const char *data, qsizetype size, qsizetype *done = nullptr);

// What a run's stream made.
struct StreamedRun {
    ScheduledRunResult made;
    std::uint64_t linesReplaced = 0; // JSON lines whose bytes that are not UTF-8 were replaced
    QString stopped;                 // the message that stopped it (a stamp past 31 December 9999)
};

// The run's stamps after stamp into out, as records or streams, stamped lines from in, or lines:
// StreamRecords, StreamStampedLines or StreamStamps. Stops where they stop; stamp is then the
// last stamp made.
StreamedRun StreamRun(const StampRun &run, std::uint32_t seed, FdReader &in, LineWriter &out, TDateTime &stamp);

} // namespace horalog::cli
