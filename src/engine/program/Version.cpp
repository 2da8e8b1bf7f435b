// SPDX-License-Identifier: Apache-2.0
// The one file that sees the generated version number.
#include "engine/program/Version.h"

#include "engine/program/HoralogVersion.h"

namespace horalog {

const char *const kVersion = HORALOG_VERSION;
const char *const kCopyright = "Copyright (C) 2026 The Horalog developers";
const char *const kLicenceName = "Apache License, Version 2.0";
const char *const kLicenceUrl = "https://www.apache.org/licenses/LICENSE-2.0";

} // namespace horalog
