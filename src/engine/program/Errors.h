// SPDX-License-Identifier: Apache-2.0
#pragma once
// Failures are exceptions that carry the text the user reads in the error box.
#include <QString>
#include <stdexcept>

namespace horalog {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const noexcept { return message_; }

private:
    QString message_;
};

// A text or value that cannot be turned into a date, e.g. "'13/45/2057' is not a valid date".
class ConversionError : public Error {
public:
    using Error::Error;
};

// A file that cannot be opened, read or written ("Cannot open file %s", "Unable to write to %s").
class FileError : public Error {
public:
    using Error::Error;
};

// A message as the user reads it: a full stop is added when its last character sorts after '.';
// after Chinese or Japanese writing it is the ideographic one, and none after 。！？.
inline QString WithFullStop(const QString &message) {
    if (message.isEmpty())
        return message;
    const qsizetype n = message.size();
    const char32_t last = n > 1 && message[n - 1].isLowSurrogate() && message[n - 2].isHighSurrogate()
                              ? QChar::surrogateToUcs4(message[n - 2], message[n - 1])
                              : message[n - 1].unicode();
    if (last == U'\u3002' || last == U'\uff01' || last == U'\uff1f')
        return message;
    const QChar::Script script = QChar::script(last);
    if (script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
        (last >= U'\u3000' && last <= U'\u30ff') || (last >= U'\uff00' && last <= U'\uffef'))
        return message + u'\u3002';
    if (message.back() > u'.')
        return message + u'.';
    return message;
}

} // namespace horalog
