/*
 * Turns a project into one of three reports (wells, element list, detailed specification) held as
 * an abstract sheet of rows of text and number cells. That sheet is then rendered as CSV text, an
 * XML Spreadsheet workbook, or an XLSX file made with libxlsxwriter. The variant asked for shapes
 * the sheet: CSV gets trailing separators and blank rows, XLS gets a short column set, and only
 * XLSX gets total rows. Every file goes to disk through ZapisBezpieczny, and the text formats get
 * a byte order mark first. The element database export and the builders of file and sheet names
 * share the same writers.
 */
#include "Eksport/TEksport.h"

#include "Eksport/PoleCsv.h"

#include "Dane/TDane.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Platforma/Wyjatek.h"
#include "Platforma/ZapisBezpieczny.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// The XML Spreadsheet namespace; DoXLS writes every element and attribute in it with the ss
// prefix.
const QString NamespaceArkusza = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");

// Fixed decimals without group separators: 1234.5 with 2 places gives 1234.50, or 1234,50 in a
// comma locale, never 1 234,50.
QString FormatujLiczbe(const QLocale& ALocale, double AWartosc, int AMiejsca) {
    QLocale l(ALocale);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(AWartosc, 'f', AMiejsca);
}

// XML 1.0 can not carry most control characters even escaped; they are dropped.
QString TekstXML(const QString& ATekst) {
    QString w;
    w.reserve(ATekst.size());
    for (qsizetype i = 0; i < ATekst.size(); ++i) {
        const QChar c = ATekst.at(i);
        // A surrogate pair is kept whole. A lone surrogate, U+FFFE, U+FFFF and every control
        // except TAB, LF and CR are dropped.
        if (c.isHighSurrogate() && i + 1 < ATekst.size() && ATekst.at(i + 1).isLowSurrogate()) {
            w += c;
            w += ATekst.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        const bool dozwolony = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        if (dozwolony) w += c;
    }
    return w;
}

// The name of the first element of that type, or empty when the well has none.
QString NazwaElementuKinetyLubZwienczenia(const TStudnia* AStudnia, TTypElementu ATyp) {
    const TElement* e = AStudnia->Elementy()->DajPierwszyElement(TTypyElementow{ATyp});
    return e ? e->Nazwa() : QString();
}

}  // namespace

// The first crown of the listed kinds; the optimised view does not consider tzInny.
QString TEksport::NazwaZwienczenia(const TStudnia* AStudnia, bool AWidokOptymalizowany) {
    TTypyZwienczenia t{tzPokrywa, tzStozek, tzWlaz, tzWpust};
    if (!AWidokOptymalizowany) t.Dodaj(tzInny);
    const TElement* z = AStudnia->Elementy()->DajPierwszeZwienczenieTypu(t);
    return z ? z->Nazwa() : QString();
}

TEksport::TEksport(const TProjekt* AProjekt, bool AWidokOptymalizowany) : WidokOptymalizowany(AWidokOptymalizowany), FProjekt(AProjekt) {}

// Each format asks for its own variant, since the rows differ between them.
QString TEksport::DajCSV(TTypZestawienia TypZestawienia) const { return DoCSV(DajArkusz(TypZestawienia, wCSV)); }

QString TEksport::DajXLS(TTypZestawienia Zestawienie) const { return DoXLS(FProjekt->Nazwa(), DajArkusz(Zestawienie, wXLS)); }

QByteArray TEksport::DajXLSX(TTypZestawienia Zestawienie) const { return DoXLSX(FProjekt->Nazwa(), DajArkusz(Zestawienie, wXLSX)); }

QString TEksport::Daj(TTypZestawienia Zestawienie, TTypUnitEksport Format) const {
    switch (Format) {
        case teCSV: return DajCSV(Zestawienie);
        case teXLS: return DajXLS(Zestawienie);
        case teXLSX: break;  // no text: DajPlik
    }
    return QString();
}

QByteArray TEksport::DajPlik(TTypZestawienia Zestawienie, TTypUnitEksport Format) const {
    if (Format == teXLSX) return DajXLSX(Zestawienie);
    // The text formats get the UTF-8 byte order mark before their UTF-8 text.
    return QByteArray("\xEF\xBB\xBF") + Daj(Zestawienie, Format).toUtf8();
}

void TEksport::Zapisz(const QString& Sciezka, TTypZestawienia Zestawienie, TTypUnitEksport Format) const {
    ZapiszDane(Sciezka, DajPlik(Zestawienie, Format));
}

