#pragma once
// The project's coordinate system: an EPSG code, or 0 for a local one ("lokalny"). The Polish
// design grids are known by name and definition; any other code a file names is kept as it is.
#include <QString>
#include <QVector>
#include <optional>

namespace UkladWspolrzednych {

inline constexpr int Lokalny = 0;

// "EPSG:2177", or "lokalny".
QString Kod(int AEpsg);
// "EPSG:2177 – ETRF2000-PL / CS2000/18" for a known code, else as Kod.
QString Opis(int AEpsg);
// The name alone ("ETRF2000-PL / CS2000/18"), empty for a code not known here.
QString Nazwa(int AEpsg);
// OGC WKT of a known code, empty otherwise.
QString Wkt(int AEpsg);
// The codes offered by name: 2176-2179, 2180.
QVector<int> Znane();
// "lokalny" (or empty), "EPSG:2177", "epsg:2177", "2177"; nothing for other text.
std::optional<int> ZTekstu(const QString& ATekst);

}  // namespace UkladWspolrzednych
