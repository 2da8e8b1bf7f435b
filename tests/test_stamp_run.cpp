// The run of stamps both programs make: what reaches the sink, when the run stops, and where
// the running stamp is left.
#include "EngineSeams.h"
#include "engine/Errors.h"
#include "engine/StampRun.h"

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

struct Collected {
    std::vector<std::string> lines;
    StampSink Sink(std::size_t refuseAt = std::numeric_limits<std::size_t>::max()) {
        return [this, refuseAt](RenderBuffer &line) {
            lines.push_back(RenderedText(line).toStdString());
            line.append(u'!'); // a sink may add its line ending; the next line must not show it
            return lines.size() != refuseAt;
        };
    }
};

TEST(MakeStamps, EachLineOnceInOrderAndTheStampEndsAtTheLast) {
    Collected out;
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(0);
    MakeStamps(FixedGap(90), IsoLike(), 3, stamp, random, out.Sink(), FormatSettings::UsEnglish());
    EXPECT_EQ(out.lines, (std::vector<std::string>{"<2050-01-01T01:30:00>", "<2050-01-01T03:00:00>",
                                                   "<2050-01-01T04:30:00>"}));
    EXPECT_EQ(Text(stamp), "2050-01-01 04:30:00");
}

TEST(MakeStamps, NoneForACountOfZero) {
    Collected out;
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(5);
    MakeStamps(FixedGap(90), IsoLike(), 0, stamp, random, out.Sink());
    EXPECT_TRUE(out.lines.empty());
    EXPECT_EQ(stamp, Day(2050, 1, 1));
    EXPECT_EQ(random.Seed(), 5u); // nothing drawn
}

// A sink that refuses a line (its output failed) ends the run there, however many are asked
// for; the running stamp is the refused line's.
TEST(MakeStamps, EndsWhenTheSinkRefuses) {
    Collected out;
    TDateTime stamp = Day(2050, 1, 1);
    RandomSource random(0);
    MakeStamps(FixedGap(60), IsoLike(), std::numeric_limits<std::uint64_t>::max(), stamp, random, out.Sink(2),
               FormatSettings::UsEnglish());
    EXPECT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(Text(stamp), "2050-01-01 02:00:00");
}

// Both programs keep what was made before the stamp that would pass the last date: the lines
// are in the sink and the running stamp is the last one made.
TEST(MakeStamps, StopsBeforePassingTheLastDateWithTheLinesBeforeInTheSink) {
    Collected out;
    TDateTime stamp = Day(9999, 12, 29);
    RandomSource random(0);
    try {
        MakeStamps(FixedGap(1440), IsoLike(), 5, stamp, random, out.Sink(), FormatSettings::UsEnglish());
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), LastDateMessage());
    }
    EXPECT_EQ(out.lines, (std::vector<std::string>{"<9999-12-30T00:00:00>", "<9999-12-31T00:00:00>"}));
    EXPECT_EQ(stamp, Day(9999, 12, 31));
}

} // namespace
