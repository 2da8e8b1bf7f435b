// SPDX-License-Identifier: Apache-2.0
#pragma once
// The frame of a small fixed-size dialog: a client area of a set size that the user cannot
// resize, placed in the middle of the screen rather than over its owner.
#include <QSize>
#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace horalog {

void MakeFixedDialog(QDialog &dialog, QSize clientSize);

// An "OK" button, the dialog's default, that closes it with the OK result; added to layout
// centred in a row of its own.
QPushButton *AddOkButton(QDialog &dialog, QBoxLayout &layout, const QString &objectName);

} // namespace horalog
