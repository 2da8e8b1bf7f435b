// SPDX-License-Identifier: Apache-2.0
// The window program's command line: its own options, the arguments left to Qt, the texts
// and exit statuses, read directly and from the real program.
#include "EngineSeams.h"
#include "ProcessRun.h"
#include "engine/run/Random.h"
#include "engine/program/Version.h"
#include "commandline/CommandLine.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Checks the command line in two ways. In process, ReadCommandLine sorts the arguments into an
// answer to print or a run with a seed and the arguments for Qt, ToolkitArgv builds Qt's argv from
// those, and RefuseLeftArguments judges what remains once Qt has taken its own. Then the built
// program is started, mostly through RunProgram with a controlled environment, and its status and
// output are compared with the same texts. The last test spawns it directly, to start it with
// closed descriptors, and passes on the variables in environ.
extern char **environ;

using namespace horalog;

namespace {

// Compared in full, both with ReadCommandLine's result and with what the real program prints, so
// any change of the help, spaces included, has to be made here as well.
const QString kHelp = QStringLiteral("Usage: horalog [OPTION]...\n"
                                     "Open the Horalog window, which makes lists of random date-time stamps in\n"
                                     "increasing order; the settings are kept in horalog.INI beside the program.\n"
                                     "\n"
                                     "Options:\n"
                                     "  -h, --help                  Print this help and exit\n"
                                     "      --version               Print the version and exit\n"
                                     "      --seed N                Start the random generator from N, from 0 to\n"
                                     "                              4294967295, instead of the clock, to make the\n"
                                     "                              same lists again\n"
                                     "\n"
                                     "Every option in full, with an example: man horalog\n"
                                     "\n"
                                     "Qt's options:\n"
                                     "  Qt's own options, such as -style NAME, are passed to Qt.\n"
                                     "\n"
                                     "Exit status:\n"
                                     "  0 when the window is closed, and after --help or --version; 2 for a fault in\n"
                                     "  the options (one line on standard error, nothing on standard output), before\n"
                                     "  any window opens.\n");
// The version, then the copyright and the licence as GNU programs print theirs.
const QString kVersionText =
    QStringLiteral("horalog (Horalog) %1\n"
                   "Copyright (C) 2026 The Horalog developers.\n"
                   "License Apache-2.0: Apache License, Version 2.0 <https://www.apache.org/licenses/LICENSE-2.0>.\n"
                   "This is free software: you are free to change and redistribute it.\n"
                   "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QLatin1StringView(horalog::kVersion));

// One command line and the result expected of it. The toolkit and seed fields are compared only
// where run is true; the other cases leave them empty.
struct Case {
    QStringList arguments; // after the program's name
    bool run;
    int status;
    QString output;
    QString error;
    // Indices into the whole argument list, where 0 is the program's name, not into the arguments
    // field above.
    std::vector<int> toolkit; // with run
    // The default lets cases without a seed leave the field out, and tells no seed apart from the
    // seed 0.
    std::optional<std::uint32_t> seed = std::nullopt;
};

TEST(CommandLine, OwnOptionsEndTheProgramAndTheRestIsLeftToQt) {
    const auto unknown = [](const char *option) {
        return QStringLiteral("horalog: unknown option '%1' (see horalog --help)\n").arg(QString::fromUtf8(option));
    };
    const auto seedFault = [](const char *fault) {
        return QStringLiteral("horalog: --seed: %1; give a whole number from 0 to 4294967295 (as in --seed 42)\n")
            .arg(QString::fromUtf8(fault));
    };
    // For "-style fusion --seed 4294967295 x" the indices run from 0 to 5; 3 and 4 are the seed
    // and its value, so Qt gets 0, 1, 2 and 5. Arguments are taken in order: --help before --bogus
    // answers, --bogus before --help is a fault. A repeated --seed takes the last value, and
    // 4294967296 is one more than 32 bits hold.
    const Case cases[] = {
        {{}, true, 0, {}, {}, {0}},
        {{"--help"}, false, 0, kHelp, {}, {}},
        {{"--version"}, false, 0, kVersionText, {}, {}},
        {{"--help", "--bogus"}, false, 0, kHelp, {}, {}}, // the first option answers
        {{"--version", "--help"}, false, 0, kVersionText, {}, {}},
        {{"--bogus", "--help"}, false, 2, {}, unknown("--bogus"), {}},
        {{"--Help"}, false, 2, {}, unknown("--Help"), {}},
        {{"--help=yes"},
         false,
         2,
         {},
         QStringLiteral("horalog: --help takes no value; write it alone, as in --help\n"),
         {}},
        // -h is help, as in horalog-cli; other short arguments are Qt's.
        {{"-h"}, false, 0, kHelp, {}, {}},
        {{"-style", "fusion", "-h"}, false, 0, kHelp, {}, {}},
        {{"-hx"}, true, 0, {}, {}, {0, 1}},
        {{"-reverse"}, true, 0, {}, {}, {0, 1}},
        // Long names shortened as in horalog-cli.
        {{"--he"}, false, 0, kHelp, {}, {}},
        {{"--v"}, false, 0, kVersionText, {}, {}},
        {{"--s=5"}, true, 0, {}, {}, {0}, 5u},
        {{"--"}, false, 2, {}, unknown("--"), {}},
        {{"-style", "fusion"}, true, 0, {}, {}, {0, 1, 2}}, // Qt's, or refused once Qt has had them
        {{"-style", "fusion", "--version"}, false, 0, kVersionText, {}, {}},
        {{"file.txt"}, true, 0, {}, {}, {0, 1}},
        // The seed of the generator: its value is the program's, not Qt's.
        {{"--seed", "42"}, true, 0, {}, {}, {0}, 42u},
        {{"--seed=0"}, true, 0, {}, {}, {0}, 0u},
        {{"-style", "fusion", "--seed", "4294967295", "x"}, true, 0, {}, {}, {0, 1, 2, 5}, 4294967295u},
        {{"--seed", "1", "--seed", "2"}, true, 0, {}, {}, {0}, 2u},
        {{"--seed", "7", "--version"}, false, 0, kVersionText, {}, {}},
        {{"--seed", "4294967296"}, false, 2, {}, seedFault("4294967296 is out of range"), {}},
        {{"--seed", "-1"}, false, 2, {}, seedFault("-1 is below 0"), {}},
        {{"--seed="}, false, 2, {}, seedFault("'' is not a whole number"), {}},
        {{"--seed", "12 "}, false, 2, {}, seedFault("'12 ' is not a whole number"), {}},
        {{"--seed"}, false, 2, {}, QStringLiteral("horalog: --seed needs a value N, as in --seed 42\n"), {}},
        {{"--Seed", "1"}, false, 2, {}, unknown("--Seed"), {}},
    };
    for (const Case &c : cases) {
        // Names the failing command line, as the checks below do not print it themselves.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // The name goes in front because the reader expects a whole argument list; this is what
        // makes index 0 the program.
        const CommandLine result = ReadCommandLine(QStringList{QStringLiteral("horalog")} + c.arguments);
        EXPECT_EQ(result.run, c.run);
        EXPECT_EQ(result.exitStatus, c.status);
        EXPECT_EQ(result.standardOutput, c.output);
        EXPECT_EQ(result.standardError, c.error);
        if (c.run) {
            EXPECT_EQ(result.toolkitArguments, c.toolkit);
            EXPECT_EQ(result.seed, c.seed);
        }
    }
}

// The generator starts from the seed given, else from the clock as before.
TEST(CommandLine, SeedsTheGenerator) {
    // SeedRandom changes the state that RandSeed reads, which outlives this test; the guard is
    // declared first so that it covers each seeding below.
    EngineStateGuard seedRestored;
    SeedRandom(ReadCommandLine({QStringLiteral("horalog"), QStringLiteral("--seed"), QStringLiteral("123")}));
    EXPECT_EQ(RandSeed(), 123u);
    // The clock's value cannot be known beforehand, so it is read on both sides of the seeding and
    // the seed has to lie between the two.
    const std::uint32_t before = MillisecondsSinceMidnightUtc();
    SeedRandom(ReadCommandLine({QStringLiteral("horalog")}));
    const std::uint32_t after = MillisecondsSinceMidnightUtc();
    // The count starts again from 0 at midnight UTC: with 86,399,990 before and 5 after, no seed
    // could meet both bounds, so the check is skipped.
    if (after >= before) { // not across midnight
        EXPECT_GE(RandSeed(), before);
        EXPECT_LE(RandSeed(), after);
    }
}

TEST(CommandLine, WhatQtLeavesIsRefused) {
    // The program's name by itself means that Qt took everything, and the program may go on.
    EXPECT_TRUE(RefuseLeftArguments({QStringLiteral("horalog")}).run);
    // Only the first leftover is reported: x gets no mention. The leading dash makes it an unknown
    // option, while file.txt below is an unexpected argument.
    const CommandLine option =
        RefuseLeftArguments({QStringLiteral("horalog"), QStringLiteral("-bogus"), QStringLiteral("x")});
    EXPECT_FALSE(option.run);
    EXPECT_EQ(option.exitStatus, 2);
    EXPECT_EQ(option.standardError, QStringLiteral("horalog: unknown option '-bogus' (see horalog --help)\n"));
    const CommandLine argument = RefuseLeftArguments({QStringLiteral("horalog"), QStringLiteral("file.txt")});
    EXPECT_EQ(argument.exitStatus, 2);
    EXPECT_EQ(argument.standardError,
              QStringLiteral(
                  "horalog: unexpected argument 'file.txt'; every input is given by an option (see horalog --help)\n"));
    EXPECT_TRUE(argument.standardOutput.isEmpty());
}

TEST(CommandLine, ToolkitArgvKeepsQtsArgumentsAndTheEndMarker) {
    // Arrays rather than literals, since argv holds pointers to writable characters.
    char program[] = "horalog", style[] = "-style", fusion[] = "fusion";
    char *argv[] = {program, style, fusion, nullptr};
    CommandLine commandLine;
    // Leaves out index 1, so the result shows that arguments are picked by index and not copied as
    // a run from the start.
    commandLine.toolkitArguments = {0, 2};
    // Compares the pointers, not the texts: the new list must point at the very strings of argv.
    // The null at its end is needed because code that walks an argv stops there.
    EXPECT_EQ(ToolkitArgv(commandLine, argv), (std::vector<char *>{program, fusion, nullptr}));
    EXPECT_EQ(ArgumentList(3, argv), (QStringList{"horalog", "-style", "fusion"}));
}

struct ProgramRun {
    // Stays at -1 when the run did not finish, which matches neither 0 nor 2, so a program that
    // hangs fails the checks on its status.
    int status = -1;
    QString output;
    QString error;
};

// Runs the built program. Without a display: a program that tried to open a window would
// fail to start instead of answering.
ProgramRun RunProgram(const QStringList &arguments, const char *platform = "xcb",
                      const std::map<QString, QString> &language = {}) {
    // Starts from the real environment, so that the program still finds what it needs there, and
    // changes just the variables that matter.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(platform));
    // English, the texts compared, whatever language the machine's locale asks for.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Inserted last, so that a test's own LANGUAGE replaces the English set above.
    for (const auto &[name, value] : language)
        environment.insert(name, value);
    // Ten seconds at most: a program that opened a window and waited would otherwise hold up the
    // tests.
    const ProcessRun run =
        RunProcess(QStringLiteral(HORALOG_PROGRAM), arguments, environment, std::chrono::seconds(10));
    if (!run.finished)
        return {};
    // The program writes in the locale's encoding, so its bytes are decoded that way before they
    // are compared.
    return {run.exitCode, QString::fromLocal8Bit(run.out), QString::fromLocal8Bit(run.err)};
}

TEST(CommandLineProgram, AnswersWithoutOpeningAWindow) {
    // Both spellings must give the same text and nothing on standard error.
    for (const char *option : {"--help", "-h"}) {
        const ProgramRun help = RunProgram({QString::fromUtf8(option)});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.output, kHelp) << option;
        EXPECT_EQ(help.error, QString()) << option;
    }

    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, kVersionText);

