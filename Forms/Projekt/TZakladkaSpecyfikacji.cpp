/*
 * Builds the specification tab as a splitter: on the left a wells grid, on the right the current
 * well's element list with its notes, legend and price totals. The element grid's TModelFunkcyjny
 * takes its rows from FWykaz, in which each entry is a position in the well's combined list of
 * elements then additions, with additions offset by the element count. FWykazOptymalizowany
 * decides whether those positions refer to the normal or the optimised lists. AktualizujWykaz
 * rebuilds FWykaz, the visibility of the panels and the price labels on every change notice, when
 * the current well changes, and when the optimised-copy number changes. Cell readers look elements
 * up on each read, so a row whose element has disappeared reads empty until that refresh.
 */
#include "Projekt/TZakladkaSpecyfikacji.h"

#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TSrodowiskoProjektu.h"

#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace SiatkiProjektu;

TZakladkaSpecyfikacji::TZakladkaSpecyfikacji(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* w = new QSplitter(this);
    uklad->addWidget(w);
    const auto studnia = [this](int i) { return Dokument().Studnia(i); };
    std::vector<TModelFunkcyjny::TKol> kolS{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Studzienka"), QStringLiteral("Nazwa")}, [studnia](int i) { return QVariant(studnia(i)->Nazwa()); }},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita}, [studnia](int i) { return QVariant(studnia(i)->LiczbaSztuk()); }},
        {{QStringLiteral("Wysokość"), QStringLiteral("Wysokosc"), TFormat::Metry}, [studnia](int i) { return QVariant(studnia(i)->HStudni() / 1000.0); }},
        {{QStringLiteral("Łączna cena"), QStringLiteral("CenaLacznNetto"), TFormat::Cena},
         [this, studnia](int i) { return QVariant(Optymalizowany() ? studnia(i)->DajOCene() : studnia(i)->DajCene()); }},
        // Hidden: the type, for "Sortuj Typ / Nazwa".
        {{QStringLiteral("Typ"), QStringLiteral("Typ")}, [studnia](int i) { return QVariant(studnia(i)->TypStudniStr()); },
         [studnia](int i) { return QVariant(static_cast<int>(studnia(i)->TypStudni())); }},
    };
    FGridStudnie = new TSiatkaStudni(FKontekst, std::move(kolS), {5}, QStringLiteral("StudnieMale"), QStringLiteral("Studzienki"), w);
    // The type column, index 6, stays in the model but is not shown.
    FGridStudnie->setColumnHidden(6, true);
    FGridStudnie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridStudnie->horizontalHeader()->setStretchLastSection(false);
    // Fixed widths for the six visible columns, 0 to 5.
    for (const auto& [k, szer] : {std::pair{0, 30}, {1, 40}, {2, 130}, {3, 45}, {4, 70}, {5, 100}}) FGridStudnie->setColumnWidth(k, szer);
    TytulyWCalosci(FGridStudnie);
    w->addWidget(FGridStudnie);

    // The right side: the copy chosen, the elements, the notes, the legend and the totals.
    auto* prawa = new QWidget(w);
    auto* pion = new QVBoxLayout(prawa);
    pion->setContentsMargins(0, 0, 0, 0);
    pnlNumerStudni = new QWidget(prawa);
    pnlNumerStudni->setObjectName(QStringLiteral("NumerStudzienki"));
    auto* numer = new QHBoxLayout(pnlNumerStudni);
    numer->setContentsMargins(0, 0, 0, 0);
    spNumerStudni = new QSpinBox(pnlNumerStudni);
    spNumerStudni->setAccessibleName(QStringLiteral("Numer studzienki optymalizowanej"));
    // The upper bound is reset to the current well's copy count on every AktualizujWykaz.
    spNumerStudni->setRange(1, 20);
    spNumerStudni->setMinimumWidth(60);
    auto* tytulNumeru = new QLabel(QStringLiteral("Numer studzienki optymalizowanej"), pnlNumerStudni);
    tytulNumeru->setBuddy(spNumerStudni);
    numer->addWidget(tytulNumeru);
    numer->addWidget(spNumerStudni);
    numer->addStretch(1);
    pion->addWidget(pnlNumerStudni);
    connect(spNumerStudni, &QSpinBox::valueChanged, this, [this] {
        // AktualizujWykaz sets the value itself under FWypelnianie, and that change must not
        // rebuild the list again.
        if (!FWypelnianie) AktualizujWykaz();
    });

    // Maps grid row i through FWykaz to position k in the well's combined list. For example, with
    // 3 elements and 2 additions, k = 0 to 2 are elements and k = 3 to 4 are additions. It returns
    // null when there is no current well, when i is out of range, or when k is past the list's
    // current length.
    const auto element = [this](int i) -> const TElement* {
        const TStudnia* s = Dokument().Studnia(FStudnia);
        if (!s || i < 0 || i >= static_cast<int>(FWykaz.size())) return nullptr;
        const int k = FWykaz[static_cast<size_t>(i)];
        if (FWykazOptymalizowany) return k < s->CountOElementyIODodatki() ? s->DajOElementAlboDodatek(k) : nullptr;
        return k < s->CountElementyIDodatki() ? s->DajElementAlboDodatek(k) : nullptr;
    };
    // A cell of a row whose element is gone reads empty until the refresh that follows every change.
    const auto pole = [element](auto Wartosc) {
        return [element, Wartosc](int i) {
            const TElement* e = element(i);
            return e ? QVariant(Wartosc(e)) : QVariant();
        };
    };
    // Rounds to whole millimetres: 1234.6 becomes "1235 mm".
    const auto mm = [](double V) { return QString::number(std::lround(V)) + QStringLiteral(" mm"); };
    std::vector<TModelFunkcyjny::TKol> kolE{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, pole([](const TElement* e) { return e->SAP(); })},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, pole([](const TElement* e) { return e->NazwaRozszerzona(); })},
        {{QStringLiteral("H min"), QStringLiteral("HMin")}, pole([mm](const TElement* e) { return mm(e->DajHMin()); }),
         pole([](const TElement* e) { return e->DajHMin(); })},
        {{QStringLiteral("H max"), QStringLiteral("HMax")}, pole([mm](const TElement* e) { return mm(e->DajHMax()); }),
         pole([](const TElement* e) { return e->DajHMax(); })},
        {{QStringLiteral("Cena katalogowa"), QStringLiteral("Cena"), TFormat::Cena}, pole([](const TElement* e) { return e->CenaBezUpustu(); })},
        {{QStringLiteral("Rabat"), QStringLiteral("Rabat")}, pole([this](const TElement* e) {
             // The discount comes from the project for the element's category and is shown with
             // one decimal in the current locale.
             return QLocale().toString(Dokument().Projekt()->DajUpust(e->KategoriaUpustu()), 'f', 1) + QStringLiteral(" %");
         })},
        {{QStringLiteral("Cena z rabatem"), QStringLiteral("CenaZRabatem"), TFormat::Cena}, pole([](const TElement* e) { return e->Cena(); })},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita}, pole([](const TElement* e) { return e->LSztuk(); })},
    };
    // The row count is read from FWykaz each time, so reloading the model after FWykaz changes is
    // enough.
    auto* modelE = new TModelFunkcyjny(std::move(kolE), [this] { return static_cast<int>(FWykaz.size()); }, this);
    FModelElementow = modelE;
    auto* sortE = new TSortZLp(this);
    sortE->setSourceModel(FModelElementow);
    FGridElementy = NowyGrid(prawa, QStringLiteral("Elementy"), QStringLiteral("Elementy studzienki"));
    FGridElementy->setModel(sortE);
    FGridElementy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridElementy->setColumnWidth(0, 40);
    FGridElementy->setColumnWidth(1, 40);
    // The names of cut pieces are long: the name column takes the room the others leave.
    FGridElementy->horizontalHeader()->setStretchLastSection(false);
    FGridElementy->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int k : {4, 5}) FGridElementy->setColumnWidth(k, 70);
    for (int k : {6, 8}) FGridElementy->setColumnWidth(k, 110);
    FGridElementy->setColumnWidth(7, 60);
    // The quantity goes with the row (copies, exports) but is not shown.
    FGridElementy->setColumnHidden(9, true);
    FGridElementy->setItemDelegateForColumn(1, new TDelegatSygnalow(FKontekst.Srodowisko().Ikony, FGridElementy));
    // Virtual elements teal, custom orders green: told apart by the prefix of their names.
    modelE->Kolor = [element](int i) {
        const TElement* e = element(i);
        const QString n = e ? e->NazwaRozszerzona() : QString();
        // Checked in this order, so a name containing both markers is coloured teal.
        if (n.contains(QLatin1String("Element Wirtualny"))) return QVariant(QColor(0, 128, 128));
        if (n.contains(QLatin1String("Formularz"))) return QVariant(QColor(0, 128, 0));
        return QVariant(QColor(Qt::black));
    };
    modelE->Sygnaly = [element](int i) { return QVariant(ObrazkiElementu(element(i))); };
    connect(FGridElementy->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, sortE](int k) {
        const QString pole = sortE->Pole(k);
        // Clicks on the Lp and Info headers do not sort.
        if (pole != QLatin1String("Lp") && pole != QLatin1String("Status")) DBGridTitleSort(FGridElementy, k);
    });
    connect(FGridElementy, &QTableView::doubleClicked, this, [this, sortE, element](const QModelIndex& I) {
        // Custom orders are edited in the normal view only: the optimised lists are computed.
        if (FWykazOptymalizowany || !I.isValid()) return;
        // Maps the sorted row back to the model row, whose FWykaz entry is the position passed on
        // to the order editor.
        const int r = sortE->mapToSource(I).row();
        const TElement* el = element(r);
        if (el && el->CzyFormularz()) FKontekst.Akcje().EdytujFormularz(FStudnia, FWykaz[static_cast<size_t>(r)]);
    });
    QMenu* menuE = MenuKopiowania(FGridElementy);
    // Drops the header sort, so rows return to the order of FWykaz.
    actKolejnoscWStudni = menuE->addAction(QStringLiteral("Elementy wg kolejności w studzience"), this, [this] { DBGridNoSort(FGridElementy); });
    FKontekst.Eksporty().DodajMenuEksportu(menuE, QStringLiteral("Eksportuj cały wykaz"), tzSzczegolowazSpecyfikacja);
    pion->addWidget(FGridElementy, 1);

    lblRecznieSpec = NowyNapisRecznie(prawa);
    pion->addWidget(lblRecznieSpec);
    lblUwagaOptSpec = NowaUwaga(QStringLiteral("Uwaga! W widoku optymalizowanym ceny elementów wirtualnych są wyliczane na podstawie ułamka "
                                               "długości elementu z którego są zbudowane."),
                                prawa);
    lblUwagaOptSpec->setToolTip(QStringLiteral("Tabela może nie prezentować odpowiedniej kolejności elementów w przypadku większej ilości studzienek."));
    pion->addWidget(lblUwagaOptSpec);
    pion->addWidget(NowaLegenda(FKontekst.Srodowisko().Ikony, prawa));
    // Holds the bottom down while the grid is hidden.
    pion->addStretch(0);
    lblWybranaStudnia = new QLabel(prawa);
    lblWybranaStudnia->setObjectName(QStringLiteral("WybranaStudnia"));
    lblCenaStudni = new QLabel(prawa);
    lblCenaStudni->setObjectName(QStringLiteral("CenaStudzienki"));
    lblCenaRabatSpec = new QLabel(prawa);
    pion->addLayout(NowyDol(prawa, Dol,
                            {{QStringLiteral("Wybrana studnia:"), lblWybranaStudnia},
                             {QStringLiteral("Cena studzienki z rabatem:"), lblCenaStudni},
                             {QStringLiteral("Łączna cena z rabatem: "), lblCenaRabatSpec}},
                            QStringLiteral("RAPORT Specyfikacja studzienek"), QStringLiteral("RAPORT Zbiorcze zestawienie elementow studznienek")));
    connect(Dol.Raport, &QToolButton::clicked, this, [this] { FKontekst.Eksporty().PokazRaport(tzSzczegolowazSpecyfikacja, Optymalizowany()); });
    connect(Dol.Eksport, &QToolButton::clicked, this, [this] {
        TEksportyProjektu& e = FKontekst.Eksporty();
        e.Eksport(tzSzczegolowazSpecyfikacja, e.FormatEksportuDanych());
    });
    w->addWidget(prawa);

    // The wells grid opens with all its columns in view; the element grid takes the rest.
    const QHeaderView* hs = FGridStudnie->horizontalHeader();
    // The wells grid's width is its header length plus the vertical scroll bar and both frames;
    // the right side starts four times as wide and takes any growth.
    const int lewa = hs->length() + FGridStudnie->verticalScrollBar()->sizeHint().width() + 2 * FGridStudnie->frameWidth();
    w->setStretchFactor(0, 0);
    w->setStretchFactor(1, 1);
    w->setSizes({lewa, 4 * lewa});
    // The grid shows the current well first, then its elements are listed.
    connect(&FKontekst, &TKontekstProjektu::BiezacaZmieniona, this, &TZakladkaSpecyfikacji::AktualizujWykaz);
}

