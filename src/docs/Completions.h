// SPDX-License-Identifier: Apache-2.0
#pragma once
// A program's shell completions for bash, zsh and fish, written from the description of its
// command line: its options, the words an option takes, file names where it takes a file.
#include "engine/program/Options.h"

#include <QString>

namespace horalog {

// A script for bash's `complete` (sourced by bash-completion from its completions folder).
QString BashCompletion(const CommandLineDescription &command);
// A file for zsh's completion system (in a folder of its fpath, named _<program>).
QString ZshCompletion(const CommandLineDescription &command);
// A file for fish (in a vendor_completions.d folder, named <program>.fish).
QString FishCompletion(const CommandLineDescription &command);

} // namespace horalog
