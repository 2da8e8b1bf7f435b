// SPDX-License-Identifier: Apache-2.0
// Scanning a settings file's text line by line, as the profile format reads it.
#include "engine/settings/ProfileLines.h"

#include "engine/io/TextCodec.h"

namespace horalog::profile {
namespace {

// Classifies lines as headers or keys without copying: results are views or offsets into the
// caller's text, which must stay alive and unchanged while they are used. Comparing single bytes
// is enough, since UTF-8 never uses ASCII bytes inside a longer character.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView SkipBlanks(QByteArrayView text) {
    qsizetype begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    return text.sliced(begin);
}

} // namespace

qsizetype BodyStart(QByteArrayView text) { return text.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0; }

Line LineAt(QByteArrayView text, qsizetype begin) {
    qsizetype end = begin;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return LineEndingAt(text, begin, end);
}

QByteArrayView Trimmed(QByteArrayView text) {
    text = SkipBlanks(text);
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.first(end);
}

std::optional<QByteArrayView> SectionName(QByteArrayView line) {
    line = SkipBlanks(line);
    const qsizetype close = line.startsWith('[') ? line.indexOf(']') : -1;
    // Covers a missing "[" and a missing "]" alike; "[]" has close at 1 and is a header with an
    // empty name.
    if (close <= 0)
        return std::nullopt;
    return Trimmed(line.sliced(1, close - 1));
}

std::optional<KeyLine> KeyOf(QByteArrayView text, const Line &line) {
    const QByteArrayView content = SkipBlanks(text.sliced(line.begin, line.end - line.begin));
    if (content.startsWith('[') || content.startsWith(';'))
        return std::nullopt;
    // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c".
    const qsizetype equals = content.indexOf('=');
    const QByteArrayView name = equals < 0 ? QByteArrayView() : Trimmed(content.first(equals));
    if (name.isEmpty())
        return std::nullopt;
    // Counted back from the line's end: "Qty = 20" at 0 ends at 8, "20" is 2 long, so the value
    // begins at 6.
    return KeyLine{line, name, line.end - SkipBlanks(content.sliced(equals + 1)).size()};
}

} // namespace horalog::profile
