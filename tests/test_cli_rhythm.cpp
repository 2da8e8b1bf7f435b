// SPDX-License-Identifier: Apache-2.0
// horalog-cli's rhythm as a user runs it: --gaps, --busy and --explain, the settings file's
// [Rhythm] section under the options, the designed lines kept bit for bit without a rhythm,
// faults on one line with status 2, and a long run's hourly shares against --explain.
#include "ProcessRun.h"
#include "ScratchFiles.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

namespace {

// Runs the command-line program as a child process and compares its exit status, output and error
// text with what is expected. SettingsWith writes a settings file, its path goes in after
// --settings, and RunCli returns the finished run. The fault cases expect status 2 and one exact
// line. The designed-line and seed tests compare whole outputs of runs that share the seed and
// start from Fixed. The last test reads the weekly table of --explain and holds the counts of a
// long seeded run against it.
const QString kProgram = QStringLiteral(HORALOG_CLI_PATH);

// One place sets the environment and the two minutes for all runs, so outputs compared byte for
// byte come from the same conditions.
ProcessRun RunCli(const QStringList &arguments) {
    return RunProcess(kProgram, arguments, CLocaleEnvironment(), std::chrono::minutes(2));
}

// Takes the file's content and returns its path. The counter gives each call a new name,
// horalog1.INI, then horalog2.INI, so one expression can use several settings files without one
// overwriting another.
QString SettingsWith(const QByteArray &content) {
    // Static, because a local QTemporaryDir would delete the folder on return, before the program
    // could read the file.
    static QTemporaryDir folder;
    static int made = 0;
    const QString path = folder.filePath(QStringLiteral("horalog%1.INI").arg(++made));
    PutFile(path, content);
    return path;
}

// Builds the whole expected error output, prefix and final line feed included, so a plain equality
// also proves that nothing else was printed.
QByteArray Line(const QString &text) { return (QStringLiteral("horalog-cli: ") + text + u'\n').toUtf8(); }

// The seed and start are fixed so that two runs differ only through their settings or the options
// a caller appends. 2050-01-03 is a Monday.
QStringList Fixed(const QString &settings) {
    return {QStringLiteral("--settings"), settings,
            QStringLiteral("--iso"),      QStringLiteral("--seed"),
            QStringLiteral("5"),          QStringLiteral("--start"),
            QStringLiteral("2050-01-03"), QStringLiteral("-n"),
            QStringLiteral("200")};
}

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits or underscores.
struct FaultCase {
    const char *name;
    // The content of the file, not its path; empty text still gives the run a settings file, one
    // without keys.
    QByteArray settings;
    QStringList arguments;
    const char *message; // {file}: the settings file
};

class RhythmFaults : public ::testing::TestWithParam<FaultCase> {};

// The path is known only once the file is written, so {file} is filled in here; a message without
// it passes through unchanged.
TEST_P(RhythmFaults, OneLineStatusTwoNothingElse) {
    const FaultCase &c = GetParam();
    const QString settings = SettingsWith(c.settings);
    const ProcessRun outcome = RunCli(QStringList{QStringLiteral("--settings"), settings} + c.arguments);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 2);
    // Empty standard output shows that the fault was found before a stamp was written.
    EXPECT_EQ(outcome.out, QByteArray());
    EXPECT_EQ(outcome.err, Line(QString::fromUtf8(c.message).replace(QStringLiteral("{file}"), settings)));
}

