// SPDX-License-Identifier: Apache-2.0
// The strftime-style line against glibc's strftime in the C locale, over many stamps; and the
// formats it refuses.
#include "EngineSeams.h"
#include "engine/format/StrftimeFormat.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using namespace horalog;

namespace {

// glibc's strftime in the C locale with %s counted in UTC: the reference.
class GlibcReference {
public:
    GlibcReference() : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (const char *zone = std::getenv("TZ"))
            savedZone_ = zone;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~GlibcReference() {
        if (savedZone_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", savedZone_.c_str(), 1);
        tzset();
        freelocale(locale_);
    }
    GlibcReference(const GlibcReference &) = delete;
    GlibcReference &operator=(const GlibcReference &) = delete;

    // The stamp of parts, its weekday and day of the year worked out by glibc itself.
    std::string Format(const char *format, const DateTimeParts &parts) const {
        std::tm time{};
        time.tm_year = parts.date.year - 1900;
        time.tm_mon = parts.date.month - 1;
        time.tm_mday = parts.date.day;
        time.tm_hour = parts.hour;
        time.tm_min = parts.minute;
        time.tm_sec = parts.second;
        const std::time_t seconds = timegm(&time);
        std::tm normal{};
        gmtime_r(&seconds, &normal);
        char out[1024];
        const std::size_t size = strftime_l(out, sizeof out, format, &normal, locale_);
        return std::string(out, size);
    }

private:
    locale_t locale_;
    std::string savedZone_;
};

std::string Ours(const StrftimeFormat &format, const DateTimeParts &parts) {
    RenderBuffer out;
    format.AppendTo(out, parts, FormatSettings::UsEnglish());
    return RenderedText(out).toStdString();
}

// Each conversion alone and with each flag, and the composites; "|" keeps them apart.
const char *const kFormats[] = {
    "%Y|%C|%y|%m|%d|%e|%j|%H|%k|%I|%l|%M|%S|%p|%P|%a|%A|%b|%B|%h|%u|%w|%s",
    "%F|%T|%D|%R|%n|%t|%%|a %% b%%%Y",
    "%-y|%-m|%-d|%-e|%-j|%-H|%-k|%-I|%-l|%-M|%-S|%-u|%-w|%-s|%-Y|%-C",
    "%_y|%_m|%_d|%_e|%_j|%_H|%_k|%_I|%_l|%_M|%_S|%_u|%_w|%_s|%_Y|%_C",
    "%0y|%0m|%0d|%0e|%0j|%0H|%0k|%0I|%0l|%0M|%0S|%0u|%0w|%0s|%0Y|%0C",
    "%^a|%^A|%^b|%^B|%^h|%^p|%^P|%-p|%_a|%0B|%-_d|%_-d|%_0e|%^-m",
    "%-F|%_T|%0D|%^R|%-%|%_n",
    // ISO weeks and years, the weeks of %U and %W, the C locale's composites and the modifiers
    // E and O, which change nothing there.
    "%G|%g|%V|%U|%W|%c|%x|%X|%r|%-V|%_U|%-W|%0g",
    "%EY|%Ey|%EC|%Ec|%Ex|%EX|%Od|%Oe|%OH|%OI|%Om|%OM|%OS|%Ou|%OU|%OV|%Ow|%OW|%Oy",
    "plain text, no conversion",
    "",
};

// The stamps: every boundary the conversions turn on, then random ones over the years a
// stamp can have.
std::vector<DateTimeParts> Stamps() {
    std::vector<DateTimeParts> stamps;
    const auto add = [&stamps](int year, int month, int day, int hour, int minute, int second) {
        DateTimeParts parts;
        parts.dayNumber = *EncodeDate(year, month, day);
        parts.date = {year, month, day};
        parts.hour = hour;
        parts.minute = minute;
        parts.second = second;
        stamps.push_back(parts);
    };
    add(1900, 1, 1, 0, 0, 0);      // the first stamp's day; not a leap year
    add(1900, 12, 31, 23, 59, 59); // day 365
    add(1969, 12, 31, 23, 59, 59); // %s of -1
    add(1970, 1, 1, 0, 0, 0);      // %s of 0
    add(2000, 2, 29, 12, 0, 0);    // a leap day; noon is 12 PM
    add(2000, 12, 31, 0, 30, 0);   // day 366; half past midnight is 12:30 AM
    add(2038, 1, 19, 3, 14, 8);    // past 32-bit seconds
    add(2050, 1, 1, 11, 59, 59);   // the designed start date, the last second of the morning
    add(2024, 3, 3, 13, 5, 9);     // a Sunday: %u 7, %w 0
    add(9999, 12, 31, 23, 59, 59); // the last stamp
    add(2021, 1, 3, 12, 0, 0);     // a Sunday that ends ISO week 53 of 2020
    add(2024, 12, 30, 12, 0, 0);   // a Monday in ISO week 1 of 2025
    add(2026, 1, 1, 12, 0, 0);     // a Thursday: ISO week 1, %U and %W 0
    add(2027, 1, 1, 12, 0, 0);     // a Friday in ISO week 53 of 2026
    std::mt19937 random(20240301);
    std::uniform_int_distribution<std::int32_t> days(*EncodeDate(1900, 1, 1), *EncodeDate(9999, 12, 31));
    std::uniform_int_distribution<int> seconds(0, 86399);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t day = days(random);
        const Date date = DecodeDate(day);
        const int second = seconds(random);
        add(date.year, date.month, date.day, second / 3600, second / 60 % 60, second % 60);
    }
    return stamps;
}

TEST(Strftime, AsGlibcRendersItInTheCLocale) {
    const GlibcReference glibc;
    const std::vector<DateTimeParts> stamps = Stamps();
    for (const char *text : kFormats) {
        QString fault;
        const std::optional<StrftimeFormat> format = StrftimeFormat::Compile(QString::fromUtf8(text), fault);
        ASSERT_TRUE(format) << text << ": " << fault.toStdString();
        int mismatches = 0;
        for (const DateTimeParts &parts : stamps) {
            const std::string expected = glibc.Format(text, parts);
            const std::string actual = Ours(*format, parts);
            if (actual != expected && ++mismatches <= 5)
                ADD_FAILURE() << text << " on " << glibc.Format("%F %T", parts) << ": " << actual << " against glibc's "
                              << expected;
        }
        EXPECT_EQ(mismatches, 0) << text;
    }
}

// A line of a TDateTime goes through the same decoding as the patterns: whole seconds, and
// the names of the settings passed (a German week, not the C locale's).
TEST(Strftime, LineOfAStampWithTheSettingsNames) {
    QString fault;
    const std::optional<StrftimeFormat> format =
        StrftimeFormat::Compile(QStringLiteral("%A %d %B %Y, %H:%M:%S %p"), fault);
    ASSERT_TRUE(format);
    FormatSettings german = FormatSettings::UsEnglish();
    german.longDayNames[6] = QStringLiteral("Samstag");
    german.longMonthNames[0] = QStringLiteral("Januar");
    german.timePMString = QStringLiteral("nachm.");
    const TDateTime stamp = AddDays(*EncodeDate(2050, 1, 1), SecondsToDays(13 * 3600 + 5 * 60 + 9));
    RenderBuffer out;
    format->AppendLine(out, stamp, german);
    EXPECT_EQ(RenderedText(out), QStringLiteral("Samstag 01 Januar 2050, 13:05:09 nachm."));
}

// With a zone: glibc with TZ set renders the instants through localtime, and ours renders the
// zone's reading with the offset, abbreviation and epoch seconds of ZoneRules. The instants:
// a second either side of every change from 1970 to 2037, and random ones over those years.
TEST(Strftime, AsGlibcRendersTheInstantsOfAZone) {
    const char *const formats[] = {"%F %T %z %Z %s", "%c|%G-W%V-%u|%j|%U|%W", "%-z|%_z|%^Z|%EY|%OH"};
    locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string savedZone;
    if (const char *zone = std::getenv("TZ"))
        savedZone = zone;
    std::mt19937 random(23);
    for (const char *name : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Asia/Kathmandu",
                             "Europe/Dublin", "America/Sao_Paulo", "Pacific/Apia", "America/St_Johns"}) {
        const std::optional<ZoneRules> zone = ZoneRules::Named(QString::fromLatin1(name));
        ASSERT_TRUE(zone) << name;
        setenv("TZ", name, 1);
        tzset();
        std::vector<std::int64_t> epochs;
        for (const QTimeZone::OffsetData &change :
             zone->Zone().transitions(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
                                      QDateTime(QDate(2037, 12, 31), QTime(0, 0), Qt::UTC))) {
            epochs.push_back(change.atUtc.toSecsSinceEpoch() - 1);
            epochs.push_back(change.atUtc.toSecsSinceEpoch());
        }
        std::uniform_int_distribution<std::int64_t> instants(0, std::int64_t{2145916800});
        for (int i = 0; i < 500; ++i)
            epochs.push_back(instants(random));
        for (const char *text : formats) {
            QString fault;
            const std::optional<StrftimeFormat> format = StrftimeFormat::Compile(QString::fromUtf8(text), fault);
            ASSERT_TRUE(format) << text << ": " << fault.toStdString();
            int mismatches = 0;
            for (const std::int64_t epoch : epochs) {
                const std::time_t seconds = static_cast<std::time_t>(epoch);
                std::tm local{};
                localtime_r(&seconds, &local);
                char out[256];
                const std::string expected(out, strftime_l(out, sizeof out, text, &local, c));
                const std::int64_t instant = epoch + kUnixEpochInstant;
                const ZoneReading reading = zone->ReadingOf(instant);
                RenderBuffer rendered;
                format->AppendLine(rendered, StampFromSeconds(instant + reading.offset), FormatSettings::UsEnglish(),
                                   &reading);
                const std::string actual = RenderedText(rendered).toStdString();
                if (actual != expected && ++mismatches <= 5)
                    ADD_FAILURE() << name << " " << text << " at " << epoch << ": " << actual << " against glibc's "
                                  << expected;
            }
            EXPECT_EQ(mismatches, 0) << name << " " << text;
        }
    }
    if (savedZone.empty())
        unsetenv("TZ");
    else
        setenv("TZ", savedZone.c_str(), 1);
    tzset();
    freelocale(c);
}

