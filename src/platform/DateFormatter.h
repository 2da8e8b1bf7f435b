#pragma once
// Renders a date-time value through a pattern of tokens (d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn, s ss, ampm, c, ":" and "/" as the locale's separators, "quoted" text).
// Letters are case-insensitive; "h" is on the 12-hour clock when "ampm" follows it. "c", and
// an empty pattern, give the short date and, unless the value is a midnight, the long time.
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"

#include <QString>

namespace horalog {

inline constexpr int kMaxFormattedLength = 256;

// The result is cut at kMaxFormattedLength characters. Throws ConversionError
// ("'<value>' is not a valid date and time") for NaN, infinities and values outside years
// 1 to 9999.
QString FormatDateTime(const QString &pattern, TDateTime value,
                       const FormatSettings &settings = CurrentFormatSettings());
// The same rendering (and cut, and error) appended to out, for a caller that composes a line
// from several renderings without a string of its own for each.
void AppendDateTime(QString &out, const QString &pattern, TDateTime value,
                    const FormatSettings &settings = CurrentFormatSettings());

} // namespace horalog
