// SPDX-License-Identifier: Apache-2.0
// The about box.
#include "uAbout.h"

#include "DialogFrame.h"
#include "ProgramIcon.h"
#include "engine/program/Version.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace horalog;

namespace {

// The parent owns the label, so the caller only has to lay it out. The format is set before the
// text, so Qt never has to guess whether the text is markup.
QLabel *NewLabel(QWidget *parent, const QString &name, const QString &text) {
    // Plain text: the ampersand in the product name is a character, not a mnemonic.
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

// The widgets end up as children of the dialog or of Panel1, so Qt deletes them with it and the
// member pointers need no cleanup.
TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About this Horalog"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(65, 57);
    ProgramIcon->setScaledContents(true);
    // The qualified name is needed: inside the class, ProgramIcon alone means the label. The
    // pixmap is asked for at 128 by 128 and scaled to the label's 65 by 57, which leaves detail to
    // spare on dense screens.
    ProgramIcon->setPixmap(horalog::ProgramIcon().pixmap(QSize(128, 128)));
    ProgramIcon->setAccessibleName(tr("Horalog icon"));

    ProductName = NewLabel(Panel1, QStringLiteral("ProductName"), tr("Kelvar & Pellam's Horalog"));
    QFont nameFont = ProductName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    ProductName->setFont(nameFont);
    Version = NewLabel(Panel1, QStringLiteral("Version"), tr("Version %1").arg(QLatin1StringView(kVersion)));
    Credits = NewLabel(Panel1, QStringLiteral("Credits"), tr("Made by the Horalog developers"));
    Licence =
        NewLabel(Panel1, QStringLiteral("Licence"), tr("Licensed under the %1").arg(QLatin1StringView(kLicenceName)));
    Contact = NewLabel(Panel1, QStringLiteral("Contact"), tr("Questions and suggestions: horalog@example.org"));
    Contact->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(12, 16, 12, 16);
    panelLayout->addWidget(ProgramIcon, 0, Qt::AlignHCenter);
    panelLayout->addSpacing(8);
    panelLayout->addWidget(ProductName);
    panelLayout->addWidget(Version);
    // The stretch takes the panel's spare height, which keeps the icon, name and version at the
    // top and the other three labels at the bottom.
    panelLayout->addStretch();
    panelLayout->addWidget(Credits);
    panelLayout->addWidget(Licence);
    panelLayout->addWidget(Contact);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(Panel1, 1);
    OKButton = AddOkButton(*this, *layout, QStringLiteral("OKButton"));

    MakeFixedDialog(*this, QSize(457, 290));
    OKButton->setFocus();
}

// exec() returns only once the box is closed, so the box can live on the stack.
void ShowAboutBox(QWidget *owner) {
    TAboutBox box(owner);
    box.exec();
}
