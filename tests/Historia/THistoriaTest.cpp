#include "../Projekt/ProjektTestowy.h"
#include "ElementUszkodzony.h"

#include "Encje/TUpustyList.h"
#include "Historia/THistoria.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// What the user sees of a project: wells with levels, elements, accessories and their prices,
// discounts and totals.
QString Opis(TProjekt& P) {
    P.PrzeliczZestawienia();
    QStringList w;
    w << P.Nazwa() << P.Uwagi() << QString::number(P.UpustyDzialaja());
    for (int i = 0; i < P.Upusty()->Count(); ++i) w << P.Upusty()->Items(i)->Nazwa() + QLatin1Char('=') + QString::number(P.Upusty()->Items(i)->Upust());
    for (int i = 0; i < P.StudList()->Count(); ++i) {
        const TStudnia* s = P.StudList()->Items(i);
        w << QStringLiteral("%1 %2 %3/%4 x%5").arg(s->Nazwa(), TStudnia::DajTypStudniStr(s->TypStudni())).arg(s->RzTerenuM()).arg(s->RzDnaM()).arg(s->LiczbaSztuk());
        for (const TElemList* l : {s->Elementy(), s->Dodatki()}) {
            QStringList e;
            for (int j = 0; j < l->Count(); ++j)
                e << l->Items(j)->Indeks() + QLatin1Char('x') + QString::number(l->Items(j)->LSztuk()) + QLatin1Char('@') + TKamzarComponent::FormatujCene(l->Items(j)->Cena());
            w << e.join(QLatin1Char(','));
        }
    }
    w << P.CenaStr() << P.CenaBezUpustuStr();
    return w.join(QLatin1Char('|'));
}

class HistoriaTest : public ProjektNaKatalogu {
protected:
    void SetUp() override {
        ProjektNaKatalogu::SetUp();
        THistoria::UstawDomyslne();
    }
    void TearDown() override {
        THistoriaUstawienia::DlugoscKolejki = THistoriaUstawienia::DomyslnaDlugoscKolejki;
        THistoriaUstawienia::BudzetBajtow = THistoriaUstawienia::DomyslnyBudzetBajtow;
        THistoriaUstawienia::Wlaczona = false;
        ProjektNaKatalogu::TearDown();
    }

    // The project window's undo: the returned project replaces the current one and is completed
    // from the catalogue without new prices.
    bool Cofnij(THistoria& H, TOwned<TProjekt>& P) {
        TOwned<TComponent> c = H.Cofnij();
        if (!c) return false;
        auto* nowy = dynamic_cast<TProjekt*>(c.get());
        EXPECT_NE(nowy, nullptr);
        if (!nowy) return false;
        c.release();
        nowy->UpdateOwners();
        P.reset(nowy);
        FDane.CzytajElementyProjektu(P->StudList(), false);
        return true;
    }

    // One change of several steps, recorded as one state (as the documents' commands do).
    template <typename F>
    void Zmiana(THistoria& H, TProjekt& P, F AKroki) {
        H.Zatrzymaj();
        AKroki();
        H.Wznow();
        H.DodajStan(&P);
    }
};

