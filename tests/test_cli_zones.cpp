// SPDX-License-Identifier: Apache-2.0
// horalog-cli in a time zone, run as a child process: its lines read back by Python's
// zoneinfo (each line's offset must be the zone's for its instant, and the instants must
// increase), the zone from the settings file, the offsets of --start and --until, and the
// faults of a run that has no zone where it needs one.
#include "ProcessRun.h"
#include "ScratchFiles.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Tests start the command line program with a settings file and arguments, then check its exit
// status and what it prints. Parameterized tests feed two of the suites: one hands long runs to a
// Python script that works out the zone's readings independently, the other compares error texts
// to the letter. The remaining tests fix the gap by giving --min and --max the same value where
// they expect exact lines, so those can be worked out by hand around Berlin's clock changes in
// 2050. Runs that get --settings receive a freshly written file, which keeps them independent of
// each other.
const QString kProgram = QStringLiteral(HORALOG_CLI_PATH);

// Shared by the tests here so that program runs get the same environment and time limit; arguments
// pass through unchanged, and judging the exit status is left to the caller.
ProcessRun RunCli(const QStringList &arguments) {
    return RunProcess(kProgram, arguments, CLocaleEnvironment(), std::chrono::minutes(2));
}

// A settings file holding text, in a folder of its own.
QString SettingsFile(const QByteArray &text) {
    // The folder is static, so it is made on the first call, shared by later ones and removed when
    // the test program ends. The paths returned therefore stay valid for as long as a test needs
    // them.
    static QTemporaryDir folder;
    // Counted up before use, so the files are horalog1.INI, horalog2.INI and so on. A test that
    // asks for several files gets separate ones, and no call overwrites the file of another.
    static int made = 0;
    const QString path = folder.filePath(QStringLiteral("horalog%1.INI").arg(++made));
    PutFile(path, text);
    return path;
}

// Reads every line back with zoneinfo: the stamp with its offset as an instant, shown again
// in the zone must give the same clock reading and offset; the instants increase; the epoch
// seconds after a blank, when there, are the instant's. Prints "ok" and the count, or the
// first fault.
const char kReadBack[] = R"(
import sys
from datetime import datetime
from zoneinfo import ZoneInfo
zone = ZoneInfo(sys.argv[1])
last = None
count = 0
for line in open(sys.argv[2], encoding='utf-8'):
    fields = line.rstrip('\n').split(' ')
    stamp = datetime.fromisoformat(fields[0])
    shown = stamp.astimezone(zone)
    if shown.replace(tzinfo=None) != stamp.replace(tzinfo=None) or shown.utcoffset() != stamp.utcoffset():
        print('not the zone\'s reading:', fields[0], 'is', shown.isoformat()); sys.exit(1)
    if len(fields) > 1 and int(fields[1]) != int(stamp.timestamp()):
        print('epoch seconds', fields[1], 'are not', int(stamp.timestamp()), 'for', fields[0]); sys.exit(1)
    if len(fields) > 2 and fields[2] != shown.tzname():
        print('abbreviation', fields[2], 'is not', shown.tzname(), 'for', fields[0]); sys.exit(1)
    if last is not None and stamp <= last:
        print('the instants go back or stand at', fields[0]); sys.exit(1)
    last = stamp
    count += 1
print('ok', count)
)";

// The arguments follow --settings and --zone. Each case needs a --min of at least 1, because the
// script rejects two equal instants in a row. Cases with "%s %Z" in their format also have the
// epoch seconds and the abbreviation checked; the --iso cases print a single field, so only their
// reading, offset and order are.
struct ReadBackCase {
    const char *zone;
    std::vector<const char *> arguments;
};

