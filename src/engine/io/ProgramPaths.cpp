// SPDX-License-Identifier: Apache-2.0
// Where the program's files are: beside it, or the settings file in the configuration folder.
#include "engine/io/ProgramPaths.h"

#include "engine/program/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef HORALOG_SETTINGS_IN_CONFIG_HOME
#error "HORALOG_SETTINGS_IN_CONFIG_HOME (1 in a package build, else 0) must be defined by the build"
#endif

namespace horalog {

namespace {
// An empty path means no override. The local static is built on first use, so a call during static
// initialisation is safe in any order.
QString &OverridePath() {
    static QString path;
    return path;
}

bool &InConfigHome() {
    // The build macro gives only the starting value; SetSettingsInConfigHome can change it at run
    // time.
    static bool inConfigHome = HORALOG_SETTINGS_IN_CONFIG_HOME;
    return inConfigHome;
}

// $XDG_CONFIG_HOME/horalog; the variable counts only when it holds an absolute path, else
// the folder is ~/.config/horalog (the XDG Base Directory rule).
QString ConfigFolder() {
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset variable reads as an empty string, which is not absolute, so it takes the fallback
    // too.
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.config");
    return home + QStringLiteral("/horalog");
}
} // namespace

QString ChangeFileExt(const QString &path, const QString &ext) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder name is not an extension: in "/opt/app.d/horalog" the last slash follows
    // the dot, so ext is appended. With neither present both are -1, and ext is appended as well.
    if (dot > slash)
        return path.left(dot) + ext;
    return path + ext;
}

QString ProgramFilePath() {
    if (!OverridePath().isEmpty())
        return OverridePath();
    return QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
}

// Setting an empty path brings back the running executable's own path.
void SetProgramFilePath(const QString &path) { OverridePath() = path; }

QString SettingsFilePathOf(const QString &programPath) {
    // Only the file name of programPath counts here: /usr/bin/horalog gives horalog.INI in
    // ConfigFolder().
    if (SettingsInConfigHome())
        return ConfigFolder() + u'/' + ChangeFileExt(QFileInfo(programPath).fileName(), QStringLiteral(".INI"));
    return ChangeFileExt(programPath, QStringLiteral(".INI"));
}

QString SettingsFilePath() {
    // Creates the folder for a later save; SettingsFilePathOf only computes the path and leaves
    // the disk alone.
    if (SettingsInConfigHome())
        QDir().mkpath(ConfigFolder());
    return SettingsFilePathOf(ProgramFilePath());
}

QString SettingsFileLocation() {
    if (SettingsInConfigHome())
        return translate("Files",
                         "horalog.INI in $XDG_CONFIG_HOME/horalog (~/.config/horalog when XDG_CONFIG_HOME is not "
                         "set)");
    return translate("Files", "horalog.INI beside the program");
}

QString HelpFilePathIn(const QString &language) {
    if (!language.isEmpty()) {
        // The full name goes first, then the part before the underscore: "pt_BR" tries
        // horalog_pt_BR.DOC, then horalog_pt.DOC.
        for (const QString &name : {language, language.section(u'_', 0, 0)}) {
            const QString path = ChangeFileExt(ProgramFilePath(), u'_' + name + QStringLiteral(".DOC"));
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return HelpFilePath();
}

QString ShownHelpFilePath() { return HelpFilePathIn(LoadedLanguage()); }

bool SettingsInConfigHome() { return InConfigHome(); }
// Paths are worked out afresh on each call, so this affects only later ones.
void SetSettingsInConfigHome(bool inConfigHome) { InConfigHome() = inConfigHome; }

} // namespace horalog
