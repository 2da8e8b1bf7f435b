// SPDX-License-Identifier: Apache-2.0
// The help window and the loading of the help document (RTF, else plain text).
#include "uUsage.h"

#include "Application.h"
#include "DialogFrame.h"
#include "engine/io/ProgramPaths.h"
#include "rtf/RtfReader.h"

#include <QFrame>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace horalog;

// Builds the help window and fills its read-only view from the help document. The constructor
// makes the panel, view and button first, then loads through FormCreate, which needs the view to
// exist. ShowUsageBox blocks in the window's own event loop until it closes.
TUsageBox::TUsageBox(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("UsageBox"));
    setWindowTitle(tr("Horalog Help"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    reUsage = new QTextEdit(Panel1);
    reUsage->setObjectName(QStringLiteral("reUsage"));
    reUsage->setReadOnly(true);
    // Read-only, yet the reader can still select and copy, also from the keyboard.
    reUsage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With the bar always present, the width the text wraps to does not depend on the document's
    // length.
    reUsage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reUsage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    panelLayout->addWidget(reUsage);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(0);
    layout->addWidget(Panel1, 1);
    OKBtn = AddOkButton(*this, *layout, QStringLiteral("OKBtn"));

    MakeFixedDialog(*this, QSize(492, 327));
    OKBtn->setFocus();

    // An exception leaving the constructor would leave no window to show, so RunGuarded ends it
    // here.
    RunGuarded([this] { FormCreate(); });
}

void TUsageBox::FormCreate() {
    // Cleared first, so that a load that throws at once leaves no earlier text behind.
    reUsage->clear();
    LoadDocumentFile(ShownHelpFilePath(), *reUsage->document());
    reUsage->moveCursor(QTextCursor::Start);
}

void ShowUsageBox(QWidget *owner) {
    TUsageBox box(owner);
    box.exec();
}
