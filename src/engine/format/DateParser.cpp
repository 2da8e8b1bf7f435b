// SPDX-License-Identifier: Apache-2.0
// The date parser: numbers separated by the locale's date separator, in the locale's order.
#include "engine/format/DateParser.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"

#include <QDate>

#include <array>

namespace horalog {

namespace {

constexpr int kMaxDigits = 4;

struct Number {
    int value = 0;
    int digits = 0;
};

struct Numbers {
    std::array<Number, 3> number{};
    int count = 0;
};

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads up to three numbers joined by the separator, blanks allowed around each; nullopt
// unless the text is exactly that. A blank separator is the run of blanks between two numbers.
std::optional<Numbers> ScanNumbers(const QString &text, QChar separator) {
    Numbers numbers;
    qsizetype i = 0;
    const qsizetype size = text.size();
    const auto skipBlanks = [&] {
        while (i < size && text[i] == u' ')
            ++i;
    };
    for (;;) {
        skipBlanks();
        Number number;
        while (i < size && IsAsciiDigit(text[i])) {
            if (number.digits == kMaxDigits)
                return std::nullopt;
            number.value = number.value * 10 + (text[i].unicode() - u'0');
            ++number.digits;
            ++i;
        }
        if (number.digits == 0)
            return std::nullopt;
        numbers.number[numbers.count++] = number;
        const qsizetype numberEnd = i;
        skipBlanks();
        if (i == size)
            return numbers;
        if (numbers.count == 3)
            return std::nullopt;
        if (separator == u' ') {
            if (i == numberEnd)
                return std::nullopt;
        } else if (text[i] != separator) {
            return std::nullopt;
        } else {
            ++i;
        }
    }
}

} // namespace

TDateTime StrToDate(const QString &text, const FormatSettings &settings, std::optional<DateOrder> order,
                    int currentYear) {
    const auto invalid = [&text] { return ConversionError(translate("Format", "'%1' is not a valid date").arg(text)); };
    const std::optional<Numbers> numbers = ScanNumbers(text, settings.dateSeparator);
    if (!numbers || numbers->count < 2)
        throw invalid();
    if (currentYear == 0)
        currentYear = QDate::currentDate().year();

    // Where day, month and year stand among the numbers; with two numbers there is no year.
    struct Positions {
        int day, month, year;
    };
    Positions at{};
    switch (order.value_or(ShortDateOrder(settings))) {
    case DateOrder::DMY: at = {0, 1, 2}; break;
    case DateOrder::YMD: at = numbers->count == 2 ? Positions{1, 0, -1} : Positions{2, 1, 0}; break;
    case DateOrder::MDY: at = {1, 0, 2}; break;
    }
    Number year = numbers->count == 3 ? numbers->number[at.year] : Number{currentYear, kMaxDigits};
    // A year written with one or two digits means this century.
    if (year.digits <= 2)
        year.value += currentYear / 100 * 100;
    const std::optional<std::int32_t> dayNumber =
        EncodeDate(year.value, numbers->number[at.month].value, numbers->number[at.day].value);
    if (!dayNumber)
        throw invalid();
    return *dayNumber;
}

} // namespace horalog
