// SPDX-License-Identifier: Apache-2.0
// The run of stamps both programs make: what reaches the sink, when the run stops, and where
// the running stamp is left; with a schedule too, where the walk through working time itself
// is tested with the schedule (test_schedule) and this is about the run around it.
#include "EngineSeams.h"
#include "ParsedValues.h"
#include "engine/program/Errors.h"
#include "engine/format/IsoStamp.h"
#include "engine/run/RhythmRun.h"
#include "engine/run/StampRun.h"
#include "engine/format/Utf8Line.h"
#include "engine/time/WholeSeconds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace horalog;

namespace {

TDateTime Day(int year, int month, int day) { return *EncodeDate(year, month, day); }

// A stamp to the second.
std::string Text(TDateTime stamp) {
    return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), stamp, FormatSettings::UsEnglish()).toStdString();
}

// Every gap exactly minutes long, no window: the stamps can be worked out by hand.
GeneratorInputs FixedGap(std::int16_t minutes) {
    GeneratorInputs in;
    in.minBetween = in.maxBetween = minutes;
    return in;
}

// The date and the time with the texts around them, as the ISO preset writes them.
StampFormat IsoLike() {
    return {StampPattern(QStringLiteral("yyyy-mm-dd")), StampPattern(QStringLiteral("hh:nn:ss")),
            LineTemplate{QStringLiteral("<"), QStringLiteral("T"), QStringLiteral(">"), kDateElement, kTimeElement}};
}

// The lines of a run, each without its line feed; it refuses the line numbered refuseAt.
struct Collected {
    explicit Collected(std::size_t refuseAt = std::numeric_limits<std::size_t>::max()) : refuseAt(refuseAt) {}
    char *Reserve(qsizetype room) {
        buffer.assign(static_cast<std::size_t>(room), '\0');
        return buffer.data();
    }
    bool Commit(char *end) {
        const std::string line(buffer.data(), end);
        EXPECT_TRUE(line.ends_with('\n')) << line;
        lines.push_back(line.substr(0, line.size() - 1));
        return lines.size() != refuseAt;
    }
    std::vector<char> buffer;
    std::vector<std::string> lines;
    std::size_t refuseAt;
};

// The ISO-like line, with a line feed, in US English.
struct IsoLines : Utf8LineFormat {
    IsoLines() : Utf8LineFormat(IsoLike(), FormatSettings::UsEnglish(), u"\n") {}
};

TEST(MakeStamps, EachLineOnceInOrderAndTheStampEndsAtTheLast) {
    Collected out;
    IsoLines lines;
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(0);
    MakeStamps(FixedGap(90), lines, 3, stamp, random, out);
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"<2050-01-01T01:30:00>", "<2050-01-01T03:00:00>", "<2050-01-01T04:30:00>"}));
    EXPECT_EQ(Text(stamp), "2050-01-01 04:30:00");
}

TEST(MakeStamps, NoneForACountOfZero) {
    Collected out;
    IsoLines lines;
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(5);
    MakeStamps(FixedGap(90), lines, 0, stamp, random, out);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_EQ(stamp, Day(2050, 1, 1));
    EXPECT_EQ(random.Seed(), 5u); // nothing drawn
}

// A sink that refuses a line (its output failed) ends the run there, however many are asked
// for; the running stamp is the refused line's.
TEST(MakeStamps, EndsWhenTheSinkRefuses) {
    Collected out(2);
    IsoLines lines;
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(0);
    MakeStamps(FixedGap(60), lines, std::numeric_limits<std::uint64_t>::max(), stamp, random, out);
    EXPECT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(Text(stamp), "2050-01-01 02:00:00");
}

// Both programs keep what was made before the stamp that would pass the last date: the lines
// are in the sink and the running stamp is the last one made.
TEST(MakeStamps, StopsBeforePassingTheLastDateWithTheLinesBeforeInTheSink) {
    Collected out;
    IsoLines lines;
    TDateTime stamp = Day(9999, 12, 29);
    RandomSource random(0);
    try {
        MakeStamps(FixedGap(1440), lines, 5, stamp, random, out);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), LastDateMessage());
    }
    EXPECT_EQ(out.lines, (std::vector<std::string>{"<9999-12-30T00:00:00>", "<9999-12-31T00:00:00>"}));
    EXPECT_EQ(stamp, Day(9999, 12, 31));
}

