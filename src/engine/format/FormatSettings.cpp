// SPDX-License-Identifier: Apache-2.0
// Regional settings for the date formatter and parser, read from a QLocale and translated
// from Qt's format letters into the formatter's own tokens.
#include "engine/format/FormatSettings.h"

#include <optional>

namespace horalog {

namespace {

// Qt's formats quote literal text with single quotes; a doubled quote is a quote character.
constexpr char16_t kQtQuote = u'\'';

// The first character outside quotes that is no letter, digit or blank: the character the
// locale puts between the fields of a format.
std::optional<QChar> FindSeparator(const QString &qtFormat) {
    bool quoted = false;
    for (QChar c : qtFormat) {
        if (c == kQtQuote) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetterOrNumber() && !c.isSpace())
            return c;
    }
    return std::nullopt;
}

qsizetype RunLength(const QString &text, qsizetype from) {
    qsizetype end = from + 1;
    while (end < text.size() && text[end] == text[from])
        ++end;
    return end - from;
}

// Rewrites a Qt date or time format in the formatter's tokens. The locale's separator
// becomes the token that stands for it ("/" or ":") so that the rendering follows the
// separator setting; letters that are not fields (and "/" or ":" used as plain text) are
// quoted because the formatter would read them as tokens. Qt's time zone ("t") and
// milliseconds ("z") have no token and are dropped. Qt's 24-hour "H" becomes "h": the
// formatter decides the clock by whether "ampm" follows, as the locale's own format does
// for every locale that puts AM/PM after the hour.
QString TranslateQtFormat(const QString &qtFormat, QChar separator, char16_t separatorToken, bool fourDigitYear) {
    QString out;
    QString literal;
    const auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            out += u'"' + literal + u'"';
            literal.clear();
        }
    };
    // A double quote cannot be written inside the formatter's quotes; no locale uses one.
    const auto addLiteral = [&](QChar c) {
        if (c != u'"')
            literal += c;
    };
    const auto addToken = [&](const QString &token) {
        flushLiteral();
        out += token;
    };

    for (qsizetype i = 0; i < qtFormat.size();) {
        const QChar c = qtFormat[i];
        if (c == kQtQuote) {
            if (i + 1 < qtFormat.size() && qtFormat[i + 1] == kQtQuote) {
                addLiteral(c);
                i += 2;
                continue;
            }
            ++i;
            while (i < qtFormat.size()) {
                if (qtFormat[i] == kQtQuote) {
                    if (i + 1 < qtFormat.size() && qtFormat[i + 1] == kQtQuote) {
                        addLiteral(qtFormat[i]);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                addLiteral(qtFormat[i++]);
            }
            continue;
        }
        const qsizetype run = RunLength(qtFormat, i);
        switch (c.unicode()) {
        case u'd': addToken(QString(qMin<qsizetype>(run, 4), u'd')); break;
        case u'M': addToken(QString(qMin<qsizetype>(run, 4), u'm')); break;
        case u'y': addToken(fourDigitYear || run >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy")); break;
        case u'h':
        case u'H': addToken(run >= 2 ? QStringLiteral("hh") : QStringLiteral("h")); break;
        case u'm': addToken(run >= 2 ? QStringLiteral("nn") : QStringLiteral("n")); break;
        case u's': addToken(run >= 2 ? QStringLiteral("ss") : QStringLiteral("s")); break;
        case u'A':
        case u'a': {
            addToken(QStringLiteral("ampm"));
            const bool withP = i + 1 < qtFormat.size() && qtFormat[i + 1].toLower() == u'p';
            i += withP ? 2 : 1;
            continue;
        }
        case u'z': break;
        case u't':
            // The blank that set the zone apart would be left dangling.
            flushLiteral();
            while (!out.isEmpty() && out.back().isSpace())
                out.chop(1);
            break;
        default:
            for (qsizetype k = 0; k < run; ++k) {
                if (c == separator) {
                    flushLiteral();
                    out += QChar(separatorToken);
                } else if (c.isLetter() || c == u'/' || c == u':') {
                    addLiteral(c);
                } else {
                    flushLiteral();
                    out += c;
                }
            }
            break;
        }
        i += run;
    }
    flushLiteral();
    return out.trimmed();
}

} // namespace

FormatSettings FormatSettings::UsEnglish() {
    FormatSettings s;
    s.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    s.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
    s.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    s.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return s;
}

FormatSettings FormatSettings::FromLocale(const QLocale &locale) {
    // The C locale (LANG=C or unset) has no conventions of its own worth showing; Qt's
    // "d MMM yyyy" would make a bare machine render dates unlike everyone else's.
    if (locale.language() == QLocale::C)
        return UsEnglish();

    FormatSettings s;
    s.locale = locale;
    const QString qtShortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString qtLongTime = locale.timeFormat(QLocale::LongFormat);
    s.dateSeparator = FindSeparator(qtShortDate).value_or(QChar(u'/'));
    // Some locales write the long time with words between the fields (Japanese 時, 分);
    // their short time still shows the separator.
    s.timeSeparator = FindSeparator(qtLongTime)
                          .value_or(FindSeparator(locale.timeFormat(QLocale::ShortFormat)).value_or(QChar(u':')));
    // Many locales' short dates carry a two-digit year, which cannot tell 1957 from 2057;
    // the short date the program shows always has all four digits. The order of the
    // fields, and so the parser's order, stays the locale's.
    s.shortDateFormat = TranslateQtFormat(qtShortDate, s.dateSeparator, u'/', true);
    s.longTimeFormat = TranslateQtFormat(qtLongTime, s.timeSeparator, u':', false);
    s.timeAMString = locale.amText();
    s.timePMString = locale.pmText();
    for (int month = 1; month <= 12; ++month) {
        s.shortMonthNames[month - 1] = locale.monthName(month, QLocale::ShortFormat);
        s.longMonthNames[month - 1] = locale.monthName(month, QLocale::LongFormat);
    }
    // Qt counts weekdays from Monday (1) to Sunday (7); the names here start on Sunday.
    for (int day = 1; day <= 7; ++day) {
        s.shortDayNames[day % 7] = locale.dayName(day, QLocale::ShortFormat);
        s.longDayNames[day % 7] = locale.dayName(day, QLocale::LongFormat);
    }
    return s;
}

DateOrder ShortDateOrder(const FormatSettings &settings) {
    // Quoted text is not a field: a literal letter must not decide the order.
    bool quoted = false;
    for (QChar c : settings.shortDateFormat) {
        if (c == u'"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        switch (c.toUpper().unicode()) {
        case u'D': return DateOrder::DMY;
        case u'Y': return DateOrder::YMD;
        case u'M': return DateOrder::MDY;
        default: break;
        }
    }
    return DateOrder::MDY;
}

namespace {
std::optional<FormatSettings> &Current() {
    static std::optional<FormatSettings> current;
    return current;
}
} // namespace

const FormatSettings &CurrentFormatSettings() {
    if (!Current())
        Current() = FormatSettings::FromLocale(QLocale::system());
    return *Current();
}

void SetCurrentFormatSettings(const FormatSettings &settings) { Current() = settings; }

} // namespace horalog
