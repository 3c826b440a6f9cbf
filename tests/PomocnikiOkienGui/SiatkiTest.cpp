// The grids' shared behaviour: title-click sorting with named states and arrows, clipboard text,
// element colours and status pictures, the row under the pointer, column widths.
#include "Encje/TKomunikaty.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TDelegatElementow.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TListyIkon.h"
#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <vector>

namespace {

// One list row shown by the grid.
struct Wiersz {
    QString nazwa;
    int sztuk;
    double cena;
};

using TModelWierszy = TModelListy<Wiersz>;

// Each column gives a title, the field name that index names are built from, an optional format,
// and a getter. The "Ilość" column sorts as "LSztuk", so its index names use that field name and
// not the title.
const std::vector<TModelWierszy::TKolumna>& Kolumny() {
    static const std::vector<TModelWierszy::TKolumna> k = {
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [](const Wiersz& w) { return QVariant(w.nazwa); }},
        {{QStringLiteral("Ilość"), QStringLiteral("LSztuk"), TFormat::Calkowita}, [](const Wiersz& w) { return QVariant(w.sztuk); }},
        {{QStringLiteral("Cena"), QStringLiteral("Cena"), TFormat::Cena}, [](const Wiersz& w) { return QVariant(w.cena); }},
    };
    return k;
}

// A grid as the windows build it: list, adapter, sorting proxy, view, title clicks.
class Siatka : public ::testing::Test {
protected:
    void SetUp() override {
        // Polish locale, so numbers use a decimal comma (4200,25) and prices end in " zł".
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FSort.setSourceModel(&FModel);
        FWidok.setModel(&FSort);
        FWidok.resize(500, 300);
        // Header clicks call DBGridTitleSort with the clicked column, which is what drives the
        // sort state and the arrows.
        QObject::connect(FWidok.horizontalHeader(), &QHeaderView::sectionClicked, &FWidok,
                         [this](int k) { DBGridTitleSort(&FWidok, k); });
        FWidok.show();
    }

    // Clicks the middle of the section so the click lands on that column whatever the widths.
    void KliknijTytul(int Kolumna) {
        QHeaderView* h = FWidok.horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(Kolumna) + h->sectionSize(Kolumna) / 2, h->height() / 2));
    }
    // Titles are read through the sorting proxy, so they carry the ▲ or ▼ it adds.
    QStringList Tytuly() const {
        QStringList t;
        for (int k = 0; k < FSort.columnCount(); ++k) t << FSort.headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        return t;
    }
    // First-column text in displayed, that is sorted, order.
    QStringList Nazwy() const {
        QStringList n;
        for (int r = 0; r < FSort.rowCount(); ++r) n << FSort.index(r, 0).data().toString();
        return n;
    }

    // Unsorted order is Żeliwny, Adapter, Kineta. Sorting by name must put Ż after K, not by raw
    // code.
    std::vector<Wiersz> FLista{{QStringLiteral("Żeliwny właz"), 2, 1450.5},
                               {QStringLiteral("Adapter"), 10, 320},
                               {QStringLiteral("Kineta Ø160"), 1, 4200.25}};
    // Count and row lookup are lambdas over FLista, asked again on each call; lookup gives nullptr
    // past the end.
    TModelWierszy FModel{Kolumny(), [this] { return static_cast<int>(FLista.size()); },
                         [this](int i) -> const Wiersz* { return i < static_cast<int>(FLista.size()) ? &FLista[i] : nullptr; }};
    TModelSortowany FSort;
    QTableView FWidok;
};

TEST_F(Siatka, TitleClicksSortAscendingThenReverseAndMoveTheArrow) {
    const struct {
        int kolumna;
        const char* indeks;
        QStringList tytuly;
        QStringList nazwy;
    } kroki[] = {
        {0, "NazwaASC", {"Nazwa ▲", "Ilość", "Cena"}, {"Adapter", "Kineta Ø160", "Żeliwny właz"}},
        {0, "NazwaDESC", {"Nazwa ▼", "Ilość", "Cena"}, {"Żeliwny właz", "Kineta Ø160", "Adapter"}},
        {0, "NazwaASC", {"Nazwa ▲", "Ilość", "Cena"}, {"Adapter", "Kineta Ø160", "Żeliwny właz"}},
        {1, "LSztukASC", {"Nazwa", "Ilość ▲", "Cena"}, {"Kineta Ø160", "Żeliwny właz", "Adapter"}},
        {2, "CenaASC", {"Nazwa", "Ilość", "Cena ▲"}, {"Adapter", "Żeliwny właz", "Kineta Ø160"}},
        {2, "CenaDESC", {"Nazwa", "Ilość", "Cena ▼"}, {"Kineta Ø160", "Żeliwny właz", "Adapter"}},
    };
    // A first click on a column sorts it ascending under "<field>ASC". A second click on the same
    // column gives "<field>DESC", and a third returns to ascending. A click elsewhere starts
    // ascending there and moves the arrow.
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.indeks);
        KliknijTytul(k.kolumna);
        EXPECT_EQ(FSort.NazwaIndeksu(), QLatin1String(k.indeks));
        EXPECT_EQ(Tytuly(), k.tytuly);
        EXPECT_EQ(Nazwy(), k.nazwy);
    }
    // DBGridNoSort clears the index name and the arrows, and shows the list in its own order.
    DBGridNoSort(&FWidok);
    EXPECT_EQ(FSort.NazwaIndeksu(), QString());
    EXPECT_EQ(Tytuly(), (QStringList{"Nazwa", "Ilość", "Cena"}));
    EXPECT_EQ(Nazwy(), (QStringList{"Żeliwny właz", "Adapter", "Kineta Ø160"}));
}

