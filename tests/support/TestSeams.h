#pragma once
// Records the error boxes and beeps a test provokes instead of showing or sounding them,
// and pins the random seed and the locale for the test's lifetime.
#include "platform/Application.h"
#include "engine/FormatSettings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <ostream>

// Readable failure messages for Qt values.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList &list, std::ostream *os) {
    *os << '{';
    for (const QString &text : list)
        *os << " \"" << text.toStdString() << '"';
    *os << " }";
}
inline void PrintTo(const QDate &date, std::ostream *os) { *os << date.toString(Qt::ISODate).toStdString(); }

class SeamRecorder {
public:
    SeamRecorder();
    ~SeamRecorder();
    SeamRecorder(const SeamRecorder &) = delete;
    SeamRecorder &operator=(const SeamRecorder &) = delete;

    QStringList captions; // caption of each error box, in order
    QStringList messages; // text of each error box, in order
    int beeps = 0;

private:
    horalog::MessageBoxHook savedMessageHook_;
    horalog::BeepHook savedBeepHook_;
    horalog::FormatSettings savedSettings_;
    std::uint32_t savedSeed_;
};
