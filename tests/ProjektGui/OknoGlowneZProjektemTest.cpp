// The real project window and its well editor inside the real main window: what the frame's
// ribbon and menu bar do while children come and go.
#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"
#include "WstrzymaniePracy.h"

#include "Dokumenty/TBlokadaProjektu.h"
#include "Helpers/TInterakcja.h"
#include "Elem/TElemForm.h"
#include "Main/TFormMain.h"
#include "Main/TOknaProgramu.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TPasekPracy.h"
#include "Projekt/TProjektForm.h"
#include "WidokiOknaProjektu.h"
#include "Studnia/TStudniaForm.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTabWidget>
#include <QPointer>
#include <QTest>

namespace {

class ProjektWOknieGlownym : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        FUstawienia->FolderProgramuObrazki = qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki/");
        FUstawienia->FolderDokumentow = FTmp.path() + QLatin1Char('/');
        FZmienne = std::make_unique<TUstawieniaZmienne>(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
        FZmienne->Komunikaty.PytZamkProgr = false;
        FZmienne->Komunikaty.PytZapisPrzyZamk = false;

        TSrodowiskoProjektu sp;
        sp.Interakcja = &FPytania;
        sp.Stale = FUstawienia.get();
        sp.Zmienne = FZmienne.get();
        auto fabryka = std::make_unique<TFabrykaProjektow>(sp);
        TFabrykaProjektow* f = fabryka.get();
        TSrodowiskoOknaGlownego s;
        s.Interakcja = &FPytania;
        s.Stale = FUstawienia.get();
        s.Zmienne = FZmienne.get();
        FOkno = std::make_unique<TFormMain>(s, std::move(fabryka));
        FOkno->ZamykanieBezPytania = true;
        FOkno->Wykonaj = [](QDialog&) { return int(QDialog::Rejected); };
        f->Srodowisko().Ikony = &FOkno->Ikony();
        FOkno->resize(1280, 900);
        FOkno->show();
        QApplication::setActiveWindow(FOkno.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(FOkno.get()));
    }
    void TearDown() override {
        FOkno.reset();
        DokumentNaKatalogu::TearDown();
    }

    // The menus the frame's menu bar shows, by title; none while the bar is hidden.
    QStringList Menu() const {
        QStringList w;
        for (const QMenuBar* b : FOkno->findChildren<QMenuBar*>())
            if (b->isVisible())
                for (const QAction* a : b->actions()) w << a->text();
        return w;
    }
    // What the event loop does between two of the user's commands: deferred deletions included.
    static void Petla() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // A project of three wells in a file; nobody holds it open.
    QString ZapisanyProjekt() {
        const QString plik = Plik(QStringLiteral("Miasto.prjx"));
        TDokumentProjektu d;
        TrzyStudnie(d);
        d.ZapiszJako(plik);
        return plik;
    }

    TInterakcjaSkryptowa FPytania{false};
    std::unique_ptr<TUstawieniaZmienne> FZmienne;
    std::unique_ptr<TFormMain> FOkno;
};

