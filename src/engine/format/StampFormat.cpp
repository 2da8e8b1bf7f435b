// SPDX-License-Identifier: Apache-2.0
// Rendering one pattern, and composing the line of a stamp.
#include "engine/format/StampFormat.h"

namespace horalog {

// Turns a stamp into text, either through a single pattern or as a whole line of three texts
// around two elements. The value is decoded into DateTimeParts once, and the compiled patterns
// append from those parts to one RenderBuffer. AppendStampLine does the work for a line;
// ComposeStampLine wraps it for a caller that wants a QString.
QString StampPattern::Render(TDateTime value, const FormatSettings &settings) const {
    RenderBuffer out;
    compiled_.AppendTo(out, DecodeForFormatting(value), settings);
    return RenderedText(out);
}

namespace {

void AppendText(RenderBuffer &line, QStringView text) {
    line.append(reinterpret_cast<const char16_t *>(text.constData()), text.size());
}

// The zone belongs to the time element, so a line that shows just the date carries no zone, and a
// line that shows the time twice carries it twice.
void AppendElement(RenderBuffer &line, std::int32_t itemIndex, const StampPattern &datePattern,
                   const StampPattern &timePattern, const DateTimeParts &parts, const FormatSettings &settings,
                   ZonePart part, const ZoneReading *zone) {
    if (itemIndex == kTimeElement) {
        timePattern.Compiled().AppendTo(line, parts, settings);
        // The blank is written under the same test as the zone part, so a line without a zone gets
        // no extra blank.
        if (zone && part != ZonePart::None) {
            line.append(u' ');
            if (part == ZonePart::Offset) {
                const OffsetText offset = ColonOffsetText(zone->offset);
                line.append(offset.data(), static_cast<qsizetype>(offset.size()));
            } else {
                AppendText(line, ShownAbbreviation(zone->abbreviation));
            }
        }
    } else if (itemIndex == kDateElement) {
        datePattern.Compiled().AppendTo(line, parts, settings);
    }
}

} // namespace

void AppendStampLine(RenderBuffer &out, TDateTime value, const StampPattern &datePattern,
                     const StampPattern &timePattern, const LineTemplate &line, const FormatSettings &settings,
                     ZonePart part, const ZoneReading *zone) {
    // Runs for every stamp: the value is decoded once for both elements.
    const auto shown = [](std::int32_t itemIndex) { return itemIndex == kTimeElement || itemIndex == kDateElement; };
    // Decoding comes before the first append, so a value that makes it throw leaves out as it was.
    // The default parts are used when neither index selects an element, and AppendElement then
    // does not read them.
    const DateTimeParts parts =
        shown(line.firstElement) || shown(line.lastElement) ? DecodeForFormatting(value) : DateTimeParts{};
    AppendText(out, line.inFront);
    AppendElement(out, line.firstElement, datePattern, timePattern, parts, settings, part, zone);
    AppendText(out, line.between);
    AppendElement(out, line.lastElement, datePattern, timePattern, parts, settings, part, zone);
    AppendText(out, line.after);
}

QString ComposeStampLine(TDateTime value, const StampPattern &datePattern, const StampPattern &timePattern,
                         const LineTemplate &line, const FormatSettings &settings, ZonePart part,
                         const ZoneReading *zone) {
    // The line is gathered in one buffer that becomes a QString once.
    RenderBuffer out;
    AppendStampLine(out, value, datePattern, timePattern, line, settings, part, zone);
    return RenderedText(out);
}

} // namespace horalog
