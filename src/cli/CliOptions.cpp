// SPDX-License-Identifier: Apache-2.0
// The option table of horalog-cli and its help. The bounds an option accepts are the bounds
// of the window's controls, taken from the settings table.
#include "cli/CliOptions.h"

#include "engine/format/ElementNames.h"
#include "engine/format/IsoStamp.h"
#include "engine/io/ProgramPaths.h"
#include "engine/settings/SettingsTable.h"
#include "engine/program/WholeNumber.h"
#include "engine/time/ZoneRules.h"

#include <limits>

namespace horalog::cli {

namespace {

using Apply = OptionApply;

// One table entry serves both --min and --max: the bounds of the longest gap are taken as the
// bounds of either, so a change to the entry of maxBetween moves the limits, the messages and the
// help of the two options together.
const PositionField &GapField() { return FieldOf<PositionField>(&GeneratorInputs::maxBetween); }
// The start hour's entry likewise bounds both ends of --window, and its minimum and maximum are
// what the messages and the help quote.
const PositionField &HourField() { return FieldOf<PositionField>(&GeneratorInputs::validStartHour); }
// The accepted range of --start is the range of the settings file's start date, so a date refused
// here is one outside that field's limits as well.
const DateField &StartDateField() { return FieldOf<DateField>(&SettingsValue::startDate); }

// EncodeDate gives an optional, and it is dereferenced unchecked: date must be a real calendar
// date. The callers pass only the limits of StartDateField.
QString IsoDate(const Date &date) { return IsoText(*EncodeDate(date)); }

// Both refusals of ReadStart end in this text, so the forms and the range are told in the same
// words whether the text was unreadable or merely too early or too late.
QString StartAccepted() {
    return QStringLiteral("%1 from %2 to %3")
        .arg(IsoStampForms(), IsoDate(StartDateField().minimum), IsoDate(StartDateField().maximum));
}

// Nothing is stored until the text has been read and its day found in range, so a refused --start
// leaves options as they were. As with every reader in the table, an empty return means the value
// was taken and any other text is the fault to show.
QString ReadStart(CliOptions &options, const QString &text) {
    const std::optional<IsoStampRead> read = ReadIsoStampAndOffset(text);
    if (!read)
        return QStringLiteral("'%1' is not a date; give %2").arg(text, StartAccepted());
    // Only the day is compared with the limits. The maximum encodes to that day's midnight, so
    // comparing the whole stamp would refuse the last day from its first second on: noon of that
    // day lies above its midnight, while its date part equals it and passes.
    const TDateTime day = DatePart(read->stamp);
    if (day < *EncodeDate(StartDateField().minimum) || day > *EncodeDate(StartDateField().maximum))
        return QStringLiteral("%1 is out of range; give %2").arg(text, StartAccepted());
    options.start = read->stamp;
    // The offset is stored next to the clock time, not applied to it, because what it means
    // depends on --zone, which may come later on the command line. It is assigned whether or not
    // the text had one, so a second --start would not keep the offset of the first.
    options.startOffset = read->offset;
    return QString();
}

// The end as the settings file's Until is read (ParseUntil), and the offset after its time.
QString ReadUntil(CliOptions &options, const QString &text) {
    // The forms and the faults are those of the settings file, so a value copied from its Until
    // key is judged alike here. ParseUntil yields either the stamp or the text of the fault.
    Parsed<TDateTime> until = ParseUntil(text);
    if (const QString *fault = std::get_if<QString>(&until))
        return *fault;
    options.until = std::get<TDateTime>(until);
    // ParseUntil hands back the stamp alone, so the text is read a second time for its offset. The
    // dereference depends on ReadIsoStampAndOffset taking every text that ParseUntil takes, once
    // the blanks around it are trimmed; a new form added to ParseUntil has to be readable there
    // too.
    options.untilOffset = ReadIsoStampAndOffset(text.trimmed())->offset;
    return QString();
}

QString ReadZone(CliOptions &options, const QString &name) {
    // The lookup serves only as a test here: its result is dropped and the name is what is kept.
    // Refusing an unknown name at this point makes it a fault of the options, found before the run
    // writes anything.
    if (!ZoneRules::Named(name))
        return QStringLiteral("%1; give a name that --zones lists").arg(ZoneRules::UnknownMessage(name));
    options.zone = name;
    return QString();
}

// The order of the two hours is not judged: 22-4 is a window past midnight and is taken as start
// 22 and end 4, and equal hours are taken too. Giving the option also turns the window on,
// whatever the settings file says, while --no-window writes false to the same field, so the later
// of the two wins.
QString ReadWindow(CliOptions &options, const QString &text) {
    const QString accepted =
        QStringLiteral("START-END, whole hours from %1 to %2").arg(HourField().minimum).arg(HourField().maximum);
    // Splitting at every hyphen also deals with signs: "7-23" gives two parts, "7" gives one, and
    // "-1-5" gives three, the first of them empty. Since no part can hold a hyphen, the loop below
    // needs no case for negative numbers.
    const QStringList hours = text.split(u'-');
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    if (hours.size() != 2)
        return QStringLiteral("'%1' is not a range of hours; give %2").arg(text, accepted);
    // Each hour is paired with the variable it fills, so both go through the same checks, and the
    // first faulty one decides the message. The pair holds a pointer because the number is written
    // through it.
    for (const auto &[hour, value] : {std::pair{hours[0], &start}, std::pair{hours[1], &end}}) {
        const NumberFault fault = ReadWholeNumber(hour, static_cast<std::uint64_t>(HourField().maximum), *value);
        if (fault == NumberFault::NotANumber)
            return QStringLiteral("'%1' is not a range of hours; give %2").arg(text, accepted);
        if (fault == NumberFault::OutOfRange)
            return QStringLiteral("%1 is out of range; give %2").arg(text, accepted);
    }
    // The three fields are set together and only after both hours have passed, so a fault in the
    // second hour cannot leave a window with a new start and an old end. The hours are at most the
    // table's maximum by now, which is why they can be narrowed to 16 bits.
    options.validateHourRange = true;
    options.validStartHour = static_cast<std::int16_t>(start);
    options.validEndHour = static_cast<std::int16_t>(end);
    return QString();
}

// A text or pattern: one line, as the window's edits and the settings file hold it.
Apply OneLine(std::optional<QString> &target, QString what) {
    // target is captured by reference and what by value: the returned function outlives this call,
    // so the options it writes to must live as long as the table that holds it, while the name for
    // the message travels with it.
    return [&target, what](const QString &text) {
        // Either character alone is refused, not just the pair CR LF. A break inside a separator
        // or pattern would split one stamp over several lines of output.
        if (text.contains(u'\n') || text.contains(u'\r'))
            return QStringLiteral("%1 must be one line; give it without line breaks").arg(what);
        // An empty text is a value too: --separator '' stores an empty string, which differs from
        // no value at all, so checks such as the one for --separator without --stamp still see
        // that the option was given.
        target = text;
        return QString();
    };
}

// A file's name, which must not be empty; accepted names what to give instead.
Apply FileName(std::optional<QString> &target, QString accepted) {
    // Only an empty name is refused; whether the file exists or can be read is found out when the
    // run opens it. A lone hyphen therefore passes as an ordinary name, and OpenStampInput is
    // where it turns into standard input.
    return [&target, accepted](const QString &path) {
        if (path.isEmpty())
            return QStringLiteral("the file name is empty; give %1").arg(accepted);
        target = path;
        return QString();
    };
}

Apply Element(std::optional<std::int32_t> &target) {
    return [&target](const QString &text) {
        // The element is kept as its index, not its name, so nothing after this point depends on
        // how the user spelled it. A word that ElementNamed does not know is answered with the
        // full list of names.
        const std::optional<std::int32_t> index = ElementNamed(text);
        if (!index)
            return QStringLiteral("'%1' is not an element; give %2").arg(text, ElementNameList());
        target = *index;
        return QString();
    };
}

// Gives an option without a value the same shape as the others: the text is ignored and the result
// is always empty, so a switch cannot fail. set usually writes through a reference to the options,
// which must therefore outlive the returned function.
Apply Switch(std::function<void()> set) {
    return [set](const QString &) {
        set();
        return QString();
    };
}

// ---- The schedule's options ----

// A value read by its parser from Schedule.h.
template <class T>
Apply ReadInto(std::optional<T> &target, Parsed<T> (*parse)(QStringView)) {
    // parse gives back either a value or the text of its fault, and that text becomes the option's
    // fault unchanged, so --days, --hours, --gaps and --busy need no messages of their own here.
    // The target is written only on success, and a repeated option replaces the earlier value
    // instead of adding to it.
    return [&target, parse](const QString &text) {
        Parsed<T> parsed = parse(text);
        if (QString *fault = std::get_if<QString>(&parsed))
            return std::move(*fault);
        target = std::get<T>(std::move(parsed));
        return QString();
    };
}

// Dates, or @FILE: the file is only named here, and read by the run.
QString ReadClosed(CliOptions &options, const QString &text) {
    // Set for dates and files alike. After --closed @holidays.ics alone, closed is still empty and
    // only closedFiles has an entry, so looking at closed would not tell that the option was
    // given.
    options.closedGiven = true;
    if (text.startsWith(u'@')) {
        // A lone @ would otherwise be kept as a file with an empty name and fail only when the run
        // comes to read it.
        if (text.size() == 1)
            return QStringLiteral("the file name after @ is empty; give @ and the path of a file of closed dates");
        // The name is stored without its @. Files and dates pile up in separate members: --closed
        // @a.ics --closed 2050-12-24 leaves a.ics in closedFiles and the one date in closed.
        options.closedFiles << text.mid(1);
        return QString();
    }
    const Parsed<ClosedDates> dates = ParseClosedDates(text);
    if (const QString *fault = std::get_if<QString>(&dates))
        return *fault;
    // Add joins these dates to the ones already there, which is what lets --closed be given more
    // than once; an assignment would keep only the last.
    options.closed.Add(std::get<ClosedDates>(dates));
    return QString();
}

// The words a shell offers for --days: the weekdays' names and "all".
QStringList DayWords() {
    QStringList words;
    // The words are cut from the weekday names, so that Monday becomes mon, the three-letter form
    // that the help of --days describes. They are suggestions only: ranges and lists such as
    // mon-wed,fri are left to ParseDays.
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        words << WeekdayName(weekday).left(3).toLower();
    return words << QStringLiteral("all");
}

// The groups of the help, each option named by its long name; an option that none names goes
// to the last, "Other".
std::vector<HelpGroup> HelpGroups() {
    // Turns a list of plain names into the string list a group holds. The names are read as
    // Latin-1, which the ASCII names of the options satisfy.
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *name : list)
            out << QLatin1StringView(name);
        return out;
    };
    // The names must match the long names in the table of CliCommandLine letter for letter. The
    // true of the last group marks it as the one that collects what no other group names, so an
    // option added to the table but forgotten here is still shown, under Other.
    return {
        {QStringLiteral("Input"), names({"settings", "stamp", "separator"})},
        {QStringLiteral("Stamps"), names({"count", "start", "min", "max", "window", "no-window", "seed", "zone", "utc",
                                          "gaps", "busy", "streams", "only"})},
        {QStringLiteral("Schedule"), names({"days", "hours", "closed", "until", "spread"})},
        {QStringLiteral("Text of the line"),
         names({"iso", "strftime", "date-pattern", "time-pattern", "in-front", "between", "after", "first", "last"})},
        {QStringLiteral("Output"), names({"output", "columns", "crlf", "verbose", "explain"})},
        {QStringLiteral("Other"), names({"zones", "help", "version"}), true},
    };
}

