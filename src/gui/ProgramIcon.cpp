// SPDX-License-Identifier: Apache-2.0
// The program icon from the embedded resources, one file per drawn size, read when first used.
#include "ProgramIcon.h"

#include "DeferredIcon.h"

#include <QDir>
#include <QString>

namespace horalog {

namespace {

// The icon of the files, as QIcon makes it: QIcon reads every file when it is added (the
// 256-pixel one is most of the work), which would make each start-up pay for it although
// many platforms never ask a window for its icon (offscreen, Wayland) and the about box only
// when it opens.
QIcon LoadedIcon(const QStringList &files) {
    QIcon icon;
    for (const QString &file : files)
        icon.addFile(file);
    return icon;
}

} // namespace

QIcon ProgramIcon() {
    // The resources hold what resources/CMakeLists.txt lists; each file knows its own size.
    // The names are told apart as a name filter would (without regard to case), but not by one:
    // a filter is a regular expression, whose compiling brings the pages of its library into
    // every start-up for six names.
    const QDir folder(QStringLiteral(":/icons"));
    QStringList files;
    for (const QString &name : folder.entryList(QDir::Files))
        if (name.startsWith(u"horalog-", Qt::CaseInsensitive) && name.endsWith(u".png", Qt::CaseInsensitive))
            files.append(folder.filePath(name));
    if (files.isEmpty())
        return QIcon();
    return DeferredIcon([files = std::move(files)] { return LoadedIcon(files); });
}

} // namespace horalog
