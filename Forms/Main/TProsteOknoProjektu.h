#pragma once
// A plain project window: the project's name, its wells in a sortable grid, the closing
// question with saving. It stands in until the full project window takes its place.
#include "Main/TOknoProjektu.h"
#include "Platforma/TComponent.h"

class QLabel;
class QTableView;
class TInterakcja;
class TModelSortowany;
class TModelTabeli;
class TProjekt;
class TUstawieniaZmienne;
class TWstega;

class TProsteOknoProjektu : public TOknoProjektu {
    Q_OBJECT
public:
    // The window takes the project.
    TProsteOknoProjektu(TProjekt* Projekt, TInterakcja& Interakcja, const TUstawieniaZmienne* Zmienne,
                        TKomendyProgramu& Komendy);
    ~TProsteOknoProjektu() override;

    QString SciezkaPliku() const override;
    bool MoznaZamknac() override;
    void Aktualizuj() override;

    TProjekt* Projekt() const { return FProjekt.get(); }
    QTableView* Studnie() const { return FWidok; }
    TWstega* Wstega() const { return FWstega; }

    // Where a project without a file is saved; empty for Cancel.
    std::function<QString()> WybierzPlikZapisu;

private:
    bool Zapisz();

    TOwned<TProjekt> FProjekt;
    TInterakcja& FInterakcja;
    const TUstawieniaZmienne* FZmienne;
    TWstega* FWstega;
    QLabel* FOpis;
    QTableView* FWidok;
    TModelTabeli* FModel;
    TModelSortowany* FSort;
};

class TFabrykaProstychOkien : public TFabrykaOkienProjektu {
public:
    TFabrykaProstychOkien(TInterakcja& Interakcja, const TUstawieniaZmienne* Zmienne)
        : FInterakcja(Interakcja), FZmienne(Zmienne) {}
    TOknoProjektu* NowyProjekt(TKomendyProgramu& Komendy) override;
    TOknoProjektu* OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) override;

private:
    TInterakcja& FInterakcja;
    const TUstawieniaZmienne* FZmienne;
};
