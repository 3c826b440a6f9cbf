// The well editor driven as a designer drives it, on the shipped catalogue: adding from the tabs by
// double click and by drag, moving and undo, type and class, levels, navigation with the save
// question, saving into the project, templates, and the drawn elevation.
#include "DokumentNaKatalogu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TWyporStudni.h"
#include "Globalne/TGlobalne.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TListyIkon.h"
#include "Formularz/TAkcjeFormularza.h"
#include "Formularz/TFormularzForm.h"
#include "Helpers/TSiatkaKinet.h"
#include "Wstega/TKomendyProgramu.h"
#include "Projekt/TProjektForm.h"
#include "Studnia/TRzutStudni.h"
#include "CzytnikObcy.h"
#include "../Import/SiecWezla.h"
#include "Import/TImportSieci.h"
#include "Import/TStudnieZSieci.h"

#include <QJsonArray>
#include "Studnia/TAkcjeStudni.h"
#include "Studnia/TPanelStudni.h"
#include "Studnia/TPolaStudni.h"
#include "Studnia/TSiatkaElementow.h"
#include "Studnia/TStudniaForm.h"
#include "Studnia/TWskaznikWysokosci.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFrame>
#include <QStyle>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

namespace {

class EdytorStudni : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        WczytajKatalog();
        FIkony = std::make_unique<TListyIkon>(FolderObrazkow());
        FZmienne = std::make_unique<TUstawieniaZmienne>(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
        FZmienne->Komunikaty.PytKasElem = false;
        FZmienne->Komunikaty.PytZapStudDoProj = false;
        FZmienne->Komunikaty.InfoZapDoProj = false;
        // Reading the user settings sets the history's switches from the (new) file.
        THistoriaUstawienia::UstawDomyslne();
        FProjekt = std::make_unique<TDokumentProjektu>();
        TrzyStudnie(*FProjekt);
    }
    void TearDown() override {
        TFormularzForm::Wykonanie = nullptr;
        delete FOkno.data();
        FProjekt.reset();
        FGlobalne.reset();
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }

    // The catalogue caches as start-up loads them.
    void WczytajKatalog() {
        FGlobalne.reset(new TGlobalne(nullptr, *FDane));
        FGlobalne->NaglowkiKolumn = FDane->DajListeNaglowkowKolumn();
        FGlobalne->NaglowkiWierszy = FDane->DajListeNaglowkowWierszy();
    }

