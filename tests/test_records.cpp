// SPDX-License-Identifier: Apache-2.0
// Stamps as data in the engine: the CSV field and the JSON string against hostile bytes,
// records of picked columns, the instant of a stamp, the seeds of streams and their merge.
#include "engine/data/RecordFields.h"
#include "engine/data/Records.h"
#include "engine/data/StampInstant.h"
#include "engine/data/Streams.h"
#include "engine/program/Errors.h"
#include "engine/time/IsoReading.h"
#include "engine/time/WholeSeconds.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace horalog;

namespace {

QByteArray Csv(const QByteArray &field) {
    QByteArray out(CsvFieldRoom(field.size()), '\0');
    out.truncate(WriteCsvField(out.data(), field) - out.data());
    return out;
}

QByteArray Json(const QByteArray &bytes, std::uint64_t *replaced = nullptr) {
    QByteArray out(JsonStringRoom(bytes.size()), '\0');
    out.truncate(WriteJsonString(out.data(), bytes, replaced) - out.data());
    return out;
}

// A CSV field read back as RFC 4180 readers read it, to the end of the text.
QByteArray ReadCsvField(const QByteArray &text) {
    if (!text.startsWith('"'))
        return text;
    QByteArray field;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        field += text[i];
        if (text[i] == '"')
            ++i; // the second of a doubled quote
    }
    return field;
}

QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
    QByteArray out;
    for (const unsigned char b : bytes)
        out += static_cast<char>(b);
    return out;
}

struct FieldCase {
    const char *name;
    QByteArray field;
    QByteArray csv;
};

class CsvFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFields, QuotedOnlyWhenTheyMustBe) {
    EXPECT_EQ(Csv(GetParam().field), GetParam().csv);
    EXPECT_EQ(ReadCsvField(Csv(GetParam().field)), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, CsvFields,
    ::testing::Values(FieldCase{"Plain", "2050-01-01T00:52:22", "2050-01-01T00:52:22"}, FieldCase{"Empty", "", ""},
                      // A blank is part of the field in RFC 4180: no quotes are needed for it.
                      FieldCase{"Blanks", " a b ", " a b "}, FieldCase{"Comma", "Sat, 1 Jan", "\"Sat, 1 Jan\""},
                      // A quote is doubled, and the field quoted.
                      FieldCase{"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""}, FieldCase{"OnlyAQuote", "\"", "\"\"\"\""},
                      FieldCase{"LineFeed", "a\nb", "\"a\nb\""}, FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""},
                      // CSV has no escapes: NUL and bytes that are not UTF-8 stand as they are.
                      FieldCase{"Nul", QByteArray("a\0b", 3), QByteArray("a\0b", 3)},
                      FieldCase{"NotUtf8", Bytes({0xff, 0xfe, 'x'}), Bytes({0xff, 0xfe, 'x'})},
                      FieldCase{"Semicolon", "a;b", "a;b"}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

struct JsonCase {
    const char *name;
    QByteArray bytes;
    QByteArray json;
    std::uint64_t replaced;
};

class JsonStrings : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonStrings, EscapedAndInvalidBytesReplaced) {
    std::uint64_t replaced = 0;
    EXPECT_EQ(Json(GetParam().bytes, &replaced), GetParam().json);
    EXPECT_EQ(replaced, GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, JsonStrings,
    ::testing::Values(
        JsonCase{"Plain", "GET /health 200", "\"GET /health 200\"", 0},
        JsonCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\"", 0},
        JsonCase{"ShortEscapes", "\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\"", 0},
        JsonCase{"OtherControls", Bytes({0x01, 0x1f, 0x7f}),
                 Bytes({'"', '\\', 'u', '0', '0', '0', '1', '\\', 'u', '0', '0', '1', 'f', 0x7f, '"'}), 0},
        JsonCase{"Nul", QByteArray("a\0b", 3), "\"a\\u0000b\"", 0},
        // Valid UTF-8 of two, three and four bytes passes as it stands (é, €, 😀).
        JsonCase{"ValidUtf8", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"", 0},
        // A lone continuation byte and a byte that begins nothing: one U+FFFD each.
        JsonCase{"LoneBytes", Bytes({'a', 0x80, 0xff, 'b'}),
                 "\"a\xef\xbf\xbd\xef\xbf\xbd"
                 "b\"",
                 2},
        // A sequence cut short is one U+FFFD for all of it, and the byte after it stands.
        JsonCase{"TruncatedSequence", Bytes({0xe2, 0x82, 'a'}),
                 "\"\xef\xbf\xbd"
                 "a\"",
                 1},
        JsonCase{"TruncatedAtTheEnd", Bytes({'a', 0xf0, 0x9f, 0x98}), "\"a\xef\xbf\xbd\"", 1},
        // Overlong forms, surrogates and values beyond U+10FFFF are invalid byte by byte.
        JsonCase{"Overlong", Bytes({0xc0, 0xaf}), "\"\xef\xbf\xbd\xef\xbf\xbd\"", 2},
        JsonCase{"OverlongThreeBytes", Bytes({0xe0, 0x80, 0xaf}), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"", 3},
        JsonCase{"Surrogate", Bytes({0xed, 0xa0, 0x80}), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"", 3},
        JsonCase{"BeyondUnicode", Bytes({0xf4, 0x90, 0x80, 0x80}),
                 "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"", 4},
        JsonCase{"LastCodePoint", Bytes({0xf4, 0x8f, 0xbf, 0xbf}), Bytes({'"', 0xf4, 0x8f, 0xbf, 0xbf, '"'}), 0}),
    [](const ::testing::TestParamInfo<JsonCase> &info) { return std::string(info.param.name); });

// A megabyte of every byte value in turn: the CSV field reads back whole, and the JSON string
// is what a JSON reader takes, each byte that UTF-8 cannot hold one U+FFFD; neither writes
// beyond its room.
TEST(RecordFields, MegabyteOfEveryByte) {
    QByteArray line(1 << 20, '\0');
    for (qsizetype i = 0; i < line.size(); ++i)
        line[i] = static_cast<char>(i % 256);
    const QByteArray csv = Csv(line);
    EXPECT_LE(csv.size(), CsvFieldRoom(line.size()));
    EXPECT_EQ(ReadCsvField(csv), line);

    std::uint64_t replaced = 0;
    const QByteArray json = Json(line, &replaced);
    EXPECT_LE(json.size(), JsonStringRoom(line.size()));
    // Every byte from 0x80 up stands alone between ASCII bytes, so each is invalid.
    EXPECT_EQ(replaced, static_cast<std::uint64_t>(line.size() / 2));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]", &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(document.array()[0].toString(), QString::fromUtf8(line)); // Qt also replaces byte by byte
}

// The room asked for is enough for the worst bytes of each writer.
TEST(RecordFields, WorstCasesFitTheirRoom) {
    const QByteArray quotes(1000, '"');
    EXPECT_EQ(Csv(quotes).size(), CsvFieldRoom(quotes.size()));
    const QByteArray controls(1000, '\x01');
    EXPECT_EQ(Json(controls).size(), JsonStringRoom(controls.size()));
}

// ---- Records ----

Record Row() {
    Record row;
    row.seq = 12;
    row.stream = 17;
    row.stamp = "Sat, 1 Jan \"50\"";
    row.epochMs = -5;
    row.line = "a,b";
    return row;
}

QByteArray Written(RecordFormat &format, const Record &row) {
    QByteArray out(format.Room(row.stamp.size(), row.line.size()), '\0');
    out.truncate(format.Write(out.data(), row) - out.data());
    return out;
}

TEST(Records, CsvInTheColumnsOrderWithCrLf) {
    RecordFormat format(OutputKind::Csv, {Column::Line, Column::Seq, Column::Stamp, Column::EpochMs, Column::Stream});
    EXPECT_EQ(format.Header(), "line,seq,stamp,epoch_ms,stream\r\n");
    EXPECT_EQ(Written(format, Row()), "\"a,b\",12,\"Sat, 1 Jan \"\"50\"\"\",-5,17\r\n");
}

// Whatever makes a field quoted is found wherever it stands, in fields of every length up to a
// few words; bytes next to them (the other punctuation, high bytes, NUL) are not.
TEST(CsvField, EachQuotingByteAtEveryPlace) {
    for (qsizetype size = 1; size <= 26; ++size) {
        const QByteArray plain = QByteArray(size, 'a').replace(0, 1, "\x80").replace(size - 1, 1, "\0", 1);
        EXPECT_EQ(Csv(plain), plain) << size;
        for (qsizetype at = 0; at < size; ++at) {
            for (const char c : {',', '"', '\r', '\n'}) {
                QByteArray field = QByteArray(size, '+');
                field[at] = c;
                const QByteArray written = Csv(field);
                EXPECT_TRUE(written.startsWith('"') && written.endsWith('"')) << size << " at " << at << " " << int(c);
                EXPECT_EQ(ReadCsvField(written), field);
            }
        }
    }
}

// Numbers of every length, the ends of their types included, as std::to_chars writes them, each
// record inside its room (the bytes after it are checked).
TEST(Records, NumbersOfEveryLengthAsToChars) {
    std::vector<std::uint64_t> values = {0, UINT64_MAX, UINT64_MAX / 2 + 1};
    for (std::uint64_t power = 1; power <= UINT64_MAX / 10; power *= 10)
        values.insert(values.end(), {power, power - 1 + (power == 1), 9 * power + (power - 1)});
    const auto text = [](auto value) {
        char digits[24];
        return std::string(digits, std::to_chars(digits, digits + 24, value).ptr);
    };
    for (const OutputKind kind : {OutputKind::Csv, OutputKind::Text}) {
        RecordFormat format(kind, {Column::EpochMs, Column::Seq, Column::Stream});
        for (const std::uint64_t value : values) {
            Record row;
            row.seq = value;
            row.stream = static_cast<std::uint32_t>(value);
            row.epochMs = static_cast<std::int64_t>(value);
            const std::string expected = kind == OutputKind::Csv
                                             ? text(row.epochMs) + ',' + text(row.seq) + ',' + text(row.stream) + "\r\n"
                                             : text(row.stream) + " \n";
            const qsizetype room = format.Room(0, 0);
            QByteArray out(room + 32, '\x5A');
            const char *end = format.Write(out.data(), row);
            EXPECT_EQ(std::string(out.constData(), end), expected) << value;
            EXPECT_EQ(out.mid(room), QByteArray(32, '\x5A')) << "past the room, " << value;
        }
    }
}

// A run's records one after another, as a format keeps the digits of the last seq and of the
// last epoch_ms's part above 10^10: runs of seq that carry into a new digit, jumps back and to
// the ends, and epoch_ms across multiples of 10^8 and 10^10, back, negative and at the ends,
// each record as std::to_chars writes its numbers.
TEST(Records, RunsOfRecordsAsToChars) {
    std::vector<std::uint64_t> seqs;
    for (const auto &[from, to] :
         std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 12},
                                                              {97, 101},
                                                              {999, 1001},
                                                              {99'999'998, 100'000'002},
                                                              {5, 6},
                                                              {0, 2},
                                                              {9'999'999'999'999'999'998u, 10'000'000'000'000'000'001u},
                                                              {UINT64_MAX - 1, UINT64_MAX},
                                                              {0, 1}})
        for (std::uint64_t seq = from; seq != to + 1; ++seq)
            seqs.push_back(seq);
    // After the multiples of 10^8, the parts above 10^10 whose digits are kept: the first, the
    // next, back, and the last two, whose bounds as unsigned numbers negative values meet.
    const std::vector<std::int64_t> epochs = {99'999'999,
                                              100'000'000,
                                              100'000'001,
                                              199'999'999,
                                              200'000'000,
                                              150'000'000,
                                              -1,
                                              -100'000'001,
                                              0,
                                              2'524'608'000'000,
                                              2'524'608'000'001,
                                              2'524'699'999'999,
                                              2'524'700'000'000,
                                              2'524'600'000'000,
                                              253'402'300'799'999,
                                              INT64_MAX,
                                              INT64_MIN,
                                              7,
                                              9'999'999'999,
                                              10'000'000'000,
                                              10'000'000'001,
                                              19'999'999'999,
                                              20'000'000'000,
                                              12'345'678'901,
                                              2'529'999'999'999,
                                              2'530'000'000'000,
                                              9'223'372'029'999'999'999,
                                              -1,
                                              9'223'372'030'000'000'000,
                                              INT64_MIN,
                                              INT64_MIN + 1,
                                              9'223'372'029'999'999'998,
                                              -9'223'372'029'999'999'999};
    const auto text = [](auto value) {
        char digits[24];
        return std::string(digits, std::to_chars(digits, digits + 24, value).ptr);
    };
    for (const OutputKind kind : {OutputKind::Csv, OutputKind::Jsonl}) {
        RecordFormat format(kind, {Column::Seq, Column::EpochMs});
        for (std::size_t i = 0; i < seqs.size() * epochs.size(); ++i) {
            Record row;
            row.seq = seqs[i % seqs.size()];
            row.epochMs = epochs[i % epochs.size()];
            const std::string expected =
                kind == OutputKind::Csv ? text(row.seq) + ',' + text(row.epochMs) + "\r\n"
                                        : "{\"seq\":" + text(row.seq) + ",\"epoch_ms\":" + text(row.epochMs) + "}\n";
            const qsizetype room = format.Room(0, 0);
            QByteArray out(room + 32, '\x5A');
            const char *end = format.Write(out.data(), row);
            ASSERT_EQ(std::string(out.constData(), end), expected) << "record " << i;
            ASSERT_EQ(out.mid(room), QByteArray(32, '\x5A')) << "past the room, record " << i;
        }
    }
}

