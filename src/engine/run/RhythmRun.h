// SPDX-License-Identifier: Apache-2.0
#pragma once
// A run of stamps with a rhythm (Rhythm.h): the designed rhythm makes the runs of StampRun.h
// unchanged; any other draws its gaps with a GapDraw and adds them in working time, the
// schedule's or, without one, the window's every day (RhythmSchedule), on the zone's clock in a
// zone.
#include "engine/run/Rhythm.h"
#include "engine/run/StampRun.h"

namespace horalog {

// A run with a rhythm other than the designed one after stamp: write gets the run's source of
// stamps and returns how many it made; the source runs dry at the schedule's end. A schedule
// that spreads its stamps is refused (SpreadRhythmFault), nothing made. With zoned, the
// working time, the rates' hours and the run's start and end are the zone's (RunInWorkingTime),
// the gaps elapsed time between instants, and reading gets what a line shows of each stamp.
template <class Write>
ScheduledRunResult RunRhythm(const GeneratorInputs &inputs, const Schedule *schedule, const Rhythm &rhythm,
                             std::uint64_t count, TDateTime &stamp, RandomSource &random, Write &&write,
                             const ZonedRun *zoned = nullptr, ZoneReading *reading = nullptr) {
    const Schedule working = schedule ? *schedule : RhythmSchedule(inputs);
    if (working.spread)
        return {0, SpreadRhythmFault()};
    const WorkingTime time(working, zoned ? &zoned->zone : nullptr);
    GapDraw draw(inputs, rhythm, time);
    return RunInWorkingTime(time, working.until, count, stamp, random, RhythmGaps(draw), write, zoned, reading);
}

// The stamps of a run with a rhythm, written into out as MakeStamps writes them: with the
// designed rhythm exactly MakeStamps's (or MakeScheduledStamps's with a schedule); any rhythm
// in the zone when zoned is given. Throws as they do.
template <LineOutput Out>
ScheduledRunResult MakeRhythmStamps(const GeneratorInputs &inputs, const Schedule *schedule, const Rhythm &rhythm,
                                    Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp, RandomSource &random,
                                    Out &out, const ZonedRun *zoned = nullptr) {
    if (rhythm.IsDesigned()) {
        if (schedule)
            return MakeScheduledStamps(inputs, *schedule, lines, count, stamp, random, out, zoned);
        return {MakeStamps(inputs, lines, count, stamp, random, out, zoned), QString()};
    }
    ZoneReading reading;
    const ZoneShown shown(lines, zoned ? &reading : nullptr);
    return RunRhythm(
        inputs, schedule, rhythm, count, stamp, random,
        [&](auto &next) { return WriteStampLines(lines, count, stamp, next, out); }, zoned, zoned ? &reading : nullptr);
}

// The lines of in stamped by a run with a rhythm, as StampLines stamps them (with the designed
// rhythm exactly StampLines's, or StampScheduledLines's with a schedule, lineCount being the
// lines in gives).
template <ByteReader In, CopyingOutput Out>
ScheduledRunResult StampRhythmLines(const GeneratorInputs &inputs, const Schedule *schedule, const Rhythm &rhythm,
                                    Utf8LineFormat &lines, std::uint64_t lineCount, In &in, TDateTime &stamp,
                                    RandomSource &random, Out &out, const ZonedRun *zoned = nullptr) {
    if (rhythm.IsDesigned()) {
        if (schedule)
            return StampScheduledLines(inputs, *schedule, lines, lineCount, in, stamp, random, out, zoned);
        return {StampLines(inputs, lines, in, stamp, random, out, zoned), QString()};
    }
    ZoneReading reading;
    const ZoneShown shown(lines, zoned ? &reading : nullptr);
    return RunRhythm(
        inputs, schedule, rhythm, lineCount, stamp, random,
        [&](auto &next) { return WriteStampedLines(lines, in, stamp, next, out); }, zoned, zoned ? &reading : nullptr);
}

} // namespace horalog
