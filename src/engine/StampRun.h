#pragma once
// A run of stamps: the one loop of the program. It takes count stamps after a running stamp
// through the generator (Generator.h) and the line format (StampFormat.h), and hands each
// line to a sink: the window gathers them for its list, horalog-cli writes them out.
#include "engine/DateFormatter.h"
#include "engine/DateTime.h"
#include "engine/FormatSettings.h"
#include "engine/Generator.h"
#include "engine/Random.h"
#include "engine/StampFormat.h"
#include "engine/StrftimeFormat.h"

#include <cstdint>
#include <functional>

namespace horalog {

// Takes the line of one stamp, without a line ending. It may append to the line (its ending,
// say): the run clears it before the next. Returns false to end the run there, as when the
// output has failed.
using StampSink = std::function<bool(RenderBuffer &line)>;

// Advances stamp count times by NextStamp and hands the line of each new stamp, made by
// format (the designed line, a StampFormat, or a strftime line, a StrftimeFormat), to sink; stamp ends as the last stamp made. No control or global is read on the
// way: everything the lines depend on is in the arguments. Throws Error(LastDateMessage())
// when a stamp would pass 31 December 9999, once the lines before it are in the sink.
template <class LineFormat>
void MakeStamps(const GeneratorInputs &inputs, const LineFormat &format, std::uint64_t count, TDateTime &stamp,
                RandomSource &random, const StampSink &sink, const FormatSettings &settings = CurrentFormatSettings());
extern template void MakeStamps(const GeneratorInputs &, const StampFormat &, std::uint64_t, TDateTime &,
                                RandomSource &, const StampSink &, const FormatSettings &);
extern template void MakeStamps(const GeneratorInputs &, const StrftimeFormat &, std::uint64_t, TDateTime &,
                                RandomSource &, const StampSink &, const FormatSettings &);

} // namespace horalog
