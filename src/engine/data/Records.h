// SPDX-License-Identifier: Apache-2.0
#pragma once
// Stamps as data: the rows of a run as CSV records or JSON Lines objects, of columns picked
// from seq, stream, stamp, epoch_ms and line, and the text line of a run of many streams (its
// stream's number in front). A RecordFormat is made once for a run and writes each record
// straight into the output's buffer.
#include "engine/time/DateTime.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace horalog {

enum class OutputKind : std::uint8_t { Text, Csv, Jsonl };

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
    qsizetype RoomFor(qsizetype stampSize, qsizetype lineSize);
    // Writes the record of row at out (which has Room() bytes) and returns its end.
    char *Write(char *out, const Record &row);
    // With Jsonl: how many records had a line holding bytes that are not UTF-8, each such
    // sequence written as U+FFFD.
    std::uint64_t LinesReplaced() const { return linesReplaced_; }

private:
    OutputKind kind_;
    Columns columns_;
    QByteArray ending_;
    std::array<QByteArray, 5> keys_; // "name": of each column, by its value
    std::uint64_t linesReplaced_ = 0;
    qsizetype roomStampSize_ = -1; // the sizes room_ is for
    qsizetype roomLineSize_ = -1;
    qsizetype room_ = 0;
};

} // namespace horalog
