// SPDX-License-Identifier: Apache-2.0
#pragma once
// Radio buttons whose exclusivity their owner manages, the group box that holds them, and
// a radio group with an item index. A group may hold no checked option at all (a settings
// file can leave it so), which Qt's auto-exclusive radio buttons would not allow.
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <QStringList>

namespace horalog {

// A radio button that a click does not check by itself: clicked() is the owner's cue to
// check it (and uncheck the rest of its group, by the owner's rule) and run its handler, so
// that a click and a programmatic check take the same road. The arrow keys move to the previous or next option of its
// group (the option buttons sharing its parent), wrapping round, and click it; Tab stops
// once per group, at its checked option (the first when none is checked), so that Space
// after Tab changes nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString &text, QWidget *parent = nullptr);

    // The options of this one's group in the order they were created, this one included.
    QList<OptionButton *> GroupOptions() const;

protected:
    void nextCheckState() override;
    void checkStateSet() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PlaceGroupTabStop() const;
};

// A group box of options, laid out top to bottom in as many columns as asked (filled column
// by column). Its mnemonic focuses its checked option, or its first when none is checked.
class OptionGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit OptionGroupBox(const QString &title, int columns = 1, QWidget *parent = nullptr);

    OptionButton *AddOption(const QString &text, const QString &objectName = QString());
    const QList<OptionButton *> &Options() const { return options_; }

protected:
    bool event(QEvent *event) override;

private:
    void Arrange();

    QList<OptionButton *> options_;
    int columns_;
};

// A group box of items of which at most one is selected, addressed by its item index.
class TRadioGroup : public OptionGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &title, const QStringList &items, int columns, QWidget *parent = nullptr);

    // -1 when no item is selected.
    int ItemIndex() const { return itemIndex_; }
    // -1 (or any index outside the items) selects none. Emits ItemIndexChanged when the
    // index differs from the current one; bounding a stored value is the caller's job.
    void SetItemIndex(int index);

signals:
    // A click on an unselected item, an arrow key, or SetItemIndex with another index.
    void ItemIndexChanged(int index);

private:
    int itemIndex_ = -1;
};

} // namespace horalog
