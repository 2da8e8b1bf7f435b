// SPDX-License-Identifier: Apache-2.0
// The main window's settings: loaded once at start-up into its controls and values, saved on request and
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
    // The controls in table order, and the format choices in force.
    const ProfileFile file(SettingsFilePath());
    // The loader checks each option as a click does, so the component order is fixed already
    // and the dialog, when built, shows the choices as they are.
    const LoadedSettings loaded = LoadSettingsFile(file);
    ShowSettings(loaded.value);
    if (formatDialog_)
        formatDialog_->FormCreate();
    CurrentStamp = DatePart(StartDateValue());
    startDateStamp_ = CurrentStamp;
    const QString scheduleFault = LoadSchedule(file, loaded.value.generator);
    const ZoneSettingRead zone = ReadZoneSetting(file);
    zone_ = zone.rules;
    runningInstant_.reset();
    // The name saved back: the one read when it is a zone the list offers, else none.
    zoneName_ = zone.rules && ZoneRules::Named(zone.name) ? zone.name : QString();
    if (formatDialog_)
        formatDialog_->SetZoneName(zoneName_);
    // A start date the parser rejects is reported; every other setting is loaded.
    if (loaded.startDateError)
        ShowErrorMessage(loaded.startDateError->message());
    if (!scheduleFault.isEmpty())
        ShowErrorMessage(scheduleFault);
    if (!zone.fault.isEmpty())
        ShowErrorMessage(tr("%1; the stamps are made without a zone").arg(zone.fault));
    LoadRhythm(file);
}

void THoralog::SaveSettings() {
    ProfileFile file(SettingsFilePath());
    SaveSettingsFile(file, SettingsFromControls(), CurrentFormatSettings(), [this](ProfileFile &batch) {
        SaveSchedule(batch), SaveRhythm(batch);
        SaveZoneSetting(batch, zoneName_);
    });
    scheduleSaved_ = schedule_;
    rhythmSaved_ = rhythm_;
}
