// SPDX-License-Identifier: Apache-2.0
#pragma once
// The schedule dialog: the working weekdays with each day's hours, the closed dates, the end
// and the spread, edited as a copy of the main window's schedule that OK hands back; and,
// as the user edits, the working time up to the end and whether a Generate's stamps fit it.
#include "engine/time/DateTime.h"
#include "engine/run/Generator.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/ScheduleSettings.h"

#include "engine/time/ZoneRules.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// What a schedule is measured against: the main window's inputs when the dialog opens.
struct ScheduleContext {
    horalog::TDateTime start = 0;             // the stamp the next Generate starts from (NextRunStart)
    horalog::GeneratorInputs generator;       // the gaps, and the window of valid hours that gives
                                              // the hours of a schedule without its own
    std::uint64_t quantity = 0;               // the stamps one Generate makes
    QString settingsPath;                     // a relative ClosedFile is found from its folder
    bool fromLastStamp = false;               // start is the last stamp made, else the start date's midnight
    const horalog::ZoneRules *zone = nullptr; // the zone the runs are made in, or none
    std::int64_t startInstant = 0;            // with a zone, the instant start stands for
};

class TDlgSchedule : public QDialog {
    Q_OBJECT
public:
    explicit TDlgSchedule(QWidget *parent = nullptr);

    // The controls. The dialog keeps them to itself; tests reach them through one friend
    // (tests/support/ScheduleDialogControls.h).
    struct Widgets {
        // Two pages, the working time and the closed dates; the fit and OK/Cancel below them.
        QTabWidget *pcSchedule = nullptr;
        QWidget *tsWorkingTime = nullptr;
        QCheckBox *cbEnabled = nullptr;
        QGroupBox *gbDays = nullptr;
        // By weekday, Monday first; laid out in the locale's week order.
        std::array<QCheckBox *, horalog::kDaysPerWeek> cbDays{};
        std::array<QLineEdit *, horalog::kDaysPerWeek> eHours{};
        QCheckBox *cbOwnHours = nullptr;
        QWidget *gbClosed = nullptr; // the Closed dates page
        QCalendarWidget *calClosed = nullptr;
        QPushButton *bAddClosed = nullptr;
        QListWidget *lbClosed = nullptr;
        QPushButton *bRemoveClosed = nullptr;
        QPushButton *bImportClosed = nullptr;
        QWidget *pClosedFile = nullptr; // the ClosedFile's row, shown while there is one
        QLabel *lClosedFile = nullptr;
        QPushButton *bChangeClosedFile = nullptr;
        QPushButton *bUnlinkClosedFile = nullptr;
        QCheckBox *cbUntil = nullptr;
        QDateTimeEdit *dtUntil = nullptr;
        QCheckBox *cbSpread = nullptr;
        QLabel *lWorkingTime = nullptr;
        QLabel *lFit = nullptr;
        QPushButton *bOK = nullptr;
        QPushButton *bCancel = nullptr;
    };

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
    void bChangeClosedFileClick();
    void bUnlinkClosedFileClick();
    void cbUntilClick();
    void bOKClick();
    // Adds the closed dates of the file at path (text or iCalendar), all it names, past ones too;
    // an iCalendar file whose events repeat is linked as the ClosedFile instead (asking before
    // it replaces another), so that its rules go on closing dates in later years. Throws Error
    // with the reader's fault.
    void ImportClosedDates(const QString &path);
    // Takes closed dates from the file at path as well (none: empty), shown under the list.
    void LinkClosedFile(const QString &path);
    // The working time from the start to the end and whether the stamps fit, or why the
    // schedule cannot be measured.
    void UpdateWorkingTime();

private:
    friend struct ScheduleDialogControls;

    void CreateControls();
    void GrowToFit();
    QWidget *CreateWorkingTimePage();
    QGroupBox *CreateDaysGroup();
    QWidget *CreateClosedPage();
    // A day's hours as its field holds them, or why they cannot be read (the day unnamed).
    horalog::Parsed<std::vector<horalog::DailyRange>> DayHours(int weekday) const;
    // Brings control's page to the front with the focus on control, then refuses OK with fault.
    [[noreturn]] void Refuse(QWidget *control, const QString &fault);
    void ShowClosedDates();
    // Marks the closed dates (the list's and the ClosedFile's) in the calendar around its page.
    void MarkClosedDates();
    void AddClosedDates(const horalog::ClosedDates &dates);
    // The closed dates of the ClosedFile, read for the preview; the fault instead when the
    // file cannot be read.
    void ReadClosedFile();

    Widgets widgets_;
    ScheduleContext context_;
    horalog::ScheduleSettings shown_; // as ShowSchedule gave it, with the ClosedFile linked since
    horalog::ClosedDates closed_;     // what the list shows
    // Each day's own hours as typed, kept while "Own hours" is off.
    std::array<QString, horalog::kDaysPerWeek> ownHours_;
    horalog::ClosedDates fromClosedFile_;
    QString closedFileFault_;
};
