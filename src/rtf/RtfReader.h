// SPDX-License-Identifier: Apache-2.0
#pragma once
// Reading the help document: a small RTF reader that fills a QTextDocument, and the
// plain-text fallback for documents that are not RTF.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QTextDocument;

namespace horalog {

// How large a help document may be. Qt spends microseconds on each paragraph and lays a
// paragraph out as a whole, far longer for a long run of text without a place to break, so
// a document past these figures would keep the help window from opening for seconds or
// minutes; a real help text stays far below each of them.
struct DocumentLimits {
    qint64 bytes = 4 * 1024 * 1024;     // the file
    qsizetype paragraphs = 50'000;      // as the document holds them (plain text: lines)
    qsizetype paragraphLength = 16'384; // characters in one paragraph
};
inline constexpr DocumentLimits kHelpDocumentLimits{};

// Replaces the document's content with the RTF in bytes and returns true, or returns false
// and leaves the document alone when the bytes do not start with "{\rtf". Damaged RTF
// (unbalanced braces, a cut-off file, absurd numbers, very deep nesting) is never refused:
// the document shows whatever could be read. A document past the limits throws
// horalog::Error("Failed to Load Stream") as soon as the reader gets there, and is left empty.
bool LoadRtf(const QByteArray &bytes, QTextDocument &doc, const DocumentLimits &limits = kHelpDocumentLimits);

// Whether the bytes can be shown as plain text. A NUL byte means they are binary (an image,
// an executable, a word-processor file that is not RTF), which would show as garbage.
bool IsPlainText(const QByteArray &bytes);

// Replaces the document's content with the bytes as rich text, else as plain text (UTF-8,
// with Windows-1252 for what is not: DecodeUtf8OrWindows1252).
// Throws horalog::Error("Failed to Load Stream") when they are neither, or when they pass
// the limits; the document is then empty.
void LoadRichOrPlainText(const QByteArray &bytes, QTextDocument &doc,
                         const DocumentLimits &limits = kHelpDocumentLimits);

// Replaces the document's content with the file as rich or plain text. Throws
// FileError("Cannot open file <path>") for a file that is missing or cannot be opened (a
// folder, no permission), and horalog::Error("Failed to Load Stream") for a FIFO or a device
// (neither is read, so nothing waits), a file larger than the limit (not read either), or
// content that LoadRichOrPlainText refuses; the document is then empty.
void LoadDocumentFile(const QString &path, QTextDocument &doc, const DocumentLimits &limits = kHelpDocumentLimits);

} // namespace horalog
