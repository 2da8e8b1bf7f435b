#pragma once
// The settings file in the common INI profile format, read and written one key at a time.
// Every call goes to the file itself; nothing is cached between calls.
//
// How the file is read:
// - "[Name]" on a line of its own starts a section; blanks around the brackets and around
//   the name do not count. Text after the closing bracket is ignored.
// - "key=value" is a key of the section above it. Blanks before the key, around the key name
//   and right after "=" do not count ("Qty = 20" reads as "20"); the value then runs to the
//   end of the line as it stands, trailing blanks included, so that "20 " stays distinct
//   from "20" for the integer reader. One pair of enclosing double quotes is removed.
// - Lines end with LF or CR LF. Lines starting with ";" are comments; other lines that are
//   neither sections nor keys are kept but never match. Keys before the first section
//   belong to no section. A UTF-8 byte order mark at the start is skipped.
// - Section and key names match case-insensitively. When a section appears twice, only
//   the first one counts (keys are looked up and added there); when a key appears twice
//   in it, the first one counts.
// - The file is UTF-8. A value that is not valid UTF-8 (a file from an 8-bit editor) is
//   read byte for byte as Latin-1, so no byte of it is lost or replaced.
// - At most kMaxProfileValueLength characters of a value are returned, never half of one.
// - A file larger than kMaxProfileFileSize is not a settings file: reading gives the
//   defaults and writing refuses it.
//
// How the file is written: only the bytes of the one value, key line or section that
// changes are touched; comments, blank lines, unknown keys and sections, their order and
// the file's line endings stay as they are. New lines use the file's own line ending
// (CR LF when its first line ends so, LF otherwise and for a new file). The new content
// replaces the file atomically, keeping its permissions. Writing a value the file already
// holds leaves the file alone.
#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace horalog {

inline constexpr qsizetype kMaxProfileValueLength = 1023;
inline constexpr qint64 kMaxProfileFileSize = 16 * 1024 * 1024;

class ProfileFile {
public:
    explicit ProfileFile(QString path) : path_(std::move(path)) {}

    const QString &path() const noexcept { return path_; }

    // The value with one pair of enclosing quotes removed, or nullopt when the file,
    // the section or the key is missing (or the file cannot be read).
    std::optional<QString> ReadValue(QAnyStringView section, QAnyStringView key) const;
    QString ReadString(QAnyStringView section, QAnyStringView key, QAnyStringView defaultValue) const;

    // Replaces the value in place, adds the key after the last key of its section, or adds
    // the section at the end of the file (created on first write). A value is one line: what
    // follows its first line break is not stored. Section and key are names the program
    // chooses: without line breaks, "]" in a section name or "=" in a key name.
    // Throws FileError("Unable to write to <path>") when the file is read-only (no write
    // permission for anyone, or none for this user), its folder refuses the new file, or an
    // existing file cannot be read; the file is then unchanged.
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
    struct Batch {
        std::optional<QByteArray> original; // nullopt when there is no file yet
        QByteArray bytes;
    };
    QString path_;
    std::optional<Batch> batch_;
};

// The part of value before its first CR or LF: what a profile file can hold as one value.
QStringView FirstLine(QStringView value);

} // namespace horalog
