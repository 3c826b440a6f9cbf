#pragma once
// The long section of a sewer run ("Profil podłużny"): the wells of the run in order with their
// stations, ground and bottom levels and stacks, and the pipes between them with DN, material,
// length, inverts and slope; drawn to separate horizontal and vertical scales on sheets, with the
// designers' table bands under the drawing.
#include "Wymiana/TRysunekArkuszy.h"
#include "Wymiana/TRzutStudni.h"

#include <QList>
#include <QString>
#include <QVector>

#include <optional>

class TStudList;

struct TStudniaProfilu {
    int Indeks = -1;  // in the well list
    QString Nazwa;
    double StacjaM = 0;
    double RzTerenuM = 0, RzDnaM = 0;
    TRzutStudni Rzut;
    double GlebokoscM() const { return RzTerenuM - RzDnaM; }
};

// The pipe from Studnie[i] to Studnie[i + 1].
struct TOdcinekProfilu {
    QString Nazwa;
    int DN = 0;
    double SrednicaM = 0;
    QString Material;
    double DlugoscM = 0;  // between the wells' centres, in plan
    double RzPoczatkuM = 0, RzKoncaM = 0;  // inverts at the run's first and second well
    bool ZPrzeplywem = true;  // the run goes the way the sewage flows
    // Fall along the run (from the first well to the second) per length, per mille, as the bands
    // print it; none for a zero length.
    std::optional<double> SpadekPromile;
};

struct TSkaleProfilu {
    int Pozioma = 500;
    int Pionowa = 50;
};

class TProfilPodluzny {
public:
    QVector<TStudniaProfilu> Studnie;
    QVector<TOdcinekProfilu> Odcinki;

    // The run along the pipes from one well to another, the shortest in length whichever way the
    // pipes flow. Exception (a Polish message) when a well is not from the network, has no place
    // or the two are not joined.
    static TProfilPodluzny Trasa(const TStudList& AStudnie, int AOd, int ADo);
    // Chosen wells in the order the sewage flows through them, joined along the pipes (wells on
    // the way between two chosen ones belong to the run too).
    static TProfilPodluzny ZeStudni(const TStudList& AStudnie, const QList<int>& AWybrane);
    // The index of a well by its name; Exception when none has it.
    static int Studnia(const TStudList& AStudnie, const QString& ANazwa);

    // "S1 – S9"
    QString Opis() const;

    // The section on sheets: the horizontal scale grows (1:500, 1:1000, 1:2000 ...) until the
    // longest pipe fits a sheet, the vertical one until the deepest well does; a long run goes on
    // over more sheets, each starting at the well the one before ended with.
    TRysunekArkuszy Rysunek(const TTabliczka& ATabliczka, TFormatArkusza AFormat = TFormatArkusza::A3, TSkaleProfilu ASkale = {},
                            TDokladnoscPoziomow ADokladnosc = TDokladnoscPoziomow::Centymetr) const;
    // The scales the drawing used (after Rysunek).
    TSkaleProfilu Skale(TFormatArkusza AFormat, TSkaleProfilu ASkale, const TTabliczka& ATabliczka) const;

    static inline const QString WarstwaTeren = QStringLiteral("PROFIL_TEREN");
    static inline const QString WarstwaStudnie = QStringLiteral("PROFIL_STUDNIE");
    static inline const QString WarstwaKanaly = QStringLiteral("PROFIL_KANALY");
    static inline const QString WarstwaOpisy = QStringLiteral("PROFIL_OPISY");
    static inline const QString WarstwaTabela = QStringLiteral("PROFIL_TABELA");
    // The bands' height under the drawing and the width of their titles, mm of paper.
    static double WysokoscTabeli();
    static constexpr double SzerokoscTytulow = 42;
};
