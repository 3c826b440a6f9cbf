// The project window at work on many wells: a ribbon that fits the window, finding a well,
// redo, and changing many wells at once.
#include "OknoNaKatalogu.h"
#include "WstegaWOknie.h"

#include "Dokumenty/TSchowekStudni.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TProjektForm.h"
#include "WidokiOknaProjektu.h"
#include "Projekt/TZakladkaStudni.h"
#include "Projekt/TZakladkaSpecyfikacji.h"
#include "Projekt/TSzukajStudni.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace {

class OknoWieluStudni : public OknoNaKatalogu {
protected:
    void SetUp() override {
        OknoNaKatalogu::SetUp();
        SchowekStudni().Wyczysc();
        FZmienne = std::make_unique<TUstawieniaZmienne>(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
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
        s.WybierzWartosc = [this](const QString&, const QString&, const QStringList& Wybor, const QString&) -> std::optional<QString> {
            FWybory << Wybor;
            if (FWartosci.isEmpty()) return std::nullopt;
            return FWartosci.takeFirst();
        };
        FOkno = std::make_unique<TProjektForm>(std::move(D), s, *FKomendy);
        return *FOkno;
    }
    // The window on its own at a width, as it stands maximized in a frame of that width.
    TProjektForm& Pokazane(int Szerokosc, std::unique_ptr<TDokumentProjektu> D = nullptr) {
        TProjektForm& o = Okno(std::move(D));
        o.setWindowState(Qt::WindowNoState);
        o.resize(Szerokosc, 768);
        o.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&o));
        return o;
    }

    TInterakcjaSkryptowa FPytania{true};
    std::unique_ptr<TUstawieniaZmienne> FZmienne;
    std::unique_ptr<TProjektForm> FOkno;
    // The values the value dialog answers with, in turn (none left: cancelled), and what it offered.
    QStringList FWartosci;
    QList<QStringList> FWybory;
};

class WstegaOknaProjektu : public OknoWieluStudni, public ::testing::WithParamInterface<int> {};

TEST_P(WstegaOknaProjektu, EveryGroupLiesInsideTheWindowWithoutScrolling) {
    TProjektForm& o = Pokazane(GetParam());
    SprawdzWstegeWOknie(*o.Wstega(), o);
    // A full-HD window shows every command on the ribbon itself, none in a drop-down.
    if (GetParam() >= 1920) {
        for (TGrupaWstegi* g : o.Wstega()->findChildren<TGrupaWstegi*>()) EXPECT_NE(g->Poziom(), TPoziomGrupy::Zwiniety) << g->Tytul().toStdString();
    }
    // The same width always gives the same ribbon.
    std::vector<TPoziomGrupy> przed;
    for (TGrupaWstegi* g : o.Wstega()->findChildren<TGrupaWstegi*>()) przed.push_back(g->Poziom());
    o.resize(800, 768);
    QApplication::processEvents();
    o.resize(GetParam(), 768);
    QApplication::processEvents();
    std::vector<TPoziomGrupy> po;
    for (TGrupaWstegi* g : o.Wstega()->findChildren<TGrupaWstegi*>()) po.push_back(g->Poziom());
    EXPECT_EQ(przed, po);
}

INSTANTIATE_TEST_SUITE_P(Szerokosci, WstegaOknaProjektu, ::testing::Values(1366, 1600, 1920),
                         [](const ::testing::TestParamInfo<int>& I) { return "Szerokosc" + std::to_string(I.param); });

}  // namespace

