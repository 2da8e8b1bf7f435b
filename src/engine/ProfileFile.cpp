// Reads and writes single keys of an INI profile file, leaving every other byte of it alone.
#include "engine/ProfileFile.h"

#include "engine/Errors.h"
#include "engine/WholeFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace horalog {
namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeBom("\xFF\xFE");
constexpr QByteArrayView kUtf16BeBom("\xFE\xFF");

enum class Encoding { Utf8, Utf16Le, Utf16Be };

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

// Section and key names match case-insensitively: both sides are case-folded.
QString NameKey(QByteArrayView utf8) { return QString::fromUtf8(utf8).toCaseFolded(); }
QString NameKey(QAnyStringView name) { return name.toString().toCaseFolded(); }

qsizetype BodyStart(QByteArrayView text) { return text.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0; }

// One line: [begin, end) is its text, [end, next) its line end (empty for a last line
// without one).
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// The line from begin to end, where a CR or an LF (or the end of the text) is: a line ends
// with CR LF, LF or a lone CR.
Line LineEndingAt(QByteArrayView text, qsizetype begin, qsizetype end) {
    qsizetype next = end;
    if (end < text.size())
        next += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    return {begin, end, next};
}

// The line that starts at a position.
Line LineAt(QByteArrayView text, qsizetype begin) {
    qsizetype end = begin;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return LineEndingAt(text, begin, end);
}

// The lines of a text from a position on.
class LineReader {
public:
    LineReader(QByteArrayView text, qsizetype from) : text_(text), pos_(from) {}

    bool Next(Line &line) {
        if (pos_ >= text_.size())
            return false;
        // The next CR and the next LF are each searched for once and kept until passed, so
        // that a text with only one of them is still read in one pass.
        if (cr_ < pos_)
            cr_ = Find('\r');
        if (lf_ < pos_)
            lf_ = Find('\n');
        line = LineEndingAt(text_, pos_, std::min(cr_, lf_));
        pos_ = line.next;
        return true;
    }

private:
    qsizetype Find(char c) const {
        const qsizetype found = text_.indexOf(c, pos_);
        return found < 0 ? text_.size() : found;
    }

    QByteArrayView text_;
    qsizetype pos_;
    qsizetype cr_ = -1;
    qsizetype lf_ = -1;
};

// The name of a section header line ("[Name]" after blanks), or nullopt for another line.
std::optional<QByteArrayView> SectionName(QByteArrayView line) {
    line = SkipBlanks(line);
    const qsizetype close = line.startsWith('[') ? line.indexOf(']') : -1;
    if (close <= 0)
        return std::nullopt;
    return Trimmed(line.sliced(1, close - 1));
}

struct KeyLine {
    Line line;
    QByteArrayView name;
    qsizetype valueBegin = 0; // the value as written, up to line.end
};

// The line as a key of a section, or nullopt for a comment, a header or a line without a name.
std::optional<KeyLine> KeyOf(QByteArrayView text, const Line &line) {
    const QByteArrayView content = SkipBlanks(text.sliced(line.begin, line.end - line.begin));
    if (content.startsWith('[') || content.startsWith(';'))
        return std::nullopt;
    const qsizetype equals = content.indexOf('=');
    const QByteArrayView name = equals < 0 ? QByteArrayView() : Trimmed(content.first(equals));
    if (name.isEmpty())
        return std::nullopt;
    return KeyLine{line, name, line.end - SkipBlanks(content.sliced(equals + 1)).size()};
}

// The hash of a name's case-folded form (FNV-1a over its UTF-16 units, from a start that
// differs from run to run, so that a file cannot be made of names that all collide). ASCII
// names, all the program uses and nearly all a file holds, are folded on the way, without a
// string of their own.
class NameHasher {
public:
    void Add(char16_t unit) { hash_ = (hash_ ^ unit) * 0x100000001B3ull; }
    quint32 Result() const { return quint32(hash_ ^ (hash_ >> 32)); }

private:
    quint64 hash_ = 0xCBF29CE484222325ull ^ QHashSeed::globalSeed();
};

quint32 NameHash(QStringView folded) {
    NameHasher hasher;
    for (const QChar unit : folded)
        hasher.Add(unit.unicode());
    return hasher.Result();
}

