/*
 * Runs a body in a forked child and brings its verdict back in two parts: text through a pipe,
 * then the way the child ended, which may be added to that text. The parent reads to the end of
 * the pipe before it waits, so a text longer than the pipe holds cannot block both.
 */
#include "support/isolated_run.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

namespace {

// Exit code by which the child says the mount or the change of folder failed; the parent turns it
// into permitted = false.
constexpr int notPermitted = 77;
constexpr unsigned hangSeconds = 60;

void sendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

std::string receiveAll(int fd) {
    std::string text;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool mountPrivateTmpfs(const std::filesystem::path& folder, const std::string& options) {
    if (unshare(CLONE_NEWNS) != 0) return false;
    // Without this, mounts made here could spread to the parent namespace where / is shared.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace

IsolatedOutcome runIsolated(const std::filesystem::path& folder,
                            const std::optional<std::string>& tmpfsOptions,
                            const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return {true, "no pipe"};
    // Output still buffered would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return {true, "no fork"};
    if (child == 0) {
        close(channel[0]);
        // A body that hangs is a finding too; the alarm ends it as one.
        alarm(hangSeconds);
        if (tmpfsOptions && !mountPrivateTmpfs(folder, *tmpfsOptions)) _exit(notPermitted);
        // Needed even when the folder is already current: the old working directory still means
        // the folder beneath the new mount.
        if (chdir(folder.c_str()) != 0) _exit(notPermitted);
        sendAll(channel[1], body());
        close(channel[1]);
        _exit(0);
    }
    // With this end left open the read below would never meet end of file.
    close(channel[1]);
    IsolatedOutcome outcome;
    outcome.failure = receiveAll(channel[0]);
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return {true, "lost the child"};
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        outcome.failure += " [hung: still running after " + std::to_string(hangSeconds) + " s]";
    } else if (WIFSIGNALED(status)) {
        outcome.failure += " [child killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    } else if (WEXITSTATUS(status) == notPermitted) {
        outcome.permitted = false;
    } else if (WEXITSTATUS(status) != 0) {
        outcome.failure += " [child exit " + std::to_string(WEXITSTATUS(status)) + "]";
    }
    return outcome;
}

bool remountReadOnly(const std::filesystem::path& folder) {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void fillFileSystem() {
    std::FILE* filler = std::fopen("filler", "wb");
    if (filler == nullptr) return;
    const std::string block(4096, 'f');
    // Each block is flushed because a full disk may show only when the buffer is really written.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           std::fflush(filler) == 0) {
    }
    // A last byte-sized tail, so that not even a partial block is left.
    while (std::fputc('f', filler) != EOF && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}