// The window's list takes the lines as text: decoded from the bytes, or, where a text holds
// half a surrogate pair that UTF-8 cannot carry, as the formatter makes them.
TEST(LinesAsText, TheLinesAsTheFormatterMakesThem) {
    const QString loneHalf(QChar(0xD800));
    for (const QString &inFront : {QStringLiteral("é ☕ \U0001D11E "), loneHalf}) {
        StampFormat format = IsoLike();
        format.line.inFront = inFront;
        Utf8LineFormat lines(format, FormatSettings::UsEnglish(), u"\n");
        EXPECT_EQ(lines.RoundTrips(), inFront != loneHalf);
        LinesAsText text(lines);
        TDateTime stamp = Day(2050, 1, 1);
        RandomSource random(0);
        MakeStamps(FixedGap(90), lines, 2, stamp, random, text);
        EXPECT_EQ(text.Take(), inFront + QStringLiteral("2050-01-01T01:30:00>\n") + inFront +
                                   QStringLiteral("2050-01-01T03:00:00>\n"));
        EXPECT_TRUE(text.Take().isEmpty());
    }
}

// ---- Scheduled runs -----------------------------------------------------------------------

TDateTime At(const char *iso) {
    const std::optional<TDateTime> stamp = ReadIsoStamp(QString::fromLatin1(iso));
    EXPECT_TRUE(stamp) << iso;
    return stamp.value_or(0);
}

Schedule Scheduled(const char *days, const char *hours, const char *closed = "", const char *until = nullptr,
                   bool spread = false) {
    Schedule schedule;
    schedule.days = Accepted(ParseDays(QString::fromLatin1(days)));
    schedule.hours = Accepted(ParseHours(QString::fromLatin1(hours)));
    schedule.closed = Accepted(ParseClosedDates(QString::fromLatin1(closed)));
    if (until)
        schedule.until = At(until);
    schedule.spread = spread;
    return schedule;
}

GeneratorInputs Gaps(std::int16_t minMinutes, std::int16_t maxMinutes) {
    GeneratorInputs in;
    in.minBetween = minMinutes;
    in.maxBetween = maxMinutes;
    return in;
}

// What a scheduled run gave: its lines, its result and where it left the stamp.
struct ScheduledRun {
    std::vector<std::string> lines;
    std::uint64_t made = 0;
    std::string fault;
    std::string stamp;
};

ScheduledRun RunScheduled(const GeneratorInputs &inputs, const Schedule &schedule, const char *start,
                          std::uint64_t count, Collected out = Collected()) {
    IsoLines lines;
    TDateTime stamp = At(start);
    RandomSource random(0);
    const ScheduledRunResult result = MakeScheduledStamps(inputs, schedule, lines, count, stamp, random, out);
    return {out.lines, result.made, result.fault.toStdString(), Text(stamp)};
}

