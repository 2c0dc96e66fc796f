#pragma once
// Report lines the domain tests and the window tests of the family both expect.
#include <string>
#include <vector>

namespace ProvaAmbo {

// The draw check report of Bari, ambi, on the draw of 21/08/2026.
inline const std::vector<std::string> VerificaDiBari{
    std::string(10, ' '),
    "Ambo enucleato - Verifica estrazione del 21/08/2026",
    "Ruote   : BA ",
    std::string(10, ' '),
    "Ambo : BA   81-63, Data : 21/08/2026, Somma rit.: 26  ",
    "Ambo : BA   81-87, Data : 21/08/2026, Somma rit.: 29  ",
    "Ambo : BA   81-20, Data : 21/08/2026, Somma rit.: 28  ",
    "Ambo : BA   81-64, Data : 21/08/2026, Somma rit.: 42  <-- Max assoluto",
    "Ambo : BA   63-87, Data : 21/08/2026, Somma rit.: 3  ",
    "Ambo : BA   63-20, Data : 21/08/2026, Somma rit.: 2  <-- Min assoluto",
    "Ambo : BA   63-64, Data : 21/08/2026, Somma rit.: 16  ",
    "Ambo : BA   87-20, Data : 21/08/2026, Somma rit.: 5  ",
    "Ambo : BA   87-64, Data : 21/08/2026, Somma rit.: 19  ",
    "Ambo : BA   20-64, Data : 21/08/2026, Somma rit.: 18  ",
};

} // namespace ProvaAmbo
