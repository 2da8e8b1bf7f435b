// SPDX-License-Identifier: Apache-2.0
#pragma once
// The whole-second gaps of a draw that depends on the random step alone, looked up instead of
// worked out. A gap that grows with the step's value k (0 to kDrawSteps - 1) takes each of its
// values on one run of consecutive k, so the first k of every value says the gap of any k; the
// table holds those k, found with the gap's own formula, and the gap of a k is the number of
// them at or below it. Nothing about the formula is assumed but that it never falls as k grows.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace horalog {

// The values of UnitDraw's random step: Next(kDrawSteps) gives 0 to kDrawSteps - 1.
inline constexpr std::int32_t kDrawSteps = std::numeric_limits<std::int32_t>::max();

class DrawSteps {
public:
    DrawSteps() = default;

    // The table of gap(k), whole seconds from low to low + count - 1, never falling as k grows;
    // guess(v) is a step near the first whose gap is low + v (any step will do: it only saves
    // evaluations of gap).
    template <class Gap, class Guess>
    DrawSteps(std::int64_t low, std::int64_t count, Gap &&gap, Guess &&guess) : low_(low) {
        firsts_.reserve(static_cast<std::size_t>(count));
        std::int64_t below = 0; // no step below it has a gap of low + v or more
        for (std::int64_t v = 1; v < count; ++v) {
            const std::int64_t target = low + v;
            const auto reaches = [&](std::int64_t k) { return gap(static_cast<std::int32_t>(k)) >= target; };
            // The first step that reaches the target lies in [from, to]; to == kDrawSteps: none does.
            std::int64_t from = below;
            std::int64_t to = kDrawSteps;
            const std::int64_t k = std::clamp<std::int64_t>(guess(v), from, kDrawSteps - 1);
            // Out from the guess by doubling strides until the first step is between two tried,
            // then halving between them.
            if (reaches(k)) {
                to = k;
                for (std::int64_t stride = 1; to - stride >= from; stride *= 2) {
                    if (!reaches(to - stride)) {
                        from = to - stride + 1;
                        break;
                    }
                    to -= stride;
                }
            } else {
                from = k + 1;
                for (std::int64_t stride = 1; k + stride < to; stride *= 2) {
                    if (reaches(k + stride)) {
                        to = k + stride;
                        break;
                    }
                    from = k + stride + 1;
                }
            }
            while (from < to) {
                const std::int64_t middle = from + (to - from) / 2;
                if (reaches(middle))
                    to = middle;
                else
                    from = middle + 1;
            }
            firsts_.push_back(static_cast<std::int32_t>(to));
            below = to;
        }
        // A first step no draw reaches ends every scan.
        firsts_.push_back(kDrawSteps);
        // About one first step a bucket, so that a lookup scans one or two on average.
        shift_ = 0;
        while (shift_ < 30 && (std::int64_t{kDrawSteps} >> (shift_ + 1)) >= count)
            ++shift_;
        const std::size_t buckets = static_cast<std::size_t>(std::int64_t{kDrawSteps} >> shift_) + 1;
        starts_.resize(buckets);
        std::int32_t index = 0;
        for (std::size_t b = 0; b < buckets; ++b) {
            const std::int64_t first = static_cast<std::int64_t>(b) << shift_;
            while (firsts_[static_cast<std::size_t>(index)] <= first)
                ++index;
            starts_[b] = index;
        }
    }

    bool Empty() const { return firsts_.empty(); }

    // The gap of step k, 0 <= k < kDrawSteps.
    std::int64_t Gap(std::int32_t k) const {
        std::int32_t index = starts_[static_cast<std::size_t>(k >> shift_)];
        while (firsts_[static_cast<std::size_t>(index)] <= k)
            ++index;
        return low_ + index;
    }

private:
    std::int64_t low_ = 0;
    // firsts_[v - 1]: the first step whose gap is low + v or more; kDrawSteps last.
    std::vector<std::int32_t> firsts_;
    // starts_[b]: how many of firsts_ are at or below b << shift_.
    std::vector<std::int32_t> starts_;
    int shift_ = 0;
};

} // namespace horalog
