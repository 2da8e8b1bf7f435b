// SPDX-License-Identifier: Apache-2.0
// horalog-cli as a user runs it: the real program as a child process, its standard output,
// standard error and exit status; the settings file beside it; a reader that stops early;
// the last date; and memory that stays flat however many lines it writes.
#include "EngineSeams.h"
#include "ProcessRun.h"
#include "ScratchFiles.h"
#include "engine/program/Version.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QString kProgram = QStringLiteral(HORALOG_CLI_PATH);

using Outcome = ProcessRun;

// Runs the program (kProgram unless given) under the C locale.
Outcome RunCli(const QStringList &arguments, const QString &program = kProgram) {
    return RunProcess(program, arguments, CLocaleEnvironment(), std::chrono::minutes(2));
}

// The designed settings.
QString Designed() { return EmptySettingsFile(); }

QByteArray Line(const QString &text) { return (QStringLiteral("horalog-cli: ") + text + u'\n').toUtf8(); }

// A child started directly (posix_spawn), for what QProcess does not give: its standard
// output and error on descriptors of the test's choosing, SIGPIPE at its default (killing)
// disposition, and its resource usage when it ends. Every other descriptor the test opens is
// close-on-exec, so that the child holds no end of a pipe but the ones it is given.
class Child {
public:
    Child(const QStringList &arguments, int outFd, int errFd, int inFd = STDIN_FILENO) {
        std::vector<std::string> strings{kProgram.toStdString()};
        for (const QString &argument : arguments)
            strings.push_back(argument.toStdString());
        std::vector<char *> argv;
        for (std::string &s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (inFd != STDIN_FILENO)
            posix_spawn_file_actions_adddup2(&actions, inFd, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        started_ = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }

    bool Started() const { return started_; }

    // Waits up to timeout; a child still running then is killed and counts as not ended.
    bool Wait(std::chrono::seconds timeout = std::chrono::seconds(120)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            const pid_t ended = wait4(pid_, &status_, WNOHANG, &usage_);
            if (ended == pid_)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        kill(pid_, SIGKILL);
        wait4(pid_, &status_, 0, &usage_);
        return false;
    }

    bool ExitedWith(int code) const { return WIFEXITED(status_) && WEXITSTATUS(status_) == code; }
    bool Signalled() const { return WIFSIGNALED(status_); }
    long PeakRssKiB() const { return usage_.ru_maxrss; }

private:
    pid_t pid_ = -1;
    bool started_ = false;
    int status_ = 0;
    rusage usage_{};
};

QByteArray ReadAll(int fd) {
    QByteArray all;
    char chunk[65536];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        all.append(chunk, n);
    return all;
}

struct UsageCase {
    const char *name;
    QStringList arguments;
    const char *message;
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// A fault in the options is one line on standard error, status 2, and nothing on standard
// output, not even the lines the run would have made before it.
TEST_P(UsageErrors, OneLineOnStandardErrorAndNothingElse) {
    const UsageCase &c = GetParam();
    const Outcome outcome = RunCli(c.arguments);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, QByteArray());
    EXPECT_EQ(outcome.err, Line(QString::fromUtf8(c.message)));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrors,
    ::testing::Values(
        UsageCase{"UnknownOption", {"-n", "3", "--colour"}, "unknown option '--colour' (see horalog-cli --help)"},
        UsageCase{"MalformedValue",
                  {"--seed", "42x"},
                  "--seed: '42x' is not a whole number; give a whole number from 0 to 4294967295 (as in --seed 42)"},
        UsageCase{"MissingValue", {"--start"}, "--start needs a value DATE, as in --start 2050-01-03T01:22:10"},
        UsageCase{"OutOfRange",
                  {"--window", "8-24"},
                  "--window: 8-24 is out of range; give START-END, whole hours from 0 to 23 (as in --window 22-4)"},
        // An argument that holds a line break is quoted on the fault's one line.
        UsageCase{"LineBreakInAValue",
                  {"--start", "2050-01-01\nx"},
                  "--start: '2050-01-01\\nx' is not a date; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss "
                  "from 1900-01-01 to 9999-12-31 (as in --start 2050-01-03T01:22:10)"},
        UsageCase{"DateOutsideTheCalendar",
                  {"--start", "1899-12-31"},
                  "--start: 1899-12-31 is out of range; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss from "
                  "1900-01-01 to 9999-12-31 (as in --start 2050-01-03T01:22:10)"},
        UsageCase{"MinimumAboveMaximum",
                  {"--settings", Designed(), "--min", "121"},
                  "the minimum gap, 121 minutes from --min, is above the maximum gap, 120 minutes from the settings "
                  "file; give a minimum at most the maximum (as in --min 30 --max 120)"},
        // The lines to stamp must be readable before a line is written.
        UsageCase{"MissingStampFile",
                  {"--settings", Designed(), "--stamp", "/nonexistent/chat.txt"},
                  "--stamp: cannot read /nonexistent/chat.txt (No such file or directory); give a text file that can "
                  "be read, or - for standard input"},
        UsageCase{"StampFolder",
                  {"--settings", Designed(), "--stamp", "/"},
                  "--stamp: cannot read / (it is a folder); give a text file that can be read, or - for standard "
                  "input"},
        UsageCase{"StampWithCount",
                  {"--stamp", "--count", "3"},
                  "--stamp makes one stamp for each line it reads, so --count would change nothing; give one of the "
                  "two"},
        UsageCase{"MissingSettingsFile",
                  {"--settings", "/nonexistent/horalog.INI"},
                  "--settings: cannot read /nonexistent/horalog.INI (No such file or directory); give a settings "
                  "file that can be read"},
        UsageCase{"SettingsFolder",
                  {"--settings", "/"},
                  "--settings: cannot read / (it is a folder); give a settings file that can be read"},
        // The window's reader would take it for no file and give the defaults; named on
        // purpose, it is refused.
        UsageCase{"SettingsDevice",
                  {"--settings", "/dev/null"},
                  "--settings: cannot read /dev/null (it is not a regular file); give a settings file that can be "
                  "read"}),
    [](const ::testing::TestParamInfo<UsageCase> &info) { return std::string(info.param.name); });

TEST(Process, UnreadableSettingsFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("locked.INI"));
    PutFile(path, "[Settings]\nQty=3\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const Outcome outcome = RunCli({QStringLiteral("--settings"), path});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.out, QByteArray());
    EXPECT_EQ(outcome.err, Line(QStringLiteral("--settings: cannot read %1 (Permission denied); give a settings file "
                                               "that can be read")
                                    .arg(path)));
}

// A pipe named as the settings file is refused without being opened (opening it would wait
// for a writer), and so is a file past the size limit, without being read.
TEST(Process, SpecialAndHugeSettingsFilesAreRefused) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo.INI"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Outcome piped = RunCli({QStringLiteral("--settings"), fifo});
    EXPECT_EQ(piped.exitCode, 2);
    EXPECT_EQ(piped.out, QByteArray());
    EXPECT_EQ(piped.err, Line(QStringLiteral("--settings: cannot read %1 (it is not a regular file); give a settings "
                                             "file that can be read")
                                  .arg(fifo)));
    const QString huge = folder.filePath(QStringLiteral("huge.INI"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(16 * 1024 * 1024 + 1)); // sparse: no disk is spent on it
    file.close();
    const Outcome large = RunCli({QStringLiteral("--settings"), huge});
    EXPECT_EQ(large.exitCode, 2);
    EXPECT_EQ(large.out, QByteArray());
    EXPECT_EQ(large.err, Line(QStringLiteral("--settings: cannot read %1 (it holds more than 16777216 bytes); give a "
                                             "settings file that can be read")
                                  .arg(huge)));
}

TEST(Process, HelpAndVersionOnStandardOutput) {
    const Outcome help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: horalog-cli [OPTION]...\n")) << help.out.left(80).toStdString();
    EXPECT_TRUE(help.out.contains("\n  -n, --count N               Print N stamps"));
    EXPECT_EQ(help.err, QByteArray());
    const Outcome version = RunCli({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QByteArray("horalog-cli (Horalog) ") + horalog::kVersion + "\nCopyright (C) "))
        << version.out.toStdString();
    EXPECT_EQ(version.err, QByteArray());
}

// The program copied into a folder of its own, as an installed folder holds it.
class InstalledFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QFile::copy(kProgram, Program()));
    }
    QString Program() const { return folder_.filePath(QStringLiteral("horalog-cli")); }
    QString Settings() const { return folder_.filePath(QStringLiteral("horalog.INI")); }
    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder_;
};

