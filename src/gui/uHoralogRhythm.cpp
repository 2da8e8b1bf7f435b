// SPDX-License-Identifier: Apache-2.0
// The main window's rhythm: read from the settings file's [Rhythm] section at start-up, as
// horalog-cli reads it, for the gaps of every Generate and Stamp text.
#include "uHoralog.h"

#include "Application.h"
#include "uDlgRhythm.h"
#include "engine/program/Errors.h"
#include "engine/run/RhythmSettings.h"

using namespace horalog;

void THoralog::LoadRhythm(const ProfileFile &file) {
    const RhythmSettingsRead read = ReadRhythmSettings(file);
    rhythm_ = read.fault.isEmpty() ? read.value : Rhythm();
    rhythmSaved_ = rhythm_; // a save leaves the section alone until the rhythm changes
    if (!read.fault.isEmpty())
        ShowErrorMessage(THoralog::tr("%1; the gaps are drawn uniformly until the file is mended").arg(read.fault));
}

void THoralog::Rhythm1Click() {
    const SettingsValue inputs = ReadControls();
    std::optional<Schedule> schedule;
    try {
        schedule = ScheduleForRun(inputs.generator);
    } catch (const Error &) {
        // A schedule that cannot be used now is told by Generate; the picture goes without it.
    }
    TDlgRhythm dialog(this);
    dialog.ShowRhythm(rhythm_, RhythmContext{inputs.generator, schedule, CurrentStamp});
    if (dialog.exec() == QDialog::Accepted)
        rhythm_ = dialog.Rhythm();
}

void THoralog::SaveRhythm(ProfileFile &file) const {
    if (!(rhythm_ == rhythmSaved_))
        WriteRhythmSettings(file, rhythm_);
}
