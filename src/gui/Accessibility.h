// SPDX-License-Identifier: Apache-2.0
#pragma once
// What screen readers are told about the program's own kinds of control.
#include <QString>

namespace horalog {

// A caption as it is read aloud: the mnemonic markers dropped, "&&" read as one "&".
QString SpokenCaption(const QString &caption);

// Has option buttons announced as radio buttons with their checked state; Qt's own
// description calls a button that leaves its exclusivity to its owner a check box. Called
// once, by the application object as the program starts.
void InstallOptionButtonAccessibility();

} // namespace horalog
