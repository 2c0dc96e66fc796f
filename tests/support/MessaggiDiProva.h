#pragma once
// Scripted message service: records every message and answers from a queue
// (the default button's answer when the queue is empty).
#include <deque>
#include <string>
#include <vector>

#include "core/base/Messaggi.h"

namespace Prova {

class MessaggiDiProva final : public Messaggi::ServizioMessaggi {
public:
    MessaggiDiProva() { Messaggi::ImpostaServizioMessaggi(this); }
    ~MessaggiDiProva() override { Messaggi::ImpostaServizioMessaggi(nullptr); }

    int Mostra(const Messaggi::Messaggio& m) override;

    void Rispondi(int risposta) { risposte_.push_back(risposta); }
    const std::vector<Messaggi::Messaggio>& Tutti() const { return messaggi_; }
    const Messaggi::Messaggio& Ultimo() const;
    std::vector<std::string> Testi() const;
    bool Vuoto() const { return messaggi_.empty(); }
    void Svuota() { messaggi_.clear(); }

private:
    std::vector<Messaggi::Messaggio> messaggi_;
    std::deque<int> risposte_;
};

} // namespace Prova
