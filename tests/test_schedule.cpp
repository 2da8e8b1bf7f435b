// SPDX-License-Identifier: Apache-2.0
// Schedules: the texts of their parts read and written back, working time walked by the
// scheduled generator (hand-worked stamps with fixed gaps), the end, the 9999 limit, spreading
// stamps up to an end, and properties over many seeds checked against the definitions.
#include "ParsedValues.h"
#include "engine/format/DateFormatter.h"
#include "engine/program/Errors.h"
#include "engine/program/Language.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/Spread.h"
#include "engine/time/IsoReading.h"
#include "engine/time/WholeSeconds.h"
#include "engine/schedule/WorkingTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace horalog;

namespace {

std::int64_t SecondsAt(const char *iso) {
    const std::optional<std::int64_t> seconds = ParseIsoStamp(QString::fromLatin1(iso));
    EXPECT_TRUE(seconds) << iso;
    // A mistyped stamp in a test fails that test and goes on with 0, the midnight of 1899-12-30,
    // instead of reading an empty optional.
    return seconds.value_or(0);
}
TDateTime At(const char *iso) { return StampFromSeconds(SecondsAt(iso)); }

// A stamp to the second as the formatter shows it, independently of the ISO texts under test.
std::string Text(TDateTime stamp) {
    // "nn" stands for the minutes, as "mm" is the month. The settings are fixed, so the user's
    // locale does not change the expected texts.
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), stamp, FormatSettings::UsEnglish()).toStdString();
}

Schedule Make(const char *days, const char *hours, const char *closed = "") {
    Schedule schedule;
    // The parts go through the same parsers the tests below check, so a schedule can be written in
    // a row as a user would type it. An empty text for the closed dates means none.
    schedule.days = Accepted(ParseDays(QString::fromLatin1(days)));
    schedule.hours = Accepted(ParseHours(QString::fromLatin1(hours)));
    schedule.closed = Accepted(ParseClosedDates(QString::fromLatin1(closed)));
    return schedule;
}

GeneratorInputs Gaps(int minMinutes, int maxMinutes) {
    GeneratorInputs inputs;
    // Minutes are stored in 16 bits; the largest gap used here, 1440, fits. With both bounds equal
    // every gap has that length.
    inputs.minBetween = static_cast<std::int16_t>(minMinutes);
    inputs.maxBetween = static_cast<std::int16_t>(maxMinutes);
    return inputs;
}

// The stamps of a scheduled run with a fixed gap, then "end" when the end stopped it, or the
// message of the error that did.
std::vector<std::string> Walk(const Schedule &schedule, const char *start, int gapMinutes, int count,
                              const char *until = nullptr) {
    const WorkingTime time(schedule);
    // The cursor keeps the place reached between calls, so each stamp is counted from the one
    // before it. Without an end the run goes on until the count is made or the calendar gives out.
    ScheduleCursor cursor(time, At(start), until ? std::optional<TDateTime>(At(until)) : std::nullopt);
    // The seed does not matter: with equal bounds the draw cannot change the gap.
    RandomSource random(0);
    std::vector<std::string> stamps;
    try {
        for (int i = 0; i < count; ++i) {
            // There are two ways to stop: an empty result means the next stamp would reach the
            // end, and an exception means no working time is left. Both are added after the stamps
            // already made, so a row can expect, say, one stamp and then a message.
            const std::optional<TDateTime> stamp = NextScheduledStamp(Gaps(gapMinutes, gapMinutes), cursor, random);
            if (!stamp) {
                stamps.push_back("end");
                break;
            }
            stamps.push_back(Text(*stamp));
        }
    } catch (const Error &error) {
        stamps.push_back(error.message().toStdString());
    }
    return stamps;
}

// Made before any test runs and so before a language is loaded; the tests that compare it need the
// untranslated texts to be active.
const std::string kLastDate = LastDateMessage().toStdString();

// ---- The texts -------------------------------------------------------------------------

TEST(ScheduleTexts, DaysAcceptedAsMasks) {
    const struct {
        const char *text;
        const char *mask;
        const char *why;
    } cases[] = {
        {"mon-fri", "1111100", "a range within the week"},
        {"sun-thu", "1111001", "a week that starts on Sunday wraps from Sunday to Thursday"},
        {"fri-mon", "1000111", "a range that wraps the week's end"},
        {"sun-sat", "1111111", "from Sunday round to Saturday is every day"},
        {"mon-mon", "1000000", "a range of one day"},
        {"mon,wed,fri", "1010100", "a list"},
        {"mon-wed,fri", "1110100", "ranges and names mixed"},
        {"all", "1111111", "every day"},
        {"ALL", "1111111", "in any case"},
        {"Sat , SUN", "0000011", "names in any case, blanks around them"},
        {"1111100", "1111100", "the mask, Monday first"},
        {"0000000", "0000000", "no working day reads; the schedule refuses it"},
    };
    for (const auto &c : cases) {
        const Parsed<WeekDays> days = ParseDays(QString::fromLatin1(c.text));
        // Whatever form the days were given in, they are written as the mask with Monday first.
        // "fri-mon" runs Friday, Saturday, Sunday, Monday, so the first and the last three digits
        // are 1: 1000111.
        EXPECT_EQ(DaysMaskText(Accepted(days)).toStdString(), c.mask) << c.text << ": " << c.why;
        EXPECT_EQ(Accepted(ParseDays(DaysMaskText(Accepted(days)))), Accepted(days))
            << c.text << ": the mask reads back";
    }
}

TEST(ScheduleTexts, DaysRefusedWithWhatIsAccepted) {
    // The same advice follows every refusal; only the quoted text changes, and empty input is
    // quoted as ''.
    const std::string accepted = "give mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or seven 0/1 "
                                 "from Monday to Sunday (1111100)";
    // Among these are a full English name, a range without its end, a range of three names, an
    // empty item in a list, a wrong separator, a mask that is too short, a mask with a digit other
    // than 0 and 1, and days given as numbers.
    for (const char *text : {"", "monday", "mon-", "mon-tue-wed", "mon,,fri", "mon;fri", "11111", "1111102", "1-5"})
        EXPECT_EQ(FaultOf(ParseDays(QString::fromLatin1(text))),
                  "'" + std::string(text) + "' is not a set of weekdays; " + accepted)
            << text;
}