// A record written around a stamp written in its place holds the bytes Write writes, where the
// columns allow it: only seq and stream before the stamp, and a stamp that needs no quotes. So
// does the record of the loop of seq, stamp and epoch_ms, for those columns alone.
TEST(Records, StampInPlaceWhereTheColumnsAllow) {
    struct Case {
        OutputKind kind;
        Columns columns;
        bool plain;
        bool inPlace;
        bool seqStampEpochMs = false;
    };
    const Case cases[] = {
        {OutputKind::Csv, {Column::Seq, Column::Stamp, Column::EpochMs}, true, true, true},
        {OutputKind::Csv, {Column::Stream, Column::Seq, Column::Stamp}, true, true},
        {OutputKind::Csv, {Column::Stamp, Column::Stream, Column::EpochMs, Column::Seq}, true, true},
        // seq alone before the stamp and epoch_ms alone after it are written inline: each
        // without the other, and with the stamp first.
        {OutputKind::Csv, {Column::Seq, Column::Stamp}, true, true},
        {OutputKind::Csv, {Column::Stream, Column::Stamp, Column::EpochMs}, true, true},
        {OutputKind::Csv, {Column::Stamp, Column::EpochMs}, true, true},
        {OutputKind::Csv, {Column::Seq, Column::Stamp, Column::EpochMs, Column::Stream}, true, true},
        {OutputKind::Csv, {Column::Seq, Column::Stamp, Column::EpochMs}, false, false},
        {OutputKind::Csv, {Column::EpochMs, Column::Stamp}, true, false},
        {OutputKind::Csv, {Column::Line, Column::Stamp}, true, false},
        {OutputKind::Csv, {Column::Seq, Column::EpochMs}, true, false},
        {OutputKind::Jsonl, {Column::Seq, Column::Stamp}, true, false},
        {OutputKind::Jsonl, {Column::Seq, Column::Stamp, Column::EpochMs}, true, false},
        {OutputKind::Text, DefaultColumns(true, false), false, true},
    };
    for (const Case &c : cases) {
        RecordFormat whole(c.kind, c.columns);
        RecordFormat around(c.kind, c.columns);
        RecordFormat ownLoop(c.kind, c.columns);
        ASSERT_EQ(around.StampInPlace(c.plain), c.inPlace) << &c - cases;
        ASSERT_EQ(around.SeqStampEpochMs(c.plain), c.seqStampEpochMs) << &c - cases;
        if (!c.inPlace)
            continue;
        for (const QByteArray &stamp : {QByteArray("2050-01-03T22:14:05"), QByteArray("x"), QByteArray(40, '7')}) {
            // The seqs cross a digit more, and the epoch_ms values the kept digits: the first
            // 10^8, below it, before 1970, a part above 10^10 not the last record's, and the
            // next part.
            const std::pair<std::uint64_t, std::int64_t> rows[] = {{9, 2'524'608'000'009},
                                                                   {10, 2'524'608'000'010},
                                                                   {11, 2'524'608'000'011},
                                                                   {99, 100'000'000},
                                                                   {100, 99'999'999},
                                                                   {101, -86'400'001},
                                                                   {102, 0},
                                                                   {103, 2'524'708'000'000},
                                                                   {104, 253'402'300'799'999},
                                                                   {105, 2'529'999'999'999},
                                                                   {106, 2'530'000'000'000},
                                                                   {107, 2'530'000'000'001}};
            for (const auto &[seq, epochMs] : rows) {
                Record row;
                row.seq = seq;
                row.stream = 17;
                row.epochMs = epochMs;
                row.plainStamp = c.plain;
                const qsizetype room = around.Room(stamp.size(), 0);
                QByteArray out(room + 32, '\x5A');
                char *at = around.WriteBeforeStamp(out.data(), row);
                std::memcpy(at, stamp.constData(), static_cast<std::size_t>(stamp.size()));
                row.stamp = stamp;
                const char *end = around.WriteAfterStamp(at + stamp.size(), row);
                EXPECT_EQ(QByteArray(out.constData(), end - out.constData()), Written(whole, row))
                    << &c - cases << " " << stamp.toStdString() << " " << seq;
                EXPECT_EQ(out.mid(room), QByteArray(32, '\x5A')) << "past the room, " << &c - cases;
                if (!c.seqStampEpochMs)
                    continue;
                // The loop writes the seq after the last record's: the record before it, written
                // apart, leaves seq the next.
                QByteArray own(room + 32, '\x5A');
                ownLoop.WriteSeqBeforeStamp(own.data(), seq - 1);
                own.fill('\x5A');
                at = ownLoop.WriteNextSeqBeforeStamp(own.data());
                std::memcpy(at, stamp.constData(), static_cast<std::size_t>(stamp.size()));
                end = ownLoop.WriteEpochMsAfterStamp(at + stamp.size(), epochMs);
                EXPECT_EQ(QByteArray(own.constData(), end - own.constData()), Written(whole, row))
                    << "own loop, " << stamp.toStdString() << " " << seq;
                EXPECT_EQ(own.mid(room), QByteArray(32, '\x5A')) << "past the room, own loop";
            }
        }
    }
}

