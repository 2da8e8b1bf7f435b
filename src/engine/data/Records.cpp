// SPDX-License-Identifier: Apache-2.0
// Records: the output kinds, the columns and their names, and the record writers.
#include "engine/data/Records.h"

#include "engine/program/Language.h"

#include "engine/data/RecordDigits.h"
#include "engine/data/RecordFields.h"
#include "engine/format/DigitPairs.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace horalog {

namespace {

// Turns rows into output bytes, and reads or builds the column list that says what a row shows.
// The RecordFormat constructor settles kind and columns once, as a list of parts (comma and key,
// then a field) and two flags for common CSV layouts; Write, or the pair of calls around a stamp,
// then follows them straight into the caller's buffer. Block copies touch bytes past the end they
// return, so a record is written left to right into a buffer sized by Room. Digits of the next seq
// and of epoch_ms's high part are kept between records, so writing changes the object.
constexpr std::array kColumnOrder{Column::Seq, Column::Stream, Column::Stamp, Column::EpochMs, Column::Line};

// The number of decimal digits of value (1 for 0): from its bits, then one fewer below that
// power of ten.
inline int DigitCount(std::uint64_t value) {
    // 10^0 to 10^19, the powers that fit in 64 bits; the multiplication after the last one wraps,
    // but its result is never stored.
    static constexpr std::array<std::uint64_t, 20> kPowers = [] {
        std::array<std::uint64_t, 20> powers{};
        std::uint64_t power = 1;
        for (std::uint64_t &p : powers) {
            p = power;
            power *= 10;
        }
        return powers;
    }();
    // 1233 / 4096 is close to log10(2), which turns the bit count into a digit count that may be
    // one too high. 999 and 1000 both have 10 bits and an estimate of 3: 999 is below 10^3 and
    // gets 3 digits, 1000 is not and gets 4. For 0 the sum is 0, which max raises to 1.
    const int estimate = (64 - std::countl_zero(value | 1)) * 1233 >> 12;
    return std::max(1, estimate + 1 - static_cast<int>(value < kPowers[static_cast<std::size_t>(estimate)]));
}

// value, at least 10^8, in decimal as std::to_chars writes it: the digits are made in groups of
// eight that do not wait on each other, and copied whole, touching kNumberRoom bytes at out.
char *WriteLargeNumber(char *out, std::uint64_t value) {
    char digits[48] = {}; // the copy below reads 24 from where the digits begin
    // The digits end just before index 24, the lowest group last. 123456789 puts 23456789 at 16
    // and 00000001 at 8; its count of 9 starts the copy at index 15, past the leading zeros.
    WriteEightDigits(digits + 16, static_cast<std::uint32_t>(value % kGroup));
    const std::uint64_t upper = value / kGroup;
    WriteEightDigits(digits + 8, static_cast<std::uint32_t>(upper % kGroup));
    // Below 10^16 the count is at most 16, so the copy starts at index 8 or later and never reads
    // the eight bytes left unset here.
    if (upper >= kGroup)
        WriteEightDigits(digits, static_cast<std::uint32_t>(upper / kGroup));
    const int count = DigitCount(value);
    std::memcpy(out, digits + 24 - count, 24);
    return out + count;
}

// A number in decimal, as std::to_chars writes it, touching kNumberRoom bytes at out. Every
// record has two or three, of up to 20 digits.
inline char *WriteNumber(char *out, std::uint64_t value) {
    return value < kGroup ? WriteSmallNumber(out, static_cast<std::uint32_t>(value)) : WriteLargeNumber(out, value);
}

char *WriteNumber(char *out, std::int64_t value) {
    if (value < 0) {
        *out++ = '-';
        // Negated as an unsigned number, since the lowest int64 has no positive counterpart: it
        // becomes 2^63. The sign comes on top of the kNumberRoom bytes, which Room allows for.
        return WriteNumber(out, 0 - static_cast<std::uint64_t>(value));
    }
    return WriteNumber(out, static_cast<std::uint64_t>(value));
}
// Without this overload a 32-bit stream number would convert equally well to either 64-bit type,
// and the call would be ambiguous.
char *WriteNumber(char *out, std::uint32_t value) { return WriteNumber(out, std::uint64_t{value}); }

// size bytes of data at out. A stamp's text is most often 16 to 32 bytes: two copies of 16
// that overlap, without a call.
inline char *WriteShort(char *out, const char *data, qsizetype size) {
    // For 20 bytes the copies cover 0 to 15 and 4 to 19; the overlap gets the same bytes twice,
    // and nothing past size is touched.
    if (size >= 16 && size <= 32) {
        std::memcpy(out, data, 16);
        std::memcpy(out + size - 16, data + size - 16, 16);
    } else if (size > 0) { // an empty view may have no data at all
        std::memcpy(out, data, static_cast<std::size_t>(size));
    }
    return out + size;
}

// value's digits ending at kept[end], zeros in front; returns how many there are.
template <std::size_t size>
qsizetype KeepDigits(std::array<char, size> &kept, std::size_t end, std::uint64_t value) {
    // Made aside first: where the number starts in kept depends on its count, and WriteNumber
    // touches kNumberRoom bytes whatever the count.
    char digits[kNumberRoom];
    const qsizetype count = WriteNumber(digits, value) - digits;
    // The zeros give WriteNextSeq a digit to carry into: the '0' in front of 999 grows to make
    // 1000.
    std::fill(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(end), '0');
    std::memcpy(kept.data() + end - count, digits, static_cast<std::size_t>(count));
    return count;
}

char *WriteBytes(char *out, QByteArrayView bytes) {
    if (!bytes.isEmpty()) // an empty view may have no data at all
        std::memcpy(out, bytes.data(), static_cast<std::size_t>(bytes.size()));
    return out + bytes.size();
}

} // namespace

