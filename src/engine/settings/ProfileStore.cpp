// SPDX-License-Identifier: Apache-2.0
// Reading a settings file for a rewrite and replacing it atomically, keeping its permissions.
#include "engine/settings/ProfileStore.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"
#include "engine/io/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace horalog::profile {
namespace {

FileError WriteError(const QString &path) {
    return FileError(translate("Settings", "Unable to write to %1").arg(path));
}

// An atomic rename would replace a read-only file whenever its folder is writable, so the
// file's own permission is checked first. A file without any write permission bit counts
// as read-only for every user, root included, as a read-only attribute would.
bool MayReplace(const QString &path) {
    const QFileInfo info(path);
    constexpr QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isWritable() && (info.permissions() & anyWrite);
}

void Store(const QString &path, const QByteArray &bytes, bool replacing) {
    if (replacing && !MayReplace(path))
        throw WriteError(path);
    QSaveFile file(path);
    // QSaveFile::commit() renames the new file over the old one even when writing out its
    // buffered bytes failed (a full disk), so the bytes are flushed and checked first. A
    // save file that is not committed removes its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        throw WriteError(path);
    }
    if (!file.commit())
        throw WriteError(path);
}

} // namespace

std::optional<ProfileText> ReadForUpdate(const QString &path, qint64 maxSize) {
    WholeFile file = ReadWholeFile(path, maxSize);
    if (file.status == WholeFile::Status::Missing)
        return std::nullopt;
    if (file.status != WholeFile::Status::Read)
        throw WriteError(path);
    return ProfileText::FromFile(std::move(file.bytes));
}

void StoreOver(const ProfileText &content, const QString &path, qint64 maxSize,
               const std::optional<ProfileText> &original) {
    if (original ? content.SameText(*original) : content.IsEmpty())
        return;
    const QByteArray bytes = content.FileBytes();
    if (bytes.size() > maxSize)
        throw WriteError(path);
    Store(path, bytes, original.has_value());
}

} // namespace horalog::profile
