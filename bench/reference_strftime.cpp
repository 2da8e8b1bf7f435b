// SPDX-License-Identifier: Apache-2.0
// The hand-written baseline for horalog-cli's throughput: the same stamps as the program
// (the 32-bit recurrence, the gap draw and the daily window, with the extended-precision
// steps in long double), each rendered by gmtime_r and strftime and written with buffered
// stdio. It stands alone on purpose, so that its lines are a second opinion on the
// program's, and it is compared line for line with horalog-cli --iso before it is timed.
//
//   reference_strftime SEED COUNT MIN MAX START_HOUR END_HOUR [FIRST_DATE]
//   reference_strftime SEED COUNT MIN MAX --no-window [FIRST_DATE]
//   reference_strftime --check
//
// FIRST_DATE is yyyy-mm-dd (default 2050-01-01); the first stamp follows its midnight.
// --check runs the stamps worked out by hand and exits 1 when one differs.
#include "JobArguments.h"

#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the stamp arithmetic needs 80-bit long double");

// The extended values nearest above 1/60 and 1/24.
constexpr long double kC60 = 0x8.888888888888889p-9L;
constexpr long double kC24 = 0xA.AAAAAAAAAAAAAABp-8L;
// Day numbers count from 1899-12-30; 1970-01-01 is day 25569.
constexpr std::int64_t kUnixEpochDay = 25569;
// 9999-12-31 is the last day a stamp may fall on.
constexpr double kPastLastDay = 2958466.0;
constexpr int kLineRoom = 64;

double DatePart(double value) { return static_cast<double>(static_cast<std::int32_t>(value)); }
double TimeOfDay(double value) { return static_cast<double>(static_cast<long double>(value) - DatePart(value)); }

// Three roundings to the 64-bit significand, then one to double.
double SecondsToDays(std::int32_t seconds) {
    const long double minutes = static_cast<long double>(seconds) * kC60;
    const long double hours = minutes * kC60;
    return static_cast<double>(hours * kC24);
}

struct Inputs {
    std::uint32_t seed = 0;
    int minGap = 30;
    int maxGap = 120;
    bool window = true;
    int startHour = 22;
    int endHour = 4;
    std::int64_t firstDay = 0; // set from FIRST_DATE
};

class Generator {
public:
    explicit Generator(const Inputs &in)
        : seed_(in.seed), minGap_(in.minGap), maxGap_(in.maxGap), window_(in.window),
          // int times long double: the product is taken in extended precision, then stored.
          start_(TimeOfDay(static_cast<double>(in.startHour * kC24))),
          end_(TimeOfDay(static_cast<double>(in.endHour * kC24))), stamp_(static_cast<double>(in.firstDay)) {}

    std::int32_t Random(std::int32_t range) {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<std::int32_t>((std::uint64_t{static_cast<std::uint32_t>(range)} * seed_) >> 32);
    }

    // Seconds from min*60 to max*60 - 1 (exactly min*60 when they are equal).
    std::int32_t GapSeconds() { return Random((maxGap_ - minGap_) * 60) + minGap_ * 60; }

    // The next stamp, or false when it would fall after 9999-12-31 (the stamp is then kept).
    bool Next(double &out) {
        double next = static_cast<double>(static_cast<long double>(stamp_) + SecondsToDays(GapSeconds()));
        if (window_) {
            const long double day = DatePart(next);
            const double time = TimeOfDay(next);
            if (start_ < end_) {
                // Moved into a window within one day: its start plus a fresh draw; the first gap
                // is dropped.
                if (time < start_)
                    next = static_cast<double>((day + start_) + SecondsToDays(GapSeconds() - minGap_ * 60));
                else if (time > end_)
                    next = static_cast<double>(((day + 1.0L) + start_) + SecondsToDays(GapSeconds() - minGap_ * 60));
            } else if (end_ < time && time < start_) {
                // A window past midnight: the overshoot beyond its end carries over to its start.
                next = static_cast<double>((day + start_) + (static_cast<long double>(time) - end_));
            }
        }
        if (!(next < kPastLastDay))
            return false;
        stamp_ = next;
        out = next;
        return true;
    }

private:
    std::uint32_t seed_;
    std::int32_t minGap_;
    std::int32_t maxGap_;
    bool window_;
    double start_;
    double end_;
    double stamp_;
};

