/*
 * Tests TEksport's tab-separated text and XML-spreadsheet output on the fixture project. The text
 * output must use the locale's decimal separator, while the XML output always uses '.'. The tests
 * also cover quoting, the formula guard, XML escaping, dropped control characters, discounts, the
 * optimised view and an empty project. Further cases cover exporting the whole catalogue, proposed
 * file names, and SaveToFile's byte-order mark and its behaviour on failure. XML is checked both
 * as raw text and through Wiersze, which parses it with QDomDocument and reduces each cell to its
 * type initial and its text.
 */
#include "ProjektEksportu.h"

#include "Dane/TDane.h"
#include "Eksport/TEksport.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TProjekt.h"
#include "Encje/TUpustyList.h"
#include "Platforma/Wyjatek.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

// Lets gtest print failing QString values as quoted text. It is declared at global scope, where
// lookup for QString finds it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Every XML export begins with this prefix and ends with Koniec; between them come a Worksheet
// named after the project and its Table.
const QString Poczatek = QStringLiteral(
    "<?xml version=\"1.0\"?><ss:Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">");
const QString Koniec = QStringLiteral("</ss:Table></ss:Worksheet></ss:Workbook>");

// A locale together with the decimal separator the text export must use under it.
struct TJezyk {
    const char* Opis;
    QLocale Locale;
    QChar Przecinek;
};
const TJezyk Jezyki[] = {{"pl_PL", QLocale(QLocale::Polish, QLocale::Poland), QLatin1Char(',')},
                         {"en_US", QLocale(QLocale::English, QLocale::UnitedStates), QLatin1Char('.')}};

// Expected text written with '#' where the decimal separator goes.
QString Z(const QString& AWzor, QChar APrzecinek) { return QString(AWzor).replace(QLatin1Char('#'), APrzecinek); }

// The workbook parsed: cells as "S:" or "N:" followed by the value, one list per row.
QList<QStringList> Wiersze(const QString& AXml, QString* ANazwaArkusza = nullptr) {
    QDomDocument d;
    QString blad;
    int linia = 0, kolumna = 0;
    // Namespace processing is on, so elements below are found by local name and attributes by
    // namespace; a parse failure reports its line and column.
    EXPECT_TRUE(d.setContent(AXml, true, &blad, &linia, &kolumna)) << blad.toStdString() << " at " << linia << ":" << kolumna;
    const QString ns = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
    const QDomElement arkusz = d.documentElement().firstChildElement(QStringLiteral("Worksheet"));
    EXPECT_EQ(d.documentElement().namespaceURI(), ns);
    if (ANazwaArkusza) *ANazwaArkusza = arkusz.attributeNS(ns, QStringLiteral("Name"));
    QList<QStringList> w;
    for (QDomElement r = arkusz.firstChildElement(QStringLiteral("Table")).firstChildElement(); !r.isNull(); r = r.nextSiblingElement()) {
        QStringList komorki;
        for (QDomElement k = r.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
            const QDomElement dane = k.firstChildElement(QStringLiteral("Data"));
            // The first letter of the Type attribute gives "S" for String and "N" for Number. A
            // cell without a Data element yields just ":".
            komorki << dane.attributeNS(ns, QStringLiteral("Type")).left(1) + QLatin1Char(':') + dane.text();
        }
        w << komorki;
    }
    return w;
}

QStringList Komorki(const char* ATyp, const QStringList& ATeksty) {
    QStringList w;
    for (const QString& t : ATeksty) w << QString::fromLatin1(ATyp) + QLatin1Char(':') + t;
    return w;
}

QByteArray Czytaj(const QString& ASciezka) {
    QFile f(ASciezka);
    // A missing file gives a marker instead of an empty array, so it cannot match an empty
    // expectation.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak pliku>");
}

// Rows are tab-separated, end in CRLF, and each data row has a trailing tab. Fields with quotes
// are wrapped in quotes with the inner quotes doubled. A name starting with '=' gets an apostrophe
// and quotes. The first well's 1000 unit price is K6 900 plus WZ 100, and 3 pieces make 3000. The
// second well has neither channel nor closure, so those fields stay empty.
TEST_F(Eksport, StudzienkiCSVLiczbyWgLocaleINazwyWCudzyslowach) {
    P->PrzeliczZestawienia();
    for (const TJezyk& j : Jezyki) {
        SCOPED_TRACE(j.Opis);
        const TLocale l(j.Locale);
        EXPECT_EQ(TEksport(P.get(), false).DajCSV(tzStudzienki),
                  Z(QStringLiteral("Lp.\tNazwa studzienki\tWysokość\tTyp\tKlasa\tKineta\tZwieńczenie\tIlość\tCena 1 szt. netto\tŁączna cena netto\r\n"
                                   "1\t\"Studnia \"\"A\"\" <&> żółw\"\t2#50\tR600\tB125\tKineta 600\t\"Właz \"\"Ż\"\" <&> 600\"\t3\t1000#00\t3000#00\t\r\n"
                                   "2\t\"'=SUMA(A1)\"\t3#00\tR600\tD400\t\t\t1\t1234#50\t1234#50\t\r\n"
                                   "3\tTrzecia\t1#00\tR600\tA15\tKineta 600\t\"Właz \"\"Ż\"\" <&> 600\"\t1\t1000#00\t1000#00\t\r\n"),
                    j.Przecinek));
    }
}

// The XML puts numbers with '.' under both locales and contains no line breaks. The sheet name is
// escaped in the raw text but parses back to the project name. The formula-like name stays a plain
// String cell with no apostrophe.
TEST_F(Eksport, StudzienkiXLSZawszeZKropkaIPoprawnymXML) {
    P->PrzeliczZestawienia();
    const QString wlaz = QStringLiteral("Właz \"Ż\" <&> 600");
    const QList<QStringList> oczekiwane = {
        Komorki("S", {"Lp.", "Nazwa studzienki", "Wysokość", "Typ", "Klasa", "Kineta", "Zwieńczenie", "Ilość", "Cena 1 szt. netto",
                      "Łączna cena netto"}),
        QStringList{"N:1", "S:" + NazwaS1, "N:2.50", "S:R600", "S:B125", "S:Kineta 600", "S:" + wlaz, "N:3", "N:1000.00", "N:3000.00"},
        QStringList{"N:2", "S:=SUMA(A1)", "N:3.00", "S:R600", "S:D400", "S:", "S:", "N:1", "N:1234.50", "N:1234.50"},
        QStringList{"N:3", "S:Trzecia", "N:1.00", "S:R600", "S:A15", "S:Kineta 600", "S:" + wlaz, "N:1", "N:1000.00", "N:1000.00"}};
    for (const TJezyk& j : Jezyki) {
        SCOPED_TRACE(j.Opis);
        const TLocale l(j.Locale);
        const QString xml = TEksport(P.get(), false).DajXLS(tzStudzienki);
        EXPECT_TRUE(xml.startsWith(Poczatek + QStringLiteral("<ss:Worksheet ss:Name=\"Osiedle &quot;Zielone&quot; &lt;&amp;&gt; Łódź\"><ss:Table><ss:Row>")))
            << xml.left(250).toStdString();
        EXPECT_TRUE(xml.endsWith(QStringLiteral("</ss:Row>") + Koniec));
        EXPECT_FALSE(xml.contains(QLatin1Char('\n')) || xml.contains(QLatin1Char('\r')));
        EXPECT_TRUE(xml.contains(QStringLiteral("<ss:Cell><ss:Data ss:Type=\"Number\">1234.50</ss:Data></ss:Cell>")));
        // An empty string still gets a Data element of type String.
        EXPECT_TRUE(xml.contains(QStringLiteral("<ss:Cell><ss:Data ss:Type=\"String\"></ss:Data></ss:Cell>")));
        QString arkusz;
        EXPECT_EQ(Wiersze(xml, &arkusz), oczekiwane);
        EXPECT_EQ(arkusz, NazwaProjektu);
    }
}

// K6 at 900 with 12.5 % off gives 787.50. Its 4 pieces (3 in the first well plus 1 in the third)
// give 3600 before and 3150 after the discount. The text export has nine columns, including the
// pre-discount prices, while the XML has seven, ending with the discounted total. Discounts print
// with one decimal.
TEST_F(Eksport, ZestawienieElementowZRabatemWObuFormatach) {
    WlaczUpusty();
    P->PrzeliczZestawienia();
    for (const TJezyk& j : Jezyki) {
        SCOPED_TRACE(j.Opis);
        const TLocale l(j.Locale);
        const TEksport e(P.get(), false);
        EXPECT_EQ(e.DajCSV(tzZestawienieElementow),
                  Z(QStringLiteral("Lp.\tSAP\tNazwa elementu\tCena jednostkowa\tIlość\tCena zbiorcza\tRabat\tCena jedn. po rabacie\tCena zb. po rabacie\r\n"
                                   "1\t600100\tKineta 600\t900#00\t4\t3600#00\t12#5\t787#50\t3150#00\r\n"
                                   "2\t600400\t\"Właz \"\"Ż\"\" <&> 600\"\t100#00\t4\t400#00\t0#0\t100#00\t400#00\r\n"
                                   "3\t600200\tRura 600 6 m\t1234#50\t1\t1234#50\t0#0\t1234#50\t1234#50\r\n"),
                    j.Przecinek));
        EXPECT_EQ(Wiersze(e.DajXLS(tzZestawienieElementow)),
                  (QList<QStringList>{Komorki("S", {"Lp.", "SAP", "Nazwa elementu", "Ilość", "Cena netto", "Rabat", "Cena netto po rabacie"}),
                                      {"N:1", "S:600100", "S:Kineta 600", "N:4", "N:900.00", "N:12.5", "N:3150.00"},
                                      {"N:2", "S:600400", "S:Właz \"Ż\" <&> 600", "N:4", "N:100.00", "N:0.0", "N:400.00"},
                                      {"N:3", "S:600200", "S:Rura 600 6 m", "N:1", "N:1234.50", "N:0.0", "N:1234.50"}}));
    }
}

// For each well the export writes a header row, a row of its values, a blank line, then the column
// row and one row per element, each starting with the well's ordinal, and finally a blank line.
// Elements keep the well's own order: the third well lists WZ before K6. HMin and HMax are plain
// integers.
TEST_F(Eksport, SpecyfikacjaSzczegolowaNumerStudniNaKazdejLinii) {
    WlaczUpusty();
    P->PrzeliczZestawienia();
    const QString naglowekCSV = QStringLiteral("Nazwa studzienki:\tTyp studzienki:\tWysokość studzienki:\tTyp/Klasa zwienczenia:\r\n");
    const QString kolumnyCSV = QStringLiteral("Lp.\tSAP\tNazwa\tHMin\tHMax\tCena netto\tRabat\tCena netto po rabacie\r\n");
    const QString kineta = QStringLiteral("\t600100\tKineta 600\t400\t400\t900#00\t12#5\t787#50\r\n");
    const QString wlaz = QStringLiteral("\t600400\t\"Właz \"\"Ż\"\" <&> 600\"\t110\t110\t100#00\t0#0\t100#00\r\n");
    const QString csv = naglowekCSV + QStringLiteral("\"Studnia \"\"A\"\" <&> żółw\"\tR600\t2#50\tB125\r\n\r\n") + kolumnyCSV +
                        QLatin1Char('1') + kineta + QLatin1Char('1') + wlaz + QStringLiteral("\r\n") +
                        naglowekCSV + QStringLiteral("\"'=SUMA(A1)\"\tR600\t3#00\tD400\r\n\r\n") + kolumnyCSV +
                        QStringLiteral("2\t600200\tRura 600 6 m\t250\t6000\t1234#50\t0#0\t1234#50\r\n\r\n") +
                        naglowekCSV + QStringLiteral("Trzecia\tR600\t1#00\tA15\r\n\r\n") + kolumnyCSV +
                        QLatin1Char('3') + wlaz + QLatin1Char('3') + kineta + QStringLiteral("\r\n");

    const QStringList naglowekXLS = Komorki("S", {"Nazwa studzienki:", "Typ studzienki:", "Wysokość studzienki:", "Typ/Klasa zwieńczenia:"});
    const QStringList kolumnyXLS = Komorki("S", {"Lp.", "SAP", "Nazwa", "HMin", "HMax", "Cena netto", "Rabat", "Cena netto po rabacie"});
    // The Lp argument is passed with its "N:" prefix already in it.
    const auto kinetaXLS = [](const char* Lp) {
        return QStringList{QString::fromLatin1(Lp), "S:600100", "S:Kineta 600", "N:400", "N:400", "N:900.00", "N:12.5", "N:787.50"};
    };
    const auto wlazXLS = [](const char* Lp) {
        return QStringList{QString::fromLatin1(Lp), "S:600400", "S:Właz \"Ż\" <&> 600", "N:110", "N:110", "N:100.00", "N:0.0", "N:100.00"};
    };
    // A blank separator row parses as one empty String cell.
    const QStringList pusty{"S:"};
    const QList<QStringList> xls = {naglowekXLS, {"S:" + NazwaS1, "S:R600", "N:2.50", "S:B125"}, kolumnyXLS, kinetaXLS("N:1"), wlazXLS("N:1"), pusty,
                                    naglowekXLS, {"S:=SUMA(A1)", "S:R600", "N:3.00", "S:D400"}, kolumnyXLS,
                                    {"N:2", "S:600200", "S:Rura 600 6 m", "N:250", "N:6000", "N:1234.50", "N:0.0", "N:1234.50"}, pusty,
                                    naglowekXLS, {"S:Trzecia", "S:R600", "N:1.00", "S:A15"}, kolumnyXLS, wlazXLS("N:3"), kinetaXLS("N:3"), pusty};
    for (const TJezyk& j : Jezyki) {
        SCOPED_TRACE(j.Opis);
        const TLocale l(j.Locale);
        const TEksport e(P.get(), false);
        EXPECT_EQ(e.DajCSV(tzSzczegolowazSpecyfikacja), Z(csv, j.Przecinek));
        EXPECT_EQ(Wiersze(e.DajXLS(tzSzczegolowazSpecyfikacja)), xls);
    }
}

// In the optimised view the second well holds a single virtual element, a 3 m piece cut from the 6
// m pipe. Its price is 1234.50 × 3000 / 6000 = 617.25. The non-optimised export of the same
// project mentions no such piece.
TEST_F(Eksport, WidokOptymalizowanyPokazujeOdcinkiICenyOptymalizowane) {
    Optymalizuj();
    ASSERT_TRUE(P->OPrzeliczono());
    TStudnia* s2 = P->StudList()->Items(1);
    ASSERT_EQ(s2->OElementy()->Count(), 1);
    ASSERT_TRUE(s2->OElementy()->Items(0)->Wirtualny());
    for (const TJezyk& j : Jezyki) {
        SCOPED_TRACE(j.Opis);
        const TLocale l(j.Locale);
        const TEksport o(P.get(), true);
        const TEksport n(P.get(), false);

        const QStringList studzienki = o.DajCSV(tzStudzienki).split(QStringLiteral("\r\n"));
        EXPECT_EQ(studzienki.value(2), Z(QStringLiteral("2\t\"'=SUMA(A1)\"\t3#00\tR600\tD400\t\t\t1\t617#25\t617#25\t"), j.Przecinek));
        EXPECT_EQ(Wiersze(o.DajXLS(tzStudzienki)).value(2).mid(7),
                  (QStringList{"N:1", "N:617.25", "N:617.25"}));

        // The cut piece stands where the well's own pipe stood.
        // Its name was made under pl_PL when the optimisation ran.
        const QString odcinek = QStringLiteral("2\t600200\tOdcinek 3,00 m - Rura 600 6 m") +
                                Z(QStringLiteral("\t3000\t3000\t617#25\t0#0\t617#25\r\n"), j.Przecinek);
        EXPECT_TRUE(o.DajCSV(tzSzczegolowazSpecyfikacja).contains(Z(QStringLiteral("D400\r\n\r\n"), j.Przecinek) +
                                                                   QStringLiteral("Lp.\tSAP\tNazwa\tHMin\tHMax\tCena netto\tRabat\tCena netto po rabacie\r\n") +
                                                                   odcinek + QStringLiteral("\r\n")));
        EXPECT_FALSE(n.DajCSV(tzSzczegolowazSpecyfikacja).contains(QStringLiteral("Odcinek")));

        const QString zestawienie = o.DajCSV(tzZestawienieElementow);
        EXPECT_NE(zestawienie, n.DajCSV(tzZestawienieElementow));
        // One header line plus one line for each item of the optimised summary, each ending in
        // CRLF.
        EXPECT_EQ(zestawienie.count(QStringLiteral("\r\n")), 1 + P->OZestawienie()->Count());
        // The pipe row's quantity equals the number of pipes in the optimised R600 pipe list.
        EXPECT_TRUE(zestawienie.contains(Z(QStringLiteral("\t600200\tRura 600 6 m\t1234#50\t%1\t").arg(P->OListaRur[stR600]->Count()), j.Przecinek)));
        EXPECT_EQ(Wiersze(o.DajXLS(tzZestawienieElementow)).size(), 1 + P->OZestawienie()->Count());
    }
}

// A project without wells: the statements give their header row alone, and the detailed
// specification gives an empty text or the bare frame. Both the optimised and the plain exporter
// are checked.
TEST_F(Eksport, ProjektBezStudniDajeSameNaglowkiAlboPustaRamke) {
    TOwned<TProjekt> pusty(new TProjekt(nullptr));
    pusty->SetNazwa(QStringLiteral("Pusty"));
    pusty->PrzeliczZestawienia();
    const QString ramka = Poczatek + QStringLiteral("<ss:Worksheet ss:Name=\"Pusty\"><ss:Table>");
    const auto wierszTekstow = [](const QStringList& ATeksty) {
        QString w = QStringLiteral("<ss:Row>");
        for (const QString& t : ATeksty) w += QStringLiteral("<ss:Cell><ss:Data ss:Type=\"String\">") + t + QStringLiteral("</ss:Data></ss:Cell>");
        return w + QStringLiteral("</ss:Row>");
    };
    for (const bool optymalizowany : {false, true}) {
        SCOPED_TRACE(optymalizowany);
        const TEksport e(pusty.get(), optymalizowany);
        EXPECT_EQ(e.DajCSV(tzStudzienki),
                  QStringLiteral("Lp.\tNazwa studzienki\tWysokość\tTyp\tKlasa\tKineta\tZwieńczenie\tIlość\tCena 1 szt. netto\tŁączna cena netto\r\n"));
        EXPECT_EQ(e.DajXLS(tzStudzienki), ramka +
                                              wierszTekstow({"Lp.", "Nazwa studzienki", "Wysokość", "Typ", "Klasa", "Kineta", "Zwieńczenie", "Ilość",
                                                             "Cena 1 szt. netto", "Łączna cena netto"}) +
                                              Koniec);
        EXPECT_EQ(e.DajXLS(tzZestawienieElementow),
                  ramka + wierszTekstow({"Lp.", "SAP", "Nazwa elementu", "Ilość", "Cena netto", "Rabat", "Cena netto po rabacie"}) + Koniec);
        EXPECT_EQ(e.DajCSV(tzSzczegolowazSpecyfikacja), QString());
        EXPECT_EQ(e.DajXLS(tzSzczegolowazSpecyfikacja), ramka + Koniec);
        // Kinds that are not statements give nothing but the frame.
        EXPECT_EQ(e.DajCSV(tzRaportFormularzRury), QString());
        EXPECT_EQ(e.DajXLS(tzRaportFormularzRury), ramka + Koniec);
    }
}

// The control characters \x01, \x1F and \x02 are dropped from the cell and the sheet name. "]]>"
// and a character outside the basic plane survive, and the document still parses. Row 3 is the
// third well, since row 0 is the header.
TEST_F(Eksport, ZnakiSterujaceNiePsujaXML) {
    P->StudList()->Items(2)->SetNazwa(QStringLiteral("Zła\x01 nazwa\x1F ]]> \U0001F600"));
    P->SetNazwa(QStringLiteral("Arkusz\x02"));
    P->PrzeliczZestawienia();
    QString arkusz;
    const QList<QStringList> w = Wiersze(TEksport(P.get(), false).DajXLS(tzStudzienki), &arkusz);
    EXPECT_EQ(arkusz, QStringLiteral("Arkusz"));
    EXPECT_EQ(w.value(3).value(1), QStringLiteral("S:Zła nazwa ]]> \U0001F600"));
}

// The catalogue export is named from the catalogue date. The file starts with a UTF-8 byte-order
// mark and then the XML declaration. After those 3 bytes are skipped, each row parses to the
// matching row of DajListeElementowDoEksportu, with every cell a String.
TEST_F(Eksport, EksportBazyCalyKatalogJakoArkusz) {
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(TEksport::DajNazwePlikuBazy(FDane.DataBazy()));
    EXPECT_EQ(QFileInfo(plik).fileName(), QStringLiteral("BazaSarvo.1.03.2026.xls"));
    TEksport::EksportujBaze(FDane, plik);

    const QByteArray dane = Czytaj(plik);
    ASSERT_TRUE(dane.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>"));
    QString arkusz;
    const QList<QStringList> w = Wiersze(QString::fromUtf8(dane.mid(3)), &arkusz);
    EXPECT_EQ(arkusz, QStringLiteral("Baza Sarvo"));
    const QList<QStringList> tabela = FDane.DajListeElementowDoEksportu();
    ASSERT_EQ(w.size(), tabela.size());
    for (int i = 0; i < tabela.size(); ++i) EXPECT_EQ(w[i], Komorki("S", tabela[i]));
    EXPECT_EQ(w.value(0).value(0), QStringLiteral("S:Indeks"));
    EXPECT_TRUE(std::any_of(tabela.cbegin(), tabela.cend(), [](const QStringList& r) { return r.value(3) == QStringLiteral("Właz \"Ż\" <&> 600"); }));

    // A short date with slashes would make the proposed name a path.
    const TLocale l(QLocale(QLocale::English, QLocale::UnitedStates));
    // The expected name shows the short date's slashes replaced by hyphens.
    EXPECT_EQ(TEksport::DajNazwePlikuBazy(QDate(2026, 3, 1)), QStringLiteral("BazaSarvo.3-1-26.xls"));
}

// Every file made from a project is proposed as "<project> - <what>.<ext>", a name and never a path.
TEST(EksportNazwy, PlikProjektuToProjektMyslnikCoIRozszerzenie) {
    // A blank project name leaves only "<what>.<ext>". '/', '"' and ':' in either part become '-'.
    const struct {
        const char *Projekt, *Co, *Rozszerzenie, *Nazwa;
    } przypadki[] = {
        {"Osiedle Łąkowe", "Rysunek", "dxf", "Osiedle Łąkowe - Rysunek.dxf"},
        {"  ", "Model", "ifc", "Model.ifc"},
        {"Kanalizacja ul. A/B", "Zestawienie studzienek", "xls", "Kanalizacja ul. A-B - Zestawienie studzienek.xls"},
        {"Etap \"II\"", "S1: rzut", "svg", "Etap -II- - S1- rzut.svg"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TEksport::NazwaPlikuProjektu(QString::fromUtf8(p.Projekt), QString::fromUtf8(p.Co), QString::fromUtf8(p.Rozszerzenie)),
                  QString::fromUtf8(p.Nazwa));
}

// The second save replaces the file completely: only the byte-order mark and the new text in UTF-8
// remain.
TEST(EksportZapis, ZapisujeBOMIUTF8IZastepujePlik) {
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("wykaz.csv"));
    TEksport::SaveToFile(plik, QStringLiteral("stary"));
    TEksport::SaveToFile(plik, QStringLiteral("Łączna\tcena\r\n"));
    EXPECT_EQ(Czytaj(plik), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Łączna\tcena\r\n").toUtf8());
}

// A missing folder and a path that names a folder must both throw EInOutError. A write cut short
// must throw too, leave the earlier file unchanged, and leave no other file, hidden or not, beside
// it.
TEST(EksportZapis, NieudanyZapisZglaszaBladIZostawiaPoprzedniPlik) {
    QTemporaryDir tmp;
    const QString plik = tmp.filePath(QStringLiteral("wykaz.xls"));
    TEksport::SaveToFile(plik, QStringLiteral("poprzedni"));
    const QByteArray poprzedni = Czytaj(plik);

    EXPECT_THROW(TEksport::SaveToFile(tmp.filePath(QStringLiteral("brak/wykaz.csv")), QStringLiteral("x")), EInOutError);
    EXPECT_THROW(TEksport::SaveToFile(tmp.path(), QStringLiteral("x")), EInOutError);

    // A disk that fills up half way: the file size limit cuts the write short.
    rlimit stary{};
    // The limit is checked before anything changes, so an early return leaves the process limits
    // untouched.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &stary), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit maly = stary;
    maly.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
    QString komunikat;
    try {
        // A million characters make far more than 64 KiB of UTF-8. If nothing is thrown, komunikat
        // stays empty and the message check fails.
        TEksport::SaveToFile(plik, QString(1024 * 1024, QLatin1Char('x')));
    } catch (const EInOutError& e) {
        komunikat = e.Message();
    }
    // The limit and the signal handler are restored before the checks, so the reads below work
    // normally.
    setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, sygnal);

    EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Nie można zapisać pliku"))) << komunikat.toStdString();
    EXPECT_EQ(Czytaj(plik), poprzedni);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wykaz.xls")});
}

}  // namespace