// The frame shows the opening's progress while it reads, asks, completes and optimises in the
// worker, takes no second opening meanwhile, and ends with the project a direct open gives.
TEST_F(ProjektWOknieGlownym, OpeningThroughTheWorkerEndsWithTheProjectADirectOpenGives) {
    const QString plik = ZapisanyProjekt();
    QByteArray wzor;
    double cena = 0, ocena = 0;
    {
        auto d = TDokumentProjektu::Otworz(plik, FPytania);
        wzor = d->Projekt()->DajStrumien();
        d->Projekt()->PrzeliczZestawienia();
        cena = d->Projekt()->Cena();
        ocena = d->Projekt()->OCena();
    }
    bool widac = false;
    const TWstrzymaniePracy w(QStringLiteral("Sprawdzanie studzienek…"), [&] {
        // The bar shows once the opening has lasted a moment.
        widac = QTest::qWaitFor([&] { return FOkno->statusBar()->isVisible() && FOkno->PasekPracy()->isVisible(); }, 5000) &&
                FOkno->PasekPracy()->PrzyciskAnuluj()->isEnabled();
        EXPECT_EQ(FOkno->PasekPracy()->Opis()->text(), QStringLiteral("Otwieranie projektu Miasto.prjx: Sprawdzanie studzienek…"));
        EXPECT_FALSE(FOkno->OtworzProjekt(plik));
        EXPECT_EQ(FOkno->statusBar()->currentMessage(), QStringLiteral("Trwa otwieranie projektu, poczekaj na koniec albo anuluj."));
        EXPECT_TRUE(FOkno->Projekty().isEmpty());
    });
    ASSERT_TRUE(FOkno->OtworzProjekt(plik));
    EXPECT_TRUE(w.Wykonane());
    EXPECT_TRUE(widac);
    EXPECT_FALSE(FOkno->statusBar()->isVisible());
    ASSERT_EQ(FOkno->Projekty().size(), 1);
    auto* projekt = qobject_cast<TProjektForm*>(FOkno->Projekty().front());
    ASSERT_NE(projekt, nullptr);
    TProjekt& p = *projekt->Dokument().Projekt();
    EXPECT_EQ(p.DajStrumien(), wzor);
    EXPECT_EQ(p.FileName(), plik);
    EXPECT_TRUE(p.OPrzeliczono());
    EXPECT_FALSE(projekt->Dokument().CzyZmieniono());
    p.PrzeliczZestawienia();
    EXPECT_DOUBLE_EQ(p.Cena(), cena);
    EXPECT_DOUBLE_EQ(p.OCena(), ocena);
    EXPECT_TRUE(FPytania.Wpisy.empty());
}

struct TEtapOtwarcia {
    const char* Nazwa;
    QString Etap;
};

class PrzerwaneOtwarcie : public ProjektWOknieGlownym, public ::testing::WithParamInterface<TEtapOtwarcia> {};

