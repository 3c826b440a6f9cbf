/*
 * Gives EPSG codes their text forms and, for the five Transverse Mercator grids of Tabela, a name
 * and an OGC WKT definition, while ZTekstu parses such text back into a code. Kod, Opis and
 * ZTekstu accept any positive code, and a code not above zero is written as "lokalny". Nazwa and
 * Wkt find their row through Znajdz, and Opis joins Kod with Nazwa when there is one.
 */
#include "Encje/UkladWspolrzednych.h"

#include <QRegularExpression>

namespace UkladWspolrzednych {

namespace {

// Poludnik is the central meridian in degrees, Skala the scale factor, and X0 and Y0 the false
// easting and false northing that Wkt writes.
struct TZnany {
    int Epsg;
    const char* Nazwa;
    const char* Datum;
    double Poludnik;
    double Skala;
    double X0;
    double Y0;
};

// Transverse Mercator on GRS 1980: the four CS2000 zones and CS92.
constexpr TZnany Tabela[] = {
    {2176, "ETRF2000-PL / CS2000/15", "ETRF2000-PL", 15, 0.999923, 5500000, 0},
    {2177, "ETRF2000-PL / CS2000/18", "ETRF2000-PL", 18, 0.999923, 6500000, 0},
    {2178, "ETRF2000-PL / CS2000/21", "ETRF2000-PL", 21, 0.999923, 7500000, 0},
    {2179, "ETRF2000-PL / CS2000/24", "ETRF2000-PL", 24, 0.999923, 8500000, 0},
    {2180, "ETRF2000-PL / CS92", "ETRF2000-PL", 19, 0.9993, 500000, -5300000},
};

// A linear scan of Tabela, null for a code not listed; Nazwa and Wkt turn that null into an empty
// string.
const TZnany* Znajdz(int AEpsg) {
    for (const TZnany& z : Tabela)
        if (z.Epsg == AEpsg) return &z;
    return nullptr;
}

}  // namespace

QString Kod(int AEpsg) { return AEpsg > 0 ? QStringLiteral("EPSG:%1").arg(AEpsg) : QStringLiteral("lokalny"); }

QString Nazwa(int AEpsg) {
    const TZnany* z = Znajdz(AEpsg);
    return z ? QString::fromLatin1(z->Nazwa) : QString();
}

QString Opis(int AEpsg) {
    const QString n = Nazwa(AEpsg);
    return n.isEmpty() ? Kod(AEpsg) : Kod(AEpsg) + QStringLiteral(" – ") + n;
}

QString Wkt(int AEpsg) {
    const TZnany* z = Znajdz(AEpsg);
    if (!z) return {};
    // Twelve significant digits print the table values without an exponent: 0.999923 as
    // "0.999923", 5500000 as "5500000".
    const auto l = [](double x) { return QString::number(x, 'g', 12); };
    // The six strings fill %1 to %6 in one call; the trailing arg then fills %7, the lowest
    // placeholder left, with the code.
    return QStringLiteral(
               "PROJCS[\"%1\",GEOGCS[\"%2\",DATUM[\"ETRF2000_Poland\",SPHEROID[\"GRS 1980\",6378137,298.257222101,AUTHORITY[\"EPSG\",\"7019\"]],"
               "TOWGS84[0,0,0,0,0,0,0]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],"
               "UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AUTHORITY[\"EPSG\",\"9702\"]],"
               "PROJECTION[\"Transverse_Mercator\"],PARAMETER[\"latitude_of_origin\",0],PARAMETER[\"central_meridian\",%3],"
               "PARAMETER[\"scale_factor\",%4],PARAMETER[\"false_easting\",%5],PARAMETER[\"false_northing\",%6],"
               "UNIT[\"metre\",1,AUTHORITY[\"EPSG\",\"9001\"]],AXIS[\"Northing\",NORTH],AXIS[\"Easting\",EAST],"
               "AUTHORITY[\"EPSG\",\"%7\"]]")
        .arg(QString::fromLatin1(z->Nazwa), QString::fromLatin1(z->Datum), l(z->Poludnik), l(z->Skala), l(z->X0), l(z->Y0))
        .arg(z->Epsg);
}

QVector<int> Znane() {
    QVector<int> w;
    for (const TZnany& z : Tabela) w.append(z.Epsg);
    return w;
}

std::optional<int> ZTekstu(const QString& ATekst) {
    const QString t = ATekst.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("lokalny"), Qt::CaseInsensitive) == 0) return Lokalny;
    static const QRegularExpression kod(QStringLiteral("^(?:EPSG:)?(\\d{1,9})$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kod.match(t);
    if (!m.hasMatch()) return std::nullopt;
    // At most nine digits stay within int, so toInt cannot overflow; "0" parses to 0 and is
    // refused, which leaves "lokalny" or empty text as the only way to the local system.
    const int n = m.captured(1).toInt();
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

}  // namespace UkladWspolrzednych
