// SPDX-License-Identifier: Apache-2.0
// horalog-cli's run in the same process: the options laid over the settings, the writer that
// gathers lines for standard output, and the stream of stamps with its stops.
#include "EngineSeams.h"
#include "HostileFiles.h"
#include "ScratchFiles.h"
#include "Stamps.h"
#include "cli/CliRun.h"
#include "ScratchFiles.h"
#include "engine/program/Errors.h"
#include "engine/format/FormatChoices.h"
#include "engine/settings/ProfileFile.h"
#include "engine/settings/SettingsFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

using namespace horalog;
using namespace horalog::cli;
using horalog::test::RunWithFileSizeLimit;

namespace {

// PlanRun gives back either a StampRun or a QString with the reason why there is none. The
// settings are moved off the designed ones first, so a plan that fell back on the defaults would
// fail here. The std::get<QString> in the message is evaluated only when the assertion fails, so
// it doesn't throw on a good plan.
TEST(PlanRun, WithoutOptionsIsTheSettingsFile) {
    SettingsValue settings = DefaultSettings();
    settings.quantity = 7;
    settings.startDate = Day(2099, 12, 30);
    // The designed date pattern starts with mm, as the next test shows. This choice turns it into
    // mmmm, which proves that the format comes from the settings handed in.
    ClickOption(settings.format, FormatOption::MonthFull);
    const auto planned = PlanRun(CliOptions{}, settings);
    ASSERT_TRUE(std::holds_alternative<StampRun>(planned)) << std::get<QString>(planned).toStdString();
    const StampRun &run = std::get<StampRun>(planned);
    EXPECT_EQ(run.inputs, settings.generator);
    EXPECT_EQ(run.format.datePattern.Text(), QStringLiteral(R"(mmmm"-"dd"-"yy)"));
    EXPECT_EQ(run.format.timePattern.Text(), QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(run.format.line, settings.format.line);
    EXPECT_EQ(run.start, Day(2099, 12, 30));
    EXPECT_EQ(run.count, 7u);
    EXPECT_FALSE(run.crlf);
}

TEST(PlanRun, OptionsReplaceSingleInputs) {
    CliOptions options;
    options.count = 100000;
    options.start = Day(1900, 1, 1) + 0.5;
    // Zero here and false below are given values, not missing ones. A plan that tested the options
    // for truth instead of presence would keep the file's values.
    options.minBetween = 0;
    options.maxBetween = 1440;
    options.validateHourRange = false;
    options.validStartHour = 8;
    options.validEndHour = 17;
    options.timePattern = QStringLiteral("h:nn ampm");
    options.inFront = QString();
    options.firstElement = kDateElement;
    options.lastElement = kTimeElement;
    options.crlf = true;
    const StampRun run = std::get<StampRun>(PlanRun(options, DefaultSettings()));
    EXPECT_EQ(run.count, 100000u);
    EXPECT_EQ(run.start, Day(1900, 1, 1) + 0.5);
    EXPECT_EQ(run.inputs.minBetween, 0);
    EXPECT_EQ(run.inputs.maxBetween, 1440);
    EXPECT_FALSE(run.inputs.validateHourRange);
    EXPECT_EQ(run.inputs.validStartHour, 8);
    EXPECT_EQ(run.inputs.validEndHour, 17);
    EXPECT_EQ(run.format.datePattern.Text(), QStringLiteral(R"(mm"-"dd"-"yy)"));
    // Only the time pattern was given, so the date keeps the designed one. 0.75 of a day is 18:00,
    // so the line is made of 08-09-50, the designed slash, 6:00 PM and the designed closing
    // bracket. It starts right at the date because the designed text in front was replaced.
    EXPECT_EQ(run.format.Line(Day(2050, 8, 9) + 0.75), QStringLiteral("08-09-50/6:00 PM)"));
    EXPECT_TRUE(run.crlf);
}

// The preset replaces the whole format; the format options then apply on top of it.
TEST(PlanRun, IsoPresetThenFormatOptions) {
    CliOptions options;
    options.iso = true;
    const TDateTime stamp = Day(2050, 1, 1) + 0.5;
    EXPECT_EQ(std::get<StampRun>(PlanRun(options, DefaultSettings())).format.Line(stamp),
              QStringLiteral("2050-01-01T12:00:00"));
    options.between = QStringLiteral(" ");
    options.lastElement = kNeitherElement;
    options.after = QStringLiteral("|");
    EXPECT_EQ(std::get<StampRun>(PlanRun(options, DefaultSettings())).format.Line(stamp),
              QStringLiteral("2050-01-01 |"));
}

// One pair of gaps from the settings file with the options laid over it. An option that is nullopt
// was not given, so the file's value on that side stands. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct GapCase {
    const char *name;
    std::int16_t fileMin, fileMax;
    std::optional<std::int16_t> min, max;
    const char *message; // empty when the gaps are taken
};

class Gaps : public ::testing::TestWithParam<GapCase> {};

// The gaps are compared after the options are laid over the file, so a fault can come from one
// side of each. With 30 to 120 in the file and only --max 20 given, the minimum stays 30 and the
// plan is refused.
TEST_P(Gaps, MinimumAtMostMaximum) {
    const GapCase &c = GetParam();
    SettingsValue settings = DefaultSettings();
    settings.generator.minBetween = c.fileMin;
    settings.generator.maxBetween = c.fileMax;
    CliOptions options;
    options.minBetween = c.min;
    options.maxBetween = c.max;
    const auto planned = PlanRun(options, settings);
    if (*c.message == '\0') {
        ASSERT_TRUE(std::holds_alternative<StampRun>(planned));
        // The expected gap is the option where there is one and the file's value otherwise, for
        // each side on its own.
        EXPECT_EQ(std::get<StampRun>(planned).inputs.minBetween, c.min.value_or(c.fileMin));
        EXPECT_EQ(std::get<StampRun>(planned).inputs.maxBetween, c.max.value_or(c.fileMax));
    } else {
        ASSERT_TRUE(std::holds_alternative<QString>(planned));
        // The whole sentence is compared, including where each gap came from, so a change of
        // wording in PlanRun must be made in the table below too.
        EXPECT_EQ(std::get<QString>(planned), QString::fromUtf8(c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, Gaps,
    ::testing::Values(
        GapCase{"Equal", 30, 120, 90, 90, ""}, GapCase{"MinimumUpToTheFilesMaximum", 30, 120, 120, std::nullopt, ""},
        GapCase{"MaximumDownToTheFilesMinimum", 30, 120, std::nullopt, 30, ""},
        GapCase{"MinimumBeyondTheSpinnersHundred", 30, 1440, 1000, std::nullopt, ""},
        GapCase{"MaximumBelowTheFilesMinimum", 30, 120, std::nullopt, 20,
                "the minimum gap, 30 minutes from the settings file, is above the maximum gap, 20 minutes from "
                "--max; give a minimum at most the maximum (as in --min 30 --max 120)"},
        GapCase{"MinimumAboveTheFilesMaximum", 30, 120, 200, std::nullopt,
                "the minimum gap, 200 minutes from --min, is above the maximum gap, 120 minutes from the settings "
                "file; give a minimum at most the maximum (as in --min 30 --max 120)"},
        GapCase{"BothGiven", 30, 120, 101, 100,
                "the minimum gap, 101 minutes from --min, is above the maximum gap, 100 minutes from --max; give a "
                "minimum at most the maximum (as in --min 30 --max 120)"}),
    [](const ::testing::TestParamInfo<GapCase> &info) { return std::string(info.param.name); });

// ---- The schedule of a run ----------------------------------------------------------------

// A settings file's [Schedule] section and the schedule's options, laid over a run.
struct ScheduleCase {
    const char *name;
    QByteArray settings;   // the settings file, in a folder of its own ({dir})
    QStringList arguments; // {dir} stands for the folder
    const char *expected;  // "off", the fault, or "days | hours | closed | until | spread"
};

// An all-day event ends on the day before its DTEND, so only the 25th is closed. The rule has no
// end of its own, so the schedule must set one. With an end on 2052-06-01 the years 2050 and 2051
// count; without an end, a start on 2050-01-03 gives ten years, 2050 to 2059.
QByteArray ChristmasEveryYear() {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Horalog tests//EN\r\nBEGIN:VEVENT\r\nUID:christmas@test\r\n"
           "DTSTART;VALUE=DATE:20501225\r\nDTEND;VALUE=DATE:20501226\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Christmas\r\n"
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

const std::vector<ScheduleCase> &ScheduleCases() {
    static const std::vector<ScheduleCase> cases = {
        {"NoSectionNoOption", "", {}, "off"},
        {"SectionOff", "[Schedule]\nEnabled=0\nDays=sun-thu\n", {}, "off"},
        // The designed window, 22 to 4, gives the hours that no one gives.
        {"SectionOnWindowHours", "[Schedule]\nEnabled=1\n", {}, "1111100 | 22:00-04:00 |  | none | no spread"},
        {"AnOptionTurnsItOn", "", {"--days", "sat-sun"}, "0000011 | 22:00-04:00 |  | none | no spread"},
        {"NoWindowWholeDays",
         "",
         {"--no-window", "--until", "2050-02-01"},
         "1111100 | 00:00-24:00 |  | 2050-02-01 | no spread"},
        // The option takes the place of its key; the other keys stand, and Enabled is not needed.
        {"OptionInThePlaceOfItsKey",
         "[Schedule]\nDays=mon-wed\nHours=09:00-17:00\nClosed=2050-01-05\nUntil=2050-03-01\nSpread=1\n",
         {"--hours", "08:00-12:00"},
         "1110000 | 08:00-12:00 | 2050-01-05 | 2050-03-01 | spread"},
        // --closed takes the place of Closed and ClosedFile: the missing file is not even read.
        {"ClosedInThePlaceOfBothKeys",
         "[Schedule]\nEnabled=1\nClosed=2050-01-05\nClosedFile=none.txt\n",
         {"--closed", "2050-01-06"},
         "1111100 | 22:00-04:00 | 2050-01-06 | none | no spread"},
        {"ClosedFileBesideTheSettingsAddedToClosed",
         "[Schedule]\nEnabled=1\nClosed=2050-01-05\nClosedFile=days.txt\n",
         {},
         "1111100 | 22:00-04:00 | 2050-01-05,2050-01-07 | none | no spread"},
        // Every --closed counts; the calendar's yearly event is followed up to the end.
        {"EveryClosedOption",
         "",
         {"--closed", "@{dir}/days.txt", "--closed", "2050-01-10", "--closed", "@{dir}/christmas.ics", "--start",
          "2050-01-03", "--until", "2052-06-01"},
         "1111100 | 22:00-04:00 | 2050-01-07,2050-01-10,2050-12-25,2051-12-25 | 2052-06-01 | no spread"},
        {"CalendarWithoutAnEndTenYears",
         "",
         {"--closed", "@{dir}/christmas.ics", "--start", "2050-01-03"},
         "1111100 | 22:00-04:00 | 2050-12-25,2051-12-25,2052-12-25,2053-12-25,2054-12-25,2055-12-25,2056-12-25,"
         "2057-12-25,2058-12-25,2059-12-25 | none | no spread"},
        // A key that cannot be read stops the run, whether the schedule is on or not.
        {"KeyUnreadable",
         "[Schedule]\nEnabled=yes\n",
         {},
         "{dir}/horalog.INI: [Schedule] Enabled: 'yes' is not 0 or 1"},
        {"KeyUnreadableWhileOff",
         "[Schedule]\nEnabled=0\nUntil=soon\n",
         {},
         "{dir}/horalog.INI: [Schedule] Until: 'soon' is not a date nor a stamp; give yyyy-mm-dd, "
         "yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss"},
        {"SpreadWithoutAnEnd",
         "",
         {"--spread"},
         "--spread: the stamps are spread up to an end; give --until too (as in --spread --until 2050-04-01 -n 60)"},
        {"UntilNotAfterTheStart",
         "",
         {"--start", "2050-01-03T10:00", "--until", "2050-01-03"},
         "--until: 2050-01-03 is not after the start, 2050-01-03T10:00:00; give an end after it"},
        {"UntilKeyNotAfterTheStart",
         "[Schedule]\nUntil=2050-01-01\n",
         {"--days", "mon"},
         "{dir}/horalog.INI: [Schedule] Until: 2050-01-01 is not after the start, 2050-01-01; give an end after it"},
        {"WindowBesideTheHoursKey",
         "[Schedule]\nEnabled=1\nHours=09:00-17:00\n",
         {"--window", "8-16"},
         "--window would change nothing: the working hours come from [Schedule] Hours in {dir}/horalog.INI; give "
         "them with --hours instead"},
        {"ClosedFileMissing", "", {"--closed", "@{dir}/none.txt"}, "--closed: '{dir}/none.txt': there is no such file"},
        {"ClosedFileKeyMissing",
         "[Schedule]\nEnabled=1\nClosedFile=none.txt\n",
         {},
         "{dir}/horalog.INI: [Schedule] ClosedFile: '{dir}/none.txt': there is no such file"},
        {"NoWorkingTime",
         "",
         {"--days", "sat-sun", "--hours", "mon-fri 09:00-17:00"},
         "the schedule has no working time: no working day has hours; give working days with hours that are not all "
         "closed (--days, --hours, --closed)"},
    };
    return cases;
}

class PlannedSchedule : public ::testing::TestWithParam<ScheduleCase> {};

// Runs the steps from command line to schedule: parse the arguments, plan the run from the file,
// then plan the schedule onto that run. The outcome is turned into a single text, so that
// schedules, "off" and faults can share one table.
TEST_P(PlannedSchedule, FromTheFileAndTheOptions) {
    const ScheduleCase &c = GetParam();
    QTemporaryDir dir;
    // QString's replace changes the string it is called on, so a copy is made and the table's text
    // stays as it is for later runs.
    const auto inDir = [&](const QString &text) { return QString(text).replace(QStringLiteral("{dir}"), dir.path()); };
    // The line with # is a remark in the list of days, so this file adds just 2050-01-07. It
    // exists in each case; cases about a missing file ask for none.txt.
    PutFile(dir.filePath(QStringLiteral("days.txt")), "# a bridge day\n2050-01-07\n");
    PutFile(dir.filePath(QStringLiteral("christmas.ics")), ChristmasEveryYear());
    const QString path = dir.filePath(QStringLiteral("horalog.INI"));
    PutFile(path, c.settings);
    QStringList arguments;
    for (const QString &argument : c.arguments)
        arguments << inDir(argument);
    const ParsedArguments parsed = ParseArguments(arguments);
    // The faults in the table are expected from PlanSchedule, not from parsing. Even an option
    // naming a missing file must get past this point.
    ASSERT_EQ(parsed.error, QString());

    const ProfileFile file(path);
    // The run is not const because PlanSchedule adds the schedule to it. It must be planned first,
    // since the schedule's end is checked against the start of the run.
    StampRun run = std::get<StampRun>(PlanRun(parsed.options, LoadSettingsFile(file).value));
    // An empty result means no fault, and run.schedule then tells whether a schedule is on. The
    // path is passed along so that a fault in a key can name the file it stands in.
    const QString fault = PlanSchedule(parsed.options, ReadScheduleSettings(file), path, run);
    QString planned = fault;
    if (fault.isEmpty() && !run.schedule)
        planned = QStringLiteral("off");
    else if (fault.isEmpty())
        planned = QStringList{DaysMaskText(run.schedule->days), HoursText(run.schedule->hours),
                              ClosedDatesText(run.schedule->closed),
                              run.schedule->until ? UntilText(*run.schedule->until) : QStringLiteral("none"),
                              run.schedule->spread ? QStringLiteral("spread") : QStringLiteral("no spread")}
                      .join(QStringLiteral(" | "));
    EXPECT_EQ(planned, inDir(QString::fromUtf8(c.expected)));
    // Ties the two outcomes together: a run without a fault has a schedule or is off, and a run
    // with a fault must be left without a schedule.
    EXPECT_EQ(fault.isEmpty(), run.schedule.has_value() || planned == QStringLiteral("off"));
}

INSTANTIATE_TEST_SUITE_P(Schedule, PlannedSchedule, ::testing::ValuesIn(ScheduleCases()),
                         [](const ::testing::TestParamInfo<ScheduleCase> &info) {
                             return std::string(info.param.name);
                         });

// A line handed to the writer as a run hands it: written where the writer says.
bool Put(LineWriter &writer, const QByteArray &line) {
    char *at = writer.Reserve(line.size());
    std::memcpy(at, line.constData(), static_cast<std::size_t>(line.size()));
    return writer.Commit(at + line.size());
}

// What a writer wrote into a scratch file.
class WriterTest : public ::testing::Test {
protected:
    // Opening gives the file its name and its descriptor, which the methods below rely on. A fatal
    // failure here keeps the test's body from running.
    void SetUp() override { ASSERT_TRUE(file_.open()); }
    int Fd() const { return file_.handle(); }
    // Reads through a second handle opened by name, so the writer's position in the file doesn't
    // matter. Lines still in the writer's buffer are not seen, so the tests call Flush first. The
    // text for an unreadable file makes the comparison fail visibly instead of passing for an
    // empty output.
    QByteArray Written() {
        QFile reader(file_.fileName());
        return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray("<unreadable>");
    }

private:
    QTemporaryFile file_;
};

// Lines that fill the buffer many times over, some of them longer than the buffer itself,
// come out whole and in order.
TEST_F(WriterTest, LinesAcrossFlushesAndLongerThanTheBuffer) {
    LineWriter writer(Fd(), 16);
    QString all;
    for (int i = 0; i < 50; ++i) {
        // The repeated letter takes two bytes in UTF-8, so lengths vary and lines end at shifting
        // places in the 16-byte buffer. For i = 8 the line is 2 + 16 + 1 = 19 bytes, already too
        // long for it. The line of x below is 40 + 2 + 1 = 43 bytes.
        QString line = QStringLiteral("%1:").arg(i) + QString(i % 9, u'ü') + u'\n';
        if (i % 10 == 7)
            line = QString(40, u'x') + QStringLiteral("é\n");
        ASSERT_TRUE(Put(writer, line.toUtf8()));
        all += line;
    }
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Written(), all.toUtf8());
}

TEST(LineWriter, FullDeviceFailsAndStaysFailed) {
    // Linux's /dev/full opens normally but fails each write with ENOSPC, so the error appears only
    // once the writer empties its buffer.
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    LineWriter writer(fd, 16);
    bool accepted = true;
    // Each line is 11 bytes: one fits the buffer of 16, two do not. The error may therefore come
    // with a later line and not the first, and the loop ends as soon as a line is refused.
    for (int i = 0; i < 10 && accepted; ++i)
        accepted = Put(writer, "0123456789\n");
    // Leaves open where the failure shows: either a line was refused, or the Flush that follows
    // must fail. Flush is not called once a line was refused.
    EXPECT_FALSE(accepted && writer.Flush());
    EXPECT_EQ(writer.Failure(), ENOSPC);
    EXPECT_FALSE(Put(writer, "more\n"));
    EXPECT_FALSE(writer.Flush());
    ::close(fd);
}

TEST(LineWriter, ClosedPipeIsEpipe) {
    // With the default action, writing to a pipe that has no reader would end the whole test
    // process by a signal. Ignored, the write returns EPIPE, which the writer can report.
    const auto previous = std::signal(SIGPIPE, SIG_IGN); // as the program's main does
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    LineWriter writer(ends[1]);
    // The short line only goes into the buffer, so it is accepted although the reading end is
    // closed. The error comes with the Flush.
    ASSERT_TRUE(Put(writer, "line\n"));
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.Failure(), EPIPE);
    ::close(ends[1]);
    // The signal's action belongs to the whole process, so it is put back for the tests that run
    // after this one.
    std::signal(SIGPIPE, previous);
}

class StreamTest : public WriterTest {
protected:
    // With the same minimum and maximum, the gap is fixed whatever the random source draws, so the
    // expected stamps can be worked out by hand. The check on hours is off, so no stamp is moved
    // into a window. A gap of 90 from midnight gives 01:30, then 03:00.
    StampRun IsoRun(TDateTime start, std::int16_t gap, std::uint64_t count) {
        CliOptions options;
        options.iso = true;
        options.start = start;
        options.minBetween = gap;
        options.maxBetween = gap;
        options.validateHourRange = false;
        options.count = count;
        return std::get<StampRun>(PlanRun(options, DefaultSettings()));
    }
};

// The designed settings and seed 0: the gaps draw 0, 169, 4649 and 1093 seconds above 30
// minutes, all within the window 22 to 4.
TEST_F(StreamTest, DesignedSettingsWithSeedZero) {
    StampRun run = std::get<StampRun>(PlanRun(CliOptions{}, DefaultSettings()));
    run.count = 4;
    RandomSource random(0);
    LineWriter writer(Fd());
    // StreamStamps carries this stamp forward from gap to gap. The start itself is not written:
    // the first line comes one gap after it.
    TDateTime stamp = run.start;
    StreamStamps(run, random, writer, stamp);
    ASSERT_TRUE(writer.Flush());
    // From midnight, 30 minutes and 0 seconds give 00:30:00. Another 30 minutes and 169 seconds
    // give 01:02:49, 30 minutes and 4649 seconds give 02:50:18, and 30 minutes and 1093 seconds
    // give 03:38:31. A change in the order or number of draws shows up here.
    EXPECT_EQ(Written(), QByteArray(">>>>>[comment]<<<<< - name (00:30:00/01-01-50)\n"
                                    ">>>>>[comment]<<<<< - name (01:02:49/01-01-50)\n"
                                    ">>>>>[comment]<<<<< - name (02:50:18/01-01-50)\n"
                                    ">>>>>[comment]<<<<< - name (03:38:31/01-01-50)\n"));
}

TEST_F(StreamTest, CrLfEndings) {
    StampRun run = IsoRun(Day(2050, 1, 1), 90, 2);
    run.crlf = true;
    RandomSource random(0);
    LineWriter writer(Fd());
    TDateTime stamp = run.start;
    StreamStamps(run, random, writer, stamp);
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Written(), QByteArray("2050-01-01T01:30:00\r\n2050-01-01T03:00:00\r\n"));
}

// The texts around the stamp in UTF-8: characters of two, three and four bytes, and half a
// surrogate pair, which is no character and is written as U+FFFD.
TEST_F(StreamTest, TextsInUtf8) {
    const struct {
        QString inFront;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("Aoû 09 ☕ ") + QString::fromUcs4(U"\U0001D11E") + u' ',
         "Ao\xC3\xBB 09 \xE2\x98\x95 \xF0\x9D\x84\x9E 2050-01-01T01:30:00\n"},
        {QStringLiteral("x") + QChar(0xD800), "x\xEF\xBF\xBD"
                                              "2050-01-01T01:30:00\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        StampRun run = IsoRun(Day(2050, 1, 1), 90, 1);
        run.format.line.inFront = c.inFront;
        RandomSource random(0);
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        LineWriter writer(file.handle());
        TDateTime stamp = run.start;
        StreamStamps(run, random, writer, stamp);
        ASSERT_TRUE(writer.Flush());
        QFile reader(file.fileName());
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        EXPECT_EQ(reader.readAll(), c.expected);
    }
}

// The stamp that would pass the last date stops the stream; the lines before it are in the
// writer, and the running stamp is the last one made.
TEST_F(StreamTest, StopsBeforePassingTheLastDate) {
    // Gaps of a whole day lead from the 29th to the 30th and the 31st. The third stamp would fall
    // in the year 10000, so two of the five lines are made.
    const StampRun run = IsoRun(Day(9999, 12, 29), 1440, 5);
    RandomSource random(0);
    LineWriter writer(Fd());
    TDateTime stamp = run.start;
    try {
        StreamStamps(run, random, writer, stamp);
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), LastDateMessage());
    }
    // The error leaves the writer usable. Its lines are still in the buffer and reach the file
    // only through this Flush.
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Written(), QByteArray("9999-12-30T00:00:00\n9999-12-31T00:00:00\n"));
    EXPECT_EQ(stamp, Day(9999, 12, 31));
}

