/*
 * Checks well parameters and turns them into a generated predefined well that belongs to no
 * project. GenerujStudnie rejects bad levels and copy counts with EOdmowaParametrow before any
 * well exists. It then creates the well, applies the parameters through UstawParametry and lets
 * the well generate its predefined parts.
 */
#include "Encje/TParametryStudni.h"

#include "Encje/LimityProjektu.h"
#include "Encje/TStudnia.h"

#include <cmath>

void UstawParametry(TStudnia& S, const TParametryStudni& P) {
    S.UstawTypStudni(P.Typ);
    S.UstawKlasaZwienczenia(P.Klasa);
    S.SetLiczbaSztuk(P.LiczbaSztuk);
    // An empty name keeps the well's current name.
    if (!P.Nazwa.isEmpty()) S.SetNazwa(P.Nazwa);
    S.UstawRzWodyM(P.RzWodyM);
    S.SetRzDnaM(P.RzDnaM);
    S.SetRzTerenuM(P.RzTerenuM);
}

TOwned<TStudnia> GenerujStudnie(const TParametryStudni& P) {
    constexpr double MaksWysokoscM = LimityProjektu::MaksWysokoscStudniM;
    constexpr int MaksLiczbaSztuk = LimityProjektu::MaksSztuk;
    // Worked case for the checks below: terrain 10.0004 and bottom 0 give 10000.4 mm. That rounds
    // to 10000, which is exactly the limit and passes. A height of -0.0004 rounds to 0 and passes
    // as well.
    const double h = P.RzTerenuM - P.RzDnaM;
    if (!std::isfinite(P.RzTerenuM) || !std::isfinite(P.RzDnaM))
        throw EOdmowaParametrow(QStringLiteral("Rzędne studzienki muszą być liczbami"));
    // Whole millimetres, as the well keeps its height: 10 m is allowed, 10.001 m is not.
    const long long mm = std::llround(h * 1000);
    if (mm < 0) throw EOdmowaParametrow(QStringLiteral("Studzienka nie może mieć ujemnej wysokości"));
    if (mm > std::llround(MaksWysokoscM * 1000)) throw EOdmowaParametrow(QStringLiteral("Studzienka nie może być wyższa niż 10 metrów"));
    if (P.LiczbaSztuk < 1 || P.LiczbaSztuk > MaksLiczbaSztuk)
        throw EOdmowaParametrow(QStringLiteral("Liczba sztuk musi być liczbą od 1 do %1").arg(MaksLiczbaSztuk));
    // The parameters are applied before GenerujStudniePredef, so the generator works from the
    // requested type, class and levels. The caller owns the result.
    TOwned<TStudnia> s(new TStudnia(nullptr));
    UstawParametry(*s, P);
    s->GenerujStudniePredef();
    return s;
}