TEST_F(HistoriaTest, ProjektWracaKrokPoKrokuZCenamiIUpustami) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    DodajStudnie(*p, "S1", stR1000NG, 2, {{"KN", 1}, {"RN", 2}, {"DN", 1}});
    TStudnia* s2 = DodajStudnie(*p, "S2", stR600, 3, {{"K6", 1}, {"R6", 1}});
    s2->Elementy()->Items(1)->UstawCenaJednostkowaBezUpustu(650);  // an old price the project keeps
    s2->SetRzTerenuM(101.5);
    s2->SetRzDnaM(99.25);

    THistoria h;
    h.Aktywuj(p.get());
    EXPECT_EQ(h.OstatniaOperacja(), htStart);
    QStringList stany{Opis(*p)};

    Zmiana(h, *p, [&] {
        p->StudList()->Items(0)->SetNazwa(QStringLiteral("Studnia główna"));
        p->StudList()->Items(0)->SetRzDnaM(97.8);
    });
    stany << Opis(*p);
    Zmiana(h, *p, [&] {
        TStudnia* s = p->StudList()->Items(0);
        s->Elementy()->Delete(1);
        s->AddElementAlboDodatek(Element("WN"));
        s->AddElementAlboDodatek(Element("ON", 4));
    });
    stany << Opis(*p);
    Zmiana(h, *p, [&] {
        p->UstawUpustyDzialaja(true);
        p->Upusty()->Items(QStringLiteral("Rury"))->UstawUpust(20);
        p->Upusty()->Items(QStringLiteral("Dodatki"))->UstawUpust(12.5);
    });
    stany << Opis(*p);
    Zmiana(h, *p, [&] {
        p->StudList()->Delete(1);
        p->UstawUwagi(QStringLiteral("Bez S2"));
    });
    stany << Opis(*p);
    ASSERT_EQ(h.LiczbaKrokow(), 5);
    ASSERT_EQ(stany.size(), 5);
    EXPECT_EQ(h.OstatniaOperacja(), htDodanyStan);

    for (int i = stany.size() - 2; i >= 0; --i) {
        ASSERT_TRUE(Cofnij(h, p)) << i;
        EXPECT_EQ(Opis(*p), stany[i]) << i;
        EXPECT_EQ(h.OstatniaOperacja(), htCofanie);
        EXPECT_EQ(h.LiczbaKrokow(), i + 1);
    }
    EXPECT_TRUE(h.Pusta());
    // The opening state again: the old price, the levels and the ladder came back.
    EXPECT_NE(stany[0].indexOf(QStringLiteral("R6x1@650,00")), -1) << stany[0].toStdString();
    EXPECT_NE(stany[0].indexOf(QStringLiteral("S2 R600 101.5/99.25 x3")), -1);
    EXPECT_NE(stany[0].indexOf(QStringLiteral("|DNx1@700,00|")), -1);

    // A project restored by undo is recorded into again, one state per change.
    p->StudList()->Items(1)->SetNazwa(QStringLiteral("S2a"));
    h.DodajStan(p.get());
    EXPECT_EQ(h.LiczbaKrokow(), 2);
    ASSERT_TRUE(Cofnij(h, p));
    EXPECT_EQ(Opis(*p), stany[0]);
}

TEST_F(HistoriaTest, KazdaZmianaModeluToJedenStanAZatrzymanieZostawiaJeden) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    DodajStudnie(*p, "S1", stR1000NG, 1, {{"KN", 1}, {"RN", 1}});
    THistoria h;
    h.Aktywuj(p.get());
    ASSERT_EQ(h.LiczbaKrokow(), 1);

    // Changes deep inside the project, each recorded: one state each.
    p->StudList()->Items(0)->Elementy()->Items(1)->UstawLSztuk(3);
    h.DodajStan(p.get());
    EXPECT_EQ(h.LiczbaKrokow(), 2);
    p->StudList()->Items(0)->SetRzTerenuM(120);
    h.DodajStan(p.get());
    EXPECT_EQ(h.LiczbaKrokow(), 3);

    h.Zatrzymaj();
    EXPECT_FALSE(h.Aktywna());
    DodajStudnie(*p, "S2", stR600, 2, {{"K6", 1}, {"R6", 1}, {"Z6", 1}});
    h.DodajStan(p.get());
    p->SetNazwa(QStringLiteral("Po generacji"));
    h.DodajStan(p.get());
    EXPECT_EQ(h.LiczbaKrokow(), 3);
    EXPECT_EQ(h.Cofnij(), nullptr);  // nothing to undo while stopped
    EXPECT_EQ(h.LiczbaKrokow(), 3);
    h.Wznow();
    h.DodajStan(p.get());
    EXPECT_EQ(h.LiczbaKrokow(), 4);

    // One undo takes the whole stopped change back.
    const TOwned<TComponent> c = h.Cofnij();
    const auto* r = dynamic_cast<const TProjekt*>(c.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->StudList()->Count(), 1);
    EXPECT_EQ(r->Nazwa(), QStringLiteral("Osiedle Zielone"));
    EXPECT_EQ(r->StudList()->Items(0)->RzTerenuM(), 120);
}

