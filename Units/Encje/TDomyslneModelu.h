#pragma once
// Defaults for new wells and projects. The user settings install their own source; until then
// the built-in values apply.
#include <QString>
#include <functional>

struct TDomyslneModelu {
    double DefStudRzDna = 0;
    double DefStudRzTerenu = 2;
    QString DefStudTypStud = QStringLiteral("R1000NG");
    QString DefStudKlasaZwie = QStringLiteral("A15");
    QString DefNazwaProjektu = QStringLiteral("Bez Nazw");
    // An inlet higher than this above the outlet invert (metres) is a drop connection.
    double SpadekKaskadyM = 0.5;
    // The buoyancy check: EN 1997-1 UPL with its partial factors, else G ≥ WyporWspProsty·W.
    bool WyporEurokod = true;
    double WyporWspWyporu = 1.0;
    double WyporWspCiezaru = 0.9;
    double WyporWspProsty = 1.1;
};

TDomyslneModelu DomyslneModelu();
// An empty function brings back the built-in values.
void UstawZrodloDomyslnychModelu(std::function<TDomyslneModelu()> AZrodlo);
