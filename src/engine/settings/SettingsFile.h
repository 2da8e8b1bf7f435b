// SPDX-License-Identifier: Apache-2.0
#pragma once
// Reading the settings file into a settings value, and writing one into it, row by row of
// the settings table.
#include "engine/program/Errors.h"
#include "engine/format/FormatSettings.h"
#include "engine/settings/ProfileFile.h"
#include "engine/settings/SettingsTable.h"

#include <functional>
#include <optional>

namespace horalog {

struct LoadedSettings {
    SettingsValue value;
    // Why a stored StartDate was not taken ("'<text>' is not a valid date"); the value then
    // holds the designed start date and every other row as the file says.
    std::optional<ConversionError> startDateError;
};

// Every row read in table order; a missing key, or a value its encoding cannot read, gives the
// row's default. An option read true is clicked (ClickOption: the rest of its group is
// unchecked and, on the Date Format page, the component order fixed on what is loaded so far);
// one read false is unchecked alone, so a group can end with none checked. A spinner position
// keeps the low 16 bits of what is read (70000 becomes 4464) and is then brought within its
// designed bounds, the minimum gap up to the maximum gap and never beyond; the start date
// within the dates the date picker offers; an element index within -1 (none) to 2 (neither).
// The zone's part of the line ([TimeFormatTab] ZoneShown, ZoneSetting.h) is read beside the rows.
LoadedSettings LoadSettingsFile(const ProfileFile &file, const FormatSettings &settings = CurrentFormatSettings());

// Sections beyond the table's rows (the schedule's), written after them into the same batch.
using MoreSections = std::function<void(ProfileFile &)>;

// Every row written in table order in one batch of the file (one replacement of it), the keys
// of earlier versions deleted after the Settings rows, the zone's part of the line where the
// file reads as another (SaveZonePart), then what more writes. Throws
// FileError when the file cannot be written; it is then unchanged.
void SaveSettingsFile(ProfileFile &file, const SettingsValue &value,
                      const FormatSettings &settings = CurrentFormatSettings(), const MoreSections &more = {});

} // namespace horalog