    static QString FolderObrazkow() { return qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki/"); }

    // As the program hands it over: the catalogue is asked for when the editor needs it.
    TSrodowiskoEdytora Srodowisko() {
        TSrodowiskoEdytora s;
        s.Interakcja = &FOdp;
        s.Ikony = FIkony.get();
        s.Zmienne = FZmienne.get();
        s.Katalog.Lista = [this](TTypStudni t, TKlasaZwienczenia k, TTab z) -> const TElemList* {
            return FGlobalne ? FGlobalne->Lista(t, k, z) : nullptr;
        };
        s.Katalog.NaglowkiKolumn = [this] { return FGlobalne ? FGlobalne->NaglowkiKolumn : QStringList(); };
        s.Katalog.NaglowkiWierszy = [this] { return FGlobalne ? FGlobalne->NaglowkiWierszy : QStringList(); };
        s.Katalog.FolderObrazkow = FolderObrazkow();
        return s;
    }
    TStudniaForm& Okno(int AIndeks, const QString& ANazwa = {}) { return Okno(AIndeks, ANazwa, Srodowisko()); }
    TStudniaForm& Okno(int AIndeks, const QString& ANazwa, const TSrodowiskoEdytora& ASrodowisko) {
        FOkno = new TStudniaForm(FProjekt.get(), AIndeks, ANazwa, ASrodowisko);
        FOkno->show();
        return *FOkno;
    }
    TDokumentStudni& D() { return *FOkno->Dokument(); }
    const TStudnia& S() { return *D().Studnia(); }
    // The editor's panels and grids, found as a user's tool finds them: by their names.
    template <class T>
    T* Widget(const char* ANazwa = nullptr) {
        T* w = ANazwa ? FOkno->findChild<T*>(QString::fromUtf8(ANazwa)) : FOkno->findChild<T*>();
        EXPECT_TRUE(w) << (ANazwa ? ANazwa : "");
        return w;
    }
    TZakladkiKatalogu* Zakladki() { return Widget<TZakladkiKatalogu>(); }
    TSiatkaElementow* Elementy() { return Widget<TSiatkaElementow>(); }
    QTableView* Dodatki() { return Widget<QTableView>("Dodatki"); }
    QTableWidget* Tabela(const char* ANazwa) { return Widget<QTableWidget>(ANazwa); }
    QWidget* PanelPolaczen() { return Widget<QWidget>("PanelPołączenia"); }
    QLineEdit* RzWody() { return Widget<QLineEdit>("RzWody"); }
    QStatusBar* PasekStanu() { return Widget<QStatusBar>("PasekStanu"); }
    TPanelStudni* PanelStudni() { return Widget<TPanelStudni>(); }
    TTypKomunikatu Sygnal() { return PanelStudni()->Sygnal(); }
    TPolaStudni* Pola() { return Widget<TPolaStudni>(); }

    static QStringList Indeksy(const TElemList* L) {
        QStringList w;
        for (int i = 0; i < L->Count(); ++i) w << L->Items(i)->Indeks();
        return w;
    }
    // Position in the tab's list of the first element of that relation type.
    static int Pozycja(const TElemList* L, TRelTyp ARel) {
        for (int i = 0; i < L->Count(); ++i)
            if (L->Items(i)->RelTyp() == ARel) return i;
        return -1;
    }
    static int Pozycja(TZakladkaKatalogu* Z, TRelTyp ARel) { return Pozycja(Z->Lista(), ARel); }
    static int PozycjaWlazu(TZakladkaKatalogu* Z) {
        for (int i = 0; i < Z->Lista()->Count(); ++i)
            if (Z->Lista()->Items(i)->TypZwienczenia() == tzWlaz && Z->Lista()->Items(i)->TypElementu() == elZwienczenie) return i;
        return -1;
    }
    // A double click on the list row, as the user adds from a tab.
    void Dwuklik(int ANr, int APozycja) {
        TZakladkiKatalogu* z = Zakladki();
        z->setCurrentIndex(ANr);
        QTableView* v = z->Zakladka(ANr)->Widok();
        const QModelIndex i = v->model()->index(APozycja, 0);
        v->scrollTo(i);
        const QPoint p = v->visualRect(i).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    }
    // A catalogue element dropped onto the element grid before the stack's row ARow (or below the
    // last row for the element count).
    void Upusc(int ANr, int APozycja, int ARow) {
        TSiatkaElementow* g = Elementy();
        const int n = S().Elementy()->Count();
        const QPoint p = ARow < n ? QPoint(40, g->rowViewportPosition(ARow) + 5)
                                  : QPoint(40, n ? g->rowViewportPosition(n - 1) + g->rowHeight(n - 1) + 5 : 20);
        std::unique_ptr<QMimeData> m(Zakladki()->Mime(ANr, APozycja));
        ASSERT_TRUE(Zakladki()->ElementZMime(m.get()));
        EXPECT_TRUE(g->Upusc(m.get(), p));
    }
    static QList<TTypKomunikatu> Rodzaje(const TStudnia& AS) {
        QList<TTypKomunikatu> l;
        for (int i = 0; i < AS.Komunikaty()->Count(); ++i) l << AS.Komunikaty()->Items(i).TypKomunikatu;
        return l;
    }

    TOwned<TGlobalne> FGlobalne;
    std::unique_ptr<TListyIkon> FIkony;
    std::unique_ptr<TUstawieniaZmienne> FZmienne;
    std::unique_ptr<TDokumentProjektu> FProjekt;
    TInterakcjaSkryptowa FOdp;
    QPointer<TStudniaForm> FOkno;
};

using K = TZakladkiKatalogu;

TEST_F(EdytorStudni, ANewWellIsAssembledFromEveryTabByDoubleClickAndTheLightFollows) {
    Okno(-1, QStringLiteral("S9"));
    EXPECT_EQ(D().RodzajEdycji(), reNowa);
    EXPECT_FALSE(Tabela("Nawigacja")->parentWidget()->isVisible());
    EXPECT_FALSE(FOkno->Akcje().actPoprzednia->isEnabled());
    EXPECT_EQ(FOkno->windowTitle(), QStringLiteral("S9"));
    // An empty well: no base, no closure, empty.
    EXPECT_NE(Sygnal(), tkOK);
    EXPECT_FALSE(FOkno->Akcje().actWyczyscWszystkie->isEnabled());

    TZakladkaKatalogu* trzony = Zakladki()->Zakladka(K::Trzony);
    TZakladkaKatalogu* zwiencz = Zakladki()->Zakladka(K::Zwienczenia);
    const int rura = Pozycja(trzony, rtRura), stozek = Pozycja(zwiencz, rtStozek), wlaz = PozycjaWlazu(zwiencz);
    ASSERT_GE(rura, 0);
    ASSERT_GE(stozek, 0);
    ASSERT_GE(wlaz, 0);
    Dwuklik(K::Kinety, 0);
    Dwuklik(K::Trzony, rura);
    Dwuklik(K::Zwienczenia, stozek);
    Dwuklik(K::Zwienczenia, wlaz);
    Dwuklik(K::Akcesoria, 0);
    // Each element where the relations put it, the accessory beside the stack.
    const TElemList* el = S().Elementy();
    ASSERT_EQ(el->Count(), 4);
    EXPECT_EQ(el->Items(0)->TypZwienczenia(), tzWlaz);
    EXPECT_EQ(el->Items(1)->RelTyp(), rtStozek);
    EXPECT_EQ(el->Items(2)->RelTyp(), rtRura);
    EXPECT_EQ(el->Items(3)->TypElementu(), elKineta);
    EXPECT_EQ(S().Dodatki()->Count(), 1);
    EXPECT_EQ(Elementy()->model()->rowCount(), 4);
    EXPECT_EQ(Dodatki()->model()->rowCount(), 1);
    EXPECT_EQ(Tabela("Komunikaty")->rowCount(), S().Komunikaty()->Count());
    EXPECT_TRUE(FOkno->Akcje().actWyczyscWszystkie->isEnabled());
    // One red line over each part the relations do not allow there, none for the closure or the base.
    int zle = 0;
    for (int i = 0; i < el->Count(); ++i) zle += el->Items(i)->RelOK() ? 0 : 1;
    EXPECT_EQ(Elementy()->CzerwoneLinie().size(), zle);

    // Levels that fit the stack turn the light green.
    Pola()->UstawPoziom(TPolaStudni::TPoziom::RzTerenu, QLocale().toString(100 + (S().Hmin() + 200) / 1000.0, 'f', 2));
    Pola()->UstawPoziom(TPolaStudni::TPoziom::RzDna, QStringLiteral("100,00 m"));
    EXPECT_EQ(S().RzDnaM(), 100);
    EXPECT_EQ(Sygnal(), tkOK) << S().Komunikaty()->AsStringHint().toStdString();
    EXPECT_EQ(Tabela("Komunikaty")->item(0, 1)->text(), S().Komunikaty()->Items(0).Tekst.trimmed());

    // The custom-order hook decides: refused, the well and its history stay as they were.
    const int przed = el->Count();
    FOkno->Formularz = [](TElement&, bool) { return false; };
    TElement zamowienie(nullptr);
    zamowienie.Assign(Zakladki()->Zakladka(K::Kinety)->Lista()->Items(0));
    zamowienie.UstawTypFormularza(tfRury);
    FOkno->WstawElement(&zamowienie, -1);
    EXPECT_EQ(S().Elementy()->Count(), przed);
}

// The "Done when" path: a well of the project made deeper than its stack reaches, a pipe dragged
// from the catalogue into the stack puts it right again, and saving is one undo step of the project.
// The program makes its windows before it loads the catalogue caches; the editor opened later
// shows the channel tables, and every non-empty mosaic, however short.
TEST_F(EdytorStudni, CataloguePicturesShowWhenTheCachesCameAfterTheWindowsWereMade) {
    FGlobalne.reset();
    const TSrodowiskoEdytora s = Srodowisko();
    WczytajKatalog();
    Okno(-1, QStringLiteral("S9"), s);
    TZakladkiKatalogu* z = Zakladki();
    for (const TTypStudni typ : {stR1000NG, stR600, stJ315}) {
        FOkno->ZmianaTypu(typ);
        SCOPED_TRACE(S().TypStudniStr().toStdString());
        for (int nr = 0; nr < K::Liczba; ++nr) {
            if (!z->isTabVisible(nr)) continue;
            TZakladkaKatalogu* t = z->Zakladka(nr);
            SCOPED_TRACE(z->tabText(nr).toStdString());
            const int n = t->Lista() ? t->Lista()->Count() : 0;
            EXPECT_EQ(t->ObszarSiatki()->isVisibleTo(t), n > 0);
            if (n == 0) continue;
            if (nr <= K::Kinety1g) {
                EXPECT_EQ(t->Srednice(), TSiatkaKinet::Srednice(FGlobalne->NaglowkiKolumn, *t->Lista()));
                EXPECT_GE(t->Srednice().size(), 1);
                EXPECT_GE(t->Katy().size(), 1);
            }
            // Every element has its cell; custom-order bases, without headings, have none in a table.
            for (int i = 0; i < n; ++i) {
                if (nr <= K::Kinety1g && t->Lista()->Items(i)->NaglowekWiersza().isEmpty()) continue;
                const QPoint k = t->Siatka()->KomorkaElementu(i);
                EXPECT_EQ(t->Siatka()->ElementW(k.x(), k.y()), i) << i;
            }
        }
    }
    // The pictures take the panel's width (a scroll bar's room aside), at any window size.
    FOkno->ZmianaTypu(stR1000NG);
    for (const QSize rozmiar : {QSize(1200, 780), QSize(1900, 1000)}) {
        FOkno->resize(rozmiar);
        for (const int nr : {int(K::Kinety), int(K::Trzony)}) {
            z->setCurrentIndex(nr);
            QCoreApplication::processEvents();
            const TSiatkaObrazkow* g = z->Zakladka(nr)->Siatka();
            const QWidget* panel = z->Zakladka(nr)->ObszarSiatki();
            const int pasek = panel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const int szerokosc = panel->width() - 2 * static_cast<const QFrame*>(panel)->frameWidth() - pasek;
            SCOPED_TRACE(QStringLiteral("%1 px, %2").arg(rozmiar.width()).arg(z->tabText(nr)).toStdString());
            EXPECT_LE(g->width(), szerokosc);
            EXPECT_GT(g->width(), szerokosc - g->Kolumny()) << "cell " << g->Komorka();
        }
    }
    // R600's accessories (bucket, filter, then the in-situ connectors and drop kits), shown and
    // added from by a double click.
    FOkno->ZmianaTypu(stR600);
    z->setCurrentIndex(K::Akcesoria);
    TSiatkaObrazkow* m = z->Zakladka(K::Akcesoria)->Siatka();
    ASSERT_EQ(m->Wiersze(), (z->Zakladka(K::Akcesoria)->Lista()->Count() + m->Kolumny() - 1) / m->Kolumny());
    QTest::mouseDClick(m, Qt::LeftButton, {}, m->ProstokatKomorki(1, 0).center());
    EXPECT_EQ(S().Dodatki()->Count(), 1);
    EXPECT_EQ(S().Dodatki()->Items(0)->Indeks(), z->Zakladka(K::Akcesoria)->Lista()->Items(1)->Indeks());
}

TEST_F(EdytorStudni, APipeDraggedIntoTheStackMendsTheWellAndSavingIsOneProjectStep) {
    Okno(0);
    ASSERT_EQ(D().RodzajEdycji(), reEdycja);
    ASSERT_EQ(Sygnal(), tkOK) << S().Komunikaty()->AsStringHint().toStdString();
    const int r = Pozycja(S().Elementy(), rtRura);
    ASSERT_GE(r, 0);
    const QString indeksRury = S().Elementy()->Items(r)->Indeks();
    Pola()->UstawPoziom(TPolaStudni::TPoziom::Wysokosc, QLocale().toString((S().Hmax() + 500) / 1000.0, 'f', 2));
    EXPECT_EQ(Sygnal(), tkBlad);
    EXPECT_TRUE(D().CzyZmieniono());
    const QStringList przed = Indeksy(S().Elementy());
    const int n = przed.size();

    TZakladkaKatalogu* trzony = Zakladki()->Zakladka(K::Trzony);
    int poz = -1;
    for (int i = 0; i < trzony->Lista()->Count(); ++i)
        if (trzony->Lista()->Items(i)->Indeks() == indeksRury) poz = i;
    ASSERT_GE(poz, 0);
    // Below the last row: appended under the base, which is then out of order.
    Upusc(K::Trzony, poz, n);
    ASSERT_EQ(S().Elementy()->Count(), n + 1);
    EXPECT_EQ(S().Elementy()->Items(n)->Indeks(), indeksRury);
    EXPECT_TRUE(Rodzaje(S()).contains(tkZleRelacje));
    EXPECT_FALSE(Elementy()->CzerwoneLinie().isEmpty());
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), przed);

    // Onto the pipe's row, with a coupler under it: the well is right again.
    const int zlaczka = Pozycja(trzony, rtZlaczka);
    ASSERT_GE(zlaczka, 0);
    Upusc(K::Trzony, poz, r);
    EXPECT_EQ(Elementy()->currentIndex().row(), r);
    Upusc(K::Trzony, zlaczka, r + 1);
    QStringList oczekiwane = przed;
    oczekiwane.insert(r, indeksRury);
    oczekiwane.insert(r + 1, trzony->Lista()->Items(zlaczka)->Indeks());
    EXPECT_EQ(Indeksy(S().Elementy()), oczekiwane);
    EXPECT_EQ(Sygnal(), tkOK) << S().Komunikaty()->AsStringHint().toStdString();

    const double cenaPrzed = FProjekt->Studnia(0)->DajCene();
    const int krokiPrzed = FProjekt->Historia().LiczbaKrokow();
    FOkno->Akcje().actZapiszStudnie->trigger();
    EXPECT_FALSE(D().CzyZmieniono());
    EXPECT_EQ(Indeksy(FProjekt->Studnia(0)->Elementy()), oczekiwane);
    EXPECT_EQ(FProjekt->Studnia(0)->HStudni(), S().HStudni());
    EXPECT_GT(FProjekt->Studnia(0)->DajCene(), cenaPrzed);
    EXPECT_EQ(FProjekt->Historia().LiczbaKrokow(), krokiPrzed + 1);
    ASSERT_TRUE(FProjekt->Cofnij());
    EXPECT_EQ(Indeksy(FProjekt->Studnia(0)->Elementy()), przed);
}

