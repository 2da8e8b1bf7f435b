// SPDX-License-Identifier: Apache-2.0
// The line written straight into UTF-8 (Utf8LineFormat) against the line as the formatter
// makes it in UTF-16 and a stateless encoder encodes it: the same bytes, or the same error,
// for formats, locales, texts, endings and stamps drawn at random, and for cases picked by hand;
// and whole runs (MakeStamps, into bytes and into the list's text) against the lines made stamp
// by stamp through NextStamp, on random gaps, windows and starts as well.
#include "EngineSeams.h"
#include "engine/program/Errors.h"
#include "engine/format/FormatChoices.h"
#include "engine/run/Generator.h"
#include "engine/settings/SettingsTable.h"
#include "engine/run/StampRun.h"
#include "engine/format/IsoStamp.h"
#include "engine/format/StrftimeFormat.h"
#include "engine/format/Utf8Line.h"

#include <QLocale>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace horalog;

namespace {

constexpr char kCanary = '\x5A';

// The bytes of one line, or the message of its error.
struct Outcome {
    std::string bytes;
    QString error;
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

void PrintTo(const Outcome &outcome, std::ostream *os) {
    if (!outcome.error.isEmpty()) {
        *os << "error \"" << outcome.error.toStdString() << '"';
        return;
    }
    *os << '"';
    for (unsigned char c : outcome.bytes) {
        if (c >= 0x20 && c < 0x7F)
            *os << c;
        else
            *os << "\\x"
                << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
    }
    *os << '"';
}

// The UTF-16 line, its ending, and the encoder of horalog-cli's writer.
template <class LineFormat>
Outcome ThroughUtf16(const LineFormat &format, const FormatSettings &settings, const QString &ending, TDateTime value) {
    try {
        RenderBuffer line;
        format.AppendLine(line, value, settings);
        line.append(reinterpret_cast<const char16_t *>(ending.constData()), ending.size());
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        std::string bytes(static_cast<std::size_t>(3 * line.size()), '\0');
        char *end = encoder.appendToBuffer(bytes.data(), QStringView(line.constData(), line.size()));
        bytes.resize(static_cast<std::size_t>(end - bytes.data()));
        return {bytes, {}};
    } catch (const Error &e) {
        return {{}, e.message()};
    }
}

// The line written by lines, which must stay within its room: the bytes beyond it are checked.
Outcome Written(Utf8LineFormat &lines, TDateTime value) {
    std::vector<char> buffer(static_cast<std::size_t>(lines.Room()) + 64, kCanary);
    try {
        const char *end = lines.Write(buffer.data(), value);
        EXPECT_LE(end - buffer.data(), lines.Room());
        for (std::size_t i = static_cast<std::size_t>(lines.Room()); i < buffer.size(); ++i)
            if (buffer[i] != kCanary) {
                ADD_FAILURE() << "a write beyond the room, at byte " << i << " of room " << lines.Room();
                break;
            }
        return {std::string(static_cast<const char *>(buffer.data()), end), {}};
    } catch (const Error &e) {
        return {{}, e.message()};
    }
}

// Every value against both, and the round trip when the format claims it.
template <class LineFormat>
void ExpectSameLines(const LineFormat &format, const FormatSettings &settings, const QString &ending,
                     const std::vector<TDateTime> &values) {
    Utf8LineFormat lines(format, settings, ending);
    for (TDateTime value : values) {
        const Outcome expected = ThroughUtf16(format, settings, ending, value);
        const Outcome written = Written(lines, value);
        ASSERT_EQ(written, expected) << "value " << std::setprecision(17) << value;
        if (lines.RoundTrips() && expected.error.isEmpty()) {
            RenderBuffer line;
            format.AppendLine(line, value, settings);
            const QString text = RenderedText(line) + ending;
            ASSERT_EQ(QString::fromUtf8(written.bytes.data(), qsizetype(written.bytes.size())), text);
        }
    }
}

TDateTime At(int year, int month, int day, double timeOfDay = 0) {
    return AddDays(*EncodeDate(year, month, day), timeOfDay);
}

const QString kLoneHigh = QString(QChar(0xD83D));
const QString kLoneLow = QString(QChar(0xDE00));
const QString kPair = QStringLiteral("\U0001F600");

// Cases worked by hand: each row says what it pins.
TEST(Utf8Line, HandPickedLines) {
    const FormatSettings us = FormatSettings::UsEnglish();
    FormatSettings longNames = us;
    longNames.longMonthNames[7] = QString(300, u'a'); // August: its element can reach the cut
    FormatSettings loneAm = us;
    loneAm.timeAMString = QStringLiteral("A") + kLoneHigh;
    const LineTemplate iso{QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement};
    const LineTemplate designed = DefaultSettings().format.line;
    struct Case {
        const char *why;
        QString date;
        QString time;
        LineTemplate line;
        FormatSettings settings;
        QString ending;
        std::string expected; // for the first of the values below
    };
    const Case cases[] = {
        {"the ISO line", "yyyy-mm-dd", "hh\":\"nn\":\"ss", iso, us, "\n", "2057-08-09T16:00:02\n"},
        {"the designed line", "mm\"-\"dd\"-\"yy", "hh:nn:ss", designed, us, "\r\n",
         ">>>>>[comment]<<<<< - name (16:00:02/08-09-57)\r\n"},
        {"12-hour clock, names, a one-digit day",
         "dddd, mmmm d yyyy",
         "h:nn ampm",
         {"<", " at ", ">", kDateElement, kTimeElement},
         us,
         "",
         "<Thursday, August 9 2057 at 4:00 PM>"},
        {"a name past the cut: the element is left to the formatter",
         "mmmm",
         "h",
         {"", "|", "", kDateElement, kTimeElement},
         longNames,
         "",
         std::string(256, 'a') + "|16"},
        {"\"c\": the short date and the long time",
         "c",
         "",
         {"", "", "", kDateElement, kNoElement},
         us,
         "",
         "8/9/2057 4:00:02 PM"},
        {"an unpaired surrogate in a text becomes U+FFFD",
         "yyyy",
         "",
         {kLoneHigh, "", "", kDateElement, kNoElement},
         us,
         "",
         "\xEF\xBF\xBD"
         "2057"},
        {"an unpaired marker, as the whole line",
         "",
         "h ampm",
         {"", "", "", kTimeElement, kNoElement},
         loneAm,
         "\n",
         "4 PM\n"},
        {"a pair is written whole",
         "yyyy",
         "",
         {kPair, "", "", kDateElement, kNoElement},
         us,
         "",
         "\xF0\x9F\x98\x80"
         "2057"},
        {"neither element: the value is not looked at",
         "yyyy",
         "hh",
         {"a", "b", "c", kNeitherElement, kNoElement},
         us,
         "\n",
         "abc\n"},
    };
    const std::vector<TDateTime> values = {At(2057, 8, 9, 0.6667), At(2057, 8, 9, 0.25), At(1900, 1, 1),
                                           At(9999, 12, 31, 0.99999), At(2057, 8, 10, 0.0000001)};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        const StampFormat format{StampPattern(c.date), StampPattern(c.time), c.line};
        Utf8LineFormat lines(format, c.settings, c.ending);
        EXPECT_EQ(Written(lines, values.front()).bytes, c.expected);
        ExpectSameLines(format, c.settings, c.ending, values);
    }
}

// A value the formatter refuses is refused with its message; a line that shows no element
// takes any value.
TEST(Utf8Line, RefusedValuesGiveTheFormattersError) {
    const StampFormat iso{StampPattern(QStringLiteral("yyyy-mm-dd")),
                          StampPattern(QStringLiteral("hh:nn:ss")),
                          {QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Days -693594 and 2958466 are the days either side of the calendar; 1e7 is past the bound.
    const std::vector<TDateTime> values = {nan, inf,  -inf,      -693594.5, 2958466.0, 2958465.9999999999,
                                           1e7, -1e7, 2958465.5, -693593.0, 0.0,       -1.25};
    ExpectSameLines(iso, FormatSettings::UsEnglish(), QStringLiteral("\n"), values);
    Utf8LineFormat lines(iso, FormatSettings::UsEnglish(), QStringLiteral("\n"));
    EXPECT_FALSE(Written(lines, 2958466.0).error.isEmpty());
    const StampFormat neither{iso.datePattern, iso.timePattern, {"x", "", "", kNeitherElement, -1}};
    ExpectSameLines(neither, FormatSettings::UsEnglish(), QString(), {nan, inf, 1e300});
}

// Random formats, settings and stamps, drawn from a fixed seed so that a failure repeats.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <class T>
    const T &Pick(const std::vector<T> &items) {
        return items[static_cast<std::size_t>(Below(int(items.size())))];
    }

    QString Piece() {
        static const std::vector<QString> pieces = {
            "d",     "dd", "ddd", "dddd", "ddddd", "m",     "mm",    "mmm",   "mmmm",
            "mmmmm", "y",  "yy",  "yyy",  "yyyy",  "yyyyy", "h",     "hh",    "hhh",
            "n",     "nn", "nnn", "s",    "ss",    "sss",   "ampm",  "AmPm",  "am",
            "c",     "C",  "D",   "M",    "Y",     "H",     "N",     "S",     ":",
            "/",     "-",  ".",   ", ",   " ",     "\"",    "\"-\"", "\":\"", "\"d mm ampm\"",
            "T",     "x",  "é",   "日",   kPair,   "\t",    "a",     "p"};
        if (Chance(0.01))
            return Chance(0.5) ? kLoneHigh : kLoneLow;
        return Pick(pieces);
    }
    QString Pattern() {
        QString pattern;
        for (int n = Below(10); n > 0; --n)
            pattern += Piece();
        return pattern;
    }
    QString Text() {
        static const std::vector<QString> texts = {"",
                                                   ">>>>>[comment]<<<<< - name (",
                                                   "/",
                                                   ")",
                                                   " ",
                                                   "é",
                                                   "日本",
                                                   kPair,
                                                   "\t",
                                                   "T",
                                                   QString(300, u'x'),
                                                   QString(QChar(0))};
        QString text;
        for (int n = Below(3); n > 0; --n)
            text += Chance(0.01) ? (Chance(0.5) ? kLoneHigh : kLoneLow) : Pick(texts);
        return text;
    }
    // A strftime format of every conversion and flag, with texts between.
    StrftimeFormat Strftime() {
        static const std::vector<QString> conversions = {"Y", "C", "y", "m", "d", "e", "j", "H", "k", "I",
                                                         "l", "M", "S", "p", "P", "a", "A", "b", "B", "h",
                                                         "u", "w", "s", "F", "T", "D", "R", "n", "t", "%"};
        static const std::vector<QString> flags = {"", "", "", "-", "_", "0", "^", "-^", "^_"};
        QString format;
        for (int n = Below(8); n > 0; --n) {
            if (Chance(0.4))
                format += Text().remove(u'%');
            format += u'%' + Pick(flags) + Pick(conversions);
        }
        QString fault;
        std::optional<StrftimeFormat> compiled = StrftimeFormat::Compile(format, fault);
        EXPECT_TRUE(compiled.has_value()) << format.toStdString() << ": " << fault.toStdString();
        return compiled ? *compiled : *StrftimeFormat::Compile(QStringLiteral("%F"), fault);
    }

    std::int32_t Element() {
        return Pick(std::vector<std::int32_t>{kNoElement, kTimeElement, kDateElement, kNeitherElement, 7});
    }

    FormatChoices Choices() {
        FormatChoices choices;
        for (bool &checked : choices.checked)
            checked = Chance(0.3);
        return choices;
    }

    FormatSettings Settings() {
        static const std::vector<QLocale> locales = {
            QLocale::c(),
            QLocale(QLocale::English, QLocale::UnitedStates),
            QLocale(QLocale::German, QLocale::Germany),
            QLocale(QLocale::French, QLocale::France),
            QLocale(QLocale::Japanese, QLocale::Japan),
            QLocale(QLocale::Chinese, QLocale::China),
            QLocale(QLocale::Arabic, QLocale::Egypt),
            QLocale(QLocale::Russian, QLocale::Russia),
            QLocale(QLocale::Korean, QLocale::SouthKorea),
            QLocale(QLocale::Hindi, QLocale::India),
            QLocale(QLocale::Finnish, QLocale::Finland),
            QLocale(QLocale::English, QLocale::UnitedKingdom),
        };
        FormatSettings settings = FormatSettings::FromLocale(Pick(locales));
        if (Chance(0.3)) {
            const auto name = [this] {
                return Chance(0.05) ? QString(Below(2) ? 120 : 300, u'n') : Text() + (Chance(0.5) ? QString() : kPair);
            };
            for (QString &n : settings.shortMonthNames)
                if (Chance(0.3))
                    n = name();
            for (QString &n : settings.longMonthNames)
                if (Chance(0.3))
                    n = name();
            for (QString &n : settings.shortDayNames)
                if (Chance(0.3))
                    n = name();
            for (QString &n : settings.longDayNames)
                if (Chance(0.3))
                    n = name();
            if (Chance(0.5))
                settings.timeAMString = name();
            if (Chance(0.5))
                settings.timePMString = name();
            if (Chance(0.3))
                settings.dateSeparator = Pick(std::vector<QChar>{u'.', u'"', u'日', QChar(0xD83D), u'-'});
            if (Chance(0.3))
                settings.timeSeparator = Pick(std::vector<QChar>{u'.', u'h', QChar(0xDE00), u':'});
            if (Chance(0.3))
                settings.shortDateFormat = Pattern();
            if (Chance(0.3))
                settings.longTimeFormat = Pattern();
        }
        return settings;
    }

    StampFormat Format() {
        if (Chance(0.3)) {
            StampFormat format = StampFormatOf(Choices());
            format.line = {Text(), Text(), Text(), Element(), Element()};
            return format;
        }
        return {StampPattern(Pattern()), StampPattern(Pattern()), {Text(), Text(), Text(), Element(), Element()}};
    }

    // The inputs of a run: gaps from none to longer than a run tabulates (now and then below
    // zero, as a settings file can hold them), windows within a day, past midnight, of one
    // hour, empty, or none.
    GeneratorInputs Inputs() {
        GeneratorInputs inputs;
        inputs.minBetween = static_cast<std::int16_t>(Chance(0.05) ? -Below(30) : Below(Chance(0.2) ? 1500 : 200));
        inputs.maxBetween = static_cast<std::int16_t>(inputs.minBetween + (Chance(0.1) ? 0
                                                                                       : Below(Chance(0.1)   ? 3000
                                                                                               : Chance(0.5) ? 200
                                                                                                             : 1500)));
        inputs.validateHourRange = Chance(0.7);
        inputs.validStartHour = static_cast<std::int16_t>(Below(24));
        inputs.validEndHour = static_cast<std::int16_t>(Chance(0.1) ? inputs.validStartHour : Below(24));
        return inputs;
    }
    // A start at a random midnight, or days before the last date a stamp may show.
    TDateTime Start() {
        return Chance(0.05) ? *EncodeDate(9999, 12, 1 + Below(31)) : *EncodeDate(1 + Below(9998), 1 + Below(12), 1);
    }

    // Stamps as a run makes them, from a random start through a random window, and odd values.
    std::vector<TDateTime> Values(int count) {
        GeneratorInputs inputs;
        inputs.minBetween = static_cast<std::int16_t>(Below(200));
        inputs.maxBetween = static_cast<std::int16_t>(inputs.minBetween + Below(Chance(0.5) ? 200 : 1500));
        inputs.validateHourRange = Chance(0.7);
        inputs.validStartHour = static_cast<std::int16_t>(Below(24));
        inputs.validEndHour = static_cast<std::int16_t>(Below(24));
        TDateTime stamp = Chance(0.05) ? *EncodeDate(9999, 12, 20) : *EncodeDate(1 + Below(9998), 1 + Below(12), 1);
        RandomSource random(static_cast<std::uint32_t>(Below(1 << 30)));
        std::vector<TDateTime> values;
        for (int i = 0; i < count; ++i) {
            if (Chance(0.02)) {
                // Near a midnight, within a millisecond either side; a NaN; a value outside.
                const double day = std::floor(stamp) + Below(3);
                values.push_back(Pick(std::vector<TDateTime>{day - 4e-9, day - 7e-9, day + 6e-9, day - 5.787037e-9,
                                                             std::numeric_limits<double>::quiet_NaN(), 3e6, -stamp}));
                continue;
            }
            try {
                NextStamp(inputs, stamp, random);
            } catch (const Error &) {
                stamp = *EncodeDate(2000, 1, 1);
            }
            values.push_back(stamp);
        }
        return values;
    }

private:
    std::mt19937 engine_;
};

TEST(Utf8Line, SameBytesAsTheUtf16LineOnRandomFormats) {
    const std::vector<QString> endings = {QString(), QStringLiteral("\n"), QStringLiteral("\r\n")};
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Draw draw(seed);
        const FormatSettings settings = draw.Settings();
        const StampFormat format = draw.Format();
        const QString ending = draw.Pick(endings);
        ASSERT_NO_FATAL_FAILURE(ExpectSameLines(format, settings, ending, draw.Values(300)))
            << "date pattern \"" << format.datePattern.Text().toStdString() << "\", time pattern \""
            << format.timePattern.Text().toStdString() << '"';
    }
}

TEST(Utf8Line, SameBytesAsTheUtf16StrftimeLineOnRandomFormats) {
    const std::vector<QString> endings = {QString(), QStringLiteral("\n"), QStringLiteral("\r\n")};
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Draw draw(seed + 100000);
        const FormatSettings settings = draw.Settings();
        const StrftimeFormat format = draw.Strftime();
        const QString ending = draw.Pick(endings);
        ASSERT_NO_FATAL_FAILURE(ExpectSameLines(format, settings, ending, draw.Values(200)))
            << "format \"" << format.Text().toStdString() << '"';
    }
}

