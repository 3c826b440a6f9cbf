/*
 * Turns a project into report data and renders it as text. DajDaneRaportu fills a TDaneRaportu
 * with one record of project-wide fields and, by report type, named sets of records: wells, the
 * element summary, a per-well specification whose elements hang under each well as detail records,
 * or the order-form sections. Each record maps field names to ready-formatted text. TabelaRaportu
 * reads those fields back by the same names and flattens the sets into rows of titles, data,
 * section names and empty separators. CsvRaportu, TekstRaportu and HtmlRaportu each only render
 * those rows, so a field renamed in a builder must be renamed in TabelaRaportu too.
 */
#include "Raporty/TDaneRaportu.h"

#include "Encje/Optymalizacja.h"

#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TWyporStudni.h"

#include "Eksport/PoleCsv.h"
#include "Helpers/FormyLiczby.h"

#include <QLocale>

namespace {

QString Cena(double AWartosc) { return TKamzarComponent::FormatujCene(AWartosc); }

// A well whose pipes are not all provided for: its price leaves a part out.
QString ZnakNiepelnej(const TStudnia& S) { return S.CenaNiepelna() ? QStringLiteral(" *") : QString(); }

// Names every well whose price leaves a part out, in list order, for the note above the remarks.
// Empty when there is none, so DaneProjektu then adds nothing.
QString NiepelneCeny(const TProjekt& P) {
    QStringList nazwy;
    for (int i = 0; i < P.StudList()->Count(); ++i)
        if (P.StudList()->Items(i)->CenaNiepelna()) nazwy << P.StudList()->Items(i)->Nazwa();
    if (nazwy.isEmpty()) return {};
    // At most 20 names are listed and the rest are counted. For example, 23 incomplete wells give
    // the first 20 names followed by "i 3 innych".
    if (nazwy.size() > 20) nazwy = nazwy.mid(0, 20) << QStringLiteral("i %1 innych").arg(nazwy.size() - 20);
    return QStringLiteral("* Cena niepełna: w studniach %1 brakuje połączenia rury (króćca lub wkładki), którego katalog nie ma.")
        .arg(nazwy.join(QStringLiteral(", ")));
}
// 'g' with 15 significant digits drops trailing zeros and uses the user's locale. For example,
// 1.25 prints with that locale's decimal mark, not as 1.250000.
QString Liczba(double AWartosc) { return QLocale().toString(AWartosc, 'g', 15); }
// The well's height as it keeps it, in whole millimetres: no 0.9000000000000006 on paper.
QString WysokoscM(const TStudnia& S) { return Liczba(S.HStudni() / 1000.0); }
// Rows are numbered from 1 by printed position, so index 0 prints as "1".
QString Lp(int AIndeks) { return QString::number(AIndeks + 1); }

// Rows in the grid's order; indexes the list no longer has are left out.
QList<int> Kolejnosc(const QList<int>& AKolejnosc, int ALiczba) {
    // An empty order means the list's own order, 0..ALiczba-1. Otherwise the given order is kept,
    // dropping out-of-range and repeated indexes. For example, {2, 5, 2, 0} with 3 rows gives {2,
    // 0}. Rows missing from a non-empty order are not appended.
    QList<int> w;
    if (AKolejnosc.isEmpty()) {
        for (int i = 0; i < ALiczba; ++i) w << i;
        return w;
    }
    for (int i : AKolejnosc)
        if (i >= 0 && i < ALiczba && !w.contains(i)) w << i;
    return w;
}

// The one project-wide record every report prints. AOpt picks the optimised total for "Wartość"
// and marks the remarks as optimised prices.
TRekordRaportu DaneProjektu(const TProjekt& P, bool AOpt, const QDate& ADataCennika) {
    TRekordRaportu r;
    auto& f = r.Pola;
    f[QStringLiteral("Nazwa projektu")] = P.Nazwa();
    f[QStringLiteral("Wartość")] = AOpt ? P.OCenaStr() : P.CenaStr();
    f[QStringLiteral("Opis")] = P.OpisProjektu();
    f[QStringLiteral("Dane Inwestora")] = P.DaneInwestora();
    f[QStringLiteral("Nazwa Pliku")] = P.FileName();
    QString uwagi = AOpt ? QStringLiteral("Wartości cen po optymalizacji\r\n") + P.Uwagi() : P.Uwagi();
    // The incomplete-price note goes before everything else, even above the line saying prices are
    // after optimisation.
    if (const QString n = NiepelneCeny(P); !n.isEmpty()) uwagi = n + QStringLiteral("\r\n") + uwagi;
    f[QStringLiteral("Uwagi")] = uwagi;
    f[QStringLiteral("Dane Projektanta")] = P.DaneProjektanta();
    f[QStringLiteral("Miejscowość")] = P.Miejscowosc();
    // A day count as the catalogue's date field keeps it (days since 1899-12-30).
    f[QStringLiteral("Data Cennika")] = ADataCennika.isValid() ? QString::number(QDate(1899, 12, 30).daysTo(ADataCennika)) : QString();
    f[QStringLiteral("Info O Cenniku")] = QStringLiteral("Ostatnia aktualizacja w oparciu o cennik \"Studzienki kanalizacyjne\" z ") +
                                         QLocale().toString(ADataCennika, QLocale::ShortFormat);
    // Both prices, before and after the discount, and both the plain and the optimised ones, are
    // filled whatever AOpt is.
    f[QStringLiteral("CenaKat")] = P.CenaBezUpustuStr();
    f[QStringLiteral("CenaKatRabat")] = P.CenaStr();
    f[QStringLiteral("OCenaKat")] = P.OCenaBezUpustuStr();
    f[QStringLiteral("OCenaKatRabat")] = P.OCenaStr();
    // Per group cut: stock lengths bought against the least any cutting buys.
    if (AOpt && P.OPrzeliczono()) {
        // One line per group, for example "type - Rury: sztang 12, dolna granica 11, score". The
        // field is absent unless the report is optimised and the project was recalculated.
        QStringList grupy;
        for (const TPaskiGrupy& g : TOptymalizacja::DajPaskiIGranice(P))
            grupy << QStringLiteral("%1 - %2: sztang %3, dolna granica %4, %5")
                         .arg(TStudnia::DajTypStudniStr(g.Grupa), g.Drabinki ? QStringLiteral("Drabinki") : QStringLiteral("Rury"))
                         .arg(g.Paski)
                         .arg(g.GranicaLP)
                         .arg(g.Ocena());
        f[QStringLiteral("Optymalizacja")] = grupy.join(QStringLiteral("\r\n"));
    }
    return r;
}

// One record per well in the grid's order. "Lp." counts printed rows, so a re-sorted grid still
// prints 1, 2, 3.
TZbiorRaportu Studzienki(const TProjekt& P, bool AOpt, const QList<int>& AKolejnosc) {
    TZbiorRaportu z{QStringLiteral("Studzienki"), {}};
    const TStudList* l = P.StudList();
    const QList<int> rzedy = Kolejnosc(AKolejnosc, l->Count());
    for (int n = 0; n < rzedy.size(); ++n) {
        const TStudnia* s = l->Items(rzedy[n]);
        TRekordRaportu r;
        auto& f = r.Pola;
        f[QStringLiteral("Lp.")] = Lp(n);
        f[QStringLiteral("Nazwa")] = s->Nazwa();
        f[QStringLiteral("Wysokość")] = WysokoscM(*s);
        f[QStringLiteral("Typ")] = s->TypStudniStr();
        f[QStringLiteral("Klasa")] = s->KlasaZwienczeniaStr();
        f[QStringLiteral("Ilość")] = QString::number(s->LiczbaSztuk());
        // " *" marks a well whose price leaves a part out; the note in DaneProjektu explains the
        // mark.
        f[QStringLiteral("Cena jednostkowa")] = Cena(AOpt ? s->DajOCeneJedn() : s->DajCeneJedn()) + ZnakNiepelnej(*s);
        f[QStringLiteral("Cena łączna")] = Cena(AOpt ? s->DajOCene() : s->DajCene()) + ZnakNiepelnej(*s);
        z.Rekordy << r;
    }
    return z;
}

TZbiorRaportu Zestawienie(const TProjekt& P, bool AOpt, const QList<int>& AKolejnosc) {
    TZbiorRaportu z{QStringLiteral("Zestawienie"), {}};
    // The optimised summary is a separate list; the plain one is read straight from the member.
    const TElemList* l = AOpt ? P.OZestawienie() : P.Zestawienie;
    const QList<int> rzedy = Kolejnosc(AKolejnosc, l->Count());
    for (int n = 0; n < rzedy.size(); ++n) {
        const TElement* e = l->Items(rzedy[n]);
        TRekordRaportu r;
        auto& f = r.Pola;
        f[QStringLiteral("Lp.")] = Lp(n);
        f[QStringLiteral("SAP")] = e->SAP();
        f[QStringLiteral("Nazwa elementu")] = e->Nazwa();
        f[QStringLiteral("Ilość")] = QString::number(e->LSztuk());
        f[QStringLiteral("Cena jedn netto")] = Cena(e->CenaJednostkowaBezUpustu());
        f[QStringLiteral("Cena jedn po rabacie")] = Cena(e->CenaJednostkowa());
        f[QStringLiteral("Wartość netto")] = Cena(e->Cena());
        z.Rekordy << r;
    }
    return z;
}

// Wells come in list order here: the grid order is not applied. Each well's elements (and
// additions) become detail records in Szczegoly, numbered from 1 within each well.
TZbiorRaportu Specyfikacja(const TProjekt& P, bool AOpt) {
    TZbiorRaportu z{QStringLiteral("Specyfikacja Master"), {}};
    const TStudList* l = P.StudList();
    for (int i = 0; i < l->Count(); ++i) {
        const TStudnia* s = l->Items(i);
        TRekordRaportu r;
        auto& f = r.Pola;
        f[QStringLiteral("Nazwa")] = s->Nazwa();
        f[QStringLiteral("Typ")] = s->TypStudniStr();
        f[QStringLiteral("Wysokość")] = WysokoscM(*s);
        f[QStringLiteral("Klasa")] = s->KlasaZwienczeniaStr();
        f[QStringLiteral("Cena")] = AOpt ? s->DajOCeneJednStr() : s->DajCeneJednStr();
        if (s->CenaNiepelna()) f[QStringLiteral("CenaNiepelna")] = QStringLiteral("*");
        // The uplift line is added only when Oblicz yields a result. It gives the groundwater
        // level, the uplift W, the weight G, the ratio and the method. When the check is not met,
        // it also gives the missing ballast and the dry concrete that would supply it.
        if (const auto w = TWyporStudni::Oblicz(*s, TRegulyWyporu::Domyslne())) {
            const QLocale l;
            auto kn = [&l](double V) { return l.toString(V, 'f', 2) + QStringLiteral(" kN"); };
            f[QStringLiteral("Wypor")] = QStringLiteral("Wypór (woda gruntowa %1 m): W = %2, G = %3, wskaźnik %4 (%5)%6")
                                             .arg(l.toString(w->RzWodyM, 'f', 2), kn(w->WyporKN), kn(w->CiezarKN),
                                                  l.toString(w->Wskaznik, 'f', 2), w->Metoda,
                                                  w->Spelniony() ? QString()
                                                                 : QStringLiteral("; brakuje %1 balastu (%2 betonu na sucho)")
                                                                       .arg(kn(w->BalastKN), kn(w->BetonSuchyKN)));
        }
        const int n = AOpt ? s->CountOElementyIODodatki() : s->CountElementyIDodatki();
        for (int j = 0; j < n; ++j) {
            const TElement* e = AOpt ? s->DajOElementAlboDodatek(j) : s->DajElementAlboDodatek(j);
            TRekordRaportu d;
            auto& g = d.Pola;
            g[QStringLiteral("Lp.")] = Lp(j);
            g[QStringLiteral("Indeks")] = e->Indeks();
            g[QStringLiteral("SAP")] = e->SAP();
            g[QStringLiteral("Nazwa")] = e->NazwaRozszerzona();
            g[QStringLiteral("Ilość")] = QString::number(e->LSztuk());
            g[QStringLiteral("HMin")] = Liczba(e->DajHMin());
            g[QStringLiteral("HMax")] = Liczba(e->DajHMax());
            g[QStringLiteral("Cena jedn. netto")] = e->CenaJednostkowaBezUpustuStr();
            // The discount shown is the project's discount for the element's category, as a plain
            // number.
            g[QStringLiteral("Rabat")] = Liczba(P.DajUpust(e->KategoriaUpustu()));
            g[QStringLiteral("Cena jedn. netto po rabacie")] = e->CenaJednostkowaStr();
            g[QStringLiteral("Wartość")] = e->CenaStr();
            r.Szczegoly << d;
        }
        z.Rekordy << r;
    }
    return z;
}

QString Mm(int AWartosc) { return QString::number(AWartosc) + QStringLiteral(" mm"); }

// The fields every order form shares; each record carries its Info record as detail.
TRekordRaportu RekordFormularza(const TElement* E, int ALp) {
    // Fields a form row needs. The well's name is found by walking up the owners to the nearest
    // TStudnia; with none above, "Studzienka" stays unset.
    TRekordRaportu r;
    auto& f = r.Pola;
    const TParametryNaZamowienie& p = E->ParamNaZamowienie;
    f[QStringLiteral("Lp.")] = Lp(ALp);
    f[QStringLiteral("Indeks")] = E->Indeks();
    f[QStringLiteral("SAP")] = E->SAP();
    f[QStringLiteral("Nazwa")] = E->Nazwa();
    f[QStringLiteral("Ilosc")] = QString::number(E->LSztuk());
    // The well the element is built into: its list's owner.
    for (const TComponent* c = E->Owner(); c; c = c->Owner())
        if (const auto* s = dynamic_cast<const TStudnia*>(c)) {
            f[QStringLiteral("Studzienka")] = s->Nazwa();
            break;
        }
    // Only an element that has a base channel for its order gets the three "Baz" fields.
    if (const TElement* b = E->KinetaNaZamowienie()) {
        f[QStringLiteral("IndeksBaz")] = b->Indeks();
        f[QStringLiteral("SAPBaz")] = b->SAP();
        f[QStringLiteral("NazwaBaz")] = b->Nazwa();
    }
    switch (E->TypFormularza()) {
    case tfRury:
        // The stem pipe's length in metres with two decimals, for example "1,50 m" in a Polish
        // locale.
        f[QStringLiteral("Dlugosc")] = QLocale().toString(p.DajHM(), 'f', 2) + QStringLiteral(" m");
        break;
    case tfKrocce:
        // Only non-zero stub diameters are filled. For example, {160, 0} sets Krociec1 to "160 mm"
        // and leaves Krociec2 absent.
        for (int k = 0; k < 2; ++k)
            if (p.SredniceKroccow[k] != 0) f[QStringLiteral("Krociec%1").arg(k + 1)] = Mm(p.SredniceKroccow[k]);
        break;
    case tfRozprezne:
        f[QStringLiteral("RurTloczSrednica")] = Mm(p.RozpSrednicaKinetyTlocz);
        f[QStringLiteral("RurTloczMaterial")] = p.RozpMaterialKinetyTlocz;
        f[QStringLiteral("RurTloczKat")] = ZeStopniami(QString::number(p.RozpKatKinetyTlocz));
        f[QStringLiteral("RurGrawSrednica")] = Mm(p.RozpSrednicaKinetyGraw);
        f[QStringLiteral("RurGrawMaterial")] = p.RozpMaterialKinetyGraw;
        f[QStringLiteral("RurGrawKat")] = ZeStopniami(QString::number(p.RozpKatKinetyGraw));
        break;
    case tfBrak:
        break;
    }
    TRekordRaportu info;
    // The fixed header line before the CRLF is what TabelaRaportu strips when it takes the text
    // after the first line break.
    info.Pola[QStringLiteral("Info")] = QStringLiteral("Dodatkowe informacje : \r\n") + p.Info;
    r.Szczegoly << info;
    return r;
}

// Pairs a slot of the project's form table with the set name it is printed under. The name's
// prefix later chooses the columns.
struct TSekcjaFormularza {
    TTypDoklFormularza Slot;
    const char* Zbior;
};

// Types that are not order forms have no sections.
QList<TSekcjaFormularza> SekcjeFormularza(TTypZestawienia ATyp) {
    switch (ATyp) {
    case tzRaportFormularzRury: return {{tdfRuryR600, "Formularze Rury R600"}, {tdfRuryR425, "Formularze Rury R425"}};
    case tzRaportFormularzKrocce:
        return {{tdfKrocceR600, "Formularze Krocce R600"}, {tdfKrocceR425, "Formularze Krocce R425"}, {tdfKrocceJ400, "Formularze Krocce J400"}};
    case tzRaportFormularzRozpr:
        return {{tdfRozprezneR1000NG, "Formularze Rozprezne R1000NG"}, {tdfRozprezneR600, "Formularze Rozprezne R600"}};
    default: return {};
    }
}

}  // namespace

