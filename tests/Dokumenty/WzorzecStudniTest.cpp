// A well saved as the template of its type and class in the well editor, then quick-added at
// other heights: the short wells of the R1000 lines have no shaft pipe at all.
#include "BazaTestowa.h"
#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TKomunikaty.h"

#include <algorithm>

namespace {

struct TPrzypadekWzorca {
    const char* Nazwa;
    TTypStudni Typ;
    TKlasaZwienczenia Klasa;
    double WysokoscWzorca;  // low enough for the line's short well, which has no shaft pipe
};
void PrintTo(const TPrzypadekWzorca& P, std::ostream* O) { *O << P.Nazwa; }

class WzorzecStudni : public DokumentNaKatalogu, public ::testing::WithParamInterface<TPrzypadekWzorca> {
protected:
    static constexpr TRelTypy Rury{rtPierscien, rtRura, rtRuraKiel};
    // What the height decides: pipes or rings, seals, couplers; the ladder with its clamp.
    static constexpr TRelTypy Rodziny{rtPierscien, rtRura, rtRuraKiel, rtUszczelka, rtZlaczka, rtZlaczkaUszcz};
    static constexpr TRelTypy Drabinki{rtDrabinka, rtObejmaDrab};
    // The distinct indices: which elements, not how many.
    static QStringList Rodzaje(QStringList AIndeksy) {
        AIndeksy.removeDuplicates();
        return AIndeksy;
    }

