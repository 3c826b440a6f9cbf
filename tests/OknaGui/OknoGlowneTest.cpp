// The main window driven as a user drives it: the ribbon, the recently used projects, opening
// files (already open, missing, damaged), the closing questions and the news after start-up.
#include "Instalacja.h"

#include "Aktualizacja/TFormAktualizacja.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Helpers/TInterakcja.h"
#include "Main/TFormMain.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TProsteOknoProjektu.h"
#include "OknoKoncowe/TOknoKoncowe.h"
#include "OProgramie/TOProgramieForm.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "WeWy/TWeWy.h"
#include "Wstega/TWstega.h"
#include "WstegaWOknie.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

// Fixture that builds the main window only on first use, so a test can first change the settings,
// the command-line project or the news types. All files go into a temporary folder that is removed
// together with the fixture.
class OknoGlowne : public ::testing::Test {
protected:
    void SetUp() override {
        // Images come from the build folder named by the environment variable. Documents go to the
        // temporary folder, which the open test later expects as the dialog's starting folder,
        // slash included.
        FStale.FolderProgramuObrazki = qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki/");
        FStale.FolderDokumentow = FTmp.path() + QLatin1Char('/');
        // With this switch off, closing shows no closing window; only the closing tests switch it
        // on.
        FZmienne.Komunikaty.PytZamkProgr = false;
        FZmienne.Komunikaty.PytZapisPrzyZamk = true;
    }

    // Later calls return the same window until FOkno is reset, as the recent-list storage test
    // does to destroy it.
    TFormMain& Okno() {
        if (!FOkno) {
            TSrodowiskoOknaGlownego s;
            s.Interakcja = &FOdp;
            s.Stale = &FStale;
            s.Zmienne = &FZmienne;
            // Fixed version and three dates. The version label test expects the middle date as the
            // price list date.
            s.Daty = [] { return TDatyProgramu{QStringLiteral("3.1.22.248"), QDate(2026, 1, 20), QDate(2026, 2, 15), QDate(2026, 3, 1)}; };
            // Read when the window is built, so the news test sets FNowosci before its first call
            // to Okno().
            s.Nowosci = FNowosci;
            FOkno = std::make_unique<TFormMain>(s);
            // Every dialog the window runs through this hook records its object name in FPokazane
            // and gets FOdpowiedzOkna as its result. For the news form, its text is also kept so
            // tests can check what it said.
            FOkno->Wykonaj = [this](QDialog& d) {
                FPokazane << d.objectName();
                if (auto* a = qobject_cast<TFormAktualizacja*>(&d)) FTekstNowosci = a->TekstPamietnika();
                return FOdpowiedzOkna;
            };
            FOkno->ZamykanieBezPytania = true;  // the tests' settings file is not the user's
        }
        return *FOkno;
    }

    // A project file with one well, written by the program's own file unit.
    QString Projekt(const QString& Nazwa) {
        // An in-memory project with no parent and one well named S1, saved by TWeWy, so every
        // opened file is in the program's own format.
        TProjekt p(nullptr);
        p.SetNazwa(QStringLiteral("Osiedle Źródlane"));
        auto* s = new TStudnia(p.StudList());
        s->SetNazwa(QStringLiteral("S1"));
        p.StudList()->Add(s);
        const QString sciezka = FTmp.filePath(Nazwa);
        TWeWy().ZapiszProjektDoPliku(&p, sciezka);
        return sciezka;
    }

    // The ribbon button for an action. Tests assert it is not null before they use it.
    QToolButton* Przycisk(const QAction* a) { return Okno().Wstega()->Przycisk(a); }
    TKomendyProgramu& K() { return Okno().Komendy(); }

