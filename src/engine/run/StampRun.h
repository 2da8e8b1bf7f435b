// SPDX-License-Identifier: Apache-2.0
#pragma once
// A run of stamps: the one loop of the program. It takes count stamps after a running stamp
// through the generator (Generator.h), or through a schedule's working time (WorkingTime.h,
// Spread.h), and writes the line of each, with its ending, as UTF-8 (Utf8Line.h) where its
// output says: horalog-cli's writer hands the bytes to standard output, the window's list
// gathers them as text (LinesAsText below). A run makes a count of lines, or stamps lines of
// text read as bytes, one stamp in front of each (StampLines).
#include "engine/time/DateTime.h"
#include "engine/program/Language.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/Spread.h"
#include "engine/format/Utf8Line.h"
#include "engine/schedule/WorkingTime.h"
#include "engine/run/ZonedSteps.h"
#include "engine/time/WholeSeconds.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace horalog {

// An output that takes each line with the stamp it shows (the records of Records.h):
// Commit(end, stamp) in the place of Commit(end).
template <class Out>
concept StampTakingOutput = requires(Out out, char *end, TDateTime stamp) {
    { out.Commit(end, stamp) } -> std::same_as<bool>;
};

// Where a run writes its lines: Reserve(room) gives where a line of at most room bytes goes,
// and Commit(end) takes the bytes from there to end; false ends the run (the output failed).
template <class Out>
concept LineOutput = requires(Out out, qsizetype room, char *end) {
    { out.Reserve(room) } -> std::same_as<char *>;
}
&&(StampTakingOutput<Out> || requires(Out out, char *end) {
    { out.Commit(end) } -> std::same_as<bool>;
});

// An output that also takes bytes copied as they stand (the text after each stamp):
// Copy(data, size) takes them; false ends the run.
template <class Out>
concept CopyingOutput = LineOutput<Out> && requires(Out out, const char *data, qsizetype size) {
    { out.Copy(data, size) } -> std::same_as<bool>;
};

// Where StampLines reads: Read(buffer, size) puts up to size bytes at buffer and returns how
// many, 0 at the end of the input (a reader that fails ends its input there and keeps why).
template <class In>
concept ByteReader = requires(In in, char *buffer, qsizetype size) {
    { in.Read(buffer, size) } -> std::same_as<qsizetype>;
};

// What both programs put between a stamp and the line it stamps unless told otherwise: one
// blank, as ts of moreutils does.
inline constexpr char16_t kStampSeparator[] = u" ";

// Runs of more stamps than this have the generator tabulate the days of its gaps.
inline constexpr std::uint64_t kTabulatedRun = 1024;

// A source of stamps that also says what the line of the stamp it made last shows, where it
// knows that without decoding the stamp (nullopt where it does not).
template <class StampSource>
concept ShowingSource = requires(const StampSource &source) {
    { source.Shown() } -> std::same_as<std::optional<DisplayedDay>>;
};

// Hands out the line of stamp that ends at end, with the stamp where out takes it.
template <LineOutput Out>
inline bool CommitLine(Out &out, char *end, TDateTime stamp) {
    if constexpr (StampTakingOutput<Out>)
        return out.Commit(end, stamp);
    else
        return out.Commit(end);
}

// The step of every run: next(stamp) moves stamp on to the next stamp (false when there is
// none, stamp left as it was; made then stays as it was) and the line of the new stamp, made by
// lines, goes into out. False when there was no stamp or out refused the line.
template <LineOutput Out, class StampSource>
inline bool WriteStampLine(Utf8LineFormat &lines, TDateTime &stamp, StampSource &next, Out &out, std::uint64_t &made) {
    if (!next(stamp))
        return false;
    ++made;
    return CommitLine(out, lines.Write(out.Reserve(lines.Room()), stamp), stamp);
}

// The same step for a source that says what its line shows (the more constrained, so chosen for
// one). Its step, a working-time cursor's and a draw's, is most of the run's loop, which the
// compiler would call rather than take in: it is inlined whatever its size.
template <LineOutput Out, ShowingSource StampSource>
[[gnu::always_inline]] inline bool WriteStampLine(Utf8LineFormat &lines, TDateTime &stamp, StampSource &next, Out &out,
                                                  std::uint64_t &made) {
    if (!next(stamp))
        return false;
    ++made;
    const std::optional<DisplayedDay> shown = next.Shown();
    char *const end =
        shown ? lines.Write(out.Reserve(lines.Room()), stamp, *shown) : lines.Write(out.Reserve(lines.Room()), stamp);
    return CommitLine(out, end, stamp);
}