    // A fault goes to standard error alone: standard output must stay empty, so that a script
    // reading it does not take a message for a result.
    const ProgramRun seed = RunProgram({QStringLiteral("--seed"), QStringLiteral("x")});
    EXPECT_EQ(seed.status, 2);
    EXPECT_EQ(seed.output, QString());
    EXPECT_EQ(
        seed.error,
        QStringLiteral("horalog: --seed: 'x' is not a whole number; give a whole number from 0 to 4294967295 (as in "
                       "--seed 42)\n"));

    const ProgramRun unknown = RunProgram({QStringLiteral("--bogus")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.output, QString());
    EXPECT_EQ(unknown.error, QStringLiteral("horalog: unknown option '--bogus' (see horalog --help)\n"));
}

// The window program chooses its language before it answers its command line.
TEST(CommandLineProgram, AnswersInTheLanguageTheLocaleAsksFor) {
    const QString english = QStringLiteral("horalog: unknown option '--bogus' (see horalog --help)\n");
    // LC_ALL and LC_MESSAGES come before LANG when they hold a value, so they are emptied to let
    // LANG decide whatever the machine sets. LANGUAGE then picks the translation within that
    // locale.
    const auto german = [](const char *language) {
        return std::map<QString, QString>{{QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")},
                                          {QStringLiteral("LC_ALL"), QString()},
                                          {QStringLiteral("LC_MESSAGES"), QString()},
                                          {QStringLiteral("LANGUAGE"), QString::fromUtf8(language)}};
    };
    const ProgramRun inGerman = RunProgram({QStringLiteral("--bogus")}, "xcb", german("de"));
    EXPECT_EQ(inGerman.status, 2);
    // The German wording is not pinned, only that it differs. An empty text would differ too, so
    // the status and the program's name at the start are checked as well.
    EXPECT_NE(inGerman.error, english);
    EXPECT_TRUE(inGerman.error.startsWith(QStringLiteral("horalog: "))) << inGerman.error.toStdString();
    // The locale is still German here: LANGUAGE=en must win over it, which shows that the
    // difference above came from the language chosen.
    const ProgramRun inEnglish = RunProgram({QStringLiteral("--bogus")}, "xcb", german("en"));
    EXPECT_EQ(inEnglish.status, 2);
    EXPECT_EQ(inEnglish.error, english);
}

// The offscreen platform is needed here: the refusal comes after Qt has started and taken its
// arguments, and with xcb and no display Qt would end the program first.
TEST(CommandLineProgram, RefusesWhatQtLeavesBeforeAnyWindow) {
    // Qt takes "-style fusion"; "file.txt" is left and refused before the window opens.
    const ProgramRun run =
        RunProgram({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("file.txt")}, "offscreen");
    EXPECT_EQ(run.status, 2);
    // Looks for the message within the text instead of comparing the whole, as Qt may write lines
    // of its own to standard error.
    EXPECT_TRUE(run.error.contains(QStringLiteral(
        "horalog: unexpected argument 'file.txt'; every input is given by an option (see horalog --help)\n")))
        << run.error.toStdString();
    EXPECT_EQ(run.output, QString());
}

// Where the descriptor fd of process pid leads, or empty while it is closed.
std::string DescriptorTarget(pid_t pid, int fd) {
    std::error_code error;
    // The form with an error code does not throw. A closed descriptor has no link under /proc, and
    // neither has a process that is gone, so both come back as an empty string.
    const auto target =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
    return error ? std::string() : target.string();
}

// Started with its standard descriptors closed (as `<&- >&- 2>&-` leaves them), the window
// program holds each with /dev/null, so that what Qt writes to standard error cannot reach a
// file the program opens later.
TEST(CommandLineProgram, ClosedStandardFilesAreHeld) {
    // Spawned directly because closing the descriptors has to happen in the child, after it is
    // created and before the program starts; this process keeps its own open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addclose(&actions, fd);
    // The strings are variables because posix_spawn takes pointers to writable characters; they
    // must live until the call has returned.
    std::string program = HORALOG_PROGRAM;
    std::string platform = "QT_QPA_PLATFORM=offscreen";
    std::vector<char *> environment{platform.data()};
    // An inherited QT_QPA_PLATFORM is left out: with two entries of one name, which of them the
    // program sees is not certain.
    for (char **variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("QT_QPA_PLATFORM=", 0) != 0)
            environment.push_back(*variable);
    // The list has to end with a null pointer, as posix_spawn is not told its length.
    environment.push_back(nullptr);
    char *argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    // Must stop the test on failure: pid would still be -1, and kill with -1 signals every process
    // the user may signal. The call returns its error number, 0 for success, rather than setting
    // errno.
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environment.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Standard output is held once main has begun; before that it is closed. Looked at for a
    // while at most: without the holding it never leads to /dev/null.
    std::string output;
    // At most 300 looks 100 milliseconds apart, about 30 seconds; the loop ends as soon as the
    // link is right.
    for (int tries = 0; tries < 300 && output != "/dev/null"; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        output = DescriptorTarget(pid, STDOUT_FILENO);
    }
    // Read while the process is alive, since its entries under /proc go away with it.
    const std::string input = DescriptorTarget(pid, STDIN_FILENO), error = DescriptorTarget(pid, STDERR_FILENO);
    ::kill(pid, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie until the tests end.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The checks wait until the child is gone, so that a failure here leaves no program running.
    EXPECT_EQ(output, "/dev/null");
    EXPECT_EQ(input, "/dev/null");
    EXPECT_EQ(error, "/dev/null");
}

} // namespace
