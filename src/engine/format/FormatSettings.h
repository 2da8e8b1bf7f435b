// SPDX-License-Identifier: Apache-2.0
#pragma once
// The user's regional settings as the date formatter and parser use them, read once at
// start-up. Passed by value so that tests can render under any locale.
#include <QChar>
#include <QLocale>
#include <QString>
#include <array>

namespace horalog {

enum class DateOrder { MDY, DMY, YMD };

struct FormatSettings {
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    // Both formats are written in the formatter's own tokens ("m/d/yyyy", "h:nn:ss ampm").
    QString shortDateFormat = QStringLiteral("m/d/yyyy");
    QString longTimeFormat = QStringLiteral("h:nn:ss ampm");
    QString timeAMString = QStringLiteral("AM");
    QString timePMString = QStringLiteral("PM");
    std::array<QString, 12> shortMonthNames; // January first
    std::array<QString, 12> longMonthNames;
    std::array<QString, 7> shortDayNames; // Sunday first
    std::array<QString, 7> longDayNames;
    // The locale these conventions come from; numbers the program shows (the spinners' 1,440)
    // are grouped by it.
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);

    // US English conventions; also what the C/POSIX locale maps to.
    static FormatSettings UsEnglish();
    // The locale's conventions; the C locale (LANG=C or unset) gives UsEnglish().
    static FormatSettings FromLocale(const QLocale &locale);

    friend bool operator==(const FormatSettings &, const FormatSettings &) = default;
};

// Day-month-year if the first of the letters D, Y, M in the short date format is D,
// year-month-day if it is Y, month-day-year otherwise (letters case-insensitive, quoted
// text skipped).
DateOrder ShortDateOrder(const FormatSettings &settings);

// The settings in force: FromLocale(QLocale::system()) on first use, unless set.
const FormatSettings &CurrentFormatSettings();
void SetCurrentFormatSettings(const FormatSettings &settings);

} // namespace horalog