TEST_F(HistoriaTest, KolejkaTrzymaNajwyzejDlugoscKolejki) {
    QTemporaryDir tmp;
    TLog log;
    log.Start(tmp.path() + QStringLiteral("/historia.log"));
    THistoriaUstawienia::DlugoscKolejki = 3;
    THistoria h;
    THistoriaUstawienia::DlugoscKolejki = 50;  // later histories only
    EXPECT_EQ(h.DlugoscKolejki, 3);

    TOwned<TProjekt> p(new TProjekt(nullptr));
    p->SetNazwa(QStringLiteral("Stan 0"));
    h.Aktywuj(p.get());
    for (int i = 1; i <= 4; ++i) {
        p->SetNazwa(QStringLiteral("Stan %1").arg(i));
        h.DodajStan(p.get());
    }
    ASSERT_EQ(h.LiczbaKrokow(), 3);
    for (const char* oczekiwany : {"Stan 3", "Stan 2"}) {
        ASSERT_TRUE(Cofnij(h, p));
        EXPECT_EQ(p->Nazwa(), QString::fromLatin1(oczekiwany));
    }
    EXPECT_TRUE(h.Pusta());
    EXPECT_EQ(h.Cofnij(), nullptr);
    EXPECT_EQ(h.LiczbaKrokow(), 1);

    log.Oproznij();
    QFile f(log.Sciezka());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    for (const char* linia : {"  Wyczysc = ", "  DodajStan = ", "       FBin := TMemoryStream.Create = ",
                              "       InOut.SaveZadToStream(FBin) = ", "    THistoria.DodajStan > DlugoscKolejki = 4"})
        EXPECT_NE(tekst.indexOf(QString::fromLatin1(linia)), -1) << linia;
}

TEST_F(HistoriaTest, KolejkaTrzymaNajwyzejBudzetBajtowAleZawszeDwaNajnowszeStany) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    DodajStudnie(*p, "S1", stR1000NG, 2, {{"KN", 1}, {"RN", 2}, {"DN", 1}});
    DodajStudnie(*p, "S2", stR600, 1, {{"K6", 1}, {"R6", 1}});
    p->SetNazwa(QStringLiteral("Stan 0"));
    const long long migawka = TKrok(p.get()).Bajty();
    ASSERT_GT(migawka, 0);
    long long zmiana = 0;
    {
        THistoria h;
        h.Aktywuj(p.get());
        p->SetNazwa(QStringLiteral("Stan 1"));
        h.DodajStan(p.get());
        zmiana = h.Krok(1).Bajty();
    }
    ASSERT_GT(zmiana, 0);

    struct TPrzypadek {
        const char* Opis;
        long long Budzet;
        int Krokow;  // after the opening state and 8 changes
    };
    const TPrzypadek przypadki[] = {
        {"budzet ponad kolejke", 100 * migawka, 9},
        // A renamed project shares its wells with the state before: a rename costs only the
        // project's own fields, and the first state kept holds the wells.
        {"budzet na pierwszy stan i trzy i pol zmiany", migawka + zmiana * 7 / 2, 4},
        {"budzet mniejszy od migawki", migawka / 2, 2},
        {"budzet zerowy", 0, 2},
    };
    for (const TPrzypadek& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        THistoriaUstawienia::BudzetBajtow = c.Budzet;
        THistoria h;
        THistoriaUstawienia::BudzetBajtow = THistoriaUstawienia::DomyslnyBudzetBajtow;  // later histories only
        EXPECT_EQ(h.BudzetBajtow, c.Budzet);
        p->SetNazwa(QStringLiteral("Stan 0"));
        h.Aktywuj(p.get());
        for (int i = 1; i <= 8; ++i) {
            p->SetNazwa(QStringLiteral("Stan %1").arg(i));
            h.DodajStan(p.get());
            long long suma = 0;
            for (int k = 0; k < h.LiczbaKrokow(); ++k) suma += h.Krok(k).Bajty();
            ASSERT_EQ(h.Bajty(), suma) << i;
            if (h.LiczbaKrokow() > 2) {
                EXPECT_LE(h.Bajty(), c.Budzet) << i;
            }
        }
        ASSERT_EQ(h.LiczbaKrokow(), c.Krokow);
        // The newest states are the ones kept, and undo walks them back in order.
        for (int i = 7; i > 8 - c.Krokow; --i) {
            ASSERT_TRUE(Cofnij(h, p));
            EXPECT_EQ(p->Nazwa(), QStringLiteral("Stan %1").arg(i));
        }
        EXPECT_TRUE(h.Pusta());
        EXPECT_EQ(h.Bajty(), h.Krok(0).Bajty());
    }
}

