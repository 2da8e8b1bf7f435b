// SPDX-License-Identifier: Apache-2.0
#pragma once
// Date pickers' calendars: a key filter by which F4 and Alt+Down open the calendar, as they
// open any drop-down list, and the styling of a calendar when it is first opened.
#include <QObject>

#include <functional>

class QCalendarWidget;
class QDateEdit;

class CalendarKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Runs style on the picker's calendar just before the calendar is first opened. Qt makes the
// calendar only then; asking for it sooner, to style it, would make every start-up pay for a
// calendar that few users open.
void StyleCalendarWhenOpened(QDateEdit *picker, std::function<void(QCalendarWidget *)> style);
