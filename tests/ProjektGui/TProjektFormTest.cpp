#include "DokumentNaKatalogu.h"

#include "Dokumenty/TSchowekStudni.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Main/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TProjektForm.h"
#include "Projekt/TWskaznikRabatu.h"
#include "Raporty/TDaneRaportu.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

class OknoProjektu : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        SchowekStudni().Wyczysc();
        FZmienne = std::make_unique<TUstawieniaZmienne>(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
        FIkony = std::make_unique<TListyIkon>(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
        FKomendy = std::make_unique<TKomendyProgramu>(*FIkony, &FGospodarz);
        // Reading the user settings starts with undo off, as every run does; these tests want it on.
        THistoriaUstawienia::UstawDomyslne();
    }
    void TearDown() override {
        FOkno.reset();
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }

    TProjektForm& Okno(std::unique_ptr<TDokumentProjektu> D = nullptr) {
        TSrodowiskoProjektu s;
        s.Interakcja = &FPytania;
        s.Stale = FUstawienia.get();
        s.Zmienne = FZmienne.get();
        s.Ikony = FIkony.get();
        s.WybierzPlikZapisu = [this](const QString&, const QString& N) { return FPlikZapisu.isEmpty() ? QString() : Plik(FPlikZapisu.isEmpty() ? N : FPlikZapisu); };
        s.PokazRaport = [this](const TDaneRaportu& R, QWidget*) { FRaporty.push_back(R); };
        s.WybierzListeStudni = [this](const QString&) { return FLista; };
        s.PotwierdzImport = [this](const QStringList& D, const QStringList& O, QWidget*) {
            FDodane = D;
            FOdrzucone = O;
            return FPrzyjmij;
        };
        FOkno = std::make_unique<TProjektForm>(std::move(D), s, *FKomendy);
        return *FOkno;
    }

    // A cell of the wells grid as the user types into it.
    static void Wpisz(TProjektForm& O, int Wiersz, int Kolumna, const QString& Tekst) {
        QAbstractItemModel* m = O.GridStudnie()->model();
        ASSERT_TRUE(m->setData(m->index(Wiersz, Kolumna), Tekst, Qt::EditRole));
    }
    static QString Komorka(TProjektForm& O, int Wiersz, int Kolumna) {
        return O.GridStudnie()->model()->index(Wiersz, Kolumna).data().toString();
    }

    QWidget FGospodarz;
    TInterakcjaSkryptowa FPytania{true};
    std::unique_ptr<TUstawieniaZmienne> FZmienne;
    std::unique_ptr<TListyIkon> FIkony;
    std::unique_ptr<TKomendyProgramu> FKomendy;
    std::unique_ptr<TProjektForm> FOkno;
    QString FPlikZapisu;
    std::vector<TDaneRaportu> FRaporty;
    QString FLista;
    QStringList FDodane, FOdrzucone;
    bool FPrzyjmij = true;
};

TEST_F(OknoProjektu, AnEmptyProjectOffersOnlyWhatCanBeDone) {
    TProjektForm& o = Okno();
    for (QAction* a : {o.actEdytuj, o.actKasuj, o.actWyczysc, o.actDuplikuj, o.actKopiuj, o.actWklej, o.actWklejPonizej, o.actCofnij})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(o.actRaporty[i]->isEnabled()) << i;
    EXPECT_TRUE(o.actNowaStudnia->isEnabled());
    EXPECT_EQ(o.Zakladki()->count(), 7);
    EXPECT_EQ(o.Zakladki()->tabText(6), QStringLiteral("Rabaty / Opcje"));
    EXPECT_EQ(o.windowTitle(), o.Dokument().Projekt()->Nazwa());
    EXPECT_EQ(o.Wstega()->tabText(o.Wstega()->currentIndex()), QStringLiteral("Projekt"));
    EXPECT_EQ(o.edNazwaPredef->text(), QStringLiteral("S1"));
}

