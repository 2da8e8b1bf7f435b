// SPDX-License-Identifier: Apache-2.0
// The translation files and the choice of language: each .ts holds exactly the texts of the
// sources, all of them finished, each keeping its source's placeholders; the language comes
// from the environment in GNU's order; a loaded translation reaches the engine's texts; a
// message ends in the full stop of its own script.
#include "engine/program/Errors.h"
#include "engine/program/Language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace horalog;

namespace {

const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("ja")};

struct Entry {
    QString context;
    QString source;
    QString comment; // the disambiguation, part of the entry's key
    QStringList translations;
    QString type; // "" when finished, else unfinished, vanished or obsolete
};

// The entries of a .ts file, in file order.
std::vector<Entry> ReadTs(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Entry entry{context, {}, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    entry.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    entry.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    entry.type = xml.attributes().value(QStringLiteral("type")).toString();
                    // Plural forms are read as one text: each must keep the placeholders anyway.
                    entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            entries.push_back(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QString TsPath(const QString &language) {
    return QStringLiteral(HORALOG_SOURCE_DIR "/translations/horalog_%1.ts").arg(language);
}

using Key = std::pair<QString, QString>; // context, source (with the disambiguation after a NUL)

Key KeyOf(const Entry &entry) {
    return {entry.context, entry.comment.isEmpty() ? entry.source : entry.source + u'\0' + entry.comment};
}

// The texts lupdate finds in the sources today, read into a new file.
std::set<Key> SourceTexts() {
    static const std::set<Key> texts = [] {
        QTemporaryDir folder;
        EXPECT_TRUE(folder.isValid());
        const QString ts = folder.filePath(QStringLiteral("fresh.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(HORALOG_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("@" HORALOG_TRANSLATED_SOURCES_LIST),
                       QStringLiteral("-ts"), ts});
        EXPECT_TRUE(lupdate.waitForFinished(120000));
        EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        std::set<Key> keys;
        for (const Entry &entry : ReadTs(ts))
            keys.insert(KeyOf(entry));
        return keys;
    }();
    return texts;
}

std::string Shown(const Key &key) { return (key.first + QStringLiteral(": ") + key.second).toStdString(); }

// The placeholders of a text: %1 to %99 and %n, each once however often it appears.
std::set<QString> Placeholders(const QString &text) {
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    std::set<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(Translations, SourcesHaveTexts) {
    // A list of sources that lupdate cannot read would make every other check pass.
    EXPECT_GT(SourceTexts().size(), 400u);
}

TEST(Translations, EachFileHoldsExactlyTheTextsOfTheSources) {
    const std::set<Key> sources = SourceTexts();
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        std::set<Key> held;
        for (const Entry &entry : ReadTs(TsPath(language))) {
            // A vanished or obsolete entry is a text the sources no longer have.
            EXPECT_NE(entry.type, u"vanished") << Shown(KeyOf(entry));
            EXPECT_NE(entry.type, u"obsolete") << Shown(KeyOf(entry));
            held.insert(KeyOf(entry));
        }
        for (const Key &key : sources)
            EXPECT_TRUE(held.count(key)) << "missing (run update_translations): " << Shown(key);
        for (const Key &key : held)
            EXPECT_TRUE(sources.count(key)) << "no longer in the sources: " << Shown(key);
    }
}

TEST(Translations, NoEntryIsUnfinished) {
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        int unfinished = 0;
        for (const Entry &entry : ReadTs(TsPath(language)))
            unfinished += entry.type == u"unfinished";
        EXPECT_EQ(unfinished, 0) << "unfinished entries in horalog_" << language.toStdString() << ".ts";
    }
}

TEST(Translations, EveryTranslationKeepsItsPlaceholders) {
    for (const QString &language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        for (const Entry &entry : ReadTs(TsPath(language))) {
            if (entry.type == u"unfinished")
                continue; // shown in English, which has them
            for (const QString &translation : entry.translations)
                EXPECT_EQ(Placeholders(translation), Placeholders(entry.source))
                    << Shown(KeyOf(entry)) << " -> " << translation.toStdString();
        }
    }
}

TEST(Translations, TheCheckOfPlaceholdersSeesEachKind) {
    EXPECT_EQ(Placeholders(QStringLiteral("seed %1 (again with --seed %1), %12 and %n; 100% %z")),
              (std::set<QString>{QStringLiteral("%1"), QStringLiteral("%12"), QStringLiteral("%n")}));
}

TEST(Translations, EveryLanguageIsBuiltIn) {
    QStringList built = TranslatedLanguages();
    built.sort();
    QStringList expected = kLanguages;
    expected.sort();
    EXPECT_EQ(built, expected);
}

// ---- The choice of language ----

TEST(Language, FollowsTheEnvironmentInGnuOrder) {
    struct Case {
        std::map<std::string, QString> environment;
        QStringList requested;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"LANG", QStringLiteral("de_DE.UTF-8")}}, {QStringLiteral("de_DE")}},
        {{{"LANG", QStringLiteral("C")}}, {}},
        {{{"LANG", QStringLiteral("C.UTF-8")}, {"LANGUAGE", QStringLiteral("de")}}, {}},
        {{{"LANG", QStringLiteral("POSIX")}, {"LANGUAGE", QStringLiteral("de")}}, {}},
        // LANGUAGE alone, without a locale, is ignored, as gettext ignores it.
        {{{"LANGUAGE", QStringLiteral("de")}}, {}},
        {{{"LANG", QStringLiteral("fr_FR.UTF-8")}, {"LANGUAGE", QStringLiteral("ja:de")}},
         {QStringLiteral("ja"), QStringLiteral("de")}},
        {{{"LANG", QStringLiteral("fr_FR.UTF-8")}, {"LC_MESSAGES", QStringLiteral("es_ES.UTF-8")}},
         {QStringLiteral("es_ES")}},
        {{{"LANG", QStringLiteral("fr_FR.UTF-8")},
          {"LC_MESSAGES", QStringLiteral("es_ES.UTF-8")},
          {"LC_ALL", QStringLiteral("de_AT.ISO-8859-1@euro")}},
         {QStringLiteral("de_AT")}},
        {{{"LANG", QStringLiteral("de_DE.UTF-8")}, {"LC_ALL", QStringLiteral("C")}, {"LANGUAGE", QStringLiteral("de")}},
         {}},
        {{{"LANG", QStringLiteral("de_DE.UTF-8")}, {"LANGUAGE", QStringLiteral("en_GB::de")}},
         {QStringLiteral("en_GB"), QStringLiteral("de")}},
        // A modifier without an encoding is cut off too, and so is an encoding after a modifier.
        {{{"LANG", QStringLiteral("sr_RS@latin")}}, {QStringLiteral("sr_RS")}},
        {{{"LANG", QStringLiteral("fr_FR")}, {"LANGUAGE", QStringLiteral("ca_ES@valencia.UTF-8:de.UTF-8")}},
         {QStringLiteral("ca_ES"), QStringLiteral("de")}},
    };
    for (const Case &c : cases) {
        const auto lookup = [&c](const char *name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? QString() : found->second;
        };
        EXPECT_EQ(RequestedLanguages(lookup), c.requested) << c.requested.join(u':').toStdString();
    }
}