    // Members are built in declaration order, so FTmp and FInstalacja must come before FStale and
    // FZmienne, which use them.
    QTemporaryDir FTmp;
    TInstalacjaTestowa FInstalacja;
    TUstawieniaStale FStale{FInstalacja.SciezkaProgramu(), QString()};
    // The settings file sits in the temporary folder, so the user's own file is never read or
    // written.
    TUstawieniaZmienne FZmienne{FTmp.filePath(QStringLiteral("Kamzar.Zmienne.ini")), 10};
    TInterakcjaSkryptowa FOdp;
    TTypyFormyAktualizacji FNowosci;
    // Rejected by default, so the closing window counts as answered "no" unless a case sets
    // otherwise.
    int FOdpowiedzOkna = QDialog::Rejected;
    QStringList FPokazane;
    QString FTekstNowosci;
    // Declared last, so it is destroyed first, while FOdp, FStale and FZmienne, which it was given
    // pointers to, still exist.
    std::unique_ptr<TFormMain> FOkno;
};

// One expected ribbon command: the action's object name, its caption, its group's title, its icon
// size and its shortcut (empty when it has none).
struct KomendaWstegi {
    const char* akcja;
    const char* podpis;
    const char* grupa;
    int ikona;  // 32 large, 16 small
    QKeySequence skrot;
};

// Only the width changes, with 768 as the height; the shared helper checks that the ribbon fits
// inside the shown window at each width.
TEST_F(OknoGlowne, RibbonFitsTheWindowAtCommonWidths) {
    for (const int szerokosc : {1366, 1600, 1920}) {
        SCOPED_TRACE(szerokosc);
        Okno().resize(szerokosc, 768);
        Okno().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno()));
        SprawdzWstegeWOknie(*Okno().Wstega(), Okno());
    }
}

// The table is the expected layout. For each action, found by object name, the test checks
// caption, shortcut, a non-null icon, the button's accessible name and icon size, and that the
// named group contains the button.
TEST_F(OknoGlowne, RibbonLaysOutEveryProgramCommandInItsGroupWithItsCaptionAsAccessibleName) {
    const KomendaWstegi komendy[] = {
        {"actNowyProjekt", "Nowy projekt", "Projekt", 32, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"actOtworzProjekt", "Otwórz projekt", "Projekt", 32, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"actOstatnioOtwierane", "Ostatnio otwierane", "Projekt", 16, {}},
        {"actZamknijProjekty", "Zamknij wszystkie projekty", "Projekt", 16, {}},
        {"actOpcje", "Ustawienia", "Program", 32, {}},
        {"actPokazBaze", "Baza elementów", "Program", 32, {}},
        {"actOProgramie", "Informacja", "Program", 32, {}},
        {"actZamknijProgram", "Zamknij program", "Wyjście", 32, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    EXPECT_EQ(Okno().Wstega()->tabText(0), QStringLiteral("Program"));
    for (const auto& k : komendy) {
        SCOPED_TRACE(k.akcja);
        auto* a = Okno().findChild<QAction*>(QLatin1String(k.akcja));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(k.podpis));
        EXPECT_EQ(a->shortcut(), k.skrot);
        QToolButton* b = Przycisk(a);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(k.podpis));
        EXPECT_EQ(b->iconSize(), QSize(k.ikona, k.ikona));
        EXPECT_FALSE(a->icon().isNull());
        TGrupaWstegi* g = Okno().Wstega()->Grupa(QString::fromUtf8(k.grupa));
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isAncestorOf(b));
    }
}

TEST_F(OknoGlowne, ShortcutsWorkWhileTheRibbonIsHidden) {
    Okno().show();
    // Key clicks reach the window's shortcuts only while it is active, so the test waits for that
    // first.
    QApplication::setActiveWindow(&Okno());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Okno()));
    QTest::keyClick(&Okno(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Okno().Projekty().size(), 1);
    // Maximising hides the main ribbon, as the maximise test shows, so the second Ctrl+N goes to
    // the project's widget and must still open a second project.
    Okno().Projekty().front()->showMaximized();
    ASSERT_FALSE(Okno().Wstega()->isVisible());
    QTest::keyClick(Okno().Projekty().front()->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Okno().Projekty().size(), 2);
}

