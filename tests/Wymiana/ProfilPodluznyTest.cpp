// The long section of a network run: stations, inverts, slopes and depths from the wells' nodes,
// the run's order and refusals, and the drawing on sheets read back by ezdxf and as SVG.
#include "Eksport/TEksport.h"
#include "Encje/TStudList.h"
#include "Import/TImportSieci.h"
#include "Import/TStudnieZSieci.h"
#include "Wymiana/TProfilPodluzny.h"

#include "CzytnikObcy.h"
#include "DokumentNaKatalogu.h"
#include "../Import/SiecLandXml.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>

namespace {

// Fixture holding a document made of the wells generated from the PiecStudni network plus one
// predefined well, Z1, which is not from the network. The locale is Polish for decimal commas and
// is restored in TearDown.
class ProfilPodluzny : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        FLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        const TSiecLandXml siec = TImportSieci::Czytaj(SiecLandXml::PiecStudni());
        const TWynikSieci w = TStudnieZSieci().Generuj(siec, TRegulySieci::Domyslne());
        QList<const TStudnia*> kopie;
        for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
        FDokument.DodajStudnie(kopie);
        // Z1 exists so the profile can be shown refusing a well that does not come from the
        // network.
        FDokument.DodajStudniePredef(Parametry("Z1", stR1000, 2.0));
    }
    void TearDown() override {
        QLocale::setDefault(FLocale);
        DokumentNaKatalogu::TearDown();
    }
    const TStudList& Studnie() const { return *FDokument.Projekt()->StudList(); }
    // Looks a name up with TProfilPodluzny::Studnia, which throws on an unknown name.
    int Nr(const char* ANazwa) const { return TProfilPodluzny::Studnia(Studnie(), QString::fromUtf8(ANazwa)); }
    // Names of the profile's wells in run order.
    QStringList Nazwy(const TProfilPodluzny& P) const {
        QStringList w;
        for (const TStudniaProfilu& s : P.Studnie) w << s.Nazwa;
        return w;
    }
    static TTabliczka Tabliczka() {
        return {QStringLiteral("Profil"), QStringLiteral("Osiedle Zielone"), QStringLiteral("Gmina Kąty"), QStringLiteral("inż. Anna Nowak"),
                QDate(2026, 3, 1), {}};
    }
    QLocale FLocale;
    TDokumentProjektu FDokument;
};

TEST_F(ProfilPodluzny, RunAlongThePipesGivesStationsSlopesAndDepthsEitherWay) {
    const TProfilPodluzny p = TProfilPodluzny::Trasa(Studnie(), Nr("S1"), Nr("S5"));
    ASSERT_EQ(Nazwy(p), QStringList({"S1", "S2", "S3", "S4", "S5"}));
    // Stations add up the pipe lengths 30, 40, 35 and 50. Depth is terrain level minus invert.
    const double stacje[] = {0, 30, 70, 105, 155}, glebokosci[] = {2.5, 2.5, 3.2, 2.6, 2.7};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(p.Studnie[i].StacjaM, stacje[i], 1e-9) << i;
        EXPECT_NEAR(p.Studnie[i].GlebokoscM(), glebokosci[i], 1e-9) << i;
    }
    // Fall per mille over each pipe. The third pipe drops 0.15 m over 35 m, about 4.29.
    const double spadki[] = {5.0, 3.75, 0.15 / 35 * 1000, 3.0};
    const int dn[] = {200, 200, 250, 250};
    ASSERT_EQ(p.Odcinki.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The slope is dereferenced, so every pipe on this run must have one.
        EXPECT_NEAR(*p.Odcinki[i].SpadekPromile, spadki[i], 1e-9) << i;
        EXPECT_EQ(p.Odcinki[i].DN, dn[i]);
        EXPECT_TRUE(p.Odcinki[i].ZPrzeplywem);
    }
    EXPECT_EQ(p.Odcinki[2].Material, QStringLiteral("PP"));
    // From 99.80 to 99.65 over 40 m: 0.15 / 40 * 1000 = 3.75 per mille, matching spadki[1].
    EXPECT_DOUBLE_EQ(p.Odcinki[1].RzPoczatkuM, 99.80);
    EXPECT_DOUBLE_EQ(p.Odcinki[1].RzKoncaM, 99.65);

    // Against the flow: the same pipes, the inverts and the fall read the other way.
    const TProfilPodluzny w = TProfilPodluzny::Trasa(Studnie(), Nr("S5"), Nr("S1"));
    EXPECT_EQ(Nazwy(w), QStringList({"S5", "S4", "S3", "S2", "S1"}));
    EXPECT_FALSE(w.Odcinki[0].ZPrzeplywem);
    EXPECT_NEAR(*w.Odcinki[0].SpadekPromile, -3.0, 1e-9);
    EXPECT_NEAR(w.Studnie[4].StacjaM, 155, 1e-9);
}