namespace {

// Narrower than the window ever gets, the ribbon still holds every command: the groups that
// cannot shrink further fold into one button each.
TEST_F(OknoWieluStudni, ANarrowPageFoldsGroupsIntoDropDowns) {
    TProjektForm& o = Pokazane(1366);
    o.Wstega()->setCurrentIndex(1);
    auto* strona = o.Wstega()->findChild<TStronaWstegi*>(QStringLiteral("Projekt"));
    ASSERT_NE(strona, nullptr);
    strona->Dopasuj(600);
    QApplication::processEvents();
    TGrupaWstegi* predef = o.Wstega()->Grupa(QStringLiteral("Studzienka Predefiniowana"));
    ASSERT_EQ(predef->Poziom(), TPoziomGrupy::Zwiniety);
    EXPECT_EQ(predef->PrzyciskZwiniety()->accessibleName(), QStringLiteral("Studzienka Predefiniowana"));
    QTest::mouseClick(predef->PrzyciskZwiniety(), Qt::LeftButton);
    ASSERT_TRUE(predef->Rozwiniecie()->isVisible());
    EXPECT_TRUE(o.Akcje().edRzTerenu->isVisible());
    QToolButton* b = o.Wstega()->Przycisk(o.Akcje().actDodajPredef);
    ASSERT_TRUE(b && b->isVisible());
    // A command chosen there runs and closes the drop-down.
    b->click();
    EXPECT_EQ(o.Dokument().LiczbaStudni(), 1);
    EXPECT_FALSE(predef->Rozwiniecie()->isVisible());
    // Widened again, the group is whole again.
    strona->Dopasuj(1900);
    QApplication::processEvents();
    EXPECT_NE(predef->Poziom(), TPoziomGrupy::Zwiniety);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(o.Akcje().edRzTerenu->isVisible());
}

}  // namespace

namespace {

TEST_F(OknoWieluStudni, RedoPutsBackWhatUndoTookUntilANewCommand) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Pokazane(1366, std::move(d));
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    TDokumentProjektu& dok = o.Dokument();
    dok.UstawNazweStudni(0, QStringLiteral("A1"));
    dok.UstawIloscStudni(1, 5);
    EXPECT_FALSE(o.Akcje().actPonow->isEnabled());
    EXPECT_EQ(o.MenuOkna()->actions().mid(0, 2), (QList<QAction*>{o.Akcje().actCofnij, o.Akcje().actPonow}));
    ASSERT_NE(o.Wstega()->Przycisk(o.Akcje().actPonow), nullptr);