// The designer's custom order: chosen on the channel tab it takes the old base's place (one undo
// step), a double click on its row opens its window again, the change is one undo step, and saving
// brings it into the project.
TEST_F(EdytorStudni, ACustomOrderIsAddedOpenedAgainByDoubleClickChangedAndSaved) {
    TKatalogFormularza k;
    k.Katalog = FDane.get();
    k.NaglowkiKolumn = FGlobalne->NaglowkiKolumn;
    k.NaglowkiWierszy = FGlobalne->NaglowkiWierszy;
    k.FolderObrazkow = FolderObrazkow();
    k.Interakcja = &FOdp;
    Okno(1);  // S2, R600
    QList<TRodzajEdycji> otwarcia;
    QStringList pokazaneDlugosci;
    QStringList wpisywane{QStringLiteral("2,00"), QStringLiteral("3,10")};
    TFormularzForm::Wykonanie = [&](TFormularzForm& f) {
        otwarcia << f.RodzajEdycji();
        auto* dlugosc = f.findChild<QLineEdit*>(QStringLiteral("Dlugosc"));
        pokazaneDlugosci << dlugosc->text();
        dlugosc->setFocus();
        dlugosc->setText(wpisywane.takeFirst());
        f.Akcje().actOK->trigger();
        return f.result();
    };
    FOkno->Formularz = [&k, this](TElement& e, bool nowy) { return TFormularzForm::Wykonaj(e, nowy ? reNowa : reEdycja, k, FOkno); };

    const TElemList* kinety = Zakladki()->Zakladka(K::Kinety)->Lista();
    int poz = -1;
    for (int i = 0; i < kinety->Count(); ++i)
        if (kinety->Items(i)->TypFormularza() == tfRury) poz = i;
    ASSERT_GE(poz, 0);
    const int n = S().Elementy()->Count();
    const int kineta = n - 1;
    const QString staraKineta = S().Elementy()->Items(kineta)->Indeks();
    const QString staraNazwa = S().Elementy()->Items(kineta)->Nazwa();
    ASSERT_EQ(S().Elementy()->Items(kineta)->TypElementu(), elKineta);

    // Yes: the new base in the old one's place, one undo step brings the old one back.
    FOdp.DodajOdpowiedz(true);
    Dwuklik(K::Kinety, poz);
    ASSERT_FALSE(FOdp.Wpisy.empty());
    EXPECT_EQ(FOdp.Wpisy.back().Tekst, QStringLiteral("Zastąpić kinetę \"%1\" kinetą \"%2\"?")
                                           .arg(staraNazwa, kinety->Items(poz)->Nazwa()));
    ASSERT_EQ(S().Elementy()->Count(), n);
    const TElement* zamowienie = S().Elementy()->Items(kineta);
    ASSERT_TRUE(zamowienie->CzyFormularz());
    EXPECT_EQ(zamowienie->ParamNaZamowienie.H, 2000);
    EXPECT_EQ(S().Elementy()->Count(TTypyElementow{elKineta}), 1);
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(S().Elementy()->Items(kineta)->Indeks(), staraKineta);
    EXPECT_FALSE(D().MoznaCofnac());
    // No: added beside it, as the catalogue tabs always did.
    wpisywane = {QStringLiteral("2,00"), QStringLiteral("3,10")};
    FOdp.DodajOdpowiedz(false);
    Dwuklik(K::Kinety, poz);
    EXPECT_EQ(S().Elementy()->Count(TTypyElementow{elKineta}), 2);
    FOkno->Akcje().actCofnij->trigger();
    FOdp.DodajOdpowiedz(true);
    wpisywane = {QStringLiteral("2,00"), QStringLiteral("3,10")};
    Dwuklik(K::Kinety, poz);
    ASSERT_TRUE(S().Elementy()->Items(kineta)->CzyFormularz());

    // A double click on its row: the window in edit mode shows what was entered.
    TSiatkaElementow* g = Elementy();
    const QModelIndex wiersz = g->model()->index(kineta, 2);
    g->setCurrentIndex(g->model()->index(0, 2));
    EXPECT_FALSE(FOkno->Akcje().actEdytujFormularz->isEnabled());
    g->setCurrentIndex(wiersz);
    EXPECT_TRUE(FOkno->Akcje().actEdytujFormularz->isEnabled());
    EXPECT_TRUE(g->actions().contains(FOkno->Akcje().actEdytujFormularz));
    const QPoint p = g->visualRect(wiersz).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    ASSERT_EQ(otwarcia.size(), 4);
    EXPECT_EQ(otwarcia.back(), reEdycja);
    EXPECT_EQ(pokazaneDlugosci.back(), QStringLiteral("2,00 m"));
    EXPECT_EQ(S().Elementy()->Items(kineta)->ParamNaZamowienie.H, 3100);
    // The change is one undo step of the editor.
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(S().Elementy()->Items(kineta)->ParamNaZamowienie.H, 2000);
    wpisywane = {QStringLiteral("3,10")};
    FOkno->Akcje().actEdytujFormularz->trigger();
    ASSERT_EQ(S().Elementy()->Items(kineta)->ParamNaZamowienie.H, 3100);

    FOkno->Akcje().actZapiszStudnie->trigger();
    const TElement* wProjekcie = FProjekt->Studnia(1)->Elementy()->Items(kineta);
    ASSERT_TRUE(wProjekcie->CzyFormularz());
    EXPECT_EQ(wProjekcie->ParamNaZamowienie.H, 3100);
    ASSERT_NE(wProjekcie->KinetaNaZamowienie(), nullptr);
}