TEST(MakeScheduledStamps, LinesMadeCountFaultAndTheStampLeft) {
    const struct {
        GeneratorInputs inputs;
        Schedule schedule;
        const char *start;
        std::uint64_t count;
        std::vector<std::string> lines;
        std::uint64_t made;
        const char *fault;
        const char *stampAfter;
        const char *why;
    } cases[] = {
        {FixedGap(150),
         Scheduled("mon-fri", "09:00-12:00,13:00-17:00"),
         "2050-01-07T16:00:00",
         2,
         {"<2050-01-10T10:30:00>", "<2050-01-10T14:00:00>"},
         2,
         "",
         "2050-01-10 14:00:00",
         "every stamp asked for, in order, the stamp left at the last: Friday's last hour, then Monday's 90 "
         "minutes; then 90 before noon and 60 after 13:00"},
        {FixedGap(240),
         Scheduled("all", "09:00-17:00", "", "2050-01-04T10:00:00"),
         "2050-01-03",
         5,
         {"<2050-01-03T13:00:00>", "<2050-01-04T09:00:00>"},
         2,
         "",
         "2050-01-04 09:00:00",
         "the end reached midway: fewer made than asked, the stamp at the last made"},
        {FixedGap(240),
         Scheduled("all", "09:00-17:00", "", "2050-01-03T12:00:00"),
         "2050-01-03",
         5,
         {},
         0,
         "",
         "2050-01-03 00:00:00",
         "the end before the first stamp: none made, the stamp as it was"},
        {FixedGap(60),
         Scheduled("all", "09:00-17:00"),
         "2050-01-03T10:00:00",
         0,
         {},
         0,
         "",
         "2050-01-03 10:00:00",
         "no count, no stamp"},
        {Gaps(30, 120),
         Scheduled("mon-fri", "09:00-17:00", "", "2050-01-04", true),
         "2050-01-03",
         3,
         {"<2050-01-03T11:00:00>", "<2050-01-03T13:00:00>", "<2050-01-03T15:00:00>"},
         3,
         "",
         "2050-01-03 15:00:00",
         "spread at the maximum's edge: 4 gaps of 120 minutes fill the day's 8 h"},
        {Gaps(120, 240),
         Scheduled("mon-fri", "09:00-17:00", "2050-01-04", "2050-01-05T11:00:00", true),
         "2050-01-03T13:00:00",
         2,
         {"<2050-01-03T15:00:00>", "<2050-01-05T09:00:00>"},
         2,
         "",
         "2050-01-05 09:00:00",
         "spread at the minimum's edge over a closed day: 3 gaps of 120 minutes fill 4 h on Monday and 2 on "
         "Wednesday"},
        {Gaps(30, 120),
         Scheduled("mon-fri", "09:00-17:00", "", "2050-01-04", true),
         "2050-01-03",
         16,
         {},
         0,
         "16 stamps with gaps of 30 to 120 minutes need from 8 h 30 min to 34 h of working time; from 2050-01-03 to "
         "2050-01-04 there are 8 h: make at most 15 stamps, shorten the minimum gap, or end later",
         "2050-01-03 00:00:00",
         "a spread that does not fit makes nothing"},
        {Gaps(30, 120),
         Scheduled("mon-fri", "09:00-17:00", "", nullptr, true),
         "2050-01-03",
         3,
         {},
         0,
         "the stamps are spread up to an end; give an end too",
         "2050-01-03 00:00:00",
         "a spread needs an end to spread up to"},
    };
    for (const auto &c : cases) {
        const ScheduledRun run = RunScheduled(c.inputs, c.schedule, c.start, c.count);
        EXPECT_EQ(run.lines, c.lines) << c.why;
        EXPECT_EQ(run.made, c.made) << c.why;
        EXPECT_EQ(run.fault, c.fault) << c.why;
        EXPECT_EQ(run.stamp, c.stampAfter) << c.why;
    }
}

// The running stamp is counted in whole seconds: a start with a fraction of a second (the
// window's stamps carry one) goes on from its nearest second, and every line shows whole ones.
TEST(MakeScheduledStamps, TheStartIsTakenToItsNearestSecond) {
    for (const double fraction : {0.4, 0.6}) {
        Collected out;
        IsoLines lines;
        TDateTime stamp = AddDays(At("2050-01-03T10:00:00"), fraction / 86400);
        RandomSource random(0);
        MakeScheduledStamps(FixedGap(60), Scheduled("all", "09:00-17:00"), lines, 1, stamp, random, out);
        EXPECT_EQ(StampSeconds(stamp) - StampSeconds(At("2050-01-03T11:00:00")), fraction < 0.5 ? 0 : 1) << fraction;
        EXPECT_EQ(stamp, StampFromSeconds(StampSeconds(stamp))) << "a whole second, " << fraction;
    }
}

// As MakeStamps: the lines before the stamp that would pass the last date are in the sink, and
// the running stamp is the last one made.
TEST(MakeScheduledStamps, StopsBeforePassingTheLastDateWithTheLinesBeforeInTheSink) {
    Collected out;
    IsoLines lines;
    TDateTime stamp = At("9999-12-31T14:30:00");
    RandomSource random(0);
    try {
        MakeScheduledStamps(FixedGap(60), Scheduled("all", "09:00-17:00"), lines, 5, stamp, random, out);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), LastDateMessage());
    }
    EXPECT_EQ(out.lines, (std::vector<std::string>{"<9999-12-31T15:30:00>", "<9999-12-31T16:30:00>"}));
    EXPECT_EQ(Text(stamp), "9999-12-31 16:30:00");
}

// A sink that refuses a line ends the run there; the refused line's stamp was made.
TEST(MakeScheduledStamps, EndsWhenTheSinkRefuses) {
    for (const bool spread : {false, true}) {
        const ScheduledRun run = RunScheduled(FixedGap(60), Scheduled("all", "09:00-17:00", "", "2050-01-04", spread),
                                              "2050-01-03", 7, Collected(2));
        EXPECT_EQ(run.lines, (std::vector<std::string>{"<2050-01-03T10:00:00>", "<2050-01-03T11:00:00>"})) << spread;
        EXPECT_EQ(run.made, 2u) << spread;
        EXPECT_EQ(run.stamp, "2050-01-03 11:00:00") << spread;
    }
}

