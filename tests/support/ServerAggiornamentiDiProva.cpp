/*
 * Serves canned HTTP answers on a loopback port the system picks. The constructor listens and
 * wires each accepted socket to Leggi, which gathers bytes until the headers end, records the
 * path, takes the answer set through Imposta (a 404 page otherwise) and hands it to Rispondi.
 * Answers marked muta are never sent; those marked trattenuta wait in trattenute_ until Sblocca
 * sends them. Each socket answers one request, then is closed.
 */
#include "support/ServerAggiornamentiDiProva.h"

#include <QHostAddress>
#include <stdexcept>

namespace Prova {

ServerAggiornamenti::ServerAggiornamenti()
{
    // Port 0 lets the system choose a free port, which Base() reads back; failing to listen throws
    // so no test runs without a server.
    if (!server_.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("server di prova non avviato");
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several sockets, so all pending ones are drained;
        // parenting to this frees any left when the server goes.
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            s->setParent(this);
            QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { Leggi(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

ServerAggiornamenti::~ServerAggiornamenti() { server_.close(); }

std::string ServerAggiornamenti::Base() const
{
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/";
}

void ServerAggiornamenti::Imposta(const std::string& percorso, Risposta r) { risposte_[percorso] = std::move(r); }

void ServerAggiornamenti::Leggi(QTcpSocket* s)
{
    // After its one answer, later bytes on the socket are read and dropped so they do not pile up
    // in its buffer.
    if (s->property("servita").toBool()) {
        s->readAll();
        return;
    }
    // A request may come in several readyRead chunks, so bytes accumulate in a property until the
    // blank line ending the headers arrives.
    QByteArray ricevuto = s->property("ricevuto").toByteArray() + s->readAll();
    s->setProperty("ricevuto", ricevuto);
    if (!ricevuto.contains("\r\n\r\n")) return;
    s->setProperty("servita", true);

    // "GET /percorso HTTP/1.1"
    const QList<QByteArray> riga = ricevuto.left(ricevuto.indexOf("\r\n")).split(' ');
    // "GET /a/b HTTP/1.1" split on spaces gives "/a/b" at index 1; a line with no space records an
    // empty path.
    const std::string percorso = riga.size() >= 2 ? riga[1].toStdString() : std::string();
    richieste_.push_back(percorso);

    Risposta r;
    if (auto it = risposte_.find(percorso); it != risposte_.end()) {
        r = it->second;
    } else {
        r.stato = 404;
        r.tipo = "text/html";
        r.corpo = "<html><body>Not Found</body></html>";
    }
    // Held before the hook runs, so that the hook can release it.
    if (r.trattenuta) trattenute_.emplace_back(s, r);
    // The hook may destroy the socket, so the guarded pointer is checked before answering.
    const QPointer<QTcpSocket> presa(s);
    if (allaRichiesta) allaRichiesta(percorso);
    if (!presa || r.muta || r.trattenuta) return;
    Rispondi(s, r);
}

void ServerAggiornamenti::Sblocca()
{
    // Each held socket is answered once and the list left empty; sockets closed meanwhile read as
    // null and are skipped.
    auto trattenute = std::move(trattenute_);
    trattenute_.clear();
    for (auto& [s, r] : trattenute)
        if (s) Rispondi(s, r);
}

void ServerAggiornamenti::Rispondi(QTcpSocket* s, const Risposta& r)
{
    // Any status besides 200, 404 and 407 gets the reason "Error".
    const char* motivo = r.stato == 200 ? "OK" : r.stato == 404 ? "Not Found" : r.stato == 407 ? "Proxy Authentication Required" : "Error";
    // A declared length of 100 with a 40-byte body makes the client see a transfer cut short.
    const long lunghezza = r.lunghezzaDichiarata >= 0 ? r.lunghezzaDichiarata : static_cast<long>(r.corpo.size());
    std::string testa = "HTTP/1.1 " + std::to_string(r.stato) + " " + motivo + "\r\n" + "Content-Type: " + r.tipo +
                        "\r\n" + "Content-Length: " + std::to_string(lunghezza) + "\r\n" + "Connection: close\r\n\r\n";
    s->write(testa.data(), static_cast<qint64>(testa.size()));
    s->write(r.corpo.data(), static_cast<qint64>(r.corpo.size()));
    s->flush();
    s->disconnectFromHost();
}

} // namespace Prova
