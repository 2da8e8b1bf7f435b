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
#include "ical/CalendarModuleLoader.h"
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
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableView>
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

// A working day with a break for lunch: what each day's hours field shows whole.
const QString kTwoRanges = QStringLiteral("09:00-12:00,13:00-17:00");

// Closed dates in the calendar: struck through on a pale red.
const QColor kClosedDateBackground(0xff, 0xd0, 0xd0);

// The width at which edit shows text without scrolling: the text in the edit's font, the
// edit's own margins and its cursor, inside the frame its style draws.
int WidthToShow(const QLineEdit &edit, const QString &text) {
    // The margin QLineEdit keeps on either side of its text.
    constexpr int kEditMargin = 2;
    const QFontMetrics metrics(edit.font());
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    const int cursor = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &edit);
    const int contents =
        metrics.horizontalAdvance(text) + 2 * kEditMargin + margins.left() + margins.right() + cursor + 1;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.features = QStyleOptionFrame::None;
    return edit.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, metrics.height()), &edit)
        .width();
}

// Taken from the current format settings at each call, so day names and week order here follow
// those settings.
QLocale DisplayLocale() { return CurrentFormatSettings().locale; }

// Goes through whole seconds, so that date and time of day come from one number and cannot
// disagree. The result is in UTC, as dtUntil is, so no clock change can shift it.
QDateTime ToQDateTime(TDateTime stamp) {
    const std::int64_t seconds = StampSeconds(stamp);
    const Date date = DecodeDate(DayOfSeconds(seconds));
    // What is left after the full days is the time of day: 3661 seconds past midnight become
    // 01:01:01. The day number is widened to 64 bits before the multiplication, since 45000 days
    // are already 3888000000 seconds, too many for a 32-bit int.
    const auto time = static_cast<int>(seconds - std::int64_t{DayOfSeconds(seconds)} * kSecondsPerDay);
    return QDateTime(QDate(date.year, date.month, date.day), QTime(0, 0).addSecs(time), Qt::UTC);
}

// The way back from ToQDateTime. Milliseconds are cut off by the integer division, so the stamp
// falls on a whole second; a date that EncodeDate refuses counts as day 0.
TDateTime FromQDateTime(const QDateTime &value) {
    const QDate date = value.date();
    const std::int64_t day = EncodeDate(date.year(), date.month(), date.day()).value_or(0);
    return StampFromSeconds(day * kSecondsPerDay + value.time().msecsSinceStartOfDay() / 1000);
}

} // namespace

TDlgSchedule::TDlgSchedule(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgSchedule"));
    setWindowTitle(TDlgSchedule::tr("Schedule"));
    chooseImportFile = [](QWidget *owner) {
        return QFileDialog::getOpenFileName(owner, TDlgSchedule::tr("Import Closed Dates"), QString(),
                                            TDlgSchedule::tr("Closed dates (*.ics *.txt);;All files (*)"));
    };
    CreateControls();
    MakeFixedDialog(*this, sizeHint().expandedTo(kClientSize));
    // The dialog opens at its first control rather than at the tabs.
    widgets_.cbEnabled->setFocus();
}

