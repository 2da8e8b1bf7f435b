// SPDX-License-Identifier: Apache-2.0
// The help document reader: what RTF text and formatting come out, that damaged files show
// what they hold without crashing or hanging, and the plain-text fallback (its decoding is
// tested with the engine's text codec).
#include "engine/program/Errors.h"
#include "rtf/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace horalog;

namespace {

// The document's characters as stored (no space for a non-breaking space), one line a paragraph.
QString TextOf(const QTextDocument &doc) {
    QString text = doc.toRawText();
    // Between paragraphs the raw text holds U+2029, which becomes a plain newline here so that the
    // table can write "First\nSecond". U+2028, the break inside a paragraph that \line makes, is
    // left as it is, so a test can tell the two breaks apart.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// Reads into a new document on each call, so no row sees the text of another. The check is an
// EXPECT because an ASSERT cannot be used in a function that returns a value; if the text is
// refused, the test is marked as failed and the caller still gets the document's text to compare.
QString ReadRtf(const QByteArray &rtf) {
    QTextDocument doc;
    EXPECT_TRUE(LoadRtf(rtf, doc));
    return TextOf(doc);
}

// The format of the character at index i.
QTextCharFormat FormatAt(const QTextDocument &doc, int i) {
    // The cursor's constructor wants a document it may change, hence the cast; here it is only
    // moved and read.
    QTextCursor cursor(const_cast<QTextDocument *>(&doc));
    // charFormat() reports the character before the cursor, so the character at index 0 is read
    // with the cursor at position 1.
    cursor.setPosition(i + 1);
    return cursor.charFormat();
}

// An index in this text is also a position in the document, as both count UTF-16 units and a
// paragraph's end takes one in each. The first occurrence counts, so a test should look for text
// that appears once. Text that is not there fails the test and gives -1, which FormatAt turns into
// position 0.
int IndexOf(const QTextDocument &doc, const QString &text) {
    const int index = static_cast<int>(TextOf(doc).indexOf(text));
    EXPECT_GE(index, 0) << text.toStdString() << " not in " << TextOf(doc).toStdString();
    return index;
}

// Looks at the first character of the match alone; bold that ends in the middle of the text would
// not be noticed.
bool BoldAt(const QTextDocument &doc, const QString &text) {
    return FormatAt(doc, IndexOf(doc, text)).fontWeight() == QFont::Bold;
}

struct TextCase {
    const char *name;
    // A byte array with its own length, not a C string, because the row NulBytesIgnored has a NUL
    // in the middle: its 11 bytes run on past it to the closing brace.
    QByteArray rtf;
    QString text;
};

// GoogleTest finds this function by the type of its argument and uses it to show the parameter, so
// a failure names the row instead of dumping its contents, which in LongControlWord are 100,000
// characters long.
void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

// Holds nothing of its own; it gives the test GetParam(), and each row of the table runs as a
// separate test, so one failing row does not hide the others.
class RtfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfText, ReadsTheText) { EXPECT_EQ(ReadRtf(GetParam().rtf), GetParam().text); }

const QString kEuro(QChar(0x20AC));

INSTANTIATE_TEST_SUITE_P(
    Table, RtfText,
    ::testing::Values(
        TextCase{"Paragraphs", "{\\rtf1\\ansi First\\par Second\\par}", "First\nSecond"},
        TextCase{"FinalParagraphWithoutPar", "{\\rtf1 one\\par two}", "one\ntwo"},
        TextCase{"EmptyParagraphKept", "{\\rtf1 a\\par\\par b\\par}", "a\n\nb"},
        TextCase{"LineBreakInParagraph", "{\\rtf1 a\\line b}", QString("a") + QChar(0x2028) + "b"},
        TextCase{"Tab", "{\\rtf1 a\\tab b}", "a\tb"}, TextCase{"FileLineBreaksAreNotText", "{\\rtf1 a\r\nb\nc}", "abc"},
        TextCase{"BackslashLineBreakIsParagraph", "{\\rtf1 a\\\nb}", "a\nb"},
        TextCase{"HexEscapeInWindows1252", "{\\rtf1\\ansi caf\\'e9}", QString::fromUtf8("café")},
        TextCase{"Windows1252Punctuation", "{\\rtf1\\ansi \\'80 \\'93x\\'94 \\'85}", QString::fromUtf8("€ “x” …")},
        TextCase{"CodePageUtf8", "{\\rtf1\\ansi\\ansicpg65001 \\'e2\\'82\\'ac!}", kEuro + "!"},
        TextCase{"UnicodeFallbackSkipped", "{\\rtf1 price \\u8364?5}", "price " + kEuro + "5"},
        TextCase{"UnicodeFallbackAsEscape", "{\\rtf1 \\u8364\\'80 x}", kEuro + " x"},
        TextCase{"Uc2SkipsTwo", "{\\rtf1\\uc2 \\u8364??x}", kEuro + "x"},
        TextCase{"Uc0SkipsNone", "{\\rtf1\\uc0 \\u233 x}", QString::fromUtf8("éx")},
        TextCase{"UcRestoredAfterGroup", "{\\rtf1 {\\uc2 \\u233 ab}\\u233 cd}", QString::fromUtf8("ééd")},
        TextCase{"NegativeUnicodeSurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("😀")},
        TextCase{"LoneSurrogateReplaced", "{\\rtf1 \\u-10179?x}", QString(QChar(0xFFFD)) + "x"},
        TextCase{"UnicodeOutOfRangeIgnored", "{\\rtf1 a\\u99999999999 ?b}", "ab"},
        TextCase{"UnicodeControlCharactersDropped", "{\\rtf1 a\\u0?\\u13?\\u9?b}", "a\tb"},
        TextCase{"ControlSymbols", "{\\rtf1 a\\\\b\\{c\\}d\\~e\\-f\\_g}",
                 QString("a\\b{c}d") + QChar(0xA0) + "e" + QChar(0xAD) + "f" + QChar(0x2011) + "g"},
        TextCase{"NamedCharacters", "{\\rtf1 \\bullet\\emdash\\lquote x\\rquote}", QString::fromUtf8("•—‘x’")},
        TextCase{"SkippedDestinations",
                 "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\stylesheet{\\s0 Normal;}}"
                 "{\\info{\\title T}{\\author A}}{\\*\\generator Gen 1.0;}"
                 "{\\pict\\pngblip 89504e470d0a}{\\header Head}Body{\\footer Foot}}",
                 "Body"},
        TextCase{"UnknownStarDestination", "{\\rtf1 a{\\*\\unknownthing secret {nested}}b}", "ab"},
        TextCase{"FieldResultKept", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", "link"},
        TextCase{"BinaryDataSkipped", "{\\rtf1 a{\\pict\\bin4 }}{\\}b}", "ab"},
        TextCase{"NulBytesIgnored", QByteArray("{\\rtf1 a\0b}", 11), "ab"},
        // Damaged files: whatever could be read shows.
        TextCase{"ExtraClosingBraceEndsDocument", "{\\rtf1 a}b}c", "a"},
        TextCase{"MissingClosingBraces", "{\\rtf1 a{\\b b", "ab"},
        TextCase{"CutInControlWord", "{\\rtf1 hello\\pa", "hello"},
        TextCase{"CutAfterBackslash", "{\\rtf1 hello\\", "hello"}, TextCase{"CutInHexEscape", "{\\rtf1 x\\'e", "x"},
        TextCase{"CutInUnicode", "{\\rtf1 x\\u", "x"}, TextCase{"NotAHexEscape", "{\\rtf1 \\'zz}", "zz"},
        TextCase{"HeaderOnly", "{\\rtf", ""},
        TextCase{"AbsurdNumbers", "{\\rtf1\\fs999999999999\\uc99999999999 a\\li-99999999999 b}", "ab"},
        TextCase{"HugeBinLength", "{\\rtf1 a\\bin99999999999 bcd}", "a"},
        TextCase{"LongControlWord", "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}", "ab"}));

TEST(RtfReader, VeryDeepNestingShowsItsText) {
    // Deep enough that a reader calling itself once for each group could run out of stack. "tail"
    // stands in the outermost group: if the closing braces were not matched one for one with the
    // opening ones, the document could end before it.
    const int depth = 100000;
    const QByteArray rtf = "{\\rtf1 " + QByteArray(depth, '{') + "deep" + QByteArray(depth, '}') + "tail}";
    EXPECT_EQ(ReadRtf(rtf), "deeptail");
}

TEST(RtfReader, FormattingBeyondTheDepthCapEndsWithItsGroups) {
    // Bold is switched on inside 300 nested groups, and "y" comes after all of them have closed.
    // Even where a reader stops saving the formatting of each level, the bold must not leak out
    // into "y".
    const QByteArray rtf = "{\\rtf1 " + QByteArray(300, '{') + "\\b x" + QByteArray(300, '}') + "y}";
    QTextDocument doc;
    // An ASSERT, as the lookups below make no sense on a document that was not read.
    ASSERT_TRUE(LoadRtf(rtf, doc));
    EXPECT_EQ(TextOf(doc), "xy");
    EXPECT_TRUE(BoldAt(doc, "x"));
    EXPECT_FALSE(BoldAt(doc, "y"));
}

TEST(RtfReader, NestedGroupsRestoreFormatting) {
    QTextDocument doc;
    // A group takes over the formatting around it and gives it back when it closes: "c" is bold
    // from the outer group and italic from its own, "d" is bold again without the italic, and "e"
    // has neither.
    ASSERT_TRUE(LoadRtf("{\\rtf1 a{\\b b{\\i c}d}e}", doc));
    // The checks below use fixed indices (1 is "b", 2 is "c", 3 is "d"), so the text must match
    // before they mean anything.
    ASSERT_EQ(TextOf(doc), "abcde");
    EXPECT_FALSE(BoldAt(doc, "a"));
    EXPECT_TRUE(BoldAt(doc, "b"));
    EXPECT_FALSE(FormatAt(doc, 1).fontItalic());
    EXPECT_TRUE(BoldAt(doc, "c"));
    EXPECT_TRUE(FormatAt(doc, 2).fontItalic());
    EXPECT_TRUE(BoldAt(doc, "d"));
    EXPECT_FALSE(FormatAt(doc, 3).fontItalic());
    EXPECT_FALSE(BoldAt(doc, "e"));
}

TEST(RtfReader, SwitchesOffAndPlain) {
    QTextDocument doc;
    ASSERT_TRUE(LoadRtf("{\\rtf1\\b a\\b0 b\\b\\i\\ul\\fs40 c\\plain d\\ul e\\ulnone f\\i g\\i0 h}", doc));
    ASSERT_EQ(TextOf(doc), "abcdefgh");
    EXPECT_TRUE(BoldAt(doc, "a"));
    EXPECT_FALSE(BoldAt(doc, "b"));
    const QTextCharFormat c = FormatAt(doc, 2);
    EXPECT_TRUE(c.fontWeight() == QFont::Bold && c.fontItalic() && c.fontUnderline());
    // \fs counts half points, so \fs40 is 20 points.
    EXPECT_EQ(c.fontPointSize(), 20.0);
    const QTextCharFormat d = FormatAt(doc, 3);
    EXPECT_FALSE(d.fontWeight() == QFont::Bold || d.fontItalic() || d.fontUnderline());
    EXPECT_FALSE(d.hasProperty(QTextFormat::FontPointSize)); // back to the view's own size
    EXPECT_TRUE(FormatAt(doc, 4).fontUnderline());
    EXPECT_FALSE(FormatAt(doc, 5).fontUnderline());
    EXPECT_TRUE(FormatAt(doc, 6).fontItalic());
    EXPECT_FALSE(FormatAt(doc, 7).fontItalic());
}

TEST(RtfReader, FontSizeInHalfPointsAndAbsurdSizesIgnored) {
    QTextDocument doc;
    // \fs18 gives 9 points to "b". The three sizes after it are too large, negative and zero; each
    // is passed over, so "c", "d" and "e" keep the 9 points rather than falling back to no size.
    ASSERT_TRUE(LoadRtf("{\\rtf1 a\\fs18 b\\fs999999999999 c\\fs-5 d\\fs0 e}", doc));
    // Before the first \fs no size is stored at all, which leaves the choice to the view's font.
    EXPECT_FALSE(FormatAt(doc, 0).hasProperty(QTextFormat::FontPointSize));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(FormatAt(doc, i).fontPointSize(), 9.0) << "character " << i;
}

TEST(RtfReader, ColoursFromTheColourTable) {
    QTextDocument doc;
    // The table's first entry is the empty one before the first semicolon, so red is number 1 and
    // blue number 2. For "d", \cf0 must take the blue away again; 9 and -1 lie outside the three
    // entries.
    ASSERT_TRUE(LoadRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                        "a\\cf1 b\\cf2 c\\cf0 d\\cf9 e\\cf-1 f}",
                        doc));
    ASSERT_EQ(TextOf(doc), "abcdef");
    EXPECT_FALSE(FormatAt(doc, 0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(FormatAt(doc, 1).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatAt(doc, 2).foreground().color(), QColor(0, 0, 255));
    EXPECT_FALSE(FormatAt(doc, 3).hasProperty(QTextFormat::ForegroundBrush)); // 0 is "auto"
    EXPECT_FALSE(FormatAt(doc, 4).hasProperty(QTextFormat::ForegroundBrush)); // no such entry
    EXPECT_FALSE(FormatAt(doc, 5).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfReader, ParagraphFormattingTakenWhereTheParagraphEnds) {
    QTextDocument doc;
    // A twip is 1/1440 inch, so at 96 pixels to the inch 15 twips make a pixel: 120 is 8, 720 is
    // 48, -360 is -24, 60 is 4 and 1440 is 96. Each \pard clears the paragraph formatting, so the
    // title's centring and the body's indents must not reach the paragraphs after them.
    ASSERT_TRUE(LoadRtf("{\\rtf1\\pard\\qc\\sb120 Title\\par\\pard\\li720\\fi-360\\sa60\\tx1440 Body\\tab x\\par"
                        "\\pard Plain\\par}",
                        doc));
    // The \par at the very end closes the third paragraph and does not start an empty fourth.
    ASSERT_EQ(doc.blockCount(), 3);
    const QTextBlockFormat title = doc.findBlockByNumber(0).blockFormat();
    // The mask drops the vertical alignment bits, which are not what is tested.
    EXPECT_EQ(title.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.topMargin(), 8.0); // twips to pixels at 96 per inch
    const QTextBlockFormat body = doc.findBlockByNumber(1).blockFormat();
    EXPECT_EQ(body.leftMargin(), 48.0);
    EXPECT_EQ(body.textIndent(), -24.0);
    EXPECT_EQ(body.bottomMargin(), 4.0);
    // Tab stops count from where the first line starts (48 - 24 pixels in); the hanging
    // indent is a stop of its own.
    ASSERT_EQ(body.tabPositions().size(), 2);
    // The left margin at 48, less the 24 at which the first line starts.
    EXPECT_EQ(body.tabPositions()[0].position, 24.0);
    // The stop from \tx1440 at 96 pixels, less the same 24.
    EXPECT_EQ(body.tabPositions()[1].position, 72.0);
    const QTextBlockFormat plain = doc.findBlockByNumber(2).blockFormat();
    EXPECT_EQ(plain.leftMargin(), 0.0);
    EXPECT_EQ(plain.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(RtfReader, LastParagraphWithoutParKeepsItsFormatting) {
    QTextDocument doc;
    // No \par closes the second paragraph, so \qc must be applied when the document ends.
    ASSERT_TRUE(LoadRtf("{\\rtf1 a\\par\\qc centred}", doc));
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST(RtfReader, AbsurdParagraphMeasuresAreLimited) {
    QTextDocument doc;
    // \sb99999 alone would be about 6,667 pixels; each measure is cut to 22 * 96 = 2112, and the
    // negative first-line indent to the same size below zero.
    ASSERT_TRUE(LoadRtf("{\\rtf1\\li99999999999\\fi-99999999999\\sb99999 a}", doc));
    const QTextBlockFormat format = doc.firstBlock().blockFormat();
    EXPECT_EQ(format.leftMargin(), 2112.0); // 22 inches
    EXPECT_EQ(format.textIndent(), -2112.0);
    EXPECT_EQ(format.topMargin(), 2112.0);
    // The laid-out page shows that the limit holds in use: the uncut space above the paragraph
    // would by itself push the height past 5000.
    EXPECT_LT(doc.size().height(), 5000.0);
}

TEST(RtfReader, NotRtfLeavesTheDocumentAlone) {
    QTextDocument doc;
    doc.setPlainText("before");
    // Plain text, a header that is cut short and a header after a blank are each refused with
    // false and not with an exception, and the text from before stays. The header has to start at
    // the first byte.
    EXPECT_FALSE(LoadRtf("hello", doc));
    EXPECT_FALSE(LoadRtf("{\\rt", doc));
    EXPECT_FALSE(LoadRtf(" {\\rtf1 x}", doc));
    EXPECT_EQ(doc.toPlainText(), "before");
    EXPECT_TRUE(LoadRtf("{\\rtf1 x}", doc));
    EXPECT_EQ(doc.toPlainText(), "x");
}

TEST(RichOrPlain, RtfAsRichText) {
    QTextDocument doc;
    LoadRichOrPlainText("{\\rtf1 {\\b Bold} text}", doc);
    EXPECT_EQ(doc.toPlainText(), "Bold text");
    EXPECT_TRUE(BoldAt(doc, "Bold"));
}

TEST(RichOrPlain, OtherTextAsPlainText) {
    QTextDocument doc;
    doc.setPlainText("old content");
    // The text begins with a brace and a backslash but not with the RTF header, so its control
    // word is kept as characters. The single byte 0xE9 at the end is not valid UTF-8 and comes out
    // as é.
    LoadRichOrPlainText("{\\b not rtf}\ncaf\xe9", doc);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("{\\b not rtf}\ncafé"));
    EXPECT_FALSE(BoldAt(doc, "not"));
}

TEST(RichOrPlain, BinaryIsRefusedAndLeavesTheDocumentEmpty) {
    QTextDocument doc;
    doc.setPlainText("old content");
    try {
        // The length is given because the data has NUL bytes in it, where a C string would stop.
        // Unlike LoadRtf, which leaves a document alone when it refuses, this call has to empty
        // it.
        LoadRichOrPlainText(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), doc);
        FAIL() << "binary content was accepted";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), "Failed to Load Stream");
    }
    EXPECT_TRUE(doc.isEmpty());
}

// The limits count paragraphs as the document makes them (LF, CR, CR LF, U+2029 in plain
// text; \\par and the same characters in RTF) and the characters of the longest one.
TEST(RichOrPlain, DocumentsPastTheLimitsAreRefused) {
    // At most 3 paragraphs, each of at most 5 characters: "abcde" is accepted and "abcdef"
    // refused.
    const DocumentLimits limits{1024, 3, 5};
    struct Case {
        const char *name;
        QByteArray bytes;
        bool accepted;
    };
    // In plain text a final line break starts one more, empty paragraph, so "a\nb\nc\n" counts
    // four; a final \par in RTF does not. The literals are split after each hex escape because the
    // letters b, c and d would otherwise be read as further hex digits. In the \bin12 row the 12
    // bytes are exactly three times "\par".
    const Case cases[] = {
        {"three lines", "a\nb\ncc", true},
        {"four lines", "a\nb\nc\n", false},
        {"CR LF is one break", "a\r\nb\r\nc", true},
        {"lone CRs", "a\rb\rc\rd", false},
        {"paragraph separators",
         "a\xE2\x80\xA9"
         "b\xE2\x80\xA9"
         "c\xE2\x80\xA9"
         "d",
         false},
        {"line separators stay in the paragraph",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA8"
         "c",
         true},
        {"longest paragraph at the limit", "abcde\nabcde", true},
        {"a paragraph past the limit", "abc\nabcdef", false},
        {"RTF: three paragraphs", "{\\rtf1 a\\par b\\par c}", true},
        {"RTF: four paragraphs", "{\\rtf1 a\\par b\\par c\\par d}", false},
        {"RTF: a final \\par starts no paragraph", "{\\rtf1 a\\par b\\par c\\par}", true},
        {"RTF: paragraph separators in the text", "{\\rtf1 a\\u8233 b\\u8233 c\\u8233 d}", false},
        {"RTF: a paragraph over several runs at the limit", "{\\rtf1 {\\b abc}de\\par x}", true},
        {"RTF: a paragraph over several runs past the limit", "{\\rtf1 {\\b abc}def\\par x}", false},
        {"RTF: skipped text does not count", "{\\rtf1 {\\*\\x abcdefgh}ab}", true},
        {"RTF: escaped backslashes make no paragraph", "{\\rtf1 a\\\\\\\\\\par b\\par c}", true},
        // Marks the reader passes over start no paragraph, so they cannot refuse the document.
        {"RTF: \\par in a skipped group", "{\\rtf1 {\\*\\x \\par\\par\\par\\par}a\\par b}", true},
        {"RTF: \\par in the font table", "{\\rtf1 {\\fonttbl\\par\\par\\par\\par}a}", true},
        {"RTF: \\par inside \\bin data", "{\\rtf1 \\bin12 \\par\\par\\par a\\par b}", true},
        {"RTF: \\par after the document's end", "{\\rtf1 a}\\par\\par\\par\\par", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        // Text from before the call, so that a refusal has something to clear.
        doc.setPlainText("old content");
        try {
            LoadRichOrPlainText(c.bytes, doc, limits);
            EXPECT_TRUE(c.accepted) << "accepted";
            EXPECT_LE(doc.blockCount(), limits.paragraphs);
            // A block's length counts its separator too, hence the 1 taken off.
            for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
                EXPECT_LE(block.length() - 1, limits.paragraphLength);
        } catch (const Error &e) {
            EXPECT_FALSE(c.accepted) << "refused";
            EXPECT_EQ(e.message(), "Failed to Load Stream");
            EXPECT_TRUE(doc.isEmpty());
        }
    }
}

} // namespace
