// SPDX-License-Identifier: Apache-2.0
#pragma once
// Stamps as data in a run of horalog-cli (and of the Python module, which plans its runs as
// horalog-cli does): where a run's stamps come from, one sequence or many streams merged, and
// the run written as records (--output csv or jsonl) or as the text lines of streams.
#include "cli/CliRun.h"
#include "engine/data/RecordOutput.h"
#include "engine/data/Streams.h"
#include "engine/format/FormatSettings.h"
#include "engine/run/StampRun.h"
#include "engine/schedule/Spread.h"
#include "engine/schedule/WorkingTime.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace horalog::cli {

// The stamps of a run from start. write(next, count) takes the run's source and how many stamps
// it asks of it, and returns how many it made: next(stamp) moves stamp on to the next stamp
// (false when there is none) and sets stream to the number of the stream it came from (0
// without streams). Without streams the generator is seeded with seed itself and the stamps
// are those of StreamStamps; with them, stream k's with StreamSeed(seed, k), the streams of
// run.only merged (MergedStreams), each making run.count stamps. A schedule is followed as
// MakeScheduledStamps follows it, in every stream. Returns what RunSchedule returns; throws as
// it does.
template <class Write>
ScheduledRunResult RunSource(const StampRun &run, std::uint32_t seed, TDateTime start, std::uint32_t &stream,
                             Write &&write) {
    stream = 0;
    const GeneratorInputs &inputs = run.inputs;
    // Runs of stamped lines, whose count is not known, and runs of many streams tabulate.
    const bool tabulate = run.count > kTabulatedRun || run.stampFile || run.streams > 0;
    if (run.streams == 0) {
        RandomSource random(seed);
        TDateTime stamp = start;
        if (run.schedule)
            return RunSchedule(inputs, *run.schedule, run.count, stamp, random,
                               [&](auto &next) { return write(next, run.count); });
        const StampSteps steps(inputs, tabulate);
        auto next = GeneratedStamps(steps, random);
        return {write(next, run.count), QString()};
    }
    const auto merge = [&](auto make) -> ScheduledRunResult {
        using Source = decltype(make(0u));
        MergedStreams<Source> merged(run.only, run.count, start, make);
        const auto next = [&](TDateTime &stamp) {
            if (!merged.Next(stamp))
                return false;
            stream = merged.Current();
            return true;
        };
        const std::uint64_t made = write(next, std::numeric_limits<std::uint64_t>::max());
        return {made, QString(), merged.Ended()};
    };
    if (!run.schedule) {
        const StampSteps steps(inputs, true);
        struct Generated {
            const StampSteps *steps;
            RandomSource random;
            bool operator()(TDateTime &stamp) {
                steps->Next(stamp, random);
                return true;
            }
        };
        return merge([&](std::uint32_t k) { return Generated{&steps, RandomSource(StreamSeed(seed, k))}; });
    }
    const WorkingTime time(*run.schedule);
    if (!run.schedule->spread) {
        struct Scheduled {
            const GeneratorInputs *inputs;
            ScheduleCursor cursor;
            RandomSource random;
            bool operator()(TDateTime &stamp) {
                const std::optional<TDateTime> made = NextScheduledStamp(*inputs, cursor, random);
                if (made)
                    stamp = *made;
                return made.has_value();
            }
        };
        return merge([&](std::uint32_t k) {
            return Scheduled{&inputs, ScheduleCursor(time, start, run.schedule->until, true),
                             RandomSource(StreamSeed(seed, k))};
        });
    }
    if (!run.schedule->until)
        return {0, QStringLiteral("the stamps are spread up to an end; give an end too")};
    // Every stream spreads its stamps over the same working time: one plan, copied.
    std::variant<SpreadRun, QString> plan = SpreadRun::Plan(time, inputs, run.count, start, *run.schedule->until);
    if (QString *fault = std::get_if<QString>(&plan))
        return {0, std::move(*fault)};
    struct Spread {
        SpreadRun spread;
        RandomSource random;
        bool operator()(TDateTime &stamp) {
            stamp = spread.Next(random);
            return true;
        }
    };
    return merge([&](std::uint32_t k) { return Spread{std::get<SpreadRun>(plan), RandomSource(StreamSeed(seed, k))}; });
}

// What a run made: as StreamStamps returns, and with --output jsonl the number of stamped
// lines whose bytes were not all UTF-8.
struct RecordsResult {
    ScheduledRunResult made;
    std::uint64_t linesReplaced = 0;
};

// The run's rows written to out (a LineOutput that takes copied bytes too): the text lines as
// StreamStamps and StreamStampedLines write them, or with streams each after its stream's
// number, or the records of run.output (a CSV header first). With run.stampFile, the lines that
// in gives are stamped, one row each. stamp ends as the last stamp made. Stops and throws as
// StreamStamps does.
template <ByteReader In, CopyingOutput Out>
RecordsResult WriteRun(const StampRun &run, std::uint32_t seed, In &in, Out &out, TDateTime &stamp) {
    const bool records = run.output != OutputKind::Text || run.streams > 0;
    // The text's own ending, or the stamp's text alone, which the record goes around.
    const QString ending = records         ? QString()
                           : run.stampFile ? run.separator
                           : run.crlf      ? QStringLiteral("\r\n")
                                           : QStringLiteral("\n");
    std::optional<Utf8LineFormat> lines;
    if (run.strftime)
        lines.emplace(*run.strftime, CurrentFormatSettings(), ending);
    else
        lines.emplace(run.format, CurrentFormatSettings(), ending);
    RecordsResult result;
    stamp = run.start;
    std::uint32_t stream = 0;
    const auto write = [&](auto &to) {
        return [&](auto &next, std::uint64_t count) {
            return run.stampFile ? WriteStampedLines(*lines, in, stamp, next, to)
                                 : WriteStampLines(*lines, count, stamp, next, to);
        };
    };
    if (!records) {
        result.made = RunSource(run, seed, run.start, stream, write(out));
        return result;
    }
    RecordFormat format(run.output, run.columns, run.crlf ? "\r\n" : "\n");
    RecordOutput rows(format, out, run.streams > 0 ? &stream : nullptr, lines->NeverHolds(",\"\r\n"));
    if (!rows.Start())
        return result;
    result.made = RunSource(run, seed, run.start, stream, write(rows));
    rows.Finish();
    result.linesReplaced = format.LinesReplaced();
    return result;
}

// WriteRun to standard output, for the runs of records and of streams.
RecordsResult StreamRecords(const StampRun &run, std::uint32_t seed, FdReader &in, LineWriter &out, TDateTime &stamp);

} // namespace horalog::cli
