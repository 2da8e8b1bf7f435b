// The main window's place on the desktop: the newest lines kept in view, the names and
// descriptions a screen reader announces, and the keyboard commands beyond the menus.
#include "uHoralog.h"

#include <QPlainTextEdit>
#include <QScrollBar>

void THoralog::ShowLastLine() {
    // The list has no scroll bars, so nothing would tell the user that new lines lie below
    // the visible part. Scrolling leaves the caret and the selection where they are.
    QScrollBar *bar = mTimes->verticalScrollBar();
    bar->setValue(bar->maximum());
}