void TDlgSchedule::CreateControls() {
    auto *outer = new QVBoxLayout(this);
    // Two pages, so that the days' hours can be as wide as two ranges need; what the schedule
    // gives and OK/Cancel stay in sight below them, whichever is shown.
    widgets_.pcSchedule = new QTabWidget;
    widgets_.pcSchedule->setObjectName(QStringLiteral("pcSchedule"));
    widgets_.pcSchedule->addTab(CreateWorkingTimePage(), TDlgSchedule::tr("&Working time"));
    widgets_.pcSchedule->addTab(CreateClosedPage(), TDlgSchedule::tr("&Closed dates"));
    outer->addWidget(widgets_.pcSchedule, 1);
    // Ctrl+Tab and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp back, from any
    // control: the tabs see these keys only when no control takes them, and the calendar, the
    // list and the end's edit take PgDn and PgUp (the end's edit Tab as well) for their own.
    for (const auto &[keys, step] : {std::pair(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1),
                                     std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1),
                                     std::pair(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1),
                                     std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1)}) {
        auto *turn = new QShortcut(keys, this);
        ConnectGuarded(turn, &QShortcut::activated, this, [this, step = step] {
            const int pages = widgets_.pcSchedule->count();
            widgets_.pcSchedule->setCurrentIndex((widgets_.pcSchedule->currentIndex() + step + pages) % pages);
        });
    }

    for (QLabel **label : {&widgets_.lWorkingTime, &widgets_.lFit}) {
        *label = new QLabel;
        (*label)->setTextFormat(Qt::PlainText);
        (*label)->setWordWrap(true);
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        outer->addWidget(*label);
    }
    widgets_.lWorkingTime->setObjectName(QStringLiteral("lWorkingTime"));
    widgets_.lFit->setObjectName(QStringLiteral("lFit"));
    // The fixed size leaves room for a message of two lines, as long as a spread's is.
    widgets_.lFit->setMinimumHeight(widgets_.lFit->fontMetrics().lineSpacing() * 2);

    // The platform's order, each with an Alt letter (C is the closed dates').
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    widgets_.bOK = buttons->button(QDialogButtonBox::Ok);
    widgets_.bOK->setText(TDlgSchedule::tr("&OK"));
    widgets_.bOK->setObjectName(QStringLiteral("bOK")); // the default button: the box makes it so when shown
    widgets_.bCancel = buttons->button(QDialogButtonBox::Cancel);
    widgets_.bCancel->setText(TDlgSchedule::tr("Ca&ncel"));
    widgets_.bCancel->setObjectName(QStringLiteral("bCancel"));
    outer->addWidget(buttons);

    ConnectGuarded(widgets_.bOK, &QPushButton::clicked, this, &TDlgSchedule::bOKClick);
    ConnectGuarded(widgets_.bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget *TDlgSchedule::CreateWorkingTimePage() {
    widgets_.tsWorkingTime = new QWidget;
    widgets_.tsWorkingTime->setObjectName(QStringLiteral("tsWorkingTime"));
    auto *page = new QVBoxLayout(widgets_.tsWorkingTime);
    widgets_.cbEnabled = new QCheckBox(TDlgSchedule::tr("&Use a schedule"));
    widgets_.cbEnabled->setObjectName(QStringLiteral("cbEnabled"));
    // Off, the days' edits show the valid hours in use, greyed.
    widgets_.cbOwnHours = new QCheckBox(TDlgSchedule::tr("Own &hours"));
    widgets_.cbOwnHours->setObjectName(QStringLiteral("cbOwnHours"));
    widgets_.cbOwnHours->setAccessibleName(TDlgSchedule::tr("Own hours (else the valid hours)"));
    // "Own hours" above the hours it gives, beside "Use a schedule": a row less keeps the page
    // low enough for a CJK font at twice the scale.
    auto *top = new QHBoxLayout;
    top->addWidget(widgets_.cbEnabled);
    top->addStretch(1);
    top->addWidget(widgets_.cbOwnHours);
    page->addLayout(top);
    page->addWidget(CreateDaysGroup(), 1);
    // Tab runs down the week as it is shown: a day, then its hours.
    QWidget *previous = widgets_.cbOwnHours;
    for (int weekday : WeekOrder(DisplayLocale())) {
        setTabOrder(previous, widgets_.cbDays[weekday]);
        setTabOrder(widgets_.cbDays[weekday], widgets_.eHours[weekday]);
        previous = widgets_.eHours[weekday];
    }

    widgets_.cbUntil = new QCheckBox(TDlgSchedule::tr("&End before:"));
    widgets_.cbUntil->setObjectName(QStringLiteral("cbUntil"));
    widgets_.dtUntil = new QDateTimeEdit;
    widgets_.dtUntil->setObjectName(QStringLiteral("dtUntil"));
    widgets_.dtUntil->setTimeSpec(Qt::UTC); // every stamp exists: no clock change skips an hour
    widgets_.dtUntil->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    widgets_.dtUntil->setDateTimeRange(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                                       QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    widgets_.dtUntil->setCalendarPopup(true);
    widgets_.dtUntil->installEventFilter(new CalendarKeys(widgets_.dtUntil));
    widgets_.dtUntil->setAccessibleName(TDlgSchedule::tr("End before"));
    widgets_.cbSpread = new QCheckBox(TDlgSchedule::tr("S&pread the stamps up to the end"));
    widgets_.cbSpread->setObjectName(QStringLiteral("cbSpread"));
    auto *end = new QHBoxLayout;
    end->addWidget(widgets_.cbUntil);
    end->addWidget(widgets_.dtUntil);
    end->addSpacing(12);
    end->addWidget(widgets_.cbSpread);
    end->addStretch(1);
    page->addLayout(end);

    ConnectGuarded(widgets_.cbEnabled, &QCheckBox::toggled, this, &TDlgSchedule::cbEnabledClick);
    ConnectGuarded(widgets_.cbUntil, &QCheckBox::toggled, this, &TDlgSchedule::cbUntilClick);
    ConnectGuarded(widgets_.dtUntil, &QDateTimeEdit::dateTimeChanged, this, &TDlgSchedule::UpdateWorkingTime);
    ConnectGuarded(widgets_.cbSpread, &QCheckBox::toggled, this, &TDlgSchedule::UpdateWorkingTime);
    return widgets_.tsWorkingTime;
}

QGroupBox *TDlgSchedule::CreateDaysGroup() {
    widgets_.gbDays = new QGroupBox(TDlgSchedule::tr("Working &days"));
    widgets_.gbDays->setObjectName(QStringLiteral("gbDays"));
    auto *grid = new QGridLayout(widgets_.gbDays);
    // Close rows, so that the page stays low enough for a CJK font at twice the scale.
    grid->setVerticalSpacing(2);
    const QLocale locale = DisplayLocale();
    const std::array<int, kDaysPerWeek> order = WeekOrder(locale);
    for (int position = 0; position < kDaysPerWeek; ++position) {
        const int weekday = order[position];
        const QString name = LocaleDayName(locale, weekday, QLocale::LongFormat);
        auto *day = new QCheckBox(name);
        day->setObjectName(QStringLiteral("cbDay%1").arg(weekday));
        auto *hours = new QLineEdit;
        hours->setObjectName(QStringLiteral("eHours%1").arg(weekday));
        hours->setAccessibleName(TDlgSchedule::tr("%1 hours").arg(name));
        hours->setAccessibleDescription(TDlgSchedule::tr("HH:MM-HH:MM, several joined by commas"));
        hours->setPlaceholderText(QStringLiteral("09:00-17:00"));
        // Room for a day with a break, the usual case; longer text scrolls.
        hours->setMinimumWidth(WidthToShow(*hours, kTwoRanges));
        widgets_.cbDays[weekday] = day;
        widgets_.eHours[weekday] = hours;
        grid->addWidget(day, position, 0);
        grid->addWidget(hours, position, 1);
        ConnectGuarded(day, &QCheckBox::toggled, this, &TDlgSchedule::DayClick);
        ConnectGuarded(hours, &QLineEdit::textEdited, this, &TDlgSchedule::UpdateWorkingTime);
    }
    ConnectGuarded(widgets_.cbOwnHours, &QCheckBox::toggled, this, &TDlgSchedule::cbOwnHoursClick);
    return widgets_.gbDays;
}

QWidget *TDlgSchedule::CreateClosedPage() {
    widgets_.gbClosed = new QWidget;
    widgets_.gbClosed->setObjectName(QStringLiteral("gbClosed"));
    auto *grid = new QGridLayout(widgets_.gbClosed);
    widgets_.calClosed = new QCalendarWidget;
    widgets_.calClosed->setObjectName(QStringLiteral("calClosed"));
    widgets_.calClosed->setFirstDayOfWeek(DisplayLocale().firstDayOfWeek());
    widgets_.calClosed->setLocale(DisplayLocale());
    widgets_.calClosed->setAccessibleName(TDlgSchedule::tr("Date to close"));
    // No column of week numbers: the dialog stays narrow enough for large fonts.
    widgets_.calClosed->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    widgets_.calClosed->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Its columns are as wide as the widest glyph of the font by default, which a CJK font makes
    // half as wide again as its days need: as wide as "33" or a day's letter need instead.
    if (auto *view = widgets_.calClosed->findChild<QTableView *>()) {
        QHeaderView *header = view->horizontalHeader();
        const QFontMetrics metrics(view->font());
        int widest = metrics.horizontalAdvance(QStringLiteral("33"));
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
            widest = std::max(
                widest, metrics.horizontalAdvance(LocaleDayName(DisplayLocale(), weekday, QLocale::NarrowFormat)));
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        header->setMinimumSectionSize(std::min(header->minimumSectionSize(), widest + margin));
    }
    widgets_.bAddClosed = new QPushButton(TDlgSchedule::tr("&Add"));
    widgets_.bAddClosed->setObjectName(QStringLiteral("bAddClosed"));
    widgets_.bAddClosed->setAccessibleDescription(TDlgSchedule::tr("Closes the date chosen in the calendar"));
    widgets_.lbClosed = new QListWidget;
    widgets_.lbClosed->setObjectName(QStringLiteral("lbClosed"));
    widgets_.lbClosed->setAccessibleName(TDlgSchedule::tr("Closed dates"));
    widgets_.lbClosed->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Delete removes the chosen entries, as Remove does.
    auto *deleteKey = new QShortcut(QKeySequence::Delete, widgets_.lbClosed, nullptr, nullptr, Qt::WidgetShortcut);
    ConnectGuarded(deleteKey, &QShortcut::activated, this, &TDlgSchedule::bRemoveClosedClick);
    // As wide as a range of dates needs, rather than a list's usual width.
    widgets_.lbClosed->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    widgets_.lbClosed->setMinimumWidth(
        widgets_.lbClosed->fontMetrics().horizontalAdvance(QStringLiteral("2050-12-24..2050-12-26")) +
        widgets_.lbClosed->fontMetrics().averageCharWidth());
    widgets_.bRemoveClosed = new QPushButton(TDlgSchedule::tr("&Remove"));
    widgets_.bRemoveClosed->setObjectName(QStringLiteral("bRemoveClosed"));
    widgets_.bImportClosed = new QPushButton(TDlgSchedule::tr("&Import..."));
    widgets_.bImportClosed->setObjectName(QStringLiteral("bImportClosed"));
    widgets_.bImportClosed->setAccessibleDescription(TDlgSchedule::tr("Adds the dates of a text or iCalendar file"));
    widgets_.lClosedFile = new QLabel;
    widgets_.lClosedFile->setObjectName(QStringLiteral("lClosedFile"));
    widgets_.lClosedFile->setTextFormat(Qt::PlainText);
    widgets_.lClosedFile->setWordWrap(true);
    // A long path takes the width there is rather than widening the dialog.
    widgets_.lClosedFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    widgets_.bChangeClosedFile = new QPushButton(TDlgSchedule::tr("Change fi&le..."));
    widgets_.bChangeClosedFile->setObjectName(QStringLiteral("bChangeClosedFile"));
    widgets_.bChangeClosedFile->setAccessibleDescription(TDlgSchedule::tr("Takes the closed dates from another file"));
    widgets_.bUnlinkClosedFile = new QPushButton(TDlgSchedule::tr("Unlin&k"));
    widgets_.bUnlinkClosedFile->setObjectName(QStringLiteral("bUnlinkClosedFile"));
    widgets_.bUnlinkClosedFile->setAccessibleDescription(TDlgSchedule::tr("Stops taking closed dates from the file"));
    widgets_.pClosedFile = new QWidget;
    widgets_.pClosedFile->setObjectName(QStringLiteral("pClosedFile"));
    auto *fileRow = new QHBoxLayout(widgets_.pClosedFile);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->addWidget(widgets_.lClosedFile, 1);
    fileRow->addWidget(widgets_.bChangeClosedFile);
    fileRow->addWidget(widgets_.bUnlinkClosedFile);
    widgets_.pClosedFile->setVisible(false);
    // The calendar beside the list, so that the dialog stays low enough for large fonts.
    grid->addWidget(widgets_.calClosed, 0, 0);
    grid->addWidget(widgets_.bAddClosed, 1, 0);
    grid->addWidget(widgets_.lbClosed, 0, 1, 1, 2);
    grid->addWidget(widgets_.bRemoveClosed, 1, 1);
    grid->addWidget(widgets_.bImportClosed, 1, 2);
    grid->addWidget(widgets_.pClosedFile, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // Enter (or a double click) on a day of the calendar closes it, as Add does.
    ConnectGuarded(widgets_.calClosed, &QCalendarWidget::activated, this, &TDlgSchedule::bAddClosedClick);
    ConnectGuarded(widgets_.bAddClosed, &QPushButton::clicked, this, &TDlgSchedule::bAddClosedClick);
    ConnectGuarded(widgets_.bRemoveClosed, &QPushButton::clicked, this, &TDlgSchedule::bRemoveClosedClick);
    ConnectGuarded(widgets_.calClosed, &QCalendarWidget::currentPageChanged, this, &TDlgSchedule::MarkClosedDates);
    ConnectGuarded(widgets_.bImportClosed, &QPushButton::clicked, this, &TDlgSchedule::bImportClosedClick);
    ConnectGuarded(widgets_.bChangeClosedFile, &QPushButton::clicked, this, &TDlgSchedule::bChangeClosedFileClick);
    ConnectGuarded(widgets_.bUnlinkClosedFile, &QPushButton::clicked, this, &TDlgSchedule::bUnlinkClosedFileClick);
    return widgets_.gbClosed;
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
        const QSignalBlocker blocker(widgets_.cbDays[weekday]);
        widgets_.cbDays[weekday]->setChecked(schedule.days[weekday]);
        widgets_.eHours[weekday]->setText(RangesText(hours[weekday]));
        ownHours_[weekday] = RangesText(own[weekday]);
    }
    {
        const QSignalBlocker blockOwn(widgets_.cbOwnHours);
        const QSignalBlocker blockUntil(widgets_.cbUntil);
        const QSignalBlocker blockEdit(widgets_.dtUntil);
        const QSignalBlocker blockSpread(widgets_.cbSpread);
        const QSignalBlocker blockEnabled(widgets_.cbEnabled);
        widgets_.cbOwnHours->setChecked(settings.hoursGiven);
        widgets_.cbUntil->setChecked(schedule.until.has_value());
        // Without an end the edit offers the start date's next day, a start for the user's choice.
        widgets_.dtUntil->setDateTime(ToQDateTime(schedule.until.value_or(AddDays(context.start, 1.0))));
        widgets_.cbSpread->setChecked(schedule.spread);
        widgets_.cbEnabled->setChecked(settings.enabled);
    }
    widgets_.calClosed->setSelectedDate(ToQDateTime(context.start).date());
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
    widgets_.pClosedFile->setVisible(!file.isEmpty());
    widgets_.lClosedFile->setToolTip(file.isEmpty() ? QString() : ClosedFilePath(context_.settingsPath, file));
    if (file.isEmpty())
        return;
    const DateSpan horizon = CalendarHorizon(context_.start, shown_.schedule.until);
    Parsed<ClosedDates> read =
        ReadClosedDatesFile(ClosedFilePath(context_.settingsPath, file), horizon, ReadICalendarThroughModule);
    if (const QString *fault = std::get_if<QString>(&read)) {
        closedFileFault_ = *fault;
        widgets_.lClosedFile->setText(*fault);
        return;
    }
    fromClosedFile_ = std::get<ClosedDates>(read);
    widgets_.lClosedFile->setText(TDlgSchedule::tr("Also closed: the dates in %1").arg(QFileInfo(file).fileName()));
}

ScheduleSettings TDlgSchedule::Schedule() const {
    ScheduleSettings settings = shown_;
    settings.enabled = widgets_.cbEnabled->isChecked();
    horalog::Schedule &schedule = settings.schedule;
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        schedule.days[weekday] = widgets_.cbDays[weekday]->isChecked();
    settings.hoursGiven = widgets_.cbOwnHours->isChecked();
    // Hours are kept only where they count: the working days' own hours.
    schedule.hours = WeekHours();
    if (settings.hoursGiven) {
        const QLocale locale = DisplayLocale();
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            if (!schedule.days[weekday])
                continue;
            Parsed<std::vector<DailyRange>> read = DayHours(weekday);
            if (const QString *fault = std::get_if<QString>(&read))
                throw Error(QStringLiteral("%1: %2").arg(LocaleDayName(locale, weekday, QLocale::LongFormat), *fault));
            schedule.hours[weekday] = std::get<std::vector<DailyRange>>(std::move(read));
        }
        // The days' ranges read together: a range past midnight must not run into the next day's.
        if (const QString text = HoursText(schedule.hours); !text.isEmpty()) {
            if (const Parsed<WeekHours> week = ParseHours(text); const QString *fault = std::get_if<QString>(&week))
                throw Error(*fault);
        }
    }
    schedule.closed = closed_;
    schedule.until = widgets_.cbUntil->isChecked()
                         ? std::optional<TDateTime>(FromQDateTime(widgets_.dtUntil->dateTime()))
                         : std::nullopt;
    // The offset the end was read with holds while the end is the one read.
    if (schedule.until != shown_.schedule.until)
        settings.untilOffset.reset();
    schedule.spread = widgets_.cbUntil->isChecked() && widgets_.cbSpread->isChecked();
    return settings;
}

Parsed<std::vector<DailyRange>> TDlgSchedule::DayHours(int weekday) const {
    return ParseDayRanges(widgets_.eHours[weekday]->text());
}

void TDlgSchedule::cbEnabledClick() {
    // Off, the schedule keeps its parts for the next time it is turned on.
    const bool on = widgets_.cbEnabled->isChecked();
    for (QWidget *part : {static_cast<QWidget *>(widgets_.cbOwnHours), static_cast<QWidget *>(widgets_.gbDays),
                          static_cast<QWidget *>(widgets_.gbClosed), static_cast<QWidget *>(widgets_.cbUntil),
                          static_cast<QWidget *>(widgets_.lWorkingTime), static_cast<QWidget *>(widgets_.lFit)})
        part->setEnabled(on);
    cbUntilClick();
}

void TDlgSchedule::DayClick() {
    // A day that is not worked keeps its hours for when it is ticked again; they are neither
    // read nor kept meanwhile.
    const bool own = widgets_.cbOwnHours->isChecked();
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        widgets_.eHours[weekday]->setEnabled(own && widgets_.cbDays[weekday]->isChecked());
    UpdateWorkingTime();
}

void TDlgSchedule::cbOwnHoursClick() {
    // Off, the valid hours stand in the edits and the own hours wait; on again, they come back.
    const WeekHours window = WindowHours(context_.generator);
    const bool own = widgets_.cbOwnHours->isChecked();
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (own) {
            widgets_.eHours[weekday]->setText(ownHours_[weekday]);
        } else {
            ownHours_[weekday] = widgets_.eHours[weekday]->text();
            widgets_.eHours[weekday]->setText(RangesText(window[weekday]));
        }
    }
    DayClick();
}

