// The project drawing on sheets: a 200-well project in rows of elevations and schedule sheets,
// nothing outside a frame (read back by ezdxf), every element of every well in the schedule, one
// precision for every level and height, and a network well's pipes at their inverts.
#include "Eksport/TEksport.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Import/TImportSieci.h"
#include "Import/TStudnieZSieci.h"
#include "Wymiana/TArkuszeProjektu.h"

#include "CzytnikObcy.h"
#include "DokumentNaKatalogu.h"
#include "../Import/SiecLandXml.h"

#include <QDomDocument>
#include <QJsonArray>

namespace {

// Fixture for the sheet drawing tests. It sets the Polish locale so every level and height is
// written with a decimal comma, as in "4,95", and it puts the previous default back afterwards.
class ArkuszeProjektu_ : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        // Keep the current default locale so TearDown can restore it and later tests are not left
        // running in Polish.
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }
    void TearDown() override {
        // Restore the locale before the base fixture is torn down, the reverse of the order in
        // SetUp.
        QLocale::setDefault(FLocale);
        DokumentNaKatalogu::TearDown();
    }
    // Collects the texts on layer AWarstwa from sheet AOd to the last sheet, in sheet order.
    // Duplicates are kept, so callers can use count() to check that a name appears exactly once.
    static QStringList Teksty(const TRysunekArkuszy& R, const QString& AWarstwa, int AOd = 0) {
        QStringList w;
        for (int i = AOd; i < R.Arkusze().size(); ++i)
            for (const TRysunekArkuszy::TNapis& t : R.Arkusze()[i].Napisy)
                if (t.Warstwa == AWarstwa) w << t.Tekst;
        return w;
    }
    QLocale FLocale;
};