// A failed write ends the stream at once: an endless count does not keep it running.
TEST(Stream, EndsAtAFailedWrite) {
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    CliOptions options;
    // No run could reach this count, so if StreamStamps ignored a refused line, the test would
    // hang rather than fail.
    options.count = std::numeric_limits<std::uint64_t>::max();
    options.minBetween = 0;
    options.maxBetween = 0; // the stamp never moves, so only the count or a failure ends it
    const StampRun run = std::get<StampRun>(PlanRun(options, DefaultSettings()));
    RandomSource random(0);
    // Many lines fit into 4096 bytes before the first real write, so the failure comes in the
    // middle of the stream, not at its first stamp.
    LineWriter writer(fd, 4096);
    TDateTime stamp = run.start;
    StreamStamps(run, random, writer, stamp);
    EXPECT_EQ(writer.Failure(), ENOSPC);
    EXPECT_EQ(stamp, run.start);
    ::close(fd);
}

// The run's standard output into a file, in a child process whose files may grow to limit.
int RunIntoFile(const QStringList &arguments, const QString &path, qint64 limit) {
    return RunWithFileSizeLimit(limit, [&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0)
            return 99;
        ::close(fd);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        return RunCli(arguments);
    });
}

// A disk that fills up (here a file size limit) ends the run with status 1, and the file holds
// whole lines: the start of what the run makes without the limit, up to a line feed. The limit
// falls within the second buffer written, in the middle of a line; for --stamp also within a
// line longer than the buffer, whose start went out in earlier writes.
TEST(RunCli, AFullFileHoldsWholeLines) {
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("empty.INI"));
    const QString input = folder.filePath(QStringLiteral("input.txt"));
    PutFile(settings, QByteArray());
    QByteArray text;
    for (int i = 0; i < 3000; ++i)
        text += "line " + QByteArray::number(i) + (i == 1500 ? QByteArray(200000, 'x') : QByteArray()) + '\n';
    PutFile(input, text);
    const QStringList common = {QStringLiteral("--settings"), settings, QStringLiteral("--seed"), QStringLiteral("3")};
    const struct {
        const char *why;
        QStringList arguments;
        qint64 limit;
    } cases[] = {
        {"stamps alone", common + QStringList{QStringLiteral("-n"), QStringLiteral("20000")}, 100000},
        {"stamped lines", common + QStringList{QStringLiteral("--stamp"), input}, 100000},
        {"within the long line", common + QStringList{QStringLiteral("--stamp"), input}, 150000},
    };
    const auto run = RunIntoFile;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const QString whole = folder.filePath(QStringLiteral("whole.txt"));
        const QString cut = folder.filePath(QStringLiteral("cut.txt"));
        ASSERT_EQ(run(c.arguments, whole, std::numeric_limits<qint64>::max()), kExitDone);
        EXPECT_EQ(run(c.arguments, cut, c.limit), kExitUnfinished);
        const QByteArray all = FileBytes(whole);
        const QByteArray kept = FileBytes(cut);
        ASSERT_GT(all.size(), c.limit);
        EXPECT_GT(kept.size(), 0);
        EXPECT_LT(kept.size(), c.limit);
        EXPECT_TRUE(kept.endsWith('\n'));
        EXPECT_TRUE(all.startsWith(kept));
    }
}

