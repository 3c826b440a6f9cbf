// The network tab of the project window: the plan's geometry (centres, pipe ends, flow arrows,
// colours by state) built from the wells' nodes and kept by the document's notices item by item,
// the current well shared with the wells grid both ways, and the long section opened from the
// wells chosen or from a run picked.
#include "OknoNaKatalogu.h"

#include "../Import/SiecLandXml.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Import/TImportSieci.h"
#include "Import/TStudnieZSieci.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TProfilForm.h"
#include "Projekt/TProjektForm.h"
#include "WidokiOknaProjektu.h"
#include "Projekt/TZakladkaSieci.h"
#include "Projekt/TZakladkaStudni.h"
#include "Studnia/TStudniaForm.h"

#include <QComboBox>
#include <QGraphicsLineItem>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cmath>

namespace {

class ZakladkaSieci : public OknoNaKatalogu {
protected:
    void TearDown() override {
        TZakladkaSieci::WybierzTrase = FWybor;
        FOkno.reset();
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }
    // The window on the five-well run with its side branch, and Z1 from no network.
    TProjektForm& Okno(bool ASiec = true) {
        auto d = std::make_unique<TDokumentProjektu>();
        if (ASiec) {
            const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(SiecLandXml::PiecStudni()), TRegulySieci::Domyslne());
            QList<const TStudnia*> kopie;
            for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
            d->DodajStudnie(kopie);
        }
        d->DodajStudniePredef(Parametry("Z1", stR1000, 2.0));
        TSrodowiskoProjektu s;
        s.Interakcja = &FPytania;
        s.Stale = FUstawienia.get();
        s.Ikony = FIkony.get();
        FOkno = std::make_unique<TProjektForm>(std::move(d), s, *FKomendy);
        FOkno->show();
        return *FOkno;
    }
    TZakladkaSieci* Zakladka() const { return FOkno->findChild<TZakladkaSieci*>(); }
    int Nr(const char* ANazwa) const {
        for (int i = 0; i < FOkno->Dokument().LiczbaStudni(); ++i)
            if (FOkno->Dokument().Studnia(i)->Nazwa() == QString::fromUtf8(ANazwa)) return i;
        return -1;
    }
    void Kliknij(const char* ANazwa, bool ADwa = false, Qt::KeyboardModifiers AKlawisze = {}) {
        TWidokSieci* w = Zakladka()->Widok();
        const QPoint p = w->mapFromScene(Zakladka()->Kolo(Nr(ANazwa))->pos());
        if (ADwa) QTest::mouseDClick(w->viewport(), Qt::LeftButton, AKlawisze, p);
        else QTest::mouseClick(w->viewport(), Qt::LeftButton, AKlawisze, p);
    }

    TInterakcjaSkryptowa FPytania{true};
    std::unique_ptr<TProjektForm> FOkno;
    decltype(TZakladkaSieci::WybierzTrase) FWybor = TZakladkaSieci::WybierzTrase;
};

TEST_F(ZakladkaSieci, PlanDrawsCentresPipesArrowsAndStatesAndFollowsOneWellsChange) {
    TProjektForm& o = Okno();
    const int nr = o.Zakladki()->indexOf(Zakladka());
    EXPECT_EQ(o.Zakladki()->tabText(nr), QStringLiteral("Sieć"));
    EXPECT_TRUE(o.Zakladki()->isTabVisible(nr));
    o.Zakladki()->setCurrentIndex(nr);
    TZakladkaSieci& z = *Zakladka();

    // Centres east and north (the screen's y grows southwards), the line's size.
    const QList<std::tuple<const char*, double, double>> srodki{{"S1", 3000, 5000}, {"S2", 3030, 5000}, {"S3", 3030, 5040},
                                                                {"S4", 3065, 5040}, {"S5", 3115, 5040}, {"S6", 3030, 5080}};
    for (const auto& [n, e, p] : srodki) {
        ASSERT_NE(z.Kolo(Nr(n)), nullptr) << n;
        EXPECT_EQ(z.Kolo(Nr(n))->pos(), QPointF(e, -p)) << n;
        EXPECT_DOUBLE_EQ(z.Kolo(Nr(n))->rect().width(), 1.0) << n;
        EXPECT_EQ(z.Kolo(Nr(n))->brush().color(), TZakladkaSieci::KolorStanu(*o.Dokument().Studnia(Nr(n)))) << n;
    }
    EXPECT_EQ(z.Kolo(Nr("Z1")), nullptr);

    // Each pipe from its upstream well's centre to the downstream one's, the arrow turned downstream.
    QHash<QString, double> kierunki;
    for (QGraphicsItem* r : z.Rury()) {
        const QLineF l = static_cast<QGraphicsLineItem*>(r)->line();
        const int od = r->data(0).toInt(), do_ = r->data(1).toInt();
        EXPECT_EQ(l.p1(), z.Kolo(od)->pos());
        EXPECT_EQ(l.p2(), z.Kolo(do_)->pos());
        double kat = 0;
        for (QGraphicsItem* d : r->childItems())
            if (d->type() == QGraphicsPolygonItem::Type) kat = d->rotation();
        kierunki.insert(o.Dokument().Studnia(od)->Nazwa() + QStringLiteral(">") + o.Dokument().Studnia(do_)->Nazwa(), kat);
    }
    const QHash<QString, double> oczekiwane{{"S1>S2", 0}, {"S2>S3", -90}, {"S3>S4", 0}, {"S4>S5", 0}, {"S6>S3", 90}};
    EXPECT_EQ(kierunki, oczekiwane);

    // A well made too high turns red; the other wells keep their items.
    QGraphicsEllipseItem* s1 = z.Kolo(Nr("S1"));
    QAbstractItemModel* m = GridStudnie(o)->model();
    const QModelIndex wysokosc = SortStudni(o)->mapFromSource(SortStudni(o)->sourceModel()->index(Nr("S4"), 3));
    ASSERT_TRUE(m->setData(wysokosc, QStringLiteral("14"), Qt::EditRole));
    EXPECT_EQ(z.Kolo(Nr("S4"))->brush().color(), QColor(0xD9, 0x30, 0x25));
    EXPECT_EQ(z.Kolo(Nr("S1")), s1);
    EXPECT_EQ(z.Rury().size(), 5);
    EXPECT_TRUE(z.Podpowiedz(Nr("S4")).contains(QStringLiteral("Rz. terenu: ")));

    // Without network wells the tab goes.
    FOkno.reset();
    Okno(false);
    EXPECT_FALSE(FOkno->Zakladki()->isTabVisible(FOkno->Zakladki()->indexOf(Zakladka())));
}