// GNU date's conversions that glibc lacks: %:z and the fraction of the second, and %z %Z that
// a stamp without a zone does not have.
TEST(Strftime, OffsetWithAColonFractionsAndNoZone) {
    QString fault;
    const std::optional<StrftimeFormat> format =
        StrftimeFormat::Compile(QStringLiteral("%T.%3N|%6N|%N|%:z|%z|%Z"), fault);
    ASSERT_TRUE(format) << fault.toStdString();
    EXPECT_TRUE(format->NeedsZone());
    const QString text = QStringLiteral("%Y-%m-%dT%H:%M:%S.%3N");
    EXPECT_FALSE(StrftimeFormat::Compile(text, fault)->NeedsZone()) << "the fraction needs no zone";
    DateTimeParts parts;
    parts.dayNumber = *EncodeDate(2050, 3, 27);
    parts.date = {2050, 3, 27};
    parts.hour = 3;
    parts.minute = 30;
    parts.second = 5;
    parts.millisecond = 42;
    const ZoneReading kolkata{0, 5 * 3600 + 1800, u"IST"};
    const ZoneReading stJohns{0, -(3 * 3600 + 1800), u"NDT"};
    RenderBuffer out;
    format->AppendTo(out, parts, FormatSettings::UsEnglish(), &kolkata);
    EXPECT_EQ(RenderedText(out), QStringLiteral("03:30:05.042|042000|042000000|+05:30|+0530|IST"));
    out.clear();
    format->AppendTo(out, parts, FormatSettings::UsEnglish(), &stJohns);
    EXPECT_EQ(RenderedText(out), QStringLiteral("03:30:05.042|042000|042000000|-03:30|-0330|NDT"))
        << "a negative offset of hours and minutes";
}

