// SPDX-License-Identifier: Apache-2.0
// How booleans, integers, texts and dates are spelt in the settings file and read back.
#include "engine/program/Errors.h"
#include "engine/settings/IniValues.h"
#include "EngineSeams.h"
#include "ScratchIniTest.h"
#include "Stamps.h"

#include <QFile>

#include <gtest/gtest.h>

#include <limits>

using namespace horalog;

namespace {

// The ends of the 32-bit range, used below on both sides of the border: kMax itself must parse,
// and one more must not.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The spellings share a shape: leading blanks, one optional sign, then decimal digits or hex
// digits after "$" or "0x" in either case. Hex is taken as a 32-bit pattern, so $80000000 is kMin
// and $FFFFFFFF is -1. The sign applies after that: -$FFFFFFFF is -(-1) = 1, and -$80000000 wraps
// back to kMin. Leading zeros do not count towards overflow.
TEST(ParseProfileInteger, AcceptedSpellings) {
    struct Case {
        const char *text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"12", 12},
        {" 12", 12},
        {"   -7", -7},
        {"+5", 5},
        {"-7", -7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"00000000000002147483647", kMax},
        {"$1", 1},
        {"$ff", 255},
        {"$Ff", 255},
        {"0x1", 1},
        {"0X1F", 31},
        {" 0x10", 16},
        {"+$A", 10},
        {"-$10", -16},
        {"-0x10", -16},
        {"$7FFFFFFF", kMax},
        {"$80000000", kMin},
        {"$FFFFFFFF", -1},
        {"0xFFFFFFFE", -2},
        {"$00000000FF", 255},
        {"-$80000000", kMin},
        {"-$FFFFFFFF", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::int32_t> value = ParseProfileInteger(QString::fromUtf8(c.text));
        // An ASSERT, because the next line dereferences the optional; it ends the whole test, so
        // the cases after a rejected one do not run.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
    }
}

// The other side of the same rules: blanks may lead but not trail or follow the sign, a tab is no
// blank, and a prefix or sign needs a digit after it. Decimals must fit the signed range, so
// 2147483648 is refused although $80000000 is taken; hex is refused from the 33rd bit on, as in
// $100000000. Nothing is clamped or cut to the part that parses: "1.5" and "1e3" give no value.
TEST(ParseProfileInteger, RejectedSpellings) {
    const char *const cases[] = {
        "",
        " ",
        "-",
        "+",
        "0x",
        "0X",
        "$",
        "-$",
        " 0x",
        "0x ",
        "1 ",
        " 1 ",
        "\t1",
        "1\t",
        "yes",
        "true",
        "1.5",
        "1,000",
        "1e3",
        "0b1",
        "--1",
        "+-1",
        "- 1",
        "$-1",
        "0x-1",
        "$ 1",
        "$G",
        "0xg",
        "x1",
        "0xx1",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$100000000",
        "0x100000000",
        "-$100000000",
        "\xEF\xBC\x91", // a fullwidth 1
    };
    for (const char *text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseProfileInteger(QString::fromUtf8(text)).has_value());
    }
}

using IniValuesTest = ScratchIniTest;

TEST_F(IniValuesTest, ReadBoolAndReadIntegerFallBackToTheDefault) {
    // "Quoted" holds its digit in quotes, which are gone by the time the number is parsed, while
    // the blank at the end of "Trailing" stays and makes that value unreadable.
    Put("[S]\n"
        "One=1\n"
        "Zero=0\n"
        "Minus=-1\n"
        "Hex=0x1\n"
        "Dollar=$1\n"
        "Quoted=\"1\"\n"
        "Big=70000\n"
        "Yes=yes\n"
        "Trailing=1 \n"
        "Empty=\n"
        "Overflow=2147483648\n");
    const ProfileFile file(Path());
    struct Case {
        const char *key;
        bool boolean;                        // read with default false; true keys read true with either default
        std::optional<std::int32_t> integer; // nullopt: the default
    };
    const Case cases[] = {
        {"One", true, 1},        {"Zero", false, 0},   {"Minus", true, -1},     {"Hex", true, 1},
        {"Dollar", true, 1},     {"Quoted", true, 1},  {"Big", true, 70000},    {"Yes", false, {}},
        {"Trailing", false, {}}, {"Empty", false, {}}, {"Overflow", false, {}}, {"Missing", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ReadBool(file, "S", c.key, false), c.boolean);
        // With default true, a key reads true if its number is not zero or if it has no readable
        // number. "Zero" gives false || false = false, so a stored 0 overrides the default; "Yes"
        // gives false || true = true, which is the default coming back.
        EXPECT_EQ(ReadBool(file, "S", c.key, true), c.boolean || !c.integer.has_value());
        // No key in the file stores -99, so getting it can only mean the default was used.
        EXPECT_EQ(ReadInteger(file, "S", c.key, -99), c.integer.value_or(-99));
    }
}

