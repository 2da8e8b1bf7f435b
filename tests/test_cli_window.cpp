// SPDX-License-Identifier: Apache-2.0
// The window and horalog-cli make the same lines: the window started with --seed N, after
// Generates that make K stamps in a row ("Keep final timestamp" on), shows the lines that
// horalog-cli --seed N --count K prints from the same settings file.
#include "EngineSeams.h"
#include "ProcessRun.h"
#include "ProgramFolder.h"
#include "ScratchFiles.h"
#include "TestSeams.h"
#include "engine/io/ProgramPaths.h"
#include "commandline/CommandLine.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace horalog;

namespace {

struct SameLinesCase {
    const char *name;
    std::uint32_t seed;
    int generates;
    const char *settings;        // the settings file, UTF-8; empty for none
    const char *windowMessage;   // the box the window shows while it loads or generates, if any
    const char *closedFile = ""; // closed.txt beside the settings file, when not empty
    qsizetype count = 0;         // the stamps horalog-cli is asked for; 0: as many as the window made
};

class WindowAndCommandLine : public ::testing::TestWithParam<SameLinesCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The window started as "horalog --seed N" starts (its command line read and the generator
    // seeded by the calls of the program's entry), then Generate after Generate: every line
    // each one made.
    QStringList WindowLines(std::uint32_t seed, int generates) {
        const CommandLine commandLine =
            ReadCommandLine({QStringLiteral("horalog"), QStringLiteral("--seed"), QString::number(seed)});
        EXPECT_TRUE(commandLine.run);
        SeedRandom(commandLine);
        const std::unique_ptr<THoralog> window = CreateHoralogWindows();
        QStringList made;
        for (int i = 0; i < generates; ++i) {
            // With "Clear list when generating" the list holds this Generate's lines alone.
            const qsizetype kept = Menu(window).Clearlistwhengenerating1->isChecked() ? 0 : ListLines(*window).size();
            window->bGoClick();
            made += ListLines(*window).mid(kept);
        }
        return made;
    }

    // horalog-cli in the window's folder, on the file it finds there as the window does, under
    // the C locale (US English, as the tests' window).
    QStringList CommandLineLines(std::uint32_t seed, qsizetype count, QString *told) {
        const QString program = folder_.FilePath(QStringLiteral("horalog-cli"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(HORALOG_CLI_PATH), program));
        const ProcessRun run = RunProcess(
            program,
            {QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--count"), QString::number(count)},
            CLocaleEnvironment(), std::chrono::minutes(1));
        EXPECT_EQ(run.exitCode, 0);
        *told = QString::fromUtf8(run.err);
        EXPECT_TRUE(run.out.isEmpty() || run.out.endsWith('\n'));
        QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        lines.removeLast();
        return lines;
    }

    ProgramFolder folder_;
};

TEST_P(WindowAndCommandLine, SameLines) {
    const SameLinesCase &c = GetParam();
    SeamRecorder seams;
    if (*c.settings != '\0')
        PutFile(SettingsFilePath(), c.settings);
    if (*c.closedFile != '\0')
        PutFile(folder_.FilePath(QStringLiteral("closed.txt")), c.closedFile);
    const QStringList window = WindowLines(c.seed, c.generates);
    EXPECT_EQ(seams.messages, *c.windowMessage ? QStringList{QString::fromUtf8(c.windowMessage)} : QStringList());
    ASSERT_FALSE(window.isEmpty());
    QString told;
    const QStringList commandLine = CommandLineLines(c.seed, c.count ? c.count : window.size(), &told);
    EXPECT_EQ(commandLine, window);
    // Where the window shows the start date's fault or that the end came first, the command
    // line tells it.
    EXPECT_EQ(told.isEmpty(), *c.windowMessage == '\0') << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WindowAndCommandLine,
    ::testing::Values(
        SameLinesCase{"DesignedSettings", 42, 3, "", ""},
        // A diary: a day window, long gaps, names, the 12-hour clock, texts beyond ASCII.
        SameLinesCase{"Diary", 20240229, 4,
                      "[Settings]\n"
                      "StartDate=12/30/2099\nValidateHourRange=1\nValidStartHour=8\nValidEndHour=17\n"
                      "MinBetween=45\nMaxBetween=600\nQty=7\n"
                      // A missing key takes its default, so every option of a changed group is written.
                      "[DateFormatTab]\n"
                      "Day1=1\nMonth1=0\nYear1=0\nDay2=0\nMonth2=1\nYear2=0\nDay3=0\nMonth3=0\nYear3=1\n"
                      "Hyphen1=0\nSpace1=1\nHyphen2=0\nSpace2=1\n"
                      "Month2Digit=0\nMonthFull=1\nDay1Digit=1\nDay2Digit=0\nYear2Digit=0\nYear4Digit=1\n"
                      "DOWNotUsed=0\nDOWFull=1\n"
                      "[TimeFormatTab]\n"
                      "Hours1Digit=1\nHours2Digit=0\nTimeFormatAMPM=1\nTimeFormat24Hour=0\n"
                      "[FormatTab]\n"
                      "InFront=\"Tagebuch – ü ☕ 𝄞 \"\nFirstElement=1\nBetween=\" · \"\nLastElement=0\nAfter=\"\"\n",
                      ""},
        // No window, gaps of 0 or 1 minute (equal stamps in a row), military time, the list
        // cleared by every Generate, 100 stamps a Generate.
        SameLinesCase{"ClearedListMilitaryTime", 4294967295u, 3,
                      "[Settings]\r\nClearListWhenGenerating=1\r\nValidateHourRange=0\r\nMinBetween=0\r\n"
                      "MaxBetween=1\r\nQty=100\r\n"
                      "[TimeFormatTab]\r\nSecondsNone=1\r\nSeconds2Digit=0\r\nTimeFormat24Hour=0\r\n"
                      "TimeFormatMilitary=1\r\n"
                      "[FormatTab]\r\nInFront=\"\"\r\nFirstElement=2\r\nBetween=\"@\"\r\nLastElement=0\r\n",
                      ""},
        // Values beyond their bounds, brought within them by the same reading rules; a window
        // past midnight with the end hour at 0. One Generate, so "Keep final timestamp" off
        // restarts nothing.
        SameLinesCase{"ValuesBroughtWithinBounds", 7, 1,
                      "[Settings]\nKeepFinalTimeStamp=0\nQty=70000\nMinBetween=$1F4\nMaxBetween=300\n"
                      "ValidStartHour=23\nValidEndHour=0\n"
                      "[FormatTab]\nFirstElement=7\nLastElement=-3\nAfter=\" end\"\n",
                      ""},
        // A start date the parser rejects: the window shows it and starts from the designed
        // date; the command line tells it and does the same.
        SameLinesCase{"RejectedStartDate", 1, 2, "[Settings]\nStartDate=13/45/2057\nQty=5\n",
                      "'13/45/2057' is not a valid date."},
        // In Berlin across the night its clocks jump from 02:00 to 03:00, the window 22-4 taking
        // the change in: both programs read the zone from the file and make the same instants.
        SameLinesCase{"TimeZoneAcrossTheSpringChange", 99, 3,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=03/26/2050\nMinBetween=10\nMaxBetween=60\n"
                      "Qty=100\n[DateFormatTab]\nYear2Digit=0\nYear4Digit=1\n",
                      ""},
        // The autumn night in Berlin, the lines showing the zone's abbreviation after the time:
        // CEST up to 03:00, then the hour from 02:00 again in CET.
        SameLinesCase{"ZoneAbbreviationAcrossTheAutumnChange", 31, 3,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/29/2050\nValidateHourRange=0\n"
                      "MinBetween=5\nMaxBetween=40\nQty=40\n[TimeFormatTab]\nZoneShown=abbreviation\n",
                      ""},
        // Gaps of exactly 50 minutes from midnight: the first Generate ends on 02:20 of the hour
        // the clocks repeat, its second pass (+01:00), and the next carries on from that
        // instant as one run of eight does.
        SameLinesCase{"RepeatedHourCarriedOn", 1, 2,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/30/2050\nValidateHourRange=0\n"
                      "MinBetween=50\nMaxBetween=50\nQty=4\n[TimeFormatTab]\nZoneShown=offset\n",
                      ""}),
    [](const ::testing::TestParamInfo<SameLinesCase> &info) { return std::string(info.param.name); });

// The lines of RepeatedHourCarriedOn as worked by hand: a run that carries on from the second
// pass of 02:20 goes on to 03:10, never back to the first pass's 02:10.
TEST_F(WindowAndCommandLine, RepeatedHourCarriesOnFromTheSecondPass) {
    SeamRecorder seams;
    PutFile(SettingsFilePath(), "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/30/2050\nValidateHourRange=0\n"
                                "MinBetween=50\nMaxBetween=50\nQty=4\n[FormatTab]\nInFront=\nFirstElement=0\n"
                                "Between=\nLastElement=-1\nAfter=\n[TimeFormatTab]\nZoneShown=offset\n");
    EXPECT_EQ(WindowLines(1, 2), QStringList({QStringLiteral("00:50:00 +02:00"), QStringLiteral("01:40:00 +02:00"),
                                              QStringLiteral("02:30:00 +02:00"), QStringLiteral("02:20:00 +01:00"),
                                              QStringLiteral("03:10:00 +01:00"), QStringLiteral("04:00:00 +01:00"),
                                              QStringLiteral("04:50:00 +01:00"), QStringLiteral("05:40:00 +01:00")}));
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

// With a schedule the window and horalog-cli read the same [Schedule] section.
INSTANTIATE_TEST_SUITE_P(
    Schedules, WindowAndCommandLine,
    ::testing::Values(
        // Office hours with a lunch break, Thursday closed in the file and the next Monday by a
        // file beside it; three Generates carried on.
        SameLinesCase{"OfficeWeek", 17, 3,
                      "[Settings]\nStartDate=01/03/2050\nQty=20\nMinBetween=20\nMaxBetween=90\n"
                      "[Schedule]\nEnabled=1\nDays=mon-fri\nHours=09:00-12:00,13:00-17:30\nClosed=2050-01-06\n"
                      "ClosedFile=closed.txt\n",
                      "", "# holidays\n2050-01-10\n"},
        // A night shift whose Friday runs into Saturday and whose hours are the window's.
        SameLinesCase{"NightShiftFromTheValidHours", 5, 2,
                      "[Settings]\nStartDate=01/07/2050\nValidStartHour=22\nValidEndHour=6\nQty=30\n"
                      "[Schedule]\nEnabled=1\nDays=sun-thu\n",
                      ""},
        // 30 stamps spread over a fortnight's working time in one Generate.
        SameLinesCase{"Spread", 99, 1,
                      "[Settings]\nStartDate=03/01/2050\nQty=30\nMinBetween=30\nMaxBetween=600\n"
                      "[Schedule]\nEnabled=1\nDays=1111100\nHours=mon-thu 08:00-16:00; fri 08:00-12:00\n"
                      "Until=2050-03-15\nSpread=1\n",
                      ""},
        // The end comes first: both make the stamps before it and tell so. Hour gaps from
        // Monday 00:00: 10:00 to 16:00, Tuesday 09:00 (17:00 ends the range) to 11:00.
        SameLinesCase{"EndReached", 3, 1,
                      "[Settings]\nStartDate=01/03/2050\nQty=50\nMinBetween=60\nMaxBetween=60\n"
                      "[Schedule]\nEnabled=1\nHours=09:00-17:00\nUntil=2050-01-04T12:00:00\n",
                      "The schedule ends at 2050-01-04T12:00:00: this Generate made 10 of its 50 stamps.", "", 50},
        // The repeated hour carried on in working time as without a schedule (RepeatedHourCarriedOn).
        SameLinesCase{"RepeatedHourCarriedOnInWorkingTime", 1, 2,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/30/2050\nMinBetween=50\nMaxBetween=50\n"
                      "Qty=4\n[TimeFormatTab]\nZoneShown=offset\n[Schedule]\nEnabled=1\nDays=all\n"
                      "Hours=00:00-23:00\n",
                      ""},
        // An end with an offset names that instant in the zone: 02:30 of the second pass on
        // the autumn night, an hour after the first. Gaps of 20 minutes from 00:00 CEST make
        // 00:20 to 02:40 CEST (8), then 02:00 and 02:20 CET (2) before the end; without the
        // offset the end would be the first pass's 02:30, after 7.
        SameLinesCase{"ZonedEndWithAnOffset", 3, 1,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/30/2050\nQty=50\nMinBetween=20\n"
                      "MaxBetween=20\n[TimeFormatTab]\nZoneShown=offset\n"
                      "[Schedule]\nEnabled=1\nDays=all\nHours=00:00-23:00\nUntil=2050-10-30T02:30:00+01:00\n",
                      "The schedule ends at 2050-10-30T02:30:00: this Generate made 10 of its 50 stamps.", "", 50}),
    [](const ::testing::TestParamInfo<SameLinesCase> &info) { return std::string(info.param.name); });

// With a rhythm the window and horalog-cli read the same [Rhythm] section and draw the same gaps.
INSTANTIATE_TEST_SUITE_P(
    Rhythms, WindowAndCommandLine,
    ::testing::Values(
        // Exponential gaps counted in the window of valid hours, three Generates carried on.
        SameLinesCase{"ExponentialInTheWindow", 8, 3,
                      "[Settings]\nStartDate=01/03/2050\nQty=40\nValidStartHour=8\nValidEndHour=18\n"
                      "[Rhythm]\nGaps=exponential:45\n",
                      ""},
        // An office week with busy mornings and a quiet Friday.
        SameLinesCase{"BusyOfficeWeek", 23, 2,
                      "[Settings]\nStartDate=01/03/2050\nQty=60\nMinBetween=5\nMaxBetween=120\n"
                      "[Schedule]\nEnabled=1\nDays=mon-fri\nHours=09:00-12:00,13:00-17:00\n"
                      "[Rhythm]\nGaps=exponential:30\nBusy=mon-thu 09:00-11:00 x3; fri x0.5\n",
                      ""},
        SameLinesCase{"LogNormal", 5, 2,
                      "[Settings]\nValidateHourRange=0\nQty=50\nMinBetween=1\nMaxBetween=600\n"
                      "[Rhythm]\nGaps=lognormal:20:1.2\n",
                      ""},
        // In Berlin, busy nights across the one whose clocks jump from 02:00 to 03:00: the rates
        // and the hours on the zone's clock, three Generates carried on.
        SameLinesCase{"BusyNightsInBerlinAcrossTheSpringChange", 31, 3,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=03/26/2050\nQty=30\nMinBetween=2\n"
                      "MaxBetween=120\n[DateFormatTab]\nYear2Digit=0\nYear4Digit=1\n"
                      "[Schedule]\nEnabled=1\nDays=all\nHours=00:00-06:00\n"
                      "[Rhythm]\nGaps=exponential:30\nBusy=sun 01:00-05:00 x4\n",
                      ""},
        // Log-normal gaps in the window 22-4 over Berlin's autumn night, its hour 02:00-03:00
        // lived twice.
        SameLinesCase{"LogNormalInBerlinAcrossTheAutumnChange", 12, 2,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/29/2050\nQty=40\nMinBetween=2\n"
                      "MaxBetween=60\nValidStartHour=22\nValidEndHour=4\n[DateFormatTab]\nYear2Digit=0\n"
                      "Year4Digit=1\n[Rhythm]\nGaps=lognormal:20:1\n",
                      ""},
        // The repeated hour carried on by a rhythm's run as by the designed one
        // (RepeatedHourCarriedOn): gaps bounded to exactly 50 minutes end the first Generate on
        // the second pass of 02:20, and the next carries on from that instant.
        SameLinesCase{"RepeatedHourCarriedOnByARhythm", 1, 2,
                      "[Settings]\nTimeZone=Europe/Berlin\nStartDate=10/30/2050\nValidateHourRange=0\n"
                      "MinBetween=50\nMaxBetween=50\nQty=4\n[TimeFormatTab]\nZoneShown=offset\n"
                      "[Rhythm]\nGaps=exponential:50\n",
                      ""}),
    [](const ::testing::TestParamInfo<SameLinesCase> &info) { return std::string(info.param.name); });

// Stamp text in the window and horalog-cli --stamp stamp the same input into the same lines,
// from the same seed and settings file: with the designed settings, and with a window of
// hours, long gaps and names in the line; the input holds blank lines, texts beyond ASCII and
// more lines than the window's quantity.
TEST(WindowAndCommandLineStamp, SameStampedLines) {
    const char *const settingsFiles[] = {
        "",
        "[Settings]\nValidateHourRange=1\nValidStartHour=8\nValidEndHour=17\nMinBetween=45\nMaxBetween=600\n"
        "[DateFormatTab]\nMonth2Digit=0\nMonthFull=1\nDOWNotUsed=0\nDOWFull=1\n"
        "[FormatTab]\nInFront=\"« \"\nAfter=\" »\"\n",
    };
    QByteArray input;
    for (int i = 0; i < 130; ++i)
        input += i % 9 == 4 ? QByteArray("\n") : QStringLiteral("Zeile %1: Grüße ☕\n").arg(i).toUtf8();
    for (const char *settings : settingsFiles) {
        SCOPED_TRACE(settings);
        ProgramFolder folder;
        ASSERT_TRUE(folder.isValid());
        SeamRecorder seams;
        if (*settings != '\0')
            PutFile(SettingsFilePath(), settings);
        const std::uint32_t seed = 515;
        SeedRandom(ReadCommandLine({QStringLiteral("horalog"), QStringLiteral("--seed"), QString::number(seed)}));
        const std::unique_ptr<THoralog> window = CreateHoralogWindows();
        window->StampText(QString::fromUtf8(input));
        const QStringList windowLines = ListLines(*window);
        EXPECT_TRUE(seams.messages.isEmpty());
        ASSERT_EQ(windowLines.size(), 130);
        EXPECT_EQ(windowLines[0].startsWith(QStringLiteral("« ")), *settings != '\0'); // the file was read

        const QString program = folder.FilePath(QStringLiteral("horalog-cli"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(HORALOG_CLI_PATH), program));
        const QString inputFile = folder.FilePath(QStringLiteral("input.txt"));
        PutFile(inputFile, input);
        const ProcessRun run =
            RunProcess(program, {QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--stamp"), inputFile},
                       CLocaleEnvironment(), std::chrono::minutes(1));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QByteArray());
        QStringList commandLine = QString::fromUtf8(run.out).split(u'\n');
        ASSERT_EQ(commandLine.takeLast(), QString());
        EXPECT_EQ(commandLine, windowLines);
    }
}

} // namespace