quint32 NameHash(QByteArrayView utf8) {
    NameHasher hasher;
    for (const char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return NameHash(QStringView(NameKey(utf8)));
        hasher.Add(char16_t(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
    }
    return hasher.Result();
}

// Tells whether names found in the text are one wanted name, comparing hashes first, so
// that most names cost no string of their own.
class NameMatcher {
public:
    explicit NameMatcher(QAnyStringView name) : wanted_(NameKey(name)), hash_(NameHash(QStringView(wanted_))) {}
    quint32 hash() const { return hash_; }
    bool Matches(quint32 hash, QByteArrayView name) const { return hash == hash_ && NameKey(name) == wanted_; }
    bool Matches(QByteArrayView name) const { return Matches(NameHash(name), name); }

private:
    QString wanted_;
    quint32 hash_;
};

// Names found in the text, looked up case-insensitively. A file may hold millions of them,
// so each is kept as the hash of its folded form and the position of its line, sorted by
// hash and then position; a look-up compares the names of equal hashes only, and the
// first line of a name comes first.
class NameTable {
public:
    void Add(QByteArrayView name, qsizetype lineBegin) { entries_.push_back({NameHash(name), quint32(lineBegin)}); }
    void Sort() { std::sort(entries_.begin(), entries_.end()); }

    // The position of the first line whose name (as nameAt reads it) is name.
    template <class NameAt>
    std::optional<qsizetype> Find(QAnyStringView name, NameAt nameAt) const {
        const NameMatcher matcher(name);
        for (auto it = std::lower_bound(entries_.begin(), entries_.end(), Entry{matcher.hash(), 0});
             it != entries_.end() && it->hash == matcher.hash(); ++it)
            if (matcher.Matches(it->hash, nameAt(it->lineBegin)))
                return it->lineBegin;
        return std::nullopt;
    }

private:
    struct Entry {
        quint32 hash;
        quint32 lineBegin; // the text is far below 4 GiB: see kMaxProfileFileSize
        auto operator<=>(const Entry &) const = default;
    };
    std::vector<Entry> entries_;
};

QByteArrayView TextOf(QByteArrayView text, const Line &line) { return text.sliced(line.begin, line.end - line.begin); }

// Where the sections are, found in one pass over the lines, for reading; the keys of a
// section are read when a key of it is first looked up, so that foreign sections cost that
// one pass.
struct Index {
    NameTable sections; // header lines
    mutable std::map<qsizetype, NameTable> keys; // by header line, for the sections looked up
};

Index BuildIndex(QByteArrayView text) {
    Index index;
    LineReader lines(text, BodyStart(text));
    for (Line line; lines.Next(line);)
        if (const std::optional<QByteArrayView> name = SectionName(TextOf(text, line)))
            index.sections.Add(*name, line.begin);
    index.sections.Sort();
    return index;
}

// The keys of the section whose header starts at a position: its lines up to the next header.
NameTable ReadKeys(QByteArrayView text, qsizetype headerBegin) {
    NameTable keys;
    LineReader lines(text, headerBegin);
    Line line;
    lines.Next(line); // the header
    while (lines.Next(line) && !SectionName(TextOf(text, line)))
        if (const std::optional<KeyLine> key = KeyOf(text, line))
            keys.Add(key->name, line.begin);
    keys.Sort();
    return keys;
}

// Where a key is, or where it would go, found for a write in one pass that stops at the key:
// cheaper than an index when the text changes after each write.
struct Position {
    std::optional<KeyLine> key;
    // After the section's last key line, or after its header; nullopt when there is no such
    // section. A new key line takes that line's line end.
    std::optional<Line> insertAfter;
    // What a new section at the end needs, known when the pass went to the end.
    std::optional<Line> lastLine;
    QByteArray firstLineEnd = "\n"; // LF when no line has an end
};

Position Locate(QByteArrayView text, QAnyStringView section, QAnyStringView key) {
    const NameMatcher isSection(section), isKey(key);
    Position found;
    bool lineEndSeen = false;
    LineReader lines(text, BodyStart(text));
    for (Line line; lines.Next(line);) {
        if (!lineEndSeen && line.next > line.end) {
            found.firstLineEnd = text.sliced(line.end, line.next - line.end).toByteArray();
            lineEndSeen = true;
        }
        found.lastLine = line;
        if (const std::optional<QByteArrayView> name = SectionName(TextOf(text, line))) {
            if (found.insertAfter)
                break; // the first section of that name is the only one that counts
            if (isSection.Matches(*name))
                found.insertAfter = line;
        } else if (found.insertAfter) {
            if (const std::optional<KeyLine> keyLine = KeyOf(text, line)) {
                if (isKey.Matches(keyLine->name)) {
                    found.key = keyLine;
                    break;
                }
                found.insertAfter = line;
            }
        }
    }
    return found;
}

// UTF-16 code units as generalized UTF-8: a surrogate without its partner takes the
// three-byte form that UTF-8 refuses, so that writing the file back restores every unit.
QByteArray Utf16ToText(QStringView units) {
    QByteArray out;
    out.reserve(units.size() * 3 / 2);
    for (qsizetype i = 0; i < units.size(); ++i) {
        char32_t cp = units[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < units.size() && units[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(char16_t(cp), units[++i].unicode());
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The reverse of Utf16ToText. The text holds only what Utf16ToText made and the UTF-8 of
// what the program wrote; a byte that starts no whole sequence would become U+FFFD.
QString TextToUtf16(QByteArrayView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        bool whole = length > 0 && i + length <= text.size();
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!whole) {
            out += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        i += length;
    }
    return out;
}

// The first kMaxProfileValueLength characters; a surrogate pair is one character.
QString FirstCharacters(QString text) {
    qsizetype units = 0;
    for (qsizetype count = 0; units < text.size() && count < kMaxProfileValueLength; ++count)
        units += (text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate()) ? 2 : 1;
    text.truncate(units);
    return text;
}

QString DecodeValue(QByteArrayView bytes, Encoding encoding) {
    if (encoding != Encoding::Utf8)
        return FirstCharacters(TextToUtf16(bytes));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return FirstCharacters(std::move(text));
}

FileError WriteError(const QString &path) { return FileError(QStringLiteral("Unable to write to %1").arg(path)); }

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
    // QSaveFile::commit() renames the new file over the old one even when writing out its
    // buffered bytes failed (a full disk), so the bytes are flushed and checked first. A
    // save file that is not committed removes its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        throw WriteError(path);
    }
    if (!file.commit())
        throw WriteError(path);
}

QByteArray Utf8(QAnyStringView text) { return text.toString().toUtf8(); }

} // namespace

// The file's text: a UTF-8 file as it is, a UTF-16 file as generalized UTF-8 (without its
// byte order mark), so that one reader serves both.
struct ProfileFile::Content {
    Encoding encoding = Encoding::Utf8;
    QByteArray text;
    QByteArray oddByte; // the odd last byte of a UTF-16 file, kept for writing back
    mutable std::optional<Index> index;

    static Content FromFile(QByteArray bytes) {
        Content content;
        const bool le = bytes.startsWith(kUtf16LeBom), be = bytes.startsWith(kUtf16BeBom);
        if (!le && !be) {
            content.text = std::move(bytes);
            return content;
        }
        content.encoding = le ? Encoding::Utf16Le : Encoding::Utf16Be;
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        QString units(body.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < units.size(); ++i) {
            const auto first = static_cast<unsigned char>(body[2 * i]), second = static_cast<unsigned char>(body[2 * i + 1]);
            units[i] = QChar(le ? char16_t(first | second << 8) : char16_t(first << 8 | second));
        }
        content.text = Utf16ToText(units);
        if (body.size() % 2)
            content.oddByte = body.last(1).toByteArray();
        return content;
    }

    QByteArray FileBytes() const {
        if (encoding == Encoding::Utf8)
            return text;
        const bool le = encoding == Encoding::Utf16Le;
        const QString units = TextToUtf16(text);
        QByteArray bytes = (le ? kUtf16LeBom : kUtf16BeBom).toByteArray();
        bytes.reserve(2 + units.size() * 2 + oddByte.size());
        for (const QChar unit : units) {
            const char low = char(unit.unicode() & 0xFF), high = char(unit.unicode() >> 8);
            bytes += le ? low : high;
            bytes += le ? high : low;
        }
        return bytes + oddByte;
    }

    // The current content of a file about to be rewritten, or nullopt when there is none
    // yet. A file that exists but cannot be read in full must not be replaced by a fragment
    // of it, nor a FIFO or a device by a file.
    static std::optional<Content> ToUpdate(const QString &path, qint64 maxSize) {
        WholeFile file = ReadWholeFile(path, maxSize);
        if (file.status == WholeFile::Status::Missing)
            return std::nullopt;
        if (file.status != WholeFile::Status::Read)
            throw WriteError(path);
        return FromFile(std::move(file.bytes));
    }

    // Stores this content unless it is what the file held; a result past the size limit is
    // refused, so that the next load can still read the file.
    void StoreOver(const QString &path, qint64 maxSize, const std::optional<Content> &original) const {
        if (original ? text == original->text : text.isEmpty())
            return;
        const QByteArray bytes = FileBytes();
        if (bytes.size() > maxSize)
            throw WriteError(path);
        Store(path, bytes, original.has_value());
    }

    // The same file with other text.
    Content With(QByteArray newText) const { return Content{encoding, std::move(newText), oddByte, std::nullopt}; }

    const Index &Indexed() const {
        if (!index)
            index = BuildIndex(text);
        return *index;
    }

    // The key's line as reads see it: the first section of that name, the first key of that
    // name in it.
    std::optional<KeyLine> FindKey(QAnyStringView section, QAnyStringView key) const {
        const Index &index = Indexed();
        const std::optional<qsizetype> header =
            index.sections.Find(section, [this](qsizetype begin) { return *SectionName(TextOf(text, LineAt(text, begin))); });
        if (!header)
            return std::nullopt;
        auto keys = index.keys.find(*header);
        if (keys == index.keys.end())
            keys = index.keys.emplace(*header, ReadKeys(text, *header)).first;
        const std::optional<qsizetype> line =
            keys->second.Find(key, [this](qsizetype begin) { return KeyOf(text, LineAt(text, begin))->name; });
        return line ? KeyOf(text, LineAt(text, *line)) : std::nullopt;
    }

    QByteArrayView Slice(qsizetype begin, qsizetype end) const { return QByteArrayView(text).sliced(begin, end - begin); }
    QByteArrayView LineEnd(const Line &line) const { return Slice(line.end, line.next); }

    // The text with the key's value set: replaced in place, added to its section, or added
    // in a new section at the end.
    QByteArray WithValue(QAnyStringView section, QAnyStringView key, const QByteArray &newValue) const {
        const Position found = Locate(text, section, key);
        QByteArray updated = text;
        if (found.key) {
            updated.replace(found.key->valueBegin, found.key->line.end - found.key->valueBegin, newValue);
            return updated;
        }
        const QByteArray keyLine = Utf8(key) + '=' + newValue;
        if (found.insertAfter) {
            QByteArray end = LineEnd(*found.insertAfter).toByteArray();
            QByteArray lines;
            if (end.isEmpty()) // the last line of the file, without a line end
                lines += end = found.firstLineEnd;
            lines += keyLine + end;
            updated.insert(found.insertAfter->next, lines);
            return updated;
        }
        const std::optional<Line> &last = found.lastLine;
        QByteArray end = last ? LineEnd(*last).toByteArray() : QByteArray();
        if (last && end.isEmpty())
            updated += end = found.firstLineEnd;
        if (end.isEmpty())
            end = found.firstLineEnd;
        if (last && !Trimmed(TextOf(text, *last)).isEmpty())
            updated += end; // a blank line between sections
        updated += '[' + Utf8(section) + ']' + end + keyLine + end;
        return updated;
    }

    // The text without the key's line (unchanged when there is no such key).
    QByteArray WithoutKey(QAnyStringView section, QAnyStringView key) const {
        QByteArray updated = text;
        if (const std::optional<KeyLine> found = Locate(text, section, key).key)
            updated.remove(found->line.begin, found->line.next - found->line.begin);
        return updated;
    }
};

struct ProfileFile::Batch {
    std::optional<Content> original; // nullopt when there is no file yet
    Content current;
};

ProfileFile::ProfileFile(QString path) : ProfileFile(std::move(path), kMaxProfileFileSize) {}
// The limit can only be lowered: asking for 32 MiB still gives 16 MiB, which keeps line positions
// within the 32 bits the index stores them in.
ProfileFile::ProfileFile(QString path, qint64 maxFileSize)
    : path_(std::move(path)), maxFileSize_(std::min(maxFileSize, kMaxProfileFileSize)) {}
// Defaulted here rather than in the header, because destroying or moving the unique_ptr members
// needs Batch and ProfileText as complete types.
ProfileFile::~ProfileFile() = default;
ProfileFile::ProfileFile(ProfileFile &&) noexcept = default;
ProfileFile &ProfileFile::operator=(ProfileFile &&) noexcept = default;

// The result is a view into value and lives no longer than it does: "a\r\nb" gives "a", and a
// value that starts with a line break gives an empty view.
QStringView FirstLine(QStringView value) {
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] == u'\r' || value[i] == u'\n')
            return value.first(i);
    return value;
}

