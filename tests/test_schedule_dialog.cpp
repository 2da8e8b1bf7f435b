// SPDX-License-Identifier: Apache-2.0
// The schedule dialog: days in the locale's week, each day's hours, closed dates, the end and
// the spread, the working time and the fit as the user edits, what OK refuses, the keyboard
// and the names a screen reader announces.
#include "ScheduleDialogFixture.h"
#include "ScheduleKeys.h"
#include "ScratchFiles.h"
#include "Stamps.h"
#include "TestSeams.h"
#include "engine/format/FormatSettings.h"
#include "engine/schedule/WorkingTime.h"
#include "ical/CalendarModuleLoader.h"
#include "ScheduleDialogControls.h"
#include "uDlgSchedule.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace horalog;

namespace {

class ScheduleDialog : public ScheduleDialogTest {};

// The widget Tab moves on to from widget: the next in the focus chain that takes the focus by
// Tab (a group box on the way does not).
QWidget *NextTabStop(QWidget *widget) {
    do
        widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
}

// The days stand in the locale's week order, named as the locale names them, and Tab walks
// down them in that order: each day, then its hours.
TEST_F(ScheduleDialog, DaysFollowTheLocalesWeek) {
    const struct {
        QLocale locale;
        QStringList shown; // top to bottom
    } cases[] = {
        // The United States start the week on Sunday.
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
        {QLocale(QLocale::German, QLocale::Germany),
         {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}},
        // Egypt starts it on Saturday.
        {QLocale(QLocale::Arabic, QLocale::Egypt), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        SetCurrentFormatSettings(FormatSettings::FromLocale(c.locale));
        Show(ScheduleSettings());
        auto *grid = qobject_cast<QGridLayout *>(Ui(dialog).gbDays->layout());
        ASSERT_NE(grid, nullptr);
        std::map<int, QCheckBox *> byRow;
        for (QCheckBox *day : Ui(dialog).cbDays) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(day), &row, &column, &rows, &columns);
            byRow[row] = day;
        }
        QStringList shown;
        for (const auto &[row, day] : byRow)
            shown << day->text();
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(shown, c.shown);
        }
        // Whatever the language: the first row is the locale's first day, Monday is weekday 0.
        EXPECT_EQ(byRow.begin()->second, Ui(dialog).cbDays[static_cast<int>(c.locale.firstDayOfWeek()) - 1]);
        EXPECT_EQ(Ui(dialog).cbDays[0]->text(), c.locale.dayName(1, QLocale::LongFormat));

        QWidget *focus = Ui(dialog).cbOwnHours;
        for (const auto &[row, day] : byRow) {
            const int weekday = static_cast<int>(std::find(Ui(dialog).cbDays.begin(), Ui(dialog).cbDays.end(), day) -
                                                 Ui(dialog).cbDays.begin());
            focus = NextTabStop(focus);
            EXPECT_EQ(focus, day);
            focus = NextTabStop(focus);
            EXPECT_EQ(focus, Ui(dialog).eHours[weekday]);
            EXPECT_EQ(Ui(dialog).eHours[weekday]->accessibleName(), day->text() + QStringLiteral(" hours"));
        }
    }
}

