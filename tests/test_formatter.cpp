// SPDX-License-Identifier: Apache-2.0
// The date formatter: every token, the 12-hour rule, quoting, separators and the "c" form.
#include "engine/format/DateFormatter.h"
#include "engine/program/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace horalog;

namespace {

// Runs patterns and day numbers through FormatDateTime and compares the text with what is
// expected. Values are doubles: whole days in the integer part, time of day in the fraction. Most
// tests build a table of Case rows and pass it to ExpectRenders, which uses US English settings
// unless given others. The length, byte order mark and error tests call the formatter directly,
// because they need QString input or a thrown exception. The two constants here are shared by the
// tests and never modified.
const double kAug9 = *EncodeDate(2057, 8, 9); // a Thursday
const double kStamp = kAug9 + 0.6667;         // 16:00:02.880

// Adds the seconds up as integers before the one division, so 7:05:03 becomes 25503 / 86400.0 of a
// day. The divisor must stay a double, or integer division would turn each time before midnight
// into 0.
double At(double day, int hour, int minute, int second) { return day + (hour * 3600 + minute * 60 + second) / 86400.0; }

struct Case {
    const char *pattern;
    double value;
    const char *expected;
};

// Both pattern and result pass through UTF-8, so rows may hold characters such as ä and €.
// EXPECT_EQ does not stop the loop, so one run reports each failing row with its pattern.
void ExpectRenders(const Case *begin, const Case *end, const FormatSettings &settings) {
    for (const Case *c = begin; c != end; ++c)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c->pattern), c->value, settings).toStdString(), c->expected)
            << "pattern " << c->pattern;
}

// Deduces the row count from the array, so tables can grow without a separate length. It needs a
// real array, not a pointer, and forwards to the overload above.
template <std::size_t N>
void ExpectRenders(const Case (&cases)[N], const FormatSettings &settings = FormatSettings::UsEnglish()) {
    ExpectRenders(cases, cases + N, settings);
}

} // namespace

TEST(FormatDateTime, ThePatternsTheFormatDialogBuilds) {
    const Case cases[] = {
        {R"(mm"-"dd"-"yy)", kStamp, "08-09-57"},
        {R"(ddd, dd", "mmmm yyyy)", kStamp, "Thu, 09, August 2057"},
        {R"(dddd, m"/"d"."yyyy)", kStamp, "Thursday, 8/9.2057"},
        {"hh:nn:ss", kStamp, "16:00:02"},
        {"h:nn:ss ampm", kStamp, "4:00:02 PM"},
        {"hh:nn:ss ampm", kStamp, "04:00:02 PM"},
        {"hhnnss", kStamp, "160002"},
        {"h:n:s", kStamp, "16:0:2"},
        {"mm/dd/yyyy", kStamp, "08/09/2057"}, // how the settings file writes a date
    };
    ExpectRenders(cases);
}

// The time 7:05:03 has single-digit fields, so padded and unpadded tokens give different text.
// Year 5 does the same for years: yy gives 05 and yyyy gives 0005. Adding 22 to August 9 reaches
// the 31st.
TEST(FormatDateTime, EveryToken) {
    const double v = At(kAug9, 7, 5, 3);
    const double early = At(*EncodeDate(5, 1, 2), 0, 0, 0); // 0005-01-02, a Sunday
    const Case cases[] = {
        {"d", v, "9"},
        {"dd", v, "09"},
        {"ddd", v, "Thu"},
        {"dddd", v, "Thursday"},
        {"m", v, "8"},
        {"mm", v, "08"},
        {"mmm", v, "Aug"},
        {"mmmm", v, "August"},
        {"yy", v, "57"},
        {"yyyy", v, "2057"},
        {"h", v, "7"},
        {"hh", v, "07"},
        {"n", v, "5"},
        {"nn", v, "05"},
        {"s", v, "3"},
        {"ss", v, "03"},
        {"ampm", v, "AM"},
        {"yy", early, "05"},
        {"yyyy", early, "0005"},
        {"dddd", early, "Sunday"},
        {"d", At(kAug9 + 22, 0, 0, 0), "31"},
        {"mmm", At(*EncodeDate(2057, 12, 1), 0, 0, 0), "Dec"},
    };
    ExpectRenders(cases);
}

// A run takes the longest token and starts again with the rest: ddddd is dddd then d, giving
// Thursday9, and yyyyy is yyyy then y, giving 2057 and 57. Short year runs round up, y acting as
// yy and yyy as yyyy.
TEST(FormatDateTime, LongerRunsStartTheNextToken) {
    const double v = At(kAug9, 7, 5, 3);
    const Case cases[] = {
        {"ddddd", v, "Thursday9"}, {"mmmmm", v, "August8"}, {"y", v, "57"},    {"yyy", v, "2057"},
        {"yyyyy", v, "205757"},    {"hhh", v, "077"},       {"nnn", v, "055"}, {"sss", v, "033"},
    };
    ExpectRenders(cases);
}