    o.Akcje().actCofnij->trigger();
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(dok.Studnia(0)->Nazwa(), QStringLiteral("S1"));
    EXPECT_EQ(dok.Studnia(1)->LiczbaSztuk(), 2);
    ASSERT_TRUE(o.Akcje().actPonow->isEnabled());
    GridStudnie(o)->setFocus();
    QTest::keyClick(GridStudnie(o), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(dok.Studnia(0)->Nazwa(), QStringLiteral("A1"));
    EXPECT_EQ(dok.Studnia(1)->LiczbaSztuk(), 2);
    QTest::keyClick(GridStudnie(o), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dok.Studnia(1)->LiczbaSztuk(), 5);
    EXPECT_FALSE(o.Akcje().actPonow->isEnabled());
    EXPECT_TRUE(dok.CzyZmieniono());
    // Undone and redone states are the same states: undo goes back through them again.
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(dok.Studnia(1)->LiczbaSztuk(), 2);
    EXPECT_EQ(dok.Studnia(0)->Nazwa(), QStringLiteral("A1"));

    // A new command: what was undone is gone for good.
    dok.UstawNazweStudni(2, QStringLiteral("C3"));
    EXPECT_FALSE(o.Akcje().actPonow->isEnabled());
    QTest::keyClick(GridStudnie(o), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(dok.Studnia(1)->LiczbaSztuk(), 2);
    EXPECT_EQ(dok.Studnia(2)->Nazwa(), QStringLiteral("C3"));
}

}  // namespace

namespace {

double CenaKatalogowa(const TDokumentProjektu& D) {
    double c = 0;
    for (int i = 0; i < D.LiczbaStudni(); ++i) c += TDokumentProjektu::CenaKatalogowa(*D.Studnia(i));
    return c;
}

// Rows of the wells grid selected as the user does with Shift+click.
void Zaznacz(TProjektForm& O, int Od, int Do) {
    QItemSelectionModel* z = GridStudnie(O)->selectionModel();
    const QAbstractItemModel* m = GridStudnie(O)->model();
    z->select(QItemSelection(m->index(Od, 0), m->index(Do, m->columnCount() - 1)), QItemSelectionModel::ClearAndSelect);
}

TEST_F(OknoWieluStudni, AClassChangeOfFiftyWellsIsOneUndoStepAndThePriceFollows) {
    auto d = std::make_unique<TDokumentProjektu>();
    QVector<TParametryStudni> p;
    for (int i = 0; i < 60; ++i) p << Parametry(qPrintable(QStringLiteral("S%1").arg(i + 1)), i % 2 ? stR1000NG : stR600, 1.5 + (i % 5) * 0.5, kzA15);
    d->DodajStudniePredef(p);
    TProjektForm& o = Pokazane(1366, std::move(d));
    TDokumentProjektu& dok = o.Dokument();
    const double przed = CenaKatalogowa(dok);
    // What the generator gives the same wells with the new class.
    double oczekiwana = przed;
    for (int i = 0; i < 50; ++i) {
        TParametryStudni n = p[i];
        n.Klasa = kzD400;
        oczekiwana += TDokumentProjektu::CenaKatalogowa(*TDokumentProjektu::GenerujStudniePredef(n)) -
                      TDokumentProjektu::CenaKatalogowa(*dok.Studnia(i));
    }
    Zaznacz(o, 0, 49);
    EXPECT_TRUE(o.MenuOkna()->actions().contains(o.Akcje().actZmienKlase));
    EXPECT_TRUE(GridStudnie(o)->Menu()->actions().contains(o.Akcje().actZmienKlase));

    // Refused at the question: nothing changes.
    FWartosci = {QStringLiteral("D400")};
    FPytania.DodajOdpowiedz(false);
    o.Akcje().actZmienKlase->trigger();
    ASSERT_EQ(FWybory.size(), 1);
    EXPECT_EQ(FWybory[0], (QStringList{QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")}));
    ASSERT_FALSE(FPytania.Wpisy.empty());
    const QString pytanie = FPytania.Wpisy.back().Tekst;
    EXPECT_TRUE(pytanie.startsWith(QStringLiteral("Zmienić klasę zwieńczenia na D400 i przebudować 50 studzienek? Cena katalogowa projektu zmieni się o +")))
        << pytanie.toStdString();
    EXPECT_TRUE(pytanie.contains(QLocale().toString(oczekiwana - przed, 'f', 2))) << pytanie.toStdString();
    EXPECT_EQ(dok.Studnia(0)->KlasaZwienczenia(), kzA15);

    FWartosci = {QStringLiteral("D400")};
    o.Akcje().actZmienKlase->trigger();
    for (int i = 0; i < 60; ++i) EXPECT_EQ(dok.Studnia(i)->KlasaZwienczenia(), i < 50 ? kzD400 : kzA15) << i;
    EXPECT_NEAR(CenaKatalogowa(dok), oczekiwana, 0.01);
    EXPECT_EQ(GridStudnie(o)->model()->index(0, TZakladkaStudni::KolKlasa).data().toString(), QStringLiteral("D400"));

    o.Akcje().actCofnij->trigger();
    for (int i = 0; i < 60; ++i) EXPECT_EQ(dok.Studnia(i)->KlasaZwienczenia(), kzA15) << i;
    EXPECT_NEAR(CenaKatalogowa(dok), przed, 0.01);
}

// The other changes and the class column of the grid, each one undo step.
TEST_F(OknoWieluStudni, TypeCountAndTheClassColumnChangeTheSelectedWells) {
    auto d = std::make_unique<TDokumentProjektu>();
    TrzyStudnie(*d);
    TProjektForm& o = Pokazane(1366, std::move(d));
    TDokumentProjektu& dok = o.Dokument();
    Zaznacz(o, 0, 1);
    const QStringList elementy = [&] {
        QStringList e;
        for (int i = 0; i < dok.Studnia(0)->Elementy()->Count(); ++i) e << dok.Studnia(0)->Elementy()->Items(i)->Indeks();
        return e;
    }();

    // A new count keeps the parts.
    FWartosci = {QStringLiteral("3")};
    o.Akcje().actZmienIlosc->trigger();
    EXPECT_TRUE(FPytania.Wpisy.back().Tekst.startsWith(QStringLiteral("Ustawić ilość 3 szt. dla 2 studzienek?"))) << FPytania.Wpisy.back().Tekst.toStdString();
    EXPECT_EQ(dok.Studnia(0)->LiczbaSztuk(), 3);
    EXPECT_EQ(dok.Studnia(1)->LiczbaSztuk(), 3);
    EXPECT_EQ(dok.Studnia(2)->LiczbaSztuk(), 1);
    QStringList po;
    for (int i = 0; i < dok.Studnia(0)->Elementy()->Count(); ++i) po << dok.Studnia(0)->Elementy()->Items(i)->Indeks();
    EXPECT_EQ(po, elementy);
    // Wells that have it already are left out, and the question says so.
    Zaznacz(o, 0, 2);
    FWartosci = {QStringLiteral("3")};
    o.Akcje().actZmienIlosc->trigger();
    EXPECT_TRUE(FPytania.Wpisy.back().Tekst.startsWith(QStringLiteral("Ustawić ilość 3 szt. dla 1 studzienki? 2 z zaznaczonych już to ma.")))
        << FPytania.Wpisy.back().Tekst.toStdString();
    EXPECT_EQ(dok.Studnia(2)->LiczbaSztuk(), 3);

    // A new type builds the well again for its height; the well's own water table stays.
    dok.UstawRzWodyStudni(0, 101.0);
    Zaznacz(o, 0, 1);
    FWartosci = {QStringLiteral("J400")};
    o.Akcje().actZmienTyp->trigger();
    EXPECT_EQ(dok.Studnia(0)->TypStudni(), stJ400);
    EXPECT_EQ(dok.Studnia(1)->TypStudni(), stJ400);
    EXPECT_EQ(dok.Studnia(0)->LiczbaSztuk(), 3);
    EXPECT_EQ(dok.Studnia(0)->HStudni(), 2500);
    EXPECT_EQ(dok.Studnia(0)->RzWodyM(), std::optional<double>(101.0));
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(dok.Studnia(0)->TypStudni(), stR1000NG);
    EXPECT_EQ(dok.Studnia(0)->LiczbaSztuk(), 3);
    o.Akcje().actCofnij->trigger();
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(dok.Studnia(2)->LiczbaSztuk(), 1);
    EXPECT_EQ(dok.Studnia(0)->LiczbaSztuk(), 3);

    // The class column: chosen for one well, asked about the same way.
    QAbstractItemModel* m = GridStudnie(o)->model();
    const int wpisy = static_cast<int>(FPytania.Wpisy.size());
    EXPECT_TRUE(m->flags(m->index(2, TZakladkaStudni::KolKlasa)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(2, TZakladkaStudni::KolKlasa), QStringLiteral("B125"), Qt::EditRole));
    ASSERT_EQ(static_cast<int>(FPytania.Wpisy.size()), wpisy + 1);
    EXPECT_TRUE(FPytania.Wpisy.back().Tekst.startsWith(QStringLiteral("Zmienić klasę zwieńczenia na B125 i przebudować 1 studzienkę?")));
    EXPECT_EQ(dok.Studnia(2)->KlasaZwienczenia(), kzB125);
    // Not a class: said, nothing changes.
    EXPECT_FALSE(m->setData(m->index(2, TZakladkaStudni::KolKlasa), QStringLiteral("C250"), Qt::EditRole));
    EXPECT_EQ(FPytania.Wpisy.back().Ikona, TIkona::Blad);
    EXPECT_EQ(dok.Studnia(2)->KlasaZwienczenia(), kzB125);
    o.Akcje().actCofnij->trigger();
    EXPECT_EQ(dok.Studnia(2)->KlasaZwienczenia(), kzA15);
}

}  // namespace

namespace {

// S1..S3000 in turn of four kinds: R1000NG A15, R600 B125, J400 D400, R425 A15.
std::unique_ptr<TDokumentProjektu> TrzyTysiaceStudni(const DokumentNaKatalogu&) {
    auto d = std::make_unique<TDokumentProjektu>();
    d->UstawTrybOptymalizacji(opWylaczona);
    const std::pair<TTypStudni, TKlasaZwienczenia> rodzaje[] = {{stR1000NG, kzA15}, {stR600, kzB125}, {stJ400, kzD400}, {stR425, kzA15}};
    std::vector<TOwned<TStudnia>> wzory, kopie;
    for (const auto& [typ, klasa] : rodzaje) {
        TParametryStudni p;
        p.Typ = typ;
        p.Klasa = klasa;
        p.RzDnaM = 100;
        p.RzTerenuM = 102;
        wzory.push_back(TDokumentProjektu::GenerujStudniePredef(p));
    }
    QList<const TStudnia*> lista;
    for (int i = 0; i < 3000; ++i) {
        kopie.emplace_back(new TStudnia(nullptr));
        kopie.back()->Assign(wzory[i % 4].get());
        kopie.back()->SetNazwa(QStringLiteral("S%1").arg(i + 1));
        lista << kopie.back().get();
    }
    d->DodajStudnie(lista);
    return d;
}

QString NazwaBiezacej(TProjektForm& O) { return O.Dokument().Studnia(O.BiezacaStudnia())->Nazwa(); }

// A cell editor of the grid has the focus.
bool Edytowana(const QTableView* G) {
    const QWidget* f = QApplication::focusWidget();
    return f && G->viewport()->isAncestorOf(f);
}

TEST_F(OknoWieluStudni, AWellAmongThreeThousandIsFoundByTypingAndNoEditStarts) {
    TProjektForm& o = Pokazane(1366, TrzyTysiaceStudni(*this));
    o.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o));
    QTableView* g = GridStudnie(o);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 2));
    const int kroki = o.Dokument().Historia().LiczbaKrokow();