// From 1000 on a year has four digits, whatever room its %Y asks for, and the day may be
// written as one template; below it, the year is as short as it is. The same bytes as the
// UTF-16 line across 999 to 1000 and back, and at both ends of the calendar: days of one
// template (the year's flags, the year first, last or alone), and days that are more numbers
// than a template takes, or a number that two digits do not hold.
TEST(Utf8Line, YearsEitherSideOf1000AsTheUtf16StrftimeLine) {
    const std::vector<QString> formats = {"%Y-%m-%dT%H:%M:%S%:z", "%F %T", "%-Y/%m/%d %H", "%_Y%m%d",        "%0Y.%d",
                                          "%d.%m.%Y %T",          "%Y",    "%m/%d/%Y|",    "%Y %y %C %m %d", "%Y-%j"};
    const std::vector<TDateTime> values = {At(999, 12, 31, 0.75), At(1000, 1, 1, 0.25), At(1000, 1, 2),
                                           At(999, 12, 30, 0.5),  At(1, 1, 1),          At(1000, 1, 1),
                                           At(9999, 12, 31, 0.5), At(999, 12, 31),      At(1999, 1, 1),
                                           At(10, 5, 6),          At(100, 2, 28)};
    const FormatSettings settings = FormatSettings::FromLocale(QLocale::c());
    for (const QString &text : formats) {
        SCOPED_TRACE(text.toStdString());
        QString fault;
        const std::optional<StrftimeFormat> format = StrftimeFormat::Compile(text, fault);
        ASSERT_TRUE(format.has_value()) << fault.toStdString();
        ExpectSameLines(*format, settings, QStringLiteral("\n"), values);
    }
}

