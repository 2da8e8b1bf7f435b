// SPDX-License-Identifier: Apache-2.0
// The main window's rhythm: read from the settings file's [Rhythm] section at start-up, as
// horalog-cli reads it, for the gaps of every Generate and Stamp text.
#include "uHoralog.h"

#include "Application.h"
#include "engine/run/RhythmSettings.h"

using namespace horalog;

void THoralog::LoadRhythm(const ProfileFile &file) {
    const RhythmSettingsRead read = ReadRhythmSettings(file);
    rhythm_ = read.fault.isEmpty() ? read.value : Rhythm();
    if (!read.fault.isEmpty())
        ShowErrorMessage(read.fault + QStringLiteral("; the gaps are drawn uniformly until the file is mended"));
}