TEST_F(IniValuesTest, WritesBooleansIntegersAndQuotedTexts) {
    ProfileFile file(Path());
    WriteBool(file, "S", "On", true);
    WriteBool(file, "S", "Off", false);
    WriteInteger(file, "S", "None", -1);
    WriteInteger(file, "S", "Lowest", kMin);
    WriteText(file, "S", "Padded", u"  >>[x]<< - (  ");
    WriteText(file, "S", "Quotes", u"\"a\"");
    WriteText(file, "S", "Empty", u"");
    WriteText(file, "S", "Lines", u"first\r\nsecond");
    // All eight keys stand under one section header in the order they were written. Texts are
    // wrapped in quotes, which keeps the blanks at their ends, and quotes inside are not escaped,
    // so "a" gets a second pair. A value has one line, so "Lines" is cut at its first line break.
    EXPECT_EQ(Bytes(), "[S]\n"
                       "On=1\n"
                       "Off=0\n"
                       "None=-1\n"
                       "Lowest=-2147483648\n"
                       "Padded=\"  >>[x]<< - (  \"\n"
                       "Quotes=\"\"a\"\"\n"
                       "Empty=\"\"\n"
                       "Lines=\"first\"\n");

    // The defaults here differ from the stored values, so a read that failed to find its key would
    // show.
    EXPECT_TRUE(ReadBool(file, "S", "On", false));
    EXPECT_FALSE(ReadBool(file, "S", "Off", true));
    EXPECT_EQ(ReadInteger(file, "S", "None", 0), -1);
    EXPECT_EQ(ReadInteger(file, "S", "Lowest", 0), kMin);
    EXPECT_EQ(file.ReadString("S", "Padded", "default"), "  >>[x]<< - (  ");
    // Reading takes off just the outer pair of quotes, so the text's own pair survives the round
    // trip.
    EXPECT_EQ(file.ReadString("S", "Quotes", "default"), "\"a\"");
    EXPECT_EQ(file.ReadString("S", "Empty", "default"), "");
    EXPECT_EQ(file.ReadString("S", "Lines", "default"), "first");
}

// US English settings with only the separator and the order of the short date changed, so that a
// difference in a result comes from those two.
FormatSettings DayFirst(QChar separator) {
    FormatSettings settings = FormatSettings::UsEnglish();
    settings.dateSeparator = separator;
    settings.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    return settings;
}

TEST(ProfileDate, MonthFirstWithTheLocaleSeparator) {
    const TDateTime stamp = Day(2057, 8, 9) + 0.75; // the time of day is not stored
    EXPECT_EQ(FormatProfileDate(stamp, FormatSettings::UsEnglish()), "08/09/2057");
    EXPECT_EQ(FormatProfileDate(stamp, DayFirst(u'.')), "08.09.2057");
}

TEST(ProfileDate, ReadMonthFirstWhateverTheLocaleOrder) {
    // Checks the premise of the test: if these settings were not day first, the reads below would
    // prove nothing about ignoring the locale's order.
    ASSERT_EQ(ShortDateOrder(DayFirst(u'.')), DateOrder::DMY);
    EXPECT_EQ(ParseProfileDate("08/09/2057", FormatSettings::UsEnglish()), Day(2057, 8, 9));
    EXPECT_EQ(ParseProfileDate("08/09/2057", DayFirst(u'/')), Day(2057, 8, 9));
    EXPECT_EQ(ParseProfileDate("08.09.2057", DayFirst(u'.')), Day(2057, 8, 9));
    EXPECT_EQ(ParseProfileDate("12/31/2057", DayFirst(u'/')), Day(2057, 12, 31));
    try {
        // 31 cannot be a month. The parser refuses the text and does not fall back to day first,
        // although the locale would read it as 31 December.
        ParseProfileDate("31/12/2057", DayFirst(u'/'));
        ADD_FAILURE() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), "'31/12/2057' is not a valid date");
    }
}

TEST_F(IniValuesTest, DateRoundTripUnderADayFirstLocale) {
    EngineStateGuard engineState; // restores the locale
    // WriteDate and the ReadDate below are given no settings, so they take the current ones set
    // here. The guard has to exist before this change in order to undo it.
    SetCurrentFormatSettings(DayFirst(u'.'));
    ProfileFile file(Path());
    WriteDate(file, "Settings", "StartDate", Day(2057, 8, 9));
    EXPECT_EQ(Bytes(), "[Settings]\nStartDate=08.09.2057\n");
    EXPECT_EQ(ReadDate(file, "Settings", "StartDate", Day(2050, 1, 1)), Day(2057, 8, 9));
}