// horalog.INI beside the program is the window's file, read by the window's rules; the
// program's own name with .INI is not looked at; nothing is written.
TEST_F(InstalledFolder, ReadsTheWindowsSettingsFileBesideIt) {
    const QByteArray settings = "[Settings]\r\nQty=3\r\nValidateHourRange=0\r\nMinBetween=60\r\nMaxBetween=60\r\n"
                                "[FormatTab]\r\nInFront=\"> \"\r\nAfter=\" <\"\r\n";
    PutFile(Settings(), settings);
    PutFile(folder_.filePath(QStringLiteral("horalog-cli.INI")), "[Settings]\nQty=5\n");
    const Outcome outcome =
        RunCli({QStringLiteral("--verbose"), QStringLiteral("--seed"), QStringLiteral("9")}, Program());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, QByteArray("> 01:00:00/01-01-50 <\n> 02:00:00/01-01-50 <\n> 03:00:00/01-01-50 <\n"));
    EXPECT_EQ(outcome.err, Line(QStringLiteral("settings from %1").arg(Settings())) +
                               Line(QStringLiteral("seed 9 (make the same lines again with --seed 9)")) +
                               Line(QStringLiteral("the last stamp is 2050-01-01T03:00:00 (continue after it with "
                                                   "--start 2050-01-01T03:00:00)")));
    EXPECT_EQ(FileBytes(Settings()), settings);
    EXPECT_EQ(Files(), (QStringList{"horalog-cli", "horalog-cli.INI", "horalog.INI"}));
}

