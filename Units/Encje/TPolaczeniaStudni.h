#pragma once
// The pipes at a network well read from its node: the outlet, the main inlet, the extra inlets
// and what in the well provides for each (the base, a stub of a made-to-order base, an in-situ
// connector). The import, the rebuild from the network, the checks and the windows all read the
// well's pipes through this, so they never disagree on which pipe is which.
#include "Encje/TWezelSieci.h"

#include <QString>
#include <QVector>
#include <optional>

class TStudnia;
class TElement;

// Wall types of a pipe, as kept in the node.
namespace ScianaRury {
inline const QString SW = QStringLiteral("SW");
inline const QString QT = QStringLiteral("QT");
inline const QString Adapter = QStringLiteral("ADAPTER");
}  // namespace ScianaRury

// The row header of the catalogue's drop-connection kits (the in-situ relation type, row "KASK").
inline const QString NaglowekZestawuSpadowego = QStringLiteral("KASK");

struct TRuraStudni {
    QString Nazwa;
    QString Sasiad;  // the structure at the pipe's other end
    bool Wylot = false;
    int DN = 0;  // on the catalogue's DN series
    double SrednicaM = 0;
    QString Material;
    QString Sciana;  // ScianaRury, or empty
    std::optional<double> RzednaM;  // invert at this well
    // Deflection from the straight run to the outlet, degrees 0-180 (inlets only).
    std::optional<double> Kat;
    // Bearing from the well to the other end, degrees.
    std::optional<double> Kierunek;
    // Inlet above the outlet invert by more than the drop setting.
    bool Kaskada = false;
    // "„P1” DN200"
    QString Opis() const;
};

// What provides for one pipe in the well as it stands.
enum class TZapewnienie { Brak, Kineta, Krociec, Wkladka };

struct TPolaczenieStudni {
    TRuraStudni Rura;
    TZapewnienie Zapewnienie = TZapewnienie::Brak;
    QString Czym;  // the providing part, in words ("króciec DN160 kinety na zamówienie")
};

class TPolaczeniaStudni {
public:
    // The pipes of a node; ASpadekM is the drop setting (metres).
    static TPolaczeniaStudni Z(const TWezelSieci& AWezel, double ASpadekM);

    std::optional<TRuraStudni> Wylot;
    QVector<TRuraStudni> InneWyloty;  // a well that splits the flow
    std::optional<TRuraStudni> Wlot;   // the main inlet
    QVector<TRuraStudni> DodatkoweWloty;

    // The inlets the base cannot take: the extra ones, and the main one when it drops in.
    QVector<TRuraStudni> WlotyPozaKineta() const;
    // Every pipe with what provides for it in AStudnia: the outlet and a main inlet that does not
    // drop in by the base; the others by a stub of a made-to-order base (smallest stub that takes
    // the DN) or by an in-situ connector of the pipe's DN (its wall type first).
    QVector<TPolaczenieStudni> Przydziel(const TStudnia& AStudnia) const;

    // Inner diameter (metres) to the catalogue's DN series: the smallest DN it fits in.
    static int DN(double ASrednicaM);
    // The stub DN a made-to-order base gives an inlet (160 or 200), 0 when none takes it.
    static int DNKrocca(int ADN);
    // An in-situ connector: the in-situ relation type with a wall type ("SW", "QT") as its row
    // header and its DN as its column header (the drop kits have the row "KASK").
    static bool JestWkladka(const TElement& AElement);
};