TEST_F(HistoriaTest, WylacznikCzytanyPrzyKazdymWywolaniu) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    THistoriaUstawienia::Wlaczona = false;
    THistoria h;
    h.Aktywuj(p.get());
    p->SetNazwa(QStringLiteral("A"));
    h.DodajStan(p.get());
    EXPECT_FALSE(h.Aktywna());
    EXPECT_EQ(h.LiczbaKrokow(), 0);
    EXPECT_EQ(h.Cofnij(), nullptr);
    EXPECT_EQ(h.OstatniaOperacja(), htStworzenie);

    THistoriaUstawienia::Wlaczona = true;
    h.Aktywuj(p.get());
    p->SetNazwa(QStringLiteral("B"));
    h.DodajStan(p.get());
    ASSERT_EQ(h.LiczbaKrokow(), 2);

    // Switched off in the options window: nothing recorded, nothing undone, nothing lost.
    THistoriaUstawienia::Wlaczona = false;
    p->SetNazwa(QStringLiteral("C"));
    h.DodajStan(p.get());
    h.Zatrzymaj();
    h.Wyczysc();
    EXPECT_EQ(h.Cofnij(), nullptr);
    EXPECT_EQ(h.LiczbaKrokow(), 2);
    EXPECT_TRUE(h.Aktywna());
    EXPECT_EQ(h.OstatniaOperacja(), htDodanyStan);

    THistoriaUstawienia::Wlaczona = true;
    ASSERT_TRUE(Cofnij(h, p));
    EXPECT_EQ(p->Nazwa(), QStringLiteral("A"));
}

TEST_F(HistoriaTest, CofnijPrzyJednymStanieNieZmieniaKolejki) {
    TProjekt p(nullptr);
    THistoria h;
    EXPECT_EQ(h.OstatniaOperacja(), htStworzenie);
    EXPECT_EQ(h.Cofnij(), nullptr);  // not activated
    h.Aktywuj(&p);
    EXPECT_TRUE(h.Pusta());
    EXPECT_EQ(h.Cofnij(), nullptr);
    EXPECT_EQ(h.LiczbaKrokow(), 1);
    EXPECT_EQ(h.OstatniaOperacja(), htCofanie);
    // Restarting begins a fresh queue from the current state.
    h.DodajStan(&p);
    h.Restartuj(&p);
    EXPECT_EQ(h.LiczbaKrokow(), 1);
    EXPECT_EQ(h.OstatniaOperacja(), htStart);
}

TEST_F(HistoriaTest, StudniaIElementWracajaInneKomponentyDajaPustaMigawke) {
    // The well editor's working copy: levels, elements and accessories come back.
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->SetNazwa(QStringLiteral("Kopia"));
    s->AddElementAlboDodatek(Element("KN"));
    s->AddElementAlboDodatek(Element("DN", 2));
    THistoria hs;
    hs.Aktywuj(s.get());
    s->SetRzTerenuM(55.5);
    hs.DodajStan(s.get());
    s->ClearElementyIDodatki();
    hs.DodajStan(s.get());
    ASSERT_GE(hs.LiczbaKrokow(), 3);
    TOwned<TComponent> c;
    while (TOwned<TComponent> n = hs.Cofnij()) c = std::move(n);
    auto* r = dynamic_cast<TStudnia*>(c.get());
    ASSERT_TRUE(r);
    r->UpdateOwners();
    FDane.CzytajElementyStudni(r, false);
    EXPECT_EQ(r->Nazwa(), QStringLiteral("Kopia"));
    EXPECT_NE(r->RzTerenuM(), 55.5);
    ASSERT_EQ(r->Elementy()->Count(), 1);
    ASSERT_EQ(r->Dodatki()->Count(), 1);
    EXPECT_EQ(r->Dodatki()->Items(0)->Indeks(), QStringLiteral("DN"));
    EXPECT_EQ(r->Dodatki()->Items(0)->LSztuk(), 2);
    EXPECT_EQ(r->Dodatki()->Items(0)->Owner(), r->Dodatki());

    // An element of the custom-order window.
    TOwned<TElement> e(Element("KK"));
    THistoria he;
    he.Aktywuj(e.get());
    e->UstawLSztuk(5);
    he.DodajStan(e.get());
    const TOwned<TComponent> re = he.Cofnij();
    ASSERT_TRUE(dynamic_cast<TElement*>(re.get()));
    EXPECT_EQ(static_cast<TElement*>(re.get())->LSztuk(), 1);

    // Anything else gives an empty snapshot; undoing to it gives nothing back.
    TUpust u(nullptr, QStringLiteral("KIN"), QStringLiteral("Kinety"), 5);
    THistoria hu;
    hu.Aktywuj(&u);
    hu.DodajStan(&u);
    ASSERT_EQ(hu.LiczbaKrokow(), 2);
    EXPECT_TRUE(hu.Krok(0).Pusty());
    EXPECT_EQ(hu.Cofnij(), nullptr);
}

