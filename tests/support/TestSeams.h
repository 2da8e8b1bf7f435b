// SPDX-License-Identifier: Apache-2.0
#pragma once
// Records the error boxes and beeps a test provokes instead of showing or sounding them,
// and pins the random seed and the locale for the test's lifetime; reads what the windows
// show (the list's lines, the dialog's options by name).
#include "EngineSeams.h"
#include "Application.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <ostream>

class QObject;
class QRadioButton;
class THoralog;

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
    QList<horalog::MessageKind> kinds; // the kind of each box, in order
    QStringList questions;             // each yes-or-no question asked, in order
    bool answer = true;                // the answer to every question

private:
    EngineStateGuard engineState_;
    horalog::MessageBoxHook savedMessageHook_;
    horalog::BeepHook savedBeepHook_;
    horalog::MessageKindHook savedKindHook_;
    horalog::QuestionHook savedQuestionHook_;
};

// The lines of the main window's list, in order (without the empty one after the last line
// end).
QStringList ListLines(const THoralog &window);

// The format dialog's option button of that object name; throws when there is none, which
// gtest reports as the running test's failure.
QRadioButton *OptionNamed(const QObject &dialog, const char *name);
