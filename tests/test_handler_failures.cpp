// SPDX-License-Identifier: Apache-2.0
// A failing handler ends in the error box at the handler itself. Qt's widget code is built
// without exception support: a failure unwinding through it would skip its clean-up (the
// sanitizer build reports the leaked events and guarded pointers), so it must never get there.
#include "TestSeams.h"
#include "engine/program/Errors.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <new>

#include <gtest/gtest.h>

namespace {

TEST(HandlerFailures, EndAtTheHandlerOnEveryRoadToGenerate) {
    SeamRecorder seams;
    const std::unique_ptr<THoralog> windows = CreateHoralogWindows();
    THoralog *w = windows.get();
    // Day-long gaps from the last representable date: every Generate fails on its first stamp.
    Ui(w).cbValidStart->setChecked(false);
    Menu(w).Keepfinaltimestamp1->setChecked(false);
    Ui(w).udMaxBetween->setValue(1440);
    Ui(w).udMinBetween->setValue(1440);
    Ui(w).dtStartDate->setDate(QDate(9999, 12, 31));

    EXPECT_NO_THROW(Ui(w).bGo->click());
    EXPECT_EQ(seams.messages.size(), 1);

    EXPECT_NO_THROW(Menu(w).Generatealistnow1->trigger());
    EXPECT_EQ(seams.messages.size(), 2);

    // Enter in an edit generates from the window's event filter; the key counts as handled
    // even though the command failed.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(Ui(w).udQty, &enter));
    EXPECT_EQ(seams.messages.size(), 3);
}

// Every connection of the windows goes through ConnectGuarded; a handler that throws, given
// as a callable or as a member function, ends in the error box, and the failure stays in that
// handler: the signal goes on to the handlers connected after it.
class Thrower : public QObject {
public:
    int runs = 0;
    void Fail() {
        ++runs;
        throw horalog::Error(QStringLiteral("handler failed"));
    }
};

TEST(HandlerFailures, ConnectGuardedShowsWhatAHandlerThrows) {
    SeamRecorder seams;
    QLineEdit edit;
    Thrower receiver;
    QString seenByTheLastHandler;
    horalog::ConnectGuarded(&edit, &QLineEdit::textChanged, &receiver, &Thrower::Fail);
    horalog::ConnectGuarded(&edit, &QLineEdit::textChanged, &receiver,
                            [] { throw horalog::ConversionError(QStringLiteral("'x' is not a valid date")); });
    horalog::ConnectGuarded(&edit, &QLineEdit::textChanged, &receiver, [&] { seenByTheLastHandler = edit.text(); });
    EXPECT_NO_THROW(edit.setText(QStringLiteral("a")));
    EXPECT_EQ(receiver.runs, 1);
    EXPECT_EQ(seenByTheLastHandler, QStringLiteral("a"));
    EXPECT_EQ(seams.messages,
              (QStringList{QStringLiteral("handler failed."), QStringLiteral("'x' is not a valid date.")}));
}

// Out of memory shows a plain message; no internal text such as "std::bad_alloc" reaches the
// user.
TEST(HandlerFailures, OutOfMemoryShowsAPlainMessage) {
    SeamRecorder seams;
    EXPECT_FALSE(horalog::RunGuarded([] { throw std::bad_alloc(); }));
    EXPECT_EQ(seams.messages, QStringList{QStringLiteral("Not enough memory to complete the command.")});
}

} // namespace
