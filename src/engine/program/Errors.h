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

// A message as the user reads it: a full stop is added when its last character sorts after '.'.
inline QString WithFullStop(const QString &message) {
    if (!message.isEmpty() && message.back() > u'.' && message.back() != u'\u3002')
        return message + u'.';
    return message;
}

} // namespace horalog
