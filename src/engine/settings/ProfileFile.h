// SPDX-License-Identifier: Apache-2.0
#pragma once
// The settings file in the common INI profile format, read and written one key at a time.
// An object lives for one load or one save: the file is read once, on the first look-up, and
// later look-ups are answered from an index of that reading (or of what the object wrote
// since); a write outside a batch reads the file afresh and stores it at once.
//
// How the file is read:
// - Only a regular file (after following links) of at most the size limit is read; a
//   FIFO, a device, a folder or a larger file reads as an unreadable one: every key is
//   missing, and a write refuses it. Reading never waits.
// - "[Name]" on a line of its own starts a section; blanks around the brackets and around
//   the name do not count. Text after the closing bracket is ignored.
// - "key=value" is a key of the section above it. Blanks before the key, around the key name
//   and right after "=" do not count ("Qty = 20" reads as "20"); the value then runs to the
//   end of the line as it stands, trailing blanks included, so that "20 " stays distinct
//   from "20" for the integer reader. One pair of enclosing double quotes is removed.
// - Lines end with CR LF, LF or a lone CR (an old editor's line end); a CR is never part of
//   a value. Lines starting with ";" are comments; other lines that are neither sections nor
//   keys are kept but never match. Keys before the first section belong to no section.
// - Section and key names match case-insensitively. When a section appears twice, only
//   the first one counts (keys are looked up and added there); when a key appears twice
//   in it, the first one counts.
// - The file is UTF-8, skipping a UTF-8 byte order mark at the start. A value that is not
//   valid UTF-8 (a file from an 8-bit editor) is read byte for byte as Latin-1, so no byte
//   of it is lost or replaced. A file that starts with a UTF-16 byte order mark (a Windows
//   editor's "Unicode"), little or big endian, is UTF-16.
// - At most kMaxProfileValueLength characters of a value are returned, never half of one.
//
// How the file is written: only the bytes of the one value, key line or section that
// changes are touched; comments, blank lines, unknown keys and sections, their order, the
// file's line endings and its encoding (UTF-8, or UTF-16 with its byte order mark, down to
// a surrogate without its partner and an odd last byte) stay as they are. A new line ends
// as the line before it does; after a last line without a line end, and in a new file, as
// the file's first line does (LF when there is none). The new content replaces the file
// atomically, keeping its permissions, and only once it has been written out whole.
// Writing a value the file already holds leaves the file alone.
#include "engine/io/WholeFile.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace horalog {

namespace profile {
class ProfileText;
}

inline constexpr qsizetype kMaxProfileValueLength = 1023;
inline constexpr qint64 kMaxProfileFileSize = 16 * 1024 * 1024;

class ProfileFile {
public:
    explicit ProfileFile(QString path);
    // A file larger than maxFileSize bytes (at most kMaxProfileFileSize) is treated as
    // unreadable, and no write makes it so.
    ProfileFile(QString path, qint64 maxFileSize);
    ~ProfileFile();
    ProfileFile(ProfileFile &&) noexcept;
    ProfileFile &operator=(ProfileFile &&) noexcept;

    const QString &path() const noexcept { return path_; }

    // The value with one pair of enclosing quotes removed, or nullopt when the file,
    // the section or the key is missing (or the file cannot be read).
    std::optional<QString> ReadValue(QAnyStringView section, QAnyStringView key) const;
    // How the file was found when this object first read it (reading it now if nothing has
    // been read yet): Read, or why every key reads as missing. After a write it is Read.
    WholeFile::Status ReadStatus() const;
    QString ReadString(QAnyStringView section, QAnyStringView key, QAnyStringView defaultValue) const;

    // Replaces the value in place, adds the key after the last key of its section, or adds
    // the section at the end of the file (created on first write). A value is one line: what
    // follows its first line break is not stored. Section and key are names the program
    // chooses: without line breaks, "]" in a section name or "=" in a key name.
    // Throws FileError("Unable to write to <path>") when the file is read-only (no write
    // permission for anyone, or none for this user), its folder refuses the new file, an
    // existing file cannot be read (or is no regular file, or is past the size limit), the
    // new content would pass the size limit, or it cannot be written out whole (a full
    // disk); the file is then unchanged and no temporary file is left.
    void WriteString(QAnyStringView section, QAnyStringView key, QAnyStringView value);

    // Removes the key's line. A missing file, section or key, or a file that cannot be
    // written, is not an error: nothing happens.
    void DeleteKey(QAnyStringView section, QAnyStringView key);

    // A batch gathers writes and deletions in memory, where reads see them too, and
    // CommitBatch() stores them with one atomic replacement: a save of many keys then costs
    // one write and one sync to disk instead of one per key, and is never left half done.
    // BeginBatch() throws FileError("Unable to write to <path>") when an existing file cannot
    // be read; CommitBatch() throws it, leaving the file unchanged, where WriteString would.
    // A batch that changes nothing leaves the file alone. A batch not committed is dropped.
    void BeginBatch();
    void CommitBatch();

private:
    struct Batch;
    const profile::ProfileText *Current() const;

    QString path_;
    qint64 maxFileSize_;
    // The file as read on the first look-up (or as last written); null when there is no
    // readable file.
    mutable std::unique_ptr<profile::ProfileText> content_;
    mutable std::optional<WholeFile::Status> readStatus_; // nullopt until the file is read
    std::unique_ptr<Batch> batch_;
};

// The part of value before its first CR or LF: what a profile file can hold as one value.
QStringView FirstLine(QStringView value);

} // namespace horalog