// Without a file the designed settings hold, as on the window's first run, and none is made.
TEST_F(InstalledFolder, WithoutASettingsFileTheDesignedSettings) {
    const Outcome outcome = RunCli({QStringLiteral("--seed"), QStringLiteral("0")}, Program());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.err, QByteArray());
    const QList<QByteArray> lines = outcome.out.split('\n');
    ASSERT_EQ(lines.size(), 21); // the quantity 20, and what follows the last line break
    EXPECT_EQ(lines[0], QByteArray(">>>>>[comment]<<<<< - name (00:30:00/01-01-50)"));
    EXPECT_EQ(lines[20], QByteArray());
    EXPECT_EQ(Files(), QStringList{"horalog-cli"});
}

// A start date the parser rejects is told, and the designed start date stands in for it as
// in the window; every other setting of the file still counts.
TEST_F(InstalledFolder, StartDateTheParserRejects) {
    PutFile(Settings(), "[Settings]\nStartDate=13/45/2057\nQty=2\n[FormatTab]\nInFront=\"\"\n");
    const Outcome outcome = RunCli({QStringLiteral("--seed"), QStringLiteral("0")}, Program());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, QByteArray("00:30:00/01-01-50)\n01:02:49/01-01-50)\n"));
    EXPECT_EQ(
        outcome.err,
        Line(QStringLiteral("%1: '13/45/2057' is not a valid date; starting from 2050-01-01 instead").arg(Settings())));
    // With a start date of its own, the run does not need the file's.
    const Outcome started =
        RunCli({QStringLiteral("--seed"), QStringLiteral("0"), QStringLiteral("--start"), QStringLiteral("2060-05-05")},
               Program());
    EXPECT_EQ(started.exitCode, 0);
    EXPECT_EQ(started.out, QByteArray("00:30:00/05-05-60)\n01:02:49/05-05-60)\n"));
    EXPECT_EQ(started.err, QByteArray());
}

