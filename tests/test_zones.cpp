// SPDX-License-Identifier: Apache-2.0
// Stamps in a time zone: hand-worked runs across changes of the clocks (each row says why),
// the schedule's working time on the zone's clock, a zone of one offset against the run
// without a zone, every change of every zone from 1970 to 2037 against QTimeZone, and the
// changes that repeat every 400 years to the last year against QTimeZone.
#include "engine/run/StampRun.h"
#include "engine/run/ZonedSteps.h"
#include "engine/schedule/WorkingTime.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <QDateTime>

#include "Zones.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <random>
#include <string>
#include <vector>

using namespace horalog;

namespace {

// A stamp as RFC 3339 writes it: its reading and its offset.
std::string Text(TDateTime shown, int offset) {
    const char sign = offset < 0 ? '-' : '+';
    const int minutes = std::abs(offset) / 60;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", sign, minutes / 60, minutes % 60);
    QString text = IsoStampText(StampSeconds(shown));
    if (!text.contains(u'T'))
        text += QStringLiteral("T00:00:00");
    return text.toStdString() + zone;
}

GeneratorInputs Inputs(int minMinutes, int maxMinutes, std::optional<std::pair<int, int>> window = std::nullopt) {
    GeneratorInputs inputs;
    inputs.minBetween = static_cast<std::int16_t>(minMinutes);
    inputs.maxBetween = static_cast<std::int16_t>(maxMinutes);
    inputs.validateHourRange = window.has_value();
    if (window) {
        inputs.validStartHour = static_cast<std::int16_t>(window->first);
        inputs.validEndHour = static_cast<std::int16_t>(window->second);
    }
    return inputs;
}

// count stamps of a run in zone from the first instant of a date.
std::vector<std::string> ZonedRunOf(const ZoneRules &zone, const GeneratorInputs &inputs, Date start, int count,
                                    bool utc = false) {
    const RunZone runZone{&zone, utc};
    const TDateTime startReading = *EncodeDate(start);
    ZonedSteps steps(inputs, runZone, startReading, StartInstant(zone, startReading));
    RandomSource random(1);
    std::vector<std::string> stamps;
    for (int i = 0; i < count; ++i) {
        steps.Next(random);
        stamps.push_back(Text(steps.Shown(), steps.Reading().offset));
    }
    return stamps;
}

struct HandWorked {
    const char *why;
    const char *zone;
    GeneratorInputs inputs;
    Date start;
    std::vector<std::string> stamps;
};

TEST(Zones, HandWorkedRunsAcrossChangesOfTheClocks) {
    const HandWorked rows[] = {
        {"Berlin, 27 March 2050, window 22-4: 01:40 + 50 min is 02:30, which the clocks jump over, so "
         "the elapsed 50 min end at 03:30 CEST; 04:20 is 20 min past the window, carried to 22:20",
         "Europe/Berlin",
         Inputs(50, 50, {{22, 4}}),
         {2050, 3, 27},
         {"2050-03-27T00:50:00+01:00", "2050-03-27T01:40:00+01:00", "2050-03-27T03:30:00+02:00",
          "2050-03-27T22:20:00+02:00", "2050-03-27T23:10:00+02:00", "2050-03-28T00:00:00+02:00"}},
        {"Berlin, 30 October 2050, window 22-4: 02:45 CEST + 55 min is 02:40 CET, the hour shown twice; "
         "the instants go on, 04:30 CET is carried to 22:30",
         "Europe/Berlin",
         Inputs(55, 55, {{22, 4}}),
         {2050, 10, 30},
         {"2050-10-30T00:55:00+02:00", "2050-10-30T01:50:00+02:00", "2050-10-30T02:45:00+02:00",
          "2050-10-30T02:40:00+01:00", "2050-10-30T03:35:00+01:00", "2050-10-30T22:30:00+01:00",
          "2050-10-30T23:25:00+01:00", "2050-10-31T00:20:00+01:00"}},
        {"New York, 13 March 2050, window 2-20: 01:30 lies before the window, whose start 02:00 does not "
         "exist that day, so the stamp goes to the first instant after the jump, 03:00 EDT",
         "America/New_York",
         Inputs(90, 90, {{2, 20}}),
         {2050, 3, 13},
         {"2050-03-13T03:00:00-04:00", "2050-03-13T04:30:00-04:00", "2050-03-13T06:00:00-04:00"}},
        {"Lord Howe, 2 October 2050: the clocks go from 02:00 to 02:30, so 50 min after 01:40 is 03:00",
         "Australia/Lord_Howe",
         Inputs(50, 50),
         {2050, 10, 2},
         {"2050-10-02T00:50:00+10:30", "2050-10-02T01:40:00+10:30", "2050-10-02T03:00:00+11:00",
          "2050-10-02T03:50:00+11:00"}},
        {"Apia skipped 30 December 2011: a stamp after the window of the 29th moves to the next day's "
         "08:00, which does not exist, so to the first instant after the jump, 31 December 00:00",
         "Pacific/Apia",
         Inputs(600, 600, {{8, 17}}),
         {2011, 12, 29},
         {"2011-12-29T10:00:00-10:00", "2011-12-31T00:00:00+14:00", "2011-12-31T10:00:00+14:00",
          "2012-01-01T08:00:00+14:00"}},
        {"Sao Paulo, 4 November 2018 had no midnight: the start date means its first instant, 01:00",
         "America/Sao_Paulo",
         Inputs(30, 30),
         {2018, 11, 4},
         {"2018-11-04T01:30:00-02:00", "2018-11-04T02:00:00-02:00"}},
        {"Dublin keeps GMT as its negative daylight saving in the database; the offsets are still +1 "
         "in summer and 0 in winter, and 01:40 IST + 50 min is 01:30 GMT",
         "Europe/Dublin",
         Inputs(50, 50),
         {2050, 10, 30},
         {"2050-10-30T00:50:00+01:00", "2050-10-30T01:40:00+01:00", "2050-10-30T01:30:00+00:00",
          "2050-10-30T02:20:00+00:00"}},
    };
    for (const HandWorked &row : rows) {
        EXPECT_EQ(ZonedRunOf(Zone(row.zone), row.inputs, row.start, static_cast<int>(row.stamps.size())), row.stamps)
            << row.why;
    }
}

TEST(Zones, ShownInUtcTheSameInstants) {
    // Berlin's working window judged on Berlin's clock, the log in UTC: 03:30 CEST is 01:30Z.
    EXPECT_EQ(ZonedRunOf(Zone("Europe/Berlin"), Inputs(50, 50, {{22, 4}}), {2050, 3, 27}, 4, true),
              (std::vector<std::string>{"2050-03-26T23:50:00+00:00", "2050-03-27T00:40:00+00:00",
                                        "2050-03-27T01:30:00+00:00", "2050-03-27T20:20:00+00:00"}));
}

TEST(Zones, FirstInstantReachingAReading) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    const std::int64_t springJump = Reading(2050, 3, 27, 1) - 0; // 01:00 UTC, as an instant
    const std::int64_t autumnJump = Reading(2050, 10, 30, 1);
    struct Row {
        const char *why;
        std::int64_t reading;
        std::int64_t notBefore;
        std::int64_t instant;
    } rows[] = {
        {"a reading that exists once", Reading(2050, 3, 27, 1, 30), INT64_MIN, Reading(2050, 3, 27, 0, 30)},
        {"02:30 is jumped over: the first instant after the jump", Reading(2050, 3, 27, 2, 30), INT64_MIN, springJump},
        {"03:00 CEST is that same instant", Reading(2050, 3, 27, 3), INT64_MIN, springJump},
        {"02:30 shown twice: its first occurrence, CEST", Reading(2050, 10, 30, 2, 30), INT64_MIN,
         Reading(2050, 10, 30, 0, 30)},
        {"from after the first occurrence on: the second, CET", Reading(2050, 10, 30, 2, 30),
         Reading(2050, 10, 30, 0, 31), Reading(2050, 10, 30, 1, 30)},
        {"the change itself: 02:00 CET", Reading(2050, 10, 30, 2), Reading(2050, 10, 30, 0, 59, 59) + 1, autumnJump},
        {"a reading long past: notBefore itself", Reading(2050, 10, 30, 2), Reading(2050, 11, 2), Reading(2050, 11, 2)},
    };
    for (const Row &row : rows)
        EXPECT_EQ(berlin.FirstInstantReaching(row.reading, row.notBefore), row.instant) << row.why;
}

