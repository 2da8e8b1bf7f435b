// SPDX-License-Identifier: Apache-2.0
// The strftime-style format: read once into steps, rendered for each stamp. The conversions
// and flags behave as glibc's strftime does in the C locale, for the years a stamp can have
// (1900 to 9999); the years (%Y, %C) are never padded, as glibc writes them.
#include "engine/format/StrftimeFormat.h"

namespace horalog {

QString StrftimeFormat::Conversions() {
    return QStringLiteral("%Y %C %y %m %d %e %j %H %k %I %l %M %S %p %P %a %A %b %B %h %u %w %s %F %T %D %R "
                          "%n %t %%");
}

void StrftimeFormat::AddText(QStringView text) {
    if (text.isEmpty())
        return;
    // Text that follows text joins its step: the text is stored in order, so the two are adjacent.
    if (steps_.empty() || steps_.back().field != Field::Text)
        steps_.push_back({Field::Text, 0, kNoPad, false, text_.size(), 0});
    text_.append(text);
    steps_.back().textLength += text.size();
}

void StrftimeFormat::Add(Field field, int width, char16_t pad, bool upper) {
    steps_.push_back({field, static_cast<std::uint8_t>(width), pad, upper});
}

std::optional<StrftimeFormat> StrftimeFormat::Compile(const QString &format, QString &fault) {
    StrftimeFormat compiled;
    compiled.source_ = format;
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size;) {
        if (format[i] != u'%') {
            qsizetype end = i;
            while (end < size && format[end] != u'%')
                ++end;
            compiled.AddText(QStringView(format).mid(i, end - i));
            i = end;
            continue;
        }
        // The flags, then the conversion: "-" no fill, "_" blanks, "0" zeros, "^" capitals.
        const qsizetype start = i++;
        std::optional<char16_t> pad;
        bool upper = false;
        for (; i < size; ++i) {
            const char16_t flag = format[i].unicode();
            if (flag == u'-')
                pad = kNoPad;
            else if (flag == u'_')
                pad = u' ';
            else if (flag == u'0')
                pad = u'0';
            else if (flag == u'^')
                upper = true;
            else
                break;
        }
        if (i == size) {
            fault = QStringLiteral("the format ends in '%1'; write %% for a percent sign")
                        .arg(QStringView(format).mid(start));
            return std::nullopt;
        }
        const auto number = [&](Field field, int width, char16_t defaultPad) {
            compiled.Add(field, width, pad.value_or(defaultPad));
        };
        const auto name = [&](Field field) { compiled.Add(field, 0, kNoPad, upper); };
        switch (format[i].unicode()) {
        case u'Y': compiled.Add(Field::Year, 1, kNoPad); break;
        case u'C': compiled.Add(Field::Century, 1, kNoPad); break;
        case u'y': number(Field::YearOfCentury, 2, u'0'); break;
        case u'm': number(Field::Month, 2, u'0'); break;
        case u'd': number(Field::Day, 2, u'0'); break;
        case u'e': number(Field::Day, 2, u' '); break;
        case u'j': number(Field::DayOfYear, 3, u'0'); break;
        case u'H': number(Field::Hour, 2, u'0'); break;
        case u'k': number(Field::Hour, 2, u' '); break;
        case u'I': number(Field::Hour12, 2, u'0'); break;
        case u'l': number(Field::Hour12, 2, u' '); break;
        case u'M': number(Field::Minute, 2, u'0'); break;
        case u'S': number(Field::Second, 2, u'0'); break;
        case u'u': number(Field::WeekdayFromMonday, 1, u'0'); break;
        case u'w': number(Field::WeekdayFromSunday, 1, u'0'); break;
        case u's': number(Field::EpochSeconds, 1, u'0'); break;
        case u'p': name(Field::AmPm); break;
        case u'P': compiled.Add(Field::AmPmLower, 0, kNoPad); break;
        case u'a': name(Field::ShortDayName); break;
        case u'A': name(Field::LongDayName); break;
        case u'b':
        case u'h': name(Field::ShortMonthName); break;
        case u'B': name(Field::LongMonthName); break;
        // The composites take no flags, as glibc's do not.
        case u'F':
            compiled.Add(Field::Year, 1, kNoPad);
            compiled.AddText(u"-");
            compiled.Add(Field::Month, 2, u'0');
            compiled.AddText(u"-");
            compiled.Add(Field::Day, 2, u'0');
            break;
        case u'T':
        case u'R':
            compiled.Add(Field::Hour, 2, u'0');
            compiled.AddText(u":");
            compiled.Add(Field::Minute, 2, u'0');
            if (format[i] == u'T') {
                compiled.AddText(u":");
                compiled.Add(Field::Second, 2, u'0');
            }
            break;
        case u'D':
            compiled.Add(Field::Month, 2, u'0');
            compiled.AddText(u"/");
            compiled.Add(Field::Day, 2, u'0');
            compiled.AddText(u"/");
            compiled.Add(Field::YearOfCentury, 2, u'0');
            break;
        case u'n': compiled.AddText(u"\n"); break;
        case u't': compiled.AddText(u"\t"); break;
        case u'%': compiled.AddText(u"%"); break;
        default:
            fault = QStringLiteral("'%1' is not a conversion; give %2")
                        .arg(QStringView(format).mid(start, i + 1 - start), Conversions());
            return std::nullopt;
        }
        ++i;
    }
    return compiled;
}