TEST(ScheduleTexts, HoursAcceptedAndWrittenBack) {
    // Each set of hours has one written form, whichever way it was typed: ranges by their start,
    // groups by their first weekday, weekdays with the same ranges put together, and two digits
    // for the hour.
    const struct {
        const char *text;
        const char *written;
        const char *why;
    } cases[] = {
        {"09:00-17:00", "09:00-17:00", "one range every day"},
        {"09:00-12:00,13:00-17:30", "09:00-12:00,13:00-17:30", "a lunch break"},
        {"13:00-17:30, 09:00-12:00", "09:00-12:00,13:00-17:30", "ranges are kept in the order of their starts"},
        {"22:00-04:00", "22:00-04:00", "past midnight"},
        {"9:00-17:00", "09:00-17:00", "an hour below 10 with one digit, as people write it"},
        {"00:00-24:00", "00:00-24:00", "the whole day, ending at 24:00"},
        {"09:00-12:00,12:00-17:00", "09:00-12:00,12:00-17:00", "ranges may touch: they are half-open"},
        {"mon-thu 09:00-17:00; fri 09:00-13:00", "mon-thu 09:00-17:00; fri 09:00-13:00", "groups"},
        {"fri 09:00-13:00;mon-thu 09:00-17:00", "mon-thu 09:00-17:00; fri 09:00-13:00",
         "groups are written in the order of their first weekday"},
        {"mon,wed,fri 08:00-12:00; tue,thu 13:00-18:00", "mon,wed,fri 08:00-12:00; tue,thu 13:00-18:00",
         "weekdays that share ranges are one group"},
        {"sat-tue 10:00-11:00", "mon-tue,sat-sun 10:00-11:00", "a wrapped range is written as runs"},
        {"all 07:00-08:00", "07:00-08:00", "a group of every day is the ranges alone"},
        {"1111100 09:00-17:00", "mon-fri 09:00-17:00", "a group named by a mask"},
        {"sun 22:00-06:00; mon 06:00-09:00", "mon 06:00-09:00; sun 22:00-06:00",
         "Sunday's night may end where Monday's morning starts"},
    };
    for (const auto &c : cases) {
        const WeekHours hours = Accepted(ParseHours(QString::fromLatin1(c.text)));
        // Comparing both the text and, below, the value read from it shows that writing loses
        // nothing.
        EXPECT_EQ(HoursText(hours).toStdString(), c.written) << c.text << ": " << c.why;
        EXPECT_EQ(Accepted(ParseHours(HoursText(hours))), hours) << c.text << ": the written form reads back";
    }
    const WeekHours groups = Accepted(ParseHours(u"mon-thu 09:00-17:00; fri 09:00-13:00"));
    // Ranges are kept in minutes from midnight: 09:00 is 540, 17:00 is 1020 and, for Friday at
    // index 4, 13:00 is 780.
    EXPECT_EQ(groups[0], (std::vector<DailyRange>{{540, 1020}}));
    EXPECT_EQ(groups[4], (std::vector<DailyRange>{{540, 780}}));
    EXPECT_TRUE(groups[5].empty()) << "a weekday no group names has no hours";
    // A range that ends where it starts lasts 24 hours and is not empty. Its end is counted from
    // the midnight of the day it starts on, so 22:00-06:00 ends at 1440 + 360 = 1800.
    EXPECT_EQ(Accepted(ParseHours(u"00:00-00:00"))[0].front().EndFromItsDay(), 1440) << "a whole day from midnight";
}

TEST(ScheduleTexts, HoursRefusedWithOneMessageEach) {
    const std::string accepted = "give HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for every working day "
                                 "(09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; "
                                 "(mon-thu 09:00-17:00; fri 09:00-13:00)";
    // The message quotes the piece at fault and not the whole text, so the comma at the end of
    // "09:00-12:00," is reported as ''. In "22:00-06:00,05:00-09:00" the two ranges do not meet on
    // one day; the clash is between Monday's night and Tuesday's morning, and the message names
    // both days.
    const struct {
        const char *text;
        std::string message;
    } cases[] = {
        {"9:0-17:00", "'9:0-17:00' is not a range of hours; " + accepted},
        {"09:00-25:00", "'09:00-25:00' is not a range of hours; " + accepted},
        {"09:60-10:00", "'09:60-10:00' is not a range of hours; " + accepted},
        {"09:00-24:30", "'09:00-24:30' is not a range of hours; " + accepted},
        {"09:00", "'09:00' is not a range of hours; " + accepted},
        {"09:00-12:00,", "'' is not a range of hours; " + accepted},
        {"24:00-02:00", "'24:00-02:00' starts at 24:00; a range starts from 00:00 to 23:59"},
        {"09:00-12:00,11:00-13:00", "09:00-12:00 and 11:00-13:00 overlap on Monday; give ranges that do not"},
        {"fri 20:00-02:00,21:00-22:00", "20:00-02:00 and 21:00-22:00 overlap on Friday; give ranges that do not"},
        {"22:00-06:00,05:00-09:00",
         "Monday's 22:00-06:00 runs into Tuesday's 05:00-09:00; give ranges that do not overlap"},
        {"sun 22:00-06:00; mon 05:00-09:00",
         "Sunday's 22:00-06:00 runs into Monday's 05:00-09:00; give ranges that do not overlap"},
        {"mon-fri 09:00-17:00; fri 18:00-20:00", "Friday is named in two groups; give each weekday's hours once"},
        {"0000000 09:00-10:00", "'0000000' names no weekday; give each group of hours its weekdays"},
        {"mon 09:00-10:00; 0000000 10:00-11:00", "'0000000' names no weekday; give each group of hours its weekdays"},
        {"mon-fri", "'mon-fri' is not a range of hours; " + accepted},
        {"09:00-17:00; sat 10:00-12:00", "'09:00-17:00' is not a range of hours nor DAYS and ranges; " + accepted},
        {"monday 09:00-17:00",
         "'monday' is not a set of weekdays; give mon-fri, sun-thu, fri-mon, mon,wed,fri, mon-wed,fri, all, or "
         "seven 0/1 from Monday to Sunday (1111100)"},
        {"", "'' is not a range of hours; " + accepted},
        {"mon-fri 09:00-17:00; sat", "'sat' is not a range of hours nor DAYS and ranges; " + accepted},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FaultOf(ParseHours(QString::fromLatin1(c.text))), c.message) << c.text;
}

// Whether two ranges share a minute, the second shifted by `days` days: from the definition.
bool Overlap(const DailyRange &a, const DailyRange &b, int days) {
    // Everything is put on one scale of minutes. For 22:00-06:00 and the next day's 05:00-09:00,
    // the first is 1320 to 1800 and the second 1740 to 1980, so they overlap; a second range from
    // 06:00 would start at 1800 and only touch. The comparisons are strict because ranges are
    // half-open.
    const int bStart = b.start + days * kMinutesPerDay;
    return a.start < bStart + (b.EndFromItsDay() - b.start) && bStart < a.EndFromItsDay();
}

TEST(ScheduleTexts, RandomHoursReadBackOrAreRefusedForAnOverlap) {
    RandomSource random(17);
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        WeekHours hours;
        for (auto &day : hours) {
            // None, one or two ranges a day, which leaves enough weeks without an overlap to test
            // the accepted side as well.
            for (int count = random.Next(3); count > 0; --count) {
                // Whole quarter hours, so that ranges often touch; ends may be 24:00.
                const int start = random.Next(96) * 15;
                day.push_back({start, random.Next(97) * 15});
            }
            // The parser returns a day's ranges in the order of their starts, so the expected week
            // has to be sorted before the two are compared.
            std::sort(day.begin(), day.end(),
                      [](const DailyRange &a, const DailyRange &b) { return a.start < b.start; });
        }
        bool overlaps = false;
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            const auto &day = hours[weekday];
            // After Sunday comes Monday. Looking one day ahead is enough: a range starts before
            // 24:00 and lasts at most 24 hours, so it ends before the following day does.
            const auto &next = hours[(weekday + 1) % kDaysPerWeek];
            for (std::size_t i = 0; i < day.size(); ++i) {
                // Each pair within a day is looked at once; starting at i + 1 keeps a range from
                // being compared with itself.
                for (std::size_t j = i + 1; j < day.size(); ++j)
                    overlaps = overlaps || Overlap(day[i], day[j], 0);
                for (const DailyRange &later : next)
                    overlaps = overlaps || Overlap(day[i], later, 1);
            }
        }
        // The random week is turned into text and read again, so writer and parser are tested
        // together against the overlap worked out above.
        const Parsed<WeekHours> read = ParseHours(HoursText(hours));
        if (overlaps) {
            ASSERT_TRUE(std::holds_alternative<QString>(read)) << HoursText(hours).toStdString();
            ASSERT_TRUE(std::get<QString>(read).contains(QStringLiteral("overlap")));
        } else if (std::any_of(hours.begin(), hours.end(), [](const auto &day) { return !day.empty(); })) {
            // A week without any range takes neither branch, as there are no hours to read back.
            ASSERT_EQ(Accepted(read), hours) << HoursText(hours).toStdString();
            ++accepted;
        }
    }
    // Without this count the test could pass while nearly every week was refused and the reading
    // back was hardly tried.
    EXPECT_GT(accepted, 400) << "enough of the weeks are possible ones";
}

