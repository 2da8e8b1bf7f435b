// SPDX-License-Identifier: Apache-2.0
// Reading a stamp written as yyyy-mm-dd[Thh:mm[:ss]]: the exact form the closed dates and the
// tests name days in (ParseIsoStamp) and the forms a user writes on a command line or in a
// settings file (ReadIsoStampAndOffset), one table of texts through both.
#include "engine/format/IsoStamp.h"
#include "engine/time/DateTime.h"
#include "engine/time/IsoReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using namespace horalog;

namespace {

enum class Takes { Both, WrittenOnly, Neither };

struct ReadingCase {
    const char *text;
    Takes takes;
    int year = 0, month = 0, day = 0;
    int timeOfDay = 0; // seconds after the day's midnight
    std::optional<int> offset{};
};

TEST(IsoReading, FormsTakenAndRefused) {
    constexpr int kPlusOne = 3600;
    const ReadingCase cases[] = {
        {"2024-03-01", Takes::Both, 2024, 3, 1},
        {"2024-03-01T10:00:05", Takes::Both, 2024, 3, 1, 36005},
        {"2024-03-01T00:00:00", Takes::Both, 2024, 3, 1, 0},
        {"0001-01-01", Takes::Both, 1, 1, 1},
        {"0001-01-01T00:00:01", Takes::Both, 1, 1, 1, 1},
        {"9999-12-31T23:59:59", Takes::Both, 9999, 12, 31, 86399},
        {"2024-02-29", Takes::Both, 2024, 2, 29},
        {"2000-02-29T12:00:00", Takes::Both, 2000, 2, 29, 43200},
        {"1899-12-29T18:00:00", Takes::Both, 1899, 12, 29, 64800}, // before day 0
        // What people write besides: no seconds, a blank or "t" for the T, a zone after the time.
        {"2024-03-01T10:00", Takes::WrittenOnly, 2024, 3, 1, 36000},
        {"2024-03-01 10:00:00", Takes::WrittenOnly, 2024, 3, 1, 36000},
        {"2024-03-01t10:00:00", Takes::WrittenOnly, 2024, 3, 1, 36000},
        {"2024-03-01 10:00", Takes::WrittenOnly, 2024, 3, 1, 36000},
        {"2024-03-01T12:16:24+00:00", Takes::WrittenOnly, 2024, 3, 1, 44184, 0},
        {"2024-03-01T12:16:24-0530", Takes::WrittenOnly, 2024, 3, 1, 44184, -19800},
        {"2024-03-01T12:16+01", Takes::WrittenOnly, 2024, 3, 1, 44160, kPlusOne},
        {"2024-03-01T23:59:59Z", Takes::WrittenOnly, 2024, 3, 1, 86399, 0},
        {"2024-03-01T10:00z", Takes::WrittenOnly, 2024, 3, 1, 36000, 0},
        {"2024-03-01T10:00:00+23:59", Takes::WrittenOnly, 2024, 3, 1, 36000, 86340},
        {"9999-12-31T23:59:59-12:00", Takes::WrittenOnly, 9999, 12, 31, 86399, -43200},
        // Neither form.
        {"2023-02-29", Takes::Neither},
        {"1900-02-29", Takes::Neither},
        {"0000-12-31", Takes::Neither},
        {"10000-01-01", Takes::Neither},
        {"2024-13-01", Takes::Neither},
        {"2024-00-10", Takes::Neither},
        {"2024-03-00", Takes::Neither},
        {"2024-03-32", Takes::Neither},
        {"2024-03-01T24:00:00", Takes::Neither},
        {"2024-03-01T24:00", Takes::Neither},
        {"2024-03-01T10:60", Takes::Neither},
        {"2024-03-01T10:00:60", Takes::Neither},
        {"2024-03-01T", Takes::Neither},
        {"2024-03-01T10", Takes::Neither},
        {"2024-03-01T10:0", Takes::Neither},
        {"2024-03-01T10:00:5", Takes::Neither},
        {"2024-03-01T10:00:00.5", Takes::Neither},
        {"2024-03-01T10:00:00+24:00", Takes::Neither},
        {"2024-03-01T10:00:00+01:60", Takes::Neither},
        {"2024-03-01T10:00:00+1", Takes::Neither},
        {"2024-03-01T10:00:00+01:0", Takes::Neither},
        {"2024-03-01T10:00:00 +01:00", Takes::Neither},
        {"2024-03-01T10:00:00 ", Takes::Neither},
        {"2024-03-01 ", Takes::Neither},
        {" 2024-03-01", Takes::Neither},
        {"2024-03-01Z", Takes::Neither}, // a zone needs a time
        {"2024-03-01_10:00", Takes::Neither},
        {"2024/03/01", Takes::Neither},
        {"2024-3-01", Takes::Neither},
        {"+024-03-01", Takes::Neither},
        {"-024-03-01", Takes::Neither},
        {"2024-03-01T-1:00", Takes::Neither},
        {"2024-03-01T1 :00", Takes::Neither},
        {"\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x94-03-01", Takes::Neither}, // full-width digits
        {"", Takes::Neither},
    };
    for (const ReadingCase &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const std::optional<std::int64_t> exact = ParseIsoStamp(text);
        const std::optional<IsoStampRead> written = ReadIsoStampAndOffset(text);
        ASSERT_EQ(exact.has_value(), c.takes == Takes::Both);
        ASSERT_EQ(written.has_value(), c.takes != Takes::Neither);
        if (!written)
            continue;
        const std::int32_t day = *EncodeDate(c.year, c.month, c.day);
        const std::int64_t seconds = std::int64_t{day} * 86400 + c.timeOfDay;
        if (exact) {
            EXPECT_EQ(*exact, seconds);
        }
        EXPECT_EQ(written->seconds, seconds);
        EXPECT_EQ(written->offset, c.offset);
        // The stamp is the time of day added to the date as a gap is, before day 0 too.
        EXPECT_EQ(written->stamp, AddDays(day, SecondsToDays(c.timeOfDay)));
    }
}

} // namespace
