#pragma once
// The preview of a sewer network before its wells join the project: the rules (line for each
// diameter in the file, closure class, what a diameter without a line becomes) above, each
// structure with its well, channel base, list price and notes below, the refused ones with their
// reasons. Every change of a rule generates the wells again. OK hands the wells to the caller.
#include "Import/TStudnieZSieci.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TGrupaWstegi;
class TInterakcja;
class TListyIkon;
class TProjektForm;

class TImportSieciForm : public QDialog {
    Q_OBJECT
public:
    TImportSieciForm(TSiecLandXml Siec, const QString& Plik, QWidget* Rodzic = nullptr);
    ~TImportSieciForm() override;

    // The wells of the current rules; the dialog keeps them until it closes.
    const TWynikSieci& Wynik() const { return FWynik; }
    const TSiecLandXml& Siec() const { return FSiec; }
    TRegulySieci Reguly() const;

    QTableWidget* TabelaLinii() const { return FLinie; }
    QTableWidget* Podglad() const { return FPodglad; }
    QComboBox* Klasa() const { return FKlasa; }
    QComboBox* InnaSrednica() const { return FInnaSrednica; }
    QLabel* Podsumowanie() const { return FPodsumowanie; }
    QPushButton* PrzyciskDodaj() const { return FDodaj; }

    // Tests answer the dialog here instead of exec(): true accepts.
    static std::function<bool(TImportSieciForm&)> Wykonanie;
    // Tests name the file to import or export here instead of the file dialogs.
    static std::function<QString(bool Eksport)> WybierzPlik;

public Q_SLOTS:
    // Generates the wells again under the rules shown.
    void Przelicz();

private:
    void WypelnijPodglad();

    TSiecLandXml FSiec;
    TWynikSieci FWynik;
    TStudnieZSieci FGenerator;
    QTableWidget* FLinie = nullptr;
    QTableWidget* FPodglad = nullptr;
    QComboBox* FKlasa = nullptr;
    QComboBox* FInnaSrednica = nullptr;
    QLabel* FPodsumowanie = nullptr;
    QPushButton* FDodaj = nullptr;
};

// The network commands of a project window, "Importuj sieć (LandXML)" and "Eksport sieci
// (LandXML)", added to the window and its ribbon group. The import adds the accepted wells as one
// undo step and makes the first of them current.
void DodajPoleceniaSieci(TProjektForm& AOkno, TGrupaWstegi& AGrupa, TInterakcja* AInterakcja, const TListyIkon* AIkony, const QString& AFolder);
