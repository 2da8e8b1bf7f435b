// SPDX-License-Identifier: Apache-2.0
// A small RTF reader for the help document. It understands what a hand-written or
// word-processor document needs to read well (character and paragraph formatting, colours,
// escapes, Unicode) and passes over everything else. The input is untrusted: every loop
// advances, numbers saturate and nesting is capped, so damaged files show what they hold.
#include "rtf/RtfReader.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"
#include "engine/io/TextCodec.h"
#include "engine/io/WholeFile.h"

#include <QColor>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace horalog {

namespace {

// A surrogate without its partner (an RTF \u pair cut in half) cannot be drawn.
QString WithoutLoneSurrogates(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

constexpr int kMaxGroupDepth = 256;       // deeper groups share the state of the last one kept
constexpr int kMaxControlWordLength = 32; // letters beyond this are read and dropped
constexpr std::int64_t kParameterLimit = 0x7FFFFFFF;
constexpr int kUtf8CodePage = 65001;
constexpr int kMaxTwips = 31680;

enum class Destination { Text, ColourTable, Skipped };

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's default size
    int colour = 0;     // index into the colour table; 0 is "auto" in RTF
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0; // all in twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    QList<int> tabs;
};

struct GroupState {
    CharState chars;
    ParaState para;
    int unicodeSkip = 1; // \uc: fallback characters that follow each \u
    Destination destination = Destination::Text;
};

// Qt lays text out in pixels at 96 per inch; a twip is 1/1440 inch.
double TwipsToPixels(int twips) { return twips / 15.0; }

// Destinations whose content is not part of the running text.
bool IsSkippedDestination(const QByteArray &word) {
    static const char *const kSkipped[] = {"annotation",
                                           "atnauthor",
                                           "atnid",
                                           "author",
                                           "bkmkend",
                                           "bkmkstart",
                                           "colorschememapping",
                                           "comment",
                                           "datastore",
                                           "doccomm",
                                           "fldinst",
                                           "filetbl",
                                           "fonttbl",
                                           "footer",
                                           "footerf",
                                           "footerl",
                                           "footerr",
                                           "footnote",
                                           "generator",
                                           "header",
                                           "headerf",
                                           "headerl",
                                           "headerr",
                                           "info",
                                           "keywords",
                                           "latentstyles",
                                           "listoverridetable",
                                           "listtable",
                                           "nonshppict",
                                           "object",
                                           "objdata",
                                           "operator",
                                           "pgdsctbl",
                                           "pict",
                                           "private",
                                           "revtbl",
                                           "rsidtbl",
                                           "rxe",
                                           "stylesheet",
                                           "subject",
                                           "tc",
                                           "themedata",
                                           "title",
                                           "txe",
                                           "xe",
                                           "xmlnstbl"};
    return std::any_of(std::begin(kSkipped), std::end(kSkipped), [&word](const char *name) { return word == name; });
}

// Control words that stand for one character.
char16_t SpecialCharacter(const QByteArray &word) {
    struct Special {
        const char *word;
        char16_t character;
    };
    static const Special kSpecials[] = {{"bullet", 0x2022},  {"emdash", 0x2014},    {"endash", 0x2013},
                                        {"emspace", 0x2003}, {"enspace", 0x2002},   {"lquote", 0x2018},
                                        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
                                        {"line", 0x2028},    {"tab", u'\t'},        {"cell", u'\t'}};
    for (const Special &s : kSpecials)
        if (word == s.word)
            return s.character;
    return 0;
}

Error LoadStreamError() { return Error(translate("Help", "Failed to Load Stream")); }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Follows the paragraphs of text on its way into a document and refuses it, before Qt spends
// its time on it, once they pass the limits. A paragraph ends where QTextCursor::insertText
// ends one: at LF, CR, CR LF, U+2029 and the two frame marks U+FDD0 and U+FDD1.
class ParagraphBudget {
public:
    explicit ParagraphBudget(const DocumentLimits &limits) : limits_(limits) {}

