/*
 * Starts a child process with posix_spawn, optionally collects what it prints, and turns its end
 * into a bool. The child's output goes either to /dev/null or into one pipe shared by standard
 * output and standard error. The pipe is drained before the child is waited for: a child with much
 * to say would otherwise block on a full pipe while the parent waited on it.
 */
#include "tools/sounds/run_tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

extern char** environ;

namespace ridavez {

namespace {

constexpr std::size_t kReadChunk = 4096;

// The pointers borrow the strings' own storage, so program and arguments must outlive the result.
// The closing null marks the end of the list for the child.
std::vector<char*> argvFor(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void readAll(int fd, std::string& into) {
    std::array<char, kReadChunk> chunk{};
    for (;;) {
        const ssize_t got = read(fd, chunk.data(), chunk.size());
        if (got > 0) {
            // An interrupted read is tried again; end of input or another error stops the loop and
            // keeps what was gathered.
            into.append(chunk.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return;
        }
    }
}

}  // namespace

bool runTool(const std::string& program, const std::vector<std::string>& arguments,
             std::string* output) {
    std::array<int, 2> pipeEnds{-1, -1};
    if (output != nullptr && pipe(pipeEnds.data()) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv = argvFor(program, arguments);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output != nullptr) {
        // The parent's copy of the write end must go first, or readAll would never see end of
        // input.
        close(pipeEnds[1]);
        if (spawned == 0) readAll(pipeEnds[0], *output);
        close(pipeEnds[0]);
    }
    if (spawned != 0) return false;

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child ended by a signal has no exit status and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ridavez
