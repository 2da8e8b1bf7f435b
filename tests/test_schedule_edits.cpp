// SPDX-License-Identifier: Apache-2.0
// What the user types into the schedule dialog is kept and means what the next Generate
// does: each day's own hours survive "Own hours" off and on, and only the hours in use are
// kept; the fit is measured from the stamp the next Generate starts from, by the same calls;
// imported closed dates are kept as the file gives them.
#include "ParsedValues.h"
#include "ProgramFolder.h"
#include "ScheduleDialogFixture.h"
#include "ScratchFiles.h"
#include "Stamps.h"
#include "TestSeams.h"
#include "WindowControls.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/time/WholeSeconds.h"
#include "FormatDialogControls.h"
#include "ScheduleDialogControls.h"
#include "uDlgSchedule.h"
#include "uHoralog.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace horalog;

namespace {

// A schedule on: the days, their own hours (none: the valid hours), an end, spread or not.
ScheduleSettings On(const char *days, const char *hours, const char *until = "", bool spread = false) {
    ScheduleSettings s;
    s.enabled = true;
    s.schedule.days = Accepted(ParseDays(QString::fromUtf8(days)));
    s.hoursGiven = *hours != '\0';
    if (s.hoursGiven)
        s.schedule.hours = Accepted(ParseHours(QString::fromUtf8(hours)));
    if (*until != '\0')
        s.schedule.until = Accepted(ParseUntil(QString::fromUtf8(until)));
    s.schedule.spread = spread;
    return s;
}

class ScheduleEdits : public ScheduleDialogTest {};

// Unticking "Own hours" shows the valid hours in the edits; ticking it again brings back each
// day's own hours as typed, lunch breaks and all.
TEST_F(ScheduleEdits, OwnHoursOffAndOnKeepsEachDaysHours) {
    Show(On("mon-fri", "mon-thu 09:00-12:00,13:00-17:00; fri 09:00-13:00"));
    Ui(dialog).eHours[2]->setText(QStringLiteral("08:00-12:00,12:30-16:00")); // typed, not yet kept anywhere
    Ui(dialog).cbOwnHours->setChecked(false);
    EXPECT_EQ(Ui(dialog).eHours[0]->text(), QStringLiteral("22:00-04:00")) << "the valid hours stand in";
    EXPECT_FALSE(Ui(dialog).eHours[0]->isEnabled());
    Ui(dialog).cbOwnHours->setChecked(true);
    EXPECT_EQ(Ui(dialog).eHours[0]->text(), QStringLiteral("09:00-12:00,13:00-17:00"));
    EXPECT_EQ(Ui(dialog).eHours[2]->text(), QStringLiteral("08:00-12:00,12:30-16:00"));
    EXPECT_EQ(Ui(dialog).eHours[4]->text(), QStringLiteral("09:00-13:00"));
    const ScheduleSettings kept = dialog->Schedule();
    EXPECT_TRUE(kept.hoursGiven);
    EXPECT_EQ(HoursText(kept.schedule.hours),
              QStringLiteral("mon-tue,thu 09:00-12:00,13:00-17:00; wed 08:00-12:00,12:30-16:00; fri 09:00-13:00"));

    // Off when OK is pressed: the window's hours are used and no hours of the schedule are kept.
    Ui(dialog).cbOwnHours->setChecked(false);
    const ScheduleSettings off = dialog->Schedule();
    EXPECT_FALSE(off.hoursGiven);
    EXPECT_EQ(HoursText(off.schedule.hours), QString());
    EXPECT_TRUE(seams.messages.isEmpty());
}

// A day that is not worked: its field is greyed and neither read nor kept, whatever it holds;
// ticked again, its hours count.
TEST_F(ScheduleEdits, UntickedDaysAreNeitherCheckedNorKept) {
    Show(On("mon-fri", "mon-fri 09:00-17:00; sat 22:00-04:00"));
    EXPECT_FALSE(Ui(dialog).eHours[5]->isEnabled()) << "Saturday is not worked";
    Ui(dialog).eHours[6]->setText(QStringLiteral("junk"));
    const ScheduleSettings settings = dialog->Schedule();
    EXPECT_EQ(HoursText(settings.schedule.hours), QStringLiteral("mon-fri 09:00-17:00"));
    EXPECT_EQ(Ui(dialog).lWorkingTime->text(), QStringLiteral("No end: the stamps go on as far as they need."));

    Ui(dialog).cbDays[6]->setChecked(true);
    EXPECT_TRUE(Ui(dialog).eHours[6]->isEnabled());
    try {
        dialog->Schedule();
        ADD_FAILURE() << "junk on a working Sunday was read";
    } catch (const Error &e) {
        // In the dialog's words: one day's field, not the command line's groups of days.
        EXPECT_EQ(e.message(), QStringLiteral("Sunday: 'junk' is not a range of hours; give from-to as 09:00-17:00, "
                                              "several joined by commas (09:00-12:00,13:00-17:30)"));
    }
}

// Hours as people write them: a one-digit hour.
TEST_F(ScheduleEdits, HoursWithAOneDigitHour) {
    const struct {
        const char *typed;
        const char *kept; // empty: refused
    } cases[] = {
        {"9:00-17:00", "09:00-17:00"},
        {"9:00-12:00, 13:00-17:30", "09:00-12:00,13:00-17:30"},
        {"22:00-6:00", "22:00-06:00"},
        {"9:0-17:00", ""},   // minutes have two digits
        {"9-17", ""},        // a range is from-to in hours and minutes
        {"09:00-25:00", ""}, // beyond 24:00
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        Show(On("mon", "09:00-17:00"));
        Ui(dialog).eHours[0]->setText(QString::fromUtf8(c.typed));
        if (*c.kept != '\0') {
            EXPECT_EQ(RangesText(dialog->Schedule().schedule.hours[0]), QString::fromUtf8(c.kept));
        } else {
            EXPECT_THROW(dialog->Schedule(), Error);
        }
    }
    // The settings file and --hours read the same ranges.
    EXPECT_EQ(HoursText(Accepted(ParseHours(QStringLiteral("mon-fri 9:00-17:00")))),
              QStringLiteral("mon-fri 09:00-17:00"));
}

// Imported dates are kept as the file gives them: a file of past holidays adds its dates as a
// text file's would; a calendar whose events repeat is linked, not cut off after some years.
TEST_F(ScheduleEdits, ICalendarImportsKeepWhatTheFileSays) {
    QTemporaryDir dir;
    const auto calendar = [&](const char *name, const char *events) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        PutFile(path,
                QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n") + events + "END:VCALENDAR\r\n");
        return path;
    };
    const QString past = calendar("2027.ics", "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20271225\r\n"
                                              "DTEND;VALUE=DATE:20271227\r\nEND:VEVENT\r\n"
                                              "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20270101\r\nEND:VEVENT\r\n");
    const QString yearly = calendar("yearly.ics", "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20491225\r\n"
                                                  "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n");
    Show(On("all", "09:00-17:00"));
    QString chosen = past;
    dialog->chooseImportFile = [&](QWidget *) { return chosen; };
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2027-01-01", "2027-12-25..2027-12-26"})) << "before the start, and kept";
    EXPECT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();

    chosen = yearly;
    Ui(dialog).bImportClosed->click();
    EXPECT_EQ(ClosedList().size(), 2) << "no fixed dates copied from a rule";
    const ScheduleSettings settings = dialog->Schedule();
    EXPECT_EQ(settings.closedFile, QFileInfo(yearly).absoluteFilePath());
    EXPECT_TRUE(Ui(dialog).pClosedFile->isVisibleTo(Ui(dialog).gbClosed));
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_TRUE(seams.messages[0].startsWith(QStringLiteral("The events of %1 repeat").arg(settings.closedFile)));

    // Twenty-five years on, Christmas is still closed: from 16:30 on the 24th, an hour of
    // working time ends at 09:30 on the 26th.
    ProgramFolder folder;
    std::unique_ptr<THoralog> w = CreateHoralogWindows();
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    Ui(w).udMaxBetween->setValue(60);
    Ui(w).udMinBetween->setValue(60);
    Ui(w).udQty->setValue(1);
    w->SetSchedule(settings);
    w->CurrentStamp = Day(2075, 12, 24) + 16.5 / 24;
    w->bGoClick();
    EXPECT_EQ(StampSeconds(w->CurrentStamp), StampSeconds(Day(2075, 12, 26) + 9.5 / 24));
    EXPECT_EQ(seams.messages.size(), 1);
}

// The linked file can be changed and removed.
TEST_F(ScheduleEdits, TheLinkedClosedFileCanBeChangedAndRemoved) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    PutFile(first, "2050-01-04\n");
    PutFile(second, "2050-01-05\n");
    ScheduleSettings settings = On("mon-fri", "09:00-17:00", "2050-01-08");
    settings.closedFile = first;
    Show(settings);
    EXPECT_EQ(Ui(dialog).lClosedFile->text(), QStringLiteral("Also closed: the dates in first.txt"));
    EXPECT_EQ(Ui(dialog).lWorkingTime->text(),
              QStringLiteral("Working time from the start date, 2050-01-03, to 2050-01-08: 32 h."));
    dialog->chooseImportFile = [&](QWidget *) { return second; };
    Ui(dialog).bChangeClosedFile->click();
    EXPECT_EQ(dialog->Schedule().closedFile, QFileInfo(second).absoluteFilePath());
    EXPECT_EQ(Ui(dialog).lClosedFile->text(), QStringLiteral("Also closed: the dates in second.txt"));
    Ui(dialog).bUnlinkClosedFile->click();
    EXPECT_EQ(dialog->Schedule().closedFile, QString());
    EXPECT_FALSE(Ui(dialog).pClosedFile->isVisibleTo(Ui(dialog).gbClosed));
    EXPECT_EQ(Ui(dialog).lWorkingTime->text(),
              QStringLiteral("Working time from the start date, 2050-01-03, to 2050-01-08: 40 h."));
    // A file that cannot be read is not linked.
    dialog->chooseImportFile = [&](QWidget *) { return dir.filePath(QStringLiteral("missing.txt")); };
    Ui(dialog).bChangeClosedFile->click();
    EXPECT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(dialog->Schedule().closedFile, QString());
}

