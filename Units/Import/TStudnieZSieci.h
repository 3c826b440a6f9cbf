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

class TStudnieZSieci {
public:
    // Reads the catalogue through AKatalog, the model's catalogue unless another is given.
    explicit TStudnieZSieci(TKatalogModelu* AKatalog = nullptr);
    ~TStudnieZSieci();

    TWynikSieci Generuj(const TSiecLandXml& ASiec, const TRegulySieci& AReguly);
    // The deflection at ASrodek between the flow from AZ and the flow on to ADo, degrees 0-180.
    static std::optional<double> KatPrzeplywu(std::pair<double, double> AZ, std::pair<double, double> ASrodek,
                                              std::pair<double, double> ADo);

private:
    TStudniaZSieci Studnia(const TStrukturaSieci& AStruktura, const TSiecLandXml& ASiec, const TRegulySieci& AReguly);

    TKatalogModelu* FKatalog;
    TBudowaZSieci FBudowa;
};
