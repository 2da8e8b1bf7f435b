// SPDX-License-Identifier: Apache-2.0
// The stamp generator on plain inputs: expected stamps are worked out by hand from the rules
// (fixed gaps where min = max, and the known draws from seed 0).
#include "EngineSeams.h"
#include "engine/format/DateFormatter.h"
#include "engine/program/Errors.h"
#include "engine/run/Generator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace horalog;

namespace {

// A stamp to the second, as a line would show it.
std::string Text(TDateTime stamp) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), stamp, FormatSettings::UsEnglish()).toStdString();
}

TDateTime Start() { return *EncodeDate(2050, 1, 1); }

// The window 22 to 4 and gaps of 30 to 120 minutes: the designed inputs.
GeneratorInputs Designed() {
    GeneratorInputs in;
    in.validateHourRange = true;
    in.validStartHour = 22;
    in.validEndHour = 4;
    in.minBetween = 30;
    in.maxBetween = 120;
    return in;
}

GeneratorInputs FixedGap(int minutes, bool validate, int start, int end) {
    GeneratorInputs in = Designed();
    in.minBetween = in.maxBetween = static_cast<std::int16_t>(minutes);
    in.validateHourRange = validate;
    in.validStartHour = static_cast<std::int16_t>(start);
    in.validEndHour = static_cast<std::int16_t>(end);
    return in;
}

std::vector<std::string> Stamps(const GeneratorInputs &in, int count, RandomSource &random, TDateTime stamp = Start()) {
    std::vector<std::string> stamps;
    for (int i = 0; i < count; ++i) {
        NextStamp(in, stamp, random);
        stamps.push_back(Text(stamp));
    }
    return stamps;
}

TEST(RandomGapSeconds, DrawsFromTheMinimumUpToBelowTheMaximum) {
    RandomSource random(0);
    // Draws with k = 90 * 60 from seed 0 are 0, 169, 4649, 1093.
    for (int expected : {0, 169, 4649, 1093})
        EXPECT_EQ(RandomGapSeconds(Designed(), random), 30 * 60 + expected);
    // Equal gaps: exactly the minimum, and the seed still advances.
    GeneratorInputs equal = Designed();
    equal.maxBetween = 30;
    const std::uint32_t before = random.Seed();
    EXPECT_EQ(RandomGapSeconds(equal, random), 30 * 60);
    EXPECT_NE(random.Seed(), before);
}

// The program's generator and a source of its own make the same sequence from one seed.
TEST(RandomGapSeconds, AnySourceFollowsTheOneRecurrence) {
    EngineStateGuard seed;
    SetRandSeed(777);
    RandomSource own(777);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(RandomGapSeconds(Designed(), ProgramRandom()), RandomGapSeconds(Designed(), own));
}

TEST(NextStamp, DesignedInputsFromSeedZeroFollowTheKnownDraws) {
    RandomSource random(0);
    const std::vector<std::string> expected = {"2050-01-01 00:30:00", "2050-01-01 01:02:49", "2050-01-01 02:50:18",
                                               "2050-01-01 03:38:31"};
    EXPECT_EQ(Stamps(Designed(), 4, random), expected);
}

TEST(NextStamp, DesignedInputsStayOrderedAndTheFirstStampFallsInItsRange) {
    for (std::uint32_t seed : {1u, 777u, 86399999u}) {
        RandomSource random(seed);
        const std::vector<std::string> stamps = Stamps(Designed(), 20, random);
        EXPECT_GE(stamps[0], "2050-01-01 00:30:00");
        EXPECT_LE(stamps[0], "2050-01-01 01:59:59");
        for (std::size_t i = 1; i < stamps.size(); ++i)
            EXPECT_LE(stamps[i - 1], stamps[i]);
    }
}

// Fixed gaps (minimum = maximum) make every stamp computable by hand.
struct FixedCase {
    const char *name;
    int gapMinutes;
    bool validate;
    int start, end;
    std::vector<std::string> expected;
};

void PrintTo(const FixedCase &c, std::ostream *os) { *os << c.name; }

