// SPDX-License-Identifier: Apache-2.0
// The accessible description of option buttons.
#include "Accessibility.h"

#include "RadioGroup.h"

#include <QAccessibleWidget>

namespace horalog {

namespace {

// Presents an option button to assistive technology as a radio button, reading caption, checked
// state and enabled state from the widget at each query, so nothing here can go stale. Qt obtains
// it through OptionButtonFactory, once that is installed.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton *option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    // The option's own caption; the base would fall back to its group's title.
    QString text(QAccessible::Text kind) const override {
        // A name set explicitly on the widget wins: the base then answers.
        if (kind == QAccessible::Name && Option()->accessibleName().isEmpty())
            return SpokenCaption(Option()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Option()->isChecked();
        return state;
    }

    // Choosing an option is a click, which checks it through its owner.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Option()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }
    void doAction(const QString &actionName) override {
        // Both actions end here even for a disabled option, so the base never gets to act on them.
        if (actionName == toggleAction() || actionName == pressAction()) {
            if (Option()->isEnabled())
                Option()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    OptionButton *Option() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *OptionButtonFactory(const QString &className, QObject *object) {
    // Qt asks again with each base class's name, so a subclass still matches; null leaves the
    // object to other factories.
    if (className == QLatin1StringView(OptionButton::staticMetaObject.className()))
        if (auto *option = qobject_cast<OptionButton *>(object))
            return new OptionButtonAccessible(option);
    return nullptr;
}

} // namespace

QString SpokenCaption(const QString &caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // Skips the mnemonic mark and keeps what follows: "&Open" gives "Open", "A && B" gives
            // "A & B", and a lone "&" at the end is dropped.
            if (++i == caption.size())
                break;
        }
        spoken += caption[i];
    }
    return spoken;
}

void InstallOptionButtonAccessibility() { QAccessible::installFactory(OptionButtonFactory); }

} // namespace horalog
