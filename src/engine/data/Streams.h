// SPDX-License-Identifier: Apache-2.0
#pragma once
// Many streams: N independent sequences of stamps from the same settings, numbered 0 to N-1,
// merged in time order. Stream k draws from a generator of its own, seeded from the run's seed
// and k alone (StreamSeed), so that its stamps are the same whichever streams run beside it:
// a run of streams 0 to 499 and one of 500 to 999, merged, make the run of 0 to 999. The merge
// holds one stamp ahead for each stream in a tree of losers: memory grows with the streams,
// never with the count.
#include "engine/data/StampInstant.h"
#include "engine/program/Errors.h"
#include "engine/time/DateTime.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace horalog {

// The most streams a run may have (a stream costs some tens of bytes while it runs).
inline constexpr std::uint32_t kMaxStreams = 10'000'000;

// The seed of stream k of a run seeded with seed: the 64 bits seed * 2^32 + k through the
// finaliser of SplitMix64 (Steele, Lea and Flood 2014; xor-shift 30, multiply by
// 0xBF58476D1CE4E5B9, xor-shift 27, multiply by 0x94D049BB133111EB, xor-shift 31), its low 32
// bits. The mix spreads neighbouring k over the whole generator, so that streams k and k + 1
// do not draw what the other drew one step later.
constexpr std::uint32_t StreamSeed(std::uint32_t seed, std::uint32_t stream) {
    std::uint64_t z = (std::uint64_t{seed} << 32) | stream;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// The streams a run makes: first to last, both included.
struct StreamRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint32_t Size() const { return last - first + 1; }
    friend bool operator==(const StreamRange &, const StreamRange &) = default;
};

// "K" (stream K alone) or "A..B" (A to B, A at most B), whole numbers below streams; else the
// one-line fault.
std::variant<StreamRange, QString> ParseStreamRange(QStringView text, std::uint32_t streams);

// The streams of range merged: Next gives their stamps in the order of their instants
// (InstantMilliseconds), equal instants in the order of the streams' numbers, each stream making
// perStream stamps unless it runs dry first. Source is what a stream's stamps come from:
// source(stamp) moves stamp on to its next stamp and returns false when there is none (stamp
// left as it was); make(k) makes stream k's, its running stamp starting at start. A source of
// a run in a zone also has Reading(), what a line shows of its last stamp's instant (a
// ZoneReading), which Reading() here gives for the stamp Next gave last.
template <class Source>
class MergedStreams {
public:
    template <class Make>
    MergedStreams(StreamRange range, std::uint64_t perStream, TDateTime start, Make &&make)
        : first_(range.first), perStream_(perStream), size_(range.Size()), failures_(size_) {
        slots_.reserve(size_);
        for (std::uint64_t k = range.first; k <= range.last; ++k)
            slots_.push_back(Slot{make(static_cast<std::uint32_t>(k)), start, 0, {}});
        // The first tournament, played from the leaves up: each node keeps the loser of the
        // match between its children's winners and hands the winner up.
        std::vector<Key> winners(2 * std::size_t{size_});
        for (std::uint32_t index = 0; index < size_; ++index)
            winners[size_ + index] = KeyOf(Advance(index), index);
        tree_.resize(size_);
        for (std::size_t node = size_ - 1; node > 0; --node) {
            winners[node] = std::min(winners[2 * node], winners[2 * node + 1]);
            tree_[node] = std::max(winners[2 * node], winners[2 * node + 1]);
        }
        tree_[0] = winners[1];
    }

