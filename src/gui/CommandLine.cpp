// The window program's options (its table for the engine's option parser) and the texts it
// prints for them.
#include "CommandLine.h"

#include "engine/Options.h"
#include "engine/Random.h"
#include "engine/Version.h"
#include "engine/WholeNumber.h"

#include <cstdio>
#include <limits>

namespace horalog {

namespace {

// Turns the program's arguments into a CommandLine record: whether to run, what to print, the exit
// status, the seed and the arguments meant for Qt. ArgumentList decodes argv, and ReadCommandLine
// runs the option table over the list, each option's callback writing into the same record.
// ToolkitArgv then picks Qt's share out of argv, while RefuseLeftArguments turns a list with
// anything after the program name into a refusal. Reading only fills the record; SeedRandom and
// Finish act on it.
constexpr const char *kProgramName = "horalog";
constexpr int kUsageError = 2;

QString Program() { return QLatin1StringView(kProgramName); }

// Ends the program with status after printing the texts.
void EndWith(CommandLine &result, int status, const QString &output, const QString &error = {}) {
    // Nothing exits here: the caller has to look at run and end the program itself.
    result.run = false;
    result.exitStatus = status;
    result.standardOutput = output;
    result.standardError = error;
}

// Declared ahead because the table's --help callback needs the text, and the text is built from
// the table.
QString HelpText();

// The program's own options, in the order --help lists them, each filling its part of result.
OptionTable WindowOptionTable(CommandLine &result) {
    // The callbacks run after this function has returned, so they copy this limit; result they
    // hold by reference, and it must outlive the table.
    const std::uint64_t largestSeed = std::numeric_limits<std::uint32_t>::max();
    return {
        {QStringLiteral("help"), {}, {}, QStringLiteral("show this help and exit"), QStringLiteral("--help"),
         [&result](const QString &) {
             EndWith(result, 0, HelpText());
             return QString();
         },
         true},
        {QStringLiteral("version"), {}, {}, QStringLiteral("show the version and exit"), QStringLiteral("--version"),
         [&result](const QString &) {
             EndWith(result, 0, QStringLiteral("Horalog %1\n").arg(QLatin1StringView(kVersion)));
             return QString();
         },
         true},
        {QStringLiteral("seed"), {}, QStringLiteral("N"),
         QStringLiteral("start the random generator from N (0 to 4294967295) instead of the\n"
                        "              clock, to make the same lists again; horalog-cli --seed N makes\n"
                        "              them too"),
         QStringLiteral("--seed 42"),
         [&result, largestSeed](const QString &value) {
             std::uint64_t seed = 0;
             // The callback returns the fault's text, or an empty string once the seed is stored.
             // The limit passed here is what lets the cast below to 32 bits keep the whole value.
             if (const NumberFault fault = ReadWholeNumber(value, largestSeed, seed); fault != NumberFault::None)
                 return WholeNumberMessage(fault, value, WholeNumberRange(QStringLiteral("a whole number"), largestSeed));
             result.seed = static_cast<std::uint32_t>(seed);
             return QString();
         }},
    };
}

QString HelpText() {
    QString text = QStringLiteral("Usage: %1 [OPTION]...\n"
                                  "Opens the Horalog window, which makes lists of random date-time stamps in\n"
                                  "increasing order; the settings are kept in an .INI file beside the program.\n\n")
                       .arg(Program());
    // Only gives the callbacks something to refer to: the loop reads names and descriptions and
    // runs no callback, so HelpText() does not call itself.
    CommandLine listed;
    for (const Option &option : WindowOptionTable(listed)) {
        QString name = option.Name();
        if (!option.valueName.isEmpty())
            name += u' ' + option.valueName;
        // Two spaces and a name padded to 12 put descriptions at column 14, which is why the
        // continuation lines in the table start with 14 spaces.
        text += QStringLiteral("  %1%2\n").arg(name, -12).arg(option.description);
    }
    return text + QStringLiteral("\nQt's own options, such as -style NAME, are passed to Qt.\n");
}

// The words in braces are left for the option parser to fill in. A value given to an option that
// takes none is reported in the words for an unknown option.
OptionMessages Messages() {
    const QString seeHelp = QStringLiteral("; see %1 --help").arg(Program());
    return {
        .unknownOption = QStringLiteral("unknown option '{argument}'") + seeHelp,
        .unexpected = QStringLiteral("unexpected argument '{argument}'") + seeHelp,
        .needsValue = QStringLiteral("{option} needs a value {value}") + seeHelp,
        .takesNoValue = QStringLiteral("unknown option '{argument}'") + seeHelp,
        .faultyValue = QStringLiteral("{option}: {fault}"),
    };
}

// The program ends with the fault, after its name, on standard error.
CommandLine Refuse(const QString &message) {
    CommandLine result;
    EndWith(result, kUsageError, QString(), QStringLiteral("%1: %2\n").arg(Program(), message));
    return result;
}

} // namespace

// Keeps the program name at index 0, so that positions in the list are positions in argv.
QStringList ArgumentList(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ReadCommandLine(const QStringList &arguments) {
    CommandLine result;
    const ParsedOptions parsed =
        ParseOptions(WindowOptionTable(result), arguments.mid(1), OptionArguments::SharedWithToolkit, Messages());
    // Refuse() starts from a new record, so a seed read before the fault is dropped.
    if (!parsed.error.isEmpty())
        return Refuse(parsed.error);
    // Positions in left count from after the program name, which mid(1) took off: 0 there is
    // argv[1].
    for (qsizetype left : parsed.left)
        result.toolkitArguments.push_back(static_cast<int>(left) + 1);
    return result;
}

CommandLine RefuseLeftArguments(const QStringList &left) {
    if (left.size() < 2)
        return {};
    // Only the first argument left is named, even when there are several.
    return Refuse(left[1].startsWith(u'-') ? UnknownOptionMessage(left[1], Messages())
                                           : UnexpectedArgumentMessage(left[1], Messages()));
}

std::vector<char *> ToolkitArgv(const CommandLine &commandLine, char **argv) {
    std::vector<char *> toolkitArgv;
    for (int i : commandLine.toolkitArguments)
        toolkitArgv.push_back(argv[i]);
    // Ends the array as argv itself ends, so the argument count is size() - 1. The pointers are
    // argv's own; no text is copied.
    toolkitArgv.push_back(nullptr);
    return toolkitArgv;
}

void SeedRandom(const CommandLine &commandLine) {
    // Tests whether a seed was given, not its value: --seed 0 seeds with 0.
    if (commandLine.seed)
        SetRandSeed(*commandLine.seed);
    else
        Randomize();
}

int Finish(const CommandLine &commandLine) {
    std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return commandLine.exitStatus;
}

} // namespace horalog
