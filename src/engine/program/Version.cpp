// SPDX-License-Identifier: Apache-2.0
// The one file that sees the generated version number.
#include "engine/program/Version.h"

#include "engine/program/HoralogVersion.h"

namespace horalog {

const char *const kVersion = HORALOG_VERSION;

} // namespace horalog