TEST_F(OknoProjektu, QuickAddTakesTypedLevelsWithCommaOrPointAndRefusesAbove10Metres) {
    TProjektForm& o = Okno();
    o.edRzDna->setText(QStringLiteral("100.5"));
    Q_EMIT o.edRzDna->editingFinished();
    o.edWysokosc->setText(QStringLiteral("2,45 m"));
    Q_EMIT o.edWysokosc->editingFinished();
    EXPECT_EQ(o.edRzTerenu->text(), QStringLiteral("102,95 m"));
    o.actDodajPredef->trigger();
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 1);
    EXPECT_EQ(o.Dokument().Studnia(0)->HStudni(), 2450);
    EXPECT_EQ(o.edNazwaPredef->text(), QStringLiteral("S2"));
    EXPECT_TRUE(o.windowTitle().startsWith(QLatin1Char('*')));

    // "abc" puts 0 in the field and the well alike.
    o.edRzDna->setText(QStringLiteral("abc"));
    Q_EMIT o.edRzDna->editingFinished();
    EXPECT_EQ(o.edRzDna->text(), QStringLiteral("0,00 m"));
    EXPECT_DOUBLE_EQ(o.PredefStudnia.RzDnaM, 0);

    // Exactly 10 m is allowed, 10.01 m and 12 m are refused with the height asked for.
    for (const auto& [wysokosc, dodana] : std::vector<std::pair<QString, bool>>{{"10", true}, {"10,01", false}, {"12", false}}) {
        FPytania.Wpisy.clear();
        o.edRzTerenu->setText(QStringLiteral("0"));
        Q_EMIT o.edRzTerenu->editingFinished();
        o.edWysokosc->setText(wysokosc);
        Q_EMIT o.edWysokosc->editingFinished();
        const int przed = o.Dokument().LiczbaStudni();
        FPytania.Wpisy.clear();
        o.actDodajPredef->trigger();
        EXPECT_EQ(o.Dokument().LiczbaStudni(), przed + (dodana ? 1 : 0)) << wysokosc.toStdString();
        if (!dodana) {
            ASSERT_FALSE(FPytania.Wpisy.empty());
            EXPECT_EQ(FPytania.Wpisy.back().Tekst, QStringLiteral("Studzienka nie może być wyższa niż 10 metrów"));
            EXPECT_EQ(FPytania.Wpisy.back().Tytul, QStringLiteral("Błąd"));
        }
    }
}

TEST_F(OknoProjektu, GridEditsAreCorrectedAndEachIsOneUndoStep) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    EXPECT_EQ(Komorka(o, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(Komorka(o, 0, 3), QStringLiteral("2,50 m"));
    Wpisz(o, 0, 3, QStringLiteral("12"));
    EXPECT_EQ(o.Dokument().Studnia(0)->HStudni(), 10000);
    EXPECT_EQ(Komorka(o, 0, 3), QStringLiteral("10,00 m"));
    Wpisz(o, 0, 3, QString());
    EXPECT_EQ(o.Dokument().Studnia(0)->HStudni(), 0);
    Wpisz(o, 1, 8, QStringLiteral("0"));
    EXPECT_EQ(o.Dokument().Studnia(1)->LiczbaSztuk(), 1);
    Wpisz(o, 1, 8, QStringLiteral("25"));
    EXPECT_EQ(o.Dokument().Studnia(1)->LiczbaSztuk(), 20);
    Wpisz(o, 2, 2, QStringLiteral("Studnia Łąkowa"));
    EXPECT_EQ(o.Dokument().Studnia(2)->Nazwa(), QStringLiteral("Studnia Łąkowa"));
    EXPECT_TRUE(o.actCofnij->isEnabled());
    o.actCofnij->trigger();
    EXPECT_EQ(Komorka(o, 2, 2), QStringLiteral("S3"));
}

TEST_F(OknoProjektu, PastePositionsFollowTheCurrentWellAndSortingDisablesPasteBelow) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.UstawBiezacaStudnie(0);
    o.actKopiuj->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("S1"));
    EXPECT_TRUE(o.actWklej->isEnabled());
    o.UstawBiezacaStudnie(2);
    o.actWklej->trigger();
    EXPECT_EQ(o.Dokument().Studnia(2)->Nazwa(), QStringLiteral("S1"));
    EXPECT_EQ(o.Dokument().Studnia(3)->Nazwa(), QStringLiteral("S3"));
    o.UstawBiezacaStudnie(3);
    o.actWklejPonizej->trigger();
    EXPECT_EQ(o.Dokument().Studnia(4)->Nazwa(), QStringLiteral("S1"));

    // A title click sorts and disables "Wklej poniżej"; "Lp" restores the project's order.
    QHeaderView* h = o.GridStudnie()->horizontalHeader();
    Q_EMIT h->sectionClicked(2);
    EXPECT_EQ(o.SortStudni()->NazwaIndeksu(), QStringLiteral("NazwaASC"));
    EXPECT_FALSE(o.actWklejPonizej->isEnabled());
    EXPECT_EQ(Komorka(o, 0, 0), QStringLiteral("1"));
    Q_EMIT h->sectionClicked(0);
    EXPECT_TRUE(o.SortStudni()->NazwaIndeksu().isEmpty());
    EXPECT_TRUE(o.actWklejPonizej->isEnabled());
}

TEST_F(OknoProjektu, DeleteNeedsASelectionAndAsksWhenTheSwitchSaysSo) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.UstawBiezacaStudnie(1);
    o.GridStudnie()->clearSelection();
    o.actKasuj->trigger();
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 3) << "a cursor row is no selection";
    FZmienne->Komunikaty.PytKasStud = false;
    o.GridStudnie()->selectRow(0);
    o.GridStudnie()->selectionModel()->select(o.GridStudnie()->model()->index(2, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    FPytania.Wpisy.clear();
    o.actKasuj->trigger();
    EXPECT_TRUE(FPytania.Wpisy.empty());
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 1);
    EXPECT_EQ(o.Dokument().Studnia(0)->Nazwa(), QStringLiteral("S2"));
}

