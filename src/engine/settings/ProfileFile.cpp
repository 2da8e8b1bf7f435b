// SPDX-License-Identifier: Apache-2.0
// Reads and writes single keys of an INI profile file, leaving every other byte of it alone:
// the file read once and looked up through its index (ProfileText), writes stored at once or
// gathered in a batch (ProfileStore).
#include "engine/settings/ProfileFile.h"

#include "engine/program/Errors.h"
#include "engine/settings/ProfileStore.h"
#include "engine/settings/ProfileText.h"
#include "engine/io/WholeFile.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace horalog {

using profile::ProfileText;

// Look-ups are answered from a parsed copy in memory, and each write edits a new copy of the text
// before storing it. Reads go through Current(), which prefers the open batch's text and otherwise
// uses content_, filled once by ReadStatus(). A write outside a batch starts from a fresh reading
// rather than from content_, so changes made on disk since the first look-up survive, and its
// result then becomes content_. In a batch, edits build up in current, while original stays as
// read so that CommitBatch() can tell whether anything changed.
struct ProfileFile::Batch {
    std::optional<ProfileText> original; // nullopt when there is no file yet
    ProfileText current;
};

ProfileFile::ProfileFile(QString path) : ProfileFile(std::move(path), kMaxProfileFileSize) {}
// A caller can lower the limit but not raise it: 1000 stays 1000, while 32 MiB becomes 16 MiB.
ProfileFile::ProfileFile(QString path, qint64 maxFileSize)
    : path_(std::move(path)), maxFileSize_(std::min(maxFileSize, kMaxProfileFileSize)) {}
// Defaulted here because deleting through the unique_ptr members needs Batch and ProfileText to be
// complete types.
ProfileFile::~ProfileFile() = default;
ProfileFile::ProfileFile(ProfileFile &&) noexcept = default;
ProfileFile &ProfileFile::operator=(ProfileFile &&) noexcept = default;

// The result points into value's characters, so it must not outlive them: "a\r\nb" gives a view of
// "a".
QStringView FirstLine(QStringView value) {
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] == u'\r' || value[i] == u'\n')
            return value.first(i);
    return value;
}

const ProfileText *ProfileFile::Current() const {
    if (batch_)
        return &batch_->current;
    ReadStatus();
    return content_.get();
}

WholeFile::Status ProfileFile::ReadStatus() const {
    // A failed reading is remembered too, so a missing file is not tried again on every look-up.
    if (!readStatus_) {
        WholeFile file = ReadWholeFile(path_, maxFileSize_);
        if (file.status == WholeFile::Status::Read)
            content_ = std::make_unique<ProfileText>(ProfileText::FromFile(std::move(file.bytes)));
        readStatus_ = file.status;
    }
    return *readStatus_;
}

std::optional<QString> ProfileFile::ReadValue(QAnyStringView section, QAnyStringView key) const {
    const ProfileText *content = Current();
    return content ? content->ReadValue(section, key) : std::nullopt;
}

QString ProfileFile::ReadString(QAnyStringView section, QAnyStringView key, QAnyStringView defaultValue) const {
    std::optional<QString> value = ReadValue(section, key);
    return value ? *std::move(value) : defaultValue.toString();
}

void ProfileFile::WriteString(QAnyStringView section, QAnyStringView key, QAnyStringView value) {
    // The temporary string lives until the end of this statement, long enough for toUtf8() to copy
    // the view into it.
    const QByteArray newValue = FirstLine(value.toString()).toUtf8();
    if (batch_) {
        batch_->current = batch_->current.WithValue(section, key, newValue);
        return;
    }
    const std::optional<ProfileText> current = profile::ReadForUpdate(path_, maxFileSize_);
    ProfileText updated = current.value_or(ProfileText()).WithValue(section, key, newValue);
    // Throws before content_ is touched, so after a failed write look-ups still see the earlier
    // text.
    profile::StoreOver(updated, path_, maxFileSize_, current);
    content_ = std::make_unique<ProfileText>(std::move(updated));
    readStatus_ = WholeFile::Status::Read;
}

void ProfileFile::DeleteKey(QAnyStringView section, QAnyStringView key) {
    if (batch_) {
        batch_->current = batch_->current.WithoutKey(section, key);
        return;
    }
    try {
        const std::optional<ProfileText> current = profile::ReadForUpdate(path_, maxFileSize_);
        if (!current)
            return;
        ProfileText updated = current->WithoutKey(section, key);
        profile::StoreOver(updated, path_, maxFileSize_, current);
        content_ = std::make_unique<ProfileText>(std::move(updated));
        readStatus_ = WholeFile::Status::Read;
    } catch (const FileError &) {
        // A key that cannot be deleted simply stays.
    }
}

void ProfileFile::BeginBatch() {
    // A second call keeps the edits gathered so far and the first original.
    if (batch_)
        return;
    std::optional<ProfileText> current = profile::ReadForUpdate(path_, maxFileSize_);
    // Copied before current is moved from on the next line.
    ProfileText start = current.value_or(ProfileText());
    batch_ = std::make_unique<Batch>(Batch{std::move(current), std::move(start)});
}

void ProfileFile::CommitBatch() {
    if (!batch_)
        return;
    // Taking the batch out first closes it even if StoreOver throws: its edits are then dropped
    // and reads return to content_.
    const std::unique_ptr<Batch> batch = std::move(batch_);
    profile::StoreOver(batch->current, path_, maxFileSize_, batch->original);
    content_ = std::make_unique<ProfileText>(std::move(batch->current));
    readStatus_ = WholeFile::Status::Read;
}

} // namespace horalog
