// SPDX-License-Identifier: Apache-2.0
// The Stamp text dialog: the lines to stamp, pasted or opened from a file.
#include "uDlgStampText.h"

#include "engine/program/Errors.h"
#include "engine/io/TextCodec.h"
#include "engine/io/WholeFile.h"
#include "Application.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace horalog {

namespace {

TextFileChooser &Chooser() {
    static TextFileChooser chooser;
    return chooser;
}

QString ChooseWithFileDialog(QWidget *owner) {
    return QFileDialog::getOpenFileName(owner, QStringLiteral("Open Text File"), QString(),
                                        QStringLiteral("Text files (*.txt *.log);;All files (*)"));
}

// A file's text: UTF-16 behind its byte order mark, else UTF-8 where it is valid (the bytes of
// an 8-bit editor as Windows-1252), as the program reads every file others write.
QString TextOf(const QByteArray &bytes) {
    const TextEncoding encoding = EncodingOf(bytes);
    if (encoding != TextEncoding::Utf8)
        return Utf16Units(QByteArrayView(bytes).sliced(Utf16Bom(encoding).size()), encoding);
    return DecodeUtf8OrWindows1252(bytes);
}

} // namespace

TextFileChooser SetTextFileChooser(TextFileChooser chooser) { return std::exchange(Chooser(), std::move(chooser)); }

} // namespace horalog

TDlgStampText::TDlgStampText(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("DlgStampText"));
    setWindowTitle(QStringLiteral("Stamp Text"));
    auto *column = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("&Lines to stamp (paste them, or open a text file):"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    mLines = new QPlainTextEdit(this);
    mLines->setObjectName(QStringLiteral("mLines"));
    mLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    mLines->setTabChangesFocus(true);
    mLines->setAccessibleName(QStringLiteral("Lines to stamp"));
    mLines->setAccessibleDescription(QStringLiteral("Each line gets a stamp in front of it; Ctrl+Enter stamps them"));
    Label1->setBuddy(mLines);
    column->addWidget(Label1);
    column->addWidget(mLines, 1);

    auto *buttons = new QHBoxLayout;
    bOpenFile = new QPushButton(QStringLiteral("&Open File..."), this);
    bOpenFile->setObjectName(QStringLiteral("bOpenFile"));
    bOpenFile->setAutoDefault(false);
    bOK = new QPushButton(QStringLiteral("OK"), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setAccessibleName(QStringLiteral("Stamp the lines"));
    bCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bCancel->setAutoDefault(false);
    buttons->addWidget(bOpenFile);
    buttons->addStretch(1);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    column->addLayout(buttons);
    resize(480, 360);

    horalog::ConnectGuarded(bOpenFile, &QPushButton::clicked, this, &TDlgStampText::bOpenFileClick);
    horalog::ConnectGuarded(bOK, &QPushButton::clicked, this, &QDialog::accept);
    horalog::ConnectGuarded(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter breaks a line in the box, so the lines are stamped with Ctrl+Enter, which the box
    // would take as a line break too.
    mLines->installEventFilter(this);
    // The lines are what the dialog is for: the box has the focus when it opens.
    mLines->setFocus();
}

bool TDlgStampText::eventFilter(QObject *watched, QEvent *event) {
    if (watched == mLines && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            horalog::RunGuarded([this] { accept(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TDlgStampText::Text() const {
    QString text = mLines->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

void TDlgStampText::bOpenFileClick() {
    const horalog::TextFileChooser &chooser = horalog::Chooser();
    const QString path = chooser ? chooser(this) : horalog::ChooseWithFileDialog(this);
    if (!path.isEmpty())
        OpenTextFile(path);
}

void TDlgStampText::OpenTextFile(const QString &path) {
    const horalog::WholeFile file = horalog::ReadWholeFile(path, kMaxStampTextFile);
    if (file.status != horalog::WholeFile::Status::Read)
        throw horalog::Error(
            QStringLiteral("Cannot open %1: %2").arg(path, horalog::WholeFileFault(file.status, kMaxStampTextFile)));
    // The list's lines end with a line feed, whatever the file's ends.
    mLines->setPlainText(horalog::TextOf(file.bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
