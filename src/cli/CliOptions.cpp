// The option table of horalog-cli, its parser and its help. The bounds an option accepts are
// the bounds of the window's controls, taken from the settings table.
#include "cli/CliOptions.h"

#include "engine/SettingsTable.h"
#include "engine/StampFormat.h"
#include "engine/Version.h"
#include "engine/WholeNumber.h"

#include <functional>
#include <limits>
#include <vector>

namespace horalog::cli {

namespace {

// What an option does with its value: the fault, or an empty text when the value is taken.
using Apply = std::function<QString(CliOptions &, const QString &)>;

struct OptionSpec {
    QString longName; // without the dashes
    QChar shortName;  // null when the option has none
    QString valueName; // empty for a switch
    QString description;
    QString example; // the option as it is written on a command line
    Apply apply;

    QString Name() const { return QStringLiteral("--") + longName; }
};

// Reads a whole number from 0 to maximum into target; what names the unit ("whole minutes").
template <class T>
Apply Whole(std::optional<T> CliOptions::*target, std::uint64_t maximum, const QString &what) {
    const QString accepted = WholeNumberRange(what, maximum);
    return [target, maximum, accepted](CliOptions &options, const QString &text) {
        std::uint64_t value = 0;
        if (const NumberFault fault = ReadWholeNumber(text, maximum, value); fault != NumberFault::None)
            return WholeNumberMessage(fault, text, accepted);
        options.*target = static_cast<T>(value);
        return QString();
    };
}

const PositionField &GapField() { return FieldOf<PositionField>(&GeneratorInputs::maxBetween); }
const PositionField &HourField() { return FieldOf<PositionField>(&GeneratorInputs::validStartHour); }
const DateField &StartDateField() { return FieldOf<DateField>(&SettingsValue::startDate); }

QString IsoDate(const Date &date) { return IsoText(*EncodeDate(date)); }

QString StartAccepted() {
    return QStringLiteral("yyyy-mm-dd or yyyy-mm-ddThh:mm:ss from %1 to %2")
        .arg(IsoDate(StartDateField().minimum), IsoDate(StartDateField().maximum));
}

// The digits of text[from, from + count) as a number, or -1.
int Digits(QStringView text, qsizetype from, qsizetype count) {
    std::uint64_t value = 0;
    if (ReadWholeNumber(text.mid(from, count), 9999, value) != NumberFault::None)
        return -1;
    return static_cast<int>(value);
}

// yyyy-mm-dd as its midnight, or yyyy-mm-ddThh:mm:ss as that stamp (the seconds of the day
// added as the generator adds a gap).
QString ApplyStart(CliOptions &options, const QString &text) {
    const QString notAStamp = QStringLiteral("'%1' is not a date; give %2").arg(text, StartAccepted());
    const bool withTime = text.size() == 19;
    if (text.size() != 10 && !withTime)
        return notAStamp;
    if (text[4] != u'-' || text[7] != u'-' || (withTime && (text[10] != u'T' || text[13] != u':' || text[16] != u':')))
        return notAStamp;
    const Date date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
    const std::optional<std::int32_t> day = EncodeDate(date);
    if (!day)
        return notAStamp;
    int seconds = 0;
    if (withTime) {
        const int hour = Digits(text, 11, 2);
        const int minute = Digits(text, 14, 2);
        const int second = Digits(text, 17, 2);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
            return notAStamp;
        seconds = (hour * 60 + minute) * 60 + second;
    }
    if (*day < *EncodeDate(StartDateField().minimum) || *day > *EncodeDate(StartDateField().maximum))
        return QStringLiteral("%1 is out of range; give %2").arg(text, StartAccepted());
    options.start = AddDays(*day, SecondsToDays(seconds));
    return QString();
}

QString ApplyWindow(CliOptions &options, const QString &text) {
    const QString accepted = QStringLiteral("START-END, whole hours from %1 to %2")
                                 .arg(HourField().minimum)
                                 .arg(HourField().maximum);
    const QStringList hours = text.split(u'-');
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    if (hours.size() != 2)
        return QStringLiteral("'%1' is not a range of hours; give %2").arg(text, accepted);
    for (const auto &[hour, value] : {std::pair{hours[0], &start}, std::pair{hours[1], &end}}) {
        const NumberFault fault = ReadWholeNumber(hour, static_cast<std::uint64_t>(HourField().maximum), *value);
        if (fault == NumberFault::NotANumber)
            return QStringLiteral("'%1' is not a range of hours; give %2").arg(text, accepted);
        if (fault == NumberFault::OutOfRange)
            return QStringLiteral("%1 is out of range; give %2").arg(text, accepted);
    }
    options.validateHourRange = true;
    options.validStartHour = static_cast<std::int16_t>(start);
    options.validEndHour = static_cast<std::int16_t>(end);
    return QString();
}

// A text or pattern: one line, as the window's edits and the settings file hold it.
Apply OneLine(std::optional<QString> CliOptions::*target, QString what) {
    return [target, what](CliOptions &options, const QString &text) {
        if (text.contains(u'\n') || text.contains(u'\r'))
            return QStringLiteral("%1 must be one line; give it without line breaks").arg(what);
        options.*target = text;
        return QString();
    };
}

Apply Element(std::optional<std::int32_t> CliOptions::*target) {
    return [target](CliOptions &options, const QString &text) {
        static const std::pair<QString, std::int32_t> kElements[] = {{QStringLiteral("time"), kTimeElement},
                                                                     {QStringLiteral("date"), kDateElement},
                                                                     {QStringLiteral("neither"), kNeitherElement}};
        for (const auto &[name, index] : kElements) {
            if (text == name) {
                options.*target = index;
                return QString();
            }
        }
        return QStringLiteral("'%1' is not an element; give time, date or neither").arg(text);
    };
}

Apply Switch(std::function<void(CliOptions &)> set) {
    return [set](CliOptions &options, const QString &) {
        set(options);
        return QString();
    };
}

const std::vector<OptionSpec> &Options() {
    static const std::vector<OptionSpec> options = [] {
        const QString minutes = QStringLiteral("whole minutes from %1 to %2").arg(GapField().minimum).arg(GapField().maximum);
        return std::vector<OptionSpec>{
            {QStringLiteral("settings"), {}, QStringLiteral("FILE"),
             QStringLiteral("Read the settings from FILE instead of horalog.INI beside this program. "
                            "The file is only read, never written; it must be a regular file."),
             QStringLiteral("--settings fixtures/horalog.INI"),
             [](CliOptions &options, const QString &path) {
                 if (path.isEmpty())
                     return QStringLiteral("the file name is empty; give the path of a settings file");
                 options.settingsFile = path;
                 return QString();
             }},
            {QStringLiteral("count"), u'n', QStringLiteral("N"),
             QStringLiteral("Print N stamps, a whole number from 0 up (not limited to the window's 100). "
                            "Default: the settings file's quantity."),
             QStringLiteral("-n 1000"), Whole(&CliOptions::count, std::numeric_limits<std::uint64_t>::max(),
                                              QStringLiteral("a whole number"))},
            {QStringLiteral("seed"), {}, QStringLiteral("N"),
             QStringLiteral("Seed the random generator with N, from 0 to 4294967295: the same seed and "
                            "settings give the same lines again, here and in the window (horalog --seed N). "
                            "Default: the clock, as the window seeds itself."),
             QStringLiteral("--seed 42"), Whole(&CliOptions::seed, std::numeric_limits<std::uint32_t>::max(),
                                                QStringLiteral("a whole number"))},
            {QStringLiteral("start"), {}, QStringLiteral("DATE"),
             QStringLiteral("Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp "
                            "(yyyy-mm-ddThh:mm:ss), from %1 to %2. Default: the settings file's start date.")
                 .arg(IsoDate(StartDateField().minimum), IsoDate(StartDateField().maximum)),
             QStringLiteral("--start 2050-01-03T01:22:10"), ApplyStart},
            {QStringLiteral("min"), {}, QStringLiteral("MINUTES"),
             QStringLiteral("The shortest gap between two stamps, %1, at most the longest gap.").arg(minutes),
             QStringLiteral("--min 30"), Whole(&CliOptions::minBetween, static_cast<std::uint64_t>(GapField().maximum), QStringLiteral("whole minutes"))},
            {QStringLiteral("max"), {}, QStringLiteral("MINUTES"),
             QStringLiteral("The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn "
                            "in whole seconds from MIN*60 to MAX*60-1.").arg(minutes),
             QStringLiteral("--max 120"), Whole(&CliOptions::maxBetween, static_cast<std::uint64_t>(GapField().maximum), QStringLiteral("whole minutes"))},
            {QStringLiteral("window"), {}, QStringLiteral("START-END"),
             QStringLiteral("Keep the stamps within the daily window of valid hours from START:00:00 to "
                            "END:00:00, whole hours from %1 to %2; a window whose END comes before its START "
                            "runs past midnight.").arg(HourField().minimum).arg(HourField().maximum),
             QStringLiteral("--window 22-4"), ApplyWindow},
            {QStringLiteral("no-window"), {}, {},
             QStringLiteral("Let the stamps fall at any hour."),
             QStringLiteral("--no-window --min 1 --max 5"), Switch([](CliOptions &o) { o.validateHourRange = false; })},
            {QStringLiteral("date-pattern"), {}, QStringLiteral("PATTERN"),
             QStringLiteral("Render the date through PATTERN, in the tokens of the format dialog: d dd ddd dddd, "
                            "m mm mmm mmmm, yy yyyy, / for the locale's date separator, \"text\" as it stands."),
             QStringLiteral("--date-pattern 'dddd, d mmmm yyyy'"),
             OneLine(&CliOptions::datePattern, QStringLiteral("the date pattern"))},
            {QStringLiteral("time-pattern"), {}, QStringLiteral("PATTERN"),
             QStringLiteral("Render the time through PATTERN: h hh, n nn, s ss, ampm, : for the locale's time "
                            "separator, \"text\" as it stands."),
             QStringLiteral("--time-pattern 'h:nn ampm'"),
             OneLine(&CliOptions::timePattern, QStringLiteral("the time pattern"))},
            {QStringLiteral("in-front"), {}, QStringLiteral("TEXT"),
             QStringLiteral("The text in front of the first element, blanks included."),
             QStringLiteral("--in-front '- '"), OneLine(&CliOptions::inFront, QStringLiteral("the text"))},
            {QStringLiteral("between"), {}, QStringLiteral("TEXT"),
             QStringLiteral("The text between the two elements."),
             QStringLiteral("--between ' at '"), OneLine(&CliOptions::between, QStringLiteral("the text"))},
            {QStringLiteral("after"), {}, QStringLiteral("TEXT"),
             QStringLiteral("The text after the last element."),
             QStringLiteral("--after ': '"), OneLine(&CliOptions::after, QStringLiteral("the text"))},
            {QStringLiteral("first"), {}, QStringLiteral("ELEMENT"),
             QStringLiteral("The first element of the line: time, date or neither."),
             QStringLiteral("--first date"), Element(&CliOptions::firstElement)},
            {QStringLiteral("last"), {}, QStringLiteral("ELEMENT"),
             QStringLiteral("The last element of the line: time, date or neither."),
             QStringLiteral("--last time"), Element(&CliOptions::lastElement)},
            {QStringLiteral("iso"), {}, {},
             QStringLiteral("ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. "
                            "The pattern, text and element options apply on top of it."),
             QStringLiteral("--iso -n 3"), Switch([](CliOptions &o) { o.iso = true; })},
            {QStringLiteral("crlf"), {}, {},
             QStringLiteral("End each line with CR LF instead of LF."),
             QStringLiteral("--crlf -n 100 > stamps.txt"), Switch([](CliOptions &o) { o.crlf = true; })},
            {QStringLiteral("verbose"), {}, {},
             QStringLiteral("Tell on standard error which settings file and seed the run used, and its "
                            "last stamp, so that the list can be made again or continued."),
             QStringLiteral("--verbose -n 3"), Switch([](CliOptions &o) { o.verbose = true; })},
            {QStringLiteral("help"), u'h', {},
             QStringLiteral("Print this help and exit."),
             QStringLiteral("--help"), Switch([](CliOptions &o) { o.command = Command::Help; })},
            {QStringLiteral("version"), {}, {},
             QStringLiteral("Print the version and exit."),
             QStringLiteral("--version"), Switch([](CliOptions &o) { o.command = Command::Version; })},
        };
    }();
    return options;
}

const OptionSpec *FindLong(QStringView name) {
    for (const OptionSpec &spec : Options())
        if (spec.longName == name)
            return &spec;
    return nullptr;
}

const OptionSpec *FindShort(QChar name) {
    for (const OptionSpec &spec : Options())
        if (!spec.shortName.isNull() && spec.shortName == name)
            return &spec;
    return nullptr;
}

// text broken into lines of at most width characters between blanks, each after indent blanks.
QString Wrapped(const QString &text, int indent, int width) {
    const QString margin(indent, u' ');
    QString out;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            out += margin + line + u'\n';
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return out + margin + line + u'\n';
}

QString SeeHelp() { return QStringLiteral("see %1 --help").arg(QLatin1StringView(kProgramName)); }

} // namespace

StampFormat IsoStampFormat() {
    return {StampPattern(QStringLiteral("yyyy-mm-dd")), StampPattern(QStringLiteral("hh\":\"nn\":\"ss")),
            LineTemplate{QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement}};
}

QString IsoText(TDateTime stamp) {
    const StampFormat iso = IsoStampFormat();
    return TimeOfDay(stamp) == 0 ? iso.datePattern.Render(stamp) : iso.Line(stamp);
}

ParsedArguments ParseArguments(const QStringList &arguments) {
    ParsedArguments parsed;
    const auto fail = [&parsed](const QString &message) {
        parsed.error = message;
        return parsed;
    };
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != u'-')
            return fail(QStringLiteral("unexpected argument '%1'; every input is given by an option (%2)")
                            .arg(argument, SeeHelp()));
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        const OptionSpec *spec = nullptr;
        std::optional<QString> attached; // the value written into the same argument
        if (argument.startsWith(QStringLiteral("--"))) {
            const qsizetype equals = argument.indexOf(u'=');
            spec = FindLong(QStringView(argument).mid(2, equals < 0 ? -1 : equals - 2));
            if (equals >= 0)
                attached = argument.mid(equals + 1);
        } else {
            spec = FindShort(argument[1]);
            if (argument.size() > 2)
                attached = argument.mid(2);
            if (spec && spec->valueName.isEmpty() && attached)
                spec = nullptr; // "-hx": switches are not bundled
        }
        if (!spec)
            return fail(QStringLiteral("unknown option '%1' (%2)").arg(argument, SeeHelp()));