// Returns the first set with this name, or nullptr. The pointer points into Zbiory and is valid
// only while Zbiory is unchanged.
const TZbiorRaportu* TDaneRaportu::Zbior(const QString& ANazwa) const {
    for (const TZbiorRaportu& z : Zbiory)
        if (z.Nazwa == ANazwa) return &z;
    return nullptr;
}

// True also when there are no sets at all.
bool TDaneRaportu::Pusty() const {
    for (const TZbiorRaportu& z : Zbiory)
        if (!z.Rekordy.isEmpty()) return false;
    return true;
}

// Flags and print options are copied first. Then the sets for the type are built; a type not
// listed in the switch gets only the project record.
TDaneRaportu DajDaneRaportu(const TProjekt& AProjekt, TTypZestawienia ATyp, bool AOptymalizowany, const QDate& ADataCennika,
                            const QList<int>& AKolejnosc) {
    TDaneRaportu d;
    d.Typ = ATyp;
    d.Optymalizowany = AOptymalizowany;
    d.DaneProjektu = DaneProjektu(AProjekt, AOptymalizowany, ADataCennika);
    const TTypOpcjeDruku o = AProjekt.OpcjeDruku();
    d.Naglowek = o.Zawiera(odNaglowek);
    d.OpisProjektu = o.Zawiera(odOpisProjektu);
    d.DaneInwestora = o.Zawiera(odDaneInwestora);
    d.Uwagi = o.Zawiera(odUwagi);
    // The signature and place lines show only when the project has the text to put there.
    d.SporzadzilWidoczne = !AProjekt.DaneProjektanta().isEmpty();
    d.MiejscowoscWidoczna = !AProjekt.Miejscowosc().isEmpty();
    // The stub form always prints its investor block.
    d.DaneInwestoraFormularza = ATyp == tzRaportFormularzKrocce || o.Zawiera(odDaneInwestora);
    switch (ATyp) {
    case tzStudzienki: d.Zbiory << Studzienki(AProjekt, AOptymalizowany, AKolejnosc); break;
    case tzZestawienieElementow: d.Zbiory << Zestawienie(AProjekt, AOptymalizowany, AKolejnosc); break;
    case tzSzczegolowazSpecyfikacja: d.Zbiory << Specyfikacja(AProjekt, AOptymalizowany); break;
    case tzRaportFormularzRury:
    case tzRaportFormularzKrocce:
    case tzRaportFormularzRozpr:
        for (const TSekcjaFormularza& s : SekcjeFormularza(ATyp)) {
            TZbiorRaportu z{QString::fromUtf8(s.Zbior), {}};
            // A slot with no list still adds its set, empty. The set is then kept but skipped by
            // the text exports.
            const TElemList* l = AProjekt.TabelaDoklZestawienFormularzy()[s.Slot];
            // Each form record is numbered by its index in its own section's list.
            for (int i = 0; l && i < l->Count(); ++i) z.Rekordy << RekordFormularza(l->Items(i), i);
            d.Zbiory << z;
        }
        break;
    }
    return d;
}

