// SPDX-License-Identifier: Apache-2.0
// Rhythms: the texts of gap shapes and weekly rates, hand-worked single gaps, properties of long
// runs over fixed seeds (bounds, working time, and the probability-integral transform of every
// gap uniform by Kolmogorov-Smirnov), and the report's hourly shares against a long run.
#include "ParsedValues.h"
#include "RhythmValues.h"
#include "engine/program/Errors.h"
#include "engine/run/Rhythm.h"
#include "engine/run/RhythmReport.h"
#include "engine/run/RhythmRun.h"
#include "engine/run/RhythmSettings.h"
#include "engine/time/IsoReading.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace horalog;

namespace {

int Minute(int weekday, int hour, int minute = 0) { return weekday * kMinutesPerDay + hour * 60 + minute; }

// ---- Texts ----

TEST(RhythmTexts, GapShapesReadAndWriteBack) {
    struct Row {
        const char *text;
        GapShape shape;
        double mean, median, sigma;
        const char *written;
    } rows[] = {
        {"uniform", GapShape::Uniform, 0, 0, 0, "uniform"},
        {" Exponential ", GapShape::Exponential, 0, 0, 0, "exponential"}, // any case, blanks around
        {"exponential:45", GapShape::Exponential, 45, 0, 0, "exponential:45"},
        {"exponential:7.5", GapShape::Exponential, 7.5, 0, 0, "exponential:7.5"},
        {"lognormal:30:0.8", GapShape::Lognormal, 0, 30, 0.8, "lognormal:30:0.8"},
    };
    for (const Row &row : rows) {
        const GapDistribution gaps = Accepted(ParseGaps(QString::fromLatin1(row.text)));
        EXPECT_EQ(gaps.shape, row.shape) << row.text;
        EXPECT_EQ(gaps.mean, row.mean) << row.text;
        EXPECT_EQ(gaps.median, row.median) << row.text;
        EXPECT_EQ(gaps.sigma, row.sigma) << row.text;
        EXPECT_EQ(GapsText(gaps).toStdString(), row.written);
    }
}

TEST(RhythmTexts, GapShapesRefusedWithWhatIsAccepted) {
    for (const char *text : {"", "normal", "uniform:3", "exponential:", "exponential:abc", "exponential:1:2",
                             "lognormal:30", "lognormal:x:1", "exponential:inf", "exponential:nan"}) {
        const std::string fault = FaultOf(ParseGaps(QString::fromLatin1(text)));
        EXPECT_NE(fault.find("exponential:MEAN"), std::string::npos) << text << ": " << fault;
    }
    // A number of the right form but out of its range says which.
    EXPECT_NE(FaultOf(ParseGaps(u"exponential:0")).find("mean gap must be above 0"), std::string::npos);
    EXPECT_NE(FaultOf(ParseGaps(u"exponential:-5")).find("mean gap must be above 0"), std::string::npos);
    EXPECT_NE(FaultOf(ParseGaps(u"lognormal:0:1")).find("median gap must be above 0"), std::string::npos);
    EXPECT_NE(FaultOf(ParseGaps(u"lognormal:30:0")).find("sigma must be above 0"), std::string::npos);
    EXPECT_NE(FaultOf(ParseGaps(u"lognormal:30:11")).find("sigma must be above 0 and at most 10"), std::string::npos);
}

TEST(RhythmTexts, BusyRatesLandOnTheirMinutes) {
    const WeekRates rates = Accepted(ParseBusy(u"mon-fri 09:00-12:00 x3, 13:00-17:00 x2; sat,sun x0.5"));
    // An hour below 10 may be written with one digit, as the schedule's hours take it.
    EXPECT_TRUE(Accepted(ParseBusy(u"mon-fri 9:00-12:00 x3, 13:00-17:00 x2; sat,sun x0.5")) == rates);
    struct Row {
        int minute;
        double rate;
        const char *why;
    } rows[] = {
        {Minute(0, 8, 59), 1, "before the first range: nothing said"},
        {Minute(0, 9), 3, "a range starts on its first minute"},
        {Minute(0, 11, 59), 3, "its last minute"},
        {Minute(0, 12), 1, "the end is the first minute outside"},
        {Minute(4, 16, 59), 2, "Friday has the group's ranges too"},
        {Minute(5, 0), 0.5, "Saturday's whole day"},
        {Minute(6, 23, 59), 0.5, "Sunday's last minute"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(rates.At(row.minute), row.rate) << row.why;
    EXPECT_EQ(rates.Steady(Minute(0, 9)), 180) << "3 h at x3 from 09:00";
    EXPECT_EQ(rates.Steady(Minute(4, 17)), 7 * 60) << "Friday 17:00 to Saturday's x0.5";
    EXPECT_EQ(rates.Steady(Minute(6, 0)), 24 * 60) << "Sunday's x0.5 to Monday's 1";
    EXPECT_EQ(Accepted(ParseBusy(u"mon 09:00-10:00 x3")).Steady(Minute(6, 0)), 24 * 60 + 9 * 60)
        << "Sunday round the week to Monday 09:00";
    EXPECT_EQ(Accepted(ParseBusy(u"x2")).Steady(123), kMinutesPerWeek) << "one rate all week";
}

TEST(RhythmTexts, BusyRangesPastMidnightAndOverDayRates) {
    // Sunday's night range runs into Monday and wraps the week; Tuesday's ranges beat its day rate.
    const WeekRates rates = Accepted(ParseBusy(u"sun 22:00-02:00 x4; tue x0.2, 10:00-11:00 x5"));
    EXPECT_EQ(rates.At(Minute(6, 23)), 4);
    EXPECT_EQ(rates.At(Minute(0, 1, 59)), 4);
    EXPECT_EQ(rates.At(Minute(0, 2)), 1);
    EXPECT_EQ(rates.At(Minute(1, 9)), 0.2);
    EXPECT_EQ(rates.At(Minute(1, 10)), 5);
    EXPECT_EQ(rates.At(Minute(1, 11)), 0.2);
}

TEST(RhythmTexts, BusyRefusedWithOneLine) {
    struct Row {
        const char *text;
        const char *says;
    } rows[] = {
        {"", "no rates given"},
        {"mon-fri 09:00-12:00", "is not a range of hours with a rate"},
        {"mon-fri 09:00-12:00 3", "is not a range of hours with a rate"},
        {"mon-fri 9-12 x3", "is not a range of hours with a rate"},
        {"mon-fri 09:00-12:00 x0", "a rate is from 0.01 to 100"},
        {"mon-fri 09:00-12:00 x101", "a rate is from 0.01 to 100"},
        {"mon-fri 09:00-12:00 x3, 11:00-13:00 x2", "overlaps another range"},
        {"sun 22:00-02:00 x2; mon 01:00-03:00 x3", "overlaps another range"},
        {"mon x2; mon-tue x3", "Monday is named in two groups"},
        {"moon 09:00-10:00 x2", "is not a set of weekdays"},
        {"0000000 x2", "names no weekday"},
        {"mon x2, x3", "gives the whole day two rates"},
        {"mon", "gives no rate"},
        {"x2;", "an empty group"},
    };
    for (const Row &row : rows) {
        const std::string fault = FaultOf(ParseBusy(QString::fromLatin1(row.text)));
        EXPECT_NE(fault.find(row.says), std::string::npos) << row.text << ": " << fault;
        EXPECT_EQ(fault.find('\n'), std::string::npos) << row.text;
    }
}

TEST(RhythmTexts, RatesCombineWithExponentialOnly) {
    EXPECT_TRUE(RhythmFault(MakeRhythm("exponential", "x2")).isEmpty());
    for (const char *gaps : {"uniform", "lognormal:30:1"}) {
        const QString fault = RhythmFault(MakeRhythm(gaps, "x2"));
        EXPECT_TRUE(fault.contains(u"exponential gaps only")) << fault.toStdString();
    }
}

// ---- Single gaps, worked by hand ----

// Every day working, the whole day: gaps counted in plain time.
Schedule WholeWeek() {
    Schedule schedule;
    schedule.days.fill(true);
    schedule.hours.fill({DailyRange{0, kMinutesPerDay}});
    return schedule;
}

TEST(RhythmGaps, HandWorkedSingleGaps) {
    // 2050-01-03 is a Monday.
    struct Row {
        const char *why;
        Schedule schedule;
        GeneratorInputs inputs;
        const char *gaps;
        const char *busy;
        const char *from;
        double gapMinutes; // a working gap whose probability is worked out below
        double probability;
    } rows[] = {
        // Rate 1 for 30 min, x3 for 60 min, then 1 again: L(g) = g/60 up to 30 min, then
        // 0.5 + 3 (g - 30)/60; L(40) = 1, L(90) = 3.5, L(120) = 4, so F(40) = (1 - e^-1) / (1 - e^-4).
        {"a rate change inside the gap", WholeWeek(), Gaps(0, 120), "exponential:60", "mon 10:00-11:00 x3",
         "2050-01-03T09:30:00", 40, -std::expm1(-1.0) / -std::expm1(-4.0)},
        // Monday 16:30-17:00 at rate 1 (L = 0.5), Tuesday closed, Wednesday 09:00-10:00 at x2
        // (L = 2.5 at 90 working minutes), then rate 1 to 120 (L = 3); 60 working minutes end on
        // Wednesday at 09:30 with L = 1.5, so F = (1 - e^-1.5) / (1 - e^-3).
        {"a gap across a closed day", Make("mon-fri", "09:00-17:00", "2050-01-04"), Gaps(0, 120), "exponential:60",
         "wed 09:00-10:00 x2", "2050-01-03T16:30:00", 60, -std::expm1(-1.5) / -std::expm1(-3.0)},
        // Bounds 30 to 120 at a steady rate: F(g) = (1 - e^-(g-30)/m) / (1 - e^-90/m), m = 75.
        {"truncated to the bounds", WholeWeek(), Gaps(30, 120), "exponential", nullptr, "2050-01-03T00:00:00", 60,
         -std::expm1(-30.0 / 75) / -std::expm1(-90.0 / 75)},
        // The median of 60 and sigma 1, bounded by 0 and 120: F(60) = 0.5 / Phi(ln 2).
        {"log-normal bounded above", WholeWeek(), Gaps(0, 120), "lognormal:60:1", nullptr, "2050-01-03T00:00:00", 60,
         0.5 / NormalCdf(std::log(2.0))},
    };
    for (Row &row : rows) {
        const Rhythm rhythm = MakeRhythm(row.gaps, row.busy);
        const WorkingTime time(row.schedule);
        GapDraw draw(row.inputs, rhythm, time);
        const std::int64_t t = SecondsAt(row.from);
        EXPECT_NEAR(draw.Probability(t, row.gapMinutes * 60), row.probability, 1e-12) << row.why;
        // The draw inverts it: just above that probability the gap is that many minutes.
        EXPECT_EQ(draw.GapAt(t, row.probability + 1e-9), static_cast<std::int64_t>(row.gapMinutes * 60)) << row.why;
        EXPECT_EQ(draw.GapAt(t, row.probability - 1e-9), static_cast<std::int64_t>(row.gapMinutes * 60) - 1) << row.why;
    }
}

TEST(RhythmGaps, TheClosedDayIsSkippedByTheCursor) {
    // The 60 working minutes after Monday 16:30 with Tuesday closed end on Wednesday at 09:30.
    const Schedule schedule = Make("mon-fri", "09:00-17:00", "2050-01-04");
    const WorkingTime time(schedule);
    ScheduleCursor cursor(time, StampFromSeconds(SecondsAt("2050-01-03T16:30:00")));
    ASSERT_TRUE(cursor.Advance(3600));
    EXPECT_EQ(cursor.Seconds(), SecondsAt("2050-01-05T09:30:00"));
}

TEST(RhythmGaps, GapsAtTheBounds) {
    const WorkingTime time(WholeWeek());
    const std::int64_t t = SecondsAt("2050-01-03T00:00:00");
    struct Row {
        const char *gaps;
        const char *busy;
        std::int64_t greatest; // the draw of a probability next to 1
    } shapes[] = {
        {"exponential", nullptr, 7199},
        {"lognormal:60:0.5", nullptr, 7199},
        // A mean of 3 s at x100: the mass above the minimum falls off so fast that the draw
        // next to 1 is only 27.6 means (83 s) above it.
        {"exponential:5", "x100", 1800 + 82},
    };
    for (const Row &shape : shapes) {
        GapDraw draw(Gaps(30, 120), MakeRhythm(shape.gaps, shape.busy), time);
        EXPECT_EQ(draw.GapAt(t, 1e-12), 1800) << shape.gaps << ": the least draw is the minimum";
        EXPECT_EQ(draw.GapAt(t, 1 - 1e-12), shape.greatest) << shape.gaps;
        GapDraw fixed(Gaps(45, 45), MakeRhythm(shape.gaps, shape.busy), time);
        EXPECT_EQ(fixed.GapAt(t, 0.5), 2700) << shape.gaps << ": equal bounds give the gap itself";
    }
    // Far in a tail, where the normal's masses underflow, the draw stays inside and spreads.
    GapDraw tail(Gaps(1000, 2000), MakeRhythm("lognormal:1:0.1"), time);
    EXPECT_EQ(tail.GapAt(t, 1e-9), 60000);
    EXPECT_GT(tail.GapAt(t, 0.999999), 60000);
    EXPECT_LT(tail.GapAt(t, 0.999999), 120000);
}

TEST(RhythmGaps, NormalQuantileInvertsTheDistribution) {
    for (const double p : {1e-300, 1e-20, 1e-5, 0.02, 0.3, 0.5, 0.7, 0.98, 1 - 1e-5, 1 - 1e-12}) {
        const double z = NormalQuantile(p);
        const double back = p > 0.5 ? 1 - 0.5 * std::erfc(z / std::sqrt(2.0)) : NormalCdf(z);
        EXPECT_NEAR(back / p, 1, 1e-12) << p;
    }
}

// ---- Properties of long runs ----

// The Kolmogorov-Smirnov p-value of values against the uniform distribution on [0, 1].
double UniformKsPValue(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const double n = static_cast<double>(values.size());
    double d = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        d = std::max({d, (static_cast<double>(i) + 1) / n - values[i], values[i] - static_cast<double>(i) / n});
    const double lambda = (std::sqrt(n) + 0.12 + 0.11 / std::sqrt(n)) * d;
    double p = 0;
    for (int k = 1; k <= 100; ++k)
        p += 2 * ((k % 2) ? 1 : -1) * std::exp(-2.0 * k * k * lambda * lambda);
    return std::clamp(p, 0.0, 1.0);
}

struct Configuration {
    const char *why;
    Schedule schedule;
    GeneratorInputs inputs;
    const char *gaps;
    const char *busy;
    const char *zone = nullptr; // the run's zone, whose clock the hours are; none without
    const char *start = "2050-01-03T00:00:00";
};

// Whether a clock reading lies in the schedule's hours, worked out from the schedule alone:
// a range of its day, or one of the day before that runs past midnight.
bool InScheduledHours(const Schedule &schedule, std::int64_t reading) {
    const std::int32_t day = DayOfSeconds(reading);
    const std::int64_t second = reading - std::int64_t{day} * kSecondsPerDay;
    for (const auto &[on, since] : {std::pair{day, second}, std::pair{day - 1, second + kSecondsPerDay}}) {
        const int weekday = WeekdayIndex(on);
        if (!schedule.days[weekday] || schedule.closed.Contains(on))
            continue;
        for (const DailyRange &range : schedule.hours[weekday])
            if (range.start * 60 <= since && since < range.EndFromItsDay() * 60)
                return true;
    }
    return false;
}

// The gaps of a run of count stamps from 2050-01-03, seeded: for each, whether it kept its
// bounds and landed in working time, and its randomized probability-integral transform (a gap
// of whole seconds g stands for the continuous gaps of [g, g + 1), over which the transform is
// spread evenly by a second generator, so that it is exactly uniform when the draw is right).
// In a zone the gaps are elapsed working time between instants, and each stamp shows the
// zone's reading of its instant, which must lie in the schedule's hours on that clock.
struct RunCheck {
    std::uint64_t outOfBounds = 0;
    std::uint64_t outsideWorkingTime = 0;
    std::uint64_t outsideLocalHours = 0;
    std::uint64_t offsetsSeen = 0; // the changes of the zone's offset the run went through
    std::vector<double> transformed;
};

RunCheck CheckRun(const Configuration &c, std::uint32_t seed, std::uint64_t count) {
    const std::optional<ZoneRules> rules =
        c.zone ? ZoneRules::Named(QString::fromLatin1(c.zone)) : std::optional<ZoneRules>();
    EXPECT_EQ(rules.has_value(), c.zone != nullptr);
    const RunZone zone{rules ? &*rules : nullptr, false};
    const WorkingTime time(c.schedule, rules ? &zone : nullptr);
    const Rhythm rhythm = MakeRhythm(c.gaps, c.busy);
    GapDraw draw(c.inputs, rhythm, time);
    GapDraw judge(c.inputs, rhythm, time);
    ScheduleCursor cursor(time, StampFromSeconds(SecondsAt(c.start)));
    int lastOffset = rules ? rules->OffsetAt(cursor.Seconds()) : 0;
    RandomSource random(seed);
    std::mt19937_64 spread(seed);
    std::uniform_real_distribution<double> within(0, 1);
    RunCheck check;
    const std::int64_t low = c.inputs.minBetween * 60;
    const std::int64_t high = std::max<std::int64_t>(low, c.inputs.maxBetween * 60 - 1);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::int64_t t = cursor.Seconds();
        const std::int64_t gap = draw.Gap(t, random);
        check.outOfBounds += gap < low || gap > high;
        const std::optional<TDateTime> next = cursor.Advance(gap);
        if (!next)
            break;
        const std::int64_t s = cursor.Seconds();
        const std::int64_t reading = rules ? rules->ReadingAt(s) : s;
        EXPECT_EQ(StampSeconds(*next), reading);
        EXPECT_EQ(time.SecondsBetween(t, s), gap);
        const std::optional<WorkingTime::Range> range = time.FirstEndingAfter(s, kSecondsLimit);
        check.outsideWorkingTime += !range || WorkingTime::Start(*range) > s;
        check.outsideLocalHours += !InScheduledHours(c.schedule, reading);
        if (rules) {
            check.offsetsSeen += rules->OffsetAt(s) != lastOffset;
            lastOffset = rules->OffsetAt(s);
        }
        if (c.inputs.maxBetween > c.inputs.minBetween) {
            const double from = judge.Probability(t, static_cast<double>(gap));
            const double to = judge.Probability(t, static_cast<double>(gap) + 1);
            check.transformed.push_back(from + within(spread) * (to - from));
        }
    }
    return check;
}

std::vector<Configuration> Configurations() {
    GeneratorInputs window = Gaps(30, 120);
    window.validateHourRange = true;
    window.validStartHour = 22;
    window.validEndHour = 4;
    return {
        {"exponential in the window 22 to 4", RhythmSchedule(window), window, "exponential", nullptr},
        {"busy office hours", Make("mon-fri", "09:00-12:00,13:00-17:00", "2050-01-06"), Gaps(5, 90), "exponential:30",
         "mon-thu 09:00-10:00 x0.01, 10:00-12:00 x3, 13:00-17:00 x2; fri x0.5"},
        {"busy past midnight, rates at both ends", Make("all", "20:00-04:00"), Gaps(0, 240), "exponential:60",
         "mon-fri 22:00-02:00 x100; sat,sun x0.01"},
        {"log-normal in a narrow band", Make("mon-sat", "08:00-18:00"), Gaps(20, 25), "lognormal:30:0.8", nullptr},
        {"log-normal, wide", WholeWeek(), Gaps(0, 1440), "lognormal:20:1.5", nullptr},
        // In zones, from weeks that hold a change of the clocks: the hours and rates are the
        // zone's clock (Berlin's changes of 2050 fall on Sundays at 02:00 and 03:00).
        {"busy office hours in Berlin", Make("mon-fri", "09:00-12:00,13:00-17:00"), Gaps(5, 90), "exponential:30",
         "mon-thu 09:00-10:00 x0.01, 10:00-12:00 x3, 13:00-17:00 x2; fri x0.5", "Europe/Berlin", "2050-03-21T00:00:00"},
        {"busy nights over Berlin's changes", Make("all", "00:00-06:00"), Gaps(1, 120), "exponential:20",
         "sun 01:00-02:00 x0.2, 02:00-03:00 x8, 03:00-04:00 x5", "Europe/Berlin", "2050-03-20T00:00:00"},
        {"log-normal in the window 22 to 4 in Berlin", RhythmSchedule(window), window, "lognormal:30:0.8", nullptr,
         "Europe/Berlin", "2050-03-20T00:00:00"},
        {"Lord Howe's half-hour changes", Make("all", "01:00-03:00"), Gaps(1, 60), "exponential:15",
         "sun 01:30-02:30 x3", "Australia/Lord_Howe", "2050-03-27T00:00:00"},
    };
}

TEST(RhythmRuns, EveryGapWithinItsBoundsAndEveryStampInWorkingTime) {
    for (const Configuration &c : Configurations()) {
        for (std::uint32_t seed : {1u, 77u, 4242u}) {
            const RunCheck check = CheckRun(c, seed, 20000);
            EXPECT_EQ(check.outOfBounds, 0u) << c.why << ", seed " << seed;
            EXPECT_EQ(check.outsideWorkingTime, 0u) << c.why << ", seed " << seed;
            EXPECT_EQ(check.outsideLocalHours, 0u) << c.why << ", seed " << seed;
            if (c.zone) {
                EXPECT_GE(check.offsetsSeen, 2u) << c.why << ": the run passes changes of the clocks";
            }
        }
    }
}

TEST(RhythmRuns, TheTransformedGapsAreUniform) {
    // 100,000 gaps a configuration, fixed seeds: the test never flickers.
    for (const Configuration &c : Configurations()) {
        const RunCheck check = CheckRun(c, 2026, 100000);
        ASSERT_EQ(check.transformed.size(), 100000u) << c.why;
        const double p = UniformKsPValue(check.transformed);
        EXPECT_GT(p, 0.001) << c.why;
        RecordProperty(c.why, std::to_string(p));
    }
}

TEST(RhythmRuns, TheTestSeesAWrongDistribution) {
    // Gaps drawn from exponential:30 judged as exponential:40 fail the same test.
    const WorkingTime time(WholeWeek());
    GapDraw draw(Gaps(0, 120), MakeRhythm("exponential:30"), time);
    GapDraw judge(Gaps(0, 120), MakeRhythm("exponential:40"), time);
    RandomSource random(2026);
    std::vector<double> transformed;
    for (int i = 0; i < 100000; ++i)
        transformed.push_back(judge.Probability(0, draw.Gap(0, random) + 0.5));
    EXPECT_LT(UniformKsPValue(transformed), 1e-6);
}

// The nights of Berlin's changes of 2050, drawn again and again from their midnight: the
// transformed gaps of the hours around each change are uniform too, so the pieces that end
// where the clocks change are drawn as they are judged.
TEST(RhythmRuns, TheTransformedGapsAreUniformOnTheNightsOfTheChanges) {
    const ZoneRules berlin = *ZoneRules::Named(QStringLiteral("Europe/Berlin"));
    const RunZone zone{&berlin, false};
    const Schedule nights = Make("all", "00:00-06:00");
    const WorkingTime time(nights, &zone);
    const GeneratorInputs inputs = Gaps(1, 90);
    const Rhythm rhythm = MakeRhythm("exponential:15", "sun 01:00-02:00 x0.3, 02:00-03:00 x6, 03:00-04:00 x3");
    for (const char *night : {"2050-03-27", "2050-10-30"}) {
        const TDateTime midnight = StampFromSeconds(SecondsAt((std::string(night) + "T00:00:00").c_str()));
        const std::int64_t dawn = berlin.FirstInstantReaching(SecondsAt((std::string(night) + "T06:00:00").c_str()));
        GapDraw draw(inputs, rhythm, time);
        GapDraw judge(inputs, rhythm, time);
        std::mt19937_64 spread(7);
        std::uniform_real_distribution<double> within(0, 1);
        std::vector<double> transformed;
        for (std::uint32_t seed = 1; transformed.size() < 100000; ++seed) {
            ScheduleCursor cursor(time, midnight);
            RandomSource random(seed);
            while (cursor.Seconds() < dawn) {
                const std::int64_t t = cursor.Seconds();
                const std::int64_t gap = draw.Gap(t, random);
                ASSERT_TRUE(cursor.Advance(gap));
                const double from = judge.Probability(t, static_cast<double>(gap));
                const double to = judge.Probability(t, static_cast<double>(gap) + 1);
                transformed.push_back(from + within(spread) * (to - from));
            }
        }
        const double p = UniformKsPValue(transformed);
        EXPECT_GT(p, 0.001) << night;
        RecordProperty(night, std::to_string(p));
    }
}

// Hand-worked gaps in Berlin: the rates are the zone's clock, whether the stamps are shown in
// it or in UTC, and the working time is the time that elapses in the local hours.
TEST(RhythmGaps, HandWorkedGapsInAZone) {
    const ZoneRules berlin = *ZoneRules::Named(QStringLiteral("Europe/Berlin"));
    struct Row {
        const char *why;
        Schedule schedule;
        const char *busy;
        const char *fromUtc; // the instant of the stamp before the gap, in UTC
        double gapMinutes;
        double probability;
    } rows[] = {
        // 01:50 CET: 10 min at x2 (L = 1/3), the clocks jump to 03:00, 60 min at x4 (L = 13/3
        // at 70 min), then rate 1 (L = 31/6 at 120 min); L(40) = 7/3.
        {"the spring jump inside the gap", WholeWeek(), "sun 01:00-02:00 x2, 03:00-04:00 x4", "2050-03-27T00:50:00", 40,
         -std::expm1(-7.0 / 3) / -std::expm1(-31.0 / 6)},
        // 01:30 CEST: 30 min at x1 (L = 0.5), then the hour 02:00-03:00 twice at x3 (L = 6.5 at
        // 150 min): at 120 min L = 5; L(60) = 2.
        {"the autumn hour lived twice", WholeWeek(), "sun 02:00-03:00 x3", "2050-10-29T23:30:00", 60,
         -std::expm1(-2.0) / -std::expm1(-5.0)},
        // Working time 01:00-04:00 on the spring night holds two hours: 60 min at x1 from
        // 01:00 CET, then 03:00-04:00 CEST at x3 (L = 4 at 120 min); L(90) = 2.5.
        {"working time on the night of the jump", Make("sun", "01:00-04:00"), "sun 03:00-04:00 x3",
         "2050-03-27T00:00:00", 90, -std::expm1(-2.5) / -std::expm1(-4.0)},
    };
    for (const Row &row : rows) {
        for (const bool utc : {false, true}) {
            const RunZone zone{&berlin, utc};
            const WorkingTime time(row.schedule, &zone);
            GapDraw draw(Gaps(0, 120), MakeRhythm("exponential:60", row.busy), time);
            const std::int64_t t = SecondsAt(row.fromUtc);
            EXPECT_NEAR(draw.Probability(t, row.gapMinutes * 60), row.probability, 1e-12) << row.why << ", utc " << utc;
            EXPECT_EQ(draw.GapAt(t, row.probability + 1e-9), static_cast<std::int64_t>(row.gapMinutes * 60)) << row.why;
        }
    }
}

// ---- The report against long runs ----

TEST(RhythmReportTest, HourlySharesAgreeWithALongRun) {
    const Schedule schedule = Make("mon-fri", "08:00-12:00,13:00-18:00");
    const GeneratorInputs inputs = Gaps(2, 40);
    const Rhythm rhythm = MakeRhythm("exponential:12", "mon-thu 09:00-11:00 x4, 16:00-18:00 x0.3; fri x0.5");
    const TDateTime start = StampFromSeconds(SecondsAt("2050-01-03T00:00:00"));
    const RhythmReport report = ExplainRhythm(inputs, &schedule, rhythm, start);
    ASSERT_EQ(report.simulatedStamps, 0u) << "worked out, not tallied";
    ASSERT_TRUE(std::isfinite(report.stampsPerWeek) && report.stampsPerWeek > 0) << report.stampsPerWeek;
    EXPECT_EQ(report.workingMinutesPerWeek, 5 * 9 * 60);

    std::array<double, kHoursPerWeek> tally{};
    const WorkingTime time(schedule);
    ScheduleCursor cursor(time, start, std::nullopt, true);
    GapDraw draw(inputs, rhythm, time);
    RandomSource random(31);
    constexpr int kStamps = 1000000;
    for (int i = 0; i < kStamps; ++i) {
        ASSERT_TRUE(NextScheduledStamp(draw, cursor, random));
        const std::int64_t s = cursor.Seconds();
        const std::int32_t day = DayOfSeconds(s);
        tally[static_cast<std::size_t>(WeekdayIndex(day) * 24 + (s - std::int64_t{day} * kSecondsPerDay) / 3600)] += 1;
    }
    double worst = 0;
    for (int hour = 0; hour < kHoursPerWeek; ++hour) {
        const double expected = report.stampsPerHour[static_cast<std::size_t>(hour)] / report.stampsPerWeek;
        const double seen = tally[static_cast<std::size_t>(hour)] / kStamps;
        worst = std::max(worst, std::abs(expected - seen));
    }
    EXPECT_LT(worst, 0.01) << "1 percentage point";
    RecordProperty("worst_hourly_share_difference", std::to_string(worst));
    // The stamps a week: the run's own count over its weeks.
    const double weeks = static_cast<double>(cursor.Seconds() - SecondsAt("2050-01-03T00:00:00")) / (7 * 86400.0);
    EXPECT_NEAR(kStamps / weeks / report.stampsPerWeek, 1, 0.005);
}

// Rates whose text passes the length of one value would be read back cut: after a whole range,
// as other rates. Monday's one-minute ranges, 16 characters each after the first's 18, and the
// last rate's decimals, make texts of exactly 1023 and 1024 characters.
TEST(RhythmSettings, RatesTooLongForOneValueAreRefused) {
    const auto rates = [](qsizetype length) {
        QString text = QStringLiteral("mon 00:00-00:01 x2");
        for (int minute = 2; text.size() + 16 <= length - 2; minute += 2)
            text += QStringLiteral(", %1:%2-%1:%3 x2")
                        .arg(minute / 60, 2, 10, QLatin1Char('0'))
                        .arg(minute % 60, 2, 10, QLatin1Char('0'))
                        .arg(minute % 60 + 1, 2, 10, QLatin1Char('0'));
        text += u'.';
        text += QString(length - text.size(), u'0');
        Rhythm rhythm;
        rhythm.gaps.shape = GapShape::Exponential;
        rhythm.busy = Accepted(ParseBusy(text));
        return rhythm;
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("horalog.INI"));
    const Rhythm longest = rates(1023);
    ASSERT_EQ(longest.busy->Text().size(), 1023);
    {
        ProfileFile file(path);
        WriteRhythmSettings(file, longest);
    }
    const RhythmSettingsRead read = ReadRhythmSettings(ProfileFile(path));
    EXPECT_EQ(read.fault.toStdString(), "");
    EXPECT_EQ(read.value, longest) << "the longest rates a value holds read back whole";

    const Rhythm tooLong = rates(1024);
    ASSERT_EQ(tooLong.busy->Text().size(), 1024);
    ProfileFile file(dir.filePath(QStringLiteral("new.INI")));
    try {
        WriteRhythmSettings(file, tooLong);
        ADD_FAILURE() << "rates of 1024 characters were written";
    } catch (const Error &error) {
        EXPECT_EQ(error.message().toStdString(),
                  "[Rhythm] Busy: the rates take more than 1023 characters; give fewer ranges");
    }
    EXPECT_FALSE(file.ReadValue(kSectionRhythm, "Gaps")) << "nothing of the section is written";
}

} // namespace