TEST_F(OknoGlowne, CloseAllIsEnabledExactlyWhileProjectsAreOpenAndShowsGreyedIconWhenDisabled) {
    QAction* zamknij = K().actZamknijProjekty;
    EXPECT_FALSE(zamknij->isEnabled());
    EXPECT_FALSE(Przycisk(zamknij)->isEnabled());
    const QIcon ikona = zamknij->icon();
    // The disabled pixmap must differ from the normal one, so the disabled button shows a greyed
    // icon.
    EXPECT_NE(ikona.pixmap(16, QIcon::Disabled).toImage(), ikona.pixmap(16, QIcon::Normal).toImage());

    K().actNowyProjekt->trigger();
    ASSERT_EQ(Okno().Projekty().size(), 1);
    EXPECT_TRUE(zamknij->isEnabled());
    EXPECT_TRUE(Przycisk(zamknij)->isEnabled());

    // One unchanged new project closes without a question, which leaves the list empty and
    // disables the action again.
    zamknij->trigger();
    EXPECT_TRUE(Okno().Projekty().isEmpty());
    EXPECT_FALSE(zamknij->isEnabled());
}

TEST_F(OknoGlowne, RecentlyUsedDropDownIsDisabledWhenEmptyAndListsPathsInOrder) {
    EXPECT_FALSE(K().actOstatnioOtwierane->isEnabled());
    EXPECT_FALSE(Przycisk(K().actOstatnioOtwierane)->isEnabled());
    EXPECT_TRUE(K().MenuOstatnioOtwierane->actions().isEmpty());

    // The files are made in the order c, "b & c", a. The menu must keep this order, not sort it,
    // and each entry carries its exact path as data, ampersand included.
    const QStringList sciezki = {Projekt("c.prjx"), Projekt("b & c.prjx"), Projekt("a.prjx")};
    FZmienne.OstatnioUzywane = sciezki;
    // The menu is rebuilt from FZmienne.OstatnioUzywane only by this call; the assignment above
    // alone does not change it.
    Okno().AktualizujMenu();
    EXPECT_TRUE(K().actOstatnioOtwierane->isEnabled());
    const QList<QAction*> pozycje = K().MenuOstatnioOtwierane->actions();
    ASSERT_EQ(pozycje.size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pozycje[i]->data().toString(), sciezki[i]);
    EXPECT_EQ(Przycisk(K().actOstatnioOtwierane)->menu(), K().MenuOstatnioOtwierane);

    // Opening from the list opens that file and leaves the list's order alone.
    pozycje[1]->trigger();
    // Opening the middle entry loads that very path, asks nothing, and leaves the list's order as
    // it was.
    ASSERT_EQ(Okno().Projekty().size(), 1);
    EXPECT_EQ(Okno().Projekty().front()->SciezkaPliku(), sciezki[1]);
    EXPECT_EQ(FZmienne.OstatnioUzywane, sciezki);
    EXPECT_TRUE(FOdp.Wpisy.empty());
}

TEST_F(OknoGlowne, OpeningFromTheDialogPutsTheFileFirstInTheRecentList) {
    const QString plik = Projekt("nowy.prjx");
    FZmienne.OstatnioUzywane = {QStringLiteral("/inny.prjx")};
    QString folderDialogu;
    // The file dialog is replaced by a lambda that records the folder it is given and returns the
    // prepared file.
    Okno().WybierzPlikProjektu = [&](const QString& f) {
        folderDialogu = f;
        return plik;
    };
    K().actOtworzProjekt->trigger();
    EXPECT_EQ(folderDialogu, FTmp.path() + QLatin1Char('/'));
    ASSERT_EQ(Okno().Projekty().size(), 1);
    // The opened file goes to the front, before the older entry, and the menu follows with two
    // items.
    EXPECT_EQ(FZmienne.OstatnioUzywane, (QStringList{plik, QStringLiteral("/inny.prjx")}));
    EXPECT_EQ(K().MenuOstatnioOtwierane->actions().size(), 2);

    // Cancel in the dialog opens nothing and changes nothing.
    Okno().WybierzPlikProjektu = [](const QString&) { return QString(); };
    // An empty path from the dialog counts as Cancel: no window opens and the list keeps its two
    // entries.
    K().actOtworzProjekt->trigger();
    EXPECT_EQ(Okno().Projekty().size(), 1);
    EXPECT_EQ(FZmienne.OstatnioUzywane.size(), 2);
}

