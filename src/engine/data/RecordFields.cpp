// SPDX-License-Identifier: Apache-2.0
// The CSV field and the JSON string writers.
#include "engine/data/RecordFields.h"

#include <cstring>

namespace horalog {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// The high bit of some byte set when a byte of word is c (and never when none is).
constexpr std::uint64_t HoldsByte(std::uint64_t word, unsigned char c) {
    const std::uint64_t x = word ^ (kEveryByte * c);
    return (x - kEveryByte) & ~x & kHighBits;
}

// Whether a field must be quoted: it holds a comma, a double quote, a CR or an LF. Every stamp
// of a record is asked, so eight bytes are looked at a time.
bool NeedsQuotes(const char *data, std::size_t size) {
    std::uint64_t found = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        found |= HoldsByte(word, ',') | HoldsByte(word, '"') | HoldsByte(word, '\r') | HoldsByte(word, '\n');
    }
    if (size >= 8 && i < size) {
        // The last eight bytes, some looked at already.
        std::uint64_t word;
        std::memcpy(&word, data + size - 8, 8);
        found |= HoldsByte(word, ',') | HoldsByte(word, '"') | HoldsByte(word, '\r') | HoldsByte(word, '\n');
        i = size;
    }
    for (; i < size; ++i) {
        const char c = data[i];
        found |= static_cast<std::uint64_t>(c == ',' || c == '"' || c == '\r' || c == '\n');
    }
    return found != 0;
}

} // namespace

char *WriteCsvField(char *out, QByteArrayView field) {
    const char *const data = field.data();
    const auto size = static_cast<std::size_t>(field.size());
    if (!NeedsQuotes(data, size)) {
        std::memcpy(out, data, size);
        return out + size;
    }
    *out++ = '"';
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '"')
            *out++ = '"';
        *out++ = data[i];
    }
    *out++ = '"';
    return out;
}

namespace {

// The length of the valid UTF-8 sequence at p (at most end - p bytes), or 0 when the bytes
// there are no valid sequence; then *invalid is how many of them make one maximal subpart
// (at least 1), which becomes one U+FFFD.
int Utf8Sequence(const unsigned char *p, const unsigned char *end, int *invalid) {
    const unsigned char lead = p[0];
    int length = 0;
    unsigned char low = 0x80; // the bounds of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong below
        else if (lead == 0xED)
            high = 0x9F; // surrogates above
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong below
        else if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF above
    } else {
        *invalid = 1; // a continuation byte, C0, C1 or F5 to FF: begins nothing
        return 0;
    }
    int taken = 1;
    for (; taken < length; ++taken) {
        if (p + taken >= end)
            break;
        const unsigned char c = p[taken];
        const bool fits = taken == 1 ? c >= low && c <= high : c >= 0x80 && c <= 0xBF;
        if (!fits)
            break;
    }
    if (taken == length)
        return length;
    *invalid = taken;
    return 0;
}

} // namespace

char *WriteJsonString(char *out, QByteArrayView bytes, std::uint64_t *replaced) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const unsigned char *const end = p + bytes.size();
    *out++ = '"';
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            *out++ = static_cast<char>(c);
            ++p;
            continue;
        }
        if (c < 0x80) {
            *out++ = '\\';
            switch (c) {
            case '"': *out++ = '"'; break;
            case '\\': *out++ = '\\'; break;
            case '\n': *out++ = 'n'; break;
            case '\r': *out++ = 'r'; break;
            case '\t': *out++ = 't'; break;
            case '\b': *out++ = 'b'; break;
            case '\f': *out++ = 'f'; break;
            default:
                std::memcpy(out, "u00", 3);
                out[3] = kHex[c >> 4];
                out[4] = kHex[c & 0xF];
                out += 5;
            }
            ++p;
            continue;
        }
        int invalid = 0;
        if (const int length = Utf8Sequence(p, end, &invalid); length > 0) {
            std::memcpy(out, p, static_cast<std::size_t>(length));
            out += length;
            p += length;
            continue;
        }
        std::memcpy(out, "\xEF\xBF\xBD", 3); // U+FFFD
        out += 3;
        p += invalid;
        if (replaced)
            ++*replaced;
    }
    *out++ = '"';
    return out;
}

} // namespace horalog