class ReadBack : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBack, EveryLineIsTheZonesReadingOfItsInstant) {
    const ReadBackCase &c = GetParam();
    QStringList arguments = {QStringLiteral("--settings"), SettingsFile(QByteArray()), QStringLiteral("--zone"),
                             QString::fromLatin1(c.zone)};
    for (const char *argument : c.arguments)
        arguments << QString::fromUtf8(argument);
    const ProcessRun run = RunCli(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const int lines = static_cast<int>(run.out.count('\n'));
    // Guards against an empty success: for no output at all the script would print "ok 0", which
    // would match a count of 0 lines. The cases ask for 20000 stamps each.
    ASSERT_GT(lines, 1000);
    QTemporaryDir folder;
    const QString output = folder.filePath(QStringLiteral("lines.txt"));
    const QString script = folder.filePath(QStringLiteral("read_back.py"));
    PutFile(output, run.out);
    PutFile(script, QByteArray(kReadBack));
    // The script takes the zone first and the file of lines second. It needs zoneinfo, which is in
    // the standard library from Python 3.9 on; with an older one the import fails and the exit
    // status is not 0.
    const ProcessRun python =
        RunProcess(QStringLiteral("/usr/bin/python3"), {script, QString::fromLatin1(c.zone), output},
                   CLocaleEnvironment(), std::chrono::minutes(2));
    EXPECT_EQ(python.exitCode, 0) << python.err.toStdString();
    // The count must agree as well as the "ok". Python also reads a last line that lacks its line
    // feed, while the count above takes line feeds only, so an unfinished last line would give one
    // more here. trimmed() drops the line feed that print adds.
    EXPECT_EQ(python.out.trimmed().toStdString(), "ok " + std::to_string(lines));
}

// Years of changes of the clocks with short and long gaps, a window past midnight and one
// within a day, and a schedule; the fraction and the offset as a log writes them.
INSTANTIATE_TEST_SUITE_P(
    Zones, ReadBack,
    ::testing::Values(ReadBackCase{"Europe/Berlin",
                                   {"--strftime", "%Y-%m-%dT%H:%M:%S.%3N%:z %s %Z", "--window", "22-4", "--min", "1",
                                    "--max", "90", "--start", "2050-01-01", "-n", "20000", "--seed", "3"}},
                      ReadBackCase{"America/St_Johns",
                                   {"--iso", "--no-window", "--min", "20", "--max", "300", "--start", "2030-01-01",
                                    "-n", "20000", "--seed", "4"}},
                      ReadBackCase{"Australia/Lord_Howe",
                                   {"--strftime", "%FT%T%:z %s %Z", "--window", "1-3", "--min", "5", "--max", "200",
                                    "--start", "2040-01-01", "-n", "20000", "--seed", "5"}},
                      ReadBackCase{"America/New_York",
                                   {"--iso", "--days", "all", "--hours", "01:00-03:30", "--min", "1", "--max", "30",
                                    "--start", "2050-01-01", "-n", "20000", "--seed", "6"}}),
    [](const ::testing::TestParamInfo<ReadBackCase> &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so
        // America/St_Johns becomes America_St_Johns. The name comes from the zone alone, so a
        // second case for the same zone would clash with the first.
        std::string name = info.param.zone;
        for (char &c : name)
            if (c == '/')
                c = '_';
        return name;
    });

// One faulty run and the message it must give. Empty settings still produce a file, only one
// without content, so the fault then comes from the arguments alone.
struct FaultCase {
    const char *name;
    QByteArray settings;
    std::vector<const char *> arguments;
    const char *message; // {file} stands for the settings file's path
};

class ZoneFaults : public ::testing::TestWithParam<FaultCase> {};

// Nothing may reach standard output, so a script reading the lines never gets part of a run, and
// standard error must hold the message and one line feed, nothing more.
TEST_P(ZoneFaults, OneLineStatusTwoAndNoLines) {
    const FaultCase &c = GetParam();
    const QString settings = SettingsFile(c.settings);
    QStringList arguments = {QStringLiteral("--settings"), settings};
    for (const char *argument : c.arguments)
        arguments << QString::fromUtf8(argument);
    const ProcessRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QByteArray());
    QString expected = QStringLiteral("horalog-cli: ") + QString::fromUtf8(c.message) + u'\n';
    // The path differs from run to run, so it is put in only now. replace() changes the string in
    // place and leaves messages without {file} as they are.
    EXPECT_EQ(run.err, expected.replace(QStringLiteral("{file}"), settings).toUtf8());
}

