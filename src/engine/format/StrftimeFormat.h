// SPDX-License-Identifier: Apache-2.0
#pragma once
// A whole line from a strftime-style format, as `date +FORMAT` takes it: read once into
// steps, then rendered for each stamp. Names (%a %A %b %B %h) and the AM/PM texts (%p %P)
// come from the format settings, as the patterns' names do: the locale's, English in the C
// locale; the composites (%c %x %X %r) are the C locale's forms with those names. Without a
// zone %s counts the stamp as a time in UTC; the zone's offset and abbreviation (%z %:z %Z)
// need a zone (NeedsZone), with which %s is the instant's epoch seconds.
#include "engine/format/DateFormatter.h"
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"
#include "engine/time/ZoneRules.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace horalog {

class StrftimeFormat {
public:
    // The conversions a format may use, as a help text lists them.
    static QString Conversions();

    // The format read into steps; nothing, with fault set to the message, at the first
    // conversion it does not know (or a "%" that ends the format).
    static std::optional<StrftimeFormat> Compile(const QString &format, QString &fault);

    const QString &Text() const { return source_; }

    // Whether the format shows the zone's offset or abbreviation, which a stamp without a zone
    // does not have.
    bool NeedsZone() const { return needsZone_; }
    // The message for a format that needs a zone where there is none; how a zone is given is
    // the caller's to say.
    static QString NoZoneMessage();

    // Appends the line of parts; zone, when given, is what the stamp shows of its instant.
    void AppendTo(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings,
                  const ZoneReading *zone = nullptr) const;
    // Appends the line of value. Throws as DecodeForFormatting does.
    void AppendLine(RenderBuffer &out, TDateTime value, const FormatSettings &settings = CurrentFormatSettings(),
                    const ZoneReading *zone = nullptr) const;

    friend bool operator==(const StrftimeFormat &a, const StrftimeFormat &b) { return a.source_ == b.source_; }

    // The steps, for a renderer of another kind that follows them (Utf8Line.h).
    enum class Field : std::uint8_t {
        Text, // text_[textStart, textStart + textLength)
        Year,
        Century,
        YearOfCentury,
        Month,
        Day,
        DayOfYear,
        Hour,
        Hour12,
        Minute,
        Second,
        AmPm,
        AmPmLower,
        ShortDayName,
        LongDayName,
        ShortMonthName,
        LongMonthName,
        WeekdayFromMonday, // 1..7
        WeekdayFromSunday, // 0..6
        EpochSeconds,
        IsoYear,          // the year of the ISO week (%G)
        IsoYearOfCentury, // %g
        IsoWeek,          // 1..53 (%V)
        WeekFromSunday,   // 0..53, the first Sunday starting week 1 (%U)
        WeekFromMonday,   // 0..53, the first Monday starting week 1 (%W)
        Fraction,         // the fraction of the second in width digits (%N: 9)
        ZoneOffset,       // +hhmm (%z)
        ZoneOffsetColon,  // +hh:mm (%:z)
        ZoneAbbreviation, // CET, CEST (%Z)
    };
    struct Step {
        Field field = Field::Text;
        std::uint8_t width = 0; // digits at least
        char16_t pad = u'0';    // what fills a number to its width
        bool upper = false;     // a name in capitals (the "^" flag)
        qsizetype textStart = 0;
        qsizetype textLength = 0;
    };
    // What a number's pad is when it is filled with nothing.
    static constexpr char16_t kNoPad = u'\0';
    const std::vector<Step> &Steps() const { return steps_; }
    // The literal runs that Text steps point into.
    const QString &Texts() const { return text_; }

private:
    StrftimeFormat() = default;
    void AddText(QStringView text);
    void Add(Field field, int width, char16_t pad, bool upper = false);
    // hh:mm, or hh:mm:ss with seconds, the hours of hour (Hour or Hour12).
    void AddClock(Field hour, bool seconds);

    QString source_;
    std::vector<Step> steps_;
    QString text_; // every literal run, one after another
    bool needsZone_ = false;
};

} // namespace horalog