class FixedGaps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedGaps, ProduceTheHandWorkedStamps) {
    const FixedCase &c = GetParam();
    RandomSource random(0);
    EXPECT_EQ(Stamps(FixedGap(c.gapMinutes, c.validate, c.start, c.end), static_cast<int>(c.expected.size()), random),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedGaps,
    ::testing::Values(
        // 04:30 overshoots the end of 22..4 by 30 minutes: 22:30 of the same date.
        FixedCase{"CarryOverPastMidnight",
                  270,
                  true,
                  22,
                  4,
                  {"2050-01-01 22:30:00", "2050-01-02 03:00:00", "2050-01-03 01:30:00"}},
        FixedCase{"CarryOver0558", 358, true, 22, 4, {"2050-01-01 23:58:00"}},
        // 16:40 carries 12 h 40 min past 22:00: 10:40 of the next date, outside, and stays.
        FixedCase{"ThousandMinutes", 1000, true, 22, 4, {"2050-01-02 10:40:00"}},
        // Within one day with no spread the fresh offset is 0: exactly the window start.
        FixedCase{"AfterTheEndMovesToNextStart", 1050, true, 8, 17, {"2050-01-02 08:00:00"}},
        FixedCase{"ZeroToTwentyThree", 1410, true, 0, 23, {"2050-01-02 00:00:00"}},
        FixedCase{"EqualStartAndEndNeverMove",
                  270,
                  true,
                  5,
                  5,
                  {"2050-01-01 04:30:00", "2050-01-01 09:00:00", "2050-01-01 13:30:00"}},
        FixedCase{"EqualZeroZeroNeverMove", 270, true, 0, 0, {"2050-01-01 04:30:00", "2050-01-01 09:00:00"}},
        // Exactly 17:00:00 compares above the stored end bound 17 * C24.
        FixedCase{"SeventeenHoursLandsAboveEnd", 1020, true, 8, 17, {"2050-01-02 08:00:00"}},
        // Exactly 09:00:00 compares equal to the stored bound and stays.
        FixedCase{"NineHoursStaysOnEnd", 540, true, 0, 9, {"2050-01-01 09:00:00"}},
        FixedCase{"ZeroGapRepeatsTheStamp", 0, true, 22, 4, {"2050-01-01 00:00:00", "2050-01-01 00:00:00"}},
        FixedCase{"ValidationOffIsTheRunningSum",
                  300,
                  false,
                  8,
                  17,
                  {"2050-01-01 05:00:00", "2050-01-01 10:00:00", "2050-01-01 15:00:00", "2050-01-01 20:00:00",
                   "2050-01-02 01:00:00"}}),
    [](const ::testing::TestParamInfo<FixedCase> &info) { return std::string(info.param.name); });

TEST(NextStamp, BeforeAWindowWithinOneDayMovesToItsStartPlusAFreshDraw) {
    // Gaps 30..120 from seed 0: 00:30 lies before 08:00; the first gap is dropped and the
    // second draw (169 s) is added to the window start.
    GeneratorInputs in = Designed();
    in.validStartHour = 8;
    in.validEndHour = 17;
    RandomSource random(0);
    EXPECT_EQ(Stamps(in, 1, random), std::vector<std::string>{"2050-01-01 08:02:49"});
    EXPECT_EQ(random.Seed(), 134775813u + 1u); // two draws from seed 0: seeds 1, then 134775813 + 1
}

TEST(NextStamp, PassingTheLastDateThrowsAndKeepsTheStamp) {
    const GeneratorInputs in = FixedGap(1440, false, 22, 4);
    TDateTime stamp = *EncodeDate(9999, 12, 30);
    RandomSource random(0);
    NextStamp(in, stamp, random);
    EXPECT_EQ(stamp, static_cast<double>(*EncodeDate(9999, 12, 31)));
    try {
        NextStamp(in, stamp, random);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), LastDateMessage());
        EXPECT_TRUE(e.message().contains(QStringLiteral("31 December 9999")));
    }
    EXPECT_EQ(stamp, static_cast<double>(*EncodeDate(9999, 12, 31)));
}