// Working time that is the whole of every day adds each gap as the designed run does without
// its window: the same draws make the same lines.
TEST(MakeScheduledStamps, AWholeDayEveryDayMakesTheDesignedLines) {
    const Schedule wholeDays = Scheduled("all", "00:00-24:00");
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        IsoLines lines;
        Collected designed;
        Collected scheduled;
        TDateTime designedStamp = At("2050-01-01T06:00:00");
        TDateTime scheduledStamp = designedStamp;
        RandomSource designedRandom(seed);
        RandomSource scheduledRandom(seed);
        MakeStamps(Gaps(0, 1440), lines, 2000, designedStamp, designedRandom, designed);
        const ScheduledRunResult result =
            MakeScheduledStamps(Gaps(0, 1440), wholeDays, lines, 2000, scheduledStamp, scheduledRandom, scheduled);
        ASSERT_EQ(result.made, 2000u);
        ASSERT_EQ(scheduled.lines, designed.lines) << seed;
        EXPECT_EQ(scheduledRandom.Seed(), designedRandom.Seed()) << "one draw a stamp on both sides";
    }
}

// ---- Stamped lines ----------------------------------------------------------------------

// What StampLines writes, as one string of bytes, and the longest piece it was given at once;
// it refuses the stamp numbered refuseAt.
struct Stamped {
    explicit Stamped(std::size_t refuseAt = std::numeric_limits<std::size_t>::max()) : refuseAt(refuseAt) {}
    char *Reserve(qsizetype room) {
        buffer.assign(static_cast<std::size_t>(room), '\0');
        return buffer.data();
    }
    bool Commit(char *end) {
        bytes.append(buffer.data(), end);
        return ++stamps != refuseAt;
    }
    bool Copy(const char *data, qsizetype size) {
        bytes.append(data, static_cast<std::size_t>(size));
        longestPiece = std::max(longestPiece, size);
        return true;
    }
    std::vector<char> buffer;
    std::string bytes;
    std::size_t stamps = 0;
    qsizetype longestPiece = 0;
    std::size_t refuseAt;
};

// Hands the bytes out at most step at a time, as a pipe may.
struct TrickleReader {
    qsizetype Read(char *buffer, qsizetype size) { return inner.Read(buffer, std::min(size, step)); }
    BytesReader inner;
    qsizetype step;
};

// The ISO-like line, then a blank: the stamp in front of a line.
struct IsoStamps : Utf8LineFormat {
    IsoStamps() : Utf8LineFormat(IsoLike(), FormatSettings::UsEnglish(), u" ") {}
};

struct StampLinesCase {
    const char *why;
    std::string input;
    std::string output; // every 90 minutes from 2050-01-01, no window
};

const StampLinesCase kStampLinesCases[] = {
    {"no input, no line", "", ""},
    {"two lines", "a\nb\n", "<2050-01-01T01:30:00> a\n<2050-01-01T03:00:00> b\n"},
    {"blank lines are stamped too", "\n\n", "<2050-01-01T01:30:00> \n<2050-01-01T03:00:00> \n"},
    {"CR LF kept, and a last line without an ending stays without one", "a\r\nb",
     "<2050-01-01T01:30:00> a\r\n<2050-01-01T03:00:00> b"},
    {"a carriage return alone ends no line", "a\rb\n", "<2050-01-01T01:30:00> a\rb\n"},
    {"invalid UTF-8 and NUL bytes copied as they stand", std::string("\xFF\xC3\0z\n\xE2\x98", 7),
     "<2050-01-01T01:30:00> " + std::string("\xFF\xC3\0z\n", 5) + "<2050-01-01T03:00:00> \xE2\x98"},
};

// Each line stamped once, its bytes copied unchanged, whether the reader gives the input at
// once or a byte at a time (so that a line is split at every place).
TEST(StampLines, EveryLineStampedAndCopiedUnchanged) {
    for (const StampLinesCase &c : kStampLinesCases) {
        for (const qsizetype step : {kStampLinesChunk, qsizetype{1}, qsizetype{3}}) {
            SCOPED_TRACE(std::string(c.why) + ", reads of " + std::to_string(step));
            Stamped out;
            IsoStamps lines;
            TrickleReader in{BytesReader(QByteArrayView(c.input.data(), qsizetype(c.input.size()))), step};
            TDateTime stamp = Day(2050, 1, 1);
            RandomSource random(0);
            const std::uint64_t made = StampLines(FixedGap(90), lines, in, stamp, random, out);
            EXPECT_EQ(out.bytes, c.output);
            EXPECT_EQ(made, out.stamps);
            EXPECT_EQ(stamp, Day(2050, 1, 1) + static_cast<double>(made) / 16);
        }
    }
}