        QString value;
        if (spec->valueName.isEmpty()) {
            if (attached)
                return fail(QStringLiteral("%1 takes no value; write it alone, as in %2").arg(spec->Name(), spec->example));
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return fail(QStringLiteral("%1 needs a value %2, as in %3").arg(spec->Name(), spec->valueName, spec->example));
        }
        if (const QString fault = spec->apply(parsed.options, value); !fault.isEmpty())
            return fail(spec->Name() + QStringLiteral(": ") + fault + QStringLiteral(" (as in %1)").arg(spec->example));
        if (parsed.options.command != Command::Run)
            return parsed;
    }
    return parsed;
}

QString HelpText() {
    const QString program = QLatin1StringView(kProgramName);
    QString text = QStringLiteral(
                       "Usage: %1 [OPTION]...\n"
                       "Print random date-time stamps in increasing order, one line each, made as\n"
                       "Horalog's window makes them: the same generator, window of valid hours,\n"
                       "patterns and texts, from the same settings file (horalog.INI beside this\n"
                       "program unless --settings names another) and the same locale. Options change\n"
                       "single inputs of the file.\n"
                       "\n"
                       "Options:\n")
                       .arg(program);
    for (const OptionSpec &spec : Options()) {
        QString names = spec.shortName.isNull() ? QStringLiteral("    ") : QStringLiteral("-%1, ").arg(spec.shortName);
        names += spec.Name();
        if (!spec.valueName.isEmpty())
            names += u' ' + spec.valueName;
        text += QStringLiteral("  %1\n").arg(names) + Wrapped(spec.description, 8, 79) +
                QStringLiteral("        Example: %1 %2\n").arg(program, spec.example);
    }
    text += QStringLiteral(
        "\n"
        "Exit status: 0 when every stamp was printed (also when the reader of a pipe\n"
        "stops early), 1 when the stamps would pass 31 December 9999 (the lines before\n"
        "it are printed) or the output cannot be written, 2 for a fault in the options\n"
        "or a settings file that cannot be read.\n");
    return text;
}

QString VersionText() {
    return QStringLiteral("%1 (Horalog) %2\n").arg(QLatin1StringView(kProgramName), QLatin1StringView(kVersion));
}

} // namespace horalog::cli
