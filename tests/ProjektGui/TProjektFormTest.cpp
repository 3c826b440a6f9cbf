#include "OknoNaKatalogu.h"
#include "NazwaTestu.h"
#include "WstegaEdytora.h"
#include "WstrzymaniePracy.h"

#include "Dokumenty/TKopieRatunkowe.h"
#include "Encje/TElemList.h"
#include "Encje/TWyporStudni.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Dokumenty/TSchowekStudni.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TEtykietaStatusu.h"
#include "Main/TPasekPracy.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TProjektForm.h"
#include "WidokiOknaProjektu.h"
#include "Projekt/TZakladkaDanych.h"
#include "Projekt/TZakladkaFormularzy.h"
#include "Projekt/TZakladkaOptymalizacji.h"
#include "Projekt/TZakladkaRabatow.h"
#include "Projekt/TZakladkaSpecyfikacji.h"
#include "Projekt/TZakladkaStudni.h"
#include "Projekt/TZakladkaZestawienia.h"
#include "Projekt/TWskaznikRabatu.h"
#include "Raporty/TDaneRaportu.h"
#include "Eksport/TEksport.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTableWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QStyle>
#include <QSet>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTest>
#include <QTimer>
#include <QSpinBox>
#include <QToolButton>

#include <atomic>
#include <map>
#include <tuple>

namespace {

class OknoProjektu : public OknoNaKatalogu {
protected:
    void SetUp() override {
        OknoNaKatalogu::SetUp();
        SchowekStudni().Wyczysc();
        FZmienne = std::make_unique<TUstawieniaZmienne>(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
        // Reading the user settings starts with undo off, as every run does; these tests want it on.
        THistoriaUstawienia::UstawDomyslne();
    }
    void TearDown() override {
        FOkno.reset();
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }

    TProjektForm& Okno(std::unique_ptr<TDokumentProjektu> D = nullptr) {
        FOkno = std::make_unique<TProjektForm>(std::move(D), Srodowisko(), *FKomendy);
        return *FOkno;
    }
    TSrodowiskoProjektu Srodowisko() {
        TSrodowiskoProjektu s;
        s.Kopie = FKopie.get();
        s.Interakcja = &FPytania;
        s.Stale = FUstawienia.get();
        s.Zmienne = FZmienne.get();
        s.Ikony = FIkony.get();
        s.WybierzPlikZapisu = [this](const QString&, const QString& N) { return FPlikZapisu.isEmpty() ? QString() : Plik(FPlikZapisu.isEmpty() ? N : FPlikZapisu); };
        s.PokazRaport = [this](const TDaneRaportu& R, QWidget*) { FRaporty.push_back(R); };
        s.WybierzPlikEksportu = [this](const QString&, const QString& Nazwa, QString& Filtr) {
            FEksporty.push_back({Nazwa, Filtr});
            if (!FFiltrEksportu.isEmpty()) Filtr = FFiltrEksportu;
            return FPlikEksportu;
        };
        s.WybierzListeStudni = [this](const QString&) { return FLista; };
        s.PotwierdzImport = [this](const QStringList& D, const QStringList& O, QWidget*) {
            FDodane = D;
            FOdrzucone = O;
            return FPrzyjmij;
        };
        return s;
    }

    // A cell of the wells grid as the user types into it.
    static void Wpisz(TProjektForm& O, int Wiersz, int Kolumna, const QString& Tekst) {
        QAbstractItemModel* m = GridStudnie(O)->model();
        ASSERT_TRUE(m->setData(m->index(Wiersz, Kolumna), Tekst, Qt::EditRole));
    }
    static QString Komorka(TProjektForm& O, int Wiersz, int Kolumna) {
        return GridStudnie(O)->model()->index(Wiersz, Kolumna).data().toString();
    }

    TInterakcjaSkryptowa FPytania{true};
    std::unique_ptr<TUstawieniaZmienne> FZmienne;
    std::unique_ptr<TKopieRatunkowe> FKopie;
    std::unique_ptr<TProjektForm> FOkno;
    QString FPlikZapisu;
    std::vector<TDaneRaportu> FRaporty;
    // The export dialog: what it was opened with, the filter the user changes to, the file chosen.
    std::vector<std::pair<QString, QString>> FEksporty;
    QString FFiltrEksportu, FPlikEksportu;
    QString FLista;
    QStringList FDodane, FOdrzucone;
    bool FPrzyjmij = true;
};

TEST_F(OknoProjektu, AnEmptyProjectOffersOnlyWhatCanBeDone) {
    TProjektForm& o = Okno();
    for (QAction* a : {o.Akcje().actEdytuj, o.Akcje().actKasuj, o.Akcje().actWyczysc, o.Akcje().actDuplikuj, o.Akcje().actKopiuj, o.Akcje().actWklej, o.Akcje().actWklejPonizej, o.Akcje().actCofnij})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(o.Akcje().actRaporty[i]->isEnabled()) << i;
    EXPECT_TRUE(o.Akcje().actNowaStudnia->isEnabled());
    EXPECT_EQ(o.Zakladki()->count(), 8);
    EXPECT_EQ(o.Zakladki()->tabText(6), QStringLiteral("Rabaty / Opcje"));
    // The network tab waits for network wells.
    EXPECT_FALSE(o.Zakladki()->isTabVisible(7));
    EXPECT_EQ(o.windowTitle(), o.Dokument().Projekt()->Nazwa());
    EXPECT_EQ(o.Wstega()->tabText(o.Wstega()->currentIndex()), QStringLiteral("Projekt"));
    EXPECT_EQ(o.Akcje().edNazwaPredef->text(), QStringLiteral("S1"));
}

// The quick-add levels follow the well's rules: a new ground drags the bottom only beyond 10 m, a
// new bottom drags the ground only beyond 10 m, a new height moves the bottom.
TEST_F(OknoProjektu, QuickAddLevelsFollowTheWellsRulesAndTheAddRefusesAbove10Metres) {
    TProjektForm& o = Okno();
    const auto wpisz = [&](QLineEdit* Pole, const QString& Tekst) {
        Pole->setText(Tekst);
        Q_EMIT Pole->editingFinished();
    };
    wpisz(o.Akcje().edRzTerenu, QStringLiteral("100"));
    wpisz(o.Akcje().edRzDna, QStringLiteral("97.55"));
    EXPECT_EQ(o.Akcje().edRzTerenu->text(), QStringLiteral("100,00 m"));
    EXPECT_EQ(o.Akcje().edWysokosc->text(), QStringLiteral("2,45 m"));
    wpisz(o.Akcje().edWysokosc, QStringLiteral("3,1 m"));
    EXPECT_EQ(o.Akcje().edRzTerenu->text(), QStringLiteral("100,00 m"));
    EXPECT_EQ(o.Akcje().edRzDna->text(), QStringLiteral("96,90 m"));
    wpisz(o.Akcje().edRzDna, QStringLiteral("85"));
    EXPECT_EQ(o.Akcje().edRzTerenu->text(), QStringLiteral("95,00 m")) << "the 10 m coupling";
    wpisz(o.Akcje().edRzTerenu, QStringLiteral("120"));
    EXPECT_EQ(o.Akcje().edRzDna->text(), QStringLiteral("110,00 m"));
    wpisz(o.Akcje().edWysokosc, QStringLiteral("12"));
    EXPECT_EQ(o.Akcje().edWysokosc->text(), QStringLiteral("10,00 m"));
    EXPECT_EQ(StatusPracy(o)->text(), QStringLiteral("Wysokość ograniczona do 10 m"));
    wpisz(o.Akcje().edWysokosc, QStringLiteral("2,45"));
    o.Akcje().actDodajPredef->trigger();
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 1);
    EXPECT_EQ(o.Dokument().Studnia(0)->HStudni(), 2450);
    EXPECT_EQ(o.Akcje().edNazwaPredef->text(), QStringLiteral("S2"));
    EXPECT_TRUE(o.windowTitle().startsWith(QLatin1Char('*')));

    // "abc" puts 0 in the field and the well alike.
    wpisz(o.Akcje().edRzDna, QStringLiteral("abc"));
    EXPECT_EQ(o.Akcje().edRzDna->text(), QStringLiteral("0,00 m"));
    EXPECT_DOUBLE_EQ(o.Akcje().PredefStudnia.RzDnaM, 0);

    // Exactly 10 m is added, 10.01 m is refused with the well's own message.
    for (const auto& [teren, dodana] : std::vector<std::pair<double, bool>>{{10, true}, {10.01, false}}) {
        o.Akcje().PredefStudnia.RzDnaM = 0;
        o.Akcje().PredefStudnia.RzTerenuM = teren;
        const int przed = o.Dokument().LiczbaStudni();
        FPytania.Wpisy.clear();
        o.Akcje().actDodajPredef->trigger();
        EXPECT_EQ(o.Dokument().LiczbaStudni(), przed + (dodana ? 1 : 0)) << teren;
        if (!dodana) {
            ASSERT_FALSE(FPytania.Wpisy.empty());
            EXPECT_EQ(FPytania.Wpisy.back().Tekst, QStringLiteral("Studzienka nie może być wyższa niż 10 metrów"));
            EXPECT_EQ(FPytania.Wpisy.back().Tytul, QStringLiteral("Błąd"));
        }
    }
}

// A typed quick-add name survives changes of the type, the class and the levels and names the
// added well; the next proposal follows.
TEST_F(OknoProjektu, QuickAddKeepsATypedNameUntilTheWellIsAdded) {
    TProjektForm& o = Okno();
    o.Akcje().edNazwaPredef->setText(QStringLiteral("K-12 ul. Łąkowa"));
    Q_EMIT o.Akcje().edNazwaPredef->editingFinished();
    o.Akcje().cbTypPredef->setCurrentIndex(2);
    Q_EMIT o.Akcje().cbTypPredef->activated(2);
    o.Akcje().cbKlasaPredef->setCurrentIndex(2);
    Q_EMIT o.Akcje().cbKlasaPredef->activated(2);
    o.Akcje().edRzDna->setText(QStringLiteral("1"));
    Q_EMIT o.Akcje().edRzDna->editingFinished();
    EXPECT_EQ(o.Akcje().edNazwaPredef->text(), QStringLiteral("K-12 ul. Łąkowa"));
    o.Akcje().edRzTerenu->setText(QStringLiteral("3"));
    Q_EMIT o.Akcje().edRzTerenu->editingFinished();
    o.Akcje().actDodajPredef->trigger();
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 1);
    EXPECT_EQ(o.Dokument().Studnia(0)->Nazwa(), QStringLiteral("K-12 ul. Łąkowa"));
    EXPECT_EQ(o.Dokument().Studnia(0)->TypStudniStr(), QStringLiteral("R600"));
    EXPECT_EQ(o.Akcje().edNazwaPredef->text(), o.Dokument().NastepnaNazwaStudni());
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
    EXPECT_TRUE(o.Akcje().actCofnij->isEnabled());
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(Komorka(o, 2, 2), QStringLiteral("S3"));
}

TEST_F(OknoProjektu, PastePositionsFollowTheCurrentWellAndSortingDisablesPasteBelow) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.UstawBiezacaStudnie(0);
    o.Akcje().actKopiuj->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("S1"));
    EXPECT_TRUE(o.Akcje().actWklej->isEnabled());
    o.UstawBiezacaStudnie(2);
    o.Akcje().actWklej->trigger();
    EXPECT_EQ(o.Dokument().Studnia(2)->Nazwa(), QStringLiteral("S1"));
    EXPECT_EQ(o.Dokument().Studnia(3)->Nazwa(), QStringLiteral("S3"));
    o.UstawBiezacaStudnie(3);
    o.Akcje().actWklejPonizej->trigger();
    EXPECT_EQ(o.Dokument().Studnia(4)->Nazwa(), QStringLiteral("S1"));

    // A title click sorts and disables "Wklej poniżej"; "Lp" restores the project's order.
    QHeaderView* h = GridStudnie(o)->horizontalHeader();
    Q_EMIT h->sectionClicked(2);
    EXPECT_EQ(SortStudni(o)->NazwaIndeksu(), QStringLiteral("NazwaASC"));
    EXPECT_FALSE(o.Akcje().actWklejPonizej->isEnabled());
    EXPECT_EQ(Komorka(o, 0, 0), QStringLiteral("1"));
    Q_EMIT h->sectionClicked(0);
    EXPECT_TRUE(SortStudni(o)->NazwaIndeksu().isEmpty());
    EXPECT_TRUE(o.Akcje().actWklejPonizej->isEnabled());
}

TEST_F(OknoProjektu, DeleteNeedsASelectionAndAsksWhenTheSwitchSaysSo) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.UstawBiezacaStudnie(1);
    GridStudnie(o)->clearSelection();
    o.Akcje().actKasuj->trigger();
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 3) << "a cursor row is no selection";
    FZmienne->Komunikaty.PytKasStud = false;
    GridStudnie(o)->selectRow(0);
    GridStudnie(o)->selectionModel()->select(GridStudnie(o)->model()->index(2, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    FPytania.Wpisy.clear();
    o.Akcje().actKasuj->trigger();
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
    EXPECT_EQ(Rabaty(o)->WskaznikRabatu->Etykieta(), QStringLiteral("100%"));
    Rabaty(o)->chkRabatyAktywne->setChecked(true);
    for (int i = 0; i < o.Dokument().Projekt()->Upusty()->Count(); ++i)
        o.Dokument().UstawUpust(o.Dokument().Projekt()->Upusty()->Items(i)->Nazwa(), 20);
    EXPECT_EQ(Rabaty(o)->WskaznikRabatu->Etykieta(), QStringLiteral("80%"));
}

TEST_F(OknoProjektu, SavedProjectOpensAgainWithWhatTheWindowShowed) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    Wpisz(o, 1, 8, QStringLiteral("7"));
    Dane(o)->memoUwagi->setPlainText(QStringLiteral("Uwaga Łąka"));
    o.Dokument().UstawOpis(TPoleOpisu::Uwagi, Dane(o)->memoUwagi->toPlainText());
    FPlikZapisu = QStringLiteral("Osiedle.prjx");
    EXPECT_TRUE(o.ZapiszProjekt());
    EXPECT_EQ(o.Dokument().Projekt()->Nazwa(), QStringLiteral("Osiedle"));
    EXPECT_FALSE(o.windowTitle().startsWith(QLatin1Char('*')));
    EXPECT_EQ(FZmienne->OstatnioUzywane.value(0), Plik(QStringLiteral("Osiedle.prjx")));
    const QString cena = Studnie(o)->lblCenaRabat->text();

    TInterakcjaSkryptowa pytania;
    FOkno.reset();
    TProjektForm& p = Okno(TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle.prjx")), pytania));
    EXPECT_EQ(p.Dokument().LiczbaStudni(), 3);
    EXPECT_EQ(Komorka(p, 1, 8), QStringLiteral("7"));
    EXPECT_EQ(Dane(p)->memoUwagi->toPlainText(), QStringLiteral("Uwaga Łąka"));
    EXPECT_EQ(Studnie(p)->lblCenaRabat->text(), cena);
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
    Q_EMIT GridStudnie(o)->horizontalHeader()->sectionClicked(4);
    Q_EMIT GridStudnie(o)->horizontalHeader()->sectionClicked(4);
    o.Akcje().actRaporty[0]->trigger();
    o.Akcje().actRaporty[5]->trigger();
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
    o.Akcje().actImportuj->trigger();
    EXPECT_EQ(FDodane.size(), 2);
    ASSERT_EQ(FOdrzucone.size(), 2);
    EXPECT_TRUE(FOdrzucone[0].startsWith(QStringLiteral("Wiersz 3:")));
    EXPECT_TRUE(FOdrzucone[1].contains(QStringLiteral("Studzienka nie może być wyższa niż 10 metrów")));
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 0);
    FPrzyjmij = true;
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    const QByteArray przed = o.Dokument().Projekt()->DajStrumien();
    o.Akcje().actImportuj->trigger();
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 2);
    EXPECT_EQ(o.Dokument().Studnia(1)->Nazwa(), QStringLiteral("K4"));
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
    EXPECT_TRUE(o.Dokument().CzyZmieniono());
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 0);
    EXPECT_EQ(o.Dokument().Projekt()->DajStrumien(), przed);
}

}  // namespace

