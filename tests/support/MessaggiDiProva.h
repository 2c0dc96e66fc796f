#pragma once
// Scripted message service: records every message and answers from a queue
// (the default button's answer when the queue is empty).
#include <deque>
#include <string>
#include <vector>

#include "app/Piattaforma.h"

namespace Prova {

class MessaggiDiProva final : public Piattaforma::ServizioMessaggi {
public:
    MessaggiDiProva() { Piattaforma::ImpostaServizioMessaggi(this); }
    ~MessaggiDiProva() override { Piattaforma::ImpostaServizioMessaggi(nullptr); }

    int Mostra(const Piattaforma::Messaggio& m) override;

    void Rispondi(int risposta) { risposte_.push_back(risposta); }
    const std::vector<Piattaforma::Messaggio>& Tutti() const { return messaggi_; }
    const Piattaforma::Messaggio& Ultimo() const;
    std::vector<std::string> Testi() const;
    bool Vuoto() const { return messaggi_.empty(); }
    void Svuota() { messaggi_.clear(); }

private:
    std::vector<Piattaforma::Messaggio> messaggi_;
    std::deque<int> risposte_;
};

} // namespace Prova
