#pragma once
// Messages of a well's last check: errors, warnings, informations and the notices the windows
// show beside them, with the well's traffic light derived from them.
#include "Encje/TypyProste.h"

#include <QList>
#include <QString>

enum TTypKomunikatu : int { tkOK, tkBlad, tkOstrzezenie, tkInformacja, tkFormularz, tkWirtualny, tkZleRelacje, tkBezOptymalizacji };

template <>
struct TOpisTypu<TTypKomunikatu> {
    static constexpr int Liczba = 8;
    static const std::array<const char*, 8> Id;
    static const std::array<const char*, 8> Kod;
    static constexpr const char* Nazwa = "TTypKomunikatu";
};

using TTypyKomunikatow = TZbior<TTypKomunikatu>;

struct TKomunikat {
    TTypKomunikatu TypKomunikatu = tkOK;
    QString Tekst;
    // The settings key the text came from ("OST_BRAK_ZWIENCZENIA"): what scripts match on.
    QString Klucz;
    QString NazwaStudzienki;
    QString NazwaElementu;
    int NumerElementu = 0;
    QString IndeksElementu;
};

class TKomunikaty {
public:
    // An error goes to the top of the list, anything else to its end.
    void Add(const QString& ATekst, const QString& ANazwaStudzienki, TTypKomunikatu ATyp, const QString& AKlucz = {});
    void Clear() { FLista.clear(); }
    int Count() const { return static_cast<int>(FLista.size()); }
    const TKomunikat& Items(int AIndex) const { return FLista.at(AIndex); }
    QList<TKomunikat>::const_iterator begin() const { return FLista.cbegin(); }
    QList<TKomunikat>::const_iterator end() const { return FLista.cend(); }

    bool JestSygnal(TTypyKomunikatow typy) const;
    // No error and no warning.
    bool OK() const;
    // tkBlad, else tkOstrzezenie, else tkOK.
    TTypKomunikatu DajSygnal() const;
    // The kinds present, with tkOK when there is neither an error nor a warning.
    TTypyKomunikatow DajSygnaly() const;
    // Errors, then warnings, then informations, one text per line.
    QString AsStringHint() const;
    TSygnalStudni DajSygnalStudni() const { return DajSygnalStudni(DajSygnal()); }

    // Position in the main window's 16-pixel image list; -1 for an unknown kind.
    static int DajNrObrazka(TTypKomunikatu TypKomunikatu);
    static TSygnalStudni DajSygnalStudni(TTypKomunikatu ASygnal);
    // Bitmap resource of the traffic light.
    static QString DajObrazekSygnalu(TSygnalStudni ASygnal);

private:
    QList<TKomunikat> FLista;
};
