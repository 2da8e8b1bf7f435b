// SPDX-License-Identifier: Apache-2.0
#pragma once
// The ISO 8601 line (2050-01-01T00:52:22): horalog-cli's --iso preset, the way both programs
// write a stamp in a message, and the stamp a command line gives in that form.
#include "engine/time/DateTime.h"
#include "engine/format/StampFormat.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace horalog {

// The date, "T", the time, no other text. Its patterns use no token of the locale's
// separators, so every locale renders it alike.
StampFormat IsoStampFormat();

// A stamp as the preset renders it; a midnight as its date alone (2050-01-01).
QString IsoText(TDateTime stamp);

// The forms ReadIsoStamp takes, as a message names them.
QString IsoStampForms();

// A text of the forms people write (IsoForm::Written: a date, or a date and a time of day,
// the seconds optional, a zone after the time) as that stamp: the seconds of the day added to
// the date as the generator adds a gap, so that a stamp told by IsoText reads back as the same
// value. A zone is taken and ignored: the time is the clock time as written. Nothing for
// anything else.
std::optional<TDateTime> ReadIsoStamp(QStringView text);

// The stamp ReadIsoStamp reads, and the offset the zone after its time gives (seconds east
// of UTC, Z being 0): with it the text names an instant, which a run in a time zone takes.
struct IsoStampRead {
    TDateTime stamp = 0;
    std::optional<int> offset;
    std::int64_t seconds = 0; // the reading in whole seconds (WholeSeconds.h), before 1899 too
};
std::optional<IsoStampRead> ReadIsoStampAndOffset(QStringView text);

} // namespace horalog
