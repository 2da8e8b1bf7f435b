// The ISO 8601 line.
#include "engine/IsoStamp.h"

namespace horalog {

// Builds the ISO form of a stamp, date, T, then time.
StampFormat IsoStampFormat() {
    return {StampPattern(QStringLiteral("yyyy-mm-dd")), StampPattern(QStringLiteral("hh\":\"nn\":\"ss")),
            LineTemplate{QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement}};
}

QString IsoText(TDateTime stamp) {
    const StampFormat iso = IsoStampFormat();
    // Only an exact zero drops the time: a millisecond past midnight still gives T00:00:00.
    return TimeOfDay(stamp) == 0 ? iso.datePattern.Render(stamp) : iso.Line(stamp);
}

} // namespace horalog
