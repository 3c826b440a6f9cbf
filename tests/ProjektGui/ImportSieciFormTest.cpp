// The network commands of the project window: the preview with its rules, the accepted wells as
// one undo step, and the export of the network back.
#include "DokumentNaKatalogu.h"

#include "../Import/SiecLandXml.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Main/TKomendyProgramu.h"
#include "Projekt/TImportSieciForm.h"
#include "Projekt/TProjektForm.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace SiecLandXml;

class ImportSieciOkno : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        FIkony = std::make_unique<TListyIkon>(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
        FKomendy = std::make_unique<TKomendyProgramu>(*FIkony, &FGospodarz);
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
        DokumentNaKatalogu::TearDown();
    }
    QAction* Akcja(const char* ANazwa) const { return FOkno->findChild<QAction*>(QString::fromLatin1(ANazwa)); }

    QWidget FGospodarz;
    TInterakcjaSkryptowa FPytania{true};
    std::unique_ptr<TListyIkon> FIkony;
    std::unique_ptr<TKomendyProgramu> FKomendy;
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
        EXPECT_EQ(O.Podglad()->item(1, 2)->text(), QStringLiteral("R1000NG"));
        EXPECT_TRUE(O.Podglad()->item(1, 9)->text().contains(QStringLiteral("bez własnej linii"))) << O.Podglad()->item(1, 9)->text().toStdString();
        EXPECT_EQ(O.Podglad()->item(3, 0)->text(), QStringLiteral("MH4"));
        EXPECT_TRUE(O.Podglad()->item(3, 9)->text().startsWith(QStringLiteral("Odrzucona: kształt prostokątny")));
        // Refusing a diameter without a line takes MH2 out; the class applies to every well.
        O.InnaSrednica()->setCurrentIndex(1);
        O.Klasa()->setCurrentIndex(O.Klasa()->findText(QStringLiteral("B125")));
        O.Przelicz();
        EXPECT_EQ(O.Wynik().Studnie.size(), 2u);
        EXPECT_EQ(O.Wynik().Odrzucone.size(), 2);
        EXPECT_TRUE(O.Podsumowanie()->text().startsWith(QStringLiteral("Studni do dodania: 2, odrzuconych: 2.")));
        // The 0.8 m row given a line of its own brings MH2 back, as R1000.
        auto* linia = static_cast<QComboBox*>(O.TabelaLinii()->cellWidget(0, 1));
        linia->setCurrentIndex(linia->findText(QStringLiteral("R1000")));
        O.Przelicz();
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

}  // namespace
