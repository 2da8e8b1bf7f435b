// The window program's command line: its own options, the arguments left to Qt, the texts
// and exit statuses, read directly and from the real program.
#include "platform/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace horalog;

namespace {

const QString kHelp = QStringLiteral(
    "Usage: horalog [OPTION]...\n"
    "Opens the Horalog window, which makes lists of random date-time stamps in\n"
    "increasing order; the settings are kept in an .INI file beside the program.\n"
    "\n"
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Qt's own options, such as -style NAME, are passed to Qt.\n");
const QString kVersionText = QStringLiteral("Horalog 2.0\n");

struct Case {
    QStringList arguments; // after the program's name
    bool run;
    int status;
    QString output;
    QString error;
    std::vector<int> toolkit; // with run
};

TEST(CommandLine, OwnOptionsEndTheProgramAndTheRestIsLeftToQt) {
    const auto unknown = [](const char *option) {
        return QStringLiteral("horalog: unknown option '%1'; see horalog --help\n").arg(QString::fromUtf8(option));
    };
    const Case cases[] = {
        {{}, true, 0, {}, {}, {0}},
        {{"--help"}, false, 0, kHelp, {}, {}},
        {{"--version"}, false, 0, kVersionText, {}, {}},
        {{"--help", "--bogus"}, false, 0, kHelp, {}, {}}, // the first option answers
        {{"--version", "--help"}, false, 0, kVersionText, {}, {}},
        {{"--bogus", "--help"}, false, 2, {}, unknown("--bogus"), {}},
        {{"--Help"}, false, 2, {}, unknown("--Help"), {}},
        {{"--help=yes"}, false, 2, {}, unknown("--help=yes"), {}},
        {{"--"}, false, 2, {}, unknown("--"), {}},
        {{"-style", "fusion"}, true, 0, {}, {}, {0, 1, 2}}, // Qt's, or refused once Qt has had them
        {{"-style", "fusion", "--version"}, false, 0, kVersionText, {}, {}},
        {{"file.txt"}, true, 0, {}, {}, {0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine result = ReadCommandLine(QStringList{QStringLiteral("horalog")} + c.arguments);
        EXPECT_EQ(result.run, c.run);
        EXPECT_EQ(result.exitStatus, c.status);
        EXPECT_EQ(result.standardOutput, c.output);
        EXPECT_EQ(result.standardError, c.error);
        if (c.run) {
            EXPECT_EQ(result.toolkitArguments, c.toolkit);
        }
    }
}

TEST(CommandLine, WhatQtLeavesIsRefused) {
    EXPECT_TRUE(RefuseLeftArguments({QStringLiteral("horalog")}).run);
    const CommandLine option = RefuseLeftArguments({QStringLiteral("horalog"), QStringLiteral("-bogus"), QStringLiteral("x")});
    EXPECT_FALSE(option.run);
    EXPECT_EQ(option.exitStatus, 2);
    EXPECT_EQ(option.standardError, QStringLiteral("horalog: unknown option '-bogus'; see horalog --help\n"));
    const CommandLine argument = RefuseLeftArguments({QStringLiteral("horalog"), QStringLiteral("file.txt")});
    EXPECT_EQ(argument.exitStatus, 2);
    EXPECT_EQ(argument.standardError, QStringLiteral("horalog: unexpected argument 'file.txt'; see horalog --help\n"));
    EXPECT_TRUE(argument.standardOutput.isEmpty());
}

TEST(CommandLine, ToolkitArgvKeepsQtsArgumentsAndTheEndMarker) {
    char program[] = "horalog", style[] = "-style", fusion[] = "fusion";
    char *argv[] = {program, style, fusion, nullptr};
    CommandLine commandLine;
    commandLine.toolkitArguments = {0, 2};
    EXPECT_EQ(ToolkitArgv(commandLine, argv), (std::vector<char *>{program, fusion, nullptr}));
    EXPECT_EQ(ArgumentList(3, argv), (QStringList{"horalog", "-style", "fusion"}));
}

struct ProgramRun {
    int status = -1;
    QString output;
    QString error;
};

// Runs the built program. Without a display: a program that tried to open a window would
// fail to start instead of answering.
ProgramRun RunProgram(const QStringList &arguments, const char *platform = "xcb") {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromUtf8(platform));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HORALOG_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end";
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(CommandLineProgram, AnswersWithoutOpeningAWindow) {
    const ProgramRun help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, kHelp);
    EXPECT_EQ(help.error, QString());

    const ProgramRun version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, kVersionText);

    const ProgramRun unknown = RunProgram({QStringLiteral("--bogus")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.output, QString());
    EXPECT_EQ(unknown.error, QStringLiteral("horalog: unknown option '--bogus'; see horalog --help\n"));
}

TEST(CommandLineProgram, RefusesWhatQtLeavesBeforeAnyWindow) {
    // Qt takes "-style fusion"; "file.txt" is left and refused before the window opens.
    const ProgramRun run = RunProgram({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("file.txt")}, "offscreen");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.error.contains(QStringLiteral("horalog: unexpected argument 'file.txt'; see horalog --help\n")))
        << run.error.toStdString();
    EXPECT_EQ(run.output, QString());
}

} // namespace