// A file that could not be read is reported and stays out of the recent list.
TEST_F(OknoGlowne, AFileThatFailsToOpenIsNotAddedToTheRecentList) {
    // Plain text under a project's extension, so reading it fails.
    const QString zepsuty = FTmp.filePath(QStringLiteral("zepsuty.prjx"));
    {
        QFile f(zepsuty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest projekt");
    }
    FZmienne.OstatnioUzywane = {QStringLiteral("/inny.prjx")};
    Okno().WybierzPlikProjektu = [&](const QString&) { return zepsuty; };
    K().actOtworzProjekt->trigger();
    EXPECT_TRUE(Okno().Projekty().isEmpty());
    ASSERT_FALSE(FOdp.Wpisy.empty());
    EXPECT_TRUE(FOdp.Wpisy.back().Tekst.startsWith(QStringLiteral("Błąd otwarcia pliku")));
    // After the error message, the list still holds only the older entry.
    EXPECT_EQ(FZmienne.OstatnioUzywane, QStringList{QStringLiteral("/inny.prjx")});
}

TEST_F(OknoGlowne, AnAlreadyOpenFileAnsweredNoBringsItsWindowForwardAndYesOpensItAgain) {
    const QString plik = Projekt("p.prjx");
    // The file is opened first; then a new project becomes the active window, so the file's window
    // is not active.
    ASSERT_TRUE(Okno().OtworzProjekt(plik));
    K().actNowyProjekt->trigger();
    TOknoProjektu* pierwsze = Okno().Projekty().front();
    ASSERT_NE(Okno().ObszarRoboczy()->activeSubWindow(), pierwsze);

    // Scripted answers are used in order by the next questions; false answers No.
    FOdp.DodajOdpowiedz(false);
    // No returns false, opens nothing, and makes the existing window of that file active again.
    EXPECT_FALSE(Okno().OtworzProjekt(plik));
    EXPECT_EQ(Okno().Projekty().size(), 2);
    EXPECT_EQ(Okno().ObszarRoboczy()->activeSubWindow(), pierwsze);
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    // The question is the path in quotes, a newline, then the question itself.
    EXPECT_EQ(FOdp.Wpisy[0].Tekst,
              QLatin1Char('"') + plik + QStringLiteral("\"\nWybrany projekt jest już otwarty. Otworzyć w nowym oknie?"));
    EXPECT_EQ(FOdp.Wpisy[0].Tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(FOdp.Wpisy[0].Ikona, TIkona::Ostrzezenie);

    // Yes opens the same file in a third window, at the end of the list.
    FOdp.DodajOdpowiedz(true);
    EXPECT_TRUE(Okno().OtworzProjekt(plik));
    EXPECT_EQ(Okno().Projekty().size(), 3);
    EXPECT_EQ(Okno().Projekty().back()->SciezkaPliku(), plik);
}

struct PlikBledny {
    const char* nazwa;
    QByteArray tresc;  // null: no file at all
    // The text the error message must start with.
    const char* poczatekKomunikatu;
};

class PlikiBledne : public OknoGlowne, public ::testing::WithParamInterface<PlikBledny> {};

// A new project is opened first, so each case also shows that a failed open leaves the existing
// windows alone: one window, exactly one message, titled Uwaga, with the error icon.
TEST_P(PlikiBledne, OpenNoWindowAndSayWhy) {
    const PlikBledny& p = GetParam();
    const QString sciezka = FTmp.filePath(QLatin1String(p.nazwa));
    // QByteArray() is null and writes no file. QByteArray("") is not null, so the "pusty" case
    // writes an empty file.
    if (!p.tresc.isNull()) {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.tresc);
    }
    K().actNowyProjekt->trigger();
    EXPECT_FALSE(Okno().OtworzProjekt(sciezka));
    EXPECT_EQ(Okno().Projekty().size(), 1);
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    EXPECT_TRUE(FOdp.Wpisy[0].Tekst.startsWith(QString::fromUtf8(p.poczatekKomunikatu))) << FOdp.Wpisy[0].Tekst.toStdString();
    EXPECT_EQ(FOdp.Wpisy[0].Tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(FOdp.Wpisy[0].Ikona, TIkona::Blad);
}

INSTANTIATE_TEST_SUITE_P(
    OknoGlowne, PlikiBledne,
    ::testing::Values(PlikBledny{"brak.prjx", QByteArray(), "Brak pliku projektu pod podaną lokalizacją"},
                      PlikBledny{"nie_zip.prjx", QByteArray("to nie jest archiwum"), "Błąd otwarcia pliku\n"},
                      PlikBledny{"pusty.prjx", QByteArray(""), "Błąd otwarcia pliku\n"}),
    [](const ::testing::TestParamInfo<PlikBledny>& i) {
        // The test's name is the file name up to its first dot, e.g. "nie_zip.prjx" gives
        // "nie_zip".
        return QString::fromLatin1(i.param.nazwa).section(QLatin1Char('.'), 0, 0).toStdString();
    });

TEST_F(OknoGlowne, AMissingProjectOnTheCommandLineIsReportedAfterTheWindowIsShown) {
    // A path in the temporary folder where no file named W exists.
    FStale.ParamProjektDoOtwarcia = FTmp.path() + QStringLiteral("/W");
    // Building the window alone reports nothing. The message appears only after show(), which the
    // test waits up to 2000 ms for.
    Okno();
    EXPECT_TRUE(FOdp.Wpisy.empty());
    Okno().show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !FOdp.Wpisy.empty(); }, 2000));
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    EXPECT_EQ(FOdp.Wpisy[0].Tekst, QStringLiteral("Brak pliku projektu pod podaną lokalizacją"));
    EXPECT_TRUE(Okno().Projekty().isEmpty());
    // The command line does not touch the recently used list.
    EXPECT_TRUE(FZmienne.OstatnioUzywane.isEmpty());
}