TEST(Records, JsonLinesKeysInTheColumnsOrder) {
    RecordFormat format(OutputKind::Jsonl, {Column::Stamp, Column::Seq}, "\r\n");
    EXPECT_EQ(format.Header(), QByteArray());
    EXPECT_EQ(Written(format, Row()), "{\"stamp\":\"Sat, 1 Jan \\\"50\\\"\",\"seq\":12}\r\n");
}

TEST(Records, JsonCountsTheLinesWithInvalidBytes) {
    RecordFormat format(OutputKind::Jsonl, {Column::Line});
    Record row = Row();
    const QByteArray twoBad = Bytes({0xff, 'a', 0xfe});
    row.line = twoBad;
    EXPECT_EQ(Written(format, row), "{\"line\":\"\xef\xbf\xbd"
                                    "a\xef\xbf\xbd\"}\n");
    row.line = "fine";
    Written(format, row);
    row.line = twoBad;
    Written(format, row);
    EXPECT_EQ(format.LinesReplaced(), 2u);
}

// Text of many streams: the stream's number, a blank and the stamp's text; no columns.
TEST(Records, TextOfStreams) {
    RecordFormat format(OutputKind::Text, DefaultColumns(true, false));
    EXPECT_EQ(format.Header(), QByteArray());
    EXPECT_EQ(Written(format, Row()), "17 Sat, 1 Jan \"50\"\n");
}

