// SPDX-License-Identifier: Apache-2.0
#pragma once
// Stamps as data: the rows of a run as CSV records or JSON Lines objects, of columns picked
// from seq, stream, stamp, epoch_ms and line, and the text line of a run of many streams (its
// stream's number in front). A RecordFormat is made once for a run and writes each record
// straight into the output's buffer.
#include "engine/data/RecordDigits.h"
#include "engine/format/DigitPairs.h"
#include "engine/time/DateTime.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <variant>
#include <vector>

namespace horalog {

enum class OutputKind : std::uint8_t { Text, Csv, Jsonl };

// What joins a record's fields, and what ends every CSV record whatever the run's ending.
inline constexpr char kFieldSeparator = ',';
inline constexpr char kCsvEnding[] = "\r\n";

// "text", "csv", "jsonl"; nullopt for any other name.
std::optional<OutputKind> OutputNamed(QStringView name);
// The names, for messages and help: "text, csv or jsonl".
QString OutputNameList();

enum class Column : std::uint8_t {
    Seq,     // 1, 2, ... in output order
    Stream,  // the stream's number, with many streams
    Stamp,   // the stamp as the run's format renders it
    EpochMs, // the instant, in milliseconds since 1970-01-01 00:00 UTC (StampInstant.h)
    Line,    // the stamped line without its ending, when lines are stamped
};
using Columns = std::vector<Column>;

QStringView ColumnName(Column column);
// Every column's name in the order of DefaultColumns, for messages: "seq, stream, ...".
QString ColumnNameList();
// The columns of a list of names joined by commas, each named once; else the one-line fault.
std::variant<Columns, QString> ParseColumns(QStringView text);
// What a run shows when no list is given: seq, stream (with streams), stamp, epoch_ms, line
// (when lines are stamped).
Columns DefaultColumns(bool streams, bool lines);

// One row: what a record may show.
struct Record {
    std::uint64_t seq = 0;
    std::uint32_t stream = 0;
    QByteArrayView stamp;    // the stamp's text, UTF-8
    bool plainStamp = false; // the stamp holds no comma, double quote, CR or LF (known, not looked for)
    std::int64_t epochMs = 0;
    QByteArrayView line; // the stamped line's bytes, without its ending
};

class RecordFormat {
public:
    // kind Text writes "stream stamp" and the ending (the columns are not used); Csv writes
    // RFC 4180 records, fields joined by commas, each record ending with CR LF whatever
    // ending says; Jsonl one object a line, its keys in the columns' order, then ending.
    RecordFormat(OutputKind kind, Columns columns, QByteArrayView ending = "\n");