TEST_F(ProfilPodluzny, ChosenWellsGoInFlowOrderWithTheWellsBetweenAndBadChoicesAreRefused) {
    struct TPrzypadek {
        QList<const char*> Wybrane;
        QStringList Trasa;  // empty: refused with Blad in the message
        const char* Blad;
    };
    // Accepted choices are sorted into flow order and the wells in between are filled in; S6 joins
    // the run at S3. Refused choices must throw with the given fragment in the message.
    const QList<TPrzypadek> przypadki{
        {{"S4", "S1"}, {"S1", "S2", "S3", "S4"}, ""},
        {{"S5", "S6", "S4"}, {"S6", "S3", "S4", "S5"}, ""},
        {{"S1", "S6", "S5"}, {}, "dwa razy"},
        {{"S1", "S7"}, {}, "nie są połączone"},
        {{"S1", "Z1"}, {}, "nie pochodzi z sieci"},
        {{"S1"}, {}, "co najmniej dwie"},
    };
    for (const TPrzypadek& c : przypadki) {
        QList<int> wybrane;
        for (const char* n : c.Wybrane) wybrane << Nr(n);
        if (!c.Trasa.isEmpty()) {
            EXPECT_EQ(Nazwy(TProfilPodluzny::ZeStudni(Studnie(), wybrane)), c.Trasa) << c.Wybrane.first();
            continue;
        }
        try {
            TProfilPodluzny::ZeStudni(Studnie(), wybrane);
            // Reached only if a bad choice was accepted.
            ADD_FAILURE() << "accepted " << c.Blad;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Blad))) << e.Message().toStdString();
        }
    }
    // A run needs two distinct ends, and an unknown name is refused as well.
    EXPECT_THROW(TProfilPodluzny::Trasa(Studnie(), Nr("S2"), Nr("S2")), Exception);
    EXPECT_THROW(TProfilPodluzny::Studnia(Studnie(), QStringLiteral("S99")), Exception);
}

TEST_F(ProfilPodluzny, DxfReadBackHasTheBandsGroundAndWellsAtScaleInsideTheFrame) {
    const TProfilPodluzny p = TProfilPodluzny::Trasa(Studnie(), Nr("S1"), Nr("S5"));
    // The default sheet holds the whole 155 m run at once.
    const TRysunekArkuszy r = p.Rysunek(Tabliczka());
    ASSERT_EQ(r.Arkusze().size(), 1);
    const QString plik = Plik(QStringLiteral("profil.dxf"));
    TEksport::ZapiszDane(plik, r.Dxf());
    const QJsonObject dxf = CzytajObcym("sprawdz_dxf.py", plik);
    EXPECT_TRUE(dxf[QStringLiteral("bledy")].toArray().isEmpty()) << QJsonDocument(dxf[QStringLiteral("bledy")].toArray()).toJson().toStdString();
    for (const QString& w : {TProfilPodluzny::WarstwaTeren, TProfilPodluzny::WarstwaStudnie, TProfilPodluzny::WarstwaKanaly, TProfilPodluzny::WarstwaTabela,
                             TRysunekArkuszy::WarstwaRamki})
        EXPECT_TRUE(dxf[QStringLiteral("warstwy")].toArray().contains(w)) << w.toStdString();

    // 1:500 along, 1:50 up: 2 mm a metre of the run, 20 mm a metre of level over the reference
    // level 98.00 (under the lowest invert).
    const QRectF a = TRysunekArkuszy::Obszar(TFormatArkusza::A3, Tabliczka());
    // x0 is where station 0 lies and yPp is the reference level line, set above the band table.
    // Levels rise in y from there.
    const double x0 = a.left() + TProfilPodluzny::SzerokoscTytulow + 10, yPp = a.top() + TProfilPodluzny::WysokoscTabeli() + 12;
    QList<QPointF> teren;
    for (const QJsonValue o : dxf[QStringLiteral("obrysy")].toArray())
        if (o[QStringLiteral("warstwa")] == TProfilPodluzny::WarstwaTeren)
            for (const QJsonValue v : o[QStringLiteral("punkty")].toArray()) teren << QPointF(v[0].toDouble(), v[1].toDouble());
    // One terrain vertex per well.
    ASSERT_EQ(teren.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // At 1:500, each metre of station is 2 mm.
        EXPECT_NEAR(teren[i].x(), x0 + p.Studnie[i].StacjaM * 2, 1e-3) << i;
        // At 1:50, each metre above 98.00 is 20 mm.
        EXPECT_NEAR(teren[i].y(), yPp + (p.Studnie[i].RzTerenuM - 98) * 20, 1e-3) << i;
    }
    // Keyed by text, so when a text repeats only its last position is kept.
    QHash<QString, QPointF> teksty;
    for (const QJsonValue t : dxf[QStringLiteral("teksty")].toArray())
        teksty.insert(t[QStringLiteral("tekst")].toString(), {t[QStringLiteral("x")].toDouble(), t[QStringLiteral("y")].toDouble()});
    // Slopes appear to one decimal, so 3.75 becomes "3,8" and 4.2857 becomes "4,3". "0+070,00" is
    // S3's station and "35,00" the third pipe's length.
    for (const char* t : {"P.p. 98,00 m n.p.m.", "0+070,00", "102,80", "3,20", "5,0", "3,8", "4,3", "DN250 PP", "35,00", "Osiedle Zielone",
                          "Gmina Kąty", "inż. Anna Nowak", "1 z 1", "1:500 / 1:50", "Rz. dna kanału [m]"})
        EXPECT_TRUE(teksty.contains(QString::fromUtf8(t))) << t;
    // S3 is at 70 m, which is 140 mm from x0, and its station text sits 1.8 mm to the left of that
    // line.
    EXPECT_NEAR(teksty.value(QStringLiteral("0+070,00")).x(), x0 + 140 - 1.8, 1e-3);
    // S3 takes the side inlet a little higher; its band shows the run's own inverts in and out.
    EXPECT_TRUE(teksty.contains(QStringLiteral("99,65")) && teksty.contains(QStringLiteral("99,60")));

    // Nothing runs out of the frame.
    const QSizeF arkusz = TRysunekArkuszy::Rozmiar(TFormatArkusza::A3);
    // The frame is built from the margins; the left margin differs from the other three.
    const QRectF ramka(QPointF(TRysunekArkuszy::MarginesLewy, TRysunekArkuszy::Margines),
                       QPointF(arkusz.width() - TRysunekArkuszy::Margines, arkusz.height() - TRysunekArkuszy::Margines));
    for (const QPointF& t : std::as_const(teksty)) EXPECT_TRUE(ramka.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(t)) << t.x() << ' ' << t.y();
    for (const QJsonValue l : dxf[QStringLiteral("linie")].toArray())
        for (const QString& k : {QStringLiteral("od"), QStringLiteral("do")})
            EXPECT_TRUE(ramka.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(QPointF(l[k][0].toDouble(), l[k][1].toDouble())));
}