TEST_F(ZakladkaSieci, CurrentWellIsSharedWithTheGridBothWaysAndTheSectionOpens) {
    TProjektForm& o = Okno();
    o.Zakladki()->setCurrentWidget(Zakladka());
    TZakladkaSieci& z = *Zakladka();

    Kliknij("S3");
    EXPECT_EQ(o.BiezacaStudnia(), Nr("S3"));
    EXPECT_EQ(SortStudni(o)->mapToSource(GridStudnie(o)->currentIndex()).row(), Nr("S3"));
    EXPECT_EQ(z.Wyroznienie()->pos(), z.Kolo(Nr("S3"))->pos());
    GridStudnie(o)->setCurrentIndex(SortStudni(o)->mapFromSource(SortStudni(o)->sourceModel()->index(Nr("S5"), 2)));
    EXPECT_TRUE(z.Wyroznienie()->isVisible());
    EXPECT_EQ(z.Wyroznienie()->pos(), z.Kolo(Nr("S5"))->pos());

    // The wells chosen in the grid, in the flow's order with those between.
    QItemSelectionModel* wybor = GridStudnie(o)->selectionModel();
    wybor->clearSelection();
    for (const char* n : {"S4", "S1"})
        wybor->select(SortStudni(o)->mapFromSource(SortStudni(o)->sourceModel()->index(Nr(n), 2)), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    z.actProfil->trigger();
    TProfilForm* profil = o.findChild<TProfilForm*>();
    ASSERT_NE(profil, nullptr);
    EXPECT_EQ(profil->windowTitle(), QStringLiteral("Profil podłużny S1 – S4"));
    profil->cbArkusz->setCurrentIndex(1);
    EXPECT_EQ(profil->Rysunek().Arkusze().first().Rozmiar, QSizeF(841, 594));
    delete profil;

    // Chosen on the plan, Ctrl+click adding: they come before the grid's choice.
    Kliknij("S6");
    Kliknij("S5", false, Qt::ControlModifier);
    EXPECT_EQ(z.Zaznaczone(), QList<int>({Nr("S5"), Nr("S6")}));
    z.actProfil->trigger();
    profil = o.findChild<TProfilForm*>();
    ASSERT_NE(profil, nullptr);
    EXPECT_EQ(profil->windowTitle(), QStringLiteral("Profil podłużny S6 – S5"));
    delete profil;
    z.Scena()->clearSelection();

    // Nothing chosen: the run is picked from and to.
    wybor->clearSelection();
    TZakladkaSieci::WybierzTrase = [](const QStringList& N, QWidget*) { return std::optional<QPair<int, int>>({N.indexOf("S2"), N.indexOf("S5")}); };
    z.actProfil->trigger();
    profil = o.findChild<TProfilForm*>();
    ASSERT_NE(profil, nullptr);
    EXPECT_EQ(profil->windowTitle(), QStringLiteral("Profil podłużny S2 – S5"));
    delete profil;

    Kliknij("S2", true);
    ASSERT_NE(o.Edytor(), nullptr);
    EXPECT_EQ(o.Edytor()->Dokument()->Studnia()->Nazwa(), QStringLiteral("S2"));
}

}  // namespace
