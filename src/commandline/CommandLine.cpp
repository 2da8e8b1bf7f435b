// SPDX-License-Identifier: Apache-2.0
// The window program's command line (its options for the engine's option parser) and the
// texts it prints for them.
#include "commandline/CommandLine.h"

#include "engine/program/Language.h"

#include "engine/io/ProgramPaths.h"
#include "engine/run/Random.h"

#include <cstdio>
#include <limits>

namespace horalog {

namespace {

// Turns the window program's arguments into a CommandLine that says whether to go on, what to
// print and which arguments belong to Qt. WindowCommandLine describes the options, and parsing
// runs their actions, which write into the result. ReadCommandLine comes first, then ToolkitArgv
// picks Qt's share of argv, and RefuseLeftArguments checks what Qt did not take. A result whose
// run is false is meant for Finish, which prints its texts and gives the exit status.
constexpr const char *kProgramName = "horalog";
// The same status that the help text below promises for a fault in the options.
constexpr int kUsageError = 2;

QString Program() { return QLatin1StringView(kProgramName); }

// Ends the program with status after printing the texts.
void EndWith(CommandLine &result, int status, const QString &output, const QString &error = {}) {
    result.run = false;
    result.exitStatus = status;
    result.standardOutput = output;
    result.standardError = error;
}

} // namespace

// The option actions keep a reference to result, so it must live as long as the returned
// description is used for parsing.
CommandLineDescription WindowCommandLine(CommandLine &result) {
    const QString program = Program();
    CommandLineDescription command{
        program,
        translate("horalog", "make lists of random date-time stamps in a window"),
        {translate("horalog", "Open the Horalog window, which makes lists of random date-time stamps in increasing "
                              "order; the settings are kept in %1.")
             .arg(SettingsFileLocation())},
        OptionArguments::SharedWithToolkit,
        {},
        {{translate("horalog", "Qt's options"),
          {translate("horalog", "Qt's own options, such as -style NAME, are passed to Qt.")}},
         {translate("horalog", "Exit status"),
          {translate("horalog", "0 when the window is closed, and after --help or --version; 2 for a fault in the "
                                "options (one line on standard error, nothing on standard output), before any window "
                                "opens.")}},
         {QStringLiteral("Files"),
          {QStringLiteral("%1: its settings, saved on exit while Settings > Save settings on exit is checked. "
                          "horalog.DOC beside the program: the help document; horalog_de.DOC, horalog_fr.DOC, "
                          "horalog_es.DOC and horalog_ja.DOC beside it: the same in German, French, Spanish and "
                          "Japanese, shown when the program speaks that language.")
               .arg(SettingsFileLocation()),
           QStringLiteral("The menu entry (horalog.desktop), the icon and the AppStream metainfo are installed "
                          "under share/ of the install prefix.")},
          false},
         {QStringLiteral("See also"), {QStringLiteral("horalog-cli(1)")}, false}},
    };
    // 4294967295, the largest value the 32-bit seed holds and the limit named in the option's help
    // text.
    const std::uint64_t largestSeed = std::numeric_limits<std::uint32_t>::max();
    command.options = {
        HelpOption([&result] {
            // The help text needs a description of its own, because command is a local that is
            // gone or moved when the action runs. Its actions are tied to listed and are not run
            // here, so building it again inside its own option does not recurse.
            CommandLine listed;
            EndWith(result, 0, HelpText(WindowCommandLine(listed)));
        }),
        VersionOption([&result, program] { EndWith(result, 0, VersionText(program)); }),
        {QStringLiteral("seed"),
         {},
         QStringLiteral("N"),
         translate("horalog", "Start the random generator from N, from 0 to 4294967295, instead of the clock, to "
                              "make the same lists again; horalog-cli --seed N makes them too."),
         QStringLiteral("--seed 42"),
         TakeWholeNumber(result.seed, largestSeed, translate("horalog", "a whole number"))},
    };
    return command;
}

namespace {

// The program ends with the fault, after its name, on standard error.
CommandLine Refuse(const QString &message) {
    // Starts from a fresh result, so whatever options before the fault had set, such as a seed or
    // a help text, is dropped.
    CommandLine result;
    EndWith(result, kUsageError, QString(), QStringLiteral("%1: %2\n").arg(Program(), message));
    return result;
}

} // namespace

QStringList ArgumentList(int argc, char **argv) {
    QStringList arguments;
    // Keeps argv's order and count, so a position in the list is also a position in argv;
    // ToolkitArgv depends on that.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ReadCommandLine(const QStringList &arguments) {
    CommandLine result;
    const ParsedOptions parsed = ParseOptions(WindowCommandLine(result), arguments.mid(1));
    if (!parsed.error.isEmpty())
        return Refuse(parsed.error);
    // Positions in left count from after the program's name, hence the 1 added. For horalog --seed
    // 42 -style fusion, Qt's words are at 2 and 3 in the parsed list and at 3 and 4 in argv, which
    // makes toolkitArguments 0, 3, 4.
    for (qsizetype left : parsed.left)
        result.toolkitArguments.push_back(static_cast<int>(left) + 1);
    return result;
}

CommandLine RefuseLeftArguments(const QStringList &left) {
    // With only the program's name left, or an empty list, the default result is returned, whose
    // run is true.
    if (left.size() < 2)
        return {};
    // Needed only to build the description for the message; no option is parsed into it. Only the
    // first argument left over is named.
    CommandLine unused;
    return Refuse(LeftArgumentMessage(WindowCommandLine(unused), left[1]));
}

std::vector<char *> ToolkitArgv(const CommandLine &commandLine, char **argv) {
    std::vector<char *> toolkitArgv;
    // Copies pointers, not texts, so argv must outlive the vector. The vector has one entry more
    // than there are arguments: 0, 3, 4 give three pointers and the closing null.
    for (int i : commandLine.toolkitArguments)
        toolkitArgv.push_back(argv[i]);
    toolkitArgv.push_back(nullptr);
    return toolkitArgv;
}

void SeedRandom(const CommandLine &commandLine) {
    // Tests whether a seed was given, not its value, so --seed 0 is a seed like any other.
    if (commandLine.seed)
        SetRandSeed(*commandLine.seed);
    else
        Randomize();
}

int Finish(const CommandLine &commandLine) {
    // Printed in the system's encoding, the one ArgumentList reads arguments in. An empty text
    // prints nothing, so both can be sent without a check.
    std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
    std::fflush(stdout);
    return commandLine.exitStatus;
}

} // namespace horalog