// The bytes of a run and the text the window's list takes from it.
struct RunBytes {
    char *Reserve(qsizetype room) {
        const std::size_t used = bytes.size();
        bytes.resize(used + static_cast<std::size_t>(room));
        reservedAt = used;
        return bytes.data() + used;
    }
    bool Commit(char *end) {
        bytes.resize(static_cast<std::size_t>(end - bytes.data()));
        return true;
    }
    std::string bytes;
    std::size_t reservedAt = 0;
};

// What a run made: its bytes (or its text), the error that ended it, where the stamp and the
// random source were left.
struct RunOutcome {
    std::string bytes;
    QString text;
    QString error;
    TDateTime stamp = 0;
    std::uint32_t seed = 0;
    friend bool operator==(const RunOutcome &, const RunOutcome &) = default;
};

// The run the lines used to be made by, one stamp at a time: NextStamp, then the UTF-16 line
// and its ending, encoded.
template <class LineFormat>
RunOutcome StampByStamp(const GeneratorInputs &inputs, const LineFormat &format, const FormatSettings &settings,
                        const QString &ending, std::uint64_t count, TDateTime stamp, std::uint32_t seed) {
    RunOutcome made;
    RandomSource random(seed);
    try {
        for (std::uint64_t i = 0; i < count; ++i) {
            NextStamp(inputs, stamp, random);
            RenderBuffer line;
            format.AppendLine(line, stamp, settings);
            made.text += RenderedText(line) + ending;
            const Outcome bytes = ThroughUtf16(format, settings, ending, stamp);
            if (!bytes.error.isEmpty())
                throw Error(bytes.error);
            made.bytes += bytes.bytes;
        }
    } catch (const Error &e) {
        made.error = e.message();
    }
    made.stamp = stamp;
    made.seed = random.Seed();
    return made;
}

