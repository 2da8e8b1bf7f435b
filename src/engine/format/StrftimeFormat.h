// SPDX-License-Identifier: Apache-2.0
#pragma once
// A whole line from a strftime-style format, as `date +FORMAT` takes it: read once into
// steps, then rendered for each stamp. Names (%a %A %b %B %h) and the AM/PM texts (%p %P)
// come from the format settings, as the patterns' names do: the locale's, English in the C
// locale. %s counts the stamp as a time in UTC, since the stamps carry no zone.
#include "engine/format/DateFormatter.h"
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"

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

    // Appends the line of parts.
    void AppendTo(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings) const;
    // Appends the line of value. Throws as DecodeForFormatting does.
    void AppendLine(RenderBuffer &out, TDateTime value, const FormatSettings &settings = CurrentFormatSettings()) const;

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

    QString source_;
    std::vector<Step> steps_;
    QString text_; // every literal run, one after another
};

} // namespace horalog