// The stamp as yyyy-mm-ddThh:mm:ss and a line feed: the time of day is rounded to the
// nearest millisecond, then the seconds are truncated. Returns the length written.
int RenderLine(double stamp, char *line) {
    constexpr std::int64_t kMsPerDay = 86400000;
    const std::int64_t totalMs = std::llround(static_cast<long double>(stamp) * kMsPerDay);
    const std::int64_t day = totalMs / kMsPerDay;
    const std::int64_t msOfDay = totalMs % kMsPerDay;
    const std::time_t seconds = static_cast<std::time_t>((day - kUnixEpochDay) * 86400 + msOfDay / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    std::size_t length = std::strftime(line, kLineRoom - 1, "%Y-%m-%dT%H:%M:%S", &tm);
    line[length++] = '\n';
    return static_cast<int>(length);
}

// Day number of yyyy-mm-dd in years 1900 to 9999, or -1.
std::int64_t ParseDate(const char *text) {
    int year = 0, month = 0, day = 0, used = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3 || text[used] != '\0' ||
        std::strlen(text) != 10 || year < 1900 || year > 9999)
        return -1;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    const std::time_t t = timegm(&tm);
    // timegm normalises 02-30 into March: a changed field means the date does not exist.
    if (tm.tm_year != year - 1900 || tm.tm_mon != month - 1 || tm.tm_mday != day)
        return -1;
    return t / 86400 + kUnixEpochDay;
}

// Lines for the stamps of one run, or with "limit" appended when the run stopped at the
// last day.
std::vector<std::string> Lines(const Inputs &in, int count) {
    Generator generator(in);
    std::vector<std::string> lines;
    char line[kLineRoom];
    for (int i = 0; i < count; ++i) {
        double stamp = 0;
        if (!generator.Next(stamp)) {
            lines.push_back("limit");
            break;
        }
        lines.emplace_back(line, RenderLine(stamp, line) - 1);
    }
    return lines;
}