// "Przebuduj studzienkę do wysokości": the generator's set for the copy's own levels, type and
// class, one undo step; a height the generator refuses leaves the copy with its message.
TEST_F(EdytorStudni, RebuildingFollowsTheLevelsAsOneStepOrRefusesWithTheGeneratorsMessage) {
    Okno(0);
    Pola()->UstawPoziom(TPolaStudni::TPoziom::Wysokosc, QStringLiteral("5,00"));
    ASSERT_EQ(Sygnal(), tkBlad);
    const QStringList przed = Indeksy(S().Elementy());
    FOdp.DodajOdpowiedz(true);
    FOkno->Akcje().actPrzebuduj->trigger();
    EXPECT_EQ(FOdp.Wpisy.back().Tekst.left(32), QStringLiteral("Przebudować studzienkę S1 do wys"));
    EXPECT_EQ(Indeksy(S().Elementy()), Indeksy(TDokumentProjektu::GenerujStudniePredef(Parametry("S1", stR1000NG, 5.0))->Elementy()));
    EXPECT_EQ(Sygnal(), tkOK) << S().Komunikaty()->AsStringHint().toStdString();
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), przed);

    Pola()->UstawPoziom(TPolaStudni::TPoziom::Wysokosc, QStringLiteral("0,20"));
    const QStringList niski = Indeksy(S().Elementy());
    FOdp.Wpisy.clear();
    FOdp.DodajOdpowiedz(true);
    FOkno->Akcje().actPrzebuduj->trigger();
    ASSERT_EQ(FOdp.Wpisy.size(), 2u);
    EXPECT_EQ(FOdp.Wpisy[1].Tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(FOdp.Wpisy[1].Tekst, EStudzienkaZaNiska().Message());
    EXPECT_EQ(Indeksy(S().Elementy()), niski);
}

// A network junction in the editor: the "Połączenia" panel lists each pipe with what takes it and
// follows the commands; a typed bottom level moves the outlet in the network, said in the status
// bar. A well of no network has no such panel.
TEST_F(EdytorStudni, TheConnectionsPanelListsThePipesAndFollowsTheCommands) {
    using namespace SiecLandXml;
    const TWynikSieci w = TStudnieZSieci().Generuj(
        TImportSieci::Czytaj(Wezel("1000", {{"O", 'N', "200", "PVC", "99.90", true}, {"U", 'S', "200", "PVC", "99.95"}, {"L", 'W', "160", "PVC", "100.00"}})),
        TRegulySieci::Domyslne());
    ASSERT_EQ(w.Studnie.front().Struktura, QStringLiteral("J"));
    const int j = FProjekt->DodajStudnie(*w.Studnie.front().Studnia);

    Okno(0);
    EXPECT_FALSE(PanelPolaczen()->isVisibleTo(FOkno)) << "S1 is no network well";
    const int wysokosc = FOkno->minimumSizeHint().height();
    FOkno->Przejdz(j);
    ASSERT_EQ(S().Nazwa(), QStringLiteral("J"));
    EXPECT_TRUE(PanelPolaczen()->isVisibleTo(FOkno));
    EXPECT_EQ(FOkno->minimumSizeHint().height(), wysokosc) << "the pipes stand beside the messages, not below them";
    QTableWidget* p = Tabela("Polaczenia");
    const auto wiersze = [p] {
        QStringList l;
        for (int r = 0; r < p->rowCount(); ++r) l << p->item(r, 0)->text() + QStringLiteral(" | ") + p->item(r, 1)->text();
        return l;
    };
    ASSERT_EQ(p->rowCount(), 3) << wiersze().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p->item(0, 0)->text().startsWith(QStringLiteral("odpływ „O” DN200 PVC"))) << wiersze().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p->item(1, 0)->text().startsWith(QStringLiteral("dopływ „U” DN200 PVC 0°")));
    EXPECT_EQ(p->item(2, 0)->text(), QStringLiteral("dopływ „L” DN160 PVC 90°"));
    const QString wkladka = S().Dodatki()->Items(0)->Nazwa();
    EXPECT_EQ(p->item(2, 1)->text(), wkladka);

    // The connector deleted: the inlet has nothing, at once; undo brings it back.
    FOkno->Akcje().actKasujDodatek->trigger();
    EXPECT_EQ(p->item(2, 1)->text(), QStringLiteral("brak połączenia")) << wiersze().join(QLatin1Char('\n')).toStdString();
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(p->item(2, 1)->text(), wkladka);

    Pola()->UstawPoziom(TPolaStudni::TPoziom::RzDna, QStringLiteral("99,80"));
    EXPECT_EQ(PasekStanu()->currentMessage(), QStringLiteral("Rzędna dna odpływu „O” w sieci przesunięta z 99,90 m na 99,80 m"));
    EXPECT_TRUE(PasekStanu()->isVisibleTo(FOkno));
    // The same level again runs nothing and says nothing.
    Pola()->UstawPoziom(TPolaStudni::TPoziom::RzDna, QStringLiteral("99,80"));
    EXPECT_TRUE(PasekStanu()->currentMessage().isEmpty());
    EXPECT_FALSE(PasekStanu()->isVisibleTo(FOkno)) << "an empty status bar takes no height";
}

// The popups' "Kopiuj" and Ctrl+C: the current cell's own text, not the row, from either grid.
TEST_F(EdytorStudni, CopyPutsTheCurrentCellsOwnTextOnTheClipboard) {
    Okno(0);
    Dwuklik(K::Akcesoria, 0);
    TSiatkaElementow* g = Elementy();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 4));  // "H min"
    FOkno->Akcje().actKopiujElement->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QLocale().toString(qlonglong(std::llround(S().Elementy()->Items(0)->DajHMin()))));
    g->setCurrentIndex(g->model()->index(0, 2));
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), S().Elementy()->Items(0)->NazwaRozszerzona());
    QTableView* d = Dodatki();
    d->setFocus();
    d->setCurrentIndex(d->model()->index(0, 3));  // "SAP"
    QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), S().Dodatki()->Items(0)->SAP());
}

// The navigation list shows every kind of message of each well, as the wells grid does, and the
// editor opened from the project window bears the well's name at once.
TEST_F(EdytorStudni, NavigationShowsEveryMessageKindAndTheCaptionIsTheWellsName) {
    FProjekt->UstawWysokoscStudni(2, 9.0);
    Okno(0);
    int najwiecej = 0;
    for (int i = 0; i < FProjekt->LiczbaStudni(); ++i) {
        const TTypyKomunikatow sygnaly = FProjekt->Studnia(i)->Komunikaty()->DajSygnaly();
        QVariantList oczekiwane;
        for (int t = 0; t < TOpisTypu<TTypKomunikatu>::Liczba; ++t)
            if (sygnaly.Zawiera(static_cast<TTypKomunikatu>(t))) oczekiwane << TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(t));
        EXPECT_EQ(Tabela("Nawigacja")->item(i, 0)->data(Qt::UserRole + 1).toList(), oczekiwane) << i;
        najwiecej = std::max(najwiecej, int(oczekiwane.size()));
    }
    EXPECT_GE(najwiecej, 2);
    EXPECT_GE(Tabela("Nawigacja")->columnWidth(0), najwiecej * 16);
    delete FOkno.data();

    QWidget gospodarz;
    TKomendyProgramu komendy(*FIkony, &gospodarz);
    TSrodowiskoProjektu s;
    s.Interakcja = &FOdp;
    s.Zmienne = FZmienne.get();
    s.Ikony = FIkony.get();
    s.Edytor = Srodowisko();
    TProjektForm projekt(std::move(FProjekt), s, komendy);
    projekt.setWindowTitle(QStringLiteral("Projekt testowy"));
    projekt.UstawBiezacaStudnie(1);
    projekt.EdytujStudnie();
    ASSERT_TRUE(projekt.Edytor());
    EXPECT_EQ(projekt.Edytor()->windowTitle(), QStringLiteral("S2"));
    delete projekt.Edytor();
    FProjekt = std::make_unique<TDokumentProjektu>();
}