TEST(ScheduleTexts, ClosedDatesMergedAndWrittenBack) {
    const struct {
        const char *text;
        const char *written;
        const char *why;
    } cases[] = {
        {"", "", "none"},
        {"2050-12-24", "2050-12-24", "one date"},
        {"2050-12-24..2050-12-26, 2051-01-01", "2050-12-24..2050-12-26,2051-01-01", "a range and a date"},
        {"2051-01-01,2050-12-25", "2050-12-25,2051-01-01", "kept in order"},
        {"2050-01-01..2050-01-05,2050-01-03..2050-01-10", "2050-01-01..2050-01-10", "overlapping ranges merge"},
        {"2050-01-01,2050-01-02", "2050-01-01..2050-01-02", "neighbouring dates merge"},
        {"2052-02-29", "2052-02-29", "a leap day"},
        {"2050-01-07..2050-01-07", "2050-01-07", "a range of one day"},
    };
    for (const auto &c : cases) {
        // Dates are kept sorted and as few spans as possible: 1 to 5 January and 3 to 10 January
        // overlap and become 1 to 10, and two dates next to each other become one span.
        const ClosedDates closed = Accepted(ParseClosedDates(QString::fromLatin1(c.text)));
        EXPECT_EQ(ClosedDatesText(closed).toStdString(), c.written) << c.text << ": " << c.why;
        EXPECT_EQ(Accepted(ParseClosedDates(ClosedDatesText(closed))), closed) << c.text;
    }
    const ClosedDates closed = Accepted(ParseClosedDates(u"2050-01-03..2050-01-05,2050-01-09"));
    const std::int32_t monday = *EncodeDate(2050, 1, 3);
    // 2 January, the day before the span, is open and so is its own answer.
    EXPECT_EQ(closed.FirstOpenFrom(monday - 1), monday - 1);
    EXPECT_EQ(closed.FirstOpenFrom(monday), monday + 3) << "a closed run is skipped whole";
    // The last day of the span, 5 January, leads to 6 January, just as its first day does.
    EXPECT_EQ(closed.FirstOpenFrom(monday + 2), monday + 3);
    // 9 January is a span of one day, so the next open day is the 10th.
    EXPECT_EQ(closed.FirstOpenFrom(monday + 6), monday + 7);
    // The span's last day is closed, but the day after it, 6 January, is not.
    EXPECT_FALSE(closed.Contains(monday + 3));
}

