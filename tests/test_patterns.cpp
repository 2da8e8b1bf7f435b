// SPDX-License-Identifier: Apache-2.0
// The rules that turn the format choices into date and time patterns, the component-order
// fix, and the composition of an output line: the engine's functions on plain values.
#include "EngineSeams.h"
#include "Stamps.h"
#include "engine/program/Errors.h"
#include "engine/format/FormatChoices.h"
#include "engine/settings/SettingsTable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace horalog;
using O = FormatOption;

namespace {

using Options = std::vector<FormatOption>;

TEST(FormatOptions, GroupsCoverEveryOptionOnceInOrder) {
    int next = 0;
    for (const OptionGroup &group : kOptionGroups) {
        EXPECT_EQ(IndexOf(group.first), next);
        for (int i = 0; i < group.size; ++i)
            EXPECT_EQ(IndexOf(GroupOf(Following(group.first, i)).first), IndexOf(group.first));
        next += group.size;
    }
    EXPECT_EQ(next, kFormatOptionCount);
    EXPECT_TRUE(IsDateOption(O::DOWFull));
    EXPECT_FALSE(IsDateOption(O::Hours1Digit));
}

TEST(FormatOptions, DesignedChoicesCheckOneOptionOfEachGroup) {
    const FormatChoices &designed = DefaultSettings().format;
    for (const OptionGroup &group : kOptionGroups) {
        int checked = 0;
        for (int i = 0; i < group.size; ++i)
            checked += designed.IsChecked(Following(group.first, i));
        EXPECT_EQ(checked, 1) << IndexOf(group.first);
    }
}

TEST(FormatOptions, CheckExclusiveUnchecksTheWholeGroupOnly) {
    FormatChoices c = DefaultSettings().format;
    c.SetChecked(O::Slash1, true); // a second checked option, as a settings file can leave it
    EXPECT_TRUE(c.CheckExclusive(O::Comma1));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c.IsChecked(Following(O::Slash1, i)), Following(O::Slash1, i) == O::Comma1);
    EXPECT_TRUE(c.IsChecked(O::Hyphen2));
    const FormatChoices before = c;
    EXPECT_FALSE(c.CheckExclusive(O::Comma1));
    EXPECT_EQ(c, before);
}

struct PatternCase {
    const char *name;
    Options check;   // clicked, in this order
    Options uncheck; // groups left with nothing checked
    Options force;   // checked directly, the rest of the group staying checked
    const char *datePattern;
    const char *timePattern;
    const char *date; // 9 August 2057 through the date pattern
    const char *time; // 0.6667 through the time pattern
};

void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }

class PatternRules : public ::testing::TestWithParam<PatternCase> {};

constexpr const char *kDefaultDate = R"(mm"-"dd"-"yy)";
constexpr const char *kDefaultTime = "hh:nn:ss";

