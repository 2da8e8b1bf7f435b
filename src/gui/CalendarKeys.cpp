// F4 and Alt+Down on a date picker open its calendar.
#include "CalendarKeys.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Qt opens the calendar only for a press on the picker's arrow, so the key presses there.
void OpenCalendar(QDateEdit *picker) {
    QStyleOptionComboBox option;
    option.initFrom(picker);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow =
        picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, picker).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &press);
}

} // namespace

bool CalendarKeys::eventFilter(QObject *watched, QEvent *event) {
    auto *picker = qobject_cast<QDateEdit *>(watched);
    if (!picker || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool opens = (key->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                       (key->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
    if (!opens || !picker->calendarPopup())
        return false;
    OpenCalendar(picker);
    return true;
}