TEST_F(OknoGlowne, NewsAfterAnUpdateAreShownOnceWhenTheWindowAppears) {
    // Set before the first Okno(), because the news types are read when the window is built.
    FNowosci = {tfNowaWersjaProgramu};
    Okno().show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !FPokazane.isEmpty(); }, 2000));
    EXPECT_EQ(FPokazane, QStringList{QStringLiteral("FormAktualizacja")});
    EXPECT_TRUE(FTekstNowosci.startsWith(QStringLiteral("Została uruchomiona nowa wersja programu.")));
    // Hiding and showing again, then waiting 20 ms, must not show the news a second time.
    Okno().hide();
    Okno().show();
    QTest::qWait(20);
    EXPECT_EQ(FPokazane.size(), 1);
}

TEST_F(OknoGlowne, VersionLabelNamesTheVersionAndThePriceListDate) {
    Okno().show();
    auto* l = Okno().findChild<QLabel*>(QStringLiteral("LabelWersja"));
    ASSERT_NE(l, nullptr);
    // The expected date uses the Polish locale's short format. QLocale::setDefault is
    // process-wide, so it also holds for later tests in the same run.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(l->text(), QStringLiteral("Wersja : 3.1.22.248  Ostatnia aktualizacja w oparciu o cennik "
                                        "\"Studzienki kanalizacyjne\" z ") +
                             QLocale().toString(QDate(2026, 2, 15), QLocale::ShortFormat));
    EXPECT_TRUE(l->isVisible());
    // A screen reader reaches it from the window, as a label reading the same text.
    const std::function<QAccessibleInterface*(QAccessibleInterface*)> szukaj = [&](QAccessibleInterface* I) -> QAccessibleInterface* {
        if (!I) return nullptr;
        if (I->object() == l) return I;
        for (int i = 0; i < I->childCount(); ++i)
            if (QAccessibleInterface* z = szukaj(I->child(i))) return z;
        return nullptr;
    };
    QAccessibleInterface* etykieta = szukaj(QAccessible::queryAccessibleInterface(&Okno()));
    ASSERT_NE(etykieta, nullptr);
    EXPECT_EQ(etykieta->role(), QAccessible::StaticText);
    EXPECT_EQ(etykieta->text(QAccessible::Name), l->text());
}