void TZakladkaSpecyfikacji::NaZmiane(const TOpisZmiany& Zmiana) {
    // The wells grid is refreshed first, so the current well is settled before its elements are
    // listed.
    FGridStudnie->Odswiez(Zmiana);
    AktualizujWykaz();
}

void TZakladkaSpecyfikacji::AktualizujWykaz() {
    const bool studnie = Dokument().LiczbaStudni() > 0;
    const bool opt = Optymalizowany();
    const bool brak = opt && Dokument().BrakWynikuOptymalizacji();
    // The previous well is kept so that the current row is restored only when the same well is
    // shown again.
    const int poprzednia = FStudnia;
    FStudnia = FKontekst.BiezacaStudnia();
    TStudnia* s = Dokument().Studnia(FStudnia);
    // At least one copy, even for a well whose count is 0, and 1 when there is no well.
    const int sztuk = s ? std::max(1, s->LiczbaSztuk()) : 1;
    FWypelnianie = true;
    // A copy number above the new count goes back to 1 rather than being clamped: copy 5 of a well
    // with 3 copies becomes copy 1.
    if (spNumerStudni->value() > sztuk) spNumerStudni->setValue(1);
    spNumerStudni->setMaximum(sztuk);
    FWypelnianie = false;
    // The copy chooser is shown only in the optimised view for wells with more than one copy.
    pnlNumerStudni->setVisible(opt && sztuk > 1);
    lblUwagaOptSpec->setVisible(studnie && opt && !brak);
    lblRecznieSpec->setVisible(studnie && brak);
    // When the optimisation has no result, both grids are hidden and the manual note is shown in
    // their place; with no wells at all the grids stay visible.
    FGridStudnie->setVisible(!(studnie && brak));
    FGridElementy->setVisible(!(studnie && brak));
    Dol.Ustaw(studnie && !brak);
    if (brak) {
        // Nothing computed to show: the rows stay as they were, hidden.
        lblWybranaStudnia->clear();
        lblCenaStudni->setText(QStringLiteral("0 zł"));
        lblCenaRabatSpec->setText(QStringLiteral("0 zł"));
        return;
    }

    // The rows: positions in the well's own lists, in the order the relations give the well.
    const auto* sortE = static_cast<const QSortFilterProxyModel*>(FGridElementy->model());
    const QModelIndex biezacy = FGridElementy->currentIndex();
    // The source-model row of the current cell, or -1 when there is none or the well changed.
    const int wiersz = biezacy.isValid() && poprzednia == FStudnia ? sortE->mapToSource(biezacy).row() : -1;
    FWykaz.clear();
    FWykazOptymalizowany = opt;
    if (s) {
        // For each item of the ordered view, its index in the well's own list is looked up and the
        // offset added; items not found in the list are skipped.
        const auto dodaj = [this](const TElemList* Widok, const TElemList* Lista, int Przesuniecie) {
            for (int i = 0; i < Widok->Count(); ++i) {
                const int k = Lista->IndexOf(Widok->Items(i));
                if (k >= 0) FWykaz.push_back(Przesuniecie + k);
            }
        };
        if (opt) {
            // The spin box counts copies from 1, while the optimised lists are indexed from 0.
            const int kopia = spNumerStudni->value() - 1;
            const auto elementy = s->DajListeElementowStudniOptymalizowanych();
            const auto dodatki = s->DajListeDodatkowStudniOptymalizowanych();
            // A copy beyond the lists returned adds nothing. Additions are offset by the optimised
            // element count, the same combined indexing that element() uses with the optimised
            // lists.
            if (kopia < elementy->Count()) dodaj(static_cast<const TElemList*>(elementy->Items(kopia)), s->OElementy(), 0);
            if (kopia < dodatki->Count()) dodaj(static_cast<const TElemList*>(dodatki->Items(kopia)), s->ODodatki(), s->OElementy()->Count());
        } else {
            // A view of the well's own elements: nothing is copied and the well is not marked changed.
            for (const auto& [lista, przesuniecie] : {std::pair{s->Elementy(), 0}, std::pair{s->Dodatki(), s->Elementy()->Count()}}) {
                // A fresh view is built for each of the two lists, from the elements first and
                // then the additions.
                TElemList widok(s, false);
                widok.UstawOwnObjects(false);
                for (int i = 0; i < lista->Count(); ++i) widok.AddInteligetnie(lista->Items(i));
                dodaj(&widok, lista, przesuniecie);
            }
        }
    }
    // After reloading, the remembered row is made current again in column 2, through the sort
    // proxy, if it still exists.
    FModelElementow->Przeladuj();
    if (wiersz >= 0 && wiersz < static_cast<int>(FWykaz.size())) FGridElementy->setCurrentIndex(sortE->mapFromSource(FModelElementow->index(wiersz, 2)));

    const TProjekt& p = *Dokument().Projekt();
    lblWybranaStudnia->setText(s ? s->Nazwa() : QString());
    // The well's price and the project total both follow the view shown: optimised or normal.
    lblCenaStudni->setText(s ? (opt ? s->DajOCeneStr() : s->DajCeneStr()) + QStringLiteral(" zł") : QString());
    lblCenaRabatSpec->setText((opt ? p.OCenaStr() : p.CenaStr()) + QStringLiteral(" zł"));
}