void TDlgSchedule::cbUntilClick() {
    const bool end = widgets_.cbEnabled->isChecked() && widgets_.cbUntil->isChecked();
    widgets_.dtUntil->setEnabled(end);
    widgets_.cbSpread->setEnabled(end);
    UpdateWorkingTime();
}

void TDlgSchedule::ShowClosedDates() {
    widgets_.lbClosed->clear();
    for (const DateSpan &span : closed_.Spans())
        widgets_.lbClosed->addItem(ClosedDatesText(ClosedDates({span})));
    widgets_.bRemoveClosed->setEnabled(widgets_.lbClosed->count() > 0);
    MarkClosedDates();
    UpdateWorkingTime();
}

void TDlgSchedule::MarkClosedDates() {
    // The dates of the pages around the one shown, so that a span of centuries costs no more
    // than a few months of marks.
    widgets_.calClosed->setDateTextFormat(QDate(), QTextCharFormat());
    const QDate page(widgets_.calClosed->yearShown(), widgets_.calClosed->monthShown(), 1);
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
                widgets_.calClosed->setDateTextFormat(QDate(date.year, date.month, date.day), closed);
            }
        }
    }
}

// The common road of Add and Import, which refreshes the list and the working time once for all
// the dates given.
void TDlgSchedule::AddClosedDates(const ClosedDates &dates) {
    closed_.Add(dates);
    ShowClosedDates();
}

