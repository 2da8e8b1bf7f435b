// SPDX-License-Identifier: Apache-2.0
// The [Schedule] section of the settings file: the defaults of a file without it, each key read
// through its parser with a fault that names the key, a round trip through the file, and the
// schedule a run uses (the window's hours when none are given, the closed file's dates added).
#include "engine/program/Errors.h"
#include "engine/settings/ProfileFile.h"
#include "engine/schedule/ScheduleSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace horalog;

namespace {

// Drives the reading, writing and resolving of schedule settings against real settings files in a
// temporary folder. The fixture turns bytes into a file and then into either a read result or the
// text of a refused write. Reading tests look at the fault first and then at the values, since a
// fault is returned as text while a refused write is thrown as an Error. The last two tests need
// no file: they work on settings and paths held in memory.
class ScheduleSettingsTest : public ::testing::Test {
protected:
    // Uses one fixed name, so a second call in the same test replaces the content of the first.
    // The file is closed when the local QFile goes out of scope, before a caller opens the
    // returned path.
    QString File(const QByteArray &content) {
        const QString path = dir.filePath(QStringLiteral("horalog.INI"));
        QFile file(path);
        // EXPECT rather than ASSERT, because a gtest ASSERT can only return from a void function.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    ScheduleSettingsRead Read(const QByteArray &content) { return ReadScheduleSettings(ProfileFile(File(content))); }
    // The message of a write of settings into an empty file that is refused, which must write
    // nothing of the section; "(written)" when it is made.
    std::string Refusal(const ScheduleSettings &settings) {
        ProfileFile file(File(""));
        try {
            WriteScheduleSettings(file, settings);
        } catch (const Error &error) {
            // Enabled is the first key of a written section, so a writer that met the overlong
            // value only on reaching Hours or Closed would have left it behind.
            EXPECT_FALSE(file.ReadValue(kSectionSchedule, "Enabled")) << "nothing of the section is written";
            return error.message().toStdString();
        }
        return "(written)";
    }
    // gtest builds a new fixture for each test, so each has its own folder, removed with its
    // content at the end.
    QTemporaryDir dir;
};

TEST_F(ScheduleSettingsTest, AFileWithoutTheSectionGivesTheDefaults) {
    const ScheduleSettingsRead read = Read("[Settings]\r\nQty=20\r\n");
    EXPECT_FALSE(read.present);
    EXPECT_EQ(read.fault.toStdString(), "");
    EXPECT_EQ(read.value, ScheduleSettings());
    EXPECT_FALSE(read.value.enabled);
    // The mask runs from Monday to Sunday: 1111100 is Monday to Friday.
    EXPECT_EQ(DaysMaskText(read.value.schedule.days).toStdString(), "1111100");
    EXPECT_FALSE(read.value.hoursGiven);
}

TEST_F(ScheduleSettingsTest, EveryKeyRead) {
    const ScheduleSettingsRead read =
        Read("[Schedule]\nEnabled=1\nDays=sun-thu\nHours=mon-thu 09:00-17:00; fri 09:00-13:00\n"
             "Closed=2050-12-25..2050-12-26\nClosedFile=\" holidays.ics\"\n"
             "Until=2050-03-31T18:00:00\nSpread=1\n");
    EXPECT_TRUE(read.present);
    ASSERT_EQ(read.fault.toStdString(), "");
    const ScheduleSettings &s = read.value;
    EXPECT_TRUE(s.enabled);
    // sun-thu wraps round the week: Monday to Thursday give 1111, Friday and Saturday 00, Sunday
    // 1.
    EXPECT_EQ(DaysMaskText(s.schedule.days).toStdString(), "1111001") << "Days also reads the --days forms";
    EXPECT_TRUE(s.hoursGiven);
    // Friday is not among the days read above, yet its hours are kept: reading does not drop the
    // hours of a day that is not worked.
    EXPECT_EQ(HoursText(s.schedule.hours).toStdString(), "mon-thu 09:00-17:00; fri 09:00-13:00");
    EXPECT_EQ(ClosedDatesText(s.schedule.closed).toStdString(), "2050-12-25..2050-12-26");
    EXPECT_EQ(s.closedFile.toStdString(), "holidays.ics") << "the value is trimmed";
    EXPECT_EQ(UntilText(s.schedule.until.value()).toStdString(), "2050-03-31T18:00:00");
    EXPECT_TRUE(s.schedule.spread);
}

TEST_F(ScheduleSettingsTest, AKeyThatCannotBeReadIsNamed) {
    // Each case is a section with a single key, so the fault can come from that key alone.
    // Spread=1 is well formed and fails only because Until is absent, while Spread=2x fails on its
    // own text.
    const struct {
        const char *content;
        const char *fault;
    } cases[] = {
        {"Enabled=yes", "[Schedule] Enabled: 'yes' is not 0 or 1"},
        {"Days=weekdays",
         "[Schedule] Days: 'weekdays' is not a set of weekdays; give mon-fri, sun-thu, fri-mon, mon,wed,fri, "
         "mon-wed,fri, all, or seven 0/1 from Monday to Sunday (1111100)"},
        {"Hours=09:00-12:00,11:00-13:00",
         "[Schedule] Hours: 09:00-12:00 and 11:00-13:00 overlap on Monday; give ranges that do not"},
        {"Closed=2050-02-29", "[Schedule] Closed: '2050-02-29' is not a date nor a range of dates; give yyyy-mm-dd or "
                              "yyyy-mm-dd..yyyy-mm-dd joined by commas"},
        {"Until=31/03/2050",
         "[Schedule] Until: '31/03/2050' is not a date nor a stamp; give yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss"},
        {"Spread=1", "[Schedule] Spread: the stamps are spread up to an end; give Until too"},
        {"Spread=2x", "[Schedule] Spread: '2x' is not 0 or 1"},
    };
    for (const auto &c : cases) {
        const ScheduleSettingsRead read = Read(QByteArray("[Schedule]\n") + c.content + "\n");
        EXPECT_EQ(read.fault.toStdString(), c.fault) << c.content;
    }
    EXPECT_EQ(Read("[Schedule]\nHours=\nUntil=\n").fault.toStdString(), "") << "empty values are no values";
}

TEST_F(ScheduleSettingsTest, WrittenAndReadBack) {
    const QString path = File("; mine\n[Settings]\nQty=20\n");
    ScheduleSettings settings;
    settings.enabled = true;
    // std::get throws if the parser returned its message instead of a value, so a mistake in this
    // setup fails the test here.
    settings.schedule.days = std::get<WeekDays>(ParseDays(u"mon,wed,fri"));
    settings.schedule.hours = std::get<WeekHours>(ParseHours(u"22:00-06:00"));
    settings.hoursGiven = true;
    settings.schedule.closed = std::get<ClosedDates>(ParseClosedDates(u"2050-01-07,2050-12-24..2050-12-26"));
    settings.closedFile = QStringLiteral(" holidays.ics");
    settings.schedule.until = std::get<TDateTime>(ParseUntil(u"2050-06-30"));
    settings.schedule.spread = true;
    {
        // The block ends the ProfileFile before the path is opened again, so the comparison sees
        // what the writer leaves behind.
        ProfileFile file(path);
        WriteScheduleSettings(file, settings);
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The whole file is compared: the user's comment and the other section stay as they were, and
    // the new section follows after a blank line. Days given as mon,wed,fri come out as the mask
    // 1010100, and the quotes hold the leading blank of ClosedFile in the file.
    EXPECT_EQ(written.readAll().toStdString(),
              "; mine\n[Settings]\nQty=20\n\n[Schedule]\nEnabled=1\nDays=1010100\nHours=22:00-06:00\n"
              "Closed=2050-01-07,2050-12-24..2050-12-26\nClosedFile=\" holidays.ics\"\nUntil=2050-06-30\nSpread=1\n");
    ScheduleSettingsRead read = ReadScheduleSettings(ProfileFile(path));
    ASSERT_EQ(read.fault.toStdString(), "");
    settings.closedFile = QStringLiteral("holidays.ics"); // blanks around a value are not kept
    EXPECT_EQ(read.value, settings);

    // The hours themselves stay at 22:00-06:00 in the settings, so this flag alone decides that
    // none are written.
    settings.hoursGiven = false;
    settings.schedule.until.reset();
    // Spread has to go off together with the end: Spread=1 without Until would be a fault on
    // reading back.
    settings.schedule.spread = false;
    {
        ProfileFile file(path);
        WriteScheduleSettings(file, settings);
    }
    read = ReadScheduleSettings(ProfileFile(path));
    ASSERT_EQ(read.fault.toStdString(), "");
    EXPECT_FALSE(read.value.hoursGiven) << "no hours given is written as an empty Hours";
    EXPECT_FALSE(read.value.schedule.until);
}

TEST_F(ScheduleSettingsTest, ClosedDatesTooLongForOneValueBelongInAFile) {
    std::vector<DateSpan> days;
    // Taking every second day leaves a gap between dates, so no two can be joined into a range.
    // 100 dates of 10 characters and 99 commas make 1099 characters, past the limit of 1023.
    for (std::int32_t day = *EncodeDate(2050, 1, 1); days.size() < 100; day += 2)
        days.push_back({day, day});
    ScheduleSettings settings;
    settings.schedule.closed = ClosedDates(days);
    EXPECT_EQ(Refusal(settings), "[Schedule] Closed: the closed dates take more than 1023 characters; keep them in a "
                                 "file named by ClosedFile");
}

// Hours are written as HoursText writes them, which can be longer than the text they were read
// from ("1010101" is written "mon,wed,fri,sun"): hours whose text passes the length of one
// value would be read back cut, and refused. Monday's one-minute ranges, 12 characters each
// after "mon ": 85 of them make 1023 characters, 86 make 1035.
TEST_F(ScheduleSettingsTest, HoursTooLongForOneValueAreRefused) {
    // Fills Monday only, in minutes from midnight: i = 0 gives 00:00-00:01, i = 1 gives
    // 00:02-00:03. The free minute between them keeps the ranges from touching.
    const auto mondayRanges = [](int count) {
        WeekHours hours;
        for (int i = 0; i < count; ++i)
            hours[0].push_back({2 * i, 2 * i + 1});
        return hours;
    };
    ScheduleSettings settings;
    settings.hoursGiven = true;
    settings.schedule.hours = mondayRanges(85);
    // Makes sure the case sits exactly on the limit: 4 characters for "mon ", 85 ranges of 11 and
    // 84 commas are 1023. If the text form changed, the test would stop here instead of passing
    // away from the boundary.
    ASSERT_EQ(HoursText(settings.schedule.hours).size(), 1023);
    const QString path = File("");
    {
        ProfileFile file(path);
        WriteScheduleSettings(file, settings);
    }
    const ScheduleSettingsRead read = ReadScheduleSettings(ProfileFile(path));
    EXPECT_EQ(read.fault.toStdString(), "");
    EXPECT_EQ(read.value, settings) << "the longest hours a value holds read back whole";

    settings.schedule.hours = mondayRanges(86);
    EXPECT_EQ(Refusal(settings), "[Schedule] Hours: the hours take more than 1023 characters; give fewer ranges");
}

TEST_F(ScheduleSettingsTest, TheScheduleARunUses) {
    GeneratorInputs window;
    window.validateHourRange = true;
    window.validStartHour = 22;
    window.validEndHour = 4;
    ScheduleSettings settings;
    settings.schedule.closed = std::get<ClosedDates>(ParseClosedDates(u"2050-01-07"));
    // The third argument stands for the dates already read from the closed file; they are joined
    // with the schedule's own. hoursGiven is still false here, so the hours come from the window,
    // 22 to 4.
    const Parsed<Schedule> schedule =
        EffectiveSchedule(settings, window, std::get<ClosedDates>(ParseClosedDates(u"2050-12-25")));
    ASSERT_TRUE(std::holds_alternative<Schedule>(schedule));
    EXPECT_EQ(HoursText(std::get<Schedule>(schedule).hours).toStdString(), "22:00-04:00") << "the window's hours";
    EXPECT_EQ(ClosedDatesText(std::get<Schedule>(schedule).closed).toStdString(), "2050-01-07,2050-12-25");

    // Working days and days with hours do not overlap: Saturday and Sunday are worked, but only
    // Monday to Friday have hours. As hoursGiven is true, the window's hours do not fill the gap,
    // and the result is the message instead of a schedule.
    settings.schedule.days = std::get<WeekDays>(ParseDays(u"sat-sun"));
    settings.schedule.hours = std::get<WeekHours>(ParseHours(u"mon-fri 09:00-17:00"));
    settings.hoursGiven = true;
    EXPECT_EQ(std::get<QString>(EffectiveSchedule(settings, window, {})).toStdString(),
              "the schedule has no working time: no working day has hours");
}

// Only the text of the path is worked out, so none of these files has to exist. A relative name is
// put after the settings file's folder with its ".." left in place, and an absolute one is
// returned unchanged.
TEST_F(ScheduleSettingsTest, ClosedFileFromTheSettingsFolder) {
    EXPECT_EQ(ClosedFilePath(QStringLiteral("/opt/horalog/horalog.INI"), QStringLiteral("holidays.ics")).toStdString(),
              "/opt/horalog/holidays.ics");
    EXPECT_EQ(
        ClosedFilePath(QStringLiteral("/opt/horalog/horalog.INI"), QStringLiteral("../shared/h.txt")).toStdString(),
        "/opt/horalog/../shared/h.txt");
    EXPECT_EQ(ClosedFilePath(QStringLiteral("/opt/horalog/horalog.INI"), QStringLiteral("/etc/h.ics")).toStdString(),
              "/etc/h.ics");
}

} // namespace
