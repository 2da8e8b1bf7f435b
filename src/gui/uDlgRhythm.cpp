// SPDX-License-Identifier: Apache-2.0
// The rhythm dialog and its picture of the week.
#include "uDlgRhythm.h"

#include "Application.h"
#include "engine/format/FormatSettings.h"
#include "engine/program/Errors.h"
#include "engine/schedule/ScheduleReport.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using namespace horalog;

namespace {

constexpr int kCell = 16;   // a cell's side in pixels
constexpr int kLabels = 36; // the weekdays' column

template <class T>
T Read(const Parsed<T> &parsed) {
    if (const QString *fault = std::get_if<QString>(&parsed))
        throw Error(*fault);
    return std::get<T>(parsed);
}

} // namespace

QString BusiestText(const RhythmReport &report) {
    if (report.stalled)
        return TDlgRhythm::tr("every gap is 0 minutes: the stamps never move on");
    const auto busiest = std::max_element(report.stampsPerHour.begin(), report.stampsPerHour.end());
    const int hour = static_cast<int>(busiest - report.stampsPerHour.begin());
    // The figures in the locale's digits and decimal separator, as the spinners show theirs.
    const QLocale &locale = CurrentFormatSettings().locale;
    return TDlgRhythm::tr("busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all")
        .arg(LocaleDayName(locale, hour / 24, QLocale::LongFormat))
        .arg(hour % 24, 2, 10, QLatin1Char('0'))
        .arg(hour % 24 + 1, 2, 10, QLatin1Char('0'))
        .arg(locale.toString(*busiest, 'f', 1), locale.toString(report.stampsPerWeek, 'f', 1));
}

