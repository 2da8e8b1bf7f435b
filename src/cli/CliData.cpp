// SPDX-License-Identifier: Apache-2.0
// A run of horalog-cli written as records, or as the text lines of many streams.
#include "cli/CliData.h"

namespace horalog::cli {

RecordsResult StreamRecords(const StampRun &run, std::uint32_t seed, FdReader &in, LineWriter &out, TDateTime &stamp) {
    return WriteRun(run, seed, in, out, stamp);
}

} // namespace horalog::cli