TEST_F(OknoGlowne, MaximisingAProjectWindowHidesTheRibbonAndRestoringShowsIt) {
    Okno().show();
    K().actNowyProjekt->trigger();
    // The cast relies on the main window's new projects being TProsteOknoProjektu windows.
    auto* dziecko = static_cast<TProsteOknoProjektu*>(Okno().Projekty().front());
    EXPECT_TRUE(Okno().Wstega()->isVisible());
    // Maximised, the child's ribbon is shown in place of the main one; showNormal swaps them back.
    dziecko->showMaximized();
    EXPECT_FALSE(Okno().Wstega()->isVisible());
    EXPECT_TRUE(dziecko->Wstega()->isVisible());
    dziecko->showNormal();
    EXPECT_TRUE(Okno().Wstega()->isVisible());
    EXPECT_FALSE(dziecko->Wstega()->isVisible());
}

// A project window with unsaved changes, as after an edit.
TOknoProjektu* Zmieniony(TFormMain& Okno) {
    // A new project renamed through its entity, which the assertion requires to mark it as
    // changed.
    Okno.Komendy().actNowyProjekt->trigger();
    auto* o = static_cast<TProsteOknoProjektu*>(Okno.Projekty().back());
    o->Projekt()->SetNazwa(QStringLiteral("Zmieniony"));
    EXPECT_TRUE(o->Projekt()->CzyZmieniono());
    return o;
}

TEST_F(OknoGlowne, CancelInAProjectWindowsQuestionKeepsItAndStopsClosingAll) {
    Zmieniony(Okno());
    Zmieniony(Okno());
    // Two changed windows and only one answer, Cancel, for the first question.
    FOdp.DodajOdpowiedz(TOdpowiedz::Anuluj);
    EXPECT_FALSE(Okno().ZamknijWszystkieProjekty());
    EXPECT_EQ(Okno().Projekty().size(), 2);
    ASSERT_EQ(FOdp.Wpisy.size(), 1u) << "the second window must not be asked after a Cancel";
    EXPECT_EQ(FOdp.Wpisy[0].Tekst, QStringLiteral("Czy chcesz zapisać zmiany w projekcie Zmieniony ?"));
    EXPECT_EQ(FOdp.Wpisy[0].Tytul, QStringLiteral("Zapisz jako"));

    // One No for each window closes both without saving.
    FOdp.DodajOdpowiedz(TOdpowiedz::Nie);
    FOdp.DodajOdpowiedz(TOdpowiedz::Nie);
    EXPECT_TRUE(Okno().ZamknijWszystkieProjekty());
    EXPECT_TRUE(Okno().Projekty().isEmpty());
}