QString TEksport::Rozszerzenie(TTypUnitEksport Format) {
    switch (Format) {
        case teCSV: return QStringLiteral("csv");
        case teXLS: return QStringLiteral("xls");
        case teXLSX: return QStringLiteral("xlsx");
    }
    return QString();
}

// Drops forbidden characters and controls, strips apostrophes at both ends, keeps at most 31
// UTF-16 units, and falls back to Arkusz1 when nothing is left.
QString TEksport::NazwaArkusza(const QString& ANazwa) {
    static const QString zakazane = QStringLiteral("[]:*?/\\");
    QString w;
    for (const QChar c : TekstXML(ANazwa))
        if (!zakazane.contains(c) && c.unicode() >= 0x20) w += c;
    const auto bezApostrofow = [](QString& t) {
        while (t.startsWith(QLatin1Char('\''))) t.remove(0, 1);
        while (t.endsWith(QLatin1Char('\''))) t.chop(1);
    };
    bezApostrofow(w);
    // Spreadsheets count UTF-16 units; a character outside the basic plane is never cut in half.
    if (w.size() > 31) w.truncate(w.at(30).isHighSurrogate() ? 30 : 31);
    // Done again because the cut can leave an apostrophe at the new end.
    bezApostrofow(w);
    w = w.trimmed();
    return w.isEmpty() ? QStringLiteral("Arkusz1") : w;
}

// Every cell becomes text, even a number. DoXLSX uses the header mark for bold cells and as the
// row where sums start.
TEksport::TWiersz TEksport::Naglowek(const QStringList& Teksty) {
    TWiersz w;
    for (const QString& t : Teksty) w.Komorki.append(Tekst(t));
    w.Rodzaj = rwNaglowek;
    return w;
}

TEksport::TArkusz TEksport::DajArkusz(TTypZestawienia Zestawienie, TWariant Wariant) const {
    switch (Zestawienie) {
        case tzStudzienki:
            return DajStudzienki(Wariant);
        case tzZestawienieElementow:
            return DajZestawienieElementow(Wariant);
        case tzSzczegolowazSpecyfikacja:
            return DajSpecyfikacje(Wariant);
        // An unknown report gives an empty sheet.
        default:
            return {};
    }
}

// Razem goes in the first of AKolumny empty text cells, then each given cell replaces the one at
// its column. Every column in ASumy must be below AKolumny.
TEksport::TWiersz TEksport::WierszRazem(int AKolumny, const QList<QPair<int, TKomorka>>& ASumy) {
    TWiersz w;
    w.Rodzaj = rwRazem;
    for (int k = 0; k < AKolumny; ++k) w.Komorki.append(Tekst(k == 0 ? QStringLiteral("Razem") : QString()));
    for (const auto& [k, suma] : ASumy) w.Komorki[k] = suma;
    return w;
}

// One ten-column row per well; the optimised view uses the optimised prices.
TEksport::TArkusz TEksport::DajStudzienki(TWariant Wariant) const {
    TArkusz a{Naglowek({QStringLiteral("Lp."), QStringLiteral("Nazwa studzienki"), QStringLiteral("Wysokość"), QStringLiteral("Typ"),
                        QStringLiteral("Klasa"), QStringLiteral("Kineta"), QStringLiteral("Zwieńczenie"), QStringLiteral("Ilość"),
                        QStringLiteral("Cena 1 szt. netto"), QStringLiteral("Łączna cena netto")})};
    const TStudList* studnie = FProjekt->StudList();
    double sztuk = 0, suma = 0;
    for (int i = 0; i < studnie->Count(); ++i) {
        const TStudnia* s = studnie->Items(i);
        const double cena = WidokOptymalizowany ? s->DajOCene() : s->DajCene();
        TWiersz w;
        w.Komorki = {Liczba(i + 1, 0),
                     Tekst(s->Nazwa()),
                     Liczba(s->HStudniM(), 2, jMetry),
                     Tekst(s->TypStudniStr()),
                     Tekst(s->KlasaZwienczeniaStr()),
                     Tekst(NazwaElementuKinetyLubZwienczenia(s, elKineta)),
                     Tekst(NazwaZwienczenia(s, WidokOptymalizowany)),
                     Liczba(s->LiczbaSztuk(), 0),
                     Liczba(WidokOptymalizowany ? s->DajOCeneJedn() : s->DajCeneJedn(), 2, jZlote),
                     Liczba(cena, 2, jZlote)};
        // Only the CSV rows of this report end with an extra separator.
        w.SeparatorNaKoncu = Wariant == wCSV;
        a.append(w);
        sztuk += s->LiczbaSztuk();
        // Totals count copies and add each row's total price, not the unit price.
        suma += cena;
    }
    // The totals row is XLSX only: copies in column 7 (Ilość), the price in column 9.
    if (Wariant == wXLSX) a.append(WierszRazem(10, {{7, Suma(sztuk, jSztuki, 0)}, {9, Suma(suma)}}));
    return a;
}

