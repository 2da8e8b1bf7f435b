#pragma once
// A run of stamps: the one step of the program. It takes the stamps after a running stamp
// through the generator (Generator.h) and writes the line of each, with its ending, as UTF-8
// (Utf8Line.h) where its output says: horalog-cli's writer hands the bytes to standard output,
// the window's list gathers them as text (LinesAsText below). A run makes a count of lines
// (MakeStamps), or stamps lines of text read as bytes, one stamp in front of each
// (StampLines).
#include "engine/DateTime.h"
#include "engine/Generator.h"
#include "engine/Random.h"
#include "engine/Utf8Line.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace horalog {

// Where a run writes its lines: Reserve(room) gives where a line of at most room bytes goes,
// and Commit(end) takes the bytes from there to end; false ends the run (the output failed).
template <class Out>
concept LineOutput = requires(Out out, qsizetype room, char *end) {
    { out.Reserve(room) } -> std::same_as<char *>;
    { out.Commit(end) } -> std::same_as<bool>;
};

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

// The step of every run: stamp advanced as NextStamp does, and its line, made by lines, into
// out. False when out ends the run.
template <LineOutput Out>
inline bool WriteNextStamp(const StampSteps &steps, Utf8LineFormat &lines, TDateTime &stamp, RandomSource &random,
                           Out &out) {
    steps.Next(stamp, random);
    return out.Commit(lines.Write(out.Reserve(lines.Room()), stamp));
}

// Advances stamp count times as NextStamp does and writes the line of each new stamp, made by
// lines, into out; stamp ends as the last stamp made. No control or global is read on the way:
// everything the lines depend on is in the arguments. Throws Error(LastDateMessage()) when a
// stamp would pass 31 December 9999, once the lines before it are in out.
template <LineOutput Out>
void MakeStamps(const GeneratorInputs &inputs, Utf8LineFormat &lines, std::uint64_t count, TDateTime &stamp,
                RandomSource &random, Out &out) {
    const StampSteps steps(inputs, count > kTabulatedRun);
    for (std::uint64_t i = 0; i < count; ++i)
        if (!WriteNextStamp(steps, lines, stamp, random, out))
            return;
}

// The bytes StampLines reads at a time: a line longer than this passes through in pieces.
inline constexpr qsizetype kStampLinesChunk = qsizetype{1} << 16;

// Stamps every line that in gives, blank ones too, as MakeStamps makes its lines: each line of
// lines (whose ending is what goes between the stamp and the text, the separator), then the
// line's bytes as they stand, its line feed (or carriage return and line feed) included; a last
// line without a line feed stays without one. No line is held whole: one of any length is copied
// through in pieces, so memory does not grow with the input. Returns the stamps made; stamp ends
// as the last of them. Throws as MakeStamps does, once the lines before are in out.
template <ByteReader In, CopyingOutput Out>
std::uint64_t StampLines(const GeneratorInputs &inputs, Utf8LineFormat &lines, In &in, TDateTime &stamp,
                         RandomSource &random, Out &out) {
    // The count is not known before the end: the gaps are tabulated, which costs a run of one
    // line no more than a few of them would.
    const StampSteps steps(inputs, true);
    const std::unique_ptr<char[]> buffer(new char[kStampLinesChunk]);
    std::uint64_t made = 0;
    bool withinLine = false; // the line being copied has its stamp
    for (qsizetype size; (size = in.Read(buffer.get(), kStampLinesChunk)) > 0;) {
        const char *piece = buffer.get();
        const char *const end = piece + size;
        while (piece < end) {
            if (!withinLine) {
                if (!WriteNextStamp(steps, lines, stamp, random, out))
                    return made;
                ++made;
            }
            const auto *feed = static_cast<const char *>(std::memchr(piece, '\n', static_cast<std::size_t>(end - piece)));
            const char *const pieceEnd = feed ? feed + 1 : end;
            if (!out.Copy(piece, pieceEnd - piece))
                return made;
            withinLine = !feed;
            piece = pieceEnd;
        }
    }
    return made;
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
