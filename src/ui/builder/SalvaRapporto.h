#pragma once
// The builder's reports to a file: the save dialog proposes `nome`, and a file that exists
// may take the report at its end.
#include <string>
#include <vector>

#include "ui/kit/SalvaRisultati.h"

inline void SalvaRapporto(QWidget* owner, const std::string& nome, const std::vector<std::string>& righe)
{
    SalvaRisultati::Richiesta r;
    r.nome = nome;
    r.seEsiste = SalvaRisultati::SeEsiste::ChiediAccoda;
    SalvaRisultati::Salva(owner, r, righe);
}
