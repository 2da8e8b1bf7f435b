#pragma once
// A run of stamps: the one loop of the program. It takes count stamps after a running stamp
// through the generator (Generator.h), or through a schedule's working time (WorkingTime.h,
// Spread.h), and writes the line of each, with its ending, as UTF-8 (Utf8Line.h) where its
// output says: horalog-cli's writer hands the bytes to standard output, the window's list
// gathers them as text (LinesAsText below).
#include "engine/DateTime.h"
#include "engine/Generator.h"
#include "engine/Random.h"
#include "engine/Schedule.h"
#include "engine/Spread.h"
#include "engine/Utf8Line.h"
#include "engine/WorkingTime.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace horalog {

// Where a run writes its lines: Reserve(room) gives where a line of at most room bytes goes,
// and Commit(end) takes the bytes from there to end; false ends the run (the output failed).
template <class Out>
concept LineOutput = requires(Out out, qsizetype room, char *end) {
    { out.Reserve(room) } -> std::same_as<char *>;
    { out.Commit(end) } -> std::same_as<bool>;
};

// Runs of more stamps than this have the generator tabulate the days of its gaps.
inline constexpr std::uint64_t kTabulatedRun = 1024;

// The loop itself: up to count times, next(stamp) moves stamp on to the next stamp (false when
// there is none, stamp left as it was) and the line of the new stamp, made by lines, goes into
// out. Returns how many stamps were made; a line that out refuses ends the run after its stamp.
template <LineOutput Out, class StampSource>
std::uint64_t WriteStampLines(Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp, StampSource &&next,
                              Out &out) {
    for (std::uint64_t made = 0; made < count;) {
        if (!next(stamp))
            return made;
        ++made;
        if (!out.Commit(lines.Write(out.Reserve(lines.Room()), stamp)))
            return made;
    }
    return count;
}

// Advances stamp count times as NextStamp does and writes the line of each new stamp, made by
// lines, into out; stamp ends as the last stamp made. Returns how many were made: count, unless
// out refused a line. No control or global is read on the way: everything the lines depend on
// is in the arguments. Throws Error(LastDateMessage()) when a stamp would pass 31 December
// 9999, once the lines before it are in out.
template <LineOutput Out>
std::uint64_t MakeStamps(const GeneratorInputs &inputs, Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp,
                         RandomSource &random, Out &out) {
    const StampSteps steps(inputs, count > kTabulatedRun);
    return WriteStampLines(
        lines, count, stamp,
        [&](TDateTime &next) {
            steps.Next(next, random);
            return true;
        },
        out);
}

struct ScheduledRunResult {
    // The stamps made: fewer than asked when the schedule's end came first (or out refused a line).
    std::uint64_t made = 0;
    // Non-empty when the stamps were to be spread and do not fit (SpreadFault's message); then
    // nothing was made.
    QString fault;
};

// The stamps of a schedule (the effective one, EffectiveSchedule's result) after stamp, the
// line of each written into out as MakeStamps writes them: each gap drawn as NextStamp draws
// it and added in working time (NextScheduledStamp), the run stopping early at the schedule's
// end; or, with spread, count stamps spread over the working time from stamp to the end
// (SpreadRun). The running stamp is counted in whole seconds; stamp ends as the last stamp
// made, and stays as it was when none is. Throws Error(LastDateMessage()) when a stamp would
// pass 31 December 9999, once the lines before it are in out.
template <LineOutput Out>
ScheduledRunResult MakeScheduledStamps(const GeneratorInputs &inputs, const Schedule &schedule,
                                       Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp,
                                       RandomSource &random, Out &out) {
    const WorkingTime time(schedule);
    if (!schedule.spread) {
        ScheduleCursor cursor(time, stamp, schedule.until, count > kTabulatedRun);
        const auto next = [&](TDateTime &value) {
            const std::optional<TDateTime> made = NextScheduledStamp(inputs, cursor, random);
            if (made)
                value = *made;
            return made.has_value();
        };
        return {WriteStampLines(lines, count, stamp, next, out), QString()};
    }
    if (!schedule.until)
        return {0, QStringLiteral("the stamps are spread up to an end; give an end too")};
    std::variant<SpreadRun, QString> plan = SpreadRun::Plan(time, inputs, count, stamp, *schedule.until);
    if (QString *fault = std::get_if<QString>(&plan))
        return {0, std::move(*fault)};
    SpreadRun &spread = std::get<SpreadRun>(plan);
    const auto next = [&](TDateTime &value) {
        value = spread.Next(random);
        return true;
    };
    return {WriteStampLines(lines, count, stamp, next, out), QString()};
}

// Gathers a run's lines as text: the bytes decoded once, or the lines as the formatter makes
// them in UTF-16 where the bytes would not give them back (Utf8LineFormat::RoundTrips).
class LinesAsText {
public:
    explicit LinesAsText(const Utf8LineFormat &lines) : lines_(lines) {}

    char *Reserve(qsizetype room) {
        if (bytes_.size() - used_ < room)
            bytes_.resize(std::max(2 * bytes_.size(), used_ + room));
        return bytes_.data() + used_;
    }
    bool Commit(char *end) {
        if (lines_.RoundTrips())
            used_ = end - bytes_.constData();
        else
            text_ += lines_.LastUtf16Line();
        return true;
    }
    // The lines gathered, which are then taken from here.
    QString Take() {
        if (used_ > 0)
            text_ += QString::fromUtf8(bytes_.constData(), used_);
        used_ = 0;
        return std::exchange(text_, QString());
    }

private:
    const Utf8LineFormat &lines_;
    QByteArray bytes_;
    qsizetype used_ = 0;
    QString text_;
};

} // namespace horalog