// A run through MakeStamps into bytes, and one into the list's text, both through lines,
// which keeps the day it wrote from one run to the next as the window's does.
RunOutcome Run(const GeneratorInputs &inputs, Utf8LineFormat &lines, std::uint64_t count, TDateTime stamp,
               std::uint32_t seed, bool asText) {
    RunOutcome made;
    RandomSource random(seed);
    RunBytes bytes;
    LinesAsText text(lines);
    try {
        if (asText)
            MakeStamps(inputs, lines, count, stamp, random, text);
        else
            MakeStamps(inputs, lines, count, stamp, random, bytes);
    } catch (const Error &e) {
        made.error = e.message();
    }
    made.bytes = bytes.bytes;
    made.text = text.Take();
    made.stamp = stamp;
    made.seed = random.Seed();
    return made;
}

// Whole runs on random settings, as both programs make them: several runs one after another
// through one compiled line (a Generate that carries on from the last stamp), some long
// enough for the generator to tabulate its gaps, against the stamp-by-stamp run.
template <class LineFormat>
void ExpectSameRuns(Draw &draw, const LineFormat &format, const FormatSettings &settings, const QString &ending) {
    Utf8LineFormat lines(format, settings, ending);
    const GeneratorInputs inputs = draw.Inputs();
    TDateTime stamp = draw.Start();
    std::uint32_t seed =
        static_cast<std::uint32_t>(draw.Below(1 << 30)) * 4u + static_cast<std::uint32_t>(draw.Below(4));
    SCOPED_TRACE(testing::Message() << "gaps " << inputs.minBetween << " to " << inputs.maxBetween << ", window "
                                    << (inputs.validateHourRange ? "" : "off ") << inputs.validStartHour << "-"
                                    << inputs.validEndHour << ", start " << std::setprecision(17) << stamp);
    for (int run = 0; run < 3; ++run) {
        const std::uint64_t count = static_cast<std::uint64_t>(
            draw.Chance(0.3) ? kTabulatedRun + 1 + static_cast<std::uint64_t>(draw.Below(3000)) : draw.Below(200));
        const bool asText = draw.Chance(0.4);
        const RunOutcome expected = StampByStamp(inputs, format, settings, ending, count, stamp, seed);
        RunOutcome made = Run(inputs, lines, count, stamp, seed, asText);
        if (asText)
            made.bytes = expected.bytes;
        else
            made.text = expected.text;
        ASSERT_EQ(made.error, expected.error) << "run " << run << " of " << count;
        ASSERT_TRUE(made == expected) << "run " << run << " of " << count << (asText ? ", as text" : ", as bytes");
        if (!expected.error.isEmpty())
            return;
        stamp = expected.stamp;
        seed = expected.seed;
    }
}