// What the dialog is shown comes back unchanged when the user changes nothing: every part of
// a schedule has its control, and one without hours of its own keeps taking the window's. Only
// hours that count are kept: none for a day that is not worked.
TEST_F(ScheduleDialog, ShownScheduleComesBackUnchanged) {
    const auto counted = [](ScheduleSettings settings) {
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            if (!settings.schedule.days[weekday] || !settings.hoursGiven)
                settings.schedule.hours[weekday].clear();
        }
        return settings;
    };
    const ScheduleSettings cases[] = {
        ScheduleSettings(),
        Settings(true, "mon-fri", "09:00-12:00,13:00-17:30", "2050-01-06,2050-12-24..2050-12-26", "2050-03-31"),
        // A night shift past midnight, a whole day, a weekday with hours but no work.
        Settings(true, "sun-thu", "sun-wed 22:00-06:00; thu 08:00-24:00; sat 00:00-24:00", "", "2050-02-01T12:30:45",
                 true),
        // Off, with every part kept for the next time; the closed file stays named.
        Settings(false, "1010101", "", "2051-01-01", "", false, "holidays.ics"),
    };
    for (const ScheduleSettings &settings : cases) {
        SCOPED_TRACE(DaysMaskText(settings.schedule.days).toStdString() + " " +
                     HoursText(settings.schedule.hours).toStdString());
        Show(settings);
        EXPECT_EQ(dialog->Schedule(), counted(settings));
    }
    // Hours of the valid-hours window stand in the edits, greyed, until the user gives others.
    Show(Settings(true, "mon-fri", ""));
    EXPECT_EQ(Ui(dialog).eHours[0]->text(), QStringLiteral("22:00-04:00"));
    EXPECT_FALSE(Ui(dialog).eHours[0]->isEnabled());
    Ui(dialog).cbOwnHours->setChecked(true);
    EXPECT_TRUE(Ui(dialog).eHours[0]->isEnabled());
    Ui(dialog).eHours[2]->setText(QStringLiteral("08:00-12:00"));
    const ScheduleSettings own = dialog->Schedule();
    EXPECT_TRUE(own.hoursGiven);
    EXPECT_EQ(HoursText(own.schedule.hours).toStdString(), "mon-tue,thu-fri 22:00-04:00; wed 08:00-12:00");
}

TEST_F(ScheduleDialog, HoursThatCannotBeReadNameTheDay) {
    const struct {
        std::map<int, const char *> hours; // by weekday, Monday 0
        const char *starts;                // what the fault starts with
    } cases[] = {
        {{{1, "9-17"}}, "Tuesday: '9-17' is not a range of hours; give from-to as 09:00-17:00"},
        {{{4, "09:00-12:00,11:00-13:00"}}, "Friday: 09:00-12:00 and 11:00-13:00 overlap"},
        // The edit holds one day's ranges, not the groups of the settings file.
        {{{2, "wed 09:00-17:00"}}, "Wednesday: 'wed 09:00-17:00' is not a range of hours"},
        {{{0, "24:00-02:00"}}, "Monday: '24:00-02:00' starts at 24:00"},
        {{{6, "09:00-10:00; 11:00-12:00"}}, "Sunday: '09:00-10:00; 11:00-12:00' is not a range of hours"},
        // Ranges of two days are read together.
        {{{0, "22:00-06:00"}, {1, "05:00-12:00"}}, "Monday's 22:00-06:00 runs into Tuesday's 05:00-12:00"},
    };
    for (const auto &c : cases) {
        Show(Settings(true, "all", "09:00-17:00"));
        for (const auto &[weekday, text] : c.hours)
            Ui(dialog).eHours[weekday]->setText(QString::fromUtf8(text));
        try {
            dialog->Schedule();
            ADD_FAILURE() << "no fault for " << c.starts;
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.starts))) << e.message().toStdString();
        }
        // The preview says the same while the user types.
        dialog->UpdateWorkingTime();
        EXPECT_TRUE(Ui(dialog).lWorkingTime->text().startsWith(QString::fromUtf8(c.starts)));
    }
    // An empty edit is a day without hours, not a fault.
    Show(Settings(true, "all", "09:00-17:00"));
    Ui(dialog).eHours[6]->clear();
    EXPECT_TRUE(dialog->Schedule().schedule.hours[6].empty());
}