TEST(Records, ColumnsParsed) {
    const auto columns = ParseColumns(u"epoch_ms,seq");
    ASSERT_TRUE(std::holds_alternative<Columns>(columns));
    EXPECT_EQ(std::get<Columns>(columns), (Columns{Column::EpochMs, Column::Seq}));
    const std::pair<const char16_t *, const char *> faults[] = {
        {u"seq,Stamp",
         "'Stamp' is not a column; give column names joined by commas, each once: seq, stream, stamp, epoch_ms, line"},
        {u"seq,,stamp",
         "'' is not a column; give column names joined by commas, each once: seq, stream, stamp, epoch_ms, line"},
        {u"seq,stamp,seq", "the column seq is named twice; give column names joined by commas, each once: seq, "
                           "stream, stamp, epoch_ms, line"},
    };
    for (const auto &[text, message] : faults) {
        const auto parsed = ParseColumns(text);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(std::get<QString>(parsed), QString::fromUtf8(message));
    }
    EXPECT_EQ(DefaultColumns(false, false), (Columns{Column::Seq, Column::Stamp, Column::EpochMs}));
    EXPECT_EQ(DefaultColumns(true, true),
              (Columns{Column::Seq, Column::Stream, Column::Stamp, Column::EpochMs, Column::Line}));
}

// ---- Instants ----