// A line longer than what is read at a time passes through in pieces no longer than that,
// behind one stamp.
TEST(StampLines, ALongLineInPiecesBehindOneStamp) {
    std::string input(3 * kStampLinesChunk + 5, 'x');
    input += "\ny";
    Stamped out;
    IsoStamps lines;
    BytesReader in(QByteArrayView(input.data(), qsizetype(input.size())));
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(0);
    EXPECT_EQ(StampLines(FixedGap(90), lines, in, stamp, random, out), 2u);
    EXPECT_EQ(out.bytes, "<2050-01-01T01:30:00> " + input.substr(0, input.size() - 1) + "<2050-01-01T03:00:00> y");
    EXPECT_LE(out.longestPiece, kStampLinesChunk);
}

// A refusing output ends the run at once; the stamp that would pass the last date ends it
// after the whole lines before it.
TEST(StampLines, EndsWhenRefusedAndBeforeTheLastDate) {
    const std::string input = "a\nb\nc\nd\n";
    {
        Stamped out(2);
        IsoStamps lines;
        BytesReader in(QByteArrayView(input.data(), qsizetype(input.size())));
        TDateTime stamp = Day(2050, 1, 1);
        RandomSource random(0);
        // The refused line's stamp was made, as in every run.
        EXPECT_EQ(StampLines(FixedGap(90), lines, in, stamp, random, out), 2u);
        EXPECT_EQ(out.bytes, "<2050-01-01T01:30:00> a\n<2050-01-01T03:00:00> ");
    }
    Stamped out;
    IsoStamps lines;
    BytesReader in(QByteArrayView(input.data(), qsizetype(input.size())));
    TDateTime stamp = Day(9999, 12, 29);
    RandomSource random(0);
    try {
        StampLines(FixedGap(1440), lines, in, stamp, random, out);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), LastDateMessage());
    }
    EXPECT_EQ(out.bytes, "<9999-12-30T00:00:00> a\n<9999-12-31T00:00:00> b\n");
    EXPECT_EQ(stamp, Day(9999, 12, 31));
}

// A source that has no stamp for a line (a schedule's end) ends the run before that line.
TEST(StampLines, EndsBeforeALineThatHasNoStamp) {
    const std::string input = "a\nb\nc\n";
    Stamped out;
    IsoStamps lines;
    BytesReader in(QByteArrayView(input.data(), qsizetype(input.size())));
    TDateTime stamp = Day(2050, 1, 1);
    int left = 2;
    const auto twoStamps = [&left](TDateTime &next) {
        if (left-- == 0)
            return false;
        next += 1;
        return true;
    };
    EXPECT_EQ(WriteStampedLines(lines, in, stamp, twoStamps, out), 2u);
    EXPECT_EQ(out.bytes, "<2050-01-02T00:00:00> a\n<2050-01-03T00:00:00> b\n");
    EXPECT_EQ(stamp, Day(2050, 1, 3));
}

// The window's list takes stamped lines as text too, also where the stamp's line is made in
// UTF-16 (half a surrogate pair in a text) between copied lines.
TEST(LinesAsText, StampedLinesAsText) {
    const QString loneHalf(QChar(0xD800));
    const QByteArray input = "é☕\n\nz";
    for (const QString &inFront : {QStringLiteral("→"), loneHalf}) {
        StampFormat format = IsoLike();
        format.line.inFront = inFront;
        Utf8LineFormat lines(format, FormatSettings::UsEnglish(), u"\t");
        LinesAsText text(lines);
        BytesReader in(input);
        TDateTime stamp = Day(2050, 1, 1);
        RandomSource random(0);
        StampLines(FixedGap(90), lines, in, stamp, random, text);
        EXPECT_EQ(text.Take(), inFront + QStringLiteral("2050-01-01T01:30:00>\té☕\n") + inFront +
                                   QStringLiteral("2050-01-01T03:00:00>\t\n") + inFront +
                                   QStringLiteral("2050-01-01T04:30:00>\tz"));
    }
}

} // namespace