// The same unknown zone is worded by where it came from: the option's message points to --zones,
// the file's names the path, section and key and also offers leaving the key empty.
INSTANTIATE_TEST_SUITE_P(
    Cli, ZoneFaults,
    ::testing::Values(
        FaultCase{"UnknownName",
                  {},
                  {"--zone", "Europe/Atlantis"},
                  "--zone: 'Europe/Atlantis' is not a time zone of the tz database; give a name that --zones lists "
                  "(as in --zone Europe/Berlin)"},
        FaultCase{"UnknownNameInTheFile",
                  "[Settings]\nTimeZone=Mars/Olympus\n",
                  {},
                  "{file}: [Settings] TimeZone: 'Mars/Olympus' is not a time zone of the tz database; give a name "
                  "that horalog-cli --zones lists, or leave it empty for none"},
        FaultCase{"UtcWithoutAZone",
                  {},
                  {"--utc"},
                  "--utc shows the instants of the stamps in UTC, and without a zone they have none; give --zone "
                  "too (as in --zone Europe/Berlin --utc)"},
        FaultCase{"OffsetWithoutAZone",
                  {},
                  {"--strftime", "%F %T%z"},
                  "--strftime: %z, %:z and %Z show the zone of a stamp, and these stamps carry no zone; give --zone "
                  "(as in --zone Europe/Berlin), or [Settings] TimeZone in the settings file"},
        FaultCase{"IsoWithAZoneAndAPattern",
                  {},
                  {"--zone", "UTC", "--iso", "--time-pattern", "hh:nn"},
                  "--iso with a zone writes the RFC 3339 stamp whole, so --time-pattern would change it; give "
                  "--strftime instead (as in --strftime '%Y-%m-%dT%H:%M:%S%:z')"}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// Uses EXPECT because GoogleTest's ASSERT macros work only in functions returning void. After a
// failed run the caller still gets the output, and its own comparison fails too.
QByteArray Out(const QStringList &arguments) {
    const ProcessRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run.out;
}

// From midnight in steps of exactly 50 minutes: 00:50, 01:40, then 02:30, which Berlin skips that
// night, so the third line reads 03:30+02:00. All three lie in the window 22-4, and equal bounds
// make a seed unnecessary.
TEST(CliZones, TheSettingsFilesZoneAndAnEmptyOne) {
    const QStringList run = {QStringLiteral("--iso"), QStringLiteral("--start"),  QStringLiteral("2050-03-27"),
                             QStringLiteral("--min"), QStringLiteral("50"),       QStringLiteral("--max"),
                             QStringLiteral("50"),    QStringLiteral("--window"), QStringLiteral("22-4"),
                             QStringLiteral("-n"),    QStringLiteral("3")};
    EXPECT_EQ(
        Out(QStringList{QStringLiteral("--settings"), SettingsFile("[Settings]\nTimeZone=Europe/Berlin\n")} + run),
        "2050-03-27T00:50:00+01:00\n2050-03-27T01:40:00+01:00\n2050-03-27T03:30:00+02:00\n")
        << "Berlin's clocks jump over 02:30";
    EXPECT_EQ(Out(QStringList{QStringLiteral("--settings"), SettingsFile("[Settings]\nTimeZone=\n")} + run),
              "2050-03-27T00:50:00\n2050-03-27T01:40:00\n2050-03-27T02:30:00\n")
        << "an empty TimeZone is none: the clock time as written";
    // The file names a zone that ends a run with status 2 when it is read, so a status of 0 here
    // shows that the option won. UTC has no clock change, so 02:30 stays.
    EXPECT_EQ(Out(QStringList{QStringLiteral("--settings"), SettingsFile("[Settings]\nTimeZone=Mars/Olympus\n"),
                              QStringLiteral("--zone"), QStringLiteral("UTC")} +
                  run),
              "2050-03-27T00:50:00+00:00\n2050-03-27T01:40:00+00:00\n2050-03-27T02:30:00+00:00\n")
        << "--zone takes the place of the file's TimeZone, which is then not read";
}

// The same seed must draw the same gaps with or without a zone, and the default line shows no
// offset, so the outputs can be compared byte for byte. Kathmandu, at +05:45, would expose
// arithmetic that counts on whole hours.
TEST(CliZones, AZoneOfOneOffsetMakesTheLinesOfTheRunWithoutOne) {
    const QStringList run = {QStringLiteral("--settings"), SettingsFile(QByteArray()), QStringLiteral("--seed"),
                             QStringLiteral("12"),         QStringLiteral("-n"),       QStringLiteral("5000")};
    const QByteArray unzoned = Out(run);
    EXPECT_EQ(Out(run + QStringList{QStringLiteral("--zone"), QStringLiteral("UTC")}), unzoned);
    EXPECT_EQ(Out(run + QStringList{QStringLiteral("--zone"), QStringLiteral("Asia/Kathmandu")}), unzoned);
}

// The start itself is not printed; the first stamp comes one gap later. --no-window keeps the
// valid hours from moving any of these night stamps.
TEST(CliZones, OffsetsNameInstantsOfTheStartAndTheEnd) {
    const QStringList run = {QStringLiteral("--settings"), SettingsFile(QByteArray()),
                             QStringLiteral("--zone"),     QStringLiteral("Europe/Berlin"),
                             QStringLiteral("--iso"),      QStringLiteral("--no-window"),
                             QStringLiteral("--min"),      QStringLiteral("20"),
                             QStringLiteral("--max"),      QStringLiteral("20")};
    // 02:30 is shown twice on 30 October 2050; +01:00 names the second time.
    EXPECT_EQ(Out(run + QStringList{QStringLiteral("--start"), QStringLiteral("2050-10-30T02:30:00+01:00"),
                                    QStringLiteral("-n"), QStringLiteral("2")}),
              "2050-10-30T02:50:00+01:00\n2050-10-30T03:10:00+01:00\n");
    // From the first 02:30, 20 minutes lead to 02:50+02:00. The next 20 pass the change at 03:00,
    // so the clock shows 02:10+01:00, earlier on its face but later as an instant.
    EXPECT_EQ(Out(run + QStringList{QStringLiteral("--start"), QStringLiteral("2050-10-30T02:30:00+02:00"),
                                    QStringLiteral("-n"), QStringLiteral("4")}),
              "2050-10-30T02:50:00+02:00\n2050-10-30T02:10:00+01:00\n2050-10-30T02:30:00+01:00\n"
              "2050-10-30T02:50:00+01:00\n");
    // An end given in UTC: 01:00Z is 02:00 CET, after the repeated hour's first pass.
    const ProcessRun ended = RunCli(run + QStringList{QStringLiteral("--start"), QStringLiteral("2050-10-30T02:00"),
                                                      QStringLiteral("--until"), QStringLiteral("2050-10-30T01:00Z"),
                                                      QStringLiteral("--days"), QStringLiteral("all"),
                                                      QStringLiteral("-n"), QStringLiteral("10")});
    // The start without an offset is taken as the first 02:00, at +02:00. The stamps are 02:20 and
    // 02:40; the third would fall exactly on the end, which is excluded. Making 2 of the 10 stamps
    // asked for still counts as success.
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_EQ(ended.out, "2050-10-30T02:20:00+02:00\n2050-10-30T02:40:00+02:00\n");
}

TEST(CliZones, ZonesListsTheNamesOneALine) {
    const ProcessRun run = RunCli({QStringLiteral("--zones")});
    EXPECT_EQ(run.exitCode, 0);
    // The split turns each line into an element, so contains() matches whole lines only: a name
    // with anything else beside it would not be found. A closing line feed adds one empty element
    // to the size.
    const QList<QByteArray> names = run.out.split('\n');
    EXPECT_TRUE(names.contains("Europe/Berlin"));
    EXPECT_TRUE(names.contains("America/St_Johns"));
    // Not a name from the tz database, but the list must offer it along with those that are.
    EXPECT_TRUE(names.contains("local"));
    EXPECT_GT(names.size(), 300);
}

} // namespace
