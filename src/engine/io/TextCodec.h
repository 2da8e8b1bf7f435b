// SPDX-License-Identifier: Apache-2.0
#pragma once
// The text encodings of the files the program reads that others may have written (the
// settings file, the help document): UTF-8, UTF-16 of either byte order behind its byte order
// mark, and the 8-bit code page an older editor saves in. Decoding never fails: what is not
// valid in one encoding is read in another, so that no byte is lost.
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace horalog {

enum class TextEncoding { Utf8, Utf16Le, Utf16Be };

inline constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
inline constexpr QByteArrayView kUtf16LeBom("\xFF\xFE");
inline constexpr QByteArrayView kUtf16BeBom("\xFE\xFF");

// The encoding that the bytes' byte order mark names: UTF-16 of that order, else UTF-8 (with
// its mark or without one).
TextEncoding EncodingOf(QByteArrayView bytes);
// The byte order mark of a UTF-16 encoding (empty for UTF-8, whose files mostly go without).
QByteArrayView Utf16Bom(TextEncoding encoding);

// The UTF-16 code units of bytes in the encoding's byte order, an odd last byte left out; and
// back. Units are taken as they stand, a surrogate without its partner too.
QString Utf16Units(QByteArrayView bytes, TextEncoding encoding);
QByteArray Utf16Bytes(QStringView units, TextEncoding encoding);

// UTF-16 code units as generalized UTF-8: a surrogate without its partner takes the
// three-byte form that UTF-8 refuses, so that converting back restores every unit.
QByteArray ToGeneralizedUtf8(QStringView units);
// The reverse of ToGeneralizedUtf8, for text that holds only what it made and valid UTF-8;
// a byte that starts no whole sequence becomes U+FFFD.
QString FromGeneralizedUtf8(QByteArrayView text);

// The bytes as UTF-8 (a byte order mark at the start kept as U+FEFF), or nullopt when they
// are not valid UTF-8 throughout: overlong forms, surrogates and values past U+10FFFF are not.
std::optional<QString> DecodeUtf8(QByteArrayView bytes);
// The bytes as UTF-8 when they are valid throughout, else every byte as Latin-1: a text from
// an 8-bit editor keeps each of its bytes as one character.
QString DecodeUtf8OrLatin1(QByteArrayView bytes);

// One byte in Windows-1252, and bytes in it.
QChar Windows1252Char(unsigned char byte);
QString DecodeWindows1252(QByteArrayView bytes);

// UTF-8 wherever the bytes form valid sequences; every byte of an invalid sequence is read as
// Windows-1252 instead. A leading UTF-8 byte order mark is dropped.
QString DecodeUtf8OrWindows1252(QByteArrayView bytes);

// The text of a file the user names: UTF-16 behind its byte order mark, else as
// DecodeUtf8OrWindows1252 reads it. No byte order mark is kept.
QString DecodeFileText(QByteArrayView bytes);

} // namespace horalog
