// SPDX-License-Identifier: Apache-2.0
#pragma once
// Renders a date-time value through a pattern of tokens (d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn, s ss, ampm, c, ":" and "/" as the locale's separators, "quoted" text).
// Letters are case-insensitive; "h" is on the 12-hour clock when "ampm" follows it. "c", and
// an empty pattern, give the short date and, unless the value is a midnight, the long time.
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"

#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <vector>

namespace horalog {

inline constexpr int kMaxFormattedLength = 256;

// Where renderings are gathered before they become a QString, once: appending to a QString
// piece by piece costs more than the formatting itself.
using RenderBuffer = QVarLengthArray<char16_t, 256>;

// The buffer's text as it stands. Not QString::fromUtf16, which would take a leading U+FEFF
// or U+FFFE for a byte order mark: drop the one, byte-swap the whole text for the other.
inline QString RenderedText(const RenderBuffer &buffer) {
    return QString(reinterpret_cast<const QChar *>(buffer.constData()), buffer.size());
}

// A pattern read once into the steps that render it, for a caller that renders many values
// through the same pattern. It holds nothing from the format settings: names, separators
// and the "c" formats are taken from the settings passed to each rendering.
class CompiledPattern {
public:
    CompiledPattern() : CompiledPattern(QString(), false) {} // the empty pattern
    explicit CompiledPattern(const QString &pattern) : CompiledPattern(pattern, false) {}

    // Appends the rendering of parts, cut at kMaxFormattedLength characters (never between
    // the two halves of a surrogate pair).
    void AppendTo(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings) const;

    // The steps, for a renderer of another kind that follows them (Utf8Line.h).
    enum class Op : std::uint8_t {
        Text, // text_[textStart, textStart + textLength)
        Day,
        DayName,
        Month,
        MonthName,
        Year,
        Hour,
        Minute,
        Second,
        AmPm,
        DateSeparator,
        TimeSeparator,
        ShortDateAndTime, // "c"
    };
    struct Step {
        Op op = Op::Text;
        // Digits at least (for numbers), or 3 for the short name and 4 for the long one.
        std::uint8_t width = 0;
        bool twelveHour = false;
        qsizetype textStart = 0;
        qsizetype textLength = 0;
    };
    const std::vector<Step> &Steps() const { return steps_; }
    // The literal runs that Text steps point into.
    const QString &Texts() const { return text_; }

private:
    class Renderer;

    // nested: one of the settings' own formats, rendered for "c"; a "c" inside it is the
    // letter itself so that no format can recurse.
    CompiledPattern(const QString &pattern, bool nested);
    void AddText(const QChar *text, qsizetype length);

    std::vector<Step> steps_; // none for the empty pattern, which renders as "c"
    QString text_;            // every literal run, one after another
};

// The parts of a value for rendering. Throws ConversionError ("'<value>' is not a valid date
// and time") for NaN, infinities and values outside years 1 to 9999.
DateTimeParts DecodeForFormatting(TDateTime value);

// The result is cut at kMaxFormattedLength characters. Throws as DecodeForFormatting does.
QString FormatDateTime(const QString &pattern, TDateTime value,
                       const FormatSettings &settings = CurrentFormatSettings());

} // namespace horalog
