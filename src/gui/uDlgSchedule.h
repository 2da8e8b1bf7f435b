// SPDX-License-Identifier: Apache-2.0
#pragma once
// The schedule dialog: the working weekdays with each day's hours, the closed dates, the end
// and the spread, edited as a copy of the main window's schedule that OK hands back; and,
// as the user edits, the working time up to the end and whether a Generate's stamps fit it.
// Also the one-line summary of a schedule that the main window shows.
#include "engine/time/DateTime.h"
#include "engine/run/Generator.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/ScheduleSettings.h"

#include <QDialog>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// What a schedule is measured against: the main window's inputs when the dialog opens.
struct ScheduleContext {
    horalog::TDateTime start = 0;       // the start date's midnight
    horalog::GeneratorInputs generator; // the gaps, and the window of valid hours that gives
                                        // the hours of a schedule without its own
    std::uint64_t quantity = 0;         // the stamps one Generate makes
    QString settingsPath;               // a relative ClosedFile is found from its folder
};

class TDlgSchedule : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSchedule(QWidget *parent = nullptr);

    QCheckBox *cbEnabled = nullptr;
    QGroupBox *gbDays = nullptr;
    // By weekday, Monday first; laid out in the locale's week order.
    std::array<QCheckBox *, horalog::kDaysPerWeek> cbDays{};
    std::array<QLineEdit *, horalog::kDaysPerWeek> eHours{};
    QCheckBox *cbOwnHours = nullptr;
    QGroupBox *gbClosed = nullptr;
    QCalendarWidget *calClosed = nullptr;
    QPushButton *bAddClosed = nullptr;
    QListWidget *lbClosed = nullptr;
    QPushButton *bRemoveClosed = nullptr;
    QPushButton *bImportClosed = nullptr;
    QLabel *lClosedFile = nullptr;
    QCheckBox *cbUntil = nullptr;
    QDateTimeEdit *dtUntil = nullptr;
    QCheckBox *cbSpread = nullptr;
    QLabel *lWorkingTime = nullptr;
    QLabel *lFit = nullptr;
    QPushButton *bOK = nullptr;
    QPushButton *bCancel = nullptr;

    // Shows settings in the controls, measured against context.
    void ShowSchedule(const horalog::ScheduleSettings &settings, const ScheduleContext &context);
    // The schedule the controls hold. Throws Error naming the day whose hours cannot be read,
    // or why ranges of two days overlap.
    horalog::ScheduleSettings Schedule() const;

    // Asks for the file to import; an empty path imports nothing. A file dialog unless a test
    // gives another.
    std::function<QString(QWidget *parent)> chooseImportFile;

    // Handlers.
    void cbEnabledClick();
    void DayClick();
    void cbOwnHoursClick();
    void bAddClosedClick();
    void bRemoveClosedClick();
    void bImportClosedClick();
    void cbUntilClick();
    void bOKClick();
    // Adds the closed dates of the file at path (text or iCalendar), read over the dates that
    // a run from the start can reach. Throws Error with the reader's fault.
    void ImportClosedDates(const QString &path);
    // The working time from the start to the end and whether the stamps fit, or why the
    // schedule cannot be measured.
    void UpdateWorkingTime();

private:
    void CreateControls();
    QGroupBox *CreateDaysGroup();
    QGroupBox *CreateClosedGroup();
    void ShowClosedDates();
    void AddClosedDates(const horalog::ClosedDates &dates);
    // The closed dates of the ClosedFile, read for the preview; the fault instead when the
    // file cannot be read.
    void ReadClosedFile();

    ScheduleContext context_;
    horalog::ScheduleSettings shown_; // as ShowSchedule gave it: the hours a schedule without
                                      // its own keeps
    horalog::ClosedDates closed_;     // what the list shows
    horalog::ClosedDates fromClosedFile_;
    QString closedFileFault_;
};

// A schedule in one line, for the main window: "Schedule: Mon-Fri 09:00-17:00, 3 closed
// dates, until 2050-03-31", the days by the locale's short names in its week order, hours
// that differ by day in groups, and hours taken from the window of valid hours marked so.
QString ScheduleSummary(const horalog::ScheduleSettings &settings, const horalog::GeneratorInputs &window,
                        const QLocale &locale);