// The loop itself: up to count times, next(stamp) moves stamp on to the next stamp (false when
// there is none, stamp left as it was) and the line of the new stamp, made by lines, goes into
// out. Returns how many stamps were made; a line that out refuses ends the run after its stamp.
template <LineOutput Out, class StampSource>
std::uint64_t WriteStampLines(Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp, StampSource &&next,
                              Out &out) {
    for (std::uint64_t made = 0; made < count;)
        if (!WriteStampLine(lines, stamp, next, out, made))
            return made;
    return count;
}

// The bytes StampLines reads at a time: a line longer than this passes through in pieces.
inline constexpr qsizetype kStampLinesChunk = qsizetype{1} << 16;

// Stamps every line that in gives, blank ones too, through the run's step (WriteStampLine):
// each line of lines (whose ending is what goes between the stamp and the text, the
// separator), then the line's bytes as they stand, its line feed (or carriage return and line
// feed) included; a last line without a line feed stays without one. No line is held whole:
// one of any length is copied through in pieces, so memory does not grow with the input.
// Returns the stamps made; stamp ends as the last of them. The run ends early, before a line,
// when next has no stamp for it, or when out refuses.
template <ByteReader In, CopyingOutput Out, class StampSource>
std::uint64_t WriteStampedLines(Utf8LineFormat &lines, In &in, TDateTime &stamp, StampSource &&next, Out &out) {
    const std::unique_ptr<char[]> buffer(new char[kStampLinesChunk]);
    std::uint64_t made = 0;
    bool withinLine = false; // the line being copied has its stamp
    for (qsizetype size; (size = in.Read(buffer.get(), kStampLinesChunk)) > 0;) {
        const char *piece = buffer.get();
        const char *const end = piece + size;
        while (piece < end) {
            if (!withinLine && !WriteStampLine(lines, stamp, next, out, made))
                return made;
            const auto *feed =
                static_cast<const char *>(std::memchr(piece, '\n', static_cast<std::size_t>(end - piece)));
            const char *const pieceEnd = feed ? feed + 1 : end;
            if (!out.Copy(piece, pieceEnd - piece))
                return made;
            withinLine = !feed;
            piece = pieceEnd;
        }
    }
    return made;
}

// The generator's stamps as a run's source: each the next as NextStamp makes it, with no end.
inline auto GeneratedStamps(const StampSteps &steps, RandomSource &random) {
    return [&steps, &random](TDateTime &next) {
        steps.Next(next, random);
        return true;
    };
}

// A run in a time zone: the zone, and the instant the run starts from (StartInstant), which
// the running stamp shows.
struct ZonedRun {
    RunZone zone;
    std::int64_t start = 0;
    // A schedule's end as an instant, where it was given with an offset; else its reading's
    // first instant.
    std::optional<std::int64_t> until;
    // Where the run leaves the instant of the stamp it ends on (start when it makes none), also
    // when it throws, for a caller that carries on from that stamp: a reading of the hour the
    // clocks repeat names two instants, and only this says which.
    std::int64_t *last = nullptr;
};

// A run in zone from the instant start, up to a schedule's end when it has one: a reading, the
// instant it names at untilOffset when given, else its first instant.
inline ZonedRun ZonedRunTo(const RunZone &zone, std::int64_t start, std::optional<TDateTime> until,
                           std::optional<int> untilOffset) {
    ZonedRun zoned{zone, start, std::nullopt};
    if (until)
        zoned.until = StartInstant(*zone.rules, *until, untilOffset);
    return zoned;
}

// Keeps a zoned run's last instant (ZonedRun::last) as instant() gives it when the run ends.
template <class Instant>
class LastInstantKept {
public:
    LastInstantKept(const ZonedRun *zoned, Instant instant)
        : to_(zoned ? zoned->last : nullptr), instant_(std::move(instant)) {}
    ~LastInstantKept() {
        if (to_)
            *to_ = instant_();
    }
    LastInstantKept(const LastInstantKept &) = delete;
    LastInstantKept &operator=(const LastInstantKept &) = delete;

private:
    std::int64_t *to_;
    Instant instant_;
};

// Lets lines show the zone's part of each stamp from reading while it lives.
class ZoneShown {
public:
    ZoneShown(Utf8LineFormat &lines, const ZoneReading *reading) : lines_(lines) { lines.SetZone(reading); }
    ~ZoneShown() { lines_.SetZone(nullptr); }
    ZoneShown(const ZoneShown &) = delete;
    ZoneShown &operator=(const ZoneShown &) = delete;

private:
    Utf8LineFormat &lines_;
};

