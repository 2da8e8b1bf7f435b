// SPDX-License-Identifier: Apache-2.0
// Fuzzes the help document reader with any file: RTF, plain text or binary.
// Input: the document's bytes.
// Properties: no crash or hang, also while the document is laid out as the help window
// shows it; within the help window's limits only bytes that are neither RTF nor text are
// refused ("Failed to Load Stream", with an empty document); the plain-text reading of
// valid UTF-8 is exactly its UTF-8 text. Read from a file with limits cut to the document
// (its size, its paragraphs, its longest paragraph): it is accepted as it was, and one
// paragraph fewer, a character fewer in the longest or a byte fewer in the file is refused
// with an empty document.
#include "FuzzSupport.h"

#include "engine/program/Errors.h"
#include "engine/io/TextCodec.h"
#include "rtf/RtfReader.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace horalog;
using horalog::fuzz::Check;

namespace {

qsizetype LongestParagraph(const QTextDocument &doc) {
    qsizetype longest = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        longest = std::max<qsizetype>(longest, block.length() - 1);
    return longest;
}

// Loads the file with the limits; true when accepted. A refusal leaves the document empty.
bool LoadWith(const QString &path, const DocumentLimits &limits, QTextDocument &doc) {
    try {
        LoadDocumentFile(path, doc, limits);
    } catch (const Error &e) {
        Check(e.message() == QStringLiteral("Failed to Load Stream"), "a refusal's message", e.message());
        Check(doc.isEmpty(), "a refused document is left empty");
        return false;
    }
    Check(doc.blockCount() <= limits.paragraphs, "an accepted document keeps within the paragraph limit");
    Check(LongestParagraph(doc) <= limits.paragraphLength, "an accepted document keeps within the length limit");
    return true;
}

// The same document from a file, with limits cut to its own measures.
void CheckLimits(const QByteArray &bytes, const QTextDocument &loaded) {
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("fuzz.DOC"));
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
          "the input can be written to a file");
    file.close();
    const qsizetype paragraphs = loaded.blockCount(), longest = LongestParagraph(loaded);
    QTextDocument doc;
    Check(LoadWith(path, {bytes.size(), paragraphs, longest}, doc), "limits at the document's own measures accept it");
    Check(doc.toRawText() == loaded.toRawText(), "limits change nothing of what they accept");
    if (paragraphs > 1)
        Check(!LoadWith(path, {bytes.size(), paragraphs - 1, longest}, doc), "a paragraph too many is refused");
    if (longest > 0)
        Check(!LoadWith(path, {bytes.size(), paragraphs, longest - 1}, doc), "a paragraph too long is refused");
    if (!bytes.isEmpty())
        Check(!LoadWith(path, {bytes.size() - 1, paragraphs, longest}, doc), "a file past the size limit is refused");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool rtf = bytes.startsWith("{\\rtf");

    QTextDocument doc;
    try {
        LoadRichOrPlainText(bytes, doc);
    } catch (const Error &e) {
        Check(e.message() == QStringLiteral("Failed to Load Stream"), "the refusal's message", e.message());
        Check(!rtf && !IsPlainText(bytes), "only binary bytes are refused");
        Check(doc.isEmpty(), "a refused document is left empty");
        return 0;
    }
    Check(rtf || IsPlainText(bytes), "binary bytes are refused");
    // The help window's width; laying out runs Qt over every format the reader set.
    doc.setTextWidth(560);
    (void)doc.size();

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (!utf8.hasError())
        Check(DecodeUtf8OrWindows1252(bytes) == decoded, "valid UTF-8 reads as UTF-8", decoded);

    CheckLimits(bytes, doc);
    return 0;
}
