// SPDX-License-Identifier: Apache-2.0
// The main window's schedule: read at start-up with the other settings, saved with them when
// the user has changed it, edited in the schedule dialog and shown at a glance above the list.
#include "uHoralog.h"

#include "engine/format/FormatSettings.h"
#include "engine/io/ProgramPaths.h"
#include "engine/schedule/ScheduleReport.h"
#include "ical/CalendarModuleLoader.h"
#include "Application.h"
#include "uDlgSchedule.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace horalog;

namespace {

const char *const kScheduleSetsHours =
    QT_TRANSLATE_NOOP("THoralog", "The schedule sets the hours (Settings > Schedule...)");

} // namespace

void THoralog::CreateScheduleLine() {
    // Hours taken from the window of valid hours show in the line as they change.
    auto *label = new QLabel(widgets_.pRight);
    label->setObjectName(QStringLiteral("lSchedule"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setContentsMargins(4, 2, 4, 2);
    label->setVisible(false);
    static_cast<QVBoxLayout *>(widgets_.pRight->layout())->insertWidget(0, label);
    widgets_.lSchedule = label;
    ConnectGuarded(widgets_.cbValidStart, &QCheckBox::toggled, this, &THoralog::ShowScheduleLine);
    ConnectGuarded(widgets_.udValidStart, &QSpinBox::valueChanged, this, &THoralog::ShowScheduleLine);
    ConnectGuarded(widgets_.udValidEnd, &QSpinBox::valueChanged, this, &THoralog::ShowScheduleLine);
}

void THoralog::ShowScheduleLine() {
    QLabel *line = widgets_.lSchedule;
    line->setVisible(schedule_.enabled);
    line->setText(schedule_.enabled
                      ? ScheduleSummary(schedule_, ReadControls().generator, CurrentFormatSettings().locale)
                      : QString());
}

QString THoralog::LoadSchedule(const ProfileFile &file, const GeneratorInputs &window) {
    const ScheduleSettingsRead read = ReadScheduleSettings(file);
    ScheduleSettings settings = read.value;
    QString fault = read.fault;
    if (fault.isEmpty() && settings.enabled) {
        // The dates of a ClosedFile are read when the schedule is used: they can only close
        // time, never make a schedule with working time lose all of it.
        const Parsed<Schedule> effective = EffectiveSchedule(settings, window, ClosedDates());
        if (const QString *noTime = std::get_if<QString>(&effective))
            fault = QStringLiteral("[%1] %2").arg(QLatin1StringView(kSectionSchedule), *noTime);
    }
    if (!fault.isEmpty()) {
        settings.enabled = false;
        fault = THoralog::tr("%1; the schedule is off until it is changed in Settings > Schedule").arg(fault);
    }
    // What the file means to this session: a save leaves the section alone until it differs.
    scheduleSaved_ = settings;
    SetSchedule(settings);
    return fault;
}

void THoralog::SaveSchedule(ProfileFile &file) const {
    if (ScheduleNeedsSaving())
        WriteScheduleSettings(file, schedule_);
}

void THoralog::SetSchedule(const ScheduleSettings &settings) {
    schedule_ = settings;
    ShowSchedule();
}

bool THoralog::ScheduleSetsHours() const { return schedule_.enabled && schedule_.hoursGiven; }

void THoralog::ShowSchedule() {
    ShowScheduleLine();
    // The valid-hours controls say why they are greyed while the schedule sets the hours.
    const bool setsHours = ScheduleSetsHours();
    widgets_.cbValidStart->setEnabled(!setsHours);
    for (QWidget *control :
         {static_cast<QWidget *>(widgets_.cbValidStart), static_cast<QWidget *>(widgets_.udValidStart),
          static_cast<QWidget *>(widgets_.udValidEnd)}) {
        control->setToolTip(setsHours ? THoralog::tr(kScheduleSetsHours) : QString());
    }
    const Widgets &w = widgets_;
    for (const auto &[field, unit] : {std::pair{w.udValidStart, w.Label8}, std::pair{w.udValidEnd, w.Label9}})
        field->setAccessibleDescription(setsHours ? unit->text() + u' ' + THoralog::tr(kScheduleSetsHours)
                                                  : unit->text());
    widgets_.cbValidStart->setAccessibleDescription(setsHours ? THoralog::tr(kScheduleSetsHours) : QString());
    cbValidStartClick();
}

void THoralog::Schedule1Click() {
    const SettingsValue inputs = ReadControls();
    TDlgSchedule dialog(this);
    // Measured from where the next Generate starts.
    const RunStart from = NextRunStart(inputs, CurrentStamp);
    // Named the last stamp only once a stamp has moved the running stamp off the start date.
    const bool fromAStamp = from.fromLastStamp && CurrentStamp != startDateStamp_;
    ScheduleContext context{from.stamp, inputs.generator, inputs.StampCount(), SettingsFilePath(), fromAStamp};
    // In the zone, from the instant the next run starts from.
    if (zone_) {
        context.zone = &*zone_;
        context.startInstant = from.fromLastStamp ? RunningInstantOf(from.stamp) : StartInstant(*zone_, from.stamp);
    }
    dialog.ShowSchedule(schedule_, context);
    if (dialog.exec() == QDialog::Accepted)
        SetSchedule(dialog.Schedule());
}

std::optional<Schedule> THoralog::ScheduleForRun(const GeneratorInputs &window) const {
    if (!schedule_.enabled)
        return std::nullopt;
    ClosedDates fromFile;
    if (!schedule_.closedFile.isEmpty()) {
        // The dates a run from the running stamp can reach, as horalog-cli reads them.
        const DateSpan horizon = CalendarHorizon(CurrentStamp, schedule_.schedule.until);
        Parsed<ClosedDates> read = ReadClosedDatesFile(ClosedFilePath(SettingsFilePath(), schedule_.closedFile),
                                                       horizon, ReadICalendarThroughModule);
        if (const QString *fault = std::get_if<QString>(&read))
            throw Error(*fault);
        fromFile = std::get<ClosedDates>(std::move(read));
    }
    Parsed<Schedule> effective = EffectiveSchedule(schedule_, window, fromFile);
    if (const QString *fault = std::get_if<QString>(&effective))
        throw Error(*fault);
    return std::get<Schedule>(std::move(effective));
}

void THoralog::TellScheduledRun(const ScheduledRunResult &run, std::uint64_t count) const {
    if (!run.ended || !schedule_.schedule.until)
        return;
    ShowNote(THoralog::tr("The schedule ends at %1: this Generate made %2 of its %3 stamps.")
                 .arg(UntilText(*schedule_.schedule.until))
                 .arg(run.made)
                 .arg(count));
}
