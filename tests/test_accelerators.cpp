// SPDX-License-Identifier: Apache-2.0
// The accelerators (&X) of every menu and every dialog page, read from the running widgets in
// each language: within one menu or page no letter serves twice, beyond the clashes that the
// English itself has (which are listed here, so that a new one fails too).
#include "TestSeams.h"
#include "engine/program/Language.h"
#include "uAbout.h"
#include "uDlgFormatting.h"
#include "uDlgRhythm.h"
#include "uDlgSchedule.h"
#include "uDlgStampText.h"
#include "uHoralog.h"
#include "uUsage.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace horalog;

namespace {

// The letter a caption's single '&' marks, lower-cased; none for a caption without ("&&" is an
// ampersand).
QString Mnemonic(const QString &caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption.mid(i + 1, 1).toLower();
    }
    return QString();
}

// Each scope (a menu, a window's controls, a dialog's page) with the captions it holds.
using Scopes = std::map<QString, QStringList>;

// The page of a tab widget that the widget lies on, or nullptr.
const QWidget *TabPageOf(const QWidget *widget, const QWidget *root) {
    for (const QWidget *w = widget; w && w != root; w = w->parentWidget()) {
        const QWidget *stack = w->parentWidget();
        if (stack && qobject_cast<const QStackedWidget *>(stack) &&
            qobject_cast<const QTabWidget *>(stack->parentWidget()))
            return w;
    }
    return nullptr;
}

// The captions of the buttons, the labels with a buddy and the group boxes under root, those on
// a tab page only when it is page.
QStringList Captions(const QWidget *root, const QWidget *page) {
    QStringList captions;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (const QWidget *on = TabPageOf(widget, root); on && on != page)
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            captions << button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            captions << label->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            captions << box->title();
    }
    return captions;
}

// A page's name, the same in every language: its object name.
QString PageName(const QTabWidget *tabs, int index) { return tabs->widget(index)->objectName(); }

// A dialog's scopes: the whole of it, or one a page of its tab widget with the tabs' captions.
void AddDialog(Scopes &scopes, const QString &name, const QWidget &dialog) {
    const QTabWidget *tabs = dialog.findChild<QTabWidget *>();
    if (!tabs) {
        scopes[name] = Captions(&dialog, nullptr);
        return;
    }
    QStringList tabCaptions;
    for (int i = 0; i < tabs->count(); ++i)
        tabCaptions << tabs->tabText(i);
    for (int i = 0; i < tabs->count(); ++i)
        scopes[name + u'/' + PageName(tabs, i)] = Captions(&dialog, tabs->widget(i)) + tabCaptions;
}

Scopes EveryScope() {
    Scopes scopes;
    const std::unique_ptr<THoralog> window = CreateHoralogWindows();
    QStringList titles;
    for (QAction *top : window->menuBar()->actions()) {
        titles << top->text();
        if (QMenu *menu = top->menu()) {
            QStringList items;
            for (const QAction *item : menu->actions())
                if (!item->isSeparator())
                    items << item->text();
            scopes[QStringLiteral("menu %1").arg(titles.size())] = items;
        }
    }
    scopes[QStringLiteral("menu bar")] = titles;
    scopes[QStringLiteral("main window")] = Captions(window->centralWidget(), nullptr);
    AddDialog(scopes, QStringLiteral("format"), TDlgFormatting(nullptr));
    AddDialog(scopes, QStringLiteral("schedule"), TDlgSchedule());
    AddDialog(scopes, QStringLiteral("rhythm"), TDlgRhythm());
    AddDialog(scopes, QStringLiteral("stamp text"), TDlgStampText(nullptr));
    AddDialog(scopes, QStringLiteral("about"), TAboutBox(nullptr));
    AddDialog(scopes, QStringLiteral("help"), TUsageBox(nullptr));
    return scopes;
}