TEST(ScheduleTexts, ClosedDatesRefused) {
    const std::string accepted = "give yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd joined by commas";
    // A date needs four, two and two digits and has to exist: 2050 is no leap year and there is no
    // year 0. A time of day is not taken here, although the end of a run may have one. A range
    // given backwards has its own message.
    const struct {
        const char *text;
        std::string message;
    } cases[] = {
        {"2050-02-29", "'2050-02-29' is not a date nor a range of dates; " + accepted},
        {"2050-13-01", "'2050-13-01' is not a date nor a range of dates; " + accepted},
        {"2050-1-1", "'2050-1-1' is not a date nor a range of dates; " + accepted},
        {"0000-01-01", "'0000-01-01' is not a date nor a range of dates; " + accepted},
        {"2050-01-01T00:00:00", "'2050-01-01T00:00:00' is not a date nor a range of dates; " + accepted},
        {"2050-01-01..", "'2050-01-01..' is not a date nor a range of dates; " + accepted},
        {"2050-01-01,,2050-01-02", "'' is not a date nor a range of dates; " + accepted},
        {"2050-01-05..2050-01-01", "'2050-01-05..2050-01-01' ends before it starts; give the earlier date first"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FaultOf(ParseClosedDates(QString::fromLatin1(c.text))), c.message) << c.text;
}

TEST(ScheduleTexts, ClosedDatesFileLines) {
    // The lines here end in LF, CR LF and a lone CR. The dates are out of order, and 25 and 26
    // December, given on separate lines, still merge into one span.
    const ClosedDates closed =
        Accepted(ParseClosedDatesLines(u"# public holidays\n2050-12-25\n\n  2050-12-31..2051-01-01  "
                                       u"# new year\r\n2050-05-01\r2050-12-26"));
    EXPECT_EQ(ClosedDatesText(closed).toStdString(), "2050-05-01,2050-12-25..2050-12-26,2050-12-31..2051-01-01")
        << "CR LF, CR and LF end lines; comments and blank lines are skipped";
    EXPECT_EQ(FaultOf(ParseClosedDatesLines(u"2050-12-25\r\n\r\n2050-12-32 # boxing day\n")),
              "line 3: '2050-12-32' is not a date nor a range of dates; give yyyy-mm-dd or yyyy-mm-dd..yyyy-mm-dd "
              "joined by commas")
        << "the fault names its line, CR LF counting once";
    // A file with nothing in it means no closed dates and is not a fault.
    EXPECT_EQ(Accepted(ParseClosedDatesLines(u"")), ClosedDates());
}

TEST(ScheduleTexts, UntilAndIsoStamps) {
    EXPECT_EQ(Text(Accepted(ParseUntil(u"2050-01-08"))), "2050-01-08 00:00:00") << "a date is its midnight";
    EXPECT_EQ(Text(Accepted(ParseUntil(u"2050-01-08T12:30:05"))), "2050-01-08 12:30:05");
    // Midnight is written as the date alone, the shorter form of the same stamp; another time of
    // day is written out in full to the second.
    EXPECT_EQ(UntilText(Accepted(ParseUntil(u"2050-01-08"))).toStdString(), "2050-01-08");
    EXPECT_EQ(UntilText(Accepted(ParseUntil(u"9999-12-31T23:59:59"))).toStdString(), "9999-12-31T23:59:59");
    EXPECT_EQ(UntilText(Accepted(ParseUntil(u"0001-01-01T00:00:01"))).toStdString(), "0001-01-01T00:00:01")
        << "before 1899 the time of day still counts forward";
    // The end is read as the start is: without the seconds, with a blank for the T, with a zone.
    for (const char *text : {"2050-01-08 12:30:00", "2050-01-08T12:30", "2050-01-08t12:30:00+01:00"})
        EXPECT_EQ(Text(Accepted(ParseUntil(QString::fromLatin1(text)))), "2050-01-08 12:30:00") << text;
    // 24:00 is allowed as the end of a range of hours but not as a time of day here. The others
    // lack the minutes, have a year of five or two digits, or give a zone offset of 25 hours.
    for (const char *text : {"2050-01-08T24:00:00", "2050-01-08T12", "10000-01-01", "50-01-08", "2050-01-08T12:30+25"})
        EXPECT_EQ(FaultOf(ParseUntil(QString::fromLatin1(text))),
                  "'" + std::string(text) +
                      "' is not a date nor a stamp; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss")
            << text;
}

TEST(WholeSeconds, EveryWholeSecondConvertsExactlyBothWays) {
    // Around day 0, before it (where the time counts forward from the truncated day), in the
    // designed years and at the calendar's ends.
    for (const std::int64_t from : {std::int64_t{-3} * kSecondsPerDay, SecondsAt("2050-01-01") - 3600,
                                    SecondsAt("0001-01-01"), SecondsAt("9999-12-30")}) {
        // Two whole days of seconds from each starting point, so that every time of day is met and
        // a midnight is crossed.
        for (std::int64_t seconds = from; seconds < from + 2 * kSecondsPerDay; ++seconds) {
            const TDateTime stamp = StampFromSeconds(seconds);
            // The way back has to give the same second. Before day 0 this takes care: 06:00 on day
            // -1 is -64800 seconds, which is -86400 + 21600, and is stored as -1.25, with the
            // quarter day counted forward.
            ASSERT_EQ(StampSeconds(stamp), seconds);
            ASSERT_EQ(StampFromSecondsInIntegers(seconds), stamp) << "the integers give the same bits";
            // The calendar's own decoding serves as a further check on the stamp. A value stored
            // slightly too low would show up as the second before with 999 milliseconds.
            const std::optional<DateTimeParts> parts = DecodeDateTime(stamp);
            ASSERT_TRUE(parts);
            ASSERT_EQ(parts->millisecond, 0);
            ASSERT_EQ(std::int64_t{parts->dayNumber} * kSecondsPerDay + (parts->hour * 60 + parts->minute) * 60 +
                          parts->second,
                      seconds)
                << "the calendar shows the same second";
        }
    }
    // Stamps made by the designed generator's sums land within a unit in the last place of a
    // second, on either side: 17:00 after a gap of 1020 minutes is stored above the bound.
    const TDateTime day = *EncodeDate(2050, 1, 1);
    // StampSeconds has to go to the nearest second. If it cut the fraction off, a sum that lands
    // just below a whole second would come out one second early.
    for (const std::int32_t gap : {3600, 7200, 61200, 86399})
        EXPECT_EQ(StampSeconds(AddDays(day, SecondsToDays(gap))), SecondsAt("2050-01-01") + gap) << gap;
    // Monday is 0 and Sunday 6, the same order as in the masks and in the array of a week's hours.
    EXPECT_EQ(WeekdayIndex(*EncodeDate(2050, 1, 3)), 0) << "2050-01-03 is a Monday";
    EXPECT_EQ(WeekdayIndex(*EncodeDate(2050, 1, 2)), 6) << "Sunday is the last";
    EXPECT_EQ(WeekdayIndex(*EncodeDate(1, 1, 1)), 0) << "0001-01-01 was a Monday";
}

// Every day of the calendar, and days far outside it that a walk's bounds may name, has the
// weekday the calendar gives it (DayOfWeek counts from Sunday).
TEST(WholeSeconds, EveryDayHasItsCalendarsWeekday) {
    // The smallest and largest 32-bit numbers are included because adding an offset to them before
    // taking the remainder would overflow.
    std::vector<std::int32_t> days = {
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() + 1,
        std::numeric_limits<std::int32_t>::max() - 1, std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t day = kMinDayNumber - 14; day <= kMaxDayNumber + 14; ++day)
        days.push_back(day);
    // DayOfWeek gives 1 for Sunday and 7 for Saturday: Sunday becomes (1 + 5) % 7 = 6 and Monday
    // (2 + 5) % 7 = 0.
    for (const std::int32_t day : days)
        ASSERT_EQ(WeekdayIndex(day), (DayOfWeek(day) + 5) % 7) << day;
}

// The stamp in integers is StampFromSeconds bit for bit on every second of the first and the
// last day of each binade of days (which covers every day between them, as the rounding above
// the day depends on its binade and the time of day alone), and of the days below and after
// those it works on, where it takes StampFromSeconds itself.
TEST(WholeSeconds, TheStampInIntegersIsStampFromSeconds) {
    // Besides the days around 0 and at the calendar's ends, the list has the day just below the
    // range that the integer method covers and the first day after it, where the two methods
    // change over.
    std::vector<std::int64_t> days = {
        kMinDayNumber, -2, -1, 0, kMaxDayNumber, kMaxDayNumber + 1, kIntegerStampsFrom - 1, kIntegerStampsBefore};
    // Adds the first and last day of each binade, from 1 up: 32768 and 65535, for example, enclose
    // the days of 2050, such as 54791 for 3 January.
    for (std::int64_t power = 1; power < kIntegerStampsBefore; power *= 2) {
        days.push_back(power);
        days.push_back(2 * power - 1);
    }
    for (const std::int64_t day : days) {
        for (std::int64_t second = 0; second < kSecondsPerDay; ++second) {
            const std::int64_t seconds = day * kSecondsPerDay + second;
            // The bits are compared and not the values, because == would treat 0.0 and -0.0 as
            // equal.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(StampFromSecondsInIntegers(seconds)),
                      std::bit_cast<std::uint64_t>(StampFromSeconds(seconds)))
                << "day " << day << " second " << second;
        }
    }
}

// ---- Working time, with fixed gaps -------------------------------------------------------