// The zoned generator's stamps as a run's source: each the reading of the next instant.
inline auto ZonedStamps(ZonedSteps &steps, RandomSource &random) {
    return [&steps, &random](TDateTime &next) {
        steps.Next(random);
        next = steps.Shown();
        return true;
    };
}

// Advances stamp count times as NextStamp does and writes the line of each new stamp, made by
// lines, into out; stamp ends as the last stamp made. Returns how many were made: count, unless
// out refused a line. No control or global is read on the way: everything the lines depend on
// is in the arguments. Throws Error(LastDateMessage()) when a stamp would pass 31 December
// 9999, once the lines before it are in out.
// With zoned, the stamps are its instants (ZonedSteps), stamp showing each.
template <LineOutput Out>
std::uint64_t MakeStamps(const GeneratorInputs &inputs, Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp,
                         RandomSource &random, Out &out, const ZonedRun *zoned = nullptr) {
    if (zoned) {
        ZonedSteps steps(inputs, zoned->zone, stamp, zoned->start, count > kTabulatedRun);
        const ZoneShown shown(lines, &steps.Reading());
        const LastInstantKept kept(zoned, [&steps] { return steps.Instant(); });
        return WriteStampLines(lines, count, stamp, ZonedStamps(steps, random), out);
    }
    const StampSteps steps(inputs, count > kTabulatedRun);
    return WriteStampLines(lines, count, stamp, GeneratedStamps(steps, random), out);
}

// The lines of in stamped as WriteStampedLines stamps them, the stamps drawn as MakeStamps
// draws them. Throws as MakeStamps does, once the lines before are in out.
template <ByteReader In, CopyingOutput Out>
std::uint64_t StampLines(const GeneratorInputs &inputs, Utf8LineFormat &lines, In &in, TDateTime &stamp,
                         RandomSource &random, Out &out, const ZonedRun *zoned = nullptr) {
    // The count is not known before the end: the gaps are tabulated, which costs a run of one
    // line no more than a few of them would.
    if (zoned) {
        ZonedSteps steps(inputs, zoned->zone, stamp, zoned->start, true);
        const ZoneShown shown(lines, &steps.Reading());
        const LastInstantKept kept(zoned, [&steps] { return steps.Instant(); });
        return WriteStampedLines(lines, in, stamp, ZonedStamps(steps, random), out);
    }
    const StampSteps steps(inputs, true);
    return WriteStampedLines(lines, in, stamp, GeneratedStamps(steps, random), out);
}

struct ScheduledRunResult {
    // The stamps made: fewer than asked when the schedule's end came first (or out refused a line).
    std::uint64_t made = 0;
    // Non-empty when the stamps were to be spread and do not fit (SpreadFault's message); then
    // nothing was made.
    QString fault;
    // The schedule's end left a stamp unmade that the run asked for.
    bool ended = false;
};

// One stamp of a run in working time: the gap that gap(t, random) draws after the cursor's
// instant t (whole seconds), added in working time; reading, when given, gets what a line shows
// of the new stamp's instant. False at the end (value and reading left as they were); throws as
// ScheduleCursor::Advance.
template <class Gap>
bool NextWorkingStamp(ScheduleCursor &cursor, Gap &gap, RandomSource &random, TDateTime &value,
                      ZoneReading *reading = nullptr) {
    const std::optional<TDateTime> made = cursor.Advance(gap(cursor.Seconds(), random));
    if (!made)
        return false;
    value = *made;
    if (reading)
        *reading = cursor.Reading();
    return true;
}

// What the line of the stamp of a whole second from 1899-12-30 on shows (StampFromSeconds, or
// StampFromSecondsInIntegers, of seconds): that second of its day. Up to the last day (below
// 2^22 days) the stamp lies within 2^-31 days (40 microseconds) of the exact second: its
// fraction within a few 2^-54 of it, the sum's rounding to 64 bits within 2^-43 and to a double
// within 2^-32. The line rounds to the nearest millisecond, which is the second itself.
inline DisplayedDay ShownOfSeconds(std::int64_t seconds) {
    const std::int32_t day = DayOfSeconds(seconds);
    return {day, static_cast<std::int32_t>(seconds - std::int64_t{day} * kSecondsPerDay) * 1000};
}

