// SPDX-License-Identifier: Apache-2.0
#pragma once
// Pins the program-wide state the engine reads, the random seed and the format settings, for
// a test's lifetime: whatever the test sets is restored when it ends.
#include "engine/format/FormatSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <ostream>

class EngineStateGuard {
public:
    EngineStateGuard();
    ~EngineStateGuard();
    EngineStateGuard(const EngineStateGuard &) = delete;
    EngineStateGuard &operator=(const EngineStateGuard &) = delete;

private:
    horalog::FormatSettings savedSettings_;
    std::uint32_t savedSeed_;
};

// Readable failure messages for Qt values.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QByteArray &bytes, std::ostream *os) { *os << '"' << bytes.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os) {
    *os << '{';
    for (const QString &text : list)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}
