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
    return TDlgRhythm::tr("busiest: %1 %2:00-%3:00, %4 stamps a week; %5 stamps a week in all")
        .arg(LocaleDayName(CurrentFormatSettings().locale, hour / 24, QLocale::LongFormat))
        .arg(hour % 24, 2, 10, QLatin1Char('0'))
        .arg(hour % 24 + 1, 2, 10, QLatin1Char('0'))
        .arg(*busiest, 0, 'f', 1)
        .arg(report.stampsPerWeek, 0, 'f', 1);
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
    eGaps = new QLineEdit(this);
    eGaps->setObjectName(QStringLiteral("eGaps"));
    eGaps->setAccessibleName(TDlgRhythm::tr("Gaps"));
    eGaps->setAccessibleDescription(GapsAccepted());
    eGaps->setPlaceholderText(QStringLiteral("uniform"));
    eBusy = new QLineEdit(this);
    eBusy->setObjectName(QStringLiteral("eBusy"));
    eBusy->setAccessibleName(TDlgRhythm::tr("Rates by hour of the week"));
    eBusy->setAccessibleDescription(TDlgRhythm::tr("for exponential gaps, as in %1").arg(BusyExample()));
    eBusy->setPlaceholderText(BusyExample());
    form->addRow(TDlgRhythm::tr("&Gaps:"), eGaps);
    form->addRow(TDlgRhythm::tr("&Rates:"), eBusy);
    layout->addLayout(form);
    lFault = new QLabel(this);
    lFault->setObjectName(QStringLiteral("lFault"));
    lFault->setTextFormat(Qt::PlainText);
    lFault->setWordWrap(true);
    layout->addWidget(lFault);
    pWeek = new TWeekMap(this);
    layout->addWidget(pWeek, 0, Qt::AlignHCenter);
    lSummary = new QLabel(this);
    lSummary->setObjectName(QStringLiteral("lSummary"));
    lSummary->setTextFormat(Qt::PlainText);
    // A long translation wraps within the dialog rather than widening it.
    lSummary->setWordWrap(true);
    layout->addWidget(lSummary);
    auto *buttons = new QHBoxLayout;
    bOK = new QPushButton(TDlgRhythm::tr("OK"), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    bCancel = new QPushButton(TDlgRhythm::tr("Cancel"), this);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    buttons->addStretch();
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    layout->addLayout(buttons);
    ConnectGuarded(eGaps, &QLineEdit::textChanged, this, &TDlgRhythm::EditChange);
    ConnectGuarded(eBusy, &QLineEdit::textChanged, this, &TDlgRhythm::EditChange);
    ConnectGuarded(bOK, &QPushButton::clicked, this, &TDlgRhythm::bOKClick);
    ConnectGuarded(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgRhythm::ShowRhythm(const horalog::Rhythm &rhythm, const RhythmContext &context) {
    context_ = context;
    eGaps->setText(GapsText(rhythm.gaps));
    eBusy->setText(rhythm.busy ? rhythm.busy->Text() : QString());
    EditChange();
}

Rhythm TDlgRhythm::Rhythm() const {
    horalog::Rhythm rhythm;
    if (!eGaps->text().trimmed().isEmpty())
        rhythm.gaps = Read(ParseGaps(eGaps->text()));
    if (!eBusy->text().trimmed().isEmpty())
        rhythm.busy = Read(ParseBusy(eBusy->text()));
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
        pWeek->SetReport(report);
        lSummary->setText(TDlgRhythm::tr("The week: %1").arg(BusiestText(report)));
        lFault->clear();
        bOK->setEnabled(true);
    } catch (const Error &e) {
        lFault->setText(e.message());
        bOK->setEnabled(false);
    }
}

void TDlgRhythm::bOKClick() {
    (void)Rhythm(); // throws the fault of a text that cannot be read
    accept();
}