TEST_F(OknoGlowne, CancelInAProjectWindowsQuestionStopsTheProgramsClosing) {
    Okno().show();
    Zmieniony(Okno());
    // The closing question is on, but the project's Cancel comes first: close() returns false and
    // OknoKoncowe never reaches FPokazane.
    FZmienne.Komunikaty.PytZamkProgr = true;
    FOdp.DodajOdpowiedz(TOdpowiedz::Anuluj);
    EXPECT_FALSE(Okno().close());
    EXPECT_TRUE(Okno().isVisible());
    EXPECT_EQ(Okno().Projekty().size(), 1);
    EXPECT_TRUE(FPokazane.isEmpty()) << "the closing window comes only after the project windows agreed";
}

TEST_F(OknoGlowne, YesInAProjectWindowsQuestionSavesItsFile) {
    const QString plik = Projekt("zapis.prjx");
    ASSERT_TRUE(Okno().OtworzProjekt(plik));
    auto* o = static_cast<TProsteOknoProjektu*>(Okno().Projekty().front());
    o->Projekt()->SetNazwa(QStringLiteral("Po zmianie"));
    // Yes saves to the file; the question's title names the file, and reading the file back gives
    // the new name.
    FOdp.DodajOdpowiedz(TOdpowiedz::Tak);
    EXPECT_TRUE(Okno().ZamknijWszystkieProjekty());
    EXPECT_EQ(FOdp.Wpisy.at(0).Tytul, QStringLiteral("Zapisz - zapis.prjx"));
    TOwned<TProjekt> zapisany(TWeWy().CzytajProjektZPliku(plik));
    EXPECT_EQ(zapisany->Nazwa(), QStringLiteral("Po zmianie"));
}

// One case: its name, the PytZamkProgr switch, ZamykanieBezPytania, the closing window's answer,
// whether that window must appear, and whether close() must succeed.
struct Zamykanie {
    const char* nazwa;
    bool pytZamkProgr;
    bool bezPytania;
    int odpowiedz;
    bool pytano;
    bool zamknieto;
};

class ZamykanieProgramu : public OknoGlowne, public ::testing::WithParamInterface<Zamykanie> {};

TEST_P(ZamykanieProgramu, FollowsTheSwitchAndTheAnswer) {
    const Zamykanie& z = GetParam();
    FZmienne.Komunikaty.PytZamkProgr = z.pytZamkProgr;
    FOdpowiedzOkna = z.odpowiedz;
    Okno().ZamykanieBezPytania = z.bezPytania;
    Okno().show();
    EXPECT_EQ(Okno().close(), z.zamknieto);
    EXPECT_EQ(FPokazane.contains(QStringLiteral("OknoKoncowe")), z.pytano);
}

// For example, PytanieNie: the switch is on and there is no bypass, so the window appears and its
// Rejected keeps the program open. BezPytaniaPoWyczyszczeniu: the bypass skips the window, so
// Rejected is never asked and close() succeeds.
INSTANTIATE_TEST_SUITE_P(OknoGlowne, ZamykanieProgramu,
                         ::testing::Values(Zamykanie{"PytanieTak", true, false, QDialog::Accepted, true, true},
                                           Zamykanie{"PytanieNie", true, false, QDialog::Rejected, true, false},
                                           Zamykanie{"PytanieWylaczone", false, false, QDialog::Rejected, false, true},
                                           Zamykanie{"BezPytaniaPoWyczyszczeniu", true, true, QDialog::Rejected, false, true}),
                         [](const ::testing::TestParamInfo<Zamykanie>& i) { return std::string(i.param.nazwa); });

TEST_F(OknoGlowne, RecentlyUsedListIsStoredWhenTheWindowGoesUnlessClosingWithoutQuestion) {
    FZmienne.OstatnioUzywane = {QStringLiteral("/a.prjx")};
    // The bypass is off, so destroying the window stores the list. A new settings object on the
    // same file then reads it back.
    Okno().ZamykanieBezPytania = false;
    FOkno.reset();
    TUstawieniaZmienne odczytane(FTmp.filePath(QStringLiteral("Kamzar.Zmienne.ini")), 10);
    EXPECT_EQ(odczytane.OstatnioUzywane, QStringList{QStringLiteral("/a.prjx")});
}

