/*
 * Exercises the project file format end to end. ZapiszDoPliku saves a project as a ZIP archive
 * holding one XML entry named TWeWy::NazwaWpisu, and CzytajZPliku or TWeWy::CzytajDokument turns
 * such bytes back into a TProjekt. The PlikProjektu fixture fills a project with Wypelnij and
 * saves it into its own temporary folder. It then compares what is read back field by field or
 * through the text rows that Opis makes. Small libzip helpers build and inspect archives without
 * the code under test, so damaged or unusual containers can be fed in. Numbers in the XML follow
 * the default QLocale, which the parameterised fixture switches and then restores to Polish.
 */
#include "../Projekt/ProjektTestowy.h"
#include "NazwaTestu.h"

#include "Encje/TUpustyList.h"
#include "Logi/TLog.h"
#include "WeWy/TWeWy.h"
#include "MalyDysk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cmath>
#include <functional>

namespace {

// An unreadable or missing file gives an empty array, which the tests compare like any other
// content.
QByteArray Czytaj(const QString& ASciezka) {
    QFile f(ASciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly on QFile truncates, so the bytes replace any earlier content of the path.
void Zapisz(const QString& ASciezka, const QByteArray& ADane) {
    QFile f(ASciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(ADane);
}

// An archive with the given entries, in order, deflated.
QByteArray Archiwum(const std::vector<std::pair<QString, QByteArray>>& AWpisy) {
    // The archive is built in a file in its own folder and returned as bytes; the folder is
    // removed when the function returns.
    QTemporaryDir tmp;
    const QByteArray sciezka = (tmp.path() + QStringLiteral("/a.zip")).toUtf8();
    int blad = 0;
    zip_t* z = zip_open(sciezka.constData(), ZIP_CREATE | ZIP_TRUNCATE, &blad);
    EXPECT_NE(z, nullptr);
    for (const auto& [nazwa, tresc] : AWpisy) {
        // With freep 0 libzip neither copies nor frees the buffer, so each entry's bytes must stay
        // alive until zip_close; they do, because AWpisy outlives the archive.
        zip_source_t* s = zip_source_buffer(z, tresc.constData(), static_cast<zip_uint64_t>(tresc.size()), 0);
        // Names are passed as given, so tests can store entries named like relative or absolute
        // paths.
        zip_file_add(z, nazwa.toUtf8().constData(), s, 0);
    }
    // zip_close is where libzip reads the sources and writes the file, so it must succeed before
    // the bytes are read.
    EXPECT_EQ(zip_close(z), 0);
    return Czytaj(QString::fromUtf8(sciezka));
}

// Compression method of the entry, or -1.
int MetodaWpisu(const QByteArray& AArchiwum, const char* ANazwa) {
    zip_error_t e;
    zip_error_init(&e);
    // Wraps the bytes without copying; they must outlive the archive opened on them.
    zip_source_t* src = zip_source_buffer_create(AArchiwum.constData(), static_cast<zip_uint64_t>(AArchiwum.size()), 0, &e);
    // On success the archive owns the source and zip_discard frees both; on failure the source is
    // freed by hand below.
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &e);
    int metoda = -1;
    if (z) {
        zip_stat_t st;
        // Stays -1 unless the archive holds exactly one entry with this name, so the check also
        // proves that nothing else was stored.
        if (zip_get_num_entries(z, 0) == 1 && zip_stat(z, ANazwa, 0, &st) == 0) metoda = st.comp_method;
        zip_discard(z);
    } else {
        zip_source_free(src);
    }
    zip_error_fini(&e);
    return metoda;
}

class PlikProjektu : public ProjektNaKatalogu {
protected:
    // Paths inside the fixture's own folder; the default is the project file every test uses.
    QString Sciezka(const char* ANazwa = "projekt.prjx") const { return FTmp.path() + QLatin1Char('/') + QLatin1String(ANazwa); }

    // Every element of the list: index, price, virtual, heights, coupler, count; reals as the file
    // keeps them (15 significant digits).
    static QStringList Opis(const TElemList* L) {
        // One row per element in list order, so comparing two lists also compares order and count.
        QStringList w;
        for (int i = 0; i < L->Count(); ++i) {
            const TElement* e = L->Items(i);
            w << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(e->Indeks())
                     .arg(e->CenaJednostkowaBezUpustu(), 0, 'g', 15)
                     .arg(e->Wirtualny())
                     .arg(e->Hmin(), 0, 'g', 15)
                     .arg(e->Hmax(), 0, 'g', 15)
                     .arg(e->HZlaczki(), 0, 'g', 15)
                     .arg(e->LSztuk());
        }
        return w;
    }

    // Two wells: five elements and two accessories, and a custom order with its base channel.
    void Wypelnij(TProjekt& P) {
        // Characters XML must escape, mixed line ends and quotes check that texts come back
        // unchanged.
        P.SetNazwa(QStringLiteral("Osiedle Łąkowe <&>"));
        P.UstawMiejscowosc(QStringLiteral("Żółkiewka"));
        // The time of day is not kept; the project read back holds midnight of this date.
        P.UstawDataProj(QDateTime(QDate(2014, 3, 5), QTime(14, 30)));
        P.UstawOpisProjektu(QStringLiteral("wiersz 1\r\nwiersz 2\nkoniec"));
        P.UstawDaneInwestora(QStringLiteral("Gmina \"Zielona\" & s-ka"));
        P.UstawDaneProjektanta(QStringLiteral("inż. Jan Kowalski"));
        // Empty remarks are written as an empty element and read back as a null string.
        P.UstawUwagi({});
        P.UstawTypyLiczonychCen({elKineta, elZwienczenie, elTrzon});
        P.UstawOpcjeDruku({odNaglowek, odOpisProjektu, odDaneInwestora, odOsobaSpZest});
        P.UstawUpustyDzialaja(true);
        // Discounts are looked up by category name; the 12.5 on Kinety appears in the XML as KIN.
        P.Upusty()->Items(QStringLiteral("Kinety"))->UstawUpust(12.5);
        P.Upusty()->Items(QStringLiteral("Rury"))->UstawUpust(0.95);
        TKonfiguracjaOptymalizacji* k = P.KonfiguracjaOptymalizacji();
        k->UstawAlgorytm(aoMalejacy);
        k->UstawTryb(opManualna);
        k->UstawWyzwalanie(owReczne);
        k->UstawManualnaRury({stR1000NG, stR600, stR425});
        k->UstawManualnaDrabinki(false);
        k->UstawDokladnoscWsp(0.9);
        k->UstawWspOdpadow(0.125);

        // Six catalogue indexes go into S1; with the cut piece added below, the well holds seven
        // entries.
        TStudnia* s1 = DodajStudnie(P, "S1", stR1000NG, 3, {{"KN", 1}, {"RN", 2}, {"UN", 1}, {"WN", 1}, {"DN", 1}, {"ON", 4}});
        s1->UstawKlasaZwienczenia(kzD400);
        s1->SetRzTerenuM(101.25);
        s1->SetRzDnaM(98.7);
        TElement* rura = s1->Elementy()->Items(1);
        // A price with no exact decimal form tests how many digits the file keeps.
        rura->UstawCenaJednostkowaBezUpustu(1000.0 / 3);
        // A virtual piece made from the pipe with its own length of 1234.5; later checks look for
        // it as the cut piece.
        s1->Elementy()->Add(TElement::CreateVirtual(rura, s1->Elementy(), 1234.5));

        // S2 starts empty and gets a single custom-order element.
        TStudnia* s2 = DodajStudnie(P, "S2", stR600, 1, {});
        TElement* kk = Element("KK");
        kk->UstawTypFormularza(tfRury);
        // The custom-order parameters are compared as a whole after reading.
        TParametryNaZamowienie& pz = kk->ParamNaZamowienie;
        pz.H = 250.5;
        pz.RozpSrednicaKinetyTlocz = 110;
        pz.RozpSrednicaKinetyGraw = 160;
        pz.RozpMaterialKinetyTlocz = QStringLiteral("PE (zgrzewane doczołowo)");
        pz.RozpMaterialKinetyGraw = QStringLiteral("kielichowe strukturalne (QT)");
        pz.RozpKatKinetyTlocz = 45;
        pz.RozpKatKinetyGraw = -30;
        pz.SredniceKroccow = {200, 315};
        pz.Info = QStringLiteral("wlot z boku");
        TElement* kineta = Element("K6");
        kineta->UstawHZlaczki(12.25);
        // The base channel belongs to the custom element, not to the well's list, as the owner
        // check after reading shows.
        kk->UstawKinetaNaZamowienie(kineta);
        s2->AddElementAlboDodatek(kk);
        // Levels below zero must survive as well.
        s2->SetRzTerenuM(-0.5);
        s2->SetRzDnaM(-2.75);
    }

    QTemporaryDir FTmp;
};

// --- round trip under a decimal comma and a decimal point ---

class PlikProjektuWLokalizacji : public PlikProjektu, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Base setup runs first, then the locale is set, so everything the test writes and reads
        // uses it.
        PlikProjektu::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override {
        // Restored to Polish before the base teardown, so later tests start from the locale they
        // expect.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        PlikProjektu::TearDown();
    }
};

TEST_P(PlikProjektuWLokalizacji, ZapisIOdczytOddajaWszystkieDecyzjeUzytkownika) {
    TProjekt zrodlo(nullptr);
    Wypelnij(zrodlo);
    // Filling marks the project as changed; a successful save clears the mark and records the file
    // name.
    ASSERT_TRUE(zrodlo.CzyZmieniono());
    ZapiszDoPliku(zrodlo, Sciezka());
    EXPECT_EQ(zrodlo.FileName(), Sciezka());
    EXPECT_FALSE(zrodlo.CzyZmieniono());

    // The container and the document as other programs see them.
    const QByteArray archiwum = Czytaj(Sciezka());
    // The document is deflated and is the only entry.
    EXPECT_EQ(MetodaWpisu(archiwum, "ProjektZAMB.xml"), ZIP_CM_DEFLATE);
    const QByteArray xml = ArchiwumZip::CzytajWpis(archiwum, TWeWy::NazwaWpisu);
    // The header, CRLF line ends and two-space indentation are part of what other programs expect.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"?>\r\n<ProjektZAMBSarvo>\r\n  <Konfiguracja>\r\n    <Program>ZAMBSarvo</Program>\r\n")) << xml.left(200).constData();
    EXPECT_FALSE(xml.contains("\n\n"));
    // Every newline belongs to a CRLF pair, and no blank lines appear.
    EXPECT_EQ(xml.count('\n'), xml.count("\r\n"));
    // The separator written follows the current default locale, so the expected text depends on
    // the test parameter.
    const bool przecinek = QLocale().decimalPoint() == QLatin1String(",");
    EXPECT_TRUE(xml.contains(przecinek ? "<DokladnoscWsp>0,9</DokladnoscWsp>" : "<DokladnoscWsp>0.9</DokladnoscWsp>")) << xml.constData();
    EXPECT_TRUE(xml.contains(przecinek ? "<KIN>12,5</KIN>" : "<KIN>12.5</KIN>"));
    EXPECT_TRUE(xml.contains("<DataProj>2014-03-05</DataProj>"));
    EXPECT_TRUE(xml.contains("<WersjaStruktury>1</WersjaStruktury>"));
    EXPECT_TRUE(xml.contains("<DataBazy>2026-03-01</DataBazy>"));
    EXPECT_TRUE(xml.contains("<Uwagi/>"));
    EXPECT_TRUE(xml.contains("<elDodatek>False</elDodatek>"));
    EXPECT_TRUE(xml.contains("<TypStudni>stR600</TypStudni>"));
    EXPECT_TRUE(xml.contains("<KlasaZwienczenia>kzD400</KlasaZwienczenia>"));
    EXPECT_TRUE(xml.contains("<Algorytm>aoMalejacy</Algorytm>"));
    // The custom order keeps its own heights, not the ones its pipe extension adds up to.
    EXPECT_TRUE(xml.contains("<HMin>500</HMin>"));
    // The seven entries of S1 and the custom element of S2 make 8, so the base channel is not
    // written as an <Element> of its own.
    EXPECT_EQ(xml.count("<Element>"), 8);

    const TOwned<TProjekt> p(CzytajZPliku(Sciezka()));
    EXPECT_EQ(p->FileName(), Sciezka());
    EXPECT_FALSE(p->CzyZmieniono());
    EXPECT_EQ(p->Nazwa(), zrodlo.Nazwa());
    EXPECT_EQ(p->Miejscowosc(), zrodlo.Miejscowosc());
    // Only the date comes back; the time of day set in Wypelnij is dropped.
    EXPECT_EQ(p->DataProj(), QDateTime(QDate(2014, 3, 5), QTime(0, 0)));
    EXPECT_EQ(p->OpisProjektu(), zrodlo.OpisProjektu());
    EXPECT_EQ(p->DaneInwestora(), zrodlo.DaneInwestora());
    EXPECT_EQ(p->DaneProjektanta(), zrodlo.DaneProjektanta());
    EXPECT_EQ(p->Uwagi(), QString());
    EXPECT_EQ(p->TypyLiczonychCen(), zrodlo.TypyLiczonychCen());
    EXPECT_EQ(p->OpcjeDruku(), zrodlo.OpcjeDruku());
    EXPECT_TRUE(p->UpustyDzialaja());
    // All three discount categories are read back in the same order, and their values are compared
    // one by one.
    ASSERT_EQ(p->Upusty()->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p->Upusty()->Items(i)->Upust(), zrodlo.Upusty()->Items(i)->Upust());

    const TKonfiguracjaOptymalizacji* k = p->KonfiguracjaOptymalizacji();
    EXPECT_EQ(k->WybranyAlgorytm(), aoMalejacy);
    // The configuration points back to the project that read it.
    EXPECT_EQ(k->Projekt(), p.get());
    EXPECT_EQ(k->Tryb(), opManualna);
    EXPECT_EQ(k->Wyzwalanie(), owReczne);
    EXPECT_EQ(k->ManualnaRury(), (TTypyStudni{stR1000NG, stR600, stR425}));
    EXPECT_FALSE(k->ManualnaDrabinki());
    EXPECT_EQ(k->DokladnoscWsp(), 0.9);
    EXPECT_DOUBLE_EQ(k->DokladnoscH(), 5400);
    EXPECT_EQ(k->WspOdpadow(), 0.125);

    ASSERT_EQ(p->StudList()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TStudnia* a = zrodlo.StudList()->Items(i);
        const TStudnia* b = p->StudList()->Items(i);
        EXPECT_EQ(b->Nazwa(), a->Nazwa());
        EXPECT_EQ(b->TypStudni(), a->TypStudni());
        EXPECT_EQ(b->KlasaZwienczenia(), a->KlasaZwienczenia());
        EXPECT_EQ(b->LiczbaSztuk(), a->LiczbaSztuk());
        EXPECT_EQ(b->RzTerenuM(), a->RzTerenuM());
        EXPECT_EQ(b->RzDnaM(), a->RzDnaM());
        // Each well read back is owned by the new project's list.
        EXPECT_EQ(b->Owner(), p->StudList());
    }
    // Elements, then accessories, all in the element list until the catalogue completes them.
    const TStudnia* s1 = p->StudList()->Items(0);
    // Before completion, accessories sit in the element list after the elements, so the expected
    // rows are the source's elements followed by its accessories.
    EXPECT_EQ(s1->Dodatki()->Count(), 0);
    QStringList oczekiwane = Opis(zrodlo.StudList()->Items(0)->Elementy()) + Opis(zrodlo.StudList()->Items(0)->Dodatki());
    EXPECT_EQ(Opis(s1->Elementy()), oczekiwane);
    // The price as the file keeps it: fifteen significant digits of 1000/3.
    EXPECT_EQ(s1->Elementy()->Items(1)->CenaJednostkowaBezUpustu(), 333.333333333333);

    const TElement* kk = p->StudList()->Items(1)->Elementy()->Items(0);
    EXPECT_EQ(kk->ParamNaZamowienie, zrodlo.StudList()->Items(1)->Elementy()->Items(0)->ParamNaZamowienie);
    ASSERT_NE(kk->KinetaNaZamowienie(), nullptr);
    // The base channel read back is owned by the custom element.
    EXPECT_EQ(kk->KinetaNaZamowienie()->Owner(), kk);
    EXPECT_EQ(Opis(p->StudList()->Items(1)->Elementy()), QStringList{QStringLiteral("KK|5200|0|500|500|0|1")});
    EXPECT_EQ(kk->KinetaNaZamowienie()->Indeks(), QStringLiteral("K6"));
    EXPECT_EQ(kk->KinetaNaZamowienie()->HZlaczki(), 12.25);
    EXPECT_EQ(kk->KinetaNaZamowienie()->Hmax(), 400);

    // The opening sequence goes on from here: completion, then accessories apart.
    Dane()->CzytajElementyProjektu(p->StudList(), false);
    p->OdseparujDodatkiOdElementow();
    EXPECT_EQ(s1->Elementy()->Count(), 5);
    EXPECT_EQ(s1->Dodatki()->Count(), 2);
    EXPECT_EQ(s1->Elementy()->Items(0)->Nazwa(), QStringLiteral("Kineta NG"));
    EXPECT_EQ(s1->Elementy()->Items(4)->Hmax(), 1234.5);  // a cut piece keeps its length
}

TEST_P(PlikProjektuWLokalizacji, PlikZInnymSeparatoremDziesietnymSieNieOtwiera) {
    const QLocale tutaj;
    // Writes under the other separator: the Polish comma if the parameter uses a point, the US
    // point otherwise.
    QLocale::setDefault(QLocale(tutaj.decimalPoint() == QLatin1String(",") ? QStringLiteral("en_US") : QStringLiteral("pl_PL")));
    {
        TProjekt p(nullptr);
        Wypelnij(p);
        ZapiszDoPliku(p, Sciezka());
    }
    // Reading happens back under the parameter's locale, where the written numbers are not valid.
    QLocale::setDefault(tutaj);
    try {
        const TOwned<TProjekt> p(CzytajZPliku(Sciezka()));
        FAIL() << "read a file of another decimal separator";
    } catch (const EPlikProjektu& E) {
        // The message names the number that failed.
        EXPECT_TRUE(E.Message().contains(QStringLiteral("niepoprawna liczba"))) << E.Message().toStdString();
    }
}

// The parameter text becomes part of each test's name through NazwaTestu.
INSTANTIATE_TEST_SUITE_P(Lokalizacje, PlikProjektuWLokalizacji, ::testing::Values("pl_PL", "en_US"),
                         [](const auto& I) { return NazwaTestu(I.param); });

// --- documents written by hand ---

QByteArray Dokument(const QString& AProjekt, const QString& AKonfiguracja = QStringLiteral(
                                                  "<Program>ZAMBSarvo</Program><DataStworzenia>2014-03-05</DataStworzenia>"
                                                  "<WersjaStruktury>1</WersjaStruktury><DataBazy>2014-01-02</DataBazy>")) {
    // A bare XML document, not zipped, with a configuration header that callers can replace;
    // Spakowany wraps it for the cases that need a file.
    return (QStringLiteral("<?xml version=\"1.0\"?><ProjektZAMBSarvo><Konfiguracja>") + AKonfiguracja +
            QStringLiteral("</Konfiguracja><Projekt>") + AProjekt + QStringLiteral("</Projekt></ProjektZAMBSarvo>"))
        .toUtf8();
}

// Mixed-case spellings, booleans written as True, false, 0, -1 and TRUE, an unknown well type name
// and comma decimals, all read under the default Polish locale.
const QString KonfiguracjaTestowa = QStringLiteral(
    "<KonfiguracjaOptymalizacji><Algorytm>AOMALEJACY</Algorytm><Tryb>opWymuszona</Tryb><Wyzwalanie>owreczne</Wyzwalanie>"
    "<TrybReczny><TypyStudni><stR1000>True</stR1000><stJ600>false</stJ600><stR425>0</stR425><stJ315>-1</stJ315>"
    "<inny>False</inny></TypyStudni><DrabinkiR1000NG>TRUE</DrabinkiR1000NG></TrybReczny>"
    "<DokladnoscWsp>0,8</DokladnoscWsp><WspOdpadow>0,1</WspOdpadow></KonfiguracjaOptymalizacji>");

// One well S1 with its type in upper case and one element priced 1,5; cases below edit this text
// with replace.
const QString StudniaTestowa = QStringLiteral(
    "<Studnie><Studnia><Nazwa>S1</Nazwa><TypStudni>STJ400</TypStudni><KlasaZwienczenia>kzB125</KlasaZwienczenia>"
    "<LiczbaSztuk>2</LiczbaSztuk><RzTerenuM>10,5</RzTerenuM><RzDnaM>8</RzDnaM><Elementy><Element><Indeks>KN</Indeks>"
    "<Cena>1,5</Cena><Wirtualny>0</Wirtualny><HMin>1</HMin><HMax>2</HMax><HZlaczki>0</HZlaczki>"
    "<LiczbaSztuk>1</LiczbaSztuk></Element></Elementy></Studnia></Studnie>");

TEST_F(PlikProjektu, GrupyIZbioryCzytaneZPlikuZmieniajaTylkoWartosciFalse) {
    // Read straight from bytes, without an archive or a file.
    const TOwned<TProjekt> p(TWeWy().CzytajDokument(Dokument(
        QStringLiteral("<Nazwa>N</Nazwa><DataProj>2014-3-5</DataProj><TypOpcjeDruku><odUwagi>False</odUwagi><xx>False</xx>"
                       "</TypOpcjeDruku><UpustyDzialaja>1</UpustyDzialaja>") +
        KonfiguracjaTestowa +
        QStringLiteral("<Upusty><TRZ>7,5</TRZ><STA>9</STA><NIEMA>3</NIEMA></Upusty>") + StudniaTestowa)));

    EXPECT_EQ(p->TypyLiczonychCen(), TTypyElementow::Wszystkie());  // group missing: defaults
    // The print options come out as this set: odUwagi False leaves it out, and the unknown xx is
    // skipped.
    EXPECT_EQ(p->OpcjeDruku(), (TTypOpcjeDruku{odNaglowek, odOpisProjektu, odDaneInwestora, odOsobaSpZest}));
    EXPECT_TRUE(p->UpustyDzialaja());
    // A date without leading zeros is still read.
    EXPECT_EQ(p->DataProj().date(), QDate(2014, 3, 5));
    const TKonfiguracjaOptymalizacji* k = p->KonfiguracjaOptymalizacji();
    EXPECT_EQ(k->WybranyAlgorytm(), aoMalejacy);
    EXPECT_EQ(k->Tryb(), opWymuszona);
    EXPECT_EQ(k->Wyzwalanie(), owReczne);
    // True for a type outside the default set adds nothing; False (or 0) removes.
    EXPECT_EQ(k->ManualnaRury(), (TTypyStudni{stR1000NG, stR600, stJ425, stJ400, stJ315}));
    EXPECT_TRUE(k->ManualnaDrabinki());
    EXPECT_DOUBLE_EQ(k->DokladnoscH(), 4800);
    // Inactive and unknown categories are skipped; the absent ones stay at 0.
    EXPECT_EQ(p->Upusty()->Items(QStringLiteral("Rury"))->Upust(), 7.5);
    EXPECT_EQ(p->Upusty()->Items(QStringLiteral("Kinety"))->Upust(), 0);
    EXPECT_EQ(p->Upusty()->Items(QStringLiteral("Dodatki"))->Upust(), 0);
    ASSERT_EQ(p->StudList()->Count(), 1);
    // STJ400 in upper case is read as stJ400.
    EXPECT_EQ(p->StudList()->Items(0)->TypStudni(), stJ400);
    EXPECT_EQ(p->StudList()->Items(0)->Elementy()->Items(0)->CenaJednostkowaBezUpustu(), 1.5);
}

TEST_F(PlikProjektu, ArchiwumZInnymiWpisamiSieOtwieraANazwyWpisowNieSaSciezkami) {
    const QByteArray xml = Dokument(QStringLiteral("<UpustyDzialaja>False</UpustyDzialaja>") + StudniaTestowa);
    // Two entries named like paths outside the folder, plus one extra XML entry beside the
    // document.
    Zapisz(Sciezka(), Archiwum({{QStringLiteral("../../poza.txt"), "x"},
                                {QStringLiteral("/tmp/bezwzgledna.txt"), "x"},
                                {QStringLiteral("ProjektZAMB.xml"), xml},
                                {QStringLiteral("inny.xml"), "<a/>"}}));
    const TOwned<TProjekt> p(CzytajZPliku(Sciezka()));
    EXPECT_EQ(p->StudList()->Count(), 1);
    // Opening extracts nothing: the folder still holds only the project, and no file appears at
    // the absolute path.
    EXPECT_EQ(QDir(FTmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("projekt.prjx")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/bezwzgledna.txt")));
}

// --- damaged files ---

struct TUszkodzenie {
    const char* Nazwa;
    std::function<QByteArray(const QByteArray& ADobry)> Plik;
    const char* Komunikat;
};

// The document with the default header, zipped as the project entry.
QByteArray Spakowany(const QString& AProjekt) { return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, Dokument(AProjekt)); }

// Minimal project content placed before the parts a case edits.
const QString Naglowek = QStringLiteral("<UpustyDzialaja>False</UpustyDzialaja>");

// Elements are found by name: children in another order, repeated (the first counts), names the
// format does not know, text broken by comments or in CDATA read as the plain document does.
// Plain numbers are read past the locale; every form reads as the locale reads it, and a form it
// refuses stays refused.
TEST_F(PlikProjektu, LiczbyCzytaneJakWLokalizacji) {
    // Each text is judged by the locale first; the reader must accept exactly the same texts and
    // give the same value.
    for (const char* tekst : {"1,5", "-0,25", "0007", "12345678,125", "0,1", "-0", "1e2", "1,", ",5", "1.5", "+2", "1,5,5", "--1", "1 5"}) {
        SCOPED_TRACE(tekst);
        bool ok = false;
        QLocale l;
        // Group separators are refused, so grouped forms count as invalid on the locale's side.
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        const double oczekiwana = l.toDouble(QString::fromLatin1(tekst), &ok);
        // Only the price of the single element changes between passes.
        const QByteArray xml = Dokument(Naglowek + QString(StudniaTestowa).replace(QStringLiteral("<Cena>1,5</Cena>"),
                                                                                QStringLiteral("<Cena>%1</Cena>").arg(QLatin1String(tekst))));
        try {
            const TOwned<TProjekt> p(TWeWy().CzytajDokument(xml));
            // Reaching this line means the reader accepted the text; if the locale refused it, the
            // test stops here.
            ASSERT_TRUE(ok) << "read a number the locale refuses";
            const double v = p->StudList()->Items(0)->Elementy()->Items(0)->CenaJednostkowaBezUpustu();
            EXPECT_EQ(v, oczekiwana);
            // EXPECT_EQ treats -0 and 0 as equal, so the sign is compared separately for "-0".
            EXPECT_EQ(std::signbit(v), std::signbit(oczekiwana));
        } catch (const EPlikProjektu& E) {
            EXPECT_FALSE(ok) << E.Message().toStdString();
        }
    }
}

TEST_F(PlikProjektu, DzieciWInnejKolejnosciPowtorzoneIObceCzytaSieJakZwykle) {
    const TOwned<TProjekt> zwykly(TWeWy().CzytajDokument(Dokument(QStringLiteral("<Nazwa>N</Nazwa>") + Naglowek + StudniaTestowa)));
    // A comment before the root and a foreign element holding a well. Children come in reverse
    // order, and Nazwa, Cena and UpustyDzialaja repeat, with the first one winning. The input also
    // has a number split by a comment, spaces around 10,5, CDATA texts, the header after the
    // project and a second, empty Projekt.
    const TOwned<TProjekt> p(TWeWy().CzytajDokument(QStringLiteral(
        "<?xml version=\"1.0\"?><!-- uwaga --><ProjektZAMBSarvo><Obcy><Studnie><Studnia/></Studnie></Obcy><Projekt><Studnie>"
        "<Studnia><Elementy><Element><LiczbaSztuk>1</LiczbaSztuk><HZlaczki>0</HZlaczki><HMax>2</HMax><HMin>1</HMin>"
        "<Wirtualny>0</Wirtualny><Cena>1,<!-- x -->5</Cena><Indeks><![CDATA[KN]]></Indeks><Cena>zła</Cena></Element></Elementy>"
        "<RzDnaM>8</RzDnaM><RzTerenuM> 10,5 </RzTerenuM><LiczbaSztuk>2</LiczbaSztuk><KlasaZwienczenia>kzB125</KlasaZwienczenia>"
        "<TypStudni>STJ400</TypStudni><Nazwa>S1</Nazwa><Nazwa>S2</Nazwa><Elementy/></Studnia></Studnie>"
        "<UpustyDzialaja>False</UpustyDzialaja><UpustyDzialaja>tak</UpustyDzialaja><Nazwa><![CDATA[N]]></Nazwa></Projekt>"
        "<Konfiguracja><DataBazy>2014-01-02</DataBazy><WersjaStruktury>1</WersjaStruktury><Program>ZAMBSarvo</Program>"
        "</Konfiguracja><Projekt/></ProjektZAMBSarvo>").toUtf8()));
    EXPECT_EQ(p->StudList()->Items(0)->Nazwa(), QStringLiteral("S1"));
    // Both projects give the same stream, so nothing in the odd layout changed what was read.
    EXPECT_EQ(p->DajStrumien(), zwykly->DajStrumien());
}

// Completion reads each catalogue index once for the whole project; every element (custom orders
// and their base channels, cut pieces, accessories) gets what reading it alone gives.
TEST_F(PlikProjektu, UzupelnienieProjektuJakElementPoElemencie) {
    TProjekt zrodlo(nullptr);
    Wypelnij(zrodlo);
    ZapiszDoPliku(zrodlo, Sciezka());
    for (const bool ceny : {false, true}) {
        // Each pass, without and then with prices, reads the file afresh.
        SCOPED_TRACE(ceny);
        const TOwned<TProjekt> razem(CzytajZPliku(Sciezka()));
        // The whole project is completed in one call.
        Dane()->CzytajElementyProjektu(razem->StudList(), ceny);
        const TOwned<TProjekt> pojedynczo(CzytajZPliku(Sciezka()));
        for (int i = 0; i < pojedynczo->StudList()->Count(); ++i) {
            const TStudnia* s = pojedynczo->StudList()->Items(i);
            for (int j = 0; j < s->CountElementyIDodatki(); ++j) {
                TElement* e = s->DajElementAlboDodatek(j);
                // Each element and accessory is read alone, with the same price switch.
                Dane()->CzytajElement(e, e->Indeks(), e->Wirtualny(), ceny);
                // The base channel is read with prices in both passes, and the streams must still
                // match the single call.
                if (TElement* k = e->KinetaNaZamowienie()) Dane()->CzytajElement(k, k->Indeks(), false, true);
            }
        }
        EXPECT_EQ(razem->DajStrumien(), pojedynczo->DajStrumien());
        EXPECT_EQ(razem->StudList()->Items(0)->Elementy()->Items(4)->Hmax(), 1234.5);  // the cut piece
    }

    // An index the catalogue no longer holds stops the opening with its name.
    QByteArray xml = ArchiwumZip::CzytajWpis(Czytaj(Sciezka()), TWeWy::NazwaWpisu);
    // The catalogue index WN must be in the saved XML for the replacement to mean anything.
    ASSERT_TRUE(xml.contains("<Indeks>WN</Indeks>"));
    Zapisz(Sciezka(), ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, xml.replace("<Indeks>WN</Indeks>", "<Indeks>WYCOFANY</Indeks>")));
    const TOwned<TProjekt> p(CzytajZPliku(Sciezka()));
    try {
        // Reading the file succeeds; only completion finds the index missing.
        Dane()->CzytajElementyProjektu(p->StudList(), false);
        ADD_FAILURE() << "completed an element the catalogue does not hold";
    } catch (const EBrakElementu& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Element nie istnieje w bazie: WYCOFANY"));
    }
}

TEST_F(PlikProjektu, UszkodzonyPlikDajeKomunikatIZostajeNietkniety) {
    TProjekt dobry(nullptr);
    Wypelnij(dobry);
    // A good file is saved first, and each damaged variant is made from its bytes.
    ZapiszDoPliku(dobry, Sciezka());
    const QByteArray poprawny = Czytaj(Sciezka());

    const std::vector<TUszkodzenie> przypadki = {
        {"ucięty", [](const QByteArray& d) { return d.left(d.size() / 2); }, "nie jest archiwum projektu"},
        {"pusty", [](const QByteArray&) { return QByteArray(); }, "nie jest archiwum projektu"},
        // The library's English texts are translated, never appended.
        {"nie zip", [](const QByteArray&) { return QByteArray("<ProjektZAMBSarvo/>"); }, "albo jest uszkodzony (to nie jest archiwum zip)."},
        {"bez wpisu", [](const QByteArray&) { return Archiwum({{QStringLiteral("projektzamb.xml"), "<a/>"}}); }, "brak pliku ProjektZAMB.xml"},
        {"zepsute dane",
         [](const QByteArray& d) {
             QByteArray z = d;
             // XOR flips thirty bytes near the start of the archive, so its contents are damaged.
             for (int i = 60; i < 90; ++i) z[i] = static_cast<char>(z[i] ^ 0x5a);
             return z;
         },
         "jest uszkodzony"},
        {"bomba",
         [](const QByteArray&) {
             // One byte over the entry size limit, zipped so it stays small on disk.
             return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, QByteArray(ArchiwumZip::MaksRozmiarWpisu + 1, ' '));
         },
         "większy niż 64 MB"},
        {"niespójny",
         [](const QByteArray& d) {
             // The central directory names a compression method the entry's own header does not.
             QByteArray z = d;
             // The compression method sits ten bytes after the central directory signature;
             // setting it to 99 makes it disagree with the local header.
             const qsizetype metoda = z.indexOf(QByteArray("PK\x01\x02")) + 10;
             z[metoda] = 99;
             z[metoda + 1] = 0;
             return z;
         },
         "albo jest uszkodzony (archiwum jest niespójne)."},
        {"zły XML", [](const QByteArray&) { return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, "<ProjektZAMBSarvo><Projekt>"); }, "błędny dokument XML"},
        // A few kilobytes that the DOM would chew on for minutes.
        {"głęboko zagnieżdżony",
         [](const QByteArray&) {
             // 5000 levels of nesting that take only a few bytes once zipped.
             return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, "<ProjektZAMBSarvo>" + QByteArray("<a>").repeated(5000) +
                                                               QByteArray("</a>").repeated(5000) + "</ProjektZAMBSarvo>");
         },
         "elementy XML są zagnieżdżone za głęboko"},
        // A prefix no namespace declares does not take the rest of the file past the guards.
        {"głęboko za obcym prefiksem",
         [](const QByteArray&) {
             return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, "<ProjektZAMBSarvo><p:x/>" + QByteArray("<a>").repeated(5000) +
                                                               QByteArray("</a>").repeated(5000) + "</ProjektZAMBSarvo>");
         },
         "elementy XML są zagnieżdżone za głęboko"},
        // More wells than any real job: refused before one is built.
        {"za dużo studni", [](const QByteArray&) { return Spakowany(Naglowek + QStringLiteral("<Studnie>") + QStringLiteral("<Studnia/>").repeated(20001) + QStringLiteral("</Studnie>")); },
         "projekt ma więcej niż 20000 studni"},
        {"za dużo elementów studni",
         [](const QByteArray&) {
             // The 1001 empty elements come before the well's own element.
             return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral("<Elementy>"), QStringLiteral("<Elementy>") + QStringLiteral("<Element/>").repeated(1001)));
         },
         "studzienka „S1” ma więcej niż 1000 elementów"},
        // A few kilobytes zipped of elements the format does not have: refused by the counts
        // before the tree of millions of nodes is built.
        {"same liczniki", [](const QByteArray&) { return Spakowany(Naglowek + QStringLiteral("<Upusty>") + QStringLiteral("<x/>").repeated(2000000) + QStringLiteral("</Upusty>") + StudniaTestowa); },
         "plik zawiera więcej elementów XML, niż mają jego studnie"},
        {"liczba sztuk poza zakresem",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral(">2<"), QStringLiteral(">20001<"))); },
         "liczba sztuk 20001 jest spoza zakresu od 0 do 20000"},
        {"za dużo sztuk razem",
         [](const QByteArray&) {
             // The piece count is raised to 20000 in each copy.
             QString studnia = QString(StudniaTestowa).replace(QStringLiteral(">2<"), QStringLiteral(">20000<"));
             // Cuts the 9 characters of <Studnie> and the 10 of </Studnie>, leaving one <Studnia>
             // to repeat; six copies make 120000 pieces, over the 100000 limit.
             studnia = studnia.mid(9, studnia.size() - 19);  // without <Studnie>
             return Spakowany(Naglowek + QStringLiteral("<Studnie>") + studnia.repeated(6) + QStringLiteral("</Studnie>"));
         },
         "projekt ma więcej niż 100000 sztuk studzienek razem"},
        {"za długa nazwa",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral(">S1<"), QLatin1Char('>') + QString(1001, QLatin1Char('n')) + QLatin1Char('<'))); },
         "jest dłuższa niż 1000 znaków"},
        {"inny korzeń", [](const QByteArray&) { return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, "<Projekt/>"); }, "brak elementu <ProjektZAMBSarvo>"},
        {"bez nagłówka",
         [](const QByteArray&) { return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, "<ProjektZAMBSarvo><Projekt/></ProjektZAMBSarvo>"); },
         "brak elementu <Konfiguracja> w <ProjektZAMBSarvo>"},
        {"bez studni", [](const QByteArray&) { return Spakowany(Naglowek); }, "brak elementu <Studnie> w <Projekt>"},
        {"bez elementów",
         [](const QByteArray&) { return Spakowany(Naglowek + QStringLiteral("<Studnie><Studnia><TypStudni>stR600</TypStudni><KlasaZwienczenia>kzA15</KlasaZwienczenia><LiczbaSztuk>1</LiczbaSztuk><RzTerenuM>1</RzTerenuM><RzDnaM>0</RzDnaM></Studnia></Studnie>")); },
         "brak elementu <Elementy> w <Studnia>"},
        {"bez trybu ręcznego",
         [](const QByteArray&) {
             return Spakowany(Naglowek + QStringLiteral("<KonfiguracjaOptymalizacji><Algorytm>aoRosnacy</Algorytm><Tryb>opManualna</Tryb>"
                                                        "<Wyzwalanie>owReczne</Wyzwalanie></KonfiguracjaOptymalizacji>") + StudniaTestowa);
         },
         "brak elementu <TrybReczny>"},
        {"nieznany typ studni",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral("STJ400"), QStringLiteral("stR2000"))); },
         "nieznana wartość \"stR2000\" w elemencie <TypStudni>"},
        {"nieznany tryb",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(KonfiguracjaTestowa).replace(QStringLiteral("opWymuszona"), QStringLiteral("3")) + StudniaTestowa); },
         "nieznana wartość \"3\" w elemencie <Tryb>"},
        {"zła liczba",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral("1,5"), QStringLiteral("1,5,5"))); },
         "niepoprawna liczba \"1,5,5\" w elemencie <Cena>"},
        {"nieskończoność",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral("10,5"), QStringLiteral("inf"))); },
         "niepoprawna liczba \"inf\" w elemencie <RzTerenuM>"},
        {"zła liczba całkowita",
         [](const QByteArray&) { return Spakowany(Naglowek + QString(StudniaTestowa).replace(QStringLiteral(">2<"), QStringLiteral(">2,5<"))); },
         "niepoprawna liczba całkowita \"2,5\" w elemencie <LiczbaSztuk>"},
        {"zła wartość logiczna", [](const QByteArray&) { return Spakowany(QStringLiteral("<UpustyDzialaja>tak</UpustyDzialaja>") + StudniaTestowa); },
         "niepoprawna wartość logiczna \"tak\" w elemencie <UpustyDzialaja>"},
        {"zła data",
         [](const QByteArray&) { return Spakowany(QStringLiteral("<DataProj>2014-13-45</DataProj>") + Naglowek + StudniaTestowa); },
         "niepoprawna data \"2014-13-45\" w elemencie <DataProj>"},
        {"zła wersja struktury",
         [](const QByteArray&) { return ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, Dokument(Naglowek + StudniaTestowa, QStringLiteral("<WersjaStruktury>x</WersjaStruktury>"))); },
         "niepoprawna liczba całkowita \"x\" w elemencie <WersjaStruktury>"},
    };

    // Errors go to a log in a folder apart from the project, so the log check reads its own file.
    QTemporaryDir logi;
    TLog log;
    log.Start(logi.path() + QStringLiteral("/wewy.log"));
    for (const TUszkodzenie& u : przypadki) {
        SCOPED_TRACE(u.Nazwa);
        // Each case starts from the same good bytes.
        const QByteArray zawartosc = u.Plik(poprawny);
        Zapisz(Sciezka(), zawartosc);
        try {
            const TOwned<TProjekt> p(CzytajZPliku(Sciezka()));
            ADD_FAILURE() << "opened a damaged file";
        } catch (const EPlikProjektu& E) {
            EXPECT_TRUE(E.Message().contains(QString::fromUtf8(u.Komunikat))) << E.Message().toStdString();
            // Every refusal is also written to the log with the same message.
            EXPECT_TRUE(QString::fromUtf8(Czytaj(log.Sciezka())).contains(E.Message()));
        }
        // A failed open leaves the file byte for byte as it was.
        EXPECT_EQ(Czytaj(Sciezka()), zawartosc);
    }

    try {
        // A path never created gives the generic opening message.
        const TOwned<TProjekt> p(CzytajZPliku(Sciezka("brak.prjx")));
        ADD_FAILURE() << "opened a missing file";
    } catch (const EPlikProjektu& E) {
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Nie można otworzyć pliku projektu"))) << E.Message().toStdString();
    }
}