// Drops: onto a row or just under the last one; further down the grid takes nothing.
TEST_F(EdytorStudni, ADropBelowTheLastRowIsRefused) {
    Okno(0);
    FOkno->resize(1400, 1200);
    QCoreApplication::processEvents();
    TSiatkaElementow* g = Elementy();
    const int n = S().Elementy()->Count();
    const int dol = g->rowViewportPosition(n - 1) + g->rowHeight(n - 1);
    ASSERT_LT(dol + 40, g->viewport()->height());
    const int rura = Pozycja(Zakladki()->Zakladka(K::Trzony), rtRura);
    std::unique_ptr<QMimeData> m(Zakladki()->Mime(K::Trzony, rura));
    EXPECT_FALSE(g->Upusc(m.get(), QPoint(40, dol + 30)));
    EXPECT_EQ(S().Elementy()->Count(), n);
    EXPECT_TRUE(g->Upusc(m.get(), QPoint(40, dol + 4)));
    EXPECT_EQ(S().Elementy()->Count(), n + 1);
}

TEST_F(EdytorStudni, MovingUpAndDownFollowsTheGridOrderAndUndoes) {
    Okno(0);
    const QStringList przed = Indeksy(S().Elementy());
    const int n = przed.size();
    ASSERT_GE(n, 3);
    TSiatkaElementow* g = Elementy();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 2));
    QTest::keyClick(g, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Indeksy(S().Elementy()), przed) << "Alt+Up on the first element";
    g->setCurrentIndex(g->model()->index(n - 1, 2));
    QTest::keyClick(g, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Indeksy(S().Elementy()), przed) << "Alt+Down on the last element";
    EXPECT_FALSE(D().MoznaCofnac());

    // The base moved up out of the bottom: out of order.
    g->setCurrentIndex(g->model()->index(n - 1, 2));
    ASSERT_TRUE(FOkno->Akcje().actPrzesunWGore->isEnabled());
    FOkno->Akcje().actPrzesunWGore->trigger();
    QStringList oczekiwane = przed;
    oczekiwane.swapItemsAt(n - 2, n - 1);
    EXPECT_EQ(Indeksy(S().Elementy()), oczekiwane);
    EXPECT_EQ(g->currentIndex().row(), n - 2);
    EXPECT_TRUE(Rodzaje(S()).contains(tkZleRelacje));
    EXPECT_FALSE(g->CzerwoneLinie().isEmpty());

    // Sorted by name: no moves, no lines; the well's order comes back from the popup.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(g->horizontalHeader()->sectionViewportPosition(2) + 10, 5));
    EXPECT_FALSE(FOkno->Akcje().actPrzesunWGore->isEnabled());
    EXPECT_FALSE(FOkno->Akcje().actPrzesunWDol->isEnabled());
    EXPECT_TRUE(g->CzerwoneLinie().isEmpty());
    FOkno->Akcje().actElementyWgKolejnosci->trigger();
    EXPECT_TRUE(FOkno->Akcje().actPrzesunWGore->isEnabled());
    EXPECT_EQ(Indeksy(S().Elementy()), przed) << "sorted back by the relations";
    EXPECT_FALSE(Rodzaje(S()).contains(tkZleRelacje));

    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), oczekiwane);
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), przed);
    EXPECT_FALSE(FOkno->Akcje().actCofnij->isEnabled());

    // One undo too many is one redo away; a new change ends the redo.
    ASSERT_TRUE(FOkno->Akcje().actPonow->isEnabled());
    EXPECT_TRUE(FOkno->MenuEdytuj()->actions().contains(FOkno->Akcje().actPonow));
    EXPECT_EQ(FOkno->Akcje().actPonow->shortcuts().size(), 2);
    FOkno->Akcje().actPonow->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), oczekiwane);
    EXPECT_TRUE(FOkno->Akcje().actPonow->isEnabled());
    FOkno->Akcje().actPonow->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), przed);
    EXPECT_FALSE(FOkno->Akcje().actPonow->isEnabled());
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_EQ(Indeksy(S().Elementy()), oczekiwane);
    g->setCurrentIndex(g->model()->index(0, 2));
    FOkno->Akcje().actPrzesunWDol->trigger();
    EXPECT_FALSE(FOkno->Akcje().actPonow->isEnabled());
}