// "Anuluj" at any stage: no window, no message, the file neither locked nor in the recently used
// list, and it opens normally afterwards.
TEST_P(PrzerwaneOtwarcie, CancellingAnOpeningOpensNothing) {
    const QString plik = ZapisanyProjekt();
    FOkno->WybierzPlikProjektu = [&](const QString&) { return plik; };
    const QStringList ostatnie = FZmienne->OstatnioUzywane;
    {
        const TWstrzymaniePracy w(GetParam().Etap, [&] {
            EXPECT_TRUE(QFileInfo::exists(TBlokadaProjektu::Sciezka(plik)));
            QTest::mouseClick(FOkno->PasekPracy()->PrzyciskAnuluj(), Qt::LeftButton);
            EXPECT_EQ(FOkno->PasekPracy()->Opis()->text(), QStringLiteral("Anulowanie…"));
        });
        FOkno->Komendy().actOtworzProjekt->trigger();
        EXPECT_TRUE(w.Wykonane());
    }
    Petla();
    EXPECT_TRUE(FOkno->Projekty().isEmpty());
    EXPECT_FALSE(FOkno->statusBar()->isVisible());
    EXPECT_EQ(FZmienne->OstatnioUzywane, ostatnie);
    EXPECT_FALSE(QFileInfo::exists(TBlokadaProjektu::Sciezka(plik)));
    EXPECT_TRUE(FPytania.Wpisy.empty());
    EXPECT_TRUE(FOkno->OtworzProjekt(plik));
    EXPECT_EQ(FOkno->Projekty().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(ProjektWOknieGlownym, PrzerwaneOtwarcie,
                         ::testing::Values(TEtapOtwarcia{"Czytanie", QStringLiteral("Czytanie pliku projektu…")},
                                           TEtapOtwarcia{"Sprawdzanie", QStringLiteral("Sprawdzanie studzienek…")},
                                           TEtapOtwarcia{"Optymalizacja", TDokumentProjektu::TekstOptymalizacji}),
                         [](const ::testing::TestParamInfo<TEtapOtwarcia>& I) { return NazwaTestu(I.param.Nazwa); });

// Closing a project window while its worker runs stops the work first; the window goes once it
// has stopped, and the frame is not closed meanwhile.
TEST_F(ProjektWOknieGlownym, ClosingAProjectWindowStopsItsWorkFirst) {
    FOkno->Komendy().actNowyProjekt->trigger();
    Petla();
    ASSERT_EQ(FOkno->Projekty().size(), 1);
    QPointer<TProjektForm> projekt = qobject_cast<TProjektForm*>(FOkno->Projekty().front());
    ASSERT_FALSE(projekt.isNull());
    projekt->Akcje().actDodajPredef->trigger();
    const TWstrzymaniePracy w(TDokumentProjektu::TekstOptymalizacji, [&] {
        EXPECT_FALSE(projekt->close());
        EXPECT_FALSE(FOkno->close());
        ASSERT_FALSE(projekt.isNull());
        EXPECT_EQ(PasekPracy(*projekt)->Opis()->text(), QStringLiteral("Anulowanie…"));
    });
    projekt->Akcje().actWidokOpt->trigger();
    EXPECT_TRUE(w.Wykonane());
    Petla();
    Petla();
    EXPECT_TRUE(projekt.isNull());
    EXPECT_TRUE(FOkno->Projekty().isEmpty());
    EXPECT_TRUE(FOkno->isVisible());
}

TEST_F(ProjektWOknieGlownym, ClosingTheWellEditorKeepsTheRibbonAndTakesTheEditorsMenuAway) {
    TFormMain& o = *FOkno;
    QPointer<TWstega> wstega = o.Wstega();
    EXPECT_TRUE(Menu().isEmpty());
    o.Komendy().actNowyProjekt->trigger();
    Petla();
    ASSERT_EQ(o.Projekty().size(), 1);
    auto* projekt = qobject_cast<TProjektForm*>(o.Projekty().front());
    ASSERT_NE(projekt, nullptr);
    ASSERT_FALSE(wstega.isNull()) << "the child's menu must not take the ribbon's place";
    // The project window fills the frame and shows its own ribbon instead of the frame's.
    EXPECT_TRUE(projekt->isMaximized());
    EXPECT_FALSE(wstega->isVisible());
    EXPECT_EQ(Menu(), QStringList{QStringLiteral("Edycja")});
    projekt->Akcje().actDodajPredef->trigger();
    ASSERT_EQ(projekt->Dokument().LiczbaStudni(), 1);

    QTest::keyClick(GridStudnie(*projekt), Qt::Key_E, Qt::ControlModifier);
    Petla();
    QPointer<TStudniaForm> edytor = projekt->Edytor();
    ASSERT_FALSE(edytor.isNull());
    EXPECT_EQ(o.ObszarRoboczy()->activeSubWindow(), edytor.data());
    EXPECT_EQ(Menu(), QStringList{QStringLiteral("Edytuj")});
    ASSERT_FALSE(wstega.isNull());

    edytor->close();
    Petla();
    EXPECT_TRUE(edytor.isNull());
    ASSERT_FALSE(wstega.isNull());
    EXPECT_EQ(o.ObszarRoboczy()->activeSubWindow(), projekt);
    EXPECT_EQ(Menu(), QStringList{QStringLiteral("Edycja")}) << "the editor's menu goes with it";
    o.AktualizujMenu();
    EXPECT_FALSE(wstega->isVisible());

    // A restored child gives the frame's ribbon back; program shortcuts work from inside it.
    projekt->showNormal();
    Petla();
    EXPECT_TRUE(wstega->isVisible());
    QTest::keyClick(GridStudnie(*projekt), Qt::Key_N, Qt::ControlModifier);
    Petla();
    EXPECT_EQ(o.Projekty().size(), 2);
    EXPECT_FALSE(wstega->isVisible()) << "the new project window is maximised";

    // With no child left the bar hides again and the ribbon is back.
    EXPECT_TRUE(o.ZamknijWszystkieProjekty());
    Petla();
    EXPECT_TRUE(o.Projekty().isEmpty());
    EXPECT_TRUE(Menu().isEmpty());
    EXPECT_TRUE(wstega->isVisible());
}

// A well editor maximised over a restored project window shows its own ribbon: the frame's goes.
// After the editor the frame's ribbon shows exactly while the project window is not maximised.
TEST_F(ProjektWOknieGlownym, AMaximisedWellEditorHidesTheFramesRibbonLikeAProjectWindow) {
    TFormMain& o = *FOkno;
    o.Komendy().actNowyProjekt->trigger();
    auto* projekt = qobject_cast<TProjektForm*>(o.Projekty().front());
    ASSERT_NE(projekt, nullptr);
    projekt->Akcje().actDodajPredef->trigger();
    projekt->showNormal();
    Petla();
    ASSERT_TRUE(o.Wstega()->isVisible());
    projekt->Akcje().actEdytuj->trigger();
    Petla();
    QPointer<TStudniaForm> edytor = projekt->Edytor();
    ASSERT_FALSE(edytor.isNull());
    ASSERT_TRUE(edytor->isMaximized());
    EXPECT_FALSE(o.Wstega()->isVisible());
    edytor->close();
    Petla();
    EXPECT_NE(o.Wstega()->isVisible(), projekt->isMaximized());
    projekt->showNormal();
    Petla();
    EXPECT_TRUE(o.Wstega()->isVisible());
}

// The program ends (the frame destroyed) while a project window has its editor open: each window
// goes once, the editor with its project window.
TEST_F(ProjektWOknieGlownym, TheFrameGoesWithAWellEditorStillOpen) {
    FOkno->Komendy().actNowyProjekt->trigger();
    auto* projekt = qobject_cast<TProjektForm*>(FOkno->Projekty().front());
    ASSERT_NE(projekt, nullptr);
    projekt->Akcje().actDodajPredef->trigger();
    projekt->Akcje().actEdytuj->trigger();
    Petla();
    QPointer<TStudniaForm> edytor = projekt->Edytor();
    ASSERT_FALSE(edytor.isNull());
    ASSERT_EQ(FOkno->ObszarRoboczy()->subWindowList().size(), 2);
    FOkno.reset();
    EXPECT_TRUE(edytor.isNull());
}

}  // namespace

namespace {

// Whether the shortcut of A reaches a key pressed with the focus in Fokus, as Qt's contexts
// decide it: a widget's own, a widget's with its children, or the window's (a sub-window's
// actions only while the focus is inside that sub-window; a menu's while it hangs in a menu bar).
bool Osiaga(const QAction* A, const QWidget* Fokus) {
    const auto podokno = [](const QWidget* W) {
        for (; W; W = W->parentWidget())
            if (auto* s = qobject_cast<const QMdiSubWindow*>(W)) return s;
        return static_cast<const QMdiSubWindow*>(nullptr);
    };
    for (QObject* o : A->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) continue;
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QObject* p : menu->menuAction()->associatedObjects())
                if (auto* pasek = qobject_cast<QMenuBar*>(p); pasek && pasek->isVisible() && pasek->window() == Fokus->window()) return true;
            continue;
        }
        switch (A->shortcutContext()) {
        case Qt::WidgetShortcut:
            if (w == Fokus) return true;
            break;
        case Qt::WidgetWithChildrenShortcut:
            if (w == Fokus || w->isAncestorOf(Fokus)) return true;
            break;
        default:
            if (w->window() == Fokus->window() && (!podokno(w) || podokno(w) == podokno(Fokus) || w == podokno(Fokus))) return true;
        }
    }
    return false;
}

