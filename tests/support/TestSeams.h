#pragma once
// Records the error boxes and beeps a test provokes instead of showing or sounding them,
// and pins the random seed and the locale for the test's lifetime.
#include "EngineSeams.h"
#include "Application.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <ostream>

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
    EngineStateGuard engineState_;
    horalog::MessageBoxHook savedMessageHook_;
    horalog::BeepHook savedBeepHook_;
};