struct RefusedCase {
    const char *format;
    const char *fault;
};

// A conversion it does not know is refused, not copied through; so is a lone "%" at the end.
TEST(Strftime, RefusesWhatItDoesNotKnow) {
    const QString conversions = StrftimeFormat::Conversions();
    const RefusedCase cases[] = {
        {"%Q", "'%Q' is not a conversion"},
        {"%10Y", "'%10Y' is not a conversion"}, // no widths but those of %N
        {"%3S", "'%3S' is not a conversion"},
        {"%Ea", "'%E' is not a conversion"}, // glibc takes E before c C x X y Y only
        {"%Oa", "'%O' is not a conversion"},
        {"%:Z", "'%:' is not a conversion"}, // only %:z
        {"%3", "the format ends in '%3'; write %% for a percent sign"},
        {"%-_Q", "'%-_Q' is not a conversion"},
        {"%#a", "'%#' is not a conversion"},
        {"%é", "'%é' is not a conversion"},
        {"abc%", "the format ends in '%'; write %% for a percent sign"},
        {"%Y%-", "the format ends in '%-'; write %% for a percent sign"},
    };
    for (const RefusedCase &c : cases) {
        QString fault;
        EXPECT_FALSE(StrftimeFormat::Compile(QString::fromUtf8(c.format), fault)) << c.format;
        const QString expected = QString::fromUtf8(c.fault);
        EXPECT_EQ(fault, expected.startsWith(u'\'') ? expected + QStringLiteral("; give ") + conversions : expected);
    }
}

} // namespace
