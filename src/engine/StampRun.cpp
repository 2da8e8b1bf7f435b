// The loop that makes a run of stamps.
#include "engine/StampRun.h"

namespace horalog {

void MakeStamps(const GeneratorInputs &inputs, const StampFormat &format, std::uint64_t count, TDateTime &stamp,
                RandomSource &random, const StampSink &sink, const FormatSettings &settings) {
    // One buffer for every line: its storage is reused rather than allocated for each.
    RenderBuffer line;
    for (std::uint64_t i = 0; i < count; ++i) {
        NextStamp(inputs, stamp, random);
        line.clear();
        format.AppendLine(line, stamp, settings);
        if (!sink(line))
            return;
    }
}

} // namespace horalog
