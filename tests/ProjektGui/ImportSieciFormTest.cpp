// The network commands of the project window: the preview with its rules and the pipes of each
// well, the accepted wells as one undo step, a network imported again updating the project in
// place, "Przebuduj z sieci" with its question, and the export of the network back.
#include "OknoNaKatalogu.h"

#include "../Import/SiecLandXml.h"
#include "../Import/SiecWezla.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Platforma/Strumien.h"
#include "Projekt/TZakladkaStudni.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TPasekPracy.h"
#include "Projekt/TImportSieciForm.h"
#include "Wymiana/TEksportSWMM.h"
#include "Projekt/TProjektForm.h"
#include "WidokiOknaProjektu.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "WstrzymaniePracy.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QItemSelectionModel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include <optional>

namespace {

using namespace SiecLandXml;

class ImportSieciOkno : public OknoNaKatalogu {
protected:
    void SetUp() override {
        OknoNaKatalogu::SetUp();
        TSrodowiskoProjektu s;
        s.Interakcja = &FPytania;
        s.Stale = FUstawienia.get();
        s.Ikony = FIkony.get();
        FOkno = std::make_unique<TProjektForm>(nullptr, s, *FKomendy);
        TImportSieciForm::WybierzPlik = [this](bool AEksport) { return Plik(AEksport ? QStringLiteral("wynik.xml") : QStringLiteral("siec.xml")); };
    }
    void TearDown() override {
        TImportSieciForm::WybierzPlik = nullptr;
        TImportSieciForm::Wykonanie = nullptr;
        FOkno.reset();
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }
    QAction* Akcja(const char* ANazwa) const { return FOkno->findChild<QAction*>(QString::fromLatin1(ANazwa)); }
    void ZapiszSiec(const QByteArray& ASiec) {
        QFile f(Plik(QStringLiteral("siec.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ASiec);
    }
    // The preview's row of a well, by the name shown.
    static int Wiersz(const TImportSieciForm& O, const QString& ANazwa) {
        for (int w = 0; w < O.Podglad()->rowCount(); ++w)
            if (O.Podglad()->item(w, TImportSieciForm::kStudnia)->text() == ANazwa) return w;
        return -1;
    }
    int Indeks(const QString& ANazwa) const {
        for (int i = 0; i < FOkno->Dokument().LiczbaStudni(); ++i)
            if (FOkno->Dokument().Studnia(i)->Nazwa() == ANazwa) return i;
        return -1;
    }
    void Zaznacz(const QList<int>& AStudnie) {
        QTableView* g = GridStudnie(*FOkno);
        g->selectionModel()->clearSelection();
        for (int i : AStudnie)
            g->selectionModel()->select(g->model()->index(i, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    TInterakcjaSkryptowa FPytania{true};
    std::unique_ptr<TProjektForm> FOkno;
};

TEST_F(ImportSieciOkno, PreviewFollowsTheRulesAndAcceptedWellsAreOneUndoStep) {
    // MH2 has a diameter no line has; MH4 is rectangular.
    QByteArray siec = ProstyOdcinek();
    siec.replace("<Struct name=\"MH2\" elevRim=\"102.0\" elevSump=\"99.8\">\n          <Center>5000 3030</Center>\n          <CircStruct diameter=\"1000\"/>",
                 "<Struct name=\"MH2\" elevRim=\"102.0\" elevSump=\"99.8\">\n          <Center>5000 3030</Center>\n          <CircStruct diameter=\"800\"/>");
    siec.replace("      </Structs>", "        <Struct name=\"MH4\" elevRim=\"3\" elevSump=\"1\"><Center>0 0</Center><RectStruct length=\"2\" width=\"1\"/>"
                                     "<Invert elev=\"1\" flowDir=\"out\" refPipe=\"P1\"/></Struct>\n      </Structs>");
    QFile f(Plik(QStringLiteral("siec.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(siec);
    f.close();
    QAction* import = Akcja("actImportujSiec");
    ASSERT_TRUE(import);
    EXPECT_EQ(import->text(), QStringLiteral("Importuj sieć (LandXML)"));

    TImportSieciForm::Wykonanie = [](TImportSieciForm& O) {
        // 0.8 m and 1.0 m in the rule table; the refused structure listed last with its reason.
        EXPECT_EQ(O.TabelaLinii()->rowCount(), 2);
        EXPECT_EQ(O.Podglad()->rowCount(), 4);
        EXPECT_EQ(O.Podglad()->item(1, TImportSieciForm::kTyp)->text(), QStringLiteral("R1000NG"));
        EXPECT_TRUE(O.Podglad()->item(1, TImportSieciForm::kUwagi)->text().contains(QStringLiteral("bez własnej linii")))
            << O.Podglad()->item(1, TImportSieciForm::kUwagi)->text().toStdString();
        EXPECT_EQ(O.Podglad()->item(3, TImportSieciForm::kStudnia)->text(), QStringLiteral("MH4"));
        EXPECT_TRUE(O.Podglad()->item(3, TImportSieciForm::kUwagi)->text().startsWith(QStringLiteral("Odrzucona: kształt prostokątny")));
        // A first import into an empty project: no comparison column.
        EXPECT_TRUE(O.Podglad()->isColumnHidden(TImportSieciForm::kStan));
        EXPECT_EQ(O.PrzyciskDodaj()->text(), QStringLiteral("Dodaj do projektu"));
        // Refusing a diameter without a line takes MH2 out; the class applies to every well.
        O.InnaSrednica()->setCurrentIndex(1);
        O.Klasa()->setCurrentIndex(O.Klasa()->findText(QStringLiteral("B125")));
        O.Przelicz();
        O.Czekaj();
        EXPECT_EQ(O.Wynik().Studnie.size(), 2u);
        EXPECT_EQ(O.Wynik().Odrzucone.size(), 2);
        EXPECT_TRUE(O.Podsumowanie()->text().startsWith(QStringLiteral("Studni do dodania: 2, odrzuconych: 2.")));
        // The 0.8 m row given a line of its own brings MH2 back, as R1000.
        auto* linia = static_cast<QComboBox*>(O.TabelaLinii()->cellWidget(0, 1));
        linia->setCurrentIndex(linia->findText(QStringLiteral("R1000")));
        O.Przelicz();
        O.Czekaj();
        EXPECT_EQ(O.Wynik().Studnie.size(), 3u);
        EXPECT_EQ(O.Wynik().Studnie[1].Studnia->TypStudni(), stR1000);
        EXPECT_TRUE(O.PrzyciskDodaj()->isEnabled());
        return true;
    };
    import->trigger();
    TDokumentProjektu& d = FOkno->Dokument();
    ASSERT_EQ(d.LiczbaStudni(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.Studnia(i)->KlasaZwienczenia(), kzB125);
        EXPECT_TRUE(d.Studnia(i)->WezelSieci());
    }
    EXPECT_EQ(d.Studnia(1)->Nazwa(), QStringLiteral("MH2"));
    EXPECT_GT(d.Studnia(1)->Cena(), 0);
    EXPECT_EQ(FOkno->BiezacaStudnia(), 0);

    // Export: the three wells and both pipes, with nothing left out.
    Akcja("actEksportSieci")->trigger();
    ASSERT_FALSE(FPytania.Wpisy.empty());
    EXPECT_EQ(FPytania.Wpisy.back().Tekst, QStringLiteral("Zapisano sieć: studni 3, rur 2."));
    EXPECT_TRUE(QFile::exists(Plik(QStringLiteral("wynik.xml"))));

    ASSERT_TRUE(d.Cofnij());
    EXPECT_EQ(d.LiczbaStudni(), 0);
}

// A SWMM model goes through the same preview and comparison: the network written out as SWMM and
// read back is the project's own, so nothing is added twice.
TEST_F(ImportSieciOkno, ASwmmModelTakesTheSamePreviewAndUpdatesInPlace) {
    ZapiszSiec(SiecLandXml::ProstyOdcinek());
    TImportSieciForm::Wykonanie = [](TImportSieciForm&) { return true; };
    Akcja("actImportujSiec")->trigger();
    ASSERT_EQ(FOkno->Dokument().LiczbaStudni(), 3);
    ZapiszSiec(TEksportSWMM::Daj(*FOkno->Dokument().Projekt()).Dokument);
    int wierszy = -1;
    TImportSieciForm::Wykonanie = [&](TImportSieciForm& O) {
        wierszy = O.Podglad()->rowCount();
        return true;
    };
    QAction* swmm = Akcja("actImportujSiecSWMM");
    ASSERT_TRUE(swmm);
    EXPECT_EQ(swmm->text(), QStringLiteral("Importuj sieć (SWMM)"));
    swmm->trigger();
    EXPECT_EQ(wierszy, 3);
    EXPECT_EQ(FOkno->Dokument().LiczbaStudni(), 3);
}

TEST_F(ImportSieciOkno, ABrokenFileIsReportedWithItsLineAndNothingChanges) {
    QFile f(Plik(QStringLiteral("siec.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<LandXML>\n<PipeNetworks>\n</LandXML>\n");
    f.close();
    bool pokazano = false;
    TImportSieciForm::Wykonanie = [&](TImportSieciForm&) { return pokazano = true; };
    Akcja("actImportujSiec")->trigger();
    EXPECT_FALSE(pokazano);
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_TRUE(FPytania.Wpisy[0].Tekst.startsWith(QStringLiteral("Plik LandXML jest uszkodzony (wiersz 3"))) << FPytania.Wpisy[0].Tekst.toStdString();
    EXPECT_EQ(FPytania.Wpisy[0].Tytul, QStringLiteral("Błąd"));
    EXPECT_EQ(FOkno->Dokument().LiczbaStudni(), 0);
}


// J on R1000NG: a structured-wall outlet and main inlet, a smooth side inlet and one of a material
// nobody knows dropping 0.70 m.
QByteArray Wezel1000() {
    return Wezel("1000", {{"O", 'N', "200", "PP-B", "99.90", true},
                          {"U", 'S', "200", "PP-B", "99.95"},
                          {"L", 'W', "160", "PVC", "100.00"},
                          {"R", 'E', "160", "XYZ", "100.60"}});
}

TEST_F(ImportSieciOkno, ThePreviewShowsEachPipeAndAMaterialRuleBuildsTheBaseAgain) {
    ZapiszSiec(Wezel1000());
    TImportSieciForm::Wykonanie = [this](TImportSieciForm& O) {
        const int j = Wiersz(O, QStringLiteral("J"));
        EXPECT_EQ(j, 0);
        const QString rury = O.Podglad()->item(j, TImportSieciForm::kRury)->text();
        for (const char* rura : {"odpływ „O” DN200 PP-B", "dopływ „U” DN200 PP-B 0°", "dopływ „L” DN160 PVC 90°", "dopływ „R” DN160 XYZ 90°, kaskada 0,70 m"})
            EXPECT_TRUE(rury.contains(QString::fromUtf8(rura))) << rura << "\n" << rury.toStdString();
        // The tooltip adds what takes each pipe.
        const QString podpowiedz = O.Podglad()->item(j, TImportSieciForm::kRury)->toolTip();
        EXPECT_EQ(podpowiedz.count(QLatin1Char('\n')), 3) << podpowiedz.toStdString();
        EXPECT_TRUE(podpowiedz.startsWith(QStringLiteral("odpływ „O” DN200 PP-B: "))) << podpowiedz.toStdString();
        EXPECT_TRUE(O.Podglad()->item(j, TImportSieciForm::kKineta)->text().startsWith(QStringLiteral("3110022000 "))) << "QT base";

        // The materials of the file, each with its wall type; the unknown one on the default.
        EXPECT_EQ(O.TabelaMaterialow()->rowCount(), 3);
        if (O.TabelaMaterialow()->rowCount() != 3) return false;
        QMap<QString, QComboBox*> sciany;
        for (int w = 0; w < 3; ++w)
            sciany.insert(O.TabelaMaterialow()->item(w, 0)->text(), static_cast<QComboBox*>(O.TabelaMaterialow()->cellWidget(w, 1)));
        EXPECT_EQ(sciany.keys(), (QStringList{QStringLiteral("PP-B"), QStringLiteral("PVC"), QStringLiteral("XYZ")}));
        if (sciany.size() != 3) return false;
        EXPECT_EQ(sciany[QStringLiteral("PP-B")]->currentText(), QStringLiteral("QT (strukturalna)"));
        EXPECT_EQ(sciany[QStringLiteral("PVC")]->currentText(), QStringLiteral("SW (gładka)"));
        EXPECT_EQ(sciany[QStringLiteral("XYZ")]->currentText(), QStringLiteral("nieznany: ścianka domyślna"));
        EXPECT_EQ(sciany[QStringLiteral("PVC")]->findText(QStringLiteral("nieznany: ścianka domyślna")), -1);

        // PP-B taken as smooth wall: the same well on the SW base, as the user's choice does it.
        QComboBox* ppb = sciany[QStringLiteral("PP-B")];
        ppb->setCurrentIndex(ppb->findText(QStringLiteral("SW (gładka)")));
        Q_EMIT ppb->activated(ppb->currentIndex());
        O.Czekaj();
        EXPECT_EQ(O.Reguly().ScianaMaterialu(QStringLiteral("PP-B")), ScianaRury::SW);
        EXPECT_TRUE(O.Podglad()->item(Wiersz(O, QStringLiteral("J")), TImportSieciForm::kKineta)->text().startsWith(QStringLiteral("3110012000 ")));
        // The unknown material given a wall type leaves the notes without it.
        const auto uwagi = [&O] { return O.Wynik().Studnie[0].Uwagi.join(QLatin1Char('\n')); };
        EXPECT_TRUE(uwagi().contains(QStringLiteral("„XYZ”"))) << uwagi().toStdString();
        QComboBox* xyz = sciany[QStringLiteral("XYZ")];
        xyz->setCurrentIndex(xyz->findText(QStringLiteral("QT (strukturalna)")));
        Q_EMIT xyz->activated(xyz->currentIndex());
        O.Czekaj();
        EXPECT_FALSE(uwagi().contains(QStringLiteral("„XYZ”"))) << uwagi().toStdString();
        return false;
    };
    Akcja("actImportujSiec")->trigger();
    EXPECT_EQ(FOkno->Dokument().LiczbaStudni(), 0) << "cancelled";
}

// A line changed for one diameter generates again the wells of that diameter only, the others
// keeping the very wells they had. A generation stopped leaves a preview that shows what it holds
// and a network that never goes into the project until "Generuj dalej" has completed it.
TEST_F(ImportSieciOkno, ARuleChangeRegeneratesItsWellsOnlyAndAStoppedGenerationAddsNothing) {
    QByteArray siec = ProstyOdcinek();
    siec.replace("<Center>5000 3030</Center>\n          <CircStruct diameter=\"1000\"/>", "<Center>5000 3030</Center>\n          <CircStruct diameter=\"600\"/>");
    siec.replace("  <PipeNetworks>", "  <CoordinateSystem epsgCode=\"2180\"/>\n  <PipeNetworks>");
    ZapiszSiec(siec);
    const auto studnia = [](const TImportSieciForm& O, const char* ANazwa) -> const TStudnia* {
        for (const TStudniaZSieci& z : O.Wynik().Studnie)
            if (z.Struktura == QLatin1String(ANazwa)) return z.Studnia.get();
        return nullptr;
    };
    const auto wybierz = [](QComboBox* C, const char* ATekst) {
        C->setCurrentIndex(C->findText(QString::fromUtf8(ATekst)));
        Q_EMIT C->activated(C->currentIndex());
    };
    // Rows and result agree: the wells in order, then the refused ones; a well not yet under the
    // rules shown is greyed.
    const auto zgodny = [](const TImportSieciForm& O) {
        ASSERT_EQ(O.Podglad()->rowCount(), static_cast<int>(O.Wynik().Studnie.size()) + O.Wynik().Odrzucone.size());
        for (size_t w = 0; w < O.Wynik().Studnie.size(); ++w) {
            const QTableWidgetItem* nazwa = O.Podglad()->item(static_cast<int>(w), TImportSieciForm::kStudnia);
            EXPECT_EQ(nazwa->text(), O.Wynik().Studnie[w].Struktura);
            EXPECT_EQ(O.Podglad()->item(static_cast<int>(w), TImportSieciForm::kTyp)->text(), O.Wynik().Studnie[w].Studnia->TypStudniStr());
            EXPECT_EQ(nazwa->foreground().color() == QColor(150, 150, 150), O.Generacja().Pozostala(O.Wynik().Studnie[w].Indeks)) << w;
        }
    };
    // The class touches every well; "Anuluj" stops the worker before the first of them.
    const auto zatrzymaj = [&](TImportSieciForm& O) {
        TWstrzymaniePracy wstrzymanie(QStringLiteral("Generowanie studzienek…"), [&O] {
            EXPECT_EQ(O.PrzyciskGeneracji()->text(), QStringLiteral("Anuluj"));
            EXPECT_TRUE(O.PasekPostepu()->isVisibleTo(&O));
            EXPECT_FALSE(O.PrzyciskDodaj()->isEnabled());
            O.PrzyciskGeneracji()->click();
        });
        wybierz(O.Klasa(), "D400");
        O.Czekaj();
        EXPECT_TRUE(wstrzymanie.Wykonane());
        EXPECT_EQ(O.Generacja().Pozostalo(), 3);
        EXPECT_FALSE(O.PrzyciskDodaj()->isEnabled());
        EXPECT_EQ(O.PrzyciskGeneracji()->text(), QStringLiteral("Generuj dalej"));
    };

    TImportSieciForm::Wykonanie = [&](TImportSieciForm& O) {
        EXPECT_EQ(O.Generacja().DoWygenerowania(), 3);
        const TStudnia* mh1 = studnia(O, "MH1");
        const TStudnia* mh3 = studnia(O, "MH3");
        EXPECT_TRUE(mh1 && mh3 && studnia(O, "MH2"));
        if (!mh1 || !mh3 || !studnia(O, "MH2")) return false;
        EXPECT_EQ(studnia(O, "MH2")->TypStudni(), stR600);
        EXPECT_EQ(O.TabelaLinii()->item(0, 0)->data(Qt::UserRole).toInt(), 600);
        wybierz(static_cast<QComboBox*>(O.TabelaLinii()->cellWidget(0, 1)), "J600");
        O.Czekaj();
        EXPECT_EQ(O.Generacja().DoWygenerowania(), 1);
        EXPECT_EQ(studnia(O, "MH2")->TypStudni(), stJ600);
        EXPECT_EQ(studnia(O, "MH1"), mh1);
        EXPECT_EQ(studnia(O, "MH3"), mh3);
        zgodny(O);
        zatrzymaj(O);
        zgodny(O);
        // Accepted all the same (as closing the dialog some other way would): nothing goes in.
        return true;
    };
    Akcja("actImportujSiec")->trigger();
    EXPECT_EQ(FOkno->Dokument().LiczbaStudni(), 0);
    EXPECT_FALSE(FOkno->Dokument().Cofnij());
    EXPECT_EQ(FOkno->Dokument().Projekt()->UkladWspolrzednych(), 0);

    // The wells of a first import go in through the window's worker: stopped there, the project
    // keeps neither them nor the file's coordinate system.
    std::optional<TWstrzymaniePracy> dodawanie;
    bool przerwijDodawanie = true;
    TImportSieciForm::Wykonanie = [&](TImportSieciForm& O) {
        zatrzymaj(O);
        O.PrzyciskGeneracji()->click();
        O.Czekaj();
        EXPECT_TRUE(O.Generacja().Gotowa());
        EXPECT_EQ(O.Generacja().DoWygenerowania(), 3);
        EXPECT_TRUE(O.PrzyciskDodaj()->isEnabled());
        zgodny(O);
        if (przerwijDodawanie)
            dodawanie.emplace(QStringLiteral("Dodawanie studzienek…"), [this] { FOkno->Kontekst().PasekPracy()->PrzyciskAnuluj()->click(); });
        return true;
    };
    Akcja("actImportujSiec")->trigger();
    EXPECT_TRUE(dodawanie && dodawanie->Wykonane());
    dodawanie.reset();
    przerwijDodawanie = false;
    TDokumentProjektu& d = FOkno->Dokument();
    EXPECT_EQ(d.LiczbaStudni(), 0);
    EXPECT_EQ(d.Projekt()->UkladWspolrzednych(), 0);
    Akcja("actImportujSiec")->trigger();
    ASSERT_EQ(d.LiczbaStudni(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.Studnia(i)->KlasaZwienczenia(), kzD400);
    EXPECT_EQ(d.Projekt()->UkladWspolrzednych(), 2180);
}

// The rules chosen in one import are the next one's, through the user settings file: the class,
// a diameter's line, what a diameter without a line becomes and a material's wall type.
TEST_F(ImportSieciOkno, TheRulesChosenAreKeptForTheNextImport) {
    QByteArray siec = Wezel1000();
    siec.replace("<CircStruct diameter=\"1000\"/>", "<CircStruct diameter=\"800\"/>");
    ZapiszSiec(siec);
    const QString ini = Plik(QStringLiteral("Kamzar.Zmienne.ini"));
    const auto okno = [&](TUstawieniaZmienne& Z) {
        TSrodowiskoProjektu s;
        s.Interakcja = &FPytania;
        s.Stale = FUstawienia.get();
        s.Ikony = FIkony.get();
        s.Zmienne = &Z;
        return std::make_unique<TProjektForm>(nullptr, s, *FKomendy);
    };
    const auto wybierz = [](QComboBox* C, const char* ATekst) {
        C->setCurrentIndex(C->findText(QString::fromUtf8(ATekst)));
        ASSERT_GE(C->currentIndex(), 0) << ATekst;
    };
    {
        TUstawieniaZmienne z(ini, 5);
        FOkno = okno(z);
        TImportSieciForm::Wykonanie = [&](TImportSieciForm& O) {
            EXPECT_EQ(O.Klasa()->currentText(), QStringLiteral("A15"));
            wybierz(O.Klasa(), "D400");
            wybierz(O.InnaSrednica(), "odrzuć studnię");
            wybierz(static_cast<QComboBox*>(O.TabelaLinii()->cellWidget(0, 1)), "R1000");
            for (int w = 0; w < O.TabelaMaterialow()->rowCount(); ++w)
                if (O.TabelaMaterialow()->item(w, 0)->text() == QStringLiteral("XYZ"))
                    wybierz(static_cast<QComboBox*>(O.TabelaMaterialow()->cellWidget(w, 1)), "tuleja (ADAPTER)");
            O.Przelicz();
            O.Czekaj();
            return true;
        };
        Akcja("actImportujSiec")->trigger();
        EXPECT_EQ(FOkno->Dokument().Studnia(0)->KlasaZwienczenia(), kzD400);
        FOkno.reset();
    }
    TUstawieniaZmienne z(ini, 5);
    FOkno = okno(z);
    bool pokazany = false;
    TImportSieciForm::Wykonanie = [&](TImportSieciForm& O) {
        pokazany = true;
        EXPECT_EQ(O.Klasa()->currentText(), QStringLiteral("D400"));
        EXPECT_EQ(O.InnaSrednica()->currentText(), QStringLiteral("odrzuć studnię"));
        EXPECT_EQ(static_cast<QComboBox*>(O.TabelaLinii()->cellWidget(0, 1))->currentText(), QStringLiteral("R1000"));
        EXPECT_EQ(O.Reguly().ScianaMaterialu(QStringLiteral("XYZ")), ScianaRury::Adapter);
        return false;
    };
    Akcja("actImportujSiec")->trigger();
    EXPECT_TRUE(pokazany);
}

// The project holds MH1-MH3 of the network and a well of its own named MH4. The file now has MH2
// with another ground level, MH4 new and no MH3.
TEST_F(ImportSieciOkno, ANetworkImportedAgainUpdatesTheProjectInPlaceAsOneUndoStep) {
    TDokumentProjektu& d = FOkno->Dokument();
    d.DodajStudniePredef(Parametry("MH4", stR1000NG, 2.0));
    ZapiszSiec(ProstyOdcinek());
    TImportSieciForm::Wykonanie = [](TImportSieciForm&) { return true; };
    Akcja("actImportujSiec")->trigger();
    ASSERT_EQ(d.LiczbaStudni(), 4);
    const TStudnia* mh1 = d.Studnia(Indeks(QStringLiteral("MH1")));
    ASSERT_TRUE(mh1);
    // The project is updated in a copy made in a worker: MH1 is then another object, the same
    // well (its row) with the same content.
    const quint64 idMh1 = mh1->Id();
    const QByteArray strumienMh1 = ZapiszKomponent(mh1);

    ZapiszSiec(SiecLandXml::Plik(Studnia("MH1", R"(elevRim="102.5" elevSump="100.0")", "5000 3000", "1000", Inwert("out", "100.05", "P1")) +
                        Studnia("MH2", R"(elevRim="102.3" elevSump="99.8")", "5000 3030", "1000",
                                Inwert("in", "99.95", "P1") + Inwert("out", "99.90", "P3")) +
                        Studnia("MH4", R"(elevRim="101.5" elevSump="99.7")", "5030 3030", "1000", Inwert("in", "99.80", "P3")),
                    Rura("P1", "MH1", "MH2", "200") + Rura("P3", "MH2", "MH4", "200")));
    TImportSieciForm::Wykonanie = [this](TImportSieciForm& O) {
        EXPECT_FALSE(O.Podglad()->isColumnHidden(TImportSieciForm::kStan));
        EXPECT_EQ(O.PrzyciskDodaj()->text(), QStringLiteral("Aktualizuj projekt"));
        EXPECT_TRUE(O.PrzyciskDodaj()->isEnabled());
        EXPECT_TRUE(O.Podsumowanie()->text().startsWith(QStringLiteral("Sieć jest już w projekcie: nowe 1, zmienione 1, usunięte 1, bez zmian 1;")))
            << O.Podsumowanie()->text().toStdString();
        const auto stan = [&O](const char* ANazwa) {
            const int w = Wiersz(O, QString::fromUtf8(ANazwa));
            return w < 0 ? QStringLiteral("(brak wiersza)") : O.Podglad()->item(w, TImportSieciForm::kStan)->text();
        };
        EXPECT_EQ(stan("MH1"), QStringLiteral("bez zmian"));
        EXPECT_TRUE(stan("MH2").startsWith(QStringLiteral("zmieniona: rzędna terenu 102,00 m → 102,30 m"))) << stan("MH2").toStdString();
        EXPECT_TRUE(stan("MH2").contains(QStringLiteral("bez rury „P2”"))) << stan("MH2").toStdString();
        // The new structure under the name a well of the project has: shown with its new name.
        EXPECT_TRUE(stan("MH4 (2)").startsWith(QStringLiteral("nowa: nazwa „MH4” zajęta w projekcie"))) << stan("MH4 (2)").toStdString();
        EXPECT_EQ(stan("MH3"), QStringLiteral("usunięta: brak w pliku"));
        EXPECT_EQ(Wiersz(O, QStringLiteral("MH3")), O.Podglad()->rowCount() - 1) << "the removed ones after the file's";
        return true;
    };
    Akcja("actImportujSiec")->trigger();
    ASSERT_EQ(d.LiczbaStudni(), 4);
    EXPECT_EQ(Indeks(QStringLiteral("MH3")), -1);
    ASSERT_GE(Indeks(QStringLiteral("MH4 (2)")), 0);
    EXPECT_TRUE(d.Studnia(Indeks(QStringLiteral("MH4")))->WezelSieci() == std::nullopt) << "the project's own MH4 stays as it was";
    EXPECT_DOUBLE_EQ(d.Studnia(Indeks(QStringLiteral("MH2")))->RzTerenuM(), 102.3);
    EXPECT_EQ(d.Studnia(Indeks(QStringLiteral("MH1")))->Id(), idMh1);
    EXPECT_EQ(ZapiszKomponent(d.Studnia(Indeks(QStringLiteral("MH1")))), strumienMh1) << "an unchanged structure's well is left alone";
    EXPECT_EQ(FOkno->BiezacaStudnia(), Indeks(QStringLiteral("MH2")));

    // The same file again: every structure matched, nothing to update.
    TImportSieciForm::Wykonanie = [](TImportSieciForm& O) {
        EXPECT_TRUE(O.Podsumowanie()->text().startsWith(QStringLiteral("Sieć jest już w projekcie: nowe 0, zmienione 0, usunięte 0, bez zmian 3;")))
            << O.Podsumowanie()->text().toStdString();
        EXPECT_FALSE(O.PrzyciskDodaj()->isEnabled());
        return false;
    };
    Akcja("actImportujSiec")->trigger();

    ASSERT_TRUE(d.Cofnij());
    ASSERT_EQ(d.LiczbaStudni(), 4);
    EXPECT_GE(Indeks(QStringLiteral("MH3")), 0);
    EXPECT_EQ(Indeks(QStringLiteral("MH4 (2)")), -1);
    EXPECT_DOUBLE_EQ(d.Studnia(Indeks(QStringLiteral("MH2")))->RzTerenuM(), 102.0);
}

// J on R1000NG (a side inlet on an in-situ connector) and its three neighbours, with a well of no
// network beside them.
TEST_F(ImportSieciOkno, RebuildingFromTheNetworkAsksWithTheCountAndThePriceAndUndoesInOneStep) {
    TDokumentProjektu& d = FOkno->Dokument();
    d.DodajStudniePredef(Parametry("S1", stR1000NG, 2.5));
    ZapiszSiec(Wezel("1000", {{"O", 'N', "200", "PVC", "99.90", true}, {"U", 'S', "200", "PVC", "99.95"}, {"L", 'W', "160", "PVC", "100.00"}}));
    TImportSieciForm::Wykonanie = [](TImportSieciForm&) { return true; };
    Akcja("actImportujSiec")->trigger();
    ASSERT_EQ(d.LiczbaStudni(), 5);
    const int j = Indeks(QStringLiteral("J"));
    ASSERT_GE(j, 0);
    ASSERT_FALSE(d.Studnia(j)->CenaNiepelna());

    // The side inlet's connector taken out by hand: the price is short and the grid says so.
    TStudnia bez(nullptr);
    bez.Assign(d.Studnia(j));
    ASSERT_EQ(bez.Dodatki()->Count(), 1);
    const double wkladka = bez.Dodatki()->Items(0)->CenaJednostkowaBezUpustu();
    EXPECT_NEAR(wkladka, 190, 0.005);
    bez.Dodatki()->Delete(0);
    d.ZapiszStudnie(j, bez);
    ASSERT_TRUE(d.Studnia(j)->CenaNiepelna());
    QAbstractItemModel* m = GridStudnie(*FOkno)->model();
    EXPECT_TRUE(m->index(j, 9).data().toString().endsWith(QStringLiteral(" zł *"))) << m->index(j, 9).data().toString().toStdString();
    EXPECT_TRUE(m->index(j, 9).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Cena niepełna: Rura „L” DN160 (dopływ)")))
        << m->index(j, 9).data(Qt::ToolTipRole).toString().toStdString();
    EXPECT_TRUE(m->index(j, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Rura „L” DN160 (dopływ) nie ma w studni")));
    EXPECT_TRUE(m->index(j, 1).data(SiatkiProjektu::RolaSygnalow).toList().contains(TKomunikaty::DajNrObrazka(tkOstrzezenie)));
    const int s1 = Indeks(QStringLiteral("S1"));
    EXPECT_FALSE(m->index(s1, 9).data().toString().endsWith(QLatin1Char('*')));
    EXPECT_FALSE(m->index(s1, 9).data(Qt::ToolTipRole).isValid());

    // Enabled only while the selection holds a network well.
    Zaznacz({s1});
    EXPECT_FALSE(FOkno->Akcje().actPrzebudujZSieci->isEnabled());
    Zaznacz({s1, j});
    EXPECT_TRUE(FOkno->Akcje().actPrzebudujZSieci->isEnabled());

    const auto cenaProjektu = [&d] {
        double c = 0;
        for (int i = 0; i < d.LiczbaStudni(); ++i) c += TDokumentProjektu::CenaKatalogowa(*d.Studnia(i));
        return c;
    };
    const double cena = cenaProjektu();
    Zaznacz({0, 1, 2, 3, 4});
    FPytania.Wpisy.clear();
    FPytania.DodajOdpowiedz(false);
    FOkno->Akcje().actPrzebudujZSieci->trigger();
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_EQ(FPytania.Wpisy[0].Tekst, QStringLiteral("Przebudować 4 studzienki? Cena katalogowa projektu zmieni się o +190,00 zł."));
    EXPECT_TRUE(d.Studnia(j)->CenaNiepelna()) << "No replaces nothing";

    FPytania.DodajOdpowiedz(true);
    FOkno->Akcje().actPrzebudujZSieci->trigger();
    EXPECT_FALSE(d.Studnia(j)->CenaNiepelna());
    EXPECT_EQ(d.Studnia(j)->Dodatki()->Count(), 1);
    EXPECT_NEAR(cenaProjektu() - cena, 190, 0.005);
    EXPECT_FALSE(m->index(j, 9).data().toString().endsWith(QLatin1Char('*')));

    FOkno->Akcje().actCofnij->trigger();
    EXPECT_TRUE(d.Studnia(j)->CenaNiepelna());
    EXPECT_NEAR(cenaProjektu(), cena, 0.005);

    // "Przebuduj studzienkę do wysokości" on several wells asks the same way, and the network
    // well comes back from its pipes, not from the generator.
    Zaznacz({s1, j});
    FPytania.Wpisy.clear();
    FPytania.DodajOdpowiedz(true);
    FOkno->Akcje().actPrzebuduj->trigger();
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_TRUE(FPytania.Wpisy[0].Tekst.startsWith(QStringLiteral("Przebudować 2 studzienki? Cena katalogowa projektu zmieni się o +190,00 zł.")))
        << FPytania.Wpisy[0].Tekst.toStdString();
    EXPECT_EQ(d.Studnia(j)->Dodatki()->Count(), 1);
}

}  // namespace