// The working time of ranges on every day, from a reading of one day to the same reading days
// later.
std::int64_t WorkingSeconds(const ZoneRules &zone, const char *hours, Date day, int fromHour, int days = 1) {
    Schedule schedule;
    schedule.days.fill(true);
    schedule.hours = std::get<WeekHours>(ParseHours(QString::fromLatin1(hours)));
    const RunZone runZone{&zone, false};
    const WorkingTime time(schedule, &runZone);
    const TDateTime from = StampFromSeconds(Reading(day.year, day.month, day.day, fromHour));
    return time.SecondsBetween(time.InstantOf(from), time.InstantOf(from + days));
}

TEST(Zones, WorkingTimeElapsesInsideTheClocksRanges) {
    const ZoneRules berlin = Zone("Europe/Berlin");
    EXPECT_EQ(WorkingSeconds(berlin, "01:00-04:00", {2050, 3, 27}, 0), 2 * 3600) << "the clocks go forward an hour";
    EXPECT_EQ(WorkingSeconds(berlin, "01:00-04:00", {2050, 10, 30}, 0), 4 * 3600) << "the clocks go back an hour";
    EXPECT_EQ(WorkingSeconds(berlin, "01:00-04:00", {2050, 10, 31}, 0), 3 * 3600) << "a day without a change";
    EXPECT_EQ(WorkingSeconds(berlin, "22:00-06:00", {2050, 3, 26}, 12), 7 * 3600) << "a night range across it";
    EXPECT_EQ(WorkingSeconds(berlin, "22:00-06:00", {2050, 10, 29}, 12), 9 * 3600) << "and across the autumn one";
    EXPECT_EQ(WorkingSeconds(Zone("Pacific/Apia"), "09:00-17:00", {2011, 12, 29}, 12, 2), 5 * 3600 + 3 * 3600)
        << "12:00-17:00 on the 29th and 09:00-12:00 on the 31st: the 30th never was";
}