TEksport::TArkusz TEksport::DajZestawienieElementow(TWariant Wariant) const {
    // The workbook of the Excel 2003 format keeps its short set of columns; the others give all.
    const bool krotki = Wariant == wXLS;
    TArkusz a;
    if (krotki)
        a.append(Naglowek({QStringLiteral("Lp."), QStringLiteral("SAP"), QStringLiteral("Nazwa elementu"), QStringLiteral("Ilość"),
                           QStringLiteral("Cena netto"), QStringLiteral("Rabat"), QStringLiteral("Cena netto po rabacie")}));
    else
        a.append(Naglowek({QStringLiteral("Lp."), QStringLiteral("SAP"), QStringLiteral("Nazwa elementu"), QStringLiteral("Cena jednostkowa"),
                           QStringLiteral("Ilość"), QStringLiteral("Cena zbiorcza"), QStringLiteral("Rabat"),
                           QStringLiteral("Cena jedn. po rabacie"), QStringLiteral("Cena zb. po rabacie")}));
    // The optimised view lists the project's optimised element list.
    const TElemList* lista = WidokOptymalizowany ? FProjekt->OZestawienie() : FProjekt->Zestawienie;
    double bezRabatu = 0, poRabacie = 0;
    for (int i = 0; i < lista->Count(); ++i) {
        const TElement* e = lista->Items(i);
        // The discount comes from the element's category and is shown to one decimal.
        const double upust = FProjekt->DajUpust(e->KategoriaUpustu());
        TWiersz w;
        if (krotki)
            w.Komorki = {Liczba(i + 1, 0),           Tekst(e->SAP()),  Tekst(e->Nazwa()),    Liczba(e->LSztuk(), 0),
                         Liczba(e->CenaJednostkowaBezUpustu(), 2), Liczba(upust, 1), Liczba(e->Cena(), 2)};
        else
            w.Komorki = {Liczba(i + 1, 0),
                         Tekst(e->SAP()),
                         Tekst(e->Nazwa()),
                         Liczba(e->CenaJednostkowaBezUpustu(), 2, jZlote),
                         Liczba(e->LSztuk(), 0),
                         Liczba(e->CenaBezUpustu(), 2, jZlote),
                         Liczba(upust, 1, jProcent),
                         Liczba(e->CenaJednostkowa(), 2, jZlote),
                         Liczba(e->Cena(), 2, jZlote)};
        a.append(w);
        bezRabatu += e->CenaBezUpustu();
        poRabacie += e->Cena();
    }
    // XLSX always gets the long column set, so column 5 is Cena zbiorcza and column 8 is Cena zb.
    // po rabacie.
    if (Wariant == wXLSX) a.append(WierszRazem(9, {{5, Suma(bezRabatu)}, {8, Suma(poRabacie)}}));
    return a;
}