TEST_F(ArkuszeProjektu_, TwoHundredWellsGoOnSheetsInsideTheirFramesWithEveryElementScheduled) {
    TDokumentProjektu d;
    QVector<TParametryStudni> p;
    // Wells S1 to S198. Each index divisible by 3 gets stR600 and the others stR1000, and the
    // depth is 2.0 + (i % 7) * 0.25, so it runs from 2.0 to 3.5; for example i = 3 gives stR600 at
    // 2.75.
    for (int i = 1; i <= 198; ++i) p << Parametry(QStringLiteral("S%1").arg(i).toUtf8().constData(), i % 3 ? stR1000 : stR600, 2.0 + (i % 7) * 0.25);
    // Two more wells after the 198: the deep stR1000NG at index 198, which must carry a ladder,
    // and R4950 at index 199, whose 4.95 m height the checks below look for in the table and the
    // dimensions.
    p << Parametry("GŁĘBOKA", stR1000NG, 5.6) << Parametry("R4950", stR1000, 4.95);
    d.DodajStudniePredef(p);
    d.UstawOpis(TPoleOpisu::DaneInwestora, QStringLiteral("Gmina Kąty\nul. Długa 1"));
    ASSERT_EQ(d.LiczbaStudni(), 200);
    const TProjekt& projekt = *d.Projekt();
    // Index 198 is the deep well, as long as the list keeps the order the wells were added in.
    const TStudnia& gleboka = *projekt.StudList()->Items(198);
    bool drabinka = false;
    for (int e = 0; e < gleboka.CountElementyIDodatki(); ++e) drabinka = drabinka || gleboka.DajElementAlboDodatek(e)->RelTyp() == rtDrabinka;
    EXPECT_TRUE(drabinka);

    // A fixed date keeps the title blocks the same on every run.
    const TRysunekArkuszy r = ArkuszeProjektu::Rysunek(projekt, QDate(2026, 3, 1));
    EXPECT_EQ(ArkuszeProjektu::Skala(projekt, TFormatArkusza::A3), 50);
    // Elevations first, three to a row and two rows to an A3 sheet at 1:50 (34 sheets for 200
    // wells); the schedule from the first sheet titled so, about 22 wells a sheet.
    int zestawienie = -1;
    // The outer loop stops at the first sheet that holds the schedule title; the inner loop can
    // only write that same index again.
    for (int i = 0; i < r.Arkusze().size() && zestawienie < 0; ++i)
        for (const TRysunekArkuszy::TNapis& t : r.Arkusze()[i].Napisy)
            if (t.Tekst == QStringLiteral("Zestawienie studzienek")) zestawienie = i;
    // 200 wells at six to a sheet take 34 sheets (indices 0 to 33), so the schedule starts at
    // index 34.
    EXPECT_EQ(zestawienie, 34);
    // 43 sheets in all leaves 9 schedule sheets, about 22 wells each.
    EXPECT_EQ(r.Arkusze().size(), 43);

    // Every well once over its elevation and once in the schedule, every one of its elements there.
    const QStringList opisy = Teksty(r, ArkuszeProjektu::WarstwaOpisy), tabela = Teksty(r, ArkuszeProjektu::WarstwaTabela, zestawienie);
    // Joined and simplified so an element name that wraps across table cells or lines still
    // matches its simplified form.
    const QString wTabeli = tabela.join(QLatin1Char(' ')).simplified();
    for (int i = 0; i < 200; ++i) {
        const TStudnia& s = *projekt.StudList()->Items(i);
        EXPECT_EQ(opisy.count(s.Nazwa()), 1) << i;
        EXPECT_EQ(tabela.count(s.Nazwa()), 1) << i;
        for (int e = 0; e < s.CountElementyIDodatki(); ++e) EXPECT_TRUE(wTabeli.contains(s.DajElementAlboDodatek(e)->Nazwa().simplified())) << i << ' ' << e;
    }
    EXPECT_TRUE(tabela.contains(QStringLiteral("4,95")));
    EXPECT_TRUE(opisy.contains(QStringLiteral("Rz. dna 100,00 m")));
    EXPECT_TRUE(Teksty(r, ArkuszeProjektu::WarstwaWymiary).contains(QStringLiteral("H = 4,95 m")));

    // The DXF goes to disk and is read back by the sprawdz_dxf.py script, which reports errors,
    // outlines, texts and lines as JSON.
    const QString plik = Plik(QStringLiteral("projekt.dxf"));
    TEksport::ZapiszDane(plik, r.Dxf());
    const QJsonObject dxf = CzytajObcym("sprawdz_dxf.py", plik);
    EXPECT_TRUE(dxf[QStringLiteral("bledy")].toArray().isEmpty());
    QList<QRectF> ramki;
    for (const QJsonValue o : dxf[QStringLiteral("obrysy")].toArray())
        if (o[QStringLiteral("warstwa")] == TRysunekArkuszy::WarstwaRamki) {
            const QJsonArray p = o[QStringLiteral("punkty")].toArray();
            // Vertices 0 and 2 are taken as opposite corners of the frame. Growing it by 1e-6
            // makes points lying on the border count as inside.
            ramki << QRectF(QPointF(p[0][0].toDouble(), p[0][1].toDouble()), QPointF(p[2][0].toDouble(), p[2][1].toDouble())).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        }
    // One frame per sheet.
    ASSERT_EQ(ramki.size(), 43);
    const auto wRamce = [&ramki](QPointF P) { return std::any_of(ramki.cbegin(), ramki.cend(), [P](const QRectF& R) { return R.contains(P); }); };
    int poza = 0;
    for (const QJsonValue t : dxf[QStringLiteral("teksty")].toArray()) {
        const QPointF p(t[QStringLiteral("x")].toDouble(), t[QStringLiteral("y")].toDouble());
        // The far end of a left-aligned line too, by a generous measure of its length.
        const double dl = t[QStringLiteral("obrot")].toDouble() == 0 ? t[QStringLiteral("tekst")].toString().size() * t[QStringLiteral("wysokosc")].toDouble() * 0.75 : 0;
        // A text counts once if either of its ends falls outside every frame.
        poza += !wRamce(p) || !wRamce(p + QPointF(dl, 0));
    }
    for (const QJsonValue l : dxf[QStringLiteral("linie")].toArray())
        for (const QString& k : {QStringLiteral("od"), QStringLiteral("do")}) poza += !wRamce({l[k][0].toDouble(), l[k][1].toDouble()});
    // This includes the frame outlines themselves, which pass because of the 1e-6 widening.
    for (const QJsonValue o : dxf[QStringLiteral("obrysy")].toArray())
        for (const QJsonValue v : o[QStringLiteral("punkty")].toArray()) poza += !wRamce({v[0].toDouble(), v[1].toDouble()});
    EXPECT_EQ(poza, 0);
}

