// SPDX-License-Identifier: Apache-2.0
// Option buttons, their group box and the radio group: exclusivity, arrow keys, mnemonics.
#include "RadioGroup.h"

#include "Application.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>

#include <algorithm>

namespace horalog {

// Keeps a set of option buttons in which a click only asks for a change and the owner makes it. In
// a TRadioGroup, clicked() leads to SetItemIndex, which checks one button, unchecks the others and
// then emits ItemIndexChanged. Each change of a check state comes back through checkStateSet,
// which moves the group's single Tab stop to the checked button. OptionGroupBox lays the buttons
// out column by column and answers the title's mnemonic.
OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) {
    // Qt would otherwise uncheck the siblings by itself and refuse to uncheck the checked button,
    // which an index of -1 needs.
    setAutoExclusive(false);
    PlaceGroupTabStop();
}

QList<OptionButton *> OptionButton::GroupOptions() const {
    if (QWidget *parent = parentWidget())
        return parent->findChildren<OptionButton *>(QString(), Qt::FindDirectChildrenOnly);
    // Without a parent the button is a group of its own, so the list is not empty and first() is
    // valid.
    return {const_cast<OptionButton *>(this)};
}

void OptionButton::nextCheckState() {
    // Checking is the owner's answer to clicked(); unchecking by a click never happens.
}

void OptionButton::keyPressEvent(QKeyEvent *event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: QRadioButton::keyPressEvent(event); return;
    }
    const QList<OptionButton *> group = GroupOptions();
    const qsizetype count = group.size();
    const qsizetype here = group.indexOf(this);
    for (qsizetype i = 1; i < count; ++i) {
        // The remainder of a negative number is negative in C++, hence the added count: Up from 0
        // of 4 gives -1, then 3, the last option.
        OptionButton *target = group[((here + step * i) % count + count) % count];
        if (!target->isEnabled() || !target->isVisibleTo(parentWidget()))
            continue;
        // The click takes the same path as one by mouse, so the owner decides here too; focus is
        // moved before its handler runs.
        target->setFocus(Qt::TabFocusReason);
        target->click();
        return;
    }
}

void OptionButton::checkStateSet() {
    QRadioButton::checkStateSet();
    PlaceGroupTabStop();
}

void OptionButton::PlaceGroupTabStop() const {
    const QList<OptionButton *> group = GroupOptions();
    const auto checked = std::find_if(group.begin(), group.end(), [](OptionButton *o) { return o->isChecked(); });
    const OptionButton *stop = checked != group.end() ? *checked : group.first();
    for (OptionButton *option : group) {
        // Only the Tab bit changes, so an option that takes focus by a click still does.
        const Qt::FocusPolicy policy = option == stop ? Qt::FocusPolicy(option->focusPolicy() | Qt::TabFocus)
                                                      : Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus);
        option->setFocusPolicy(policy);
    }
}

OptionGroupBox::OptionGroupBox(const QString &title, int columns, QWidget *parent)
    : QGroupBox(title, parent), columns_(columns < 1 ? 1 : columns) {
    // Options stand as close together as the platform's own option lists do.
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(0);
}

OptionButton *OptionGroupBox::AddOption(const QString &text, const QString &objectName) {
    auto *option = new OptionButton(text, this);
    option->setObjectName(objectName);
    options_.append(option);
    Arrange();
    return option;
}

void OptionGroupBox::Arrange() {
    auto *grid = static_cast<QGridLayout *>(layout());
    const int count = int(options_.size());
    // Rounded up: 5 options in 2 columns make 3 rows, with options 0 to 2 in the first column and
    // 3 and 4 in the second. AddOption appends before calling, so rows is at least 1 and can
    // divide.
    const int rows = (count + columns_ - 1) / columns_;
    for (OptionButton *option : options_)
        grid->removeWidget(option);
    for (int i = 0; i < count; ++i)
        grid->addWidget(options_[i], i % rows, i / rows);
    // Options sit at the top of a box that is taller than they need.
    for (int row = 0; row <= rows; ++row)
        grid->setRowStretch(row, row == rows ? 1 : 0);
    for (int column = 0; column < columns_; ++column)
        grid->setColumnStretch(column, 1);
}

bool OptionGroupBox::event(QEvent *event) {
    if (event->type() == QEvent::Shortcut && !options_.isEmpty()) {
        OptionButton *target = options_.first();
        for (OptionButton *option : options_) {
            if (option->isChecked()) {
                target = option;
                break;
            }
        }
        // Moves the focus only; the choice stays as it was.
        target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QGroupBox::event(event);
}

TRadioGroup::TRadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent)
    : OptionGroupBox(title, columns, parent) {
    for (int i = 0; i < items.size(); ++i) {
        OptionButton *option = AddOption(items[i]);
        ConnectGuarded(option, &QAbstractButton::clicked, this, [this, i] { SetItemIndex(i); });
    }
}

void TRadioGroup::SetItemIndex(int index) {
    // Any index outside the list means no choice: with 4 items, both 4 and -2 become -1.
    if (index < -1 || index >= Options().size())
        index = -1;
    if (index == itemIndex_)
        return;
    // Stored before the buttons change, so a handler run by setChecked() already reads the new
    // index.
    itemIndex_ = index;
    for (int i = 0; i < Options().size(); ++i)
        Options()[i]->setChecked(i == index);
    emit ItemIndexChanged(index);
}

} // namespace horalog
