// SPDX-License-Identifier: Apache-2.0
// The date formatter: a pattern is read once into steps (compiling), and the steps are
// rendered from a decoded value. The generator renders two patterns for every stamp, so it
// compiles them once and avoids regular expressions and QDateTime.
//
// Runs of a token letter longer than its longest form are split: a token takes at most
// four letters for d, m and y and two for h, n and s, and the rest of the run starts the
// next token ("ddddd" is "dddd" then "d", "hhh" is "hh" then "h"). A run of one or two
// y's is the two-digit year, three or four the full year.
#include "engine/format/DateFormatter.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"

#include <algorithm>

namespace horalog {

namespace {

char16_t Lower(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

// How many times c repeats from p on (case-insensitively), at most max.
int RunLength(const QChar *p, const QChar *end, char16_t lower, int max) {
    int n = 0;
    while (p + n < end && n < max && Lower(p[n]) == lower)
        ++n;
    return n;
}

bool IsAmPmAt(const QChar *p, const QChar *end) {
    return end - p >= 4 && Lower(p[0]) == u'a' && Lower(p[1]) == u'm' && Lower(p[2]) == u'p' && Lower(p[3]) == u'm';
}

} // namespace

CompiledPattern::CompiledPattern(const QString &pattern, bool nested) {
    if (pattern.isEmpty() && !nested) {
        steps_.push_back({Op::ShortDateAndTime});
        return;
    }
    // An "h" before the last "ampm" is on the 12-hour clock; that is known once all is read.
    std::size_t lastAmPm = 0;
    const auto add = [this](Op op, int width) { steps_.push_back({op, static_cast<std::uint8_t>(width)}); };
    const QChar *p = pattern.constData();
    const QChar *const end = p + pattern.size();
    while (p < end) {
        switch (Lower(*p)) {
        case u'"': {
            const QChar *close = p + 1;
            while (close < end && *close != u'"')
                ++close;
            AddText(p + 1, close - (p + 1));
            p = close < end ? close + 1 : end;
            continue;
        }
        case u'd': {
            const int n = RunLength(p, end, u'd', 4);
            add(n <= 2 ? Op::Day : Op::DayName, n);
            p += n;
            continue;
        }
        case u'm': {
            const int n = RunLength(p, end, u'm', 4);
            add(n <= 2 ? Op::Month : Op::MonthName, n);
            p += n;
            continue;
        }
        case u'y': {
            const int n = RunLength(p, end, u'y', 4);
            add(Op::Year, n <= 2 ? 2 : 4);
            p += n;
            continue;
        }
        case u'h':
        case u'n':
        case u's': {
            const char16_t letter = Lower(*p);
            const int n = RunLength(p, end, letter, 2);
            add(letter == u'h' ? Op::Hour : letter == u'n' ? Op::Minute : Op::Second, n);
            p += n;
            continue;
        }
        case u'a':
            if (IsAmPmAt(p, end)) {
                add(Op::AmPm, 0);
                lastAmPm = steps_.size();
                p += 4;
                continue;
            }
            break;
        case u'c':
            if (!nested) {
                add(Op::ShortDateAndTime, 0);
                ++p;
                continue;
            }
            break;
        case u':':
            add(Op::TimeSeparator, 0);
            ++p;
            continue;
        case u'/':
            add(Op::DateSeparator, 0);
            ++p;
            continue;
        default: break;
        }
        AddText(p, 1);
        ++p;
    }
    for (std::size_t i = 0; i < lastAmPm; ++i)
        steps_[i].twelveHour = steps_[i].op == Op::Hour;
}

void CompiledPattern::AddText(const QChar *text, qsizetype length) {
    if (length == 0)
        return;
    // Text that follows text joins its step: the text is stored in order, so the two are adjacent.
    if (steps_.empty() || steps_.back().op != Op::Text)
        steps_.push_back({Op::Text, 0, false, text_.size(), 0});
    text_.append(text, length);
    steps_.back().textLength += length;
}

// Renders into out from where it stood, and keeps that rendering within the length limit:
// every piece is cut to the room left, so a long name or quoted text never grows the buffer
// beyond it.
class CompiledPattern::Renderer {
public:
    Renderer(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings)
        : out_(out), start_(out.size()), parts_(parts), settings_(settings) {}

