// SPDX-License-Identifier: Apache-2.0
// The schedule dialog.
#include "uDlgSchedule.h"

#include "engine/program/Errors.h"
#include "engine/format/FormatSettings.h"
#include "engine/run/StampRun.h"
#include "engine/schedule/ScheduleReport.h"
#include "engine/schedule/Spread.h"
#include "engine/time/WholeSeconds.h"
#include "engine/schedule/WorkingTime.h"
#include "ical/ClosedDatesFile.h"
#include "Application.h"
#include "CalendarKeys.h"
#include "DialogFrame.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTextCharFormat>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

using namespace horalog;

namespace {

// The designed client size; the dialog grows beyond it when its captions need more.
constexpr QSize kClientSize(560, 380);

// Closed dates in the calendar: struck through on a pale red.
const QColor kClosedDateBackground(0xff, 0xd0, 0xd0);

// Weekday 0 (Monday) to 6 as Qt numbers them (Monday 1 to Sunday 7).
Qt::DayOfWeek QtDay(int weekday) { return static_cast<Qt::DayOfWeek>(weekday + 1); }

QLocale DisplayLocale() { return CurrentFormatSettings().locale; }

QDateTime ToQDateTime(TDateTime stamp) {
    const std::int64_t seconds = StampSeconds(stamp);
    const Date date = DecodeDate(DayOfSeconds(seconds));
    const auto time = static_cast<int>(seconds - std::int64_t{DayOfSeconds(seconds)} * kSecondsPerDay);
    return QDateTime(QDate(date.year, date.month, date.day), QTime(0, 0).addSecs(time), Qt::UTC);
}

TDateTime FromQDateTime(const QDateTime &value) {
    const QDate date = value.date();
    const std::int64_t day = EncodeDate(date.year(), date.month(), date.day()).value_or(0);
    return StampFromSeconds(day * kSecondsPerDay + value.time().msecsSinceStartOfDay() / 1000);
}

} // namespace

TDlgSchedule::TDlgSchedule(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgSchedule"));
    setWindowTitle(QStringLiteral("Schedule"));
    chooseImportFile = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("Import Closed Dates"), QString(),
                                            QStringLiteral("Closed dates (*.ics *.txt);;All files (*)"));
    };
    CreateControls();
    MakeFixedDialog(*this, sizeHint().expandedTo(kClientSize));
}

