// The run of stamps both programs make: what reaches the sink, when the run stops, and where
// the running stamp is left.
#include "EngineSeams.h"
#include "engine/Errors.h"
#include "engine/StampRun.h"
#include "engine/Utf8Line.h"

#include <gtest/gtest.h>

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

} // namespace