// Builds one block per well: a header and a row with the well's data, then an element header and
// one row for each of its elements and extras (the optimised lists in the optimised view). An XLSX
// total row and a separating row close the block. Lp. repeats the well's number on each element
// row.
TEksport::TArkusz TEksport::DajSpecyfikacje(TWariant Wariant) const {
    TArkusz a;
    const TStudList* studnie = FProjekt->StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        const TStudnia* s = studnie->Items(i);
        a.append(Naglowek({QStringLiteral("Nazwa studzienki:"), QStringLiteral("Typ studzienki:"), QStringLiteral("Wysokość studzienki:"),
                           Wariant != wCSV ? QStringLiteral("Typ/Klasa zwieńczenia:") : QStringLiteral("Typ/Klasa zwienczenia:")}));
        a.append({{Tekst(s->Nazwa()), Tekst(s->TypStudniStr()), Liczba(s->HStudniM(), 2, jMetry), Tekst(s->KlasaZwienczeniaStr())}});
        // CSV gets an empty line between the well's row and the element header.
        if (Wariant == wCSV) a.append(TWiersz{});
        a.append(Naglowek({QStringLiteral("Lp."), QStringLiteral("SAP"), QStringLiteral("Nazwa"), QStringLiteral("HMin"), QStringLiteral("HMax"),
                           QStringLiteral("Cena netto"), QStringLiteral("Rabat"), QStringLiteral("Cena netto po rabacie")}));
        double bezRabatu = 0, poRabacie = 0;
        for (const TElemList* lista : WidokOptymalizowany ? std::array{s->OElementy(), s->ODodatki()} : std::array{s->Elementy(), s->Dodatki()}) {
            for (int j = 0; j < lista->Count(); ++j) {
                const TElement* e = lista->Items(j);
                a.append({{Liczba(i + 1, 0), Tekst(e->SAP()), Tekst(e->Nazwa()), Liczba(e->DajHMin(), 0, jMilimetry),
                           Liczba(e->DajHMax(), 0, jMilimetry), Liczba(e->CenaBezUpustu(), 2, jZlote),
                           Liczba(FProjekt->DajUpust(e->KategoriaUpustu()), 1, jProcent), Liczba(e->Cena(), 2, jZlote)}});
                bezRabatu += e->CenaBezUpustu();
                poRabacie += e->Cena();
            }
        }
        if (Wariant == wXLSX) a.append(WierszRazem(8, {{5, Suma(bezRabatu)}, {7, Suma(poRabacie)}}));
        // The separating row is empty in CSV; in the workbooks it holds one empty text cell, which
        // DoXLSX leaves out.
        a.append(Wariant != wCSV ? TWiersz{{Tekst(QString())}} : TWiersz{});
    }
    return a;
}

// A cell with Miejsca < 0 is text and goes through PoleCsv, which gets the first character of
// SEPARATOR. Numbers use the user's locale. Every row ends with CR LF.
QString TEksport::DoCSV(const TArkusz& Arkusz) const {
    const QLocale l;
    QString w;
    for (const TWiersz& wiersz : Arkusz) {
        QStringList pola;
        for (const TKomorka& k : wiersz.Komorki) pola.append(k.Miejsca < 0 ? PoleCsv(k.Tekst, SEPARATOR.front()) : FormatujLiczbe(l, k.Liczba, k.Miejsca));
        w += pola.join(SEPARATOR);
        if (wiersz.SeparatorNaKoncu) w += SEPARATOR;
        w += QStringLiteral("\r\n");
    }
    return w;
}

