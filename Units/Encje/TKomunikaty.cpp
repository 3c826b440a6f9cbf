/*
 * Collects the messages of a well's check in one list, with errors kept in front. From that list
 * it derives the overall signal, the traffic light and the hint text. JestSygnal is the scan that
 * the signal queries share. DajSygnal ranks an error above a warning and a warning above OK, and
 * DajSygnalStudni turns that into a light whose resource name DajObrazekSygnalu gives.
 */
#include "Encje/TKomunikaty.h"

const std::array<const char*, 8> TOpisTypu<TTypKomunikatu>::Id = {"tkOK", "tkBlad", "tkOstrzezenie", "tkInformacja", "tkFormularz", "tkWirtualny", "tkZleRelacje", "tkBezOptymalizacji"};
const std::array<const char*, 8> TOpisTypu<TTypKomunikatu>::Kod = TOpisTypu<TTypKomunikatu>::Id;

void TKomunikaty::Add(const QString& ATekst, const QString& ANazwaStudzienki, TTypKomunikatu ATyp, const QString& AKlucz) {
    TKomunikat k;
    k.TypKomunikatu = ATyp;
    k.Tekst = ATekst;
    k.Klucz = AKlucz;
    // This kind has one text only; the optimisation adds it without naming the key.
    if (k.Klucz.isEmpty() && ATyp == tkBezOptymalizacji) k.Klucz = QStringLiteral("OST_BEZ_OPTYMALIZACJI");
    k.NazwaStudzienki = ANazwaStudzienki;
    // Prepending leaves errors newest first, ahead of every other message, which keep their
    // insertion order.
    if (ATyp == tkBlad)
        FLista.prepend(k);
    else
        FLista.append(k);
}

bool TKomunikaty::JestSygnal(TTypyKomunikatow typy) const {
    for (const TKomunikat& k : FLista)
        if (typy.Zawiera(k.TypKomunikatu)) return true;
    return false;
}

// Informations and the notice kinds never make the list fail.
bool TKomunikaty::OK() const { return !JestSygnal({tkBlad, tkOstrzezenie}); }

TTypKomunikatu TKomunikaty::DajSygnal() const {
    if (JestSygnal({tkBlad})) return tkBlad;
    if (JestSygnal({tkOstrzezenie})) return tkOstrzezenie;
    return tkOK;
}

TTypyKomunikatow TKomunikaty::DajSygnaly() const {
    TTypyKomunikatow wynik;
    for (const TKomunikat& k : FLista) wynik.Dodaj(k.TypKomunikatu);
    // For example, a list holding only tkInformacja yields {tkInformacja, tkOK}, and an empty list
    // yields {tkOK}.
    if (!wynik.Zawiera(tkBlad) && !wynik.Zawiera(tkOstrzezenie)) wynik.Dodaj(tkOK);
    return wynik;
}

QString TKomunikaty::AsStringHint() const {
    QString wynik;
    // Makes one pass over the list per kind, in this order. tkFormularz, tkWirtualny, tkZleRelacje
    // and tkBezOptymalizacji never reach the hint.
    for (TTypKomunikatu typ : {tkBlad, tkOstrzezenie, tkInformacja})
        for (const TKomunikat& k : FLista)
            if (k.TypKomunikatu == typ) wynik += k.Tekst + QLatin1Char('\n');
    return wynik;
}

int TKomunikaty::DajNrObrazka(TTypKomunikatu TypKomunikatu) {
    switch (TypKomunikatu) {
        case tkOK: return 3;
        case tkBlad: return 25;
        case tkOstrzezenie: return 24;
        case tkInformacja: return 23;
        case tkFormularz: return 38;
        case tkWirtualny: return 39;
        case tkZleRelacje: return 23;
        case tkBezOptymalizacji: return 44;
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return -1;
}

TSygnalStudni TKomunikaty::DajSygnalStudni(TTypKomunikatu ASygnal) {
    switch (ASygnal) {
        case tkBlad: return sgCzerwony;
        case tkOstrzezenie: return sgZolty;
        // Every kind except error and warning gives green, tkOK included.
        default: return sgZielony;
    }
}

QString TKomunikaty::DajObrazekSygnalu(TSygnalStudni ASygnal) {
    switch (ASygnal) {
        case sgCzerwony: return QStringLiteral("pic_sw_czerwone");
        case sgZolty: return QStringLiteral("pic_sw_zolte");
        case sgZielony: break;
    }
    // Green is also what a value outside the enumeration gets.
    return QStringLiteral("pic_sw_zielone");
}
