/*
 * Checks the report data and its rendering for a project of generated and hand-built wells.
 * DajDaneRaportu turns the project into a TDaneRaportu of named records and sets, which the tests
 * read by field name, turn into CSV with CsvRaportu, or hand to TRenderRaportu to save as a PDF.
 * pdftotext then extracts the PDF's text, and the tests look for the project's values in it. They
 * also check that pages break with the table's heading and column titles repeated, and that every
 * amount keeps "zł" on its own line. The Polish default locale is set for each test, so numbers
 * are expected with a decimal comma.
 */
#include "DokumentNaKatalogu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Raporty/TDaneRaportu.h"
#include "Raporty/TRenderRaportu.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QLocale>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Catalogue element index that Projekt reads into an extra element; this one also makes its well
// an R600, and its pipe stub diameters appear on the stub order form.
constexpr const char* KinetaKrocce600 = "3120090200";
// Second catalogue index read by Projekt; its well is made an R1000NG, and it feeds the relief
// order form.
constexpr const char* KinetaRozpr1000 = "3110090100";

class Raporty : public DokumentNaKatalogu {
protected:
    // The base SetUp runs first, then the Polish locale is set, so that expected strings such as
    // "2,5" and "12,5" use the decimal comma.
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    void TearDown() override {
        // Restores the C locale before the base teardown, so that later tests do not format
        // numbers the Polish way.
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }

    // Three generated wells, a short R600 well with its pipe-extended channel base, one well with
    // a stub base and one with a relief base, discounts on.
    void Projekt(TDokumentProjektu& D) {
        TrzyStudnie(D);
        // Added fourth, at index 3, which the R600 pipe order form is expected to name as its
        // well.
        D.DodajStudniePredef(Parametry("S4", stR600, 0.9, kzA15));
        for (const char* indeks : {KinetaKrocce600, KinetaRozpr1000}) {
            // Each extra well is edited through its own TDokumentStudni under the next well name,
            // so the two land at indices 4 and 5 in loop order.
            TDokumentStudni s(&D, -1, D.NastepnaNazwaStudni());
            s.ZmienTyp(indeks == KinetaKrocce600 ? stR600 : stR1000NG);
            // The element is owned by TOwned until DodajElement takes it through the move.
            TOwned<TElement> e(new TElement(nullptr));
            FDane->CzytajElement(e.get(), QString::fromLatin1(indeks));
            e->ParamNaZamowienie.Info = QStringLiteral("Dojazd od ul. Łąkowej");
            // A first stub of 160 and a second of 0: the stub form prints "160 mm" and an empty
            // second stub.
            e->ParamNaZamowienie.SredniceKroccow = {160, 0};
            // Kept as -1, which the relief form prints as "-1 mm".
            e->ParamNaZamowienie.RozpSrednicaKinetyTlocz = -1;
            s.DodajElement(std::move(e));
            s.ZapiszDoProjektu();
        }
        // With discounts on and 12.5 set for "Rury trzonowe", the shaft pipe rows carry the rabate
        // "12,5" and the project price falls below the catalogue price, as the first test checks.
        D.UstawUpustyDzialaja(true);
        D.UstawUpust(QStringLiteral("Rury trzonowe"), 12.5);
        D.UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle Źródlane"));
        D.UstawOpis(TPoleOpisu::Miejscowosc, QStringLiteral("Łódź"));
        D.UstawOpis(TPoleOpisu::Uwagi, QStringLiteral("Dostawa w dwóch partiach"));
    }

    // Runs pdftotext with -layout, writing to stdout ("-"), and returns the UTF-8 text. It returns
    // an empty string if the tool does not finish within 30 s, and the text checks then fail.
    static QString Tekst(const QString& APdf) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), APdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000)) return {};
        // The fi ligature of the font comes out as one character.
        return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0xFB01), QStringLiteral("fi"));
    }
};

