// SPDX-License-Identifier: Apache-2.0
// Start-up benchmark driver: runs each program many times, every run from a fresh folder
// holding only a copy of the program (so no settings file is found, and any file a run
// leaves behind is caught), and reports the median wall time from launch to exit and the
// median peak resident set size, each as a ratio against the first program; and the processor
// time the run took (user and system, as wait4 reports it), whose median ratio to the first
// program's run of the same round is given too: on a loaded machine a run waits for the
// processor, which moves its wall time but hardly its processor time.
//
// Usage: startup_runner RUNS LABEL=PROGRAM [LABEL=PROGRAM ...]
// Runs alternate between the programs so that a drift of the machine touches all alike.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

constexpr int kWarmupRuns = 2;
constexpr unsigned kTimeoutSeconds = 60;

struct Program {
    std::string label;
    fs::path path;
    std::vector<double> wallMs;
    std::vector<long> maxRssKiB;
    std::vector<double> cpuMs;
    bool outputShown = false;
};

struct RunResult {
    double wallMs = 0;
    long maxRssKiB = 0;
    double cpuMs = 0;
};

double Milliseconds(const timeval &time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; }

[[noreturn]] void Fail(const std::string &message) {
    std::fprintf(stderr, "startup_runner: %s\n", message.c_str());
    std::exit(1);
}

void OnAlarm(int) {}

std::string ReadFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One launch from a new folder; what the program prints goes to a log beside (not in) it.
RunResult RunOnce(Program &program, const fs::path &logPath) {
    char folderTemplate[] = "/tmp/horalog-startup-XXXXXX";
    if (!mkdtemp(folderTemplate))
        Fail("cannot create a temporary folder");
    const fs::path folder = folderTemplate;
    const fs::path copy = folder / program.path.filename();
    fs::copy_file(program.path, copy);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string programPath = copy.string();
    char *argv[] = {programPath.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, programPath.c_str(), &actions, nullptr, argv, environ) != 0)
        Fail("cannot start " + programPath);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    alarm(kTimeoutSeconds);
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            Fail("wait4 failed");
        std::fprintf(stderr, "startup_runner: %s still running after %u s, killing it\n", program.label.c_str(),
                     kTimeoutSeconds);
        kill(pid, SIGKILL);
    }
    alarm(0);
    const auto end = std::chrono::steady_clock::now();

    const std::string output = ReadFile(logPath);
    if (!output.empty() && !program.outputShown) {
        std::printf("  (%s printed: %s)\n", program.label.c_str(), output.c_str());
        program.outputShown = true;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(program.label + " did not exit cleanly (status " + std::to_string(status) + ")");

    std::vector<std::string> leftBehind;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder))
        if (entry.path() != copy)
            leftBehind.push_back(entry.path().filename().string());
    fs::remove_all(folder);
    if (!leftBehind.empty())
        Fail(program.label + " left a file behind in its folder: " + leftBehind.front());

    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss,
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
}

template <class T>
double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2])
                 : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        Fail("usage: startup_runner RUNS LABEL=PROGRAM [LABEL=PROGRAM ...]");
    const int runs = std::atoi(argv[1]);
    if (runs < 1)
        Fail("RUNS must be a positive number");

    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (eq == std::string::npos)
            Fail("expected LABEL=PROGRAM, got " + arg);
        Program p{arg.substr(0, eq), fs::absolute(arg.substr(eq + 1)), {}, {}, {}};
        if (!fs::is_regular_file(p.path))
            Fail("no program at " + p.path.string());
        programs.push_back(std::move(p));
    }

    struct sigaction onAlarm {};
    onAlarm.sa_handler = OnAlarm; // no SA_RESTART: the alarm interrupts wait4
    sigaction(SIGALRM, &onAlarm, nullptr);

    char logTemplate[] = "/tmp/horalog-startup-log-XXXXXX";
    if (!mkdtemp(logTemplate))
        Fail("cannot create a temporary folder");
    const fs::path logPath = fs::path(logTemplate) / "output.txt";

    for (int round = 0; round < kWarmupRuns; ++round)
        for (Program &p : programs)
            RunOnce(p, logPath);
    for (int round = 0; round < runs; ++round) {
        // Alternate the order as well, so that neither program always runs right after the other.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program &p = programs[round % 2 ? programs.size() - 1 - k : k];
            const RunResult r = RunOnce(p, logPath);
            p.wallMs.push_back(r.wallMs);
            p.maxRssKiB.push_back(r.maxRssKiB);
            p.cpuMs.push_back(r.cpuMs);
        }
    }
    fs::remove_all(logTemplate);

    const double baseWall = Median(programs.front().wallMs);
    const double baseRss = Median(programs.front().maxRssKiB);
    const Program &base = programs.front();
    std::printf("  %-28s %10s %10s %10s %12s %10s %10s %10s\n", "program", "wall ms", "min ms", "ratio", "max RSS KiB",
                "ratio", "CPU ms", "pair ratio");
    for (const Program &p : programs) {
        const double wall = Median(p.wallMs);
        const double rss = Median(p.maxRssKiB);
        std::vector<double> cpuRatios;
        for (std::size_t round = 0; round < p.cpuMs.size(); ++round)
            cpuRatios.push_back(p.cpuMs[round] / base.cpuMs[round]);
        std::printf("  %-28s %10.1f %10.1f %10.3f %12.0f %10.3f %10.1f %10.3f\n", p.label.c_str(), wall,
                    *std::min_element(p.wallMs.begin(), p.wallMs.end()), wall / baseWall, rss, rss / baseRss,
                    Median(p.cpuMs), Median(cpuRatios));
    }
    std::printf("  (medians of %d runs each, after %d warm-up runs; ratio against %s)\n", runs, kWarmupRuns,
                programs.front().label.c_str());
    return 0;
}