const ProfileFile::Content *ProfileFile::Current() const {
    if (batch_)
        return &batch_->current;
    ReadStatus();
    return content_.get();
}

WholeFile::Status ProfileFile::ReadStatus() const {
    if (!readStatus_) {
        WholeFile file = ReadWholeFile(path_, maxFileSize_);
        if (file.status == WholeFile::Status::Read)
            content_ = std::make_unique<Content>(Content::FromFile(std::move(file.bytes)));
        readStatus_ = file.status;
    }
    return *readStatus_;
}

std::optional<QString> ProfileFile::ReadValue(QAnyStringView section, QAnyStringView key) const {
    const Content *content = Current();
    const std::optional<KeyLine> found = content ? content->FindKey(section, key) : std::nullopt;
    if (!found)
        return std::nullopt;
    QByteArrayView value = content->Slice(found->valueBegin, found->line.end);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    return DecodeValue(value, content->encoding);
}

QString ProfileFile::ReadString(QAnyStringView section, QAnyStringView key, QAnyStringView defaultValue) const {
    std::optional<QString> value = ReadValue(section, key);
    // The default stands in for a missing key only; a key with an empty value gives an empty
    // string.
    return value ? *std::move(value) : defaultValue.toString();
}

void ProfileFile::WriteString(QAnyStringView section, QAnyStringView key, QAnyStringView value) {
    const QByteArray newValue = FirstLine(value.toString()).toUtf8();
    if (batch_) {
        batch_->current = batch_->current.With(batch_->current.WithValue(section, key, newValue));
        return;
    }
    const std::optional<Content> current = Content::ToUpdate(path_, maxFileSize_);
    const Content base = current.value_or(Content{});
    Content updated = base.With(base.WithValue(section, key, newValue));
    updated.StoreOver(path_, maxFileSize_, current);
    content_ = std::make_unique<Content>(std::move(updated));
    readStatus_ = WholeFile::Status::Read;
}

