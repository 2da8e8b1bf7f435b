// The run of stamps both programs make: what reaches the sink, when the run stops, and where
// the running stamp is left.
#include "EngineSeams.h"
#include "engine/Errors.h"
#include "engine/StampRun.h"
#include "engine/Utf8Line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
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
    EXPECT_EQ(out.lines, (std::vector<std::string>{"<2050-01-01T01:30:00>", "<2050-01-01T03:00:00>",
                                                   "<2050-01-01T04:30:00>"}));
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
        EXPECT_EQ(StampLines(FixedGap(90), lines, in, stamp, random, out), 1u);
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