void TDlgSchedule::bAddClosedClick() {
    const QDate date = widgets_.calClosed->selectedDate();
    const std::int32_t day = EncodeDate(date.year(), date.month(), date.day()).value_or(0);
    AddClosedDates(ClosedDates({{day, day}}));
    // The entry that now holds the date is chosen, ready for Remove.
    const std::vector<DateSpan> &spans = closed_.Spans();
    const auto holding = std::find_if(spans.begin(), spans.end(), [&](const DateSpan &s) { return s.last >= day; });
    widgets_.lbClosed->setCurrentRow(static_cast<int>(holding - spans.begin()));
}

void TDlgSchedule::bRemoveClosedClick() {
    // The entries chosen, or the current one when none is.
    std::vector<int> rows;
    for (const QListWidgetItem *item : widgets_.lbClosed->selectedItems())
        rows.push_back(widgets_.lbClosed->row(item));
    if (rows.empty() && widgets_.lbClosed->currentRow() >= 0)
        rows.push_back(widgets_.lbClosed->currentRow());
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
    const int next = std::min(rows.front(), widgets_.lbClosed->count() - 1);
    if (next >= 0) {
        widgets_.lbClosed->setCurrentRow(next);
        widgets_.lbClosed->item(next)->setSelected(true);
    }
}