void ProfileFile::DeleteKey(QAnyStringView section, QAnyStringView key) {
    if (batch_) {
        batch_->current = batch_->current.With(batch_->current.WithoutKey(section, key));
        return;
    }
    try {
        const std::optional<Content> current = Content::ToUpdate(path_, maxFileSize_);
        if (!current)
            return;
        Content updated = current->With(current->WithoutKey(section, key));
        updated.StoreOver(path_, maxFileSize_, current);
        content_ = std::make_unique<Content>(std::move(updated));
        readStatus_ = WholeFile::Status::Read;
    } catch (const FileError &) {
        // A key that cannot be deleted simply stays.
    }
}

void ProfileFile::BeginBatch() {
    if (batch_)
        return;
    std::optional<Content> current = Content::ToUpdate(path_, maxFileSize_);
    Content start = current.value_or(Content{});
    batch_ = std::make_unique<Batch>(Batch{std::move(current), std::move(start)});
}

void ProfileFile::CommitBatch() {
    if (!batch_)
        return;
    const std::unique_ptr<Batch> batch = std::move(batch_);
    batch->current.StoreOver(path_, maxFileSize_, batch->original);
    content_ = std::make_unique<Content>(std::move(batch->current));
    readStatus_ = WholeFile::Status::Read;
}

} // namespace horalog