// The letters used more than once in a scope, each with the captions that use it.
std::map<QString, QStringList> Clashes(const QStringList &captions) {
    std::map<QString, QStringList> byLetter;
    for (const QString &caption : captions)
        if (const QString letter = Mnemonic(caption); !letter.isEmpty())
            byLetter[letter] << caption;
    std::map<QString, QStringList> clashes;
    for (const auto &[letter, users] : byLetter)
        if (users.size() > 1)
            clashes[letter] = users;
    return clashes;
}

int ClashCount(const QStringList &captions) {
    int count = 0;
    for (const auto &[letter, users] : Clashes(captions))
        count += int(users.size()) - 1;
    return count;
}

TEST(Accelerators, TheMnemonicOfACaption) {
    EXPECT_EQ(Mnemonic(QStringLiteral("Sc&hedule...")), u"h");
    EXPECT_EQ(Mnemonic(QStringLiteral("&File")), u"f");
    EXPECT_EQ(Mnemonic(QStringLiteral("ファイル(&F)")), u"f");
    EXPECT_EQ(Mnemonic(QStringLiteral("Kelvar && Pellam")), QString());
    EXPECT_EQ(Mnemonic(QStringLiteral("OK")), QString());
    EXPECT_EQ(ClashCount({QStringLiteral("&Last"), QStringLiteral("Day &Length"), QStringLiteral("&Year"),
                          QStringLiteral("&lots")}),
              2);
}

// The English's own clashes, each scope's letters: the known ones and no other.
TEST(Accelerators, EnglishHasOnlyItsKnownClashes) {
    SeamRecorder seams;
    LoadTranslation(QString());
    const std::map<QString, std::map<QString, QStringList>> known = {
        {QStringLiteral("format/tsDateFormat"),
         {{QStringLiteral("l"), {QStringLiteral("&Last"), QStringLiteral("Day &Length")}}}},
        {QStringLiteral("format/tsTimeFormat"),
         {{QStringLiteral("h"), {QStringLiteral("&Help"), QStringLiteral("&Hours")}}}},
    };
    const Scopes scopes = EveryScope();
    EXPECT_GE(scopes.size(), 12u); // the menu bar, four menus, the window, the dialogs and pages
    for (const auto &[scope, captions] : scopes) {
        SCOPED_TRACE(scope.toStdString());
        EXPECT_FALSE(captions.isEmpty());
        std::map<QString, QStringList> clashes = Clashes(captions);
        for (auto &[letter, users] : clashes)
            users.sort();
        const auto expected = known.find(scope);
        std::map<QString, QStringList> sortedExpected;
        if (expected != known.end())
            for (auto [letter, users] : expected->second) {
                users.sort();
                sortedExpected[letter] = users;
            }
        EXPECT_EQ(clashes, sortedExpected) << captions.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(Accelerators, NoTranslationClashesMoreThanTheEnglish) {
    SeamRecorder seams;
    LoadTranslation(QString());
    const Scopes english = EveryScope();
    for (const char *language : {"de", "fr", "es", "ja"}) {
        SCOPED_TRACE(language);
        LoadTranslation(QString::fromLatin1(language));
        ASSERT_EQ(LoadedLanguage(), QString::fromLatin1(language));
        const Scopes translated = EveryScope();
        ASSERT_EQ(translated.size(), english.size());
        for (const auto &[scope, captions] : translated) {
            SCOPED_TRACE(scope.toStdString());
            const QStringList &source = english.at(scope);
            EXPECT_LE(ClashCount(captions), ClashCount(source)) << captions.join(QStringLiteral(" | ")).toStdString();
            // A caption keeps its accelerator or its lack of one.
            ASSERT_EQ(captions.size(), source.size());
            for (qsizetype i = 0; i < captions.size(); ++i)
                EXPECT_EQ(Mnemonic(captions[i]).isEmpty(), Mnemonic(source[i]).isEmpty())
                    << source[i].toStdString() << " -> " << captions[i].toStdString();
        }
    }
    LoadTranslation(QString());
}

} // namespace
