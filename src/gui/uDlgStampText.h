// SPDX-License-Identifier: Apache-2.0
#pragma once
// The dialog of the Stamp text command: the lines to stamp, pasted or typed by the user or
// opened from a text file; OK has the main window stamp them, and the dialog closes once every
// line has its stamp.
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TDlgStampText : public QDialog {
    Q_OBJECT
public:
    explicit TDlgStampText(QWidget *owner);

    QLabel *Label1 = nullptr;
    QPlainTextEdit *mLines = nullptr;
    QPushButton *bOpenFile = nullptr;
    QPushButton *bOK = nullptr;
    QPushButton *bCancel = nullptr;

    // The lines as the box holds them, each ended by a line feed.
    QString Text() const;

    // What OK does with the lines: stamps them, counting in stamped the lines that got their
    // stamp (also when it throws). Without one, OK just closes the dialog.
    using Stamper = std::function<void(const QString &text, std::uint64_t &stamped)>;
    void SetStamper(Stamper stamper);

    // Handlers.
    // Stamps the lines; the dialog closes when every line got its stamp, else it stays open with
    // the lines still without one (an edit that Ctrl+Z takes back), so nothing typed is lost.
    void bOKClick();
    // Asks for a text file (TextFileChooser) and shows its lines in the box.
    void bOpenFileClick();
    // Shows the lines of the file at path in the box, in place of what it held, after asking
    // when the box holds text (No keeps it); Ctrl+Z brings the text back. Throws Error, the box
    // left as it was, when the file cannot be read.
    void OpenTextFile(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts text in the box as one edit that Ctrl+Z takes back.
    void ReplaceText(const QString &text);

    Stamper stamper_;
};

// The largest text file the dialog opens: the box holds it whole.
inline constexpr qint64 kMaxStampTextFile = 64 * 1024 * 1024;

namespace horalog {

// Asks the user for the text file to open over owner: its path, or an empty text when the user
// cancels. The file dialog, replaceable in tests.
using TextFileChooser = std::function<QString(QWidget *owner)>;
// An empty chooser restores the file dialog. Returns the previous chooser.
TextFileChooser SetTextFileChooser(TextFileChooser chooser);

} // namespace horalog
