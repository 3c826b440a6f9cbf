/*
 * Reads a delimited list of wells into parameter rows, then generates wells from those rows.
 * CzytajPlik reads the file in chunks, checks the first non-blank line as a header early, and
 * stops past the size cap. Czytaj decodes the bytes, picks the separator from the header, splits
 * records with TRekordy and maps the header columns with TCzytnik. It turns each later record into
 * TParametryStudni or into a rejection with its line. Generuj builds one well per accepted row and
 * moves rows whose generation throws to the rejected ones, sorted by line.
 */
#include "Import/TImportListyStudni.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TekstyModelu.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Encje/LimityProjektu.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// LiczbaKolumn is the column count and sizes both name tables. kNazwa, kTyp and kKlasa are
// required; the level columns and kWysokosc are alternatives.
enum TKolumna { kNazwa, kTyp, kKlasa, kRzTerenu, kRzDna, kWysokosc, kIlosc, LiczbaKolumn };
// Canonical names: lower case, no Polish letters, no blanks or punctuation.
constexpr std::array<const char*, LiczbaKolumn> NazwyKolumn = {"nazwa", "typ", "klasa", "rzterenu", "rzdna", "wysokosc", "ilosc"};
constexpr std::array<const char*, LiczbaKolumn> NazwyWKomunikatach = {"Nazwa", "Typ", "Klasa", "RzTerenu", "RzDna", "Wysokosc", "Ilosc"};

// ZCp1250 indexes this table with the byte minus 0x80.
constexpr std::array<char16_t, 128> Cp1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};


// Lets header spellings that differ in accents, case or punctuation match one column. NFD splits
// accented letters into a letter plus marks, and everything but a to z and digits is dropped.
// Examples: "Rz. Terenu" becomes "rzterenu", and "Wysokość" becomes "wysokosc".
QString NazwaKanoniczna(const QString& ATekst) {
    QString wynik;
    for (QChar c : ATekst.normalized(QString::NormalizationForm_D).toLower()) {
        if (c == QChar(0x0142)) c = QLatin1Char('l');  // "ł" has no decomposition
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit()) wynik += c;
    }
    return wynik;
}

// A cell as the model keeps names: no control characters (a DOS end-of-file mark among them).
QString Oczysc(const QString& AKomorka) { return TekstyModelu::CzystaNazwa(AKomorka).trimmed(); }

// The records of a list as spreadsheets write them: a cell that starts with a quote runs to the
// closing quote, separators and line breaks included, a doubled quote standing for one.
class TRekordy {
public:
    TRekordy(const QString& ATekst, QChar ASeparator) : T(ATekst), FSeparator(ASeparator) {}

    // The next record and the line it starts on; false at the end of the text.
    bool Nastepny(QStringList& AKomorki, int& ALinia) {
        // FLinia is the line where the next record starts; a quoted cell that spans lines advances
        // it from inside.
        if (FPoz >= T.size()) return false;
        AKomorki.clear();
        ALinia = FLinia;
        QString komorka;
        bool wCudzyslowie = false;
        while (FPoz < T.size()) {
            const QChar c = T.at(FPoz++);
            if (wCudzyslowie) {
                if (c == u'"') {
                    if (FPoz < T.size() && T.at(FPoz) == u'"') {
                        komorka += c;
                        ++FPoz;
                    } else {
                        wCudzyslowie = false;
                    }
                    continue;
                }
                if (KoniecLinii(c)) ++FLinia;
                komorka += c;
            } else if (c == u'"' && komorka.trimmed().isEmpty()) {
                komorka.clear();
                wCudzyslowie = true;
            } else if (c == FSeparator) {
                AKomorki << Oczysc(komorka);
                komorka.clear();
            } else if (c == u'\r' || c == u'\n') {
                if (KoniecLinii(c)) ++FLinia;
                if (c == u'\r' && FPoz < T.size() && T.at(FPoz) == u'\n') {
                    ++FPoz;
                    ++FLinia;
                }
                break;
            } else {
                komorka += c;
            }
        }
        // The last cell is always added. An empty line therefore gives one empty cell, which Pusty
        // skips, and a trailing separator gives a final empty cell.
        AKomorki << Oczysc(komorka);
        return true;
    }

private:
    // CR LF counts once, at its LF.
    bool KoniecLinii(QChar c) const { return c == u'\n' || (c == u'\r' && !(FPoz < T.size() && T.at(FPoz) == u'\n')); }

    const QString& T;
    QChar FSeparator;
    qsizetype FPoz = 0;
    int FLinia = 1;
};

