/*
 * Reads a LandXML pipe network into structures, pipes and a list of refused structures.
 * TStrumienSieci sits between the source and QXmlStreamReader and cuts the data off at the size,
 * start and text-length caps. TCzytnik::Czytaj walks the XML events, keeping a stack of element
 * names to know each element's parent. It gathers raw structures, pipes and CgPoints, each tagged
 * with the unit scope it was read in. Wynik must run after Czytaj: it converts every number to
 * metres, links pipes to structures and refuses structures one by one with a reason, while a
 * broken file throws instead.
 */
#include "Import/TImportSieci.h"

#include "Platforma/XmlGlebokosc.h"
#include "Encje/LimityProjektu.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Units of one scope: the file, or a Structs or Pipes collection with its own Units.
struct TJednostki {
    // All three factors are in metres per file unit and default to 1, so a file without Units is
    // read as metres.
    double Dlugosc = 1;  // coordinates
    double Rzedna = 1;   // levels
    double Srednica = 1;
};

// Looks up a LandXML unit name in any letter case and returns its factor to metres, e.g. "Foot"
// gives 0.3048 and "USSurveyFoot" gives 1200/3937. An unknown name gives nothing, and the caller
// refuses the file.
std::optional<double> Metrow(QStringView AJednostka) {
    static const QHash<QString, double> wspolczynniki = {
        {QStringLiteral("millimeter"), 0.001}, {QStringLiteral("centimeter"), 0.01},  {QStringLiteral("meter"), 1},
        {QStringLiteral("kilometer"), 1000},   {QStringLiteral("foot"), 0.3048},      {QStringLiteral("feet"), 0.3048},
        {QStringLiteral("ussurveyfoot"), 1200.0 / 3937.0},                            {QStringLiteral("inch"), 0.0254},
        {QStringLiteral("mile"), 1609.344},    {QStringLiteral("miles"), 1609.344},
    };
    const auto it = wspolczynniki.constFind(AJednostka.toString().toLower());
    if (it == wspolczynniki.constEnd()) return std::nullopt;
    return *it;
}

QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }

// A structure or pipe as it stands in the file, numbers not yet in metres.
struct TSurowaStruktura {
    // S already holds the name, line, inverts and properties; the levels, diameter and centre wait
    // in their own units until Wynik.
    TStrukturaSieci S;
    std::optional<double> Teren, Dno, Srednica;
    QString Ksztalt;  // local name of the shape element
    std::optional<std::pair<double, double>> Centrum;
    // Used only when the Center element has no readable coordinates of its own.
    QString CentrumPunkt;  // a Center given as a reference to a CgPoint
    // Only the first fault is kept, and Wynik refuses the structure with it before any other
    // check.
    QString Blad;  // the first value that could not be read
    // An index into TCzytnik::FJednostki: 0 is the file's units, a higher value is a Structs or
    // Pipes collection's own units.
    int Jednostki = 0;
};

struct TSurowaRura {
    TRuraSieci R;
    std::optional<double> Srednica;
    int Jednostki = 0;
};