// --- failed saves ---

TEST_F(PlikProjektu, NieudanyZapisZostawiaPoprzedniPlik) {
    TProjekt stary(nullptr);
    Wypelnij(stary);
    ZapiszDoPliku(stary, Sciezka());
    const QByteArray poprzedni = Czytaj(Sciezka());

    // Content that would make a file that never opens again: a category identifier that is not
    // an XML name, a value that is not a number.
    const std::vector<std::pair<const char*, std::function<void(TProjekt&)>>> wadliwe = {
        {"nazwa", [](TProjekt& P) { P.Upusty()->Dodaj(QStringLiteral("1 zła"), QStringLiteral("Zła"), 5); }},
        {"NaN", [](TProjekt& P) { P.StudList()->Items(0)->Elementy()->Items(0)->UstawHZlaczki(std::nan("")); }},
    };
    for (const auto& [nazwa, psuj] : wadliwe) {
        SCOPED_TRACE(nazwa);
        TProjekt p(nullptr);
        // A fresh project on each pass, so the first fault does not carry into the second.
        DodajStudnie(p, "S9", stR600, 1, {{"K6", 1}});
        psuj(p);
        // The save fails, and the earlier project file, the change mark and the empty file name
        // must all stay.
        EXPECT_THROW(ZapiszDoPliku(p, Sciezka()), EPlikProjektu);
        EXPECT_EQ(Czytaj(Sciezka()), poprzedni);
        EXPECT_TRUE(p.CzyZmieniono());
        EXPECT_TRUE(p.FileName().isEmpty());
    }

    // The target's folder is a file, or the target is a folder.
    Zapisz(Sciezka("plik"), "nie folder");
    const TOwned<TProjekt> q(new TProjekt(nullptr));
    // First a path under that file, then the fixture's folder itself, which is a directory.
    for (const QString& cel : {Sciezka("plik") + QStringLiteral("/projekt.prjx"), FTmp.path()}) {
        SCOPED_TRACE(cel.toStdString());
        try {
            ZapiszDoPliku(*q, cel);
            ADD_FAILURE() << "saved into a path that cannot hold a file";
        } catch (const EPlikProjektu& E) {
            EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Nie można zapisać pliku projektu"))) << E.Message().toStdString();
        }
    }
    // The file standing in the way is not touched.
    EXPECT_EQ(Czytaj(Sciezka("plik")), QByteArray("nie folder"));
    // No temporary files are left behind.
    EXPECT_EQ(QDir(FTmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("plik"), QStringLiteral("projekt.prjx")}));

    // A good save replaces the file.
    const TOwned<TProjekt> nowy(new TProjekt(nullptr));
    nowy->SetNazwa(QStringLiteral("Nowy"));
    // A valid save over the same path replaces the old project completely.
    ZapiszDoPliku(*nowy, Sciezka());
    const TOwned<TProjekt> odczytany(CzytajZPliku(Sciezka()));
    EXPECT_EQ(odczytany->Nazwa(), QStringLiteral("Nowy"));
    EXPECT_EQ(odczytany->StudList()->Count(), 0);
}


