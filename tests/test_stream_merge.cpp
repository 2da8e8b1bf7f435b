// SPDX-License-Identifier: Apache-2.0
// The merge of many streams in both forms of its keys: the one-word key of up to 32,768
// streams and the wide key of more, at the edge between them and at the extreme instants a
// stamp can have (the first and last millisecond of the years, the widest zone offsets).
#include "engine/data/StampInstant.h"
#include "engine/data/Streams.h"
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

using namespace horalog;

namespace {

// One stamp of a hand-laid stream and the offset of the zone it is read in.
struct Laid {
    TDateTime stamp;
    int offset;
};

// A stream of hand-laid stamps in a zone, then none.
struct LaidInZone {
    const std::vector<Laid> *laid = nullptr;
    std::size_t next = 0;
    ZoneReading reading;
    bool operator()(TDateTime &stamp) {
        if (laid == nullptr || next == laid->size())
            return false;
        stamp = (*laid)[next].stamp;
        reading.offset = (*laid)[next].offset;
        ++next;
        return true;
    }
    ZoneReading Reading() const { return reading; }
};

// What the merge gives: the stream, its stamp and its offset, in the merge's order.
using Row = std::tuple<std::uint32_t, TDateTime, int>;

// The order the merge must give, found the slow way: at each turn the stream with the lowest
// instant (the lowest int64 for a stamp outside the years) among the next stamps of all
// streams, the lowest-numbered one on a tie, each stream making at most perStream stamps.
std::vector<Row> MergedTheSlowWay(const std::vector<std::vector<Laid>> &streams, std::uint32_t first,
                                  std::size_t perStream) {
    std::vector<std::size_t> taken(streams.size(), 0);
    std::vector<Row> rows;
    for (;;) {
        std::optional<std::pair<std::int64_t, std::size_t>> best;
        for (std::size_t k = 0; k < streams.size(); ++k) {
            if (taken[k] == std::min(perStream, streams[k].size()))
                continue;
            const Laid &laid = streams[k][taken[k]];
            ZoneReading zone;
            zone.offset = laid.offset;
            const std::int64_t instant = InstantMilliseconds(laid.stamp, &zone);
            if (!best || instant < best->first)
                best.emplace(instant, k);
        }
        if (!best)
            return rows;
        const Laid &laid = streams[best->second][taken[best->second]++];
        rows.emplace_back(first + static_cast<std::uint32_t>(best->second), laid.stamp, laid.offset);
    }
}

std::vector<Row> Merged(const std::vector<std::vector<Laid>> &streams, std::uint32_t first, std::uint64_t perStream) {
    const auto last = first + static_cast<std::uint32_t>(streams.size()) - 1;
    MergedStreams<LaidInZone> merged({first, last}, perStream, 0, [&](std::uint32_t k) {
        return LaidInZone{&streams[k - first], 0, {}};
    });
    std::vector<Row> rows;
    for (TDateTime stamp = 0; merged.Next(stamp);) {
        rows.emplace_back(merged.Current(), stamp, merged.Reading().offset);
        // What the merge says the stamp's line shows is what the line would decode.
        const std::optional<DisplayedDay> shown = merged.Shown();
        const std::optional<DisplayedDay> decoded = DisplayedDayOf(stamp);
        EXPECT_EQ(shown.has_value(), decoded.has_value()) << stamp;
        if (shown && decoded) {
            EXPECT_EQ(shown->dayNumber, decoded->dayNumber) << stamp;
            EXPECT_EQ(shown->millisecond, decoded->millisecond) << stamp;
        }
    }
    return rows;
}

// The day and millisecond counted back from a stamp's epoch milliseconds are what a line of the
// stamp shows, before and after 1899-12-30 (where a time of day counts forward from the day's
// midnight) and 1970-01-01, and at both ends of the years.
TEST(StreamMerge, ShownDayOfTheEpochMilliseconds) {
    const TDateTime stamps[] = {kMinDayNumber,
                                kMinDayNumber + 0.5,
                                -700.25,
                                -1.0,
                                -0.75,
                                -0.0000001,
                                0.0,
                                0.25,
                                kUnixEpochDay - 0.6 / kMsPerDay, // 1969-12-31 23:59:59.999, -1 ms
                                25568.9999999,
                                25569.0,
                                25569.5000000058,
                                54789.123456789,
                                kMaxDayNumber + 86'399'999.4 / kMsPerDay};
    for (const TDateTime stamp : stamps) {
        const std::optional<DisplayedDay> decoded = DisplayedDayOf(stamp);
        ASSERT_TRUE(decoded) << stamp;
        const DisplayedDay shown = ShownDayOfEpochMilliseconds(EpochMilliseconds(stamp));
        EXPECT_EQ(shown.dayNumber, decoded->dayNumber) << stamp;
        EXPECT_EQ(shown.millisecond, decoded->millisecond) << stamp;
    }
}

// The first and the last millisecond the calendar shows, and one outside it.
constexpr TDateTime kFirstMs = kMinDayNumber;
const TDateTime kLastMs = kMaxDayNumber + 86'399'999.4 / kMsPerDay;
constexpr TDateTime kOutside = kMaxDayNumber + 2.0;

// Streams with stamps at both ends of the years read at the widest offsets an int holds,
// equal instants from different readings and offsets, a stamp outside the years, and streams
// that end early or make no stamp, among as many streams as the run has (the others empty).
// The merge keeps the slow way's order whichever key it uses: the streams below, at and above
// the count that one word can hold, and their number at the top of the range, so that the
// index takes every bit the narrow key gives it.
TEST(StreamMerge, ExtremeInstantsAndTiesInBothKeys) {
    EXPECT_EQ(EpochMilliseconds(kFirstMs), (std::int64_t{kMinDayNumber} - kUnixEpochDay) * kMsPerDay);
    EXPECT_EQ(EpochMilliseconds(kLastMs), (std::int64_t{kMaxDayNumber} + 1 - kUnixEpochDay) * kMsPerDay - 1);
    EXPECT_EQ(EpochMilliseconds(kOutside), std::numeric_limits<std::int64_t>::min());
    const std::vector<std::vector<Laid>> laid = {
        {{kFirstMs, INT_MAX}, {kFirstMs, 0}, {kLastMs, INT_MIN}},
        {{kFirstMs, INT_MAX}, {kLastMs, INT_MIN}},
        // 01:00 at +01:00 and 00:00 at +00:00 are one instant.
        {{1.0 + 1.0 / 24, 3600}, {kLastMs, 0}},
        {{1.0, 0}, {kOutside, 0}},
        {{kOutside, INT_MIN}, {kFirstMs, INT_MIN}},
        {},
        {{kLastMs, INT_MIN}},
    };
    for (const std::uint32_t count : {7u, 32'767u, 32'768u, 32'769u, 70'000u}) {
        for (const std::uint32_t first : {0u, 100u}) {
            std::vector<std::vector<Laid>> streams(count);
            // The laid streams at both ends of the range, where the index's low and high bits
            // are set.
            for (std::size_t k = 0; k < laid.size(); ++k) {
                streams[k] = laid[k];
                streams[count - 1 - k] = laid[k];
            }
            for (const std::uint64_t perStream : {std::uint64_t{1}, std::uint64_t{3}})
                EXPECT_EQ(Merged(streams, first, perStream), MergedTheSlowWay(streams, first, perStream))
                    << count << " streams from " << first << ", " << perStream << " each";
        }
    }
}

// Many streams of random stamps over a short time, so that most instants are shared by
// several streams, in counts on both sides of the narrow key's bound: each stream's stamps go
// up, so the merge is their sort by instant, then stream, then place.
TEST(StreamMerge, ManyTiesOnBothSidesOfTheNarrowBound) {
    std::mt19937 random(11);
    for (const std::uint32_t count : {32'760u, 32'768u, 32'777u}) {
        std::vector<std::vector<Laid>> streams(count);
        std::vector<std::tuple<std::int64_t, std::uint32_t, std::size_t>> sorted;
        for (std::uint32_t k = 0; k < count; ++k) {
            std::int64_t ms = std::uniform_int_distribution<std::int64_t>(0, 50)(random);
            for (int n = std::uniform_int_distribution<int>(0, 4)(random); n > 0; --n) {
                if (streams[k].size() < 3)
                    sorted.emplace_back(ms, k + 5, streams[k].size());
                streams[k].push_back({static_cast<TDateTime>(ms) / kMsPerDay, 0});
                ms += std::uniform_int_distribution<std::int64_t>(0, 20)(random);
            }
        }
        std::sort(sorted.begin(), sorted.end());
        std::vector<Row> expected;
        for (const auto &[ms, stream, place] : sorted)
            expected.emplace_back(stream, streams[stream - 5][place].stamp, 0);
        EXPECT_EQ(Merged(streams, 5, 3), expected) << count << " streams";
    }
}

} // namespace
