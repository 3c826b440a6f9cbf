/*
 * Shared machinery for the element and accessory grids. Podepnij must run once in each derived
 * constructor before anything else uses the panel. It builds the column table, an adapter that
 * reads the list through a callback on every request, and a sorting proxy on top; the view shows
 * the proxy. Biezacy and UstawBiezacy take and give list positions mapped through the proxy, so
 * callers never see sorted row numbers. Key presses in the grid are caught here and sent to the
 * derived panel's delete and move.
 */
#include "Studnia/TPanelListy.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Helpers/TDelegatElementow.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Modele/TModelSortowany.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TModelElementow = TModelListy<TElement>;

// These indices follow the order in which KolumnyElementow pushes the columns: 0 Lp, 1 Info, 2
// Nazwa.
constexpr int KolumnaStatusu = 1;
constexpr int KolumnaNazwy = 2;

// "Lp" counts in the edited copy's list.
std::vector<TModelElementow::TKolumna> KolumnyElementow(std::function<const TElemList*()> Lista) {
    using TWartosc = std::function<QVariant(const TElement&)>;
    const auto kolumna = [](const char* tytul, const char* pole, TFormat format, TWartosc wartosc) {
        TModelElementow::TKolumna k;
        k.Opis = {QString::fromUtf8(tytul), QString::fromUtf8(pole), format};
        k.Wartosc = std::move(wartosc);
        return k;
    };
    std::vector<TModelElementow::TKolumna> k;
    // Lp looks the element up in the list on every request, so it follows moves without being
    // stored: the first element shows 1.
    k.push_back(kolumna("Lp", "Id", TFormat::Calkowita, [Lista](const TElement& e) { return QVariant(Lista()->IndexOf(&e) + 1); }));
    // The column has no value of its own; it is the column handed to the delegate as the status
    // column.
    k.push_back(kolumna("Info", "Status", TFormat::Tekst, [](const TElement&) { return QVariant(); }));
    k.push_back(kolumna("Nazwa", "Nazwa", TFormat::Tekst, [](const TElement& e) { return QVariant(e.NazwaRozszerzona()); }));
    k.push_back(kolumna("SAP", "SAP", TFormat::Tekst, [](const TElement& e) { return QVariant(e.SAP()); }));
    k.push_back(kolumna("H min", "HMin", TFormat::Milimetry, [](const TElement& e) { return QVariant(e.DajHMin()); }));
    k.push_back(kolumna("H max", "HMax", TFormat::Milimetry, [](const TElement& e) { return QVariant(e.DajHMax()); }));
    k.push_back(kolumna("Cena katalogowa", "Cena", TFormat::Cena, [](const TElement& e) { return QVariant(e.CenaJednostkowaBezUpustu()); }));
    return k;
}

void UstawSiatke(QTableView* V) {
    V->setSelectionBehavior(QAbstractItemView::SelectRows);
    V->setSelectionMode(QAbstractItemView::SingleSelection);
    V->setEditTriggers(QAbstractItemView::NoEditTriggers);
    V->verticalHeader()->hide();
    V->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    V->verticalHeader()->setMinimumSectionSize(WysokoscWiersza);
    V->horizontalHeader()->setFixedHeight(WysokoscWiersza);
    V->horizontalHeader()->setSectionsClickable(true);
    // Stretching is off while the fixed widths are set and turned on at the end, so the last
    // column takes the space that remains.
    V->horizontalHeader()->setStretchLastSection(false);
    V->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The widths follow the column order of KolumnyElementow: Lp, Info, Nazwa, SAP, H min, H max.
    // The price column is left to stretch.
    V->setColumnWidth(0, 30);
    V->setColumnWidth(1, 34);
    V->setColumnWidth(2, 260);
    V->setColumnWidth(3, 80);
    V->setColumnWidth(4, 70);
    V->setColumnWidth(5, 70);
    V->horizontalHeader()->setStretchLastSection(true);
}