// ---- Stamps as data ----

QString ReadOutput(CliOptions &options, const QString &text) {
    // The word is looked up here only; whether the kind goes with the other options is left to
    // DataFault, which sees them all.
    const std::optional<OutputKind> kind = OutputNamed(text);
    if (!kind)
        return QStringLiteral("'%1' is not an output; give %2").arg(text, OutputNameList());
    options.output = *kind;
    return QString();
}

QString ReadColumns(CliOptions &options, const QString &text) {
    // The list keeps the user's order, as that is the order of the columns in each record. Columns
    // the run cannot fill are not refused yet: --columns stream may stand before --streams on the
    // command line.
    std::variant<Columns, QString> columns = ParseColumns(text);
    if (QString *fault = std::get_if<QString>(&columns))
        return std::move(*fault);
    options.columns = std::get<Columns>(std::move(columns));
    return QString();
}

QString ReadStreams(CliOptions &options, const QString &text) {
    std::uint64_t streams = 0;
    const QString accepted = QStringLiteral("give a number of streams from 1 to %1").arg(kMaxStreams);
    // kMaxStreams goes in as the upper limit, so the number is checked before it is narrowed to 32
    // bits below.
    const NumberFault fault = ReadWholeNumber(text, kMaxStreams, streams);
    // A negative number gets the same answer as a word: -3 is told that it is not a whole number,
    // while a number beyond the limit goes to the range message.
    if (fault == NumberFault::NotANumber || fault == NumberFault::Negative)
        return QStringLiteral("'%1' is not a whole number; %2").arg(text, accepted);
    // Zero is a proper whole number to ReadWholeNumber, so it needs a test of its own. Keeping it
    // out matters later: RunSource takes 0 streams to mean one unnumbered sequence, and DataFault
    // subtracts 1 from the number given.
    if (fault == NumberFault::OutOfRange || streams == 0)
        return QStringLiteral("%1 is out of range; %2").arg(text, accepted);
    options.streams = static_cast<std::uint32_t>(streams);
    return QString();
}

