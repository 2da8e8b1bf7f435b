// SPDX-License-Identifier: Apache-2.0
#pragma once
// Stamps as data in a run of horalog-cli (and of the Python module, which plans its runs as
// horalog-cli does): where a run's stamps come from, one sequence or many streams merged, and
// the run written as records (--output csv or jsonl) or as the text lines of streams.
#include "cli/CliRun.h"
#include "engine/data/RecordOutput.h"
#include "engine/data/Streams.h"
#include "engine/format/FormatSettings.h"
#include "engine/run/RhythmRun.h"
#include "engine/run/StampRun.h"
#include "engine/schedule/Spread.h"
#include "engine/schedule/WorkingTime.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace horalog::cli {

// A stream's stamps in working time (NextWorkingStamp): its cursor, moved on by the gaps of
// gap, and its own generator. In a zone (zoned) it tells what a line shows of its last stamp.
template <class Gap, bool zoned>
struct WorkingTimeStream {
    Gap gap;
    ScheduleCursor cursor;
    RandomSource random;
    bool operator()(TDateTime &stamp) { return NextWorkingStamp(cursor, gap, random, stamp); }
    ZoneReading Reading() const requires zoned { return cursor.Reading(); }
};

// The stamps of a run from start. write(next, count) takes the run's source and how many stamps
// it asks of it, and returns how many it made: next(stamp) moves stamp on to the next stamp
// (false when there is none) and sets stream to the number of the stream it came from (0
// without streams). Without streams the generator is seeded with seed itself and the stamps
// are those of StreamStamps; with them, stream k's with StreamSeed(seed, k), the streams of
// run.only merged (MergedStreams), each making run.count stamps. A schedule and a rhythm are
// followed as MakeRhythmStamps follows them, in every stream. In a zone, reading gets what a
// line shows of each stamp's instant (the merge orders the streams by their instants). Returns
// what RunSchedule returns; throws as it does.
template <class Write>
ScheduledRunResult RunSource(const StampRun &run, std::uint32_t seed, TDateTime start, std::uint32_t &stream,
                             ZoneReading &reading, Write &&write) {
    stream = 0;
    const GeneratorInputs &inputs = run.inputs;
    const std::optional<ZonedRun> zonedRun = ZonedRunOf(run, run.schedule ? run.schedule->until : std::nullopt);
    const ZonedRun *zoned = zonedRun ? &*zonedRun : nullptr;
    const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
    // Runs of stamped lines, whose count is not known, and runs of many streams tabulate.
    const bool tabulate = run.count > kTabulatedRun || run.stampFile || run.streams > 0;
    if (run.streams == 0) {
        RandomSource random(seed);
        TDateTime stamp = start;
        const auto all = [&](auto &next) { return write(next, run.count); };
        ZoneReading *shown = zoned ? &reading : nullptr;
        if (!run.rhythm.IsDesigned())
            return RunRhythm(inputs, schedule, run.rhythm, run.count, stamp, random, all, zoned, shown);
        if (schedule)
            return RunSchedule(inputs, *schedule, run.count, stamp, random, all, Counted::Stamps, zoned, shown);
        if (zoned) {
            ZonedSteps steps(inputs, zoned->zone, stamp, zoned->start, tabulate);
            const auto next = [&](TDateTime &value) {
                steps.Next(random);
                value = steps.Shown();
                reading = steps.Reading();
                return true;
            };
            return {write(next, run.count), QString()};
        }
        const StampSteps steps(inputs, tabulate);
        auto next = GeneratedStamps(steps, random);
        return {write(next, run.count), QString()};
    }
    const auto merge = [&](auto make) -> ScheduledRunResult {
        using Source = decltype(make(0u));
        MergedStreams<Source> merged(run.only, run.count, start, make);
        // The merge knows what each stamp's line shows from its instant, which the line then
        // need not decode again.
        struct Next {
            MergedStreams<Source> &merged;
            std::uint32_t &stream;
            ZoneReading &reading;
            bool zoned;
            bool operator()(TDateTime &stamp) {
                if (!merged.Next(stamp))
                    return false;
                stream = merged.Current();
                if (zoned)
                    reading = merged.Reading();
                return true;
            }
            std::optional<DisplayedDay> Shown() const { return merged.Shown(); }
        } next{merged, stream, reading, zoned != nullptr};
        const std::uint64_t made = write(next, std::numeric_limits<std::uint64_t>::max());
        return {made, QString(), merged.Ended()};
    };
    const auto seeded = [seed](std::uint32_t k) { return RandomSource(StreamSeed(seed, k)); };
    if (!schedule && run.rhythm.IsDesigned()) {
        if (zoned) {
            struct ZonedGenerated {
                ZonedSteps steps;
                RandomSource random;
                bool operator()(TDateTime &stamp) {
                    steps.Next(random);
                    stamp = steps.Shown();
                    return true;
                }
                ZoneReading Reading() const { return steps.Reading(); }
            };
            return merge([&](std::uint32_t k) {
                return ZonedGenerated{ZonedSteps(inputs, zoned->zone, start, zoned->start, true), seeded(k)};
            });
        }
        const StampSteps steps(inputs, true);
        struct Generated {
            const StampSteps *steps;
            RandomSource random;
            bool operator()(TDateTime &stamp) {
                steps->Next(stamp, random);
                return true;
            }
        };
        return merge([&](std::uint32_t k) { return Generated{&steps, seeded(k)}; });
    }
    // A rhythm without a schedule counts its gaps in the window's hours, every day.
    const Schedule working = schedule ? *schedule : RhythmSchedule(inputs);
    const WorkingTime time(working, zoned ? &zoned->zone : nullptr);
    const std::optional<std::int64_t> startInstant = zoned ? std::optional(zoned->start) : std::nullopt;
    const std::optional<std::int64_t> untilInstant = zoned ? zoned->until : std::nullopt;
    if (!working.spread) {
        const auto streams = [&](auto gap) {
            const auto make = [&]<bool inZone>(std::uint32_t k) {
                return WorkingTimeStream<decltype(gap), inZone>{
                    gap, ScheduleCursor(time, start, working.until, true, startInstant, untilInstant), seeded(k)};
            };
            if (zoned)
                return merge([&](std::uint32_t k) { return make.template operator()<true>(k); });
            return merge([&](std::uint32_t k) { return make.template operator()<false>(k); });
        };
        if (!run.rhythm.IsDesigned()) {
            GapDraw draw(inputs, run.rhythm, time);
            return streams(RhythmGaps(draw));
        }
        return streams(DesignedGaps(inputs));
    }
    if (!working.until)
        return {0, SpreadWithoutEndFault()};
    // Every stream spreads its stamps over the same working time: one plan, copied.
    std::variant<SpreadRun, QString> plan =
        SpreadRun::Plan(time, inputs, run.count, start, *working.until, Counted::Stamps, startInstant, untilInstant);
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
    struct ZonedSpread : Spread {
        ZoneReading Reading() const { return this->spread.Reading(); }
    };
    if (zoned)
        return merge([&](std::uint32_t k) { return ZonedSpread{{std::get<SpreadRun>(plan), seeded(k)}}; });
    return merge([&](std::uint32_t k) { return Spread{std::get<SpreadRun>(plan), seeded(k)}; });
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
    // In a zone the lines show, and the records count, each stamp's instant.
    ZoneReading reading;
    const ZoneShown shown(*lines, run.zone ? &reading : nullptr);
    const auto write = [&](auto &to) {
        // The loop is a function of its own, as the text's is (MakeStamps), small enough for the
        // step and the record to be inlined in it: in the whole of RunSource they were not.
        return [&](auto &next, std::uint64_t count) __attribute__((noinline, flatten)) {
            return run.stampFile ? WriteStampedLines(*lines, in, stamp, next, to)
                                 : WriteStampLines(*lines, count, stamp, next, to);
        };
    };
    if (!records) {
        result.made = RunSource(run, seed, run.start, stream, reading, write(out));
        return result;
    }
    RecordFormat format(run.output, run.columns, run.crlf ? "\r\n" : "\n");
    const bool plainStamps = lines->NeverHolds(",\"\r\n");
    const auto written = [&]<RecordLoop loop>() {
        RecordOutput<Out, loop> rows(format, out, run.streams > 0 ? &stream : nullptr, run.zone ? &reading : nullptr,
                                     plainStamps, &*lines);
        if (!rows.Start())
            return;
        result.made = RunSource(run, seed, run.start, stream, reading, write(rows));
        rows.Finish();
        result.linesReplaced = format.LinesReplaced();
    };
    if (run.output == OutputKind::Text)
        written.template operator()<RecordLoop::TextOfStreams>();
    else if (format.SeqStampEpochMs(plainStamps))
        written.template operator()<RecordLoop::SeqStampEpochMs>();
    else
        written.template operator()<RecordLoop::Columns>();
    return result;
}

// WriteRun to standard output, for the runs of records and of streams.
RecordsResult StreamRecords(const StampRun &run, std::uint32_t seed, FdReader &in, LineWriter &out, TDateTime &stamp);

} // namespace horalog::cli