// The first line holding anything: the header.
QString PierwszaLinia(const QString& ATekst) {
    // Lines are split on CR LF, LF or CR and tested after cleaning, so a line of only blanks or
    // control characters is passed over.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\n|\r"));
    for (const QStringView l : QStringView(ATekst).split(koniecLinii))
        if (!Oczysc(l.toString()).isEmpty()) return l.toString();
    return {};
}

// Example: in the header "Nazwa;Typ,Klasa;RzDna", ';' appears twice and ',' once, so ';' wins.
// Ties keep the earlier candidate in the order ';', tab, ','. A header with none of them gives
// ';'.
QChar Separator(const QString& ANaglowek) {
    // The header names hold none of these, so the most frequent one separates them.
    QChar najlepszy = QLatin1Char(';');
    int najwiecej = 0;
    for (QChar s : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')}) {
        const int n = static_cast<int>(ANaglowek.count(s));
        if (n > najwiecej) {
            najwiecej = n;
            najlepszy = s;
        }
    }
    return najlepszy;
}

QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }

struct TBladWiersza {
    QString Powod;
};

class TCzytnik {
public:
    // Records each known column's header position. A header cell that matches no name is ignored,
    // and a name matched twice raises.
    explicit TCzytnik(const QStringList& ANaglowek) : FNaglowek(ANaglowek) {
        FKolumny.fill(-1);
        for (int i = 0; i < ANaglowek.size(); ++i) {
            const QString n = NazwaKanoniczna(ANaglowek[i]);
            for (int k = 0; k < LiczbaKolumn; ++k) {
                if (n != QLatin1String(NazwyKolumn[k])) continue;
                if (FKolumny[k] >= 0)
                    throw EListaStudni(QStringLiteral("Kolumna %1 powtarza się w nagłówku listy studni").arg(Cytat(ANaglowek[i])));
                FKolumny[k] = i;
            }
        }
        for (TKolumna k : {kNazwa, kTyp, kKlasa})
            if (FKolumny[k] < 0)
                throw EListaStudni(QStringLiteral("Brak kolumny %1 w nagłówku listy studni").arg(Cytat(QLatin1String(NazwyWKomunikatach[k]))));
        FPoziomy = FKolumny[kRzTerenu] >= 0 && FKolumny[kRzDna] >= 0;
        if (!FPoziomy && FKolumny[kWysokosc] < 0)
            throw EListaStudni(QStringLiteral("Brak kolumn „RzTerenu” i „RzDna” albo kolumny „Wysokosc” w nagłówku listy studni"));
    }

    TParametryStudni Wiersz(const QStringList& AKomorki) const {
        TParametryStudni p;
        // A well without a name cannot be told apart on an offer.
        p.Nazwa = Wymagana(AKomorki, kNazwa);
        p.Typ = TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(Wymagana(AKomorki, kTyp), QStringLiteral("Nieznany typ studzienki"));
        p.Klasa = TypyProste::ZKoduDowolnaWielkosc<TKlasaZwienczenia>(Wymagana(AKomorki, kKlasa),
                                                                       QStringLiteral("Nieznana klasa zwieńczenia"));
        if (FPoziomy) {
            p.RzTerenuM = Liczba(AKomorki, kRzTerenu);
            p.RzDnaM = Liczba(AKomorki, kRzDna);
        } else {
            // Without levels, the bottom takes the model's default and the ground is that plus the
            // height; for example, a default of 100.0 and Wysokosc 2.5 give RzTerenuM 102.5.
            p.RzDnaM = DomyslneModelu().DefStudRzDna;
            p.RzTerenuM = p.RzDnaM + Liczba(AKomorki, kWysokosc);
        }
        // The quantity is optional: an empty or absent cell leaves LiczbaSztuk as TParametryStudni
        // sets it.
        const QString ilosc = Komorka(AKomorki, kIlosc);
        if (!ilosc.isEmpty()) {
            bool ok = false;
            p.LiczbaSztuk = ilosc.toInt(&ok);
            if (!ok) throw TBladWiersza{QStringLiteral("Ilość w kolumnie %1 musi być liczbą całkowitą: %2").arg(Cytat(FNaglowek[FKolumny[kIlosc]]), Cytat(ilosc))};
        }
        return p;
    }

private:
    // A missing column, or a record shorter than the header, yields an empty string through
    // QStringList::value.
    QString Komorka(const QStringList& AKomorki, TKolumna K) const { return FKolumny[K] < 0 ? QString() : AKomorki.value(FKolumny[K]); }