// Closed dates are removed several at a time, with Remove or the Delete key; Remove is greyed
// while the list is empty; the calendar marks the closed dates, also those of a linked file.
TEST_F(ScheduleEdits, ClosedDatesChosenTogetherAndMarkedInTheCalendar) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("more.txt"));
    PutFile(file, "2050-01-20\n");
    ScheduleSettings settings = On("mon-fri", "09:00-17:00");
    settings.schedule.closed =
        Accepted(ParseClosedDates(QStringLiteral("2050-01-06,2050-01-10,2050-01-12,2050-02-01")));
    settings.closedFile = file;
    Show(settings);
    const auto marked = [&](const QDate &date) { return Ui(dialog).calClosed->dateTextFormat(date).fontStrikeOut(); };
    EXPECT_TRUE(marked(QDate(2050, 1, 6)));
    EXPECT_TRUE(marked(QDate(2050, 1, 20))) << "a date of the linked file";
    EXPECT_FALSE(marked(QDate(2050, 1, 7)));

    Ui(dialog).lbClosed->item(0)->setSelected(true);
    Ui(dialog).lbClosed->item(2)->setSelected(true);
    Ui(dialog).bRemoveClosed->click();
    EXPECT_EQ(ClosedList(), QStringList({"2050-01-10", "2050-02-01"}));
    EXPECT_FALSE(marked(QDate(2050, 1, 6))) << "no longer closed";
    EXPECT_TRUE(marked(QDate(2050, 1, 10)));

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    Ui(dialog).pcSchedule->setCurrentWidget(Ui(dialog).gbClosed); // the list's page, in front
    Ui(dialog).lbClosed->setFocus();
    Ui(dialog).lbClosed->selectAll();
    QTest::keyClick(Ui(dialog).lbClosed, Qt::Key_Delete);
    EXPECT_EQ(ClosedList(), QStringList());
    EXPECT_FALSE(Ui(dialog).bRemoveClosed->isEnabled());
    Ui(dialog).bAddClosed->click();
    EXPECT_TRUE(Ui(dialog).bRemoveClosed->isEnabled());
    EXPECT_TRUE(seams.messages.isEmpty());
}