TEST_F(Siatka, SortedOrderFollowsAReloadedListWithoutStalePointers) {
    KliknijTytul(0);
    FLista.push_back({QStringLiteral("Bosy"), 3, 1});
    FLista.erase(FLista.begin() + 1);  // storage moves: the adapter must not have kept pointers
    // After the reload the sort survives and places the new row: Bosy, Kineta, Żeliwny.
    FModel.Przeladuj();
    EXPECT_EQ(FSort.NazwaIndeksu(), QStringLiteral("NazwaASC"));
    EXPECT_EQ(Nazwy(), (QStringList{"Bosy", "Kineta Ø160", "Żeliwny właz"}));
}

TEST_F(Siatka, NamedIndexOverSeveralFieldsSortsByEachInTurn) {
    FLista = {{QStringLiteral("B"), 2, 0}, {QStringLiteral("A"), 2, 0}, {QStringLiteral("C"), 1, 0}};
    FModel.Przeladuj();
    // LSztuk sorts first and Nazwa breaks ties: C has 1 piece, then A and B with 2.
    FSort.DodajIndeks(QStringLiteral("LSztukNazwa"), {QStringLiteral("LSztuk"), QStringLiteral("Nazwa")});
    FSort.UstawNazweIndeksu(QStringLiteral("LSztukNazwa"));
    EXPECT_EQ(Nazwy(), (QStringList{"C", "A", "B"}));
}

TEST_F(Siatka, TableCopyGivesTitlesAsShownThenEachRowsOwnTextTabEndedCrLfLines) {
    KliknijTytul(1);
    // Titles appear as shown, arrow included, and rows follow the sorted order. Every cell ends
    // with a tab and every line with CRLF. Number cells give the plain locale number (4200,25,
    // 320) and not the formatted price the block copy gives.
    TFormHelpers::KopiujTabeleDoSchowka(&FWidok);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Nazwa\tIlość ▲\tCena\t\r\n"
                             "Kineta Ø160\t1\t4200,25\t\r\n"
                             "Żeliwny właz\t2\t1450,5\t\r\n"
                             "Adapter\t10\t320\t\r\n"));
    // After the copy the current row is the first shown one.
    EXPECT_EQ(FWidok.currentIndex().row(), 0);

    FWidok.setColumnHidden(2, true);
    FLista.clear();
    FModel.Przeladuj();
    // A hidden column is left out, and an empty list still gives the title line.
    EXPECT_EQ(TFormHelpers::TekstTabeli(&FWidok), QStringLiteral("Nazwa\tIlość ▲\t\r\n"));
}

TEST_F(Siatka, BlockCopyGivesTheSelectedCellsAsShown) {
    // Price cells appear as the Cena format shows them: two decimals and " zł".
    const QString cena320 = QLocale().toString(320.0, 'f', 2) + QStringLiteral(" zł");
    const QString cena4200 = QLocale().toString(4200.25, 'f', 2) + QStringLiteral(" zł");
    const struct {
        QRect blok;  // columns x, rows y
        QString tekst;
    } przypadki[] = {
        {QRect(0, 0, 1, 1), QStringLiteral("Żeliwny właz\t\r\n")},
        {QRect(1, 1, 2, 2), QStringLiteral("10\t") + cena320 + QStringLiteral("\t\r\n1\t") + cena4200 + QStringLiteral("\t\r\n")},
    };
    for (const auto& p : przypadki) {
        FWidok.clearSelection();
        // The QRect's left and top are the column and row of the block's first cell; right and
        // bottom are its last.
        FWidok.selectionModel()->select(QItemSelection(FSort.index(p.blok.top(), p.blok.left()),
                                                       FSort.index(p.blok.bottom(), p.blok.right())),
                                        QItemSelectionModel::Select);
        TFormHelpers::KopiujZakresDoSchowka(&FWidok);
        EXPECT_EQ(QApplication::clipboard()->text(), p.tekst);
    }
}

