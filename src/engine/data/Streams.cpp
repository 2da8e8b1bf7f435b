// SPDX-License-Identifier: Apache-2.0
// The range of streams a run makes, read from its text.
#include "engine/data/Streams.h"

#include "engine/program/Language.h"

#include "engine/program/WholeNumber.h"

namespace horalog {

// Reads one stream number or an inclusive range from text and returns it as a StreamRange, or else
// a one-line message naming the accepted form. streams must be at least 1, since the highest
// number accepted is streams - 1.
std::variant<StreamRange, QString> ParseStreamRange(QStringView text, std::uint32_t streams) {
    const QString accepted =
        translate("Records", "give a stream K or a range A..B of the streams 0 to %1").arg(streams - 1);
    const qsizetype dots = text.indexOf(u"..");
    // Without dots both parts are the whole text, so "5" gives the bounds 5 and 5, just as "5..5"
    // does. The split is at the first "..".
    const QStringView parts[] = {dots < 0 ? text : text.left(dots), dots < 0 ? text : text.mid(dots + 2)};
    std::uint64_t bounds[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const NumberFault fault = ReadWholeNumber(parts[i], streams - 1u, bounds[i]);
        if (fault == NumberFault::NotANumber || fault == NumberFault::Negative)
            return translate("Records", "'%1' is not a stream nor a range of streams; %2")
                .arg(text.toString(), accepted);
        if (fault == NumberFault::OutOfRange)
            return translate("Records", "%1 is out of range; %2").arg(text.toString(), accepted);
    }
    // Equal bounds pass, as a range of one stream.
    if (bounds[0] > bounds[1])
        return translate("Records", "%1 ends before it starts; %2").arg(text.toString(), accepted);
    return StreamRange{static_cast<std::uint32_t>(bounds[0]), static_cast<std::uint32_t>(bounds[1])};
}

} // namespace horalog