TEST(Utf8Line, RunsMakeTheStampByStampLinesOnRandomSettings) {
    const std::vector<QString> endings = {QString(), QStringLiteral("\n"), QStringLiteral("\r\n")};
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Draw draw(seed + 200000);
        const FormatSettings settings = draw.Settings();
        const QString ending = draw.Pick(endings);
        if (draw.Chance(0.25)) {
            const StrftimeFormat format = draw.Strftime();
            ASSERT_NO_FATAL_FAILURE(ExpectSameRuns(draw, format, settings, ending))
                << "format \"" << format.Text().toStdString() << '"';
        } else {
            const StampFormat format = draw.Format();
            ASSERT_NO_FATAL_FAILURE(ExpectSameRuns(draw, format, settings, ending))
                << "date pattern \"" << format.datePattern.Text().toStdString() << "\", time pattern \""
                << format.timePattern.Text().toStdString() << '"';
        }
    }
}

} // namespace

// A zone's offset is written as the strftime line writes it whatever the offset (east and
// west, of whole hours, of minutes, of seconds that it leaves out, below a minute either way),
// as it changes from line to line, and not at all without a zone. With the clock's numbers
// before it and none after it, the line is written inline (the ISO line in a zone, with an
// ending or, as in the records, none; the offset with the text after it kept while it stays,
// unless the two are long); with a number after it, by the steps.
TEST(Utf8Line, ZoneOffsetsAsTheUtf16StrftimeLine) {
    const std::vector<int> offsets = {3600, 7200, 0, -12600, -2670, 20700, 50400, -3599, 59, -59, -43200};
    const std::vector<QString> formats = {"%FT%T%:z",
                                          "%z",
                                          "%-z",
                                          "%_z",
                                          "%:z%z",
                                          "x%zy%:z",
                                          "%FT%T%:z %Z",
                                          "%s%:z",
                                          "%T%z",
                                          "%d.%m.%Y %T %:z.",
                                          "%T%:z %d",
                                          "%H:%M:%S%z%S",
                                          "%T%:z, ten bytes", // a block from the offset on, a byte more with the ending
                                          "%T%:z, a text longer than a block"};
    const FormatSettings settings = FormatSettings::FromLocale(QLocale::c());
    std::mt19937 random(2050);
    for (const QString &text : formats)
        for (const QString &ending : {QStringLiteral("\n"), QString()}) {
            SCOPED_TRACE(text.toStdString() + (ending.isEmpty() ? ", no ending" : ""));
            QString fault;
            const std::optional<StrftimeFormat> format = StrftimeFormat::Compile(text, fault);
            ASSERT_TRUE(format.has_value()) << fault.toStdString();
            Utf8LineFormat lines(*format, settings, ending);
            ZoneReading reading{0, 0, u"CET"};
            for (int i = 0; i < 200; ++i) {
                const bool zoned = i % 50 != 49;
                reading.offset = offsets[random() % offsets.size()];
                reading.epochSeconds = static_cast<std::int64_t>(random() % 4000000000u);
                const TDateTime value = At(2050, 3, 27, (random() % 86400) / 86400.0);
                lines.SetZone(zoned ? &reading : nullptr);
                RenderBuffer line;
                format->AppendLine(line, value, settings, zoned ? &reading : nullptr);
                const QByteArray expected = (RenderedText(line) + ending).toUtf8();
                const Outcome written = Written(lines, value);
                ASSERT_EQ(written.bytes, expected.toStdString())
                    << "offset " << reading.offset << (zoned ? "" : ", no zone");
            }
        }
}