// A run's steps with the days of their gaps tabulated make the stamps of NextStamp, step for
// step: the gap and the fresh draw of a window within one day read from the table, a gap of
// exactly the maximum beyond it, and gaps too long to tabulate computed as NextStamp does.
TEST(StampSteps, TabulatedGapsMakeNextStampsStamps) {
    struct Case {
        const char *why;
        GeneratorInputs inputs;
    };
    GeneratorInputs longGaps = Designed();
    longGaps.minBetween = 100;
    longGaps.maxBetween = 2200; // 132,000 seconds: more than are tabulated
    GeneratorInputs wholeDay = Designed();
    wholeDay.validateHourRange = false;
    wholeDay.minBetween = 0;
    wholeDay.maxBetween = 1440;
    GeneratorInputs office = Designed();
    office.validStartHour = 8;
    office.validEndHour = 17;
    const Case cases[] = {
        {"the designed inputs", Designed()},
        {"a window within one day: fresh draws from the table", office},
        {"equal gaps: every gap is the maximum, one past the table", FixedGap(1020, true, 8, 17)},
        {"gaps of none", FixedGap(0, true, 22, 4)},
        {"no window, gaps up to a day", wholeDay},
        {"gaps too long to tabulate", longGaps},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const StampSteps tabulated(c.inputs, true);
        RandomSource ours(7), theirs(7);
        TDateTime stamp = Start(), expected = Start();
        for (int i = 0; i < 20000; ++i) {
            tabulated.Next(stamp, ours);
            NextStamp(c.inputs, expected, theirs);
            ASSERT_EQ(stamp, expected) << "stamp " << i;
        }
        EXPECT_EQ(ours.Seed(), theirs.Seed());
    }
}

// The step as it was made before a run's gaps and window tests were done in integers: the gap's
// days summed in Extended (AddDays) and the window's tests on the double's time of day (Moved).
// The reference of the test below; false where the stamp would pass the last date.
bool ReferenceStep(const GeneratorInputs &inputs, TDateTime &stamp, RandomSource &random) {
    TDateTime next = AddDays(stamp, SecondsToDays(RandomGapSeconds(inputs, random)));
    if (inputs.validateHourRange) {
        if (const std::optional<TDateTime> moved =
                StampSteps(inputs).Moved(next, random, [](Extended start) { return start; }))
            next = *moved;
    }
    if (!(next < kMaxDayNumber + 1.0))
        return false;
    stamp = next;
    return true;
}

// Tabulated runs on random settings against the reference step, bit for bit, with the error at
// the last date: seeds, windows within a day, past midnight, of no hours, with hours a settings
// file may hold out of 0-23; gaps of none, of odd minutes, equal, up to a day and beyond it,
// below zero and the wrong way round; starts anywhere from 0001 to 9999 (before 1899-12-30 the
// stamps are negative), in the first day, just below a power of two (the stamp then passes into
// the next binade, whose steps are worked out again) and in the last days of 9999.
TEST(StampSteps, TabulatedRunsMakeTheReferenceStampsOnRandomSettings) {
    std::mt19937 random(2027);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int crossings = 0;
    for (int run = 0; run < 1500; ++run) {
        GeneratorInputs in;
        in.validateHourRange = uniform(0, 4) != 0;
        const bool hostile = uniform(0, 9) == 0;
        in.validStartHour = static_cast<std::int16_t>(hostile ? uniform(-30, 60) : uniform(0, 23));
        in.validEndHour = static_cast<std::int16_t>(hostile ? uniform(-30, 60) : uniform(0, 23));
        switch (uniform(0, 5)) {
        case 0: in.minBetween = in.maxBetween = static_cast<std::int16_t>(uniform(0, 200)); break;
        case 1:
            in.minBetween = static_cast<std::int16_t>(uniform(0, 100));
            in.maxBetween = static_cast<std::int16_t>(in.minBetween + uniform(1, 1440 - in.minBetween));
            break;
        case 2: // a range beyond a day, or below zero, or a minimum below zero
            in.minBetween = static_cast<std::int16_t>(uniform(-20, 100));
            in.maxBetween = static_cast<std::int16_t>(uniform(-30, 3000));
            break;
        default:
            in.minBetween = static_cast<std::int16_t>(uniform(0, 60));
            in.maxBetween = static_cast<std::int16_t>(in.minBetween + uniform(1, 180));
        }
        TDateTime start = 0;
        switch (uniform(0, 4)) {
        case 0: start = uniform(kMinDayNumber, kMaxDayNumber) + SecondsToDays(uniform(0, 86399)); break;
        case 1: start = SecondsToDays(uniform(0, 86399)); break;
        case 2: start = std::ldexp(1.0, uniform(0, 21)) - uniform(1, 40) + SecondsToDays(uniform(0, 86399)); break;
        case 3: start = kMaxDayNumber - uniform(0, 60) + SecondsToDays(uniform(0, 86399)); break;
        default: start = uniform(1, 80000) + SecondsToDays(uniform(0, 86399));
        }
        SCOPED_TRACE(testing::Message() << "run " << run << ": window " << in.validateHourRange << ' '
                                        << in.validStartHour << '-' << in.validEndHour << ", gaps " << in.minBetween
                                        << '-' << in.maxBetween << ", from " << start);
        const auto seed = static_cast<std::uint32_t>(random());
        const StampSteps tabulated(in, true);
        RandomSource ours(seed), theirs(seed);
        TDateTime stamp = start, expected = start;
        for (int i = 0; i < 2000; ++i) {
            const bool made = ReferenceStep(in, expected, theirs);
            bool threw = false;
            try {
                tabulated.Next(stamp, ours);
            } catch (const Error &) {
                threw = true;
            }
            ASSERT_EQ(threw, !made) << "stamp " << i;
            if (threw)
                break;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(stamp), std::bit_cast<std::uint64_t>(expected)) << "stamp " << i;
            crossings += std::ilogb(stamp) != std::ilogb(start) && stamp > 0 && start > 0;
        }
    }
    // The table of settings reaches what it is there for.
    EXPECT_GT(crossings, 0);
}