// The end before the start says so instead of measuring nothing.
TEST_F(ScheduleEdits, AnEndBeforeTheStartSaysSo) {
    Show(On("mon-fri", "09:00-17:00", "2050-01-01"));
    EXPECT_EQ(
        Ui(dialog).lWorkingTime->text(),
        QStringLiteral("The end, 2050-01-01, is not after the start date, 2050-01-03: a Generate makes no stamp."));
    EXPECT_EQ(Ui(dialog).lFit->text(), QString());
}

// The main window and its schedule dialog, opened through the menu.
class FitAsGenerate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        windows = CreateHoralogWindows();
        w = windows.get();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // What the schedule dialog says when opened now: the working time and the fit.
    std::pair<QString, QString> Measured() {
        std::pair<QString, QString> measured;
        QTimer::singleShot(0, w, [&] {
            auto *dialog = qobject_cast<TDlgSchedule *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            measured = {Ui(dialog).lWorkingTime->text(), Ui(dialog).lFit->text()};
            dialog->reject();
        });
        Menu(w).Schedule1->trigger();
        return measured;
    }

    ProgramFolder folder;
    SeamRecorder seams;
    std::unique_ptr<THoralog> windows;
    THoralog *w = nullptr;
};

// The dialog measures from the stamp the next Generate starts from, says which, and gives the
// refusal Generate gives.
TEST_F(FitAsGenerate, SpreadMeasuredFromTheLastStamp) {
    Ui(w).dtStartDate->setDate(QDate(2027, 3, 22));
    Ui(w).udQty->setValue(100);
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    w->SetSchedule(On("mon-fri", "09:00-17:00", "2027-05-31", true));
    // The last stamp: Thursday 27 May 2027, 13:44:56; 3 h 15 min 4 s left that day, 8 h on Friday.
    w->CurrentStamp = Day(2027, 5, 27) + (13 * 3600 + 44 * 60 + 56) / 86400.0;
    const auto [working, fit] = Measured();
    EXPECT_EQ(working,
              QStringLiteral("Working time from the last stamp, 2027-05-27T13:44:56, to 2027-05-31: 11 h 15 min 4 s."));
    RunGuarded([&] { w->bGoClick(); }); // as the button runs it
    ASSERT_EQ(seams.messages.size(), 1);
    EXPECT_EQ(seams.messages[0], fit + u'.');
    EXPECT_TRUE(fit.contains(QStringLiteral("from 2027-05-27T13:44:56 to 2027-05-31 there are 11 h 15 min 4 s")))
        << fit.toStdString();
    // Not fitting is a warning, not an error.
    EXPECT_EQ(seams.kinds, QList<MessageKind>{MessageKind::Warning});

    // Without "Keep final timestamp" the next Generate starts at the start date, and so does
    // the measure.
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    EXPECT_EQ(Measured().first, QStringLiteral("Working time from the start date, 2027-03-22, to 2027-05-31: 400 h."));
}