// Whatever the reader refuses is refused before writing, with the same words, and the old file stays.
TEST_F(PlikProjektu, ZapisOdmawiaProjektuKtoregoOdczytByNieOtworzyl) {
    TProjekt stary(nullptr);
    Wypelnij(stary);
    ZapiszDoPliku(stary, Sciezka());
    const QByteArray poprzedni = Czytaj(Sciezka());

    // Each case goes one past a reader limit; the save must refuse with the reader's words after
    // its own prefix.
    const std::vector<std::tuple<const char*, std::function<void(TProjekt&)>, const char*>> przypadki = {
        {"studnie", [](TProjekt& P) { for (int i = 0; i < 20001; ++i) P.StudList()->Add(new TStudnia(P.StudList())); },
         "projekt ma więcej niż 20000 studni"},
        {"elementy studni", [this](TProjekt& P) { DodajStudnie(P, "S1", stR600, 1, {{"RN", 1}}); for (int i = 0; i < 1000; ++i) P.StudList()->Items(0)->Elementy()->Add(Element("RN")); },
         "studzienka „S1” ma więcej niż 1000 elementów"},
        {"sztuki", [](TProjekt& P) { for (int i = 0; i < 6; ++i) { auto* s = new TStudnia(P.StudList()); s->SetLiczbaSztuk(20000); P.StudList()->Add(s); } },
         "projekt ma więcej niż 100000 sztuk studzienek razem"},
        {"nazwa", [](TProjekt& P) { P.SetNazwa(QString(1001, QLatin1Char('n'))); }, "jest dłuższa niż 1000 znaków"},
    };
    // For example, the third case holds six wells of 20000 pieces each, 120000 in all.
    for (const auto& [nazwa, przekrocz, komunikat] : przypadki) {
        SCOPED_TRACE(nazwa);
        TProjekt p(nullptr);
        przekrocz(p);
        try {
            ZapiszDoPliku(p, Sciezka());
            ADD_FAILURE() << "saved a project the reader refuses";
        } catch (const EPlikProjektu& E) {
            EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Nie zapisano projektu: ")) && E.Message().contains(QString::fromUtf8(komunikat)))
                << E.Message().toStdString();
        }
        // The previously saved file is unchanged after each refusal.
        EXPECT_EQ(Czytaj(Sciezka()), poprzedni);
    }
}