namespace {

QByteArray Tresc(const QString& Sciezka) {
    QFile f(Sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a run killed with unsaved work leaves in the local folder: the window's copy, taken
// before the window could close.
TEST_F(OknoProjektu, AChangedProjectIsCopiedForRecoveryAndOfferedAtTheNextStart) {
    FKopie = std::make_unique<TKopieRatunkowe>(Plik(QStringLiteral("Odzysk")));
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    EXPECT_TRUE(o.ZegarKopii()->isActive());
    EXPECT_EQ(o.ZegarKopii()->interval(), 5 * 60 * 1000);
    FPlikZapisu = QStringLiteral("Moj.prjx");
    ASSERT_TRUE(o.ZapiszProjekt());
    const QByteArray zapisany = Tresc(Plik(FPlikZapisu));
    o.ZapiszKopieRatunkowa();
    EXPECT_TRUE(FKopie->Pozostawione().isEmpty()) << "a saved project needs no copy";

    o.Akcje().actDodajPredef->trigger();
    o.ZapiszKopieRatunkowa();
    ASSERT_EQ(FKopie->Pozostawione().size(), 1);
    const QString kopia = FKopie->Pozostawione()[0];
    EXPECT_EQ(kopia, o.SciezkaKopii());
    EXPECT_EQ(TKopieRatunkowe::PlikProjektu(kopia), Plik(FPlikZapisu));
    EXPECT_EQ(Tresc(Plik(FPlikZapisu)), zapisany) << "the user's own file is never written";
    EXPECT_EQ(o.SciezkaPliku(), Plik(FPlikZapisu));
    EXPECT_TRUE(o.windowTitle().startsWith(QLatin1Char('*')));

    // The crash: the copy is taken away before the window closes normally and removes it.
    const QString awaria = Plik(QStringLiteral("Awaria"));
    ASSERT_TRUE(QDir().mkpath(awaria));
    for (const QString& f : QDir(FKopie->Folder()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(FKopie->Folder() + f, awaria + QLatin1Char('/') + f));
    FOkno.reset();
    EXPECT_TRUE(FKopie->Pozostawione().isEmpty()) << "a normal close removes the copy";

    struct TPrzypadek {
        const char* Nazwa;
        bool Tak;
    };
    for (const TPrzypadek& p : {TPrzypadek{"declined", false}, TPrzypadek{"restored", true}}) {
        SCOPED_TRACE(p.Nazwa);
        FKopie = std::make_unique<TKopieRatunkowe>(Plik(QStringLiteral("Odzysk-") + QLatin1String(p.Nazwa)));
        ASSERT_TRUE(QDir().mkpath(FKopie->Folder()));
        for (const QString& f : QDir(awaria).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(awaria + QLatin1Char('/') + f, FKopie->Folder() + f));
        TFabrykaProjektow fabryka(Srodowisko());
        TInterakcjaSkryptowa start;
        start.DodajOdpowiedz(p.Tak);
        std::vector<std::unique_ptr<TOknoProjektu>> okna;
        fabryka.PrzywrocPozostawione(start, *FKomendy, [&](TOknoProjektu* O) { okna.emplace_back(O); });
        ASSERT_FALSE(start.Wpisy.empty());
        EXPECT_TRUE(start.Wpisy[0].Tekst.contains(QStringLiteral("Moj.prjx"))) << start.Wpisy[0].Tekst.toStdString();
        ASSERT_EQ(okna.size(), p.Tak ? 1u : 0u);
        if (!p.Tak) {
            EXPECT_TRUE(FKopie->Pozostawione().isEmpty()) << "a declined copy is not offered again";
            continue;
        }
        auto& r = static_cast<TProjektForm&>(*okna[0]);
        EXPECT_EQ(r.Dokument().LiczbaStudni(), 4);
        EXPECT_EQ(r.SciezkaPliku(), Plik(FPlikZapisu)) << "saving goes to the user's file, not to the copy";
        EXPECT_TRUE(r.Dokument().CzyZmieniono());
        // Kept until the restored window closes normally: a second crash loses nothing.
        EXPECT_EQ(FKopie->Pozostawione().size(), 1);
        okna.clear();
        EXPECT_TRUE(FKopie->Pozostawione().isEmpty());
    }
}

TEST_F(OknoProjektu, RecoveryCopiesAreOffWithZeroMinutes) {
    FKopie = std::make_unique<TKopieRatunkowe>(Plik(QStringLiteral("Odzysk")));
    FZmienne->MinutyKopiiRatunkowej = 0;
    EXPECT_FALSE(Okno().ZegarKopii()->isActive());
}

}  // namespace

namespace {

TEST_F(OknoProjektu, TheOptimisationTabShowsPricesSavingAndItsSettingsAsCommands) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    const TProjekt& p = *o.Dokument().Projekt();
    EXPECT_EQ(Optymalizacja(o)->lblCenaPrzedOpt->text(), p.CenaStr() + QStringLiteral(" zł"));
    EXPECT_EQ(Optymalizacja(o)->lblCenaPoOpt->text(), p.OCenaStr() + QStringLiteral(" zł"));
    EXPECT_EQ(Optymalizacja(o)->lblOszczednosc->text(), QLocale().toString(100 * p.ORoznica() / p.Cena(), 'f', 1) + QStringLiteral(" %"));
    // Differences: none black, a saving green, an extra cost red; the total row bold.
    QTableWidget* t = TabelaOptymalizacji(o);
    for (int r = 0; r < 7; ++r) {
        const QTableWidgetItem* it = t->item(r, 2);
        const QColor oczekiwany = it->text().startsWith(QLatin1Char('-'))           ? QColor(Qt::red)
                                  : it->text().startsWith(QStringLiteral("0,00")) ? QColor(Qt::black)
                                                                                   : QColor(0, 128, 0);
        EXPECT_EQ(it->foreground().color(), oczekiwany) << r << ' ' << it->text().toStdString();
    }
    EXPECT_TRUE(t->item(6, 0)->font().bold());

    // Under the manual trigger a change leaves no result: every value "-".
    Optymalizacja(o)->cbObliczanieOpt->setCurrentIndex(1);
    Q_EMIT Optymalizacja(o)->cbObliczanieOpt->activated(1);
    EXPECT_EQ(o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->Wyzwalanie(), owReczne);
    Wpisz(o, 0, 3, QStringLiteral("3"));
    EXPECT_EQ(t->item(3, 4)->text(), QStringLiteral("-"));
    o.Akcje().actPrzelicz->trigger();
    EXPECT_NE(t->item(3, 4)->text(), QStringLiteral("-"));

    // The manual check list is enabled only in the manual mode and is one undo step.
    EXPECT_FALSE(Optymalizacja(o)->listaManualna->parentWidget()->isEnabled());
    Q_EMIT Optymalizacja(o)->cbTrybOpt->activated(static_cast<int>(opManualna));
    EXPECT_TRUE(Optymalizacja(o)->listaManualna->parentWidget()->isEnabled());
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    Optymalizacja(o)->listaManualna->item(2)->setCheckState(Optymalizacja(o)->listaManualna->item(2)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
    EXPECT_EQ(o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->ManualnaRury().Zawiera(stR600),
              Optymalizacja(o)->listaManualna->item(2)->checkState() == Qt::Checked);

    Q_EMIT Optymalizacja(o)->cbAlgorytm->activated(Optymalizacja(o)->cbAlgorytm->findText(QStringLiteral("Malejący")));
    EXPECT_EQ(o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->WybranyAlgorytm(), aoMalejacy);

    // The precision takes 1 and 0,05 and ignores 0, 1,5 and text.
    for (const auto& [tekst, wartosc] : std::vector<std::pair<QString, double>>{
             {"1", 1}, {"0,05", 0.05}, {"0", 0.05}, {"1,5", 0.05}, {"abc", 0.05}}) {
        Optymalizacja(o)->edPrecyzja->setText(tekst);
        Q_EMIT Optymalizacja(o)->edPrecyzja->editingFinished();
        EXPECT_DOUBLE_EQ(o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->DokladnoscWsp(), wartosc) << tekst.toStdString();
    }
    EXPECT_TRUE(FPytania.Wpisy.empty()) << "ignored, not refused with a message";
}

// Stock lengths and their lower bound stand on the row of their group, ladders first; groups
// without pieces and the total row stay empty, and a stale result shows "-" as the prices do.
TEST_F(OknoProjektu, TheOptimisationTableShowsStockLengthsAndTheirLowerBoundOnTheGroupsRows) {
    auto d = std::make_unique<TDokumentProjektu>();
    d->DodajStudniePredef(Parametry("S1", stR1000NG, 4.7));
    auto p2 = Parametry("S2", stR600, 3.5);
    p2.LiczbaSztuk = 2;
    d->DodajStudniePredef(p2);
    d->DodajStudniePredef(Parametry("S3", stR600, 4.7));
    d->DodajStudniePredef(Parametry("S4", stJ400, 2.9));
    TProjektForm& o = Okno(std::move(d));
    QTableWidget* t = TabelaOptymalizacji(o);
    ASSERT_EQ(t->columnCount(), 9);
    EXPECT_EQ(t->horizontalHeaderItem(6)->text(), QStringLiteral("Sztangi"));
    EXPECT_EQ(t->horizontalHeaderItem(7)->text(), QStringLiteral("Dolna granica"));
    EXPECT_EQ(t->horizontalHeaderItem(8)->text(), QStringLiteral("Wynik"));
    const auto komorka = [t](int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); };

    const QList<TPaskiGrupy> grupy = TOptymalizacja::DajPaskiIGranice(*o.Dokument().Projekt());
    // Rows: ladders, then the pipes of R1000NG, R600 (with J600), R425 (with J425), J400, J315.
    std::map<int, TPaskiGrupy> wiersze;
    for (const TPaskiGrupy& g : grupy) {
        const int r = g.Drabinki ? 0 : g.Grupa == stR1000NG ? 1 : g.Grupa == stR600 ? 2 : g.Grupa == stR425 ? 3 : g.Grupa == stJ400 ? 4 : 5;
        wiersze[r] = g;
    }
    ASSERT_TRUE(wiersze.count(0)) << "the R1000NG well's ladder is cut";
    ASSERT_TRUE(wiersze.count(2)) << "the R600 wells' pipes are cut";
    ASSERT_FALSE(wiersze.count(5)) << "no J315 well";
    for (int r = 0; r < 7; ++r) {
        SCOPED_TRACE(r);
        const auto g = wiersze.find(r);
        EXPECT_EQ(komorka(r, 6), g == wiersze.end() ? QString() : QString::number(g->second.Paski));
        EXPECT_EQ(komorka(r, 7), g == wiersze.end() ? QString() : QString::number(g->second.GranicaLP));
        // A handful of pieces: the exact step always reaches the bound.
        EXPECT_EQ(komorka(r, 8), g == wiersze.end() ? QString() : QStringLiteral("optimum"));
        if (g != wiersze.end()) {
            EXPECT_GE(g->second.GranicaLP, g->second.DolnaGranica);
            EXPECT_EQ(g->second.Paski, g->second.GranicaLP);
        }
    }

    Optymalizacja(o)->cbObliczanieOpt->setCurrentIndex(1);
    Q_EMIT Optymalizacja(o)->cbObliczanieOpt->activated(1);
    Wpisz(o, 2, 3, QStringLiteral("3,4"));
    EXPECT_EQ(komorka(2, 6), QStringLiteral("-"));
    EXPECT_EQ(komorka(2, 7), QStringLiteral("-"));
    EXPECT_EQ(komorka(5, 6), QString());
}

// Each algorithm of the drop-down is one undo step; undo shows the one before again.
TEST_F(OknoProjektu, EveryAlgorithmCanBeChosenAsOneUndoStep) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    QStringList pozycje;
    for (int i = 0; i < Optymalizacja(o)->cbAlgorytm->count(); ++i) pozycje << Optymalizacja(o)->cbAlgorytm->itemText(i);
    EXPECT_EQ(pozycje, (QStringList{"Malejący", "Rosnący", "Do granicy"}));
    const TKonfiguracjaOptymalizacji* k = o.Dokument().Projekt()->KonfiguracjaOptymalizacji();
    const TWybranyAlgorytmObliczeniowy poprzedni = k->WybranyAlgorytm();
    for (const TWybranyAlgorytmObliczeniowy a : {aoDoGranicy, aoMalejacy, aoRosnacy}) {
        const QString nazwa = TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(a);
        SCOPED_TRACE(nazwa.toStdString());
        const int kroki = o.Dokument().Historia().LiczbaKrokow();
        const TWybranyAlgorytmObliczeniowy przed = o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->WybranyAlgorytm();
        Q_EMIT Optymalizacja(o)->cbAlgorytm->activated(Optymalizacja(o)->cbAlgorytm->findText(nazwa));
        const TKonfiguracjaOptymalizacji* po = o.Dokument().Projekt()->KonfiguracjaOptymalizacji();
        EXPECT_EQ(po->WybranyAlgorytm(), a);
        EXPECT_EQ(Optymalizacja(o)->cbAlgorytm->currentText(), nazwa);
        EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + (a == przed ? 0 : 1));
        EXPECT_NE(TabelaOptymalizacji(o)->item(6, 1)->text(), QStringLiteral("-")) << "the chosen algorithm ran";
    }
    o.Akcje().actCofnij->trigger();
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->WybranyAlgorytm(), aoDoGranicy);
    EXPECT_EQ(Optymalizacja(o)->cbAlgorytm->currentText(), QStringLiteral("Do granicy"));
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(o.Dokument().Projekt()->KonfiguracjaOptymalizacji()->WybranyAlgorytm(), poprzedni);
    EXPECT_TRUE(FPytania.Wpisy.empty());
}

// Every title of the wells grid reads whole as the header draws it: bold while rows are selected,
// with the sort arrow of a sorted column, also after the font grows (start-up fixes it at 96 dpi).
TEST_F(OknoProjektu, TheWellsGridTitlesReadWholeBoldAndWithTheirSortArrow) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    QHeaderView* h = GridStudnie(o)->horizontalHeader();
    const int marginesy = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (const int piksele : {0, 17}) {
        if (piksele) {
            QFont f = h->font();
            f.setPixelSize(piksele);
            h->setFont(f);
        }
        QFont pogrubiona = h->font();
        pogrubiona.setBold(true);
        // A click sorts by the column and puts the arrow into its title ("Lp" and "Info" do not sort).
        for (int k = 0; k < h->count(); ++k) {
            Q_EMIT h->sectionClicked(k);
            const QString tytul = h->model()->headerData(k, Qt::Horizontal).toString();
            SCOPED_TRACE(tytul.toStdString() + " " + std::to_string(piksele));
            EXPECT_GE(GridStudnie(o)->columnWidth(k), QFontMetrics(pogrubiona).horizontalAdvance(tytul) + marginesy);
        }
    }
}

