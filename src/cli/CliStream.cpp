// SPDX-License-Identifier: Apache-2.0
// The stream of a run of horalog-cli: the buffered writer of its lines, the reader of the lines
// it stamps, and the stamps made into them.
#include "cli/CliStream.h"

#include "cli/CliData.h"
#include "engine/program/Errors.h"
#include "engine/run/RhythmRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace horalog::cli {

// Carries a run's output and input through file descriptors. StreamRun picks records, stamped
// input lines or plain stamps, and the chosen maker fills a LineWriter, taking input through an
// FdReader where it needs lines. The writer gathers bytes in its buffer and hands them to
// WriteFully, which repeats interrupted and short writes. The first failure of a reader or writer
// is kept in its failure_ and stops its later reads or writes. After a failed write, a regular
// file is cut back to its last whole line or CSV record.
int WriteFully(int fd, const char *data, qsizetype size, qsizetype *done) {
    qsizetype written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, static_cast<std::size_t>(size - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        written += n;
    }
    if (done)
        *done = written;
    return written < size ? errno : 0;
}

LineWriter::LineWriter(int fd, qsizetype capacity, RecordEnds ends)
    : fd_(fd), capacity_(capacity), buffer_(std::make_unique<char[]>(static_cast<std::size_t>(capacity))), ends_(ends) {
}

void LineWriter::MakeRoom(qsizetype room) {
    // Flushing empties the buffer first, so replacing it below loses no pending bytes.
    Flush();
    if (capacity_ < room) {
        // A line longer than the buffer (very long texts): the buffer grows to hold it.
        capacity_ = room;
        buffer_ = std::make_unique<char[]>(static_cast<std::size_t>(capacity_));
    }
}

bool LineWriter::Copy(const char *data, qsizetype size) {
    while (failure_ == 0 && size > 0) {
        // Data longer than the free space goes in pieces: with capacity 8 and 6 bytes used, 5 new
        // bytes are copied as 2, then a flush, then 3.
        if (used_ == capacity_)
            Flush();
        const qsizetype piece = std::min(size, capacity_ - used_);
        std::memcpy(buffer_.get() + used_, data, static_cast<std::size_t>(piece));
        used_ += piece;
        data += piece;
        size -= piece;
    }
    // After a failure nothing more can be written, so the buffered bytes are dropped and the
    // buffer stays usable for callers that go on.
    if (failure_ != 0)
        used_ = 0;
    return failure_ == 0;
}

bool LineWriter::Flush() {
    if (failure_ != 0)
        return false;
    const qsizetype size = used_;
    // Cleared before the write, so that bytes of a failed write are not sent a second time.
    used_ = 0;
    return WriteAll(buffer_.get(), size);
}

bool LineWriter::WriteAll(const char *data, qsizetype size) {
    qsizetype written = 0;
    failure_ = WriteFully(fd_, data, size, &written);
    if (ends_ == RecordEnds::CsvRecords) {
        // Each write is of whole records, as they are committed: only a failed one is cut.
        if (failure_ != 0)
            CutPartialLine(data + written - CsvRecordsEnd(data, written));
        return failure_ == 0;
    }
    const auto *feed = static_cast<const char *>(::memrchr(data, '\n', static_cast<std::size_t>(written)));
    // A flush may end inside a line, so sinceLineEnd_ carries the length already written of the
    // unfinished one. With 5 carried, writing "abc" gives 8; writing "ab\ncd" gives 2, counted
    // from the newline alone.
    const qsizetype partial = feed ? data + written - (feed + 1) : sinceLineEnd_ + written;
    if (failure_ == 0) {
        sinceLineEnd_ = partial;
        return true;
    }
    CutPartialLine(partial);
    return false;
}

const char *LineWriter::CsvRecordsEnd(const char *data, qsizetype size) {
    // The bytes start at a record's start, outside any quoted field; a quote inside a field
    // is doubled, so each quote opens or closes one.
    const char *end = data;
    // A newline in a quoted field does not end a record. For the 9 bytes a,"x\ny"\nb the newline
    // at index 4 is skipped and the one at 7 counts, so the end is at 8 and one byte is left over.
    // A doubled quote flips the flag twice and changes nothing.
    bool inQuotes = false;
    for (const char *at = data; at < data + size; ++at) {
        if (*at == '"')
            inQuotes = !inQuotes;
        else if (*at == '\n' && !inQuotes)
            end = at + 1;
    }
    return end;
}

