#pragma once
// The numbers to play from the builder's capogioco: the wheels, the capogioco and the
// numbers paired with it by the algorithms and by the capogioco itself. Each opening is a
// window of its own, set 400 twips right and down of every open twin; it prints its own
// image or saves its four values.
#include <QLineEdit>
#include <QWidget>
#include <string>
#include <vector>

struct CapoAbbinamenti {
    std::string ruote;                  // txtRuote
    std::string capogioco;              // txtCapoGioco
    std::string abbinamentiAlgoritmi;   // txtAbbinamentiAlgoritmi
    std::string abbinamentiCapogioco;   // txtAbbinamentiCapogioco
    std::string data;                   // the date the pairings were computed at
};

class frmCapoAbbinamentiCostruttore : public QWidget {
    Q_OBJECT
public:
    explicit frmCapoAbbinamentiCostruttore(QWidget* owner = nullptr);
    void Imposta(const CapoAbbinamenti& valori);
    // The four lines of the numbers file.
    std::vector<std::string> RigheFile() const;

    void cmdOk_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

private:
    void Form_Load();

    // The four values shown (the labels and the commands live in the layout alone).
    QLineEdit* txtRuote = nullptr;
    QLineEdit* txtCapoGioco = nullptr;
    QLineEdit* txtAbbinamentiAlgoritmi = nullptr;
    QLineEdit* txtAbbinamentiCapogioco = nullptr;
    std::string data_;
};