// Without --seed the clock seeds the run; --verbose tells the seed, and that seed makes the
// same lines again.
TEST(Process, ToldSeedMakesTheListAgain) {
    const QStringList arguments = {QStringLiteral("--settings"), Designed(), QStringLiteral("-n"), QStringLiteral("50"),
                                   QStringLiteral("--iso")};
    const Outcome first = RunCli(arguments + QStringList{QStringLiteral("--verbose")});
    ASSERT_EQ(first.exitCode, 0);
    const QList<QByteArray> told = first.err.split('\n');
    ASSERT_GE(told.size(), 2);
    ASSERT_TRUE(told[1].startsWith("horalog-cli: seed ")) << first.err.toStdString();
    const QByteArray seed = told[1].mid(18, told[1].indexOf(' ', 18) - 18);
    const Outcome again = RunCli(arguments + QStringList{QStringLiteral("--seed"), QString::fromLatin1(seed)});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.out.count('\n'), 50);
}

// --strftime makes the lines of --iso from the same seed when given the same form, and
// follows the settings' other inputs (the window, the gaps) as the patterns do.
TEST(Process, StrftimeLinesAreTheStampsOfTheRun) {
    const QStringList run = {QStringLiteral("--settings"), Designed(),           QStringLiteral("--seed"),
                             QStringLiteral("5"),          QStringLiteral("-n"), QStringLiteral("200")};
    const Outcome iso = RunCli(run + QStringList{QStringLiteral("--iso")});
    const Outcome strftime = RunCli(run + QStringList{QStringLiteral("--strftime"), QStringLiteral("%FT%T")});
    ASSERT_EQ(iso.exitCode, 0);
    EXPECT_EQ(strftime.exitCode, 0);
    EXPECT_EQ(strftime.err, QByteArray());
    EXPECT_EQ(strftime.out, iso.out);
    EXPECT_EQ(strftime.out.count('\n'), 200);
    EXPECT_TRUE(iso.out.startsWith("2050-01-01T00:44:07\n2050-01-01T01:30:17\n"));
    const Outcome named =
        RunCli({QStringLiteral("--settings"), Designed(), QStringLiteral("--seed"), QStringLiteral("5"),
                QStringLiteral("-n"), QStringLiteral("2"), QStringLiteral("--strftime"),
                QStringLiteral("%a %e %b %Y %l:%M %p, %s s since 1970 UTC")});
    // The stamps 2050-01-01T00:44:07 and 01:30:17 (as --iso gives them), as GNU date -u writes them.
    EXPECT_EQ(named.out, QByteArray("Sat  1 Jan 2050 12:44 AM, 2524610647 s since 1970 UTC\n"
                                    "Sat  1 Jan 2050  1:30 AM, 2524613417 s since 1970 UTC\n"));
}

// A settings file of the given content in a folder of its own, with a calendar beside it
// that closes Tuesday 4 January 2050.
QString SettingsWith(const QByteArray &content) {
    static QTemporaryDir folder;
    static int made = 0;
    const QString path = folder.filePath(QStringLiteral("horalog%1.INI").arg(++made));
    PutFile(path, content);
    PutFile(folder.filePath(QStringLiteral("holidays.ics")),
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Horalog tests//EN\r\nBEGIN:VEVENT\r\nUID:closed@test\r\n"
            "DTSTART;VALUE=DATE:20500104\r\nDTEND;VALUE=DATE:20500105\r\nSUMMARY:Closed\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n");
    return path;
}

struct ScheduledCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *out;
    const char *err; // the message without the program's name; empty for none
};

class ScheduledRuns : public ::testing::TestWithParam<ScheduledCase> {};

// Gaps of a fixed length, so that the stamps can be worked out by hand.
TEST_P(ScheduledRuns, LinesMessageAndStatus) {
    const ScheduledCase &c = GetParam();
    const Outcome outcome = RunCli(c.arguments);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.out, QByteArray(c.out));
    // {file}: the settings file, which the arguments name first.
    EXPECT_EQ(outcome.err,
              *c.err ? Line(QString::fromUtf8(c.err).replace(QStringLiteral("{file}"), c.arguments[1])) : QByteArray());
}