// A run in working time gives each line the day and second it knows instead of the line
// decoding the stamp: both must be what the stamp shows, on every second of the days where the
// stamp's spacing changes (each power of two of days up to the last day).
TEST(ShownOfSeconds, WhatTheStampOfEverySecondShows) {
    std::vector<std::int32_t> days = {0, 1, kMaxDayNumber - 1, kMaxDayNumber, *EncodeDate(2050, 1, 1)};
    for (std::int32_t power = 2; power <= kMaxDayNumber; power *= 2) {
        days.push_back(power - 1);
        days.push_back(power);
    }
    for (const std::int32_t day : days) {
        int wrong = 0;
        for (std::int64_t second = 0; second < kSecondsPerDay && wrong < 3; ++second) {
            const std::int64_t seconds = std::int64_t{day} * kSecondsPerDay + second;
            const DisplayedDay shown = ShownOfSeconds(seconds);
            for (const TDateTime stamp : {StampFromSeconds(seconds), StampFromSecondsInIntegers(seconds)}) {
                const std::optional<DisplayedDay> decoded = DisplayedDayOf(stamp);
                if (!decoded || decoded->dayNumber != shown.dayNumber || decoded->millisecond != shown.millisecond) {
                    ++wrong;
                    ADD_FAILURE() << "day " << day << " second " << second << ": shown " << shown.dayNumber << " "
                                  << shown.millisecond;
                }
            }
        }
    }
}

// The stamps of a run and the bytes of its lines, one line a stamp.
struct StampsAndLines {
    char *Reserve(qsizetype room) {
        buffer.assign(static_cast<std::size_t>(room), '\0');
        return buffer.data();
    }
    bool Commit(char *end, TDateTime stamp) {
        lines.emplace_back(buffer.data(), end);
        stamps.push_back(stamp);
        return true;
    }
    std::vector<char> buffer;
    std::vector<std::string> lines;
    std::vector<TDateTime> stamps;
};

// Runs in working time write each line from the day and second they know (before 1899-12-30
// from the stamp): every line is the one the line format makes of its stamp alone, for the
// clock line (the ISO-like one) and for lines the steps write (a weekday's name, milliseconds),
// with the designed gaps and with a rhythm's, from before 1899-12-30 up to the last date.
TEST(MakeScheduledStamps, EachLineIsTheLineOfItsStamp) {
    const StampFormat named{StampPattern(QStringLiteral("ddd yyyy-mm-dd")),
                            StampPattern(QStringLiteral("hh:nn:ss.zzz")),
                            LineTemplate{QString(), QStringLiteral(" "), QString(), kDateElement, kTimeElement}};
    const Schedule schedule = Scheduled("mon-fri", "09:00-12:00,13:00-17:00");
    Rhythm rhythm;
    rhythm.gaps = Accepted(ParseGaps(u"exponential"));
    rhythm.busy = Accepted(ParseBusy(u"mon-fri 09:00-12:00 x3; sat,sun x0.5"));
    for (const StampFormat &format : {IsoLike(), named}) {
        for (const char *start : {"2050-01-07T16:00:00", "1899-12-20T10:00:00", "9999-12-20T10:00:00"}) {
            for (const bool withRhythm : {false, true}) {
                Utf8LineFormat lines(format, FormatSettings::UsEnglish(), u"\n");
                TDateTime stamp = At(start);
                RandomSource random(7);
                StampsAndLines out;
                try {
                    if (withRhythm)
                        MakeRhythmStamps(Gaps(1, 700), &schedule, rhythm, lines, 3000, stamp, random, out);
                    else
                        MakeScheduledStamps(Gaps(1, 700), schedule, lines, 3000, stamp, random, out);
                } catch (const Error &) {
                    // Near the last date the run stops there; the lines before it count.
                }
                ASSERT_GT(out.lines.size(), 2u) << start;
                Utf8LineFormat alone(format, FormatSettings::UsEnglish(), u"\n");
                std::vector<char> buffer(static_cast<std::size_t>(alone.Room()));
                for (std::size_t i = 0; i < out.lines.size(); ++i)
                    ASSERT_EQ(out.lines[i], std::string(buffer.data(), alone.Write(buffer.data(), out.stamps[i])))
                        << start << " line " << i << (withRhythm ? " with the rhythm" : "");
            }
        }
    }
}
