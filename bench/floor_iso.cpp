// SPDX-License-Identifier: Apache-2.0
// The floor of horalog-cli's throughput (FloorLines.h): ISO lines of increasing stamps with
// random whole-second gaps, kept to a daily window, written to standard output in 64 KiB
// blocks. Its arguments are reference_strftime's, so that bench/cli_bench gives both the same job.
//
//   floor_iso SEED COUNT MIN MAX START_HOUR END_HOUR [FIRST_DATE]
//   floor_iso SEED COUNT MIN MAX --no-window [FIRST_DATE]
//
// FIRST_DATE is yyyy-mm-dd from 1970-01-01 on (default 2050-01-01). Exit status 1 when the
// stamps would pass 9999-12-31 (the lines before are written) or the output fails.
#include "FloorLines.h"
#include "JobArguments.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Days since 1970-01-01 of yyyy-mm-dd in years 1970 to 9999, or -1.
std::int64_t ParseDate(const char *text) {
    unsigned year = 0, month = 0, day = 0;
    int used = 0;
    if (std::strlen(text) != 10 || std::sscanf(text, "%4u-%2u-%2u%n", &year, &month, &day, &used) != 3 || used != 10 ||
        year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1)
        return -1;
    const std::int64_t days = floor_lines::DaysFromCivil(year, month, day);
    // A day past the month's end lands in the next month.
    char check[11];
    floor_lines::WriteDatePrefix(days, check);
    return std::memcmp(check, text, 10) == 0 ? days : -1;
}

int Usage() {
    std::fprintf(stderr, "usage: floor_iso SEED COUNT MIN MAX START_HOUR END_HOUR [yyyy-mm-dd]\n"
                         "       floor_iso SEED COUNT MIN MAX --no-window [yyyy-mm-dd]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    bench_job::JobArguments arguments;
    if (!bench_job::ReadJobArguments(argc, argv, arguments))
        return Usage();
    const std::uint64_t count = arguments.count;
    floor_lines::Job job;
    job.firstDay = ParseDate(arguments.firstDate);
    if (job.firstDay < 0)
        return Usage();
    job.seed = arguments.seed;
    job.minGapMinutes = arguments.minGap;
    job.maxGapMinutes = arguments.maxGap;
    job.window = arguments.window;
    job.startHour = arguments.startHour;
    job.endHour = arguments.endHour;

    static char buffer[1 << 16];
    int failure = 0;
    const std::uint64_t made =
        floor_lines::Run(job, count, buffer, sizeof buffer, [&failure](const char *data, std::size_t size) {
            while (size > 0 && failure == 0) {
                const ssize_t written = ::write(STDOUT_FILENO, data, size);
                if (written < 0) {
                    if (errno != EINTR)
                        failure = errno;
                    continue;
                }
                data += written;
                size -= static_cast<std::size_t>(written);
            }
        });
    if (failure != 0) {
        std::fprintf(stderr, "floor_iso: writing failed: %s\n", std::strerror(failure));
        return 1;
    }
    if (made < count) {
        std::fprintf(stderr, "floor_iso: the next stamp would pass 31 December 9999\n");
        return 1;
    }
    return 0;
}
