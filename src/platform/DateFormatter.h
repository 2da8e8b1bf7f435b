#pragma once
// Renders a date-time value through a pattern of tokens (d dd ddd dddd, m mm mmm mmmm,
// yy yyyy, h hh, n nn, s ss, ampm, ":" and "/" as the locale's separators, "quoted" text).
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"

#include <QString>

namespace horalog {

inline constexpr int kMaxFormattedLength = 256;

// Throws ConversionError for NaN, infinities and values outside years 1 to 9999.
QString FormatDateTime(const QString &pattern, TDateTime value,
                       const FormatSettings &settings = CurrentFormatSettings());

} // namespace horalog