    OutputKind Kind() const { return kind_; }
    const Columns &ColumnsShown() const { return columns_; }
    bool Shows(Column column) const;
    // What comes before the first record: the CSV header row (the columns' names); nothing
    // for the others.
    QByteArray Header() const;
    // The most bytes Write writes for a stamp and a line of these sizes.
    qsizetype Room(qsizetype stampSize, qsizetype lineSize) const;
    // The same, kept for the sizes asked last: most records of a run have stamps of one size.
    qsizetype RoomFor(qsizetype stampSize, qsizetype lineSize) {
        if (stampSize != roomStampSize_ || lineSize != roomLineSize_) [[unlikely]] {
            room_ = Room(stampSize, lineSize);
            roomStampSize_ = stampSize;
            roomLineSize_ = lineSize;
        }
        return room_;
    }
    // Writes the record of row at out (which has Room() bytes) and returns its end. A run's
    // records come one after another: a seq one more than the last record's and an epoch_ms
    // in the same 10^10 milliseconds (about 115 days) as the last one's are written from the
    // digits kept from that record.
    char *Write(char *out, const Record &row);
    // Whether a stamp's text may be written in its place in the record (WriteBeforeStamp, the
    // text, then WriteAfterStamp) instead of being copied there by Write, which saves reading
    // back bytes just written: the kind is Text, or Csv with plainStamps (no stamp needs
    // quotes) and only seq and stream, known before the stamp is made, before it. Always false
    // for Jsonl, whose stamps are escaped.
    bool StampInPlace(bool plainStamps) const;
    // Whether the records are CSV of seq, stamp and epoch_ms, as by default, with plainStamps:
    // then each may be written around its stamp by WriteSeqBeforeStamp and
    // WriteEpochMsAfterStamp alone, which the run's loop calls without asking the columns.
    bool SeqStampEpochMs(bool plainStamps) const;
    // The record's bytes before the stamp's text at out (which has Room() bytes): where the
    // text goes. The CSV's own columns (seq, then the stamp) are written inline in the run's
    // loop, the others through the parts.
    char *WriteBeforeStamp(char *out, const Record &row) {
        if (seqBeforeStamp_) [[likely]]
            return WriteSeqBeforeStamp(out, row.seq);
        return WriteBeforeStampParts(out, row);
    }
    // The record's bytes after the stamp's text, which ends at out; returns the record's end.
    // epoch_ms alone after the stamp, as by default, is written inline.
    char *WriteAfterStamp(char *out, const Record &row) {
        if (epochMsAfterStamp_) [[likely]]
            return WriteEpochMsAfterStamp(out, row.epochMs);
        return WriteAfterStampParts(out, row);
    }
    // The CSV record's bytes before the stamp when seq alone comes before it: the seq and the
    // comma.
    char *WriteSeqBeforeStamp(char *out, std::uint64_t seq) {
        out = WriteSeq(out, seq);
        *out = kFieldSeparator;
        return out + 1;
    }
    // The same for the seq after the last one written (1 for the first record).
    char *WriteNextSeqBeforeStamp(char *out) {
        out = WriteNextSeq(out);
        *out = kFieldSeparator;
        return out + 1;
    }
    // The CSV record's bytes after the stamp, which ends at out, when epoch_ms alone comes
    // after it: the comma, epoch_ms and the record's end; returns the record's end.
    char *WriteEpochMsAfterStamp(char *out, std::int64_t epochMs) {
        *out = kFieldSeparator;
        out = WriteEpochMs(out + 1, epochMs);
        std::memcpy(out, kCsvEnding, 2);
        return out + 2;
    }
    // The same for the text of streams (kind Text), inline: the stream's number and a blank
    // before, the ending after.
    static char *WriteStreamBeforeStamp(char *out, std::uint32_t stream) {
        if (stream >= kGroup) [[unlikely]]
            return WriteLargeStreamBeforeStamp(out, stream);
        out = WriteSmallNumber(out, stream);
        *out = ' ';
        return out + 1;
    }
    char *WriteEndingAfterStamp(char *out) const { return end_.Write(out); }
    // With Jsonl: how many records had a line holding bytes that are not UTF-8, each such
    // sequence written as U+FFFD.
    std::uint64_t LinesReplaced() const { return linesReplaced_; }

private:
    // What a record writes for a column, the kind's choice made once.
    enum class Field : std::uint8_t { Seq, Stream, EpochMs, CsvStamp, JsonStamp, CsvLine, JsonLine };
    // Bytes written in whole blocks of 16, without a call: a column's comma and key, the
    // record's start and end.
    class Piece {
    public:
        Piece() = default;
        explicit Piece(const QByteArray &bytes);
        // The bytes a Write touches.
        qsizetype Room() const { return std::max<qsizetype>(16, size_); }
        char *Write(char *out) const {
            if (size_ <= 16) [[likely]]
                std::memcpy(out, block_.data(), 16);
            else
                std::memcpy(out, long_.constData(), static_cast<std::size_t>(size_));
            return out + size_;
        }

    private:
        std::array<char, 16> block_{}; // the bytes, when they fit
        QByteArray long_;              // the bytes, when they do not (a long ending)
        qsizetype size_ = 0;
    };
    struct Part {
        Piece before; // the comma and the key
        Field field;
    };