TEST_F(ArkuszeProjektu_, LevelsTakeOnePrecisionAndNetworkWellsShowTheirPipesAtTheirInverts) {
    TDokumentProjektu d;
    // Wells generated from the PiecStudni network with the default rules, so their pipes carry
    // inverts from the network.
    const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(SiecLandXml::PiecStudni()), TRegulySieci::Domyslne());
    QList<const TStudnia*> kopie;
    // Pointers into w, which stays alive for the whole call to DodajStudnie.
    for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
    d.DodajStudnie(kopie);
    struct TPrzypadek {
        TDokladnoscPoziomow Dokladnosc;
        QStringList Rury, Opisy, Wymiary;
    };
    // The same drawing at two precisions. Pipe labels, levels and heights all follow the one
    // setting, for example 99,65 against 99,650.
    for (const TPrzypadek& c : QList<TPrzypadek>{
             {TDokladnoscPoziomow::Centymetr, {"DN200 99,65", "DN160 99,90", "DN250 99,60"}, {"Rz. terenu 102,80 m", "Rz. dna 99,60 m"}, {"H = 3,20 m"}},
             {TDokladnoscPoziomow::Milimetr, {"DN200 99,650", "DN160 99,900", "DN250 99,600"}, {"Rz. terenu 102,800 m", "Rz. dna 99,600 m"}, {"H = 3,200 m"}}}) {
        const TRysunekArkuszy r = ArkuszeProjektu::Rysunek(*d.Projekt(), QDate(2026, 3, 1), TFormatArkusza::A1, c.Dokladnosc);
        // A1 in landscape, 841 by 594 mm.
        ASSERT_EQ(r.Arkusze().first().Rozmiar, QSizeF(841, 594));
        const QStringList rury = Teksty(r, ArkuszeProjektu::WarstwaRury), opisy = Teksty(r, ArkuszeProjektu::WarstwaOpisy);
        for (const QString& t : c.Rury) EXPECT_TRUE(rury.contains(t)) << t.toStdString();
        for (const QString& t : c.Opisy) EXPECT_TRUE(opisy.contains(t)) << t.toStdString();
        for (const QString& t : c.Wymiary) EXPECT_TRUE(Teksty(r, ArkuszeProjektu::WarstwaWymiary).contains(t)) << t.toStdString();
        // S1 has its outlet only, S7 no pipe.
        EXPECT_EQ(rury.size(), 1 + 2 + 3 + 2 + 1 + 1);
    }
}

// Any string must survive the trip into SVG and come back out of an XML parser unchanged, apart
// from the characters XML cannot hold.
TEST_F(ArkuszeProjektu_, SvgHoldsAnyTextAsWellFormedXml) {
    TRysunekArkuszy r({{QStringLiteral("OPISY"), 7}});
    r.NowyArkusz(TFormatArkusza::A3);
    // The text mixes a control character, a tab, XML specials, quotes, a Polish letter, an emoji
    // stored as a surrogate pair and a lone high surrogate.
    const QString tekst = QStringLiteral("a\x01" "b\tc <&> \"ż\" ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0xD800);
    r.Tekst(QStringLiteral("OPISY"), {50, 50}, 2.5, tekst);
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(r.Svg()));
    const QDomNodeList t = svg.elementsByTagName(QStringLiteral("text"));
    ASSERT_EQ(t.size(), 1);
    // The control character, the tab and the lone surrogate each come back as a space. The
    // specials, the quotes and the emoji come back as written.
    EXPECT_EQ(t.at(0).toElement().text(), QStringLiteral("a b c <&> \"ż\" ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QLatin1Char(' '));
}

}  // namespace