TEST_F(Raporty, TheProjectDataSetCarriesPricesOfBothViewsAndTheOptimisedRemark) {
    TDokumentProjektu d;
    Projekt(d);
    TProjekt& p = *d.Projekt();
    // The price list date appears in "Info O Cenniku" in the short format of the default locale,
    // which is Polish here.
    const QDate cennik(2026, 2, 15);
    // The project record is built once for the plain view and once for the optimised view. Only
    // "Wartość" and "Uwagi" depend on the view.
    for (const bool opt : {false, true}) {
        const TDaneRaportu r = DajDaneRaportu(p, tzStudzienki, opt, cennik);
        const TRekordRaportu& dp = r.DaneProjektu;
        EXPECT_EQ(dp[QStringLiteral("Nazwa projektu")], QStringLiteral("Osiedle Źródlane"));
        // "Wartość" follows the view: the optimised price string when opt is set, otherwise the
        // discounted price.
        EXPECT_EQ(dp[QStringLiteral("Wartość")], opt ? p.OCenaStr() : p.CenaStr());
        EXPECT_EQ(dp[QStringLiteral("CenaKat")], p.CenaBezUpustuStr());
        // The catalogue price and the optimised price are both filled whatever the view.
        EXPECT_EQ(dp[QStringLiteral("OCenaKatRabat")], p.OCenaStr());
        // The optimised view puts its own line before the user's remarks, joined by CRLF.
        EXPECT_EQ(dp[QStringLiteral("Uwagi")], opt ? QStringLiteral("Wartości cen po optymalizacji\r\nDostawa w dwóch partiach")
                                                   : QStringLiteral("Dostawa w dwóch partiach"));
        EXPECT_EQ(dp[QStringLiteral("Info O Cenniku")],
                  QStringLiteral("Ostatnia aktualizacja w oparciu o cennik \"Studzienki kanalizacyjne\" z ") + QLocale().toString(cennik, QLocale::ShortFormat));
        // An unknown key reads as an empty string, not as an error.
        EXPECT_TRUE(dp[QStringLiteral("Nic takiego")].isEmpty());
    }
    EXPECT_LT(p.Cena(), p.CenaBezUpustu());
}

TEST_F(Raporty, WellsFollowTheGridOrderWithTheProjectsCurrentValues) {
    TDokumentProjektu d;
    Projekt(d);
    // {2, 0} is the grid order, so the set holds only those two wells in that order: record 0 is
    // S3 at index 2, numbered "1", and record 1 is well 0.
    const TDaneRaportu r = DajDaneRaportu(*d.Projekt(), tzStudzienki, false, {}, {2, 0});
    const TZbiorRaportu* z = r.Zbior(QStringLiteral("Studzienki"));
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(z->Rekordy.size(), 2);
    EXPECT_EQ(z->Rekordy[0][QStringLiteral("Lp.")], QStringLiteral("1"));
    EXPECT_EQ(z->Rekordy[0][QStringLiteral("Nazwa")], QStringLiteral("S3"));
    // Well 0's height prints with the Polish decimal comma.
    EXPECT_EQ(z->Rekordy[1][QStringLiteral("Wysokość")], QStringLiteral("2,5"));
    EXPECT_EQ(z->Rekordy[1][QStringLiteral("Cena łączna")], d.Studnia(0)->DajCeneStr());
    // A row changed after the grid was filled prints what the project holds now.
    d.UstawIloscStudni(0, 3);
    // The new count of 3 is read from the project at build time, not from the earlier set.
    EXPECT_EQ(DajDaneRaportu(*d.Projekt(), tzStudzienki, false, {}, {0}).Zbiory[0].Rekordy[0][QStringLiteral("Ilość")], QStringLiteral("3"));
}