// The file as the XML reader sees it, with the caps that keep a file that is no network cheap:
// the size, the first bytes, the longest stretch without a tag. A cap ends the data; the reader
// then reports the refusal instead of the document's premature end.
class TStrumienSieci : public QIODevice {
public:
    // The stream opens itself read-only so QXmlStreamReader can read from it at once.
    explicit TStrumienSieci(QIODevice& AZrodlo) : FZrodlo(AZrodlo) { open(QIODevice::ReadOnly); }
    // Sequential, so the reader never seeks and never asks for a total size.
    bool isSequential() const override { return true; }
    const QString& Odmowa() const { return FOdmowa; }
    const QString& BladOdczytu() const { return FBlad; }

protected:
    // Hands the reader at most 64 KiB at a time so every cap is checked in step with parsing.
    // After a refusal or a read error it only returns -1, which the reader takes as the end of the
    // data.
    qint64 readData(char* AData, qint64 AMaks) override {
        if (!FOdmowa.isEmpty() || !FBlad.isEmpty()) return -1;
        const qint64 n = FZrodlo.read(AData, std::min<qint64>(AMaks, 64 * 1024));
        if (n < 0) {
            FBlad = FZrodlo.errorString();
            return -1;
        }
        // A source with no more data ends the stream the same way.
        if (n == 0) return -1;
        FRazem += n;
        // The total is checked before the chunk is passed on, so the chunk that crosses
        // MaksRozmiar is never parsed.
        if (FRazem > TImportSieci::MaksRozmiar)
            return Odmow(QStringLiteral("Plik LandXML jest większy niż %1 MB").arg(TImportSieci::MaksRozmiar / (1024 * 1024)));
        for (qint64 i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(AData[i]);
            // Each byte before the first "<" goes through Poczatek, so a file that does not start
            // with a tag is refused at its first wrong byte.
            if (!FPoczatekSprawdzony && !Poczatek(c)) return Odmow(QStringLiteral("To nie jest plik XML: plik nie zaczyna się od znacznika"));
            if (c == '<') {
                // The run counter is reset at every "<", so it measures the longest stretch since
                // a tag began, which covers long text and long attribute values alike.
                FBezZnacznika = 0;
            } else if (++FBezZnacznika > TImportSieci::MaksDlugoscTekstu) {
                return Odmow(QStringLiteral("Plik LandXML ma tekst lub wartość atrybutu dłuższe niż %1 MB")
                                 .arg(TImportSieci::MaksDlugoscTekstu / (1024 * 1024)));
            }
        }
        return n;
    }
    // The stream is read-only, so any write fails.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Before the first tag only a byte order mark and white space: anything else (a device full
    // of zeros, a binary, a text) is refused at its first byte.
    bool Poczatek(unsigned char c) {
        static const unsigned char bomUtf8[] = {0xEF, 0xBB, 0xBF};
        // FPrzeczytane counts only the bytes inspected before the start check ends.
        const int i = FPrzeczytane++;
        if (i == 0 && (c == 0xFE || c == 0xFF)) {
            FPierwszy = c;
            return true;
        }
        // After 0xFE or 0xFF the second byte must be the first with its lowest bit flipped, which
        // matches a UTF-16 byte order mark in either order. After that no further byte is checked.
        if (i == 1 && FPierwszy) {
            // UTF-16 in either order: the reader decodes it, and "<" is still one of its bytes.
            FPoczatekSprawdzony = true;
            return c == (FPierwszy ^ 0x01);
        }
        // Matches the three UTF-8 byte order mark bytes only at positions 0, 1 and 2, in order.
        if (i == FBom && FBom < 3 && c == bomUtf8[FBom]) {
            ++FBom;
            return true;
        }
        if (c == '<') FPoczatekSprawdzony = true;
        return c == '<' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }
    // The stored refusal takes priority over the reader's own error in Czytaj, which would
    // otherwise report only that the document ends early.
    qint64 Odmow(const QString& ATekst) {
        FOdmowa = ATekst;
        return -1;
    }

    QIODevice& FZrodlo;
    qint64 FRazem = 0;
    qint64 FBezZnacznika = 0;
    bool FPoczatekSprawdzony = false;
    int FPrzeczytane = 0;
    int FBom = 0;
    unsigned char FPierwszy = 0;
    QString FOdmowa;
    QString FBlad;
};

class TCzytnik {
public:
    // Entry 0 of FJednostki is the file's scope, set to metres until a file-level Units element
    // overwrites it.
    explicit TCzytnik(TStrumienSieci& AStrumien) : FStrumien(AStrumien), FXml(&AStrumien) { FJednostki.push_back({}); }

