// SPDX-License-Identifier: Apache-2.0
// The date parser: separators, blanks, orders, year completion and the exact error text.
#include "engine/format/DateParser.h"
#include "engine/program/Errors.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace horalog;

namespace {

// Passed as the current year so that no expected date depends on the clock. It completes dates
// without a year and sets the century of short ones: with 2025, "57" becomes 2000 + 57 = 2057.
constexpr int kThisYear = 2025;

std::string Expect(const Date &d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

// An empty order leaves the choice to the short date format of the settings; a given order
// overrides it.
struct Valid {
    const char *text;
    std::optional<DateOrder> order;
    Date date;
};

// Catches the parser's ConversionError, so a refused text is reported with its message and a
// caller's loop goes on to its next case. The expected date must itself exist in the calendar,
// because the result of EncodeDate is dereferenced unchecked.
void ExpectParses(const Valid &c, const FormatSettings &settings, int currentYear = kThisYear) {
    const QString text = QString::fromUtf8(c.text);
    try {
        const TDateTime value = StrToDate(text, settings, c.order, currentYear);
        EXPECT_EQ(value, *EncodeDate(c.date)) << '"' << c.text << "\" should be " << Expect(c.date);
    } catch (const ConversionError &e) {
        ADD_FAILURE() << '"' << c.text << "\" rejected: " << e.message().toStdString();
    }
}

// Passes only if StrToDate throws and the message quotes the input unchanged, blanks included: " "
// must give "' ' is not a valid date".
void ExpectRejected(const char *text, const FormatSettings &settings, std::optional<DateOrder> order = {}) {
    const QString qtext = QString::fromUtf8(text);
    try {
        StrToDate(qtext, settings, order, kThisYear);
        // Reached only when the call above did not throw.
        ADD_FAILURE() << '"' << text << "\" accepted";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid date").arg(qtext));
    }
}

} // namespace

TEST(StrToDate, AcceptsTwoOrThreeNumbersInTheOrder) {
    const auto mdy = std::nullopt; // the US settings' own order
    const Valid cases[] = {
        {"8/9/2057", mdy, {2057, 8, 9}},
        {"08/09/2057", mdy, {2057, 8, 9}},
        {" 8 / 9 / 2057 ", mdy, {2057, 8, 9}},
        {"1/1/2050", mdy, {2050, 1, 1}},
        {"2/29/2056", mdy, {2056, 2, 29}},
        {"12/31/9999", mdy, {9999, 12, 31}},
        {"1/1/0001", mdy, {1, 1, 1}},
        {"8/9", mdy, {kThisYear, 8, 9}},
        {"08/09/57", mdy, {2057, 8, 9}}, // two digits: this century
        {"8/9/5", mdy, {2005, 8, 9}},
        {"8/9/00", mdy, {2000, 8, 9}},
        {"8/9/057", mdy, {57, 8, 9}}, // three or four digits are the year itself
        {"8/9/0057", mdy, {57, 8, 9}},
        {"0008/0009/2057", mdy, {2057, 8, 9}},
        {"9/8/2057", DateOrder::DMY, {2057, 8, 9}},
        {"9/8", DateOrder::DMY, {kThisYear, 8, 9}},
        {"31/12/99", DateOrder::DMY, {2099, 12, 31}},
        {"2057/8/9", DateOrder::YMD, {2057, 8, 9}},
        {"57/8/9", DateOrder::YMD, {2057, 8, 9}},
        {"8/9", DateOrder::YMD, {kThisYear, 8, 9}}, // two numbers: month and day
        {"8/9/2057", DateOrder::MDY, {2057, 8, 9}},
    };
    for (const Valid &c : cases)
        ExpectParses(c, FormatSettings::UsEnglish());
}

TEST(StrToDate, RejectsEverythingElseWithTheExactMessage) {
    const char *texts[] = {
        "",
        " ",
        "8",
        "8/",
        "/8/9",
        "8//9",
        "8/9/",
        "8/9/2057/1",
        "8/ /2057",
        "8/9/20570", // five digits
        "00008/9/2057",
        "a/9/2057",
        "8/9/2057x",
        "x8/9/2057",
        "8-9-2057",
        "8.9.2057",
        "+8/9/2057",
        "-8/9/2057",
        "8.5/9/2057",
        "8/9/2057\t", // only blanks are skipped
        "８/9/2057",  // fullwidth digit
        "2/29/2057",
        "2/29/1900",
        "13/1/2057",
        "0/1/2057",
        "1/0/2057",
        "4/31/2057",
        "8/9/0000",
    };
    for (const char *text : texts)
        ExpectRejected(text, FormatSettings::UsEnglish());
    ExpectRejected("31/12/2057", FormatSettings::UsEnglish()); // month 31 in month-first order
    ExpectRejected("12/31/2057", FormatSettings::UsEnglish(), DateOrder::DMY);
    ExpectRejected("8/31", FormatSettings::UsEnglish(), DateOrder::DMY);
}

TEST(StrToDate, SeparatorAndOrderComeFromTheSettings) {
    FormatSettings german = FormatSettings::UsEnglish();
    german.dateSeparator = u'.';
    // Only the order is taken from this pattern. Its "/" does not make "/" a separator in the
    // input, which is why "08/09/2057" is refused below while "09.08.2057" is read as 9 August.
    german.shortDateFormat = "dd/mm/yyyy";
    ExpectParses({"09.08.2057", std::nullopt, {2057, 8, 9}}, german);
    ExpectParses({"08.09.2057", DateOrder::MDY, {2057, 8, 9}}, german); // a fixed order wins
    ExpectRejected("08/09/2057", german);
    ExpectRejected("9.8.", german); // day 9, month 8, then a separator with no year

    FormatSettings yearFirst = FormatSettings::UsEnglish();
    yearFirst.dateSeparator = u'-';
    yearFirst.shortDateFormat = "yyyy/mm/dd";
    ExpectParses({"2057-08-09", std::nullopt, {2057, 8, 9}}, yearFirst);
    ExpectRejected("2057/08/09", yearFirst);
}

TEST(StrToDate, ABlankSeparatorIsTheRunOfBlanksBetweenNumbers) {
    FormatSettings blank = FormatSettings::UsEnglish();
    blank.dateSeparator = u' ';
    ExpectParses({"8 9 2057", std::nullopt, {2057, 8, 9}}, blank);
    // Blanks at either end separate nothing, and a run of several counts as one separator;
    // otherwise this text would contain empty numbers.
    ExpectParses({"  08   09 2057  ", std::nullopt, {2057, 8, 9}}, blank);
    ExpectParses({"8 9", std::nullopt, {kThisYear, 8, 9}}, blank);
    // A tab is no blank here either, and "/" is refused even with blanks around it.
    for (const char *text : {"8", " 8 ", "8/9/2057", "8 / 9 / 2057", "8 9 2057 1", "8 9 2057/", "8\t9\t2057", ""})
        ExpectRejected(text, blank);
}

TEST(StrToDate, CenturyFollowsTheCurrentYear) {
    // The century is that of the current year, not the one giving the nearest date: 1999 gives
    // 1900 + 57, and 2150 gives 2100 + 57.
    ExpectParses({"8/9/57", std::nullopt, {1957, 8, 9}}, FormatSettings::UsEnglish(), 1999);
    ExpectParses({"8/9/57", std::nullopt, {2157, 8, 9}}, FormatSettings::UsEnglish(), 2150);
    ExpectParses({"8/9", std::nullopt, {1999, 8, 9}}, FormatSettings::UsEnglish(), 1999);
}

TEST(StrToDate, CurrentYearZeroMeansToday) {
    // The year is read on both sides of the call, so the test also holds when the new year begins
    // while it runs.
    const int before = QDate::currentDate().year();
    const TDateTime value = StrToDate("8/9", FormatSettings::UsEnglish(), std::nullopt, 0);
    const int after = QDate::currentDate().year();
    // The cast drops any time of day and leaves the whole day number that DecodeDate takes.
    const int year = DecodeDate(static_cast<std::int32_t>(value)).year;
    EXPECT_TRUE(year == before || year == after) << year;
}
