#pragma once
// Reading the help document: a small RTF reader that fills a QTextDocument, and the
// plain-text fallback for documents that are not RTF.
#include <QByteArray>
#include <QChar>
#include <QString>

class QTextDocument;

namespace horalog {

// Replaces the document's content with the RTF in bytes and returns true, or returns false
// and leaves the document alone when the bytes do not start with "{\rtf". Damaged RTF
// (unbalanced braces, a cut-off file, absurd numbers, very deep nesting) is never refused:
// the document shows whatever could be read.
bool LoadRtf(const QByteArray &bytes, QTextDocument &doc);

// Whether the bytes can be shown as plain text. A NUL byte means they are binary (an image,
// an executable, a word-processor file that is not RTF), which would show as garbage.
bool IsPlainText(const QByteArray &bytes);

// UTF-8 wherever the bytes form valid sequences; every byte of an invalid sequence is read
// as Windows-1252 instead. A leading UTF-8 byte order mark is dropped.
QString DecodePlainText(const QByteArray &bytes);

// One byte in Windows-1252.
QChar Windows1252Char(unsigned char byte);

// Replaces the document's content with the bytes as rich text, else as plain text.
// Throws horalog::Error("Failed to Load Stream") when they are neither; the document is
// then empty.
void LoadRichOrPlainText(const QByteArray &bytes, QTextDocument &doc);

} // namespace horalog
