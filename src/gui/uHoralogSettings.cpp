// SPDX-License-Identifier: Apache-2.0
// The main window's settings: loaded once at start-up into both windows, saved on request and
// on exit, the sections beyond the table's rows (schedule, rhythm, zone) with them.
#include "uHoralog.h"

#include "engine/io/ProgramPaths.h"
#include "engine/settings/ProfileFile.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/ZoneSetting.h"
#include "Application.h"
#include "uDlgFormatting.h"

using namespace horalog;

void THoralog::LoadSettings() {
    // Both windows' controls, in table order; the dialog's creation handler then builds the
    // patterns from the choices loaded.
    const ProfileFile file(SettingsFilePath());
    const LoadedSettings loaded = LoadSettingsFile(file);
    ShowSettings(loaded.value);
    CurrentStamp = DatePart(StartDateValue());
    const QString scheduleFault = LoadSchedule(file, loaded.value.generator);
    const ZoneSettingRead zone = ReadZoneSetting(file);
    zone_ = zone.rules;
    runningInstant_.reset();
    FormatDialog().SetZoneName(zone.rules ? zone.name : QString());
    // A start date the parser rejects is reported; every other setting is loaded.
    if (loaded.startDateError)
        ShowErrorMessage(loaded.startDateError->message());
    if (!scheduleFault.isEmpty())
        ShowErrorMessage(scheduleFault);
    if (!zone.fault.isEmpty())
        ShowErrorMessage(zone.fault + QStringLiteral("; the stamps are made without a zone"));
    LoadRhythm(file);
}

void THoralog::SaveSettings() {
    ProfileFile file(SettingsFilePath());
    SaveSettingsFile(file, SettingsFromControls(), CurrentFormatSettings(), [this](ProfileFile &batch) {
        SaveSchedule(batch), SaveRhythm(batch);
        SaveZoneSetting(batch, FormatDialog().ZoneName());
    });
    scheduleSaved_ = schedule_;
    rhythmSaved_ = rhythm_;
}