TEST_F(Raporty, TheDetailedWellReportListsEveryElementWithDiscountAndTheOptimisedPieces) {
    TDokumentProjektu d;
    Projekt(d);
    // The detailed report has one master record per well. Each record's Szczegoly holds one row
    // per element and accessory.
    const TDaneRaportu r = DajDaneRaportu(*d.Projekt(), tzSzczegolowazSpecyfikacja, false, {});
    const TZbiorRaportu* z = r.Zbior(QStringLiteral("Specyfikacja Master"));
    ASSERT_EQ(z->Rekordy.size(), d.LiczbaStudni());
    const TStudnia* s = d.Studnia(0);
    ASSERT_EQ(z->Rekordy[0].Szczegoly.size(), s->CountElementyIDodatki());
    QSet<QString> rabaty;
    for (const TRekordRaportu& e : z->Rekordy[0].Szczegoly) rabaty << e[QStringLiteral("Rabat")];
    // Only the shaft pipes fall under the 12.5 discount, so the rows show exactly two rabates, "0"
    // and "12,5".
    EXPECT_EQ(rabaty, (QSet<QString>{QStringLiteral("0"), QStringLiteral("12,5")}));
    const TDaneRaportu o = DajDaneRaportu(*d.Projekt(), tzSzczegolowazSpecyfikacja, true, {});
    // The optimised view counts the optimised elements and accessories, and its "Cena" is the
    // optimised unit price.
    EXPECT_EQ(o.Zbiory[0].Rekordy[0].Szczegoly.size(), s->CountOElementyIODodatki());
    EXPECT_EQ(o.Zbiory[0].Rekordy[0][QStringLiteral("Cena")], s->DajOCeneJednStr());
}

TEST_F(Raporty, OrderFormsFillTheirSectionsAndInfoRecords) {
    TDokumentProjektu d;
    Projekt(d);
    const TDaneRaportu rury = DajDaneRaportu(*d.Projekt(), tzRaportFormularzRury, false, {});
    // Only the R600 well at index 3 gets a pipe form record. The R425 section still exists but
    // stays empty.
    ASSERT_EQ(rury.Zbior(QStringLiteral("Formularze Rury R600"))->Rekordy.size(), 1);
    const TRekordRaportu& r = rury.Zbior(QStringLiteral("Formularze Rury R600"))->Rekordy[0];
    // The length carries a decimal comma and a " m" suffix.
    EXPECT_TRUE(r[QStringLiteral("Dlugosc")].endsWith(QStringLiteral(" m")));
    EXPECT_TRUE(r[QStringLiteral("Dlugosc")].contains(QLatin1Char(',')));
    EXPECT_FALSE(r[QStringLiteral("NazwaBaz")].isEmpty());
    EXPECT_TRUE(rury.Zbior(QStringLiteral("Formularze Rury R425"))->Rekordy.isEmpty());

    const TDaneRaportu krocce = DajDaneRaportu(*d.Projekt(), tzRaportFormularzKrocce, false, {});
    // The R600 well built from KinetaKrocce600 is the only stub form record, at index 4.
    const TRekordRaportu& k = krocce.Zbior(QStringLiteral("Formularze Krocce R600"))->Rekordy.at(0);
    EXPECT_EQ(k[QStringLiteral("Krociec1")], QStringLiteral("160 mm"));
    EXPECT_EQ(k[QStringLiteral("Krociec2")], QString());
    // The element's Info text is prefixed with a label line and CRLF.
    EXPECT_EQ(k.Szczegoly.at(0)[QStringLiteral("Info")], QStringLiteral("Dodatkowe informacje : \r\nDojazd od ul. Łąkowej"));
    // The factory delivers by well: every element names its own.
    EXPECT_EQ(k[QStringLiteral("Studzienka")], d.Studnia(4)->Nazwa());
    EXPECT_EQ(r[QStringLiteral("Studzienka")], d.Studnia(3)->Nazwa());
    EXPECT_TRUE(krocce.DaneInwestoraFormularza);

    // Its CSV: one block per section, the well named on every element's line.
    const QStringList csv = CsvRaportu(krocce).split(QStringLiteral("\r\n"));
    ASSERT_GE(csv.size(), 3);
    EXPECT_EQ(csv[0], QStringLiteral("Formularze Krocce R600"));
    EXPECT_TRUE(csv[1].startsWith(QStringLiteral("Lp.;Studzienka;SAP;Indeks;Nazwa;SAP kinety bazowej;"))) << csv[1].toStdString();
    EXPECT_TRUE(csv[1].endsWith(QStringLiteral(";Króciec 1;Króciec 2;Ilość sztuk;Dodatkowe informacje"))) << csv[1].toStdString();
    EXPECT_TRUE(csv[2].startsWith(QStringLiteral("1;") + d.Studnia(4)->Nazwa() + QLatin1Char(';'))) << csv[2].toStdString();
    // The empty second stub leaves an empty field, hence ";;" before the count.
    EXPECT_TRUE(csv[2].endsWith(QStringLiteral(";160 mm;;1;Dojazd od ul. Łąkowej"))) << csv[2].toStdString();

    const TDaneRaportu rozpr = DajDaneRaportu(*d.Projekt(), tzRaportFormularzRozpr, false, {});
    const TRekordRaportu& z = rozpr.Zbior(QStringLiteral("Formularze Rozprezne R1000NG"))->Rekordy.at(0);
    EXPECT_EQ(z[QStringLiteral("RurTloczSrednica")], QStringLiteral("-1 mm"));
    // The gravity pipe angle, never set, prints as "0°".
    EXPECT_EQ(z[QStringLiteral("RurGrawKat")], QStringLiteral("0°"));
}