    // Text that goes into the document in one piece.
    void Text(QStringView text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                continue; // CR LF is one break, counted at the LF
            if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1)
                Break();
            else if (++length_ > limits_.paragraphLength)
                throw LoadStreamError();
        }
    }

    void Break() {
        length_ = 0;
        if (++paragraphs_ > limits_.paragraphs)
            throw LoadStreamError();
    }

private:
    const DocumentLimits &limits_;
    qsizetype paragraphs_ = 1;
    qsizetype length_ = 0;
};

// Reads the RTF into a document, or with no document only follows its paragraphs against the
// limits: a first reading without Qt's work refuses a document past them at once, and counts
// exactly the paragraphs the document would hold (skipped groups, fallbacks and \bin data
// included), so that one at the limits is never refused.
class RtfParser {
public:
    RtfParser(const QByteArray &in, QTextDocument *doc, const DocumentLimits &limits)
        : in_(in), doc_(doc), budget_(limits) {
        if (doc_)
            cursor_ = QTextCursor(doc_);
    }

    void Run() {
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                OpenGroup();
            } else if (c == '}') {
                if (!CloseGroup())
                    break; // the document's outermost group is closed: what follows is not RTF
            } else if (c == '\\') {
                ControlSequence();
            } else {
                Byte(static_cast<unsigned char>(c));
            }
        }
        Finish();
    }

