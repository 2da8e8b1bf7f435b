// Test seams: error boxes and beeps are recorded, the seed and locale restored afterwards.
#include "TestSeams.h"

#include "platform/Application.h"
#include "engine/Random.h"

SeamRecorder::SeamRecorder()
    : savedSettings_(horalog::CurrentFormatSettings()), savedSeed_(horalog::RandSeed()) {
    savedMessageHook_ = horalog::SetMessageBoxHook([this](const QString &caption, const QString &text) {
        captions << caption;
        messages << text;
    });
    savedBeepHook_ = horalog::SetBeepHook([this] { ++beeps; });
}

SeamRecorder::~SeamRecorder() {
    horalog::SetMessageBoxHook(savedMessageHook_);
    horalog::SetBeepHook(savedBeepHook_);
    horalog::SetCurrentFormatSettings(savedSettings_);
    horalog::SetRandSeed(savedSeed_);
}