TEST(Zones, OfficeHoursOnTheClockAcrossTheSpringChange) {
    // Monday to Friday 09:00-17:00 in Berlin; the clocks go forward on Sunday 27 March 2050. A
    // gap that reaches 17:00 goes on at the next working day's 09:00, on either side of it.
    const ZoneRules berlin = Zone("Europe/Berlin");
    Schedule schedule;
    schedule.hours = std::get<WeekHours>(ParseHours(u"09:00-17:00"));
    const ZonedRun zoned{{&berlin, false}, StartInstant(berlin, *EncodeDate(2050, 3, 25)), std::nullopt};
    TDateTime stamp = *EncodeDate(2050, 3, 25);
    RandomSource random(1);
    std::vector<std::string> stamps;
    const ScheduledRunResult result = RunSchedule(
        Inputs(240, 240), schedule, 4, stamp, random,
        [&](auto &next) {
            TDateTime value = 0;
            for (int i = 0; i < 4 && next(value); ++i) {
                const std::int64_t instant = berlin.FirstInstantReaching(StampSeconds(value));
                stamps.push_back(Text(value, berlin.OffsetAt(instant)));
            }
            return std::uint64_t{4};
        },
        Counted::Stamps, &zoned);
    EXPECT_EQ(result.made, 4u);
    EXPECT_EQ(stamps, (std::vector<std::string>{"2050-03-25T13:00:00+01:00", "2050-03-28T09:00:00+02:00",
                                                "2050-03-28T13:00:00+02:00", "2050-03-29T09:00:00+02:00"}));
}