TEST_F(ProfilPodluzny, LongRunGoesOnOverSheetsAndLevelsFollowTheOneSetting) {
    const TProfilPodluzny p = TProfilPodluzny::Trasa(Studnie(), Nr("S1"), Nr("S5"));
    // Asked for 1:100, the 50 m pipe fits an A3 sheet at 1:200 only; the 155 m run, 0.78 m of
    // paper then, goes over sheets each beginning where the last ended.
    EXPECT_EQ(p.Skale(TFormatArkusza::A3, {100, 50}, Tabliczka()).Pozioma, 200);
    // A scale that fits stays as asked, usual or not.
    EXPECT_EQ(p.Skale(TFormatArkusza::A3, {750, 75}, Tabliczka()).Pozioma, 750);
    EXPECT_EQ(p.Skale(TFormatArkusza::A3, {750, 75}, Tabliczka()).Pionowa, 75);
    // Millimetre precision, checked on every vertical level below.
    const TRysunekArkuszy r = p.Rysunek(Tabliczka(), TFormatArkusza::A3, {100, 50}, TDokladnoscPoziomow::Milimetr);
    ASSERT_GT(r.Arkusze().size(), 3);
    QStringList nazwy;
    for (const TRysunekArkuszy::TArkusz& a : r.Arkusze()) {
        EXPECT_EQ(a.Rozmiar, QSizeF(420, 297));
        QString numer;
        for (const TRysunekArkuszy::TNapis& t : a.Napisy) {
            // Well names in the band table, gathered across sheets. A well can appear on two
            // sheets, hence removeDuplicates later.
            if (t.Warstwa == TProfilPodluzny::WarstwaTabela && QRegularExpression(QStringLiteral("^S\\d$")).match(t.Tekst).hasMatch()) nazwy << t.Tekst;
            // The sheet number as "n z m" in the title block.
            if (t.Warstwa == TRysunekArkuszy::WarstwaTabliczki && t.Tekst.contains(QLatin1String(" z "))) numer = t.Tekst;
            // Every level to the millimetre.
            if (t.Warstwa == TProfilPodluzny::WarstwaTabela && t.Obrot == 90 && !t.Tekst.contains(QLatin1Char('+'))) {
                EXPECT_EQ(t.Tekst.section(QLatin1Char(','), 1).size(), 3) << t.Tekst.toStdString();
            }
        }
        // The pointer difference gives the sheet's index, so numbers run 1 to the sheet count.
        EXPECT_EQ(numer, QStringLiteral("%1 z %2").arg(&a - &r.Arkusze().first() + 1).arg(r.Arkusze().size()));
    }
    nazwy.removeDuplicates();
    EXPECT_EQ(nazwy, QStringList({"S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(r.Arkusze().size(), 4);


    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(r.Svg()));
    int napisy = 0;
    for (const TRysunekArkuszy::TArkusz& a : r.Arkusze()) napisy += a.Napisy.size();
    // The SVG holds one text element for each label on every sheet.
    EXPECT_EQ(svg.elementsByTagName(QStringLiteral("text")).size(), napisy);
}

}  // namespace