TEST(Language, TheFirstLanguageWithATranslationWinsAndEnglishEndsTheSearch) {
    const std::pair<QStringList, QString> cases[] = {
        {{}, QString()},
        {{QStringLiteral("de_DE")}, QStringLiteral("de")},
        {{QStringLiteral("de_AT")}, QStringLiteral("de")},
        {{QStringLiteral("nl"), QStringLiteral("ja_JP")}, QStringLiteral("ja")},
        {{QStringLiteral("pt_BR")}, QString()},
        {{QStringLiteral("en"), QStringLiteral("de")}, QString()},
        {{QStringLiteral("en_GB"), QStringLiteral("fr")}, QString()},
        {{QStringLiteral("es_MX"), QStringLiteral("de")}, QStringLiteral("es")},
    };
    for (const auto &[requested, chosen] : cases)
        EXPECT_EQ(ChosenLanguage(requested), chosen) << requested.join(u':').toStdString();
}

TEST(Language, ALoadedTranslationReachesTheEngineAndEnglishComesBack) {
    const char *usage = "Usage: %1 [OPTION]...\n";
    LoadTranslation(QStringLiteral("de"));
    EXPECT_EQ(LoadedLanguage(), u"de");
    EXPECT_NE(translate("Options", usage), QString::fromUtf8(usage));
    LoadTranslation(QString());
    EXPECT_EQ(LoadedLanguage(), QString());
    EXPECT_EQ(translate("Options", usage), QString::fromUtf8(usage));
    // A language without a translation loads nothing.
    LoadTranslation(QStringLiteral("xx"));
    EXPECT_EQ(LoadedLanguage(), QString());
    EXPECT_EQ(translate("Options", usage), QString::fromUtf8(usage));
}

// English keeps its ASCII stop as before; Japanese gets the ideographic one, and none after its own
// stop, exclamation or question mark.
TEST(Language, AMessageEndsInTheFullStopOfItsScript) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Pick an earlier start date"), QStringLiteral("Pick an earlier start date.")},
        {QStringLiteral("Done."), QStringLiteral("Done.")},
        {QStringLiteral("(see the file)"), QStringLiteral("(see the file)")},
        {QString(), QString()},
        {QStringLiteral("開始日を早めてください"), QStringLiteral("開始日を早めてください。")},
        {QStringLiteral("ファイルを開けません"), QStringLiteral("ファイルを開けません。")},
        {QStringLiteral("稼働時間がありません。"), QStringLiteral("稼働時間がありません。")},
        {QStringLiteral("本当ですか？"), QStringLiteral("本当ですか？")},
        {QStringLiteral("終わり！"), QStringLiteral("終わり！")},
        {QStringLiteral("「休日」"), QStringLiteral("「休日」。")},
        // A character beyond the first 65536 is written as two halves.
        {QStringLiteral("𠮷"), QStringLiteral("𠮷。")},
        // Japanese that ends in a Latin name ends as the name would.
        {QStringLiteral("ファイル: holidays.ics"), QStringLiteral("ファイル: holidays.ics.")},
    };
    for (const auto &[message, stopped] : cases)
        EXPECT_EQ(WithFullStop(message), stopped) << message.toStdString();
}

} // namespace