    QString Wymagana(const QStringList& AKomorki, TKolumna K) const {
        const QString t = Komorka(AKomorki, K);
        if (t.isEmpty()) throw TBladWiersza{QStringLiteral("Brak wartości w kolumnie %1").arg(Cytat(FNaglowek[FKolumny[K]]))};
        return t;
    }

    // Spaces, no-break ones included, are removed first. Then a comma or a point is accepted as
    // the decimal mark, but not both in one value. Example: "1 234,5" becomes "1234.5" and reads
    // as 1234.5, while "1.234,5" is refused.
    double Liczba(const QStringList& AKomorki, TKolumna K) const {
        const QString surowa = Wymagana(AKomorki, K);
        QString t = surowa;
        t.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
        bool ok = !(t.contains(QLatin1Char(',')) && t.contains(QLatin1Char('.')));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const double v = ok ? t.toDouble(&ok) : 0;
        // Infinite or NaN results are refused as well.
        if (!ok || !std::isfinite(v))
            throw TBladWiersza{QStringLiteral("Nie można odczytać liczby w kolumnie %1: %2").arg(Cytat(FNaglowek[FKolumny[K]]), Cytat(surowa))};
        return v;
    }

    QStringList FNaglowek;
    std::array<int, LiczbaKolumn> FKolumny{};
    bool FPoziomy = false;
};

bool Pusty(const QStringList& AKomorki) {
    for (const QString& k : AKomorki)
        if (!k.isEmpty()) return false;
    return true;
}

// Only the header's own first record is used; its line number is not needed.
QStringList KomorkiNaglowka(const QString& ALinia) {
    TRekordy r(ALinia, Separator(ALinia));
    QStringList k;
    int linia = 0;
    r.Nastepny(k, linia);
    return k;
}

// True once the first line holding anything has been found in APoczatek and names a well list;
// false while it is not complete yet. Raises EListaStudni for a first line that names no list.
bool SprawdzNaglowek(const QByteArray& APoczatek) {
    // The three-byte bom is skipped so it does not become part of the first name.
    static const QByteArray bom("\xEF\xBB\xBF");
    qsizetype od = APoczatek.startsWith(bom) ? bom.size() : 0;
    for (;;) {
        qsizetype koniec = od;
        while (koniec < APoczatek.size() && APoczatek.at(koniec) != '\n' && APoczatek.at(koniec) != '\r') ++koniec;
        // A line longer than MaksDlugoscNaglowka, or a buffer past that size with no line end yet,
        // cannot hold the header, so reading stops with an error instead of buffering on.
        if (koniec - od > TImportListyStudni::MaksDlugoscNaglowka || (koniec == APoczatek.size() && APoczatek.size() > TImportListyStudni::MaksDlugoscNaglowka))
            throw EListaStudni(QStringLiteral("To nie jest lista studni: w pierwszych %1 KB pliku nie ma wiersza nagłówka")
                                   .arg(TImportListyStudni::MaksDlugoscNaglowka / 1024));
        // The first line is not complete yet, so the caller reads more and checks again.
        if (koniec == APoczatek.size()) return false;
        const QString linia = TImportListyStudni::Dekoduj(APoczatek.mid(od, koniec - od));
        if (!Oczysc(linia).isEmpty()) {
            // Raises for a header that names no well list.
            TCzytnik czytnik(KomorkiNaglowka(linia));
            return true;
        }
        // Blank lines before the header are skipped. A CR LF pair is passed over as two line ends,
        // and the empty line between them counts as blank.
        od = koniec + 1;
    }
}

}  // namespace

QString TImportListyStudni::Dekoduj(const QByteArray& ADane) {
    static const QByteArray bom("\xEF\xBB\xBF");
    // With the bom, the text is read as UTF-8. Otherwise UTF-8 is tried strictly, and any invalid
    // sequence sends the whole text to ZCp1250.
    if (ADane.startsWith(bom)) return QString::fromUtf8(ADane.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString tekst = utf8.decode(ADane);
    if (!utf8.hasError()) return tekst;
    // Spreadsheets on Polish Windows save "CSV" in the ANSI code page.
    return ZCp1250(ADane);
}

QString TImportListyStudni::ZCp1250(const QByteArray& ADane) {
    QString wynik;
    wynik.reserve(ADane.size());
    for (char c : ADane) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 map to themselves, and each higher byte is looked up in the table.
        wynik += b < 0x80 ? QChar(b) : QChar(Cp1250[b - 0x80]);
    }
    return wynik;
}

