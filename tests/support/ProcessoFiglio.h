#pragma once
// Running a piece of a test in a child process: for what must not touch the test process
// itself (a file-size limit, another user's identity).
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace Prova {

// Runs `corpo` in a child process and waits for it: its exit code (what `corpo`
// returned), or 128 + the signal that ended it.
template <typename F>
int NelFiglio(F&& corpo)
{
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) ::_exit(corpo());
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio) return -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato);
}

} // namespace Prova