TEST_F(Raporty, PrintOptionsChooseTheOptionalBlocks) {
    TDokumentProjektu d;
    Projekt(d);
    // Only the investor-data print option is chosen. The checks below show which flags follow it,
    // with the city still visible.
    d.UstawOpcjeDruku(TTypOpcjeDruku{odDaneInwestora});
    const TDaneRaportu r = DajDaneRaportu(*d.Projekt(), tzZestawienieElementow, false, {});
    EXPECT_FALSE(r.Naglowek);
    EXPECT_FALSE(r.OpisProjektu);
    EXPECT_TRUE(r.DaneInwestora);
    EXPECT_FALSE(r.Uwagi);
    EXPECT_FALSE(r.SporzadzilWidoczne);
    EXPECT_TRUE(r.MiejscowoscWidoczna);
    // The order-form flag for investor data is expected set even though only investor data was
    // chosen.
    EXPECT_FALSE(DajDaneRaportu(*d.Projekt(), tzRaportFormularzRury, false, {}).DaneInwestoraFormularza == false);
}

TEST_F(Raporty, EveryReportSavesAPdfHoldingTheProjectsData) {
    TDokumentProjektu d;
    Projekt(d);
    // The images directory comes from the KAMZAR_BUILD_DIR environment variable.
    const QString obrazki = qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki");
    struct {
        TTypZestawienia Typ;
        QStringList Teksty;
    } const raporty[] = {
        {tzStudzienki, {QStringLiteral("Zestawienie studzienek"), QStringLiteral("Osiedle Źródlane"), QStringLiteral("S3"), d.Projekt()->CenaStr()}},
        {tzZestawienieElementow, {QStringLiteral("Zbiorcze zestawienie elementów studzienek"), QStringLiteral("Łódź")}},
        {tzSzczegolowazSpecyfikacja, {QStringLiteral("Specyfikacja studzienek"), QStringLiteral("S2"), QStringLiteral("Formularz :")}},
        {tzRaportFormularzRury, {QStringLiteral("rurą trzonową Rivol 600"), QStringLiteral("Podpis i pieczątka")}},
        {tzRaportFormularzKrocce,
         {QStringLiteral("Rivol 600 z dodatkowymi króćcami"), QStringLiteral("160 mm"), QStringLiteral("Dojazd od ul. Łąkowej"),
          QStringLiteral("Studzienka: ") + d.Studnia(4)->Nazwa()}},
        {tzRaportFormularzRozpr, {QStringLiteral("rozprężną Rivol 1000NG"), QStringLiteral("Rurociąg tłoczny"), QStringLiteral("Studzienka: ") + d.Studnia(5)->Nazwa()}},
    };
    // Each report type is saved to its own PDF, named by the type's number, and every listed text
    // must appear in the extracted text.
    for (const auto& r : raporty) {
        const QString pdf = Plik(QStringLiteral("raport%1.pdf").arg(r.Typ));
        TRenderRaportu render(DajDaneRaportu(*d.Projekt(), r.Typ, false, {}), obrazki);
        ASSERT_TRUE(render.ZapiszPdf(pdf));
        const QString tekst = Tekst(pdf);
        for (const QString& t : r.Teksty) EXPECT_TRUE(tekst.contains(t)) << r.Typ << " " << t.toStdString();
        // When KAMZAR_ZACHOWAJ_PDF is set, its value is joined directly to the file name with no
        // separator, and the PDF is copied there.
        if (qEnvironmentVariableIsSet("KAMZAR_ZACHOWAJ_PDF")) QFile::copy(pdf, qEnvironmentVariable("KAMZAR_ZACHOWAJ_PDF") + QFileInfo(pdf).fileName());
    }
}

