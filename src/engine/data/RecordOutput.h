// SPDX-License-Identifier: Apache-2.0
#pragma once
// A run's rows as records: an output for the run's loop (StampRun.h) that takes each stamp's
// line (its text without an ending) with the stamp, and writes the record of the row
// (Records.h) into the output beneath it. When lines are stamped, the bytes copied after a
// stamp are gathered until the line's end and go into its record: a record holds its line
// whole, so memory grows with the longest line.
#include "engine/data/Records.h"
#include "engine/data/StampInstant.h"
#include "engine/format/Utf8Line.h"
#include "engine/run/StampRun.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>
#include <vector>

namespace horalog {

// How a run's loop writes each record. Each form has a loop of its own, which leaves the
// others' loops as they are.
enum class RecordLoop : std::uint8_t {
    Columns,         // through the format's columns
    TextOfStreams,   // the format's kind is Text: a stream's number, a blank and the stamp, inline
    SeqStampEpochMs, // the format's SeqStampEpochMs holds: the numbers around the stamp, inline,
                     // each record's seq the one after the format's last (a format new to the run)
};

template <LineOutput Out, RecordLoop loop = RecordLoop::Columns>
class RecordOutput {
public:
    // stream: where the run keeps the number of the stream whose stamp comes next (null
    // without streams, every row then of stream 0). zone: where a run in a zone keeps what a
    // line shows of each stamp's instant, which epoch_ms then counts (InstantMilliseconds).
    // plainStamps: no stamp's text holds a comma, a double quote, a CR or an LF
    // (Utf8LineFormat::NeverHolds), so none is looked at for them. lines: the format that
    // wrote each stamp's text, whose decoding of the stamp (LastShown) epoch_ms then takes
    // rather than decoding it again; null when the text comes from elsewhere.
    RecordOutput(RecordFormat &format, Out &out, const std::uint32_t *stream = nullptr,
                 const ZoneReading *zone = nullptr, bool plainStamps = false, const Utf8LineFormat *lines = nullptr)
        : format_(format), out_(out), stream_(stream), zone_(zone),
          // Whether the lines decode is the format's to say once: LastShown points to the same
          // place after every Write.
          shown_(lines ? lines->LastShown() : nullptr), withLines_(format.Shows(Column::Line)),
          inPlace_(!withLines_ && format.StampInPlace(plainStamps)) {
        row_.plainStamp = plainStamps;
    }

    // The header, before any record; false when the output refused it.
    bool Start() {
        const QByteArray header = format_.Header();
        if (header.isEmpty())
            return true;
        char *const at = out_.Reserve(header.size());
        std::memcpy(at, header.constData(), static_cast<std::size_t>(header.size()));
        return CommitBelow(at + header.size());
    }

    char *Reserve(qsizetype room) {
        if constexpr (loop == RecordLoop::SeqStampEpochMs)
            return format_.WriteNextSeqBeforeStamp(out_.Reserve(format_.RoomFor(room, 0)));
        if (inPlace_) {
            // The record goes straight into the output, the stamp's text in its place: the
            // numbers before it are known already (the stream's was set with the stamp).
            row_.seq = seq_ + 1;
            row_.stream = stream_ ? *stream_ : 0;
            char *const at = out_.Reserve(format_.RoomFor(room, 0));
            // The text of streams is written inline: a number and a blank.
            stampStart_ = loop == RecordLoop::TextOfStreams ? RecordFormat::WriteStreamBeforeStamp(at, row_.stream)
                                                            : format_.WriteBeforeStamp(at, row_);
            return stampStart_;
        }
        if (static_cast<qsizetype>(stampText_.size()) < room) [[unlikely]]
            stampText_.resize(static_cast<std::size_t>(room));
        return stampText_.data();
    }
    // The stamp's text ends at end. Without lines the record is written at once; else it
    // waits for its line.
    bool Commit(char *end, TDateTime stamp) {
        if constexpr (loop == RecordLoop::SeqStampEpochMs) {
            return CommitBelow(format_.WriteEpochMsAfterStamp(end, Instant(stamp)));
        }
        if (inPlace_) {
            ++seq_;
            // The text of streams ends with the stamp's text: nothing after it counts the
            // instant or looks at the stamp.
            if constexpr (loop == RecordLoop::TextOfStreams)
                return CommitBelow(format_.WriteEndingAfterStamp(end));
            row_.epochMs = Instant(stamp);
            row_.stamp = QByteArrayView(stampStart_, end - stampStart_);
            return CommitBelow(format_.WriteAfterStamp(end, row_));
        }
        row_.seq = ++seq_;
        row_.stream = stream_ ? *stream_ : 0;
        row_.stamp = QByteArrayView(stampText_.data(), end - stampText_.data());
        row_.epochMs = Instant(stamp);
        pending_ = true;
        return withLines_ || WriteRow();
    }
    // The bytes of the stamped line, in pieces; the last one of a line ends with its line feed.
    // They are dropped when the records do not show the line.
    bool Copy(const char *data, qsizetype size) {
        if (!withLines_)
            return true;
        line_.append(data, size);
        if (line_.isEmpty() || line_.back() != '\n')
            return true;
        return WriteRow();
    }
    // Writes the record still waiting for a line that ended without a line feed.
    bool Finish() { return !pending_ || WriteRow(); }

private:
    // The instant of the stamp just written, from what its line showed where the line says.
    std::int64_t Instant(TDateTime stamp) const {
        return shown_ ? InstantMilliseconds(*shown_, zone_) : InstantMilliseconds(stamp, zone_);
    }
    bool CommitBelow(char *end) {
        if constexpr (StampTakingOutput<Out>)
            return out_.Commit(end, 0);
        else
            return out_.Commit(end);
    }
    bool WriteRow() {
        pending_ = false;
        if (!withLines_) {
            char *const at = out_.Reserve(format_.RoomFor(row_.stamp.size(), 0));
            return CommitBelow(format_.Write(at, row_));
        }
        QByteArrayView line(line_);
        if (line.endsWith('\n'))
            line.chop(line.endsWith("\r\n") ? 2 : 1);
        row_.line = line;
        char *const at = out_.Reserve(format_.RoomFor(row_.stamp.size(), line.size()));
        const bool taken = CommitBelow(format_.Write(at, row_));
        line_.clear();
        return taken;
    }

    RecordFormat &format_;
    Out &out_;
    const std::uint32_t *stream_;
    const ZoneReading *zone_;
    const DisplayedDay *shown_;
    std::vector<char> stampText_;
    QByteArray line_;
    Record row_;
    std::uint64_t seq_ = 0;
    bool withLines_;             // the records show the line, so each waits for it
    bool inPlace_;               // the stamp's text is written in its place in the output (StampInPlace)
    char *stampStart_ = nullptr; // in place: where the stamp's text begins
    bool pending_ = false;
};

} // namespace horalog
