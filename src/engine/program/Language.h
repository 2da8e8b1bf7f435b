// SPDX-License-Identifier: Apache-2.0
#pragma once
// The language both programs speak: chosen from the environment as GNU gettext chooses it,
// loaded from the translations built into the programs, and the one call through which the
// texts outside Qt's classes (the engine's messages, the command line's) are translated.
#include <QString>
#include <QStringList>

#include <functional>

namespace horalog {

// The value of an environment variable, empty when it is not set.
using EnvironmentLookup = std::function<QString(const char *name)>;
QString SystemEnvironment(const char *name);

// The languages asked for, in order of preference, each without its encoding or modifier
// ("de_DE.UTF-8@euro" -> "de_DE"): LANGUAGE's list, unless the messages' locale (LC_ALL, else
// LC_MESSAGES, else LANG) is C or POSIX or unset, in which case none; else that locale alone.
// An empty list means the source texts, English.
QStringList RequestedLanguages(const EnvironmentLookup &environment = SystemEnvironment);

// The first of the requested languages that the programs carry a translation of ("de" for
// "de_AT"), or empty for English: also when English comes first ("en_GB:de").
QString ChosenLanguage(const QStringList &requested);

// The languages the programs carry a translation of ("de", "fr", ...).
QStringList TranslatedLanguages();

// Loads the translation of the language (empty: none, the English source texts) with Qt's own
// for its dialogs' buttons where the system has them, in place of any loaded before, and
// installs them in the application when there is one. Called at the start of each program
// (with the chosen language) and by tests.
void LoadTranslation(const QString &language);

// The language the environment asks for, loaded: each program's first step, and the window
// program's again once its application object exists, to install it there.
void UseRequestedLanguage();

// The language whose translation is loaded, empty for English.
QString LoadedLanguage();

// The translation of a source text of the context, as QCoreApplication::translate gives it,
// also before the application object exists (the window program answers --help before).
// lupdate reads the calls to it as it reads QCoreApplication::translate.
QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1);

} // namespace horalog