// An hour token depends on what follows it in the pattern, so the formatter has to look ahead for
// an unquoted marker. At 16:00, "h ampm h" gives 4 PM 16 because nothing follows the second h. On
// the 12-hour clock, hours 0 and 12 both show as 12, and 13 becomes 1.
TEST(FormatDateTime, TwelveHourClockOnlyBeforeAmPm) {
    const Case cases[] = {
        {"h ampm", At(kAug9, 0, 0, 0), "12 AM"},         {"h:nn:ss ampm", kAug9, "12:00:00 AM"},
        {"h ampm", At(kAug9, 11, 59, 59), "11 AM"},      {"h ampm", At(kAug9, 12, 0, 0), "12 PM"},
        {"hh ampm", At(kAug9, 13, 0, 0), "01 PM"},       {"h ampm", At(kAug9, 23, 0, 0), "11 PM"},
        {"ampm h", At(kAug9, 16, 0, 0), "PM 16"}, // h after the marker stays 24-hour
        {"h ampm h", At(kAug9, 16, 0, 0), "4 PM 16"},    {"h ampm h ampm", At(kAug9, 16, 0, 0), "4 PM 4 PM"},
        {R"(h "ampm")", At(kAug9, 16, 0, 0), "16 ampm"}, // a quoted marker is only text
        {"h am", At(kAug9, 16, 0, 0), "16 a8"},          // not a marker: "a", then the month
    };
    ExpectRenders(cases);
}

TEST(FormatDateTime, LettersAreCaseInsensitive) {
    const double v = At(kAug9, 16, 5, 3);
    const Case cases[] = {
        {"DD/MM/YYYY", v, "09/08/2057"},
        {"Dddd MMMM", v, "Thursday August"},
        {"HH:NN:SS AMPM", v, "04:05:03 PM"},
        {"H AmPm", v, "4 PM"},
        {"YY", v, "57"},
        {"C", v, "8/9/2057 4:05:03 PM"},
    };
    ExpectRenders(cases);
}

// Quotes are dropped and their contents copied without token lookup. An unclosed quote runs to the
// end of the pattern, and an empty pair adds nothing.
TEST(FormatDateTime, QuotedTextAndOtherCharacters) {
    const Case cases[] = {
        {R"("dd mm" dd)", kStamp, "dd mm 09"},
        {R"(dd"/"mm":"yy)", kStamp, "09/08:57"},
        {R"(dd "unterminated mm)", kStamp, "09 unterminated mm"},
        {R"(""dd)", kStamp, "09"},
        {"dd-mm.yy, x", kStamp, "09-08.57, x"},
        {"[dd]", kStamp, "[09]"},
        {"ä dd €", kStamp, "ä 09 €"},
    };
    ExpectRenders(cases);
}

// U+FEFF and U+FFFE at the start are text, not a byte order mark to drop or obey.
TEST(FormatDateTime, LeadingByteOrderMarksAreText) {
    for (const char16_t mark : {char16_t{0xFEFF}, char16_t{0xFFFE}}) {
        // Built from a QChar rather than through ExpectRenders, since QString::fromUtf8 would
        // itself drop a leading U+FEFF and the formatter would never see it.
        const QString pattern = QChar(mark) + QStringLiteral("dd");
        EXPECT_EQ(FormatDateTime(pattern, kStamp, FormatSettings::UsEnglish()), QChar(mark) + QStringLiteral("09"))
            << static_cast<int>(mark);
    }
}

TEST(FormatDateTime, EmptyAmPmStringRendersNothing) {
    FormatSettings settings = FormatSettings::UsEnglish();
    // With no AM text the marker still selects the 12-hour clock and the space before it remains.
    // The 19:05 row shows that the PM text is unaffected.
    settings.timeAMString.clear();
    const Case cases[] = {
        {"h:nn ampm|", At(kAug9, 7, 5, 0), "7:05 |"},
        {"h:nn ampm|", At(kAug9, 19, 5, 0), "7:05 PM|"},
    };
    ExpectRenders(cases, settings);
}

