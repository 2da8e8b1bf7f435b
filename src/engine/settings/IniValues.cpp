// SPDX-License-Identifier: Apache-2.0
// The settings file's value encodings over the profile file.
#include "engine/settings/IniValues.h"

#include "engine/format/DateFormatter.h"
#include "engine/format/DateParser.h"
#include "engine/program/Errors.h"

#include <array>

namespace horalog {

namespace {

// Besides the locale's own: a file saved under one desktop language stays readable under
// another.
constexpr std::array<char16_t, 4> kStoredDateSeparators = {u'/', u'.', u'-', u' '};

// Gives -1 for a character that is no digit in the base, which ParseProfileInteger takes as a
// refusal of the whole text. Only ASCII digits and letters match, so digits of other scripts are
// refused.
int DigitValue(QChar c, int base) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseProfileInteger(QStringView text) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text[i] == u' ')
        ++i;
    bool negative = false;
    // The sign comes before any base prefix: "-$10" is read, while "$-10" fails at the "-", which
    // is no digit.
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < size && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (size > 2 && i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Nothing is left for digits: the text was empty, blank, or only a sign or prefix.
    if (i == size)
        return std::nullopt;

    // A negative decimal may reach one further than a positive one, 2147483648 against 2147483647.
    // Hexadecimal may fill all 32 bits with either sign.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t magnitude = 0;
    for (; i < size; ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        // Checking the limit after each digit keeps the 64-bit product from overflowing however
        // long the text is, and leading zeros do no harm.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // Unsigned wrap-around, then the two's complement reading of the 32 bits.
    const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    // For "-5" the bits become 0xFFFFFFFB, which reads as -5. Negating in unsigned arithmetic also
    // handles "-2147483648", whose magnitude has no positive 32-bit signed value.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

bool ReadBool(const ProfileFile &file, QAnyStringView section, QAnyStringView key, bool defaultValue) {
    const std::optional<QString> text = file.ReadValue(section, key);
    // A missing key and an unreadable text both end as nullopt here. So "2" is true and "$0" is
    // false, but "true" gives the default.
    const std::optional<std::int32_t> value = text ? ParseProfileInteger(*text) : std::nullopt;
    return value ? *value != 0 : defaultValue;
}

std::int32_t ReadInteger(const ProfileFile &file, QAnyStringView section, QAnyStringView key,
                         std::int32_t defaultValue) {
    const std::optional<QString> text = file.ReadValue(section, key);
    return (text ? ParseProfileInteger(*text) : std::nullopt).value_or(defaultValue);
}

void WriteBool(ProfileFile &file, QAnyStringView section, QAnyStringView key, bool value) {
    file.WriteString(section, key, value ? u"1" : u"0");
}

void WriteInteger(ProfileFile &file, QAnyStringView section, QAnyStringView key, std::int32_t value) {
    file.WriteString(section, key, QString::number(value));
}

void WriteText(ProfileFile &file, QAnyStringView section, QAnyStringView key, QStringView text) {
    // Cut before quoting: the closing quote must stay on the line.
    file.WriteString(section, key, QStringLiteral("\"%1\"").arg(FirstLine(text)));
}

QString FormatProfileDate(TDateTime date, const FormatSettings &settings) {
    // Month first whatever the locale's order, to match the DateOrder::MDY that ParseProfileDate
    // asks for.
    return FormatDateTime(QStringLiteral("mm/dd/yyyy"), date, settings);
}

TDateTime ParseProfileDate(const QString &text, const FormatSettings &settings) {
    try {
        return StrToDate(text, settings, DateOrder::MDY);
    } catch (const ConversionError &) {
        // A text holds one kind of separator, so at most one of these reads it; when none
        // does, the refusal under the locale's own separator is the one reported.
        FormatSettings other = settings;
        // With "/" as the locale's separator, "08.09.2057" fails above; here "/" is skipped as
        // already tried, and "." reads it as 9 August.
        for (const char16_t separator : kStoredDateSeparators) {
            if (separator == settings.dateSeparator)
                continue;
            // Only the copy changes, so the caller's settings keep their own separator.
            other.dateSeparator = separator;
            try {
                return StrToDate(text, other, DateOrder::MDY);
            } catch (const ConversionError &) {
            }
        }
        // The inner handlers have finished by now, so this rethrows the first exception, not the
        // one from the last separator tried.
        throw;
    }
}

void WriteDate(ProfileFile &file, QAnyStringView section, QAnyStringView key, TDateTime date,
               const FormatSettings &settings) {
    // The date is formatted before the file is touched, so a date that cannot be rendered throws
    // with the stored value unchanged.
    file.WriteString(section, key, FormatProfileDate(date, settings));
}

TDateTime ReadDate(const ProfileFile &file, QAnyStringView section, QAnyStringView key, TDateTime defaultValue,
                   const FormatSettings &settings) {
    // Unlike ReadBool and ReadInteger, a stored text that cannot be read is not replaced by the
    // default: the exception goes to the caller.
    if (const std::optional<QString> text = file.ReadValue(section, key))
        return ParseProfileDate(*text, settings);
    return defaultValue;
}

} // namespace horalog
