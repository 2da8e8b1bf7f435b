// SPDX-License-Identifier: Apache-2.0
// Fuzzes the date parser with any text.
// Input: one options byte (bits 0-1: the order, from the settings or fixed to MDY, DMY or
// YMD; bits 2-3: the date separator; bits 4-5: the current year), then the text as UTF-8.
// Properties: no crash; either a whole day number in years 1 to 9999, which the formatter
// writes back in the same order and the parser reads as the same day (and with two numbers
// the year is the current one), or ConversionError "'<text>' is not a valid date".
#include "FuzzSupport.h"

#include "engine/format/DateFormatter.h"
#include "engine/format/DateParser.h"
#include "engine/program/Errors.h"

#include <cmath>

using namespace horalog;
using horalog::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const std::uint8_t options = input.Byte();
    const QString text = QString::fromUtf8(input.Rest());

    static const std::optional<DateOrder> kOrders[] = {std::nullopt, DateOrder::MDY, DateOrder::DMY, DateOrder::YMD};
    static const char16_t kSeparators[] = {u'/', u'-', u'.', u'\u00B7'};
    static const int kYears[] = {2057, 1, 9999, 1999};
    const std::optional<DateOrder> order = kOrders[options & 3];
    FormatSettings settings = FormatSettings::UsEnglish();
    settings.dateSeparator = kSeparators[(options >> 2) & 3];
    const int currentYear = kYears[(options >> 4) & 3];

    TDateTime date = 0;
    try {
        date = StrToDate(text, settings, order, currentYear);
    } catch (const ConversionError &e) {
        const QString expected = u'\'' + text + QStringLiteral("' is not a valid date");
        Check(e.message() == expected, "the refusal quotes the text exactly", e.message());
        return 0;
    }
    Check(date == std::trunc(date) && date >= kMinDayNumber && date <= kMaxDayNumber,
          "a date is a whole day number in years 1 to 9999", QString::number(date, 'g', 17));

    static const QString kPatterns[] = {QStringLiteral("m/d/yyyy"), QStringLiteral("d/m/yyyy"),
                                        QStringLiteral("yyyy/m/d")};
    const DateOrder effective = order.value_or(ShortDateOrder(settings));
    const QString written = FormatDateTime(kPatterns[static_cast<int>(effective)], date, settings);
    const TDateTime again = StrToDate(written, settings, order, currentYear);
    Check(again == date, "the date written back reads as the same day", text + QStringLiteral(" -> ") + written);
    if (text.count(settings.dateSeparator) == 1)
        Check(DecodeDate(static_cast<std::int32_t>(date)).year == currentYear, "two numbers are in the current year",
              text);
    return 0;
}