INSTANTIATE_TEST_SUITE_P(
    Schedule, ScheduledRuns,
    ::testing::Values(
        // The [Schedule] section with its calendar beside it: the lunch break is skipped, a stamp
        // that reaches 17:00 goes on over the closed Tuesday, and one that reaches 12:00 goes to 13:00.
        ScheduledCase{"FromTheSettingsFile",
                      {"--settings",
                       SettingsWith("[Settings]\nMinBetween=120\nMaxBetween=120\n[Schedule]\nEnabled=1\n"
                                    "Hours=09:00-12:00,13:00-17:00\nClosedFile=holidays.ics\n"),
                       "--iso", "--start", "2050-01-03", "-n", "5"},
                      0,
                      "2050-01-03T11:00:00\n2050-01-03T14:00:00\n2050-01-03T16:00:00\n2050-01-05T10:00:00\n"
                      "2050-01-05T13:00:00\n",
                      ""},
        ScheduledCase{"EndReached",
                      {"--settings", Designed(), "--iso", "--start", "2050-01-03", "--hours", "09:00-17:00", "--until",
                       "2050-01-04", "--min", "60", "--max", "60", "-n", "10"},
                      0,
                      "2050-01-03T10:00:00\n2050-01-03T11:00:00\n2050-01-03T12:00:00\n2050-01-03T13:00:00\n"
                      "2050-01-03T14:00:00\n2050-01-03T15:00:00\n2050-01-03T16:00:00\n",
                      "7 of 10 stamps made: the schedule ends at 2050-01-04"},
        ScheduledCase{"SpreadAtTheMaximum",
                      {"--settings", Designed(), "--iso", "--start", "2050-01-03", "--hours", "09:00-17:00", "--until",
                       "2050-01-04", "--spread", "-n", "3"},
                      0,
                      "2050-01-03T11:00:00\n2050-01-03T13:00:00\n2050-01-03T15:00:00\n",
                      ""},
        ScheduledCase{"SpreadThatDoesNotFit",
                      {"--settings", Designed(), "--iso", "--start", "2050-01-03", "--hours", "09:00-17:00", "--until",
                       "2050-01-08", "--spread", "-n", "100"},
                      2,
                      "",
                      "100 stamps with gaps of 30 to 120 minutes need from 50 h 30 min to 202 h of working time; from "
                      "2050-01-03 to 2050-01-08 there are 40 h: make at most 79 stamps, shorten the minimum gap, or "
                      "end later"},
        // Past the last date as without a schedule: the lines before it, the message, status 1.
        ScheduledCase{"LastDate",
                      {"--settings", Designed(), "--iso", "--start", "9999-12-31T15:00:00", "--hours", "09:00-17:00",
                       "--min", "60", "--max", "60", "-n", "5"},
                      1,
                      "9999-12-31T16:00:00\n",
                      "The stamps would pass 31 December 9999, the last date Horalog can show; pick an earlier start "
                      "date or fewer stamps."},
        ScheduledCase{"KeyThatCannotBeRead",
                      {"--settings", SettingsWith("[Schedule]\nDays=weekdays\n"), "--iso", "-n", "3"},
                      2,
                      "",
                      "{file}: [Schedule] Days: 'weekdays' is not a set of weekdays; give mon-fri, sun-thu, fri-mon, "
                      "mon,wed,fri, mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)"}),
    [](const ::testing::TestParamInfo<ScheduledCase> &info) { return std::string(info.param.name); });

// Stamps that would pass 31 December 9999: every line before it is printed (more than one
// buffer's worth), then the window's message, then status 1.
TEST(Process, LastDateEndsTheRunAfterItsLines) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    // Standard output and error into one pipe, so that their order shows.
    Child child({"--settings", Designed(), "--iso", "--no-window", "--min", "1440", "--max", "1440", "--start",
                 "9990-01-01", "-n", "1000000"},
                ends[1], ends[1]);
    ::close(ends[1]);
    ASSERT_TRUE(child.Started());
    const QByteArray all = ReadAll(ends[0]);
    ::close(ends[0]);
    ASSERT_TRUE(child.Wait());
    EXPECT_TRUE(child.ExitedWith(1));
    const QByteArray message = "horalog-cli: The stamps would pass 31 December 9999, the last date Horalog can show; "
                               "pick an earlier start date or fewer stamps.\n";
    ASSERT_TRUE(all.endsWith(message)) << all.right(200).toStdString();
    const QByteArray lines = all.left(all.size() - message.size());
    EXPECT_GT(lines.size(), 65536);
    EXPECT_TRUE(lines.startsWith("9990-01-02T00:00:00\n9990-01-03T00:00:00\n"));
    EXPECT_TRUE(lines.endsWith("9999-12-30T00:00:00\n9999-12-31T00:00:00\n"));
    // One line a day from 9990-01-02 to 9999-12-31.
    EXPECT_EQ(lines.count('\n'), 3651);
}