// The detailed list opens on the well chosen on the wells tab, with its elements, until another
// well is chosen on the list itself.
TEST_F(OknoProjektu, TheDetailedListOpensOnTheCurrentWell) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.UstawBiezacaStudnie(1);
    o.Zakladki()->setCurrentIndex(2);
    ASSERT_TRUE(GridStudniMalych(o)->currentIndex().isValid());
    EXPECT_EQ(GridStudniMalych(o)->currentIndex().siblingAtColumn(2).data().toString(), QStringLiteral("S2"));
    EXPECT_EQ(GridElementow(o)->model()->rowCount(), o.Dokument().Studnia(1)->CountElementyIDodatki());

    GridStudniMalych(o)->setCurrentIndex(GridStudniMalych(o)->model()->index(2, 2));
    o.Zakladki()->setCurrentIndex(0);
    o.Zakladki()->setCurrentIndex(2);
    EXPECT_EQ(GridStudniMalych(o)->currentIndex().siblingAtColumn(2).data().toString(), QStringLiteral("S3"));

    // The chosen well deleted: the list shows the well the grid now stands on, and its elements.
    o.Dokument().KasujStudnie({2});
    ASSERT_TRUE(GridStudniMalych(o)->currentIndex().isValid());
    const QString wybrana = GridStudniMalych(o)->currentIndex().siblingAtColumn(2).data().toString();
    EXPECT_EQ(Specyfikacja(o)->lblWybranaStudnia->text(), wybrana);
    const int i = wybrana == QStringLiteral("S1") ? 0 : 1;
    EXPECT_EQ(GridElementow(o)->model()->rowCount(), o.Dokument().Studnia(i)->CountElementyIDodatki());
}

TEST_F(OknoProjektu, CustomOrdersShowInTheirPanelsAndEditAsOneUndoStep) {
    TProjektForm& pusty = Okno();
    EXPECT_FALSE(Formularze(pusty)->lblBrakFormularzy->isHidden());
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(PanelFormularzy(pusty, n)->isHidden());
    EXPECT_FALSE(pusty.Akcje().actZobaczFormularze->isEnabled());

    auto d = std::make_unique<TDokumentProjektu>();
    TOwned<TStudnia> w = TDokumentProjektu::GenerujStudniePredef(Parametry("K1", stR600, 1.8));
    w->Elementy()->Items(0)->UstawTypFormularza(tfKrocce);
    w->Elementy()->Items(0)->ParamNaZamowienie.SredniceKroccow = {160, 0};
    d->DodajStudnie(*w);
    TProjektForm& o = Okno(std::move(d));
    EXPECT_TRUE(Formularze(o)->lblBrakFormularzy->isHidden());
    // Only the branch panel opens: expansion channels, branches, monoliths.
    EXPECT_FALSE(PanelRozwiniety(o, 0));
    EXPECT_TRUE(PanelRozwiniety(o, 1));
    EXPECT_FALSE(PanelRozwiniety(o, 2));
    EXPECT_TRUE(o.Akcje().actZobaczFormularze->isEnabled());
    EXPECT_TRUE(o.Akcje().actRaporty[7]->isEnabled());
    EXPECT_FALSE(o.Akcje().actRaporty[6]->isEnabled());
    QAbstractItemModel* m = GridFormularzy(o, 1)->model();
    ASSERT_EQ(m->rowCount(), 1);
    QStringList tytuly;
    for (int k = 0; k < m->columnCount(); ++k) tytuly << m->headerData(k, Qt::Horizontal).toString();
    EXPECT_EQ(tytuly, (QStringList{"Studzienka", "SAP", "Nazwa", "Numer SAP kinety bazowej", "Nazwa kinety bazowej", "Króciec 1", "Króciec 2", "Ilość sztuk"}));
    EXPECT_EQ(m->index(0, 0).data().toString(), o.Dokument().Studnia(0)->Nazwa());
    EXPECT_EQ(m->index(0, 5).data().toString(), QStringLiteral("160 mm"));
    EXPECT_EQ(m->index(0, 6).data().toString(), QString());

    // A double click opens the custom-order window in edit mode; only OK records a step.
    FOkno.reset();
    auto d2 = std::make_unique<TDokumentProjektu>();
    d2->DodajStudnie(*w);
    TSrodowiskoProjektu s = Srodowisko();
    s.Formularze.Katalog = FDane.get();
    FOkno = std::make_unique<TProjektForm>(std::move(d2), s, *FKomendy);
    TProjektForm& e = *FOkno;
    for (const int wynik : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        const int kroki = e.Dokument().Historia().LiczbaKrokow();
        std::vector<TRodzajEdycji> otwarte;
        TFormularzForm::Wykonanie = [&](TFormularzForm& F) {
            otwarte.push_back(F.RodzajEdycji());
            return wynik;
        };
        Q_EMIT GridFormularzy(e, 1)->doubleClicked(GridFormularzy(e, 1)->model()->index(0, 1));
        ASSERT_EQ(otwarte.size(), 1u);
        EXPECT_EQ(otwarte[0], reEdycja);
        EXPECT_EQ(e.Dokument().Historia().LiczbaKrokow(), kroki + (wynik == QDialog::Accepted ? 1 : 0));
    }
    TFormularzForm::Wykonanie = nullptr;

    // The detailed list: the custom order green with its picture; the well's own order restored.
    e.Zakladki()->setCurrentIndex(2);
    GridStudniMalych(e)->setCurrentIndex(GridStudniMalych(e)->model()->index(0, 2));
    QAbstractItemModel* el = GridElementow(e)->model();
    ASSERT_GT(el->rowCount(), 1);
    int formularz = -1;
    for (int r = 0; r < el->rowCount(); ++r)
        if (el->index(r, 3).data().toString().contains(QStringLiteral("Formularz"))) formularz = r;
    ASSERT_GE(formularz, 0);
    EXPECT_EQ(el->index(formularz, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(el->index(formularz == 0 ? 1 : 0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    const QString pierwszy = el->index(0, 3).data().toString();
    Q_EMIT GridElementow(e)->horizontalHeader()->sectionClicked(3);
    Q_EMIT GridElementow(e)->horizontalHeader()->sectionClicked(3);
    Specyfikacja(e)->actKolejnoscWStudni->trigger();
    EXPECT_EQ(el->index(0, 3).data().toString(), pierwszy);
    EXPECT_EQ(el->index(0, 0).data().toString(), QStringLiteral("1"));
}

}  // namespace

namespace {

// A status text in less room than it needs: a price's words go before its figures, below the
// figures everything is shortened; the whole text stays the label's and is its tooltip.
TEST(EtykietaStatusu, ShortensTheWordsBeforeTheFigures) {
    const QString opis = QStringLiteral("Cena net. z rabatem (norm - opt = różn)");
    const QString liczby = QStringLiteral(" : 27076830,00 zł - 26206730,00 zł = 870100,00 zł");
    TEtykietaStatusu e(nullptr, true);
    e.setText(opis + liczby);
    const QFontMetrics fm = e.fontMetrics();
    const int cala = fm.horizontalAdvance(e.text()), sameLiczby = fm.horizontalAdvance(liczby);
    EXPECT_EQ(e.Widoczny(cala), e.text());
    for (const int w : {cala - 1, sameLiczby + fm.horizontalAdvance(QStringLiteral("Ce…")), sameLiczby + fm.horizontalAdvance(QStringLiteral("C…"))}) {
        SCOPED_TRACE(w);
        const QString v = e.Widoczny(w);
        EXPECT_TRUE(v.endsWith(QStringLiteral("…") + liczby)) << v.toStdString();
        EXPECT_TRUE(opis.startsWith(v.left(v.size() - liczby.size() - 1))) << v.toStdString();
        EXPECT_LE(fm.horizontalAdvance(v), w);
    }
    // Not even the figures fit: the end goes.
    const QString v = e.Widoczny(sameLiczby);
    EXPECT_TRUE(v.startsWith(QStringLiteral("Cena")) && v.endsWith(QStringLiteral("…"))) << v.toStdString();
    EXPECT_LE(fm.horizontalAdvance(v), sameLiczby);
    // Never wider than "…" at least: the window is not widened by it.
    EXPECT_LT(e.minimumSizeHint().width(), fm.horizontalAdvance(QStringLiteral("Cena…")));

    e.resize(sameLiczby, e.sizeHint().height());
    e.grab();
    EXPECT_EQ(e.toolTip(), e.text());
    EXPECT_EQ(e.text(), opis + liczby);
    e.resize(cala + 10, e.sizeHint().height());
    e.grab();
    EXPECT_TRUE(e.toolTip().isEmpty());

    // A larger font in the same width is shortened anew, not shown as the smaller one was.
    EXPECT_EQ(e.Widoczny(cala), e.text());
    QFont wieksza = e.font();
    wieksza.setPointSizeF(wieksza.pointSizeF() * 1.5);
    e.setFont(wieksza);
    EXPECT_NE(e.Widoczny(cala), e.text());
    EXPECT_LE(e.fontMetrics().horizontalAdvance(e.Widoczny(cala)), cala);
}

// While work runs in the worker the window keeps its width (it fits a 1366-pixel screen) and its
// status bar's height; the stage and "Anuluj" can be read, and the prices keep their figures
// whole as long as the figures fit, their words shortened first.
TEST_F(OknoProjektu, StatusBarKeepsTheWindowOnTheScreenWhileWorkRuns) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    d->UstawWyzwalanieOptymalizacji(owReczne);
    TProjektForm& o = Okno(std::move(d));
    o.resize(1366, 768);
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    const QList<TEtykietaStatusu*> ceny{o.findChild<TEtykietaStatusu*>(QStringLiteral("StatusCeny")),
                                        o.findChild<TEtykietaStatusu*>(QStringLiteral("StatusCenyBezRabatu"))};
    ASSERT_FALSE(ceny.contains(nullptr));
    const QWidget* status = PasekPracy(o)->parentWidget();
    const int szerokosc = o.width(), wysokosc = status->height();
    EXPECT_LE(o.minimumSizeHint().width(), 1366);
    const auto czytelne = [&] {
        for (TEtykietaStatusu* c : ceny) {
            const QString liczby = c->text().mid(c->text().lastIndexOf(QStringLiteral(" : ")));
            const int w = c->contentsRect().width();
            const QString widoczny = c->Widoczny(w);
            EXPECT_LE(c->fontMetrics().horizontalAdvance(widoczny), w);
            if (w >= c->fontMetrics().horizontalAdvance(QStringLiteral("C…") + liczby)) EXPECT_TRUE(widoczny.endsWith(liczby)) << widoczny.toStdString();
            c->grab();
            EXPECT_EQ(c->toolTip(), widoczny == c->text() ? QString() : c->text());
        }
    };
    const TWstrzymaniePracy w(TDokumentProjektu::TekstOptymalizacji, [&] {
        ASSERT_TRUE(PasekPracyWidac(o));
        QApplication::processEvents();
        EXPECT_LE(o.minimumSizeHint().width(), 1366);
        EXPECT_EQ(o.width(), szerokosc);
        EXPECT_EQ(status->height(), wysokosc);
        const QLabel* opis = PasekPracy(o)->Opis();
        EXPECT_GE(opis->contentsRect().width(), opis->fontMetrics().horizontalAdvance(opis->text()));
        const QWidget* anuluj = PasekPracy(o)->PrzyciskAnuluj();
        EXPECT_LE(anuluj->mapTo(&o, QPoint(anuluj->width(), 0)).x(), o.width());
        czytelne();
    });
    o.Akcje().actPrzelicz->trigger();
    ASSERT_TRUE(w.Wykonane());
    QApplication::processEvents();
    EXPECT_EQ(o.width(), szerokosc);
    EXPECT_EQ(status->height(), wysokosc);
    czytelne();
}

// What the user sees while the window works: the wait cursor and the status text, both before
// the work ends; afterwards the cursor and the panel are back.
TEST_F(OknoProjektu, OptimisationAndReportsShowThatTheyAreWorking) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    d->UstawWyzwalanieOptymalizacji(owReczne);
    TProjektForm& o = Okno(std::move(d));
    struct TStan {
        bool Czeka;
        QString Tekst;
        bool CalyTekst;  // the panel as wide as its text
    };
    std::vector<TStan> stany;
    TProjektForm* biezace = &o;
    const auto zapamietaj = [&] {
        const QCursor* c = QApplication::overrideCursor();
        const QLabel* l = StatusPracy(*biezace);
        stany.push_back({c && c->shape() == Qt::WaitCursor, l->text(), l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text())});
    };
    QObject::connect(&o.Dokument(), &TDokumentProjektu::Zmieniono, &o, zapamietaj);
    o.resize(1366, 768);
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    // A forced run goes to a worker: the window answers (no wait cursor) and its status bar
    // names the stage, wide enough to read, with the progress bar and "Anuluj".
    {
        const TWstrzymaniePracy w(TDokumentProjektu::TekstOptymalizacji, [&] {
            EXPECT_TRUE(PasekPracyWidac(o));
            stany.push_back({QApplication::overrideCursor() != nullptr, PasekPracy(o)->Opis()->text(),
                             PasekPracy(o)->Opis()->contentsRect().width() >= PasekPracy(o)->Opis()->fontMetrics().horizontalAdvance(PasekPracy(o)->Opis()->text())});
            EXPECT_TRUE(PasekPracy(o)->PrzyciskAnuluj()->isVisible());
            EXPECT_TRUE(PasekPracy(o)->PrzyciskAnuluj()->isEnabled());
        });
        o.Akcje().actPrzelicz->trigger();
        ASSERT_TRUE(w.Wykonane());
    }
    ASSERT_EQ(stany.size(), 2u);
    EXPECT_FALSE(stany[0].Czeka);
    EXPECT_EQ(stany[0].Tekst, QStringLiteral("Optymalizacja: Przeliczanie optymalizacji…"));
    EXPECT_TRUE(stany[0].CalyTekst);
    EXPECT_FALSE(PasekPracy(o)->isVisible());
    EXPECT_TRUE(o.Dokument().Projekt()->OPrzeliczono());

    FOkno.reset();
    stany.clear();
    TSrodowiskoProjektu s = Srodowisko();
    s.PokazRaport = [&](const TDaneRaportu&, QWidget*) { zapamietaj(); };
    auto d2 = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d2);
    FOkno = std::make_unique<TProjektForm>(std::move(d2), s, *FKomendy);
    biezace = FOkno.get();
    FOkno->Akcje().actRaporty[2]->trigger();
    // The status is shown while the report's data are prepared; the preview, once open, is
    // used without the wait cursor and the status text.
    ASSERT_EQ(stany.size(), 1u);
    EXPECT_FALSE(stany[0].Czeka);
    EXPECT_EQ(stany[0].Tekst, QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(StatusPracy(*FOkno)->text().isEmpty());
}

// Work of a few milliseconds leaves the status bar as it was; longer work shows its bar, and a
// word to the user (a refused command) shows it at once.
TEST_F(OknoProjektu, TheWorkBarShowsOnlyForWorkThatLasts) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
    TPasekPracy* pasek = PasekPracy(o);
    QSignalSpy widoczny(pasek, &TPasekPracy::Widoczny);

    QElapsedTimer czas;
    czas.start();
    pasek->Wykonaj(QStringLiteral("Krótka"), [](TPostepPracy&) {});
    // A machine too slow to end it within the delay would show the bar, as it should.
    if (czas.elapsed() < TPasekPracy::OpoznienieMs) {
        EXPECT_EQ(widoczny.count(), 0);
        EXPECT_TRUE(StatusPracy(o)->isVisible());
    }

    for (const bool powiadom : {false, true}) {
        SCOPED_TRACE(powiadom ? "word to the user" : "long work");
        widoczny.clear();
        std::atomic_bool dalej{false};
        bool widac = false;
        QTimer::singleShot(0, &o, [&] {
            if (powiadom) {
                pasek->Powiadom(QStringLiteral("Trwa praca"));
                widac = pasek->isVisible() && pasek->Opis()->text() == QStringLiteral("Trwa praca");
            } else {
                widac = PasekPracyWidac(o);
            }
            widac = widac && !StatusPracy(o)->isVisible();
            dalej = true;
        });
        pasek->Wykonaj(QStringLiteral("Długa"), [&](TPostepPracy&) {
            while (!dalej) QThread::msleep(1);
        });
        EXPECT_TRUE(widac);
        EXPECT_FALSE(pasek->isVisible());
        EXPECT_TRUE(StatusPracy(o)->isVisible());
        ASSERT_EQ(widoczny.count(), 2);
        EXPECT_TRUE(widoczny[0][0].toBool());
        EXPECT_FALSE(widoczny[1][0].toBool());
    }
}

}  // namespace