namespace {

// The rows every text export of a report writes: column titles, data, section names.
QList<QStringList> TabelaRaportu(const TDaneRaportu& ADane) {
    // Column titles and the fields under them, per set.
    using TKolumny = QList<std::pair<const char*, const char*>>;
    QList<QStringList> tabela;
    // Each record becomes one row: the APrzed cells first, then the fields in column order.
    const auto wiersze = [&](const TKolumny& AKolumny, const QList<TRekordRaportu>& ARekordy, const QStringList& APrzed = {}) {
        for (const TRekordRaportu& r : ARekordy) {
            QStringList w = APrzed;
            for (const auto& k : AKolumny) w << r[QString::fromUtf8(k.second)];
            tabela << w;
        }
    };
    // The title row: APrzed cells first, then the column titles.
    const auto tytuly = [](const TKolumny& AKolumny, QStringList APrzed = {}) {
        for (const auto& k : AKolumny) APrzed << QString::fromUtf8(k.first);
        return APrzed;
    };
    switch (ADane.Typ) {
    case tzStudzienki: {
        const TKolumny k{{"Lp.", "Lp."}, {"Nazwa", "Nazwa"}, {"Wysokość [m]", "Wysokość"}, {"Typ studzienki", "Typ"},
                         {"Klasa zwieńczenia", "Klasa"}, {"Ilość", "Ilość"}, {"Cena katalogowa [zł]", "Cena jednostkowa"},
                         {"Łączna cena [zł]", "Cena łączna"}};
        tabela << tytuly(k);
        // value(0) gives an empty set when none was built, so a report without sets writes only
        // the titles.
        wiersze(k, ADane.Zbiory.value(0).Rekordy);
        break;
    }
    case tzZestawienieElementow: {
        const TKolumny k{{"Lp.", "Lp."}, {"SAP", "SAP"}, {"Nazwa", "Nazwa elementu"}, {"Ilość", "Ilość"},
                         {"Cena katalogowa [zł]", "Cena jedn netto"}, {"Cena katalogowa po rabacie [zł]", "Cena jedn po rabacie"},
                         {"Łączna cena [zł]", "Wartość netto"}};
        tabela << tytuly(k);
        wiersze(k, ADane.Zbiory.value(0).Rekordy);
        break;
    }
    case tzSzczegolowazSpecyfikacja: {
        const TKolumny k{{"Lp.", "Lp."}, {"SAP", "SAP"}, {"Nazwa", "Nazwa"}, {"Ilość", "Ilość"}, {"HMin [mm]", "HMin"}, {"HMax [mm]", "HMax"},
                         {"Cena katalogowa [zł]", "Cena jedn. netto"}, {"Rabat [%]", "Rabat"},
                         {"Cena katalogowa po rabacie [zł]", "Cena jedn. netto po rabacie"}, {"Cena łączna [zł]", "Wartość"}};
        // One row per element. Each row is prefixed with its well's name, type and class, so a
        // well without elements writes no row.
        tabela << tytuly(k, {QStringLiteral("Nazwa studzienki"), QStringLiteral("Typ studzienki"), QStringLiteral("Typ/Klasa zwieńczenia")});
        for (const TRekordRaportu& s : ADane.Zbiory.value(0).Rekordy)
            wiersze(k, s.Szczegoly, {s[QStringLiteral("Nazwa")], s[QStringLiteral("Typ")], s[QStringLiteral("Klasa")]});
        break;
    }
    case tzRaportFormularzRury:
    case tzRaportFormularzKrocce:
    case tzRaportFormularzRozpr:
        for (const TZbiorRaportu& z : ADane.Zbiory) {
            if (z.Rekordy.isEmpty()) continue;
            // The columns of the printed form, the catalogue's index beside each SAP number.
            TKolumny k{{"Lp.", "Lp."}, {"Studzienka", "Studzienka"}, {"SAP", "SAP"}, {"Indeks", "Indeks"}, {"Nazwa", "Nazwa"}};
            const TKolumny bazowa{{"SAP kinety bazowej", "SAPBaz"}, {"Indeks kinety bazowej", "IndeksBaz"}, {"Nazwa kinety bazowej", "NazwaBaz"}};
            // Pipe and stub forms show the base channel plus their own size columns. Any other set
            // name gets the expansion channel's pipe columns.
            if (z.Nazwa.startsWith(QLatin1String("Formularze Rury"))) k << bazowa << TKolumny{{"Długość", "Dlugosc"}};
            else if (z.Nazwa.startsWith(QLatin1String("Formularze Krocce"))) k << bazowa << TKolumny{{"Króciec 1", "Krociec1"}, {"Króciec 2", "Krociec2"}};
            else
                k << TKolumny{{"Rurociąg tłoczny: średnica", "RurTloczSrednica"}, {"Rurociąg tłoczny: materiał", "RurTloczMaterial"},
                              {"Rurociąg tłoczny: kąt α", "RurTloczKat"}, {"Rurociąg grawitacyjny: średnica", "RurGrawSrednica"},
                              {"Rurociąg grawitacyjny: materiał", "RurGrawMaterial"}, {"Rurociąg grawitacyjny: kąt β", "RurGrawKat"}};
            k << TKolumny{{"Ilość sztuk", "Ilosc"}};
            // An empty row separates sections but is not written before the first. HtmlRaportu
            // closes a table on it.
            if (!tabela.isEmpty()) tabela << QStringList{};
            tabela << QStringList{z.Nazwa};
            tabela << tytuly(k, {}) + QStringList{QStringLiteral("Dodatkowe informacje")};
            for (const TRekordRaportu& r : z.Rekordy) {
                wiersze(k, {r});
                // The Info detail is appended as the last cell, without its header line. For
                // example, "Dodatkowe informacje : \r\nabc\r\ndef" gives "abc\r\ndef".
                tabela.last() << (r.Szczegoly.isEmpty() ? QString() : r.Szczegoly.first()[QStringLiteral("Info")].section(QStringLiteral("\r\n"), 1));
            }
        }
        break;
    }
    return tabela;
}

}  // namespace

