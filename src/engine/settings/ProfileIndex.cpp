// SPDX-License-Identifier: Apache-2.0
// Finding sections and keys of a settings file by name: hashes of case-folded names first, so
// that most names cost no string of their own.
#include "engine/settings/ProfileIndex.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <algorithm>

namespace horalog::profile {
namespace {

// Section and key names match case-insensitively: both sides are case-folded.
QString NameKey(QByteArrayView utf8) { return QString::fromUtf8(utf8).toCaseFolded(); }
QString NameKey(QAnyStringView name) { return name.toString().toCaseFolded(); }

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

// Tells whether names found in the text are one wanted name, comparing hashes first.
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

void Add(NameTable &table, QByteArrayView name, qsizetype lineBegin) {
    table.push_back({NameHash(name), quint32(lineBegin)});
}

// The position of the first line whose name (as nameAt reads it) is name.
template <class NameAt>
std::optional<qsizetype> Find(const NameTable &table, QAnyStringView name, NameAt nameAt) {
    const NameMatcher matcher(name);
    for (auto it = std::lower_bound(table.begin(), table.end(), NameEntry{matcher.hash(), 0});
         it != table.end() && it->hash == matcher.hash(); ++it)
        if (matcher.Matches(it->hash, nameAt(it->lineBegin)))
            return it->lineBegin;
    return std::nullopt;
}

// The keys of the section whose header starts at a position: its lines up to the next header.
NameTable ReadKeys(QByteArrayView text, qsizetype headerBegin) {
    NameTable keys;
    LineReader lines(text, headerBegin);
    Line line;
    lines.Next(line); // the header
    while (lines.Next(line) && !SectionName(TextOf(text, line)))
        if (const std::optional<KeyLine> key = KeyOf(text, line))
            Add(keys, key->name, line.begin);
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

SectionIndex::SectionIndex(QByteArrayView text) {
    LineReader lines(text, BodyStart(text));
    for (Line line; lines.Next(line);)
        if (const std::optional<QByteArrayView> name = SectionName(TextOf(text, line)))
            Add(sections_, *name, line.begin);
    std::sort(sections_.begin(), sections_.end());
}

std::optional<KeyLine> SectionIndex::FindKey(QByteArrayView text, QAnyStringView section, QAnyStringView key) const {
    const std::optional<qsizetype> header =
        Find(sections_, section, [text](qsizetype begin) { return *SectionName(TextOf(text, LineAt(text, begin))); });
    if (!header)
        return std::nullopt;
    auto keys = keys_.find(*header);
    if (keys == keys_.end())
        keys = keys_.emplace(*header, ReadKeys(text, *header)).first;
    const std::optional<qsizetype> line =
        Find(keys->second, key, [text](qsizetype begin) { return KeyOf(text, LineAt(text, begin))->name; });
    return line ? KeyOf(text, LineAt(text, *line)) : std::nullopt;
}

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

} // namespace horalog::profile
