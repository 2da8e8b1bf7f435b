// SPDX-License-Identifier: Apache-2.0
#pragma once
// Files a test writes and reads back whole: what it puts where the program looks, and what
// the program left there.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes the bytes as the whole file; a write that fails fails the test.
inline void PutFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// The whole file, or "<missing>" when it cannot be read, so that a missing file shows in a
// failure message and never equals an empty one.
inline QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An empty settings file, for the process: the designed settings, whatever horalog.INI stands
// beside a program under test (the window run from the build folder saves one there).
inline QString EmptySettingsFile() {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.INI"));
    if (!QFile::exists(path))
        PutFile(path, QByteArray());
    return path;
}