TEST(StampInstant, ClockReadingCountedAsUtc) {
    const auto at = [](const char16_t *iso) { return StampFromSeconds(*ParseIsoStamp(iso)); };
    EXPECT_EQ(EpochMilliseconds(at(u"1970-01-01")), 0);
    // The instants Python's datetime gives for the same readings in UTC.
    EXPECT_EQ(EpochMilliseconds(at(u"2024-03-01T00:07:22")), 1709251642000);
    EXPECT_EQ(EpochMilliseconds(at(u"1900-01-01")), -2208988800000);
    EXPECT_EQ(EpochMilliseconds(at(u"9999-12-31T23:59:59")), 253402300799000);
    // Shown to the millisecond: a value a hair below a second counts as that second.
    EXPECT_EQ(EpochMilliseconds(std::nextafter(at(u"2024-03-01T00:07:22"), 0.0)), 1709251642000);
}

// From 1899-12-30 on the instant is worked out without splitting the day from its millisecond;
// it must stay the day's instant plus the millisecond at every edge of that way.
TEST(StampInstant, EveryValueCountsAsItsDayAndMillisecond) {
    const auto byDay = [](TDateTime value) -> std::int64_t {
        const std::optional<DisplayedDay> shown = DisplayedDayOf(value);
        if (!shown)
            return std::numeric_limits<std::int64_t>::min();
        return (std::int64_t{shown->dayNumber} - kUnixEpochDay) * kMsPerDay + shown->millisecond;
    };
    const TDateTime last = kMaxDayNumber + 1.0;
    std::vector<TDateTime> values = {0.0,
                                     -0.0,
                                     std::numeric_limits<double>::denorm_min(),
                                     0.5 / kMsPerDay,
                                     std::nextafter(0.5 / kMsPerDay, 0.0),
                                     -0.25,
                                     -1.5,
                                     -693593.0,
                                     1.0 - 0.4 / kMsPerDay,
                                     1.0 - 0.5 / kMsPerDay,
                                     std::nextafter(last, 0.0),
                                     last - 0.5 / kMsPerDay,
                                     std::nextafter(last - 0.5 / kMsPerDay, 0.0),
                                     last - 1.0 / kMsPerDay,
                                     last,
                                     std::nextafter(last, 1e9),
                                     2e7,
                                     -2e7,
                                     std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN()};
    // Stamps of every size the runs make, each with the values a hair either side of it.
    for (double value = 1.0 / 3; value < last; value = value * 1.7 + 0.123) {
        values.push_back(value);
        values.push_back(std::nextafter(value, 0.0));
        values.push_back(std::nextafter(value, 1e9));
    }
    for (const TDateTime value : values)
        EXPECT_EQ(EpochMilliseconds(value), byDay(value)) << std::hexfloat << value;
}

// ---- Streams ----

// The mixing function as documented, pinned with values worked out independently (SplitMix64's
// finaliser in Python).
TEST(Streams, SeedsOfStreams) {
    EXPECT_EQ(StreamSeed(0, 0), 0u);
    EXPECT_EQ(StreamSeed(0, 1), 269157861u);
    EXPECT_EQ(StreamSeed(42, 0), 1086936620u);
    EXPECT_EQ(StreamSeed(42, 17), 3400520712u);
    EXPECT_EQ(StreamSeed(4294967295u, 4294967295u), 4073438587u);
}

TEST(Streams, RangesRead) {
    EXPECT_EQ(std::get<StreamRange>(ParseStreamRange(u"17", 1000)), (StreamRange{17, 17}));
    EXPECT_EQ(std::get<StreamRange>(ParseStreamRange(u"0..999", 1000)), (StreamRange{0, 999}));
    const std::pair<const char16_t *, const char *> faults[] = {
        {u"1000", "1000 is out of range; give a stream K or a range A..B of the streams 0 to 999"},
        {u"5..2", "5..2 ends before it starts; give a stream K or a range A..B of the streams 0 to 999"},
        {u"3..",
         "'3..' is not a stream nor a range of streams; give a stream K or a range A..B of the streams 0 to 999"},
        {u"-1", "'-1' is not a stream nor a range of streams; give a stream K or a range A..B of the streams 0 to 999"},
        {u"1...3", "'1...3' is not a stream nor a range of streams; give a stream K or a range A..B of the streams 0 "
                   "to 999"},
    };
    for (const auto &[text, message] : faults)
        EXPECT_EQ(std::get<QString>(ParseStreamRange(text, 1000)), QString::fromUtf8(message));
}

