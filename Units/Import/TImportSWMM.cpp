/*
 * Reads an EPA SWMM input file line by line into the network form the LandXML import produces, so
 * the same rules make wells of it. TCzytnik::Czytaj splits the decoded text into lines, follows
 * the current section and the single-";" description above each data line, and Pola stores nodes,
 * conduits, cross sections, coordinates and tags as raw values. The first unreadable number
 * refuses the whole file. The unit and offset options are applied only later, in Wynik, so it does
 * not matter where [OPTIONS] stands in the file. Wynik joins conduits to nodes and works out each
 * node's ground and bottom. Nodes and conduits that fail go to the refused list instead of
 * throwing.
 */
#include "Import/TImportSWMM.h"

#include "Encje/TypyProste.h"
#include "Import/TImportListyStudni.h"
#include "Import/TStudnieZSieci.h"
#include "Encje/LimityProjektu.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace {

// Wraps a name in Polish quotation marks for the refusal messages.
QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }

// Rounds metres to whole millimetres, e.g. 102.34567 gives 102.346, so ground, bottom and depth
// are compared at that precision.
double Milimetry(double AMetry) { return std::round(AMetry * 1000) / 1000; }


// One node as read, with Rzedna in the file's length unit. Glebokosc is set only for junctions, as
// 0 when the MaxDepth column is absent. Teren is set only for an outfall whose description line
// gives its ground.
struct TWezelSWMM {
    QString Nazwa;
    int Linia = 0;
    double Rzedna = 0;
    std::optional<double> Glebokosc;  // junctions
    std::optional<double> Teren;      // an outfall's description, as this program writes it
    bool Wylot = false;               // an outfall
};

struct TKanalSWMM {
    QString Nazwa, Od, Do;
    QString OffsetOd, OffsetDo;  // as written: "*" is the node's invert
    int Linia = 0;
};

// Czytaj must pass over the whole text before Wynik runs, because conduits may name nodes defined
// later and the options that set units may come last.
class TCzytnik {
public:
    // ASrednicaM is the diameter in metres given to every node whose tag names no readable well
    // type.
    explicit TCzytnik(double ASrednicaM) : FSrednica(ASrednicaM) {}

    void Czytaj(const QString& ATekst) {
        const QStringList wiersze = ATekst.split(QLatin1Char('\n'));
        QString opis;
        for (int i = 0; i < wiersze.size(); ++i) {
            FWiersz = i + 1;
            QString w = wiersze[i];
            w.remove(QLatin1Char('\r'));
            const QString t = w.trimmed();
            // The test is made on the trimmed line, so an indented comment still counts as a
            // description or a column header.
            if (t.startsWith(QLatin1Char(';'))) {
                // ";;" heads columns; a single ";" line describes the object after it.
                if (!t.startsWith(QLatin1String(";;"))) opis = t.mid(1).trimmed();
                continue;
            }
            // Text after a ";" inside a data line is a trailing comment, so it is cut off before
            // the fields are split.
            if (const qsizetype k = w.indexOf(QLatin1Char(';')); k >= 0) w.truncate(k);
            if (w.trimmed().isEmpty()) continue;
            if (w.trimmed().startsWith(QLatin1Char('['))) {
                // Section names are compared in upper case, so "[junctions]" reads like
                // "[JUNCTIONS]". A new section drops any pending description.
                FSekcja = w.trimmed().toUpper();
                opis.clear();
                continue;
            }
            Pola(w, opis);
            opis.clear();
        }
    }

    TSiecLandXml Wynik() const;

private:
    // Refuses the whole file, naming the current section, or "(brak)" before the first header, and
    // the 1-based line.
    [[noreturn]] void Odmowa(const QString& APowod) const {
        throw ESiecSWMM(QStringLiteral("Plik SWMM, sekcja %1, wiersz %2: %3").arg(FSekcja.isEmpty() ? QStringLiteral("(brak)") : FSekcja).arg(FWiersz).arg(APowod));
    }