// A missing date is the default as a day number: nothing is parsed, so no separator or order
// of the locale can make it fail or read it otherwise.
TEST_F(IniValuesTest, MissingDateIsTheDefaultWhateverTheSeparator) {
    // Nothing has been put in the file, so every read below takes the path of a missing key.
    const ProfileFile file(Path());
    EXPECT_EQ(ReadDate(file, "Settings", "StartDate", Day(2050, 1, 1), FormatSettings::UsEnglish()), Day(2050, 1, 1));
    EXPECT_EQ(ReadDate(file, "Settings", "StartDate", Day(2050, 1, 1), DayFirst(u'.')), Day(2050, 1, 1));
    EXPECT_EQ(ReadDate(file, "Settings", "StartDate", Day(2050, 12, 31), DayFirst(u'-')), Day(2050, 12, 31));
}

TEST_F(IniValuesTest, StoredDateTheParserRejectsIsAConversionError) {
    Put("[Settings]\nStartDate=13/45/2057\nEmpty=\n");
    const ProfileFile file(Path());
    try {
        ReadDate(file, "Settings", "StartDate", Day(2050, 1, 1), FormatSettings::UsEnglish());
        ADD_FAILURE() << "no error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), "'13/45/2057' is not a valid date");
    }
    // A key that is present but empty is not a missing one: its text is parsed and fails. Dates
    // differ here from integers and booleans, which fall back to their default on an empty value.
    EXPECT_THROW(ReadDate(file, "Settings", "Empty", Day(2050, 1, 1), FormatSettings::UsEnglish()), ConversionError);
    // Written under "/", read where the separator is "." (a new accessor: one reads its
    // file once).
    Put("[Settings]\nStartDate=08/09/2057\n");
    const ProfileFile rewritten(Path());
    EXPECT_EQ(ReadDate(rewritten, "Settings", "StartDate", Day(2050, 1, 1), DayFirst(u'.')), Day(2057, 8, 9));
}

// A file saved under one desktop language is read under another: month, day and year joined
// by the locale's separator, "/", ".", "-" or blanks, one kind per text.
TEST(ProfileDate, ReadWithAnyCommonSeparatorWhateverTheLocale) {
    struct Case {
        const char *text;
        char16_t localeSeparator;
        std::optional<Date> date; // nullopt: rejected
    };
    // The middle dot appears twice to show the rule for unusual separators: accepted when it is
    // the locale's own, refused when the locale uses "/". The common ones are accepted under any
    // locale, but not two kinds in one text.
    const Case cases[] = {
        {"06/09/2050", u'.', Date{2050, 6, 9}}, // US English file, German desktop
        {"06.09.2050", u'/', Date{2050, 6, 9}}, // and the other way round
        {"06-09-2050", u'.', Date{2050, 6, 9}},
        {"06 09 2050", u'/', Date{2050, 6, 9}},
        {"6  9  2050", u'-', Date{2050, 6, 9}}, // a run of blanks is one separator
        {" 06 . 09 . 2050 ", u'/', Date{2050, 6, 9}},
        {"06/09/2050", u' ', Date{2050, 6, 9}},
        {"06\u00B709\u00B72050", u'\u00B7', Date{2050, 6, 9}}, // the locale's own, whatever it is
        {"12.31.2050", u'/', Date{2050, 12, 31}},              // always month first
        {"31.12.2050", u'/', std::nullopt},                    // a day-first text is not misread
        {"06/09.2050", u'/', std::nullopt},                    // mixed separators
        {"06.09/2050", u'.', std::nullopt},
        {"06,09,2050", u'/', std::nullopt},
        {"06:09:2050", u'/', std::nullopt},
        {"06\t09\t2050", u'/', std::nullopt},
        {"06 / 09 2050", u'.', std::nullopt},
        {"06\u00B709\u00B72050", u'/', std::nullopt},
        {"13.45.2057", u'/', std::nullopt},
        {"", u'/', std::nullopt},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        FormatSettings settings = FormatSettings::UsEnglish();
        // Only the separator varies between cases; the month-first order of US English stays.
        settings.dateSeparator = c.localeSeparator;
        try {
            // Both outcomes are checked from here: a text that parses must have an expected date,
            // and one that throws must have none. ADD_FAILURE records the failure without
            // throwing, so it does not land in the catch below.
            const TDateTime date = ParseProfileDate(text, settings);
            if (c.date)
                EXPECT_EQ(date, *EncodeDate(*c.date));
            else
                ADD_FAILURE() << "accepted";
        } catch (const ConversionError &e) {
            EXPECT_FALSE(c.date) << "rejected";
            // The message quotes the text as it was given, before any trimming or splitting, so an
            // empty text gives '' in the message.
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid date").arg(text));
        }
    }
}

} // namespace