    // Pulls events until the data ends or an error stops the reader. Any exception from Poczatek
    // or Koniec leaves at once.
    void Czytaj() {
        while (!FXml.atEnd()) {
            switch (FXml.readNext()) {
            case QXmlStreamReader::StartElement:
                Poczatek();
                break;
            case QXmlStreamReader::EndElement:
                Koniec();
                break;
            case QXmlStreamReader::Characters:
                // Text may arrive in several pieces, so it is appended. Center text is collected
                // only inside a structure, while CgPoint text is collected anywhere.
                if (FStruktura && Rodzic(0) == QLatin1String("Center")) FTekstCentrum += FXml.text();
                else if (Rodzic(0) == QLatin1String("CgPoint")) FTekstPunktu += FXml.text();
                break;
            default:
                break;
            }
        }
        // The checks run in order: a read error of the source, then a cap refusal, then XML
        // syntax, and only then missing content.
        if (!FStrumien.BladOdczytu().isEmpty()) throw EInOutError(QStringLiteral("Nie można odczytać pliku LandXML: ") + FStrumien.BladOdczytu());
        if (!FStrumien.Odmowa().isEmpty()) Odmowa(FStrumien.Odmowa());
        if (FXml.hasError()) {
            const QString opis = FXml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                     ? QStringLiteral("dokument urywa się przed końcem")
                                     : QStringLiteral("niepoprawna składnia XML");
            throw ESiecLandXml(QStringLiteral("Plik LandXML jest uszkodzony (wiersz %1, kolumna %2): %3 (%4)")
                                   .arg(FXml.lineNumber())
                                   .arg(FXml.columnNumber())
                                   .arg(opis, FXml.errorString()));
        }
        if (!FSieci) throw ESiecLandXml(QStringLiteral("Plik LandXML nie zawiera sieci kanalizacyjnej (PipeNetwork)"));
        if (FStruktury.empty()) throw ESiecLandXml(QStringLiteral("Sieć w pliku LandXML nie zawiera żadnej studni (Struct)"));
    }

    TSiecLandXml Wynik() const;

private:
    // The local name of the element ANaGorze levels above the current one (0: the current one).
    QString Rodzic(int ANaGorze) const {
        // Gives an empty name above the root, so comparisons against it simply fail.
        const qsizetype i = FStos.size() - 1 - ANaGorze;
        return i >= 0 ? FStos[i] : QString();
    }

    [[noreturn]] void Odmowa(const QString& ATekst) {
        // Appends the reader's current line and column to the message.
        throw ESiecLandXml(QStringLiteral("%1 (wiersz %2, kolumna %3)").arg(ATekst).arg(FXml.lineNumber()).arg(FXml.columnNumber()));
    }

    // An attribute's number; a text that is none is noted as the structure's fault.
    std::optional<double> Liczba(const QString& AAtrybut, QString* ABlad) {
        const QXmlStreamAttributes a = FXml.attributes();
        if (!a.hasAttribute(AAtrybut)) return std::nullopt;
        const QString t = a.value(AAtrybut).toString().trimmed();
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (ok && std::isfinite(v)) return v;
        if (ABlad && ABlad->isEmpty()) *ABlad = QStringLiteral("niepoprawna liczba w atrybucie %1: %2").arg(AAtrybut, Cytat(t));
        return std::nullopt;
    }

    QString Atrybut(const QString& ANazwa) const { return FXml.attributes().value(ANazwa).toString(); }