namespace {

// Everything the bottom of a tab offers is usable, or none of it is.
void PrzyciskiCzynne(TProjektForm& O, int Zakladka, bool Czynne) {
    EXPECT_EQ(PrzyciskRaportu(O, Zakladka)->isEnabled(), Czynne) << Zakladka;
    EXPECT_EQ(PrzyciskEksportu(O, Zakladka)->isEnabled(), Czynne) << Zakladka;
}

// The detailed list in both views: the copy chosen decides the optimised pieces shown, the
// totals follow the view, and without a current result nothing computed is shown.
TEST_F(OknoProjektu, TheDetailedListShowsTheChosenCopyOfAWellAndHidesWhatIsNotComputed) {
    auto d = std::make_unique<TDokumentProjektu>();
    auto p1 = Parametry("S1", stR1000NG, 4.7);
    p1.LiczbaSztuk = 3;
    d->DodajStudniePredef(p1);
    auto p2 = Parametry("S2", stR1000NG, 3.5);
    p2.LiczbaSztuk = 2;
    d->DodajStudniePredef(p2);
    d->DodajStudniePredef(Parametry("S3", stR600, 2.2));
    TProjektForm& o = Okno(std::move(d));
    // The forced run of the optimised view puts a new project object in place: read it afresh.
    const auto p = [&o]() -> const TProjekt& { return *o.Dokument().Projekt(); };
    o.Zakladki()->setCurrentIndex(2);
    const auto wybierz = [&o](int Studnia) { GridStudniMalych(o)->setCurrentIndex(GridStudniMalych(o)->model()->index(Studnia, 2)); };
    QAbstractItemModel* el = GridElementow(o)->model();
    const auto sapy = [el] {
        QStringList w;
        for (int r = 0; r < el->rowCount(); ++r) w << el->index(r, 2).data().toString();
        return w;
    };

    // Normal view: the well's own elements, its price and the project's; no copy number, no notes.
    wybierz(0);
    TStudnia* s1 = o.Dokument().Studnia(0);
    EXPECT_EQ(el->rowCount(), s1->CountElementyIDodatki());
    EXPECT_EQ(Specyfikacja(o)->lblWybranaStudnia->text(), QStringLiteral("S1"));
    EXPECT_EQ(Specyfikacja(o)->lblCenaStudni->text(), s1->DajCeneStr() + QStringLiteral(" zł"));
    EXPECT_EQ(Specyfikacja(o)->lblCenaRabatSpec->text(), p().CenaStr() + QStringLiteral(" zł"));
    EXPECT_TRUE(Specyfikacja(o)->pnlNumerStudni->isHidden());
    EXPECT_TRUE(Specyfikacja(o)->lblUwagaOptSpec->isHidden());
    EXPECT_TRUE(Specyfikacja(o)->lblRecznieSpec->isHidden());
    PrzyciskiCzynne(o, 2, true);

    // Optimised view: each copy shows its own pieces and the accessories of that copy.
    o.Akcje().actWidokOpt->trigger();
    ASSERT_TRUE(WidokOptymalizowany(o));
    s1 = o.Dokument().Studnia(0);
    EXPECT_FALSE(Specyfikacja(o)->pnlNumerStudni->isHidden());
    EXPECT_EQ(Specyfikacja(o)->spNumerStudni->maximum(), 3);
    EXPECT_FALSE(Specyfikacja(o)->lblUwagaOptSpec->isHidden());
    EXPECT_FALSE(Specyfikacja(o)->lblUwagaOptSpec->toolTip().isEmpty());
    EXPECT_EQ(Specyfikacja(o)->lblCenaStudni->text(), s1->DajOCeneStr() + QStringLiteral(" zł"));
    EXPECT_EQ(Specyfikacja(o)->lblCenaRabatSpec->text(), p().OCenaStr() + QStringLiteral(" zł"));
    const auto elementy = s1->DajListeElementowStudniOptymalizowanych();
    const auto dodatki = s1->DajListeDodatkowStudniOptymalizowanych();
    bool wirtualny = false;
    for (int kopia = 1; kopia <= 3; ++kopia) {
        SCOPED_TRACE(kopia);
        Specyfikacja(o)->spNumerStudni->setValue(kopia);
        QStringList oczekiwane;
        for (const TComponentList* l : {elementy.get(), dodatki.get()}) {
            const auto* lista = static_cast<const TElemList*>(l->Items(kopia - 1));
            for (int i = 0; i < lista->Count(); ++i) oczekiwane << lista->Items(i)->SAP();
        }
        EXPECT_EQ(sapy(), oczekiwane);
        for (int r = 0; r < el->rowCount(); ++r)
            if (el->index(r, 3).data().toString().contains(QStringLiteral("Element Wirtualny"))) {
                wirtualny = true;
                EXPECT_EQ(el->index(r, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 128));
            }
    }
    EXPECT_TRUE(wirtualny) << "the 4.7 m wells' pipes are cut from stock";

    // Copy 3 chosen, then a well of two copies: back to copy 1; a well of one copy has no number.
    wybierz(1);
    EXPECT_EQ(Specyfikacja(o)->spNumerStudni->value(), 1);
    EXPECT_EQ(Specyfikacja(o)->spNumerStudni->maximum(), 2);
    wybierz(2);
    EXPECT_TRUE(Specyfikacja(o)->pnlNumerStudni->isHidden());

    // Manual trigger and a change: no result, so the label instead of the grids, and nothing to report.
    Q_EMIT Optymalizacja(o)->cbObliczanieOpt->activated(1);
    Wpisz(o, 2, 3, QStringLiteral("2,5"));
    EXPECT_FALSE(Specyfikacja(o)->lblRecznieSpec->isHidden());
    EXPECT_TRUE(Specyfikacja(o)->lblUwagaOptSpec->isHidden());
    EXPECT_TRUE(GridElementow(o)->isHidden());
    EXPECT_TRUE(GridStudniMalych(o)->isHidden());
    EXPECT_EQ(Specyfikacja(o)->lblWybranaStudnia->text(), QString());
    EXPECT_EQ(Specyfikacja(o)->lblCenaStudni->text(), QStringLiteral("0 zł"));
    EXPECT_EQ(Specyfikacja(o)->lblCenaRabatSpec->text(), QStringLiteral("0 zł"));
    for (int z = 0; z < 3; ++z) PrzyciskiCzynne(o, z, false);
    o.Akcje().actPrzelicz->trigger();
    EXPECT_FALSE(GridElementow(o)->isHidden());
    EXPECT_TRUE(Specyfikacja(o)->lblRecznieSpec->isHidden());
    PrzyciskiCzynne(o, 2, true);

    // The buttons start the detailed report and export of the view shown.
    PrzyciskRaportu(o, 2)->click();
    ASSERT_EQ(FRaporty.size(), 1u);
    EXPECT_EQ(FRaporty[0].Typ, tzSzczegolowazSpecyfikacja);
    EXPECT_TRUE(FRaporty[0].Optymalizowany);
}

// The element summary: its pictures column, its totals per view, and only the label while the
// optimised figures are out of date.
TEST_F(OknoProjektu, TheElementSummaryShowsTotalsOfTheViewAndOnlyTheLabelWithoutAResult) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    // The forced run of the optimised view puts a new project object in place: read it afresh.
    const auto p = [&o]() -> const TProjekt& { return *o.Dokument().Projekt(); };
    QAbstractItemModel* m = GridZestawienia(o)->model();
    QStringList tytuly;
    for (int k = 0; k < m->columnCount(); ++k) tytuly << m->headerData(k, Qt::Horizontal).toString();
    // The type column names the per-type summary a row comes from.
    EXPECT_EQ(tytuly.mid(0, 5), (QStringList{"Lp", "Info", "Typ studzienki", "SAP", "Nazwa"}));
    ASSERT_EQ(m->rowCount(), p().Zestawienie->Count());
    EXPECT_EQ(m->index(0, 4).data().toString(), p().Zestawienie->Items(0)->Nazwa());
    EXPECT_EQ(m->index(0, 2).data().toString(), o.Dokument().Studnia(0)->TypStudniStr());
    EXPECT_TRUE(Zestawienie(o)->lblRecznieZest->isHidden());
    EXPECT_EQ(Zestawienie(o)->lblCenaRabatZest->text(), p().CenaStr() + QStringLiteral(" zł"));
    EXPECT_EQ(Zestawienie(o)->lblCenaKatZest->text(), p().CenaBezUpustuStr() + QStringLiteral(" zł"));
    PrzyciskiCzynne(o, 1, true);

    o.Akcje().actWidokOpt->trigger();
    EXPECT_EQ(m->rowCount(), p().OZestawienie()->Count());
    EXPECT_EQ(Zestawienie(o)->lblCenaRabatZest->text(), p().OCenaStr() + QStringLiteral(" zł"));
    EXPECT_EQ(Zestawienie(o)->lblCenaKatZest->text(), p().OCenaBezUpustuStr() + QStringLiteral(" zł"));

    Q_EMIT Optymalizacja(o)->cbObliczanieOpt->activated(1);
    Wpisz(o, 0, 3, QStringLiteral("3"));
    EXPECT_FALSE(Zestawienie(o)->lblRecznieZest->isHidden());
    EXPECT_TRUE(GridZestawienia(o)->isHidden());
    EXPECT_EQ(Zestawienie(o)->lblCenaRabatZest->text(), QStringLiteral("0 zł"));
    EXPECT_EQ(Zestawienie(o)->lblCenaKatZest->text(), QStringLiteral("0 zł"));
    PrzyciskiCzynne(o, 1, false);
    // The status bar has nothing optimised to set against the prices.
    EXPECT_EQ(StatusCeny(o, false)->text(),
              QStringLiteral("Cena net. z rabatem (norm - opt = różn) : ") + p().CenaStr() + QStringLiteral(" zł - 0 zł = ") + p().CenaStr() + QStringLiteral(" zł"));
    EXPECT_EQ(StatusCeny(o, true)->text(), QStringLiteral("Cena net. bez rabatu (norm - opt = różn) : ") + p().CenaBezUpustuStr() +
                                              QStringLiteral(" zł - 0 zł = ") + p().CenaBezUpustuStr() + QStringLiteral(" zł"));

    // Back in the normal view everything is there again.
    o.Akcje().actWidokOpt->trigger();
    EXPECT_TRUE(Zestawienie(o)->lblRecznieZest->isHidden());
    EXPECT_FALSE(GridZestawienia(o)->isHidden());
    PrzyciskiCzynne(o, 1, true);
}