TEST(FormatDateTime, SeparatorsAndNamesComeFromTheSettings) {
    FormatSettings dotted = FormatSettings::UsEnglish();
    dotted.dateSeparator = u'.';
    // A letter as separator shows that inserted text is not read again as a token: the h in
    // 16h00h02 stays a plain h. The quoted slash in the last row ignores the date separator.
    dotted.timeSeparator = u'h';
    const Case dottedCases[] = {
        {"mm/dd/yyyy", kStamp, "08.09.2057"},
        {"hh:nn:ss", kStamp, "16h00h02"},
        {R"(mm"/"dd)", kStamp, "08/09"},
    };
    ExpectRenders(dottedCases, dotted);

    const FormatSettings german = FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    const Case germanCases[] = {
        {"dd/mm/yyyy", kStamp, "09.08.2057"},
        {"dddd, d. mmmm yyyy", kStamp, "Donnerstag, 9. August 2057"},
        {"mmmm", At(*EncodeDate(2057, 3, 1), 0, 0, 0), "März"},
        {"hh:nn:ss", kStamp, "16:00:02"},
        {"c", kStamp, "09.08.2057 16:00:02"},
    };
    ExpectRenders(germanCases, german);
}

TEST(FormatDateTime, EmptyPatternAndCShowDateAndTimeUnlessMidnight) {
    // The midnight check works on the value rounded to milliseconds. This one lies 0.4 ms before
    // midnight, so it becomes August 10 with no time part, while 300 ms past midnight survives
    // rounding and still prints 12:00:00 AM.
    const double nearlyMidnight = kAug9 + 1 - 0.4 / 86400000.0; // rounds to the next midnight
    const Case cases[] = {
        {"", kStamp, "8/9/2057 4:00:02 PM"},
        {"c", kStamp, "8/9/2057 4:00:02 PM"},
        {"", kAug9, "8/9/2057"},
        {"c", kAug9, "8/9/2057"},
        {"", nearlyMidnight, "8/10/2057"},
        {"", kAug9 + 0.3 / 86400.0, "8/9/2057 12:00:00 AM"}, // 300 ms past midnight is not midnight
        {"<c>", kStamp, "<8/9/2057 4:00:02 PM>"},
    };
    ExpectRenders(cases);
}

// Rounding first lets a carry reach the date: 0.4 ms before midnight moves to the next day, but
// 0.6 ms before rounds to 23:59:59.999 and its seconds are truncated to 59. For negative values
// the fraction still counts forward from midnight, so -1.25 is day -1, 1899-12-29, plus a quarter
// day, 06:00.
TEST(FormatDateTime, MillisecondsRoundBeforeTheFieldsAreTaken) {
    const Case cases[] = {
        {"yyyy-mm-dd hh:nn:ss", kAug9 + 1 - 0.4 / 86400000.0, "2057-08-10 00:00:00"},
        {"yyyy-mm-dd hh:nn:ss", kAug9 + 1 - 0.6 / 86400000.0, "2057-08-09 23:59:59"},
        {"yyyy-mm-dd hh:nn:ss", -1.25, "1899-12-29 06:00:00"},
    };
    ExpectRenders(cases);
}

// The limit applies to the output, not the pattern: the quote marks do not count, and 160 letters
// d are cut after 32 names of 8 characters. A result of exactly 256, 254 letters plus 09, is kept
// whole.
TEST(FormatDateTime, OutputIsCutAt256Characters) {
    const QString longText(300, u'x');
    EXPECT_EQ(FormatDateTime(longText, kStamp), QString(kMaxFormattedLength, u'x'));
    EXPECT_EQ(FormatDateTime(QStringLiteral("\"") + longText + QStringLiteral("\""), kStamp),
              QString(kMaxFormattedLength, u'x'));
    // 40 weekday names would make 320 characters.
    const QString names = FormatDateTime(QString("dddd").repeated(40), kStamp);
    EXPECT_EQ(names, QString("Thursday").repeated(32));
    const QString exactly = QString(kMaxFormattedLength - 2, u'x') + "dd";
    EXPECT_EQ(FormatDateTime(exactly, kStamp), QString(kMaxFormattedLength - 2, u'x') + "09");
}

// Besides the non-finite values, the table has finite day numbers outside the calendar range:
// 3000000 days falls after year 9999 and -700000 before year 1. The message quotes the number in
// short form, such as 1e+300.
TEST(FormatDateTime, ValuesWithoutADateThrow) {
    struct Bad {
        double value;
        const char *message;
    } bad[] = {
        {std::numeric_limits<double>::quiet_NaN(), "'nan' is not a valid date and time"},
        {std::numeric_limits<double>::infinity(), "'inf' is not a valid date and time"},
        {-std::numeric_limits<double>::infinity(), "'-inf' is not a valid date and time"},
        {3e6, "'3000000' is not a valid date and time"},
        {1e300, "'1e+300' is not a valid date and time"},
        {-700000, "'-700000' is not a valid date and time"},
    };
    for (const Bad &b : bad) {
        try {
            FormatDateTime("yyyy", b.value);
            // Reached when the call returns normally; without it a missing exception would let the
            // row pass unnoticed.
            ADD_FAILURE() << "no error for " << b.value;
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.message().toStdString(), b.message);
        }
    }
}