    // Type-ahead: the next name beginning with the letters, the cell never opened for editing.
    QTest::keyClicks(g, QStringLiteral("s25"));
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S25"));
    EXPECT_FALSE(Edytowana(g));
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(o.Dokument().Studnia(24)->Nazwa(), QStringLiteral("S25"));
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki);

    // Ctrl+F: by name, type or class, F3 and Shift+F3 through what was found, Esc back to the grid.
    QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
    TSzukajStudni* s = GridStudnie(o)->Szukaj();
    ASSERT_TRUE(s->isVisible());
    ASSERT_TRUE(s->Pole()->hasFocus());
    const QRect r(s->mapTo(g, QPoint(0, 0)), s->size());
    EXPECT_TRUE(g->rect().contains(r));
    QTest::keyClicks(s->Pole(), QStringLiteral("S2999"));
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S2999"));
    EXPECT_EQ(s->Wynik()->text(), QStringLiteral("1 z 1"));
    s->Pole()->clear();
    QTest::keyClicks(s->Pole(), QStringLiteral("j400"));
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S2999"));
    EXPECT_EQ(s->Wynik()->text(), QStringLiteral("750 z 750"));
    QTest::keyClick(s->Pole(), Qt::Key_F3);
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S3"));
    QTest::keyClick(s->Pole(), Qt::Key_F3);
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S7"));
    QTest::keyClick(s->Pole(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S3"));
    s->Pole()->setText(QStringLiteral("b125"));
    QTest::keyClick(s->Pole(), Qt::Key_Return);
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S6"));
    s->Pole()->setText(QStringLiteral("X9"));
    QTest::keyClick(s->Pole(), Qt::Key_Return);
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S6"));
    EXPECT_EQ(s->Wynik()->text(), QStringLiteral("Nie znaleziono"));
    QTest::keyClick(s->Pole(), Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(g->hasFocus());

    // F2 still edits the cell; the history has not moved.
    QTest::keyClick(g, Qt::Key_F2);
    EXPECT_TRUE(Edytowana(g));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(o.Dokument().Historia().LiczbaKrokow(), kroki);

    // The detailed list's wells grid has its own field.
    o.Zakladki()->setCurrentIndex(2);
    o.Akcje().actSzukaj->trigger();
    EXPECT_TRUE(GridStudniMalych(o)->Szukaj()->isVisible());
    QTest::keyClicks(GridStudniMalych(o)->Szukaj()->Pole(), QStringLiteral("S1500"));
    EXPECT_EQ(NazwaBiezacej(o), QStringLiteral("S1500"));
}

}  // namespace