// Under the manual trigger: the optimisation tab's choices recalculate at once (the ribbon's do
// not), the wells grid stays usable without a current result, and an optimised report with the
// view off reports a fresh run, switching the view on for it and off again.
TEST_F(OknoProjektu, ManualTriggerKeepsTheWellsUsableAndOptimisedReportsFresh) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    TDokumentProjektu& dok = o.Dokument();
    Q_EMIT Optymalizacja(o)->cbObliczanieOpt->activated(1);
    EXPECT_EQ(dok.Projekt()->KonfiguracjaOptymalizacji()->Wyzwalanie(), owReczne);
    EXPECT_FALSE(dok.BrakWynikuOptymalizacji()) << "choosing the manual trigger keeps a current result";
    Wpisz(o, 0, 3, QStringLiteral("3"));
    ASSERT_TRUE(dok.BrakWynikuOptymalizacji());
    Q_EMIT o.Akcje().cbTryb->activated(static_cast<int>(opWymuszona));
    EXPECT_TRUE(dok.BrakWynikuOptymalizacji()) << "the ribbon's mode is unforced";
    Q_EMIT Optymalizacja(o)->cbTrybOpt->activated(static_cast<int>(opAutomatyczna));
    EXPECT_EQ(dok.Projekt()->KonfiguracjaOptymalizacji()->Tryb(), opAutomatyczna);
    EXPECT_FALSE(dok.BrakWynikuOptymalizacji()) << "the tab's mode is forced";

    // The optimised view without a result: the rows can still be selected and deleted.
    o.Akcje().actWidokOpt->trigger();
    Wpisz(o, 1, 3, QStringLiteral("2,5"));
    ASSERT_TRUE(dok.BrakWynikuOptymalizacji());
    EXPECT_TRUE(GridStudnie(o)->isEnabled());
    FZmienne->Komunikaty.PytKasStud = false;
    GridStudnie(o)->selectionModel()->select(GridStudnie(o)->model()->index(2, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    o.Akcje().actKasuj->trigger();
    EXPECT_EQ(dok.LiczbaStudni(), 2);

    // View off, result out of date: "Optymalizowane" > "Zestawienie studzienek" runs the optimisation first.
    o.Akcje().actWidokOpt->trigger();
    ASSERT_FALSE(WidokOptymalizowany(o));
    Wpisz(o, 0, 3, QStringLiteral("2"));
    ASSERT_TRUE(dok.BrakWynikuOptymalizacji());
    o.Akcje().actRaporty[3]->trigger();
    ASSERT_EQ(FRaporty.size(), 1u);
    EXPECT_EQ(FRaporty[0].Typ, tzStudzienki);
    EXPECT_TRUE(FRaporty[0].Optymalizowany);
    EXPECT_FALSE(dok.BrakWynikuOptymalizacji());
    EXPECT_FALSE(WidokOptymalizowany(o));
    EXPECT_FALSE(o.Akcje().actWidokOpt->isChecked());
    EXPECT_EQ(o.Akcje().actWidokOpt->text(), QStringLiteral("Widok optymalizowany (wyłączony)"));
}

// "Eksport danych" proposes the spreadsheet; the filter chosen in the dialog decides what is
// written, and an existing file is overwritten only when the user agrees.
TEST_F(OknoProjektu, TheExportFilterChosenDecidesTheFormatAndAnExistingFileIsOverwrittenOnlyWhenAgreed) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    const auto zawartosc = [](const QString& Plik) {
        QFile f(Plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto wzor = [&](TTypUnitEksport Format) {
        const QString plik = Plik(QStringLiteral("wzor"));
        o.Dokument().Projekt()->PrzeliczZestawienia();
        TEksport::SaveToFile(plik, TEksport(o.Dokument().Projekt(), false).Daj(tzZestawienieElementow, Format));
        return zawartosc(plik);
    };
    FPlikEksportu = Plik(QStringLiteral("zestawienie"));
    FFiltrEksportu = QStringLiteral("CSV (*.csv)");
    PrzyciskEksportu(o, 1)->click();
    ASSERT_EQ(FEksporty.size(), 1u);
    const QString projekt = o.Dokument().Projekt()->Nazwa();
    EXPECT_EQ(FEksporty[0], (std::pair<QString, QString>{projekt + " - Zbiorcze zestawienie elementów studzienek.xls", "Excel (*.xls)"}));
    EXPECT_EQ(zawartosc(FPlikEksportu + QStringLiteral(".csv")), wzor(teCSV));

    // The filter as proposed: SpreadsheetML.
    FFiltrEksportu.clear();
    PrzyciskEksportu(o, 1)->click();
    EXPECT_EQ(zawartosc(FPlikEksportu + QStringLiteral(".xls")), wzor(teXLS));
    EXPECT_EQ(FUstawienia->FolderDokumentow, FTmp.path() + QLatin1Char('/'));

    // The added workbook format, once chosen, is proposed by the next "Eksport danych" (and kept
    // in the user settings).
    FFiltrEksportu = QStringLiteral("Excel 2007 (*.xlsx)");
    PrzyciskEksportu(o, 1)->click();
    EXPECT_TRUE(zawartosc(FPlikEksportu + QStringLiteral(".xlsx")).startsWith("PK\x03\x04"));
    FFiltrEksportu.clear();
    FEksporty.clear();
    FPlikEksportu = Plik(QStringLiteral("drugie"));
    PrzyciskEksportu(o, 1)->click();
    ASSERT_EQ(FEksporty.size(), 1u);
    EXPECT_EQ(FEksporty[0].second, QStringLiteral("Excel 2007 (*.xlsx)"));
    EXPECT_EQ(TUstawieniaZmienne(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10).Domysle.FormatEksportu, QStringLiteral("xlsx"));

    // The same file again: "No" keeps it, "Yes" writes the spreadsheet chosen now.
    FPlikEksportu = Plik(QStringLiteral("zestawienie.csv"));
    FFiltrEksportu = QStringLiteral("Excel (*.xls)");
    for (const bool tak : {false, true}) {
        FPytania.Wpisy.clear();
        FPytania.DodajOdpowiedz(tak);
        PrzyciskEksportu(o, 1)->click();
        ASSERT_FALSE(FPytania.Wpisy.empty());
        EXPECT_EQ(FPytania.Wpisy[0].Tekst, QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"));
        EXPECT_EQ(zawartosc(FPlikEksportu), wzor(tak ? teXLS : teCSV)) << tak;
    }
}

// "Rysunek DXF" and "Model IFC" of the reports page write the whole project for design tools.
TEST_F(OknoProjektu, TheDesignerCommandsWriteTheProjectAsDrawingAndModel) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    for (const auto& [polecenie, rozszerzenie, poczatek, co] : {std::tuple{"Rysunek DXF", "dxf", QByteArray("  0\r\nSECTION\r\n  2\r\nHEADER"), "Rysunek"},
                                                                std::tuple{"Model IFC", "ifc", QByteArray("ISO-10303-21;"), "Model"}}) {
        SCOPED_TRACE(polecenie);
        QAction* a = nullptr;
        for (QAction* b : o.actions())
            if (b->text() == QString::fromUtf8(polecenie)) a = b;
        ASSERT_NE(a, nullptr);
        FEksporty.clear();
        FPlikEksportu = Plik(QStringLiteral("projekt"));
        a->trigger();
        ASSERT_EQ(FEksporty.size(), 1u);
        EXPECT_EQ(FEksporty[0].first, o.Dokument().Projekt()->Nazwa() + QStringLiteral(" - ") + QLatin1String(co) + QLatin1Char('.') + QLatin1String(rozszerzenie));
        QFile f(FPlikEksportu + QLatin1Char('.') + QLatin1String(rozszerzenie));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray tresc = f.readAll();
        EXPECT_TRUE(tresc.startsWith(poczatek));
        EXPECT_TRUE(tresc.contains(o.Dokument().Studnia(2)->Nazwa().toUtf8()));
    }
}

// Typing a type's code picks that type, also when a longer code begins with it, wherever the
// drop-down stood before.
TEST_F(OknoProjektu, TypingAWellTypeIntoTheQuickAddPicksTheTypeItSpells) {
    TProjektForm& o = Okno();
    for (const auto& [tekst, typ] : std::vector<std::pair<QString, TTypStudni>>{
             {"R1000", stR1000}, {"R1000NG", stR1000NG}, {"r425", stR425}, {"J6", stJ600}}) {
        SCOPED_TRACE(tekst.toStdString());
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        o.Akcje().cbTypPredef->setCurrentIndex(o.Akcje().cbTypPredef->count() - 1);
        QTest::keyClicks(o.Akcje().cbTypPredef, tekst);
        EXPECT_EQ(o.Akcje().PredefStudnia.Typ, typ);
        EXPECT_EQ(o.Akcje().cbTypPredef->currentText(), TStudnia::DajTypStudniStr(typ));
    }
}

}  // namespace

// The popups of the element summary and the detailed list: "Kopiuj" puts the current cell on the
// clipboard and each export entry writes its own statement.
TEST_F(OknoProjektu, GridPopupsCopyTheCurrentCellAndExportTheirOwnStatement) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.Dokument().Projekt()->PrzeliczZestawienia();
    const auto akcja = [](const QMenu* M, const QString& Tekst) -> QAction* {
        for (QAction* a : M->actions())
            if (a->text() == Tekst) return a;
        return nullptr;
    };
    FFiltrEksportu = QStringLiteral("CSV (*.csv)");
    for (const auto& [grid, podmenu, typ] : {std::tuple{GridZestawienia(o), QStringLiteral("Eksport"), tzZestawienieElementow},
                                             std::tuple{GridElementow(o), QStringLiteral("Eksportuj cały wykaz"), tzSzczegolowazSpecyfikacja}}) {
        SCOPED_TRACE(podmenu.toStdString());
        const auto* menu = grid->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(grid->contextMenuPolicy(), Qt::CustomContextMenu);
        ASSERT_GT(grid->model()->rowCount(), 0);
        const QModelIndex komorka = grid->model()->index(0, 3);
        grid->setCurrentIndex(komorka);
        ASSERT_NE(akcja(menu, QStringLiteral("Kopiuj")), nullptr);
        ASSERT_NE(akcja(menu, QStringLiteral("Kopiuj całą tabelę")), nullptr);
        akcja(menu, QStringLiteral("Kopiuj"))->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), komorka.data(Qt::EditRole).toString());

        QAction* eksport = akcja(menu, podmenu);
        ASSERT_TRUE(eksport && eksport->menu());
        FPlikEksportu = Plik(podmenu);
        akcja(eksport->menu(), QStringLiteral("csv"))->trigger();
        QFile f(FPlikEksportu + QStringLiteral(".csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString wzor = Plik(QStringLiteral("wzor"));
        TEksport::SaveToFile(wzor, TEksport(o.Dokument().Projekt(), false).Daj(typ, teCSV));
        QFile w(wzor);
        ASSERT_TRUE(w.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), w.readAll());
    }
}

// A street name with "ul." saved with the proposed name: the file gets ".prjx" and the project
// keeps its whole name; an export named the same way gets its own extension too.
TEST_F(OknoProjektu, SaveAsKeepsADottedProjectNameWholeAndAddsTheExtension) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    const QString nazwa = QStringLiteral("Kanalizacja ul. Łąkowa – etap II");
    Dane(o)->edNazwaProjektu->setText(nazwa);
    Q_EMIT Dane(o)->edNazwaProjektu->editingFinished();
    FPlikZapisu = nazwa;
    ASSERT_TRUE(o.ZapiszProjektJako());
    EXPECT_EQ(o.SciezkaPliku(), Plik(nazwa + QStringLiteral(".prjx")));
    EXPECT_TRUE(QFile::exists(Plik(nazwa + QStringLiteral(".prjx"))));
    EXPECT_EQ(o.Dokument().Projekt()->Nazwa(), nazwa);
    EXPECT_EQ(FZmienne->OstatnioUzywane.value(0), Plik(nazwa + QStringLiteral(".prjx")));

    FPytania.DodajOdpowiedz(true);  // the wells' faults, if any: go on
    FPlikEksportu = Plik(QStringLiteral("Lista ul. Łąkowa"));
    FFiltrEksportu = QStringLiteral("CSV (*.csv)");
    PrzyciskEksportu(o, 0)->click();
    EXPECT_TRUE(QFile::exists(FPlikEksportu + QStringLiteral(".csv")));
}

// One current well for the whole window: what is chosen in the detailed list's wells grid is
// what Ctrl+E, Ctrl+B and Ctrl+C act on, and the wells tab follows.
TEST_F(OknoProjektu, TheDetailedListActsOnTheWellChosenInItsOwnWellsGrid) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.show();
    QApplication::setActiveWindow(&o);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    o.UstawBiezacaStudnie(0);
    o.Zakladki()->setCurrentIndex(2);
    QTableView* male = GridStudniMalych(o);
    male->setFocus();
    male->setCurrentIndex(male->model()->index(2, 2));
    EXPECT_EQ(o.BiezacaStudnia(), 2);
    EXPECT_EQ(Specyfikacja(o)->lblWybranaStudnia->text(), QStringLiteral("S3"));
    EXPECT_EQ(SortStudni(o)->mapToSource(GridStudnie(o)->currentIndex()).row(), 2);
    EXPECT_EQ(o.Wstega()->Tytul(), QStringLiteral("Projekt : %1 / studzienka : S3").arg(o.Dokument().Projekt()->Nazwa()));

    QTest::keyClick(male, Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 4);
    EXPECT_EQ(o.Dokument().Studnia(2)->Nazwa(), QStringLiteral("S4"));
    EXPECT_EQ(o.Dokument().Studnia(3)->Nazwa(), QStringLiteral("S3"));
    QTest::keyClick(male, Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(SchowekStudni().Schowek(), nullptr);
    EXPECT_EQ(SchowekStudni().Schowek()->Nazwa(), QStringLiteral("S4"));
    male->setCurrentIndex(male->model()->index(1, 2));
    QTest::keyClick(male, Qt::Key_E, Qt::ControlModifier);
    ASSERT_NE(o.Edytor(), nullptr);
    EXPECT_EQ(o.Edytor()->Dokument()->Studnia()->Nazwa(), QStringLiteral("S2"));
    EXPECT_EQ(o.BiezacaStudnia(), 1);
}

// The wells list export names the closure the grid shows, never a seal.
TEST_F(OknoProjektu, TheWellsListExportNamesTheClosureTheGridShows) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    const QStringList wiersze = TEksport(o.Dokument().Projekt(), false).DajCSV(tzStudzienki).split(QStringLiteral("\r\n"));
    const int kolumna = wiersze.value(0).split(QLatin1Char('\t')).indexOf(QStringLiteral("Zwieńczenie"));
    ASSERT_GE(kolumna, 0);
    for (int i = 0; i < o.Dokument().LiczbaStudni(); ++i) {
        const QString zwienczenie = wiersze.value(i + 1).split(QLatin1Char('\t')).value(kolumna);
        EXPECT_EQ(zwienczenie, Komorka(o, i, 7)) << i;
        EXPECT_FALSE(zwienczenie.contains(QStringLiteral("Uszczelka"))) << i;
    }
}

// A well made too high in the grid fails its checks: reports and exports ask once, naming it;
// No stops, Yes goes on. "Przebuduj studzienkę do wysokości" regenerates it as one undo step.
TEST_F(OknoProjektu, FaultyWellsAreNamedBeforeAReportAndTheRebuildMendsThemAsOneStep) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(o.Dokument().Studnia(i)->StudniaOK) << i;
    Wpisz(o, 2, 3, QStringLiteral("4,5"));
    ASSERT_FALSE(o.Dokument().Studnia(2)->StudniaOK);
    const double cena = o.Dokument().Studnia(2)->DajCene();

    FPytania.Wpisy.clear();
    FPytania.DodajOdpowiedz(false);
    PrzyciskRaportu(o, 0)->click();
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_EQ(FPytania.Wpisy[0].Tekst, QStringLiteral("1 studzienka ma błędy: S3. Kontynuować?"));
    EXPECT_EQ(FPytania.Wpisy[0].Tytul, QStringLiteral("Pytanie"));
    EXPECT_TRUE(FRaporty.empty());
    FPytania.DodajOdpowiedz(true);
    PrzyciskRaportu(o, 0)->click();
    EXPECT_EQ(FRaporty.size(), 1u);
    FPytania.Wpisy.clear();
    FPytania.DodajOdpowiedz(false);
    FPlikEksportu = Plik(QStringLiteral("lista"));
    PrzyciskEksportu(o, 0)->click();
    EXPECT_FALSE(QFile::exists(FPlikEksportu + QStringLiteral(".xls")));

    // Two wells selected, rebuilt at once: one undo step gives both back.
    GridStudnie(o)->selectionModel()->clearSelection();
    for (int w : {1, 2})
        GridStudnie(o)->selectionModel()->select(GridStudnie(o)->model()->index(w, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    o.Akcje().actPrzebuduj->trigger();
    EXPECT_TRUE(o.Dokument().Studnia(2)->StudniaOK);
    EXPECT_EQ(o.Dokument().Studnia(2)->HStudni(), 4500);
    EXPECT_EQ(o.Dokument().Studnia(2)->Nazwa(), QStringLiteral("S3"));
    EXPECT_NE(o.Dokument().Studnia(2)->DajCene(), cena);
    EXPECT_EQ(o.Dokument().Studnia(1)->LiczbaSztuk(), 2);
    FPytania.Wpisy.clear();
    PrzyciskRaportu(o, 0)->click();
    EXPECT_TRUE(FPytania.Wpisy.empty()) << "no faulty well is left to ask about";
    o.Akcje().actCofnij->trigger();
    EXPECT_FALSE(o.Dokument().Studnia(2)->StudniaOK);
    EXPECT_DOUBLE_EQ(o.Dokument().Studnia(2)->DajCene(), cena);

    // A height the generator refuses: its own message, nothing changed.
    o.Akcje().PredefStudnia = {};
    const int przed = o.Dokument().LiczbaStudni();
    o.Dokument().UstawWysokoscStudni(0, 0.1);
    FPytania.Wpisy.clear();
    o.UstawBiezacaStudnie(0);
    GridStudnie(o)->selectionModel()->clearSelection();
    const double cena0 = o.Dokument().Studnia(0)->DajCene();
    o.Akcje().actPrzebuduj->trigger();
    EXPECT_EQ(o.Dokument().LiczbaStudni(), przed);
    EXPECT_DOUBLE_EQ(o.Dokument().Studnia(0)->DajCene(), cena0);
    if (!o.Dokument().Studnia(0)->StudniaOK) {
        ASSERT_FALSE(FPytania.Wpisy.empty());
        EXPECT_EQ(FPytania.Wpisy.back().Tytul, QStringLiteral("Błąd"));
    }
}

// Corrections of grid values are said in the status bar; letters and an empty name are refused
// with a message and change nothing.
TEST_F(OknoProjektu, GridCorrectionsAreSaidAndUnreadableValuesAreRefused) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    const struct {
        int Kolumna;
        QString Tekst, Uwaga;
    } przypadki[] = {{3, QStringLiteral("12"), QStringLiteral("Wysokość ograniczona do 10 m")},
                     {3, QStringLiteral("-1"), QStringLiteral("Wysokość ograniczona do 0 m")},
                     {3, QStringLiteral("3,2"), QString()},
                     {8, QStringLiteral("25"), QStringLiteral("Ilość ograniczona do 20 szt.")},
                     {8, QStringLiteral("0"), QStringLiteral("Ilość ograniczona do 1 szt.")},
                     {8, QStringLiteral("3"), QString()}};
    for (const auto& p : przypadki) {
        Wpisz(o, 0, p.Kolumna, p.Tekst);
        EXPECT_EQ(StatusPracy(o)->text(), p.Uwaga) << p.Tekst.toStdString();
    }
    const int kroki = o.Dokument().Projekt()->StudList()->Count();
    for (const auto& [kolumna, tekst] : {std::pair{3, QStringLiteral("abc")}, std::pair{8, QStringLiteral("x")}, std::pair{2, QStringLiteral("  ")}}) {
        FPytania.Wpisy.clear();
        QAbstractItemModel* m = GridStudnie(o)->model();
        EXPECT_FALSE(m->setData(m->index(0, kolumna), tekst, Qt::EditRole)) << kolumna;
        ASSERT_EQ(FPytania.Wpisy.size(), 1u) << kolumna;
        EXPECT_EQ(FPytania.Wpisy[0].Tytul, QStringLiteral("Błąd"));
    }
    EXPECT_EQ(FPytania.Wpisy[0].Tekst, QStringLiteral("Nazwa studzienki nie może być pusta"));
    EXPECT_EQ(o.Dokument().Studnia(0)->Nazwa(), QStringLiteral("S1"));
    EXPECT_EQ(o.Dokument().Studnia(0)->HStudni(), 3200);
    EXPECT_EQ(o.Dokument().Studnia(0)->LiczbaSztuk(), 3);
    EXPECT_EQ(o.Dokument().Projekt()->StudList()->Count(), kroki);
}

