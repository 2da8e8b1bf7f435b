// A key filter for date pickers: F4 and Alt+Down open the calendar, as they open any
// drop-down list.
#pragma once

#include <QObject>

class CalendarKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