// The carry of a window past midnight rounds the same in every binade: in one binade the low
// bits of the carried sum are the same for every stamp (the window's bounds decide them), so a
// rounding fault shows only for some bounds and binades. Every window past midnight with hours
// of 0-23, and many more bounds from the hours a settings file may hold (h / 24 beyond a day
// leaves a time of day a little off the hour's), in the binades of the days from 2^11 (1905)
// to 2^21 (7641), each from a stamp a little past the window's end, so that its gap of 37
// minutes carries it; against the reference step.
TEST(StampSteps, CarriesPastMidnightInEveryBinadeAsTheReference) {
    int carried = 0;
    for (int startHour = 0; startHour <= 1500; ++startHour) {
        for (int endHour = startHour % 24 == 0 ? 0 : startHour % 7; endHour <= 1500;
             endHour += startHour < 24 ? 1 : 37) {
            const GeneratorInputs in = FixedGap(37, true, startHour, endHour);
            const TDateTime end = TimeOfDay(static_cast<TDateTime>(endHour * C24));
            const TDateTime start = TimeOfDay(static_cast<TDateTime>(startHour * C24));
            if (!(end < start))
                continue;
            const StampSteps tabulated(in, true);
            for (int k = 11; k <= 21; ++k) {
                RandomSource ours(1), theirs(1);
                TDateTime stamp = AddDays(std::ldexp(1.0, k) + 1, end), expected = stamp;
                for (int i = 0; i < 2; ++i) {
                    const TDateTime before = expected;
                    ASSERT_TRUE(ReferenceStep(in, expected, theirs));
                    tabulated.Next(stamp, ours);
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(stamp), std::bit_cast<std::uint64_t>(expected))
                        << "window " << startHour << '-' << endHour << ", day 2^" << k << ", stamp " << i;
                    carried += AddDays(before, SecondsToDays(37 * 60)) != expected;
                }
            }
        }
    }
    EXPECT_GT(carried, 100000);
}