// A DOS end-of-file mark, other control characters and non-characters never stop a save: names
// lose them where they are set, free texts lose what XML cannot hold.
TEST_F(PlikProjektu, ZnakiSterujaceNieZatrzymujaZapisu) {
    TProjekt p(nullptr);
    // The end-of-file mark is dropped as the name is set.
    p.SetNazwa(QStringLiteral("Osiedle\x1A"));
    // Remarks keep the newline and tab but lose the control character and U+FFFF.
    p.UstawUwagi(QStringLiteral("a\x02" "b\nc\tź") + QChar(0xFFFF));
    TStudnia* s = DodajStudnie(p, "S1", stR600, 1, {{"RN", 1}});
    // The control characters between S and 2 leave one space; the rest, the noncharacter and the
    // lone surrogate are dropped.
    s->SetNazwa(QStringLiteral("S\x01\t2\x1A") + QChar(0xFFFE) + QChar(0xD800));
    EXPECT_EQ(p.Nazwa(), QStringLiteral("Osiedle"));
    EXPECT_EQ(s->Nazwa(), QStringLiteral("S 2"));
    ZapiszDoPliku(p, Sciezka());
    const TOwned<TProjekt> q(CzytajZPliku(Sciezka()));
    EXPECT_EQ(q->Nazwa(), QStringLiteral("Osiedle"));
    EXPECT_EQ(q->Uwagi(), QStringLiteral("ab\nc\tź"));
    ASSERT_EQ(q->StudList()->Count(), 1);
    EXPECT_EQ(q->StudList()->Items(0)->Nazwa(), QStringLiteral("S 2"));
}