private:
    // ----- groups

    void OpenGroup() {
        FlushBytes();
        fallbackLeft_ = 0;
        if (static_cast<int>(stack_.size()) >= kMaxGroupDepth)
            ++excessDepth_;
        else
            stack_.push_back(state_);
    }

    // False once the outermost group has been closed.
    bool CloseGroup() {
        FlushBytes();
        fallbackLeft_ = 0;
        if (excessDepth_ > 0) {
            --excessDepth_;
            return true;
        }
        // The outermost group keeps its state: the last paragraph, which may have no \par,
        // still takes its formatting from it.
        if (stack_.size() <= 1)
            return false;
        state_ = stack_.back();
        stack_.pop_back();
        formatDirty_ = true;
        return true;
    }

    // ----- control words and symbols

    void ControlSequence() {
        if (pos_ >= in_.size())
            return; // a backslash at the very end of a cut-off file
        const char c = in_[pos_];
        if (IsLetter(c)) {
            ControlWordAt();
            return;
        }
        ++pos_;
        if (c == '\'') {
            HexEscape();
            return;
        }
        FlushBytes();
        if (SkipFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}': Text(QChar(char16_t(c))); break;
        case '~': Text(QChar(char16_t(0x00A0))); break; // non-breaking space
        case '-': Text(QChar(char16_t(0x00AD))); break; // optional hyphen
        case '_': Text(QChar(char16_t(0x2011))); break; // non-breaking hyphen
        case '*': state_.destination = Destination::Skipped; break;
        case '\r':
        case '\n': Paragraph(); break; // a backslash before a line break is \par
        default: break;                // \| \: and the like carry nothing readable
        }
    }

    void ControlWordAt() {
        QByteArray word;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) {
            if (word.size() < kMaxControlWordLength)
                word += in_[pos_];
            ++pos_;
        }
        bool hasParameter = false;
        std::int64_t value = 0;
        bool negative = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParameter = true;
            value = std::min(value * 10 + (in_[pos_] - '0'), kParameterLimit + 1);
            ++pos_;
        }
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the blank only ends the word
        if (negative)
            value = -value;
        value = std::clamp(value, -kParameterLimit - 1, kParameterLimit);
        ControlWord(word, hasParameter, static_cast<int>(value));
    }

    void ControlWord(const QByteArray &word, bool hasParameter, int parameter) {
        FlushBytes();
        if (word == "bin") {
            // Raw binary data follows; it may hold anything, braces included.
            pos_ += std::clamp<qsizetype>(hasParameter ? parameter : 0, 0, in_.size() - pos_);
            return;
        }
        if (SkipFallback())
            return;
        if (word == "ansicpg") {
            codePage_ = parameter;
            return;
        }
        if (state_.destination == Destination::Skipped)
            return;
        if (state_.destination == Destination::ColourTable) {
            ColourComponent(word, parameter);
            return;
        }
        if (word == "colortbl") {
            state_.destination = Destination::ColourTable;
            return;
        }
        if (IsSkippedDestination(word)) {
            state_.destination = Destination::Skipped;
            return;
        }
        const bool on = !hasParameter || parameter != 0;
        // Word's own limit for page measures (22 inches); beyond it a number is damage.
        const int twips = std::clamp(parameter, -kMaxTwips, kMaxTwips);
        CharState &chars = state_.chars;
        ParaState &para = state_.para;
        if (word == "par" || word == "sect" || word == "page" || word == "row") {
            Paragraph();
        } else if (const char16_t special = SpecialCharacter(word)) {
            Text(QChar(special));
        } else if (word == "u") {
            if (hasParameter)
                Unicode(parameter);
        } else if (word == "uc") {
            state_.unicodeSkip = std::max(parameter, 0);
        } else if (word == "b") {
            SetChar(chars.bold, on);
        } else if (word == "i") {
            SetChar(chars.italic, on);
        } else if (word == "ul") {
            SetChar(chars.underline, on);
        } else if (word == "ulnone") {
            SetChar(chars.underline, false);
        } else if (word == "fs") {
            // Sizes beyond 1 to 500 points are damage, not design.
            if (hasParameter && parameter >= 2 && parameter <= 1000)
                SetChar(chars.halfPoints, parameter);
        } else if (word == "cf") {
            SetChar(chars.colour, parameter);
        } else if (word == "plain") {
            chars = CharState();
            formatDirty_ = true;
        } else if (word == "pard") {
            para = ParaState();
        } else if (word == "ql") {
            para.alignment = Qt::AlignLeft;
        } else if (word == "qr") {
            para.alignment = Qt::AlignRight;
        } else if (word == "qc") {
            para.alignment = Qt::AlignHCenter;
        } else if (word == "qj") {
            para.alignment = Qt::AlignJustify;
        } else if (word == "li") {
            para.leftIndent = twips;
        } else if (word == "ri") {
            para.rightIndent = twips;
        } else if (word == "fi") {
            para.firstIndent = twips;
        } else if (word == "sb") {
            para.spaceBefore = twips;
        } else if (word == "sa") {
            para.spaceAfter = twips;
        } else if (word == "tx") {
            if (twips > 0 && para.tabs.size() < 64)
                para.tabs.append(twips);
        }
    }

    template <class T>
    void SetChar(T &field, T value) {
        if (field != value) {
            field = value;
            formatDirty_ = true;
        }
    }

    void ColourComponent(const QByteArray &word, int value) {
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            colourRed_ = component, colourGiven_ = true;
        else if (word == "green")
            colourGreen_ = component, colourGiven_ = true;
        else if (word == "blue")
            colourBlue_ = component, colourGiven_ = true;
    }

    void HexEscape() {
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const int digit = pos_ < in_.size() ? HexDigit(in_[pos_]) : -1;
            if (digit < 0)
                return; // not an escape after all; what follows is read as it stands
            value = value * 16 + digit;
            ++pos_;
        }
        Byte(static_cast<unsigned char>(value), true);
    }

    void Unicode(int parameter) {
        // Writers store code points above 32767 as negative 16-bit numbers.
        if (parameter < 0)
            parameter += 65536;
        // Control characters other than the tab would only show as boxes.
        if (parameter == u'\t' || (parameter >= 0x20 && parameter <= 0xFFFF))
            Text(QChar(char16_t(parameter)));
        fallbackLeft_ = state_.unicodeSkip;
    }

    // Swallows one unit of the readable fallback that follows a \u (a byte, an escape, a
    // control word or symbol), returning true when it did.
    bool SkipFallback() {
        if (fallbackLeft_ <= 0)
            return false;
        --fallbackLeft_;
        return true;
    }

    // ----- text

    void Byte(unsigned char byte, bool escaped = false) {
        if (!escaped && (byte == '\r' || byte == '\n'))
            return; // line breaks in the file are layout of the file, not of the text
        if (SkipFallback())
            return;
        if (state_.destination == Destination::ColourTable) {
            if (byte == ';')
                EndColour();
            return;
        }
        if (state_.destination != Destination::Text)
            return;
        if (byte == '\t') {
            Text(QChar(u'\t'));
        } else if (byte >= 0x20) {
            pendingBytes_ += static_cast<char>(byte);
        }
    }

    void EndColour() {
        colours_.append(colourGiven_ ? QColor(colourRed_, colourGreen_, colourBlue_) : QColor());
        colourRed_ = colourGreen_ = colourBlue_ = 0;
        colourGiven_ = false;
    }

    // Bytes are collected so that a multi-byte character written as several escapes decodes whole.
    void FlushBytes() {
        if (pendingBytes_.isEmpty())
            return;
        // Code pages other than Windows-1252 would need tables Qt does not carry; their
        // letters in the Latin range still come out right as Windows-1252.
        const QString text =
            codePage_ == kUtf8CodePage ? DecodeUtf8OrWindows1252(pendingBytes_) : DecodeWindows1252(pendingBytes_);
        pendingBytes_.clear();
        Append(text);
    }

    void Text(QChar c) {
        if (state_.destination != Destination::Text)
            return;
        FlushBytes();
        Append(QString(c));
    }

    void Append(const QString &text) {
        if (formatDirty_) {
            format_ = CharFormat(state_.chars);
            formatDirty_ = false;
        }
        if (format_ != runFormat_) {
            FlushRun();
            runFormat_ = format_;
        }
        run_ += text;
        paragraphEmpty_ = false;
    }

    void FlushRun() {
        if (run_.isEmpty())
            return;
        CountParagraph();
        budget_.Text(run_);
        if (doc_)
            cursor_.insertText(WithoutLoneSurrogates(run_), runFormat_);
        run_.clear();
    }

    QTextCharFormat CharFormat(const CharState &chars) const {
        QTextCharFormat format;
        if (chars.bold)
            format.setFontWeight(QFont::Bold);
        if (chars.italic)
            format.setFontItalic(true);
        if (chars.underline)
            format.setFontUnderline(true);
        if (chars.halfPoints > 0)
            format.setFontPointSize(chars.halfPoints / 2.0);
        if (chars.colour > 0 && chars.colour < colours_.size() && colours_[chars.colour].isValid())
            format.setForeground(colours_[chars.colour]);
        return format;
    }

    QTextBlockFormat BlockFormat(const ParaState &para) const {
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        format.setLeftMargin(TwipsToPixels(para.leftIndent));
        format.setRightMargin(TwipsToPixels(para.rightIndent));
        format.setTextIndent(TwipsToPixels(para.firstIndent));
        format.setTopMargin(TwipsToPixels(para.spaceBefore));
        format.setBottomMargin(TwipsToPixels(para.spaceAfter));
        // RTF measures tab stops from the margin, Qt from where the first line starts. A
        // hanging indent is a tab stop of its own, so that a bullet and its text line up.
        QList<int> stops = para.tabs;
        if (para.firstIndent < 0)
            stops.append(para.leftIndent);
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        QList<QTextOption::Tab> tabs;
        const int lineStart = para.leftIndent + para.firstIndent;
        for (int stop : std::as_const(stops))
            if (stop > lineStart)
                tabs.append(QTextOption::Tab(TwipsToPixels(stop - lineStart), QTextOption::LeftTab));
        if (!tabs.isEmpty())
            format.setTabPositions(tabs);
        return format;
    }

    // A paragraph takes the paragraph formatting in force where it ends.
    void Paragraph() {
        if (state_.destination != Destination::Text)
            return;
        FlushBytes();
        FlushRun();
        CountParagraph();
        paragraphStarted_ = true;
        if (doc_) {
            cursor_.setBlockFormat(BlockFormat(state_.para));
            cursor_.insertBlock();
        }
        paragraphEmpty_ = true;
        endedWithParagraph_ = true;
    }

    // A paragraph that \par starts counts once something follows it: a final \par starts
    // none (Finish).
    void CountParagraph() {
        if (paragraphStarted_)
            budget_.Break();
        paragraphStarted_ = false;
    }

    void Finish() {
        FlushBytes();
        const bool lastIsEmpty = paragraphEmpty_ && run_.isEmpty();
        FlushRun();
        if (!doc_)
            return;
        // A final \par ends the last paragraph; it does not start an empty one.
        if (lastIsEmpty && endedWithParagraph_)
            cursor_.deletePreviousChar();
        else
            cursor_.setBlockFormat(BlockFormat(state_.para));
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    const QByteArray &in_;
    qsizetype pos_ = 0;
    QTextDocument *doc_;
    QTextCursor cursor_;
    ParagraphBudget budget_;

    std::vector<GroupState> stack_;
    GroupState state_;
    int excessDepth_ = 0;

    int codePage_ = 1252;
    int fallbackLeft_ = 0;
    QByteArray pendingBytes_;

    QList<QColor> colours_;
    int colourRed_ = 0, colourGreen_ = 0, colourBlue_ = 0;
    bool colourGiven_ = false;

    QTextCharFormat format_; // the format of the current state
    bool formatDirty_ = true;
    QTextCharFormat runFormat_; // the format of run_
    QString run_;
    bool paragraphEmpty_ = true;
    bool endedWithParagraph_ = false;
    bool paragraphStarted_ = false; // by a \par not yet counted
};

} // namespace