TEST_F(Siatka, RowUnderThePointerIsTheListsRowWhateverTheSort) {
    KliknijTytul(2);
    KliknijTytul(2);  // descending by price: the third list row is shown first
    // Two pixels into the first shown row. DBGridRecNoAtRow gives the list's row index (2, the
    // Kineta at 4200.25), not the view's.
    const int y = FWidok.rowViewportPosition(0) + 2;
    EXPECT_EQ(DBGridRecNoAtRow(&FWidok, y), 2);
    EXPECT_EQ(DBGridRecNoAtRow(&FWidok, FWidok.rowViewportPosition(2) + 2), 1);
    // Below the last row there is no record, so the result is -1.
    EXPECT_EQ(DBGridRecNoAtRow(&FWidok, FWidok.viewport()->height() - 1), -1);
}

// Widths are set from column 1 on, so column 0 keeps its 77. Column 1 is the widest text plus 20,
// header text included. The empty column 2 gets the minimum of 10 plus 20 = 30.
TEST(Pomocnicy, AutomaticWidthIsTheWidestTextAtLeastTenPlusTwenty) {
    QStandardItemModel m(2, 3);
    m.setHorizontalHeaderLabels({QStringLiteral("Lp"), QStringLiteral("Nazwa"), QString()});
    m.setItem(1, 1, new QStandardItem(QStringLiteral("Pierścień odciążający")));
    m.setItem(0, 1, new QStandardItem(QStringLiteral("Właz")));
    QTableView widok;
    widok.setModel(&m);
    widok.setColumnWidth(0, 77);
    StringGridAutoColWidths(&widok, 1);
    const QFontMetrics fm(widok.font());
    EXPECT_EQ(widok.columnWidth(0), 77);
    EXPECT_EQ(widok.columnWidth(1), fm.horizontalAdvance(QStringLiteral("Pierścień odciążający")) + 20);
    EXPECT_EQ(widok.columnWidth(2), 30);
}