    void Poczatek() {
        const QString nazwa = FXml.name().toString();
        // The name is pushed before the checks, so Rodzic(1) below is the parent and the depth
        // check counts this element.
        FStos.push_back(nazwa);
        if (FStos.size() > XmlGlebokosc::Maks) Odmowa(QStringLiteral("Elementy pliku LandXML są zagnieżdżone za głęboko"));
        if (FStos.size() == 1) {
            if (nazwa != QLatin1String("LandXML")) Odmowa(QStringLiteral("To nie jest plik LandXML: element główny <%1>").arg(nazwa));
            return;
        }
        const QString rodzic = Rodzic(1);
        // The grandparent of Metric or Imperial tells the scope: a Structs or Pipes collection, or
        // anything else, which means the file.
        if ((nazwa == QLatin1String("Metric") || nazwa == QLatin1String("Imperial")) && rodzic == QLatin1String("Units")) {
            CzytajJednostki(Rodzic(2));
        } else if (nazwa == QLatin1String("CoordinateSystem") && rodzic == QLatin1String("LandXML")) {
            CzytajUklad();
        } else if (nazwa == QLatin1String("PipeNetwork")) {
            FSieci = true;
            FSiec = Atrybut(QStringLiteral("name"));
            FTypSieci = Atrybut(QStringLiteral("pipeNetType")).trimmed();
        } else if (nazwa == QLatin1String("Structs") || nazwa == QLatin1String("Pipes")) {
            // Entering a collection falls back to file units until the collection's own Units
            // element appears.
            FJednostkiKolekcji = 0;
        } else if (nazwa == QLatin1String("Struct") && rodzic == QLatin1String("Structs")) {
            // The cap is checked before a new structure starts, so FStruktury never holds more
            // than MaksStudni entries.
            if (static_cast<int>(FStruktury.size()) >= LimityProjektu::MaksStudni)
                Odmowa(QStringLiteral("Sieć ma więcej niż %1 studni, tyle ile mieści projekt").arg(LimityProjektu::MaksStudni));
            // Starts a raw structure that its child elements fill in; Koniec moves it into
            // FStruktury.
            FStruktura.emplace();
            TSurowaStruktura& s = *FStruktura;
            s.S.Nazwa = Atrybut(QStringLiteral("name")).trimmed();
            s.S.Linia = static_cast<int>(FXml.lineNumber());
            s.S.Wezel.Siec = FSiec;
            s.S.Wezel.Struktura = s.S.Nazwa;
            s.S.Wezel.TypSieci = FTypSieci;
            s.S.Wezel.Opis = Atrybut(QStringLiteral("desc")).trimmed();
            s.Jednostki = FJednostkiKolekcji;
            // The rim and sump are read now in the current scope's units, and a fault in either
            // becomes the structure's fault.
            s.Teren = Liczba(QStringLiteral("elevRim"), &s.Blad);
            s.Dno = Liczba(QStringLiteral("elevSump"), &s.Blad);
        } else if (FStruktura && rodzic == QLatin1String("Struct")) {
            TSurowaStruktura& s = *FStruktura;
            if (nazwa == QLatin1String("Center")) {
                FTekstCentrum.clear();
                // The centre text is gathered from the Characters events that follow; pntRef is
                // kept as a fallback.
                s.CentrumPunkt = Atrybut(QStringLiteral("pntRef")).trimmed();
            } else if (nazwa == QLatin1String("CircStruct") || nazwa == QLatin1String("RectStruct") || nazwa == QLatin1String("InletStruct") ||
                       nazwa == QLatin1String("OutletStruct") || nazwa == QLatin1String("Connection")) {
                // The last shape element inside the structure wins, and only CircStruct gives a
                // diameter.
                s.Ksztalt = nazwa;
                if (nazwa == QLatin1String("CircStruct")) s.Srednica = Liczba(QStringLiteral("diameter"), &s.Blad);
            } else if (nazwa == QLatin1String("Invert")) {
                // Inverts are counted across the whole file, not per structure.
                if (++FLiczbaInwertow > LimityProjektu::MaksElementow)
                    Odmowa(QStringLiteral("Sieć ma więcej niż %1 wlotów i wylotów").arg(LimityProjektu::MaksElementow));
                QString blad;
                const std::optional<double> z = Liczba(QStringLiteral("elev"), &blad);
                // A missing elev is also a fault, but a fault from the number itself is kept
                // first.
                if (!z && blad.isEmpty()) blad = QStringLiteral("wlot lub wylot bez rzędnej (elev)");
                if (!blad.isEmpty() && s.Blad.isEmpty()) s.Blad = blad;
                // flowDir "out" in any case marks an outgoing invert. An unreadable level stands
                // as 0 here, but the structure is already faulted and Wynik refuses it.
                s.S.Wezel.Inwerty.append({z.value_or(0), Atrybut(QStringLiteral("flowDir")).trimmed().compare(QLatin1String("out"), Qt::CaseInsensitive) == 0,
                                          Atrybut(QStringLiteral("refPipe")).trimmed()});
            }
        } else if (nazwa == QLatin1String("CgPoint")) {
            // CgPoints are collected anywhere in the file, in file units, so a structure's pntRef
            // may refer to any of them.
            FTekstPunktu.clear();
            FPunkt = Atrybut(QStringLiteral("name")).trimmed();
        } else if (FStruktura && nazwa == QLatin1String("Property")) {
            // Property labels are stored lower-cased, so lookups need not care about letter case.
            FStruktura->S.Wlasciwosci.insert(Atrybut(QStringLiteral("label")).trimmed().toLower(), Atrybut(QStringLiteral("value")).trimmed());
        } else if (nazwa == QLatin1String("Pipe") && rodzic == QLatin1String("Pipes")) {
            // The cap is checked before adding, so FRury stays at or below MaksElementow.
            if (static_cast<int>(FRury.size()) >= LimityProjektu::MaksElementow)
                Odmowa(QStringLiteral("Sieć ma więcej niż %1 rur").arg(LimityProjektu::MaksElementow));
            FRura.emplace();
            FRura->R.Nazwa = Atrybut(QStringLiteral("name")).trimmed();
            FRura->R.Poczatek = Atrybut(QStringLiteral("refStart")).trimmed();
            FRura->R.Koniec = Atrybut(QStringLiteral("refEnd")).trimmed();
            FRura->R.Opis = Atrybut(QStringLiteral("desc")).trimmed();
            // Slope is stored without unit conversion, and an unreadable slope is simply left
            // empty.
            FRura->R.Spadek = Liczba(QStringLiteral("slope"), nullptr);
            FRura->Jednostki = FJednostkiKolekcji;
        } else if (FRura && rodzic == QLatin1String("Pipe") && nazwa == QLatin1String("CircPipe")) {
            // Only a CircPipe gives a diameter; any other pipe shape gets diameter 0 in Wynik.
            FRura->Srednica = Liczba(QStringLiteral("diameter"), nullptr);
            FRura->R.Material = Atrybut(QStringLiteral("material")).trimmed();
        }
    }

