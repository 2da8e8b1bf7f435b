// The program icon from the embedded resources, one file per drawn size.
#include "ProgramIcon.h"

#include <QDir>
#include <QString>

namespace horalog {

QIcon ProgramIcon() {
    // The resources hold what resources/CMakeLists.txt lists; each file knows its own size.
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString &name : folder.entryList({QStringLiteral("horalog-*.png")}, QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}

} // namespace horalog