// A run in working time's source of stamps (RunInWorkingTime): each gap drawn by gap after the
// cursor and added in working time (NextWorkingStamp), with the instant of the last stamp and
// whether the end came. Without a zone a stamp is its instant's whole second, whose line it
// shows (Shown).
template <class Gap>
class WorkingStamps {
public:
    WorkingStamps(ScheduleCursor &cursor, Gap &gap, RandomSource &random, ZoneReading *reading, bool zoned,
                  std::int64_t &lastInstant, bool &ended)
        : cursor_(cursor), gap_(gap), random_(random), reading_(reading), zoned_(zoned), lastInstant_(lastInstant),
          ended_(ended) {}

    bool operator()(TDateTime &value) {
        ended_ = !NextWorkingStamp(cursor_, gap_, random_, value, reading_);
        if (!ended_)
            lastInstant_ = cursor_.Seconds();
        return !ended_;
    }
    std::optional<DisplayedDay> Shown() const {
        if (zoned_ || lastInstant_ < 0)
            return std::nullopt;
        return ShownOfSeconds(lastInstant_);
    }

private:
    ScheduleCursor &cursor_;
    Gap &gap_;
    RandomSource &random_;
    ZoneReading *reading_;
    bool zoned_;
    std::int64_t &lastInstant_;
    bool &ended_;
};

// The gap of the designed draw, as a run in working time takes it (NextWorkingStamp).
inline auto DesignedGaps(const GeneratorInputs &inputs) {
    return [&inputs](std::int64_t, RandomSource &random) { return RandomGapSeconds(inputs, random); };
}

// A run in working time after stamp, each gap drawn by gap (NextWorkingStamp), up to the end
// (until, or with zoned its instant): write gets the run's source of stamps and returns how
// many stamps it made from it. With zoned the run starts from its instant and reading gets
// what a line shows of each stamp.
template <class Gap, class Write>
ScheduledRunResult RunInWorkingTime(const WorkingTime &time, std::optional<TDateTime> until, std::uint64_t count,
                                    TDateTime &stamp, RandomSource &random, Gap &&gap, Write &&write,
                                    const ZonedRun *zoned = nullptr, ZoneReading *reading = nullptr) {
    ScheduleCursor cursor(time, stamp, until, count > kTabulatedRun, zoned ? std::optional(zoned->start) : std::nullopt,
                          zoned ? zoned->until : std::nullopt);
    // The instant of the last stamp made, the start's until one is: where a window carries on
    // from, also inside an hour the clocks live twice.
    std::int64_t lastInstant = zoned ? zoned->start : 0;
    const LastInstantKept kept(zoned, [&lastInstant] { return lastInstant; });
    bool ended = false;
    WorkingStamps next(cursor, gap, random, reading, zoned != nullptr, lastInstant, ended);
    const std::uint64_t made = write(next);
    return {made, QString(), ended};
}

// A schedule's run (the effective schedule, EffectiveSchedule's result) after stamp: write
// gets the run's source of stamps and returns how many stamps it made from it. Each gap is
// drawn as NextStamp draws it and added in working time (RunInWorkingTime), the source
// running dry at the schedule's end; or, with spread, count stamps are spread over the working
// time from stamp to the end (SpreadRun). The running stamp is counted in whole seconds.
//
// With zoned, the schedule is judged on the zone's clock (WorkingTime), the run starts from
// its instant, and reading gets what a line shows of each stamp's instant.
template <class Write>
ScheduledRunResult RunSchedule(const GeneratorInputs &inputs, const Schedule &schedule, std::uint64_t count,
                               TDateTime &stamp, RandomSource &random, Write &&write, Counted counted = Counted::Stamps,
                               const ZonedRun *zoned = nullptr, ZoneReading *reading = nullptr) {
    const WorkingTime time(schedule, zoned ? &zoned->zone : nullptr);
    if (!schedule.spread)
        return RunInWorkingTime(time, schedule.until, count, stamp, random, DesignedGaps(inputs), write, zoned,
                                reading);
    const std::optional<std::int64_t> start = zoned ? std::optional(zoned->start) : std::nullopt;
    const std::optional<std::int64_t> until = zoned ? zoned->until : std::nullopt;
    // The instant of the last stamp made, the start's until one is.
    std::int64_t lastInstant = start.value_or(0);
    const LastInstantKept kept(zoned, [&lastInstant] { return lastInstant; });
    if (!schedule.until)
        return {0, SpreadWithoutEndFault()};
    std::variant<SpreadRun, QString> plan =
        SpreadRun::Plan(time, inputs, count, stamp, *schedule.until, counted, start, until);
    if (QString *fault = std::get_if<QString>(&plan))
        return {0, std::move(*fault)};
    SpreadRun &spread = std::get<SpreadRun>(plan);
    const auto next = [&](TDateTime &value) {
        value = spread.Next(random);
        lastInstant = spread.Instant();
        if (reading)
            *reading = spread.Reading();
        return true;
    };
    return {write(next), QString()};
}

