// SPDX-License-Identifier: Apache-2.0
// The strftime-style format: read once into steps, rendered for each stamp. The conversions
// and flags behave as glibc's strftime does in the C locale, for the years a stamp can have
// (1900 to 9999); the years (%Y, %C) are never padded, as glibc writes them.
#include "engine/format/StrftimeFormat.h"

#include <cstdlib>

namespace horalog {

// Compiles a percent-style format into a list of steps once, then replays the steps for each
// stamp. Compile reads the format from left to right and adds either literal text, kept in one
// shared string, or a field with its width, fill and capitals flag. AppendTo walks the steps in
// order and computes each field from the decoded parts, the settings' names and, where given, a
// zone reading. A format that does not parse yields a fault message in place of steps.
QString StrftimeFormat::Conversions() {
    return QStringLiteral("%Y %C %y %G %g %m %d %e %j %V %U %W %H %k %I %l %M %S %N %3N %6N %9N %p %P %a %A %b "
                          "%B %h %u %w %s %z %:z %Z %c %x %X %r %F %T %D %R %n %t %%, %E and %O before the "
                          "letters glibc takes them with");
}

QString StrftimeFormat::NoZoneMessage() {
    return QStringLiteral("%z, %:z and %Z show the zone of a stamp, and these stamps carry no zone");
}

void StrftimeFormat::AddText(QStringView text) {
    if (text.isEmpty())
        return;
    // Text that follows text joins its step: the text is stored in order, so the two are adjacent.
    if (steps_.empty() || steps_.back().field != Field::Text)
        steps_.push_back({Field::Text, 0, kNoPad, false, text_.size(), 0});
    // A new step takes its start from the size of text_ before this append, so the order matters.
    // In "a%%b" the three pieces end up as one step of length 3, "a%b".
    text_.append(text);
    steps_.back().textLength += text.size();
}

// The width is stored in eight bits, so it must stay below 256; Compile passes at most 9. Text
// start and length keep their defaults, as just AddText fills them.
void StrftimeFormat::Add(Field field, int width, char16_t pad, bool upper) {
    steps_.push_back({field, static_cast<std::uint8_t>(width), pad, upper});
}

void StrftimeFormat::AddClock(Field hour, bool seconds) {
    Add(hour, 2, u'0');
    AddText(u":");
    Add(Field::Minute, 2, u'0');
    if (seconds) {
        AddText(u":");
        Add(Field::Second, 2, u'0');
    }
}

// Returns the steps, or nothing with the reason in fault; fault is left alone on success. For
// "%-d/%m" the steps are Day without fill, the text "/" and Month filled with zeros to two digits.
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
        // Flags may repeat in any order: of the three fills the last one wins, so %-_d fills with
        // blanks, while ^ is kept apart and adds to whichever fill was chosen.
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
        // The digits of %3N, %6N and %9N.
        int digits = 0;
        const qsizetype digitsFrom = i;
        // The bound of 100 keeps the sum from overflowing: in %1234N reading stops at 123, and the
        // 4 left over is reported as a fault.
        while (i < size && format[i] >= (i == digitsFrom ? u'1' : u'0') && format[i] <= u'9' && digits < 100)
            digits = digits * 10 + (format[i++].unicode() - u'0');
        // A count of digits belongs to N alone, so %5d is a fault. Digits that run to the end of
        // the format pass this test and are caught by the next check for the end.
        if (i < size && i > digitsFrom && format[i] != u'N') {
            fault = QStringLiteral("'%1' is not a conversion; give %2")
                        .arg(QStringView(format).mid(start, i + 1 - start), Conversions());
            return std::nullopt;
        }
        // The modifiers: E (a locale's era) and O (its other digits), which the C locale's
        // forms do not have, so they change nothing; and ":" of %:z.
        bool colon = false;
        // A modifier is skipped just before a letter it goes with. In %Ed the index stays on E,
        // which the switch has no case for, so the fault quotes %E.
        if (i + 1 < size && (format[i] == u'E' || format[i] == u'O')) {
            const QStringView takes = format[i] == u'E' ? u"cCxXyY" : u"deHImMSuUVwWy";
            if (takes.contains(format[i + 1]))
                ++i;
        } else if (i + 1 < size && format[i] == u':' && format[i + 1] == u'z') {
            colon = true;
            ++i;
        }
        if (i == size) {
            fault = QStringLiteral("the format ends in '%1'; write %% for a percent sign")
                        .arg(QStringView(format).mid(start));
            return std::nullopt;
        }
        // The fill flag, if one was given, replaces the conversion's own: for day 5, %e gives "
        // 5", %0e "05" and %-e "5".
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
        case u'G': compiled.Add(Field::IsoYear, 1, kNoPad); break;
        case u'g': number(Field::IsoYearOfCentury, 2, u'0'); break;
        case u'V': number(Field::IsoWeek, 2, u'0'); break;
        case u'U': number(Field::WeekFromSunday, 2, u'0'); break;
        case u'W': number(Field::WeekFromMonday, 2, u'0'); break;
        // As GNU date writes it: nine digits, or as many as given, never filled otherwise.
        case u'N': compiled.Add(Field::Fraction, digits == 0 || digits > 9 ? 9 : digits, u'0'); break;
        case u'z':
            // glibc fills +hhmm as a number of four digits by the flags: %-z is +100.
            compiled.Add(colon ? Field::ZoneOffsetColon : Field::ZoneOffset, 4, colon ? u'0' : pad.value_or(u'0'));
            compiled.needsZone_ = true;
            break;
        case u'Z':
            compiled.Add(Field::ZoneAbbreviation, 0, kNoPad, upper);
            compiled.needsZone_ = true;
            break;
        case u'p': name(Field::AmPm); break;
        case u'P': compiled.Add(Field::AmPmLower, 0, kNoPad); break;
        case u'a': name(Field::ShortDayName); break;
        case u'A': name(Field::LongDayName); break;
        case u'b':
        case u'h': name(Field::ShortMonthName); break;
        case u'B': name(Field::LongMonthName); break;
        // The composites take no flags, as glibc's do not. %c %x %X %r are the C locale's forms.
        case u'F':
            compiled.Add(Field::Year, 1, kNoPad);
            compiled.AddText(u"-");
            compiled.Add(Field::Month, 2, u'0');
            compiled.AddText(u"-");
            compiled.Add(Field::Day, 2, u'0');
            break;
        case u'T':
        case u'X': compiled.AddClock(Field::Hour, true); break;
        case u'R': compiled.AddClock(Field::Hour, false); break;
        case u'r':
            compiled.AddClock(Field::Hour12, true);
            compiled.AddText(u" ");
            compiled.Add(Field::AmPm, 0, kNoPad);
            break;
        case u'c': // %a %b %e %H:%M:%S %Y
            compiled.Add(Field::ShortDayName, 0, kNoPad);
            compiled.AddText(u" ");
            compiled.Add(Field::ShortMonthName, 0, kNoPad);
            compiled.AddText(u" ");
            compiled.Add(Field::Day, 2, u' ');
            compiled.AddText(u" ");
            compiled.AddClock(Field::Hour, true);
            compiled.AddText(u" ");
            compiled.Add(Field::Year, 1, kNoPad);
            break;
        case u'D':
        case u'x':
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

// Writes the digits from the end of the array backwards, then the fill, then the sign, and appends
// the used tail. The fill counts digits without the sign, so -5 at width 2 with zeros gives "-05".
// The width must stay within the array's room.
void AppendNumber(RenderBuffer &out, std::int64_t value, int width, char16_t pad) {
    constexpr int kRoom = 24; // a sign and the digits of any 64-bit value
    char16_t digits[kRoom];
    int first = kRoom;
    const bool negative = value < 0;
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart in the signed
    // type.
    auto rest = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The test comes last so that zero still writes one digit.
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

namespace {

// DayOfWeek counts from Sunday as 1; this turns it to Monday 1 and Sunday 7. Sunday gives (1 + 5)
// % 7 + 1 = 7, Monday (2 + 5) % 7 + 1 = 1.
int WeekdayFromMonday(std::int32_t dayNumber) { return (DayOfWeek(dayNumber) + 5) % 7 + 1; }

// The ISO weeks of a year: 53 when it starts on a Thursday, or on a Wednesday in a leap year.
int IsoWeeksIn(int year) {
    const int first = WeekdayFromMonday(*EncodeDate(year, 1, 1));
    return first == 4 || (first == 3 && IsLeapYear(year)) ? 53 : 52;
}

struct IsoWeekDate {
    int year = 0;
    int week = 0;
};

// Finds the week within the calendar year first, then moves days at either end to the neighbouring
// year. Friday 1 January 2021 gives (1 - 5 + 10) / 7 = 0, so it falls in week 53 of 2020. Monday
// 31 December 2018 gives (365 - 1 + 10) / 7 = 53, one more than 2018 has, so it falls in week 1 of
// 2019.
IsoWeekDate IsoWeekOf(const DateTimeParts &parts) {
    const int year = parts.date.year;
    const int dayOfYear = parts.dayNumber - *EncodeDate(year, 1, 1) + 1;
    const int week = (dayOfYear - WeekdayFromMonday(parts.dayNumber) + 10) / 7;
    if (week < 1)
        return {year - 1, IsoWeeksIn(year - 1)};
    if (week > IsoWeeksIn(year))
        return {year + 1, 1};
    return {year, week};
}

} // namespace

// Appends after what out already holds. zone may be null: the offset and the abbreviation then add
// nothing, and the epoch seconds take the clock time as UTC.
void StrftimeFormat::AppendTo(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings,
                              const ZoneReading *zone) const {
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
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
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
        // The day count is widened to 64 bits before the multiplication, which would overflow a
        // 32-bit int from 20 January 2038 on.
        case Field::EpochSeconds:
            number(zone ? zone->epochSeconds
                        : (std::int64_t{parts.dayNumber} - kUnixEpochDay) * 86400 + parts.hour * 3600 +
                              parts.minute * 60 + parts.second);
            break;
        case Field::IsoYear: number(IsoWeekOf(parts).year); break;
        case Field::IsoYearOfCentury: number(IsoWeekOf(parts).year % 100); break;
        case Field::IsoWeek: number(IsoWeekOf(parts).week); break;
        case Field::WeekFromSunday: {
            const int dayOfYear = parts.dayNumber - *EncodeDate(parts.date.year, 1, 1);
            // Days before the first Sunday are week 0. Friday 1 January 2021 gives (0 + 7 - 5) / 7
            // = 0, Sunday the 3rd (2 + 7 - 0) / 7 = 1.
            number((dayOfYear + 7 - (DayOfWeek(parts.dayNumber) - 1)) / 7);
            break;
        }
        case Field::WeekFromMonday: {
            const int dayOfYear = parts.dayNumber - *EncodeDate(parts.date.year, 1, 1);
            // The same sum with Monday as day 0: Sunday 3 January 2021 gives (2 + 7 - 6) / 7 = 0,
            // Monday the 4th (3 + 7 - 0) / 7 = 1.
            number((dayOfYear + 7 - (WeekdayFromMonday(parts.dayNumber) - 1)) / 7);
            break;
        }
        case Field::Fraction: {
            // The stamps are shown to the millisecond: the digits beyond it are zeros.
            std::int64_t fraction = parts.millisecond;
            // Scales the three digits of the millisecond to the width, up or down, cutting and not
            // rounding. For 45 ms, width 6 gives 45000 and width 2 gives 4.
            for (int digits = 3; digits < step.width; ++digits)
                fraction *= 10;
            for (int digits = 3; digits > step.width; --digits)
                fraction /= 10;
            // The zeros in front are part of the value, so they are written whatever the flags: 45
            // ms is 045 at width 3.
            AppendNumber(out, fraction, step.width, u'0');
            break;
        }
        case Field::ZoneOffset:
        case Field::ZoneOffsetColon:
            if (zone) {
                // The sign, then hhmm as a number (filled as the flags say), or hh:mm.
                if (step.field == Field::ZoneOffset) {
                    // The sign is written apart, so the four digits are filled without it. An
                    // offset of 19800 seconds is 330 minutes, then 5 * 100 + 30 = 530, shown as
                    // +0530, or as +530 with no fill.
                    const int minutes = std::abs(zone->offset) / 60;
                    out.append(zone->offset < 0 ? u'-' : u'+');
                    number(minutes / 60 * 100 + minutes % 60);
                } else {
                    const OffsetText offset = ColonOffsetText(zone->offset);
                    out.append(offset.data(), static_cast<qsizetype>(offset.size()));
                }
            }
            break;
        case Field::ZoneAbbreviation:
            if (zone)
                name(zone->abbreviation.toString(), step.upper);
            break;
        }
    }
}

// The value is decoded before anything is appended, so one that cannot be decoded throws and
// leaves out unchanged.
void StrftimeFormat::AppendLine(RenderBuffer &out, TDateTime value, const FormatSettings &settings,
                                const ZoneReading *zone) const {
    AppendTo(out, DecodeForFormatting(value), settings, zone);
}

} // namespace horalog
