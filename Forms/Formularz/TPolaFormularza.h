#pragma once
// The parameters of a custom order as fields: the shaft pipe's length, the extra stubs, the relief
// base's pressure inlet and gravity outlet, the quantity and the remarks; only the element's kind's
// own are shown. A typed value counts when its field is left and only inside its range; every
// change goes to the window as one command on its copy of the element.
#include "Encje/TypyProste.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TElement;
struct TParametryNaZamowienie;

// What the fields edit: the window's copy of the element, changed only through its commands.
struct TEdycjaFormularza {
    // The copy as it is now (undo replaces it).
    std::function<const TElement&()> Element;
    // One change of the copy as a command; false when Zmiana changed nothing.
    std::function<bool(const char* Nazwa, const std::function<bool(TElement&)>& Zmiana)> Zmien;
};

class TPolaFormularza : public QWidget {
    Q_OBJECT
public:
    TPolaFormularza(TTypFormularza Typ, TEdycjaFormularza Edycja, QWidget* Rodzic = nullptr);

    // The copy's values shown again (held while the fields are committed).
    void Pokaz();
    // Every field's typed text counts before any is shown again: OK leaves the field being edited.
    void Zatwierdz();
    void TylkoDoOdczytu();

    // "0.00 m" with the locale's separator.
    static QString TekstDlugosci(double Metry);

protected:
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    // The change as a command, the fields shown again after it.
    void Zmien(const char* Nazwa, const std::function<bool(TElement&)>& Zmiana);
    void ZatwierdzDlugosc();
    void ZatwierdzKat(QLineEdit* Pole, int TParametryNaZamowienie::*Kat, int Zakres);
    void ZatwierdzMaterial(QComboBox* Pole, QString TParametryNaZamowienie::*Material);
    void ZatwierdzInfo();

    TTypFormularza FTyp;
    TEdycjaFormularza FEdycja;
    bool FWypelnianie = false;
    bool FZatwierdzanie = false;

    QLineEdit* FDlugosc;
    QComboBox* FKrociec1;
    QComboBox* FKrociec2;
    QComboBox* FSrednicaTlocz;
    QComboBox* FMaterialTlocz;
    QLineEdit* FKatTlocz;
    QComboBox* FSrednicaGraw;
    QComboBox* FMaterialGraw;
    QLineEdit* FKatGraw;
    QSpinBox* FIloscSztuk;
    QPlainTextEdit* FInfo;
};