TListaStudni TImportListyStudni::Czytaj(const QByteArray& ADane) {
    // The size is checked before decoding; the message gives MaksRozmiar in whole megabytes.
    if (ADane.size() > MaksRozmiar)
        throw EListaStudni(QStringLiteral("Lista studni jest większa niż %1 MB").arg(MaksRozmiar / (1024 * 1024)));
    const QString tekst = Dekoduj(ADane);
    const QString naglowek = PierwszaLinia(tekst);
    // A text of only blank lines has no header.
    if (naglowek.isEmpty()) throw EListaStudni(QStringLiteral("Lista studni jest pusta"));
    TRekordy rekordy(tekst, Separator(naglowek));
    TListaStudni wynik;
    std::optional<TCzytnik> czytnik;
    QStringList komorki;
    int linia = 0;
    int wierszy = 0;
    while (rekordy.Nastepny(komorki, linia)) {
        // Blank records are skipped both before and after the header.
        if (Pusty(komorki)) continue;
        if (!czytnik) {
            // The first non-blank record is the header, read with the same quoting rules as the
            // data; a header that names no list raises EListaStudni from TCzytnik.
            czytnik.emplace(komorki);
            continue;
        }
        // Counts data records, rejected ones included, so the cap holds even for a list of bad
        // rows.
        if (++wierszy > LimityProjektu::MaksStudni)
            throw EListaStudni(QStringLiteral("Lista studni ma więcej niż %1 wierszy; projekt może mieć najwyżej %1 studzienek").arg(LimityProjektu::MaksStudni));
        try {
            wynik.Wiersze.append({linia, czytnik->Wiersz(komorki)});
        } catch (const TBladWiersza& b) {
            wynik.Odrzucone.append({linia, b.Powod});
        } catch (const EConvertError& e) {
            wynik.Odrzucone.append({linia, e.Message()});
        }
    }
    // A list with only rejected rows is still returned, together with its rejections.
    if (wynik.Wiersze.isEmpty() && wynik.Odrzucone.isEmpty())
        throw EListaStudni(QStringLiteral("Lista studni nie zawiera żadnej studzienki"));
    return wynik;
}

TListaStudni TImportListyStudni::CzytajPlik(const QString& ASciezka) {
    QFile f(ASciezka);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Nie można otworzyć pliku: ") + ASciezka);
    // Read as a stream: a file that is no list (a device, a huge binary) is refused at its first
    // line or at the size cap, never read whole.
    QByteArray dane;
    bool naglowekSprawdzony = false;
    for (;;) {
        // Reads in chunks of 64 KiB; the header check runs on the bytes gathered so far until it
        // finds a complete first line.
        const QByteArray porcja = f.read(64 * 1024);
        if (porcja.isEmpty()) break;
        dane += porcja;
        if (!naglowekSprawdzony) naglowekSprawdzony = SprawdzNaglowek(dane);
        // Past the cap, reading stops and Czytaj then refuses the size, so a huge file is read
        // only just beyond MaksRozmiar.
        if (dane.size() > TImportListyStudni::MaksRozmiar) break;
    }
    if (f.error() != QFileDevice::NoError) throw EInOutError(QStringLiteral("Nie można odczytać pliku: ") + ASciezka + QStringLiteral(": ") + f.errorString());
    return Czytaj(dane);
}

// Rows whose well fails move to Odrzucone, so afterwards Wiersze holds only rows with a well, in
// the same order as the returned wells. APostep gets the number of rows processed after each row,
// failed ones included. The stable sort puts the new rejections in line order and keeps the
// earlier order for equal lines.
std::vector<TOwned<TStudnia>> TImportListyStudni::Generuj(TListaStudni& ALista, const std::function<void(int Zrobione)>& APostep) {
    std::vector<TOwned<TStudnia>> studnie;
    QVector<TWierszListyStudni> dobre;
    // One connection for the whole list: a connection per query re-reads the catalogue's schema.
    TPartiaKatalogu partia(KatalogModelu());
    int zrobione = 0;
    for (const TWierszListyStudni& w : ALista.Wiersze) {
        try {
            studnie.push_back(GenerujStudnie(w.Parametry));
            dobre.append(w);
        } catch (const Exception& e) {
            ALista.Odrzucone.append({w.Linia, e.Message()});
        }
        if (APostep) APostep(++zrobione);
    }
    ALista.Wiersze = dobre;
    std::stable_sort(ALista.Odrzucone.begin(), ALista.Odrzucone.end(),
                     [](const TOdrzuconyWiersz& a, const TOdrzuconyWiersz& b) { return a.Linia < b.Linia; });
    return studnie;
}