bool LoadRtf(const QByteArray &bytes, QTextDocument &doc, const DocumentLimits &limits) {
    if (!bytes.startsWith("{\\rtf"))
        return false;
    doc.clear();
    RtfParser(bytes, nullptr, limits).Run();
    try {
        RtfParser(bytes, &doc, limits).Run();
    } catch (const Error &) {
        doc.clear();
        throw;
    }
    return true;
}

bool IsPlainText(const QByteArray &bytes) { return !bytes.contains('\0'); }

void LoadRichOrPlainText(const QByteArray &bytes, QTextDocument &doc, const DocumentLimits &limits) {
    if (LoadRtf(bytes, doc, limits))
        return;
    doc.clear();
    if (!IsPlainText(bytes))
        throw LoadStreamError();
    // Line feeds and carriage returns are breaks in every decoding: too many of them are
    // refused before the text is decoded.
    if (const qsizetype breaks = bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n");
        breaks >= limits.paragraphs)
        throw LoadStreamError();
    const QString text = DecodeUtf8OrWindows1252(bytes);
    ParagraphBudget(limits).Text(text);
    doc.setPlainText(text);
}

void LoadDocumentFile(const QString &path, QTextDocument &doc, const DocumentLimits &limits) {
    doc.clear();
    WholeFile file = ReadWholeFile(path, limits.bytes);
    switch (file.status) {
    case WholeFile::Status::Read: LoadRichOrPlainText(file.bytes, doc, limits); return;
    case WholeFile::Status::Missing:
    case WholeFile::Status::CannotOpen: throw FileError(translate("Help", "Cannot open file %1").arg(path));
    case WholeFile::Status::NotAFile:
    case WholeFile::Status::TooLarge: break;
    }
    throw LoadStreamError();
}

} // namespace horalog
