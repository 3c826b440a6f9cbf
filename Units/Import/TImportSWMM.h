#pragma once
// A sewer network from an EPA SWMM 5 input file (.inp), read into the same form as a LandXML
// network so that the same rules make wells of it: junctions and outfalls become structures
// (ground at the junction's invert plus its maximum depth), conduits pipes with their inverts,
// circular cross sections their diameters. Metric flow units (LPS, CMS, MLD) give metres, the
// others (CFS, GPM, MGD) feet; offsets by depth or by elevation as the options say. UTF-8 or
// Windows-1250. SWMM knows no chamber diameter: the well's line from a node tag that names one,
// else ASrednicaM. A line that cannot be read refuses the file with its section and line.
#include "Import/TImportSieci.h"
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QString>

class ESiecSWMM : public Exception {
public:
    using Exception::Exception;
};

class TImportSWMM {
public:
    static TSiecLandXml Czytaj(const QByteArray& ADane, double ASrednicaM = 1.0);
    // Raises EInOutError when the file cannot be read.
    static TSiecLandXml CzytajPlik(const QString& ASciezka, double ASrednicaM = 1.0);

    static constexpr qint64 MaksRozmiar = 32LL * 1024 * 1024;
};