// The bold heading and the column titles of a table open every page the table runs on to, in the
// wells list and in the detailed list (where a well's element rows break across a page).
TEST_F(Raporty, BandsThatDoNotFitStartANewPageWithTheTablesHeadingAndColumnTitles) {
    TDokumentProjektu d;
    // Six batches of 20 R1000NG wells make 120 rows. j stays below 20, so the heights run from 1.8
    // to 3.7.
    for (int i = 0; i < 6; ++i) {
        QVector<TParametryStudni> p;
        for (int j = 0; j < 20; ++j) p << Parametry("S", stR1000NG, 1.8 + 0.1 * (j % 30));
        d.DodajStudniePredef(p);
    }
    // 200 remark lines joined by newlines. Each must appear once in the text, so none is lost at a
    // page break.
    d.UstawOpis(TPoleOpisu::Uwagi, QStringList(200, QStringLiteral("Długa uwaga do zamówienia.")).join(QLatin1Char('\n')));
    TRenderRaportu render(DajDaneRaportu(*d.Projekt(), tzStudzienki, false, {}), {});
    const QString pdf = Plik(QStringLiteral("dlugi.pdf"));
    ASSERT_TRUE(render.ZapiszPdf(pdf));
    const QString tekst = Tekst(pdf);
    // pdftotext ends every page with a form feed, so counting them gives the page count, which
    // must match the renderer's LiczbaStron.
    const int strony = static_cast<int>(tekst.count(QLatin1Char('\f')));
    EXPECT_GE(strony, 5) << "120 rows and 200 lines of remarks";
    EXPECT_EQ(render.LiczbaStron(), strony);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Strona 1 z %1").arg(strony)));
    EXPECT_EQ(tekst.count(QStringLiteral("Długa uwaga do zamówienia.")), 200);

    for (const TTypZestawienia typ : {tzStudzienki, tzSzczegolowazSpecyfikacja}) {
        TRenderRaportu r(DajDaneRaportu(*d.Projekt(), typ, false, {}), {});
        const QString naglowek = typ == tzStudzienki ? QStringLiteral("Zestawienie studzienek") : QStringLiteral("Specyfikacja studzienek");
        int zWierszami = 0;
        // Pages after the first. Each page's band list gives the bands placed on it, and p is its
        // top band.
        for (int s = 1; s < r.LiczbaStron(); ++s) {
            const QList<int> pasma = r.PasmaStrony(s);
            const auto& p = r.Pasma()[pasma.first()];
            // A page that goes on with rows of a table (not one that starts at a well's block).
            const int wiersz = static_cast<int>(std::find_if(pasma.cbegin(), pasma.cend(), [&](int i) {
                                                    return r.Pasma()[i].Tytuly >= 0 && r.Pasma()[i].Tytuly != i;
                                                }) - pasma.cbegin());
            // Pages with no such row, or whose row has no heading (Naglowek < 0), are not table
            // continuations and are skipped.
            if (wiersz >= pasma.size() || r.Pasma()[pasma[wiersz]].Naglowek < 0) continue;
            SCOPED_TRACE(testing::Message() << "report " << typ << ", page " << s + 1);
            ASSERT_GE(pasma.size(), 3);
            EXPECT_EQ(p.Komorki.value(0).Tekst, naglowek);
            EXPECT_TRUE(p.Komorki.value(0).Czcionka.bold());
            // A row at position 2 means heading, then titles, then row. The titles band must be
            // the one the row names, starting with "Lp.".
            if (wiersz == 2) {
                EXPECT_EQ(pasma[1], r.Pasma()[pasma[2]].Tytuly) << "the column titles under the heading";
                EXPECT_EQ(r.Pasma()[pasma[1]].Komorki.value(0).Tekst, QStringLiteral("Lp."));
                ++zWierszami;
            }
        }
        // The wells list must continue a table on at least 2 pages, and the detailed list on at
        // least 5.
        EXPECT_GE(zWierszami, typ == tzStudzienki ? 2 : 5) << typ;
    }
}

