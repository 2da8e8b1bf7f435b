// SPDX-License-Identifier: Apache-2.0
#pragma once
// What makes the line of a stamp: the date and time patterns, each with its compiled steps,
// and the line's template (three fixed texts around two elements). A line can be made from
// the format choices (FormatChoices.h) or from patterns written out directly.
#include "engine/format/DateFormatter.h"
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"
#include "engine/time/ZoneRules.h"

#include <QString>

#include <cstdint>

namespace horalog {

// A pattern's text and its compiled steps, made together: the one cannot drift from the other.
class StampPattern {
public:
    StampPattern() = default; // the empty pattern, which renders as "c"
    explicit StampPattern(const QString &text) : text_(text), compiled_(text) {}

    const QString &Text() const { return text_; }
    const CompiledPattern &Compiled() const { return compiled_; }

    // The value rendered through the pattern. Throws as DecodeForFormatting does.
    QString Render(TDateTime value, const FormatSettings &settings = CurrentFormatSettings()) const;

private:
    QString text_;
    CompiledPattern compiled_;
};

// The elements a line can show, by the item index that selects them; -1 selects none.
inline constexpr std::int32_t kNoElement = -1;
inline constexpr std::int32_t kTimeElement = 0;
inline constexpr std::int32_t kDateElement = 1;
inline constexpr std::int32_t kNeitherElement = 2;

// The line around the renderings: the texts are taken verbatim, blanks included.
struct LineTemplate {
    QString inFront;
    QString between;
    QString after;
    std::int32_t firstElement = kNoElement;
    std::int32_t lastElement = kNoElement;

    friend bool operator==(const LineTemplate &, const LineTemplate &) = default;
};

// What the line shows of a stamp's zone, after the time element and one blank: nothing, the
// offset (+01:00) or the zone's abbreviation (CET). A stamp without a zone shows nothing, so
// that a line designed with a zone part reads as it always did when the run has no zone.
enum class ZonePart : std::uint8_t { None, Offset, Abbreviation };

// The text in front, the first element, the text between, the last element, the text after.
// An element is the value rendered through the time pattern (index 0) or the date pattern
// (index 1); any other index adds nothing. Throws ConversionError when an element is shown
// and the value has no date (outside years 1 to 9999, NaN); a line of neither element does
// not look at the value. With zone, the time element is followed by part of its reading.
QString ComposeStampLine(TDateTime value, const StampPattern &datePattern, const StampPattern &timePattern,
                         const LineTemplate &line, const FormatSettings &settings = CurrentFormatSettings(),
                         ZonePart part = ZonePart::None, const ZoneReading *zone = nullptr);
// The same line appended to out, for a caller that writes many lines and wants no QString
// for each (each element is still cut at kMaxFormattedLength characters of its own).
void AppendStampLine(RenderBuffer &out, TDateTime value, const StampPattern &datePattern,
                     const StampPattern &timePattern, const LineTemplate &line,
                     const FormatSettings &settings = CurrentFormatSettings(), ZonePart part = ZonePart::None,
                     const ZoneReading *zone = nullptr);

// Everything a line needs, as one value.
struct StampFormat {
    StampPattern datePattern;
    StampPattern timePattern;
    LineTemplate line;
    ZonePart zonePart = ZonePart::None;

    QString Line(TDateTime value, const FormatSettings &settings = CurrentFormatSettings(),
                 const ZoneReading *zone = nullptr) const {
        return ComposeStampLine(value, datePattern, timePattern, line, settings, zonePart, zone);
    }
    void AppendLine(RenderBuffer &out, TDateTime value, const FormatSettings &settings = CurrentFormatSettings(),
                    const ZoneReading *zone = nullptr) const {
        AppendStampLine(out, value, datePattern, timePattern, line, settings, zonePart, zone);
    }
};

} // namespace horalog