TEST(ScheduledStamps, HandWorkedRuns) {
    // Gaps count working time alone, and a range's end is outside it. The lunch row in full: from
    // 09:00, 150 minutes give 11:30. The next 150 are 30 up to noon and 120 from 13:00, giving
    // 15:00. Then 120 run to 17:00 and 30 remain for the next morning, 09:30. The last 150 end
    // exactly at 12:00, which is no working time, so the stamp moves to 13:00.
    const struct {
        Schedule schedule;
        const char *start;
        int gap; // minutes, every gap the same
        int count;
        const char *until;
        std::vector<std::string> stamps;
        const char *why;
    } cases[] = {
        {Make("sun-thu", "09:00-17:00"),
         "2050-01-06",
         240,
         4,
         nullptr,
         {"2050-01-06 13:00:00", "2050-01-09 09:00:00", "2050-01-09 13:00:00", "2050-01-10 09:00:00"},
         "Sunday-to-Thursday week: a start at midnight counts from 09:00; 17:00 is outside, so the stamp moves to "
         "Sunday, over Friday and Saturday"},
        {Make("mon-fri", "09:00-12:00,13:00-17:00"),
         "2050-01-03",
         150,
         4,
         nullptr,
         {"2050-01-03 11:30:00", "2050-01-03 15:00:00", "2050-01-04 09:30:00", "2050-01-04 13:00:00"},
         "lunch break: 30 min before noon and 120 after 13:00; a stamp that reaches 12:00 moves to 13:00"},
        {Make("mon-fri", "22:00-06:00"),
         "2050-01-07",
         180,
         5,
         nullptr,
         {"2050-01-07 03:00:00", "2050-01-07 22:00:00", "2050-01-08 01:00:00", "2050-01-08 04:00:00",
          "2050-01-10 23:00:00"},
         "night shift: Friday 00:00 lies in Thursday's shift; Friday's shift runs into Saturday; Sunday's is "
         "absent, so 1 h carries over to Monday's 22:00"},
        {Make("mon-fri", "22:00-06:00", "2050-01-07"),
         "2050-01-06T23:00:00",
         180,
         4,
         nullptr,
         {"2050-01-07 02:00:00", "2050-01-07 05:00:00", "2050-01-11 00:00:00", "2050-01-11 03:00:00"},
         "a closed Friday keeps Thursday's shift into Friday morning and drops Friday's shift"},
        {Make("mon-fri", "09:00-17:00", "2052-02-29"),
         "2052-02-28T16:00:00",
         120,
         2,
         nullptr,
         {"2052-03-01 10:00:00", "2052-03-01 12:00:00"},
         "a closed leap day (a Thursday)"},
        {Make("all", "18:00-24:00"),
         "2050-01-03",
         240,
         3,
         nullptr,
         {"2050-01-03 22:00:00", "2050-01-04 20:00:00", "2050-01-05 18:00:00"},
         "a range that ends at 24:00: reaching midnight moves to the next 18:00"},
        {Make("all", "00:00-24:00"),
         "2050-01-03T12:00:00",
         1440,
         2,
         nullptr,
         {"2050-01-04 12:00:00", "2050-01-05 12:00:00"},
         "whole days join: the time runs on through midnight"},
        {Make("all", "09:00-17:00"),
         "2050-01-03T10:30:00",
         60,
         2,
         nullptr,
         {"2050-01-03 11:30:00", "2050-01-03 12:30:00"},
         "a start inside working time counts from itself"},
        {Make("all", "09:00-17:00"),
         "2050-01-03T17:30:00",
         60,
         2,
         nullptr,
         {"2050-01-04 10:00:00", "2050-01-04 11:00:00"},
         "a start outside counts from the next range"},
        {Make("all", "09:00-17:00"),
         "2050-01-03T17:00:00",
         0,
         1,
         nullptr,
         {"2050-01-04 09:00:00"},
         "a start at a range's end lies outside it; a gap of 0 lands on the next range's start"},
        {Make("all", "09:00-17:00"),
         "2050-01-03T09:00:05",
         0,
         2,
         nullptr,
         {"2050-01-03 09:00:05", "2050-01-03 09:00:05"},
         "gaps of 0 repeat the stamp"},
        {Make("all", "09:00-17:00"),
         "2050-01-03",
         240,
         5,
         "2050-01-04T10:00:00",
         {"2050-01-03 13:00:00", "2050-01-04 09:00:00", "end"},
         "the end stops the run midway"},
        {Make("all", "09:00-17:00"),
         "2050-01-03",
         240,
         5,
         "2050-01-04T09:00:00",
         {"2050-01-03 13:00:00", "end"},
         "no stamp on the end itself"},
        {Make("all", "09:00-17:00"),
         "2050-01-03",
         240,
         5,
         "2050-01-03T20:00:00",
         {"2050-01-03 13:00:00", "end"},
         "an end outside working time: the next range starts after it"},
        {Make("all", "09:00-17:00"),
         "9999-12-31T15:00:00",
         60,
         2,
         nullptr,
         {"9999-12-31 16:00:00", kLastDate},
         "17:00 on 31 December 9999 moves to a day the calendar has not got"},
        {Make("all", "22:00-06:00"),
         "9999-12-31T22:30:00",
         90,
         1,
         nullptr,
         {kLastDate},
         "the last night's shift runs past the last date"},
        {Make("all", "22:00-06:00"),
         "9999-12-31T22:30:00",
         90,
         1,
         "9999-12-31T23:00:00",
         {"end"},
         "an end before the last date stops the run first"},
        {Make("all", "09:00-17:00"),
         "0001-01-01",
         60,
         1,
         nullptr,
         {"0001-01-01 10:00:00"},
         "the first date the calendar has"},
        {Make("all", "09:00-17:00", "2050-01-04..9999-12-31"),
         "2050-01-03",
         240,
         3,
         nullptr,
         {"2050-01-03 13:00:00",
          "No working time is left after 2050-01-03T17:00:00: the working days after it are closed up to 31 December "
          "9999, the last date Horalog can show; make fewer stamps or shorter gaps, close fewer dates, or give an end "
          "for the stamps to stop at"},
         "the closed dates, not the last date, end the working time: the message names the last of it"},
        {Make("sat", "09:00-17:00", "2027-01-01..9999-12-31"),
         "2050-01-03",
         60,
         1,
         nullptr,
         {"No working time is left after the start, 2050-01-03: the working days after it are closed up to "
          "31 December 9999, the last date Horalog can show; start earlier or close fewer dates"},
         "a start after the last working time: no stamp, and the start is named"},
        {Make("all", "09:00-17:00", "9999-12-29..9999-12-31"),
         "9999-12-28T15:00:00",
         180,
         1,
         nullptr,
         {kLastDate},
         "closed days in the calendar's last week: the last date is the cause"},
    };
    // The whole list is compared, so a stamp too many, or a missing "end" or message, fails the
    // row just as a wrong time does.
    for (const auto &c : cases)
        EXPECT_EQ(Walk(c.schedule, c.start, c.gap, c.count, c.until), c.stamps) << c.why;
}

TEST(ScheduledStamps, RunsOfClosedDatesCostAStepEach) {
    // Every Monday for 100,000 weeks is closed and Monday is the only working day: one gap
    // crosses them all and lands on the first open Monday, 3966-07-18.
    std::vector<DateSpan> mondays;
    // 3 January 2050 is a Monday, so adding multiples of 7 stays on Mondays.
    const std::int32_t first = *EncodeDate(2050, 1, 3);
    for (std::int32_t week = 0; week < 100000; ++week)
        mondays.push_back({first + 7 * week, first + 7 * week});
    Schedule schedule = Make("mon", "09:00-17:00");
    // Set from the spans directly, without going through the text of 100,000 dates.
    schedule.closed = ClosedDates(mondays);
    // The dates lie a week apart and must not merge; with fewer spans the walk would not be the
    // long one this test is about.
    ASSERT_EQ(schedule.closed.Spans().size(), 100000u);
    // The first open Monday is 700,000 days after the start, and an hour from its 09:00 gives
    // 10:00.
    EXPECT_EQ(Walk(schedule, "2050-01-03", 60, 1), std::vector<std::string>{"3966-07-18 10:00:00"});
    // The working time over them counts the open Mondays only.
    const WorkingTime time(schedule);
    // One open Monday, 18 July 3966, lies in this stretch and gives 8 hours. The end, 25 July, is
    // a Monday too, but it is taken at midnight, before its hours begin.
    EXPECT_EQ(time.SecondsBetween(SecondsAt("2050-01-01"), SecondsAt("3966-07-25")), 8 * 3600);
}

TEST(ScheduledStamps, ScheduleWithoutWorkingTimeIsRefused) {
    // An empty result means there is working time. Otherwise the message tells two causes apart:
    // no working weekday has hours, as here, or the closed dates cover every working day.
    EXPECT_EQ(NoWorkingTimeFault(Make("0000000", "09:00-17:00")).toStdString(),
              "the schedule has no working time: no working day has hours");
    // Both parts are filled in, but the weekdays with hours are not the working ones, which comes
    // to the same thing.
    EXPECT_EQ(NoWorkingTimeFault(Make("mon-fri", "sat-sun 09:00-17:00")).toStdString(),
              "the schedule has no working time: no working day has hours");
    EXPECT_EQ(NoWorkingTimeFault(Make("mon-fri", "09:00-17:00", "0001-01-01..9999-12-31")).toStdString(),
              "the schedule has no working time: the closed dates close every working day");
    EXPECT_EQ(NoWorkingTimeFault(Make("mon", "09:00-17:00", "0001-01-01..9999-12-26")).toStdString(), "")
        << "9999-12-27 is an open Monday";
    // Walked all the same, such a schedule ends at the last date instead of spinning.
    EXPECT_EQ(Walk(Make("0000000", "09:00-17:00"), "2050-01-03", 60, 1), std::vector<std::string>{kLastDate});
}