// The closing window answers by a press on its picture's areas.
TEST(OknoKoncowe, APressOnAnAreaAnswersAndElsewhereNothingHappens) {
    // The centre of the Yes area gives Accepted and the centre of the No area gives Rejected.
    // (150,100) is expected to hit neither, so the window stays open.
    const struct {
        QPoint gdzie;
        int wynik;  // -1: still open
    } przypadki[] = {
        {TOknoKoncowe::ObszarTak.center(), QDialog::Accepted},
        {TOknoKoncowe::ObszarNie.center(), QDialog::Rejected},
        {QPoint(150, 100), -1},
    };
    for (const auto& p : przypadki) {
        // A new window for each case, because an answering press closes it.
        TOknoKoncowe okno(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
        EXPECT_EQ(okno.size(), QSize(306, 335));
        EXPECT_EQ(okno.windowTitle(), QStringLiteral(" Zamykanie programu"));
        okno.show();
        // The press goes to the child widget under the point, in that child's coordinates, or to
        // the dialog itself when no child is there.
        QTest::mousePress(okno.childAt(p.gdzie) ? okno.childAt(p.gdzie) : &okno, Qt::LeftButton, {},
                          okno.childAt(p.gdzie) ? okno.childAt(p.gdzie)->mapFrom(&okno, p.gdzie) : p.gdzie);
        if (p.wynik < 0) {
            EXPECT_TRUE(okno.isVisible());
        } else {
            EXPECT_FALSE(okno.isVisible());
            EXPECT_EQ(okno.result(), p.wynik);
        }
    }
}

// Only the area under the pointer is framed, never the one that merely has the focus.
TEST(OknoKoncowe, OnlyTheAreaUnderThePointerIsFramed) {
    TOknoKoncowe okno(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
    okno.show();
    auto* tak = okno.childAt(TOknoKoncowe::ObszarTak.center());
    ASSERT_NE(tak, nullptr);
    // Focus alone must not draw the frame: the pixel at (1,1) must not be navy (0,0,128).
    tak->setFocus();
    const auto ramka = [&] { return tak->grab().toImage().pixelColor(1, 1) == QColor(0, 0, 128); };
    EXPECT_FALSE(ramka());
    // WA_UnderMouse acts as hovering without moving the pointer. grab() repaints the widget, so
    // the pixel now shows the frame.
    tak->setAttribute(Qt::WA_UnderMouse);
    EXPECT_TRUE(ramka());
}

TEST(OProgramie, ShowsTheVersionAndTheThreeCatalogueDatesAtEveryShow) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TDatyProgramu daty{QStringLiteral("3.1.22.248"), QDate(2026, 1, 20), QDate(2026, 2, 15), QDate(2026, 3, 1)};
    // The window gets its dates through the callback. After hide(), a changed price list date and
    // show(), the new date appears, so the text is rebuilt at each show.
    TOProgramieForm okno(QString(), [&] { return daty; });
    EXPECT_EQ(okno.size(), QSize(300, 450));
    okno.show();
    const auto data = [](const QDate& d) { return QLocale().toString(d, QLocale::ShortFormat); };
    EXPECT_EQ(okno.Wersja(), QStringLiteral("Wersja : 3.1.22.248\nData programu : ") + data(daty.DataProgramu) +
                                 QStringLiteral("\nData cennika : ") + data(daty.DataCennika) +
                                 QStringLiteral("\nData bazy : ") + data(daty.DataBazy));
    okno.hide();
    daty.DataCennika = QDate(2026, 4, 2);
    okno.show();
    EXPECT_TRUE(okno.Wersja().contains(QStringLiteral("Data cennika : ") + data(QDate(2026, 4, 2))));
}

}  // namespace
