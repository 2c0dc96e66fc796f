#pragma once
// Running a piece of a test in a child process: for what must not touch the test process
// itself (a file-size limit, another user's identity), or for another process beside the
// test that meets it at chosen points (Affiancato).
#include <grp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <utility>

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

// A child process beside the test that tells the test where it has got to, and waits there
// for the test's leave where it is told to: two processes made to meet at chosen points, with
// no clock in between. The child runs `corpo`, which returns its last word.
class Affiancato {
public:
    template <typename F>
    explicit Affiancato(F&& corpo)
    {
        int capi[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, capi) != 0) return;
        std::fflush(nullptr);
        figlio_ = ::fork();
        if (figlio_ == 0) {
            ::close(capi[0]);
            Capo() = capi[1];
            const std::string testo = "=" + corpo();
            for (std::size_t scritti = 0; scritti < testo.size();) {
                const ssize_t n = ::send(capi[1], testo.data() + scritti, testo.size() - scritti, MSG_NOSIGNAL);
                if (n <= 0) ::_exit(3);
                scritti += static_cast<std::size_t>(n);
            }
            ::_exit(0);
        }
        ::close(capi[1]);
        capo_ = capi[0];
    }
    ~Affiancato()
    {
        if (figlio_ > 0) {
            ::kill(figlio_, SIGKILL);
            ::waitpid(figlio_, nullptr, 0);
        }
        if (capo_ >= 0) ::close(capo_);
    }
    Affiancato(const Affiancato&) = delete;
    Affiancato& operator=(const Affiancato&) = delete;

    // In the child: tells the test `evento` (a letter other than '=').
    static void Segnala(char evento)
    {
        while (::send(Capo(), &evento, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {}
    }
    // In the child: tells the test `evento` and waits for its leave to go on.
    static void Ferma(char evento)
    {
        Segnala(evento);
        char c;
        while (::recv(Capo(), &c, 1, 0) < 0 && errno == EINTR) {}
    }

    // The next letter the child tells: '=' once it has ended with its last word, 0 when it
    // died or never started.
    char Ascolta()
    {
        if (finito_) return '=';
        char c = 0;
        ssize_t n;
        while ((n = ::recv(capo_, &c, 1, 0)) < 0 && errno == EINTR) {}
        if (n != 1) return 0;
        finito_ = c == '=';
        return c;
    }
    // Lets the child go on from where it waits (or from the next place it is told to wait);
    // nothing when it has ended.
    void Prosegui()
    {
        const char c = 'g';
        while (::send(capo_, &c, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {}
    }
    // Waits for the child's end, passing over what else it tells: its last word, or what
    // ended it ("(killed)", "(ended with 3)").
    std::string Fine()
    {
        for (char c; !finito_ && (c = Ascolta()) != 0;) {}
        std::string testo;
        char blocco[4096];
        for (ssize_t n; finito_ && (n = ::recv(capo_, blocco, sizeof blocco, 0)) != 0;) {
            if (n > 0)
                testo.append(blocco, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        }
        int stato = 0;
        if (figlio_ <= 0 || ::waitpid(std::exchange(figlio_, -1), &stato, 0) < 0) return "(no child)";
        if (WIFSIGNALED(stato))
            return WTERMSIG(stato) == SIGKILL ? "(killed)" : "(signal " + std::to_string(WTERMSIG(stato)) + ")";
        if (!finito_ || WEXITSTATUS(stato) != 0) return "(ended with " + std::to_string(WEXITSTATUS(stato)) + ")";
        return testo;
    }

private:
    // The child's end of the line to the test.
    static int& Capo()
    {
        static int capo = -1;
        return capo;
    }

    pid_t figlio_ = -1;
    int capo_ = -1;   // the test's end
    bool finito_ = false;
};

} // namespace Prova
