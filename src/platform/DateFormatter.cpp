// The date formatter: one pass over the pattern, tokens rendered from the decoded value.
// The generator calls it for every stamp, so it avoids regular expressions and QDateTime.
//
// Runs of a token letter longer than its longest form are split: a token takes at most
// four letters for d, m and y and two for h, n and s, and the rest of the run starts the
// next token ("ddddd" is "dddd" then "d", "hhh" is "hh" then "h"). A run of one or two
// y's is the two-digit year, three or four the full year.
#include "platform/DateFormatter.h"

#include "platform/Errors.h"

#include <QVarLengthArray>

namespace horalog {

namespace {

char16_t Lower(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

// The rendering is gathered here and becomes a QString once: appending to a QString
// character by character costs more than the rest of the formatting together.
using Output = QVarLengthArray<QChar, 128>;

void Append(Output &out, const QString &text) { out.append(text.constData(), text.size()); }

void AppendNumber(Output &out, int value, int minDigits) {
    constexpr int kRoom = 12; // the ten digits of any unsigned value, or the four of minDigits
    QChar digits[kRoom];
    int first = kRoom;
    auto rest = static_cast<unsigned>(value);
    do {
        digits[--first] = QChar(static_cast<char16_t>(u'0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    while (kRoom - first < minDigits)
        digits[--first] = QChar(u'0');
    out.append(digits + first, kRoom - first);
}

// How many times c repeats from p on (case-insensitively), at most max.
int RunLength(const QChar *p, const QChar *end, char16_t lower, int max) {
    int n = 0;
    while (p + n < end && n < max && Lower(p[n]) == lower)
        ++n;
    return n;
}

bool IsAmPmAt(const QChar *p, const QChar *end) {
    return end - p >= 4 && Lower(p[0]) == u'a' && Lower(p[1]) == u'm' && Lower(p[2]) == u'p' &&
           Lower(p[3]) == u'm';
}

// Where the last unquoted "ampm" starts, or nullptr: an "h" before it is on the 12-hour clock.
const QChar *LastAmPm(const QChar *p, const QChar *end) {
    const QChar *last = nullptr;
    bool quoted = false;
    for (; p < end; ++p) {
        if (*p == u'"')
            quoted = !quoted;
        else if (!quoted && IsAmPmAt(p, end))
            last = p;
    }
    return last;
}

class Renderer {
public:
    Renderer(const DateTimeParts &parts, const FormatSettings &settings, Output &out)
        : parts_(parts), settings_(settings), out_(out) {}

    // nested: rendering the locale's own short date or long time for "c"; a "c" inside
    // those is taken as the letter itself so that no format can recurse.
    void Render(const QString &pattern, bool nested) {
        const QChar *p = pattern.constData();
        const QChar *const end = p + pattern.size();
        const QChar *amPm = nullptr;
        bool amPmSearched = false;
        while (p < end && out_.size() < kMaxFormattedLength) {
            const QChar c = *p;
            switch (Lower(c)) {
            case u'"': {
                const QChar *close = p + 1;
                while (close < end && *close != u'"')
                    ++close;
                out_.append(p + 1, close - (p + 1));
                p = close < end ? close + 1 : end;
                continue;
            }
            case u'd': {
                const int n = RunLength(p, end, u'd', 4);
                if (n <= 2)
                    AppendNumber(out_, parts_.date.day, n);
                else {
                    const int weekday = DayOfWeek(parts_.dayNumber) - 1;
                    Append(out_, n == 3 ? settings_.shortDayNames[weekday] : settings_.longDayNames[weekday]);
                }
                p += n;
                continue;
            }
            case u'm': {
                const int n = RunLength(p, end, u'm', 4);
                if (n <= 2)
                    AppendNumber(out_, parts_.date.month, n);
                else
                    Append(out_, n == 3 ? settings_.shortMonthNames[parts_.date.month - 1]
                                        : settings_.longMonthNames[parts_.date.month - 1]);
                p += n;
                continue;
            }
            case u'y': {
                const int n = RunLength(p, end, u'y', 4);
                if (n <= 2)
                    AppendNumber(out_, parts_.date.year % 100, 2);
                else
                    AppendNumber(out_, parts_.date.year, 4);
                p += n;
                continue;
            }
            case u'h': {
                const int n = RunLength(p, end, u'h', 2);
                if (!amPmSearched) {
                    amPm = LastAmPm(p, end);
                    amPmSearched = true;
                }
                int hour = parts_.hour;
                if (amPm != nullptr && p < amPm)
                    hour = hour % 12 == 0 ? 12 : hour % 12;
                AppendNumber(out_, hour, n);
                p += n;
                continue;
            }
            case u'n': {
                const int n = RunLength(p, end, u'n', 2);
                AppendNumber(out_, parts_.minute, n);
                p += n;
                continue;
            }
            case u's': {
                const int n = RunLength(p, end, u's', 2);
                AppendNumber(out_, parts_.second, n);
                p += n;
                continue;
            }
            case u'a':
                if (IsAmPmAt(p, end)) {
                    Append(out_, parts_.hour < 12 ? settings_.timeAMString : settings_.timePMString);
                    p += 4;
                    continue;
                }
                break;
            case u'c':
                if (!nested) {
                    RenderShortDateAndTime();
                    ++p;
                    continue;
                }
                break;
            case u':':
                out_.append(settings_.timeSeparator);
                ++p;
                continue;
            case u'/':
                out_.append(settings_.dateSeparator);
                ++p;
                continue;
            default:
                break;
            }
            out_.append(c);
            ++p;
        }
    }

    // The short date, then the long time unless the value is exactly a midnight.
    void RenderShortDateAndTime() {
        Render(settings_.shortDateFormat, true);
        if (parts_.hour != 0 || parts_.minute != 0 || parts_.second != 0 || parts_.millisecond != 0) {
            out_.append(QChar(u' '));
            Render(settings_.longTimeFormat, true);
        }
    }

private:
    const DateTimeParts &parts_;
    const FormatSettings &settings_;
    Output &out_;
};

} // namespace

void AppendDateTime(QString &out, const QString &pattern, TDateTime value, const FormatSettings &settings) {
    const std::optional<DateTimeParts> parts = DecodeDateTime(value);
    if (!parts)
        throw ConversionError(QStringLiteral("'%1' is not a valid date and time")
                                  .arg(QString::number(value, 'g', 15)));
    Output rendering;
    Renderer renderer(*parts, settings, rendering);
    if (pattern.isEmpty())
        renderer.RenderShortDateAndTime();
    else
        renderer.Render(pattern, false);
    qsizetype length = rendering.size();
    // Rendering stops once the limit is reached, which may be between the two halves of a
    // pattern character, so a rendering of exactly the limit is checked as well.
    if (length >= kMaxFormattedLength) {
        length = kMaxFormattedLength;
        // Never leave half of a character outside the Basic Multilingual Plane.
        if (rendering[length - 1].isHighSurrogate())
            --length;
    }
    out.append(rendering.constData(), length);
}

QString FormatDateTime(const QString &pattern, TDateTime value, const FormatSettings &settings) {
    QString out;
    AppendDateTime(out, pattern, value, settings);
    return out;
}

} // namespace horalog