// A price cell copies as a spreadsheet reads it: decimal comma, no thousands separator.
TEST_F(OknoProjektu, APriceCellCopiesInThePolishFormWithoutThousandsSeparator) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.show();
    o.UstawBiezacaStudnie(1);
    GridStudnie(o)->setCurrentIndex(GridStudnie(o)->model()->index(1, 10));
    GridStudnie(o)->setFocus();
    o.Akcje().actKopiuj->trigger();
    const double cena = o.Dokument().Studnia(1)->DajCene();
    ASSERT_GT(cena, 1000);
    EXPECT_EQ(QApplication::clipboard()->text(), QLocale().toString(cena, 'f', 2).remove(QLocale().groupSeparator()));
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QLocale().groupSeparator()));
}

// The window's smaller rules: the well items of "Edycja" follow the wells, the editable columns
// are dark blue, a double click on a well's name opens it, "Zapisz projekt" saves on a click
// and offers "Zapisz projekt jako" on its arrow, the manual trigger chosen on the ribbon leaves
// the optimisation to "Przelicz optymalizację", and Enter in the discount grid wraps.
TEST_F(OknoProjektu, TheSmallerRulesOfTheWindowHold) {
    TProjektForm& o = Okno();
    // An item's text before the shortcut the menu shows beside it.
    const auto pozycja = [&](const QString& Tekst) -> QAction* {
        for (QAction* a : o.MenuOkna()->actions())
            if (a->text().section(QLatin1Char('\t'), 0, 0) == Tekst) return a;
        return nullptr;
    };
    for (const auto& [t, skrot] : {std::pair{"Nowa studzienka", "Ctrl+M"}, {"Edytuj studzienkę", "Ctrl+E"}, {"Kasuj studzienkę", "Ctrl+D"}}) {
        ASSERT_NE(pozycja(QString::fromUtf8(t)), nullptr) << t;
        EXPECT_EQ(pozycja(QString::fromUtf8(t))->text().section(QLatin1Char('\t'), 1), QLatin1String(skrot)) << t;
    }
    EXPECT_FALSE(o.Akcje().actKopiujTabele->isEnabled()) << "nothing to copy without wells";
    for (const char* t : {"Edytuj studzienkę", "Duplikuj studzienkę", "Kasuj studzienkę", "Kasuj wszystkie studzienki"}) {
        ASSERT_NE(pozycja(QString::fromUtf8(t)), nullptr) << t;
        EXPECT_FALSE(pozycja(QString::fromUtf8(t))->isEnabled()) << t;
    }
    o.Akcje().actDodajPredef->trigger();
    o.Akcje().actDodajPredef->trigger();
    EXPECT_TRUE(pozycja(QStringLiteral("Kasuj studzienkę"))->isEnabled());
    EXPECT_TRUE(o.Akcje().actKopiujTabele->isEnabled());
    QAbstractItemModel* m = GridStudnie(o)->model();
    for (int k : {2, 3, 8}) EXPECT_EQ(m->index(0, k).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 139)) << k;
    EXPECT_FALSE(m->index(0, 4).data(Qt::ForegroundRole).isValid());

    Q_EMIT GridStudnie(o)->doubleClicked(m->index(1, 2));
    ASSERT_NE(o.Edytor(), nullptr);
    EXPECT_EQ(o.Edytor()->Dokument()->Studnia()->Nazwa(), QStringLiteral("S2"));
    EXPECT_EQ(WstegaEdytora(*o.Edytor())->Tytul(), QStringLiteral("S2"));

    QToolButton* zapisz = o.Wstega()->Przycisk(o.Akcje().actZapisz);
    ASSERT_NE(zapisz, nullptr);
    EXPECT_EQ(zapisz->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_NE(zapisz->menu(), nullptr);
    EXPECT_TRUE(zapisz->menu()->actions().contains(o.Akcje().actZapiszJako));
    FPlikZapisu = QStringLiteral("Klik.prjx");
    zapisz->click();
    EXPECT_EQ(o.SciezkaPliku(), Plik(QStringLiteral("Klik.prjx")));

    o.Akcje().cbWyzwalanie->setCurrentIndex(1);
    Q_EMIT o.Akcje().cbWyzwalanie->activated(1);
    EXPECT_TRUE(o.Dokument().BrakWynikuOptymalizacji()) << "the manual trigger computes nothing by itself";
    EXPECT_TRUE(o.Akcje().actPrzelicz->isEnabled());
    o.Akcje().actPrzelicz->trigger();
    EXPECT_FALSE(o.Dokument().BrakWynikuOptymalizacji());
    // A change leaves the result stale; switching the optimised view on recalculates it.
    Wpisz(o, 0, 8, QStringLiteral("2"));
    EXPECT_TRUE(o.Dokument().BrakWynikuOptymalizacji());
    o.Akcje().actWidokOpt->trigger();
    EXPECT_TRUE(WidokOptymalizowany(o));
    EXPECT_FALSE(o.Dokument().BrakWynikuOptymalizacji());

    QTableWidget* rabaty = Rabaty(o)->gridRabaty;
    ASSERT_GT(rabaty->rowCount(), 1);
    rabaty->setCurrentCell(rabaty->rowCount() - 1, 1);
    QTest::keyClick(rabaty, Qt::Key_Return);
    EXPECT_EQ(rabaty->currentRow(), 0);
    QTest::keyClick(rabaty, Qt::Key_Return);
    EXPECT_EQ(rabaty->currentRow(), 1);
}

// The quick-add group's fields: the proposed name selected on entering (typing replaces it), an
// unreadable "Rz. dna" set to 0 by the well's rule (the ground follows to within 10 m).
TEST_F(OknoProjektu, QuickAddNameIsSelectedAndAnUnreadableBottomKeepsTheTenMetreRule) {
    TProjektForm& o = Okno();
    o.show();
    QApplication::setActiveWindow(&o);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    // On the test's small screen the ribbon folds the quick-add group: its drop-down shows the fields.
    if (!o.Akcje().edNazwaPredef->isVisible())
        for (QToolButton* b : o.findChildren<QToolButton*>(QStringLiteral("GrupaZwinieta"))) {
            bool grupa = false;
            for (QWidget* w = o.Akcje().edNazwaPredef; w && !grupa; w = w->parentWidget()) grupa = w == b->parentWidget();
            if (grupa && b->isVisible()) b->click();
        }
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.Akcje().edNazwaPredef->isVisible(); }, 1000));
    o.Akcje().edNazwaPredef->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.Akcje().edNazwaPredef->selectedText() == o.Akcje().edNazwaPredef->text(); }, 1000));
    EXPECT_FALSE(o.Akcje().edNazwaPredef->text().isEmpty());
    QTest::keyClicks(o.Akcje().edNazwaPredef, QStringLiteral("K7"));
    EXPECT_EQ(o.Akcje().edNazwaPredef->text(), QStringLiteral("K7"));

    o.Akcje().edRzTerenu->setText(QStringLiteral("112,5"));
    Q_EMIT o.Akcje().edRzTerenu->editingFinished();
    o.Akcje().edRzDna->setText(QStringLiteral("abc"));
    Q_EMIT o.Akcje().edRzDna->editingFinished();
    EXPECT_EQ(o.Akcje().PredefStudnia.RzDnaM, 0);
    EXPECT_EQ(o.Akcje().PredefStudnia.RzTerenuM, 10);
    // The window is freed with the name field still focused: its edit never reaches the freed document.
    ASSERT_TRUE(o.Akcje().edNazwaPredef->hasFocus());
}

// The wells in grids: money without thousands separators (as the totals), a table copied as the
// fields' plain text, the small grid's popup sorting by type and name and back.
TEST_F(OknoProjektu, GridsWriteNumbersAsTheTotalsAndTheSmallGridSortsByTypeAndName) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    const QString grupa = QLocale().groupSeparator();
    ASSERT_GT(o.Dokument().Studnia(0)->DajCene(), 1000);
    const QString cena = GridStudnie(o)->model()->index(0, 10).data().toString();
    EXPECT_FALSE(cena.contains(grupa)) << cena.toStdString();
    EXPECT_EQ(cena, QLocale().toString(o.Dokument().Studnia(0)->DajCene(), 'f', 2).remove(grupa) + QStringLiteral(" zł"));
    const QString tabela = TFormHelpers::TekstTabeli(GridStudnie(o));
    EXPECT_FALSE(tabela.contains(grupa));
    EXPECT_FALSE(tabela.contains(QStringLiteral(" zł")));

    QTableView* male = GridStudniMalych(o);
    const auto* menu = male->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr);
    const auto akcja = [&](const char* ATekst) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(ATekst)) return a;
        return nullptr;
    };
    ASSERT_NE(akcja("Nie sortuj"), nullptr);
    ASSERT_NE(akcja("Sortuj Typ / Nazwa"), nullptr);
    const auto nazwy = [&] {
        QStringList w;
        for (int r = 0; r < male->model()->rowCount(); ++r) w << male->model()->index(r, 2).data().toString();
        return w;
    };
    // S1 R1000NG, S2 R600, S3 J400: J400 comes after R600 among the types.
    o.Dokument().UstawNazweStudni(0, QStringLiteral("S9"));
    akcja("Sortuj Typ / Nazwa")->trigger();
    EXPECT_EQ(nazwy(), (QStringList{"S9", "S2", "S3"}));
    Q_EMIT male->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(nazwy(), (QStringList{"S2", "S3", "S9"}));
    akcja("Nie sortuj")->trigger();
    EXPECT_EQ(nazwy(), (QStringList{"S9", "S2", "S3"}));
    EXPECT_TRUE(male->isColumnHidden(6));
}

// Both grids of wells are one widget: a row chosen in either is the window's current well in the
// other too, the popup offers the shared well commands beside the grid's own sort, Delete deletes
// the selected well after the question and Insert opens a new one.
struct TSiatkaOkna {
    const char* Nazwa;
    int Zakladka;
    TSiatkaStudni* (*Siatka)(const TProjektForm&);
};

class SiatkiStudni : public OknoProjektu, public ::testing::WithParamInterface<TSiatkaOkna> {};

