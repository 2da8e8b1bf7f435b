// SPDX-License-Identifier: Apache-2.0
#pragma once
// Files that live beside the program: the help document (.DOC) and, in the portable
// one-folder install, the settings file (.INI). A system package (a build with
// HORALOG_PACKAGE) keeps each user's settings file in their configuration folder instead,
// $XDG_CONFIG_HOME/horalog, since nobody can write beside a program under /usr.
#include <QString>

namespace horalog {

// The last extension of the file name replaced by ext (which includes its dot), or ext
// appended when the name has none. Dots in folder names do not count.
QString ChangeFileExt(const QString &path, const QString &ext);

// The running program's full path; tests may point it elsewhere (an empty path restores it).
QString ProgramFilePath();
void SetProgramFilePath(const QString &path);

// The settings file of the program at programPath: its path with the extension .INI, or in a
// package build the file of that name in the user's configuration folder.
QString SettingsFilePathOf(const QString &programPath);
// The running program's settings file; in a package build its folder is made when missing,
// so that the file can be saved there.
QString SettingsFilePath();
// Where the settings file is, as the programs' help and manual pages say it.
QString SettingsFileLocation();

// Whether the settings file is in the user's configuration folder: the build's choice, which
// a test may change (to see both places in one build).
bool SettingsInConfigHome();
void SetSettingsInConfigHome(bool inConfigHome);
// The help document in English beside the running program (horalog.DOC), the one shown when
// there is none in the user's language.
inline QString HelpFilePath() { return ChangeFileExt(ProgramFilePath(), QStringLiteral(".DOC")); }
// The help document in the language (horalog_de.DOC for "de"; for "pt_BR" horalog_pt_BR.DOC,
// else horalog_pt.DOC) when it is beside the program, else the English one: a document that
// is there but cannot be read is still chosen, so that its reader says why.
QString HelpFilePathIn(const QString &language);
// The help document the help window shows: the one in the language the programs speak.
QString ShownHelpFilePath();

} // namespace horalog
