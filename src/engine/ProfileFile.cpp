// Reads and writes single keys of an INI profile file, leaving every other byte of it alone.
#include "engine/ProfileFile.h"

#include "engine/Errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QUtf8StringView>

#include <algorithm>

namespace horalog {
namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView SkipBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    return text.sliced(begin);
}

QByteArrayView Trimmed(QByteArrayView text) {
    text = SkipBlanks(text);
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.first(end);
}

bool SameName(QByteArrayView inFile, QAnyStringView name) {
    return QAnyStringView::compare(QUtf8StringView(inFile.data(), inFile.size()), name, Qt::CaseInsensitive) == 0;
}

qsizetype BodyStart(QByteArrayView bytes) { return bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0; }

// Where a key is, or where it would go, found in one pass over the lines.
struct Position {
    QByteArray eol = "\n";
    bool sectionFound = false;
    qsizetype insertAt = 0; // after the section's last key line, or after its header
    bool insertAfterOpenLine = false; // the line before insertAt has no line break
    bool keyFound = false;
    qsizetype lineBegin = 0; // the key's line, with its line break
    qsizetype lineNext = 0;
    qsizetype valueBegin = 0; // the value as written, without the line break
    qsizetype valueEnd = 0;
};

Position Locate(QByteArrayView bytes, QAnyStringView section, QAnyStringView key) {
    Position found;
    const qsizetype firstFeed = bytes.indexOf('\n');
    if (firstFeed > 0 && bytes[firstFeed - 1] == '\r')
        found.eol = "\r\n";

    bool inSection = false;
    qsizetype pos = BodyStart(bytes);
    while (pos < bytes.size()) {
        const qsizetype feed = bytes.indexOf('\n', pos);
        const bool open = feed < 0;
        const qsizetype next = open ? bytes.size() : feed + 1;
        qsizetype end = open ? bytes.size() : feed;
        if (!open && end > pos && bytes[end - 1] == '\r')
            --end;
        const QByteArrayView line = SkipBlanks(bytes.sliced(pos, end - pos));

        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            if (close > 0) {
                if (inSection)
                    break; // the first section of that name is the only one that counts
                if (SameName(Trimmed(line.sliced(1, close - 1)), section)) {
                    inSection = found.sectionFound = true;
                    found.insertAt = next;
                    found.insertAfterOpenLine = open;
                }
            }
        } else if (inSection && !line.startsWith(';')) {
            const qsizetype equals = line.indexOf('=');
            const QByteArrayView name = equals < 0 ? QByteArrayView() : Trimmed(line.first(equals));
            if (!name.isEmpty()) {
                if (SameName(name, key)) {
                    found.keyFound = true;
                    found.lineBegin = pos;
                    found.lineNext = next;
                    found.valueEnd = end;
                    found.valueBegin = end - SkipBlanks(line.sliced(equals + 1)).size();
                    break;
                }
                found.insertAt = next;
                found.insertAfterOpenLine = open;
            }
        }
        pos = next;
    }
    return found;
}

bool LastLineIsBlank(QByteArrayView body) {
    qsizetype end = body.size();
    if (body.endsWith('\n')) {
        --end;
        if (end > 0 && body[end - 1] == '\r')
            --end;
    }
    const qsizetype begin = body.first(end).lastIndexOf('\n') + 1;
    return Trimmed(body.sliced(begin, end - begin)).isEmpty();
}

// The first kMaxProfileValueLength characters; a surrogate pair is one character.
QString FirstCharacters(QString text) {
    qsizetype units = 0;
    for (qsizetype count = 0; units < text.size() && count < kMaxProfileValueLength; ++count)
        units += (text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate()) ? 2 : 1;
    text.truncate(units);
    return text;
}

QString DecodeValue(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return FirstCharacters(std::move(text));
}

// The whole file, or nullopt when it is missing, unreadable or too large to be settings.
std::optional<QByteArray> ReadBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // read(limit + 1) would allocate the whole limit for every key read. The size the file
    // reports, plus one byte, is read first; only a file that holds more than it said (a
    // special file, or one growing meanwhile) is read on to the limit.
    const qint64 reported = file.size();
    QByteArray bytes = file.read(std::min(reported, kMaxProfileFileSize) + 1);
    if (bytes.size() > reported && bytes.size() <= kMaxProfileFileSize)
        bytes += file.read(kMaxProfileFileSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxProfileFileSize)
        return std::nullopt;
    return bytes;
}

FileError WriteError(const QString &path) { return FileError(QStringLiteral("Unable to write to %1").arg(path)); }

// The current bytes of a file about to be rewritten, or nullopt when there is none yet.
// A file that exists but cannot be read in full must not be replaced by a fragment of it.
std::optional<QByteArray> BytesToUpdate(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    std::optional<QByteArray> bytes = info.isFile() ? ReadBytes(path) : std::nullopt;
    if (!bytes)
        throw WriteError(path);
    return bytes;
}

