#pragma once
// A sewer network as civil-design programs exchange it: LandXML 1.0-1.2 PipeNetworks, also in
// the national profiles that put the elements in another namespace or save ISO-8859-1. Elements
// are known by their local names. Lengths, levels and diameters come out in metres whatever the
// file's units. A structure that cannot become a well is refused with a reason that names it; a
// file that cannot be read at all raises ESiecLandXml.
#include "Encje/TWezelSieci.h"
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QString>
#include <QVector>
#include <optional>

class ESiecLandXml : public Exception {
public:
    using Exception::Exception;
};

// One manhole of the network, as read.
struct TStrukturaSieci {
    QString Nazwa;
    int Linia = 0;
    // elevRim, and the bottom: the lowest outgoing invert, else elevSump; both to the millimetre.
    double RzTerenuM = 0;
    double RzDnaM = 0;
    TWezelSieci Wezel;     // network, centre, inner diameter, inverts, connected pipes
    // Property labels (lower case) and values of the structure's features.
    QMap<QString, QString> Wlasciwosci;
};

struct TOdrzuconaStruktura {
    QString Nazwa;
    int Linia = 0;
    QString Powod;
    // The structure's place in TSiecLandXml::Struktury when the rules refused it; -1 when the
    // reader did.
    int Struktura = -1;
    // "Studnia „S4” (wiersz 12): powód"
    QString Opis() const;
};

struct TSiecLandXml {
    QVector<TStrukturaSieci> Struktury;  // in file order
    QVector<TOdrzuconaStruktura> Odrzucone;
    QMap<QString, TRuraSieci> Rury;  // by name
    // Centres of every structure read, refused ones too: the angle at a well needs its neighbours.
    QMap<QString, std::pair<double, double>> Centra;
    // The file's CoordinateSystem as an EPSG code, 0 when it names none.
    int Epsg = 0;
};

class TImportSieci {
public:
    // Raises ESiecLandXml for malformed XML (with line and column), nesting deeper than the
    // project file allows, more structures than a project holds, unknown units, a file
    // without any pipe network or beyond the caps below.
    static TSiecLandXml Czytaj(const QByteArray& ADane);
    // Raises EInOutError when the file cannot be opened or read.
    static TSiecLandXml CzytajPlik(const QString& ASciezka);

    // A well is at most this deep.
    static constexpr double MaksGlebokoscM = 10;
    // The file is read as a stream and refused beyond this size, at a first byte that is not
    // XML, or at a stretch without a tag longer than MaksDlugoscTekstu (one attribute or text),
    // so that no file costs more memory than that.
    static constexpr qint64 MaksRozmiar = 64LL * 1024 * 1024;
    static constexpr qint64 MaksDlugoscTekstu = 1024 * 1024;
};