void TDlgSchedule::CreateControls() {
    auto *outer = new QVBoxLayout(this);
    cbEnabled = new QCheckBox(QStringLiteral("&Use a schedule"));
    cbEnabled->setObjectName(QStringLiteral("cbEnabled"));
    outer->addWidget(cbEnabled);

    auto *groups = new QHBoxLayout;
    groups->addWidget(CreateDaysGroup());
    groups->addWidget(CreateClosedGroup(), 1);
    outer->addLayout(groups, 1);

    auto *end = new QHBoxLayout;
    cbUntil = new QCheckBox(QStringLiteral("&End before:"));
    cbUntil->setObjectName(QStringLiteral("cbUntil"));
    dtUntil = new QDateTimeEdit;
    dtUntil->setObjectName(QStringLiteral("dtUntil"));
    dtUntil->setTimeSpec(Qt::UTC); // every stamp exists: no clock change skips an hour
    dtUntil->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    dtUntil->setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                              QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    dtUntil->setCalendarPopup(true);
    dtUntil->installEventFilter(new CalendarKeys(dtUntil));
    dtUntil->setAccessibleName(QStringLiteral("End before"));
    cbSpread = new QCheckBox(QStringLiteral("S&pread the stamps up to the end"));
    cbSpread->setObjectName(QStringLiteral("cbSpread"));
    end->addWidget(cbUntil);
    end->addWidget(dtUntil);
    end->addSpacing(12);
    end->addWidget(cbSpread);
    end->addStretch(1);
    outer->addLayout(end);

    for (QLabel **label : {&lWorkingTime, &lFit}) {
        *label = new QLabel;
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setWordWrap(true);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        outer->addWidget(*label);
    }
    lWorkingTime->setObjectName(QStringLiteral("lWorkingTime"));
    lFit->setObjectName(QStringLiteral("lFit"));
    // The fixed size leaves room for a message of two lines, as long as a spread's is.
    lFit->setMinimumHeight(lFit->fontMetrics().lineSpacing() * 2);

    // The platform's order, each with an Alt letter (C is the closed dates').
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    bOK = buttons->button(QDialogButtonBox::Ok);
    bOK->setText(QStringLiteral("&OK"));
    bOK->setObjectName(QStringLiteral("bOK")); // the default button: the box makes it so when shown
    bCancel = buttons->button(QDialogButtonBox::Cancel);
    bCancel->setText(QStringLiteral("Ca&ncel"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    outer->addWidget(buttons);

    ConnectGuarded(cbEnabled, &QCheckBox::toggled, this, &TDlgSchedule::cbEnabledClick);
    ConnectGuarded(cbUntil, &QCheckBox::toggled, this, &TDlgSchedule::cbUntilClick);
    ConnectGuarded(dtUntil, &QDateTimeEdit::dateTimeChanged, this, &TDlgSchedule::UpdateWorkingTime);
    ConnectGuarded(cbSpread, &QCheckBox::toggled, this, &TDlgSchedule::UpdateWorkingTime);
    ConnectGuarded(bOK, &QPushButton::clicked, this, &TDlgSchedule::bOKClick);
    ConnectGuarded(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *TDlgSchedule::CreateDaysGroup() {
    gbDays = new QGroupBox(QStringLiteral("Working &days"));
    gbDays->setObjectName(QStringLiteral("gbDays"));
    auto *grid = new QGridLayout(gbDays);
    // Short, so that the week stays narrow; greyed, the edits show the valid hours in use.
    cbOwnHours = new QCheckBox(QStringLiteral("Own &hours"));
    cbOwnHours->setObjectName(QStringLiteral("cbOwnHours"));
    cbOwnHours->setAccessibleName(QStringLiteral("Own hours (else the valid hours)"));
    grid->addWidget(cbOwnHours, 0, 0, 1, 2);
    const QLocale locale = DisplayLocale();
    const std::array<int, kDaysPerWeek> order = WeekOrder(locale);
    for (int position = 0; position < kDaysPerWeek; ++position) {
        const int weekday = order[position];
        const QString name = locale.dayName(QtDay(weekday), QLocale::LongFormat);
        auto *day = new QCheckBox(name);
        day->setObjectName(QStringLiteral("cbDay%1").arg(weekday));
        auto *hours = new QLineEdit;
        hours->setObjectName(QStringLiteral("eHours%1").arg(weekday));
        hours->setAccessibleName(QStringLiteral("%1 hours").arg(name));
        hours->setAccessibleDescription(QStringLiteral("HH:MM-HH:MM, several joined by commas"));
        hours->setPlaceholderText(QStringLiteral("09:00-17:00"));
        // Room for one range; the week stays narrow, and longer text scrolls.
        hours->setMinimumWidth(hours->fontMetrics().horizontalAdvance(QStringLiteral("09:00-17:00")) +
                               hours->fontMetrics().averageCharWidth() * 2);
        hours->setMaximumWidth(hours->minimumWidth());
        cbDays[weekday] = day;
        eHours[weekday] = hours;
        grid->addWidget(day, position + 1, 0);
        grid->addWidget(hours, position + 1, 1);
        ConnectGuarded(day, &QCheckBox::toggled, this, &TDlgSchedule::DayClick);
        ConnectGuarded(hours, &QLineEdit::textEdited, this, &TDlgSchedule::UpdateWorkingTime);
    }
    // Tab runs down the week as it is shown: a day, then its hours.
    QWidget *previous = cbOwnHours;
    for (int weekday : order) {
        setTabOrder(previous, cbDays[weekday]);
        setTabOrder(cbDays[weekday], eHours[weekday]);
        previous = eHours[weekday];
    }
    ConnectGuarded(cbOwnHours, &QCheckBox::toggled, this, &TDlgSchedule::cbOwnHoursClick);
    return gbDays;
}

QGroupBox *TDlgSchedule::CreateClosedGroup() {
    gbClosed = new QGroupBox(QStringLiteral("&Closed dates"));
    gbClosed->setObjectName(QStringLiteral("gbClosed"));
    auto *grid = new QGridLayout(gbClosed);
    calClosed = new QCalendarWidget;
    calClosed->setObjectName(QStringLiteral("calClosed"));
    calClosed->setFirstDayOfWeek(DisplayLocale().firstDayOfWeek());
    calClosed->setLocale(DisplayLocale());
    calClosed->setAccessibleName(QStringLiteral("Date to close"));
    // No column of week numbers: the dialog stays narrow enough for large fonts.
    calClosed->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calClosed->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    bAddClosed = new QPushButton(QStringLiteral("&Add"));
    bAddClosed->setObjectName(QStringLiteral("bAddClosed"));
    bAddClosed->setAccessibleDescription(QStringLiteral("Closes the date chosen in the calendar"));
    lbClosed = new QListWidget;
    lbClosed->setObjectName(QStringLiteral("lbClosed"));
    lbClosed->setAccessibleName(QStringLiteral("Closed dates"));
    lbClosed->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Delete removes the chosen entries, as Remove does.
    auto *deleteKey = new QShortcut(QKeySequence::Delete, lbClosed, nullptr, nullptr, Qt::WidgetShortcut);
    ConnectGuarded(deleteKey, &QShortcut::activated, this, &TDlgSchedule::bRemoveClosedClick);
    // As wide as a range of dates needs, rather than a list's usual width.
    lbClosed->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lbClosed->setMinimumWidth(lbClosed->fontMetrics().horizontalAdvance(QStringLiteral("2050-12-24..2050-12-26")) +
                              lbClosed->fontMetrics().averageCharWidth());
    bRemoveClosed = new QPushButton(QStringLiteral("&Remove"));
    bRemoveClosed->setObjectName(QStringLiteral("bRemoveClosed"));
    bImportClosed = new QPushButton(QStringLiteral("&Import..."));
    bImportClosed->setObjectName(QStringLiteral("bImportClosed"));
    bImportClosed->setAccessibleDescription(QStringLiteral("Adds the dates of a text or iCalendar file"));
    lClosedFile = new QLabel;
    lClosedFile->setObjectName(QStringLiteral("lClosedFile"));
    lClosedFile->setTextFormat(Qt::PlainText);
    lClosedFile->setWordWrap(true);
    // A long path takes the width there is rather than widening the dialog.
    lClosedFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bChangeClosedFile = new QPushButton(QStringLiteral("Change fi&le..."));
    bChangeClosedFile->setObjectName(QStringLiteral("bChangeClosedFile"));
    bChangeClosedFile->setAccessibleDescription(QStringLiteral("Takes the closed dates from another file"));
    bUnlinkClosedFile = new QPushButton(QStringLiteral("Unlin&k"));
    bUnlinkClosedFile->setObjectName(QStringLiteral("bUnlinkClosedFile"));
    bUnlinkClosedFile->setAccessibleDescription(QStringLiteral("Stops taking closed dates from the file"));
    pClosedFile = new QWidget;
    pClosedFile->setObjectName(QStringLiteral("pClosedFile"));
    auto *fileRow = new QHBoxLayout(pClosedFile);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->addWidget(lClosedFile, 1);
    fileRow->addWidget(bChangeClosedFile);
    fileRow->addWidget(bUnlinkClosedFile);
    pClosedFile->setVisible(false);
    // The calendar beside the list, so that the dialog stays low enough for large fonts.
    grid->addWidget(calClosed, 0, 0);
    grid->addWidget(bAddClosed, 1, 0);
    grid->addWidget(lbClosed, 0, 1, 1, 2);
    grid->addWidget(bRemoveClosed, 1, 1);
    grid->addWidget(bImportClosed, 1, 2);
    grid->addWidget(pClosedFile, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Enter (or a double click) on a day of the calendar closes it, as Add does.
    ConnectGuarded(calClosed, &QCalendarWidget::activated, this, &TDlgSchedule::bAddClosedClick);
    ConnectGuarded(bAddClosed, &QPushButton::clicked, this, &TDlgSchedule::bAddClosedClick);
    ConnectGuarded(bRemoveClosed, &QPushButton::clicked, this, &TDlgSchedule::bRemoveClosedClick);
    ConnectGuarded(calClosed, &QCalendarWidget::currentPageChanged, this, &TDlgSchedule::MarkClosedDates);
    ConnectGuarded(bImportClosed, &QPushButton::clicked, this, &TDlgSchedule::bImportClosedClick);
    ConnectGuarded(bChangeClosedFile, &QPushButton::clicked, this, &TDlgSchedule::bChangeClosedFileClick);
    ConnectGuarded(bUnlinkClosedFile, &QPushButton::clicked, this, &TDlgSchedule::bUnlinkClosedFileClick);
    return gbClosed;
}

void TDlgSchedule::ShowSchedule(const ScheduleSettings &settings, const ScheduleContext &context) {
    context_ = context;
    shown_ = settings;
    const horalog::Schedule &schedule = settings.schedule;
    // The schedule's own hours wait for "Own hours" while it is off; without any, the valid
    // hours are offered as a start.
    const bool anyOwn =
        std::any_of(schedule.hours.begin(), schedule.hours.end(), [](const auto &day) { return !day.empty(); });
    const WeekHours own = anyOwn ? schedule.hours : WindowHours(context.generator);
    const WeekHours hours = settings.hoursGiven ? schedule.hours : WindowHours(context.generator);
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        const QSignalBlocker blocker(cbDays[weekday]);
        cbDays[weekday]->setChecked(schedule.days[weekday]);
        eHours[weekday]->setText(RangesText(hours[weekday]));
        ownHours_[weekday] = RangesText(own[weekday]);
    }
    {
        const QSignalBlocker blockOwn(cbOwnHours);
        const QSignalBlocker blockUntil(cbUntil);
        const QSignalBlocker blockEdit(dtUntil);
        const QSignalBlocker blockSpread(cbSpread);
        const QSignalBlocker blockEnabled(cbEnabled);
        cbOwnHours->setChecked(settings.hoursGiven);
        cbUntil->setChecked(schedule.until.has_value());
        // Without an end the edit offers the start date's next day, a start for the user's choice.
        dtUntil->setDateTime(ToQDateTime(schedule.until.value_or(AddDays(context.start, 1.0))));
        cbSpread->setChecked(schedule.spread);
        cbEnabled->setChecked(settings.enabled);
    }
    calClosed->setSelectedDate(ToQDateTime(context.start).date());
    closed_ = schedule.closed;
    ReadClosedFile();
    ShowClosedDates();
    DayClick();
    cbUntilClick();
    cbEnabledClick();
}

void TDlgSchedule::ReadClosedFile() {
    fromClosedFile_ = ClosedDates();
    closedFileFault_.clear();
    const QString &file = shown_.closedFile;
    pClosedFile->setVisible(!file.isEmpty());
    lClosedFile->setToolTip(file.isEmpty() ? QString() : ClosedFilePath(context_.settingsPath, file));
    if (file.isEmpty())
        return;
    const DateSpan horizon = CalendarHorizon(context_.start, shown_.schedule.until);
    Parsed<ClosedDates> read = ReadClosedDatesFile(ClosedFilePath(context_.settingsPath, file), horizon);
    if (const QString *fault = std::get_if<QString>(&read)) {
        closedFileFault_ = *fault;
        lClosedFile->setText(*fault);
        return;
    }
    fromClosedFile_ = std::get<ClosedDates>(read);
    lClosedFile->setText(QStringLiteral("Also closed: the dates in %1").arg(QFileInfo(file).fileName()));
}

ScheduleSettings TDlgSchedule::Schedule() const {
    ScheduleSettings settings = shown_;
    settings.enabled = cbEnabled->isChecked();
    horalog::Schedule &schedule = settings.schedule;
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        schedule.days[weekday] = cbDays[weekday]->isChecked();
    settings.hoursGiven = cbOwnHours->isChecked();
    // Hours are kept only where they count: the working days' own hours.
    schedule.hours = WeekHours();
    if (settings.hoursGiven) {
        const QLocale locale = DisplayLocale();
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            if (!schedule.days[weekday])
                continue;
            Parsed<std::vector<DailyRange>> read = ParseDayRanges(eHours[weekday]->text());
            if (const QString *fault = std::get_if<QString>(&read))
                throw Error(QStringLiteral("%1: %2").arg(locale.dayName(QtDay(weekday), QLocale::LongFormat), *fault));
            schedule.hours[weekday] = std::get<std::vector<DailyRange>>(std::move(read));
        }
        // The days' ranges read together: a range past midnight must not run into the next day's.
        if (const QString text = HoursText(schedule.hours); !text.isEmpty()) {
            if (const Parsed<WeekHours> week = ParseHours(text); const QString *fault = std::get_if<QString>(&week))
                throw Error(*fault);
        }
    }
    schedule.closed = closed_;
    schedule.until = cbUntil->isChecked() ? std::optional<TDateTime>(FromQDateTime(dtUntil->dateTime())) : std::nullopt;
    // The offset the end was read with holds while the end is the one read.
    if (schedule.until != shown_.schedule.until)
        settings.untilOffset.reset();
    schedule.spread = cbUntil->isChecked() && cbSpread->isChecked();
    return settings;
}

void TDlgSchedule::cbEnabledClick() {
    // Off, the schedule keeps its parts for the next time it is turned on.
    const bool on = cbEnabled->isChecked();
    for (QWidget *part :
         {static_cast<QWidget *>(gbDays), static_cast<QWidget *>(gbClosed), static_cast<QWidget *>(cbUntil),
          static_cast<QWidget *>(lWorkingTime), static_cast<QWidget *>(lFit)})
        part->setEnabled(on);
    cbUntilClick();
}

void TDlgSchedule::DayClick() {
    // A day that is not worked keeps its hours for when it is ticked again; they are neither
    // read nor kept meanwhile.
    const bool own = cbOwnHours->isChecked();
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        eHours[weekday]->setEnabled(own && cbDays[weekday]->isChecked());
    UpdateWorkingTime();
}

void TDlgSchedule::cbOwnHoursClick() {
    // Off, the valid hours stand in the edits and the own hours wait; on again, they come back.
    const WeekHours window = WindowHours(context_.generator);
    const bool own = cbOwnHours->isChecked();
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (own) {
            eHours[weekday]->setText(ownHours_[weekday]);
        } else {
            ownHours_[weekday] = eHours[weekday]->text();
            eHours[weekday]->setText(RangesText(window[weekday]));
        }
    }
    DayClick();
}

void TDlgSchedule::cbUntilClick() {
    const bool end = cbEnabled->isChecked() && cbUntil->isChecked();
    dtUntil->setEnabled(end);
    cbSpread->setEnabled(end);
    UpdateWorkingTime();
}

void TDlgSchedule::ShowClosedDates() {
    lbClosed->clear();
    for (const DateSpan &span : closed_.Spans())
        lbClosed->addItem(ClosedDatesText(ClosedDates({span})));
    bRemoveClosed->setEnabled(lbClosed->count() > 0);
    MarkClosedDates();
    UpdateWorkingTime();
}

void TDlgSchedule::MarkClosedDates() {
    // The dates of the pages around the one shown, so that a span of centuries costs no more
    // than a few months of marks.
    calClosed->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate page(calClosed->yearShown(), calClosed->monthShown(), 1);
    const auto dayOf = [](const QDate &date) { return EncodeDate(date.year(), date.month(), date.day()).value_or(0); };
    const std::int32_t first = dayOf(page.addMonths(-1));
    const std::int32_t last = dayOf(page.addMonths(2));
    QTextCharFormat closed;
    closed.setBackground(kClosedDateBackground);
    closed.setFontStrikeOut(true);
    for (const ClosedDates *dates : {&closed_, &fromClosedFile_}) {
        for (const DateSpan &span : dates->Spans()) {
            for (std::int32_t day = std::max(span.first, first); day <= std::min(span.last, last); ++day) {
                const Date date = DecodeDate(day);
                calClosed->setDateTextFormat(QDate(date.year, date.month, date.day), closed);
            }
        }
    }
}

void TDlgSchedule::AddClosedDates(const ClosedDates &dates) {
    closed_.Add(dates);
    ShowClosedDates();
}

void TDlgSchedule::bAddClosedClick() {
    const QDate date = calClosed->selectedDate();
    const std::int32_t day = EncodeDate(date.year(), date.month(), date.day()).value_or(0);
    AddClosedDates(ClosedDates({{day, day}}));
    // The entry that now holds the date is chosen, ready for Remove.
    const std::vector<DateSpan> &spans = closed_.Spans();
    const auto holding = std::find_if(spans.begin(), spans.end(), [&](const DateSpan &s) { return s.last >= day; });
    lbClosed->setCurrentRow(static_cast<int>(holding - spans.begin()));
}

void TDlgSchedule::bRemoveClosedClick() {
    // The entries chosen, or the current one when none is.
    std::vector<int> rows;
    for (const QListWidgetItem *item : lbClosed->selectedItems())
        rows.push_back(lbClosed->row(item));
    if (rows.empty() && lbClosed->currentRow() >= 0)
        rows.push_back(lbClosed->currentRow());
    std::vector<DateSpan> spans = closed_.Spans();
    std::erase_if(rows, [&](int row) { return row < 0 || row >= static_cast<int>(spans.size()); });
    if (rows.empty())
        return;
    std::sort(rows.begin(), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        spans.erase(spans.begin() + *row);
    closed_ = ClosedDates(std::move(spans));
    ShowClosedDates();
    // The next entry moves into the place, so that Remove again removes it.
    const int next = std::min(rows.front(), lbClosed->count() - 1);
    if (next >= 0) {
        lbClosed->setCurrentRow(next);
        lbClosed->item(next)->setSelected(true);
    }
}

void TDlgSchedule::bImportClosedClick() {
    const QString path = chooseImportFile ? chooseImportFile(this) : QString();
    if (!path.isEmpty())
        ImportClosedDates(path);
}

void TDlgSchedule::ImportClosedDates(const QString &path) {
    std::optional<TDateTime> until;
    if (cbUntil->isChecked())
        until = FromQDateTime(dtUntil->dateTime());
    Parsed<ClosedDatesImport> read = ReadClosedDatesImport(path, CalendarHorizon(context_.start, until));
    if (const QString *fault = std::get_if<QString>(&read))
        throw Error(*fault);
    const ClosedDatesImport &import = std::get<ClosedDatesImport>(read);
    if (!import.repeats) {
        AddClosedDates(import.dates);
        return;
    }
    // Repeating events close dates without end: the schedule takes them from the file itself,
    // which each Generate reads for the dates it reaches.
    const QString linked = QFileInfo(path).absoluteFilePath();
    if (!shown_.closedFile.isEmpty() && ClosedFilePath(context_.settingsPath, shown_.closedFile) != linked &&
        !AskYesNo(QStringLiteral("The schedule takes closed dates from %1. Take them from %2 instead?")
                      .arg(shown_.closedFile, linked)))
        return;
    LinkClosedFile(linked);
    ShowNote(QStringLiteral("The events of %1 repeat: the schedule takes its closed dates from the file, so that they "
                            "go on closing dates in the years to come.")
                 .arg(linked));
}

void TDlgSchedule::LinkClosedFile(const QString &path) {
    shown_.closedFile = path;
    ReadClosedFile();
    ShowClosedDates();
}

void TDlgSchedule::bChangeClosedFileClick() {
    const QString path = chooseImportFile ? chooseImportFile(this) : QString();
    if (path.isEmpty())
        return;
    // A file that cannot be read is not linked.
    const Parsed<ClosedDatesImport> read = ReadClosedDatesImport(path, CalendarHorizon(context_.start, std::nullopt));
    if (const QString *fault = std::get_if<QString>(&read))
        throw Error(*fault);
    LinkClosedFile(QFileInfo(path).absoluteFilePath());
}

void TDlgSchedule::bUnlinkClosedFileClick() { LinkClosedFile(QString()); }

void TDlgSchedule::UpdateWorkingTime() {
    lFit->clear();
    Parsed<horalog::Schedule> effective = QString();
    ScheduleSettings settings;
    try {
        settings = Schedule();
        effective = EffectiveSchedule(settings, context_.generator, fromClosedFile_);
    } catch (const Error &e) {
        effective = e.message();
    }
    if (const QString *fault = std::get_if<QString>(&effective)) {
        lWorkingTime->setText(*fault);
        return;
    }
    // Measured as the next Generate runs: from the stamp it starts from, by the same calls.
    // In a zone, elapsed time in its ranges, as the run counts it.
    const std::optional<ZonedRun> zoned = context_.zone
                                              ? std::optional(ZonedRunTo({context_.zone, false}, context_.startInstant,
                                                                         settings.schedule.until, settings.untilOffset))
                                              : std::nullopt;
    const ScheduleFit fit =
        MeasureScheduleFit(std::get<horalog::Schedule>(effective), context_.generator, context_.quantity,
                           RunStart{context_.start, context_.fromLastStamp}, zoned ? &*zoned : nullptr);
    lWorkingTime->setText(fit.workingTime);
    lFit->setText(fit.fit);
}

void TDlgSchedule::bOKClick() {
    // A schedule that is on must have working time; one that is off is kept as it stands. Either
    // must fit in the settings file, which saves it.
    const ScheduleSettings settings = Schedule();
    if (const QString fault = ClosedValueFault(settings.schedule.closed); !fault.isEmpty())
        throw Error(fault);
    if (settings.enabled) {
        const Parsed<horalog::Schedule> effective = EffectiveSchedule(settings, context_.generator, fromClosedFile_);
        if (const QString *fault = std::get_if<QString>(&effective))
            throw Error(*fault);
    }
    accept();
}
