// SPDX-License-Identifier: Apache-2.0
#pragma once
// One field of a CSV record and one string of a JSON object, written from bytes as they stand.
// Each writer writes at out, which has at least its Room for the field's size, and returns the
// end of what it wrote, so that a run writes records straight into its output buffer.
#include <QByteArrayView>

#include <cstdint>

namespace horalog {

// The most bytes WriteCsvField writes for size bytes: every byte a quote, doubled, and the two
// quotes around.
constexpr qsizetype CsvFieldRoom(qsizetype size) { return 2 * size + 2; }

// An RFC 4180 field: the bytes as they stand, in double quotes when they hold a comma, a
// double quote, a carriage return or a line feed (a double quote then written twice). Other
// bytes, NUL and bytes that are not UTF-8 included, are not changed: CSV has no escapes.
char *WriteCsvField(char *out, QByteArrayView field);

// The most bytes WriteJsonString writes for size bytes: a control byte becomes \u00XX (six
// bytes), an invalid byte U+FFFD (three), and the two quotes around.
constexpr qsizetype JsonStringRoom(qsizetype size) { return 6 * size + 2; }

// A JSON string in double quotes. Valid UTF-8 passes as it stands, but for the quote, the
// backslash and the control characters below U+0020, which are escaped (\", \\, \n, \r, \t,
// \b, \f, else \u00XX; NUL is \u0000). JSON text cannot hold bytes that are not UTF-8: each
// maximal run of bytes that begins a sequence but does not finish it, and each byte that
// begins none, becomes one U+FFFD, as the Unicode Standard advises for decoders (overlong
// forms, surrogates and values above U+10FFFF are invalid). replaced, when given, is increased
// by the number of U+FFFD written so.
char *WriteJsonString(char *out, QByteArrayView bytes, std::uint64_t *replaced = nullptr);

} // namespace horalog