void LineWriter::CutPartialLine(qsizetype partial) const {
    // Only a regular file can take bytes back; a pipe's reader has them already.
    struct stat status {};
    if (partial <= 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    // ftruncate leaves the file offset where it was, so it is moved back too; otherwise a later
    // write through this descriptor could leave a gap. A failed lseek gives -1, which is below
    // partial and skips the cut.
    if (end >= partial && ::ftruncate(fd_, end - partial) == 0)
        ::lseek(fd_, end - partial, SEEK_SET);
}

bool FdReader::Ready() const {
    // A timeout of 0 makes poll a mere question that never waits. End of input also counts as
    // ready, since a read then returns at once.
    pollfd input{fd_, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&input, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

qsizetype FdReader::Read(char *buffer, qsizetype size) {
    if (failure_ != 0)
        return 0;
    // When the next read would have to wait, the lines made so far are sent first, so that whoever
    // feeds the input sees their answers before typing or sending more.
    if (flushWhenIdle_ && !Ready())
        flushWhenIdle_->Flush();
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, static_cast<std::size_t>(size));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            // The 0 returned here looks like the end of input; failure_ is what tells the two
            // apart.
            failure_ = errno;
            return 0;
        }
    }
}

namespace {

// The run's line, compiled, with ending after each stamp.
void CompileLines(std::optional<Utf8LineFormat> &lines, const StampRun &run, QStringView ending) {
    // A strftime pattern, when the run has one, takes precedence over run.format.
    if (run.strftime)
        lines.emplace(*run.strftime, CurrentFormatSettings(), ending);
    else
        lines.emplace(run.format, CurrentFormatSettings(), ending);
}

} // namespace

ScheduledRunResult StreamStampedLines(const StampRun &run, FdReader &in, std::uint64_t lineCount, RandomSource &random,
                                      LineWriter &out, TDateTime &stamp) {
    std::optional<Utf8LineFormat> lines;
    // The separator takes the place of a line ending here, as the stamp shares its line with the
    // input's text.
    CompileLines(lines, run, run.separator);
    const std::optional<ZonedRun> zoned = ZonedRunOf(run, run.schedule ? run.schedule->until : std::nullopt);
    // Points into run, and is null when the run has no schedule; run must therefore outlive the
    // call below.
    const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
    return StampRhythmLines(run.inputs, schedule, run.rhythm, *lines, lineCount, in, stamp, random, out,
                            zoned ? &*zoned : nullptr);
}

ScheduledRunResult StreamStamps(const StampRun &run, RandomSource &random, LineWriter &out, TDateTime &stamp) {
    std::optional<Utf8LineFormat> lines;
    // Each stamp is a line of its own, so the line ending is compiled into the format rather than
    // written separately.
    CompileLines(lines, run, run.crlf ? u"\r\n" : u"\n");
    const std::optional<ZonedRun> zoned = ZonedRunOf(run, run.schedule ? run.schedule->until : std::nullopt);
    const Schedule *schedule = run.schedule ? &*run.schedule : nullptr;
    return MakeRhythmStamps(run.inputs, schedule, run.rhythm, *lines, run.count, stamp, random, out,
                            zoned ? &*zoned : nullptr);
}

StreamedRun StreamRun(const StampRun &run, std::uint32_t seed, FdReader &in, LineWriter &out, TDateTime &stamp) {
    StreamedRun streamed;
    RandomSource random(seed);
    try {
        // Tested first: a run with streams or an output other than text goes to StreamRecords even
        // if stampFile is set. That call gets the seed itself, not the generator made above.
        if (run.output != OutputKind::Text || run.streams > 0) {
            const RecordsResult records = StreamRecords(run, seed, in, out, stamp);
            streamed.made = records.made;
            streamed.linesReplaced = records.linesReplaced;
        } else if (run.stampFile) {
            streamed.made = StreamStampedLines(run, in, run.count, random, out, stamp);
        } else {
            streamed.made = StreamStamps(run, random, out, stamp);
        }
    } catch (const Error &e) {
        // The throw skips the assignment to made, which keeps its default value; stopped alone
        // carries the outcome, while stamp keeps what the maker last put in it.
        streamed.stopped = WithFullStop(e.message());
    }
    return streamed;
}

} // namespace horalog::cli
