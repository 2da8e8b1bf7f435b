// SPDX-License-Identifier: Apache-2.0
#pragma once
// Many streams: N independent sequences of stamps from the same settings, numbered 0 to N-1,
// merged in time order. Stream k draws from a generator of its own, seeded from the run's seed
// and k alone (StreamSeed), so that its stamps are the same whichever streams run beside it:
// a run of streams 0 to 499 and one of 500 to 999, merged, make the run of 0 to 999. The merge
// holds one stamp ahead for each stream in a heap: memory grows with the streams, never with
// the count.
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
        : first_(range.first), perStream_(perStream) {
        slots_.reserve(range.Size());
        heap_.reserve(range.Size());
        for (std::uint64_t k = range.first; k <= range.last; ++k)
            slots_.push_back(Slot{make(static_cast<std::uint32_t>(k)), start, 0, nullptr, {}});
        for (std::uint32_t index = 0; index < slots_.size(); ++index)
            if (const std::optional<Entry> entry = Advance(index))
                heap_.push_back(*entry);
        std::make_heap(heap_.begin(), heap_.end(), [](const Entry &a, const Entry &b) { return Before(b, a); });
    }

    // The next stamp of the merge into stamp; false when every stream is done. When a stream
    // failed (its source threw, as a stamp beyond 31 December 9999 does), that is thrown again
    // once the stamps of the other streams before it have been given.
    bool Next(TDateTime &stamp) {
        if (heap_.empty())
            return false;
        const Entry top = heap_.front();
        Slot &slot = slots_[top.index];
        if (slot.failure) {
            heap_.clear();
            std::rethrow_exception(slot.failure);
        }
        stamp = slot.stamp;
        if constexpr (kZoned)
            reading_ = slot.reading;
        current_ = first_ + top.index;
        // The stream's next stamp takes the top's place (or the last entry does, when the
        // stream is done) and sinks to where it belongs: one pass down the heap a stamp.
        if (const std::optional<Entry> next = Advance(top.index)) {
            heap_.front() = *next;
        } else {
            heap_.front() = heap_.back();
            heap_.pop_back();
        }
        SiftDown();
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
    struct Slot {
        Source source;
        TDateTime stamp; // the stream's next stamp, once Advance has made it
        std::uint64_t made;
        std::exception_ptr failure;
        ZoneReading reading{}; // in a zone, what a line shows of stamp's instant
    };
    struct Entry {
        std::int64_t instant;
        std::uint32_t index; // in slots_, the order of the streams
    };
    // The heap's order: the earliest instant on top, then the lowest stream.
    static bool Before(const Entry &a, const Entry &b) {
        return a.instant != b.instant ? a.instant < b.instant : a.index < b.index;
    }

    // Moves the top entry down until no child comes before it.
    void SiftDown() {
        const std::size_t size = heap_.size();
        if (size == 0)
            return;
        const Entry moving = heap_.front();
        std::size_t at = 0;
        for (std::size_t child = 1; child < size; child = 2 * at + 1) {
            if (child + 1 < size && Before(heap_[child + 1], heap_[child]))
                ++child;
            if (!Before(heap_[child], moving))
                break;
            heap_[at] = heap_[child];
            at = child;
        }
        heap_[at] = moving;
    }

    // Makes the stream's next stamp: its entry for the heap, or none when the stream is done.
    std::optional<Entry> Advance(std::uint32_t index) {
        Slot &slot = slots_[index];
        if (slot.made == perStream_)
            return std::nullopt;
        std::int64_t instant = std::numeric_limits<std::int64_t>::max(); // a failure comes last
        try {
            if (!slot.source(slot.stamp)) {
                ended_ = true;
                return std::nullopt;
            }
            ++slot.made;
            if constexpr (kZoned) {
                slot.reading = slot.source.Reading();
                instant = InstantMilliseconds(slot.stamp, &slot.reading);
            } else {
                instant = EpochMilliseconds(slot.stamp);
            }
        } catch (const Error &) {
            slot.failure = std::current_exception();
        }
        return Entry{instant, index};
    }

    std::uint32_t first_;
    std::uint64_t perStream_;
    std::vector<Slot> slots_;
    std::vector<Entry> heap_;
    std::uint32_t current_ = 0;
    bool ended_ = false;
    ZoneReading reading_;
};

} // namespace horalog
