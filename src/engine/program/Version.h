// SPDX-License-Identifier: Apache-2.0
#pragma once
// The program's version; its one home is the project's VERSION in the top CMakeLists.txt,
// which reaches the code through the generated engine/program/HoralogVersion.h.
namespace horalog {

extern const char *const kVersion;

// Who holds the copyright, and the licence under which Horalog is given, as the programs'
// --version and the about box name them.
extern const char *const kCopyright;   // "Copyright (C) <year> <holder>"
extern const char *const kLicenceName; // the licence's own name
extern const char *const kLicenceUrl;

} // namespace horalog
