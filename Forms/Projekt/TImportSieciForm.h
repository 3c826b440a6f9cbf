#pragma once
// The preview of a sewer network before its wells join the project: the rules (line for each
// diameter in the file, wall type for each pipe material in it, closure class, what a diameter
// without a line becomes) above, each structure with its well, channel base or made-to-order
// form, pipes, list price and notes below, the refused ones with their reasons. The wells are
// generated in a worker, rows appearing as they are ready, with progress and "Anuluj"; a change
// of a rule generates again the wells it touches. A project that already holds wells of the
// network is compared with the file: new, changed (with what changed), removed and unchanged
// structures. OK hands the wells to the caller, and only when every structure has its well under
// the rules shown.
#include "Import/TGeneracjaSieci.h"
#include "Import/TPorownanieSieci.h"

#include <optional>

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;
class TGrupaWstegi;
class TInterakcja;
class TListyIkon;
class TDokumentProjektu;
class TProjektForm;
class TUstImportuSieci;
class TUstawieniaZmienne;

class TImportSieciForm : public QDialog {
    Q_OBJECT
public:
    // AProjekt: the project the wells are for, compared with the file; none for a bare preview.
    // AOstatnie: the rules chosen in the last import, shown instead of the defaults where set.
    TImportSieciForm(TSiecLandXml Siec, const QString& Plik, const TDokumentProjektu* AProjekt, QWidget* Rodzic = nullptr,
                     const TUstImportuSieci* AOstatnie = nullptr);
    ~TImportSieciForm() override;

    // The preview's columns.
    enum TKolumna { kStudnia, kWiersz, kStan, kTyp, kKlasa, kRzTerenu, kRzDna, kWysokosc, kKineta, kRury, kCena, kUwagi, kLiczbaKolumn };

    // The wells of the current rules; the dialog keeps them until it closes (an update takes them).
    const TWynikSieci& Wynik() const { return FGeneracja->Wynik(); }
    TWynikSieci& Wynik() { return FGeneracja->Wynik(); }
    const TSiecLandXml& Siec() const { return FGeneracja->Siec(); }
    // The generation of the wells in the worker.
    const TGeneracjaSieci& Generacja() const { return *FGeneracja; }
    // Returns when the wells being generated are in (the events go on meanwhile).
    void Czekaj();
    TRegulySieci Reguly() const;
    // The rules shown, over those kept from earlier imports (diameters and materials of other files stay).
    void ZapamietajReguly(TUstImportuSieci& AUstawienia) const;
    // The file against the project's wells of the network, for the current rules; nothing without a project.
    const std::optional<TPorownanieSieci>& Porownanie() const { return FPorownanie; }

    QTableWidget* TabelaLinii() const { return FLinie; }
    QTableWidget* TabelaMaterialow() const { return FMaterialy; }
    QComboBox* DomyslnaSciana() const { return FDomyslnaSciana; }
    QTableWidget* Podglad() const { return FPodglad; }
    QComboBox* Klasa() const { return FKlasa; }
    QComboBox* InnaSrednica() const { return FInnaSrednica; }
    QLabel* Podsumowanie() const { return FPodsumowanie; }
    QPushButton* PrzyciskDodaj() const { return FDodaj; }
    QProgressBar* PasekPostepu() const { return FPasek; }
    // "Anuluj" while the wells are generated, "Generuj dalej" after that.
    QPushButton* PrzyciskGeneracji() const { return FPrzerwij; }

    // Tests answer the dialog here instead of exec(): true accepts.
    static std::function<bool(TImportSieciForm&)> Wykonanie;
    // Tests name the file to import or export here instead of the file dialogs.
    static std::function<QString(bool Eksport)> WybierzPlik;

public Q_SLOTS:
    // Generates again, in the worker, the wells the rules shown change.
    void Przelicz();

private:
    void WypelnijPodglad();
    void Wstawiono(const TZmianaWyniku& AZmiana);
    void WypelnijOdrzucone(int AOd);
    void DopasujKolumny();
    void PokazPostep();
    void Zakonczono();
    void Podsumuj();
    void WypelnijWiersz(int AWiersz, const TStudnia& AStudnia, const QString& ANazwa, int ALinia, const QString& AKineta,
                        const QStringList& APolaczenia, QStringList AUwagi);

    const TDokumentProjektu* FProjekt;
    TGeneracjaSieci* FGeneracja = nullptr;
    std::optional<TPorownanieSieci> FPorownanie;
    // Rows of the project's wells the file no longer has, between the file's wells and the
    // refused structures; the comparison column is shown.
    int FUsuniete = 0;
    bool FStany = false;
    bool FOdrzuconeZmienione = false;
    bool FSzerokosci = false;
    QLabel* FPostepOpis = nullptr;
    QProgressBar* FPasek = nullptr;
    QPushButton* FPrzerwij = nullptr;
    QTableWidget* FLinie = nullptr;
    QTableWidget* FMaterialy = nullptr;
    QComboBox* FDomyslnaSciana = nullptr;
    QTableWidget* FPodglad = nullptr;
    QComboBox* FKlasa = nullptr;
    QComboBox* FInnaSrednica = nullptr;
    QLabel* FPodsumowanie = nullptr;
    QPushButton* FDodaj = nullptr;
};

