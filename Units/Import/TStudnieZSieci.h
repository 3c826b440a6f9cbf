#pragma once
// From the structures of a sewer network to generated, checked wells, by rules the user sees and
// changes: the line for each inner diameter, the closure class, what to do with a diameter no
// line has. Each well is the predefined well of its line for its height, with the channel base
// the connected pipes need (outlet DN and the angle between main inlet and outlet) where the
// catalogue has one. The project window and the batch tool share this.
#include "Encje/TParametryStudni.h"
#include "Encje/TBudowaZSieci.h"
#include "Import/TImportSieci.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <vector>

class TElemList;
class TKatalogModelu;
class TStudnia;

struct TRegulySieci : TRegulyPolaczen {
    // Inner diameter in millimetres -> line.
    QMap<int, TTypStudni> Linie;
    // Used unless a structure's feature names a class.
    TKlasaZwienczenia Klasa = kzA15;
    // A diameter without a line: the next larger line with a note (true) or refused (false).
    bool WiekszaLinia = true;
    // Pipe material (as ZnormalizujMaterial gives it) -> wall type (ScianaRury): smooth wall to
    // "SW" bases, structured wall to "QT", concrete, clay and cast iron to an adapter sleeve.
    QMap<QString, QString> Materialy;

    // The wall type of a material; empty when the table does not know it.
    QString ScianaMaterialu(const QString& AMaterial) const;
    // Lower case without spaces, hyphens, dots and underscores: "PVC-U" and "pvc u" are one.
    static QString ZnormalizujMaterial(const QString& AMaterial);

    // 1.0 m R1000NG, 0.6 m R600, 0.425 m R425, 0.4 m J400, 0.315 m J315; the user's class for
    // new wells.
    static TRegulySieci Domyslne();
    // The inner diameter of a line, millimetres.
    static int SrednicaLinii(TTypStudni ATyp);
    // The lines with that inner diameter (R1000NG and R1000 share 1000 mm).
    static QList<TTypStudni> LinieSrednicy(int AMilimetry);
};

struct TStudniaZSieci {
    QString Struktura;
    int Indeks = -1;  // the structure's place in TSiecLandXml::Struktury
    int Linia = 0;
    TParametryStudni Parametry;
    TOwned<TStudnia> Studnia;
    QString Kineta;  // the base's index and name
    QStringList Uwagi;
    // Each pipe and what the well has for it: "dopływ „P2” DN160 SW 90°: króciec DN160 ...".
    QStringList Polaczenia;
};

struct TWynikSieci {
    std::vector<TStudniaZSieci> Studnie;  // in file order
    QVector<TOdrzuconaStruktura> Odrzucone;  // the reader's and the rules', in line order
};

// One structure under the rules: its well, or why the rules refused it.
struct TStrukturaZSieci {
    int Indeks = -1;
    std::optional<TStudniaZSieci> Studnia;
    std::optional<TOdrzuconaStruktura> Odrzucona;
};

// Where a structure's well was and is in TWynikSieci::Studnie (-1: none), and whether the
// refusals changed.
struct TZmianaWyniku {
    int Byla = -1;
    int Jest = -1;
    bool Odrzucone = false;
};

class TStudnieZSieci {
public:
    // Reads the catalogue through AKatalog, the model's catalogue unless another is given.
    explicit TStudnieZSieci(TKatalogModelu* AKatalog = nullptr);
    ~TStudnieZSieci();

    TWynikSieci Generuj(const TSiecLandXml& ASiec, const TRegulySieci& AReguly);
    // The structure ASiec.Struktury[AIndeks] alone.
    TStrukturaZSieci GenerujStrukture(const TSiecLandXml& ASiec, int AIndeks, const TRegulySieci& AReguly);
    // The structures (indexes, in file order) whose wells may differ under ANowe from those under
    // AStare: a changed line or "Średnica bez linii" touches the diameters it decides, a wall
    // type the structures with a pipe it decides, anything else every structure.
    static QList<int> Zmienione(const TSiecLandXml& ASiec, const TRegulySieci& AStare, const TRegulySieci& ANowe);
    // AStruktura in AWynik in place of what its structure had there: wells in file order,
    // refusals in line order (after the reader's of the same line).
    static TZmianaWyniku Wstaw(TWynikSieci& AWynik, TStrukturaZSieci AStruktura);
    // A result's refusals as they start: the reader's, in line order.
    static TWynikSieci Poczatek(const TSiecLandXml& ASiec);
    // The deflection at ASrodek between the flow from AZ and the flow on to ADo, degrees 0-180.
    static std::optional<double> KatPrzeplywu(std::pair<double, double> AZ, std::pair<double, double> ASrodek,
                                              std::pair<double, double> ADo);

private:
    TStudniaZSieci Studnia(const TStrukturaSieci& AStruktura, const TSiecLandXml& ASiec, const TRegulySieci& AReguly);

    TKatalogModelu* FKatalog;
    TBudowaZSieci FBudowa;
};