TEST_F(OknoProjektu, TheDiscountBarShowsTheDiscountedShare) {
    EXPECT_EQ(TWskaznikRabatu::WysokoscDolna(200, 0.8), 160);
    EXPECT_EQ(TWskaznikRabatu::KolorGorny(0.8), QColor(51, 204, 0));
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    EXPECT_EQ(o.WskaznikRabatu->Etykieta(), QStringLiteral("100%"));
    o.chkRabatyAktywne->setChecked(true);
    for (int i = 0; i < o.Dokument().Projekt()->Upusty()->Count(); ++i)
        o.Dokument().UstawUpust(o.Dokument().Projekt()->Upusty()->Items(i)->Nazwa(), 20);
    EXPECT_EQ(o.WskaznikRabatu->Etykieta(), QStringLiteral("80%"));
}

TEST_F(OknoProjektu, SavedProjectOpensAgainWithWhatTheWindowShowed) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    Wpisz(o, 1, 8, QStringLiteral("7"));
    o.memoUwagi->setPlainText(QStringLiteral("Uwaga Łąka"));
    o.Dokument().UstawOpis(TPoleOpisu::Uwagi, o.memoUwagi->toPlainText());
    FPlikZapisu = QStringLiteral("Osiedle.prjx");
    EXPECT_TRUE(o.ZapiszProjekt());
    EXPECT_EQ(o.Dokument().Projekt()->Nazwa(), QStringLiteral("Osiedle"));
    EXPECT_FALSE(o.windowTitle().startsWith(QLatin1Char('*')));
    EXPECT_EQ(FZmienne->OstatnioUzywane.value(0), Plik(QStringLiteral("Osiedle.prjx")));
    const QString cena = o.lblCenaRabat->text();

    TInterakcjaSkryptowa pytania;
    FOkno.reset();
    TProjektForm& p = Okno(TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle.prjx")), pytania));
    EXPECT_EQ(p.Dokument().LiczbaStudni(), 3);
    EXPECT_EQ(Komorka(p, 1, 8), QStringLiteral("7"));
    EXPECT_EQ(p.memoUwagi->toPlainText(), QStringLiteral("Uwaga Łąka"));
    EXPECT_EQ(p.lblCenaRabat->text(), cena);
}

TEST_F(OknoProjektu, ClosingAsksOnlyAboutChangesAndOnlyWhenTheSwitchIsOn) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    FPytania.DodajOdpowiedz(TOdpowiedz::Anuluj);
    EXPECT_FALSE(o.MoznaZamknac());
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_EQ(FPytania.Wpisy[0].Tytul, QStringLiteral("Zapisz jako"));
    FZmienne->Komunikaty.PytZapisPrzyZamk = false;
    FPytania.Wpisy.clear();
    EXPECT_TRUE(o.MoznaZamknac());
    EXPECT_TRUE(FPytania.Wpisy.empty());
}

TEST_F(OknoProjektu, ReportsTakeTheGridsOrderAndTheViewAsked) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    Q_EMIT o.GridStudnie()->horizontalHeader()->sectionClicked(4);
    Q_EMIT o.GridStudnie()->horizontalHeader()->sectionClicked(4);
    o.actRaporty[0]->trigger();
    o.actRaporty[5]->trigger();
    ASSERT_EQ(FRaporty.size(), 2u);
    EXPECT_EQ(FRaporty[0].Typ, tzStudzienki);
    // Sorted by type, descending: J400, R600, R1000NG.
    EXPECT_EQ(FRaporty[0].Zbiory[0].Rekordy[0][QStringLiteral("Nazwa")], QStringLiteral("S3"));
    EXPECT_EQ(FRaporty[0].Zbiory[0].Rekordy[2][QStringLiteral("Nazwa")], QStringLiteral("S1"));
    EXPECT_EQ(FRaporty[1].Typ, tzSzczegolowazSpecyfikacja);
    EXPECT_TRUE(FRaporty[1].Optymalizowany);
}

}  // namespace

namespace {

TEST_F(OknoProjektu, AWellListImportShowsRefusedRowsAndAddsTheRestAsOneUndoStep) {
    TProjektForm& o = Okno();
    FLista = Plik(QStringLiteral("lista.csv"));
    QFile f(FLista);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Nazwa;Typ;Klasa;Wysokosc\r\nK1;R600;B125;1,8\r\nK2;R999;A15;2\r\nK3;R1000NG;D400;12\r\nK4;J400;A15;2.2\r\n");
    f.close();
    FPrzyjmij = false;
    o.actImportuj->trigger();
    EXPECT_EQ(FDodane.size(), 2);
    ASSERT_EQ(FOdrzucone.size(), 2);
    EXPECT_TRUE(FOdrzucone[0].startsWith(QStringLiteral("Wiersz 3:")));
    EXPECT_TRUE(FOdrzucone[1].contains(QStringLiteral("Studzienka nie może być wyższa niż 10 metrów")));
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 0);
    FPrzyjmij = true;
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    o.actImportuj->trigger();
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 2);
    EXPECT_EQ(o.Dokument().Studnia(1)->Nazwa(), QStringLiteral("K4"));
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
}

}  // namespace