// With Keep final timestamp on (as it is by default) the next Generate carries on from the
// running stamp, which is the start date's midnight until a stamp moves it on: the dialog
// names it so, also after a Generate that made no stamp from a new start date.
TEST_F(FitAsGenerate, FromTheStartDateUntilAStampIsMade) {
    ASSERT_TRUE(Menu(w).Keepfinaltimestamp1->isChecked());
    Ui(w).udMaxBetween->setValue(60);
    Ui(w).udMinBetween->setValue(60);
    Ui(w).udQty->setValue(3);
    w->SetSchedule(On("mon-fri", "09:00-17:00", "2050-01-06"));
    EXPECT_EQ(Measured().first, QStringLiteral("Working time from the start date, 2050-01-01, to 2050-01-06: 24 h."));
    w->bGoClick(); // Monday 10:00, 11:00, 12:00
    ASSERT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
    EXPECT_EQ(Measured().first,
              QStringLiteral("Working time from the last stamp, 2050-01-03T12:00:00, to 2050-01-06: 21 h."));

    // Without Keep final timestamp a Generate starts again at the start date; here it makes
    // nothing, so with Keep final timestamp back on the running stamp is still that date.
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Ui(w).dtStartDate->setDate(QDate(2050, 1, 10));
    RunGuarded([&] { w->bGoClick(); });
    ASSERT_EQ(seams.messages.size(), 1);
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    EXPECT_EQ(
        Measured().first,
        QStringLiteral("The end, 2050-01-06, is not after the start date, 2050-01-10: a Generate makes no stamp."));
}