// A shift as a count of a binade's steps: to the nearest count, either sign, and none where it
// lies halfway between two counts (a whole count plus it would round by that count's parity) or
// too far below a step or above a double's spacing for the integer form. u is 2^-52 in the
// binade of 2^11.
TEST(StampSteps, CarryShiftStepsRoundToTheNearestCountAndDeclineHalfways) {
    const std::uint64_t binade = std::bit_cast<std::uint64_t>(0x1p11) & kBinadeBits;
    const struct {
        double days;
        std::int64_t steps;
    } cases[] = {
        {0x1.4p-52, 1},
        {0x1.cp-52, 2},
        {-0x1.cp-52, -2},
        {0x1.8p-52, StampSteps::kNoCarryShift},
        {-0x1.8p-52, StampSteps::kNoCarryShift},
        {0x1.4p-51, StampSteps::kNoCarryShift},
        {0x1p-40, 4096},
        {-0x1p-40, -4096},
        {0x1.fp-63, 0},
        {0x1p-64, StampSteps::kNoCarryShift},
        {0.5, std::int64_t{1} << 51},
        {-0.5, -(std::int64_t{1} << 51)},
        {1.0, StampSteps::kNoCarryShift},
        {0.0, StampSteps::kNoCarryShift},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StampSteps::CarryShiftSteps(binade, c.days), c.steps) << c.days;
    // An hour in the binade of 2^15 (2039 to 2079): the double 1/24 in steps of 2^-48.
    const std::uint64_t binade15 = std::bit_cast<std::uint64_t>(0x1p15) & kBinadeBits;
    const double hour = SecondsToDays(3600);
    EXPECT_EQ(StampSteps::CarryShiftSteps(binade15, -hour),
              -static_cast<std::int64_t>(std::nearbyintl(std::ldexp(static_cast<long double>(hour), 48))));
}

// The carry past midnight of a zoned run whose clock is shifted from the offset its stamps count
// in: the window's start is moved back by the shift before the overshoot is added, and the
// integer carry takes the shift as a count of steps. As without a shift, the low bits of the
// carried sum are the same for every reading of one binade, and whole minutes of shift leave
// them far from a tie, so the shifts are many odd seconds up to three hours either way (as a
// zone's local mean time from a run's offset), besides the whole and half hours;
// in every binade from 2^11 to 2^21, on its first days and on its last (where a moved start
// leaves it and the carry must decline), each from a reading a second past the window's end;
// against the window's move in extended precision with the same start.
TEST(StampSteps, CarriesAShiftedStartPastMidnightInEveryBinadeAsTheReference) {
    int carried = 0, leftBinade = 0;
    std::vector<int> shifts = {3600, -3600, 1800, -1800, 2700, 7200, -7200};
    for (int shift = 1; shift <= 3 * 3600; shift += 137) {
        shifts.push_back(shift);
        shifts.push_back(-shift);
    }
    for (int startHour = 1; startHour <= 1500; startHour += startHour < 24 ? 1 : 97) {
        for (int endHour = startHour % 24 == 0 ? 0 : startHour % 5; endHour <= 1500;
             endHour += startHour < 24 ? 1 : 41) {
            const GeneratorInputs in = FixedGap(37, true, startHour, endHour);
            const TDateTime end = TimeOfDay(static_cast<TDateTime>(endHour * C24));
            const TDateTime start = TimeOfDay(static_cast<TDateTime>(startHour * C24));
            if (!(end < start))
                continue;
            const StampSteps steps(in, true);
            for (int k = 11; k <= 21; ++k) {
                for (const double day : {std::ldexp(1.0, k), std::ldexp(1.0, k) + 1, std::ldexp(1.0, k + 1) - 1}) {
                    const TDateTime reading = AddDays(AddDays(day, end), SecondsToDays(1));
                    steps.Advanced(reading, 37 * 60); // the steps of reading's binade
                    for (const int shift : shifts) {
                        const TDateTime back = SecondsToDays(-shift);
                        RandomSource random(1);
                        const std::optional<TDateTime> expected =
                            steps.Moved(reading, random, [&](Extended at) { return at + Extended(back); });
                        const std::uint64_t binade = std::bit_cast<std::uint64_t>(reading) & kBinadeBits;
                        const std::int64_t startShift = StampSteps::CarryShiftSteps(binade, back);
                        leftBinade += expected && (std::bit_cast<std::uint64_t>(*expected) & kBinadeBits) != binade;
                        TDateTime got = 0;
                        if (startShift == StampSteps::kNoCarryShift ||
                            !steps.CarriedInIntegers(reading, got, startShift))
                            continue;
                        ASSERT_TRUE(expected.has_value())
                            << "window " << startHour << '-' << endHour << ", day " << day << ", shift " << shift;
                        ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(*expected))
                            << "window " << startHour << '-' << endHour << ", day " << day << ", shift " << shift
                            << ", a second past the end";
                        ++carried;
                    }
                }
            }
        }
    }
    EXPECT_GT(carried, 50000);
    EXPECT_GT(leftBinade, 100); // the carries that must be declined were asked for
}

} // namespace
