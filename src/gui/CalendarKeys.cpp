// SPDX-License-Identifier: Apache-2.0
// F4 and Alt+Down on a date picker open its calendar; a calendar styled when first opened.
#include "CalendarKeys.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// Qt opens the calendar only for a press on the picker's arrow (and makes it at the first
// such press), so the key presses there.
void OpenCalendar(QDateTimeEdit *picker) {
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

// Every way of opening the calendar is a mouse press on the picker (the keys above send one),
// and the picker's event filters see it before the picker opens the calendar. Made at the
// first press anywhere on the picker, the calendar is styled before anyone can see it.
class CalendarStyler : public QObject {
public:
    CalendarStyler(QDateEdit *picker, std::function<void(QCalendarWidget *)> style)
        : QObject(picker), style_(std::move(style)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *picker = qobject_cast<QDateEdit *>(watched);
        if (!picker || event->type() != QEvent::MouseButtonPress || !picker->calendarPopup())
            return false;
        picker->removeEventFilter(this);
        style_(picker->calendarWidget());
        deleteLater();
        return false;
    }

private:
    std::function<void(QCalendarWidget *)> style_;
};

} // namespace

void StyleCalendarWhenOpened(QDateEdit *picker, std::function<void(QCalendarWidget *)> style) {
    picker->installEventFilter(new CalendarStyler(picker, std::move(style)));
}

bool CalendarKeys::eventFilter(QObject *watched, QEvent *event) {
    auto *picker = qobject_cast<QDateTimeEdit *>(watched);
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
