// SPDX-License-Identifier: Apache-2.0
// horalog-cli in a shell's pipes: lines stamped as a slow writer gives them, and standard
// descriptors that the shell left closed (>&-, <&-).
#include "ScratchFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char *const kProgram = HORALOG_CLI_PATH;

// An empty settings file: the designed settings, whatever horalog.INI stands beside the program.
QString Designed() {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.INI"));
    PutFile(path, QByteArray());
    return path;
}

// The program started with standard input, output and error on the descriptors given, -1
// leaving that one closed, under the C locale.
class Child {
public:
    Child(const QStringList &arguments, int in, int out, int err) {
        std::vector<std::string> strings{kProgram};
        for (const QString &argument : arguments)
            strings.push_back(argument.toStdString());
        std::vector<char *> argv;
        for (std::string &s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        std::string locale = "LC_ALL=C";
        std::vector<char *> environment{locale.data()};
        for (char **variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("LC_ALL=", 0) != 0)
                environment.push_back(*variable);
        environment.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const int targets[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
        const int sources[] = {in, out, err};
        for (int i = 0; i < 3; ++i) {
            if (sources[i] < 0)
                posix_spawn_file_actions_addclose(&actions, targets[i]);
            else
                posix_spawn_file_actions_adddup2(&actions, sources[i], targets[i]);
        }
        started_ = posix_spawn(&pid_, kProgram, &actions, nullptr, argv.data(), environment.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (started_ && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
        }
    }

    bool Started() const { return started_; }

    // The exit status, or -1 when it did not exit within the time allowed (it is then killed)
    // or was killed.
    int Wait(std::chrono::seconds timeout = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!ended_ && std::chrono::steady_clock::now() < deadline) {
            ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
            if (!ended_)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
            ended_ = true;
            return -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    pid_t pid_ = -1;
    bool started_ = false;
    bool ended_ = false;
    int status_ = 0;
};

QByteArray ReadAll(int fd) {
    QByteArray all;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        all.append(chunk, n);
    return all;
}

// Reads from fd until what was read holds `lines` line feeds, waiting at most timeout.
QByteArray ReadLines(int fd, int lines, std::chrono::seconds timeout) {
    QByteArray read;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (read.count('\n') < lines) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            break;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        read.append(chunk, n);
    }
    return read;
}

// A writer that gives a line, waits, then gives the next: each line comes out stamped before
// the next is written, though far less than a buffer's worth. (Held back until the input
// ended, the first line would not come within the minute allowed, which no machine takes.)
TEST(SlowPipe, EachLineIsStampedAsItComes) {
    int in[2];
    int out[2];
    ASSERT_EQ(::pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    Child child({"--settings", Designed(), "--iso", "--seed", "5", "--start", "2050-01-01", "--stamp"}, in[0], out[1],
                null);
    ::close(in[0]);
    ::close(out[1]);
    ::close(null);
    ASSERT_TRUE(child.Started());

    const QByteArray lines[] = {"first line\n", "second line\n", "third, without an ending"};
    QByteArray seen;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(::write(in[1], lines[i].constData(), lines[i].size()), lines[i].size());
        seen += ReadLines(out[0], 1, std::chrono::seconds(60));
        ASSERT_EQ(seen.count('\n'), i + 1)
            << "line " << i + 1 << " not stamped while the writer waits; seen: '" << seen.toStdString() << "'";
        EXPECT_TRUE(seen.endsWith(" " + lines[i])) << seen.toStdString();
    }
    ASSERT_EQ(::write(in[1], lines[2].constData(), lines[2].size()), lines[2].size());
    ::close(in[1]);
    seen += ReadAll(out[0]);
    ::close(out[0]);
    EXPECT_EQ(child.Wait(), 0);
    // Each line behind an ISO stamp and a blank, the last without an ending.
    const QList<QByteArray> stamped = seen.split('\n');
    ASSERT_EQ(stamped.size(), 3) << seen.toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(stamped[i].startsWith("2050-01-")) << stamped[i].toStdString();
        EXPECT_EQ(stamped[i].mid(20), lines[i].chopped(i < 2 ? 1 : 0)) << stamped[i].toStdString();
    }
}

struct ClosedCase {
    const char *name;
    QStringList arguments;
    bool inputClosed;
    bool outputClosed;
    int status;
    const char *told;
};

class ClosedDescriptors : public ::testing::TestWithParam<ClosedCase> {};

// A descriptor the shell closed fails as closed, with the errno's own text, as coreutils
// report it ("Bad file descriptor"); nothing the program opens takes its place.
TEST_P(ClosedDescriptors, FailWithTheRealReason) {
    const ClosedCase &c = GetParam();
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("lines.txt"));
    PutFile(input, "a line\n");
    QStringList arguments = QStringList{"--settings", Designed()} + c.arguments;
    arguments.replaceInStrings(QStringLiteral("{input}"), input);
    int err[2];
    ASSERT_EQ(::pipe2(err, O_CLOEXEC), 0);
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    Child child(arguments, c.inputClosed ? -1 : STDIN_FILENO, c.outputClosed ? -1 : out[1], err[1]);
    ::close(err[1]);
    ::close(out[1]);
    ASSERT_TRUE(child.Started());
    // One line, waited for within a bound: a program that waits on its input does not hang the test.
    const QByteArray told = ReadLines(err[0], 1, std::chrono::seconds(60));
    ::close(err[0]);
    ::close(out[0]);
    EXPECT_EQ(child.Wait(), c.status);
    EXPECT_EQ(told, QByteArray("horalog-cli: ") + c.told + "\n");
}

INSTANTIATE_TEST_SUITE_P(Shell, ClosedDescriptors,
                         ::testing::Values(ClosedCase{"StampsToAClosedOutput",
                                                      {"-n", "5"},
                                                      false,
                                                      true,
                                                      1,
                                                      "cannot write to standard output: Bad file descriptor"},
                                           ClosedCase{"StampedFileToAClosedOutput",
                                                      {"--stamp", "{input}"},
                                                      false,
                                                      true,
                                                      1,
                                                      "cannot write to standard output: Bad file descriptor"},
                                           ClosedCase{"HelpToAClosedOutput",
                                                      {"--help"},
                                                      false,
                                                      true,
                                                      1,
                                                      "cannot write to standard output: Bad file descriptor"},
                                           ClosedCase{"StampingAClosedInput",
                                                      {"--stamp", "-"},
                                                      true,
                                                      false,
                                                      1,
                                                      "cannot read standard input: Bad file descriptor"}),
                         [](const ::testing::TestParamInfo<ClosedCase> &info) { return std::string(info.param.name); });

} // namespace