const PatternCase kPatternCases[] = {
    {"Defaults", {}, {}, {}, kDefaultDate, kDefaultTime, "08-09-57", "16:00:02"},
    {"WorkedExample",
     {O::DOWAbbreviated, O::Day1, O::Month2, O::Year3, O::Comma1, O::Space2, O::MonthFull, O::Year4Digit},
     {},
     {},
     R"(ddd, dd", "mmmm yyyy)",
     kDefaultTime,
     "Thu, 09, August 2057",
     "16:00:02"},
    {"OneDigitDateAndOtherSeparators",
     {O::Month1Digit, O::Day1Digit, O::Slash1, O::Period2},
     {},
     {},
     R"(m"/"d"."yy)",
     kDefaultTime,
     "8/9.57",
     "16:00:02"},
    {"AbbreviatedMonthFullWeekday",
     {O::MonthAbbreviated, O::DOWFull},
     {},
     {},
     R"(dddd, mmm"-"dd"-"yy)",
     kDefaultTime,
     "Thursday, Aug-09-57",
     "16:00:02"},
    {"MilitaryIgnoresDigitChoicesAndSecondsNone",
     {O::TimeFormatMilitary, O::SecondsNone, O::Hours1Digit, O::Minutes1Digit},
     {},
     {},
     kDefaultDate,
     "hhnnss",
     "08-09-57",
     "160002"},
    {"AmPmOneDigitHours",
     {O::TimeFormatAMPM, O::Hours1Digit},
     {},
     {},
     kDefaultDate,
     "h:nn:ss ampm",
     "08-09-57",
     "4:00:02 PM"},
    {"AmPmTwoDigitHours", {O::TimeFormatAMPM}, {}, {}, kDefaultDate, "hh:nn:ss ampm", "08-09-57", "04:00:02 PM"},
    {"OneDigitTime",
     {O::Hours1Digit, O::Minutes1Digit, O::Seconds1Digit},
     {},
     {},
     kDefaultDate,
     "h:n:s",
     "08-09-57",
     "16:0:2"},
    // No option of a group checked: each rule falls through to its last case.
    {"NoWeekdayOptionGivesFullWeekday",
     {},
     {O::DOWNotUsed},
     {},
     R"(dddd, mm"-"dd"-"yy)",
     kDefaultTime,
     "Thursday, 08-09-57",
     "16:00:02"},
    {"NoSeparatorGivesBlank", {}, {O::Hyphen1, O::Hyphen2}, {}, "mm dd yy", kDefaultTime, "08 09 57", "16:00:02"},
    {"NoMonthStyleGivesFullMonth",
     {},
     {O::Month2Digit},
     {},
     R"(mmmm"-"dd"-"yy)",
     kDefaultTime,
     "August-09-57",
     "16:00:02"},
    {"NoDayLengthGivesTwoDigits",
     {O::Day1Digit},
     {O::Day1Digit},
     {},
     kDefaultDate,
     kDefaultTime,
     "08-09-57",
     "16:00:02"},
    {"NoYearLengthGivesFourDigits",
     {},
     {O::Year2Digit},
     {},
     R"(mm"-"dd"-"yyyy)",
     kDefaultTime,
     "08-09-2057",
     "16:00:02"},
    {"NoFirstComponentGivesYear", {}, {O::Month1}, {}, R"(yy"-"dd"-"yy)", kDefaultTime, "57-09-57", "16:00:02"},
    {"NoHoursLengthGivesOneDigit", {}, {O::Hours2Digit}, {}, kDefaultDate, "h:nn:ss", "08-09-57", "16:00:02"},
    {"NoMinutesLengthGivesOneDigit", {}, {O::Minutes2Digit}, {}, kDefaultDate, "hh:n:ss", "08-09-57", "16:0:02"},
    {"NoSecondsOptionGivesNoSeconds", {}, {O::Seconds2Digit}, {}, kDefaultDate, "hh:nn", "08-09-57", "16:00"},
    {"NoTimeFormatGivesTwentyFourHours",
     {},
     {O::TimeFormat24Hour},
     {},
     kDefaultDate,
     kDefaultTime,
     "08-09-57",
     "16:00:02"},
    // Two options of a group checked: the one tested first wins.
    {"SlashBeatsHyphen", {}, {}, {O::Slash1}, R"(mm"/"dd"-"yy)", kDefaultTime, "08/09-57", "16:00:02"},
    {"PeriodBeatsComma",
     {},
     {O::Hyphen2},
     {O::Period2, O::Comma2},
     R"(mm"-"dd"."yy)",
     kDefaultTime,
     "08-09.57",
     "16:00:02"},
    {"AbbreviatedMonthBeatsFull",
     {},
     {O::Month2Digit},
     {O::MonthAbbreviated, O::MonthFull},
     R"(mmm"-"dd"-"yy)",
     kDefaultTime,
     "Aug-09-57",
     "16:00:02"},
    {"NotUsedBeatsFullWeekday", {}, {}, {O::DOWFull}, kDefaultDate, kDefaultTime, "08-09-57", "16:00:02"},
    {"AbbreviatedBeatsFullWeekday",
     {},
     {O::DOWNotUsed},
     {O::DOWAbbreviated, O::DOWFull},
     R"(ddd, mm"-"dd"-"yy)",
     kDefaultTime,
     "Thu, 08-09-57",
     "16:00:02"},
    // Military decides digits and separator, AM/PM still adds its marker and the 12-hour clock.
    {"MilitaryWithAmPm",
     {O::TimeFormatAMPM},
     {},
     {O::TimeFormatMilitary},
     kDefaultDate,
     "hhnnss ampm",
     "08-09-57",
     "040002 PM"},
    // Moving the second component to Year finds it checked already and changes nothing,
    // so Month (tested before Year) still renders there.
    {"SecondMonthAndYearStaysMonth",
     {},
     {O::Day2},
     {O::Month2, O::Year2},
     R"(mm"-"mm"-"yy)",
     kDefaultTime,
     "08-08-57",
     "16:00:02"},
};

