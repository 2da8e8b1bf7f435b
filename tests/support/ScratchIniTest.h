// SPDX-License-Identifier: Apache-2.0
#pragma once
// A test with a settings file of its own in a scratch folder: written, read back, or left out;
// other files of the folder too.
#include "ScratchFiles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class ScratchIniTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path() const { return dir_.filePath(QStringLiteral("horalog.INI")); }
    QString Folder() const { return dir_.path(); }

    static void Put(const QString &path, const QByteArray &bytes) { PutFile(path, bytes); }
    void Put(const QByteArray &bytes) const { PutFile(Path(), bytes); }
    static QByteArray Bytes(const QString &path) { return FileBytes(path); }
    QByteArray Bytes() const { return FileBytes(Path()); }

private:
    QTemporaryDir dir_;
};
