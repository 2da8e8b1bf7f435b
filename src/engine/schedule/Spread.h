// SPDX-License-Identifier: Apache-2.0
#pragma once
// Spreading a count of stamps over the working time between a start and an end: the count
// stamps and the end cut the working time W into count + 1 gaps, each a whole number of
// seconds from the minimum to the maximum gap, adding up to W exactly. That is possible
// exactly when (count + 1) * min <= W <= (count + 1) * max; otherwise the message says what
// is needed, what there is and what would fit.
#include "engine/time/DateTime.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "engine/schedule/WorkingTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace horalog {

// The gaps, drawn one after the other with memory that grows with the logarithm of the count.
// The working time is halved again and again: each half of a stretch of gaps gets its share
// of the time plus a random offset, symmetric about that share, with about the spread that
// the sum of its gaps would have if the gaps were drawn uniformly among all the ways to make
// the total (narrower near the totals where every gap must be near a bound), and never more
// than keeps both halves possible. Two gaps split their time uniformly. So every gap lies
// within its bounds, the sum is exact, each gap's mean is the same, and no draw is ever
// repeated.
class SpreadGaps {
public:
    // count + 1 gaps of minGap to maxGap seconds adding up to total. The last gap, which ends at
    // the end, is at least 1 s long, so that no stamp lies on the end. The total must fit
    // (SpreadFault is empty).
    SpreadGaps(std::uint64_t count, std::int64_t minGap, std::int64_t maxGap, std::int64_t total);

    // The next gap, from the first (start to the first stamp) to the last.
    std::int64_t Next(RandomSource &random);

private:
    using Count = unsigned __int128;
    // Consecutive gaps and the seconds they have beyond minGap each.
    struct Stretch {
        Count gaps = 0;
        std::int64_t excess = 0;
        bool holdsLast = false;
    };
    std::int64_t SplitExcess(const Stretch &stretch, Count left, Count right, RandomSource &random) const;

    std::int64_t minGap_;
    std::int64_t extent_;          // maxGap - minGap
    std::int64_t lastFloor_;       // the least excess of the last gap
    std::vector<Stretch> pending_; // the stretches still to draw, the next one last
};

// A length of time as the messages give it: "50 h 30 min", "202 h", "45 min 10 s"; "0 min" for
// none.
QString DurationText(unsigned __int128 seconds);

// Empty when count stamps with gaps of minMinutes to maxMinutes fit the working seconds
// between start and end (all in seconds); else the message, e.g. "100 stamps with gaps of 30 to
// 120 minutes need from 50 h 30 min to 202 h of working time; from 2050-01-03 to 2050-01-08
// there are 40 h: make at most 79 stamps, shorten the minimum gap, or end later". No count
// needs nothing.
// What the count counts, as the message names it: stamps a run makes, or lines given to stamp,
// whose number the user changes by giving other lines ("give at most 21 lines").
enum class Counted { Stamps, Lines };
QString SpreadFault(std::uint64_t count, int minMinutes, int maxMinutes, std::int64_t workingSeconds,
                    std::int64_t start, std::int64_t end, Counted counted = Counted::Stamps);

// The message of a spread asked for without an end to spread the stamps up to.
QString SpreadWithoutEndFault();

// The stamps of a spread run, one by one.
class SpreadRun {
public:
    // The run of count stamps from start to end, or SpreadFault's message. time must outlive it.
    // With a zone, start and end stand for their first instants unless startInstant and
    // endInstant name others.
    static std::variant<SpreadRun, QString> Plan(const WorkingTime &time, const GeneratorInputs &inputs,
                                                 std::uint64_t count, TDateTime start, TDateTime end,
                                                 Counted counted = Counted::Stamps,
                                                 std::optional<std::int64_t> startInstant = std::nullopt,
                                                 std::optional<std::int64_t> endInstant = std::nullopt);

    // What a line shows of the last stamp's instant, with a zone.
    ZoneReading Reading() const { return cursor_.Reading(); }
    // The last stamp's instant.
    std::int64_t Instant() const { return cursor_.Seconds(); }

    // The next stamp; called at most count times.
    TDateTime Next(RandomSource &random);

private:
    SpreadRun(ScheduleCursor cursor, SpreadGaps gaps) : cursor_(cursor), gaps_(std::move(gaps)) {}

    ScheduleCursor cursor_;
    SpreadGaps gaps_;
};

} // namespace horalog
