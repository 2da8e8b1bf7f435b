// The rules that turn the format choices into date and time patterns, the component-order
// fix, and the composition of an output line.
#include "DlgFormattingFixture.h"

#include "engine/Errors.h"
#include "platform/RadioGroup.h"

#include <QLineEdit>
#include <QStringList>

#include <string>
#include <vector>

namespace {

using Names = std::vector<const char *>;

struct PatternCase {
    const char *name;
    Names check;   // through CheckOption, in this order, as clicks would
    Names uncheck; // through UncheckOption: groups left with nothing checked
    Names force;   // checked directly, the rest of the group staying checked
    const char *datePattern;
    const char *timePattern;
    const char *date; // 9 August 2057 through the date pattern
    const char *time; // 0.6667 through the time pattern
};

void PrintTo(const PatternCase &c, std::ostream *os) { *os << c.name; }

class PatternRules : public DlgFormattingTest, public ::testing::WithParamInterface<PatternCase> {
protected:
    void Apply(const PatternCase &c) {
        for (const char *name : c.check)
            dialog->CheckOption(Option(name));
        for (const char *name : c.uncheck)
            dialog->UncheckOption(Option(name));
        for (const char *name : c.force)
            Option(name)->setChecked(true);
    }
};

constexpr const char *kDefaultDate = R"(mm"-"dd"-"yy)";
constexpr const char *kDefaultTime = "hh:nn:ss";

const PatternCase kPatternCases[] = {
    {"Defaults", {}, {}, {}, kDefaultDate, kDefaultTime, "08-09-57", "16:00:02"},
    {"WorkedExample",
     {"rbDOWAbbreviated", "rbDay1", "rbMonth2", "rbYear3", "rbComma1", "rbSpace2", "rbMonthFull", "rbYear4Digit"},
     {},
     {},
     R"(ddd, dd", "mmmm yyyy)",
     kDefaultTime,
     "Thu, 09, August 2057",
     "16:00:02"},
    {"OneDigitDateAndOtherSeparators",
     {"rbMonth1Digit", "rbDay1Digit", "rbSlash1", "rbPeriod2"},
     {},
     {},
     R"(m"/"d"."yy)",
     kDefaultTime,
     "8/9.57",
     "16:00:02"},
    {"AbbreviatedMonthFullWeekday",
     {"rbMonthAbbreviated", "rbDOWFull"},
     {},
     {},
     R"(dddd, mmm"-"dd"-"yy)",
     kDefaultTime,
     "Thursday, Aug-09-57",
     "16:00:02"},
    {"MilitaryIgnoresDigitChoicesAndSecondsNone",
     {"rbTimeFormatMilitary", "rbSecondsNone", "rbHours1Digit", "rbMinutes1Digit"},
     {},
     {},
     kDefaultDate,
     "hhnnss",
     "08-09-57",
     "160002"},
    {"AmPmOneDigitHours", {"rbTimeFormatAMPM", "rbHours1Digit"}, {}, {}, kDefaultDate, "h:nn:ss ampm", "08-09-57", "4:00:02 PM"},
    {"AmPmTwoDigitHours", {"rbTimeFormatAMPM"}, {}, {}, kDefaultDate, "hh:nn:ss ampm", "08-09-57", "04:00:02 PM"},
    {"OneDigitTime", {"rbHours1Digit", "rbMinutes1Digit", "rbSeconds1Digit"}, {}, {}, kDefaultDate, "h:n:s", "08-09-57", "16:0:2"},
    // No option of a group checked: each rule falls through to its last case.
    {"NoWeekdayOptionGivesFullWeekday", {}, {"rbDOWNotUsed"}, {}, R"(dddd, mm"-"dd"-"yy)", kDefaultTime, "Thursday, 08-09-57", "16:00:02"},
    {"NoSeparatorGivesBlank", {}, {"rbHyphen1", "rbHyphen2"}, {}, "mm dd yy", kDefaultTime, "08 09 57", "16:00:02"},
    {"NoMonthStyleGivesFullMonth", {}, {"rbMonth2Digit"}, {}, R"(mmmm"-"dd"-"yy)", kDefaultTime, "August-09-57", "16:00:02"},
    {"NoDayLengthGivesTwoDigits", {"rbDay1Digit"}, {"rbDay1Digit"}, {}, kDefaultDate, kDefaultTime, "08-09-57", "16:00:02"},
    {"NoYearLengthGivesFourDigits", {}, {"rbYear2Digit"}, {}, R"(mm"-"dd"-"yyyy)", kDefaultTime, "08-09-2057", "16:00:02"},
    {"NoFirstComponentGivesYear", {}, {"rbMonth1"}, {}, R"(yy"-"dd"-"yy)", kDefaultTime, "57-09-57", "16:00:02"},
    {"NoHoursLengthGivesOneDigit", {}, {"rbHours2Digit"}, {}, kDefaultDate, "h:nn:ss", "08-09-57", "16:00:02"},
    {"NoMinutesLengthGivesOneDigit", {}, {"rbMinutes2Digit"}, {}, kDefaultDate, "hh:n:ss", "08-09-57", "16:0:02"},
    {"NoSecondsOptionGivesNoSeconds", {}, {"rbSeconds2Digit"}, {}, kDefaultDate, "hh:nn", "08-09-57", "16:00"},
    {"NoTimeFormatGivesTwentyFourHours", {}, {"rbTimeFormat24Hour"}, {}, kDefaultDate, kDefaultTime, "08-09-57", "16:00:02"},
    // Two options of a group checked: the one tested first wins.
    {"SlashBeatsHyphen", {}, {}, {"rbSlash1"}, R"(mm"/"dd"-"yy)", kDefaultTime, "08/09-57", "16:00:02"},
    {"PeriodBeatsComma", {}, {"rbHyphen2"}, {"rbPeriod2", "rbComma2"}, R"(mm"-"dd"."yy)", kDefaultTime, "08-09.57", "16:00:02"},
    {"AbbreviatedMonthBeatsFull",
     {},
     {"rbMonth2Digit"},
     {"rbMonthAbbreviated", "rbMonthFull"},
     R"(mmm"-"dd"-"yy)",
     kDefaultTime,
     "Aug-09-57",
     "16:00:02"},
    {"NotUsedBeatsFullWeekday", {}, {}, {"rbDOWFull"}, kDefaultDate, kDefaultTime, "08-09-57", "16:00:02"},
    {"AbbreviatedBeatsFullWeekday",
     {},
     {"rbDOWNotUsed"},
     {"rbDOWAbbreviated", "rbDOWFull"},
     R"(ddd, mm"-"dd"-"yy)",
     kDefaultTime,
     "Thu, 08-09-57",
     "16:00:02"},
    // Military decides digits and separator, AM/PM still adds its marker and the 12-hour clock.
    {"MilitaryWithAmPm", {"rbTimeFormatAMPM"}, {}, {"rbTimeFormatMilitary"}, kDefaultDate, "hhnnss ampm", "08-09-57", "040002 PM"},
    // Moving the second component to Year finds it checked already and changes nothing,
    // so Month (tested before Year) still renders there.
    {"SecondMonthAndYearStaysMonth",
     {},
     {"rbDay2"},
     {"rbMonth2", "rbYear2"},
     R"(mm"-"mm"-"yy)",
     kDefaultTime,
     "08-08-57",
     "16:00:02"},
};

TEST_P(PatternRules, BuildsAndRenders) {
    const PatternCase &c = GetParam();
    Apply(c);
    dialog->BuildDatePattern();
    dialog->BuildTimePattern();
    EXPECT_EQ(dialog->DatePattern, QString::fromUtf8(c.datePattern));
    EXPECT_EQ(dialog->TimePattern, QString::fromUtf8(c.timePattern));
    EXPECT_EQ(dialog->FormatDatePart(ExampleDate()), QString::fromUtf8(c.date));
    EXPECT_EQ(dialog->FormatTimePart(0.6667), QString::fromUtf8(c.time));
}

INSTANTIATE_TEST_SUITE_P(Choices, PatternRules, ::testing::ValuesIn(kPatternCases),
                         [](const ::testing::TestParamInfo<PatternCase> &info) { return std::string(info.param.name); });

// Which components a position holds: "Day", "Month", "Year", several joined by "+", or "none".
class ComponentOrder : public DlgFormattingTest {
protected:
    QString Position(int position) const {
        QStringList held;
        for (const char *component : {"Day", "Month", "Year"})
            if (Option((std::string("rb") + component + std::to_string(position)).c_str())->isChecked())
                held << QString::fromUtf8(component);
        return held.isEmpty() ? QStringLiteral("none") : held.join(u'+');
    }
    QString Order() const { return Position(1) + u' ' + Position(2) + u' ' + Position(3); }
};

struct OrderCase {
    const char *name;
    Names check; // through CheckOption, in this order
    Names force; // then checked directly, before the pattern is built again
    const char *order;
    const char *datePattern;
    const char *date;
};

const OrderCase kOrderCases[] = {
    {"DayFirstMovesSecondDayToMonth", {"rbDay1"}, {}, "Day Month Year", R"(dd"-"mm"-"yy)", "09-08-57"},
    {"YearFirstMovesThirdYearToDay", {"rbYear1"}, {}, "Year Day Day", R"(yy"-"dd"-"dd)", "57-09-09"},
    {"SecondAndThirdMayRepeat", {"rbDay3"}, {}, "Month Day Day", R"(mm"-"dd"-"dd)", "08-09-09"},
    {"DayFirstMovesBothLaterDays", {"rbDay3", "rbDay1"}, {}, "Day Month Month", R"(dd"-"mm"-"mm)", "09-08-08"},
    {"MonthFirstMovesBothLaterMonths", {"rbDay1", "rbMonth3", "rbMonth1"}, {}, "Month Year Year", R"(mm"-"yy"-"yy)", "08-57-57"},
    {"LaterOptionRepeatingFirstMovesOn", {"rbMonth2"}, {}, "Month Year Year", R"(mm"-"yy"-"yy)", "08-57-57"},
    // Checking Day for the second position runs the handler, which finds Day clashing in
    // turn and moves it on to Month before the outer pass goes on.
    {"MoveInsideMoveIsFixedAgain", {"rbYear2", "rbDay1"}, {"rbYear1"}, "Day+Year Month Month", R"(dd"-"mm"-"mm)", "09-08-08"},
};

void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

class ComponentOrderCases : public ComponentOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ComponentOrderCases, FixesAsClicked) {
    const OrderCase &c = GetParam();
    for (const char *name : c.check)
        dialog->CheckOption(Option(name));
    for (const char *name : c.force)
        Option(name)->setChecked(true);
    dialog->BuildDatePattern();
    EXPECT_EQ(Order(), QString::fromUtf8(c.order));
    EXPECT_EQ(dialog->DatePattern, QString::fromUtf8(c.datePattern));
    EXPECT_EQ(dialog->FormatDatePart(ExampleDate()), QString::fromUtf8(c.date));
}

