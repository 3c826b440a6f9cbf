/*
 * Turns TDaneRaportu into a flat list of bands (FPasma), lays them out on A4 pages and paints
 * those pages on a paged device or into a PDF. The constructor builds every band at once through
 * Zbuduj, which picks the sections by report type; each Dodaj… helper appends bands whose cells
 * are placed in millimetres across the printable width FSzerokosc. Layout is incremental:
 * UlozDalej places bands page by page, keeps its progress in FStrony, FNastepne and FY, and sets
 * FUlozony once every band is placed. RysujStrone paints a laid-out page through a TMalarzRaportu
 * made on first use, and Rysuj finishes the layout first so that page numbers can show the total.
 */
#include "Raporty/TRenderRaportu.h"

#include "Raporty/TMalarzRaportu.h"

#include "Platforma/Wyjatek.h"

#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QDir>
#include <QHash>
#include "Platforma/ZapisBezpieczny.h"
#include <QTextDocument>

#include <cmath>

namespace {

// Every report font is DejaVu Sans at the given point size; bold and italic are always set
// explicitly and are off by default.
QFont Czcionka(double APunkty, bool APogrubiona = false, bool AKursywa = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(APunkty);
    f.setBold(APogrubiona);
    f.setItalic(AKursywa);
    return f;
}

// Built once and reused for body text; the 8 pt bold font below serves column titles.
const QFont& Zwykla() {
    static const QFont f = Czcionka(8);
    return f;
}
const QFont& Gruba() {
    static const QFont f = Czcionka(8, true);
    return f;
}

// Escapes markup and turns each line end into <br>. CRLF is replaced first so that it gives one
// break, not two.
QString Html(const QString& ATekst) { return ATekst.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>")); }
// The text is escaped before it is wrapped in bold tags, so it shows exactly as written.
QString B(const QString& ATekst) { return QStringLiteral("<b>") + Html(ATekst) + QStringLiteral("</b>"); }

// A value and its unit never part at a line end: joined by a no-break space.
QString ZJednostka(const QString& AWartosc, const QString& AJednostka) { return AWartosc + QChar(0x00A0) + AJednostka; }
QString Zl(const QString& AKwota) { return ZJednostka(AKwota, QStringLiteral("zł")); }

// A well whose pipes are not all provided for: its price leaves a part out.
QString Niepelna(const TRekordRaportu& AStudnia) { return AStudnia[QStringLiteral("CenaNiepelna")].isEmpty() ? QString() : QStringLiteral(" *"); }

// Fixed text for the left cell of the title band, stored as UTF-8 and read with fromUtf8.
constexpr const char* KontaktProducenta =
    "ZAMB SARVO\nSystemy studzienek kanalizacyjnych z tworzyw sztucznych\nDział Techniczno-Handlowy";

// One order-form section: the record set it prints, its heading, its picture file in the pictures
// folder and the group title shown over the element's columns.
struct TSekcjaFormularza {
    const char* Zbior;
    const char* Naglowek;
    const char* Obrazek;
    const char* Grupa;
};

// Sections are printed in this order; two sections may share a group title.
constexpr TSekcjaFormularza SekcjeFormularzy[] = {
    {"Formularze Rury R600", "Zamówienie / Zapytanie o kinetę monolit z rurą trzonową Rivol 600", "ZAMB_KR600-RK.wmf",
     "Kineta R600 z dowolną rurą trzonową"},
    {"Formularze Rury R425", "Zamówienie / Zapytanie o kinetę monolit z rurą trzonową Rivol 425", "ZAMB_KR425-RK.wmf",
     "Kineta R425 z dowolną rurą trzonową"},
    {"Formularze Krocce R600", "Zamówienie / zapytanie o kinetę Rivol 600 z dodatkowymi króćcami", "ZAMB_R600-SW_QT-KR.wmf",
     "Kineta R600 z dodatkowymi króćcami"},
    {"Formularze Krocce R425", "Zamówienie / zapytanie o kinetę Rivol 425 z dodatkowymi króćcami", "ZAMB_R425-SW_QT-KR.wmf",
     "Kineta R425 z dodatkowymi króćcami"},
    {"Formularze Krocce J400", "Zamówienie / zapytanie o kinetę Jorva 400 z dodatkowymi króćcami", "ZAMB_R400-SW_QT-KR.wmf",
     "Kineta Jorva 400 z dodatkowymi króćcami"},
    {"Formularze Rozprezne R1000NG", "Zamówienie / zapytanie o kinetę rozprężną Rivol 1000NG", "ZAMB_RIVOL1000-ROZPR-01.wmf",
     "Kineta rozprężna"},
    {"Formularze Rozprezne R600", "Zamówienie / zapytanie o kinetę rozprężną Rivol 600", "ZAMB_StudniaRivol600rozpr.wmf",
     "Kineta rozprężna"},
};

// Columns of an order-form element: group title (or none), column title, field, width share.
struct TKolumnaFormularza {
    // Left empty for a column that stands alone on the upper title line.
    QString Grupa;
    QString Tytul;
    // Key of the record field shown in the column.
    QString Pole;
    // Relative width; it becomes millimetres in proportion to the sum of all shares.
    double Udzial;
};

// The column set is chosen by the prefix of the record set's name: pipe forms, spigot forms, and
// any other name gets the pressure and gravity pipe columns. Only the R425 pipe forms read the
// element's number from Indeks instead of SAP, and the base element's number from IndeksBaz.
QList<TKolumnaFormularza> KolumnyFormularza(const QString& AZbior, const QString& AGrupa) {
    const bool r425 = AZbior == QLatin1String("Formularze Rury R425");
    const QString id = r425 ? QStringLiteral("Indeks") : QStringLiteral("SAP");
    if (AZbior.startsWith(QLatin1String("Formularze Rury")))
        return {{{}, QStringLiteral("Lp."), QStringLiteral("Lp."), 1},
                {AGrupa, id, id, 2},
                {AGrupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 5},
                {QStringLiteral("Kineta bazowa"), id, id + QStringLiteral("Baz"), 2},
                {QStringLiteral("Kineta bazowa"), QStringLiteral("Nazwa"), QStringLiteral("NazwaBaz"), 5},
                {{}, QStringLiteral("Długość"), QStringLiteral("Dlugosc"), 2},
                {{}, QStringLiteral("Ilość sztuk"), QStringLiteral("Ilosc"), 1.6}};
    if (AZbior.startsWith(QLatin1String("Formularze Krocce")))
        return {{{}, QStringLiteral("Lp."), QStringLiteral("Lp."), 1},
                {AGrupa, QStringLiteral("SAP"), QStringLiteral("SAP"), 2},
                {AGrupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 5},
                {QStringLiteral("Kineta bazowa"), QStringLiteral("SAP"), QStringLiteral("SAPBaz"), 2},
                {QStringLiteral("Kineta bazowa"), QStringLiteral("Nazwa"), QStringLiteral("NazwaBaz"), 5},
                {QStringLiteral("Króćce"), QStringLiteral("1"), QStringLiteral("Krociec1"), 1.5},
                {QStringLiteral("Króćce"), QStringLiteral("2"), QStringLiteral("Krociec2"), 1.5},
                {{}, QStringLiteral("Ilość sztuk"), QStringLiteral("Ilosc"), 1.6}};
    return {{{}, QStringLiteral("Lp."), QStringLiteral("Lp."), 1},
            {AGrupa, QStringLiteral("SAP"), QStringLiteral("SAP"), 2},
            {AGrupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 4},
            {QStringLiteral("Rurociąg tłoczny"), QStringLiteral("średnica"), QStringLiteral("RurTloczSrednica"), 1.6},
            {QStringLiteral("Rurociąg tłoczny"), QStringLiteral("materiał"), QStringLiteral("RurTloczMaterial"), 1.6},
            {QStringLiteral("Rurociąg tłoczny"), QStringLiteral("kąt α"), QStringLiteral("RurTloczKat"), 1.2},
            {QStringLiteral("Rurociąg grawitacyjny"), QStringLiteral("średnica"), QStringLiteral("RurGrawSrednica"), 1.6},
            {QStringLiteral("Rurociąg grawitacyjny"), QStringLiteral("materiał"), QStringLiteral("RurGrawMaterial"), 1.6},
            {QStringLiteral("Rurociąg grawitacyjny"), QStringLiteral("kąt β"), QStringLiteral("RurGrawKat"), 1.2},
            {{}, QStringLiteral("Ilość sztuk"), QStringLiteral("Ilosc"), 1.6}};
}

// Quantities, heights and money read better aligned right, titles over them as well.
bool KolumnaLiczb(const QString& ATytul) {
    // A title matches if it is one of these exactly, or if it contains "ena", which catches every
    // price column.
    static const QStringList liczby{QStringLiteral("Wysokość"), QStringLiteral("Ilość"), QStringLiteral("HMin"), QStringLiteral("HMax"),
                                    QStringLiteral("Rabat"), QStringLiteral("Długość"), QStringLiteral("Ilość sztuk")};
    return liczby.contains(ATytul) || ATytul.contains(QStringLiteral("ena"));
}

}  // namespace

// 190 and 277 mm are A4's 210 and 297 mm less the two 10 mm margins set in Uklad.
TRenderRaportu::TRenderRaportu(TDaneRaportu ADane, QString AFolderObrazkow)
    : FDane(std::move(ADane)), FFolderObrazkow(std::move(AFolderObrazkow)) {
    FSzerokosc = DajOpisRaportu(FDane.Typ).Poziomo ? 277 : 190;
    Zbuduj();
}

// Every report is A4 with 10 mm margins; only the orientation depends on the report type.
QPageLayout TRenderRaportu::Uklad() const {
    return QPageLayout(QPageSize(QPageSize::A4), DajOpisRaportu(FDane.Typ).Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

void TRenderRaportu::DodajTekst(const QString& ATekst, const QFont& ACzcionka, double AOdstep) {
    // A long text breaks into one band per paragraph, so it can run on over a page end.
    const QStringList akapity = QString(ATekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < akapity.size(); ++i) {
        TPasmo a;
        a.Komorki << TKomorka{0, FSzerokosc, akapity[i], ACzcionka};
        if (i + 1 == akapity.size()) a.Odstep = AOdstep;
        FPasma << a;
    }
}

void TRenderRaportu::DodajTytul() {
    // Without the header flag the report starts straight with whatever comes next.
    if (!FDane.Naglowek) return;
    TPasmo p;
    // The contact text takes the left 60% of the width and the name in 20 pt bold the right 40%,
    // with a rule under both.
    p.Komorki << TKomorka{0, FSzerokosc * 0.6, QString::fromUtf8(KontaktProducenta), Czcionka(8)};
    p.Komorki << TKomorka{FSzerokosc * 0.6, FSzerokosc * 0.4, QStringLiteral("ZAMB SARVO"), Czcionka(20, true),
                          Qt::AlignRight | Qt::AlignVCenter};
    p.LiniaPod = true;
    p.Odstep = 3;
    FPasma << p;
}

void TRenderRaportu::DodajBlokProjektu() {
    const TRekordRaportu& d = FDane.DaneProjektu;
    TPasmo p;
    // Both cells of this band are HTML (their last field is true), so every value goes through
    // Html or B.
    QString lewa = QStringLiteral("Nazwa projektu : ") + B(d[QStringLiteral("Nazwa projektu")]);
    if (!d[QStringLiteral("Nazwa Pliku")].isEmpty()) lewa += QStringLiteral(", (") + Html(d[QStringLiteral("Nazwa Pliku")]) + QStringLiteral(")");
    // Labels and amounts in columns of their own: a long label breaks, an amount stays whole.
    QString prawa = QStringLiteral("<table align=\"right\" cellspacing=\"0\" cellpadding=\"0\">");
    // Four label and field pairs, one table row each, read from the project record.
    for (const auto& [etykieta, pole] : {std::pair{"Cena katalogowa:", "CenaKat"}, std::pair{"Cena katalogowa z rabatem:", "CenaKatRabat"},
                                         std::pair{"Cena katalogowa po optymalizacji:", "OCenaKat"},
                                         std::pair{"Cena katalogowa po optymalizacji z rabatem:", "OCenaKatRabat"}})
        prawa += QStringLiteral("<tr><td align=\"right\">") + Html(QString::fromUtf8(etykieta)) +
                 QStringLiteral("</td><td align=\"right\" nowrap>&nbsp;") + B(Zl(d[QString::fromUtf8(pole)])) +
                 QStringLiteral("</td></tr>");
    prawa += QStringLiteral("</table>");
    p.Komorki << TKomorka{0, FSzerokosc * 0.5, lewa, Zwykla(), Qt::AlignLeft | Qt::AlignTop, true};
    p.Komorki << TKomorka{FSzerokosc * 0.5, FSzerokosc * 0.5, prawa, Zwykla(), Qt::AlignRight | Qt::AlignTop, true};
    p.Odstep = 2;
    FPasma << p;
    // Adds a title band followed by italic text, with the text's last paragraph kept 2 mm clear of
    // what follows.
    const auto blok = [this](const QString& ATytul, const QString& ATresc) {
        TPasmo t;
        t.Komorki << TKomorka{0, FSzerokosc, ATytul, Zwykla()};
        FPasma << t;
        DodajTekst(ATresc, Czcionka(8, false, true), 2);
    };
    if (FDane.OpisProjektu) blok(QStringLiteral("Opis projektu : "), d[QStringLiteral("Opis")]);
    if (FDane.DaneInwestora) blok(QStringLiteral("Dane inwestora :"), d[QStringLiteral("Dane Inwestora")]);
}

void TRenderRaportu::DodajStopkeProjektu(bool AInfoOCenniku) {
    const TRekordRaportu& d = FDane.DaneProjektu;
    TPasmo p;
    p.Odstep = 4;
    // The left cell appears only when the designer is to be shown; the right cell always carries
    // today's date in the locale's short format.
    if (FDane.SporzadzilWidoczne)
        p.Komorki << TKomorka{0, FSzerokosc * 0.5, QStringLiteral("Zestawienie sporządził : ") + Html(d[QStringLiteral("Dane Projektanta")]),
                              Zwykla(), Qt::AlignLeft | Qt::AlignTop, true};
    QString prawa;
    if (FDane.MiejscowoscWidoczna) prawa = QStringLiteral("Miejscowość: ") + B(d[QStringLiteral("Miejscowość")]) + QStringLiteral("<br>");
    prawa += QStringLiteral("Data: ") + B(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    p.Komorki << TKomorka{FSzerokosc * 0.5, FSzerokosc * 0.5, prawa, Zwykla(), Qt::AlignRight | Qt::AlignTop, true};
    FPasma << p;
    // The cutting optimisation block appears only when its text is not empty.
    if (const QString o = d[QStringLiteral("Optymalizacja")]; !o.isEmpty()) {
        TPasmo t;
        t.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Optymalizacja cięcia : "), Zwykla()};
        FPasma << t;
        DodajTekst(o, Czcionka(8), 2);
    }
    if (FDane.Uwagi) {
        TPasmo t;
        t.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Uwagi : "), Zwykla()};
        FPasma << t;
        DodajTekst(d[QStringLiteral("Uwagi")], Czcionka(8, false, true), 2);
        // The price-list note follows the remarks only when the caller asks for it and only when
        // the remarks are shown.
        if (AInfoOCenniku) DodajTekst(d[QStringLiteral("Info O Cenniku")], Czcionka(7));
    }
}

// The heading is kept with the next band, so it never ends a page alone. Its index is returned so
// that table bands can have it repeated on later pages.
int TRenderRaportu::DodajNaglowek(const QString& ATekst) {
    TPasmo n;
    n.Komorki << TKomorka{0, FSzerokosc, ATekst, Czcionka(11, true)};
    n.ZNastepnym = true;
    n.Odstep = 1;
    FPasma << n;
    return static_cast<int>(FPasma.size()) - 1;
}

// Cells sit side by side from x = 0 in the given widths. A missing value gives an empty cell, and
// columns with numeric titles are aligned right.
void TRenderRaportu::DodajWiersz(const QList<QPair<QString, double>>& AKolumny, const QStringList& AWartosci, const QFont& ACzcionka,
                                 bool ATytuly, int ANaglowek, int ATytulyTabeli) {
    TPasmo p;
    double x = 0;
    for (int i = 0; i < AKolumny.size(); ++i) {
        const double szer = AKolumny[i].second;
        const bool wPrawo = KolumnaLiczb(AKolumny[i].first);
        p.Komorki << TKomorka{x, szer, AWartosci.value(i), ACzcionka, (wPrawo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop};
        x += szer;
    }
    // A title row gets the grey background and stays with the row after it.
    p.TloNaglowka = ATytuly;
    p.ZNastepnym = ATytuly;
    p.Naglowek = ANaglowek;
    // A title row points to itself (its index is the list's size before it is appended), which
    // UlozDalej skips. Data rows point to their table's title row so it is repeated on a new page.
    p.Tytuly = ATytuly ? static_cast<int>(FPasma.size()) : ATytulyTabeli;
    FPasma << p;
}

void TRenderRaportu::DodajTabele(const QString& ANaglowek, const QList<QPair<QString, double>>& AKolumny,
                                 const QList<QStringList>& AWiersze, const QString& ASuma) {
    const int naglowek = DodajNaglowek(ANaglowek);
    QStringList tytuly;
    for (const auto& k : AKolumny) tytuly << k.first;
    // The index the title row is about to get.
    const int t = static_cast<int>(FPasma.size());
    DodajWiersz(AKolumny, tytuly, Gruba(), true, naglowek, -1);
    for (const QStringList& w : AWiersze) DodajWiersz(AKolumny, w, Zwykla(), false, naglowek, t);
    // A null ASuma adds no total band.
    if (!ASuma.isNull()) {
        TPasmo s;
        s.Komorki << TKomorka{0, FSzerokosc, ASuma, Czcionka(9, true), Qt::AlignRight | Qt::AlignTop};
        s.Odstep = 4;
        FPasma << s;
    }
}

// For each well: a framed band of five title and value cells, the element table's title row, one
// row per element, the well's total and, when it is set, the Wypor note. Every band carries the
// section heading so it can be repeated on a new page, and element rows also carry their title
// row.
void TRenderRaportu::ZbudujSpecyfikacje(const TZbiorRaportu& AZbior) {
    const int naglowek = DodajNaglowek(QStringLiteral("Specyfikacja studzienek"));
    // The widths add up to 277 mm, the landscape printable width.
    const QList<QPair<QString, double>> kolumny{
        {QStringLiteral("Lp."), 10},   {QStringLiteral("SAP"), 24},  {QStringLiteral("Nazwa"), 88},
        {QStringLiteral("Ilość"), 14}, {QStringLiteral("HMin"), 18}, {QStringLiteral("HMax"), 18},
        {QStringLiteral("Cena katalogowa"), 26}, {QStringLiteral("Rabat"), 16},
        {QStringLiteral("Cena katalogowa po rabacie"), 30}, {QStringLiteral("Cena łączna"), 33}};
    QStringList tt;
    for (const auto& k : kolumny) tt << k.first;
    const QStringList tytuly{QStringLiteral("Nazwa studzienki :"), QStringLiteral("Typ studzienki :"), QStringLiteral("Wysokość studzienki"),
                             QStringLiteral("Typ/Klasa zwieńczenia"), QStringLiteral("Cena katalogowa z rabatem:")};
    // Five equal cells across the band, each with its title and the value below it in bold.
    const double szer = FSzerokosc / tytuly.size();
    for (const TRekordRaportu& s : AZbior.Rekordy) {
        TPasmo b;
        const QStringList wartosci{s[QStringLiteral("Nazwa")], s[QStringLiteral("Typ")], ZJednostka(s[QStringLiteral("Wysokość")], QStringLiteral("m")),
                                   s[QStringLiteral("Klasa")], Zl(s[QStringLiteral("Cena")]) + Niepelna(s)};
        for (int i = 0; i < tytuly.size(); ++i) {
            TKomorka k{i * szer, szer, tytuly[i], Zwykla()};
            k.Pod = wartosci[i];
            b.Komorki << k;
        }
        b.Ramka = true;
        b.ZNastepnym = true;
        b.Odstep = 1;
        b.Naglowek = naglowek;
        FPasma << b;
        const int t = static_cast<int>(FPasma.size());
        DodajWiersz(kolumny, tt, Gruba(), true, naglowek, -1);
        for (const TRekordRaportu& e : s.Szczegoly)
            DodajWiersz(kolumny,
                        {e[QStringLiteral("Lp.")], e[QStringLiteral("SAP")], e[QStringLiteral("Nazwa")], e[QStringLiteral("Ilość")],
                         ZJednostka(e[QStringLiteral("HMin")], QStringLiteral("mm")), ZJednostka(e[QStringLiteral("HMax")], QStringLiteral("mm")),
                         Zl(e[QStringLiteral("Cena jedn. netto")]), ZJednostka(e[QStringLiteral("Rabat")], QStringLiteral("%")),
                         Zl(e[QStringLiteral("Cena jedn. netto po rabacie")]), Zl(e[QStringLiteral("Wartość")])},
                        Zwykla(), false, naglowek, t);
        TPasmo c;
        c.Komorki << TKomorka{0, FSzerokosc, Zl(s[QStringLiteral("Cena")]) + Niepelna(s), Czcionka(9, true), Qt::AlignRight | Qt::AlignTop};
        // The 5 mm gap after a well moves to the Wypor band when there is one.
        c.Odstep = s[QStringLiteral("Wypor")].isEmpty() ? 5 : 1;
        c.Naglowek = naglowek;
        FPasma << c;
        if (!s[QStringLiteral("Wypor")].isEmpty()) {
            TPasmo w;
            w.Komorki << TKomorka{0, FSzerokosc, s[QStringLiteral("Wypor")], Zwykla(), Qt::AlignLeft | Qt::AlignTop};
            w.Odstep = 5;
            w.Naglowek = naglowek;
            FPasma << w;
        }
    }
}

// Prints each section of SekcjeFormularzy that has records: its heading, a picture 55 mm tall,
// then for each record a well line, two title lines, a data row and the record's Szczegoly notes.
// A closing band with investor and designer data, place and date, followed by a signature line,
// ends every form report, even one with no sections.
void TRenderRaportu::ZbudujFormularze() {
    for (const TSekcjaFormularza& s : SekcjeFormularzy) {
        const TZbiorRaportu* z = FDane.Zbior(QString::fromUtf8(s.Zbior));
        // A section without records prints nothing, heading and picture included.
        if (!z || z->Rekordy.isEmpty()) continue;
        TPasmo n;
        n.Komorki << TKomorka{0, FSzerokosc, QString::fromUtf8(s.Naglowek), Czcionka(10, true)};
        n.ZNastepnym = true;
        n.Odstep = 1;
        FPasma << n;
        // The picture is loaded by its extension first and then again as PNG. If neither load
        // works, an exception is thrown and the report is not built.
        const QString plik = FFolderObrazkow + QLatin1Char('/') + QString::fromUtf8(s.Obrazek);
        QImage obraz;
        if (!obraz.load(plik) && !obraz.load(plik, "PNG"))
            throw Exception(QStringLiteral("Nie można wczytać rysunku formularza: ") + plik);
        TPasmo o;
        o.Obrazek = obraz;
        o.WysokoscObrazka = 55;
        o.Odstep = 3;
        FPasma << o;
        const QList<TKolumnaFormularza> kol = KolumnyFormularza(z->Nazwa, QString::fromUtf8(s.Grupa));
        double suma = 0;
        for (const auto& k : kol) suma += k.Udzial;
        QList<QPair<QString, double>> kolumny;
        // Shares become millimetres: the pipe columns sum to 18.6, so at 190 mm the Lp. column is
        // 190 × 1 / 18.6 ≈ 10.2 mm.
        for (const auto& k : kol) kolumny << qMakePair(k.Tytul, FSzerokosc * k.Udzial / suma);
        for (const TRekordRaportu& r : z->Rekordy) {
            // The factory delivers by well: each element says which well it is for.
            TPasmo st;
            st.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Studzienka: ") + r[QStringLiteral("Studzienka")], Czcionka(9, true)};
            st.ZNastepnym = true;
            FPasma << st;
            // Two title lines: the group over its columns, a column without a group on the upper line.
            TPasmo g;
            double x = 0;
            for (int i = 0; i < kol.size(); ++i) {
                const double szer = kolumny[i].second;
                // A cell starts at every ungrouped column and at the first column of each run of
                // columns with the same non-empty group.
                const bool pierwsza = i == 0 || kol[i - 1].Grupa != kol[i].Grupa || kol[i].Grupa.isEmpty();
                if (pierwsza) {
                    double w = szer;
                    // Widens the cell over the following columns of the same group, so in a pipe
                    // form one cell spans SAP and Nazwa and another spans both Kineta bazowa
                    // columns.
                    for (int j = i + 1; j < kol.size() && !kol[i].Grupa.isEmpty() && kol[j].Grupa == kol[i].Grupa; ++j) w += kolumny[j].second;
                    g.Komorki << TKomorka{x, w, kol[i].Grupa.isEmpty() ? kol[i].Tytul : kol[i].Grupa, Gruba(), Qt::AlignHCenter | Qt::AlignTop};
                }
                x += szer;
            }
            g.TloNaglowka = true;
            g.ZNastepnym = true;
            FPasma << g;
            QStringList tytuly;
            // The lower line has titles only under grouped columns, because the ungrouped ones are
            // titled on the upper line.
            for (const auto& k : kol) tytuly << (k.Grupa.isEmpty() ? QString() : k.Tytul);
            // Form rows carry no heading or title row to repeat on a new page, and the title row's
            // reference to itself is cleared as well.
            DodajWiersz(kolumny, tytuly, Gruba(), true, -1, -1);
            FPasma.last().Tytuly = -1;
            QStringList wartosci;
            for (const auto& k : kol) wartosci << r[k.Pole];
            // The well line, both title lines and this row stay on one page together, since each
            // band before it is kept with the next.
            DodajWiersz(kolumny, wartosci, Zwykla(), false, -1, -1);
            for (const TRekordRaportu& info : r.Szczegoly) DodajTekst(info[QStringLiteral("Info")], Czcionka(8, false, true), 4);
        }
    }
    const TRekordRaportu& d = FDane.DaneProjektu;
    TPasmo k;
    k.Odstep = 2;
    // Investor and designer text takes the left 55% only when its flag is set; place and date on
    // the right are always shown.
    if (FDane.DaneInwestoraFormularza)
        k.Komorki << TKomorka{0, FSzerokosc * 0.55,
                              QStringLiteral("Dane inwestora : \n") + d[QStringLiteral("Dane Inwestora")] + QStringLiteral("\n\nDane projektanta:\n") +
                                  d[QStringLiteral("Dane Projektanta")],
                              Zwykla()};
    k.Komorki << TKomorka{FSzerokosc * 0.55, FSzerokosc * 0.45,
                          QStringLiteral("Miejscowość: ") + d[QStringLiteral("Miejscowość")] + QStringLiteral("\nData: ") +
                              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                          Zwykla(), Qt::AlignRight | Qt::AlignTop};
    k.LiniaPod = true;
    FPasma << k;
    TPasmo podpis;
    podpis.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Podpis i pieczątka"), Zwykla(), Qt::AlignRight | Qt::AlignTop};
    FPasma << podpis;
}

// Rebuilds every band from scratch. The project block is added for every type except the form
// reports, where ZbudujFormularze adds its own closing band.
void TRenderRaportu::Zbuduj() {
    FPasma.clear();
    DodajTytul();
    const TRekordRaportu& d = FDane.DaneProjektu;
    switch (FDane.Typ) {
    case tzStudzienki: {
        DodajBlokProjektu();
        QList<QStringList> wiersze;
        // value(0) gives an empty set when the data has none, so the table then has only its title
        // row and total.
        for (const TRekordRaportu& r : FDane.Zbiory.value(0).Rekordy)
            wiersze << QStringList{r[QStringLiteral("Lp.")], r[QStringLiteral("Nazwa")], ZJednostka(r[QStringLiteral("Wysokość")], QStringLiteral("m")),
                                   r[QStringLiteral("Typ")], r[QStringLiteral("Klasa")], r[QStringLiteral("Ilość")],
                                   Zl(r[QStringLiteral("Cena jednostkowa")]), Zl(r[QStringLiteral("Cena łączna")])};
        // The widths add up to 190 mm, the portrait printable width; the widths of the next table
        // do too.
        DodajTabele(QStringLiteral("Zestawienie studzienek"),
                    {{QStringLiteral("Lp."), 10}, {QStringLiteral("Nazwa"), 45}, {QStringLiteral("Wysokość"), 20}, {QStringLiteral("Typ studzienki"), 22},
                     {QStringLiteral("Klasa zwieńczenia"), 22}, {QStringLiteral("Ilość"), 14}, {QStringLiteral("Cena katalogowa"), 27},
                     {QStringLiteral("Łączna cena"), 30}},
                    wiersze, Zl(d[QStringLiteral("Wartość")]));
        DodajStopkeProjektu(true);
        break;
    }
    case tzZestawienieElementow: {
        DodajBlokProjektu();
        QList<QStringList> wiersze;
        for (const TRekordRaportu& r : FDane.Zbiory.value(0).Rekordy)
            wiersze << QStringList{r[QStringLiteral("Lp.")], r[QStringLiteral("SAP")], r[QStringLiteral("Nazwa elementu")], r[QStringLiteral("Ilość")],
                                   Zl(r[QStringLiteral("Cena jedn netto")]), Zl(r[QStringLiteral("Cena jedn po rabacie")]),
                                   Zl(r[QStringLiteral("Wartość netto")])};
        DodajTabele(QStringLiteral("Zbiorcze zestawienie elementów studzienek"),
                    {{QStringLiteral("Lp."), 10}, {QStringLiteral("SAP"), 22}, {QStringLiteral("Nazwa"), 70}, {QStringLiteral("Ilość"), 14},
                     {QStringLiteral("Cena katalogowa"), 24}, {QStringLiteral("Cena katalogowa po rabacie"), 25}, {QStringLiteral("Łączna cena"), 25}},
                    wiersze, Zl(d[QStringLiteral("Wartość")]));
        DodajStopkeProjektu(true);
        break;
    }
    case tzSzczegolowazSpecyfikacja:
        DodajBlokProjektu();
        ZbudujSpecyfikacje(FDane.Zbiory.value(0));
        DodajStopkeProjektu(false);
        break;
    case tzRaportFormularzRury:
    case tzRaportFormularzKrocce:
    case tzRaportFormularzRozpr: ZbudujFormularze(); break;
    }
}

// Copies the bands and any layout progress but not the painter object, which the copy makes for
// itself when it is first needed.
TRenderRaportu::TRenderRaportu(const TRenderRaportu& AInny)
    : FDane(AInny.FDane), FFolderObrazkow(AInny.FFolderObrazkow), FPasma(AInny.FPasma), FSzerokosc(AInny.FSzerokosc),
      FStrony(AInny.FStrony), FNastepne(AInny.FNastepne), FY(AInny.FY),
      FUlozony(AInny.FUlozony) {}

TRenderRaportu::~TRenderRaportu() = default;

// Made on first use, including from const methods.
TMalarzRaportu& TRenderRaportu::Malarz() const {
    if (!FMalarz) FMalarz = std::make_unique<TMalarzRaportu>();
    return *FMalarz;
}

// The whole A4 page in pixels at Dpi; ObszarDruku is the part inside the margins.
QSize TRenderRaportu::RozmiarArkusza() const { return Uklad().fullRectPixels(Dpi).size(); }

QRect TRenderRaportu::ObszarDruku() const { return Uklad().paintRectPixels(Dpi); }

namespace {
const QFont& CzcionkaStopki() {
    static const QFont f = Czcionka(7);
    return f;
}
}  // namespace

// Places bands until ADalszych more pages (at least one) are finished or every band is placed, and
// returns true only in the second case. Each call resumes where the last one stopped. Pages after
// the first leave room at the top for the running header, and every page leaves room at the bottom
// for the page number; both take one line of the footer font plus 2 mm.
bool TRenderRaportu::UlozDalej(int ADalszych) {
    if (FUlozony) return true;
    const QFontMetricsF m(CzcionkaStopki(), Malarz().Urzadzenie());
    const double hStopki = m.height() + TMalarzRaportu::Mm(2);
    const double hGlowki = hStopki;
    const double dol = ObszarDruku().height() - hStopki;
    if (FStrony.isEmpty()) {
        FStrony.append(QList<TUlozone>{});
        FY = 0;
    }
    // Heights of the bands just measured: a band kept with the next one measures that one too.
    QHash<int, double> wys;
    // Each band is measured at most once per call.
    const auto w = [&](int AI) {
        auto it = wys.constFind(AI);
        if (it == wys.cend()) it = wys.insert(AI, Malarz().Wysokosc(FPasma[AI]));
        return *it;
    };
    // Example: with two pages finished and ADalszych 1, the loop stops as soon as a fourth page is
    // opened, at which point the third counts as finished.
    const int cel = GotoweStrony() + std::max(1, ADalszych);
    while (FNastepne < FPasma.size()) {
        if (GotoweStrony() >= cel) return false;
        const int i = FNastepne;
        const TPasmo& p = FPasma[i];
        // A chain of bands kept together goes on to a new page with the first band after it.
        double potrzeba = w(i);
        for (int j = i; FPasma[j].ZNastepnym && j + 1 < FPasma.size(); ++j) potrzeba += w(j + 1);
        // A new page starts only when the chain would overflow, the page already holds something
        // and the page is filled past its header. A chain taller than a page is therefore placed
        // anyway instead of being moved again and again.
        if (FY + potrzeba > dol && !FStrony.last().isEmpty() && FY > hGlowki + 0.5) {
            FStrony.append(QList<TUlozone>{});
            FY = hGlowki;
            // A page that goes on with a table starts with its heading and column titles.
            for (const int powtorz : {p.Naglowek, p.Tytuly}) {
                // A band that is itself the heading or the title row is not repeated above itself.
                if (powtorz < 0 || powtorz == i) continue;
                FStrony.last().append({powtorz, FY});
                FY += w(powtorz);
            }
        }
        FStrony.last().append({i, FY});
        FY += w(i);
        ++FNastepne;
    }
    FUlozony = true;
    return true;
}

// The last page counts as finished only when layout is complete, since more bands may still go on
// it.
int TRenderRaportu::GotoweStrony() const {
    if (FUlozony) return static_cast<int>(FStrony.size());
    return std::max(0, static_cast<int>(FStrony.size()) - 1);
}

// Finishes the layout in steps of up to a thousand pages.
int TRenderRaportu::LiczbaStron() {
    while (!UlozDalej(1000)) {
    }
    return static_cast<int>(FStrony.size());
}

// Band indices on one page; a page that is not laid out yet gives an empty list.
QList<int> TRenderRaportu::PasmaStrony(int AStrona) const {
    QList<int> w;
    for (const TUlozone& u : FStrony.value(AStrona)) w << u.Pasmo;
    return w;
}

// Coordinates start at the top left of the printable area. The first page has no running header,
// so its bands start at 0, where UlozDalej placed them.
void TRenderRaportu::RysujStrone(QPainter& AP, int AStrona) const {
    if (AStrona < 0 || AStrona >= FStrony.size()) return;
    const QRect obszar = ObszarDruku();
    const double szer = obszar.width();
    const QFontMetricsF m(CzcionkaStopki(), Malarz().Urzadzenie());
    const double hStopki = m.height() + TMalarzRaportu::Mm(2);
    const double hGlowki = hStopki;
    const double dol = obszar.height() - hStopki;
    AP.save();
    AP.setPen(QPen(Qt::black, TMalarzRaportu::Mm(0.2)));
    AP.setFont(CzcionkaStopki());
    // The header and footer set the painter's font directly, so the band painter's remembered font
    // is dropped before the bands are painted and again afterwards.
    Malarz().ZapomnijCzcionke();
    if (AStrona > 0) {
        const QRectF g(0, 0, szer, hGlowki - TMalarzRaportu::Mm(1));
        AP.drawText(g, Qt::AlignLeft | Qt::AlignTop, FDane.DaneProjektu[QStringLiteral("Nazwa projektu")]);
        AP.drawText(g, Qt::AlignRight | Qt::AlignTop, DajOpisRaportu(FDane.Typ).Tytul);
        AP.drawLine(QPointF(0, hGlowki - TMalarzRaportu::Mm(1)), QPointF(szer, hGlowki - TMalarzRaportu::Mm(1)));
    }
    // The total number of pages is shown only once layout is complete.
    const QString numer = FUlozony ? QStringLiteral("Strona %1 z %2").arg(AStrona + 1).arg(FStrony.size())
                                   : QStringLiteral("Strona %1").arg(AStrona + 1);
    AP.drawText(QRectF(0, dol + TMalarzRaportu::Mm(1), szer, hStopki), Qt::AlignHCenter | Qt::AlignBottom, numer);
    for (const TUlozone& u : FStrony[AStrona]) Malarz().Rysuj(AP, FPasma[u.Pasmo], u.Y, szer);
    AP.restore();
    Malarz().ZapomnijCzcionke();
}

// Returns the page count, or -1 when APostep returns false before a page. APostep gets (page,
// count) before each page and (count, count) at the end.
int TRenderRaportu::Rysuj(QPagedPaintDevice& AUrzadzenie, const TPostep& APostep) {
    // Layout first, so every page knows how many there are.
    const int n = LiczbaStron();
    // A printer that can not print at the layout's resolution gets each page as a picture made at
    // it: fonts follow the device's resolution, positions the layout's.
    const bool wlasna = AUrzadzenie.logicalDpiX() == Dpi && AUrzadzenie.logicalDpiY() == Dpi;
    QPainter pt(&AUrzadzenie);
    for (int s = 0; s < n; ++s) {
        if (APostep && !APostep(s, n)) return -1;
        if (s > 0) AUrzadzenie.newPage();
        if (wlasna) {
            RysujStrone(pt, s);
            continue;
        }
        // The page image covers the printable area at Dpi and starts white.
        QImage strona(ObszarDruku().size(), QImage::Format_RGB32);
        strona.setDotsPerMeterX(qRound(Dpi / 0.0254));
        strona.setDotsPerMeterY(qRound(Dpi / 0.0254));
        strona.fill(Qt::white);
        {
            QPainter p(&strona);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            RysujStrone(p, s);
        }
        // The image is stretched to fill the device's width and height.
        pt.drawImage(QRectF(0, 0, AUrzadzenie.width(), AUrzadzenie.height()), strona);
    }
    pt.end();
    if (APostep) APostep(n, n);
    return n;
}

QByteArray TRenderRaportu::Pdf(const TPostep& APostep) {
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    bool anulowany = false;
    {
        QPdfWriter pdf(&bufor);
        // A resolution of Dpi makes the writer's logical dpi match, so Rysuj takes the direct
        // path.
        pdf.setResolution(Dpi);
        pdf.setPageLayout(Uklad());
        pdf.setTitle(DajOpisRaportu(FDane.Typ).Tytul + QStringLiteral(" – ") + FDane.DaneProjektu[QStringLiteral("Nazwa projektu")]);
        pdf.setCreator(QStringLiteral("ZAMB SARVO"));
        // The writer is destroyed at the end of this block, which finishes the PDF into the
        // buffer.
        anulowany = Rysuj(pdf, APostep) < 0;
    }
    bufor.close();
    // A cancelled report gives an empty array.
    return anulowany ? QByteArray() : dane;
}

// Returns false without writing anything when the report was cancelled. A write error throws
// EInOutError, with the path shown in native separators.
bool TRenderRaportu::ZapiszPdf(const QString& ASciezka, const TPostep& APostep) {
    const QByteArray dane = Pdf(APostep);
    if (dane.isEmpty()) return false;
    const QString blad = ZapisBezpieczny::Zapisz(ASciezka, dane);
    if (!blad.isEmpty())
        throw EInOutError(QStringLiteral("Nie można zapisać raportu %1: %2").arg(QDir::toNativeSeparators(ASciezka), blad));
    return true;
}