// The range is checked against --streams once every option is read.
QString ReadOnly(CliOptions &options, const QString &text) {
    // The real number of streams may not be known yet, so kMaxStreams stands in as the bound for
    // this first check. With --only 2..4 --streams 4 the range passes here and is refused by
    // DataFault.
    std::variant<StreamRange, QString> range = ParseStreamRange(text, kMaxStreams);
    if (QString *fault = std::get_if<QString>(&range))
        return std::move(*fault);
    options.only = std::get<StreamRange>(range);
    return QString();
}

// These words are offered for completion; what --output accepts is decided by OutputNamed, so a
// new kind has to be added in both places.
QStringList OutputWords() { return {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("jsonl")}; }

// What one of the options of stamps as data leaves to be given with another; empty when they go together.
QString DataFault(const CliOptions &o) {
    // Text of many streams does not count as records here, although WriteRun sends it down the
    // same path: it has no columns to pick, so --streams 3 --columns seq still needs a csv or
    // jsonl output.
    const bool records = o.output != OutputKind::Text;
    if (o.columns && !records)
        return QStringLiteral("--columns picks the columns of records; give --output csv or --output jsonl too");
    // Only two columns depend on another option, and the rest are there in any run. The first such
    // column in the user's order decides the message: for line,stream with neither option given,
    // --stamp is asked for.
    if (o.columns) {
        for (const Column column : *o.columns) {
            if (column == Column::Stream && !o.streams)
                return QStringLiteral("the column stream numbers the streams of --streams; give --streams too");
            if (column == Column::Line && !o.stampFile)
                return QStringLiteral("the column line holds the lines that --stamp stamps; give --stamp too");
        }
    }
    // ParseArguments has already refused a separator without --stamp, so whoever gets here is
    // stamping lines. In a record the stamp and the line are fields of their own and nothing lies
    // between them.
    if (o.separator && records)
        return QStringLiteral("--separator goes between a stamp and its line in text; the records of --output %1 "
                              "put them in columns of their own, so give one of the two")
            .arg(o.output == OutputKind::Csv ? QStringLiteral("csv") : QStringLiteral("jsonl"));
    // Only CSV is refused. JSON Lines end with a plain line feed by default, so --crlf does change
    // them, and WriteRun passes that ending on to the record format.
    if (o.crlf && o.output == OutputKind::Csv)
        return QStringLiteral(
            "CSV records end with CR LF already, so --crlf would change nothing; give one of the two");
    // RunSource gives each stream the full count of stamps, whereas stamped lines take one stamp
    // each from a single sequence, so the two ways of counting cannot be joined.
    if (o.streams && o.stampFile)
        return QStringLiteral("--stamp stamps the lines it reads with one sequence of stamps, and --streams makes "
                              "sequences of their own; give one of the two");
    // Has to come before the next check, which dereferences the number of streams.
    if (o.only && !o.streams)
        return QStringLiteral("--only picks some of the streams of --streams; give --streams too");
    // Streams are numbered from 0, so the last one wanted must be below their number. With
    // --streams 4, --only 0..3 passes, while 2..4 has a last of 4 and is refused with 0 to 3 as
    // the range to give. The subtraction in the message cannot wrap, since ReadStreams refuses 0.
    if (o.only && o.only->last >= *o.streams)
        return QStringLiteral("--only: stream %1 is not among the %2 streams; give streams from 0 to %3")
            .arg(o.only->last)
            .arg(*o.streams)
            .arg(*o.streams - 1);
    return QString();
}

} // namespace