// A reader that stops early closes the pipe: the program ends at once, quietly and with
// status 0, although its count would never end, and although SIGPIPE would kill it.
TEST(Process, ClosedPipeEndsQuietly) {
    int out[2];
    int err[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(err, O_CLOEXEC), 0);
    Child child({"--settings", Designed(), "--min", "0", "--max", "0", "-n", "18446744073709551615"}, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    ASSERT_TRUE(child.Started());
    char first[64];
    EXPECT_GT(::read(out[0], first, sizeof first), 0);
    ::close(out[0]);
    EXPECT_TRUE(child.Wait(std::chrono::seconds(60))) << "still running after its reader left";
    EXPECT_FALSE(child.Signalled());
    EXPECT_TRUE(child.ExitedWith(0));
    EXPECT_EQ(ReadAll(err[0]), QByteArray());
    ::close(err[0]);
}

TEST(Process, FullOutputIsAFailure) {
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    int err[2];
    ASSERT_GE(full, 0);
    ASSERT_EQ(::pipe2(err, O_CLOEXEC), 0);
    Child child({"--settings", Designed(), "-n", "100000"}, full, err[1]);
    ::close(full);
    ::close(err[1]);
    ASSERT_TRUE(child.Started());
    const QByteArray told = ReadAll(err[0]);
    ::close(err[0]);
    ASSERT_TRUE(child.Wait());
    EXPECT_TRUE(child.ExitedWith(1));
    EXPECT_EQ(told, Line(QStringLiteral("cannot write to standard output: No space left on device")));
}

// The lines are streamed: a run of two million lines peaks at the memory of a run of a hundred
// thousand. Both are long enough to use what every long run holds once (the table of a day's
// seconds, some 700 KiB, which a run of ten does not build), so only what grows with the count
// tells them apart: a byte kept per line would add about 1.8 MiB; the margin is 1 MiB.
TEST(Process, MemoryDoesNotGrowWithTheCount) {
    const auto peak = [](const char *count) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        Child child({"--settings", Designed(), "--seed", "1", "-n", count}, null, STDERR_FILENO);
        ::close(null);
        EXPECT_TRUE(child.Started());
        EXPECT_TRUE(child.Wait());
        EXPECT_TRUE(child.ExitedWith(0));
        return child.PeakRssKiB();
    };
    const long small = peak("100000");
    const long large = peak("2000000");
    RecordProperty("PeakRssKiB100000", std::to_string(small));
    RecordProperty("PeakRssKiB2000000", std::to_string(large));
    EXPECT_GT(small, 0);
    EXPECT_LE(large, small + 1024) << "100,000 lines: " << small << " KiB, 2,000,000 lines: " << large << " KiB";
}

// Runs the program on arguments with standard input from inFd (the test's own when -1 is not
// given) and returns its standard output; the exit status goes to status.
QByteArray RunWithInput(const QStringList &arguments, int inFd, int *status) {
    int out[2];
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    Child child(arguments, out[1], null, inFd);
    ::close(out[1]);
    ::close(null);
    EXPECT_TRUE(child.Started());
    const QByteArray all = ReadAll(out[0]);
    ::close(out[0]);
    EXPECT_TRUE(child.Wait());
    *status = child.ExitedWith(0) ? 0 : child.ExitedWith(1) ? 1 : child.ExitedWith(2) ? 2 : -1;
    return all;
}

