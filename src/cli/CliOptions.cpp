// The option table of horalog-cli and its help. The bounds an option accepts are the bounds
// of the window's controls, taken from the settings table.
#include "cli/CliOptions.h"

#include "engine/ElementNames.h"
#include "engine/IsoStamp.h"
#include "engine/Options.h"
#include "engine/SettingsTable.h"
#include "engine/Version.h"
#include "engine/WholeNumber.h"

#include <limits>

namespace horalog::cli {

namespace {

using Apply = std::function<QString(const QString &)>;

// Reads a whole number from 0 to maximum into target; what names the unit ("whole minutes").
template <class T>
Apply Whole(std::optional<T> &target, std::uint64_t maximum, const QString &what) {
    const QString accepted = WholeNumberRange(what, maximum);
    return [&target, maximum, accepted](const QString &text) {
        std::uint64_t value = 0;
        if (const NumberFault fault = ReadWholeNumber(text, maximum, value); fault != NumberFault::None)
            return WholeNumberMessage(fault, text, accepted);
        target = static_cast<T>(value);
        return QString();
    };
}

const PositionField &GapField() { return FieldOf<PositionField>(&SettingsValue::maxBetween); }
const PositionField &HourField() { return FieldOf<PositionField>(&SettingsValue::validStartHour); }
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
QString ReadStart(std::optional<TDateTime> &start, const QString &text) {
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
    start = AddDays(*day, SecondsToDays(seconds));
    return QString();
}

QString ReadWindow(CliOptions &options, const QString &text) {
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
Apply OneLine(std::optional<QString> &target, QString what) {
    return [&target, what](const QString &text) {
        if (text.contains(u'\n') || text.contains(u'\r'))
            return QStringLiteral("%1 must be one line; give it without line breaks").arg(what);
        target = text;
        return QString();
    };
}

Apply Element(std::optional<std::int32_t> &target) {
    return [&target](const QString &text) {
        const std::optional<std::int32_t> index = ElementNamed(text);
        if (!index)
            return QStringLiteral("'%1' is not an element; give %2").arg(text, ElementNameList());
        target = *index;
        return QString();
    };
}

Apply Switch(std::function<void()> set) {
    return [set](const QString &) {
        set();
        return QString();
    };
}

// The options, each filling its part of options.
OptionTable CliOptionTable(CliOptions &o) {
    const QString minutes = QStringLiteral("whole minutes from %1 to %2").arg(GapField().minimum).arg(GapField().maximum);
    const auto gap = [](std::optional<std::int16_t> &target) {
        return Whole(target, static_cast<std::uint64_t>(GapField().maximum), QStringLiteral("whole minutes"));
    };
    const QString elementNames = ElementNameList();
    return {
        {QStringLiteral("settings"), {}, QStringLiteral("FILE"),
         QStringLiteral("Read the settings from FILE instead of horalog.INI beside this program. "
                        "The file is only read, never written; it must be a regular file."),
         QStringLiteral("--settings fixtures/horalog.INI"),
         [&o](const QString &path) {
             if (path.isEmpty())
                 return QStringLiteral("the file name is empty; give the path of a settings file");
             o.settingsFile = path;
             return QString();
         }},
        {QStringLiteral("count"), u'n', QStringLiteral("N"),
         QStringLiteral("Print N stamps, a whole number from 0 up (not limited to the window's 100). "
                        "Default: the settings file's quantity."),
         QStringLiteral("-n 1000"),
         Whole(o.count, std::numeric_limits<std::uint64_t>::max(), QStringLiteral("a whole number"))},
        {QStringLiteral("seed"), {}, QStringLiteral("N"),
         QStringLiteral("Seed the random generator with N, from 0 to 4294967295: the same seed and "
                        "settings give the same lines again, here and in the window (horalog --seed N). "
                        "Default: the clock, as the window seeds itself."),
         QStringLiteral("--seed 42"),
         Whole(o.seed, std::numeric_limits<std::uint32_t>::max(), QStringLiteral("a whole number"))},
        {QStringLiteral("start"), {}, QStringLiteral("DATE"),
         QStringLiteral("Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp "
                        "(yyyy-mm-ddThh:mm:ss), from %1 to %2. Default: the settings file's start date.")
             .arg(IsoDate(StartDateField().minimum), IsoDate(StartDateField().maximum)),
         QStringLiteral("--start 2050-01-03T01:22:10"), [&o](const QString &text) { return ReadStart(o.start, text); }},
        {QStringLiteral("min"), {}, QStringLiteral("MINUTES"),
         QStringLiteral("The shortest gap between two stamps, %1, at most the longest gap.").arg(minutes),
         QStringLiteral("--min 30"), gap(o.minBetween)},
        {QStringLiteral("max"), {}, QStringLiteral("MINUTES"),
         QStringLiteral("The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn "
                        "in whole seconds from MIN*60 to MAX*60-1.")
             .arg(minutes),
         QStringLiteral("--max 120"), gap(o.maxBetween)},
        {QStringLiteral("window"), {}, QStringLiteral("START-END"),
         QStringLiteral("Keep the stamps within the daily window of valid hours from START:00:00 to "
                        "END:00:00, whole hours from %1 to %2; a window whose END comes before its START "
                        "runs past midnight.")
             .arg(HourField().minimum)
             .arg(HourField().maximum),
         QStringLiteral("--window 22-4"), [&o](const QString &text) { return ReadWindow(o, text); }},
        {QStringLiteral("no-window"), {}, {}, QStringLiteral("Let the stamps fall at any hour."),
         QStringLiteral("--no-window --min 1 --max 5"), Switch([&o] { o.validateHourRange = false; })},
        {QStringLiteral("date-pattern"), {}, QStringLiteral("PATTERN"),
         QStringLiteral("Render the date through PATTERN, in the tokens of the format dialog: d dd ddd dddd, "
                        "m mm mmm mmmm, yy yyyy, / for the locale's date separator, \"text\" as it stands."),
         QStringLiteral("--date-pattern 'dddd, d mmmm yyyy'"), OneLine(o.datePattern, QStringLiteral("the date pattern"))},
        {QStringLiteral("time-pattern"), {}, QStringLiteral("PATTERN"),
         QStringLiteral("Render the time through PATTERN: h hh, n nn, s ss, ampm, : for the locale's time "
                        "separator, \"text\" as it stands."),
         QStringLiteral("--time-pattern 'h:nn ampm'"), OneLine(o.timePattern, QStringLiteral("the time pattern"))},
        {QStringLiteral("in-front"), {}, QStringLiteral("TEXT"),
         QStringLiteral("The text in front of the first element, blanks included."), QStringLiteral("--in-front '- '"),
         OneLine(o.inFront, QStringLiteral("the text"))},
        {QStringLiteral("between"), {}, QStringLiteral("TEXT"), QStringLiteral("The text between the two elements."),
         QStringLiteral("--between ' at '"), OneLine(o.between, QStringLiteral("the text"))},
        {QStringLiteral("after"), {}, QStringLiteral("TEXT"), QStringLiteral("The text after the last element."),
         QStringLiteral("--after ': '"), OneLine(o.after, QStringLiteral("the text"))},
        {QStringLiteral("first"), {}, QStringLiteral("ELEMENT"),
         QStringLiteral("The first element of the line: %1.").arg(elementNames), QStringLiteral("--first date"),
         Element(o.firstElement)},
        {QStringLiteral("last"), {}, QStringLiteral("ELEMENT"),
         QStringLiteral("The last element of the line: %1.").arg(elementNames), QStringLiteral("--last time"),
         Element(o.lastElement)},
        {QStringLiteral("iso"), {}, {},
         QStringLiteral("ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. "
                        "The pattern, text and element options apply on top of it."),
         QStringLiteral("--iso -n 3"), Switch([&o] { o.iso = true; })},
        {QStringLiteral("crlf"), {}, {}, QStringLiteral("End each line with CR LF instead of LF."),
         QStringLiteral("--crlf -n 100 > stamps.txt"), Switch([&o] { o.crlf = true; })},
        {QStringLiteral("verbose"), {}, {},
         QStringLiteral("Tell on standard error which settings file and seed the run used, and its "
                        "last stamp, so that the list can be made again or continued."),
         QStringLiteral("--verbose -n 3"), Switch([&o] { o.verbose = true; })},
        {QStringLiteral("help"), u'h', {}, QStringLiteral("Print this help and exit."), QStringLiteral("--help"),
         Switch([&o] { o.command = Command::Help; }), true},
        {QStringLiteral("version"), {}, {}, QStringLiteral("Print the version and exit."), QStringLiteral("--version"),
         Switch([&o] { o.command = Command::Version; }), true},
    };
}

QString SeeHelp() { return QStringLiteral("see %1 --help").arg(QLatin1StringView(kProgramName)); }

OptionMessages Messages() {
    return {
        .unknownOption = QStringLiteral("unknown option '{argument}' (%1)").arg(SeeHelp()),
        .unexpected = QStringLiteral("unexpected argument '{argument}'; every input is given by an option (%1)").arg(SeeHelp()),
        .needsValue = QStringLiteral("{option} needs a value {value}, as in {example}"),
        .takesNoValue = QStringLiteral("{option} takes no value; write it alone, as in {example}"),
        .faultyValue = QStringLiteral("{option}: {fault} (as in {example})"),
    };
}

} // namespace

ParsedArguments ParseArguments(const QStringList &arguments) {
    ParsedArguments parsed;
    parsed.error = ParseOptions(CliOptionTable(parsed.options), arguments, OptionArguments::All, Messages()).error;
    return parsed;
}

QString HelpText() {
    const QString program = QLatin1StringView(kProgramName);
    CliOptions listed;
    return QStringLiteral("Usage: %1 [OPTION]...\n"
                          "Print random date-time stamps in increasing order, one line each, made as\n"
                          "Horalog's window makes them: the same generator, window of valid hours,\n"
                          "patterns and texts, from the same settings file (horalog.INI beside this\n"
                          "program unless --settings names another) and the same locale. Options change\n"
                          "single inputs of the file.\n"
                          "\n"
                          "Options:\n")
               .arg(program) +
           OptionsHelp(CliOptionTable(listed), program) +
           QStringLiteral("\n"
                          "Exit status: 0 when every stamp was printed (also when the reader of a pipe\n"
                          "stops early), 1 when the stamps would pass 31 December 9999 (the lines before\n"
                          "it are printed) or the output cannot be written, 2 for a fault in the options\n"
                          "or a settings file that cannot be read.\n");
}

QString VersionText() {
    return QStringLiteral("%1 (Horalog) %2\n").arg(QLatin1StringView(kProgramName), QLatin1StringView(kVersion));
}

} // namespace horalog::cli