// Stamps worked out by hand from the rules; each case names the rule it pins.
int Check() {
    struct Case {
        const char *what;
        Inputs in;
        std::vector<std::string> expected;
    };
    const std::int64_t jan1 = ParseDate("2050-01-01");
    auto in = [jan1](std::uint32_t seed, int min, int max, bool window, int start, int end,
                     std::int64_t firstDay = -1) {
        return Inputs{seed, min, max, window, start, end, firstDay < 0 ? jan1 : firstDay};
    };
    const std::vector<Case> cases = {
        {"seed 0 draws 0, 169, 4649, 1093 s above 30 min",
         in(0, 30, 120, true, 22, 4),
         {"2050-01-01T00:30:00", "2050-01-01T01:02:49", "2050-01-01T02:50:18", "2050-01-01T03:38:31"}},
        {"04:30 overshoots 22..4 by 30 min: 22:30 the same date",
         in(0, 270, 270, true, 22, 4),
         {"2050-01-01T22:30:00", "2050-01-02T03:00:00", "2050-01-03T01:30:00"}},
        {"05:58 becomes 23:58", in(0, 358, 358, true, 22, 4), {"2050-01-01T23:58:00"}},
        {"16:40 carries 12 h 40 min past 22:00 and stays outside",
         in(0, 1000, 1000, true, 22, 4),
         {"2050-01-02T10:40:00"}},
        {"after a window within one day: the next start", in(0, 1050, 1050, true, 8, 17), {"2050-01-02T08:00:00"}},
        {"window 0..23: after 23:00 the next midnight", in(0, 1410, 1410, true, 0, 23), {"2050-01-02T00:00:00"}},
        {"equal start and end never move",
         in(0, 270, 270, true, 5, 5),
         {"2050-01-01T04:30:00", "2050-01-01T09:00:00", "2050-01-01T13:30:00"}},
        {"exactly 17:00 compares above the stored end 17", in(0, 1020, 1020, true, 8, 17), {"2050-01-02T08:00:00"}},
        {"exactly 09:00 compares equal to the stored end 9", in(0, 540, 540, true, 0, 9), {"2050-01-01T09:00:00"}},
        {"gap 0 repeats the stamp", in(0, 0, 0, true, 22, 4), {"2050-01-01T00:00:00", "2050-01-01T00:00:00"}},
        {"no window: the running sum",
         in(0, 300, 300, false, 8, 17),
         {"2050-01-01T05:00:00", "2050-01-01T10:00:00", "2050-01-01T15:00:00", "2050-01-01T20:00:00",
          "2050-01-02T01:00:00"}},
        {"before a window within one day: its start plus the second draw (169 s)",
         in(0, 30, 120, true, 8, 17),
         {"2050-01-01T08:02:49"}},
        {"stops before passing 9999-12-31",
         in(0, 1440, 1440, false, 22, 4, ParseDate("9999-12-29")),
         {"9999-12-30T00:00:00", "9999-12-31T00:00:00", "limit"}},
    };
    int failures = 0;
    for (const Case &c : cases) {
        const std::vector<std::string> got = Lines(c.in, static_cast<int>(c.expected.size()));
        if (got != c.expected) {
            ++failures;
            std::fprintf(stderr, "reference_strftime --check: %s: got", c.what);
            for (const std::string &line : got)
                std::fprintf(stderr, " %s", line.c_str());
            std::fprintf(stderr, "\n");
        }
    }
    // Rendering alone: 0.6667 of a day is 16:00:02.880, shown truncated; a value within half
    // a millisecond of midnight belongs to the next date.
    const struct {
        double stamp;
        const char *expected;
    } renders[] = {{static_cast<double>(jan1) + 0.6667, "2050-01-01T16:00:02"},
                   {static_cast<double>(jan1) - 4e-9, "2050-01-01T00:00:00"},
                   {static_cast<double>(jan1) - 7e-9, "2049-12-31T23:59:59"}};
    for (const auto &r : renders) {
        char line[kLineRoom];
        const std::string got(line, RenderLine(r.stamp, line) - 1);
        if (got != r.expected) {
            ++failures;
            std::fprintf(stderr, "reference_strftime --check: %.12f renders as %s, not %s\n", r.stamp, got.c_str(),
                         r.expected);
        }
    }
    if (failures != 0)
        return 1;
    std::printf("reference_strftime --check: %zu generation and %zu rendering cases agree\n", cases.size(),
                std::size(renders));
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: reference_strftime SEED COUNT MIN MAX START_HOUR END_HOUR [yyyy-mm-dd]\n"
                         "       reference_strftime SEED COUNT MIN MAX --no-window [yyyy-mm-dd]\n"
                         "       reference_strftime --check\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return Check();
    bench_job::JobArguments job;
    if (!bench_job::ReadJobArguments(argc, argv, job))
        return Usage();
    const std::uint64_t count = job.count;
    Inputs in;
    in.firstDay = ParseDate(job.firstDate);
    if (in.firstDay < 0)
        return Usage();
    in.seed = job.seed;
    in.minGap = job.minGap;
    in.maxGap = job.maxGap;
    in.window = job.window;
    in.startHour = job.startHour;
    in.endHour = job.endHour;

    Generator generator(in);
    char line[kLineRoom];
    int status = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        double stamp = 0;
        if (!generator.Next(stamp)) {
            std::fflush(stdout);
            std::fprintf(stderr, "reference_strftime: the next stamp would pass 31 December 9999\n");
            status = 1;
            break;
        }
        std::fwrite(line, 1, static_cast<std::size_t>(RenderLine(stamp, line)), stdout);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "reference_strftime: writing failed: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
