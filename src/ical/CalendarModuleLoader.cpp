// SPDX-License-Identifier: Apache-2.0
// Loading the calendar module on the first iCalendar file, and reading calendars through it.
#include "ical/CalendarModuleLoader.h"

#include "engine/program/Version.h"
#include "engine/program/Language.h"
#include "ical/CalendarModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace horalog {

namespace {

QString &FolderOverride() {
    static QString folder;
    return folder;
}

// The reader of the module loaded last, and the path it was loaded from. The library is never
// unloaded: the reader stays valid for the life of the program.
struct LoadedModule {
    QString path;
    CalendarReader reader = nullptr;
};

LoadedModule &Loaded() {
    static LoadedModule loaded;
    return loaded;
}

CalendarReader LoadReader(const QString &path) {
    QLibrary library(path);
    const auto entry = reinterpret_cast<CalendarModuleEntry>(library.resolve(kCalendarModuleEntry));
    CalendarReader reader = entry ? entry(kVersion) : nullptr;
    if (!reader)
        library.unload();
    return reader;
}

} // namespace

QString CalendarModulePath() {
    const QString folder = FolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : FolderOverride();
    return folder + u'/' + QStringLiteral(HORALOG_CALENDAR_MODULE);
}

void SetCalendarModuleProgramFolder(const QString &folder) { FolderOverride() = folder; }

Parsed<ClosedDatesImport> ReadICalendarThroughModule(const QString &text, DateSpan horizon) {
    const QString path = CalendarModulePath();
    LoadedModule &loaded = Loaded();
    if (!loaded.reader || loaded.path != path)
        loaded = {path, LoadReader(path)};
    if (!loaded.reader)
        // QLibrary's own reason would name the libraries the module needs, which mean nothing
        // to the user; the module's path tells an administrator what to reinstall.
        return translate("ClosedDates",
                         "iCalendar files cannot be read: the program's calendar module '%1' is missing or "
                         "cannot be loaded (reinstall the program); files of dates as text can still be read")
            .arg(path);
    return loaded.reader(text, horizon);
}

} // namespace horalog