namespace {

void Append(RenderBuffer &out, const QString &text) {
    out.append(reinterpret_cast<const char16_t *>(text.constData()), text.size());
}

void AppendNumber(RenderBuffer &out, std::int64_t value, int width, char16_t pad) {
    constexpr int kRoom = 24; // a sign and the digits of any 64-bit value
    char16_t digits[kRoom];
    int first = kRoom;
    const bool negative = value < 0;
    auto rest = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        digits[--first] = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (pad != StrftimeFormat::kNoPad)
        while (kRoom - first < width)
            digits[--first] = pad;
    if (negative)
        digits[--first] = u'-';
    out.append(digits + first, kRoom - first);
}

} // namespace

void StrftimeFormat::AppendTo(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings) const {
    const char16_t *text = reinterpret_cast<const char16_t *>(text_.constData());
    const auto name = [&out](const QString &name, bool upper) { Append(out, upper ? name.toUpper() : name); };
    for (const Step &step : steps_) {
        const auto number = [&](std::int64_t value) { AppendNumber(out, value, step.width, step.pad); };
        switch (step.field) {
        case Field::Text: out.append(text + step.textStart, step.textLength); break;
        case Field::Year: number(parts.date.year); break;
        case Field::Century: number(parts.date.year / 100); break;
        case Field::YearOfCentury: number(parts.date.year % 100); break;
        case Field::Month: number(parts.date.month); break;
        case Field::Day: number(parts.date.day); break;
        case Field::DayOfYear: number(parts.dayNumber - *EncodeDate(parts.date.year, 1, 1) + 1); break;
        case Field::Hour: number(parts.hour); break;
        case Field::Hour12: number(parts.hour % 12 == 0 ? 12 : parts.hour % 12); break;
        case Field::Minute: number(parts.minute); break;
        case Field::Second: number(parts.second); break;
        case Field::AmPm: name(parts.hour < 12 ? settings.timeAMString : settings.timePMString, step.upper); break;
        case Field::AmPmLower:
            Append(out, (parts.hour < 12 ? settings.timeAMString : settings.timePMString).toLower());
            break;
        case Field::ShortDayName: name(settings.shortDayNames[DayOfWeek(parts.dayNumber) - 1], step.upper); break;
        case Field::LongDayName: name(settings.longDayNames[DayOfWeek(parts.dayNumber) - 1], step.upper); break;
        case Field::ShortMonthName: name(settings.shortMonthNames[parts.date.month - 1], step.upper); break;
        case Field::LongMonthName: name(settings.longMonthNames[parts.date.month - 1], step.upper); break;
        case Field::WeekdayFromMonday: number((DayOfWeek(parts.dayNumber) + 5) % 7 + 1); break;
        case Field::WeekdayFromSunday: number(DayOfWeek(parts.dayNumber) - 1); break;
        case Field::EpochSeconds:
            number((std::int64_t{parts.dayNumber} - kUnixEpochDay) * 86400 + parts.hour * 3600 + parts.minute * 60 +
                   parts.second);
            break;
        }
    }
}

void StrftimeFormat::AppendLine(RenderBuffer &out, TDateTime value, const FormatSettings &settings) const {
    AppendTo(out, DecodeForFormatting(value), settings);
}

} // namespace horalog
