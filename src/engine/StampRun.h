#pragma once
// A run of stamps: the one loop of the program. It takes count stamps after a running stamp
// through the generator (Generator.h) and writes the line of each, with its ending, as UTF-8
// (Utf8Line.h) where its output says: horalog-cli's writer hands the bytes to standard output,
// the window's list gathers them as text (LinesAsText below).
#include "engine/DateTime.h"
#include "engine/Generator.h"
#include "engine/Random.h"
#include "engine/Utf8Line.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <utility>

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

// Advances stamp count times as NextStamp does and writes the line of each new stamp, made by
// lines, into out; stamp ends as the last stamp made. No control or global is read on the way:
// everything the lines depend on is in the arguments. Throws Error(LastDateMessage()) when a
// stamp would pass 31 December 9999, once the lines before it are in out.
template <LineOutput Out>
void MakeStamps(const GeneratorInputs &inputs, Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp,
                RandomSource &random, Out &out) {
    const StampSteps steps(inputs, count > kTabulatedRun);
    for (std::uint64_t i = 0; i < count; ++i) {
        steps.Next(stamp, random);
        if (!out.Commit(lines.Write(out.Reserve(lines.Room()), stamp)))
            return;
    }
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