TEST_F(ScheduleDialog, ClosedDatesAddedFromTheCalendarAndRemoved) {
    Show(Settings(true, "mon-fri", "09:00-17:00", "2050-05-01"));
    EXPECT_EQ(Ui(dialog).calClosed->selectedDate(), QDate(2050, 1, 3)) << "the calendar opens on the start date";
    for (const QDate date : {QDate(2050, 12, 24), QDate(2050, 12, 26), QDate(2050, 12, 25)}) {
        Ui(dialog).calClosed->setSelectedDate(date);
        Ui(dialog).bAddClosed->click();
    }
    // Neighbouring dates join into one entry, which is the one chosen.
    EXPECT_EQ(ClosedList(), QStringList({"2050-05-01", "2050-12-24..2050-12-26"}));
    EXPECT_EQ(Ui(dialog).lbClosed->currentRow(), 1);
    Ui(dialog).lbClosed->setCurrentRow(0);
    Ui(dialog).bRemoveClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2050-12-24..2050-12-26"}));
    EXPECT_EQ(Ui(dialog).lbClosed->currentRow(), 0) << "the next entry is chosen for the next Remove";
    Ui(dialog).bRemoveClosed->click();
    EXPECT_EQ(ClosedList(), QStringList());
    Ui(dialog).bRemoveClosed->click(); // nothing left: nothing happens
    EXPECT_EQ(dialog->Schedule().schedule.closed, ClosedDates());
    EXPECT_TRUE(seams.messages.isEmpty());
}

TEST_F(ScheduleDialog, ClosedDatesImportedFromTextAndICalendarFiles) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("closed.txt"));
    PutFile(text, "# holidays\n2050-01-06\n\n2050-04-01..2050-04-02 # a long weekend\n");
    // A yearly all-day event: its dates within ten years of the start.
    const QString calendar = dir.filePath(QStringLiteral("holidays.ics"));
    PutFile(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                      "DTSTART;VALUE=DATE:20491225\r\nDTEND;VALUE=DATE:20491226\r\nRRULE:FREQ=YEARLY\r\n"
                      "SUMMARY:Christmas\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString broken = dir.filePath(QStringLiteral("broken.txt"));
    PutFile(broken, "2050-01-06\nnext friday\n");

    Show(Settings(true, "mon-fri", "09:00-17:00"));
    QString chosen;
    dialog->chooseImportFile = [&](QWidget *) { return chosen; };
    chosen = text;
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2050-01-06", "2050-04-01..2050-04-02"}));

    chosen = QString(); // the file dialog cancelled
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList().size(), 2);

    chosen = broken;
    Ui(dialog).bImportClosed->click();
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].startsWith(u'\'' + broken + u'\'')) << seams.messages[0].toStdString();
    EXPECT_TRUE(seams.messages[0].contains(QStringLiteral("line 2"))) << seams.messages[0].toStdString();
    EXPECT_EQ(ClosedList().size(), 2) << "a file that cannot be read adds nothing";

    // A recurring event is not cut into fixed dates: the file itself closes them, read by
    // each run for the dates it reaches.
    chosen = calendar;
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2050-01-06", "2050-04-01..2050-04-02"}));
    EXPECT_EQ(dialog->Schedule().closedFile, QFileInfo(calendar).absoluteFilePath());
    EXPECT_EQ(seams.messages.size(), 2);
}

