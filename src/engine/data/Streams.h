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
        if (size_ <= kNarrowStreams)
            Build(narrow_);
        else
            Build(wide_);
    }

    // The next stamp of the merge into stamp; false when every stream is done. When a stream
    // failed (its source threw, as a stamp beyond 31 December 9999 does), that is thrown again
    // once the stamps of the other streams before it have been given.
    bool Next(TDateTime &stamp) { return narrow_.empty() ? Play(wide_, stamp) : Play(narrow_, stamp); }
    // The number of the stream whose stamp Next gave last.
    std::uint32_t Current() const { return current_; }
    // Whether a stream ran dry before making perStream stamps (a schedule's end).
    bool Ended() const { return ended_; }
    // In a zone, what a line shows of the instant of the stamp Next gave last.
    const ZoneReading &Reading() const { return reading_; }
    // What the line of the stamp Next gave last shows (DisplayedDayOf), known from the instant
    // its order was found by; nothing for a stamp outside the years.
    std::optional<DisplayedDay> Shown() const {
        if (shownMs_ == std::numeric_limits<std::int64_t>::min()) [[unlikely]]
            return std::nullopt;
        return ShownDayOfEpochMilliseconds(shownMs_);
    }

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
    // A stream's next stamp as the merge orders it, in one number: its instant above the stream's
    // index in slots_, so that one comparison orders by instant and equal instants in the order
    // of the streams. Every instant of a stamp lies far below these two, which put a failure
    // after every stamp and a stream that is done after that.
    static constexpr std::int64_t kDone = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t kFailed = kDone - 1;
    // The wide key, for any number of streams: the instant (the sign bit flipped, so that the
    // unsigned order is the signed one) in the high 64 bits.
    __extension__ typedef unsigned __int128 WideKey;
    static constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
    // The narrow key, one machine word, for up to kNarrowStreams streams: half the tree's
    // bytes and one compare and two moves a level. A stamp's instant is a shown millisecond of
    // the years 1 to 9999 less a zone's offset (an int of seconds), or the lowest int64 for
    // anything outside the years (EpochMilliseconds): counted from below the lowest of them,
    // every one fits in kInstantBits with the failure and the end above them, in their order.
    static constexpr int kIndexBits = 15;
    static constexpr int kInstantBits = 64 - kIndexBits;
    static constexpr std::uint32_t kNarrowStreams = std::uint32_t{1} << kIndexBits;
    static constexpr std::int64_t kWidestOffsetMs = (std::int64_t{1} << 31) * 1000;
    static constexpr std::int64_t kLowestInstant =
        (std::int64_t{kMinDayNumber} - kUnixEpochDay) * kMsPerDay - kWidestOffsetMs;
    static constexpr std::int64_t kHighestInstant =
        (std::int64_t{kMaxDayNumber} + 1 - kUnixEpochDay) * kMsPerDay + kWidestOffsetMs;
    // 0 is an instant outside the years; a stamp's instant is 1 and up.
    static constexpr std::uint64_t kFailedField = static_cast<std::uint64_t>(kHighestInstant - kLowestInstant) + 2;
    static_assert(kFailedField + 1 < std::uint64_t{1} << kInstantBits);

    template <class Key>
    static Key KeyOf(std::int64_t instant, std::uint32_t index) {
        if constexpr (std::is_same_v<Key, WideKey>) {
            return WideKey{static_cast<std::uint64_t>(instant) ^ kSign} << 64 | index;
        } else {
            const std::uint64_t field =
                instant >= kFailed         ? kFailedField + static_cast<std::uint64_t>(instant - kFailed)
                : instant < kLowestInstant ? 0
                                           : static_cast<std::uint64_t>(instant - kLowestInstant) + 1;
            return field << kIndexBits | index;
        }
    }
    // Whether the key is that of a failure (false) or of a stream that is done (true); empty
    // for a stamp.
    template <class Key>
    static std::optional<bool> EndOf(Key key) {
        if constexpr (std::is_same_v<Key, WideKey>) {
            const std::int64_t instant = InstantOf(key);
            if (instant < kFailed) [[likely]]
                return std::nullopt;
            return instant == kDone;
        } else {
            const std::uint64_t field = key >> kIndexBits;
            if (field < kFailedField) [[likely]]
                return std::nullopt;
            return field != kFailedField;
        }
    }
    // The instant of a stamp's key (the lowest int64 for one outside the years).
    template <class Key>
    static std::int64_t InstantOf(Key key) {
        if constexpr (std::is_same_v<Key, WideKey>) {
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(key >> 64) ^ kSign);
        } else {
            const std::uint64_t field = key >> kIndexBits;
            return field == 0 ? std::numeric_limits<std::int64_t>::min()
                              : static_cast<std::int64_t>(field - 1) + kLowestInstant;
        }
    }
    template <class Key>
    static std::uint32_t IndexOf(Key key) {
        if constexpr (std::is_same_v<Key, WideKey>)
            return static_cast<std::uint32_t>(key);
        else
            return static_cast<std::uint32_t>(key) & (kNarrowStreams - 1);
    }

    // The first tournament, played from the leaves up: each node keeps the loser of the match
    // between its children's winners and hands the winner up.
    template <class Key>
    void Build(std::vector<Key> &tree) {
        std::vector<Key> winners(2 * std::size_t{size_});
        for (std::uint32_t index = 0; index < size_; ++index)
            winners[size_ + index] = KeyOf<Key>(Advance(index), index);
        tree.resize(size_);
        for (std::size_t node = size_ - 1; node > 0; --node) {
            winners[node] = std::min(winners[2 * node], winners[2 * node + 1]);
            tree[node] = std::max(winners[2 * node], winners[2 * node + 1]);
        }
        tree[0] = winners[1];
    }

    template <class Key>
    bool Play(std::vector<Key> &tree, TDateTime &stamp) {
        const Key winner = tree[0];
        const auto index = IndexOf(winner);
        if (const std::optional<bool> end = EndOf(winner)) [[unlikely]] {
            if (*end)
                return false;
            tree[0] = KeyOf<Key>(kDone, index); // nothing more after it
            std::rethrow_exception(failures_[index]);
        }
        const Slot &slot = slots_[index];
        stamp = slot.stamp;
        // The instant is the stamp's shown milliseconds less the zone's offset.
        shownMs_ = InstantOf(winner);
        if constexpr (kZoned) {
            reading_ = slot.reading;
            if (shownMs_ != std::numeric_limits<std::int64_t>::min()) [[likely]]
                shownMs_ += std::int64_t{reading_.offset} * 1000;
        }
        current_ = first_ + index;
        // The stream's next stamp takes its place and plays its way up from the stream's
        // leaf, one match a level against the loser kept there: the matches read the path's
        // nodes alone, whose places do not wait on the matches. Which of the two goes on up is
        // as likely as not at many levels: it is chosen without a branch, which would be
        // guessed wrong at every other level.
        Key moving = KeyOf<Key>(Advance(index), index);
        Key *const nodes = tree.data();
        for (std::size_t node = (std::size_t{size_} + index) / 2; node > 0; node /= 2) {
            const Key kept = nodes[node];
            const bool up = kept < moving;
            nodes[node] = up ? moving : kept;
            moving = up ? kept : moving;
        }
        nodes[0] = moving;
        // The next call reads the winner's slot, one of many far apart: it is asked for now,
        // to come while this stamp's line is written.
        __builtin_prefetch(&slots_[IndexOf(moving)]);
        return true;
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
    // The tree of losers, in narrow keys when the streams are few enough, else in wide ones:
    // node n (1 to size_ - 1) has the children 2n and 2n + 1, stream i's leaf is node
    // size_ + i, and tree[n] is the key that lost the match at n; tree[0] is the winner of
    // all, the stream whose stamp comes next.
    std::vector<std::uint64_t> narrow_;
    std::vector<WideKey> wide_;
    std::uint32_t current_ = 0;
    std::int64_t shownMs_ = 0; // what the line of the stamp Next gave last shows, in epoch ms
    bool ended_ = false;
    ZoneReading reading_;
};

} // namespace horalog