QString TEksport::DoXLS(const QString& NazwaArkusza, const TArkusz& Arkusz) {
    // The C locale, so numbers carry a dot as the decimal point whatever the user's language.
    const QLocale l = QLocale::c();
    QString w = QStringLiteral("<?xml version=\"1.0\"?>");
    QXmlStreamWriter x(&w);
    x.setAutoFormatting(false);
    x.writeNamespace(NamespaceArkusza, QStringLiteral("ss"));
    x.writeStartElement(NamespaceArkusza, QStringLiteral("Workbook"));
    x.writeStartElement(NamespaceArkusza, QStringLiteral("Worksheet"));
    // Sheet names get the same cleaning as in XLSX.
    x.writeAttribute(NamespaceArkusza, QStringLiteral("Name"), TEksport::NazwaArkusza(NazwaArkusza));
    x.writeStartElement(NamespaceArkusza, QStringLiteral("Table"));
    x.writeCharacters(QString());  // "<ss:Table></ss:Table>" rather than "<ss:Table/>" when empty
    for (const TWiersz& wiersz : Arkusz) {
        x.writeStartElement(NamespaceArkusza, QStringLiteral("Row"));
        for (const TKomorka& k : wiersz.Komorki) {
            x.writeStartElement(NamespaceArkusza, QStringLiteral("Cell"));
            x.writeStartElement(NamespaceArkusza, QStringLiteral("Data"));
            x.writeAttribute(NamespaceArkusza, QStringLiteral("Type"), k.Miejsca < 0 ? QStringLiteral("String") : QStringLiteral("Number"));
            // Text has controls removed because XML can not carry them; the writer escapes the
            // rest.
            x.writeCharacters(k.Miejsca < 0 ? TekstXML(k.Tekst) : FormatujLiczbe(l, k.Liczba, k.Miejsca));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    // Not writeEndDocument: it ends the text with a line break.
    for (int i = 0; i < 3; ++i) x.writeEndElement();
    return w;
}

namespace {

// Column letters of a cell reference: A ... Z, AA ...
QString Kolumna(int AKolumna) {
    QString w;
    // Bijective base 26 from a zero-based column. For 26, k = 27 gives A, then k = 1 gives another
    // A, so the result is AA; 27 gives AB, 25 gives Z.
    for (int k = AKolumna + 1; k > 0; k = (k - 1) / 26) w.prepend(QChar(u'A' + (k - 1) % 26));
    return w;
}

// Owns a workbook until it is closed; a workbook abandoned on an error is closed too so that its
// temporary files go.
struct TSkoroszyt {
    lxw_workbook* W = nullptr;
    ~TSkoroszyt() {
        if (W) workbook_close(W);
    }
};

}  // namespace

double TEksport::Zaokraglona(const TKomorka& K) {
    // A spreadsheet shows the stored number whole: a height of 1.959999999999994 m is 1.96 m.
    // Lengths to the millimetre, money to the grosz; counts and percentages as they are.
    int miejsca = -1;
    switch (K.Jednostka) {
        case jMetry: miejsca = 3; break;
        case jMilimetry: miejsca = 0; break;
        case jZlote: miejsca = 2; break;
        case jSztuki:
        case jProcent: break;
    }
    if (miejsca < 0 || !std::isfinite(K.Liczba)) return K.Liczba;
    const double p = std::pow(10.0, miejsca);
    // Example: 1.959999999999994 m × 1000 = 1959.999…, rounded to 1960, then / 1000 = 1.96.
    return std::round(K.Liczba * p) / p;
}

// Writes header rows bold with a bottom border and total rows bold with a top border. Sums become
// SUM formulas over the rows since the last header. Column widths follow the longest text, and the
// top row is frozen when it is a header. The workbook is then closed, and the finished file is
// read back as bytes.
QByteArray TEksport::DoXLSX(const QString& NazwaArkusza, const TArkusz& Arkusz) {
    const auto blad = [](const QString& AOpis) { return EInOutError(QStringLiteral("Nie można utworzyć arkusza XLSX: ") + AOpis); };
    // The library writes to a named file only; it is made in a private folder and read back, and the
    // caller puts it in place with the safe write.
    QTemporaryDir folder;
    if (!folder.isValid()) throw blad(folder.errorString());
    const QString sciezka = folder.filePath(QStringLiteral("arkusz.xlsx"));
    QByteArray tmp = QFile::encodeName(folder.path());
    lxw_workbook_options opcje{};
    // The library's own temporary files go to the same private folder and are removed with it;
    // opcje points into tmp, which outlives the workbook.
    opcje.tmpdir = tmp.data();
    // Declared after folder and tmp. Its destructor therefore closes an abandoned workbook while
    // the folder and the path still exist.
    TSkoroszyt s;
    s.W = workbook_new_opt(QFile::encodeName(sciezka).constData(), &opcje);
    if (!s.W) throw blad(QStringLiteral("brak pamięci"));

    lxw_format* naglowek = workbook_add_format(s.W);
    format_set_bold(naglowek);
    format_set_bottom(naglowek, LXW_BORDER_THIN);
    // Format codes are the same in every language; a spreadsheet shows them with the separators
    // of its own (in Polish: "1 234,50 zł").
    const auto formatLiczby = [&](TJednostka J, int Miejsca, bool Pogrubiony) {
        lxw_format* f = workbook_add_format(s.W);
        // zera is 0.00 for 2 places and 0 for none. So jSztuki with 0 places gives #,##0, and
        // jMetry with 2 gives 0.00 followed by m.
        const QString zera = Miejsca > 0 ? QStringLiteral("0.") + QString(Miejsca, QLatin1Char('0')) : QStringLiteral("0");
        QString kod;
        switch (J) {
            case jZlote: kod = QStringLiteral("#,##0.00\\ \"zł\""); break;
            case jMetry: kod = zera + QStringLiteral("\\ \"m\""); break;
            case jMilimetry: kod = QStringLiteral("#,##0\\ \"mm\""); break;
            case jProcent: kod = zera + QStringLiteral("\\ \"%\""); break;
            case jSztuki: kod = QStringLiteral("#,##") + zera; break;
        }
        format_set_num_format(f, kod.toUtf8().constData());
        if (Pogrubiony) {
            format_set_bold(f);
            format_set_top(f, LXW_BORDER_THIN);
        }
        return f;
    };
    // A format is made on first use and shared by equal cells. Places are part of the key, so the
    // same unit with other places gets its own format.
    std::map<std::tuple<int, int, bool>, lxw_format*> formaty;
    const auto format = [&](const TKomorka& K, bool Pogrubiony) {
        lxw_format*& f = formaty[{K.Jednostka, K.Miejsca, Pogrubiony}];
        if (!f) f = formatLiczby(K.Jednostka, K.Miejsca, Pogrubiony);
        return f;
    };
    lxw_format* razem = workbook_add_format(s.W);
    format_set_bold(razem);
    format_set_top(razem, LXW_BORDER_THIN);

    lxw_worksheet* a = workbook_add_worksheet(s.W, TEksport::NazwaArkusza(NazwaArkusza).toUtf8().constData());
    if (!a) throw blad(QStringLiteral("niepoprawna nazwa arkusza"));
    QList<int> szerokosci;
    int poczatekDanych = 0;
    // poczatekDanych is the row after the latest header, so each specification block sums only its
    // own elements.
    for (int r = 0; r < Arkusz.size(); ++r) {
        const TWiersz& w = Arkusz[r];
        if (w.Rodzaj == rwNaglowek) poczatekDanych = r + 1;
        for (int k = 0; k < w.Komorki.size(); ++k) {
            const TKomorka& c = w.Komorki[k];
            const auto wiersz = static_cast<lxw_row_t>(r);
            const auto kol = static_cast<lxw_col_t>(k);
            lxw_error e = LXW_NO_ERROR;
            int szer = 0;
            if (c.Miejsca < 0) {
                // Empty text is left out. In a total row it becomes a blank cell in the total
                // format, so the top border runs across the whole row.
                if (c.Tekst.isEmpty()) {
                    if (w.Rodzaj == rwRazem) e = worksheet_write_blank(a, wiersz, kol, razem);
                    continue;
                }
                // The longest text a cell holds is 32767 characters; a line break in a cell is a
                // line feed.
                // A text cell is never evaluated: the name stays exactly as the project has it.
                QString t = TekstXML(c.Tekst).left(32767);
                // CR LF is replaced first and a lone CR second, so a CR LF pair becomes one line
                // feed, not two.
                t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                e = worksheet_write_string(a, wiersz, kol, t.toUtf8().constData(),
                                           w.Rodzaj == rwNaglowek ? naglowek : (w.Rodzaj == rwRazem ? razem : nullptr));
                szer = static_cast<int>(t.size());
            } else if (c.Suma && r > poczatekDanych) {
                const QString formula = QStringLiteral("=SUM(%1%2:%1%3)").arg(Kolumna(k)).arg(poczatekDanych + 1).arg(r);
                e = worksheet_write_formula_num(a, wiersz, kol, formula.toUtf8().constData(), format(c, true), Zaokraglona(c));
                szer = 14;
            } else {
                // Otherwise a plain rounded number; a sum with no data above it is still bold in a
                // total row.
                e = worksheet_write_number(a, wiersz, kol, Zaokraglona(c), format(c, w.Rodzaj == rwRazem));
                szer = 14;
            }
            // Any library error ends the export, and TSkoroszyt then closes the workbook.
            if (e != LXW_NO_ERROR) throw blad(QString::fromUtf8(lxw_strerror(e)));
            if (szerokosci.size() <= k) szerokosci.resize(k + 1);
            szerokosci[k] = std::max(szerokosci[k], szer);
        }
    }
    for (int k = 0; k < szerokosci.size(); ++k)
        worksheet_set_column(a, static_cast<lxw_col_t>(k), static_cast<lxw_col_t>(k), std::clamp(szerokosci[k] + 2, 6, 60), nullptr);
    if (!Arkusz.isEmpty() && Arkusz.first().Rodzaj == rwNaglowek) worksheet_freeze_panes(a, 1, 0);

    // Taken out of the guard before closing, so the destructor does not close it a second time.
    lxw_workbook* w = s.W;
    s.W = nullptr;
    const lxw_error e = workbook_close(w);
    if (e != LXW_NO_ERROR) throw blad(QString::fromUtf8(lxw_strerror(e)));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) throw blad(plik.errorString());
    // folder is removed when the function returns, after the bytes are read.
    return plik.readAll();
}

QString TEksport::DajXMLZListy(const QList<QStringList>& Tabela) {
    TArkusz a;
    // Every row, the first as well, goes in as a header row of text cells.
    for (const QStringList& wiersz : Tabela) a.append(Naglowek(wiersz));
    return DoXLS(QStringLiteral("Baza Sarvo"), a);
}

void TEksport::SaveToFile(const QString& Sciezka, const QString& Lancuch) {
    ZapiszDane(Sciezka, QByteArray("\xEF\xBB\xBF") + Lancuch.toUtf8());
}

void TEksport::ZapiszDane(const QString& Sciezka, const QByteArray& dane) {
    const auto blad = [&](const QString& AOpis) {
        return EInOutError(QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(Sciezka), AOpis));
    };
    // A folder is refused before ZapisBezpieczny is called.
    if (QFileInfo(Sciezka).isDir()) throw blad(QStringLiteral("to jest folder"));
    // A failed export never leaves half a file, or none, in place of an earlier one.
    const QString opis = ZapisBezpieczny::Zapisz(Sciezka, dane);
    if (!opis.isEmpty()) throw blad(opis);
}

