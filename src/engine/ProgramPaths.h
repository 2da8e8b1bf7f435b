#pragma once
// Files that live beside the program: the settings file (.INI) and the help document (.DOC).
#include <QString>

namespace horalog {

// The last extension of the file name replaced by ext (which includes its dot), or ext
// appended when the name has none. Dots in folder names do not count.
QString ChangeFileExt(const QString &path, const QString &ext);

// The running program's full path; tests may point it elsewhere (an empty path restores it).
QString ProgramFilePath();
void SetProgramFilePath(const QString &path);

// The settings file of the program at programPath.
inline QString SettingsFilePathOf(const QString &programPath) { return ChangeFileExt(programPath, QStringLiteral(".INI")); }
inline QString SettingsFilePath() { return SettingsFilePathOf(ProgramFilePath()); }
inline QString HelpFilePath() { return ChangeFileExt(ProgramFilePath(), QStringLiteral(".DOC")); }

} // namespace horalog
