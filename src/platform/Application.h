#pragma once
// The application object: its title, the one place where a failure raised by a handler
// is caught and shown to the user, and the system beep. Message box and beep go through
// replaceable hooks so that tests can observe them without a display or a modal window.
#include "engine/Errors.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace horalog {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    // Every event handler runs inside notify(); what it throws ends there, in the error box.
    bool notify(QObject *receiver, QEvent *event) override;
};

// The title that captions the error box (set once at start-up).
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// Shows the error box: captioned with the application title, stop icon, OK button.
void ShowErrorMessage(const QString &message);
// Shows the current exception (call from a catch block).
void ShowCurrentException();

// Runs a handler body the way the event loop does: anything it throws is shown and
// the rest of the body is abandoned. Returns false when it threw.
template <class F>
bool RunGuarded(F &&body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// Qt's GUI and widget libraries are built without exception support, so a failure that
// unwinds through them skips their clean-up: events and guarded pointers leak, a button or a
// shortcut is left half handled. A handler that may fail is therefore connected as
// Guarded(this, &T::Handler): its failure ends in the error box before it reaches Qt's code,
// as the event loop would show it.
template <class T>
auto Guarded(T *object, void (T::*handler)()) {
    return [object, handler] { RunGuarded([object, handler] { (object->*handler)(); }); };
}

void Beep();

using MessageBoxHook = std::function<void(const QString &caption, const QString &text)>;
using BeepHook = std::function<void()>;
// An empty hook restores the real message box or beep. Returns the previous hook.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
BeepHook SetBeepHook(BeepHook hook);

} // namespace horalog