// The stamps of a schedule's run (RunSchedule) after stamp, the line of each written into out
// as MakeStamps writes them, the run stopping early at the schedule's end. stamp ends as the
// last stamp made, and stays as it was when none is. Throws Error(LastDateMessage()) when a
// stamp would pass 31 December 9999, once the lines before it are in out.
template <LineOutput Out>
ScheduledRunResult MakeScheduledStamps(const GeneratorInputs &inputs, const Schedule &schedule, Utf8LineFormat &lines,
                                       std::uint64_t count, TDateTime &stamp, RandomSource &random, Out &out,
                                       const ZonedRun *zoned = nullptr) {
    ZoneReading reading;
    const ZoneShown shown(lines, zoned ? &reading : nullptr);
    return RunSchedule(
        inputs, schedule, count, stamp, random,
        [&](auto &next) { return WriteStampLines(lines, count, stamp, next, out); }, Counted::Stamps, zoned,
        zoned ? &reading : nullptr);
}

// The lines of in stamped as WriteStampedLines stamps them, by a schedule's run (RunSchedule):
// lineCount is the number of lines in gives, which a spread spreads its stamps for. The run
// ends before the first line that the schedule's end leaves without a stamp. Throws as
// MakeScheduledStamps does.
template <ByteReader In, CopyingOutput Out>
ScheduledRunResult StampScheduledLines(const GeneratorInputs &inputs, const Schedule &schedule, Utf8LineFormat &lines,
                                       std::uint64_t lineCount, In &in, TDateTime &stamp, RandomSource &random,
                                       Out &out, const ZonedRun *zoned = nullptr) {
    ZoneReading reading;
    const ZoneShown shown(lines, zoned ? &reading : nullptr);
    // A spread that does not fit advises on the number of lines.
    return RunSchedule(
        inputs, schedule, lineCount, stamp, random,
        [&](auto &next) { return WriteStampedLines(lines, in, stamp, next, out); }, Counted::Lines, zoned,
        zoned ? &reading : nullptr);
}

// Reads bytes held in memory, for StampLines.
class BytesReader {
public:
    explicit BytesReader(QByteArrayView bytes) : bytes_(bytes) {}
    qsizetype Read(char *buffer, qsizetype size) {
        const qsizetype taken = std::min(size, bytes_.size());
        if (taken > 0)
            std::memcpy(buffer, bytes_.data(), static_cast<std::size_t>(taken));
        bytes_ = bytes_.sliced(taken);
        return taken;
    }

private:
    QByteArrayView bytes_;
};

// Gathers a run's lines as text: the bytes decoded once, or the lines as the formatter makes
// them in UTF-16 where the bytes would not give them back (Utf8LineFormat::RoundTrips). Bytes
// copied after a stamp are decoded as UTF-8.
class LinesAsText {
public:
    explicit LinesAsText(const Utf8LineFormat &lines) : lines_(lines) {}

    char *Reserve(qsizetype room) {
        if (bytes_.size() - used_ < room)
            bytes_.resize(std::max(2 * bytes_.size(), used_ + room));
        return bytes_.data() + used_;
    }
    bool Commit(char *end) {
        if (lines_.RoundTrips()) {
            used_ = end - bytes_.constData();
        } else {
            // Copied bytes before this line end where a line does, so they decode whole.
            TakeBytes();
            text_ += lines_.LastUtf16Line();
        }
        return true;
    }
    bool Copy(const char *data, qsizetype size) {
        std::memcpy(Reserve(size), data, static_cast<std::size_t>(size));
        used_ += size;
        return true;
    }
    // The lines gathered, which are then taken from here.
    QString Take() {
        TakeBytes();
        return std::exchange(text_, QString());
    }

private:
    void TakeBytes() {
        if (used_ > 0)
            text_ += QString::fromUtf8(bytes_.constData(), used_);
        used_ = 0;
    }

    const Utf8LineFormat &lines_;
    QByteArray bytes_;
    qsizetype used_ = 0;
    QString text_;
};

} // namespace horalog