    static char *WriteLargeStreamBeforeStamp(char *out, std::uint32_t stream);
    // The parts [first, last) with their commas and keys.
    char *WriteParts(char *out, const Record &row, const Part *first, const Part *last);
    char *WriteBeforeStampParts(char *out, const Record &row);
    char *WriteAfterStampParts(char *out, const Record &row);
    char *WriteSeq(char *out, std::uint64_t seq) {
        // 0 is never kept: it is what the seq after the largest would wrongly take.
        if (seq != nextSeq_ || seq == 0) [[unlikely]]
            KeepSeq(seq);
        return WriteNextSeq(out);
    }
    char *WriteNextSeq(char *out) {
        char *const end = seqDigits_.data() + kKeptEnd;
        std::memcpy(out, end - seqSize_, kNumberRoom);
        const qsizetype size = seqSize_;
        // The digits of the next seq are made now, a record before they are read: read at once,
        // the bytes just stored one at a time would hold up the wide copy above.
        char *digit = end - 1;
        for (; *digit == '9'; --digit) // the nines at the end become zeros, and the digit before
            *digit = '0';              // them grows (a zero in front of the number, when all are)
        ++*digit;
        seqSize_ = std::max<qsizetype>(seqSize_, end - digit);
        ++nextSeq_;
        return out + size;
    }
    // epoch_ms is written as its part above 10^10 milliseconds (about 115 days), whose digits
    // are kept, and the ten digits below: the kept part changes so seldom that its test is
    // always guessed right, where one of 10^8 (about 28 hours) was wrong on a run's every few
    // records.
    static constexpr std::uint64_t kEpochPart = 100 * kGroup;
    char *WriteEpochMs(char *out, std::int64_t epochMs) {
        // What lies below the kept part or above it goes the long way; so does every value below
        // 10^10 (before 1970-04-26 17:46:40, and negative), as the kept part is never 0.
        const std::uint64_t low = static_cast<std::uint64_t>(epochMs) - epochBase_;
        if (low >= kEpochPart) [[unlikely]]
            return WriteEpochMsOutsideKept(out, epochMs);
        char *const end = epochPartDigits_.data() + kKeptEnd;
        std::memcpy(out, end - epochPartSize_, 16); // below 10^9: nine digits at most
        out += epochPartSize_;
        const auto pair = static_cast<std::uint32_t>(low / kGroup);
        std::memcpy(out, kDigitPairs.data() + 2 * pair, 2);
        WriteEightDigits(out + 2, static_cast<std::uint32_t>(low - pair * kGroup));
        return out + 10;
    }
    // The digits kept of a seq that does not follow the last one's, and of an epoch_ms outside
    // the kept part: out of the way of the records that need neither.
    [[gnu::cold]] void KeepSeq(std::uint64_t seq);
    [[gnu::cold]] char *WriteEpochMsOutsideKept(char *out, std::int64_t epochMs);
    void KeepEpochPart(std::uint64_t part);

    OutputKind kind_;
    Columns columns_;
    QByteArray ending_;
    std::vector<Part> parts_;
    qsizetype stampPart_ = -1; // the stamp's part, -1 when it is not shown
    Piece start_;              // "{" for JSON Lines
    Piece end_;                // "}" and the ending, or the ending
    // The columns of most runs around a stamp in its place: seq alone before it (CSV), and
    // epoch_ms alone after it.
    bool seqBeforeStamp_ = false;
    bool epochMsAfterStamp_ = false;
    // The seq after the last one written, as digits ending at seqDigits_[kKeptEnd], zeros in
    // front.
    static constexpr std::size_t kKeptEnd = 24;
    std::uint64_t nextSeq_ = 0;
    std::array<char, 2 * kKeptEnd> seqDigits_{};
    qsizetype seqSize_ = 1;
    // The milliseconds of the kept part of epoch_ms above 10^10 (at least one 10^10), and the
    // part's digits ending at epochPartDigits_[kKeptEnd], zeros in front.
    std::uint64_t epochBase_ = 0;
    std::array<char, 2 * kKeptEnd> epochPartDigits_{};
    qsizetype epochPartSize_ = 0;
    std::uint64_t linesReplaced_ = 0;
    qsizetype roomStampSize_ = -1; // the sizes room_ is for
    qsizetype roomLineSize_ = -1;
    qsizetype room_ = 0;
};

} // namespace horalog