// The run without a zone: the designed step.
std::vector<TDateTime> Unzoned(const GeneratorInputs &inputs, TDateTime start, int count, std::uint32_t seed) {
    const StampSteps steps(inputs);
    RandomSource random(seed);
    std::vector<TDateTime> stamps;
    for (int i = 0; i < count; ++i) {
        steps.Next(start, random);
        stamps.push_back(start);
    }
    return stamps;
}

TEST(Zones, AZoneOfOneOffsetGivesTheStampsOfTheRunWithoutAZoneBitForBit) {
    // Random gaps and the windows' boundary cases: whole hours from midnight that land on an end
    // hour, which the stored doubles classify one way or the other.
    const GeneratorInputs inputs[] = {Inputs(30, 120, {{22, 4}}),
                                      Inputs(30, 1440, {{8, 17}}),
                                      Inputs(1020, 1020, {{8, 17}}),
                                      Inputs(540, 540, {{0, 9}}),
                                      Inputs(0, 7),
                                      Inputs(60, 60, {{0, 23}})};
    for (const char *name : {"UTC", "Asia/Kathmandu", "Etc/GMT+5"}) {
        const ZoneRules zone = Zone(name);
        for (const GeneratorInputs &input : inputs) {
            const TDateTime start = *EncodeDate(2050, 1, 1);
            const std::vector<TDateTime> expected = Unzoned(input, start, 3000, 77);
            const RunZone runZone{&zone, false};
            ZonedSteps steps(input, runZone, start, StartInstant(zone, start));
            RandomSource random(77);
            for (std::size_t i = 0; i < expected.size(); ++i) {
                steps.Next(random);
                ASSERT_EQ(steps.Shown(), expected[i])
                    << name << ", stamp " << i << " with gaps " << input.minBetween << "-" << input.maxBetween;
            }
        }
    }
}

// Every zone, every change from 1970 to 2037: a short run from a few hours before it, with the
// window's start on the hour before the change, the change inside a window past midnight, and
// no window. Each stamp's offset is QTimeZone's for its instant, its reading is that instant's
// (so no reading the clocks jump over), and the instants increase.
// A run of many stamps (tabulated) adds its gaps and carries past midnight in integers, where a
// step on its own sums in extended precision; the two give the same stamps bit for bit. Windows
// past midnight, in summer and in winter from either start (the clock's shift from the run's
// offset of both signs), across the changes, and from local mean times of odd seconds.
TEST(Zones, TabulatedRunsMakeTheStampsOfTheExtendedSums) {
    const char *zones[] = {"Europe/Berlin", "America/Sao_Paulo", "Australia/Lord_Howe", "Asia/Kathmandu",
                           "Europe/Dublin", "Africa/Casablanca", "America/New_York"};
    const Date starts[] = {{1900, 1, 1}, {2037, 6, 1}, {2050, 1, 1}};
    const GeneratorInputs inputs[] = {Inputs(30, 120, {{22, 4}}), Inputs(0, 240, {{23, 5}}),
                                      Inputs(100, 700, {{20, 6}})};
    for (const char *name : zones) {
        const ZoneRules zone = Zone(name);
        const RunZone runZone{&zone, false};
        for (const Date &date : starts) {
            const TDateTime start = *EncodeDate(date);
            for (const GeneratorInputs &input : inputs) {
                ZonedSteps run(input, runZone, start, StartInstant(zone, start), true);
                ZonedSteps step(input, runZone, start, StartInstant(zone, start));
                RandomSource runRandom(date.year), stepRandom(date.year);
                for (int i = 0; i < 20000; ++i) {
                    run.Next(runRandom);
                    step.Next(stepRandom);
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(run.Shown()), std::bit_cast<std::uint64_t>(step.Shown()))
                        << name << " from " << date.year << ", window " << input.validStartHour << '-'
                        << input.validEndHour << ", stamp " << i << ": " << Text(step.Shown(), step.Reading().offset);
                    ASSERT_EQ(run.Instant(), step.Instant()) << name << ", stamp " << i;
                }
            }
        }
    }
}

