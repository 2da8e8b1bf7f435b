// SPDX-License-Identifier: Apache-2.0
// Converting text between bytes and QString in the encodings of TextCodec.h, by hand where Qt's
// codecs would replace what they cannot read instead of keeping it.
#include "engine/io/TextCodec.h"

#include <QStringDecoder>

#include <utility>

namespace horalog {
namespace {

// Appends cp as one UTF-16 unit, or from U+10000 on as a surrogate pair: U+1F600 goes in as D83D
// DE00. A cp that is itself a surrogate passes through as a single unit, which FromGeneralizedUtf8
// needs to restore one without its partner.
void AppendCodePoint(QString &out, char32_t cp) {
    if (cp >= 0x10000) {
        out += QChar(QChar::highSurrogate(cp));
        out += QChar(QChar::lowSurrogate(cp));
    } else {
        out += QChar(char16_t(cp));
    }
}

// The length of the valid UTF-8 sequence at i and its code point, or 0 when there is none.
int Utf8Sequence(QByteArrayView bytes, qsizetype i, char32_t &cp) {
    // Nothing checks i here, so it must lie inside bytes. An ASCII byte also yields 0, which is
    // why the caller handles bytes below 0x80 before it asks.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length;
    char32_t minimum;
    // minimum is the smallest code point that needs this length. It exposes overlong forms: C0 80
    // decodes to 0, below 0x80, and is refused.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Tested before the loop, so that a sequence cut off by the end of the bytes yields 0 instead
    // of a read past them.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

TextEncoding EncodingOf(QByteArrayView bytes) {
    // Neither FF nor FE occurs in valid UTF-8, so such a text cannot be mistaken for UTF-16 here.
    if (bytes.startsWith(kUtf16LeBom))
        return TextEncoding::Utf16Le;
    if (bytes.startsWith(kUtf16BeBom))
        return TextEncoding::Utf16Be;
    return TextEncoding::Utf8;
}

QByteArrayView Utf16Bom(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16Le: return kUtf16LeBom;
    case TextEncoding::Utf16Be: return kUtf16BeBom;
    case TextEncoding::Utf8: break;
    }
    return {};
}

QString Utf16Units(QByteArrayView bytes, TextEncoding encoding) {
    // Every encoding but Utf16Le is read as big-endian, Utf8 included, so the caller has to rule
    // Utf8 out first.
    const bool le = encoding == TextEncoding::Utf16Le;
    // The division drops an odd last byte (5 bytes give 2 units), which also keeps 2 * i + 1 in
    // range. The units may start uninitialized because the loop writes each of them.
    QString units(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i) {
        // Taken as unsigned: where char is signed, a byte from 0x80 up would otherwise spread its
        // sign bits over the other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[2 * i]),
                   second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = QChar(le ? char16_t(first | second << 8) : char16_t(first << 8 | second));
    }
    return units;
}

QByteArray Utf16Bytes(QStringView units, TextEncoding encoding) {
    const bool le = encoding == TextEncoding::Utf16Le;
    QByteArray bytes;
    bytes.reserve(units.size() * 2);
    for (const QChar unit : units) {
        const char low = char(unit.unicode() & 0xFF), high = char(unit.unicode() >> 8);
        // No byte order mark is written; Utf16Bom supplies it where one is wanted.
        bytes += le ? low : high;
        bytes += le ? high : low;
    }
    return bytes;
}

QByteArray ToGeneralizedUtf8(QStringView units) {
    QByteArray out;
    out.reserve(units.size() * 3 / 2);
    for (qsizetype i = 0; i < units.size(); ++i) {
        char32_t cp = units[i].unicode();
        // A pair is joined and its low half skipped by the ++i. A surrogate without its partner
        // keeps its own value and takes the three-byte branch below: D800 becomes ED A0 80.
        if (QChar::isHighSurrogate(cp) && i + 1 < units.size() && units[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(char16_t(cp), units[++i].unicode());
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

QString FromGeneralizedUtf8(QByteArrayView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A continuation byte (80 to BF) cannot start a sequence and gets length 0.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        bool whole = length > 0 && i + length <= text.size();
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Only the form of the continuation bytes is tested. Refusing surrogates here, as
            // Utf8Sequence does, would break the round trip of ED A0 80 back to D800.
            whole = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!whole) {
            out += QChar(QChar::ReplacementCharacter);
            // Just one byte is skipped, so that the next is tried as a start of its own: E2 82 41
            // gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        AppendCodePoint(out, cp);
        i += length;
    }
    return out;
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold it
    // back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString DecodeUtf8OrLatin1(QByteArrayView bytes) {
    // One invalid byte turns the whole text to Latin-1: C3 A9 E9 becomes three characters, where
    // DecodeUtf8OrWindows1252 reads two.
    std::optional<QString> text = DecodeUtf8(bytes);
    return text ? *std::move(text) : QString::fromLatin1(bytes);
}

QChar Windows1252Char(unsigned char byte) {
    // 0x80-0x9F are where Windows-1252 differs from Latin-1; the five unassigned bytes
    // become the C1 controls of the same number, as Windows itself maps them.
    static const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text += Windows1252Char(static_cast<unsigned char>(b));
    return text;
}

QString DecodeUtf8OrWindows1252(QByteArrayView bytes) {
    QString out;
    out.reserve(bytes.size());
    qsizetype i = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char32_t cp = 0;
        if (byte < 0x80) {
            out += QChar(char16_t(byte));
            ++i;
        } else if (const int length = Utf8Sequence(bytes, i, cp)) {
            AppendCodePoint(out, cp);
            i += length;
        } else {
            // After a byte read this way the next one is examined afresh, so both encodings can
            // mix in one text: E9 C3 A9 gives "é" twice.
            out += Windows1252Char(byte);
            ++i;
        }
    }
    return out;
}

QString DecodeFileText(QByteArrayView bytes) {
    // The mark is cut off before the units are read, as Utf16Units would keep it as U+FEFF; the
    // UTF-8 branch drops its own.
    const TextEncoding encoding = EncodingOf(bytes);
    if (encoding != TextEncoding::Utf8)
        return Utf16Units(bytes.sliced(Utf16Bom(encoding).size()), encoding);
    return DecodeUtf8OrWindows1252(bytes);
}

} // namespace horalog
