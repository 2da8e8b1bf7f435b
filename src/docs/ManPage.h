// SPDX-License-Identifier: Apache-2.0
#pragma once
// A program's manual page in roff (the man macros), written from the description of its
// command line: the same options, texts and sections as its --help.
#include "engine/program/Options.h"

#include <QString>

namespace horalog {

// text as roff prints it: backslashes, minus signs and characters outside ASCII escaped, and
// a line that would start with a control character kept as text.
QString RoffText(const QString &text);

// The page of section 1: NAME, SYNOPSIS, DESCRIPTION, OPTIONS (each with its example), then
// the description's sections, their titles in capitals. version goes in the page's footer.
QString ManPage(const CommandLineDescription &command, const QString &version);

} // namespace horalog
