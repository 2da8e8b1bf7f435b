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

#include <cstdint>
#include <functional>

namespace horalog {

// Takes the line of one stamp, without a line ending. It may append to the line (its ending,
// say): the run clears it before the next. Returns false to end the run there, as when the
// output has failed.
using StampSink = std::function<bool(RenderBuffer &line)>;

// Advances stamp count times by NextStamp and hands the line of each new stamp, made by
// format, to sink; stamp ends as the last stamp made. No control or global is read on the
// way: everything the lines depend on is in the arguments. Throws Error(LastDateMessage())
// when a stamp would pass 31 December 9999, once the lines before it are in the sink.
void MakeStamps(const GeneratorInputs &inputs, const StampFormat &format, std::uint64_t count, TDateTime &stamp,
                RandomSource &random, const StampSink &sink, const FormatSettings &settings = CurrentFormatSettings());

} // namespace horalog
