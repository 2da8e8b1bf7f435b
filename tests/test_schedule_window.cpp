// SPDX-License-Identifier: Apache-2.0
// The main window's schedule: read at start-up, saved only once changed, the summary line, the
// valid-hours controls, the menu command, and Generate while a schedule is on.
#include "ProgramFolder.h"
#include "ScheduleKeys.h"
#include "ScratchFiles.h"
#include "Stamps.h"
#include "TestSeams.h"
#include "engine/format/FormatSettings.h"
#include "engine/settings/ProfileFile.h"
#include "engine/io/ProgramPaths.h"
#include "engine/run/Random.h"
#include "engine/time/WholeSeconds.h"
#include "engine/schedule/WorkingTime.h"
#include "FormatDialogControls.h"
#include "ScheduleDialogControls.h"
#include "uDlgSchedule.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace horalog;

namespace {

// The main window with a settings file of its own.
class ScheduleWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { windows.reset(); }
    void WriteIni(const QByteArray &content) const { PutFile(SettingsFilePath(), content); }
    QByteArray ReadIni() const { return FileBytes(SettingsFilePath()); }
    THoralog *Start() {
        windows = CreateHoralogWindows();
        return windows.get();
    }

    ProgramFolder folder;
    SeamRecorder seams;
    std::unique_ptr<THoralog> windows;
};