// An atomic rename would replace a read-only file whenever its folder is writable, so the
// file's own permission is checked first. A file without any write permission bit counts
// as read-only for every user, root included, as a read-only attribute would.
bool MayReplace(const QString &path) {
    const QFileInfo info(path);
    constexpr QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

void Store(const QString &path, const QByteArray &bytes, bool replacing) {
    if (replacing && !MayReplace(path))
        throw WriteError(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw WriteError(path);
}

QByteArray Utf8(QAnyStringView text) { return text.toString().toUtf8(); }

} // namespace

QStringView FirstLine(QStringView value) {
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] == u'\r' || value[i] == u'\n')
            return value.first(i);
    return value;
}

std::optional<QString> ProfileFile::ReadValue(QAnyStringView section, QAnyStringView key) const {
    const std::optional<QByteArray> bytes = batch_ ? std::optional<QByteArray>(batch_->bytes) : ReadBytes(path_);
    if (!bytes)
        return std::nullopt;
    const Position found = Locate(*bytes, section, key);
    if (!found.keyFound)
        return std::nullopt;
    QByteArrayView value = QByteArrayView(*bytes).sliced(found.valueBegin, found.valueEnd - found.valueBegin);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    return DecodeValue(value);
}

QString ProfileFile::ReadString(QAnyStringView section, QAnyStringView key, QAnyStringView defaultValue) const {
    std::optional<QString> value = ReadValue(section, key);
    return value ? *std::move(value) : defaultValue.toString();
}

namespace {

// The bytes with the key's value set: replaced in place, added to its section, or added in a
// new section at the end.
QByteArray WithValue(const QByteArray &bytes, QAnyStringView section, QAnyStringView key, const QByteArray &newValue) {
    const Position found = Locate(bytes, section, key);
    QByteArray updated = bytes;
    if (found.keyFound) {
        updated.replace(found.valueBegin, found.valueEnd - found.valueBegin, newValue);
        return updated;
    }
    QByteArray lines;
    if (!found.sectionFound) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(BodyStart(bytes));
        if (!body.isEmpty() && !body.endsWith('\n'))
            lines += found.eol;
        if (!body.isEmpty() && !LastLineIsBlank(body))
            lines += found.eol; // a blank line between sections
        lines += '[' + Utf8(section) + ']' + found.eol;
    } else if (found.insertAfterOpenLine) {
        lines += found.eol;
    }
    lines += Utf8(key) + '=' + newValue + found.eol;
    updated.insert(found.sectionFound ? found.insertAt : bytes.size(), lines);
    return updated;
}

// The bytes without the key's line (unchanged when there is no such key).
QByteArray WithoutKey(const QByteArray &bytes, QAnyStringView section, QAnyStringView key) {
    const Position found = Locate(bytes, section, key);
    QByteArray updated = bytes;
    if (found.keyFound)
        updated.remove(found.lineBegin, found.lineNext - found.lineBegin);
    return updated;
}

} // namespace

void ProfileFile::WriteString(QAnyStringView section, QAnyStringView key, QAnyStringView value) {
    const QByteArray newValue = FirstLine(value.toString()).toUtf8();
    if (batch_) {
        batch_->bytes = WithValue(batch_->bytes, section, key, newValue);
        return;
    }
    const std::optional<QByteArray> current = BytesToUpdate(path_);
    const QByteArray updated = WithValue(current.value_or(QByteArray()), section, key, newValue);
    if (current && updated == *current)
        return;
    Store(path_, updated, current.has_value());
}

void ProfileFile::DeleteKey(QAnyStringView section, QAnyStringView key) {
    if (batch_) {
        batch_->bytes = WithoutKey(batch_->bytes, section, key);
        return;
    }
    const std::optional<QByteArray> bytes = ReadBytes(path_);
    if (!bytes)
        return;
    const QByteArray updated = WithoutKey(*bytes, section, key);
    if (updated == *bytes)
        return;
    try {
        Store(path_, updated, true);
    } catch (const FileError &) {
        // A key that cannot be deleted simply stays.
    }
}

void ProfileFile::BeginBatch() {
    if (batch_)
        return;
    std::optional<QByteArray> current = BytesToUpdate(path_);
    QByteArray bytes = current.value_or(QByteArray());
    batch_ = Batch{std::move(current), std::move(bytes)};
}

void ProfileFile::CommitBatch() {
    if (!batch_)
        return;
    const Batch batch = *std::move(batch_);
    batch_.reset();
    const bool unchanged = batch.original ? batch.bytes == *batch.original : batch.bytes.isEmpty();
    if (!unchanged)
        Store(path_, batch.bytes, batch.original.has_value());
}

} // namespace horalog
