// SPDX-License-Identifier: Apache-2.0
#pragma once
// A scratch folder that the program is taken to live in, for as long as the object lives:
// the settings file and the help document are looked up there, so that no test reads or
// writes a file beside the real test program. The folder before is restored afterwards.
#include <QString>
#include <QTemporaryDir>

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    bool isValid() const { return folder_.isValid(); }
    QString path() const { return folder_.path(); }
    QString FilePath(const QString &name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QString savedProgramPath_;
};
