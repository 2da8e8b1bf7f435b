// SPDX-License-Identifier: Apache-2.0
// The application object and its default failure handler.
#include "Application.h"

#include "Accessibility.h"
#include "DeferredIcon.h"
#include "engine/program/Errors.h"

#include <QMessageBox>

#include <new>

namespace horalog {

namespace {
QString &TitleStorage() {
    static QString title;
    return title;
}
MessageBoxHook &MessageHookStorage() {
    static MessageBoxHook hook;
    return hook;
}
BeepHook &BeepHookStorage() {
    static BeepHook hook;
    return hook;
}
MessageKindHook &KindHookStorage() {
    static MessageKindHook hook;
    return hook;
}
QuestionHook &QuestionHookStorage() {
    static QuestionHook hook;
    return hook;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    // Before any window: an option button is then described as one wherever it is made.
    InstallOptionButtonAccessibility();
    // Before any window too: the main window's menu bar asks the style for an icon it draws
    // only when the menus do not fit.
    DeferStyleIcons();
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Must run inside the catch block, while the exception is still current; the event then
        // counts as not handled.
        ShowCurrentException();
        return false;
    }
}

QString ApplicationTitle() { return TitleStorage(); }
void SetApplicationTitle(const QString &title) { TitleStorage() = title; }

namespace {

// A box captioned with the application title, with an OK button, or the hook in its place.
void ShowBox(QMessageBox::Icon icon, const QString &text) {
    if (const MessageKindHook &kindHook = KindHookStorage()) {
        kindHook(icon == QMessageBox::Critical  ? MessageKind::Error
                 : icon == QMessageBox::Warning ? MessageKind::Warning
                                                : MessageKind::Note);
    }
    if (const MessageBoxHook &hook = MessageHookStorage()) {
        hook(ApplicationTitle(), text);
        return;
    }
    QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

void ShowErrorMessage(const QString &message) { ShowBox(QMessageBox::Critical, WithFullStop(message)); }

void ShowNote(const QString &message) { ShowBox(QMessageBox::Information, message); }

void ShowWarning(const QString &message) { ShowBox(QMessageBox::Warning, WithFullStop(message)); }

bool AskYesNo(const QString &question) {
    if (const QuestionHook &hook = QuestionHookStorage())
        return hook(ApplicationTitle(), question);
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void ShowCurrentException() {
    try {
        throw;
    } catch (const Refusal &e) {
        ShowWarning(e.message());
    } catch (const Error &e) {
        ShowErrorMessage(e.message());
    } catch (const std::bad_alloc &) {
        // The library's own text ("std::bad_alloc") means nothing to the user.
        ShowErrorMessage(QCoreApplication::translate("Application", "Not enough memory to complete the command"));
    } catch (const std::exception &e) {
        ShowErrorMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowErrorMessage(QCoreApplication::translate("Application", "Unknown error"));
    }
}

void Beep() {
    if (const BeepHook &hook = BeepHookStorage()) {
        hook();
        return;
    }
    QApplication::beep();
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return std::exchange(MessageHookStorage(), std::move(hook)); }
BeepHook SetBeepHook(BeepHook hook) { return std::exchange(BeepHookStorage(), std::move(hook)); }
MessageKindHook SetMessageKindHook(MessageKindHook hook) { return std::exchange(KindHookStorage(), std::move(hook)); }
QuestionHook SetQuestionHook(QuestionHook hook) { return std::exchange(QuestionHookStorage(), std::move(hook)); }

} // namespace horalog