    void Koniec() {
        // The element is popped first, so Rodzic(0) below is the parent of the element that just
        // closed.
        const QString nazwa = FStos.isEmpty() ? QString() : FStos.takeLast();
        if (FStruktura && nazwa == QLatin1String("Center") && Rodzic(0) == QLatin1String("Struct")) {
            FStruktura->Centrum = Punkt(FTekstCentrum);
        } else if (nazwa == QLatin1String("CgPoint")) {
            // A point is stored only if it has a name and two readable coordinates; a later point
            // with the same name replaces the earlier one.
            if (const auto p = Punkt(FTekstPunktu); p && !FPunkt.isEmpty()) FPunkty.insert(FPunkt, *p);
        } else if (FStruktura && nazwa == QLatin1String("Struct") && Rodzic(0) == QLatin1String("Structs")) {
            FStruktury.push_back(std::move(*FStruktura));
            FStruktura.reset();
        } else if (FRura && nazwa == QLatin1String("Pipe")) {
            FRury.push_back(std::move(*FRura));
            FRura.reset();
        } else if (nazwa == QLatin1String("Structs") || nazwa == QLatin1String("Pipes")) {
            // Leaving a collection returns to file units.
            FJednostkiKolekcji = 0;
        }
    }

    // "north east" or "north east elevation"
    static std::optional<std::pair<double, double>> Punkt(const QString& ATekst) {
        const QStringList czesci = ATekst.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool okN = false, okE = false;
        const double n = czesci.value(0).toDouble(&okN), e = czesci.value(1).toDouble(&okE);
        if (czesci.size() >= 2 && okN && okE && std::isfinite(n) && std::isfinite(e)) return std::make_pair(n, e);
        return std::nullopt;
    }

    // epsgCode, else "EPSG:n" in one of the names.
    void CzytajUklad() {
        if (const std::optional<int> e = Epsg(Atrybut(QStringLiteral("epsgCode")))) {
            FEpsg = *e;
            return;
        }
        static const QRegularExpression wNazwie(QStringLiteral("EPSG:\\s*(\\d{1,9})"), QRegularExpression::CaseInsensitiveOption);
        for (const QXmlStreamAttribute& a : FXml.attributes())
            if (const QRegularExpressionMatch m = wNazwie.match(a.value()); m.hasMatch())
                if (const std::optional<int> e = Epsg(m.captured(1))) {
                    FEpsg = *e;
                    return;
                }
    }
    static std::optional<int> Epsg(const QString& ATekst) {
        bool ok = false;
        const int n = ATekst.trimmed().toInt(&ok);
        // Zero and negative codes are not accepted as codes.
        return ok && n > 0 ? std::optional<int>(n) : std::nullopt;
    }

