// SPDX-License-Identifier: Apache-2.0
// The choice of language and the translations built into the programs (:/i18n).
#include "engine/program/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>

namespace horalog {

namespace {

// Ours first, so that a text of ours is never taken from Qt's.
struct Translators {
    QString language;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Translators &Loaded() {
    static Translators translators;
    return translators;
}

// "de_DE.UTF-8@euro" -> "de_DE". Cut by hand: a regular expression would bring the pages of
// its library into every start-up for this one split.
QString WithoutEncoding(QString name) {
    const auto cut = std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
    name.truncate(cut - name.cbegin());
    return name;
}

bool IsCLocale(const QString &locale) {
    const QString name = WithoutEncoding(locale);
    return name.isEmpty() || name == u"C" || name == u"POSIX";
}

void Uninstall(std::unique_ptr<QTranslator> &translator) {
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void Install(std::unique_ptr<QTranslator> &translator) {
    if (translator && QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
}

} // namespace

QString SystemEnvironment(const char *name) { return qEnvironmentVariable(name); }

QStringList RequestedLanguages(const EnvironmentLookup &environment) {
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    if (IsCLocale(locale))
        return {};
    QStringList requested;
    const QString list = environment("LANGUAGE");
    for (const QString &entry : (list.isEmpty() ? QStringList{locale} : list.split(u':', Qt::SkipEmptyParts))) {
        const QString name = WithoutEncoding(entry);
        if (!name.isEmpty())
            requested << name;
    }
    return requested;
}

QStringList TranslatedLanguages() {
    // The files "horalog_*.qm", told apart as a name filter would (without regard to case) but
    // not by one: a filter is a regular expression, compiled on every start-up.
    const QLatin1StringView prefix("horalog_");
    const QLatin1StringView suffix(".qm");
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
        if (file.startsWith(prefix, Qt::CaseInsensitive) && file.endsWith(suffix, Qt::CaseInsensitive))
            languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

QString ChosenLanguage(const QStringList &requested) {
    // Listed when first needed: a start-up in English lists nothing.
    std::optional<QStringList> translated;
    for (const QString &name : requested) {
        const QString language = name.section(u'_', 0, 0);
        // The source texts are English: a request for English ends the search.
        if (language == u"en" || IsCLocale(name))
            return QString();
        if (!translated)
            translated = TranslatedLanguages();
        if (translated->contains(name))
            return name;
        if (translated->contains(language))
            return language;
    }
    return QString();
}

void LoadTranslation(const QString &language) {
    Translators &loaded = Loaded();
    Uninstall(loaded.own);
    Uninstall(loaded.qt);
    loaded.language.clear();
    if (language.isEmpty())
        return;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral(":/i18n/horalog_%1.qm").arg(language)))
        return;
    loaded.own = std::move(own);
    loaded.language = language;
    // Qt's own texts (the buttons of its dialogs), where the system has them; not needed.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        loaded.qt = std::move(qt);
    Install(loaded.qt);
    Install(loaded.own);
}

void UseRequestedLanguage() { LoadTranslation(ChosenLanguage(RequestedLanguages())); }

QString LoadedLanguage() { return Loaded().language; }

QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) {
    if (QCoreApplication::instance() || !Loaded().own)
        return QCoreApplication::translate(context, sourceText, disambiguation, n);
    QString text = Loaded().own->translate(context, sourceText, disambiguation, n);
    if (text.isNull())
        text = QString::fromUtf8(sourceText);
    if (n >= 0)
        text.replace(QLatin1StringView("%n"), QString::number(n));
    return text;
}

} // namespace horalog