TWeekMap::TWeekMap(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pWeek"));
    setAccessibleName(TDlgRhythm::tr("Picture of the week"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TWeekMap::sizeHint() const { return {kLabels + 24 * kCell + 1, kCell + kDaysPerWeek * kCell + 1}; }

void TWeekMap::SetReport(const RhythmReport &report) {
    report_ = report;
    setAccessibleDescription(BusiestText(report));
    update();
}

void TWeekMap::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The palette's colours, so that the map reads in dark and light themes alike.
    const QColor base = palette().color(QPalette::Base);
    const QColor busy = palette().color(QPalette::Highlight);
    const QColor text = palette().color(QPalette::WindowText);
    const double largest =
        std::max(1e-12, *std::max_element(report_.stampsPerHour.begin(), report_.stampsPerHour.end()));
    const QLocale locale = CurrentFormatSettings().locale;
    painter.setPen(text);
    for (int hour = 0; hour < 24; hour += 6)
        painter.drawText(QRect(kLabels + hour * kCell, 0, 2 * kCell, kCell), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        const int top = kCell + weekday * kCell;
        painter.setPen(text);
        painter.drawText(QRect(0, top, kLabels, kCell), Qt::AlignLeft | Qt::AlignVCenter,
                         LocaleDayName(locale, weekday, QLocale::ShortFormat));
        for (int hour = 0; hour < 24; ++hour) {
            const double share = report_.stampsPerHour[static_cast<std::size_t>(weekday * 24 + hour)] / largest;
            const QColor fill =
                QColor::fromRgbF(static_cast<float>(base.redF() + (busy.redF() - base.redF()) * share),
                                 static_cast<float>(base.greenF() + (busy.greenF() - base.greenF()) * share),
                                 static_cast<float>(base.blueF() + (busy.blueF() - base.blueF()) * share));
            const QRect cell(kLabels + hour * kCell, top, kCell, kCell);
            painter.fillRect(cell, fill);
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(cell);
        }
    }
}

TDlgRhythm::TDlgRhythm(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgRhythm"));
    setWindowTitle(TDlgRhythm::tr("Rhythm"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    widgets_.eGaps = new QLineEdit(this);
    widgets_.eGaps->setObjectName(QStringLiteral("eGaps"));
    widgets_.eGaps->setAccessibleName(TDlgRhythm::tr("Gaps"));
    widgets_.eGaps->setAccessibleDescription(GapsAccepted());
    widgets_.eGaps->setPlaceholderText(QStringLiteral("uniform"));
    widgets_.eBusy = new QLineEdit(this);
    widgets_.eBusy->setObjectName(QStringLiteral("eBusy"));
    widgets_.eBusy->setAccessibleName(TDlgRhythm::tr("Rates by hour of the week"));
    widgets_.eBusy->setAccessibleDescription(TDlgRhythm::tr("for exponential gaps, as in %1").arg(BusyExample()));
    widgets_.eBusy->setPlaceholderText(BusyExample());
    form->addRow(TDlgRhythm::tr("&Gaps:"), widgets_.eGaps);
    form->addRow(TDlgRhythm::tr("&Rates:"), widgets_.eBusy);
    layout->addLayout(form);
    widgets_.lFault = new QLabel(this);
    widgets_.lFault->setObjectName(QStringLiteral("lFault"));
    widgets_.lFault->setTextFormat(Qt::PlainText);
    widgets_.lFault->setWordWrap(true);
    layout->addWidget(widgets_.lFault);
    widgets_.pWeek = new TWeekMap(this);
    layout->addWidget(widgets_.pWeek, 0, Qt::AlignHCenter);
    widgets_.lSummary = new QLabel(this);
    widgets_.lSummary->setObjectName(QStringLiteral("lSummary"));
    widgets_.lSummary->setTextFormat(Qt::PlainText);
    // A long translation wraps within the dialog rather than widening it.
    widgets_.lSummary->setWordWrap(true);
    layout->addWidget(widgets_.lSummary);
    auto *buttons = new QHBoxLayout;
    widgets_.bOK = new QPushButton(TDlgRhythm::tr("OK"), this);
    widgets_.bOK->setObjectName(QStringLiteral("bOK"));
    widgets_.bOK->setDefault(true);
    widgets_.bCancel = new QPushButton(TDlgRhythm::tr("Cancel"), this);
    widgets_.bCancel->setObjectName(QStringLiteral("bCancel"));
    buttons->addStretch();
    buttons->addWidget(widgets_.bOK);
    buttons->addWidget(widgets_.bCancel);
    layout->addLayout(buttons);
    ConnectGuarded(widgets_.eGaps, &QLineEdit::textChanged, this, &TDlgRhythm::EditChange);
    ConnectGuarded(widgets_.eBusy, &QLineEdit::textChanged, this, &TDlgRhythm::EditChange);
    ConnectGuarded(widgets_.bOK, &QPushButton::clicked, this, &TDlgRhythm::bOKClick);
    ConnectGuarded(widgets_.bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgRhythm::ShowRhythm(const horalog::Rhythm &rhythm, const RhythmContext &context) {
    context_ = context;
    widgets_.eGaps->setText(GapsText(rhythm.gaps));
    widgets_.eBusy->setText(rhythm.busy ? rhythm.busy->Text() : QString());
    EditChange();
}

Rhythm TDlgRhythm::Rhythm() const {
    horalog::Rhythm rhythm;
    if (!widgets_.eGaps->text().trimmed().isEmpty())
        rhythm.gaps = Read(ParseGaps(widgets_.eGaps->text()));
    if (!widgets_.eBusy->text().trimmed().isEmpty())
        rhythm.busy = Read(ParseBusy(widgets_.eBusy->text()));
    if (const QString fault = RhythmFault(rhythm); !fault.isEmpty())
        throw Error(fault);
    const Schedule *schedule = context_.schedule ? &*context_.schedule : nullptr;
    if (!rhythm.IsDesigned() && schedule && schedule->spread)
        throw Error(SpreadRhythmFault());
    return rhythm;
}

void TDlgRhythm::EditChange() {
    // The picture follows every edit; a text that cannot be read leaves the last one standing.
    try {
        const horalog::Rhythm rhythm = Rhythm();
        const Schedule *schedule = context_.schedule ? &*context_.schedule : nullptr;
        const RhythmReport report = ExplainRhythm(context_.generator, schedule, rhythm, context_.start);
        widgets_.pWeek->SetReport(report);
        widgets_.lSummary->setText(TDlgRhythm::tr("The week: %1").arg(BusiestText(report)));
        widgets_.lFault->clear();
        widgets_.bOK->setEnabled(true);
    } catch (const Error &e) {
        widgets_.lFault->setText(e.message());
        widgets_.bOK->setEnabled(false);
    }
}

void TDlgRhythm::bOKClick() {
    (void)Rhythm(); // throws the fault of a text that cannot be read
    accept();
}