TEST_F(ScheduleWindow, AFileWithoutTheSectionGetsNoneUntilTheScheduleChanges) {
    const QByteArray before = "[Settings]\nQty=5\n";
    WriteIni(before);
    THoralog *w = Start();
    EXPECT_FALSE(w->ScheduleInForce().enabled);
    EXPECT_FALSE(Ui(w).lSchedule->isVisibleTo(w));
    w->SaveSettings();
    EXPECT_FALSE(ReadIni().contains("[Schedule]"));

    // Turned on and back off before a save: nothing to keep.
    ScheduleSettings on = w->ScheduleInForce();
    on.enabled = true;
    w->SetSchedule(on);
    w->SetSchedule(ScheduleSettings());
    w->SaveSettings();
    EXPECT_FALSE(ReadIni().contains("[Schedule]"));

    w->SetSchedule(on);
    w->SaveSettings();
    EXPECT_TRUE(ReadIni().endsWith(
        "\n[Schedule]\nEnabled=1\nDays=1111100\nHours=\nClosed=\nClosedFile=\"\"\nUntil=\nSpread=0\n"))
        << ReadIni().toStdString();
    // Turned off again, the section says so.
    w->SetSchedule(ScheduleSettings());
    w->SaveSettings();
    EXPECT_TRUE(ReadIni().contains("[Schedule]\nEnabled=0\n"));
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

TEST_F(ScheduleWindow, SavedAndRestoredWithTheOtherSettings) {
    THoralog *w = Start();
    const ScheduleSettings schedule = Settings(true, "sun-thu", "sun-wed 08:00-16:00; thu 08:00-12:00",
                                               "2050-04-01..2050-04-03", "2050-06-30T17:00:00", true, "holidays.ics");
    w->SetSchedule(schedule);
    Ui(w).udQty->setValue(7);
    w->SaveSettings();
    windows.reset();
    w = Start();
    EXPECT_EQ(w->ScheduleInForce(), schedule);
    EXPECT_EQ(Ui(w).udQty->value(), 7);
    EXPECT_EQ(ReadScheduleSettings(ProfileFile(SettingsFilePath())).value, schedule);
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

// A key that cannot be read: one message at start-up, the schedule off, and the section's
// bytes kept by every save until the user changes the schedule.
TEST_F(ScheduleWindow, AKeyThatCannotBeReadIsToldOnceAndKept) {
    const struct {
        const char *why;
        QByteArray section;
        const char *fault;
    } cases[] = {
        {"hours", "[Schedule]\r\nEnabled=1\r\nDays=mon-fri\r\nHours=9-17\r\nUntil=2050-03-31\r\n",
         "[Schedule] Hours: '9-17' is not a range of hours; give HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00 for "
         "every working day (09:00-12:00,13:00-17:30), or groups DAYS HH:MM-HH:MM[,...] joined by ; (mon-thu "
         "09:00-17:00; fri 09:00-13:00)"},
        {"spread without an end", "[Schedule]\r\nEnabled=1\r\nSpread=1\r\n",
         "[Schedule] Spread: the stamps are spread up to an end; give Until too"},
        {"no working time", "[Schedule]\r\nEnabled=1\r\nDays=0000000\r\n",
         "[Schedule] the schedule has no working time: no working day has hours"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        seams.messages.clear();
        const QByteArray file = "[Settings]\r\nQty=9\r\n" + c.section + "; mine\r\n";
        WriteIni(file);
        THoralog *w = Start();
        EXPECT_EQ(seams.messages, QStringList{QString::fromUtf8(c.fault) +
                                              "; the schedule is off until it is changed in Settings > Schedule."});
        EXPECT_FALSE(w->ScheduleInForce().enabled);
        EXPECT_FALSE(Ui(w).lSchedule->isVisibleTo(w));
        Ui(w).udQty->setValue(10);
        w->SaveSettings();
        EXPECT_TRUE(ReadIni().contains("[Settings]\r\nQty=10\r\n")) << ReadIni().toStdString();
        EXPECT_TRUE(ReadIni().contains(c.section + "; mine\r\n")) << ReadIni().toStdString();

        ScheduleSettings changed = w->ScheduleInForce();
        changed.enabled = true;
        changed.schedule.days = WeekDays{true, true, true, true, true, false, false};
        changed.schedule.spread = false;
        w->SetSchedule(changed);
        w->SaveSettings();
        const ScheduleSettingsRead read = ReadScheduleSettings(ProfileFile(SettingsFilePath()));
        EXPECT_EQ(read.fault, QString());
        EXPECT_EQ(read.value, changed);
        EXPECT_TRUE(seams.messages.size() == 1) << seams.messages.join(u'\n').toStdString();
        windows.reset();
    }
}

// The summary line: the days by the locale's short names in its week order, runs of
// neighbours joined, hours that differ by day in groups.
TEST_F(ScheduleWindow, TheSummaryLineShowsTheScheduleAtAGlance) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        QLocale locale;
        ScheduleSettings settings;
        const char *line;
    } cases[] = {
        {us, Settings(true, "mon-fri", "09:00-17:00", "2050-01-06,2050-12-25..2050-12-26", "2050-03-31"),
         "Schedule: Mon-Fri 09:00-17:00, 3 closed dates, until 2050-03-31"},
        {us,
         Settings(true, "mon-fri", "mon-thu 09:00-17:00; fri 09:00-13:00", "2050-01-06", "2050-03-31T12:00:00", true),
         "Schedule: Mon-Thu 09:00-17:00; Fri 09:00-13:00, 1 closed date, until 2050-03-31T12:00:00, spread"},
        // The week starts on Sunday in the US and on Monday in Germany.
        {us, Settings(true, "sat-mon", "10:00-14:00"), "Schedule: Sun-Mon, Sat 10:00-14:00"},
        {german, Settings(true, "sat-mon", "10:00-14:00"), "Schedule: Mo., Sa.-So. 10:00-14:00"},
        // Hours from the window of valid hours; a working day without hours is left out.
        {us, Settings(true, "mon,wed", "", "", "", false, "/tmp/holidays.ics"),
         "Schedule: Mon, Wed 22:00-04:00 (the valid hours), closed dates from holidays.ics"},
        {us, Settings(true, "mon-fri", "mon-thu 09:00-17:00"), "Schedule: Mon-Thu 09:00-17:00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        SetCurrentFormatSettings(FormatSettings::FromLocale(c.locale));
        THoralog *w = Start();
        w->SetSchedule(c.settings);
        EXPECT_TRUE(Ui(w).lSchedule->isVisibleTo(w));
        EXPECT_EQ(Ui(w).lSchedule->text(), QString::fromUtf8(c.line));
        windows.reset();
    }
    SetCurrentFormatSettings(FormatSettings::UsEnglish());
    // The window's hours show as they change.
    THoralog *w = Start();
    w->SetSchedule(Settings(true, "mon-fri", ""));
    Ui(w).udValidStart->setValue(8);
    Ui(w).udValidEnd->setValue(17);
    EXPECT_EQ(Ui(w).lSchedule->text(), QStringLiteral("Schedule: Mon-Fri 08:00-17:00 (the valid hours)"));
    Ui(w).cbValidStart->setChecked(false);
    EXPECT_EQ(Ui(w).lSchedule->text(), QStringLiteral("Schedule: Mon-Fri 00:00-24:00 (the valid hours)"));
}

// While a schedule sets the hours the valid-hours controls are greyed and say why; while it
// takes them from the window they stay as the check box says.
TEST_F(ScheduleWindow, TheValidHoursControlsSayWhoSetsTheHours) {
    THoralog *w = Start();
    const struct {
        const char *why;
        ScheduleSettings settings;
        bool windowChecked;
        bool boxEnabled;
        bool hoursEnabled;
    } cases[] = {
        {"no schedule", ScheduleSettings(), true, true, true},
        {"hours of its own", Settings(true, "mon-fri", "09:00-17:00"), true, false, false},
        {"hours of its own, the window off", Settings(true, "mon-fri", "09:00-17:00"), false, false, false},
        {"the window's hours", Settings(true, "mon-fri", ""), true, true, true},
        {"the window's hours, the window off", Settings(true, "mon-fri", ""), false, true, false},
        {"off, with hours of its own", Settings(false, "mon-fri", "09:00-17:00"), true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Ui(w).cbValidStart->setChecked(c.windowChecked);
        w->SetSchedule(c.settings);
        EXPECT_EQ(Ui(w).cbValidStart->isEnabled(), c.boxEnabled);
        for (QWidget *control : {static_cast<QWidget *>(Ui(w).udValidStart), static_cast<QWidget *>(Ui(w).udValidEnd),
                                 static_cast<QWidget *>(Ui(w).lValidEnd), static_cast<QWidget *>(Ui(w).Label8)})
            EXPECT_EQ(control->isEnabled(), c.hoursEnabled) << control->objectName().toStdString();
        const QString told =
            c.boxEnabled ? QString() : QStringLiteral("The schedule sets the hours (Settings > Schedule...)");
        EXPECT_EQ(Ui(w).cbValidStart->toolTip(), told);
        EXPECT_EQ(Ui(w).udValidEnd->toolTip(), told);
        EXPECT_EQ(Ui(w).udValidStart->accessibleDescription(),
                  c.boxEnabled ? QStringLiteral("(hours)") : "(hours) " + told);
    }
}

// Settings > Schedule... (Ctrl+H) opens the dialog on the schedule in force, measured against
// the window's inputs; OK puts the edited schedule in force, Cancel leaves it.
TEST_F(ScheduleWindow, TheMenuCommandEditsTheScheduleInForce) {
    THoralog *w = Start();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(Menu(w).Schedule1->text(), QStringLiteral("Sc&hedule..."));
    EXPECT_EQ(Menu(w).Schedule1->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
    const QList<QAction *> items =
        Menu(w).SetFormat1->associatedObjects().isEmpty()
            ? QList<QAction *>()
            : qobject_cast<QMenu *>(Menu(w).SetFormat1->associatedObjects().front())->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0], Menu(w).SetFormat1);
    EXPECT_EQ(items[1], Menu(w).Schedule1);

    Ui(w).udQty->setValue(100);
    Ui(w).dtStartDate->setDate(QDate(2050, 1, 3));
    w->SetSchedule(Settings(false, "mon-fri", "09:00-17:00", "", "2050-01-08", true));
    QString measured;
    QTimer::singleShot(0, w, [&] {
        auto *dialog = qobject_cast<TDlgSchedule *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        measured = Ui(dialog).lFit->text();
        QTest::keyClick(dialog, Qt::Key_U, Qt::AltModifier); // turns the schedule on
        QTest::qWait(300);                                   // a mnemonic clicks after its animation
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(w, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(measured.startsWith(QStringLiteral("100 stamps with gaps of 30 to 120 minutes need")))
        << measured.toStdString();
    EXPECT_FALSE(w->ScheduleInForce().enabled) << "Cancel changes nothing";

    QTimer::singleShot(0, w, [&] {
        auto *dialog = qobject_cast<TDlgSchedule *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_U, Qt::AltModifier);
        QTest::qWait(300);
        Ui(dialog).bOK->click();
    });
    Menu(w).Schedule1->trigger();
    EXPECT_TRUE(w->ScheduleInForce().enabled);
    EXPECT_EQ(Ui(w).lSchedule->text(), QStringLiteral("Schedule: Mon-Fri 09:00-17:00, until 2050-01-08, spread"));
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

// Generate while a schedule is on, with lines that show the stamp as "HH:mm:ss MM-dd-yyyy".
class ScheduledGenerate : public ScheduleWindow {
protected:
    void SetUp() override {
        ScheduleWindow::SetUp();
        w = Start();
        SetRandSeed(0);
        Ui(FormatDialog(w)).eInFront->setText(QString());
        Ui(FormatDialog(w)).eBetween->setText(QStringLiteral(" "));
        Ui(FormatDialog(w)).eAfter->setText(QString());
        FormatDialog(w).CheckOption(Ui(FormatDialog(w)).rbYear4Digit);
        Ui(w).dtStartDate->setDate(QDate(2050, 1, 3)); // a Monday
        w->CurrentStamp = Day(2050, 1, 3);
    }
    // Every stamp the list shows, in order.
    std::vector<QDateTime> Stamps() const {
        std::vector<QDateTime> stamps;
        for (const QString &line : ListLines(*w))
            stamps.push_back(QDateTime::fromString(line, QStringLiteral("HH:mm:ss MM-dd-yyyy")));
        return stamps;
    }
    static std::int64_t Seconds(const QDateTime &stamp) {
        return std::int64_t{*EncodeDate(stamp.date().year(), stamp.date().month(), stamp.date().day())} *
                   kSecondsPerDay +
               stamp.time().msecsSinceStartOfDay() / 1000;
    }
    void Generate(int count) {
        Ui(w).udQty->setValue(count);
        Ui(w).bGo->click(); // through the error guard, as the user's click
    }

    THoralog *w = nullptr;
};

// Office hours: every stamp on a working day within the hours, each gap of working time
// within the bounds, carried on from one Generate to the next; the stamps the engine's
// scheduled run makes from the same seed.
TEST_F(ScheduledGenerate, StampsKeepToWorkingTimeAndCarryOn) {
    const ScheduleSettings office = Settings(true, "mon-fri", "09:00-12:00,13:00-17:30", "2050-01-06");
    w->SetSchedule(office);
    SetRandSeed(77);
    Generate(100);
    Generate(100);
    const std::vector<QDateTime> stamps = Stamps();
    ASSERT_EQ(stamps.size(), 200u);
    const Schedule effective = std::get<Schedule>(EffectiveSchedule(office, w->ReadControls().generator, {}));
    const WorkingTime time(effective);
    std::int64_t previous = StampSeconds(Day(2050, 1, 3));
    for (const QDateTime &stamp : stamps) {
        SCOPED_TRACE(stamp.toString(Qt::ISODate).toStdString());
        ASSERT_TRUE(stamp.isValid());
        EXPECT_LE(stamp.date().dayOfWeek(), 5);
        EXPECT_NE(stamp.date(), QDate(2050, 1, 6)) << "a closed date";
        const QTime t = stamp.time();
        EXPECT_TRUE((t >= QTime(9, 0) && t < QTime(12, 0)) || (t >= QTime(13, 0) && t < QTime(17, 30)));
        const std::int64_t gap = time.SecondsBetween(previous, Seconds(stamp));
        EXPECT_GE(gap, 30 * 60);
        EXPECT_LT(gap, 120 * 60);
        previous = Seconds(stamp);
    }
    EXPECT_EQ(Ui(w).dtStartDate->date(), stamps.back().date()) << "the picker follows the last stamp";

    RandomSource random(77);
    const WorkingTime same(effective);
    ScheduleCursor cursor(same, Day(2050, 1, 3));
    for (const QDateTime &stamp : stamps)
        ASSERT_EQ(StampSeconds(NextScheduledStamp(w->ReadControls().generator, cursor, random).value()),
                  Seconds(stamp));
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
}

// The end comes first: the stamps made go in and a note says how many. Gaps of exactly an
// hour from Monday 00:00: 10:00 to 16:00, then 17:00 is the end of the range and moves on to
// Tuesday 09:00, then 10:00 and 11:00; 12:00 is the end.
TEST_F(ScheduledGenerate, TheEndStopsAGenerateWithANote) {
    Ui(w).udMaxBetween->setValue(60);
    Ui(w).udMinBetween->setValue(60);
    w->SetSchedule(Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-04T12:00:00"));
    Generate(20);
    QStringList expected;
    for (int hour = 10; hour <= 16; ++hour)
        expected << QStringLiteral("%1:00:00 01-03-2050").arg(hour);
    expected << "09:00:00 01-04-2050"
             << "10:00:00 01-04-2050"
             << "11:00:00 01-04-2050";
    EXPECT_EQ(ListLines(*w), expected);
    EXPECT_EQ(seams.messages,
              QStringList{"The schedule ends at 2050-01-04T12:00:00: this Generate made 10 of its 20 stamps."});
    EXPECT_EQ(Ui(w).dtStartDate->date(), QDate(2050, 1, 4));
    Generate(20);
    EXPECT_EQ(ListLines(*w), expected);
    EXPECT_EQ(seams.messages.back(),
              "The schedule ends at 2050-01-04T12:00:00: this Generate made 0 of its 20 stamps.");
}

// Spread: all the stamps between the start and the end, or the message and nothing else.
TEST_F(ScheduledGenerate, SpreadFitsOrIsToldAndTheListStays) {
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    w->SetSchedule(Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08", true));
    Generate(20);
    const std::vector<QDateTime> stamps = Stamps();
    ASSERT_EQ(stamps.size(), 20u);
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        EXPECT_TRUE(stamps[i].date() >= QDate(2050, 1, 3) && stamps[i].date() <= QDate(2050, 1, 7));
        EXPECT_TRUE(stamps[i].time() >= QTime(9, 0) && stamps[i].time() < QTime(17, 0));
        if (i > 0) {
            EXPECT_LE(stamps[i - 1], stamps[i]);
        }
    }
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();

    // 100 stamps do not fit in the week's 40 h: the list keeps its lines, even with "Clear
    // list when generating".
    Menu(w).Clearlistwhengenerating1->setChecked(true);
    const QStringList before = ListLines(*w);
    Generate(100);
    EXPECT_EQ(
        seams.messages,
        QStringList{"100 stamps with gaps of 30 to 120 minutes need from 50 h 30 min to 202 h of working time; from "
                    "2050-01-03 to 2050-01-08 there are 40 h: make at most 79 stamps, shorten the minimum gap, "
                    "or end later."});
    EXPECT_EQ(ListLines(*w), before);
}

// The ClosedFile, relative to the settings file's folder, is read at each Generate.
TEST_F(ScheduledGenerate, TheClosedFileIsReadWhenGenerating) {
    ScheduleSettings settings = Settings(true, "mon-fri", "09:00-17:00", "", "", false, "closed.txt");
    w->SetSchedule(settings);
    const QString file = QFileInfo(SettingsFilePath()).dir().filePath(QStringLiteral("closed.txt"));
    PutFile(file, "2050-01-03..2050-01-04 # the first two days\n");
    Generate(1);
    ASSERT_EQ(Stamps().size(), 1u);
    EXPECT_EQ(Stamps()[0].date(), QDate(2050, 1, 5));

    ASSERT_TRUE(QFile::remove(file));
    Generate(1);
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].startsWith(u'\'' + file + u'\'')) << seams.messages[0].toStdString();
    EXPECT_EQ(Stamps().size(), 1u) << "nothing made";
}

} // namespace