void TDlgSchedule::bImportClosedClick() {
    // A missing function and a cancelled file dialog both give an empty path, and nothing is
    // imported.
    const QString path = chooseImportFile ? chooseImportFile(this) : QString();
    if (!path.isEmpty())
        ImportClosedDates(path);
}

void TDlgSchedule::ImportClosedDates(const QString &path) {
    std::optional<TDateTime> until;
    if (widgets_.cbUntil->isChecked())
        until = FromQDateTime(widgets_.dtUntil->dateTime());
    Parsed<ClosedDatesImport> read =
        ReadClosedDatesImport(path, CalendarHorizon(context_.start, until), ReadICalendarThroughModule);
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
        !AskYesNo(TDlgSchedule::tr("The schedule takes closed dates from %1. Take them from %2 instead?")
                      .arg(shown_.closedFile, linked)))
        return;
    LinkClosedFile(linked);
    ShowNote(
        TDlgSchedule::tr("The events of %1 repeat: the schedule takes its closed dates from the file, so that they "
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
    const Parsed<ClosedDatesImport> read =
        ReadClosedDatesImport(path, CalendarHorizon(context_.start, std::nullopt), ReadICalendarThroughModule);
    if (const QString *fault = std::get_if<QString>(&read))
        throw Error(*fault);
    LinkClosedFile(QFileInfo(path).absoluteFilePath());
}

void TDlgSchedule::bUnlinkClosedFileClick() { LinkClosedFile(QString()); }

void TDlgSchedule::UpdateWorkingTime() {
    widgets_.lFit->clear();
    Parsed<horalog::Schedule> effective = QString();
    ScheduleSettings settings;
    try {
        settings = Schedule();
        effective = EffectiveSchedule(settings, context_.generator, fromClosedFile_);
    } catch (const Error &e) {
        effective = e.message();
    }
    if (const QString *fault = std::get_if<QString>(&effective)) {
        widgets_.lWorkingTime->setText(*fault);
        GrowToFit();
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
    widgets_.lWorkingTime->setText(fit.workingTime);
    widgets_.lFit->setText(fit.fit);
    GrowToFit();
}

// The messages are drawn in the fonts their script needs (Japanese in a CJK font, taller than
// the dialog's own), so the size fixed when the dialog was built, two lines of its own font,
// can be short once they are filled in. It grows to what its contents need at its width and
// never shrinks, so that it does not jump while the user types.
void TDlgSchedule::GrowToFit() {
    QLayout *outer = layout();
    outer->invalidate();
    const QSize least(outer->totalMinimumSize().width(), outer->totalMinimumHeightForWidth(width()));
    if (least.width() > width() || least.height() > height())
        setFixedSize(size().expandedTo(least));
}

void TDlgSchedule::Refuse(QWidget *control, const QString &fault) {
    // The fault is told with what it is about in sight, whichever page the user was on.
    for (int page = 0; page < widgets_.pcSchedule->count(); ++page)
        if (widgets_.pcSchedule->widget(page)->isAncestorOf(control))
            widgets_.pcSchedule->setCurrentIndex(page);
    control->setFocus();
    throw Error(fault);
}

void TDlgSchedule::bOKClick() {
    // A schedule that is on must have working time; one that is off is kept as it stands. Either
    // must fit in the settings file, which saves it.
    ScheduleSettings settings;
    try {
        settings = Schedule();
    } catch (const Error &e) {
        // Hours that cannot be read, or ranges of two days that run into each other: the first
        // working day whose field is at fault, else the first working day's.
        QWidget *at = widgets_.gbDays;
        for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
            if (!widgets_.cbDays[weekday]->isChecked())
                continue;
            if (std::holds_alternative<QString>(DayHours(weekday))) {
                at = widgets_.eHours[weekday];
                break;
            }
            if (at == widgets_.gbDays)
                at = widgets_.eHours[weekday];
        }
        Refuse(at, e.message());
    }
    if (const QString fault = ClosedValueFault(settings.schedule.closed); !fault.isEmpty())
        Refuse(widgets_.lbClosed, fault);
    if (settings.enabled) {
        const Parsed<horalog::Schedule> effective = EffectiveSchedule(settings, context_.generator, fromClosedFile_);
        if (const QString *fault = std::get_if<QString>(&effective))
            Refuse(widgets_.cbDays[WeekOrder(DisplayLocale())[0]], *fault);
    }
    accept();
}