QString TEksport::DajNazwePlikuBazy(const QDate& DataBazy, TTypUnitEksport Format) {
    // Short date formats such as M/d/yy would otherwise turn the name into a path.
    return QStringLiteral("BazaSarvo.") + NazwaPliku(QLocale().toString(DataBazy, QLocale::ShortFormat)) + QLatin1Char('.') + Rozszerzenie(Format);
}

// Each character that is forbidden in file names, and each control, becomes a hyphen, one for one:
// a:b becomes a-b.
QString TEksport::NazwaPliku(const QString& ATekst) {
    QString w = ATekst;
    for (QChar& c : w)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = QLatin1Char('-');
    return w;
}

QString TEksport::NazwaPlikuProjektu(const QString& AProjekt, const QString& ACo, const QString& ARozszerzenie) {
    const QString projekt = AProjekt.trimmed();
    // A blank project name gives just ACo: Osiedle, Zestawienie and csv give Osiedle -
    // Zestawienie.csv.
    return NazwaPliku((projekt.isEmpty() ? QString() : projekt + QStringLiteral(" - ")) + ACo) + QLatin1Char('.') + ARozszerzenie;
}

void TEksport::EksportujBaze(TDane& Dane, const QString& Sciezka) {
    const QList<QStringList> tabela = Dane.DajListeElementowDoEksportu();
    // Any other extension, in any case, gets the XML Spreadsheet text with the byte order mark.
    if (QFileInfo(Sciezka).suffix().compare(Rozszerzenie(teXLSX), Qt::CaseInsensitive) != 0) {
        SaveToFile(Sciezka, DajXMLZListy(tabela));
        return;
    }
    // The heights and the price as numbers; the rest (indices, SAP and EAN numbers too) as text.
    const QStringList naglowek = tabela.value(0);
    // Columns are found by their header names. A missing name maps to -1, which no column index
    // matches.
    const QHash<int, TJednostka> liczby{{static_cast<int>(naglowek.indexOf(QStringLiteral("H Min"))), jMilimetry},
                                        {static_cast<int>(naglowek.indexOf(QStringLiteral("H Max"))), jMilimetry},
                                        {static_cast<int>(naglowek.indexOf(QStringLiteral("Cena"))), jZlote}};
    TArkusz a;
    for (const QStringList& wiersz : tabela) {
        // The first row is the header, kept as text.
        if (a.isEmpty()) {
            a.append(Naglowek(wiersz));
            continue;
        }
        TWiersz w;
        for (int k = 0; k < wiersz.size(); ++k) {
            bool ok = false;
            // Numbers are read in the C locale; a value that does not parse, such as an empty
            // price, stays text.
            const double x = liczby.contains(k) ? QLocale::c().toDouble(wiersz[k], &ok) : 0;
            // Prices get 2 places, heights none.
            w.Komorki.append(ok ? Liczba(x, liczby[k] == jZlote ? 2 : 0, liczby[k]) : Tekst(wiersz[k]));
        }
        a.append(w);
    }
    ZapiszDane(Sciezka, DoXLSX(QStringLiteral("Baza Sarvo"), a));
}
