#pragma once
// What a project file may hold. The reader refuses a file beyond any of these limits before it
// builds what the file describes, and the same limits refuse a change or a save that would go
// beyond them: the program never writes a project it cannot open again.
#include <QString>
#include <optional>

class TProjekt;
class TStudnia;

namespace LimityProjektu {

constexpr int MaksStudni = 20000;
// Elements and accessories of one well.
constexpr int MaksElementowStudni = 1000;
constexpr int MaksElementow = 400000;
// Copies of one well, pieces of one element.
constexpr int MaksSztuk = 20000;
// A well's height: its bottom at most this far below its ground.
constexpr double MaksWysokoscStudniM = 10;
// Copies of all wells together: each one is a well the optimisation cuts pieces for.
constexpr int MaksSztukProjektu = 100000;
// A well's or the project's name.
constexpr int MaksDlugoscNazwy = 1000;
// The numbers of a well's network node, in metres. Readers of other programs' files refuse a
// value beyond them after converting its units: a file in kilometres turns a large finite
// number into infinity, which no save could write.
constexpr double MaksRzednaM = 10000;        // ground, bottom and pipe inverts, either sign
constexpr double MaksWspolrzednaM = 1e8;     // a centre's northing and easting, either sign
constexpr double MaksSrednicaM = 10;         // inner diameters of wells and pipes

// Whole millimetres of an inner diameter in metres; nothing for one that is not finite, negative
// or beyond MaksSrednicaM (never a count wrapped through int).
std::optional<int> MilimetrySrednicy(double AMetry);
// "średnica studni 12 m poza zakresem od 0 do 10 m" (or that it is infinite), empty when
// AWartoscM lies within AOd..ADo (metres).
QString PozaZakresem(const QString& ACo, double AWartoscM, double AOd, double ADo);

// Each text starts in lower case, so that callers can put their own beginning before it.
QString ZaDuzoStudni();
QString ZaDuzoElementow();
QString ZaDuzoElementowStudni(const QString& ANazwa);
QString ZaDuzoSztuk();
QString ZlaLiczbaSztuk(long long ALiczba);
QString ZaDlugaNazwa(const QString& ANazwa);

// The first limit the project goes beyond; empty when it keeps them all.
QString Przekroczenie(const TProjekt& AProjekt);
// The same for one well on its own (its elements, copies and name).
QString PrzekroczenieStudni(const TStudnia& AStudnia);

// The text with its first letter upper case, for a message that stands alone.
QString Zdanie(const QString& ATekst);

}  // namespace LimityProjektu
