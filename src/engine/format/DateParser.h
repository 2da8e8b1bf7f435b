// SPDX-License-Identifier: Apache-2.0
#pragma once
// Reads a date from text: two or three numbers separated by the locale's date separator.
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"

#include <QString>
#include <optional>

namespace horalog {

// Returns the day number as a TDateTime (time of day 0). The order comes from the short
// date format unless fixed by the caller; currentYear 0 means today's year. Throws
// ConversionError("'<text>' is not a valid date") for anything else.
TDateTime StrToDate(const QString &text, const FormatSettings &settings = CurrentFormatSettings(),
                    std::optional<DateOrder> order = std::nullopt, int currentYear = 0);

} // namespace horalog