// Semicolon-separated rows ending in CRLF. Each cell passes through PoleCsv with the same
// separator.
QString CsvRaportu(const TDaneRaportu& ADane) {
    QString tekst;
    for (const QStringList& w : TabelaRaportu(ADane)) {
        QStringList pola;
        for (const QString& p : w) pola << PoleCsv(p, QLatin1Char(';'));
        tekst += pola.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return tekst;
}

// A title line and the project name, a blank line, then tab-separated rows.
QString TekstRaportu(const TDaneRaportu& ADane) {
    QString tekst = DajOpisRaportu(ADane.Typ).Tytul + QStringLiteral("\r\n") + ADane.DaneProjektu[QStringLiteral("Nazwa projektu")] +
                    QStringLiteral("\r\n\r\n");
    for (QStringList w : TabelaRaportu(ADane)) {
        // A cell never breaks its line or its column.
        for (QString& p : w) p.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        tekst += w.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return tekst;
}

QString HtmlRaportu(const TDaneRaportu& ADane) {
    const QString tytul = DajOpisRaportu(ADane.Typ).Tytul.toHtmlEscaped();
    QString h = QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + tytul +
                QStringLiteral("</title>\n<style>table{border-collapse:collapse;margin-bottom:1em}td,th{border:1px solid #999;padding:2px 6px}"
                               "th{background:#eee}</style>\n</head>\n<body>\n<h1>") +
                tytul + QStringLiteral("</h1>\n<p>") + ADane.DaneProjektu[QStringLiteral("Nazwa projektu")].toHtmlEscaped() +
                QStringLiteral("</p>\n");
    // A one-cell row names a section, an empty row ends a table, the row after either holds the titles.
    bool wTabeli = false, tytuly = true;
    // Closes an open table and makes the next row a title row again.
    const auto zamknij = [&] {
        if (wTabeli) h += QStringLiteral("</table>\n");
        wTabeli = false;
        tytuly = true;
    };
    for (const QStringList& w : TabelaRaportu(ADane)) {
        if (w.isEmpty()) {
            zamknij();
            continue;
        }
        // A one-cell row is taken as a section name only while a title row is expected, that is at
        // the start or after an empty row. A one-cell data row later stays a cell.
        if (w.size() == 1 && tytuly) {
            zamknij();
            h += QStringLiteral("<h2>") + w.first().toHtmlEscaped() + QStringLiteral("</h2>\n");
            continue;
        }
        // For example, the form rows [section], [titles], [data], [], [section] give h2, th row,
        // td row, end of table, h2.
        if (!wTabeli) h += QStringLiteral("<table>\n");
        wTabeli = true;
        const QString znacznik = tytuly ? QStringLiteral("th") : QStringLiteral("td");
        h += QStringLiteral("<tr>");
        for (const QString& p : w)
            h += QLatin1Char('<') + znacznik + QLatin1Char('>') + p.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")) +
                 QStringLiteral("</") + znacznik + QLatin1Char('>');
        h += QStringLiteral("</tr>\n");
        tytuly = false;
    }
    zamknij();
    return h + QStringLiteral("</body>\n</html>\n");
}

// Each type's printed title and a flag. The flag is true only for the specification. A value
// outside the switch gives an empty description.
TOpisRaportu DajOpisRaportu(TTypZestawienia ATyp) {
    switch (ATyp) {
    case tzStudzienki: return {QStringLiteral("Zestawienie studzienek"), false};
    case tzZestawienieElementow: return {QStringLiteral("Zbiorcze zestawienie elementów studzienek"), false};
    case tzSzczegolowazSpecyfikacja: return {QStringLiteral("Specyfikacja studzienek"), true};
    case tzRaportFormularzRury: return {QStringLiteral("Formularz zamówienia kinet z rurą trzonową"), false};
    case tzRaportFormularzKrocce: return {QStringLiteral("Formularz zamówienia kinet z dodatkowymi króćcami"), false};
    case tzRaportFormularzRozpr: return {QStringLiteral("Formularz zamówienia kinet rozprężnych"), false};
    }
    return {};
}