QToolButton* Przycisk(QAction* A, QWidget* Rodzic) {
    auto* b = new QToolButton(Rodzic);
    b->setDefaultAction(A);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

}  // namespace

TPanelListy::TPanelListy(TKontekstEdytora& AKontekst, QWidget* ARodzic) : QWidget(ARodzic), K(AKontekst) {}

// The grid asks its adapter on the way out, and the adapter reads the column table.
TPanelListy::~TPanelListy() { delete FWidok; }

void TPanelListy::Podepnij(QTableView* AWidok, std::function<const TElemList*()> ALista, const QList<QAction*>& APrzyciski) {
    FWidok = AWidok;
    FLista = std::move(ALista);
    FKolumny = KolumnyElementow(FLista);
    // The models capture this copy, not the member.
    const auto lista = FLista;
    // The adapter and the proxy are parented to the view, so they are deleted with it.
    auto* m = new TModelElementow(FKolumny, [lista] { return lista()->Count(); }, [lista](int i) -> const TElement* { return lista()->Items(i); },
                                  AWidok);
    FSort = new TModelSortowany(AWidok);
    FSort->setSourceModel(m);
    FModel = m;
    AWidok->setModel(FSort);
    UstawSiatke(AWidok);
    // The delegate gets the name and status column positions defined above.
    AWidok->setItemDelegate(new TDelegatElementow(K.Srodowisko.Ikony, KolumnaNazwy, KolumnaStatusu, false, AWidok));
    // "Lp" and "Info" do not sort.
    connect(AWidok->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        if (k == 0 || k == KolumnaStatusu) return;
        DBGridTitleSort(FWidok, k);
        Posortowano();
    });
    // The filter sees Delete and Alt+arrows before the view handles them.
    AWidok->installEventFilter(this);

    auto* poziom = new QHBoxLayout(this);
    poziom->setContentsMargins(2, 2, 2, 2);
    poziom->addWidget(AWidok, 1);
    auto* przyciski = new QVBoxLayout;
    for (QAction* a : APrzyciski) przyciski->addWidget(Przycisk(a, this));
    przyciski->addStretch(1);
    poziom->addLayout(przyciski);
}

int TPanelListy::Biezacy() const {
    const QModelIndex i = FSort->mapToSource(FWidok->currentIndex());
    // Example: with no current row and three rows this gives 0; with no rows it gives -1.
    return i.isValid() ? i.row() : (FLista()->Count() > 0 ? 0 : -1);
}

void TPanelListy::UstawBiezacy(int AIndeks) {
    if (AIndeks < 0) return;
    // Maps a list position to the row it has in the sorted view; a negative position does nothing.
    FWidok->setCurrentIndex(FSort->mapFromSource(FModel->index(AIndeks, 0)));
}

bool TPanelListy::PytajOKasowanie(const QString& ANazwa) const {
    // With the switch off, the delete goes ahead without asking.
    return !K.Przelaczniki().PytKasElem ||
           K.Srodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac element \"") + ANazwa + QStringLiteral("\" ?"), QStringLiteral("Pytanie"));
}

void TPanelListy::KopiujKomorke() const {
    Log().Add(QStringLiteral("KopiujDoSchowka"));
    const QModelIndex i = FWidok->currentIndex();
    // Nothing is copied when no cell is current.
    if (i.isValid()) QApplication::clipboard()->setText(i.data(RolaTekstu).toString());
}

bool TPanelListy::eventFilter(QObject* AObiekt, QEvent* E) {
    if (AObiekt == FWidok && E->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(E);
        if (k->key() == Qt::Key_Delete) {
            Kasuj();
            // Returning true keeps the key from reaching the view.
            return true;
        }
        if ((k->modifiers() & Qt::AltModifier) && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
            // Up moves towards the start of the list (-1) and Down towards its end (+1).
            Przesun(k->key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
    }
    return QWidget::eventFilter(AObiekt, E);
}
