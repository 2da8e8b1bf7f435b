// SPDX-License-Identifier: Apache-2.0
// Reading and editing a settings file's content, one value, key line or section at a time,
// leaving every other byte as it was.
#include "engine/settings/ProfileText.h"

#include "engine/settings/ProfileFile.h"

#include <utility>

namespace horalog::profile {
namespace {

// The first kMaxProfileValueLength characters; a surrogate pair is one character.
QString FirstCharacters(QString text) {
    qsizetype units = 0;
    for (qsizetype count = 0; units < text.size() && count < kMaxProfileValueLength; ++count)
        units += (text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate()) ? 2 : 1;
    text.truncate(units);
    return text;
}

QByteArray Utf8(QAnyStringView text) { return text.toString().toUtf8(); }

} // namespace

ProfileText ProfileText::FromFile(QByteArray bytes) {
    ProfileText content;
    content.encoding_ = EncodingOf(bytes);
    if (content.encoding_ == TextEncoding::Utf8) {
        content.text_ = std::move(bytes);
        return content;
    }
    const QByteArrayView body = QByteArrayView(bytes).sliced(Utf16Bom(content.encoding_).size());
    content.text_ = ToGeneralizedUtf8(Utf16Units(body, content.encoding_));
    if (body.size() % 2)
        content.oddByte_ = body.last(1).toByteArray();
    return content;
}

QByteArray ProfileText::FileBytes() const {
    if (encoding_ == TextEncoding::Utf8)
        return text_;
    return Utf16Bom(encoding_).toByteArray() + Utf16Bytes(FromGeneralizedUtf8(text_), encoding_) + oddByte_;
}

ProfileText ProfileText::With(QByteArray newText) const {
    ProfileText content;
    content.encoding_ = encoding_;
    content.text_ = std::move(newText);
    content.oddByte_ = oddByte_;
    return content;
}

const SectionIndex &ProfileText::Indexed() const {
    if (!index_)
        index_.emplace(text_);
    return *index_;
}

std::optional<QString> ProfileText::ReadValue(QAnyStringView section, QAnyStringView key) const {
    const std::optional<KeyLine> found = Indexed().FindKey(text_, section, key);
    if (!found)
        return std::nullopt;
    QByteArrayView value = QByteArrayView(text_).sliced(found->valueBegin, found->line.end - found->valueBegin);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.sliced(1, value.size() - 2);
    // A UTF-8 file's value that is not UTF-8 comes from an 8-bit editor: its bytes are kept
    // as Latin-1. A UTF-16 file's text is what ToGeneralizedUtf8 made.
    return FirstCharacters(encoding_ == TextEncoding::Utf8 ? DecodeUtf8OrLatin1(value) : FromGeneralizedUtf8(value));
}

ProfileText ProfileText::WithValue(QAnyStringView section, QAnyStringView key, const QByteArray &newValue) const {
    const Position found = Locate(text_, section, key);
    QByteArray updated = text_;
    if (found.key) {
        updated.replace(found.key->valueBegin, found.key->line.end - found.key->valueBegin, newValue);
        return With(std::move(updated));
    }
    const auto lineEnd = [this](const Line &line) {
        return QByteArrayView(text_).sliced(line.end, line.next - line.end).toByteArray();
    };
    const QByteArray keyLine = Utf8(key) + '=' + newValue;
    if (found.insertAfter) {
        QByteArray end = lineEnd(*found.insertAfter);
        QByteArray lines;
        if (end.isEmpty()) // the last line of the file, without a line end
            lines += end = found.firstLineEnd;
        lines += keyLine + end;
        updated.insert(found.insertAfter->next, lines);
        return With(std::move(updated));
    }
    const std::optional<Line> &last = found.lastLine;
    QByteArray end = last ? lineEnd(*last) : QByteArray();
    if (last && end.isEmpty())
        updated += end = found.firstLineEnd;
    if (end.isEmpty())
        end = found.firstLineEnd;
    if (last && !Trimmed(TextOf(text_, *last)).isEmpty())
        updated += end; // a blank line between sections
    updated += '[' + Utf8(section) + ']' + end + keyLine + end;
    return With(std::move(updated));
}

ProfileText ProfileText::WithoutKey(QAnyStringView section, QAnyStringView key) const {
    QByteArray updated = text_;
    if (const std::optional<KeyLine> found = Locate(text_, section, key).key)
        updated.remove(found->line.begin, found->line.next - found->line.begin);
    return With(std::move(updated));
}

} // namespace horalog::profile