// CSV records whose quoted stamps hold a line feed: a full file holds whole records, cut after a
// record's CR LF and never at the line feed inside a quote, wherever in a record the limit falls.
TEST(RunCli, AFullFileHoldsWholeCsvRecords) {
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("empty.INI"));
    PutFile(settings, QByteArray());
    const QStringList arguments = {"--settings", settings,   "--seed", "3",          "-n",
                                   "20000",      "--output", "csv",    "--strftime", "%F%n%T"};
    const QString whole = folder.filePath(QStringLiteral("whole.csv"));
    ASSERT_EQ(RunIntoFile(arguments, whole, std::numeric_limits<qint64>::max()), kExitDone);
    const QByteArray all = FileBytes(whole);
    ASSERT_TRUE(all.contains("\"2050-01-01\n00:38:28\""));
    // A record is some 45 bytes: the limits fall at every few bytes of one.
    for (qint64 limit = 100000; limit < 100050; limit += 5) {
        SCOPED_TRACE(limit);
        const QString cut = folder.filePath(QStringLiteral("cut.csv"));
        EXPECT_EQ(RunIntoFile(arguments, cut, limit), kExitUnfinished);
        const QByteArray kept = FileBytes(cut);
        EXPECT_GT(kept.size(), limit - 100);
        EXPECT_TRUE(all.startsWith(kept));
        EXPECT_TRUE(kept.endsWith("\r\n")) << kept.right(40).toStdString();
        EXPECT_EQ(kept.count('"') % 2, 0);
    }
}

} // namespace