    void CzytajJednostki(const QString& AZakres) {
        // An empty attribute takes the given default, and an unknown unit name refuses the file.
        // For example, linearUnit "foot" with no elevationUnit makes all three factors 0.3048.
        auto jednostka = [this](const QString& AAtrybut, std::optional<double> ADomyslna) -> double {
            const QString t = Atrybut(AAtrybut).trimmed();
            if (t.isEmpty()) {
                if (ADomyslna) return *ADomyslna;
                Odmowa(QStringLiteral("Brak jednostki %1 w <%2>").arg(AAtrybut, FXml.name().toString()));
            }
            const std::optional<double> m = Metrow(t);
            if (!m) Odmowa(QStringLiteral("Nieznana jednostka %1 w atrybucie %2").arg(Cytat(t), AAtrybut));
            return *m;
        };
        TJednostki j;
        j.Dlugosc = jednostka(QStringLiteral("linearUnit"), 1.0);
        // Levels and diameters in the linear unit unless the file names their own.
        j.Rzedna = jednostka(QStringLiteral("elevationUnit"), j.Dlugosc);
        j.Srednica = jednostka(QStringLiteral("diameterUnit"), j.Dlugosc);
        // A collection's units are added as a new entry, and its index stays in force for the
        // collection's structures and pipes; file-level units overwrite entry 0 in place.
        if (AZakres == QLatin1String("Structs") || AZakres == QLatin1String("Pipes")) {
            FJednostki.push_back(j);
            FJednostkiKolekcji = static_cast<int>(FJednostki.size()) - 1;
        } else {
            FJednostki[0] = j;
        }
    }

    TStrumienSieci& FStrumien;
    QXmlStreamReader FXml;
    // The local names of the open elements, root first.
    QStringList FStos;
    std::vector<TJednostki> FJednostki;
    // The index into FJednostki given to each structure and pipe as it starts.
    int FJednostkiKolekcji = 0;
    bool FSieci = false;
    QString FSiec;
    QString FTypSieci;
    int FEpsg = 0;
    // The structure or pipe being read, empty between elements, so child elements outside one are
    // ignored.
    std::optional<TSurowaStruktura> FStruktura;
    std::optional<TSurowaRura> FRura;
    QString FTekstCentrum;
    QString FTekstPunktu;
    QString FPunkt;
    QHash<QString, std::pair<double, double>> FPunkty;  // CgPoints by name, in the file's units
    int FLiczbaInwertow = 0;
    std::vector<TSurowaStruktura> FStruktury;
    std::vector<TSurowaRura> FRury;
};

// Rounds to whole millimetres, e.g. 98.3456 gives 98.346.
double Milimetry(double AMetry) { return std::round(AMetry * 1000) / 1000; }

