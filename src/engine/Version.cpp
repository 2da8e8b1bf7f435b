// The one file that sees the generated version number.
#include "engine/Version.h"

#include "engine/HoralogVersion.h"

namespace horalog {

const char *const kVersion = HORALOG_VERSION;

} // namespace horalog