TEST_F(Raporty, AmountsKeepTheirCurrencyOnTheirLineInEveryPricedReport) {
    // Amounts of every length up to ten digits, one more each time a copy count grows tenfold.
    static const QRegularExpression zl(QStringLiteral("(.{0,5})zł(?!\\p{L})"));
    // Matches an amount's end just before "zł": a digit, a comma, two digits and a space or
    // no-break space, such as "4,56 " in "1 234,56 zł".
    static const QRegularExpression kwota(QStringLiteral("\\d,\\d\\d[\\s\\x{00A0}]$"));
    // Each tenfold step in copies adds a digit to the totals, so amounts of many widths are tested
    // for wrapping.
    for (const int sztuk : {1, 3, 10, 30, 100, 300, 1000}) {
        TDokumentProjektu d;
        // Two R1000NG wells of different heights, each with the same copy count.
        for (double h : {2.45, 9.9}) {
            auto p = Parametry("S", stR1000NG, h);
            p.LiczbaSztuk = sztuk;
            d.DodajStudniePredef(p);
        }
        d.UstawUpustyDzialaja(true);
        d.UstawUpust(QStringLiteral("Rury trzonowe"), 12.5);
        // The detailed list grows with the copies: the short ones show enough of it.
        const QList<TTypZestawienia> typy = sztuk <= 10 ? QList{tzStudzienki, tzZestawienieElementow, tzSzczegolowazSpecyfikacja}
                                                        : QList{tzStudzienki, tzZestawienieElementow};
        for (const TTypZestawienia typ : typy)
            for (const bool optymalizowany : {false, true}) {
                const QString pdf = Plik(QStringLiteral("kwoty.pdf"));
                // The same file name is reused and overwritten on every pass.
                ASSERT_TRUE(TRenderRaportu(DajDaneRaportu(*d.Projekt(), typ, optymalizowany, {}), {}).ZapiszPdf(pdf));
                const QString tekst = Tekst(pdf);
                const QString opis = QStringLiteral("%1 szt., raport %2%3").arg(sztuk).arg(typ).arg(optymalizowany ? " optymalizowany" : "");
                int kwoty = 0;
                for (const QString& linia : tekst.split(QLatin1Char('\n'))) {
                    // The label and its amount stand on one line.
                    if (linia.contains(QStringLiteral("Cena katalogowa po optymalizacji z rabatem:"))) {
                        EXPECT_TRUE(linia.trimmed().endsWith(QStringLiteral("zł"))) << opis.toStdString() << ": " << linia.toStdString();
                    }
                    // Five spaces are put before the line, so a "zł" that wraps to the start of a
                    // line captures only spaces and fails the amount match. Every match also
                    // counts toward kwoty.
                    for (auto it = zl.globalMatch(QStringLiteral("     ") + linia); it.hasNext(); ++kwoty)
                        EXPECT_TRUE(kwota.match(it.next().captured(1)).hasMatch()) << opis.toStdString() << ": " << linia.toStdString();
                }
                // Each priced report must show at least 8 amounts followed by "zł".
                EXPECT_GE(kwoty, 8) << opis.toStdString();
            }
    }
}

}  // namespace
