// SPDX-License-Identifier: Apache-2.0
#pragma once
// The about box: the program's name, version, icon, who made it and its licence.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner);

    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Credits = nullptr;
    QLabel *Licence = nullptr;
    QLabel *Contact = nullptr;
    QPushButton *OKButton = nullptr;
};

// Opens the about box modally over owner; it is destroyed when it closes.
void ShowAboutBox(QWidget *owner);