// Not spread: the most stamps the dialog says fit before the end are the stamps the next
// Generate makes, also after a Generate has moved the running stamp on.
TEST_F(FitAsGenerate, AtMostAsManyAsTheNextGenerateMakes) {
    Ui(w).dtStartDate->setDate(QDate(2050, 1, 3));
    Menu(w).Keepfinaltimestamp1->setChecked(true);
    Ui(w).udMaxBetween->setValue(60);
    Ui(w).udMinBetween->setValue(60);
    Ui(w).udQty->setValue(13);
    w->SetSchedule(On("mon-fri", "09:00-17:00", "2050-01-06"));
    w->bGoClick(); // Monday 10:00 to Tuesday 14:00
    ASSERT_TRUE(seams.messages.isEmpty()) << seams.messages.join(u'\n').toStdString();
    Ui(w).udQty->setValue(20);
    const auto [working, fit] = Measured();
    EXPECT_EQ(working, QStringLiteral("Working time from the last stamp, 2050-01-04T14:00:00, to 2050-01-06: 11 h."));
    EXPECT_EQ(fit, QStringLiteral("20 stamps: a Generate stops at the end after at most 10 stamps."));
    w->bGoClick();
    EXPECT_EQ(seams.messages,
              QStringList{QStringLiteral("The schedule ends at 2050-01-06: this Generate made 10 of its 20 stamps.")});
}

// In a zone the figure is elapsed time in the zone's ranges, as Generate counts it: 01:00-04:00
// holds two hours on the night Berlin's clocks go forward; without the zone, three.
TEST_F(FitAsGenerate, WorkingTimeCountedInTheZone) {
    Ui(w).dtStartDate->setDate(QDate(2050, 3, 27));
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    w->SetSchedule(On("all", "01:00-04:00", "2050-03-28"));
    EXPECT_EQ(Measured().first, QStringLiteral("Working time from the start date, 2050-03-27, to 2050-03-28: 3 h."));
    TDlgFormatting &format = FormatDialog(w);
    Ui(format).pcFormat->setCurrentWidget(Ui(format).tsTimeZone);
    for (int row = 0; row < Ui(format).lbZones->count(); ++row)
        if (Ui(format).lbZones->item(row)->text().startsWith(QStringLiteral("Europe/Berlin ")))
            Ui(format).lbZones->setCurrentRow(row);
    ASSERT_EQ(format.ZoneName(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(Measured().first, QStringLiteral("Working time from the start date, 2050-03-27, to 2050-03-28: 2 h."));
}

} // namespace