// The expected text also fixes which input gets the blame. Busy=x2 in the file with --gaps
// lognormal:30:1 is reported against --gaps, while file rates beside the default uniform gaps are
// reported against the file's Busy key.
INSTANTIATE_TEST_SUITE_P(
    Rhythm, RhythmFaults,
    ::testing::Values(
        FaultCase{"MalformedGaps",
                  "",
                  {"--gaps", "poisson"},
                  "--gaps: 'poisson' is not a distribution of gaps; give uniform, exponential, exponential:MEAN or "
                  "lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8) (as in --gaps "
                  "exponential:45)"},
        FaultCase{"MalformedBusy",
                  "",
                  {"--gaps", "exponential", "--busy", "mon-fri 09:00-12:00 x300"},
                  "--busy: '09:00-12:00 x300': a rate is from 0.01 to 100 (as in --gaps exponential:30 --busy 'fri "
                  "x0.5')"},
        // Rates make a Poisson process busier: they need exponential gaps.
        FaultCase{"BusyWithoutExponential",
                  "",
                  {"--busy", "x2"},
                  "--busy: rates by hour of the week make a Poisson process busier or quieter, so they combine with "
                  "exponential gaps only, not with uniform; give --gaps exponential[:MEAN] too (as in --gaps "
                  "exponential:60 --busy 'mon-fri 09:00-12:00 x3, 13:00-17:00 x2; sat,sun x0.5')"},
        FaultCase{"GapsAgainstTheFilesRates",
                  "[Rhythm]\nGaps=exponential\nBusy=x2\n",
                  {"--gaps", "lognormal:30:1"},
                  "--gaps: rates by hour of the week make a Poisson process busier or quieter, so they combine with "
                  "exponential gaps only, not with lognormal:30:1, and [Rhythm] Busy in {file} gives rates; give "
                  "--gaps exponential[:MEAN]"},
        FaultCase{"SpreadWithARhythm",
                  "",
                  {"--gaps", "exponential", "--hours", "09:00-17:00", "--until", "2050-02-01", "--spread", "-n", "5"},
                  "--spread: spreading the stamps up to an end fixes the sum of their gaps, which the draws of a "
                  "rhythm cannot keep; give the rhythm (gaps other than uniform, rates) or the spread, not both"},
        FaultCase{"KeyThatCannotBeRead",
                  "[Rhythm]\nGaps=normal\n",
                  {"-n", "3"},
                  "{file}: [Rhythm] Gaps: 'normal' is not a distribution of gaps; give uniform, exponential, "
                  "exponential:MEAN or lognormal:MEDIAN:SIGMA, in minutes (exponential:45, lognormal:30:0.8)"},
        // The report is a steady week, which a zone's weeks of a change are not: by option or key.
        FaultCase{"ExplainInAZone",
                  "",
                  {"--explain", "--gaps", "exponential", "--zone", "Europe/Berlin"},
                  "--explain reports the steady week of a run on a clock that does not change, and in a time zone "
                  "the weeks of a change of the clocks differ from it; give --explain without --zone (and without "
                  "[Settings] TimeZone in {file})"},
        FaultCase{"ExplainInTheFilesZone",
                  "[Settings]\nTimeZone=UTC\n",
                  {"--explain"},
                  "--explain reports the steady week of a run on a clock that does not change, and in a time zone "
                  "the weeks of a change of the clocks differ from it; give --explain without --zone (and without "
                  "[Settings] TimeZone in {file})"},
        FaultCase{"FileRatesBesideUniformGaps",
                  "[Rhythm]\nBusy=mon 09:00-10:00 x3\n",
                  {"-n", "3"},
                  "{file}: [Rhythm] Busy: rates by hour of the week make a Poisson process busier or quieter, so they "
                  "combine with exponential gaps only, not with uniform; give Gaps=exponential too"}),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

TEST(CliRhythm, WithoutARhythmTheDesignedLinesBitForBit) {
    // With the window, and with a schedule: uniform given by option or key changes nothing.
    for (const QByteArray &base : {QByteArray("[Settings]\nValidateHourRange=1\nValidStartHour=8\nValidEndHour=17\n"),
                                   QByteArray("[Schedule]\nEnabled=1\nHours=09:00-12:00,13:00-17:00\n")}) {
        // The reference for this base; each comparison below writes the same base to a new file,
        // so only the added rhythm can change the output.
        const ProcessRun designed = RunCli(Fixed(SettingsWith(base)));
        // Two failed runs would both print nothing and compare equal, so the reference must first
        // succeed and hold its 200 lines.
        ASSERT_EQ(designed.exitCode, 0) << designed.err.toStdString();
        ASSERT_EQ(designed.out.count('\n'), 200);
        EXPECT_EQ(RunCli(Fixed(SettingsWith(base)) << QStringLiteral("--gaps") << QStringLiteral("uniform")).out,
                  designed.out);
        // An empty Busy has to count as no rates: rates beside uniform gaps are a fault, and the
        // output would then be empty.
        EXPECT_EQ(RunCli(Fixed(SettingsWith(base + "[Rhythm]\nGaps=uniform\nBusy=\n"))).out, designed.out);
        // The file's rhythm is overridden by the option.
        EXPECT_EQ(RunCli(Fixed(SettingsWith(base + "[Rhythm]\nGaps=exponential\n"))
                         << QStringLiteral("--gaps") << QStringLiteral("uniform"))
                      .out,
                  designed.out);
    }
}

TEST(CliRhythm, TheFilesRhythmIsTheOptionsAndASeedMakesItAgain) {
    const QByteArray base("[Settings]\nValidateHourRange=0\n");
    const QStringList rhythm{QStringLiteral("--gaps"), QStringLiteral("exponential:40"), QStringLiteral("--busy"),
                             QStringLiteral("mon-fri 09:00-12:00 x3; sat,sun x0.2")};
    const ProcessRun byOptions = RunCli(Fixed(SettingsWith(base)) + rhythm);
    ASSERT_EQ(byOptions.exitCode, 0) << byOptions.err.toStdString();
    EXPECT_EQ(byOptions.out.count('\n'), 200);
    // Guards the equalities below, which would also hold if the rhythm were ignored everywhere.
    EXPECT_NE(byOptions.out, RunCli(Fixed(SettingsWith(base))).out) << "the rhythm changes the lines";
    EXPECT_EQ(RunCli(Fixed(SettingsWith(base)) + rhythm).out, byOptions.out) << "the same seed, the same lines";
    const ProcessRun byFile = RunCli(
        Fixed(SettingsWith(base + "[Rhythm]\nGaps=exponential:40\nBusy=mon-fri 09:00-12:00 x3; sat,sun x0.2\n")));
    EXPECT_EQ(byFile.out, byOptions.out);
    // One key from the file, the other from an option.
    const ProcessRun mixed =
        RunCli(Fixed(SettingsWith(base + "[Rhythm]\nGaps=exponential:40\n"))
               << QStringLiteral("--busy") << QStringLiteral("mon-fri 09:00-12:00 x3; sat,sun x0.2"));
    // Fails if an option replaced the whole [Rhythm] section instead of its own key, since the
    // file's exponential:40 would be lost.
    EXPECT_EQ(mixed.out, byOptions.out);
}

// The table of --explain: 7 rows of 24 expected stamps a week, Monday first.
std::array<double, 168> ExplainedHours(const QByteArray &out) {
    // Indexed by row * 24 + hour with Monday as row 0, so Tuesday 09 is 1 * 24 + 9 = 33. Hours
    // that are not read stay 0.
    std::array<double, 168> hours{};
    int row = 0;
    for (const QByteArray &line : out.split('\n')) {
        static const char *days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
        // Only the next expected day is accepted, so other lines are skipped and a table out of
        // order ends with too few rows. The test of row comes first because days[7] would be past
        // the end.
        if (row < 7 && line.startsWith(days[row])) {
            // simplified() reduces the column padding to single spaces; without it, split would
            // yield empty cells and shift the hours.
            const QList<QByteArray> cells = line.mid(3).simplified().split(' ');
            // An EXPECT, as ASSERT needs a function returning void. The run goes on after a short
            // row, so the loop is bounded by the number of cells too.
            EXPECT_EQ(cells.size(), 24) << line.toStdString();
            for (int hour = 0; hour < 24 && hour < cells.size(); ++hour)
                hours[static_cast<std::size_t>(row * 24 + hour)] = cells[hour].toDouble();
            ++row;
        }
    }
    EXPECT_EQ(row, 7);
    return hours;
}

TEST(CliRhythm, ALongRunsHourlySharesAgreeWithExplain) {
    const QString settings = SettingsWith("");
    // Shared by the report and the long run, so both describe the same schedule and rhythm.
    const QStringList run{
        QStringLiteral("--settings"), settings,
        QStringLiteral("--start"),    QStringLiteral("2050-01-03"),
        QStringLiteral("--days"),     QStringLiteral("mon-sat"),
        QStringLiteral("--hours"),    QStringLiteral("08:00-12:00,13:00-18:00"),
        QStringLiteral("--min"),      QStringLiteral("3"),
        QStringLiteral("--max"),      QStringLiteral("90"),
        QStringLiteral("--gaps"),     QStringLiteral("exponential:20"),
        QStringLiteral("--busy"),     QStringLiteral("mon-fri 09:00-11:00 x4, 16:00-18:00 x0.3; sat x0.2")};
    const ProcessRun explained = RunCli(run + QStringList{QStringLiteral("--explain")});
    ASSERT_EQ(explained.exitCode, 0) << explained.err.toStdString();
    // 4 hours before the break and 5 after it make 9 a day, and 6 days give 54. The rates do not
    // enter this figure.
    EXPECT_TRUE(explained.out.startsWith("Working time: 54 h a week (the schedule's hours)\n"))
        << explained.out.toStdString();
    const std::array<double, 168> expected = ExplainedHours(explained.out);
    double perWeek = 0;
    for (const double hour : expected)
        perWeek += hour;
    // The sum is a divisor below.
    ASSERT_GT(perWeek, 0);

    constexpr int kStamps = 200000;
    // The format writes the weekday, 1 for Monday to 7 for Sunday, then the hour from 00 to 23, so
    // each stamp falls straight into a cell of the table.
    const ProcessRun stamps =
        RunCli(run + QStringList{QStringLiteral("--strftime"), QStringLiteral("%u %H"), QStringLiteral("--seed"),
                                 QStringLiteral("99"), QStringLiteral("-n"), QString::number(kStamps)});
    ASSERT_EQ(stamps.exitCode, 0) << stamps.err.toStdString();
    std::array<double, 168> seen{};
    for (const QByteArray &line : stamps.out.split('\n')) {
        // Skips the empty piece after the last line feed. A line "3 09" is Wednesday at 9 and
        // counts in cell (3 - 1) * 24 + 9 = 57.
        if (line.size() == 4)
            seen[static_cast<std::size_t>((line.left(1).toInt() - 1) * 24 + line.mid(2).toInt())] += 1;
    }
    // Both sides are divided by their totals, since the run covers many weeks and the table one.
    // The largest gap over all 168 hours decides, so closed hours must stay near zero as well.
    double worst = 0;
    for (std::size_t hour = 0; hour < seen.size(); ++hour)
        worst = std::max(worst, std::abs(seen[hour] / kStamps - expected[hour] / perWeek));
    // For independent stamps, a share of 0.05 among 200000 would scatter by about 0.0005, far
    // inside the limit. The fixed seed keeps the result the same from run to run.
    EXPECT_LT(worst, 0.01) << "within 1 percentage point";
    // Puts the measured difference in the test report even when the check passes, so a drift
    // towards the limit can be seen.
    RecordProperty("worst_hourly_share_difference", std::to_string(worst));
}

} // namespace
