// SPDX-License-Identifier: Apache-2.0
// Fixed-size dialogs centred on the screen.
#include "DialogFrame.h"

#include "Application.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace horalog {

void MakeFixedDialog(QDialog &dialog, QSize clientSize) {
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientSize);
    dialog.setSizeGripEnabled(false);
    // The screen the owner is on, so that a second monitor is honoured.
    const QWidget *owner = dialog.parentWidget();
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // An explicit move also stops Qt from centring the dialog over its owner.
        dialog.move(area.center() - QPoint(clientSize.width() / 2, clientSize.height() / 2));
    }
}

QPushButton *AddOkButton(QDialog &dialog, QBoxLayout &layout, const QString &objectName) {
    auto *button = new QPushButton(QCoreApplication::translate("DialogFrame", "OK"), &dialog);
    button->setObjectName(objectName);
    button->setDefault(true);
    ConnectGuarded(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    row->addStretch();
    layout.addLayout(row);
    return button;
}

} // namespace horalog