// Without the calendar module (a broken install), a calendar is refused with one message that
// names the module and no library behind it, and nothing is lost; text files are still read, and
// once the module is there the same calendar is read.
TEST_F(ScheduleDialog, ACalendarWithoutTheCalendarModuleIsRefusedAndLosesNothing) {
    QTemporaryDir dir;
    const QString calendar = dir.filePath(QStringLiteral("christmas.ics"));
    PutFile(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                      "DTSTART;VALUE=DATE:20501225\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString text = dir.filePath(QStringLiteral("closed.txt"));
    PutFile(text, "2050-01-06\n");
    Show(Settings(true, "mon-fri", "09:00-17:00", "2050-05-01"));
    QString chosen;
    dialog->chooseImportFile = [&](QWidget *) { return chosen; };

    const QTemporaryDir withoutModule;
    SetCalendarModuleProgramFolder(withoutModule.path());
    chosen = calendar;
    Ui(dialog).bImportClosed->click();
    ASSERT_EQ(seams.messages.size(), 1);
    const QString &message = seams.messages[0];
    EXPECT_TRUE(message.startsWith(u'\'' + calendar + QStringLiteral("': iCalendar files cannot be read")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(CalendarModulePath())) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("libical"), Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_EQ(ClosedList(), QStringList({"2050-05-01"})) << "a refused calendar adds and removes nothing";
    EXPECT_TRUE(dialog->Schedule().closedFile.isEmpty());
    chosen = text;
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2050-01-06", "2050-05-01"}));

    SetCalendarModuleProgramFolder(QStringLiteral(HORALOG_PROGRAM_BUILD_FOLDER));
    chosen = calendar;
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2050-01-06", "2050-05-01", "2050-12-25"}));
    EXPECT_EQ(seams.messages.size(), 1);
}

// As the user edits: the working time from the start date to the end, and whether the wanted
// stamps fit it. Monday 2050-01-03 to Saturday 2050-01-08 holds five working days.
TEST_F(ScheduleDialog, WorkingTimeAndFitFollowTheEdits) {
    const struct {
        const char *why;
        ScheduleSettings settings;
        ScheduleContext context;
        const char *working;
        const char *fit;
    } cases[] = {
        {"five days of 8 h; 101 gaps of at least 30 min need 50 h 30 min",
         Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08", true), Context(100),
         "Working time from the start date, 2050-01-03, to 2050-01-08: 40 h.",
         "100 stamps with gaps of 30 to 120 minutes need from 50 h 30 min to 202 h of working time; from 2050-01-03 "
         "to 2050-01-08 there are 40 h: make at most 79 stamps, shorten the minimum gap, or end later"},
        {"21 gaps of 30 to 120 min take 10 h 30 min to 42 h",
         Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08", true), Context(20),
         "Working time from the start date, 2050-01-03, to 2050-01-08: 40 h.", "20 stamps spread up to the end fit."},
        {"a closed Wednesday and an end at noon on Friday: 3 x 8 h + 3 h; 6 gaps of at most 2 h",
         Settings(true, "mon-fri", "09:00-17:00", "2050-01-05", "2050-01-07T12:00:00", true), Context(5),
         "Working time from the start date, 2050-01-03, to 2050-01-07T12:00:00: 27 h.",
         "5 stamps with gaps of 30 to 120 minutes need from 3 h to 12 h of working time; from 2050-01-03 to "
         "2050-01-07T12:00:00 there are 27 h: make at least 13 stamps, lengthen the maximum gap, or end earlier"},
        {"not spread: 20 gaps of at most 7,199 s end before 144,000 s",
         Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08"), Context(20),
         "Working time from the start date, 2050-01-03, to 2050-01-08: 40 h.",
         "20 stamps: all of them before the end, whatever the gaps."},
        {"not spread: 80 gaps of at least 1,800 s reach 144,000 s",
         Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08"), Context(100),
         "Working time from the start date, 2050-01-03, to 2050-01-08: 40 h.",
         "100 stamps: a Generate stops at the end after at most 79 stamps."},
        {"not spread: 50 stamps may or may not fit", Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08"),
         Context(50), "Working time from the start date, 2050-01-03, to 2050-01-08: 40 h.",
         "50 stamps: a Generate may reach the end before the last of them."},
        {"gaps of exactly 60 min: 40 gaps reach the end, 39 do not",
         Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08"), Context(40, Gaps(60, 60)),
         "Working time from the start date, 2050-01-03, to 2050-01-08: 40 h.",
         "40 stamps: a Generate stops at the end after at most 39 stamps."},
        {"the valid hours 22 to 4: four whole nights and Friday's up to midnight",
         Settings(true, "mon-fri", "", "", "2050-01-08"), Context(20),
         "Working time from the start date, 2050-01-03, to 2050-01-08: 26 h.",
         "20 stamps: a Generate may reach the end before the last of them."},
        {"no end", Settings(true, "mon-fri", "09:00-17:00"), Context(20),
         "No end: the stamps go on as far as they need.", ""},
        {"an end before the start", Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-01", true), Context(20),
         "The end, 2050-01-01, is not after the start date, 2050-01-03: a Generate makes no stamp.", ""},
        {"no working day", Settings(true, "0000000", "09:00-17:00", "", "2050-01-08"), Context(20),
         "the schedule has no working time: no working day has hours", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Show(c.settings, c.context);
        EXPECT_EQ(Ui(dialog).lWorkingTime->text(), QString::fromUtf8(c.working));
        EXPECT_EQ(Ui(dialog).lFit->text(), QString::fromUtf8(c.fit));
    }
    // Each edit measures again: unticking the spread, a day, moving the end.
    Show(Settings(true, "mon-fri", "09:00-17:00", "", "2050-01-08", true), Context(100));
    Ui(dialog).cbSpread->setChecked(false);
    EXPECT_EQ(Ui(dialog).lFit->text(),
              QStringLiteral("100 stamps: a Generate stops at the end after at most 79 stamps."));
    Ui(dialog).cbDays[0]->setChecked(false);
    EXPECT_EQ(Ui(dialog).lWorkingTime->text(),
              QStringLiteral("Working time from the start date, 2050-01-03, to 2050-01-08: 32 h."));
    Ui(dialog).eHours[1]->setText(QStringLiteral("09:00-10:00"));
    QTest::keyClick(Ui(dialog).eHours[1], Qt::Key_Backspace); // typing measures too: 09:00-10:0 cannot be read
    EXPECT_TRUE(Ui(dialog).lWorkingTime->text().startsWith(QStringLiteral("Tuesday: '09:00-10:0'")));
    QTest::keyClick(Ui(dialog).eHours[1], Qt::Key_0);
    EXPECT_EQ(Ui(dialog).lWorkingTime->text(),
              QStringLiteral("Working time from the start date, 2050-01-03, to 2050-01-08: 25 h."));
    Ui(dialog).dtUntil->setDateTime(QDateTime(QDate(2050, 1, 7), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(Ui(dialog).lWorkingTime->text(),
              QStringLiteral("Working time from the start date, 2050-01-03, to 2050-01-07: 17 h."));
    Ui(dialog).cbUntil->setChecked(false);
    EXPECT_FALSE(Ui(dialog).dtUntil->isEnabled());
    EXPECT_FALSE(Ui(dialog).cbSpread->isEnabled());
    EXPECT_EQ(dialog->Schedule().schedule.until, std::nullopt);
    EXPECT_FALSE(dialog->Schedule().schedule.spread) << "no spread without an end";
}

void CloseEveryOtherDay(TDlgSchedule &dialog, int count) {
    for (int i = 0; i < count; ++i) {
        Ui(dialog).calClosed->setSelectedDate(QDate(2050, 1, 1).addDays(2 * i));
        Ui(dialog).bAddClosed->click();
    }
}

// OK puts a schedule in force only when it can be used and saved; the dialog stays open
// otherwise, on the page of what is at fault, with the focus there, whichever page was shown.
TEST_F(ScheduleDialog, OkRefusesWhatCannotBeUsed) {
    const auto firstDay = [](TDlgSchedule &d) -> QWidget * {
        return Ui(d).cbDays[static_cast<int>(CurrentFormatSettings().locale.firstDayOfWeek()) - 1];
    };
    const struct {
        const char *why;
        std::function<void(TDlgSchedule &)> edit;
        const char *message;                                   // empty: accepted
        std::function<QWidget *(TDlgSchedule &)> at = nullptr; // the control at fault
    } cases[] = {
        {"no working day",
         [](TDlgSchedule &d) {
             for (QCheckBox *day : Ui(d).cbDays)
                 day->setChecked(false);
         },
         "the schedule has no working time: no working day has hours.", firstDay},
        {"a closed Monday leaves the other Mondays",
         [](TDlgSchedule &d) {
             for (QCheckBox *day : Ui(d).cbDays)
                 day->setChecked(false);
             Ui(d).cbDays[0]->setChecked(true);
             Ui(d).calClosed->setSelectedDate(QDate(2050, 1, 3));
             Ui(d).bAddClosed->click(); // a Monday, but other Mondays stay open
         },
         ""},
        {"hours that cannot be read", [](TDlgSchedule &d) { Ui(d).eHours[3]->setText(QStringLiteral("9 to 5")); },
         "Thursday: '9 to 5' is not a range of hours; give from-to as 09:00-17:00, several joined by commas "
         "(09:00-12:00,13:00-17:30)", // no full stop after a closing bracket
         [](TDlgSchedule &d) -> QWidget * { return Ui(d).eHours[3]; }},
        // Every other day, so that no two dates join: n dates take n * 11 - 1 characters.
        {"93 closed dates fit in one value of the settings file", [](TDlgSchedule &d) { CloseEveryOtherDay(d, 93); },
         ""},
        {"94 do not", [](TDlgSchedule &d) { CloseEveryOtherDay(d, 94); },
         "[Schedule] Closed: the closed dates take more than 1023 characters; keep them in a file named by "
         "ClosedFile.",
         [](TDlgSchedule &d) -> QWidget * { return Ui(d).lbClosed; }},
        {"a schedule turned off may lack working time",
         [](TDlgSchedule &d) {
             for (QCheckBox *day : Ui(d).cbDays)
                 day->setChecked(false);
             Ui(d).cbEnabled->setChecked(false);
         },
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        seams.messages.clear();
        Show(Settings(true, "mon-fri", "09:00-17:00"));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        c.edit(*dialog);
        // The other page in front, so that the fault's page has to be brought.
        QWidget *at = c.at ? c.at(*dialog) : nullptr;
        if (at)
            Ui(dialog).pcSchedule->setCurrentWidget(
                Ui(dialog).tsWorkingTime->isAncestorOf(at) ? Ui(dialog).gbClosed : Ui(dialog).tsWorkingTime);
        Ui(dialog).bOK->click();
        if (*c.message == '\0') {
            EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_FALSE(dialog->isVisible());
        } else {
            EXPECT_EQ(seams.messages, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(dialog->isVisible());
            ASSERT_NE(at, nullptr);
            EXPECT_TRUE(Ui(dialog).pcSchedule->currentWidget()->isAncestorOf(at));
            EXPECT_TRUE(at->isVisible());
            EXPECT_EQ(dialog->focusWidget(), at)
                << (dialog->focusWidget() ? dialog->focusWidget()->objectName().toStdString() : "none");
        }
    }
}

// Keyboard alone: a mnemonic reaches each part, Enter on a day of the calendar closes it,
// Enter elsewhere is OK and Escape is Cancel.
TEST_F(ScheduleDialog, KeyboardAlone) {
    Show(Settings(true, "mon-fri", "09:00-17:00"));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // It opens at its first control, not at the tabs.
    EXPECT_EQ(QApplication::focusWidget(), Ui(dialog).cbEnabled);
    // A tab's mnemonic brings its page, with the focus on the page's first control.
    QTest::keyClick(dialog.get(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Ui(dialog).pcSchedule->currentWidget(), Ui(dialog).gbClosed);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(Ui(dialog).calClosed->isAncestorOf(focus)) << focus->metaObject()->className();
    QTest::keyClick(focus, Qt::Key_Right); // Tuesday
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_EQ(ClosedList(), QStringList{"2050-01-04"});
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the calendar closes a date, not the dialog";

    // The mnemonics of the page not shown wait for it: Alt+E does not tick the end unseen.
    QTest::keyClick(dialog.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(Ui(dialog).cbUntil->isChecked());
    QTest::keyClick(dialog.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Ui(dialog).pcSchedule->currentWidget(), Ui(dialog).tsWorkingTime);
    EXPECT_EQ(QApplication::focusWidget(), Ui(dialog).cbEnabled);

    // The mnemonic of a check box focuses and clicks it (once its press is drawn).
    QTest::keyClick(dialog.get(), Qt::Key_E, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(QApplication::focusWidget(), Ui(dialog).cbUntil);
    EXPECT_TRUE(Ui(dialog).cbUntil->isChecked());

    // Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp back (two pages:
    // each way is the other page), from every kind of control, also from those that take PgDn
    // and PgUp for their own (the calendar, the list, the end's edit).
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } turns[] = {
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_PageDown, Qt::ControlModifier},
        {Qt::Key_PageUp, Qt::ControlModifier},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    };
    QWidget *calendarView = Ui(dialog).calClosed->findChild<QAbstractItemView *>();
    ASSERT_NE(calendarView, nullptr);
    for (QWidget *from :
         {static_cast<QWidget *>(Ui(dialog).cbUntil), static_cast<QWidget *>(Ui(dialog).dtUntil),
          static_cast<QWidget *>(Ui(dialog).eHours[0]), calendarView, static_cast<QWidget *>(Ui(dialog).lbClosed),
          static_cast<QWidget *>(Ui(dialog).bImportClosed)}) {
        for (const auto &turn : turns) {
            SCOPED_TRACE(from->objectName().toStdString() + " " +
                         QKeySequence(turn.key | turn.modifiers).toString().toStdString());
            const QWidget *fromPage =
                Ui(dialog).tsWorkingTime->isAncestorOf(from) ? Ui(dialog).tsWorkingTime : Ui(dialog).gbClosed;
            QWidget *toPage = fromPage == Ui(dialog).gbClosed ? Ui(dialog).tsWorkingTime : Ui(dialog).gbClosed;
            Ui(dialog).pcSchedule->setCurrentWidget(const_cast<QWidget *>(fromPage));
            from->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), from);
            QTest::keyClick(from, turn.key, turn.modifiers);
            EXPECT_EQ(Ui(dialog).pcSchedule->currentWidget(), toPage);
            EXPECT_TRUE(toPage->isAncestorOf(QApplication::focusWidget()));
        }
    }
    EXPECT_EQ(ClosedList(), QStringList{"2050-01-04"}) << "no turn of a page edits what it leaves";
    EXPECT_EQ(Ui(dialog).calClosed->monthShown(), 1);
    Ui(dialog).pcSchedule->setCurrentWidget(Ui(dialog).tsWorkingTime);
    Ui(dialog).cbUntil->setFocus();
    QTest::keyClick(Ui(dialog).cbUntil, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Ui(dialog).dtUntil);

    QTest::keyClick(Ui(dialog).dtUntil, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->Schedule().schedule.until.has_value());

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// What a screen reader announces for each control of the dialog: its caption, or the name it
// is given where it has none of its own (the hours edits, the calendar, the list, the end).
TEST_F(ScheduleDialog, EveryControlIsNamedForAScreenReader) {
    Show(Settings(true, "mon-fri", "09:00-17:00"));
    const auto name = [](QWidget *widget) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no interface>");
    };
    const std::pair<QWidget *, const char *> named[] = {
        {Ui(dialog).cbEnabled, "Use a schedule"}, {Ui(dialog).cbOwnHours, "Own hours (else the valid hours)"},
        {Ui(dialog).cbDays[4], "Friday"},         {Ui(dialog).eHours[4], "Friday hours"},
        {Ui(dialog).calClosed, "Date to close"},  {Ui(dialog).bAddClosed, "Add"},
        {Ui(dialog).lbClosed, "Closed dates"},    {Ui(dialog).bRemoveClosed, "Remove"},
        {Ui(dialog).bImportClosed, "Import..."},  {Ui(dialog).cbUntil, "End before:"},
        {Ui(dialog).dtUntil, "End before"},       {Ui(dialog).cbSpread, "Spread the stamps up to the end"},
    };
    for (const auto &[widget, text] : named)
        EXPECT_EQ(name(widget), QString::fromUtf8(text)) << widget->objectName().toStdString();
    // Every control that takes the focus is named (a label's text is its name; the parts of the
    // calendar and of the end's edit are Qt's own).
    int checked = 0;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // A widget whose focus goes to another (the pages' tabs) is named by that one.
        const bool own = !qobject_cast<QLabel *>(widget) && !widget->focusProxy() &&
                         !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()) &&
                         !Ui(dialog).calClosed->isAncestorOf(widget) &&
                         widget->objectName() != QStringLiteral("qt_scrollarea_viewport");
        if (own && widget->focusPolicy() != Qt::NoFocus && widget->isVisibleTo(dialog.get())) {
            EXPECT_FALSE(name(widget).isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 2 * 7 + 10) << "the days, their hours and the other controls";
}

} // namespace