TSiecLandXml TCzytnik::Wynik() const {
    // Every number becomes metres here, once.
    TSiecLandXml w;
    w.Epsg = FEpsg;
    // Pipes are converted first with their own scope's diameter unit. Unnamed pipes are dropped,
    // and of repeated names only the first is kept.
    for (const TSurowaRura& r : FRury) {
        TRuraSieci rura = r.R;
        rura.SrednicaM = r.Srednica ? *r.Srednica * FJednostki[r.Jednostki].Srednica : 0;
        if (!rura.Nazwa.isEmpty() && !w.Rury.contains(rura.Nazwa)) w.Rury.insert(rura.Nazwa, rura);
    }
    // A centre given by reference takes the CgPoint's place (points are in the file's units).
    auto centrum = [this](const TSurowaStruktura& S) -> std::optional<std::pair<double, double>> {
        // A structure's own Center uses its scope's length unit, while a referenced CgPoint is
        // always in the file's units.
        if (S.Centrum) return std::make_pair(S.Centrum->first * FJednostki[S.Jednostki].Dlugosc, S.Centrum->second * FJednostki[S.Jednostki].Dlugosc);
        if (FPunkty.contains(S.CentrumPunkt)) {
            const auto p = FPunkty.value(S.CentrumPunkt);
            return std::make_pair(p.first * FJednostki[0].Dlugosc, p.second * FJednostki[0].Dlugosc);
        }
        return std::nullopt;
    };
    // Counts every structure name, refused ones included. This count tells whether a name is
    // repeated and whether a pipe's far end names any structure at all.
    QHash<QString, int> liczbaNazw;
    for (const TSurowaStruktura& s : FStruktury) {
        ++liczbaNazw[s.S.Nazwa];
        // A centre beyond the limits is no neighbour to take an angle from.
        if (const auto c = centrum(s); c && std::abs(c->first) <= LimityProjektu::MaksWspolrzednaM &&
                                       std::abs(c->second) <= LimityProjektu::MaksWspolrzednaM)
            w.Centra.insert(s.S.Nazwa, *c);
    }
    // Each pipe is listed under both of its ends, and only once when both ends are the same
    // structure.
    QHash<QString, QVector<TRuraSieci>> ruryStruktur;
    for (const TRuraSieci& r : w.Rury) {
        ruryStruktur[r.Poczatek].append(r);
        if (r.Koniec != r.Poczatek) ruryStruktur[r.Koniec].append(r);
    }
    // With a repeated name, the first copy accepted wins and the later copies are refused. A copy
    // refused for another reason does not block the next copy.
    QSet<QString> przyjete;
    for (const TSurowaStruktura& surowa : FStruktury) {
        TStrukturaSieci s = surowa.S;
        const TJednostki& j = FJednostki[surowa.Jednostki];
        // Inverts are converted with the structure's own scope's level unit.
        for (TInwertSieci& i : s.Wezel.Inwerty) i.RzednaM *= j.Rzedna;
        s.Wezel.Rury = ruryStruktur.value(s.Nazwa);
        const auto c = centrum(surowa);
        s.Wezel.MaCentrum = c.has_value();
        if (c) {
            s.Wezel.PolnocM = c->first;
            s.Wezel.WschodM = c->second;
        }
        // A structure without a CircStruct diameter gets 0 and is refused a few checks below.
        s.Wezel.SrednicaM = surowa.Srednica.value_or(0) * j.Srednica;
        auto odrzuc = [&](const QString& APowod) { w.Odrzucone.append({s.Nazwa, s.Linia, APowod, -1}); };
        // The checks run in a fixed order, and the first one that fails gives the single reason
        // recorded.
        if (s.Nazwa.isEmpty()) {
            odrzuc(QStringLiteral("struktura bez nazwy"));
            continue;
        }
        if (liczbaNazw.value(s.Nazwa) > 1 && przyjete.contains(s.Nazwa)) {
            odrzuc(QStringLiteral("nazwa powtarza się w pliku"));
            continue;
        }
        if (!surowa.Blad.isEmpty()) {
            odrzuc(surowa.Blad);
            continue;
        }
        if (surowa.Ksztalt == QLatin1String("RectStruct")) {
            odrzuc(QStringLiteral("kształt prostokątny (RectStruct): program buduje tylko studnie okrągłe"));
            continue;
        }
        if (surowa.Ksztalt == QLatin1String("InletStruct") || surowa.Ksztalt == QLatin1String("OutletStruct")) {
            odrzuc(QStringLiteral("wlot lub wylot sieci, nie studnia"));
            continue;
        }
        if (surowa.Ksztalt == QLatin1String("Connection")) {
            odrzuc(QStringLiteral("połączenie rur bez studni"));
            continue;
        }
        if (surowa.Ksztalt.isEmpty()) {
            odrzuc(QStringLiteral("brak kształtu studni (CircStruct)"));
            continue;
        }
        if (s.Wezel.SrednicaM <= 0) {
            odrzuc(QStringLiteral("brak średnicy studni"));
            continue;
        }
        if (!surowa.Teren) {
            odrzuc(QStringLiteral("brak rzędnej terenu (elevRim)"));
            continue;
        }
        if (!surowa.Dno) {
            odrzuc(QStringLiteral("brak rzędnej dna (elevSump)"));
            continue;
        }
        // Every number in metres as the project keeps it, before any well is built from it: a
        // value only the unit made infinite would make every later save fail.
        QString poza;
        // Keeps only the first out-of-range message, so one reason is reported even when several
        // values are out of range.
        auto sprawdz = [&poza](const QString& ACo, double AMetry, double AOd, double ADo) {
            if (poza.isEmpty()) poza = LimityProjektu::PozaZakresem(ACo, AMetry, AOd, ADo);
        };
        constexpr double rzedna = LimityProjektu::MaksRzednaM, wspolrzedna = LimityProjektu::MaksWspolrzednaM;
        sprawdz(QStringLiteral("średnica studni"), s.Wezel.SrednicaM, 0, LimityProjektu::MaksSrednicaM);
        // Levels are checked after conversion, since a unit can push a reasonable number past the
        // project's limits.
        sprawdz(QStringLiteral("rzędna terenu (elevRim)"), *surowa.Teren * j.Rzedna, -rzedna, rzedna);
        sprawdz(QStringLiteral("rzędna dna (elevSump)"), *surowa.Dno * j.Rzedna, -rzedna, rzedna);
        if (c) {
            sprawdz(QStringLiteral("współrzędna północna studni (Center)"), c->first, -wspolrzedna, wspolrzedna);
            sprawdz(QStringLiteral("współrzędna wschodnia studni (Center)"), c->second, -wspolrzedna, wspolrzedna);
        }
        for (const TInwertSieci& i : s.Wezel.Inwerty)
            sprawdz(QStringLiteral("rzędna wlotu lub wylotu rury %1 (Invert)").arg(Cytat(i.Rura)), i.RzednaM, -rzedna, rzedna);
        for (const TRuraSieci& r : s.Wezel.Rury)
            sprawdz(QStringLiteral("średnica rury %1").arg(Cytat(r.Nazwa)), r.SrednicaM, 0, LimityProjektu::MaksSrednicaM);
        if (!poza.isEmpty()) {
            odrzuc(poza);
            continue;
        }
        // Each invert must name a kept pipe, and each pipe's far end must name a structure
        // somewhere in the file, even one refused itself.
        QString brakujaca;
        for (const TInwertSieci& i : s.Wezel.Inwerty)
            if (brakujaca.isEmpty() && !w.Rury.contains(i.Rura)) brakujaca = QStringLiteral("odwołanie do nieistniejącej rury %1").arg(Cytat(i.Rura));
        for (const TRuraSieci& r : s.Wezel.Rury) {
            const QString druga = r.Poczatek == s.Nazwa ? r.Koniec : r.Poczatek;
            if (brakujaca.isEmpty() && !liczbaNazw.contains(druga))
                brakujaca = QStringLiteral("rura %1 prowadzi do nieistniejącej studni %2").arg(Cytat(r.Nazwa), Cytat(druga));
        }
        if (!brakujaca.isEmpty()) {
            odrzuc(brakujaca);
            continue;
        }
        // The bottom is where the sewer leaves the well: the lowest outgoing invert, else the sump.
        double dno = *surowa.Dno * j.Rzedna;
        bool wylot = false;
        for (const TInwertSieci& i : s.Wezel.Inwerty)
            if (i.Wylot && (!wylot || i.RzednaM < dno)) {
                dno = i.RzednaM;
                wylot = true;
            }
        s.RzTerenuM = Milimetry(*surowa.Teren * j.Rzedna);
        s.RzDnaM = Milimetry(dno);
        const double glebokosc = Milimetry(s.RzTerenuM - s.RzDnaM);
        // A zero depth is accepted here; negative depths and depths over MaksGlebokoscM are
        // refused.
        if (glebokosc < 0 || glebokosc > TImportSieci::MaksGlebokoscM) {
            odrzuc(QStringLiteral("głębokość %1 m poza zakresem od 0 do 10 m").arg(QLocale().toString(glebokosc, 'f', 3)));
            continue;
        }
        // Marks the name as taken, so any later structure with the same name is refused.
        przyjete.insert(s.Nazwa);
        w.Struktury.append(s);
    }
    return w;
}

}  // namespace

