#pragma once
// The program folder of a benchmark, named by the benchmark: the shipped archives of the
// sources' data folder (the benchmark defines STELLVORO_DATI).
#include <string>

#include "riferimenti/CartellaTemporanea.h"

namespace Riferimento {

class CartellaBench : public CartellaTemporanea {
public:
    explicit CartellaBench(const std::string& nome) : CartellaTemporanea(STELLVORO_DATI, nome) {}
};

} // namespace Riferimento
