// SPDX-License-Identifier: Apache-2.0
// Fuzzes the date formatter with any pattern and any value, under several locales.
// Input: 8 bytes of a double (the date-time value: finite, infinite, NaN or out of range),
// one mode byte (bit 0: the pattern is UTF-16 rather than UTF-8; bits 1-2: the settings),
// then the pattern.
// Properties: no crash; ConversionError exactly when the value has no date in years 1 to
// 9999, with the value in its message; otherwise at most kMaxFormattedLength characters,
// and no surrogate cut from its partner when pattern and settings hold whole characters.
#include "FuzzSupport.h"

#include "engine/format/DateFormatter.h"
#include "engine/program/Errors.h"

#include <QLocale>

using namespace horalog;
using horalog::fuzz::Check;

namespace {

// Names long enough to reach the length limit in a few tokens, with characters outside the
// Basic Multilingual Plane at every offset, and formats that use "c" and quotes themselves.
FormatSettings Crowded() {
    FormatSettings s = FormatSettings::UsEnglish();
    const QString wide = QString::fromUtf8("\xF0\x9F\x95\x90"); // U+1F550, a surrogate pair
    for (int i = 0; i < 12; ++i) {
        s.shortMonthNames[i] = QString(i, u'm') + wide;
        s.longMonthNames[i] = QString(40 + i, u'M') + wide + wide;
    }
    for (int i = 0; i < 7; ++i) {
        s.shortDayNames[i] = wide + QString(i, u'd');
        s.longDayNames[i] = QString(33 + i, u'D') + wide;
    }
    s.timeAMString = wide + QStringLiteral("am");
    s.timePMString = QStringLiteral("pm") + wide;
    s.dateSeparator = QChar(0x00B7);
    s.timeSeparator = QChar(0xFF1A);
    s.shortDateFormat = QStringLiteral("dddd\", \"mmmm d\"c\"yyyy c");
    s.longTimeFormat = QStringLiteral("\"") + wide + QStringLiteral("\"hh:nn:ss ampm c");
    return s;
}

const FormatSettings &Settings(int which) {
    static const FormatSettings kSettings[] = {
        FormatSettings::UsEnglish(),
        FormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany)),
        FormatSettings::FromLocale(QLocale(QLocale::Japanese, QLocale::Japan)),
        Crowded(),
    };
    return kSettings[which];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const auto value = input.Raw<double>();
    const std::uint8_t mode = input.Byte();
    const QByteArray bytes = input.Rest();
    const QString pattern = mode & 1 ? QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2)
                                     : QString::fromUtf8(bytes);
    const FormatSettings &settings = Settings((mode >> 1) & 3);

    const bool valid = DecodeDateTime(value).has_value();
    QString out;
    try {
        out = FormatDateTime(pattern, value, settings);
    } catch (const ConversionError &e) {
        Check(!valid, "only a value without a date is refused", e.message());
        Check(e.message().startsWith(u'\'') && e.message().endsWith(QStringLiteral("' is not a valid date and time")),
              "the refusal names the value", e.message());
        return 0;
    }
    Check(valid, "a value without a date is refused", QString::number(value, 'g', 17));
    Check(out.size() <= kMaxFormattedLength, "the result is cut at the length limit", out);
    if (QStringView(pattern).isValidUtf16())
        Check(QStringView(out).isValidUtf16(), "the cut keeps surrogate pairs whole",
              pattern + QStringLiteral(" -> ") + out);
    return 0;
}
