// SPDX-License-Identifier: Apache-2.0
// Start-up benchmark hook, linked only into the benchmark variants of a program: it ends
// the event loop right after the first top-level window has painted, so that a run
// measures launch to window shown. The program itself is compiled unchanged; the hook
// installs itself when the application object is constructed.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

class QuitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            // Let this paint finish and reach the screen before the loop ends. exit() rather
            // than quit(): quit() closes the windows first, and closing Horalog saves its
            // settings, which is not start-up.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

void InstallQuitWhenShown() {
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new QuitWhenShown(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitWhenShown)