TEST_F(PlikProjektu, PelnyDyskZostawiaPoprzedniProjekt) {
    // A small filesystem prepared for the test; where it cannot be made, the test is skipped with
    // the reason.
    TMalyDysk dysk;
    if (!dysk.Gotowy()) GTEST_SKIP() << dysk.Powod().toStdString();
    const QString cel = dysk.Sciezka(QStringLiteral("projekt.prjx"));
    const TOwned<TProjekt> maly(new TProjekt(nullptr));
    maly->SetNazwa(QStringLiteral("Mały"));
    ZapiszDoPliku(*maly, cel);
    const QByteArray poprzedni = Czytaj(cel);
    // Fills the remaining space, so the larger project cannot be written.
    dysk.Zapelnij();

    TProjekt duzy(nullptr);
    Wypelnij(duzy);
    try {
        ZapiszDoPliku(duzy, cel);
        ADD_FAILURE() << "saved on a full disk";
    } catch (const EPlikProjektu& E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("brak miejsca na dysku"))) << E.Message().toStdString();
    }
    // The project stays marked as changed after the failed save.
    EXPECT_TRUE(duzy.CzyZmieniono());
    EXPECT_EQ(Czytaj(cel), poprzedni);
    // Only the project and the filler remain; no temporary copy is left.
    EXPECT_EQ(dysk.Pliki(), (QStringList{QStringLiteral("projekt.prjx"), QStringLiteral("wypelnienie")}));
    const TOwned<TProjekt> odczytany(CzytajZPliku(cel));
    EXPECT_EQ(odczytany->Nazwa(), QStringLiteral("Mały"));
}

TEST_F(PlikProjektu, OtwarcieUsuwaKopieZabitegoZapisu) {
    TProjekt p(nullptr);
    Wypelnij(p);
    ZapiszDoPliku(p, Sciezka());
    // What a save killed between writing and renaming leaves beside the project.
    Zapisz(Sciezka("projekt.prjx.kamzar-k1ll3d"), Czytaj(Sciezka()));
    // Opening the project removes the leftover copy beside it.
    const TOwned<TProjekt> odczytany(CzytajZPliku(Sciezka()));
    // Only regular files are listed, and the project is the only one.
    EXPECT_EQ(QDir(FTmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("projekt.prjx")});
}

}  // namespace
