// SPDX-License-Identifier: Apache-2.0
#pragma once
// A settings file's content as ProfileFile reads and edits it: a UTF-8 file's text as it is,
// a UTF-16 file's as generalized UTF-8 (without its byte order mark), so that one reader
// serves both, and the edits that change one value, key line or section of it.
#include "engine/settings/ProfileIndex.h"
#include "engine/io/TextCodec.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace horalog::profile {

class ProfileText {
public:
    ProfileText() = default; // an empty UTF-8 file
    static ProfileText FromFile(QByteArray bytes);
    // The file's bytes in its encoding.
    QByteArray FileBytes() const;

    // Whether it holds what other does: the same text (the encoding is the file's own).
    bool SameText(const ProfileText &other) const { return text_ == other.text_; }
    bool IsEmpty() const { return text_.isEmpty(); }

    // The key's value, without one pair of enclosing quotes and at most
    // kMaxProfileValueLength characters; nullopt when the section or the key is missing.
    std::optional<QString> ReadValue(QAnyStringView section, QAnyStringView key) const;

    // The same file with the key's value set (newValue in UTF-8): replaced in place, added to
    // its section, or added in a new section at the end.
    ProfileText WithValue(QAnyStringView section, QAnyStringView key, const QByteArray &newValue) const;
    // The same file without the key's line (unchanged when there is no such key).
    ProfileText WithoutKey(QAnyStringView section, QAnyStringView key) const;

private:
    ProfileText With(QByteArray newText) const;
    const SectionIndex &Indexed() const;

    TextEncoding encoding_ = TextEncoding::Utf8;
    QByteArray text_;
    QByteArray oddByte_; // the odd last byte of a UTF-16 file, kept for writing back
    mutable std::optional<SectionIndex> index_;
};

} // namespace horalog::profile
