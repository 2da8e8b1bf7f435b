// SPDX-License-Identifier: Apache-2.0
// The seed and the format settings, saved and restored around a test.
#include "EngineSeams.h"

#include "engine/run/Random.h"

EngineStateGuard::EngineStateGuard()
    : savedSettings_(horalog::CurrentFormatSettings()), savedSeed_(horalog::RandSeed()) {}

EngineStateGuard::~EngineStateGuard() {
    horalog::SetCurrentFormatSettings(savedSettings_);
    horalog::SetRandSeed(savedSeed_);
}
