#pragma once
// A printed document as the printing windows compose it: pages of lines, each line
// made of pieces placed at a character column of the fixed-pitch printer font (column
// 1 at the left margin) or at an absolute horizontal position in twips. The platform's
// printer draws it; tests read it back as text.
#include <string>
#include <vector>

namespace Stampa {

// Shown when the printer fails in the middle of a job (the job is abandoned).
inline constexpr const char* MessaggioErroreStampa = "Errore durante la stampa: la stampa è stata interrotta.";

struct Pezzo {
    int colonna = 1;          // 1-based character column, used when xTwips < 0
    int xTwips = -1;          // absolute position from the left margin
    std::string testo;
    bool grassetto = false;
    long colore = 0;          // BGR, 0 = black
};

struct Riga {
    std::vector<Pezzo> pezzi;   // empty: an empty line
};

struct Pagina {
    std::vector<Riga> righe;
};

// How a document meets the sheet. A document that lays out its own pages (the line
// counts of a listing) keeps each page on one sheet, scaled down when it does not fit.
// A flowing document starts a new sheet when one is full, as a printer would.
enum class Impaginazione { Pagine, Flusso };

struct Documento {
    std::string titolo;                  // print job name
    std::string font = "Courier New";
    int punti = 12;
    std::vector<Pagina> pagine;
    Impaginazione impaginazione = Impaginazione::Pagine;
    bool orizzontale = false;            // landscape sheets

    // Each line of a page as text: pieces laid at their columns over blanks (pieces at
    // absolute positions are placed at the column they fall in). Trailing blanks dropped.
    std::vector<std::string> Testo(std::size_t pagina) const;
    // Width of one character of the font in twips (fixed pitch: 0.6 em).
    int LarghezzaCarattere() const { return punti * 12; }
    // Height of a printed line in twips.
    int AltezzaRiga() const { return punti * 20 * 115 / 100; }
};

// The document printed `copie` times, each copy starting on a sheet of its own: the
// pages of one job.
Documento Copie(const Documento& doc, int copie);

// Where the lines of a document fall on the sheets of a printable area (in twips).
// Widths are those of the fixed-pitch grid: a piece takes its characters' columns.
struct Facciata {
    std::size_t pagina = 0;        // document page
    std::size_t prima = 0;         // its lines [prima, fine) on this sheet
    std::size_t fine = 0;
};
struct Impaginato {
    double scala = 1.0;            // the whole document is drawn at this scale
    double largo = 0;              // width of the widest line before scaling, in twips (at least 80 columns)
    std::vector<Facciata> facciate;   // in print order
};
// The layouts are made for a line of 80 columns: when the sheet is narrower, the whole
// document is scaled to its width. A page laid out by the document that holds more
// lines than fit is scaled down to fit too; a flowing page breaks onto further sheets.
Impaginato Impagina(const Documento& doc, double larghezzaTwips, double altezzaTwips);

// Builds a document line by line, the way the program has always driven the printer:
// font and bold set before a line, each Print a line, NewPage, EndDoc.
class Foglio {
public:
    explicit Foglio(std::string titolo = {}, std::string font = "Courier New", int punti = 12);

    void Font(const std::string& nome, int punti);
    void Grassetto(bool g) { grassetto_ = g; }
    bool Grassetto() const { return grassetto_; }
    void Colore(long bgr) { colore_ = bgr; }

    // One printed line with pieces at columns (1-based).
    void Riga(std::vector<Pezzo> pezzi);
    // One printed line: `testo` at `colonna`.
    void Riga(int colonna, const std::string& testo);
    // One line with pieces at columns, laid like a printer's tab: a piece whose column the
    // line has already passed starts the next line at that column.
    void RigaATabulazione(std::vector<Pezzo> pezzi);
    void RigaVuota();
    void NuovaPagina();
    // Ends the document (a trailing empty page is dropped).
    Documento Chiudi();

    std::size_t PaginaCorrente() const { return doc_.pagine.size(); }
    std::size_t RigheNellaPagina() const { return doc_.pagine.back().righe.size(); }

private:
    Documento doc_;
    bool grassetto_ = false;
    long colore_ = 0;
};

} // namespace Stampa
