#pragma once
// Running a piece of a test in a child process: for what must not touch the test process
// itself (a file-size limit, another user's identity).
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// Makes this (child) process the user `utente` with the group `gruppo` and no other; "nobody"
// is a user who may not write what root made for itself. False when that is refused (only
// root can do it).
inline bool DiventaUtente(uid_t utente, gid_t gruppo)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(gruppo) == 0 && ::setuid(utente) == 0;
}
inline bool DiventaNessuno() { return DiventaUtente(65534, 65534); }

// Runs `corpo` in a child process and returns the text it returned there; a text in
// brackets when the child died.
template <typename F>
std::string TestoDalFiglio(F&& corpo)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return "(no pipe)";
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        const std::string testo = corpo();
        for (std::size_t scritti = 0; scritti < testo.size();) {
            const ssize_t n = ::write(tubo[1], testo.data() + scritti, testo.size() - scritti);
            if (n <= 0) ::_exit(3);
            scritti += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string testo;
    char blocco[4096];
    for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) != 0;) {
        if (n > 0)
            testo.append(blocco, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    ::close(tubo[0]);
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio) return "(no child)";
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return "(child ended with " + std::to_string(WIFEXITED(stato) ? WEXITSTATUS(stato) : 128 + WTERMSIG(stato)) +
               ")";
    return testo;
}

// The same as "nobody" (DiventaNessuno).
template <typename F>
std::string ComeNessuno(F&& corpo)
{
    return TestoDalFiglio([&]() -> std::string { return DiventaNessuno() ? corpo() : "(not nobody)"; });
}

} // namespace Prova