// The kind comes from the "Element Wirtualny" and "Formularz" prefixes and is case sensitive, so
// lower case gives Zwykly. When a name carries both, formularzWygrywa decides. Virtual is teal,
// form green, and any other name black.
TEST(Pomocnicy, ElementKindFollowsTheExtendedNameAndGivesItsColour) {
    const struct {
        const char* nazwa;
        bool formularzWygrywa;
        TRodzajElementu rodzaj;
        QColor kolor;
    } przypadki[] = {
        {"Element Wirtualny: Rura 1000 - 1,20 m", false, TRodzajElementu::Wirtualny, QColor(0, 128, 128)},
        {"Formularz: Kineta z króćcami", false, TRodzajElementu::Formularz, QColor(0, 128, 0)},
        {"Element Wirtualny Formularz", false, TRodzajElementu::Wirtualny, QColor(0, 128, 128)},
        {"Element Wirtualny Formularz", true, TRodzajElementu::Formularz, QColor(0, 128, 0)},
        {"Właz żeliwny D400", false, TRodzajElementu::Zwykly, QColor(Qt::black)},
        {"element wirtualny", false, TRodzajElementu::Zwykly, QColor(Qt::black)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TRodzajElementu r = TFormHelpers::RodzajElementu(QString::fromUtf8(p.nazwa), p.formularzWygrywa);
        EXPECT_EQ(r, p.rodzaj);
        EXPECT_EQ(TFormHelpers::KolorTekstu(r), p.kolor);
    }
}

TEST(Pomocnicy, ElementGridDrawsKindColoursAndTheStatusPicture) {
    struct E {
        QString nazwa;
    };
    static const std::vector<TModelListy<E>::TKolumna> kolumny = {
        {{QStringLiteral("Status"), QStringLiteral("Status")}, [](const E&) { return QVariant(); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [](const E& e) { return QVariant(e.nazwa); }},
    };
    std::vector<E> lista = {{QStringLiteral("Element Wirtualny: Rura")}, {QStringLiteral("Formularz: Kineta")},
                            {QStringLiteral("Uszczelka")}};
    TModelListy<E> model(kolumny, [&] { return static_cast<int>(lista.size()); }, [&](int i) { return &lista[i]; });
    // Icons load from the Obrazki directory under the build directory named by KAMZAR_BUILD_DIR.
    const TListyIkon ikony(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
    TDelegatElementow delegat(&ikony, 1, 0, false);
    QTableView widok;
    widok.setModel(&model);
    widok.setItemDelegate(&delegat);
    widok.resize(300, 200);
    widok.show();
    const QImage obraz = widok.viewport()->grab().toImage();
    // The picture over the cell's background.
    const auto komorka = [&](int r, int k) { return widok.visualRect(model.index(r, k)); };
    // The status picture is the 16×16 square at the cell's top-left.
    const auto status = [&](int r) { return obraz.copy(QRect(komorka(r, 0).topLeft(), QSize(16, 16))); };
    const int numery[] = {NumeryIkon::KomunikatWirtualny, NumeryIkon::KomunikatFormularz};
    for (int r = 0; r < 2; ++r) {
        QImage oczekiwany(16, 16, obraz.format());
        // Expected picture: the cell's background, sampled just inside its bottom-right corner,
        // with the kind's 16-pixel icon drawn over it.
        oczekiwany.fill(obraz.pixel(komorka(r, 0).bottomRight() - QPoint(1, 1)));
        QPainter(&oczekiwany).drawPixmap(0, 0, ikony.ilIkony16.value(numery[r]));
        EXPECT_EQ(status(r), oczekiwany) << "row " << r;
    }
    // An ordinary element's status cell stays empty.
    QImage pusta(16, 16, obraz.format());
    pusta.fill(obraz.pixel(komorka(2, 0).bottomRight() - QPoint(1, 1)));
    EXPECT_EQ(status(2), pusta);
    // Names are written in their kind's colour.
    const auto ileKoloru = [&](int r, const QColor& c) {
        int n = 0;
        const QRect k = komorka(r, 1);
        for (int y = k.top(); y <= k.bottom(); ++y)
            for (int x = k.left(); x <= k.right(); ++x) n += QColor(obraz.pixel(x, y)) == c;
        return n;
    };
    const QColor morski(0, 128, 128), zielony(0, 128, 0);
    EXPECT_GT(ileKoloru(0, morski), 0);
    EXPECT_EQ(ileKoloru(0, zielony), 0);
    EXPECT_GT(ileKoloru(1, zielony), 0);
    // An ordinary element is drawn in neither colour.
    EXPECT_EQ(ileKoloru(2, morski) + ileKoloru(2, zielony), 0);
}

TEST(Pomocnicy, RedCrossStaysInsideTheFirstFiftyPixelsOfTheCell) {
    QImage obraz(200, 200, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    // The cross is drawn in a 150×150 cell at (40, 30). Every non-white pixel must lie in x 46–93
    // and y 36–83, and at least one must exist.
    TFormHelpers::RysujKrzyzyk(p, QRect(40, 30, 150, 150));
    p.end();
    bool czerwony = false;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            if (obraz.pixel(x, y) == qRgb(255, 255, 255)) continue;
            czerwony = true;
            // a 4-pixel pen reaches a little past the line ends
            EXPECT_TRUE(QRect(40 + 6, 30 + 6, 48, 48).contains(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(czerwony);
}

TEST(Pomocnicy, RibbonComboChangesOnlyForAKnownTextOrPosition) {
    QComboBox c;
    c.addItems({QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")});
    // Only an exact item text selects it, so "d400" leaves D400 current. Positions 3 and -1 lie
    // outside the three items and change nothing either.
    RibbonComboSetText(&c, QStringLiteral("D400"));
    EXPECT_EQ(RibbonComboIndexOfText(&c), 2);
    RibbonComboSetText(&c, QStringLiteral("d400"));
    RibbonComboSetIndex(&c, 3);
    RibbonComboSetIndex(&c, -1);
    EXPECT_EQ(c.currentText(), QStringLiteral("D400"));
}

TEST(Pomocnicy, DisablingAContainerDisablesEverythingInsideAndEnablingRestores) {
    QWidget kontener;
    auto* grupa = new QWidget(&kontener);
    auto* pole = new QComboBox(grupa);
    // Disabling the container reaches the grandchild combo box, and enabling it again restores it.
    TFormHelpers::EnableParent(&kontener, false);
    EXPECT_FALSE(pole->isEnabled());
    EXPECT_FALSE(grupa->isEnabled());
    TFormHelpers::EnableParent(&kontener, true);
    EXPECT_TRUE(pole->isEnabled());
}

}  // namespace

namespace {

TEST(Pomocnicy, EveryMessageKindHasItsPictureInTheSmallIconList) {
    const TListyIkon ikony(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
    // Every message type value, from 0 to the type's count, must map to a picture present in both
    // 16-pixel lists and give a 32×32 picture.
    for (int t = 0; t < TOpisTypu<TTypKomunikatu>::Liczba; ++t) {
        const int nr = TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(t));
        SCOPED_TRACE(nr);
        EXPECT_FALSE(ikony.ilIkony16.value(nr).isNull());
        EXPECT_FALSE(ikony.ilIkonySz16.value(nr).isNull());
        EXPECT_EQ(ikony.Obrazek(32, nr).size(), QSize(32, 32));
    }
}

}  // namespace