// Builds the whole table on each call, with every row's reader bound by reference to o or to one
// of its members. Nothing is read from o here; values are written to it only when the returned
// description is handed to ParseOptions. So o must stay alive and in place for as long as the
// description is used. A new option needs a row here, a name in HelpGroups unless it belongs under
// Other, and a check in ParseArguments or DataFault if it clashes with another.
CommandLineDescription CliCommandLine(CliOptions &o) {
    const QString program = QLatin1StringView(kProgramName);
    // Put together once for the help of both --min and --max. The bounds are given to one call of
    // arg, which fills both places in a single pass.
    const QString minutes = QStringLiteral("whole minutes from %1 to %2")
                                .arg(QString::number(GapField().minimum), QString::number(GapField().maximum));
    // Makes the reader for --min or --max, which differ only in the member they fill. Each is held
    // to the table's maximum by itself and the two are not compared here: either may be given
    // alone, the other then coming from the settings file, so the pair is not yet known.
    const auto gap = [](std::optional<std::int16_t> &target) {
        return TakeWholeNumber(target, static_cast<std::uint64_t>(GapField().maximum), QStringLiteral("whole minutes"));
    };
    // The same list serves the help of --first and --last, and Element shows it again when it
    // refuses a word, so all three name the same elements.
    const QString elementNames = ElementNameList();
    // The dates quoted in the help of --start come from the limits ReadStart checks against, so
    // the help follows when the settings table changes.
    const QString firstDate = IsoDate(StartDateField().minimum);
    const QString lastDate = IsoDate(StartDateField().maximum);
    // Kept as written: one option a row, its fields packed.
    // clang-format off
    OptionTable options{
        {QStringLiteral("settings"), {}, QStringLiteral("FILE"),
         QStringLiteral("Read the settings from FILE instead of %1. The file is only read, never written; it "
                        "must be a regular file.")
             .arg(SettingsFileLocation()),
         QStringLiteral("--settings fixtures/horalog.INI"),
         FileName(o.settingsFile, QStringLiteral("the path of a settings file")), false, ValueKind::File},
        {QStringLiteral("count"), u'n', QStringLiteral("N"),
         QStringLiteral("Print N stamps, a whole number from 0 up (not limited to the window's 100). "
                        "Default: the settings file's quantity."),
         QStringLiteral("-n 1000"),
         TakeWholeNumber(o.count, std::numeric_limits<std::uint64_t>::max(), QStringLiteral("a whole number"))},
        {QStringLiteral("stamp"), {}, QStringLiteral("FILE"),
         QStringLiteral("Stamp lines of text instead of printing N stamps: read the lines of FILE (standard "
                        "input for - or none) and write each behind a stamp of its own and the separator (one "
                        "blank unless --separator gives another), the stamps made as for --count (the same "
                        "generator, settings and options), one for each line. Every line is stamped, blank "
                        "ones too, as ts of moreutils stamps them. A line's bytes are copied as they stand, "
                        "whatever their encoding, NUL bytes and its own ending (LF or CR LF) included; a last "
                        "line without an ending is written without one. Lines of any length pass through in "
                        "bounded memory. With a schedule, a line that its end leaves without a stamp is left "
                        "out, with the rest; --spread spreads as many stamps as there are lines (counted first; "
                        "standard input is kept in a scratch file for it). It goes with neither --count nor "
                        "--crlf."),
         QStringLiteral("--stamp chat.txt --iso"),
         FileName(o.stampFile, QStringLiteral("the path of a text file, or - for standard input")), false,
         ValueKind::File, {}, QStringLiteral("-")},
        {QStringLiteral("separator"), {}, QStringLiteral("TEXT"),
         QStringLiteral("With --stamp, the text between a stamp and its line instead of one blank; it may be "
                        "empty."),
         QStringLiteral("--stamp --separator ' | '"), OneLine(o.separator, QStringLiteral("the separator"))},
        {QStringLiteral("seed"), {}, QStringLiteral("N"),
         QStringLiteral("Seed the random generator with N, from 0 to 4294967295: the same seed and "
                        "settings give the same lines again, here and in the window (horalog --seed N). "
                        "Default: the clock, as the window seeds itself."),
         QStringLiteral("--seed 42"),
         TakeWholeNumber(o.seed, std::numeric_limits<std::uint32_t>::max(), QStringLiteral("a whole number"))},
        {QStringLiteral("start"), {}, QStringLiteral("DATE"),
         QStringLiteral("Start at midnight of DATE (yyyy-mm-dd), or continue after an exact stamp "
                        "(yyyy-mm-ddThh:mm:ss; without the seconds, or with a blank for the T, also), from %1 "
                        "to %2. With a zone (--zone), DATE means the first instant of that day there (after "
                        "the jump where its midnight does not exist), and an offset after the time (Z or "
                        "+01:00, as date -Iseconds writes it) names that instant. Without a zone an offset is "
                        "ignored: the stamps carry no zone, so the clock time as written is the stamp. "
                        "Default: the settings file's start date.")
             .arg(firstDate, lastDate),
         QStringLiteral("--start 2050-01-03T01:22:10"), [&o](const QString &text) { return ReadStart(o, text); }},
        {QStringLiteral("zone"), {}, QStringLiteral("NAME"),
         QStringLiteral("Make the stamps in the time zone NAME of the system's tz database (Europe/Berlin, "
                        "America/St_Johns, UTC, Etc/GMT+5; local for this machine's zone; --zones lists the "
                        "names): each stamp is then an instant, shown as the zone's clock reads it, so no stamp "
                        "is a reading that the clocks jump over and the stamps never go back when the clocks "
                        "do. The gaps are elapsed time, so a log keeps its real spacing across a change of the "
                        "clocks; the window of valid hours, a schedule's days, hours and closed dates and the "
                        "hours of --busy are judged on the zone's clock, as a working day is lived there. A move to a start that "
                        "the clocks jump over goes to the first instant after the jump; a reading shown twice "
                        "takes its first occurrence after the stamp before. In a zone whose offset does not "
                        "change over the run, the stamps are those of the run without a zone. --iso then adds "
                        "the offset (+01:00, +00:00 for UTC), --strftime may show %z, %:z and %Z, and a record's "
                        "epoch_ms is the instant. Default: "
                        "the settings file's [Settings] TimeZone, else none: the clock time as written."),
         QStringLiteral("--zone Europe/Berlin"), [&o](const QString &text) { return ReadZone(o, text); }, false,
         ValueKind::Listed, {}, std::nullopt, QStringLiteral("zones")},
        {QStringLiteral("zones"), {}, {},
         QStringLiteral("List the names --zone takes, one a line, and end."),
         QStringLiteral("--zones"), Switch([&o] { o.command = Command::Zones; }), true},
        {QStringLiteral("utc"), {}, {},
         QStringLiteral("Show the stamps' instants in UTC, while the window and the schedule are still judged "
                        "on the zone's clock (office hours in Berlin, logged in UTC). It needs a zone, since "
                        "without one the stamps have no instant."),
         QStringLiteral("--zone Europe/Berlin --utc --iso"), Switch([&o] { o.utc = true; })},
        {QStringLiteral("min"), {}, QStringLiteral("MINUTES"),
         QStringLiteral("The shortest gap between two stamps, %1, at most the longest gap.").arg(minutes),
         QStringLiteral("--min 30"), gap(o.minBetween)},
        {QStringLiteral("max"), {}, QStringLiteral("MINUTES"),
         QStringLiteral("The longest gap between two stamps, %1, at least the shortest gap. A gap is drawn "
                        "in whole seconds from MIN*60 to MAX*60-1; when MIN equals MAX, every gap is MIN*60 "
                        "seconds exactly.")
             .arg(minutes),
         QStringLiteral("--max 120"), gap(o.maxBetween)},
        {QStringLiteral("window"), {}, QStringLiteral("START-END"),
         QStringLiteral("Apply the daily window of valid hours from START:00:00 to END:00:00, whole hours "
                        "from %1 to %2. After each gap a stamp outside the window is moved: when START comes "
                        "before END, one before START to START of its day and one after END to START of the "
                        "next day, each plus a fresh draw of 0 to (MAX-MIN)*60-1 seconds; when END comes "
                        "before START (a window past midnight), one between END and START to START plus as "
                        "much as it passed END. So a stamp stays outside when that draw or that overshoot is "
                        "longer than the window, and a window whose START equals its END moves nothing. For "
                        "working days, several ranges a day, closed dates and an end, see --days, --hours, "
                        "--closed and --until: with a schedule the window only gives the working hours that "
                        "--hours does not.")
             .arg(QString::number(HourField().minimum), QString::number(HourField().maximum)),
         QStringLiteral("--window 22-4"), [&o](const QString &text) { return ReadWindow(o, text); }},
        {QStringLiteral("no-window"), {}, {}, QStringLiteral("Let the stamps fall at any hour."),
         QStringLiteral("--no-window --min 1 --max 5"), Switch([&o] { o.validateHourRange = false; })},
        // ---- The schedule ----
        {QStringLiteral("days"), {}, QStringLiteral("DAYS"),
         QStringLiteral("Make the stamps on these working weekdays only: mon-fri, sun-thu, ranges that wrap the "
                        "week (fri-mon), lists (mon,wed,fri or mon-wed,fri), all, or seven 0/1 from Monday to "
                        "Sunday (1111100); three-letter English names in any case. Default: the settings file's "
                        "[Schedule] Days, else Monday to Friday."),
         QStringLiteral("--days sun-thu"), ReadInto(o.days, &ParseDays), false, ValueKind::Word, DayWords()},
        {QStringLiteral("hours"), {}, QStringLiteral("HOURS"),
         QStringLiteral("The working hours, HH:MM-HH:MM from 00:00 to 24:00: ranges joined by commas for every "
                        "working day (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...] joined by ; "
                        "(mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having no hours. "
                        "A range whose end is not after its start runs past midnight (22:00-06:00) and belongs to "
                        "the day it starts on; the ranges of a day may not overlap, nor may a range past midnight "
                        "overlap the next day's. Default: the settings file's [Schedule] Hours, else the window of "
                        "valid hours (START:00-END:00, or the whole day with --no-window)."),
         QStringLiteral("--hours 09:00-12:00,13:00-17:30"), ReadInto(o.hours, &ParseHours)},
        {QStringLiteral("closed"), {}, QStringLiteral("DATES"),
         QStringLiteral("No stamps on these dates: yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined "
                        "by commas, or @FILE: a text file with one date or range a line (# comments and blank "
                        "lines allowed), or an iCalendar file (one that starts with BEGIN:VCALENDAR) whose "
                        "events close the dates they cover, recurrences included up to the end (--until) or ten "
                        "years after the start. A closed date closes the hours that start on it. May be given "
                        "more than once; the dates of all of them take the place of the settings file's "
                        "[Schedule] Closed and ClosedFile."),
         QStringLiteral("--closed @holidays.ics --closed 2050-12-24"),
         [&o](const QString &text) { return ReadClosed(o, text); }, false, ValueKind::AtFile},
        {QStringLiteral("until"), {}, QStringLiteral("DATE"),
         QStringLiteral("No stamp at or after DATE (yyyy-mm-dd, its midnight) or the stamp, in the forms "
                        "--start takes, which must come after the start. A run that reaches it stops "
                        "there and tells on standard error how many stamps it made (exit status 0). Default: the "
                        "settings file's [Schedule] Until, else no end."),
         QStringLiteral("--until 2050-07-01"), [&o](const QString &text) { return ReadUntil(o, text); }},
        {QStringLiteral("spread"), {}, {},
         QStringLiteral("Spread the N stamps over the working time from the start to the end (--until, or the "
                        "settings file's [Schedule] Until): the stamps and the end cut it into N+1 gaps, each "
                        "from MIN to MAX minutes of working time in whole seconds. When they cannot fit, no "
                        "stamp is made and the message says what would fit (exit status 2)."),
         QStringLiteral("--spread --until 2050-04-01 -n 60"), Switch([&o] { o.spread = true; })},
        // ---- end of the schedule ----
        // ---- The rhythm ----
        {QStringLiteral("gaps"), {}, QStringLiteral("SHAPE"),
         QStringLiteral("How the gaps are distributed between MIN and MAX: uniform (the designed draw, the "
                        "default), exponential[:MEAN] (the arrivals of a Poisson process with a mean gap of MEAN "
                        "minutes, by default the midpoint of MIN and MAX) or lognormal:MEDIAN:SIGMA (a log-normal "
                        "gap of MEDIAN minutes, SIGMA the spread of its logarithm). A shape is kept within MIN and "
                        "MAX by drawing from it conditioned on them, never by moving a gap onto a bound. Any shape "
                        "but uniform counts its gaps in working time: the schedule's or, without one, the window "
                        "of valid hours every day, so that no stamp is moved into the window. In a zone (--zone) "
                        "that working time and the hours of --busy are the zone's clock, and the gaps elapsed "
                        "time. Default: the settings file's [Rhythm] Gaps, else uniform."),
         QStringLiteral("--gaps exponential:45"), ReadInto(o.gaps, &ParseGaps), false, ValueKind::Word,
         {QStringLiteral("uniform"), QStringLiteral("exponential")}},
        {QStringLiteral("busy"), {}, QStringLiteral("RATES"),
         QStringLiteral("Rates by hour of the week, from 0.01 to 100 (1 where nothing is said), for exponential "
                        "gaps: groups DAYS HH:MM-HH:MM xRATE[, ...] joined by ;, or DAYS xRATE for whole days, "
                        "which ranges given beside it override. The gap after a stamp is the first arrival of a "
                        "Poisson process whose intensity is the rate over the mean gap, conditioned on MIN and "
                        "MAX; with a schedule only working time counts. Default: the settings file's [Rhythm] "
                        "Busy, else none."),
         QStringLiteral("--gaps exponential:30 --busy 'fri x0.5'"),
         ReadInto(o.busy, &ParseBusy)},
        {QStringLiteral("explain"), {}, {},
         QStringLiteral("Print, instead of the stamps, what the run would do: its working time a week, the "
                        "stamps expected in each hour of the week (a table of 7 rows and 24 columns), the "
                        "expected share of gaps that MIN and MAX cut, and with an end the stamps expected up to "
                        "it. Not in a time zone: the report is a steady week, which the weeks of a change of the "
                        "clocks are not."),
         QStringLiteral("--explain --gaps exponential:30"),
         Switch([&o] { o.explain = true; })},
        // ---- end of the rhythm ----
        {QStringLiteral("date-pattern"), {}, QStringLiteral("PATTERN"),
         QStringLiteral("Render the date through PATTERN, in the tokens of the format dialog: d dd (day), "
                        "ddd dddd (weekday name), m mm mmm mmmm (month: m is the month, n the minute), "
                        "yy yyyy (year), / for the locale's date separator, \"text\" as it stands. For the "
                        "conversions of date +FORMAT (%d, %m, %Y) use --strftime."),
         QStringLiteral("--date-pattern 'dddd, d mmmm yyyy'"), OneLine(o.datePattern, QStringLiteral("the date pattern"))},
        {QStringLiteral("time-pattern"), {}, QStringLiteral("PATTERN"),
         QStringLiteral("Render the time through PATTERN, in the tokens of the format dialog: h hh (hour), "
                        "n nn (minute: n is the minute, m the month, so hh:mm:ss shows the month where the "
                        "minutes were meant), s ss (second), ampm, : for the locale's time separator, "
                        "\"text\" as it stands. For the conversions of date +FORMAT (%H:%M:%S) use --strftime."),
         QStringLiteral("--time-pattern 'h:nn ampm'"), OneLine(o.timePattern, QStringLiteral("the time pattern"))},
        {QStringLiteral("in-front"), {}, QStringLiteral("TEXT"),
         QStringLiteral("The text in front of the first element, blanks included."), QStringLiteral("--in-front '- '"),
         OneLine(o.inFront, QStringLiteral("the text"))},
        {QStringLiteral("between"), {}, QStringLiteral("TEXT"), QStringLiteral("The text between the two elements."),
         QStringLiteral("--between ' at '"), OneLine(o.between, QStringLiteral("the text"))},
        {QStringLiteral("after"), {}, QStringLiteral("TEXT"), QStringLiteral("The text after the last element."),
         QStringLiteral("--after ': '"), OneLine(o.after, QStringLiteral("the text"))},
        {QStringLiteral("first"), {}, QStringLiteral("ELEMENT"),
         QStringLiteral("The first element of the line: %1, in any case.").arg(elementNames),
         QStringLiteral("--first date"), Element(o.firstElement), false, ValueKind::Word, ElementWords()},
        {QStringLiteral("last"), {}, QStringLiteral("ELEMENT"),
         QStringLiteral("The last element of the line: %1, in any case.").arg(elementNames),
         QStringLiteral("--last time"), Element(o.lastElement), false, ValueKind::Word, ElementWords()},
        {QStringLiteral("iso"), {}, {},
         QStringLiteral("ISO 8601 lines such as 2050-01-01T00:52:22: the date, T, the time, no other text. "
                        "The pattern, text and element options apply on top of it. With a zone, RFC 3339 lines "
                        "with the offset: 2050-03-27T03:30:00+02:00, UTC's written +00:00 (as date "
                        "--rfc-3339 writes it), so every line has the same shape; then only --in-front and "
                        "--after apply on top."),
         QStringLiteral("--iso -n 3"), Switch([&o] { o.iso = true; })},
        {QStringLiteral("strftime"), {}, QStringLiteral("FORMAT"),
         QStringLiteral("Make the whole line from FORMAT, as date +FORMAT takes it: %1, each after any of the "
                        "flags - (no fill), _ (blanks), 0 (zeros) and ^ (capitals). Names and AM/PM follow the "
                        "locale as the patterns' do (English in the C locale), and %c %x %X %r are the C "
                        "locale's forms with them. %N is the fraction of the second as GNU date writes it (the "
                        "stamps are whole seconds). With a zone (--zone), %z %:z %Z show its offset and "
                        "abbreviation and %s counts the instant's epoch seconds; without one %z %:z %Z are "
                        "refused and %s counts the stamp as a time in UTC. Another conversion is refused. It "
                        "takes the place of the patterns, texts and elements, and goes with none of their "
                        "options nor --iso.")
             .arg(StrftimeFormat::Conversions()),
         QStringLiteral("--strftime '%a %d %b %Y %H:%M:%S'"),
         [&o](const QString &text) {
             // Compile reports through this text and leaves it empty when it takes the format,
             // which is the convention of the table's readers, so it can be returned as it is.
             QString fault;
             // The result is assigned before anyone looks at fault. After a refused format the
             // member therefore says nothing of use, and ParseArguments consults it only while
             // there is no error.
             o.strftime = StrftimeFormat::Compile(text, fault);
             return fault;
         }},
        // ---- Stamps as data ----
        {QStringLiteral("output"), {}, QStringLiteral("KIND"),
         QStringLiteral("Print the stamps as text (the lines, the default), csv (RFC 4180 records with a header "
                        "row, each ending with CR LF) or jsonl (JSON Lines: one object a line). A record's "
                        "columns are seq (1, 2, ... in output order), stream (with --streams), stamp (the "
                        "stamp as the line's format renders it), epoch_ms (the instant's milliseconds since "
                        "1970-01-01 00:00 UTC; without a zone the stamps carry none, so the clock reading counts "
                        "as UTC) and "
                        "line (with --stamp, the line without its ending); --columns picks them. CSV carries "
                        "a line's bytes as they stand; JSON cannot hold bytes that are not UTF-8, so each "
                        "invalid sequence becomes U+FFFD, and a line on standard error tells how many lines "
                        "had one."),
         QStringLiteral("--output csv --iso -n 1000 > stamps.csv"), [&o](const QString &text) { return ReadOutput(o, text); },
         false, ValueKind::Word, OutputWords()},
        {QStringLiteral("columns"), {}, QStringLiteral("LIST"),
         QStringLiteral("The columns of --output csv or jsonl, in this order: names joined by commas from %1. "
                        "Default: all of those the run has, in that order.")
             .arg(ColumnNameList()),
         QStringLiteral("--output csv --columns stamp,epoch_ms"), [&o](const QString &text) { return ReadColumns(o, text); }},
        {QStringLiteral("streams"), {}, QStringLiteral("N"),
         QStringLiteral("Make N independent streams of stamps, numbered 0 to N-1 (at most %1), each from the "
                        "same settings and options and each of --count stamps, merged in the order of their "
                        "instants (equal ones in the order of their streams). Stream k's stamps depend on the seed and k "
                        "alone: its generator is seeded with the low 32 bits of SplitMix64's finaliser of "
                        "seed * 2^32 + k. A text line starts with its stream's number and a blank.")
             .arg(kMaxStreams),
         QStringLiteral("--streams 500 -n 1000 --output csv"), [&o](const QString &text) { return ReadStreams(o, text); }},
        {QStringLiteral("only"), {}, QStringLiteral("K|A..B"),
         QStringLiteral("With --streams, print stream K alone, or the streams A to B: exactly their rows of the "
                        "whole run, so that runs of ranges merged by time (ties by stream) make the whole run."),
         QStringLiteral("--streams 1000 --only 0..499"), [&o](const QString &text) { return ReadOnly(o, text); }},
        // ---- end of stamps as data ----
        {QStringLiteral("crlf"), {}, {}, QStringLiteral("End each line with CR LF instead of LF."),
         QStringLiteral("--crlf -n 100 > stamps.txt"), Switch([&o] { o.crlf = true; })},
        {QStringLiteral("verbose"), u'v', {},
         QStringLiteral("Tell on standard error which settings file and seed the run used, and its "
                        "last stamp, so that the list can be made again or continued."),
         QStringLiteral("-v -n 3"), Switch([&o] { o.verbose = true; })},
        HelpOption([&o] { o.command = Command::Help; }),
        VersionOption([&o] { o.command = Command::Version; }),
    };
    // clang-format on
    return {
        program,
        QStringLiteral("print random date-time stamps in increasing order"),
        {QStringLiteral("Print random date-time stamps in increasing order, one line each, made as Horalog's "
                        "window makes them: the same generator, window of valid hours, patterns and texts, "
                        "from the same settings file (%1 unless --settings names another) and the same locale. "
                        "Options change single inputs of the file.")
             .arg(SettingsFileLocation()),
         QStringLiteral("With a schedule (--days, --hours, --closed, --until, --spread, or [Schedule] Enabled=1 "
                        "in the file), each gap is counted in working time: the hours of the working days that "
                        "are not closed. The time outside them does not count, so every stamp lies in working "
                        "time and a gap that reaches the end of a range goes on at the start of the next. A start "
                        "outside working time starts counting at the next range.")},
        OptionArguments::All,
        std::move(options),
        {
            {QStringLiteral("Exit status"),
             {QStringLiteral("0 when every stamp was printed (also when the reader of a pipe stops early, and when "
                             "a schedule's end stopped the run, which a line on standard error tells with how many "
                             "stamps were made), 1 when the stamps would pass 31 December 9999 or closed dates leave "
                             "no working time before it (the lines before are printed), the output cannot be written "
                             "(a file then holds whole lines) or the "
                             "lines to stamp stop being readable, 2 for a fault in the options, a settings file "
                             "that cannot be read (or a key of its [Schedule] section), a file to stamp that cannot "
                             "be read, or stamps that cannot be spread as asked (one line on standard error, "
                             "nothing on standard output).")}},
            {QStringLiteral("Files"),
             {QStringLiteral("%1: the settings the window keeps, read by horalog-cli (never written) unless "
                             "--settings names another file.")
                  .arg(SettingsFileLocation())},
             false},
            {QStringLiteral("Examples"),
             {QStringLiteral("A fixture that the same seed makes again on any day and machine; every input the "
                             "lines depend on is an option, so no settings file can change them:"),
              QStringLiteral("$ horalog-cli --seed 7 --iso --no-window --min 1 --max 30 --start 2024-03-01 -n 5"),
              QStringLiteral("A diary in the locale's words, told where it ends, then continued after its last "
                             "stamp:"),
              QStringLiteral("$ horalog-cli --window 7-23 --min 120 --max 600 --strftime '%A %-d %B %Y, %-l:%M %p:' "
                             "--start 2050-01-01 --seed 11 -n 3 -v"),
              QStringLiteral("$ horalog-cli --window 7-23 --min 120 --max 600 --strftime '%A %-d %B %Y, %-l:%M %p:' "
                             "--start 2050-01-02T12:16:18 --seed 12 -n 3"),
              QStringLiteral("A log sample, a text after each ISO stamp:"),
              QStringLiteral("$ horalog-cli --iso --seed 3 --no-window --min 0 --max 2 --start 2050-06-01T09:00 -n 6 "
                             "--after ' GET /health 200'"),
              QStringLiteral("Office hours with a lunch break, on working days that the holidays of a calendar file "
                             "leave open:"),
              QStringLiteral("$ horalog-cli --days mon-fri --hours 09:00-12:00,13:00-17:30 --closed @holidays.ics "
                             "--start 2050-12-22 --min 60 --max 240 -n 10 --strftime '%a %d %b %Y %H:%M'"),
              QStringLiteral("60 diary entries spread over March, from 7 in the morning to 11 at night:"),
              QStringLiteral("$ horalog-cli --days all --hours 07:00-23:00 --start 2050-03-01 --until 2050-04-01 "
                             "--spread -n 60 --min 60 --max 720 --strftime '%a %-d %B %Y, %-l:%M %p:'")},
             false},
            {QStringLiteral("See also"), {QStringLiteral("horalog(1), ts(1), date(1), strftime(3)")}, false},
        },
        HelpGroups(),
    };
}