    double Liczba(const QStringList& APola, int AIndeks, const char* ANazwa) const {
        if (AIndeks >= APola.size()) Odmowa(QStringLiteral("brak kolumny %1").arg(QLatin1String(ANazwa)));
        bool ok = false;
        const double v = APola[AIndeks].toDouble(&ok);
        if (!ok || !std::isfinite(v)) Odmowa(QStringLiteral("niepoprawna liczba %1 w kolumnie %2").arg(Cytat(APola[AIndeks]), QLatin1String(ANazwa)));
        return v;
    }

    void Pola(const QString& AWiersz, const QString& AOpis) {
        static const QRegularExpression odstep(QStringLiteral("\\s+"));
        // Fields are split on any run of white space. Blank lines were already skipped, so p has
        // at least one entry here.
        const QStringList p = AWiersz.trimmed().split(odstep, Qt::SkipEmptyParts);
        if (FSekcja == QLatin1String("[OPTIONS]")) {
            if (p.size() < 2) return;
            const QString klucz = p[0].toUpper(), v = p[1].toUpper();
            if (klucz == QLatin1String("FLOW_UNITS")) {
                // Metric flow units mean lengths in metres and the US ones mean feet. FDlugosc is
                // the factor to metres, and Wynik applies it.
                if (v == QLatin1String("LPS") || v == QLatin1String("CMS") || v == QLatin1String("MLD")) FDlugosc = 1;
                else if (v == QLatin1String("CFS") || v == QLatin1String("GPM") || v == QLatin1String("MGD")) FDlugosc = 0.3048;
                else Odmowa(QStringLiteral("nieznane jednostki przepływu %1").arg(Cytat(p[1])));
            } else if (klucz == QLatin1String("LINK_OFFSETS")) {
                // DEPTH makes a conduit offset a height above its node's invert; ELEVATION makes
                // it the invert level itself.
                if (v == QLatin1String("DEPTH")) FOffsetyRzedne = false;
                else if (v == QLatin1String("ELEVATION")) FOffsetyRzedne = true;
                else Odmowa(QStringLiteral("nieznany rodzaj przesunięć %1").arg(Cytat(p[1])));
            }
        } else if (FSekcja == QLatin1String("[TITLE]")) {
            // Only the first line of the title is kept, and it becomes the network name.
            if (FTytul.isEmpty()) FTytul = AWiersz.trimmed();
        } else if (FSekcja == QLatin1String("[JUNCTIONS]") || FSekcja == QLatin1String("[OUTFALLS]")) {
            // The cap is checked before the node is added, so the count never goes past
            // LimityProjektu::MaksStudni.
            Limit();
            TWezelSWMM w;
            w.Nazwa = p[0];
            w.Linia = FWiersz;
            w.Rzedna = Liczba(p, 1, "Elevation");
            w.Wylot = FSekcja == QLatin1String("[OUTFALLS]");
            if (!w.Wylot) w.Glebokosc = p.size() > 2 ? Liczba(p, 2, "MaxDepth") : 0.0;
            static const QRegularExpression teren(QStringLiteral("^rzędna terenu\\s+(\\S+)$"));
            // Only an outfall reads its description, and only when the whole description is
            // "rzędna terenu" followed by one field, which must be a number.
            if (const QRegularExpressionMatch m = teren.match(AOpis); w.Wylot && m.hasMatch()) w.Teren = Liczba({m.captured(1)}, 0, "rzędna terenu");
            // A repeated node name refuses the whole file, not just that node.
            if (FIndeksy.contains(w.Nazwa)) Odmowa(QStringLiteral("węzeł %1 powtórzony").arg(Cytat(w.Nazwa)));
            FIndeksy.insert(w.Nazwa, static_cast<int>(FWezly.size()));
            FWezly.append(w);
        } else if (FSekcja == QLatin1String("[CONDUITS]")) {
            if (p.size() < 5) Odmowa(QStringLiteral("kanał bez węzłów, długości lub szorstkości"));
            if (FKanaly.size() >= LimityProjektu::MaksElementow) Odmowa(QStringLiteral("więcej niż %1 kanałów").arg(LimityProjektu::MaksElementow));
            // Length and Roughness are only checked to be numbers; their values are not kept.
            Liczba(p, 3, "Length");
            Liczba(p, 4, "Roughness");
            // The inlet and outlet offsets default to "0" when their columns are missing, and
            // Wynik reads that under whichever offset kind is in force.
            TKanalSWMM k{p[0], p[1], p[2], p.value(5, QStringLiteral("0")), p.value(6, QStringLiteral("0")), FWiersz};
            for (const QString& o : {k.OffsetOd, k.OffsetDo})
                if (o != QLatin1String("*")) Liczba({o}, 0, "Offset");
            FKanaly.insert(k.Nazwa, k);
            // FKolejnosc keeps the conduits in file order, and Wynik walks that order so pipe
            // lists and refusals follow the file.
            FKolejnosc.append(k.Nazwa);
            FOpisy.insert(k.Nazwa, AOpis);
        } else if (FSekcja == QLatin1String("[XSECTIONS]")) {
            if (p.size() < 3) Odmowa(QStringLiteral("przekrój bez kształtu lub wymiaru"));
            // Geom1, the third column, is taken as the diameter whatever shape the second column
            // names. It is keyed by the conduit's name.
            FSrednice.insert(p[0], Liczba(p, 2, "Geom1"));
        } else if (FSekcja == QLatin1String("[COORDINATES]")) {
            if (p.size() < 3) Odmowa(QStringLiteral("współrzędne bez X lub Y"));
            // Stored as (Y, X), that is north then east, the order the network's centres use.
            FCentra.insert(p[0], {Liczba(p, 2, "Y-Coord"), Liczba(p, 1, "X-Coord")});
        } else if (FSekcja == QLatin1String("[TAGS]")) {
            if (p.size() < 3) return;
            (p[0].compare(QLatin1String("Node"), Qt::CaseInsensitive) == 0 ? FZnacznikiWezlow : FZnacznikiKanalow).insert(p[1], p[2]);
        }
    }

