// The main window's place on the desktop: the newest lines kept in view, the names and
// descriptions a screen reader announces, and the keyboard commands beyond the menus.
#include "uHoralog.h"

#include "platform/Accessibility.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <utility>

namespace {

// F4 and Alt+Down open a date picker's calendar, as they open any drop-down list.
class CalendarKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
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

private:
    // Qt opens the calendar only for a press on the picker's arrow, so the key presses there.
    static void OpenCalendar(QDateEdit *picker) {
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
};

} // namespace

void THoralog::ShowLastLine() {
    // The list has no scroll bars, so nothing would tell the user that new lines lie below
    // the visible part. Scrolling leaves the caret and the selection where they are.
    QScrollBar *bar = mTimes->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void THoralog::CreateAccessibility() {
    // The check box in front of the spinner is its caption, but only a label can be a buddy.
    udValidStart->setAccessibleName(horalog::SpokenCaption(cbValidStart->text()));
    mTimes->setAccessibleName(QStringLiteral("Generated stamps"));
    // The unit after a field describes it.
    for (const auto &[field, unit] : {std::pair{udValidStart, Label8}, std::pair{udValidEnd, Label9},
                                      std::pair{udMinBetween, Label4}, std::pair{udMaxBetween, Label6}})
        field->setAccessibleDescription(unit->text());
}

void THoralog::CreateKeyboardCommands() { dtStartDate->installEventFilter(new CalendarKeys(this)); }
