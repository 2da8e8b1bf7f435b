// SPDX-License-Identifier: Apache-2.0
#pragma once
// Storing a settings file: its current content read in full before it is rewritten, and the
// new content put in its place atomically, or not at all.
#include "engine/settings/ProfileText.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace horalog::profile {

// The current content of a file about to be rewritten, or nullopt when there is none yet.
// Throws FileError("Unable to write to <path>") when the file exists but cannot be read in
// full (no permission, no regular file, past maxSize): it must not be replaced by a fragment
// of it, nor a FIFO or a device by a file.
std::optional<ProfileText> ReadForUpdate(const QString &path, qint64 maxSize);

// Stores content unless it is what the file held (original, as ReadForUpdate gave it).
// Throws FileError("Unable to write to <path>"), leaving the file as it was and no temporary
// file behind, when the file is read-only, its folder refuses the new file, the content
// would pass maxSize (so that the next load can still read it), or it cannot be written out
// whole.
void StoreOver(const ProfileText &content, const QString &path, qint64 maxSize,
               const std::optional<ProfileText> &original);

} // namespace horalog::profile
