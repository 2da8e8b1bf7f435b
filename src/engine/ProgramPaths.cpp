// Locations beside the program.
#include "engine/ProgramPaths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace horalog {

namespace {
// Built on first use, so even static initialisers get a constructed string.
QString &OverridePath() {
    static QString path;
    return path;
}
} // namespace

QString ChangeFileExt(const QString &path, const QString &ext) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // Both are -1 when absent, so "app" gains ext; in "/opt/v1.2/app" the dot at 7 precedes the
    // slash at 9.
    if (dot > slash)
        return path.left(dot) + ext;
    return path + ext;
}

QString ProgramFilePath() {
    if (!OverridePath().isEmpty())
        return OverridePath();
    // Needs the QCoreApplication object to exist already.
    return QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath();
}

void SetProgramFilePath(const QString &path) { OverridePath() = path; }

} // namespace horalog
