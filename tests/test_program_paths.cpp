// SPDX-License-Identifier: Apache-2.0
// Where the programs find their files: the settings file beside the program in the portable
// install, or in the user's configuration folder in a package build; and the extension rule.
#include "EngineSeams.h"
#include "engine/io/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace horalog;

namespace {

TEST(ChangeFileExt, TheLastExtensionOfTheFileName) {
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/opt/horalog/horalog"), QStringLiteral(".INI")),
              "/opt/horalog/horalog.INI");
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a/prog.bin"), QStringLiteral(".INI")), "/a/prog.INI");
    EXPECT_EQ(ChangeFileExt(QStringLiteral("/a.d/prog"), QStringLiteral(".DOC")), "/a.d/prog.DOC"); // a folder's dot
    EXPECT_EQ(ChangeFileExt(QStringLiteral("x.tar.gz"), QStringLiteral(".INI")), "x.tar.INI");
}

// Sets XDG_CONFIG_HOME (or removes it) and the place of the settings for one test.
class SettingsPlace : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? std::optional(qEnvironmentVariable("XDG_CONFIG_HOME"))
                                                              : std::nullopt;
        savedPlace_ = SettingsInConfigHome();
        ASSERT_TRUE(folder_.isValid());
    }
    void TearDown() override {
        if (saved_)
            qputenv("XDG_CONFIG_HOME", saved_->toLocal8Bit());
        else
            qunsetenv("XDG_CONFIG_HOME");
        SetSettingsInConfigHome(savedPlace_);
        SetProgramFilePath(savedProgram_);
    }

    QTemporaryDir folder_;
    std::optional<QString> saved_;
    bool savedPlace_ = false;
    QString savedProgram_ = ProgramFilePath();
};

TEST_F(SettingsPlace, BesideTheProgramInThePortableInstall) {
    SetSettingsInConfigHome(false);
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    EXPECT_EQ(SettingsFilePathOf(QStringLiteral("/opt/horalog/horalog")), "/opt/horalog/horalog.INI");
    SetProgramFilePath(folder_.filePath(QStringLiteral("bin/horalog")));
    EXPECT_EQ(SettingsFilePath(), folder_.filePath(QStringLiteral("bin/horalog.INI")));
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("horalog")))) << "nothing made in the config folder";
    EXPECT_EQ(SettingsFileLocation(), "horalog.INI beside the program");
}

TEST_F(SettingsPlace, InTheConfigurationFolderInAPackage) {
    SetSettingsInConfigHome(true);
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    // The program's name, not its folder, names the file; both programs share horalog's.
    EXPECT_EQ(SettingsFilePathOf(QStringLiteral("/usr/lib/horalog/horalog")),
              folder_.filePath(QStringLiteral("horalog/horalog.INI")));
    // Reading does not make the folder; the window's path does, so that a save can go there.
    EXPECT_FALSE(QFileInfo::exists(folder_.filePath(QStringLiteral("horalog"))));
    SetProgramFilePath(QStringLiteral("/usr/lib/horalog/horalog"));
    EXPECT_EQ(SettingsFilePath(), folder_.filePath(QStringLiteral("horalog/horalog.INI")));
    EXPECT_TRUE(QFileInfo(folder_.filePath(QStringLiteral("horalog"))).isDir());
    EXPECT_TRUE(SettingsFileLocation().startsWith(QStringLiteral("horalog.INI in $XDG_CONFIG_HOME/horalog")));
}

// The XDG rule: an unset, empty or relative XDG_CONFIG_HOME gives ~/.config.
TEST_F(SettingsPlace, ConfigHomeFallsBackToDotConfig) {
    SetSettingsInConfigHome(true);
    const QString dotConfig = QDir::homePath() + QStringLiteral("/.config/horalog/horalog.INI");
    for (const char *value : {static_cast<const char *>(nullptr), "", "relative/config"}) {
        if (value)
            qputenv("XDG_CONFIG_HOME", value);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(SettingsFilePathOf(QStringLiteral("/usr/lib/horalog/horalog")), dotConfig)
            << (value ? value : "unset");
    }
}

} // namespace