TEST_P(SiatkiStudni, ShareTheCurrentWellThePopupCommandsAndTheInsertAndDeleteKeys) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    o.Zakladki()->setCurrentIndex(GetParam().Zakladka);
    TSiatkaStudni* g = GetParam().Siatka(o);
    TSiatkaStudni* inna = g == GridStudnie(o) ? GridStudniMalych(o) : GridStudnie(o);
    g->setCurrentIndex(g->model()->index(1, 2));
    EXPECT_EQ(o.BiezacaStudnia(), 1);
    EXPECT_EQ(inna->Sort()->mapToSource(inna->currentIndex()).row(), 1);

    const QList<QAction*> menu = g->Menu()->actions();
    const TAkcjeProjektu& a = o.Akcje();
    for (QAction* w : {a.actKasuj, a.actEdytuj, a.actZmienKlase, a.actPrzebudujZSieci, a.actSzukaj, g->actNieSortuj, g->actSortujTypNazwa})
        EXPECT_TRUE(menu.contains(w)) << w->text().toStdString();
    EXPECT_FALSE(menu.contains(inna->actSortujTypNazwa)) << "each grid sorts itself";

    g->selectRow(1);
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 2);
    EXPECT_EQ(o.Dokument().Studnia(1)->Nazwa(), QStringLiteral("S3"));
    EXPECT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(inna->model()->rowCount(), 2);

    ASSERT_EQ(o.Edytor(), nullptr);
    QTest::keyClick(g, Qt::Key_Insert);
    EXPECT_NE(o.Edytor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(OknoProjektu, SiatkiStudni,
                         ::testing::Values(TSiatkaOkna{"Zestawienie studzienek", 0, [](const TProjektForm& O) { return GridStudnie(O); }},
                                           TSiatkaOkna{"Szczegolowy wykaz", 2, [](const TProjektForm& O) { return GridStudniMalych(O); }}),
                         [](const ::testing::TestParamInfo<TSiatkaOkna>& I) { return NazwaTestu(I.param.Nazwa); });

namespace {

// A project another instance holds, opened read-only: the caption and the ribbon say so until it
// is saved under a name of its own.
TEST_F(OknoProjektu, AProjectOpenedReadOnlySaysSoInItsCaption) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    d->ZapiszJako(Plik(QStringLiteral("Osiedle.prjx")));
    d.reset();
    QProcess inna;
    inna.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
    ASSERT_TRUE(inna.waitForStarted());
    {
        QFile f(Plik(QStringLiteral(".Osiedle.prjx.blokada")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QSysInfo::machineHostName() + QStringLiteral("\n%1\n").arg(inna.processId())).toUtf8());
    }
    TDokumentProjektu::UstawBlokowaniePlikow(true);
    struct TBezBlokad {
        ~TBezBlokad() { TDokumentProjektu::UstawBlokowaniePlikow(false); }
    } bezBlokad;
    TInterakcjaSkryptowa tak(true);
    TProjektForm& o = Okno(TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle.prjx")), tak));
    EXPECT_TRUE(o.windowTitle().endsWith(QStringLiteral("[tylko do odczytu]"))) << o.windowTitle().toStdString();
    EXPECT_TRUE(o.findChild<TWstega*>()->toolTip().endsWith(QStringLiteral("[tylko do odczytu]")));

    FPlikZapisu = QStringLiteral("Kopia.prjx");
    EXPECT_TRUE(o.ZapiszProjektJako());
    EXPECT_FALSE(o.windowTitle().contains(QStringLiteral("tylko do odczytu"))) << o.windowTitle().toStdString();
    inna.kill();
    inna.waitForFinished();
}

}  // namespace

namespace {

// The wells grid follows each command row by row: no reset (which sorts every row again and
// drops the selection), the order that of a fresh sort, the current well its one selected row;
// a command on one well, and its undo, tell that one row only.
TEST_F(OknoProjektu, TheWellsGridFollowsCommandsRowByRowInItsSortOrder) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    for (const char* n : {"B7", "A2", "C5"}) d->DodajStudniePredef(Parametry(n, stR600, 2.1));
    TProjektForm& o = Okno(std::move(d));
    QTableView* g = GridStudnie(o);
    // "Nazwa" descending: two clicks on its title.
    Q_EMIT g->horizontalHeader()->sectionClicked(2);
    Q_EMIT g->horizontalHeader()->sectionClicked(2);
    ASSERT_EQ(SortStudni(o)->NazwaIndeksu(), QStringLiteral("NazwaDESC"));
    QAbstractItemModel* zrodlo = SortStudni(o)->sourceModel();
    int resety = 0;
    QObject::connect(zrodlo, &QAbstractItemModel::modelReset, [&] { ++resety; });
    QObject::connect(SortStudni(o), &QAbstractItemModel::modelReset, [&] { ++resety; });
    QSet<int> powiedziane;
    QObject::connect(zrodlo, &QAbstractItemModel::dataChanged, [&](const QModelIndex& A, const QModelIndex& B) {
        for (int r = A.row(); r <= B.row(); ++r) powiedziane.insert(r);
    });

    struct TKrok {
        const char* Nazwa;
        std::function<void()> Polecenie;
        // The rows whose values the grid is told of; -1: not checked (rows come and go).
        int Wiersze = -1;
    };
    const auto zaznacz = [&](int Studnia) {
        g->selectionModel()->select(SortStudni(o)->mapFromSource(zrodlo->index(Studnia, 2)),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    const std::vector<TKrok> kroki{
        {"grid height edit", [&] { Wpisz(o, 1, 3, QStringLiteral("3,3")); }, 1},
        {"name edit that moves the row", [&] { Wpisz(o, 0, 2, QStringLiteral("A0")); }, 1},
        {"undo of the name edit", [&] { o.Akcje().actCofnij->trigger(); }, 1},
        {"redo of the name edit", [&] { o.Akcje().actPonow->trigger(); }, 1},
        {"duplicate", [&] {
             o.UstawBiezacaStudnie(2);
             o.Akcje().actDuplikuj->trigger();
         }},
        {"quick-add", [&] {
             o.Akcje().PredefStudnia = TParametryStudni{QStringLiteral("D9"), stR425, kzB125, 102.2, 100, 1};
             o.Akcje().actDodajPredef->trigger();
         }},
        {"paste", [&] {
             o.UstawBiezacaStudnie(4);
             o.Akcje().actKopiuj->trigger();
             o.Akcje().actWklej->trigger();
         }},
        {"delete one", [&] {
             zaznacz(3);
             o.Akcje().actKasuj->trigger();
         }},
        {"undo", [&] { o.Akcje().actCofnij->trigger(); }},
    };
    for (const TKrok& k : kroki) {
        SCOPED_TRACE(k.Nazwa);
        powiedziane.clear();
        k.Polecenie();
        EXPECT_EQ(resety, 0);
        if (k.Wiersze >= 0) {
            EXPECT_EQ(powiedziane.size(), k.Wiersze);
        }
        ASSERT_EQ(zrodlo->rowCount(), o.Dokument().LiczbaStudni());
        TModelSortowany swiezy;
        swiezy.setSourceModel(zrodlo);
        swiezy.UstawNazweIndeksu(QStringLiteral("NazwaDESC"));
        QStringList widok, oczekiwany;
        for (int r = 0; r < swiezy.rowCount(); ++r) {
            widok << g->model()->index(r, 2).data().toString();
            oczekiwany << swiezy.index(r, 2).data().toString();
            EXPECT_EQ(SortStudni(o)->mapToSource(SortStudni(o)->index(r, 0)).row(), swiezy.mapToSource(swiezy.index(r, 0)).row()) << r;
        }
        EXPECT_EQ(widok, oczekiwany);
        const QModelIndexList zaznaczone = g->selectionModel()->selectedRows();
        ASSERT_EQ(zaznaczone.size(), 1);
        EXPECT_EQ(SortStudni(o)->mapToSource(zaznaczone[0]).row(), o.BiezacaStudnia());
        EXPECT_EQ(SortStudni(o)->mapToSource(g->currentIndex()).row(), o.BiezacaStudnia());
        for (int r = 0; r < zrodlo->rowCount(); ++r)
            EXPECT_EQ(zrodlo->index(r, 2).data().toString(), o.Dokument().Studnia(r)->Nazwa()) << r;
    }
}

// In the optimised view a command's optimisation run tells the rows of the wells whose optimised
// lists it built again (and the edited one), not every row.
TEST_F(OknoProjektu, TheOptimisedViewTellsTheRowsWhoseOptimisedListsChanged) {
    auto d = std::make_unique<TDokumentProjektu>();
    for (int i = 0; i < 6; ++i) d->DodajStudniePredef(Parametry(qPrintable(QStringLiteral("R%1").arg(i)), stR600, 1.8 + 0.3 * i));
    for (int i = 0; i < 6; ++i) d->DodajStudniePredef(Parametry(qPrintable(QStringLiteral("J%1").arg(i)), stJ400, 1.6 + 0.25 * i, kzA15));
    TProjektForm& o = Okno(std::move(d));
    o.Akcje().actWidokOpt->trigger();
    ASSERT_TRUE(o.Kontekst().WidokOptymalizowany());
    QAbstractItemModel* zrodlo = SortStudni(o)->sourceModel();
    const auto wersje = [&] {
        QVector<quint64> w;
        for (int i = 0; i < o.Dokument().LiczbaStudni(); ++i) w << o.Dokument().Projekt()->OWersjaStudni(o.Dokument().Studnia(i));
        return w;
    };
    QSet<int> powiedziane;
    int resety = 0;
    QObject::connect(zrodlo, &QAbstractItemModel::dataChanged, [&](const QModelIndex& A, const QModelIndex& B) {
        for (int r = A.row(); r <= B.row(); ++r) powiedziane.insert(r);
    });
    QObject::connect(zrodlo, &QAbstractItemModel::modelReset, [&] { ++resety; });
    for (const int studnia : {1, 8}) {
        SCOPED_TRACE(studnia);
        const QVector<quint64> przed = wersje();
        powiedziane.clear();
        Wpisz(o, SortStudni(o)->mapFromSource(zrodlo->index(studnia, 3)).row(), 3, QStringLiteral("3,05"));
        const QVector<quint64> po = wersje();
        QSet<int> oczekiwane{studnia};
        for (int i = 0; i < po.size(); ++i)
            if (po[i] != przed[i]) oczekiwane.insert(i);
        EXPECT_EQ(powiedziane, oczekiwane);
        EXPECT_LT(powiedziane.size(), o.Dokument().LiczbaStudni());
        EXPECT_EQ(resety, 0);
    }
}

// Long work of the project window in its worker: what starts it, the stage it is held at and the
// work's name in the refusal of other commands meanwhile.
struct TDlugaPraca {
    const char* Nazwa;
    QString Etap;
    QString Trwa;
    std::function<void(TProjektForm&)> Uruchom;
};

class PracaOkna : public OknoProjektu, public ::testing::WithParamInterface<TDlugaPraca> {};

// While the worker runs, commands are refused with the reason in the status bar and never reach
// the project; "Anuluj" then leaves the project byte for byte as it was, its undo steps and its
// view included, and the window takes commands again.
TEST_P(PracaOkna, CommandsMeanwhileAreRefusedAndCancellingLeavesTheProjectAsItWas) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    d->UstawWyzwalanieOptymalizacji(owReczne);
    TProjektForm& o = Okno(std::move(d));
    FLista = Plik(QStringLiteral("lista.csv"));
    QFile f(FLista);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Nazwa;Typ;Klasa;Wysokosc\r\nK1;R600;B125;1,8\r\nK2;J400;A15;2.2\r\n");
    f.close();
    o.show();
    const TProjekt* projekt = o.Dokument().Projekt();
    const QByteArray przed = projekt->DajStrumien();
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    const bool wynik = projekt->OPrzeliczono();
    const bool widok = WidokOptymalizowany(o);
    const std::size_t pytania = FPytania.Wpisy.size();
    const QString odmowa = QStringLiteral("Trwa ") + GetParam().Trwa + QStringLiteral(", poczekaj na koniec albo anuluj.");
    const TWstrzymaniePracy w(GetParam().Etap, [&] {
        EXPECT_TRUE(PasekPracyWidac(o));
        o.UstawBiezacaStudnie(0);
        o.Akcje().actDuplikuj->trigger();
        EXPECT_EQ(StatusPracy(o)->text(), odmowa);
        o.Akcje().actCofnij->setEnabled(true);
        o.Akcje().actCofnij->trigger();
        EXPECT_EQ(StatusPracy(o)->text(), odmowa);
        // Refused before its question is asked.
        GridStudnie(o)->selectRow(0);
        o.Akcje().actKasuj->trigger();
        EXPECT_EQ(StatusPracy(o)->text(), odmowa);
        // A second long work does not start beside the first.
        o.Akcje().actPrzelicz->trigger();
        EXPECT_EQ(StatusPracy(o)->text(), odmowa);
        EXPECT_THROW(o.Dokument().UstawOpis(TPoleOpisu::Uwagi, QStringLiteral("w trakcie")), EDokumentZajety);
        EXPECT_EQ(o.Dokument().Projekt()->DajStrumien(), przed);
        EXPECT_EQ(FPytania.Wpisy.size(), pytania);
        QTest::mouseClick(PasekPracy(o)->PrzyciskAnuluj(), Qt::LeftButton);
    });
    GetParam().Uruchom(o);
    ASSERT_TRUE(w.Wykonane());
    EXPECT_FALSE(PasekPracy(o)->isVisible());
    EXPECT_EQ(o.Dokument().Projekt()->DajStrumien(), przed);
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki);
    EXPECT_EQ(o.Dokument().Projekt()->OPrzeliczono(), wynik);
    EXPECT_EQ(WidokOptymalizowany(o), widok);
    EXPECT_EQ(StatusPracy(o)->text(), QStringLiteral("Przerwano, projekt bez zmian"));
    o.UstawBiezacaStudnie(0);
    o.Akcje().actDuplikuj->trigger();
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    OknoProjektu, PracaOkna,
    ::testing::Values(TDlugaPraca{"Przelicz optymalizacje", QStringLiteral("Sprawdzanie studzienek…"), QStringLiteral("przeliczanie optymalizacji"),
                                  [](TProjektForm& O) { O.Akcje().actPrzelicz->trigger(); }},
                      TDlugaPraca{"Widok optymalizowany", TDokumentProjektu::TekstOptymalizacji, QStringLiteral("przeliczanie optymalizacji"),
                                  [](TProjektForm& O) { O.Akcje().actWidokOpt->trigger(); }},
                      TDlugaPraca{"Import listy studni", QStringLiteral("Generowanie studzienek…"), QStringLiteral("import listy studni"),
                                  [](TProjektForm& O) { O.Akcje().actImportuj->trigger(); }},
                      // Accepted: the wells go in through a copy of the project made in the worker.
                      TDlugaPraca{"Import dodawanie", QStringLiteral("Dodawanie studzienek…"), QStringLiteral("dodawanie studzienek"),
                                  [](TProjektForm& O) { O.Akcje().actImportuj->trigger(); }},
                      // The new wells of a rebuild are made in the worker before the question.
                      TDlugaPraca{"Przebudowa", QStringLiteral("Przebudowa studzienek…"), QStringLiteral("przebudowa studzienek"),
                                  [](TProjektForm& O) {
                                      GridStudnie(O)->selectAll();
                                      O.Akcje().actPrzebuduj->trigger();
                                  }}),
    [](const ::testing::TestParamInfo<TDlugaPraca>& I) { return NazwaTestu(I.param.Nazwa); });

// The run in the worker works on a copy that then takes the project's place: the project's data
// stay byte for byte, the result is the one a run in place gives, and the history goes on.
TEST_F(OknoProjektu, AForcedRunInTheWorkerGivesTheResultOfARunInPlaceAndUndoGoesOn) {
    const auto zbuduj = [this](TDokumentProjektu& D) {
        TrzyStudnie(D);
        D.DodajStudniePredef(Parametry("S4", stR600, 3.1, kzB125));
        D.DodajStudniePredef(Parametry("S5", stR1000NG, 4.4));
        D.UstawWyzwalanieOptymalizacji(owReczne);
    };
    TDokumentProjektu wzor;
    zbuduj(wzor);
    wzor.PrzeliczOptymalizacje();
    auto d = std::make_unique<TDokumentProjektu>();
    zbuduj(*d);
    TProjektForm& o = Okno(std::move(d));
    const QByteArray przed = o.Dokument().Projekt()->DajStrumien();
    const bool zmieniony = o.Dokument().CzyZmieniono();
    ASSERT_FALSE(o.Dokument().Projekt()->OPrzeliczono());
    o.Akcje().actPrzelicz->trigger();
    TProjekt& p = *o.Dokument().Projekt();
    EXPECT_TRUE(p.OPrzeliczono());
    EXPECT_EQ(p.DajStrumien(), przed);
    p.PrzeliczZestawienia();
    wzor.Projekt()->PrzeliczZestawienia();
    EXPECT_DOUBLE_EQ(p.OCena(), wzor.Projekt()->OCena());
    EXPECT_LT(p.OCena(), p.Cena());
    for (int i = 0; i < o.Dokument().LiczbaStudni(); ++i) EXPECT_DOUBLE_EQ(o.Dokument().Studnia(i)->DajOCene(), wzor.Studnia(i)->DajOCene()) << i;
    EXPECT_EQ(TOptymalizacja::DajPaskiIGranice(p), TOptymalizacja::DajPaskiIGranice(*wzor.Projekt()));
    EXPECT_EQ(o.SciezkaPliku(), QString());
    EXPECT_EQ(o.Dokument().CzyZmieniono(), zmieniony);
    o.Dokument().UstawWysokoscStudni(1, 2.75);
    EXPECT_NE(o.Dokument().Projekt()->DajStrumien(), przed);
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(o.Dokument().Projekt()->DajStrumien(), przed);
}

// A setting chosen on the optimisation tab of a large project runs in the worker: stopped, the
// choice goes back to the project's setting; done, the tab and the ribbon show what the change
// made in place gives; undone, the earlier choice and prices come back.
TEST_F(OknoProjektu, ASettingOfALargeProjectRunsInTheWorkerAndTheTabFollowsTheProject) {
    QVector<TParametryStudni> studnie;
    const TTypStudni typy[] = {stR1000NG, stR600, stJ400, stR425, stJ315};
    for (int i = 0; i <= TDokumentProjektu::WieleStudni; ++i)
        studnie << Parametry(qPrintable(QStringLiteral("S%1").arg(i + 1)), typy[i % 5], 1.7 + 0.41 * (i % 13));
    TDokumentProjektu wzor;
    wzor.DodajStudniePredef(studnie);
    auto d = std::make_unique<TDokumentProjektu>();
    d->DodajStudniePredef(studnie);
    TProjektForm& o = Okno(std::move(d));
    o.resize(1366, 768);
    o.show();
    TZakladkaOptymalizacji* z = Optymalizacja(o);
    o.Zakladki()->setCurrentWidget(z);
    const auto wybierz = [](QComboBox* C, int AIndeks) {
        C->setCurrentIndex(AIndeks);
        Q_EMIT C->activated(AIndeks);
    };
    const auto tabela = [&] {
        QStringList w{z->lblCenaPoOpt->text()};
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 9; ++c) w << (z->Tabela()->item(r, c) ? z->Tabela()->item(r, c)->text() : QString());
        return w;
    };
    const QByteArray przed = o.Dokument().Projekt()->DajStrumien();
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    const QStringList tabelaPrzed = tabela();
    {
        const TWstrzymaniePracy w(TDokumentProjektu::TekstOptymalizacji, [&] {
            EXPECT_TRUE(PasekPracyWidac(o));
            QTest::mouseClick(PasekPracy(o)->PrzyciskAnuluj(), Qt::LeftButton);
        });
        wybierz(z->cbTrybOpt, opWylaczona);
        ASSERT_TRUE(w.Wykonane());
    }
    EXPECT_EQ(z->cbTrybOpt->currentIndex(), static_cast<int>(opAutomatyczna));
    EXPECT_EQ(o.Akcje().cbTryb->currentIndex(), static_cast<int>(opAutomatyczna));
    EXPECT_EQ(o.Dokument().Projekt()->DajStrumien(), przed);
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki);
    EXPECT_EQ(StatusPracy(o)->text(), QStringLiteral("Przerwano, projekt bez zmian"));

    wzor.UstawTrybOptymalizacji(opWylaczona, true);
    wybierz(z->cbTrybOpt, opWylaczona);
    EXPECT_FALSE(PasekPracy(o)->isVisible());
    EXPECT_EQ(o.Akcje().cbTryb->currentIndex(), static_cast<int>(opWylaczona));
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
    EXPECT_EQ(z->lblCenaPoOpt->text(), wzor.Projekt()->OCenaStr() + QStringLiteral(" zł"));
    // Off: nothing computed is shown.
    ASSERT_NE(z->Tabela()->item(6, 1), nullptr);
    EXPECT_EQ(z->Tabela()->item(6, 1)->text(), QStringLiteral("-"));
    EXPECT_NE(tabela(), tabelaPrzed);

    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(z->cbTrybOpt->currentIndex(), static_cast<int>(opAutomatyczna));
    EXPECT_EQ(o.Akcje().cbTryb->currentIndex(), static_cast<int>(opAutomatyczna));
    EXPECT_EQ(tabela(), tabelaPrzed);
}