TEST_P(PatternRules, BuildsAndRenders) {
    const PatternCase &c = GetParam();
    FormatChoices choices = DefaultSettings().format;
    for (FormatOption option : c.check)
        ClickOption(choices, option);
    for (FormatOption option : c.uncheck)
        choices.SetChecked(option, false);
    for (FormatOption option : c.force)
        choices.SetChecked(option, true);
    const StampFormat format = StampFormatOf(choices);
    EXPECT_EQ(format.datePattern.Text(), QString::fromUtf8(c.datePattern));
    EXPECT_EQ(format.timePattern.Text(), QString::fromUtf8(c.timePattern));
    EXPECT_EQ(format.datePattern.Render(ExampleDate()), QString::fromUtf8(c.date));
    EXPECT_EQ(format.timePattern.Render(0.6667), QString::fromUtf8(c.time));
}

INSTANTIATE_TEST_SUITE_P(Choices, PatternRules, ::testing::ValuesIn(kPatternCases),
                         [](const ::testing::TestParamInfo<PatternCase> &info) {
                             return std::string(info.param.name);
                         });

// Which components a position holds: "Day", "Month", "Year", several joined by "+", or "none".
QString Position(const FormatChoices &c, int position) {
    const FormatOption day = Following(O::Day1, 3 * (position - 1));
    QStringList held;
    for (int k = 0; k < 3; ++k)
        if (c.IsChecked(Following(day, k)))
            held << QStringList{QStringLiteral("Day"), QStringLiteral("Month"), QStringLiteral("Year")}[k];
    return held.isEmpty() ? QStringLiteral("none") : held.join(u'+');
}
QString Order(const FormatChoices &c) { return Position(c, 1) + u' ' + Position(c, 2) + u' ' + Position(c, 3); }

struct OrderCase {
    const char *name;
    Options check; // clicked, in this order
    Options force; // then checked directly, before the order is fixed again
    const char *order;
    const char *datePattern;
    const char *date;
};

const OrderCase kOrderCases[] = {
    {"DayFirstMovesSecondDayToMonth", {O::Day1}, {}, "Day Month Year", R"(dd"-"mm"-"yy)", "09-08-57"},
    {"YearFirstMovesThirdYearToDay", {O::Year1}, {}, "Year Day Day", R"(yy"-"dd"-"dd)", "57-09-09"},
    {"SecondAndThirdMayRepeat", {O::Day3}, {}, "Month Day Day", R"(mm"-"dd"-"dd)", "08-09-09"},
    {"DayFirstMovesBothLaterDays", {O::Day3, O::Day1}, {}, "Day Month Month", R"(dd"-"mm"-"mm)", "09-08-08"},
    {"MonthFirstMovesBothLaterMonths",
     {O::Day1, O::Month3, O::Month1},
     {},
     "Month Year Year",
     R"(mm"-"yy"-"yy)",
     "08-57-57"},
    {"LaterOptionRepeatingFirstMovesOn", {O::Month2}, {}, "Month Year Year", R"(mm"-"yy"-"yy)", "08-57-57"},
    // Checking Day for the second position is a click, which finds Day clashing in turn and
    // moves it on to Month before the outer pass goes on.
    {"MoveInsideMoveIsFixedAgain",
     {O::Year2, O::Day1},
     {O::Year1},
     "Day+Year Month Month",
     R"(dd"-"mm"-"mm)",
     "09-08-08"},
};