// Reads the options one by one first, then checks which of them go together, since an option may
// come before the one it depends on. Each group of checks runs only while the error is still
// empty, so one fault is reported, the earliest in this order: a faulty option, the rules of
// --stamp, those of --strftime, the ones in DataFault, and last --hours against the window.
ParsedArguments ParseArguments(const QStringList &arguments) {
    ParsedArguments parsed;
    // The table is a temporary that lives until the end of this statement. Its readers have filled
    // parsed.options by then, and none of the references into parsed outlives it, so parsed can be
    // returned by value.
    parsed.error = ParseOptions(CliCommandLine(parsed.options), arguments).error;
    const CliOptions &o = parsed.options;
    // The clashes matter only to a run that makes stamps. With --help, --version or --zones they
    // are passed over, so that horalog-cli --stamp a.txt --count 3 --help still shows the help
    // instead of a fault.
    if (parsed.error.isEmpty() && o.command == Command::Run) {
        // --stamp makes one stamp a line, each line keeping its own ending.
        if (o.stampFile && o.count)
            parsed.error = QStringLiteral("--stamp makes one stamp for each line it reads, so --count would change "
                                          "nothing; give one of the two");
        else if (o.stampFile && o.crlf)
            parsed.error = QStringLiteral("--stamp keeps the ending of each line it reads, so --crlf would change "
                                          "nothing; give one of the two");
        else if (o.separator && !o.stampFile)
            parsed.error = QStringLiteral("--separator goes between a stamp and the line it stamps, so it needs "
                                          "--stamp");
    }
    // The compiled format gives the whole line, and WriteRun uses it in place of run.format, so an
    // option of the patterns, texts or elements would be silently lost. Naming the clash is
    // preferred to ignoring the option. An option added for the text of the line belongs in this
    // list as well.
    if (parsed.error.isEmpty() && o.command == Command::Run && o.strftime) {
        // The options of the line that --strftime makes whole.
        const std::pair<bool, const char *> lineOptions[] = {
            {o.iso, "--iso"},
            {o.datePattern.has_value(), "--date-pattern"},
            {o.timePattern.has_value(), "--time-pattern"},
            {o.inFront.has_value(), "--in-front"},
            {o.between.has_value(), "--between"},
            {o.after.has_value(), "--after"},
            {o.firstElement.has_value(), "--first"},
            {o.lastElement.has_value(), "--last"},
        };
        // The loop runs to the end, each match writing over the one before, so with several such
        // options the message names the one lowest in the list: --strftime %H --iso --after x
        // tells of --after.
        for (const auto &[given, name] : lineOptions)
            if (given)
                parsed.error = QStringLiteral("--strftime makes the whole line, so %1 would change nothing; give one "
                                              "of the two")
                                   .arg(QLatin1StringView(name));
    }
    // Comes after the checks of --stamp because the message for --separator with records takes it
    // for granted that there are lines to stamp.
    if (parsed.error.isEmpty() && o.command == Command::Run)
        parsed.error = DataFault(o);
    // ---- The schedule: the working hours --hours gives leave the window nothing to give.
    if (parsed.error.isEmpty() && o.command == Command::Run && o.hours && o.validateHourRange)
        parsed.error =
            QStringLiteral("--hours gives the working hours, so %1 would change nothing; give one of the two")
                .arg(*o.validateHourRange ? QStringLiteral("--window") : QStringLiteral("--no-window"));
    // With an error set, options holds whatever was read up to then and may be half filled, so the
    // error has to be looked at before anything in it is used.
    return parsed;
}

QString HelpText() {
    // The table needs options to bind its readers to, even though the help reads only the texts
    // and calls none of them. This object is there for that alone, and must be a named variable
    // because CliCommandLine takes a reference that is not const.
    CliOptions listed;
    // The qualified name picks the shared function that lays out the help, not this one of the
    // same name.
    return horalog::HelpText(CliCommandLine(listed));
}

// Without horalog:: in front, the lookup would stop at this very function, which takes no
// argument, and the call would not compile.
QString VersionText() { return horalog::VersionText(QLatin1StringView(kProgramName)); }

} // namespace horalog::cli