// Every key two enabled actions share where the focus can stand in the window, as "key: a / b".
QStringList NiejednoznaczneSkroty(QWidget* Okno) {
    QList<QAction*> akcje = Okno->findChildren<QAction*>();
    for (const QMenuBar* b : Okno->findChildren<QMenuBar*>())
        for (QAction* m : b->actions())
            if (m->menu()) akcje += m->menu()->actions();
    QList<QWidget*> miejsca{Okno};
    for (QWidget* w : Okno->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && w->isVisible()) miejsca << w;
    QStringList wynik;
    for (const QWidget* f : miejsca) {
        QMultiMap<QString, const QAction*> klawisze;
        for (const QAction* a : akcje)
            if (a->isEnabled() && Osiaga(a, f))
                for (const QKeySequence& k : a->shortcuts()) klawisze.insert(k.toString(), a);
        for (const QString& k : klawisze.uniqueKeys()) {
            const auto te = klawisze.values(k);
            QStringList nazwy;
            for (const QAction* a : te)
                if (!nazwy.contains(a->text())) nazwy << a->text();
            if (QSet<const QAction*>(te.begin(), te.end()).size() > 1) {
                const QString opis = k + QStringLiteral(": ") + nazwy.join(QStringLiteral(" / "));
                if (!wynik.contains(opis)) wynik << opis;
            }
        }
    }
    return wynik;
}

}  // namespace

