// Files for the tests that reach the disk: a temporary folder that goes with the test, whole-file
// reads and writes, and a child process with a deadline for operations that might hang.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

namespace kw::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder under the system's temporary folder, removed with the test.
class TempDir {
public:
    explicit TempDir(const std::string& tag = "kw-test") {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                (tag + "-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
            if (entry.is_directory(ec) && !entry.is_symlink(ec))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// How a child process ended: its exit status, or the signal that ended it.
struct ChildEnd {
    bool exited = false;
    int status = -1;  // the exit status when `exited`
    int signal = 0;   // else the signal (SIGALRM: the deadline passed)
};

// Runs `body` in a child process and returns how it ended; the child's result is `body`'s return
// value. A child still running after `deadlineSeconds` is ended by SIGALRM, so an operation that
// hangs fails its test instead of stopping the test run.
inline ChildEnd RunInChild(const std::function<int()>& body, unsigned deadlineSeconds = 30) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(deadlineSeconds);
        ::_exit(body());
    }
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return end;
    if (WIFEXITED(status)) {
        end.exited = true;
        end.status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}

}  // namespace kw::test