// --stamp puts in front of each line the stamps that -n makes for as many lines, from the same
// seed and settings, and the separator; the lines' bytes follow as they stand, blank lines,
// NUL bytes, invalid UTF-8 and CR LF included, and a last line without an ending keeps none.
// The file named, "-" and no name at all (both standard input) give the same.
TEST(Process, StampedLinesAreTheStampsOfACountRun) {
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("chat.txt"));
    const QList<QByteArray> lines = {"alice: hi\n", "\n",           QByteArray("bob: \xFF\xFE\0 bytes\r\n", 16),
                                     "\r\n",        "carol: é ☕\n", "last, without an ending"};
    PutFile(input, lines.join());
    const QStringList run = {QStringLiteral("--settings"),      Designed(),
                             QStringLiteral("--seed"),          QStringLiteral("8"),
                             QStringLiteral("--iso"),           QStringLiteral("--start"),
                             QStringLiteral("2050-03-01T09:00")};
    const Outcome counted = RunCli(run + QStringList{QStringLiteral("-n"), QString::number(lines.size())});
    ASSERT_EQ(counted.exitCode, 0);
    const QList<QByteArray> stamps = counted.out.split('\n');
    ASSERT_EQ(stamps.size(), lines.size() + 1);
    const auto expected = [&](const QByteArray &separator) {
        QByteArray all;
        for (qsizetype i = 0; i < lines.size(); ++i)
            all += stamps[i] + separator + lines[i];
        return all;
    };

    const Outcome named = RunCli(run + QStringList{QStringLiteral("--stamp"), input});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(named.err, QByteArray());
    EXPECT_EQ(named.out, expected(" "));
    for (const QStringList &fromStandardInput :
         {QStringList{QStringLiteral("--stamp"), QStringLiteral("-")}, QStringList{QStringLiteral("--stamp")}}) {
        SCOPED_TRACE(fromStandardInput.join(u' ').toStdString());
        const int in = ::open(QFile::encodeName(input).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(in, 0);
        int status = -1;
        const QByteArray out = RunWithInput(
            run + fromStandardInput + QStringList{QStringLiteral("--separator"), QStringLiteral(" | ")}, in, &status);
        ::close(in);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, expected(" | "));
    }
    // An empty input makes no stamp and no line.
    const QString empty = folder.filePath(QStringLiteral("empty.txt"));
    PutFile(empty, QByteArray());
    const Outcome none = RunCli(run + QStringList{QStringLiteral("--stamp"), empty, QStringLiteral("-v")});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, QByteArray());
}

// A line that never ends (/dev/zero) streams through in the memory of a short input: 64 MiB of
// it are read, then the reader leaves and the program ends quietly with status 0. A line held
// whole would add 64 MiB; the margin is 1 MiB.
TEST(Process, AnEndlessLineStreamsInBoundedMemoryUntilTheReaderLeaves) {
    QTemporaryDir folder;
    const QString shortInput = folder.filePath(QStringLiteral("short.txt"));
    PutFile(shortInput, "one\ntwo\n");
    const QStringList run = {QStringLiteral("--settings"), Designed(), QStringLiteral("--seed"), QStringLiteral("1"),
                             QStringLiteral("--stamp")};
    const auto peak = [&](const QString &input, qint64 readUpTo, QByteArray *start) {
        int out[2];
        EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
        int err[2];
        EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
        Child child(run + QStringList{input}, out[1], err[1]);
        ::close(out[1]);
        ::close(err[1]);
        EXPECT_TRUE(child.Started());
        qint64 read = 0;
        char chunk[65536];
        ssize_t n;
        while (read < readUpTo && (n = ::read(out[0], chunk, sizeof chunk)) > 0) {
            if (start->size() < 64)
                start->append(chunk, std::min<ssize_t>(n, 64));
            read += n;
        }
        ::close(out[0]);
        EXPECT_TRUE(child.Wait(std::chrono::seconds(60)));
        EXPECT_FALSE(child.Signalled());
        EXPECT_TRUE(child.ExitedWith(0));
        EXPECT_EQ(ReadAll(err[0]), QByteArray());
        ::close(err[0]);
        return child.PeakRssKiB();
    };
    QByteArray shortStart;
    const long small = peak(shortInput, std::numeric_limits<qint64>::max(), &shortStart);
    QByteArray endlessStart;
    const long endless = peak(QStringLiteral("/dev/zero"), qint64{64} << 20, &endlessStart);
    EXPECT_TRUE(shortStart.startsWith(">>>>>[comment]<<<<< - name (00:32:49/01-01-50) one\n"))
        << shortStart.toStdString();
    const QByteArray stamp = ">>>>>[comment]<<<<< - name (00:32:49/01-01-50) ";
    EXPECT_EQ(endlessStart, stamp + QByteArray(endlessStart.size() - stamp.size(), '\0'));
    RecordProperty("PeakRssKiBShort", std::to_string(small));
    RecordProperty("PeakRssKiBEndlessLine", std::to_string(endless));
    EXPECT_GT(small, 0);
    EXPECT_LE(endless, small + 1024) << "two lines: " << small << " KiB, an endless line: " << endless << " KiB";
}