// The batch tool writes the project while the window has it open (no lock on this share): the
// window's save asks instead of writing over the well the batch tool added.
TEST_F(OknoProjektu, ASaveOverAFileTheBatchToolChangedAsksFirst) {
    {
        TDokumentProjektu d;
        TrzyStudnie(d);
        d.ZapiszJako(Plik(QStringLiteral("Osiedle.prjx")));
    }
    TInterakcjaSkryptowa pytania;
    TProjektForm& o = Okno(TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle.prjx")), pytania));
    o.Dokument().UstawNazweStudni(0, QStringLiteral("Z okna"));
    FPytania.Wpisy.clear();
    EXPECT_TRUE(o.ZapiszProjekt());
    EXPECT_TRUE(FPytania.Wpisy.size() == 1 && FPytania.Wpisy[0].Tytul == QStringLiteral("Zapisano"));

    const auto wsad = [&](const QString& ANazwa) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), Plik(QStringLiteral("cli")));
        env.insert(QStringLiteral("TEMP"), Plik(QStringLiteral("cli")));
        cli.setProcessEnvironment(env);
        cli.start(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/kamzar-cli"),
                  {QStringLiteral("projekt"), QStringLiteral("dodaj"), Plik(QStringLiteral("Osiedle.prjx")), QStringLiteral("--typ=J315"),
                   QStringLiteral("--klasa=B125"), QStringLiteral("--wysokosc=1.5"), QStringLiteral("--nazwa=") + ANazwa});
        EXPECT_TRUE(cli.waitForFinished(300000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        QFile f(Plik(QStringLiteral("Osiedle.prjx")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray zWsadu = wsad(QStringLiteral("Z wsadu"));
    const QString pytanie = TDokumentProjektu::PytanieOZmianieNaDysku.arg(Plik(QStringLiteral("Osiedle.prjx")));
    const auto plik = [&](const QString& ANazwa) {
        QFile f(Plik(ANazwa));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // Cancel: nothing written.
    o.Dokument().UstawNazweStudni(1, QStringLiteral("Druga z okna"));
    FPytania.Wpisy.clear();
    EXPECT_FALSE(o.ZapiszProjekt());
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_EQ(FPytania.Wpisy[0].Tekst, pytanie);
    EXPECT_EQ(plik(QStringLiteral("Osiedle.prjx")), zWsadu);

    // Read again: the window shows the batch tool's well, and a save asks no more.
    FPytania.DodajWybor(0);
    EXPECT_FALSE(o.ZapiszProjekt());
    ASSERT_EQ(o.Dokument().LiczbaStudni(), 4);
    EXPECT_EQ(o.Dokument().Studnia(3)->Nazwa(), QStringLiteral("Z wsadu"));
    EXPECT_EQ(o.Dokument().Studnia(1)->Nazwa(), QStringLiteral("S2"));
    EXPECT_FALSE(o.Dokument().CzyZmieniono());
    FPytania.Wpisy.clear();
    EXPECT_TRUE(o.ZapiszProjekt());
    EXPECT_TRUE(FPytania.Wpisy.size() == 1 && FPytania.Wpisy[0].Tytul == QStringLiteral("Zapisano"));

    // Save as: the batch tool's file stays as it wrote it.
    const QByteArray drugi = wsad(QStringLiteral("Drugi z wsadu"));
    o.Dokument().UstawNazweStudni(0, QStringLiteral("Znowu z okna"));
    FPytania.DodajWybor(1);
    FPlikZapisu = QStringLiteral("Osiedle z okna.prjx");
    EXPECT_TRUE(o.ZapiszProjekt());
    EXPECT_EQ(o.SciezkaPliku(), Plik(QStringLiteral("Osiedle z okna.prjx")));
    EXPECT_EQ(plik(QStringLiteral("Osiedle.prjx")), drugi);

    // Overwrite, knowingly.
    TInterakcjaSkryptowa odczyt;
    {
        auto inny = TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle z okna.prjx")), odczyt);
        inny->KasujStudnie({0});
        inny->Zapisz();
    }
    FPytania.DodajWybor(2);
    EXPECT_TRUE(o.ZapiszProjekt());
    EXPECT_EQ(TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle z okna.prjx")), odczyt)->LiczbaStudni(), 4);
}

// The project's water table typed on the data tab is one command: the wells grid shows each well's
// uplift at once, greyed water levels that are the project's, and one undo takes it all back.
TEST_F(OknoProjektu, TheProjectsWaterTableFillsTheUpliftColumnAndOneUndoClearsIt) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    constexpr int woda = TZakladkaStudni::KolRzWody, wypor = TZakladkaStudni::KolWypor;
    QAbstractItemModel* m = GridStudnie(o)->model();
    EXPECT_EQ(m->headerData(woda, Qt::Horizontal).toString(), QStringLiteral("Rz. wody"));
    EXPECT_EQ(m->headerData(wypor, Qt::Horizontal).toString(), QStringLiteral("Wypór"));
    const auto kolumna = [&](int k) {
        QStringList l;
        for (int r = 0; r < m->rowCount(); ++r) l << Komorka(o, r, k);
        return l;
    };
    const QStringList puste{QString(), QString(), QString()};
    EXPECT_EQ(kolumna(wypor), puste);
    // A model tester follows the columns' refresh through the command and its undo.
    QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy zmiany(m, &QAbstractItemModel::dataChanged);

    QLineEdit* e = Dane(o)->edRzWody;
    EXPECT_EQ(e->accessibleName(), QStringLiteral("Rz. zwierciadła wody gruntowej"));
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    e->setText(QStringLiteral("101,5"));
    Q_EMIT e->editingFinished();
    ASSERT_EQ(o.Dokument().Projekt()->RzWodyGruntowejM(), std::optional<double>(101.5));
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
    EXPECT_EQ(e->text(), QStringLiteral("101,50 m"));
    EXPECT_FALSE(zmiany.isEmpty()) << "the grid is told, though no well's revision changed";
    EXPECT_EQ(kolumna(woda), (QStringList{"101,50 m", "101,50 m", "101,50 m"}));
    for (int r = 0; r < m->rowCount(); ++r) {
        const TStudnia& s = *o.Dokument().Studnia(r);
        const std::optional<TWyporStudni> w = TWyporStudni::Oblicz(s, TRegulyWyporu::Domyslne());
        ASSERT_TRUE(w) << r;
        const QLocale l;
        EXPECT_EQ(Komorka(o, r, wypor), l.toString(w->WyporKN, 'f', 2) + QLatin1Char('/') + l.toString(w->CiezarKN, 'f', 2) + QStringLiteral(" kN"));
        EXPECT_GT(w->WyporKN, 0);
        const QString rada = m->index(r, wypor).data(Qt::ToolTipRole).toString();
        EXPECT_TRUE(rada.contains(w->Metoda) && rada.contains(QStringLiteral("Wypór W: ")) && rada.contains(QStringLiteral("Ciężar G: "))) << rada.toStdString();
        EXPECT_EQ(rada.contains(QStringLiteral("Brak balastu: ")), !w->Spelniony()) << rada.toStdString();
        EXPECT_EQ(m->index(r, woda).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray)) << "the project's level, greyed";
        EXPECT_EQ(m->index(r, woda).data(Qt::EditRole).toString(), QString()) << "no level of its own to edit";
    }

    o.Akcje().actCofnij->trigger();
    EXPECT_FALSE(o.Dokument().Projekt()->RzWodyGruntowejM());
    EXPECT_EQ(kolumna(wypor), puste);
    EXPECT_EQ(kolumna(woda), puste);
    EXPECT_EQ(e->text(), QString());
}

// A well's own water table typed into the grid overrides the project's, in its colour of an
// editable cell; emptied, the project's is back.
TEST_F(OknoProjektu, AWellsOwnWaterTableInTheGridOverridesTheProjects) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    d->UstawRzWodyGruntowej(101.5);
    TProjektForm& o = Okno(std::move(d));
    constexpr int woda = TZakladkaStudni::KolRzWody, wypor = TZakladkaStudni::KolWypor;
    QAbstractItemModel* m = GridStudnie(o)->model();
    const QString przed = Komorka(o, 1, wypor);
    ASSERT_FALSE(przed.isEmpty());

    Wpisz(o, 1, woda, QStringLiteral("99,5"));
    EXPECT_EQ(o.Dokument().Studnia(1)->RzWodyM(), std::optional<double>(99.5));
    EXPECT_EQ(Komorka(o, 1, woda), QStringLiteral("99,50 m"));
    EXPECT_EQ(m->index(1, woda).data(Qt::EditRole).toString(), QStringLiteral("99,50"));
    EXPECT_NE(m->index(1, woda).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_EQ(Komorka(o, 1, wypor), QString()) << "water below the bottom lifts nothing";
    EXPECT_FALSE(Komorka(o, 0, wypor).isEmpty()) << "the other wells keep the project's";

    FPytania.Wpisy.clear();
    EXPECT_FALSE(m->setData(m->index(1, woda), QStringLiteral("wysoko"), Qt::EditRole));
    ASSERT_EQ(FPytania.Wpisy.size(), 1u);
    EXPECT_EQ(o.Dokument().Studnia(1)->RzWodyM(), std::optional<double>(99.5));

    Wpisz(o, 1, woda, QString());
    EXPECT_FALSE(o.Dokument().Studnia(1)->RzWodyM());
    EXPECT_EQ(Komorka(o, 1, woda), QStringLiteral("101,50 m"));
    EXPECT_EQ(Komorka(o, 1, wypor), przed);
}

// The frost zone is chosen from its list as one command and undone as one.
TEST_F(OknoProjektu, TheFrostZoneIsOneCommand) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    QComboBox* c = Dane(o)->cbStrefa;
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Strefa przemarzania"));
    ASSERT_EQ(c->count(), 5);
    EXPECT_EQ(c->itemText(0), QStringLiteral("brak"));
    EXPECT_EQ(c->itemText(3), QStringLiteral("III (1,2 m)"));
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    c->setCurrentIndex(3);
    EXPECT_EQ(o.Dokument().Projekt()->StrefaPrzemarzania(), 3);
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(o.Dokument().Projekt()->StrefaPrzemarzania(), 0);
    EXPECT_EQ(c->currentIndex(), 0);
}

// The coordinate system: a grid chosen by name or any EPSG code typed, one command each; text
// that names none is refused and the field shows the project's again.
TEST_F(OknoProjektu, TheCoordinateSystemIsChosenOrTyped) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Okno(std::move(d));
    QComboBox* c = Dane(o)->cbUklad;
    EXPECT_EQ(c->accessibleName(), QStringLiteral("Układ współrzędnych"));
    EXPECT_EQ(c->currentText(), QStringLiteral("lokalny"));
    const int kroki = o.Dokument().Historia().LiczbaKrokow();
    c->setCurrentIndex(c->findData(2177));
    Q_EMIT c->activated(c->currentIndex());
    EXPECT_EQ(o.Dokument().Projekt()->UkladWspolrzednych(), 2177);
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki + 1);
    c->setEditText(QStringLiteral("EPSG:3035"));
    Q_EMIT c->lineEdit()->editingFinished();
    EXPECT_EQ(o.Dokument().Projekt()->UkladWspolrzednych(), 3035);
    c->setEditText(QStringLiteral("Gauss"));
    Q_EMIT c->lineEdit()->editingFinished();
    EXPECT_EQ(o.Dokument().Projekt()->UkladWspolrzednych(), 3035);
    EXPECT_EQ(c->currentText(), QStringLiteral("EPSG:3035"));
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(o.Dokument().Projekt()->UkladWspolrzednych(), 2177);
}

}  // namespace

// A 1366 x 768 laptop shows the whole window, the totals under the wells grid included: the
// form-like tabs scroll instead of setting the window's height.
TEST_F(OknoProjektu, FitsASmallLaptopScreen) {
    TProjektForm& o = Okno();
    const QSize min = o.minimumSizeHint();
    EXPECT_LE(min.width(), 1366);
    // Room left for a title bar and a task bar.
    EXPECT_LE(min.height(), 768 - 80);
}
