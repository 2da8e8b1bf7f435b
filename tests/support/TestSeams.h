#pragma once
// Records the error boxes and beeps a test provokes instead of showing or sounding them,
// and pins the random seed and the locale for the test's lifetime.
#include "platform/Application.h"
#include "platform/FormatSettings.h"

#include <QString>
#include <QStringList>
#include <cstdint>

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
