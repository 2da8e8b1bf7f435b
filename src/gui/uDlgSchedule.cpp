// SPDX-License-Identifier: Apache-2.0
// The schedule dialog and the schedule's one-line summary.
#include "uDlgSchedule.h"

#include "engine/program/Errors.h"
#include "engine/format/FormatSettings.h"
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
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

using namespace horalog;

namespace {

// The designed client size; the dialog grows beyond it when its captions need more.
constexpr QSize kClientSize(640, 400);

// Weekday 0 (Monday) to 6 as Qt numbers them (Monday 1 to Sunday 7).
Qt::DayOfWeek QtDay(int weekday) { return static_cast<Qt::DayOfWeek>(weekday + 1); }

// The weekdays in the locale's week order.
std::array<int, kDaysPerWeek> WeekOrder(const QLocale &locale) {
    std::array<int, kDaysPerWeek> order{};
    const int first = static_cast<int>(locale.firstDayOfWeek()) - 1;
    for (int position = 0; position < kDaysPerWeek; ++position)
        order[position] = (first + position) % kDaysPerWeek;
    return order;
}

QLocale DisplayLocale() { return CurrentFormatSettings().locale; }

// One day's ranges in the form ParseHours reads: "09:00-12:00,13:00-17:30".
QString RangesText(const std::vector<DailyRange> &ranges) {
    WeekHours week;
    week.fill(ranges);
    return HoursText(week);
}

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

QString StampsText(std::uint64_t count) {
    return count == 1 ? QStringLiteral("1 stamp") : QStringLiteral("%1 stamps").arg(count);
}

// Whether count stamps of a run that is not spread lie before an end that leaves
// workingSeconds: all of them whatever the gaps, at most some, or as the gaps fall.
QString EndFitText(std::uint64_t count, const GeneratorInputs &gaps, std::int64_t workingSeconds) {
    const std::int64_t least = std::int64_t{gaps.minBetween} * 60;
    // The longest gap a draw gives (RandomGapSeconds).
    const std::int64_t most = gaps.maxBetween > gaps.minBetween ? std::int64_t{gaps.maxBetween} * 60 - 1 : least;
    const auto n = static_cast<long double>(count);
    if (n * static_cast<long double>(most) < static_cast<long double>(workingSeconds))
        return QStringLiteral("%1: all of them before the end, whatever the gaps.").arg(StampsText(count));
    if (n * static_cast<long double>(least) >= static_cast<long double>(workingSeconds) &&
        (least > 0 || workingSeconds == 0)) {
        const std::int64_t fit = workingSeconds == 0 ? 0 : (workingSeconds - 1) / least;
        return QStringLiteral("%1: a Generate stops at the end after at most %2.")
            .arg(StampsText(count), StampsText(static_cast<std::uint64_t>(fit)));
    }
    return QStringLiteral("%1: a Generate may reach the end before the last of them.").arg(StampsText(count));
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

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bOK = new QPushButton(QStringLiteral("OK"));
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    bCancel = new QPushButton(QStringLiteral("Cancel"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    outer->addLayout(buttons);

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
    cbOwnHours = new QCheckBox(QStringLiteral("Own &hours (else the valid hours)"));
    cbOwnHours->setObjectName(QStringLiteral("cbOwnHours"));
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
        // Room for two ranges, a morning's and an afternoon's.
        hours->setMinimumWidth(hours->fontMetrics().horizontalAdvance(QStringLiteral("09:00-12:00,13:00-17:30 ")) +
                               hours->fontMetrics().averageCharWidth() * 2);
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
    bAddClosed = new QPushButton(QStringLiteral("&Add"));
    bAddClosed->setObjectName(QStringLiteral("bAddClosed"));
    bAddClosed->setAccessibleDescription(QStringLiteral("Closes the date chosen in the calendar"));
    lbClosed = new QListWidget;
    lbClosed->setObjectName(QStringLiteral("lbClosed"));
    lbClosed->setAccessibleName(QStringLiteral("Closed dates"));
    // As wide as a range of dates needs, rather than a list's usual width.
    lbClosed->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lbClosed->setMinimumWidth(lbClosed->fontMetrics().horizontalAdvance(QStringLiteral("2050-12-24..2050-12-26")) +
                              lbClosed->fontMetrics().averageCharWidth() * 4);
    bRemoveClosed = new QPushButton(QStringLiteral("&Remove"));
    bRemoveClosed->setObjectName(QStringLiteral("bRemoveClosed"));
    bImportClosed = new QPushButton(QStringLiteral("&Import..."));
    bImportClosed->setObjectName(QStringLiteral("bImportClosed"));
    bImportClosed->setAccessibleDescription(QStringLiteral("Adds the dates of a text or iCalendar file"));
    lClosedFile = new QLabel;
    lClosedFile->setObjectName(QStringLiteral("lClosedFile"));
    lClosedFile->setTextFormat(Qt::PlainText);
    lClosedFile->setWordWrap(true);
    lClosedFile->setVisible(false);
    // The calendar beside the list, so that the dialog stays low enough for large fonts.
    grid->addWidget(calClosed, 0, 0);
    grid->addWidget(bAddClosed, 1, 0);
    grid->addWidget(lbClosed, 0, 1, 1, 2);
    grid->addWidget(bRemoveClosed, 1, 1);
    grid->addWidget(bImportClosed, 1, 2);
    grid->addWidget(lClosedFile, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Enter (or a double click) on a day of the calendar closes it, as Add does.
    ConnectGuarded(calClosed, &QCalendarWidget::activated, this, &TDlgSchedule::bAddClosedClick);
    ConnectGuarded(bAddClosed, &QPushButton::clicked, this, &TDlgSchedule::bAddClosedClick);
    ConnectGuarded(bRemoveClosed, &QPushButton::clicked, this, &TDlgSchedule::bRemoveClosedClick);
    ConnectGuarded(bImportClosed, &QPushButton::clicked, this, &TDlgSchedule::bImportClosedClick);
    return gbClosed;
}

void TDlgSchedule::ShowSchedule(const ScheduleSettings &settings, const ScheduleContext &context) {
    context_ = context;
    shown_ = settings;
    const horalog::Schedule &schedule = settings.schedule;
    const WeekHours hours = settings.hoursGiven ? schedule.hours : WindowHours(context.generator);
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        const QSignalBlocker blocker(cbDays[weekday]);
        cbDays[weekday]->setChecked(schedule.days[weekday]);
        eHours[weekday]->setText(RangesText(hours[weekday]));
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
    lClosedFile->setVisible(!file.isEmpty());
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
    lClosedFile->setText(QStringLiteral("Also closed: the dates in %1").arg(file));
}

ScheduleSettings TDlgSchedule::Schedule() const {
    ScheduleSettings settings = shown_;
    settings.enabled = cbEnabled->isChecked();
    horalog::Schedule &schedule = settings.schedule;
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        schedule.days[weekday] = cbDays[weekday]->isChecked();
    settings.hoursGiven = cbOwnHours->isChecked();
    if (settings.hoursGiven) {
        const QLocale locale = DisplayLocale();
        WeekHours hours;
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            const QString text = eHours[weekday]->text().trimmed();
            if (text.isEmpty())
                continue;
            // A day's edit holds that day's ranges alone, read as the group of that day.
            const Parsed<WeekHours> read =
                text.contains(u';') ? Parsed<WeekHours>(QStringLiteral("'%1' is not a range of hours; give "
                                                                       "HH:MM-HH:MM, several joined by commas")
                                                            .arg(text))
                                    : ParseHours(WeekdayName(weekday).left(3) + u' ' + text);
            if (const QString *fault = std::get_if<QString>(&read))
                throw Error(QStringLiteral("%1: %2").arg(locale.dayName(QtDay(weekday), QLocale::LongFormat), *fault));
            hours[weekday] = std::get<WeekHours>(read)[weekday];
        }
        // The days' ranges read together: a range past midnight must not run into the next day's.
        if (const Parsed<WeekHours> week = ParseHours(HoursText(hours));
            const QString *fault = std::get_if<QString>(&week))
            throw Error(*fault);
        schedule.hours = hours;
    }
    schedule.closed = closed_;
    schedule.until = cbUntil->isChecked() ? std::optional<TDateTime>(FromQDateTime(dtUntil->dateTime())) : std::nullopt;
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
    // A day that is not worked keeps its hours, which stay editable: they are read (and must be
    // readable) all the same, and count once the day is ticked.
    const bool own = cbOwnHours->isChecked();
    for (QLineEdit *hours : eHours)
        hours->setEnabled(own);
    UpdateWorkingTime();
}

void TDlgSchedule::cbOwnHoursClick() {
    // The valid hours stand in the edits until the user gives others.
    if (!cbOwnHours->isChecked()) {
        const WeekHours window = WindowHours(context_.generator);
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
            eHours[weekday]->setText(RangesText(window[weekday]));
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
    UpdateWorkingTime();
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
    const int row = lbClosed->currentRow();
    if (row < 0 || row >= static_cast<int>(closed_.Spans().size()))
        return;
    std::vector<DateSpan> spans = closed_.Spans();
    spans.erase(spans.begin() + row);
    closed_ = ClosedDates(std::move(spans));
    ShowClosedDates();
    // The next entry moves into the place, so that Remove again removes it.
    lbClosed->setCurrentRow(std::min(row, lbClosed->count() - 1));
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
    const DateSpan horizon = CalendarHorizon(context_.start, until);
    Parsed<ClosedDates> read = ReadClosedDatesFile(path, horizon);
    if (const QString *fault = std::get_if<QString>(&read))
        throw Error(*fault);
    AddClosedDates(std::get<ClosedDates>(read));
}

void TDlgSchedule::UpdateWorkingTime() {
    lFit->clear();
    Parsed<horalog::Schedule> effective = QString();
    try {
        effective = EffectiveSchedule(Schedule(), context_.generator, fromClosedFile_);
    } catch (const Error &e) {
        effective = e.message();
    }
    if (const QString *fault = std::get_if<QString>(&effective)) {
        lWorkingTime->setText(*fault);
        return;
    }
    const horalog::Schedule &schedule = std::get<horalog::Schedule>(effective);
    if (!schedule.until) {
        lWorkingTime->setText(QStringLiteral("No end: the stamps go on as far as they need."));
        return;
    }
    const std::int64_t start = StampSeconds(context_.start);
    const std::int64_t end = StampSeconds(*schedule.until);
    const std::int64_t working = end > start ? WorkingTime(schedule).SecondsBetween(start, end) : 0;
    lWorkingTime->setText(QStringLiteral("Working time from %1 to %2: %3.")
                              .arg(IsoStampText(start), IsoStampText(end), DurationText(working)));
    const GeneratorInputs &gaps = context_.generator;
    if (!schedule.spread) {
        lFit->setText(EndFitText(context_.quantity, gaps, working));
        return;
    }
    const QString fault = SpreadFault(context_.quantity, gaps.minBetween, gaps.maxBetween, working, start, end);
    lFit->setText(fault.isEmpty() ? QStringLiteral("%1 spread up to the end fit.").arg(StampsText(context_.quantity))
                                  : fault);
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

QString ScheduleSummary(const ScheduleSettings &settings, const GeneratorInputs &window, const QLocale &locale) {
    const Schedule &schedule = settings.schedule;
    const WeekHours hours = settings.hoursGiven ? schedule.hours : WindowHours(window);
    const std::array<int, kDaysPerWeek> order = WeekOrder(locale);
    // The working days with hours, grouped by their ranges in the order the week shows them;
    // each group's days as runs of neighbours ("Mon-Fri", "Sat").
    std::vector<std::vector<DailyRange>> rangesOfGroup;
    std::vector<std::array<bool, kDaysPerWeek>> positionsOfGroup;
    for (int position = 0; position < kDaysPerWeek; ++position) {
        const int weekday = order[position];
        if (!schedule.days[weekday] || hours[weekday].empty())
            continue;
        auto found = std::find(rangesOfGroup.begin(), rangesOfGroup.end(), hours[weekday]);
        if (found == rangesOfGroup.end()) {
            rangesOfGroup.push_back(hours[weekday]);
            positionsOfGroup.push_back({});
            found = rangesOfGroup.end() - 1;
        }
        positionsOfGroup[found - rangesOfGroup.begin()][position] = true;
    }
    const auto name = [&](int position) { return locale.dayName(QtDay(order[position]), QLocale::ShortFormat); };
    QStringList groups;
    for (std::size_t group = 0; group < rangesOfGroup.size(); ++group) {
        const std::array<bool, kDaysPerWeek> &in = positionsOfGroup[group];
        QStringList runs;
        for (int position = 0; position < kDaysPerWeek; ++position) {
            if (!in[position] || (position > 0 && in[position - 1]))
                continue;
            int last = position;
            while (last + 1 < kDaysPerWeek && in[last + 1])
                ++last;
            runs << (last == position ? name(position) : name(position) + u'-' + name(last));
        }
        groups << runs.join(QStringLiteral(", ")) + u' ' + RangesText(rangesOfGroup[group]);
    }
    QStringList parts;
    parts << (groups.isEmpty() ? QStringLiteral("no working time") : groups.join(QStringLiteral("; ")));
    if (!settings.hoursGiven)
        parts.back() += QStringLiteral(" (the valid hours)");
    std::int64_t closedDays = 0;
    for (const DateSpan &span : schedule.closed.Spans())
        closedDays += std::int64_t{span.last} - span.first + 1;
    if (closedDays > 0)
        parts << (closedDays == 1 ? QStringLiteral("1 closed date")
                                  : QStringLiteral("%1 closed dates").arg(closedDays));
    if (!settings.closedFile.isEmpty())
        parts << QStringLiteral("closed dates from %1").arg(QFileInfo(settings.closedFile).fileName());
    if (schedule.until)
        parts << QStringLiteral("until %1").arg(UntilText(*schedule.until));
    if (schedule.spread)
        parts << QStringLiteral("spread");
    return QStringLiteral("Schedule: ") + parts.join(QStringLiteral(", "));
}
