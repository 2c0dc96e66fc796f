#pragma once
// A small HTTP server on 127.0.0.1 inside the test process, serving canned answers by
// path. It runs on the test's own thread: the download's event loop drives it.
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Prova {

class ServerAggiornamenti : public QObject {
public:
    struct Risposta {
        int stato = 200;
        std::string tipo = "application/octet-stream";
        std::string corpo;
        bool muta = false;          // never answers (time-out and cancel)
        bool trattenuta = false;    // answers only at Sblocca()
        long lunghezzaDichiarata = -1;   // Content-Length when it must differ from the body (cut transfer)
    };

    ServerAggiornamenti();
    ~ServerAggiornamenti() override;

    // "http://127.0.0.1:<port>/"
    std::string Base() const;
    void Imposta(const std::string& percorso, Risposta r);
    // Called when a request has arrived, before it is answered.
    std::function<void(const std::string& percorso)> allaRichiesta;
    // Sends the answers held back.
    void Sblocca();
    // Paths requested, in order.
    const std::vector<std::string>& Richieste() const { return richieste_; }

private:
    void Leggi(QTcpSocket* s);
    void Rispondi(QTcpSocket* s, const Risposta& r);

    QTcpServer server_;
    std::map<std::string, Risposta> risposte_;
    std::vector<std::string> richieste_;
    std::vector<std::pair<QPointer<QTcpSocket>, Risposta>> trattenute_;
};

} // namespace Prova