INSTANTIATE_TEST_SUITE_P(Clicks, ComponentOrderCases, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase> &info) { return std::string(info.param.name); });

// With all three first components checked every move clashes again; the fix must still end,
// leaving one component in each later position.
TEST_F(ComponentOrder, AllFirstComponentsCheckedStillEnds) {
    Option("rbDay1")->setChecked(true);
    Option("rbYear1")->setChecked(true);
    dialog->BuildDatePattern();
    EXPECT_EQ(Position(1), QStringLiteral("Day+Month+Year"));
    EXPECT_FALSE(Position(2).contains(u'+'));
    EXPECT_FALSE(Position(3).contains(u'+'));
    EXPECT_NE(Position(2), QStringLiteral("none"));
    EXPECT_NE(Position(3), QStringLiteral("none"));
}

TEST_F(ComponentOrder, UnrelatedClickLeavesOrderAlone) {
    dialog->CheckOption(Option("rbDay3"));
    dialog->CheckOption(Option("rbSlash2"));
    EXPECT_EQ(Order(), QStringLiteral("Month Day Day"));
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

class StampLines : public DlgFormattingTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(StampLines, ComposesLine) {
    const StampCase &c = GetParam();
    if (c.inFront)
        dialog->eInFront->setText(QString::fromUtf8(c.inFront));
    if (c.between)
        dialog->eBetween->setText(QString::fromUtf8(c.between));
    if (c.after)
        dialog->eAfter->setText(QString::fromUtf8(c.after));
    dialog->rgFirstElement->SetItemIndex(c.first);
    dialog->rgLastElement->SetItemIndex(c.last);
    EXPECT_EQ(dialog->FormatStamp(ExampleStamp()), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Elements, StampLines, ::testing::ValuesIn(kStampCases),
                         [](const ::testing::TestParamInfo<StampCase> &info) { return std::string(info.param.name); });

// The line follows the patterns in force, not the ones of the last example.
TEST_F(DlgFormattingTest, StampUsesCurrentPatterns) {
    dialog->CheckOption(Option("rbTimeFormatMilitary"));
    dialog->CheckOption(Option("rbYear4Digit"));
    EXPECT_EQ(dialog->FormatStamp(ExampleStamp()), QStringLiteral(">>>>>[comment]<<<<< - name (160002/08-09-2057)"));
}

// The patterns are read once when built, but names and separators come from the settings in
// force when the line is made.
TEST_F(DlgFormattingTest, StampUsesTheSettingsInForceNow) {
    SeamRecorder seams;
    dialog->CheckOption(Option("rbMonthAbbreviated"));
    dialog->CheckOption(Option("rbTimeFormatAMPM"));
    horalog::FormatSettings settings = horalog::FormatSettings::UsEnglish();
    settings.timeSeparator = u'.';
    settings.shortMonthNames[7] = QStringLiteral("Aoû");
    settings.timePMString = QStringLiteral("pm");
    horalog::SetCurrentFormatSettings(settings);
    EXPECT_EQ(dialog->FormatStamp(ExampleStamp()), QStringLiteral(">>>>>[comment]<<<<< - name (04.00.02 pm/Aoû-09-57)"));
}

// A value outside the calendar is refused as the formatter refuses it, unless the line shows
// neither the date nor the time.
TEST_F(DlgFormattingTest, StampOfAValueWithoutADate) {
    const horalog::TDateTime value = 3e6;
    try {
        dialog->FormatStamp(value);
        ADD_FAILURE() << "no ConversionError";
    } catch (const horalog::ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'3000000' is not a valid date and time"));
    }
    dialog->rgFirstElement->SetItemIndex(2);
    dialog->rgLastElement->SetItemIndex(-1);
    EXPECT_EQ(dialog->FormatStamp(value), QStringLiteral(">>>>>[comment]<<<<< - name (/)"));
}

TEST(DlgFormattingPatterns, EmptyUntilBuilt) {
    TDlgFormatting dialog;
    EXPECT_TRUE(dialog.DatePattern.isEmpty());
    EXPECT_TRUE(dialog.TimePattern.isEmpty());
}

} // namespace
