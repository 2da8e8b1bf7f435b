// SPDX-License-Identifier: Apache-2.0
// Records: the output kinds, the columns and their names, and the record writers.
#include "engine/data/Records.h"

#include "engine/program/Language.h"

#include "engine/data/RecordFields.h"
#include "engine/format/DigitPairs.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace horalog {

namespace {

constexpr std::array kColumnOrder{Column::Seq, Column::Stream, Column::Stamp, Column::EpochMs, Column::Line};
// The room of a 64-bit number: its 20 digits, and the 4 bytes more that WriteNumber's copy
// touches.
constexpr qsizetype kNumberRoom = 24;

// value, below 10^8, as eight digits.
inline void WriteEightDigits(char *out, std::uint32_t value) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    std::memcpy(out, kDigitPairs.data() + 2 * (high / 100), 2);
    std::memcpy(out + 2, kDigitPairs.data() + 2 * (high % 100), 2);
    std::memcpy(out + 4, kDigitPairs.data() + 2 * (low / 100), 2);
    std::memcpy(out + 6, kDigitPairs.data() + 2 * (low % 100), 2);
}

// A number in decimal, as std::to_chars writes it. Every record has two or three, of up to 20
// digits: the digits are made in groups of eight that do not wait on each other, and copied
// whole: a number touches kNumberRoom bytes at out.
char *WriteNumber(char *out, std::uint64_t value) {
    char digits[48] = {}; // the copy below reads 24 from where the digits begin
    constexpr std::uint64_t kGroup = 100000000;
    WriteEightDigits(digits + 16, static_cast<std::uint32_t>(value % kGroup));
    // The groups above are made only for a number that has them (a column's numbers are alike).
    if (const std::uint64_t upper = value / kGroup; upper != 0) {
        WriteEightDigits(digits + 8, static_cast<std::uint32_t>(upper % kGroup));
        if (upper >= kGroup)
            WriteEightDigits(digits, static_cast<std::uint32_t>(upper / kGroup));
    }
    static constexpr std::array<std::uint64_t, 20> kPowers = [] {
        std::array<std::uint64_t, 20> powers{};
        std::uint64_t power = 1;
        for (std::uint64_t &p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    // The digits of value: from its bits, then one fewer below that power of ten.
    const int estimate = (64 - std::countl_zero(value | 1)) * 1233 >> 12;
    const int count = std::max(1, estimate + 1 - static_cast<int>(value < kPowers[static_cast<std::size_t>(estimate)]));
    std::memcpy(out, digits + 24 - count, 24);
    return out + count;
}

char *WriteNumber(char *out, std::int64_t value) {
    if (value < 0) {
        *out++ = '-';
        return WriteNumber(out, 0 - static_cast<std::uint64_t>(value));
    }
    return WriteNumber(out, static_cast<std::uint64_t>(value));
}
char *WriteNumber(char *out, std::uint32_t value) { return WriteNumber(out, std::uint64_t{value}); }

char *WriteBytes(char *out, QByteArrayView bytes) {
    if (!bytes.isEmpty()) // an empty view may have no data at all
        std::memcpy(out, bytes.data(), static_cast<std::size_t>(bytes.size()));
    return out + bytes.size();
}

} // namespace

std::optional<OutputKind> OutputNamed(QStringView name) {
    if (name == u"text")
        return OutputKind::Text;
    if (name == u"csv")
        return OutputKind::Csv;
    if (name == u"jsonl")
        return OutputKind::Jsonl;
    return std::nullopt;
}

QString OutputNameList() { return translate("Records", "text, csv or jsonl"); }

QStringView ColumnName(Column column) {
    switch (column) {
    case Column::Seq: return u"seq";
    case Column::Stream: return u"stream";
    case Column::Stamp: return u"stamp";
    case Column::EpochMs: return u"epoch_ms";
    case Column::Line: return u"line";
    }
    return {};
}

QString ColumnNameList() {
    QStringList names;
    for (const Column column : kColumnOrder)
        names << ColumnName(column).toString();
    return names.join(QStringLiteral(", "));
}

std::variant<Columns, QString> ParseColumns(QStringView text) {
    const QString accepted =
        translate("Records", "give column names joined by commas, each once: %1").arg(ColumnNameList());
    Columns columns;
    for (const QStringView name : text.split(u',')) {
        const auto *found = std::find_if(kColumnOrder.begin(), kColumnOrder.end(),
                                         [&](Column column) { return ColumnName(column) == name.trimmed(); });
        if (found == kColumnOrder.end())
            return translate("Records", "'%1' is not a column; %2").arg(name.toString(), accepted);
        if (std::find(columns.begin(), columns.end(), *found) != columns.end())
            return translate("Records", "the column %1 is named twice; %2").arg(name.trimmed().toString(), accepted);
        columns.push_back(*found);
    }
    return columns;
}

Columns DefaultColumns(bool streams, bool lines) {
    Columns columns;
    for (const Column column : kColumnOrder)
        if ((column != Column::Stream || streams) && (column != Column::Line || lines))
            columns.push_back(column);
    return columns;
}

RecordFormat::RecordFormat(OutputKind kind, Columns columns, QByteArrayView ending)
    : kind_(kind), columns_(std::move(columns)), ending_(kind == OutputKind::Csv ? "\r\n" : ending.toByteArray()) {
    for (const Column column : kColumnOrder)
        keys_[static_cast<std::size_t>(column)] = '"' + ColumnName(column).toLatin1() + "\":";
}

bool RecordFormat::Shows(Column column) const {
    return std::find(columns_.begin(), columns_.end(), column) != columns_.end();
}

QByteArray RecordFormat::Header() const {
    if (kind_ != OutputKind::Csv)
        return {};
    QByteArray header;
    for (const Column column : columns_) {
        if (!header.isEmpty())
            header += ',';
        header += ColumnName(column).toLatin1();
    }
    return header + ending_;
}

qsizetype RecordFormat::Room(qsizetype stampSize, qsizetype lineSize) const {
    if (kind_ == OutputKind::Text)
        return kNumberRoom + 1 + stampSize + ending_.size();
    qsizetype room = 2 + ending_.size(); // the braces, or nothing, and the ending
    for (const Column column : columns_) {
        room += 14; // a key, its quotes and colon, or a comma
        if (column == Column::Stamp)
            room += kind_ == OutputKind::Csv ? CsvFieldRoom(stampSize) : JsonStringRoom(stampSize);
        else if (column == Column::Line)
            room += kind_ == OutputKind::Csv ? CsvFieldRoom(lineSize) : JsonStringRoom(lineSize);
        else
            room += kNumberRoom;
    }
    return room;
}

qsizetype RecordFormat::RoomFor(qsizetype stampSize, qsizetype lineSize) {
    if (stampSize != roomStampSize_ || lineSize != roomLineSize_) [[unlikely]] {
        room_ = Room(stampSize, lineSize);
        roomStampSize_ = stampSize;
        roomLineSize_ = lineSize;
    }
    return room_;
}

char *RecordFormat::Write(char *out, const Record &row) {
    if (kind_ == OutputKind::Text) {
        out = WriteNumber(out, row.stream);
        *out++ = ' ';
        out = WriteBytes(out, row.stamp);
        return WriteBytes(out, ending_);
    }
    const bool json = kind_ == OutputKind::Jsonl;
    if (json)
        *out++ = '{';
    bool first = true;
    for (const Column column : columns_) {
        if (!first)
            *out++ = ',';
        first = false;
        if (json)
            out = WriteBytes(out, keys_[static_cast<std::size_t>(column)]);
        switch (column) {
        case Column::Seq: out = WriteNumber(out, row.seq); break;
        case Column::Stream: out = WriteNumber(out, row.stream); break;
        case Column::EpochMs: out = WriteNumber(out, row.epochMs); break;
        case Column::Stamp:
            out = json             ? WriteJsonString(out, row.stamp)
                  : row.plainStamp ? WriteBytes(out, row.stamp)
                                   : WriteCsvField(out, row.stamp);
            break;
        case Column::Line:
            if (json) {
                std::uint64_t replaced = 0;
                out = WriteJsonString(out, row.line, &replaced);
                linesReplaced_ += replaced > 0 ? 1 : 0;
            } else {
                out = WriteCsvField(out, row.line);
            }
            break;
        }
    }
    if (json)
        *out++ = '}';
    return WriteBytes(out, ending_);
}

} // namespace horalog