TEST(ScheduledStamps, WindowHoursStandInForHoursNotGiven) {
    // Takes the generator's own window of hours and turns it into hours for every weekday, so a
    // window from 22 to 4 becomes a range past midnight.
    GeneratorInputs window = Gaps(30, 120);
    window.validateHourRange = true;
    window.validStartHour = 22;
    window.validEndHour = 4;
    EXPECT_EQ(HoursText(WindowHours(window)).toStdString(), "22:00-04:00");
    // Equal hours make a range of 24 hours, not an empty one.
    window.validStartHour = window.validEndHour = 5;
    EXPECT_EQ(HoursText(WindowHours(window)).toStdString(), "05:00-05:00") << "a whole day from 05:00";
    // With the check of the hours switched off, the two hours still set to 5 are ignored and the
    // day runs from midnight to midnight.
    window.validateHourRange = false;
    EXPECT_EQ(HoursText(WindowHours(window)).toStdString(), "00:00-24:00");
}

// ---- Spread ----------------------------------------------------------------------------

// The stamps of a spread run, or its message.
std::vector<std::string> Spread(const Schedule &schedule, const char *start, const char *end, int minGap, int maxGap,
                                std::uint64_t count) {
    const WorkingTime time(schedule);
    // The plan compares the working time between start and end with what the gaps need and gives
    // either a run, ready to make its stamps, or the text that says why the count does not fit.
    std::variant<SpreadRun, QString> run = SpreadRun::Plan(time, Gaps(minGap, maxGap), count, At(start), At(end));
    // A refusal becomes the list's only element, so a row can expect stamps and messages in the
    // same way.
    if (const QString *fault = std::get_if<QString>(&run))
        return {fault->toStdString()};
    // The rows that expect stamps leave nothing to chance, as their total forces every gap to one
    // length; any seed would give the same result.
    RandomSource random(7);
    std::vector<std::string> stamps;
    for (std::uint64_t i = 0; i < count; ++i)
        stamps.push_back(Text(std::get<SpreadRun>(run).Next(random)));
    return stamps;
}

