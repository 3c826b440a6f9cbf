/*
 * Keeps a read-only table of the list's channels and a scrollable grid of their pictures in step.
 * A click in the grid selects the same row of the table, and each change of the table's current
 * row fills the index and name fields and emits Wybrano. The model reads rows through lambdas over
 * FLista, so nothing is shown until UstawListe sets a list, reloads the model and hands the list
 * to the grid. Table rows, grid positions and list positions are the same numbers.
 */
#include "Formularz/TWyborKinety.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TSiatkaKinet.h"
#include "Modele/TModelTabeli.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using TModelKinet = TModelListy<TElement>;

// The position in the list travels in NumTag: the list's copies are the window's own.
const std::vector<TModelKinet::TKolumna>& KolumnyKinet() {
    // Built on the first call and shared by every instance; the Id column shows NumTag formatted
    // as an integer.
    static const std::vector<TModelKinet::TKolumna> k = {
        {{QStringLiteral("Indeks"), QStringLiteral("Indeks")}, [](const TElement& e) { return QVariant(e.Indeks()); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, [](const TElement& e) { return QVariant(e.SAP()); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [](const TElement& e) { return QVariant(e.Nazwa()); }},
        {{QStringLiteral("Id"), QStringLiteral("Id"), TFormat::Calkowita}, [](const TElement& e) { return QVariant(e.NumTag()); }},
        {{QStringLiteral("Rodzaj Króćca"), QStringLiteral("RodzajKrocca")},
         [](const TElement& e) { return QVariant(e.RodzajKroccaKinety()); }},
        {{QStringLiteral("Średnica"), QStringLiteral("Srednica")}, [](const TElement& e) { return QVariant(e.SrednicaKinety()); }},
        {{QStringLiteral("Typ"), QStringLiteral("Typ")}, [](const TElement& e) { return QVariant(e.TypKinety()); }},
    };
    return k;
}

}  // namespace

TWyborKinety::TWyborKinety(const QString& FolderObrazkow, QWidget* Rodzic) : QGroupBox(QStringLiteral("Wybór kinety bazowej"), Rodzic) {
    FKinety = new QTableView(this);
    FKinety->setObjectName(QStringLiteral("KinetyBazowe"));
    FKinety->setAccessibleName(title());
    // The count lambda reports zero rows while FLista is null; the item lambda reads FLista
    // without a check, so it relies on that count.
    FModel = new TModelKinet(
        KolumnyKinet(), [this] { return FLista ? FLista->Count() : 0; },
        [this](int i) { return static_cast<const TElement*>(FLista->Items(i)); }, this);
    FKinety->setModel(FModel);
    FKinety->setSelectionBehavior(QAbstractItemView::SelectRows);
    FKinety->setSelectionMode(QAbstractItemView::SingleSelection);
    FKinety->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FKinety->verticalHeader()->hide();
    FKinety->verticalHeader()->setDefaultSectionSize(20);
    FSiatka = new TSiatkaKinet;
    FSiatka->FolderObrazkow = FolderObrazkow;
    auto* przewijanie = new QScrollArea;
    przewijanie->setWidget(FSiatka);
    przewijanie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* dzielnik = new QSplitter(Qt::Vertical, this);
    dzielnik->addWidget(FKinety);
    dzielnik->addWidget(przewijanie);
    // Initial heights: 170 pixels for the table, 300 for the pictures.
    dzielnik->setSizes({170, 300});
    auto* wybrany = new QGroupBox(QStringLiteral("Wybrany element"), this);
    auto* fw = new QFormLayout(wybrany);
    FWybranyIndeks = new QLineEdit(wybrany);
    FWybranyIndeks->setObjectName(QStringLiteral("WybranyIndeks"));
    FWybranaNazwa = new QLineEdit(wybrany);
    FWybranaNazwa->setObjectName(QStringLiteral("WybranaNazwa"));
    for (QLineEdit* e : {FWybranyIndeks, FWybranaNazwa}) e->setReadOnly(true);
    fw->addRow(QStringLiteral("Indeks"), FWybranyIndeks);
    fw->addRow(QStringLiteral("Nazwa"), FWybranaNazwa);
    auto* lk = new QVBoxLayout(this);
    lk->addWidget(dzielnik, 1);
    lk->addWidget(wybrany);
    setMinimumWidth(430);

    // A grid click only moves the table's selection; the fields and Wybrano follow from the
    // row-change connection below. That connection needs the selection model that setModel
    // created, so it has to come after setModel.
    connect(FSiatka, &TSiatkaKinet::WybranoKinete, this, [this](int i) { WybierzWiersz(i); });
    connect(FKinety->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { ZmianaWiersza(i.row()); });
}

// Lista must not be null, as it is dereferenced for the grid; the model is reloaded before the
// widths are measured so they fit the new rows.
void TWyborKinety::UstawListe(const TElemList* Lista, const QStringList& NaglowkiKolumn, const QStringList& NaglowkiWierszy) {
    FLista = Lista;
    FModel->Przeladuj();
    StringGridAutoColWidths(FKinety, 0);
    FSiatka->UstawListe(Lista, TSiatkaKinet::Srednice(NaglowkiKolumn, *Lista), TSiatkaKinet::Katy(NaglowkiWierszy, *Lista), 4);
}

int TWyborKinety::WybranyWiersz() const {
    const QModelIndex i = FKinety->selectionModel()->currentIndex();
    // The current index can stay after its row is deselected, so both conditions must hold;
    // otherwise the result is -1.
    return i.isValid() && FKinety->selectionModel()->isRowSelected(i.row(), {}) ? i.row() : -1;
}

void TWyborKinety::WybierzWiersz(int Wiersz) {
    // Out-of-range rows, such as -1 or the row count, are ignored. Making the row that is already
    // current current again emits no row change, so the fields are not refilled and Wybrano is not
    // emitted again.
    if (Wiersz < 0 || Wiersz >= FModel->rowCount()) return;
    const QModelIndex i = FModel->index(Wiersz, 0);
    FKinety->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FKinety->scrollTo(i);
}

void TWyborKinety::WybierzIndeks(const QString& Indeks) {
    // Linear search with exact comparison: the first match wins, and no match or no list leaves
    // the selection unchanged.
    for (int i = 0; FLista && i < FLista->Count(); ++i)
        if (FLista->Items(i)->Indeks() == Indeks) {
            WybierzWiersz(i);
            return;
        }
}

// Only the grid is repainted; the table model is not reloaded.
void TWyborKinety::Odswiez() { FSiatka->update(); }

void TWyborKinety::TylkoDoOdczytu() {
    FKinety->setEnabled(false);
    FSiatka->setEnabled(false);
}

void TWyborKinety::ZmianaWiersza(int Wiersz) {
    // When no element comes back, both fields are cleared and Wybrano is not emitted.
    const TElement* k = FLista ? FLista->Items(Wiersz) : nullptr;
    FWybranyIndeks->setText(k ? k->Indeks() : QString());
    FWybranaNazwa->setText(k ? k->Nazwa() : QString());
    if (k) Q_EMIT Wybrano(*k, FSiatka->ZaznaczKinete(k));
}
