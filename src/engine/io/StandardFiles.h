// SPDX-License-Identifier: Apache-2.0
#pragma once
// The standard descriptors a program starts with, made safe before anything opens a file.

namespace horalog {

// Standard input, output and error that the caller left closed (as `>&-` does) are each held
// by /dev/null opened the other way round (input for writing, output for reading): nothing
// opened later can take their place, and a read or write on them fails with EBADF, as on a
// closed descriptor. Both programs call it first thing.
void HoldClosedStandardFiles();

} // namespace horalog
