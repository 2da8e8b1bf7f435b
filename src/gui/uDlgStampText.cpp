// SPDX-License-Identifier: Apache-2.0
// The Stamp text dialog: the lines to stamp, pasted or opened from a file.
#include "uDlgStampText.h"

#include "engine/program/Errors.h"
#include "engine/io/TextCodec.h"
#include "engine/io/WholeFile.h"
#include "Application.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <utility>

namespace horalog {

namespace {

TextFileChooser &Chooser() {
    static TextFileChooser chooser;
    return chooser;
}

QString ChooseWithFileDialog(QWidget *owner) {
    return QFileDialog::getOpenFileName(owner, TDlgStampText::tr("Open Text File"), QString(),
                                        TDlgStampText::tr("Text files (*.txt *.log);;All files (*)"));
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
    setWindowTitle(TDlgStampText::tr("Stamp Text"));
    auto *column = new QVBoxLayout(this);
    Label1 = new QLabel(TDlgStampText::tr("&Lines to stamp (paste them, or open a text file):"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    mLines = new QPlainTextEdit(this);
    mLines->setObjectName(QStringLiteral("mLines"));
    mLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    mLines->setTabChangesFocus(true);
    mLines->setAccessibleName(TDlgStampText::tr("Lines to stamp"));
    mLines->setAccessibleDescription(
        TDlgStampText::tr("Each line gets a stamp in front of it; Ctrl+Enter stamps them"));
    Label1->setBuddy(mLines);
    column->addWidget(Label1);
    column->addWidget(mLines, 1);

    // The platform's order of OK and Cancel, each with its Alt letter (O is Open File's).
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bOpenFile = buttons->addButton(TDlgStampText::tr("&Open File..."), QDialogButtonBox::ActionRole);
    bOpenFile->setObjectName(QStringLiteral("bOpenFile"));
    bOpenFile->setAutoDefault(false);
    bOK = buttons->button(QDialogButtonBox::Ok);
    bOK->setText(TDlgStampText::tr("O&K"));
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setAccessibleName(TDlgStampText::tr("Stamp the lines"));
    bCancel = buttons->button(QDialogButtonBox::Cancel);
    bCancel->setText(TDlgStampText::tr("&Cancel"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bCancel->setAutoDefault(false);
    column->addWidget(buttons);
    resize(480, 360);

    horalog::ConnectGuarded(bOpenFile, &QPushButton::clicked, this, &TDlgStampText::bOpenFileClick);
    horalog::ConnectGuarded(bOK, &QPushButton::clicked, this, &TDlgStampText::bOKClick);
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
            horalog::RunGuarded([this] { bOKClick(); });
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

void TDlgStampText::SetStamper(Stamper stamper) { stamper_ = std::move(stamper); }

void TDlgStampText::bOKClick() {
    const QString text = Text();
    if (!stamper_) {
        accept();
        return;
    }
    std::uint64_t stamped = 0;
    // A failure is shown as any handler's is; the lines it left without a stamp stay here.
    horalog::RunGuarded([&] { stamper_(text, stamped); });
    const auto lines = static_cast<std::uint64_t>(text.count(u'\n'));
    if (stamped >= lines) {
        accept();
        return;
    }
    if (stamped == 0)
        return;
    // The lines that have their stamp leave the box; the rest wait for another OK.
    qsizetype cut = 0;
    for (std::uint64_t line = 0; line < stamped; ++line)
        cut = text.indexOf(u'\n', cut) + 1;
    ReplaceText(text.mid(cut));
}

void TDlgStampText::ReplaceText(const QString &text) {
    QTextCursor cursor(mLines->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    mLines->moveCursor(QTextCursor::Start);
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
            TDlgStampText::tr("Cannot open %1: %2").arg(path, horalog::WholeFileFault(file.status, kMaxStampTextFile)));
    // The list's lines end with a line feed, whatever the file's ends.
    const QString text = horalog::TextOf(file.bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!mLines->document()->isEmpty() &&
        !horalog::AskYesNo(TDlgStampText::tr("Replace the lines in the box with those of %1?").arg(path)))
        return;
    ReplaceText(text);
}
