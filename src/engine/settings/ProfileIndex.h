// SPDX-License-Identifier: Apache-2.0
#pragma once
// Where a settings file's sections and keys are, looked up by name case-insensitively: an
// index for reading, built once per text, and a one-pass search for writing.
#include "engine/settings/ProfileLines.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <compare>
#include <map>
#include <optional>
#include <vector>

namespace horalog::profile {

// One name found in the text: the hash of its case-folded form and where its line starts. A
// file may hold millions of names, so a table of them keeps no strings; sorted by hash and
// then position, a look-up compares the names of equal hashes only, and the first line of a
// name comes first.
struct NameEntry {
    quint32 hash;
    quint32 lineBegin; // the text is far below 4 GiB: see kMaxProfileFileSize
    auto operator<=>(const NameEntry &) const = default;
};
using NameTable = std::vector<NameEntry>;

// Where the sections are, found in one pass over the lines; the keys of a section are read
// when a key of it is first looked up, so that foreign sections cost that one pass.
class SectionIndex {
public:
    explicit SectionIndex(QByteArrayView text);

    // The key's line as reads see it: the first section of that name, the first key of that
    // name in it. text is the one the index was built from.
    std::optional<KeyLine> FindKey(QByteArrayView text, QAnyStringView section, QAnyStringView key) const;

private:
    NameTable sections_;                          // header lines
    mutable std::map<qsizetype, NameTable> keys_; // by header line, for the sections looked up
};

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

Position Locate(QByteArrayView text, QAnyStringView section, QAnyStringView key);

} // namespace horalog::profile
