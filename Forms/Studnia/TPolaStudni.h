#pragma once
// The well's own data on the editor's ribbon, its groups "Studzienka" and "Parametry studzienki":
// "Nazwa", type and class, "Liczba sztuk", "Rz. terenu", "Rz. dna" and "Wysokość". A field is set on
// the copy when the user leaves it; Enter moves on.
#include "Studnia/TKontekstEdytora.h"

#include <QObject>
#include <functional>

class QLineEdit;
class QSpinBox;
class QWidget;
class TStronaWstegi;

class TPolaStudni : public QObject {
    Q_OBJECT
public:
    enum class TPoziom { RzTerenu, RzDna, Wysokosc };

    // The groups go onto AStrona of the ribbon ARodzic; ADalej moves the focus on.
    TPolaStudni(TKontekstEdytora& AKontekst, TStronaWstegi* AStrona, QWidget* ARodzic, std::function<void()> ADalej);

    QLineEdit* Nazwa() const { return FNazwa; }
    QSpinBox* LiczbaSztuk() const { return FLiczbaSztuk; }
    QLineEdit* Poziom(TPoziom APoziom) const;

    // Reads a level field's text as the user left it. Text that is no number only shows the
    // copy's value again; a value that leaves the well invalid stays, its messages in a box.
    void UstawPoziom(TPoziom APoziom, const QString& ATekst);
    // The fields show the copy (the name not while it is being typed).
    void Aktualizuj();

private:
    TKontekstEdytora& K;
    QLineEdit* FNazwa;
    QSpinBox* FLiczbaSztuk;
    QLineEdit* FPoziomy[3];
};
