// SPDX-License-Identifier: Apache-2.0
// The generator's exact sequence: stamps depend on it, so a changed recurrence must fail here.
#include "engine/run/Random.h"
#include "EngineSeams.h"

#include <gtest/gtest.h>

using namespace horalog;

TEST(Random, SequenceFromSeedZero) {
    EngineStateGuard seed; // restores the seed
    SetRandSeed(0);
    const int expected[] = {0, 169, 4649, 1093};
    for (int value : expected)
        EXPECT_EQ(Random(5400), value);
}

TEST(Random, RangeZeroGivesZeroAndStillAdvances) {
    EngineStateGuard seed; // restores the seed
    SetRandSeed(0);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(RandSeed(), 1u);
    EXPECT_EQ(Random(5400), 169); // the second draw of the sequence from 0
}

TEST(Random, StaysBelowRange) {
    EngineStateGuard seed; // restores the seed
    SetRandSeed(12345);
    for (int i = 0; i < 10000; ++i) {
        const int r = Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
}

TEST(Random, SeedIsMillisecondsSinceMidnight) {
    const std::uint32_t ms = MillisecondsSinceMidnightUtc();
    EXPECT_LT(ms, 86400000u);
}