void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

class ComponentOrderCases : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ComponentOrderCases, FixesAsClicked) {
    const OrderCase &c = GetParam();
    FormatChoices choices = DefaultSettings().format;
    for (FormatOption option : c.check)
        ClickOption(choices, option);
    for (FormatOption option : c.force)
        choices.SetChecked(option, true);
    const FormatChoices fixed = FixComponentOrder(choices);
    EXPECT_EQ(Order(fixed), QString::fromUtf8(c.order));
    EXPECT_EQ(DatePatternOf(fixed), QString::fromUtf8(c.datePattern));
    EXPECT_EQ(StampFormatOf(choices).datePattern.Render(ExampleDate()), QString::fromUtf8(c.date));
}

INSTANTIATE_TEST_SUITE_P(Clicks, ComponentOrderCases, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// With all three first components checked every move clashes again; the fix must still end,
// leaving one component in each later position.
TEST(ComponentOrder, AllFirstComponentsCheckedStillEnds) {
    FormatChoices choices = DefaultSettings().format;
    choices.SetChecked(O::Day1, true);
    choices.SetChecked(O::Year1, true);
    const FormatChoices fixed = FixComponentOrder(choices);
    EXPECT_EQ(Position(fixed, 1), QStringLiteral("Day+Month+Year"));
    EXPECT_FALSE(Position(fixed, 2).contains(u'+'));
    EXPECT_FALSE(Position(fixed, 3).contains(u'+'));
    EXPECT_NE(Position(fixed, 2), QStringLiteral("none"));
    EXPECT_NE(Position(fixed, 3), QStringLiteral("none"));
}

TEST(ComponentOrder, UnrelatedClickLeavesOrderAlone) {
    FormatChoices choices = DefaultSettings().format;
    ClickOption(choices, O::Day3);
    ClickOption(choices, O::Slash2);
    EXPECT_EQ(Order(choices), QStringLiteral("Month Day Day"));
}

// A click on an option checked already changes nothing, not even a clash left by a direct write.
TEST(ComponentOrder, ClickOnACheckedOptionFixesNothing) {
    FormatChoices choices = DefaultSettings().format;
    choices.SetChecked(O::Month2, true);
    ClickOption(choices, O::Month1);
    EXPECT_EQ(Order(choices), QStringLiteral("Month Day+Month Year"));
    ClickOption(choices, O::Year4Digit);
    EXPECT_EQ(Order(choices), QStringLiteral("Month Year Year"));
}

struct StampCase {
    const char *name;
    int first;
    int last;
    const char *inFront; // nullptr: as designed
    const char *between;
    const char *after;
    const char *line;
};

void PrintTo(const StampCase &c, std::ostream *os) { *os << c.name; }

const StampCase kStampCases[] = {
    {"Defaults", 0, 1, nullptr, nullptr, nullptr, ">>>>>[comment]<<<<< - name (16:00:02/08-09-57)"},
    {"DateThenTime", 1, 0, nullptr, nullptr, nullptr, ">>>>>[comment]<<<<< - name (08-09-57/16:00:02)"},
    {"NeitherNeither", 2, 2, nullptr, nullptr, nullptr, ">>>>>[comment]<<<<< - name (/)"},
    {"NoFirstElementSelected", -1, 1, nullptr, nullptr, nullptr, ">>>>>[comment]<<<<< - name (/08-09-57)"},
    {"NoLastElementSelected", 0, -1, nullptr, nullptr, nullptr, ">>>>>[comment]<<<<< - name (16:00:02/)"},
    {"BlanksKept", 0, 1, "  [", " ", "]  ", "  [16:00:02 08-09-57]  "},
    {"EmptyTexts", 1, 2, "", "", "", "08-09-57"},
    {"SameElementTwice", 0, 0, "", " = ", "", "16:00:02 = 16:00:02"},
};

class StampLines : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampLines, ComposesLine) {
    const StampCase &c = GetParam();
    StampFormat format = StampFormatOf(DefaultSettings().format);
    if (c.inFront)
        format.line.inFront = QString::fromUtf8(c.inFront);
    if (c.between)
        format.line.between = QString::fromUtf8(c.between);
    if (c.after)
        format.line.after = QString::fromUtf8(c.after);
    format.line.firstElement = c.first;
    format.line.lastElement = c.last;
    EXPECT_EQ(format.Line(ExampleStamp()), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Elements, StampLines, ::testing::ValuesIn(kStampCases),
                         [](const ::testing::TestParamInfo<StampCase> &info) { return std::string(info.param.name); });

// Patterns written out directly make a line as well as patterns from the choices do.
TEST(StampLine, FromPatternsWrittenOut) {
    const StampFormat iso{StampPattern(QStringLiteral("yyyy-mm-dd")), StampPattern(QStringLiteral("hh\":\"nn\":\"ss")),
                          LineTemplate{QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement}};
    EXPECT_EQ(iso.Line(ExampleStamp()), QStringLiteral("2057-08-09T16:00:02"));
}

// A line appended after others in one buffer is the line made alone: the cut of an element
// at the length limit counts from that element's own start, not from the buffer's.
TEST(StampLine, AppendedAfterEarlierLinesAsMadeAlone) {
    const QString longText(kMaxFormattedLength + 40, u'x');
    const StampFormat format{
        StampPattern(u'"' + longText + u'"'), StampPattern(QStringLiteral("hh:nn:ss")),
        LineTemplate{QStringLiteral("<"), QStringLiteral("|"), QStringLiteral(">"), kDateElement, kTimeElement}};
    const QString alone = format.Line(ExampleStamp());
    ASSERT_EQ(alone, u'<' + QString(kMaxFormattedLength, u'x') + QStringLiteral("|16:00:02>"));
    RenderBuffer buffer;
    const QString earlier(300, u'e');
    buffer.append(reinterpret_cast<const char16_t *>(earlier.constData()), earlier.size());
    format.AppendLine(buffer, ExampleStamp());
    EXPECT_EQ(RenderedText(buffer), earlier + alone);
}

// The patterns are read once when made, but names and separators come from the settings in
// force when the line is made.
TEST(StampLine, UsesTheSettingsInForceNow) {
    EngineStateGuard settingsRestored;
    FormatChoices choices = DefaultSettings().format;
    ClickOption(choices, O::MonthAbbreviated);
    ClickOption(choices, O::TimeFormatAMPM);
    const StampFormat format = StampFormatOf(choices);
    FormatSettings settings = FormatSettings::UsEnglish();
    settings.timeSeparator = u'.';
    settings.shortMonthNames[7] = QStringLiteral("Aoû");
    settings.timePMString = QStringLiteral("pm");
    const QString expected = QStringLiteral(">>>>>[comment]<<<<< - name (04.00.02 pm/Aoû-09-57)");
    EXPECT_EQ(format.Line(ExampleStamp(), settings), expected);
    SetCurrentFormatSettings(settings);
    EXPECT_EQ(format.Line(ExampleStamp()), expected);
}

// A value outside the calendar is refused as the formatter refuses it, unless the line shows
// neither the date nor the time.
TEST(StampLine, OfAValueWithoutADate) {
    StampFormat format = StampFormatOf(DefaultSettings().format);
    const TDateTime value = 3e6;
    try {
        format.Line(value);
        ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'3000000' is not a valid date and time"));
    }
    format.line.firstElement = kNeitherElement;
    format.line.lastElement = kNoElement;
    EXPECT_EQ(format.Line(value), QStringLiteral(">>>>>[comment]<<<<< - name (/)"));
}

TEST(StampLine, EmptyPatternsRenderTheShortDateAndTime) {
    const StampPattern empty;
    EXPECT_TRUE(empty.Text().isEmpty());
    EXPECT_EQ(empty.Render(ExampleStamp()), QStringLiteral("8/9/2057 4:00:02 PM"));
}

} // namespace