    static QStringList Indeksy(const TStudnia& S, TRelTypy ARelTypy, bool AZawarte) {
        QStringList w;
        for (int i = 0; i < S.CountElementyIDodatki(); ++i)
            if (ARelTypy.Zawiera(S.DajElementAlboDodatek(i)->RelTyp()) == AZawarte) w << S.DajElementAlboDodatek(i)->Indeks();
        std::sort(w.begin(), w.end());
        return w;
    }
    // Quick-adds a well of the case's type and class into P; its index.
    int Dodaj(TDokumentProjektu& P, double AH) {
        return P.DodajStudniePredef(Parametry("W", GetParam().Typ, AH, GetParam().Klasa));
    }
    void ZapiszWzorzec(TDokumentProjektu& P, int AIndeks) {
        TDokumentStudni edytor(&P, AIndeks);
        ASSERT_EQ(edytor.PowodOdmowyWzorca(), QString());
        edytor.ZapiszJakoWzorzec();
    }
};

TEST_P(WzorzecStudni, ALowWellSavedAsTemplateKeepsItsClosureAndLaterWellsGetTheirPipes) {
    TDokumentProjektu p;
    // Before: the families the factory definition gives at the taller heights.
    const QList<double> wyzsze{4.0, 7.5};
    QList<QStringList> rodzinyFabryczne;
    bool drabinkiWDefinicji = false;
    for (double h : wyzsze) {
        const TStudnia& s = *p.Studnia(Dodaj(p, h));
        rodzinyFabryczne << Indeksy(s, Rodziny, true);
        drabinkiWDefinicji |= !Indeksy(s, Drabinki, true).isEmpty();
    }

    const int wzorzec = Dodaj(p, GetParam().WysokoscWzorca);
    const TStudnia& w = *p.Studnia(wzorzec);
    ASSERT_TRUE(Indeksy(w, Rury, true).isEmpty()) << "the case needs a well without a shaft pipe";
    ZapiszWzorzec(p, wzorzec);

    {
        SCOPED_TRACE("the template's own height");
        TStudnia& s = *p.Studnia(Dodaj(p, GetParam().WysokoscWzorca));
        EXPECT_EQ(Indeksy(s, Rodziny | Drabinki, false), Indeksy(w, Rodziny | Drabinki, false));
        WykonajSprawdzenia(&s, false);
        EXPECT_EQ(s.Komunikaty()->DajSygnal(), tkOK);
    }
    for (int i = 0; i < wyzsze.size(); ++i) {
        SCOPED_TRACE(wyzsze[i]);
        int n = -1;
        ASSERT_NO_THROW(n = Dodaj(p, wyzsze[i]));
        TStudnia& s = *p.Studnia(n);
        // The template's closure and base; pipes, seals and couplers of the line as before (how
        // many depends on the closure's height); a ladder with its clamp wherever one fits.
        EXPECT_EQ(Indeksy(s, Rodziny | Drabinki, false), Indeksy(w, Rodziny | Drabinki, false));
        // The short R1000 well keeps only its lowest closure part, so the rings that fill the
        // rest of the height may be of other lengths than the factory closure leaves.
        if (GetParam().Typ == stR1000) {
            EXPECT_FALSE(Indeksy(s, Rury, true).isEmpty());
        } else {
            EXPECT_EQ(Rodzaje(Indeksy(s, Rodziny, true)), Rodzaje(rodzinyFabryczne[i]));
        }
        const bool drabinka = drabinkiWDefinicji && s.HRurM() <= 5 && s.HRur() >= 400;
        EXPECT_EQ(Indeksy(s, Drabinki, true).size(), drabinka ? 2 : 0);
        WykonajSprawdzenia(&s, false);
        EXPECT_EQ(s.Komunikaty()->DajSygnal(), tkOK);
    }
}

TEST_P(WzorzecStudni, ADefinitionLeftWithoutPipesIsMendedByTheNextTemplate) {
    TDokumentProjektu p;
    const int wzorzec = Dodaj(p, GetParam().WysokoscWzorca);
    // What the editor used to store: the well's elements only.
    FDane->ZapiszStudniePredef(p.Studnia(wzorzec));
    EXPECT_THROW(Dodaj(p, 4.0), EZlaDefinicjaPredef);

    ZapiszWzorzec(p, wzorzec);
    int n = -1;
    ASSERT_NO_THROW(n = Dodaj(p, 4.0));
    EXPECT_FALSE(Indeksy(*p.Studnia(n), Rury, true).isEmpty());
}

TEST_P(WzorzecStudni, WithoutAnyShaftPipeOfTheLineTheTemplateIsRefusedAndTheDefinitionKept) {
    TDokumentProjektu p;
    const int wzorzec = Dodaj(p, GetParam().WysokoscWzorca);
    FDane->ZapiszStudniePredef(p.Studnia(wzorzec));
    const QString typ = TypyProste::Kod(GetParam().Typ), klasa = TypyProste::Kod(GetParam().Klasa);
    const QString wiersze = QStringLiteral("SELECT count(*) FROM StudniePredefiniowane WHERE IdTypStudni = '%1' AND IdKlasaZwienczenia = '%2'")
                                .arg(typ, klasa);
    const QString przed = TBazaTestowa::Wartosc(FSciezkaBazy, wiersze);
    TBazaTestowa::Wykonaj(FSciezkaBazy, QStringLiteral("UPDATE Elementy SET Aktywny = 0 WHERE IdRelTyp IN ('Rura', 'RuraKiel', 'Pierscien') "
                                                       "AND Indeks IN (SELECT IdIndeks FROM Elementy_TypyStudni WHERE IdTypStudni = '%1')")
                                            .arg(typ));

    TDokumentStudni edytor(&p, wzorzec);
    try {
        edytor.ZapiszJakoWzorzec();
        FAIL() << "saved a template that cannot generate any height";
    } catch (const EOdmowaDokumentu& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("rury trzonowej"))) << e.Message().toStdString();
    }
    EXPECT_EQ(TBazaTestowa::Wartosc(FSciezkaBazy, wiersze), przed);
}

INSTANTIATE_TEST_SUITE_P(Wzorce, WzorzecStudni,
                         ::testing::Values(TPrzypadekWzorca{"R1000NG_D400_2m", stR1000NG, kzD400, 2.0},
                                           TPrzypadekWzorca{"R1000NG_A15_1_6m", stR1000NG, kzA15, 1.6},
                                           TPrzypadekWzorca{"R1000_B125_1_3m", stR1000, kzB125, 1.3}),
                         [](const auto& I) { return NazwaTestu(I.param.Nazwa); });

}  // namespace