    void Render(const CompiledPattern &pattern) {
        const char16_t *text = reinterpret_cast<const char16_t *>(pattern.text_.constData());
        for (const Step &step : pattern.steps_) {
            if (Room() <= 0)
                return;
            switch (step.op) {
            case Op::Text: Append(text + step.textStart, step.textLength); break;
            case Op::Day: AppendNumber(parts_.date.day, step.width); break;
            case Op::DayName: {
                const int weekday = DayOfWeek(parts_.dayNumber) - 1;
                Append(step.width == 3 ? settings_.shortDayNames[weekday] : settings_.longDayNames[weekday]);
                break;
            }
            case Op::Month: AppendNumber(parts_.date.month, step.width); break;
            case Op::MonthName: {
                const int month = parts_.date.month - 1;
                Append(step.width == 3 ? settings_.shortMonthNames[month] : settings_.longMonthNames[month]);
                break;
            }
            case Op::Year: AppendNumber(step.width == 2 ? parts_.date.year % 100 : parts_.date.year, step.width); break;
            case Op::Hour: {
                const int hour = parts_.hour;
                AppendNumber(step.twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour, step.width);
                break;
            }
            case Op::Minute: AppendNumber(parts_.minute, step.width); break;
            case Op::Second: AppendNumber(parts_.second, step.width); break;
            case Op::AmPm: Append(parts_.hour < 12 ? settings_.timeAMString : settings_.timePMString); break;
            case Op::DateSeparator: Append(settings_.dateSeparator.unicode()); break;
            case Op::TimeSeparator: Append(settings_.timeSeparator.unicode()); break;
            case Op::ShortDateAndTime: RenderShortDateAndTime(); break;
            }
        }
    }

    // Never leave half of a character outside the Basic Multilingual Plane at the cut.
    void Finish() {
        if (Room() == 0 && QChar::isHighSurrogate(out_.back()))
            out_.removeLast();
    }

private:
    qsizetype Room() const { return kMaxFormattedLength - (out_.size() - start_); }

    void Append(const char16_t *text, qsizetype length) { out_.append(text, std::min(length, Room())); }
    void Append(const QString &text) { Append(reinterpret_cast<const char16_t *>(text.constData()), text.size()); }
    void Append(char16_t c) { Append(&c, 1); }

    void AppendNumber(int value, int minDigits) {
        constexpr int kRoom = 12; // the ten digits of any unsigned value, or the four of minDigits
        char16_t digits[kRoom];
        int first = kRoom;
        auto rest = static_cast<unsigned>(value);
        do {
            digits[--first] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (kRoom - first < minDigits)
            digits[--first] = u'0';
        Append(digits + first, kRoom - first);
    }

    // The short date, then the long time unless the value is exactly a midnight. The settings
    // may change between renderings, so their formats are compiled here, for the rare "c".
    void RenderShortDateAndTime() {
        Render(CompiledPattern(settings_.shortDateFormat, true));
        if (parts_.hour != 0 || parts_.minute != 0 || parts_.second != 0 || parts_.millisecond != 0) {
            Append(u' ');
            Render(CompiledPattern(settings_.longTimeFormat, true));
        }
    }

    RenderBuffer &out_;
    const qsizetype start_;
    const DateTimeParts &parts_;
    const FormatSettings &settings_;
};

void CompiledPattern::AppendTo(RenderBuffer &out, const DateTimeParts &parts, const FormatSettings &settings) const {
    Renderer renderer(out, parts, settings);
    renderer.Render(*this);
    renderer.Finish();
}

DateTimeParts DecodeForFormatting(TDateTime value) {
    const std::optional<DateTimeParts> parts = DecodeDateTime(value);
    if (!parts)
        throw ConversionError(
            translate("Format", "'%1' is not a valid date and time").arg(QString::number(value, 'g', 15)));
    return *parts;
}

QString FormatDateTime(const QString &pattern, TDateTime value, const FormatSettings &settings) {
    const DateTimeParts parts = DecodeForFormatting(value);
    RenderBuffer out;
    CompiledPattern(pattern).AppendTo(out, parts, settings);
    return RenderedText(out);
}

} // namespace horalog
