// SPDX-License-Identifier: Apache-2.0
#pragma once
// How the settings file spells its values: booleans as "1"/"0", integers in decimal, texts
// in double quotes, dates as month, day and year joined by the locale's date separator.
#include "engine/time/DateTime.h"
#include "engine/format/FormatSettings.h"
#include "engine/settings/ProfileFile.h"

#include <QAnyStringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace horalog {

// A 32-bit integer as the settings file may hold it: leading spaces, an optional sign,
// then decimal digits, or hexadecimal digits after "$" or after "0x"/"0X" (the latter only
// when the whole text is longer than two characters). Nothing may follow the digits, not
// even a blank. Decimal must lie within -2147483648..2147483647. Hexadecimal digits are a
// 32-bit pattern: up to FFFFFFFF, taken as two's complement ("$FFFFFFFF" is -1,
// "$80000000" is -2147483648) and then negated by a "-" in 32-bit arithmetic ("-$10" is
// -16, "-$FFFFFFFF" is 1). nullopt for anything else, including more than 32 bits.
std::optional<std::int32_t> ParseProfileInteger(QStringView text);

// Any non-zero integer is true; a missing key or a value that is no integer gives the default.
bool ReadBool(const ProfileFile &file, QAnyStringView section, QAnyStringView key, bool defaultValue);
std::int32_t ReadInteger(const ProfileFile &file, QAnyStringView section, QAnyStringView key,
                         std::int32_t defaultValue);

void WriteBool(ProfileFile &file, QAnyStringView section, QAnyStringView key, bool value);
void WriteInteger(ProfileFile &file, QAnyStringView section, QAnyStringView key, std::int32_t value);
// Enclosed in double quotes so that leading and trailing blanks survive; the profile reader
// removes them again, so ProfileFile::ReadString reads the text back. Only the text's first
// line is kept (a value is one line of the file).
void WriteText(ProfileFile &file, QAnyStringView section, QAnyStringView key, QStringView text);

// "mm/dd/yyyy" with the settings' date separator (08/09/2057 for 9 August 2057). Throws
// ConversionError for a value the formatter cannot render.
QString FormatProfileDate(TDateTime date, const FormatSettings &settings = CurrentFormatSettings());
// Month, day, year whatever the settings' own date order, joined by the settings' date
// separator or by any of "/", ".", "-" and a blank: the file is written with the locale's
// separator and must stay readable when the desktop's language changes. Throws
// ConversionError ("'<text>' is not a valid date").
TDateTime ParseProfileDate(const QString &text, const FormatSettings &settings = CurrentFormatSettings());

void WriteDate(ProfileFile &file, QAnyStringView section, QAnyStringView key, TDateTime date,
               const FormatSettings &settings = CurrentFormatSettings());
// The stored date; a missing key gives defaultValue. Throws ConversionError for a stored text
// the parser rejects.
TDateTime ReadDate(const ProfileFile &file, QAnyStringView section, QAnyStringView key, TDateTime defaultValue,
                   const FormatSettings &settings = CurrentFormatSettings());

} // namespace horalog
