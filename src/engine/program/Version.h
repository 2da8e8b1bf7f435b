// SPDX-License-Identifier: Apache-2.0
#pragma once
// The program's version; its one home is the project's VERSION in the top CMakeLists.txt,
// which reaches the code through the generated engine/program/HoralogVersion.h.
namespace horalog {

extern const char *const kVersion;

} // namespace horalog