// A format said never to hold some bytes holds none of them in any line, on random formats of
// both kinds; and it is said of the lines that can show nothing else.
TEST(Utf8Line, NeverHoldsWhatNoLineHolds) {
    const QByteArrayView quoting = ",\"\r\n";
    const FormatSettings c = FormatSettings::FromLocale(QLocale::c());
    EXPECT_TRUE(Utf8LineFormat(IsoStampFormat(), c).NeverHolds(quoting));
    QString fault;
    const auto strftime = [&](const char *text) { return *StrftimeFormat::Compile(QString::fromUtf8(text), fault); };
    EXPECT_TRUE(Utf8LineFormat(strftime("%Y-%m-%dT%H:%M:%S%:z"), c).NeverHolds(quoting));
    EXPECT_FALSE(Utf8LineFormat(strftime("%F, %T"), c).NeverHolds(quoting));
    EXPECT_FALSE(Utf8LineFormat(strftime("%F %P"), c).NeverHolds(quoting)); // made as UTF-16
    EXPECT_FALSE(Utf8LineFormat(IsoStampFormat(), c, u"\n").NeverHolds(quoting));
    int claimed = 0;
    for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Draw draw(seed + 300000);
        const FormatSettings settings = draw.Settings();
        std::optional<Utf8LineFormat> lines;
        if (seed % 2 == 0)
            lines.emplace(draw.Format(), settings);
        else
            lines.emplace(draw.Strftime(), settings);
        if (!lines->NeverHolds(quoting))
            continue;
        ++claimed;
        for (const TDateTime value : draw.Values(100)) {
            const Outcome written = Written(*lines, value);
            ASSERT_EQ(written.bytes.find_first_of(",\"\r\n"), std::string::npos) << written.bytes;
        }
    }
    EXPECT_GT(claimed, 100); // the random formats reach the claim often enough to test it
}
