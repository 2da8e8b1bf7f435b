// SPDX-License-Identifier: Apache-2.0
#pragma once
// Shared by the fuzz targets: the Qt application they run in (created once, in
// LLVMFuzzerInitialize), a reader for the fields at the front of an input, and the checks
// that turn a broken property into a crash, so that libFuzzer keeps the input.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace horalog::fuzz {

// Takes fields off the front of the input; a field cut short by the input's end is zero-filled.
class InputReader {
public:
    InputReader(const std::uint8_t *data, std::size_t size)
        : data_(reinterpret_cast<const char *>(data)), size_(size) {}

    template <class T>
    T Raw() {
        unsigned char bytes[sizeof(T)] = {};
        const std::size_t n = Take(sizeof(T));
        std::memcpy(bytes, data_ + pos_ - n, n);
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    std::uint8_t Byte() { return Raw<std::uint8_t>(); }

    // The bytes up to the next NUL, which is consumed with them, or all that is left.
    QByteArray UntilNul() {
        const void *nul = std::memchr(data_ + pos_, 0, size_ - pos_);
        const std::size_t n = nul ? static_cast<const char *>(nul) - (data_ + pos_) : size_ - pos_;
        QByteArray field(data_ + pos_, static_cast<qsizetype>(n));
        Take(nul ? n + 1 : n);
        return field;
    }
    QByteArray Rest() {
        QByteArray rest(data_ + pos_, static_cast<qsizetype>(size_ - pos_));
        pos_ = size_;
        return rest;
    }

private:
    std::size_t Take(std::size_t wanted) {
        const std::size_t n = wanted < size_ - pos_ ? wanted : size_ - pos_;
        pos_ += n;
        return n;
    }

    const char *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Prints the broken property and its detail, then aborts.
[[noreturn]] void Fail(const char *property, const QString &detail = {});
inline void Check(bool holds, const char *property, const QString &detail = {}) {
    if (!holds)
        Fail(property, detail);
}

// The text with every character outside printable ASCII written as \uXXXX, for messages.
QString Escaped(const QString &text);

// A message fit for one line of standard error: not empty, and no CR or LF in it.
inline void CheckOneLine(const QString &message, const char *property) {
    Check(!message.isEmpty() && !message.contains(u'\n') && !message.contains(u'\r'), property, message);
}

} // namespace horalog::fuzz