// The name is quoted and followed by a space, or left out entirely when the structure has none.
QString TOdrzuconaStruktura::Opis() const {
    const QString nazwa = Nazwa.isEmpty() ? QString() : Cytat(Nazwa) + QLatin1Char(' ');
    return QStringLiteral("Studnia %1(wiersz %2): %3").arg(nazwa).arg(Linia).arg(Powod);
}

namespace {
// Both the stream and the reader live only for this call, and Wynik runs only after Czytaj has
// read the whole file.
TSiecLandXml CzytajStrumien(QIODevice& AZrodlo) {
    TStrumienSieci strumien(AZrodlo);
    TCzytnik c(strumien);
    c.Czytaj();
    return c.Wynik();
}
}  // namespace

// Bytes in memory go through the same stream, so the same caps and checks apply as for a file.
TSiecLandXml TImportSieci::Czytaj(const QByteArray& ADane) {
    QBuffer bufor;
    bufor.setData(ADane);
    bufor.open(QIODevice::ReadOnly);
    return CzytajStrumien(bufor);
}

// A file that cannot be opened raises EInOutError naming its path.
TSiecLandXml TImportSieci::CzytajPlik(const QString& ASciezka) {
    QFile f(ASciezka);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Nie można otworzyć pliku: ") + ASciezka);
    // Read as a stream, never whole: a device or a huge file is refused at a cap.
    return CzytajStrumien(f);
}
