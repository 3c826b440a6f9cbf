// Every predefined well of the shipped catalogue, from the line's lowest well up to 6 m in 5 cm
// steps, passes the full check without an error, a warning, a bad order or advice against its
// ladder, and has closure parts of its own class; lower wells are refused. A definition read
// once builds every well of its line and class as a read of its own would.
#include "BazaGeneratora.h"
#include "Dane/TDane.h"
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Instalacja.h"
#include "Platforma/Strumien.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Linia {
    TTypStudni Typ;
    int Najnizsza[3];  // mm, per class A15, B125, D400
};

const Linia Linie[] = {
    {stR1000NG, {1000, 1000, 1000}}, {stR1000, {1200, 1200, 1200}}, {stR600, {890, 1105, 1220}},
    {stJ600, {1050, 1265, 1380}},    {stR425, {900, 845, 1020}},    {stJ425, {895, 955, 1130}},
    {stJ400, {830, 880, 900}},       {stJ315, {860, 770, 870}},
};

constexpr int Krok = 50;
constexpr int Najwyzsza = 6000;

QString Opis(const TStudnia& S) {
    QString t;
    for (int i = 0; i < S.CountElementyIDodatki(); ++i) {
        const TElement* e = S.DajElementAlboDodatek(i);
        t += QStringLiteral("\n  %1 %2 [%3-%4]").arg(e->Indeks(), TElement::DajRelTypStr(e->RelTyp())).arg(e->Hmin()).arg(e->Hmax());
    }
    for (const TKomunikat& k : *S.Komunikaty()) t += QStringLiteral("\n  (%1) %2").arg(k.TypKomunikatu).arg(k.Tekst.trimmed());
    return t;
}

TOwned<TStudnia> Studnia(TTypStudni ATyp, int AKlasa, int AH) {
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->SetNazwa(QStringLiteral("S1"));
    s->UstawTypStudni(ATyp);
    s->UstawKlasaZwienczenia(static_cast<TKlasaZwienczenia>(AKlasa));
    s->SetRzDnaM(100);
    s->SetRzTerenuM(100 + AH / 1000.0);
    return s;
}

// The shipped catalogue installed as the program's, with settings of a test installation.
class KatalogGeneratora : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(FBaza.Sciezka().isEmpty()) << TBazaGeneratora::SciezkaKatalogu().toStdString();
        FUstawienia = std::make_unique<TUstawieniaStale>(FInstalacja.SciezkaProgramu(), QString());
        FPoprzednie = UstawieniaStale();
        UstawUstawieniaStale(FUstawienia.get());
        FDane = std::make_unique<TDane>(FBaza.Sciezka());
        FDane->WczytajTabliceRelacji();
        UstawDane(FDane.get());
    }
    void TearDown() override {
        if (!FUstawienia) return;
        UstawDane(nullptr);
        UstawUstawieniaStale(FPoprzednie);
        TRelacje::Wyczysc();
    }

    TBazaGeneratora FBaza{TBazaGeneratora::TKatalog{}};
    TInstalacjaTestowa FInstalacja;
    std::unique_ptr<TUstawieniaStale> FUstawienia;
    TUstawieniaStale* FPoprzednie = nullptr;
    std::unique_ptr<TDane> FDane;
};

