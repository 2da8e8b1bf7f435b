// SPDX-License-Identifier: Apache-2.0
// Test seams: error boxes and beeps are recorded, the seed and locale restored afterwards;
// the windows' list and options read as a test sees them.
#include "TestSeams.h"

#include "WindowControls.h"
#include "uHoralog.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <stdexcept>
#include <string>

SeamRecorder::SeamRecorder() {
    savedMessageHook_ = horalog::SetMessageBoxHook([this](const QString &caption, const QString &text) {
        captions << caption;
        messages << text;
    });
    savedBeepHook_ = horalog::SetBeepHook([this] { ++beeps; });
    savedKindHook_ = horalog::SetMessageKindHook([this](horalog::MessageKind kind) { kinds << kind; });
    savedQuestionHook_ = horalog::SetQuestionHook([this](const QString &, const QString &question) {
        questions << question;
        return answer;
    });
}

SeamRecorder::~SeamRecorder() {
    horalog::SetMessageBoxHook(savedMessageHook_);
    horalog::SetBeepHook(savedBeepHook_);
    horalog::SetMessageKindHook(savedKindHook_);
    horalog::SetQuestionHook(savedQuestionHook_);
}

QStringList ListLines(const THoralog &window) {
    QStringList lines = Ui(window).mTimes->toPlainText().split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QRadioButton *OptionNamed(const QObject &dialog, const char *name) {
    auto *option = dialog.findChild<QRadioButton *>(QString::fromUtf8(name));
    if (!option)
        throw std::runtime_error(std::string("no option named ") + name);
    return option;
}
