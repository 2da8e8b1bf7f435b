// SPDX-License-Identifier: Apache-2.0
#pragma once
// The application object: its title, the one place where a failure raised by a handler
// is caught and shown to the user, and the system beep. Message box and beep go through
// replaceable hooks so that tests can observe them without a display or a modal window.
#include "engine/program/Errors.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace horalog {

// A command refused as asked, nothing broken (stamps that do not fit up to an end): shown as a
// warning where other failures show as errors.
class Refusal : public Error {
public:
    using Error::Error;
};

class Application : public QApplication {
    Q_OBJECT
public:
    // Installs what screen readers are told of the program's own controls, once, before any
    // window is made.
    Application(int &argc, char **argv);
    // Every event handler runs inside notify(); what it throws ends there, in the error box.
    bool notify(QObject *receiver, QEvent *event) override;
};

// The title that captions the error box (set once at start-up).
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// Shows the error box: captioned with the application title, stop icon, OK button.
void ShowErrorMessage(const QString &message);
// Shows a note that is no error: captioned with the application title, an information icon,
// an OK button; through the same hook as the error box, as it stands.
void ShowNote(const QString &message);
// Shows a warning: a command that could not be done as asked, nothing broken (a run whose
// stamps do not fit); captioned with the application title, a warning icon, an OK button.
void ShowWarning(const QString &message);
// Asks a yes-or-no question before something the user made is replaced; true for Yes.
bool AskYesNo(const QString &question);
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

// Connects signal of sender to a handler that runs as the event loop runs handlers: what it
// throws ends in the error box (the rest of the handler abandoned) before it reaches Qt's
// code. Qt's GUI and widget libraries are built without exception support, so a failure
// that unwound through them would skip their clean-up: events and guarded pointers leak, a
// button or a shortcut is left half handled. Every handler of every window is connected so.
// handler is a member function of receiver taking nothing, or any callable taking nothing.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection ConnectGuarded(Sender *sender, Signal signal, Receiver *receiver, Handler handler) {
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        RunGuarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                (receiver->*handler)();
            } else {
                static_cast<void>(receiver); // the context of the connection only
                handler();
            }
        });
    });
}

void Beep();

using MessageBoxHook = std::function<void(const QString &caption, const QString &text)>;
using BeepHook = std::function<void()>;
// What kind of box a message went to, told before the box (or the message hook) shows it.
enum class MessageKind { Error, Warning, Note };
using MessageKindHook = std::function<void(MessageKind kind)>;
// Answers a question in place of the box.
using QuestionHook = std::function<bool(const QString &caption, const QString &question)>;
// An empty hook restores the real message box or beep. Returns the previous hook.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
BeepHook SetBeepHook(BeepHook hook);
MessageKindHook SetMessageKindHook(MessageKindHook hook);
QuestionHook SetQuestionHook(QuestionHook hook);

} // namespace horalog