    // The next stamp of the merge into stamp; false when every stream is done. When a stream
    // failed (its source threw, as a stamp beyond 31 December 9999 does), that is thrown again
    // once the stamps of the other streams before it have been given.
    bool Next(TDateTime &stamp) {
        const std::int64_t instant = InstantOf(tree_[0]);
        const auto index = static_cast<std::uint32_t>(tree_[0]);
        if (instant == kDone)
            return false;
        if (instant == kFailed) [[unlikely]] {
            tree_[0] = KeyOf(kDone, index); // nothing more after it
            std::rethrow_exception(failures_[index]);
        }
        const Slot &slot = slots_[index];
        stamp = slot.stamp;
        if constexpr (kZoned)
            reading_ = slot.reading;
        current_ = first_ + index;
        // The stream's next stamp takes its place and plays its way up from the stream's
        // leaf, one match a level against the loser kept there: the matches read the path's
        // nodes alone, whose places do not wait on the matches. Which of the two goes on up is
        // as likely as not at many levels: it is chosen without a branch, which would be
        // guessed wrong at every other level.
        Key moving = KeyOf(Advance(index), index);
        for (std::size_t node = (std::size_t{size_} + index) / 2; node > 0; node /= 2) {
            const Key kept = tree_[node];
            const bool up = kept < moving;
            tree_[node] = up ? moving : kept;
            moving = up ? kept : moving;
        }
        tree_[0] = moving;
        // The next call reads the winner's slot, one of many far apart: it is asked for now,
        // to come while this stamp's line is written.
        __builtin_prefetch(&slots_[static_cast<std::uint32_t>(moving)]);
        return true;
    }
    // The number of the stream whose stamp Next gave last.
    std::uint32_t Current() const { return current_; }
    // Whether a stream ran dry before making perStream stamps (a schedule's end).
    bool Ended() const { return ended_; }
    // In a zone, what a line shows of the instant of the stamp Next gave last.
    const ZoneReading &Reading() const { return reading_; }

private:
    static constexpr bool kZoned = requires(const Source &source) {
        { source.Reading() } -> std::convertible_to<ZoneReading>;
    };
    struct NoReading {};
    struct Slot {
        Source source;
        TDateTime stamp; // the stream's next stamp, once Advance has made it
        std::uint64_t made;
        // In a zone, what a line shows of stamp's instant.
        [[no_unique_address]] std::conditional_t<kZoned, ZoneReading, NoReading> reading;
    };
    // A stream's next stamp as the merge orders it, in one number: its instant (the sign bit
    // flipped, so that the unsigned order is the signed one) above the stream's index in
    // slots_, so that equal instants go in the order of the streams. Every instant of a stamp
    // lies far below these two, which put a failure after every stamp and a stream that is
    // done after that.
    static constexpr std::int64_t kDone = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kFailed = kDone - 1;
    __extension__ typedef unsigned __int128 Key;
    static constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    static Key KeyOf(std::int64_t instant, std::uint32_t index) {
        return Key{static_cast<std::uint64_t>(instant) ^ kSign} << 64 | index;
    }
    static std::int64_t InstantOf(Key key) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(key >> 64) ^ kSign);
    }

    // Makes the stream's next stamp: its instant, or kDone when the stream is done, kFailed
    // when it failed.
    std::int64_t Advance(std::uint32_t index) {
        Slot &slot = slots_[index];
        if (slot.made == perStream_)
            return kDone;
        try {
            if (!slot.source(slot.stamp)) {
                ended_ = true;
                return kDone;
            }
            ++slot.made;
            if constexpr (kZoned) {
                slot.reading = slot.source.Reading();
                return InstantMilliseconds(slot.stamp, &slot.reading);
            } else {
                return EpochMilliseconds(slot.stamp);
            }
        } catch (const Error &) {
            failures_[index] = std::current_exception();
            return kFailed;
        }
    }

    std::uint32_t first_;
    std::uint64_t perStream_;
    std::uint32_t size_;
    std::vector<Slot> slots_;
    std::vector<std::exception_ptr> failures_; // by slot; touched only when a stream fails
    // The tree of losers: node n (1 to size_ - 1) has the children 2n and 2n + 1, stream i's
    // leaf is node size_ + i, and tree_[n] is the key that lost the match at n; tree_[0] is
    // the winner of all, the stream whose stamp comes next.
    std::vector<Key> tree_;
    std::uint32_t current_ = 0;
    bool ended_ = false;
    ZoneReading reading_;
};

} // namespace horalog