TEST_F(HistoriaTest, UszkodzonaMigawkaZglaszaBladINicNieGubi) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    TStudnia* s = DodajStudnie(*p, "S1", stR1000NG, 1, {{"KN", 1}});
    THistoria h;
    h.Aktywuj(p.get());
    auto* zly = new TElementUszkodzony(nullptr);
    FDane.CzytajElement(zly, QStringLiteral("RN"));
    s->AddElementAlboDodatek(zly);
    h.DodajStan(p.get());
    s->SetNazwa(QStringLiteral("S1a"));
    h.DodajStan(p.get());
    ASSERT_EQ(h.LiczbaKrokow(), 3);

    try {
        (void)h.Cofnij();
        FAIL() << "brak błędu";
    } catch (const EReadError& E) {
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Nie można odtworzyć poprzedniego stanu: "))) << E.Message().toStdString();
        EXPECT_NE(E.Message().indexOf(QStringLiteral("SNieznana")), -1);
    }
    // Nothing was dropped: the same state is still there and fails the same way.
    EXPECT_EQ(h.LiczbaKrokow(), 3);
    EXPECT_THROW((void)h.Cofnij(), EReadError);
    EXPECT_EQ(h.LiczbaKrokow(), 3);
}

TEST_F(HistoriaTest, ProjektZwolnionyPoCofnieciuAniHistoriaZwolnionaPrzedProjektemNicNieZapisuja) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    DodajStudnie(*p, "S1", stR1000NG, 1, {{"KN", 1}, {"RN", 1}, {"DN", 1}});
    {
        THistoria h;
        h.Aktywuj(p.get());
        p->SetNazwa(QStringLiteral("Nowa"));
        h.DodajStan(p.get());
        ASSERT_EQ(h.LiczbaKrokow(), 2);
        // The window frees the project it replaces; freeing a project records nothing.
        ASSERT_TRUE(Cofnij(h, p));
        EXPECT_EQ(h.LiczbaKrokow(), 1);
        TOwned<TProjekt> drugi(new TProjekt(nullptr));
        DodajStudnie(*drugi, "S9", stR600, 1, {{"K6", 1}});
        drugi.reset();
        EXPECT_EQ(h.LiczbaKrokow(), 1);
    }
    // The history closed before its project: later changes of the project are no concern of it.
    p->SetNazwa(QStringLiteral("Po zamknięciu"));
    p.reset();
}

// A project's first state with its wells' snapshots left to be taken: recording any later state
// streams them first, the queue then counts them as an eager first state would, and undo gives the
// project back. A well changed before its snapshot was taken is not given back wrong: its undo fails.
TEST_F(HistoriaTest, OdlozoneMigawkiPierwszegoStanuDochodzaPrzedKolejnymStanem) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    DodajStudnie(*p, "S1", stR1000NG, 2, {{"KN", 1}, {"RN", 2}, {"DN", 1}});
    DodajStudnie(*p, "S2", stR600, 1, {{"K6", 1}, {"R6", 1}});
    DodajStudnie(*p, "S3", stR600, 3, {{"K6", 1}});
    const QString otwarty = Opis(*p);
    const long long calosc = TKrok(p.get()).Bajty();
    {
        THistoria h;
        h.Aktywuj(h.Migawki().Odloz(*p));
        EXPECT_EQ(h.Migawki().Odlozone(), 3);
        EXPECT_FALSE(h.Migawki().Dokoncz(1));
        EXPECT_EQ(h.Migawki().Odlozone(), 2);
        // As a document's command: the state before, for its rollback, then the change.
        (void)h.Migawki().Zrob(*p);
        EXPECT_EQ(h.Migawki().Odlozone(), 0);
        Zmiana(h, *p, [&] { p->StudList()->Items(1)->SetRzTerenuM(104.25); });
        ASSERT_EQ(h.LiczbaKrokow(), 2);
        EXPECT_EQ(h.Krok(0).Bajty(), calosc);
        EXPECT_EQ(h.Bajty(), h.Krok(0).Bajty() + h.Krok(1).Bajty());
        ASSERT_TRUE(Cofnij(h, p));
        EXPECT_EQ(Opis(*p), otwarty);
    }

    THistoria h;
    h.Aktywuj(h.Migawki().Odloz(*p));
    p->StudList()->Items(2)->SetLiczbaSztuk(7);  // not through a recorded change
    h.DodajStan(p.get());
    ASSERT_EQ(h.LiczbaKrokow(), 2);
    EXPECT_THROW((void)h.Cofnij(), EReadError);
    EXPECT_EQ(h.LiczbaKrokow(), 2);
}

}  // namespace