TEST(Zones, EveryChangeOfEveryZoneFrom1970To2037) {
    const auto began = std::chrono::steady_clock::now();
    const QDateTime from(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2037, 12, 31), QTime(0, 0), Qt::UTC);
    int zones = 0;
    int changes = 0;
    int stamps = 0;
    for (const QString &name : ZoneRules::Names()) {
        const std::optional<ZoneRules> rules = ZoneRules::Named(name);
        ASSERT_TRUE(rules) << name.toStdString() << " is listed";
        const QTimeZone &zone = rules->Zone();
        ++zones;
        const QTimeZone::OffsetDataList transitions = zone.transitions(from, to);
        for (const QTimeZone::OffsetData &change : transitions) {
            ++changes;
            const std::int64_t at = change.atUtc.toSecsSinceEpoch() + kUnixEpochInstant;
            const std::int64_t before = at - 1 + rules->OffsetAt(at - 1);
            const int hour = static_cast<int>((before % kSecondsPerDay) / 3600);
            const GeneratorInputs inputs[] = {Inputs(7, 41, {{hour, (hour + 5) % 24}}),
                                              Inputs(13, 53, {{(hour + 22) % 24, (hour + 3) % 24}}), Inputs(1, 29)};
            for (const GeneratorInputs &input : inputs) {
                const TDateTime start = StampFromSeconds(before - 4 * 3600);
                const RunZone runZone{&*rules, false};
                ZonedSteps steps(input, runZone, start, StartInstant(*rules, start));
                RandomSource random(static_cast<std::uint32_t>(at));
                std::int64_t last = steps.Instant();
                for (int i = 0; i < 12; ++i) {
                    steps.Next(random);
                    ++stamps;
                    const std::int64_t instant = steps.Instant();
                    const int offset =
                        zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(instant - kUnixEpochInstant, Qt::UTC));
                    ASSERT_EQ(steps.Reading().offset, offset) << name.toStdString() << " at " << instant;
                    ASSERT_EQ(StampSeconds(steps.Shown()), instant + offset) << name.toStdString() << " at " << instant;
                    ASSERT_GT(instant, last) << name.toStdString() << ": the instants go back";
                    last = instant;
                }
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("%d zones, %d changes, %d stamps in %.2f s\n", zones, changes, stamps, seconds);
    EXPECT_GT(zones, 300);
    EXPECT_GT(changes, 10000);
}

// Beyond the tables of the tz files (2038 on) the offsets come from the zones' rules; Qt 6.4
// leaves those changes out of a span that begins before 2038, which the rules must not.
TEST(Zones, OffsetsAgreeWithQTimeZoneOnEitherSideOf2038) {
    std::mt19937 random(2038);
    const std::int64_t from = Reading(1990, 1, 1);
    const std::int64_t to = Reading(2100, 1, 1);
    std::uniform_int_distribution<std::int64_t> instants(from, to);
    int compared = 0;
    for (const QString &name : ZoneRules::Names()) {
        const ZoneRules rules = *ZoneRules::Named(name);
        for (int i = 0; i < 40; ++i) {
            const std::int64_t instant = instants(random);
            const int expected =
                rules.Zone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(instant - kUnixEpochInstant, Qt::UTC));
            ASSERT_EQ(ZoneRules::Named(name)->OffsetAt(instant), expected) << name.toStdString() << " at " << instant;
            ASSERT_EQ(rules.OffsetAt(instant), expected) << name.toStdString() << " at " << instant << ", walked";
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

// The changes of the clocks, with their offsets and abbreviations, from one instant to another:
// as the rules give them to a run that walks there, and as QTimeZone gives them.
struct Change {
    std::int64_t at;
    int offset;
    QString abbreviation;
    bool operator==(const Change &) const = default;
};
std::vector<Change> Walked(const ZoneRules &rules, std::int64_t from, std::int64_t to) {
    std::vector<Change> changes;
    for (std::int64_t at = from; at < to;) {
        const ZoneRules::Steady steady = rules.SteadyAt(at);
        if (changes.empty() || changes.back().offset != steady.offset ||
            changes.back().abbreviation != steady.abbreviation)
            changes.push_back({at, steady.offset, steady.abbreviation.toString()});
        at = steady.end;
    }
    return changes;
}
std::vector<Change> Asked(const QTimeZone &zone, std::int64_t from, std::int64_t to) {
    const auto utc = [](std::int64_t instant) {
        return QDateTime::fromSecsSinceEpoch(instant - kUnixEpochInstant, Qt::UTC);
    };
    std::vector<Change> changes{{from, zone.offsetFromUtc(utc(from)), zone.abbreviation(utc(from))}};
    for (const QTimeZone::OffsetData &change : zone.transitions(utc(from), utc(to - 1))) {
        const std::int64_t at = change.atUtc.toSecsSinceEpoch() + kUnixEpochInstant;
        if (at > from &&
            (change.offsetFromUtc != changes.back().offset || change.abbreviation != changes.back().abbreviation))
            changes.push_back({at, change.offsetFromUtc, change.abbreviation});
    }
    return changes;
}

// A run that walks on from 2030, or from a later year, to 9999 is told the changes of the zone's rule 400 years
// after those it walked through: the calendar repeats, and so do the rules' days. Not where a
// zone's table reaches beyond the years it walked first (Casablanca's, to 2087), nor for a
// zone of one offset. Then, looked up anywhere, every offset is still QTimeZone's.
TEST(Zones, ChangesRepeatedEvery400YearsAreQTimeZonesToTheLastYear) {
    const std::int64_t end = Reading(9999, 12, 31);
    const std::pair<std::int64_t, std::int64_t> compared[] = {
        {Reading(2430, 1, 1), Reading(2450, 1, 1)}, // the second 400 years begin
        {Reading(2830, 1, 1), Reading(2895, 1, 1)}, // the first repeated (Casablanca's 2087 repeated)
        {Reading(6001, 2, 1), Reading(6012, 1, 1)},
        {Reading(9985, 1, 1), end},
    };
    std::mt19937 random(400);
    std::uniform_int_distribution<std::int64_t> anywhere(Reading(1990, 1, 1), end);
    for (const char *name : {"Europe/Berlin", "America/New_York", "America/Santiago", "Australia/Lord_Howe",
                             "Europe/Dublin", "Africa/Casablanca", "Pacific/Apia", "Asia/Kathmandu", "UTC"})
        for (const std::int64_t start : {Reading(2030, 1, 1), Reading(2050, 1, 1), Reading(2119, 7, 9)}) {
            const ZoneRules rules = Zone(name);
            std::int64_t walked = start;
            for (const auto &[from, to] : compared) {
                Walked(rules, walked, from);
                walked = to;
                EXPECT_EQ(Walked(rules, from, to), Asked(rules.Zone(), from, to))
                    << name << " from " << IsoStampText(from).toStdString() << ", walked from "
                    << IsoStampText(start).toStdString();
            }
            for (int i = 0; i < 200; ++i) {
                const std::int64_t instant = anywhere(random);
                ASSERT_EQ(rules.OffsetAt(instant), rules.Zone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(
                                                       instant - kUnixEpochInstant, Qt::UTC)))
                    << name << " at " << IsoStampText(instant).toStdString();
            }
        }
}

TEST(Zones, NamesAndUnknownNames) {
    EXPECT_TRUE(ZoneRules::Named(QStringLiteral("local")));
    EXPECT_TRUE(ZoneRules::Named(QStringLiteral("Etc/GMT+5")));
    for (const char *name : {"Mars/Olympus_Mons", "", "UTC+05:00", "europe/berlin "})
        EXPECT_FALSE(ZoneRules::Named(QString::fromLatin1(name))) << name;
    const QStringList names = ZoneRules::Names();
    EXPECT_TRUE(names.contains(QStringLiteral("Europe/Berlin")));
    EXPECT_TRUE(names.contains(QStringLiteral("local")));
}

} // namespace