TEST_F(EdytorStudni, TypeAndClassChangesAskOnlyWhenElementsGoAndRefillTheTabs) {
    Okno(-1, QStringLiteral("S9"));
    TZakladkiKatalogu* z = Zakladki();
    FOkno->ZmianaTypu(stJ400);
    EXPECT_TRUE(FOdp.Wpisy.empty()) << "an empty well changes type without a question";
    EXPECT_EQ(S().TypStudni(), stJ400);
    EXPECT_EQ(z->tabText(K::Kinety), QStringLiteral("Kinety"));
    EXPECT_EQ(z->tabText(K::KinetyNK), QStringLiteral("Kinety QT"));
    EXPECT_TRUE(z->isTabVisible(K::KinetyNK));
    EXPECT_FALSE(z->isTabVisible(K::Kinety1g));
    EXPECT_EQ(z->Zakladka(K::Trzony)->Lista(), FGlobalne->Lista(stJ400, kzA15, tbT));
    EXPECT_EQ(FOkno->Akcje().actTyp->text(), QStringLiteral("J400"));
    FOkno->ZmianaTypu(stJ315);
    EXPECT_EQ(z->tabText(K::Kinety), QStringLiteral("Kinety"));
    EXPECT_FALSE(z->isTabVisible(K::KinetyNK));
    FOkno->ZmianaTypu(stR1000NG);
    EXPECT_EQ(z->tabText(K::Kinety), QStringLiteral("Kinety SW"));
    EXPECT_EQ(z->Zakladka(K::Kinety)->Lista(), FGlobalne->Lista(stR1000NG, kzA15, tbKSW));

    // A channel and a shaft but no closure: the class changes without a question.
    Dwuklik(K::Kinety, 0);
    Dwuklik(K::Trzony, Pozycja(z->Zakladka(K::Trzony), rtRura));
    Dwuklik(K::Akcesoria, 0);
    FOkno->ZmianaKlasy(kzD400);
    EXPECT_TRUE(FOdp.Wpisy.empty());
    EXPECT_EQ(S().KlasaZwienczenia(), kzD400);
    EXPECT_EQ(z->Zakladka(K::Zwienczenia)->Lista(), FGlobalne->Lista(stR1000NG, kzD400, tbZ));
    Dwuklik(K::Zwienczenia, 0);
    const QString komunikaty = S().Komunikaty()->AsStringHint();

    struct Przypadek {
        bool Tak;
        int Elementy, Dodatki;
    };
    // No leaves everything; Yes on the class removes the closure parts only.
    FOdp.DodajOdpowiedz(false);
    FOkno->ZmianaKlasy(kzB125);
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    EXPECT_EQ(FOdp.Wpisy[0].Tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(S().KlasaZwienczenia(), kzD400);
    EXPECT_EQ(FOkno->Akcje().actKlasa->text(), QStringLiteral("D400"));
    EXPECT_EQ(S().Elementy()->Count(), 3);
    FOdp.DodajOdpowiedz(true);
    FOkno->ZmianaKlasy(kzB125);
    EXPECT_EQ(S().Elementy()->Count(), 2);
    EXPECT_EQ(S().Elementy()->Count(TTypyElementow{elZwienczenie}), 0);
    EXPECT_NE(S().Komunikaty()->AsStringHint(), komunikaty);
    // Yes on the type removes the accessories too.
    FOdp.DodajOdpowiedz(true);
    FOkno->ZmianaTypu(stR600);
    ASSERT_EQ(FOdp.Wpisy.size(), 3u);
    EXPECT_EQ(FOdp.Wpisy[2].Tekst,
              QStringLiteral("Zmiana typu studzienki spowoduje usunięcie wszystkich elementów. Czy chcesz zmienić typ studzienki?"));
    EXPECT_EQ(S().CountElementyIDodatki(), 0);
    EXPECT_EQ(Zakladki()->currentIndex(), 0);
}

TEST_F(EdytorStudni, LevelsHeightAndCopyCountAreReadAsTyped) {
    Okno(0);
    const double teren = S().RzTerenuM();
    // Unreadable text and an unchanged value only restore the display.
    for (const QString& t : {QStringLiteral("abc"), QLocale().toString(teren, 'f', 2) + QStringLiteral(" m")}) {
        Pola()->UstawPoziom(TPolaStudni::TPoziom::RzTerenu, t);
        EXPECT_EQ(S().RzTerenuM(), teren) << t.toStdString();
        EXPECT_FALSE(D().MoznaCofnac()) << t.toStdString();
    }
    auto* wysokosc = FOkno->findChild<QLineEdit*>(QStringLiteral("Wysokosc"));
    ASSERT_TRUE(wysokosc);
    EXPECT_EQ(wysokosc->text(), QLocale().toString(S().HStudniM(), 'f', 2) + QStringLiteral(" m"));
    Pola()->UstawPoziom(TPolaStudni::TPoziom::Wysokosc, QStringLiteral("3,10"));
    EXPECT_EQ(S().HStudni(), 3100);
    EXPECT_EQ(wysokosc->text(), QStringLiteral("3,10 m"));
    EXPECT_TRUE(FOdp.Wpisy.empty()) << "a valid height shows no warning";
    const QStringList g = PanelStudni()->Granice();
    const TTypyElementow stos{elKineta, elZwienczenie, elTrzon};
    EXPECT_EQ(g[0], QLocale().toString(qRound64(S().Elementy()->Hmin(stos))));
    EXPECT_EQ(g[2], QLocale().toString(qRound64(S().Elementy()->Hmin(stos) - 3100)));

    auto* sztuki = FOkno->findChild<QSpinBox*>(QStringLiteral("LiczbaSztuk"));
    ASSERT_TRUE(sztuki);
    const struct {
        int Wpisane, Zapisane;
    } przypadki[] = {{0, 1}, {-3, 1}, {50, 20}, {7, 7}};
    for (const auto& p : przypadki) {
        sztuki->setValue(p.Wpisane);
        Q_EMIT sztuki->editingFinished();
        EXPECT_EQ(S().LiczbaSztuk(), p.Zapisane) << p.Wpisane;
        EXPECT_EQ(sztuki->value(), p.Zapisane) << p.Wpisane;
    }
}

// Leaving a changed well through the navigation: the user switch and the answer decide whether it
// is saved first.
TEST_F(EdytorStudni, NavigationSavesAChangedWellAsTheSwitchAndTheAnswerSay) {
    struct Przypadek {
        const char* Opis;
        bool Pytaj, Odpowiedz, Zapisano;
        size_t Pytania;
    };
    const Przypadek przypadki[] = {
        {"switch off: saved without a question", false, false, true, 0},
        {"asked, Yes", true, true, true, 1},
        {"asked, No", true, false, false, 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        FOdp.Wpisy.clear();
        FZmienne->Komunikaty.PytZapStudDoProj = p.Pytaj;
        Okno(1);
        EXPECT_EQ(Tabela("Nawigacja")->currentRow(), 1);
        EXPECT_TRUE(FOkno->Akcje().actPoprzednia->isEnabled());
        EXPECT_TRUE(FOkno->Akcje().actNastepna->isEnabled());
        const int sztuki = FProjekt->Studnia(1)->LiczbaSztuk();
        D().UstawLiczbeSztuk(sztuki + 1);
        if (p.Pytaj) FOdp.DodajOdpowiedz(p.Odpowiedz);
        FOkno->Akcje().actNastepna->trigger();
        EXPECT_EQ(FOdp.Wpisy.size(), p.Pytania);
        if (p.Pytania) {
            EXPECT_EQ(FOdp.Wpisy[0].Tekst, QStringLiteral("Zapisać studzienkę S2 do projektu?"));
        }
        EXPECT_EQ(FProjekt->Studnia(1)->LiczbaSztuk(), p.Zapisano ? sztuki + 1 : sztuki);
        // Now on the last well.
        EXPECT_EQ(D().NawIndeks(), 2);
        EXPECT_EQ(S().Nazwa(), QStringLiteral("S3"));
        EXPECT_EQ(Tabela("Nawigacja")->currentRow(), 2);
        EXPECT_FALSE(FOkno->Akcje().actNastepna->isEnabled());
        FProjekt->UstawIloscStudni(1, sztuki);
        delete FOkno.data();
    }
    // A click in the list moves too.
    Okno(2);
    Tabela("Nawigacja")->setCurrentCell(0, 1);
    EXPECT_EQ(S().Nazwa(), QStringLiteral("S1"));
    EXPECT_FALSE(FOkno->Akcje().actPoprzednia->isEnabled());
}

TEST_F(EdytorStudni, ClosingSavesUnlessClosedWithoutSavingAndTellsTheProjectWindow) {
    const int sztuki = FProjekt->Studnia(0)->LiczbaSztuk();
    Okno(0);
    D().UstawLiczbeSztuk(sztuki + 2);
    FOkno->Akcje().actZamknijBezZapisu->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FOkno.isNull());
    EXPECT_EQ(FProjekt->Studnia(0)->LiczbaSztuk(), sztuki);

    Okno(0);
    std::vector<int> zamkniete;
    QObject::connect(FOkno.data(), &TStudniaForm::Zamknieta, [&](TStudniaForm*, int i) { zamkniete.push_back(i); });
    D().UstawLiczbeSztuk(sztuki + 2);
    FOkno->close();
    EXPECT_EQ(FProjekt->Studnia(0)->LiczbaSztuk(), sztuki + 2) << "switch off: saved without a question";
    EXPECT_EQ(zamkniete, std::vector<int>{0});

    // A new well saved on closing joins the project.
    const int n = FProjekt->LiczbaStudni();
    Okno(-1, QStringLiteral("S4"));
    Dwuklik(K::Kinety, 0);
    FOkno->Akcje().actZapiszIZamknij->trigger();
    EXPECT_EQ(FProjekt->LiczbaStudni(), n + 1);
    EXPECT_EQ(FProjekt->Studnia(n)->Nazwa(), QStringLiteral("S4"));
}

TEST_F(EdytorStudni, OnlyACleanWellInOrderBecomesATemplateThatQuickAddThenBuilds) {
    Okno(0);
    ASSERT_EQ(Sygnal(), tkOK);
    // Out of order (the base moved up): refused, nothing asked.
    D().PrzesunWGore(S().Elementy()->Count() - 1);
    FOkno->Akcje().actZapiszJakoWzorzec->trigger();
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    EXPECT_EQ(FOdp.Wpisy[0].Tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(FOdp.Wpisy[0].Tekst,
              QStringLiteral("Studzienka musi mieć poprawną kolejność elementów, żeby można ją było zapisać jako predefiniowaną"));
    FOkno->Akcje().actCofnij->trigger();
    // A warning refuses too (a second base, added beside the first when the replacing is declined).
    Upusc(K::Kinety, 0, S().Elementy()->Count());
    ASSERT_EQ(FOdp.Wpisy.size(), 2u);
    EXPECT_TRUE(FOdp.Wpisy[1].Tekst.startsWith(QStringLiteral("Zastąpić kinetę"))) << FOdp.Wpisy[1].Tekst.toStdString();
    FOdp.Wpisy.pop_back();
    FOkno->Akcje().actZapiszJakoWzorzec->trigger();
    ASSERT_EQ(FOdp.Wpisy.size(), 2u);
    EXPECT_EQ(FOdp.Wpisy[1].Tekst,
              QStringLiteral("Studzienka musi być prawidłowa (bez komunikatów o błędach) żeby można było ją zapisać jako predefiniowaną"));
    FOkno->Akcje().actCofnij->trigger();

    // Clean, with an accessory of our choice (not a ladder: the generator sizes those to the shaft
    // and leaves them out of shallow wells): asked, stored, and the quick-add builds it.
    Dwuklik(K::Akcesoria, Pozycja(Zakladki()->Zakladka(K::Akcesoria), rtWiaderko));
    ASSERT_EQ(Sygnal(), tkOK) << S().Komunikaty()->AsStringHint().toStdString();
    const QString dodatek = S().Dodatki()->Items(S().Dodatki()->Count() - 1)->Indeks();
    FOdp.DodajOdpowiedz(true);
    FOkno->Akcje().actZapiszJakoWzorzec->trigger();
    ASSERT_EQ(FOdp.Wpisy.size(), 3u);
    EXPECT_EQ(FOdp.Wpisy[2].Tekst, QStringLiteral("Zapisać studzienkę S1 jako wzorzec R1000NG, D400?"));
    const int i = FProjekt->DodajStudniePredef(Parametry("S5", stR1000NG, 2.5));
    EXPECT_TRUE(Indeksy(FProjekt->Studnia(i)->Dodatki()).contains(dodatek)) << dodatek.toStdString() << " in " << Indeksy(FProjekt->Studnia(i)->Dodatki()).join(QLatin1Char(' ')).toStdString() << " template " << Indeksy(S().Dodatki()).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Indeksy(FProjekt->Studnia(i)->Elementy()), Indeksy(S().Elementy()));
}

TEST_F(EdytorStudni, AGeneratedWellWithoutAShaftPipeBecomesATemplateTheQuickAddStillBuildsFrom) {
    // S1 (R1000NG D400, 2.50 m): its extension at full length reaches, so without its pipe and
    // the pipe's second seal the well is still sound.
    Okno(0);
    D().KasujElement(Pozycja(S().Elementy(), rtRura));
    D().KasujElement(Pozycja(S().Elementy(), rtUszczelka));
    ASSERT_EQ(S().Elementy()->DajPierwszyElement(TRelTypy{rtRura, rtRuraKiel, rtPierscien}), nullptr);
    ASSERT_EQ(Sygnal(), tkOK) << S().Komunikaty()->AsStringHint().toStdString();
    const QStringList stos = Indeksy(S().Elementy());
    FOdp.DodajOdpowiedz(true);
    FOkno->Akcje().actZapiszJakoWzorzec->trigger();
    ASSERT_FALSE(FOdp.Wpisy.empty());
    EXPECT_NE(FOdp.Wpisy.back().Tytul, QStringLiteral("Błąd"));
    for (const double h : {2.5, 4.0, 7.5}) {
        int i = -1;
        ASSERT_NO_THROW(i = FProjekt->DodajStudniePredef(Parametry("S", stR1000NG, h))) << h;
        for (const QString& indeks : stos) EXPECT_TRUE(Indeksy(FProjekt->Studnia(i)->Elementy()).contains(indeks)) << h;
        if (h > 3) {
            EXPECT_NE(FProjekt->Studnia(i)->Elementy()->DajPierwszyElement(TRelTypy{rtRura}), nullptr) << h;
        }
    }
}

// "Zapisz rysunek DXF": the well as assembled, read back by a CAD library that audits it.
TEST_F(EdytorStudni, TheElevationIsSavedAsADxfDrawing) {
    Okno(0);
    const QString plik = Plik(QStringLiteral("s1.dxf"));
    PanelStudni()->WybierzPlikDXF = [&] { return plik; };
    FOkno->Akcje().actZapiszDXF->trigger();
    const QJsonObject d = CzytajObcym("sprawdz_dxf.py", plik);
    EXPECT_EQ(d.value(QStringLiteral("bledy")).toArray(), QJsonArray());
    EXPECT_EQ(d.value(QStringLiteral("obrysy")).toArray().size(), S().Elementy()->Count());
    QStringList teksty;
    for (const QJsonValue t : d.value(QStringLiteral("teksty")).toArray()) teksty << t[QStringLiteral("tekst")].toString();
    EXPECT_TRUE(teksty.contains(QStringLiteral("H = %1 mm").arg(S().HStudni())));
    for (int i = 0; i < S().Elementy()->Count(); ++i) EXPECT_TRUE(teksty.contains(S().Elementy()->Items(i)->Nazwa())) << i;
}

// A well 2.50 m deep: cast-iron top 150, cone 600, a pipe cut to what is left, base 700.
// A DN1000 well of a manhole top, a misplaced cone, a shaft pipe and a base, its bottom at 100 m.
void ZbudujStos(TStudnia& s, double RzTerenuM) {
    s.UstawTypStudni(stR1000NG);
    s.SetRzTerenuM(RzTerenuM);
    s.SetRzDnaM(100);
    const struct {
        TRelTyp Rel;
        TTypElementu Typ;
        TTypZwienczenia Tz;
        double Hmin, Hmax;
    } stos[] = {{rtWlaz, elZwienczenie, tzWlaz, 150, 150},
                {rtStozek, elZwienczenie, tzStozek, 600, 600},
                {rtRura, elTrzon, tzAdapter, 100, 3000},
                {rtKineta, elKineta, tzAdapter, 700, 700}};
    for (const auto& e : stos) {
        auto* el = new TElement(nullptr);
        el->UstawRelTyp(e.Rel);
        el->UstawTypElementu(e.Typ);
        el->UstawTypZwienczenia(e.Tz);
        el->UstawHmin(e.Hmin);
        el->UstawHmax(e.Hmax);
        el->UstawRelOK(e.Rel != rtStozek);
        s.Elementy()->Add(el);
    }
}

TEST(RzutStudni, ScaleAndDimensionsOfAKnownWell) {
    QLocale::setDefault(QLocale::c());
    TStudnia s(nullptr);
    ZbudujStos(s, 102.5);
    const TRzutStudni r = TRzutStudni::Zbuduj(s);
    ASSERT_EQ(r.Czesci.size(), 4u);
    std::vector<double> h;
    for (const auto& c : r.Czesci) h.push_back(c.Wysokosc());
    EXPECT_EQ(h, (std::vector<double>{150, 600, 1050, 700}));
    EXPECT_EQ(r.H, 2500);
    EXPECT_EQ(r.Stos, 2500);
    EXPECT_EQ(r.Trzon, 1050);
    EXPECT_EQ(r.TrzonGora, 750);
    EXPECT_TRUE(r.Czesci[1].Zle);
    // The cone narrows the DN1000 shaft to the 625 opening; the top stands out over it.
    EXPECT_EQ(r.Czesci[1].SzerDol, 1000);
    EXPECT_EQ(r.Czesci[1].SzerGora, 625);
    EXPECT_EQ(r.Czesci[0].SzerGora, 785);

    // 1000 x 600 pixels: the height decides (532 px for the 2500 mm below the ground, margins aside).
    const TRysunekRzutu rys(r, QSizeF(1000, 600));
    EXPECT_NEAR(rys.Skala(), 532.0 / 2500, 1e-9);
    EXPECT_EQ(rys.MianownikSkali(), 18);
    QStringList napisy;
    for (const TPrymityw& p : rys.Prymitywy())
        if (p.Typ == TPrymityw::Tekst) napisy << p.Napis;
    for (const char* t : {"Rz. terenu 102.50 m", "Rz. dna 100.00 m", "H = 2500 mm", "Trzon 1050 mm", "600 mm", "Skala 1:18"})
        EXPECT_TRUE(napisy.contains(QString::fromUtf8(t))) << t;
    // The misplaced cone is drawn red.
    int czerwone = 0;
    for (const TPrymityw& p : rys.Prymitywy())
        if (p.Typ == TPrymityw::Wielokat && p.Pioro == QColor(0xD3, 0x2F, 0x2F)) ++czerwone;
    EXPECT_EQ(czerwone, 1);

    QTemporaryDir tmp;
    ASSERT_TRUE(rys.ZapiszSvg(tmp.filePath(QStringLiteral("s.svg"))));
    QFile svg(tmp.filePath(QStringLiteral("s.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray tekst = svg.readAll();
    EXPECT_TRUE(tekst.contains("<svg") && tekst.contains("H = 2500 mm"));
    ASSERT_TRUE(rys.ZapiszPdf(tmp.filePath(QStringLiteral("s.pdf"))));
    QFile pdf(tmp.filePath(QStringLiteral("s.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_FALSE(rys.ZapiszSvg(tmp.filePath(QStringLiteral("brak/s.svg"))));
}

// A stack that can not reach the well's height stands on the bottom level with the gap at the
// top: the base's underside is the bottom level, the manhole top is below the ground.
TEST(RzutStudni, AShortStackStandsOnTheBottomWithTheGapAtTheTop) {
    TStudnia s(nullptr);
    ZbudujStos(s, 106);
    const TRzutStudni r = TRzutStudni::Zbuduj(s);
    ASSERT_EQ(r.Czesci.size(), 4u);
    EXPECT_EQ(r.H, 6000);
    EXPECT_EQ(r.Czesci.back().Dol, 6000);
    EXPECT_EQ(r.Czesci.front().Gora, 6000 - (150 + 600 + 3000 + 700));
    EXPECT_EQ(r.Stos, 6000);
    EXPECT_EQ(r.TrzonGora, 6000 - 700 - 3000);
}

// The editor's panel at any size the window gives it: no text of the drawing runs over its edge
// (the well's height dimension stood at a fixed distance and its text ran off on the right).
TEST(RzutStudni, EveryTextStaysInsideTheDrawing) {
    QLocale::setDefault(QLocale::c());
    for (const double teren : {102.0, 112.5}) {
        TStudnia s(nullptr);
        ZbudujStos(s, teren);
        const TRzutStudni r = TRzutStudni::Zbuduj(s);
        for (const QSizeF rozmiar : {QSizeF(300, 260), QSizeF(400, 600), QSizeF(620, 330), QSizeF(900, 420)}) {
            const TRysunekRzutu rys(r, rozmiar);
            const QRectF ramka(QPointF(0, 0), rozmiar);
            QStringList napisy;
            for (const TPrymityw& p : rys.Prymitywy()) {
                if (p.Typ != TPrymityw::Tekst) continue;
                napisy << p.Napis;
                EXPECT_TRUE(ramka.contains(p.Prostokat()))
                    << p.Napis.toStdString() << " in " << rozmiar.width() << "x" << rozmiar.height() << " at "
                    << p.Prostokat().left() << ".." << p.Prostokat().right();
            }
            EXPECT_TRUE(napisy.contains(QStringLiteral("H = %1 mm").arg(r.H)));
        }
    }
}

TEST(WskaznikWysokosci, ScaleFollowsTheWellOrTheElements) {
    const struct {
        const char* Opis;
        int H;
        double hmin, hmax, S;
        bool SkalaStudni;
        double OstatniaPodzialka;
    } przypadki[] = {
        // 2400 <= 3000 x 5/6: by the elements, ticks up to 2.75 m.
        {"2.40 m well, elements up to 3.00 m", 2400, 1500, 3000, 3000, false, 2.75},
        {"3.00 m well, elements up to 2.00 m", 3000, 1200, 2000, 2000, true, 3.5},
    };
    for (const auto& p : przypadki) {
        const TGeometriaWskaznika g = TGeometriaWskaznika::Oblicz(210, p.H, p.H / 1000.0, p.hmin, p.hmax, p.S);
        ASSERT_TRUE(g.Rysuj) << p.Opis;
        EXPECT_EQ(g.SkalaStudni, p.SkalaStudni) << p.Opis;
        ASSERT_FALSE(g.Podzialki.empty()) << p.Opis;
        EXPECT_EQ(g.Podzialki.back().Metry, p.OstatniaPodzialka) << p.Opis;
        EXPECT_EQ(g.Podzialki.front().Y, 205) << p.Opis;
        EXPECT_EQ(g.Podzialki.front().KoniecX, 5) << p.Opis;
        EXPECT_EQ(g.Podzialki[1].KoniecX, 23) << p.Opis;
        EXPECT_EQ(g.Podzialki[2].KoniecX, 17) << p.Opis;
    }
    EXPECT_FALSE(TGeometriaWskaznika::Oblicz(210, 0, 0, 100, 200, 200).Rysuj);
    EXPECT_FALSE(TGeometriaWskaznika::Oblicz(210, 1000, 1, 0, 200, 200).Rysuj);
}

// The uplift panel: a floating R1000NG well in the project's groundwater shows its figures, its own
// water table typed in the panel is one undo step of the editor, and the project's level follows.
TEST_F(EdytorStudni, TheUpliftPanelShowsTheFiguresAndTakesTheWellsOwnWaterTable) {
    FProjekt->UstawRzWodyGruntowej(102);
    const std::optional<TWyporStudni> oczekiwany = TWyporStudni::Oblicz(*FProjekt->Studnia(0), TRegulyWyporu::Domyslne());
    ASSERT_TRUE(oczekiwany);
    ASSERT_FALSE(oczekiwany->Spelniony()) << "S1, an R1000NG well in 2 m of water, floats";
    Okno(0);
    const int wysokosc = FOkno->minimumSizeHint().height();
    QTableWidget* t = Tabela("Wypor");
    QLineEdit* e = RzWody();
    EXPECT_EQ(e->accessibleName(), QStringLiteral("Rz. wody"));
    const auto wartosc = [t](const QString& Nazwa) {
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == Nazwa && t->item(r, 1)) return t->item(r, 1)->text();
        return QStringLiteral("(brak wiersza)");
    };
    const auto kn = [](double v) { return QLocale().toString(v, 'f', 2) + QStringLiteral(" kN"); };
    EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(e->placeholderText(), QStringLiteral("102,00 (projektu)")) << "the project's level, not the well's";
    EXPECT_EQ(t->cellWidget(0, 1), e) << "the water table is the panel's first row";
    EXPECT_EQ(wartosc(QStringLiteral("Wypór W")), kn(oczekiwany->WyporKN));
    EXPECT_EQ(wartosc(QStringLiteral("Ciężar G")), kn(oczekiwany->CiezarKN));
    EXPECT_EQ(wartosc(QStringLiteral("Metoda")), QStringLiteral("EN 1997-1, UPL"));
    EXPECT_EQ(wartosc(QStringLiteral("Brak balastu")), kn(oczekiwany->BalastKN));
    EXPECT_EQ(wartosc(QStringLiteral("Beton na sucho")), kn(oczekiwany->BetonSuchyKN));
    EXPECT_TRUE(wartosc(QStringLiteral("Wskaźnik")).endsWith(QStringLiteral(" - wypływa")));

    // Its own level: 0,5 m of water lifts less; one step of the editor, the project untouched.
    e->setText(QStringLiteral("100,5"));
    Q_EMIT e->editingFinished();
    EXPECT_EQ(S().RzWodyM(), std::optional<double>(100.5));
    EXPECT_FALSE(FProjekt->Studnia(0)->RzWodyM());
    EXPECT_EQ(e->text(), QStringLiteral("100,50"));
    TStudnia pol(nullptr);
    pol.Assign(FProjekt->Studnia(0));
    pol.UstawRzWodyM(100.5);
    EXPECT_EQ(wartosc(QStringLiteral("Wypór W")), kn(TWyporStudni::Oblicz(pol, TRegulyWyporu::Domyslne())->WyporKN));
    // Unreadable: nothing done, and said.
    e->setText(QStringLiteral("nad dnem"));
    Q_EMIT e->editingFinished();
    EXPECT_EQ(S().RzWodyM(), std::optional<double>(100.5));
    EXPECT_EQ(e->text(), QStringLiteral("100,50"));
    EXPECT_FALSE(PasekStanu()->currentMessage().isEmpty());
    ASSERT_TRUE(D().MoznaCofnac());
    FOkno->Akcje().actCofnij->trigger();
    EXPECT_FALSE(S().RzWodyM());
    EXPECT_EQ(wartosc(QStringLiteral("Wypór W")), kn(oczekiwany->WyporKN));

    // The project's level taken away while the editor is open: no water, no figures.
    FProjekt->UstawRzWodyGruntowej(std::nullopt);
    EXPECT_EQ(e->placeholderText(), QStringLiteral("brak"));
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(1, 0)->text(), QStringLiteral("Brak wody gruntowej"));
    PasekStanu()->clearMessage();
    QApplication::processEvents();
    EXPECT_EQ(FOkno->minimumSizeHint().height(), wysokosc) << "the panel stands beside the messages";
}

}  // namespace

// A 1366 x 768 laptop shows the whole editor: its panels shrink, the height fields scroll.
TEST_F(EdytorStudni, FitsASmallLaptopScreen) {
    TStudniaForm& o = Okno(0);
    const QSize min = o.minimumSizeHint();
    EXPECT_LE(min.width(), 1366);
    // Room left for a title bar and a task bar.
    EXPECT_LE(min.height(), 768 - 80);
}