// Every tab of a project window with wells, in the frame: no key is bound twice where the focus
// can stand, Ctrl+W closes the project and Ctrl+C copies the cell of the grid that has the focus.
TEST_F(ProjektWOknieGlownym, NoKeyIsBoundTwiceAndTheWindowsKeysDoWhatTheySay) {
    TFormMain& o = *FOkno;
    o.Komendy().actNowyProjekt->trigger();
    Petla();
    auto* projekt = qobject_cast<TProjektForm*>(o.Projekty().front());
    ASSERT_NE(projekt, nullptr);
    projekt->Akcje().actDodajPredef->trigger();
    projekt->Akcje().actDodajPredef->trigger();
    Petla();
    for (int z = 0; z < projekt->Zakladki()->count(); ++z) {
        projekt->Zakladki()->setCurrentIndex(z);
        Petla();
        SCOPED_TRACE(projekt->Zakladki()->tabText(z).toStdString());
        EXPECT_EQ(NiejednoznaczneSkroty(&o), QStringList());
    }

    // Qt only warns about a key bound twice: the warnings are collected.
    static QStringList ostrzezenia;
    ostrzezenia.clear();
    const QtMessageHandler poprzedni = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& M) { ostrzezenia << M; });
    projekt->Zakladki()->setCurrentIndex(2);
    QTableView* elementy = GridElementow(*projekt);
    elementy->setFocus();
    elementy->setCurrentIndex(elementy->model()->index(0, 3));
    QApplication::clipboard()->clear();
    QTest::keyClick(elementy, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), elementy->model()->index(0, 3).data(Qt::EditRole).toString());

    QPointer<TProjektForm> okno = projekt;
    QTest::keyClick(GridStudniMalych(*projekt), Qt::Key_W, Qt::ControlModifier);
    Petla();
    qInstallMessageHandler(poprzedni);
    EXPECT_TRUE(okno.isNull());
    EXPECT_TRUE(o.Projekty().isEmpty());
    EXPECT_EQ(ostrzezenia.filter(QStringLiteral("Ambiguous")), QStringList());
}

// The catalogue browser opened from a project window gives that window back, maximised and
// active, on "Zamknij", and does not come back once the projects are closed.
TEST_F(ProjektWOknieGlownym, TheCatalogueBrowserGivesTheProjectWindowBack) {
    TFormMain& o = *FOkno;
    auto* okna = new TOknaProgramu(o, {&FPytania, FDane.get(), FUstawienia.get(), FZmienne.get()});
    o.Komendy().actNowyProjekt->trigger();
    Petla();
    auto* projekt = qobject_cast<TProjektForm*>(o.Projekty().front());
    ASSERT_NE(projekt, nullptr);
    o.Komendy().actPokazBaze->trigger();
    Petla();
    TElemForm* baza = okna->Baza();
    ASSERT_NE(baza, nullptr);
    EXPECT_TRUE(baza->isMaximized());
    EXPECT_EQ(o.ObszarRoboczy()->activeSubWindow(), baza);

    baza->actZamknij->trigger();
    Petla();
    EXPECT_TRUE(projekt->isMaximized());
    EXPECT_EQ(o.ObszarRoboczy()->activeSubWindow(), projekt);
    EXPECT_FALSE(o.Wstega()->isVisible()) << "the project window's ribbon stands alone";

    EXPECT_TRUE(o.ZamknijWszystkieProjekty());
    Petla();
    EXPECT_FALSE(baza->isVisible() && baza->isMaximized()) << "the browser stays put aside";
    EXPECT_TRUE(o.Wstega()->isVisible());
}
