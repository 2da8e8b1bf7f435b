// SPDX-License-Identifier: Apache-2.0
#pragma once
// What a run would do, told before it is made: the working time of a week, the stamps expected
// in each hour of the week, the share of gaps the bounds cut and the stamps expected up to the
// schedule's end. horalog-cli --explain prints it; the tests hold long runs against it.
#include "engine/run/Generator.h"
#include "engine/run/Rhythm.h"
#include "engine/schedule/Schedule.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace horalog {

struct RhythmReport {
    std::int64_t workingMinutesPerWeek = 0; // of the week's pattern, closed dates aside
    // The stamps expected in a week in each hour of the week, Monday 00:00-01:00 first.
    std::array<double, kHoursPerWeek> stampsPerHour{};
    double stampsPerWeek = 0;
    // The expected share of the gaps that the unbounded distribution would draw outside the
    // bounds, which the conditioned draw moves inside them.
    double cutShare = 0;
    std::optional<double> stampsToEnd; // with a schedule's end, from the start
    // How the figures were found: the steady state of the working-time walk, worked out on a
    // grid of minutes; or, for the designed moves into the window (which are no walk in
    // working time) and for grids too large to work out, tallied over a long run of a fixed seed.
    std::uint64_t simulatedStamps = 0;
    bool stalled = false; // every gap is 0 s: the stamps never move on
};

// The report of the run that inputs, schedule (the effective one, or null) and rhythm make
// from start.
RhythmReport ExplainRhythm(const GeneratorInputs &inputs, const Schedule *schedule, const Rhythm &rhythm,
                           TDateTime start);

// The report as horalog-cli prints it: a few lines and the 7 x 24 table, for count stamps.
QString RhythmReportText(const RhythmReport &report, const GeneratorInputs &inputs, const Schedule *schedule,
                         const Rhythm &rhythm, std::uint64_t count);

} // namespace horalog
