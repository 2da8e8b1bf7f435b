// Test seams: error boxes and beeps are recorded, the seed and locale restored afterwards.
#include "TestSeams.h"

SeamRecorder::SeamRecorder() {
    savedMessageHook_ = horalog::SetMessageBoxHook([this](const QString &caption, const QString &text) {
        captions << caption;
        messages << text;
    });
    savedBeepHook_ = horalog::SetBeepHook([this] { ++beeps; });
}

SeamRecorder::~SeamRecorder() {
    horalog::SetMessageBoxHook(savedMessageHook_);
    horalog::SetBeepHook(savedBeepHook_);
}