// A stream of hand-laid stamps (whole seconds after the start), then none; one that throws
// after them when told to.
struct Laid {
    std::vector<std::int64_t> seconds;
    bool throws = false;
    std::size_t next = 0;
    bool operator()(TDateTime &stamp) {
        if (next == seconds.size()) {
            if (throws)
                throw Error(QStringLiteral("past the last date"));
            return false;
        }
        stamp = StampFromSeconds(seconds[next++]);
        return true;
    }
};

std::vector<std::pair<std::uint32_t, std::int64_t>> Merge(MergedStreams<Laid> &merged) {
    std::vector<std::pair<std::uint32_t, std::int64_t>> rows;
    for (TDateTime stamp = 0; merged.Next(stamp);)
        rows.emplace_back(merged.Current(), StampSeconds(stamp));
    return rows;
}

TEST(Streams, MergedInTimeOrderTiesByStream) {
    // Streams 5 to 7: 6 has a tie with 5 at 20 s and with 7 at 30 s; 7 ends first.
    const std::vector<std::vector<std::int64_t>> laid = {{10, 20, 40}, {20, 30, 30}, {5, 30}};
    MergedStreams<Laid> merged({5, 7}, 3, 0, [&](std::uint32_t k) { return Laid{laid[k - 5]}; });
    const std::vector<std::pair<std::uint32_t, std::int64_t>> expected = {{7, 5},  {5, 10}, {5, 20}, {6, 20},
                                                                          {6, 30}, {6, 30}, {7, 30}, {5, 40}};
    EXPECT_EQ(Merge(merged), expected);
    // Stream 7 ran dry before its 3 stamps.
    EXPECT_TRUE(merged.Ended());
}

TEST(Streams, EachStreamStopsAtItsCount) {
    const std::vector<std::int64_t> many = {1, 2, 3, 4};
    MergedStreams<Laid> merged({0, 1}, 2, 0, [&](std::uint32_t) { return Laid{many}; });
    const std::vector<std::pair<std::uint32_t, std::int64_t>> expected = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(Merge(merged), expected);
    EXPECT_FALSE(merged.Ended());
}

// Streams of every count up to a few thousand, with many equal stamps within and across them
// and some cut by the count, merge into the order of a sort by time, then stream, then place:
// whatever shape the tree of a count has.
TEST(Streams, ManyStreamsInTheOrderOfASort) {
    std::mt19937 random(7);
    for (const std::uint32_t count : {1u, 2u, 3u, 5u, 8u, 13u, 64u, 100u, 1000u, 4097u}) {
        std::vector<std::vector<std::int64_t>> laid(count);
        for (std::vector<std::int64_t> &seconds : laid) {
            seconds.resize(std::uniform_int_distribution<std::size_t>(0, 6)(random));
            for (std::int64_t &second : seconds)
                second = std::uniform_int_distribution<std::int64_t>(0, 40)(random);
            std::sort(seconds.begin(), seconds.end());
        }
        constexpr std::uint64_t kPerStream = 5;
        std::vector<std::tuple<std::int64_t, std::uint32_t, std::size_t>> sorted;
        for (std::uint32_t k = 0; k < count; ++k)
            for (std::size_t place = 0; place < std::min<std::size_t>(kPerStream, laid[k].size()); ++place)
                sorted.emplace_back(laid[k][place], k + 3, place);
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::pair<std::uint32_t, std::int64_t>> expected;
        for (const auto &[second, stream, place] : sorted)
            expected.emplace_back(stream, second);
        MergedStreams<Laid> merged({3, count + 2}, kPerStream, 0, [&](std::uint32_t k) { return Laid{laid[k - 3]}; });
        EXPECT_EQ(Merge(merged), expected) << count << " streams";
    }
}

// A stream that fails (a stamp past the last date) does so after every stamp of the others
// that comes before, which all do: the failure is thrown last.
TEST(Streams, AFailureComesAfterTheOthersStamps) {
    MergedStreams<Laid> merged({0, 1}, 10, 0, [&](std::uint32_t k) { return k == 0 ? Laid{{1}, true} : Laid{{2, 3}}; });
    TDateTime stamp = 0;
    std::vector<std::int64_t> seen;
    try {
        while (merged.Next(stamp))
            seen.push_back(StampSeconds(stamp));
        ADD_FAILURE() << "no failure";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("past the last date"));
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
}

} // namespace