TEST_F(KatalogGeneratora, EveryLineAndClassFromItsLowestWellTo6Metres) {

    // The generator never adds a ladder its own check then advises against.
    const QString odradzaDrabinke = FUstawienia->DajOstrzezenie(QStringLiteral("OST_1000NG_NIE_ZALECA_DRABINKI"));
    ASSERT_FALSE(odradzaDrabinke.isEmpty());
    int sprawdzone = 0, odrzucone = 0, zamowienia = 0, informacje = 0;
    for (const Linia& l : Linie) {
        for (int k = 0; k < 3; ++k) {
            const int najnizsza = l.Najnizsza[k];
            const std::string nazwa = TStudnia::DajTypStudniStr(l.Typ).toStdString() + " " +
                                      TStudnia::DajKlaseZwieStr(static_cast<TKlasaZwienczenia>(k)).toStdString();
            std::vector<int> nizsze{najnizsza - 1};
            for (int h = najnizsza - Krok; h > 0; h -= Krok) nizsze.push_back(h);
            for (int h : nizsze) {
                auto s = Studnia(l.Typ, k, h);
                EXPECT_THROW(s->GenerujStudniePredef(), EStudzienkaZaNiska) << nazwa << " H=" << h;
                ++odrzucone;
            }
            // Closure parts of the well's own load class only: a B125 well never takes the D400 top.
            const TOwned<TElemList> klasy(new TElemList(nullptr, false));
            FDane->CzytajListeWszystkichElementow(klasy.get(), TypyProste::Kod(l.Typ), TypyProste::Kod(static_cast<TKlasaZwienczenia>(k)),
                                                TypyProste::Kod(tbZ));
            QSet<QString> zKlasy;
            for (int i = 0; i < klasy->Count(); ++i) zKlasy.insert(klasy->Items(i)->Indeks());
            for (int h = najnizsza; h <= Najwyzsza; h += Krok) {
                auto s = Studnia(l.Typ, k, h);
                try {
                    s->GenerujStudniePredef();
                } catch (const Exception& e) {
                    ADD_FAILURE() << nazwa << " H=" << h << ": " << e.Message().toStdString();
                    continue;
                }
                WykonajSprawdzenia(s.get(), false);
                ++sprawdzone;
                zamowienia += s->Komunikaty()->JestSygnal({tkFormularz});
                informacje += s->Komunikaty()->JestSygnal({tkInformacja});
                const TStatystykaStudni st = s->DajStatystyke();
                EXPECT_TRUE(st.RelTypy[rtObejmaDrab] == 0 || st.RelTypy[rtDrabinka] > 0) << nazwa << " H=" << h << ": a clamp without a ladder";
                EXPECT_FALSE(s->Komunikaty()->JestSygnal({tkBlad, tkOstrzezenie, tkZleRelacje}))
                    << nazwa << " H=" << h << Opis(*s).toStdString();
                for (const TKomunikat& kom : *s->Komunikaty())
                    EXPECT_NE(kom.Tekst, odradzaDrabinke) << nazwa << " H=" << h << Opis(*s).toStdString();
                for (int i = 0; i < s->Elementy()->Count(); ++i) {
                    const TElement* e = s->Elementy()->Items(i);
                    if (e->TypElementu() == elZwienczenie) {
                        EXPECT_TRUE(zKlasy.contains(e->Indeks())) << nazwa << " H=" << h << Opis(*s).toStdString();
                    }
                }
            }
        }
    }
    RecordProperty("Sprawdzone", sprawdzone);
    RecordProperty("Odrzucone", odrzucone);
    EXPECT_GT(zamowienia, 0);
    std::printf("generated and checked %d wells (%d with a custom order, %d with information), refused %d lower ones\n", sprawdzone,
                zamowienia, informacje, odrzucone);
}

// The well a generation makes, or why it refused.
QByteArray Wynik(TStudnia& AStudnia, const TDefinicjaPredefKatalogu* ADefinicja) {
    try {
        TGeneratorStudniPredef(&AStudnia, nullptr, ADefinicja).GenerujStudniePredefiniwana();
    } catch (const Exception& e) {
        return "refused: " + e.Message().toUtf8();
    }
    return ZapiszKomponent(&AStudnia);
}

TEST_F(KatalogGeneratora, ASharedDefinitionBuildsTheWellsAReadBuilds) {
    // Heights off the catalogue's 5 cm grid, from refused ones through the short variants to
    // filled wells with and without a ladder; one definition serves all of them in turn.
    int odmowy = 0;
    for (const Linia& l : Linie) {
        for (int k = 0; k < 3; ++k) {
            const TDefinicjaPredefKatalogu definicja(l.Typ, static_cast<TKlasaZwienczenia>(k));
            for (int h = 0; h <= 7000; h += 113) {
                auto przeczytana = Studnia(l.Typ, k, h);
                auto zDefinicji = Studnia(l.Typ, k, h);
                const QByteArray oczekiwany = Wynik(*przeczytana, nullptr);
                odmowy += oczekiwany.startsWith("refused");
                EXPECT_EQ(Wynik(*zDefinicji, &definicja), oczekiwany)
                    << TStudnia::DajTypStudniStr(l.Typ).toStdString() << " class " << k << " H=" << h;
            }
        }
    }
    EXPECT_GT(odmowy, 0);
}

}  // namespace
