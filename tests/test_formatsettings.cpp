// SPDX-License-Identifier: Apache-2.0
// Regional settings read from Qt's locales: separators, order, AM/PM, names, and the
// translation of Qt's format letters into formatter tokens (checked by rendering).
#include "engine/format/DateFormatter.h"
#include "engine/format/FormatSettings.h"

#include <gtest/gtest.h>

using namespace horalog;

namespace {

const double kStamp = *EncodeDate(2057, 8, 9) + 0.6667; // Thursday 16:00:02

std::string Str(const QString &s) { return s.toStdString(); }

} // namespace

TEST(FormatSettings, CLocaleIsUsEnglish) {
    const FormatSettings us = FormatSettings::UsEnglish();
    EXPECT_TRUE(FormatSettings::FromLocale(QLocale::c()) == us);
    EXPECT_TRUE(FormatSettings::FromLocale(QLocale("POSIX")) == us);
    EXPECT_EQ(Str(us.shortDateFormat), "m/d/yyyy");
    EXPECT_EQ(Str(us.longTimeFormat), "h:nn:ss ampm");
    EXPECT_EQ(us.dateSeparator, u'/');
    EXPECT_EQ(us.timeSeparator, u':');
    EXPECT_EQ(Str(us.timeAMString), "AM");
    EXPECT_EQ(Str(us.timePMString), "PM");
    EXPECT_EQ(Str(us.longMonthNames[7]), "August");
    EXPECT_EQ(Str(us.shortDayNames[4]), "Thu");
    EXPECT_EQ(Str(FormatDateTime("", kStamp, us)), "8/9/2057 4:00:02 PM");
}

// Qt's US formats (M/d/yy, h:mm:ss AP t) translate to exactly the US defaults, the year
// widened to four digits.
TEST(FormatSettings, UnitedStatesIsUsEnglish) {
    const FormatSettings s = FormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(s == FormatSettings::UsEnglish()) << Str(s.shortDateFormat) << " " << Str(s.longTimeFormat);
    EXPECT_EQ(ShortDateOrder(s), DateOrder::MDY);
}

TEST(FormatSettings, Germany) {
    const FormatSettings s = FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(s.dateSeparator, u'.');
    EXPECT_EQ(s.timeSeparator, u':');
    EXPECT_EQ(ShortDateOrder(s), DateOrder::DMY);
    EXPECT_EQ(Str(s.shortDateFormat), "dd/mm/yyyy"); // Qt's dd.MM.yy
    EXPECT_EQ(Str(s.longTimeFormat), "hh:nn:ss");    // Qt's HH:mm:ss t, the zone dropped
    EXPECT_EQ(Str(s.longMonthNames[2]), "März");
    EXPECT_EQ(Str(s.longDayNames[0]), "Sonntag");
    EXPECT_EQ(Str(s.longDayNames[4]), "Donnerstag");
    EXPECT_EQ(Str(s.shortDayNames[1]), "Mo.");
    EXPECT_EQ(Str(FormatDateTime("c", kStamp, s)), "09.08.2057 16:00:02");
}

// Locales whose formats exercise the translation: another time separator, letters that are
// text, Qt's quoted text, a year-first order and the 12-hour clock with other AM/PM words.
TEST(FormatSettings, TranslationOfOtherLocales) {
    struct Case {
        QLocale locale;
        char16_t dateSeparator;
        char16_t timeSeparator;
        DateOrder order;
        const char *shortDate;
        const char *longTime;
        const char *rendered; // "c" of 2057-08-09 16:00:02
    } cases[] = {
        {QLocale(QLocale::Finnish, QLocale::Finland), u'.', u'.', DateOrder::DMY, "d/m/yyyy", "h:nn:ss",
         "9.8.2057 16.00.02"},
        {QLocale(QLocale::Japanese, QLocale::Japan), u'/', u':', DateOrder::YMD, "yyyy/mm/dd",
         "h\"時\"nn\"分\"ss\"秒\"", "2057/08/09 16時00分02秒"},
        {QLocale(QLocale::Bulgarian, QLocale::Bulgaria), u'.', u':', DateOrder::DMY, "d/mm/yyyy \"г\"/",
         "h:nn:ss \"ч\".", "9.08.2057 г. 16:00:02 ч."},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), u'.', u':', DateOrder::YMD, "yyyy/ mm/ dd/", "h:nn:ss",
         "2057. 08. 09. 16:00:02"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u'/', u':', DateOrder::DMY, "dd/mm/yyyy", "hh:nn:ss",
         "09/08/2057 16:00:02"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Str(c.locale.name()));
        const FormatSettings s = FormatSettings::FromLocale(c.locale);
        EXPECT_EQ(s.dateSeparator, c.dateSeparator);
        EXPECT_EQ(s.timeSeparator, c.timeSeparator);
        EXPECT_EQ(ShortDateOrder(s), c.order);
        EXPECT_EQ(Str(s.shortDateFormat), c.shortDate);
        EXPECT_EQ(Str(s.longTimeFormat), c.longTime);
        EXPECT_EQ(Str(FormatDateTime("c", kStamp, s)), c.rendered);
    }
}

// The numbers the program shows are grouped as the settings' locale groups them; the C locale
// groups as US English does.
TEST(FormatSettings, NumbersAreGroupedByTheSettingsLocale) {
    struct Case {
        QLocale locale;
        const char *grouped;
    } cases[] = {
        {QLocale::c(), "1,440"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "1,440"},
        {QLocale(QLocale::German, QLocale::Germany), "1.440"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Str(c.locale.name()));
        EXPECT_EQ(Str(FormatSettings::FromLocale(c.locale).locale.toString(1440)), c.grouped);
    }
    EXPECT_EQ(Str(FormatSettings::UsEnglish().locale.toString(1440)), "1,440");
}

TEST(ShortDateOrder, FirstOfDayYearMonthOutsideQuotes) {
    struct Case {
        const char *format;
        DateOrder order;
    } cases[] = {
        {"m/d/yyyy", DateOrder::MDY},
        {"dd/mm/yyyy", DateOrder::DMY},
        {"yyyy/mm/dd", DateOrder::YMD},
        {"D.M.Y", DateOrder::DMY},
        {"Y-M-D", DateOrder::YMD},
        {"", DateOrder::MDY},
        {"\"day\" m/d/yyyy", DateOrder::MDY},
        {"nn:ss", DateOrder::MDY},
    };
    for (const Case &c : cases) {
        FormatSettings s;
        s.shortDateFormat = c.format;
        EXPECT_EQ(ShortDateOrder(s), c.order) << c.format;
    }
}
