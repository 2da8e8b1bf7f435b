#pragma once
// The ISO 8601 line (2050-01-01T00:52:22): horalog-cli's --iso preset, and the way both
// programs write a stamp in a message.
#include "engine/DateTime.h"
#include "engine/StampFormat.h"

#include <QString>

namespace horalog {

// The date, "T", the time, no other text. Its patterns use no token of the locale's
// separators, so every locale renders it alike.
StampFormat IsoStampFormat();

// A stamp as the preset renders it; a midnight as its date alone (2050-01-01).
QString IsoText(TDateTime stamp);

} // namespace horalog
