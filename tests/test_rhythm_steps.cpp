// SPDX-License-Identifier: Apache-2.0
// The rhythm's gaps made for less work, held to the gaps worked out in full: the table of the
// first step of random of every whole-second gap (DrawSteps), the tables of exponential gaps
// and of gaps in one stretch of a rate at every such step, and the stretches of the rates kept
// from gap to gap against a walk made afresh from each stamp.
#include "RhythmValues.h"
#include "engine/run/DrawSteps.h"
#include "engine/run/Rhythm.h"
#include "engine/time/WholeSeconds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

using namespace horalog;

namespace {

// A generator whose next Next(kDrawSteps) is k: the state before the step that makes the least
// state whose high bits of kDrawSteps * state are k.
RandomSource StepGiving(std::int32_t k) {
    constexpr std::uint32_t multiplier = 134775813u;
    std::uint32_t inverse = multiplier; // Newton's steps double the bits that are right
    for (int step = 0; step < 5; ++step)
        inverse *= 2u - multiplier * inverse;
    const auto after = static_cast<std::uint32_t>(
        ((std::uint64_t{static_cast<std::uint32_t>(k)} << 32) + static_cast<std::uint64_t>(kDrawSteps) - 1) /
        static_cast<std::uint64_t>(kDrawSteps));
    return RandomSource((after - 1u) * inverse);
}

// The first step whose gap, worked out in full, is at least target; kDrawSteps when none is.
std::int64_t FirstStepReaching(const std::function<std::int64_t(std::int32_t)> &gap, std::int64_t target) {
    std::int64_t from = 0;
    std::int64_t to = kDrawSteps;
    while (from < to) {
        const std::int64_t middle = from + (to - from) / 2;
        if (gap(static_cast<std::int32_t>(middle)) >= target)
            to = middle;
        else
            from = middle + 1;
    }
    return to;
}

TEST(DrawStepsTest, StepGivingGivesTheStep) {
    for (const std::int32_t k : {0, 1, 12345, 1 << 30, kDrawSteps - 2, kDrawSteps - 1}) {
        RandomSource random = StepGiving(k);
        EXPECT_EQ(random.Next(kDrawSteps), k);
    }
}

TEST(DrawStepsTest, EveryStepHasTheGapOfItsFunction) {
    // Gaps from 100 s, count of them.
    struct Row {
        const char *why;
        std::int64_t count;
        std::function<std::int64_t(std::int32_t)> gap;
        std::function<std::int64_t(std::int64_t)> guess;
    } rows[] = {
        {"a second every 2^20 steps, guessed right", 2048, [](std::int32_t k) { return 100 + (k >> 20); },
         [](std::int64_t v) { return v << 20; }},
        {"guessed far below", 2048, [](std::int32_t k) { return 100 + (k >> 20); }, [](std::int64_t) { return 0; }},
        {"guessed far above", 2048, [](std::int32_t k) { return 100 + (k >> 20); },
         [](std::int64_t) { return std::int64_t{kDrawSteps} - 1; }},
        {"every other second never drawn", 2048, [](std::int32_t k) { return 100 + 2 * (k >> 21); },
         [](std::int64_t v) { return v << 20; }},
        {"the longest gaps never drawn", 2048, [](std::int32_t k) { return 100 + std::min<std::int64_t>(k >> 22, 10); },
         [](std::int64_t v) { return v; }},
        {"a single gap", 1, [](std::int32_t) { return 100; }, [](std::int64_t) { return 0; }},
        {"seconds crowded at the top", 600,
         [](std::int32_t k) { return 100 + std::max<std::int64_t>(0, std::int64_t{k} - (kDrawSteps - 600)); },
         [](std::int64_t) { return 0; }},
    };
    std::mt19937 spread(7);
    std::uniform_int_distribution<std::int32_t> anyStep(0, kDrawSteps - 1);
    for (const Row &row : rows) {
        const DrawSteps steps(100, row.count, row.gap, row.guess);
        std::vector<std::int32_t> ks = {0, 1, kDrawSteps - 2, kDrawSteps - 1};
        // Next to every 2^19th step, where the hand-made gaps change, and anywhere.
        for (std::int64_t m = 1; (m << 19) + 1 < kDrawSteps; ++m)
            for (const std::int64_t near : {(m << 19) - 1, m << 19, (m << 19) + 1})
                ks.push_back(static_cast<std::int32_t>(near));
        for (std::int32_t k = kDrawSteps - 700; k < kDrawSteps; ++k)
            ks.push_back(k);
        for (int n = 0; n < 20000; ++n)
            ks.push_back(anyStep(spread));
        for (const std::int32_t k : ks)
            ASSERT_EQ(steps.Gap(k), row.gap(k)) << row.why << ", step " << k;
    }
}

TEST(DrawStepsTest, TheDrawsTablesGiveTheGapsWorkedOutInFull) {
    // 2050-01-03 is a Monday: from 01:00 the rate stays for 11 hours, longer than any gap here.
    const Schedule everyDay = Make("mon-sun", "00:00-24:00");
    const WorkingTime time(everyDay);
    struct Row {
        const char *why;
        GeneratorInputs inputs;
        const char *gaps;
        const char *busy;
    } rows[] = {
        {"exponential, the designed bounds", Gaps(30, 120), "exponential", nullptr},
        {"a short mean over the widest bounds", Gaps(0, 1440), "exponential:7", nullptr},
        {"a mean far above the bounds", Gaps(0, 3), "exponential:5000", nullptr},
        {"one stretch of a busy rate", Gaps(30, 120), "exponential", "mon 00:00-12:00 x3"},
        {"one stretch of the quietest rate", Gaps(0, 120), "exponential:60", "mon 00:00-12:00 x0.01"},
        {"one stretch of the busiest rate", Gaps(1, 30), "exponential:50", "mon 00:00-12:00 x100"},
    };
    const std::int64_t t = SecondsAt("2050-01-03T01:00:00");
    for (const Row &row : rows) {
        const Rhythm rhythm = MakeRhythm(row.gaps, row.busy);
        GapDraw draw(row.inputs, rhythm, time);
        // GapAt works every gap out in full.
        GapDraw judge(row.inputs, rhythm, time);
        const auto full = [&](std::int32_t k) { return judge.GapAt(t, UnitOfStep(k)); };
        const std::int64_t low = row.inputs.minBetween * 60;
        const std::int64_t seconds = (row.inputs.maxBetween - row.inputs.minBetween) * 60;
        // Enough draws for any table to be made, each as GapAt gives it.
        RandomSource random(42);
        for (std::int64_t n = 0; n < 8 * seconds + 8192; ++n) {
            RandomSource same = random;
            const std::int64_t gap = draw.Gap(t, random);
            ASSERT_EQ(gap, judge.GapAt(t, UnitDraw(same))) << row.why << ", draw " << n;
            ASSERT_EQ(random.Seed(), same.Seed()) << row.why << ": one step of random a gap";
        }
        // Then at the first step of every second, and the step before it.
        for (std::int64_t v = 1; v < seconds; ++v) {
            const std::int64_t first = FirstStepReaching(full, low + v);
            if (first == kDrawSteps)
                continue;
            for (const std::int64_t k : {first - 1, first}) {
                RandomSource step = StepGiving(static_cast<std::int32_t>(k));
                ASSERT_EQ(draw.Gap(t, step), full(static_cast<std::int32_t>(k)))
                    << row.why << ": the gap of " << low + v << " s at step " << k;
            }
        }
    }
}

TEST(DrawStepsTest, TheStretchesKeptGiveTheGapsOfAWalkFromEachStamp) {
    GeneratorInputs window = Gaps(30, 120);
    window.validateHourRange = true;
    window.validStartHour = 22;
    window.validEndHour = 4;
    struct Row {
        const char *why;
        Schedule schedule;
        GeneratorInputs inputs;
        const char *gaps;
        const char *busy;
    } rows[] = {
        {"a support desk's week in the night window", RhythmSchedule(window), window, "exponential",
         "mon-fri 09:00-12:00 x3, 13:00-17:00 x2; sat,sun x0.5"},
        {"extreme rates in office hours", Make("mon-fri", "09:00-17:00"), Gaps(0, 3), "exponential:50",
         "mon 00:00-12:00 x100, 12:00-23:59 x0.01; tue-sun x0.5"},
        {"rates past midnight, two ranges a day and closed dates",
         Make("mon,wed-fri", "08:00-12:00,13:30-17:00", "2050-01-12,2050-01-20..2050-01-25"), Gaps(10, 240),
         "exponential:3", "tue-thu 23:00-02:00 x7, 08:15-08:16 x0.01, 03:00-04:30 x20; fri x0.2; sun x40"},
        {"a rate the same all week", Make("mon-sun", "00:00-24:00"), Gaps(0, 1440), "exponential:300", "x2"},
    };
    for (const Row &row : rows) {
        const WorkingTime time(row.schedule);
        const Rhythm rhythm = MakeRhythm(row.gaps, row.busy);
        GapDraw draw(row.inputs, rhythm, time);
        ScheduleCursor cursor(time, StampFromSeconds(SecondsAt("2050-01-03T00:00:00")));
        RandomSource random(2050);
        std::vector<std::int64_t> instants;
        for (int n = 0; n < 30000; ++n) {
            const std::int64_t t = cursor.Seconds();
            RandomSource same = random;
            const std::int64_t gap = draw.Gap(t, random);
            if (n % 7 == 0) {
                // A draw of its own walks from t alone.
                GapDraw afresh(row.inputs, rhythm, time);
                ASSERT_EQ(gap, afresh.GapAt(t, UnitDraw(same))) << row.why << ", gap " << n;
            }
            instants.push_back(t);
            ASSERT_TRUE(cursor.Advance(gap)) << row.why;
        }
        // Walks back to earlier stamps and far ahead of the last.
        const std::int64_t last = instants.back();
        for (const std::int64_t t : {instants[10], instants[5000], last + 40 * kSecondsPerDay, instants[1], last}) {
            GapDraw afresh(row.inputs, rhythm, time);
            for (const double u : {1e-9, 0.25, 0.5, 0.999})
                EXPECT_EQ(draw.GapAt(t, u), afresh.GapAt(t, u)) << row.why << " at " << t;
            EXPECT_EQ(draw.Probability(t, 1234.5), afresh.Probability(t, 1234.5)) << row.why << " at " << t;
        }
    }
}

} // namespace
