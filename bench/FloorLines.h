// SPDX-License-Identifier: Apache-2.0
#pragma once
// The floor of the stamp benchmarks: the loop a careful programmer writes for horalog-cli's
// ISO job when nothing but speed counts, with arithmetic of its own. Stamps are whole seconds
// in an integer, gaps are whole seconds drawn by one multiply, the daily window is two
// integer comparisons, the date is worked out only when the day changes and kept as the
// line's first eleven bytes, the time is three lookups in a table of two-digit strings, and
// the lines go into one buffer that is handed to a sink when it fills. It makes lines of the
// same kind as the program's (ISO, increasing, kept to the window), not the same lines: the
// program's stamps are doubles with extended-precision sums, which this floor does not try
// to follow. It is the measure of what the job costs, not a second opinion on the lines.
#include <cstdint>
#include <cstring>

namespace floor_lines {

inline constexpr std::int64_t kSecondsPerDay = 86400;
inline constexpr int kLineLength = 20; // yyyy-mm-ddThh:mm:ss and a line feed

struct Job {
    std::uint32_t seed = 0;
    int minGapMinutes = 30;
    int maxGapMinutes = 120;
    bool window = true;
    int startHour = 22; // the window of valid hours; the end hour means hh:00:00
    int endHour = 4;
    std::int64_t firstDay = 0; // days since 1970-01-01; the first stamp follows its midnight
};

// Days since 1970-01-01 from a civil date, and back (proleptic Gregorian).
inline std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Writes yyyy-mm-ddT for a day since 1970-01-01 (years 0 to 9999).
inline void WriteDatePrefix(std::int64_t days, char *out) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const auto year = static_cast<unsigned>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
    out[0] = static_cast<char>('0' + year / 1000);
    out[1] = static_cast<char>('0' + year / 100 % 10);
    out[2] = static_cast<char>('0' + year / 10 % 10);
    out[3] = static_cast<char>('0' + year % 10);
    out[4] = '-';
    out[5] = static_cast<char>('0' + month / 10);
    out[6] = static_cast<char>('0' + month % 10);
    out[7] = '-';
    out[8] = static_cast<char>('0' + day / 10);
    out[9] = static_cast<char>('0' + day % 10);
    out[10] = 'T';
}

// "00" to "99", two bytes each.
struct TwoDigits {
    char text[200];
    constexpr TwoDigits() : text() {
        for (int i = 0; i < 100; ++i) {
            text[2 * i] = static_cast<char>('0' + i / 10);
            text[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
inline constexpr TwoDigits kTwoDigits;

// The stamps of a job, one line at a time: the day and the second of the day in two integers,
// the gap added to the second and whole days carried into the day, so that no line divides
// by the length of a day.
class Lines {
public:
    explicit Lines(const Job &job)
        : seed_(job.seed), minGap_(job.minGapMinutes * 60),
          range_(static_cast<std::uint32_t>((job.maxGapMinutes - job.minGapMinutes) * 60)), window_(job.window),
          start_(job.startHour * 3600), end_(job.endHour * 3600), day_(job.firstDay) {}

    // The last day a line may show is 9999-12-31.
    static constexpr std::int64_t kPastLastDay = 2932897; // 10000-01-01

    // Writes the next line (kLineLength bytes) at out; false, writing nothing, when the stamp
    // would pass 9999-12-31.
    bool Next(char *out) {
        std::int64_t day = day_;
        std::int64_t time = time_ + Gap();
        Carry(day, time);
        if (window_) {
            if (start_ < end_) {
                if (time < start_) {
                    time = start_ + Offset();
                } else if (time > end_) {
                    ++day;
                    time = start_ + Offset();
                }
                Carry(day, time);
            } else if (end_ < time && time < start_) {
                time = start_ + (time - end_);
            }
        }
        if (day >= kPastLastDay)
            return false;
        day_ = day;
        time_ = time;
        if (day != prefixDay_) {
            WriteDatePrefix(day, prefix_);
            prefixDay_ = day;
        }
        const auto seconds = static_cast<unsigned>(time);
        const unsigned minutes = seconds / 60;
        std::memcpy(out, prefix_, 11);
        std::memcpy(out + 11, kTwoDigits.text + 2 * (minutes / 60), 2);
        out[13] = ':';
        std::memcpy(out + 14, kTwoDigits.text + 2 * (minutes % 60), 2);
        out[16] = ':';
        std::memcpy(out + 17, kTwoDigits.text + 2 * (seconds % 60), 2);
        out[19] = '\n';
        return true;
    }

private:
    // Whole days out of the second of the day, into the day (a gap may last days).
    static void Carry(std::int64_t &day, std::int64_t &time) {
        while (time >= kSecondsPerDay) {
            time -= kSecondsPerDay;
            ++day;
        }
    }
    std::uint32_t Draw() {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{range_} * seed_) >> 32);
    }
    std::int64_t Gap() { return minGap_ + Draw(); }
    std::int64_t Offset() { return Draw(); }

    std::uint32_t seed_;
    std::int64_t minGap_;
    std::uint32_t range_;
    bool window_;
    std::int64_t start_;
    std::int64_t end_;
    std::int64_t day_;      // since 1970-01-01
    std::int64_t time_ = 0; // the second of that day
    std::int64_t prefixDay_ = INT64_MIN;
    char prefix_[11] = {};
};

// Makes count lines into a buffer of capacity bytes, handing the buffer to sink(data, size)
// whenever the next line would not fit, and what is left at the end. Returns the lines made
// (fewer than count when the stamps reached the last day).
template <class Sink>
std::uint64_t Run(const Job &job, std::uint64_t count, char *buffer, std::size_t capacity, Sink &&sink) {
    Lines lines(job);
    std::size_t used = 0;
    std::uint64_t made = 0;
    for (; made < count; ++made) {
        if (capacity - used < kLineLength) {
            sink(buffer, used);
            used = 0;
        }
        if (!lines.Next(buffer + used))
            break;
        used += kLineLength;
    }
    sink(buffer, used);
    return made;
}

} // namespace floor_lines
