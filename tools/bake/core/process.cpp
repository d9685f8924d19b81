/*
 * Runs a child program to its end and hands back its two output streams as strings. Both streams
 * go to files in a temporary folder, which are read only after the child has been waited for, so
 * they are complete. A failure to start, a death by signal and a non-zero exit all become
 * exceptions.
 */
#include "bake/core/process.h"

#include "bake/core/files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Kavren::Bake {

ProgramOutput RunProgram(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Files rather than pipes: nothing can fill up and block the child.
    const TempFolder scratch;
    const std::string outPath = scratch / "out";
    const std::string errPath = scratch / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR only means waiting
    // again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(fmt::format("lost track of {}: {}", command[0], std::strerror(errno)));
    }
    ProgramOutput output{ReadFile(outPath), ReadFile(errPath)};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // A program that complains on standard output is quoted from there. Trailing newlines are
        // cut: in `bad` with two newlines the last other character is at 2, so 3 characters stay.
        const std::string& message = output.err.empty() ? output.out : output.err;
        throw std::runtime_error(
            fmt::format("{} failed: {}", command[0], message.substr(0, message.find_last_not_of('\n') + 1)));
    }
    return output;
}

} // namespace Kavren::Bake
