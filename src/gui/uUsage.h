// SPDX-License-Identifier: Apache-2.0
#pragma once
// The help window: shows the help document that lives beside the program.
#include <QDialog>

class QFrame;
class QPushButton;
class QTextEdit;

class TUsageBox : public QDialog {
    Q_OBJECT
public:
    // Loads the document while it is created; a failure is shown in the error box and the
    // window still opens, with an empty view.
    explicit TUsageBox(QWidget *owner);

    QFrame *Panel1 = nullptr;
    QTextEdit *reUsage = nullptr;
    QPushButton *OKBtn = nullptr;

    // Replaces the view's whole content with the help document.
    void FormCreate();
};

// Opens the help window modally over owner; it is destroyed when it closes.
void ShowUsageBox(QWidget *owner);