// With a schedule: --spread spreads the stamps that -n and --spread make for as many lines,
// the lines counted first, from a file and from a pipe (which cannot be read twice); a
// schedule's end leaves the lines after it out, and says so.
TEST(Process, StampedLinesOnASchedule) {
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("four.txt"));
    const QList<QByteArray> lines = {"a\n", "\n", "c\r\n", "d"};
    PutFile(input, lines.join());
    const QStringList run = {QStringLiteral("--settings"),  Designed(),
                             QStringLiteral("--seed"),      QStringLiteral("1"),
                             QStringLiteral("--iso"),       QStringLiteral("--hours"),
                             QStringLiteral("09:00-17:00"), QStringLiteral("--start"),
                             QStringLiteral("2050-01-03")};
    const QStringList spread =
        run + QStringList{QStringLiteral("--until"), QStringLiteral("2050-01-04"), QStringLiteral("--spread")};
    const Outcome counted = RunCli(spread + QStringList{QStringLiteral("-n"), QStringLiteral("4")});
    ASSERT_EQ(counted.exitCode, 0);
    const QList<QByteArray> stamps = counted.out.split('\n');
    ASSERT_EQ(stamps.size(), 5);
    QByteArray expected;
    for (qsizetype i = 0; i < lines.size(); ++i)
        expected += stamps[i] + ' ' + lines[i];

    const Outcome named = RunCli(spread + QStringList{QStringLiteral("--stamp"), input});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_EQ(named.err, QByteArray());
    EXPECT_EQ(named.out, expected);
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ASSERT_EQ(::write(pipeEnds[1], lines.join().constData(), static_cast<std::size_t>(lines.join().size())),
              lines.join().size());
    ::close(pipeEnds[1]);
    int status = -1;
    EXPECT_EQ(RunWithInput(spread + QStringList{QStringLiteral("--stamp")}, pipeEnds[0], &status), expected);
    ::close(pipeEnds[0]);
    EXPECT_EQ(status, 0);

    // Gaps of 20 to 30 minutes from 16:00 to an end at 17:00: two lines get a stamp.
    const Outcome ended = RunCli(
        run + QStringList{QStringLiteral("--start"), QStringLiteral("2050-01-03T16:00"), QStringLiteral("--until"),
                          QStringLiteral("2050-01-03T17:00:00"), QStringLiteral("--min"), QStringLiteral("20"),
                          QStringLiteral("--max"), QStringLiteral("30"), QStringLiteral("--stamp"), input});
    EXPECT_EQ(ended.exitCode, 0);
    const QList<QByteArray> endedLines = ended.out.split('\n');
    ASSERT_EQ(endedLines.size(), 3);
    EXPECT_TRUE(endedLines[0].endsWith(" a") && endedLines[1].endsWith(' ') && endedLines[2].isEmpty())
        << ended.out.toStdString();
    EXPECT_EQ(ended.err, Line(QStringLiteral("2 lines stamped: the schedule ends at 2050-01-03T17:00:00, and the "
                                             "lines after them are left out")));
}

} // namespace
