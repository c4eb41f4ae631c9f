// A child process with a deadline, for tests of operations that might hang.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace kw::test {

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