    void Limit() const {
        if (FWezly.size() >= LimityProjektu::MaksStudni) Odmowa(QStringLiteral("sieć ma więcej niż %1 studni, tyle ile mieści projekt").arg(LimityProjektu::MaksStudni));
    }

    double FSrednica;
    double FDlugosc = 1;
    bool FOffsetyRzedne = false;  // SWMM's default: offsets are depths above the node's invert
    QString FSekcja;
    int FWiersz = 0;
    QString FTytul;
    QVector<TWezelSWMM> FWezly;
    QHash<QString, int> FIndeksy;
    QHash<QString, TKanalSWMM> FKanaly;
    QStringList FKolejnosc;
    QHash<QString, QString> FOpisy;
    QHash<QString, double> FSrednice;
    QHash<QString, std::pair<double, double>> FCentra;
    QHash<QString, QString> FZnacznikiWezlow, FZnacznikiKanalow;
};

TSiecLandXml TCzytnik::Wynik() const {
    if (FWezly.isEmpty()) throw ESiecSWMM(QStringLiteral("Plik SWMM nie zawiera żadnego węzła ([JUNCTIONS], [OUTFALLS])"));
    // Every length, level and coordinate is multiplied by m exactly once here, which is why
    // [OPTIONS] may come after the data it describes.
    const double m = FDlugosc;
    TSiecLandXml w;
    const QString siec = FTytul.isEmpty() ? QStringLiteral("SWMM") : FTytul;
    // An offset is the conduit's invert: an elevation, a depth above the node's, or "*" the node's.
    const auto inwert = [&](const QString& AWezel, const QString& AOffset) {
        // It is called only for node names already found in FIndeksy, so the index is valid.
        const double dno = FWezly[FIndeksy.value(AWezel)].Rzedna;
        if (AOffset == QLatin1String("*")) return dno * m;
        const double o = AOffset.toDouble();
        // For example, with a node invert of 100.0 and an offset of "0.3", DEPTH gives 100.3 and
        // ELEVATION gives 0.3; either result is then multiplied by m.
        return (FOffsetyRzedne ? o : dno + o) * m;
    };
    QHash<QString, QVector<TRuraSieci>> ruryWezlow;
    QHash<QString, QVector<TInwertSieci>> inwerty;
    QVector<TOdrzuconaStruktura> odrzucone;
    for (const QString& nazwa : FKolejnosc) {
        const TKanalSWMM& k = FKanaly[nazwa];
        // A conduit with an unknown end is left out and listed as refused, and the file still
        // loads.
        if (!FIndeksy.contains(k.Od) || !FIndeksy.contains(k.Do)) {
            odrzucone.append({k.Nazwa, k.Linia, QStringLiteral("kanał prowadzi do nieistniejącego węzła %1").arg(Cytat(FIndeksy.contains(k.Od) ? k.Do : k.Od))});
            continue;
        }
        TRuraSieci r;
        r.Nazwa = k.Nazwa;
        r.Poczatek = k.Od;
        r.Koniec = k.Do;
        // A conduit with no cross section gets a diameter of 0.
        r.SrednicaM = FSrednice.value(k.Nazwa, 0) * m;
        r.Material = FZnacznikiKanalow.value(k.Nazwa);
        r.Opis = FOpisy.value(k.Nazwa);
        w.Rury.insert(r.Nazwa, r);
        ruryWezlow[k.Od].append(r);
        if (k.Do != k.Od) ruryWezlow[k.Do].append(r);
        // The upstream node gets an outgoing invert (true) and the downstream node an incoming one
        // (false); both carry the conduit's name.
        inwerty[k.Od].append({inwert(k.Od, k.OffsetOd), true, k.Nazwa});
        inwerty[k.Do].append({inwert(k.Do, k.OffsetDo), false, k.Nazwa});
    }
    for (const TWezelSWMM& n : FWezly)
        if (FCentra.contains(n.Nazwa)) w.Centra.insert(n.Nazwa, {FCentra.value(n.Nazwa).first * m, FCentra.value(n.Nazwa).second * m});
    for (const TWezelSWMM& n : FWezly) {
        TStrukturaSieci s;
        s.Nazwa = n.Nazwa;
        s.Linia = n.Linia;
        s.Wezel.Siec = siec;
        s.Wezel.Struktura = n.Nazwa;
        s.Wezel.Inwerty = inwerty.value(n.Nazwa);
        s.Wezel.Rury = ruryWezlow.value(n.Nazwa);
        s.Wezel.MaCentrum = w.Centra.contains(n.Nazwa);
        if (s.Wezel.MaCentrum) {
            s.Wezel.PolnocM = w.Centra.value(n.Nazwa).first;
            s.Wezel.WschodM = w.Centra.value(n.Nazwa).second;
        }
        // A tag that names a line gives the well's diameter; SWMM has none of its own.
        const QString znacznik = FZnacznikiWezlow.value(n.Nazwa);
        // The default diameter comes first. A tag that reads as a well type in any letter case
        // replaces it and is kept as the "typstudni" property; a tag that does not read is
        // ignored.
        s.Wezel.SrednicaM = FSrednica;
        if (!znacznik.isEmpty()) {
            try {
                const TTypStudni t = TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(znacznik, QString());
                s.Wezel.SrednicaM = TRegulySieci::SrednicaLinii(t) / 1000.0;
                s.Wlasciwosci.insert(QStringLiteral("typstudni"), znacznik);
            } catch (const EConvertError&) {
            }
        }
        // The bottom starts at the node invert and is replaced by the lowest outgoing invert. For
        // example, outgoing inverts 100.35 and 100.30 give 100.30 even though the node invert is
        // 100.0.
        double dno = n.Rzedna * m;
        bool wylot = false;
        for (const TInwertSieci& i : s.Wezel.Inwerty)
            if (i.Wylot && (!wylot || i.RzednaM < dno)) {
                dno = i.RzednaM;
                wylot = true;
            }
        std::optional<double> teren;
        // The ground is taken from the first rule that applies: a positive junction depth (invert
        // 100 with depth 2.5 gives 102.5), then a zero junction depth, then an outfall's described
        // ground, then the ground of a junction that drains into the outfall.
        if (n.Glebokosc && *n.Glebokosc > 0) {
            teren = (n.Rzedna + *n.Glebokosc) * m;
        } else if (n.Glebokosc) {
            // SWMM's zero depth: up to the crown of the highest pipe.
            for (const TInwertSieci& i : s.Wezel.Inwerty)
                teren = std::max(teren.value_or(dno), i.RzednaM + w.Rury.value(i.Rura).SrednicaM);
        }
        else if (n.Teren)
            teren = *n.Teren * m;
        else if (!n.Glebokosc)
            // An outfall of another program: the ground of the well that drains into it.
            for (const TRuraSieci& r : s.Wezel.Rury)
                if (r.Koniec == n.Nazwa && FIndeksy.contains(r.Poczatek))
                    if (const TWezelSWMM& g = FWezly[FIndeksy.value(r.Poczatek)]; g.Glebokosc) {
                        teren = (g.Rzedna + *g.Glebokosc) * m;
                        break;
                    }
        // A node that no rule gives a ground is refused on its own; the file still loads.
        if (!teren) {
            w.Odrzucone.append({n.Nazwa, n.Linia, QStringLiteral("wylot bez rzędnej terenu"), -1});
            continue;
        }
        // Both levels are rounded before the depth is taken, so the depth matches what the project
        // stores.
        s.RzTerenuM = Milimetry(*teren);
        s.RzDnaM = Milimetry(dno);
        const double glebokosc = Milimetry(s.RzTerenuM - s.RzDnaM);
        // A depth of exactly zero is refused here, as is anything over
        // TImportSieci::MaksGlebokoscM.
        if (glebokosc <= 0 || glebokosc > TImportSieci::MaksGlebokoscM) {
            w.Odrzucone.append({n.Nazwa, n.Linia, QStringLiteral("głębokość %1 m poza zakresem od 0 do 10 m").arg(QLocale().toString(glebokosc, 'f', 3)), -1});
            continue;
        }
        w.Struktury.append(s);
    }
    // Refused conduits are listed after the refused nodes.
    w.Odrzucone += odrzucone;
    return w;
}

}  // namespace

// The bytes are decoded as UTF-8, or else as Windows-1250, before any line is parsed.
TSiecLandXml TImportSWMM::Czytaj(const QByteArray& ADane, double ASrednicaM) {
    TCzytnik c(ASrednicaM);
    c.Czytaj(TImportListyStudni::Dekoduj(ADane));
    return c.Wynik();
}

TSiecLandXml TImportSWMM::CzytajPlik(const QString& ASciezka, double ASrednicaM) {
    QFile f(ASciezka);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Nie można otworzyć pliku: ") + ASciezka);
    // A file over MaksRozmiar is refused from its reported size before any of it is read. The read
    // itself is still limited to MaksRozmiar bytes.
    if (f.size() > MaksRozmiar) throw ESiecSWMM(QStringLiteral("Plik SWMM jest większy niż %1 MB").arg(MaksRozmiar / (1024 * 1024)));
    return Czytaj(f.read(MaksRozmiar), ASrednicaM);
}