// The match is exact, case included: "CSV" or a name with blanks around it gives nullopt.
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
    // An empty text still splits into one empty name, which is no column, so a list that is
    // returned holds at least one. A comma at the end fails the same way.
    for (const QStringView name : text.split(u',')) {
        // Blanks around a name are ignored. The result keeps the order of the text, not that of
        // kColumnOrder: "stamp, seq" puts the stamp first.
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

// Up to 16 bytes go into block_, whose rest stays zero, because Write then copies all 16 and
// advances by size_ alone. The longest JSON key with its comma, for epoch_ms, takes 12.
RecordFormat::Piece::Piece(const QByteArray &bytes) : size_(bytes.size()) {
    if (size_ <= 16)
        std::copy(bytes.begin(), bytes.end(), block_.begin());
    else
        long_ = bytes;
}

RecordFormat::RecordFormat(OutputKind kind, Columns columns, QByteArrayView ending)
    : kind_(kind), columns_(std::move(columns)),
      ending_(kind == OutputKind::Csv ? QByteArray(kCsvEnding) : ending.toByteArray()) {
    const bool json = kind_ == OutputKind::Jsonl;
    // Reads the member, as the parameter has been moved from. The parts are built for Text too,
    // though its records never use them.
    for (const Column column : columns_) {
        QByteArray before = parts_.empty() ? QByteArray() : QByteArray(1, kFieldSeparator);
        if (json)
            before += '"' + ColumnName(column).toLatin1() + "\":";
        Field field = Field::Seq;
        switch (column) {
        case Column::Seq: field = Field::Seq; break;
        case Column::Stream: field = Field::Stream; break;
        case Column::EpochMs: field = Field::EpochMs; break;
        case Column::Stamp: field = json ? Field::JsonStamp : Field::CsvStamp; break;
        case Column::Line: field = json ? Field::JsonLine : Field::CsvLine; break;
        }
        if (column == Column::Stamp)
            stampPart_ = static_cast<qsizetype>(parts_.size());
        parts_.push_back(Part{Piece(before), field});
    }
    start_ = Piece(json ? "{" : "");
    end_ = Piece((json ? "}" : "") + ending_);
    // Both flags require Csv, since the inline writers they select put out bare commas and CR LF.
    // For seq, stamp, epoch_ms the stamp is part 1 of 3 and both hold; with stream after seq it is
    // part 2 of 4 and only the second does.
    seqBeforeStamp_ = kind_ == OutputKind::Csv && stampPart_ == 1 && parts_.front().field == Field::Seq;
    epochMsAfterStamp_ = kind_ == OutputKind::Csv && stampPart_ >= 0 &&
                         stampPart_ + 2 == static_cast<qsizetype>(parts_.size()) &&
                         parts_.back().field == Field::EpochMs;
    // Makes 1 the first seq, which WriteNextSeqBeforeStamp relies on because it compares nothing.
    KeepSeq(1);
    // Starting from part 1 rather than 0 keeps values below 10^10 out of the fast path, which
    // would write them with zeros in front.
    KeepEpochPart(1);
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

// Counts the bytes touched, not just those that remain: an empty start_ still takes 16, and a
// number takes its whole copy. A smaller sum would let block copies run past the buffer.
qsizetype RecordFormat::Room(qsizetype stampSize, qsizetype lineSize) const {
    if (kind_ == OutputKind::Text)
        return kNumberRoom + 1 + stampSize + end_.Room();
    qsizetype room = start_.Room() + end_.Room();
    for (const Part &part : parts_) {
        room += part.before.Room();
        switch (part.field) {
        case Field::Seq:
        case Field::Stream:
        case Field::EpochMs: room += 1 + kNumberRoom; break; // a sign, and the number's copy
        case Field::CsvStamp: room += CsvFieldRoom(stampSize); break;
        case Field::JsonStamp: room += JsonStringRoom(stampSize); break;
        case Field::CsvLine: room += CsvFieldRoom(lineSize); break;
        case Field::JsonLine: room += JsonStringRoom(lineSize); break;
        }
    }
    return room;
}

// Keeps the digits of the seq about to be written; WriteNextSeq copies them out and then advances
// them and nextSeq_ together, so the two must be set as a pair.
void RecordFormat::KeepSeq(std::uint64_t seq) {
    seqSize_ = KeepDigits(seqDigits_, kKeptEnd, seq);
    nextSeq_ = seq;
}

char *RecordFormat::WriteEpochMsOutsideKept(char *out, std::int64_t epochMs) {
    // The last part, cut short by the largest int64, is never kept: as unsigned numbers the
    // negative values would fall in it.
    const std::uint64_t part = epochMs < 0 ? 0 : static_cast<std::uint64_t>(epochMs) / kEpochPart;
    // The largest int64, 9223372036854775807, has part 922337203, and the lowest one, read as
    // unsigned, is just one above it, in that same part.
    if (part == 0 || part == std::numeric_limits<std::int64_t>::max() / kEpochPart)
        return WriteNumber(out, epochMs);
    // For 1704067200000 the part is 170: its digits are kept, and WriteEpochMs adds 40 and
    // 67200000 from the remaining 4067200000. The new base puts the value in range, so the call
    // below cannot come back here.
    KeepEpochPart(part);
    return WriteEpochMs(out, epochMs); // within the kept part now
}

void RecordFormat::KeepEpochPart(std::uint64_t part) {
    epochPartSize_ = KeepDigits(epochPartDigits_, kKeptEnd, part);
    epochBase_ = part * kEpochPart;
}

inline char *RecordFormat::WriteParts(char *out, const Record &row, const Part *first, const Part *last) {
    for (const Part *part = first; part != last; ++part) {
        out = part->before.Write(out);
        switch (part->field) {
        case Field::Seq: out = WriteSeq(out, row.seq); break;
        case Field::Stream: out = WriteNumber(out, row.stream); break;
        case Field::EpochMs: out = WriteEpochMs(out, row.epochMs); break;
        case Field::CsvStamp:
            // A plain stamp needs no quoting, so its bytes are copied as they are; any other goes
            // through the CSV field writer.
            out = row.plainStamp ? WriteShort(out, row.stamp.data(), row.stamp.size()) : WriteCsvField(out, row.stamp);
            break;
        case Field::JsonStamp: out = WriteJsonString(out, row.stamp); break;
        case Field::CsvLine: out = WriteCsvField(out, row.line); break;
        case Field::JsonLine: {
            std::uint64_t replaced = 0;
            out = WriteJsonString(out, row.line, &replaced);
            // Counts lines, not sequences: a line with three replacements adds 1.
            linesReplaced_ += replaced > 0 ? 1 : 0;
            break;
        }
        }
    }
    return out;
}

char *RecordFormat::Write(char *out, const Record &row) {
    if (kind_ == OutputKind::Text) {
        out = WriteNumber(out, row.stream);
        *out++ = ' ';
        out = WriteBytes(out, row.stamp);
        return end_.Write(out);
    }
    out = start_.Write(out);
    out = WriteParts(out, row, parts_.data(), parts_.data() + parts_.size());
    return end_.Write(out);
}

bool RecordFormat::SeqStampEpochMs(bool plainStamps) const {
    return plainStamps && seqBeforeStamp_ && epochMsAfterStamp_ && parts_.size() == 3;
}

// Must hold before the stamp is written in its place: it rules out a CSV without a stamp, whose
// stampPart_ of -1 would index outside parts_. With the stamp first there is nothing to check
// before it, and the answer is true.
bool RecordFormat::StampInPlace(bool plainStamps) const {
    if (kind_ == OutputKind::Text)
        return true;
    if (kind_ != OutputKind::Csv || !plainStamps || stampPart_ < 0)
        return false;
    return std::all_of(parts_.begin(), parts_.begin() + stampPart_,
                       [](const Part &part) { return part.field == Field::Seq || part.field == Field::Stream; });
}

char *RecordFormat::WriteLargeStreamBeforeStamp(char *out, std::uint32_t stream) {
    out = WriteNumber(out, stream);
    *out = ' ';
    return out + 1;
}

char *RecordFormat::WriteBeforeStampParts(char *out, const Record &row) {
    if (kind_ == OutputKind::Text)
        return WriteStreamBeforeStamp(out, row.stream);
    out = start_.Write(out);
    out = WriteParts(out, row, parts_.data(), parts_.data() + stampPart_);
    // WriteParts stopped short of the stamp's part, so its comma is written here. The copy touches
    // 16 bytes from out, so the stamp's text has to be written after this call, not before.
    return parts_[static_cast<std::size_t>(stampPart_)].before.Write(out);
}

char *RecordFormat::WriteAfterStampParts(char *out, const Record &row) {
    if (kind_ != OutputKind::Text)
        out = WriteParts(out, row, parts_.data() + stampPart_ + 1, parts_.data() + parts_.size());
    return end_.Write(out);
}

} // namespace horalog
