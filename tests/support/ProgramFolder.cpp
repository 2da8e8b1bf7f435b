// SPDX-License-Identifier: Apache-2.0
// The program's folder pointed at a scratch folder and back.
#include "ProgramFolder.h"

#include "engine/io/ProgramPaths.h"

ProgramFolder::ProgramFolder() : savedProgramPath_(horalog::ProgramFilePath()) {
    horalog::SetProgramFilePath(folder_.filePath(QStringLiteral("horalog")));
}

ProgramFolder::~ProgramFolder() { horalog::SetProgramFilePath(savedProgramPath_); }
