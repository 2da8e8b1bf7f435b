// SPDX-License-Identifier: Apache-2.0
#pragma once
// The program's icon, embedded in the program so that every window can show it.
#include <QIcon>

namespace horalog {

// The icon in all its drawn sizes (16 to 256 pixels).
QIcon ProgramIcon();

} // namespace horalog