TEST(SpreadStamps, FitAtBothEdgesAndRefusedOnEachSide) {
    const Schedule office = Make("mon-fri", "09:00-17:00");
    // A run of n stamps has n + 1 gaps, because the time from the last stamp to the end is a gap
    // too. One office day of 8 hours holds 16 gaps of 30 minutes, so at most 15 stamps, and needs
    // 4 gaps of 120, so at least 3. For 100 stamps the 101 gaps need 50 h 30 min to 202 h; the
    // week's 40 h hold 80 of the shortest gaps, hence the advice of 79.
    const struct {
        const char *start;
        const char *end;
        int minGap;
        int maxGap;
        std::uint64_t count;
        std::vector<std::string> expected;
        const char *why;
    } cases[] = {
        {"2050-01-03",
         "2050-01-04",
         30,
         120,
         15,
         {"2050-01-03 09:30:00", "2050-01-03 10:00:00", "2050-01-03 10:30:00", "2050-01-03 11:00:00",
          "2050-01-03 11:30:00", "2050-01-03 12:00:00", "2050-01-03 12:30:00", "2050-01-03 13:00:00",
          "2050-01-03 13:30:00", "2050-01-03 14:00:00", "2050-01-03 14:30:00", "2050-01-03 15:00:00",
          "2050-01-03 15:30:00", "2050-01-03 16:00:00", "2050-01-03 16:30:00"},
         "8 h is exactly 16 gaps of the minimum: every gap is 30 minutes"},
        {"2050-01-03",
         "2050-01-04",
         30,
         120,
         3,
         {"2050-01-03 11:00:00", "2050-01-03 13:00:00", "2050-01-03 15:00:00"},
         "8 h is exactly 4 gaps of the maximum"},
        {"2050-01-03",
         "2050-01-04",
         60,
         60,
         7,
         {"2050-01-03 10:00:00", "2050-01-03 11:00:00", "2050-01-03 12:00:00", "2050-01-03 13:00:00",
          "2050-01-03 14:00:00", "2050-01-03 15:00:00", "2050-01-03 16:00:00"},
         "min = max fits when the gaps make the working time exactly"},
        {"2050-01-03",
         "2050-01-08",
         30,
         120,
         100,
         {"100 stamps with gaps of 30 to 120 minutes need from 50 h 30 min to 202 h of working time; from "
          "2050-01-03 to 2050-01-08 there are 40 h: make at most 79 stamps, shorten the minimum gap, or end later"},
         "too many: 80 gaps of 30 minutes fill 40 h"},
        {"2050-01-03",
         "2050-01-04",
         30,
         120,
         16,
         {"16 stamps with gaps of 30 to 120 minutes need from 8 h 30 min to 34 h of working time; from 2050-01-03 "
          "to 2050-01-04 there are 8 h: make at most 15 stamps, shorten the minimum gap, or end later"},
         "one stamp more than the minimum gaps allow"},
        {"2050-01-03",
         "2050-01-04",
         30,
         120,
         2,
         {"2 stamps with gaps of 30 to 120 minutes need from 1 h 30 min to 6 h of working time; from 2050-01-03 to "
          "2050-01-04 there are 8 h: make at least 3 stamps, lengthen the maximum gap, or end earlier"},
         "one stamp fewer than the maximum gaps allow"},
        {"2050-01-03",
         "2050-01-04",
         30,
         120,
         1,
         {"1 stamp with gaps of 30 to 120 minutes needs from 1 h to 4 h of working time; from 2050-01-03 to "
          "2050-01-04 there are 8 h: make at least 3 stamps, lengthen the maximum gap, or end earlier"},
         "one stamp"},
        {"2050-01-03",
         "2050-01-04",
         60,
         60,
         8,
         {"8 stamps with gaps of 60 minutes need 9 h of working time; from 2050-01-03 to 2050-01-04 there are 8 h: "
          "make 7 stamps, shorten the minimum gap, or end later"},
         "min = max: exactly one count fits"},
        {"2050-01-03T09:00:30",
         "2050-01-04",
         60,
         60,
         6,
         {"6 stamps with gaps of 60 minutes need 7 h of working time; from 2050-01-03T09:00:30 to 2050-01-04 there "
          "are 7 h 59 min 30 s: lengthen the maximum gap or end earlier"},
         "min = max and no count fits: 7 h 59 min 30 s is no whole number of hours"},
        {"2050-01-08",
         "2050-01-10",
         30,
         120,
         3,
         {"3 stamps with gaps of 30 to 120 minutes need from 2 h to 8 h of working time; from 2050-01-08 to "
          "2050-01-10 there is no working time: end later"},
         "a weekend has no working time"},
        {"2050-01-08",
         "2050-01-10",
         0,
         120,
         3,
         {"3 stamps with gaps of 0 to 120 minutes need from 0 min to 8 h of working time; from 2050-01-08 to "
          "2050-01-10 there is no working time: end later"},
         "with a minimum of 0 the stamps still need some working time before the end"},
        {"2050-01-03",
         "2050-01-04",
         1,
         1,
         1,
         {"1 stamp with gaps of 1 minute needs 2 min of working time; from 2050-01-03 to 2050-01-04 there are 8 h: "
          "make 479 stamps, lengthen the maximum gap, or end earlier"},
         "one minute, singular"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Spread(office, c.start, c.end, c.minGap, c.maxGap, c.count), c.expected) << c.why;
}

// Three choices and more are joined as the language joins a list: Japanese with "、", Spanish
// without a comma before "o"; two are joined by the word alone.
TEST(SpreadStamps, TheAdviceJoinsItsChoicesAsTheLanguageDoes) {
    const Schedule office = Make("mon-fri", "09:00-17:00");
    const struct {
        const char *language;
        int minGap;
        int maxGap;
        std::uint64_t count;
        const char *advice;
    } cases[] = {
        {"ja", 30, 120, 100, ": タイムスタンプ 79 個 以下にする、最小間隔を短くする、または終了日時を遅くする"},
        {"es", 30, 120, 100, ": cree como máximo 79 marcas de tiempo, acorte el intervalo mínimo o termine más tarde"},
        {"de", 30, 120, 100, ": höchstens 79 Zeitstempel erzeugen, den Mindestabstand verkürzen oder später enden"},
        {"", 30, 120, 100, ": make at most 79 stamps, shorten the minimum gap, or end later"},
    };
    for (const auto &c : cases) {
        // Loaded before the run is planned, as the message is put together in the language active
        // at that moment.
        LoadTranslation(QString::fromLatin1(c.language));
        const std::vector<std::string> message =
            Spread(office, "2050-01-03", "2050-01-08", c.minGap, c.maxGap, c.count);
        // One element means the plan was refused, which is what every row expects. It is an ASSERT
        // because front() must not be called on an empty list.
        ASSERT_EQ(message.size(), 1u) << c.language;
        // Only the advice at the end is compared; the figures before it are covered by the English
        // rows above.
        EXPECT_TRUE(QString::fromStdString(message.front()).endsWith(QString::fromUtf8(c.advice)))
            << c.language << ": " << message.front();
    }
    // Back to the untranslated texts, which the tests that compare English messages depend on.
    LoadTranslation(QString());
}

// No stamps are asked for, so even a working time of 0 seconds is no fault.
TEST(SpreadStamps, NoCountNeedsNothing) { EXPECT_EQ(SpreadFault(0, 30, 120, 0, 0, 0).toStdString(), ""); }

TEST(SpreadStamps, HugeCountsAreMeasuredWithoutOverflow) {
    // The count is the largest a 64-bit number holds, so adding 1 for the last gap would wrap
    // round to 0. The correct 2^64 gaps need 2^63 hours at 30 minutes and 2^65 hours at 120. The
    // hour available holds two gaps of 30 minutes, so one stamp fits. Second 0 is the midnight of
    // 1899-12-30.
    EXPECT_EQ(SpreadFault(18446744073709551615u, 30, 120, 3600, 0, 3600).toStdString(),
              "18446744073709551615 stamps with gaps of 30 to 120 minutes need from 9223372036854775808 h to "
              "36893488147419103232 h of working time; from 1899-12-30 to 1899-12-30T01:00:00 there are 1 h: make "
              "1 stamp, shorten the minimum gap, or end later");
}

// ---- Properties over many seeds ---------------------------------------------------------

// The working seconds in [from, to), day by day from the definition.
std::int64_t WorkingBetween(const Schedule &schedule, std::int64_t from, std::int64_t to) {
    std::int64_t total = 0;
    // Starts a day early, because a night shift that began the evening before can reach into the
    // stretch.
    for (std::int32_t day = DayOfSeconds(from) - 1; day <= DayOfSeconds(to); ++day) {
        const int weekday = WeekdayIndex(day);
        // The day on which a range starts decides whether it counts. A shift from an open Thursday
        // goes on into a closed Friday, while Friday's own shift drops out whole.
        if (!schedule.days[weekday] || schedule.closed.Contains(day))
            continue;
        for (const DailyRange &range : schedule.hours[weekday]) {
            // Widened before the multiplication: the seconds up to a day in 2050 are more than 4
            // billion and do not fit in 32 bits.
            const std::int64_t midnight = std::int64_t{day} * kSecondsPerDay;
            // Adds the part of the range that lies within the stretch, or 0 if they do not meet.
            // For Saturday 00:00 to 12:00 and Friday's 22:00-06:00, the end is Saturday 06:00 and
            // the later start is Saturday 00:00, which gives 6 hours.
            total += std::max<std::int64_t>(0, std::min(to, midnight + range.EndFromItsDay() * 60) -
                                                   std::max(from, midnight + range.start * 60));
        }
    }
    return total;
}

// Whether second t lies in a range of an open working day.
bool InWorkingTime(const Schedule &schedule, std::int64_t t) { return WorkingBetween(schedule, t, t + 1) == 1; }

std::vector<Schedule> PropertySchedules() {
    // The last schedule takes its hours from a generator window of 22 to 4, so the hours built by
    // WindowHours go through the same checks as typed ones.
    GeneratorInputs window;
    window.validateHourRange = true;
    window.validStartHour = 22;
    window.validEndHour = 4;
    Schedule designedWindow = Make("all", "00:00-24:00");
    designedWindow.hours = WindowHours(window);
    // Between them these have a lunch break, night shifts, closed dates, hours that differ by
    // weekday and a weekend in which the ranges join at midnight from Friday 18:00 to Monday
    // 06:00. The first one is also used alone, through front(), by two tests below.
    return {Make("mon-fri", "09:00-12:00,13:00-17:30", "2050-01-05,2050-01-20..2050-01-24"),
            Make("mon-fri", "22:00-06:00", "2050-01-07,2050-01-14,2050-01-31"),
            Make("sun-thu", "sun-wed 08:00-12:00,12:30-16:00; thu 22:00-02:00", "2050-01-13..2050-01-17"),
            Make("fri-mon", "fri 18:00-24:00; sat-sun 00:00-24:00; mon 00:00-06:00"), designedWindow};
}

TEST(ScheduledStamps, EveryStampInWorkingTimeAndEveryGapInBounds) {
    // Monday 07:13 lies outside the hours of every one of these schedules, so the first gap is
    // counted from the start of the next range. Measuring it from 07:13 gives the same length, as
    // the time before that range is not working time.
    const std::int64_t start = SecondsAt("2050-01-03T07:13:00");
    for (const Schedule &schedule : PropertySchedules()) {
        const WorkingTime time(schedule);
        for (const auto &[minGap, maxGap] :
             {std::pair{30, 120}, std::pair{0, 5}, std::pair{1, 1440}, std::pair{45, 45}}) {
            for (std::uint32_t seed = 0; seed < 60; ++seed) {
                RandomSource random(seed);
                ScheduleCursor cursor(time, StampFromSeconds(start));
                std::int64_t previous = start;
                for (int i = 0; i < 60; ++i) {
                    const std::int64_t stamp =
                        StampSeconds(NextScheduledStamp(Gaps(minGap, maxGap), cursor, random).value());
                    ASSERT_TRUE(InWorkingTime(schedule, stamp)) << IsoStampText(stamp).toStdString();
                    // Measured with the day-by-day count above and not with WorkingTime, so that
                    // an error in the tested class cannot confirm itself.
                    const std::int64_t gap = WorkingBetween(schedule, previous, stamp);
                    ASSERT_GE(gap, minGap * 60) << IsoStampText(stamp).toStdString();
                    // The longest gap is one second below the maximum: bounds of 30 and 120
                    // minutes give 1800 to 7199 seconds. When both are 45 minutes the gap is
                    // exactly 2700 seconds, and the larger of the two terms allows for that.
                    ASSERT_LE(gap, std::max(minGap * 60, maxGap * 60 - 1)) << IsoStampText(stamp).toStdString();
                    previous = stamp;
                }
            }
        }
    }
}

TEST(ScheduledStamps, EachGapIsTheGeneratorsDrawInWorkingTime) {
    // A twin source makes the same draws: each stamp's working time since the one before is
    // exactly the gap RandomGapSeconds drew, one draw a stamp.
    const Schedule schedule = PropertySchedules().front();
    const WorkingTime time(schedule);
    const GeneratorInputs inputs = Gaps(30, 120);
    const std::int64_t start = SecondsAt("2050-01-03");
    RandomSource random(5);
    RandomSource twin(5);
    ScheduleCursor cursor(time, StampFromSeconds(start));
    std::int64_t previous = SecondsAt("2050-01-03T09:00:00"); // counting starts at the first range
    for (int i = 0; i < 500; ++i) {
        const std::int64_t stamp = StampSeconds(NextScheduledStamp(inputs, cursor, random).value());
        // The twin is asked once for each stamp, so the two sources stay in step only as long as
        // the scheduled run also takes one draw each time.
        ASSERT_EQ(WorkingBetween(schedule, previous, stamp), RandomGapSeconds(inputs, twin)) << i;
        previous = stamp;
    }
    // Equal states at the end show that the walk over breaks, nights and closed days used no
    // random numbers of its own.
    EXPECT_EQ(random.Seed(), twin.Seed());
}

TEST(SpreadStamps, ASeedMakesTheSameStampsAgain) {
    const WorkingTime time(PropertySchedules().front());
    // Plans a new run on each call, because Next moves a run forward; two calls with one seed then
    // start from the same state.
    const auto stamps = [&](std::uint32_t seed) {
        std::variant<SpreadRun, QString> plan =
            SpreadRun::Plan(time, Gaps(30, 120), 100, At("2050-03-01"), At("2050-04-01"));
        RandomSource random(seed);
        std::vector<TDateTime> made;
        for (int i = 0; i < 100; ++i)
            made.push_back(std::get<SpreadRun>(plan).Next(random));
        return made;
    };
    EXPECT_EQ(stamps(11), stamps(11));
    // A different seed must change the result, or the first check would also pass if the random
    // source were ignored.
    EXPECT_NE(stamps(11), stamps(12));
}

TEST(SpreadStamps, GapsInBoundsAddUpToTheWorkingTime) {
    const std::int64_t start = SecondsAt("2050-01-03T10:17:00");
    const std::int64_t end = SecondsAt("2050-02-01");
    for (const Schedule &schedule : PropertySchedules()) {
        const WorkingTime time(schedule);
        const std::int64_t working = WorkingBetween(schedule, start, end);
        // WorkingTime's own sum has to agree with the definition first, as the limits on the count
        // below are worked out from it.
        ASSERT_EQ(time.SecondsBetween(start, end), working);
        for (const auto &[minGap, maxGap] : {std::pair{30, 120}, std::pair{0, 240}, std::pair{10, 1440}}) {
            // The fewest and the most stamps that fit, and one between.
            const std::uint64_t fewest = static_cast<std::uint64_t>((working + maxGap * 60 - 1) / (maxGap * 60) - 1);
            // The working time divided by the shortest gap, rounded down, less 1: 28800 / 1800 - 1
            // is 15. A minimum of 0 sets no upper limit and cannot be divided by, so three times
            // the fewest is used instead.
            const std::uint64_t most =
                minGap > 0 ? static_cast<std::uint64_t>(working / (minGap * 60) - 1) : fewest * 3;
            for (const std::uint64_t count : {fewest, (fewest + most) / 2, most}) {
                for (std::uint32_t seed = 0; seed < 20; ++seed) {
                    // Planned again for each seed, since making the stamps uses the run up.
                    std::variant<SpreadRun, QString> plan = SpreadRun::Plan(
                        time, Gaps(minGap, maxGap), count, StampFromSeconds(start), StampFromSeconds(end));
                    // The message is read only if the check fails, which is when the variant holds
                    // the text.
                    ASSERT_TRUE(std::holds_alternative<SpreadRun>(plan)) << std::get<QString>(plan).toStdString();
                    // A reference, so that Next moves on the run held in the variant and not a
                    // copy of it.
                    SpreadRun &run = std::get<SpreadRun>(plan);
                    RandomSource random(seed);
                    std::int64_t previous = start;
                    std::int64_t sum = 0;
                    // Goes one step past the last stamp: at i == count the end takes the place of
                    // a stamp, so that the closing gap is checked and added as well.
                    for (std::uint64_t i = 0; i <= count; ++i) {
                        const std::int64_t stamp = i < count ? StampSeconds(run.Next(random)) : end;
                        ASSERT_LT(i < count ? stamp : 0, end);
                        ASSERT_TRUE(i == count || InWorkingTime(schedule, stamp)) << IsoStampText(stamp).toStdString();
                        const std::int64_t gap = WorkingBetween(schedule, previous, stamp);
                        // Every stamp lies before the end, so the closing gap has at least one
                        // working second even when the minimum is 0.
                        ASSERT_GE(gap, i == count ? std::max(minGap * 60, 1) : minGap * 60);
                        // Here a gap may be as long as the maximum itself, unlike in the
                        // free-running generator; the fewest stamps could not fill the time
                        // otherwise.
                        ASSERT_LE(gap, maxGap * 60);
                        sum += gap;
                        previous = stamp;
                    }
                    // Together the gaps use up the working time to the second, with nothing left
                    // over before the end.
                    ASSERT_EQ(sum, working);
                }
            }
        }
    }
}

TEST(SpreadStamps, GapsAreAlikeWhereverTheyStand) {
    // 40 gaps of 30 to 120 minutes making 50 h: each gap's mean is the share, 75 minutes, at
    // the start, the middle and the end; and each varies about as a uniform gap would
    // ((120 - 30) / sqrt(12) = 26 minutes), rather than being pushed to one value.
    constexpr int kGaps = 40;
    // 50 hours are 180,000 seconds; shared among 40 gaps that is 4500 seconds, or 75 minutes.
    constexpr std::int64_t kTotal = 50 * 3600;
    // With a deviation of about 26 minutes, the mean over 4000 seeds is uncertain by about 26 / 63
    // = 0.4 minutes, so the 1.5 allowed below leaves ample room for chance.
    constexpr int kSeeds = 4000;
    std::vector<double> sum(kGaps), squares(kGaps);
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        // Takes the number of stamps, 39, and not of gaps; Next is then called 40 times, the last
        // time for the gap before the end. Bounds and total are in seconds.
        SpreadGaps gaps(kGaps - 1, 30 * 60, 120 * 60, kTotal);
        RandomSource random(seed);
        for (int i = 0; i < kGaps; ++i) {
            const double gap = static_cast<double>(gaps.Next(random)) / 60;
            sum[i] += gap;
            squares[i] += gap * gap;
        }
    }
    // The first two, the middle and the last two places: a method that favours early gaps, or
    // leaves the remainder to the last ones, would show at the ends.
    for (const int i : {0, 1, kGaps / 2, kGaps - 2, kGaps - 1}) {
        const double mean = sum[i] / kSeeds;
        // The square root of the mean of the squares less the square of the mean, so two running
        // sums for each place are enough and the single gaps need not be kept.
        const double deviation = std::sqrt(squares[i] / kSeeds - mean * mean);
        EXPECT_NEAR(mean, 75.0, 1.5) << "gap " << i;
        // The limits of 18 and 30 enclose the 26 minutes of a uniform gap. A method that gives
        // every gap nearly the same share falls below the lower one, and one that swings between
        // the shortest and the longest gap goes above the upper.
        EXPECT_GT(deviation, 18.0) << "gap " << i;
        EXPECT_LT(deviation, 30.0) << "gap " << i;
    }
}

} // namespace
