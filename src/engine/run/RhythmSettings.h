// SPDX-License-Identifier: Apache-2.0
#pragma once
// The [Rhythm] section of the settings file, read into a plain value and written back: Gaps
// (as --gaps gives them; none: uniform, the designed draw) and Busy (rates as --busy gives
// them; none: no rates).
#include "engine/run/Rhythm.h"
#include "engine/settings/ProfileFile.h"

#include <QString>

namespace horalog {

inline constexpr char kSectionRhythm[] = "Rhythm";

struct RhythmSettingsRead {
    Rhythm value;
    bool present = false; // whether the file has any key of the section
    // The first key that cannot be read, named with what it holds and what is accepted
    // ("[Rhythm] Busy: ..."), or rates beside gaps they do not combine with (named Busy); empty
    // when every key was read. The key's default then stands.
    QString fault;
};

// Missing or empty keys give the defaults: uniform gaps, no rates.
RhythmSettingsRead ReadRhythmSettings(const ProfileFile &file);

// Writes both keys (in the caller's batch when it has begun one); throws FileError as
// ProfileFile does, and Error, writing nothing, for rates whose text is longer than the file
// gives back (kMaxProfileValueLength).
void WriteRhythmSettings(ProfileFile &file, const Rhythm &rhythm);

} // namespace horalog
