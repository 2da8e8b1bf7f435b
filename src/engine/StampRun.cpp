// The loop that makes a run of stamps.
#include "engine/StampRun.h"

namespace horalog {

template <class LineFormat>
void MakeStamps(const GeneratorInputs &inputs, const LineFormat &format, std::uint64_t count, TDateTime &stamp,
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

// The two kinds of line there are.
template void MakeStamps(const GeneratorInputs &, const StampFormat &, std::uint64_t, TDateTime &, RandomSource &,
                         const StampSink &, const FormatSettings &);
template void MakeStamps(const GeneratorInputs &, const StrftimeFormat &, std::uint64_t, TDateTime &,
                         RandomSource &, const StampSink &, const FormatSettings &);

} // namespace horalog
