// SPDX-License-Identifier: Apache-2.0
// What a screen reader is told: roles, names, states and descriptions of the windows'
// controls, read through Qt's accessibility interfaces as an assistive tool reads them.
#include "DlgFormattingFixture.h"
#include "TestSeams.h"
#include "Accessibility.h"
#include "RadioGroup.h"
#include "uAbout.h"
#include "WindowControls.h"
#include "uHoralog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Checks what Qt's accessibility layer reports for the format dialog, the main window and the
// about box. Name and Description go through Accessible, which throws when an object has no
// interface, so a test fails with that object's name instead of on a null pointer. The tests
// compare roles, names, states and relations with what the widgets hold, and one presses options
// through the action interface to see that the dialog follows.
QAccessibleInterface *Accessible(QObject *object) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        throw std::runtime_error("no accessible interface for " + object->objectName().toStdString());
    return accessible;
}

QString Name(QObject *object) { return Accessible(object)->text(QAccessible::Name); }
QString Description(QObject *object) { return Accessible(object)->text(QAccessible::Description); }

// Pairs a caption as written with its spoken form: a single & marks a mnemonic and goes, a doubled
// && stands for one & and leaves it, and an & with nothing after it is dropped.
TEST(SpokenCaption, DropsMnemonicMarkers) {
    const std::pair<const char *, const char *> cases[] = {
        {"&Valid hours start:", "Valid hours start:"},
        {"Kelvar && Pellam's", "Kelvar & Pellam's"},
        {"Max. time &between:", "Max. time between:"},
        {"Slash \"/\"", "Slash \"/\""},
        {"trailing&", "trailing"},
        {"", ""},
    };
    for (const auto &[caption, spoken] : cases)
        EXPECT_EQ(horalog::SpokenCaption(QString::fromUtf8(caption)), QString::fromUtf8(spoken)) << caption;
}

// Every option of the format dialog, the Time/Date/Neither items and the zone's parts included.
TEST_F(DlgFormattingTest, OptionsAreRadioButtonsInTheirGroupWithTheirCheckedState) {
    const QList<horalog::OptionButton *> options = dialog->findChildren<horalog::OptionButton *>();
    ASSERT_EQ(options.size(), 30 + 10 + 3 + 3 + 3);
    for (horalog::OptionButton *option : options) {
        SCOPED_TRACE(option->text().toStdString() + " in " + option->parentWidget()->objectName().toStdString());
        QAccessibleInterface *accessible = Accessible(option);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton);
        EXPECT_EQ(accessible->text(QAccessible::Name), option->text());
        EXPECT_TRUE(accessible->state().checkable);
        EXPECT_EQ(bool(accessible->state().checked), option->isChecked());
        // The group is the parent, named by its title and labelling the option.
        auto *group = qobject_cast<QGroupBox *>(option->parentWidget());
        ASSERT_NE(group, nullptr);
        QAccessibleInterface *parent = accessible->parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->object(), group);
        EXPECT_EQ(parent->role(), QAccessible::Grouping);
        EXPECT_EQ(parent->text(QAccessible::Name), horalog::SpokenCaption(group->title()));
        bool labelledByGroup = false;
        for (const auto &[other, relation] : accessible->relations(QAccessible::Label))
            labelledByGroup = labelledByGroup || other->object() == group;
        EXPECT_TRUE(labelledByGroup);
    }
}

TEST_F(DlgFormattingTest, ChoosingAnOptionThroughItsInterfaceTakesTheClickRoad) {
    QAccessibleInterface *day = Accessible(dialog->rbDay1);
    QAccessibleActionInterface *actions = day->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Toggling through the interface instead of calling setChecked shows that the dialog reacts
    // too: the rival rbMonth1 loses its check and the example text changes.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(day->state().checked);
    EXPECT_FALSE(Accessible(dialog->rbMonth1)->state().checked);
    EXPECT_EQ(dialog->lDateExample->text(), QStringLiteral("Example: 09-08-57")); // the handler ran

    // Options() and ItemIndex() both count from 0, so choosing the third item must give 2.
    QAccessibleInterface *neither = Accessible(dialog->rgLastElement->Options()[2]);
    neither->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(dialog->rgLastElement->ItemIndex(), 2);
    EXPECT_TRUE(neither->state().checked);
}

// The plain check box is the counterpart: it must keep its own role beside an option button. The
// name comes from the caption without its & until an accessible name is set, which then wins.
TEST(OptionButtonAccessibility, OnlyOptionButtonsAreAnnouncedAsRadioButtons) {
    QWidget parent;
    auto *option = new horalog::OptionButton(QStringLiteral("&One"), &parent);
    auto *box = new QCheckBox(QStringLiteral("Box"), &parent);
    EXPECT_EQ(Accessible(option)->role(), QAccessible::RadioButton);
    EXPECT_EQ(Name(option), QStringLiteral("One"));
    option->setAccessibleName(QStringLiteral("Given"));
    EXPECT_EQ(Name(option), QStringLiteral("Given"));
    EXPECT_EQ(Accessible(box)->role(), QAccessible::CheckBox);
}

class MainWindowAccessibility : public ::testing::Test {
protected:
    void SetUp() override { w = windows.get(); }
    // Declared before windows, so the hooks are in place before the windows are created and, as
    // members are destroyed in reverse order, until after they are gone.
    SeamRecorder seams;
    std::unique_ptr<THoralog> windows = CreateHoralogWindows();
    THoralog *w = nullptr;
};

// udValidStart and cbValidStart share one name, so the role is what tells the check box from the
// field.
TEST_F(MainWindowAccessibility, EveryFieldIsNamedAndDescribedByItsUnit) {
    EXPECT_EQ(Name(Ui(w).udValidStart), QStringLiteral("Valid hours start:"));
    EXPECT_EQ(Name(Ui(w).cbValidStart), QStringLiteral("Valid hours start:"));
    EXPECT_EQ(Accessible(Ui(w).cbValidStart)->role(), QAccessible::CheckBox); // a real check box stays one
    EXPECT_EQ(Name(Ui(w).udValidEnd), QStringLiteral("Valid hours end:"));
    EXPECT_EQ(Name(Ui(w).udMinBetween), QStringLiteral("Min. time between:"));
    EXPECT_EQ(Name(Ui(w).udMaxBetween), QStringLiteral("Max. time between:"));
    EXPECT_EQ(Name(Ui(w).udQty), QStringLiteral("Timestamps desired:"));
    EXPECT_EQ(Name(Ui(w).dtStartDate), QStringLiteral("Start date:"));
    EXPECT_EQ(Name(Ui(w).mTimes), QStringLiteral("Generated stamps"));

    EXPECT_EQ(Description(Ui(w).udValidStart), QStringLiteral("(hours)"));
    EXPECT_EQ(Description(Ui(w).udValidEnd), QStringLiteral("(hours)"));
    EXPECT_EQ(Description(Ui(w).udMinBetween), QStringLiteral("(minutes)"));
    EXPECT_EQ(Description(Ui(w).udMaxBetween), QStringLiteral("(minutes)"));
    // A count of stamps has no unit, so nothing may be described here.
    EXPECT_EQ(Description(Ui(w).udQty), QString());
}

TEST_F(MainWindowAccessibility, TheAboutBoxIconIsNamed) {
    TAboutBox box(w);
    EXPECT_EQ(Name(box.ProgramIcon), QStringLiteral("Horalog icon"));
}

} // namespace
