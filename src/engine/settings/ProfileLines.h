// SPDX-License-Identifier: Apache-2.0
#pragma once
// The lines of a settings file's text (UTF-8, or a UTF-16 file as generalized UTF-8) as the
// profile format reads them: where each line and its line end are, which lines are section
// headers and which are keys. The rules are described in ProfileFile.h.
#include <QByteArrayView>
#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace horalog::profile {

// One line: [begin, end) is its text, [end, next) its line end (empty for a last line
// without one).
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// Where the lines start: after a UTF-8 byte order mark.
qsizetype BodyStart(QByteArrayView text);

// The line from begin to end, where a CR or an LF (or the end of the text) is: a line ends
// with CR LF, LF or a lone CR.
inline Line LineEndingAt(QByteArrayView text, qsizetype begin, qsizetype end) {
    qsizetype next = end;
    if (end < text.size())
        next += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    return {begin, end, next};
}

// The line that starts at a position.
Line LineAt(QByteArrayView text, qsizetype begin);

inline QByteArrayView TextOf(QByteArrayView text, const Line &line) {
    return text.sliced(line.begin, line.end - line.begin);
}

// Without the blanks (spaces and tabs) at either end.
QByteArrayView Trimmed(QByteArrayView text);

// The lines of a text from a position on. (Inline: a large file has millions of lines.)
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
std::optional<QByteArrayView> SectionName(QByteArrayView line);

struct KeyLine {
    Line line;
    QByteArrayView name;
    qsizetype valueBegin = 0; // the value as written, up to line.end
};

// The line as a key of a section, or nullopt for a comment, a header or a line without a name.
std::optional<KeyLine> KeyOf(QByteArrayView text, const Line &line);

} // namespace horalog::profile
