/*
 * Edits the user's discount templates on a private copy. FWzorce holds the copy, and FAktywny
 * points into it at the template shown; row i of the list shows template i. PokazListe rebuilds
 * the list and PokazSzczegoly rebuilds the name and the values table from FAktywny. While
 * FWypelnianie is set, row changes and cell changes made by the code are ignored, so repainting
 * never writes back into the copy. Typed names and values go straight into the copy: values are
 * parsed by TUpust::DajUpustZTekstu and then shown again in the page's own format.
 */
#include "Opcje/TStronaWzorcow.h"

#include "Encje/TUpust.h"
#include "Encje/TWzorceUpustowList.h"
#include "Opcje/PolaOpcji.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
// Enter in an open percentage cell stores it and goes on to the next row, as it does on a closed one.
class TDelegatWartosci : public QStyledItemDelegate {
public:
    // FDalej runs after the editor has closed; the page passes NastepnyWiersz.
    TDelegatWartosci(std::function<void()> Dalej, QObject* Rodzic) : QStyledItemDelegate(Rodzic), FDalej(std::move(Dalej)) {}

protected:
    // Enter stores the editor's text, closes it and moves on. Returning true keeps the key from
    // the editor, and every other key takes the default path.
    bool eventFilter(QObject* Edytor, QEvent* E) override {
        auto* w = qobject_cast<QWidget*>(Edytor);
        if (w && E->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(E)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                Q_EMIT commitData(w);
                Q_EMIT closeEditor(w, QAbstractItemDelegate::NoHint);
                FDalej();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(Edytor, E);
    }

private:
    std::function<void()> FDalej;
};
}  // namespace

// Example: 12.5 gives "12,5%" under a Polish locale and "12.5%" under an English one. 1250 gives
// "1250,0%", because the group separator is turned off.
QString TStronaWzorcow::TekstUpustu(double Procent) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(Procent, 'f', 1) + QLatin1Char('%');
}

TStronaWzorcow::TStronaWzorcow(QWidget* Rodzic) : QWidget(Rodzic), FWzorce(new TWzorceUpustowList()) {
    auto* lw = new QHBoxLayout(this);
    auto* grupaWzorcow = new QGroupBox(QStringLiteral("Wzorce"));
    auto* lgw = new QVBoxLayout(grupaWzorcow);
    auto* przyciski = new QHBoxLayout;
    auto* dodaj = new QPushButton(QStringLiteral("Dodaj"));
    dodaj->setObjectName(QStringLiteral("Dodaj"));
    auto* usun = new QPushButton(QStringLiteral("Usuń"));
    usun->setObjectName(QStringLiteral("Usun"));
    przyciski->addWidget(dodaj);
    przyciski->addWidget(usun);
    lgw->addLayout(przyciski);
    FLista = new QListWidget;
    FLista->setObjectName(QStringLiteral("ListaWzorcow"));
    FLista->setAccessibleName(grupaWzorcow->title());
    // The filter sends Insert and Delete on the list, and Enter on the table, to eventFilter.
    FLista->installEventFilter(this);
    lgw->addWidget(FLista);
    lw->addWidget(grupaWzorcow, 2);
    // The group's caption as the users know it.
    FSzczegoly = new QGroupBox(QStringLiteral("Szczególy"));
    FSzczegoly->setObjectName(QStringLiteral("Szczegoly"));
    auto* lsz = new QVBoxLayout(FSzczegoly);
    auto* fn = new QFormLayout;
    FNazwa = EdycjaOpcji(fn, QStringLiteral("Nazwa"), "Nazwa");
    lsz->addLayout(fn);
    FWartosci = new QTableWidget(0, 2);
    FWartosci->setObjectName(QStringLiteral("Wartosci"));
    FWartosci->setHorizontalHeaderLabels({QStringLiteral("Typ upustu"), QStringLiteral("Wartość")});
    FWartosci->verticalHeader()->hide();
    FWartosci->verticalHeader()->setDefaultSectionSize(20);
    FWartosci->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FWartosci->setContextMenuPolicy(Qt::CustomContextMenu);
    FWartosci->installEventFilter(this);
    // Only the value column gets the delegate; it is parented to the table.
    FWartosci->setItemDelegateForColumn(1, new TDelegatWartosci([this] { NastepnyWiersz(); }, FWartosci));
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Wyczyść"), this, &TStronaWzorcow::WyczyscUpusty);
    connect(FWartosci, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(FWartosci->viewport()->mapToGlobal(p)); });
    lsz->addWidget(FWartosci);
    lw->addWidget(FSzczegoly, 3);
    connect(dodaj, &QPushButton::clicked, this, &TStronaWzorcow::Dodaj);
    connect(usun, &QPushButton::clicked, this, &TStronaWzorcow::Usun);
    connect(FLista, &QListWidget::currentRowChanged, this, &TStronaWzorcow::WybranoWiersz);
    // textEdited ignores the setText in PokazSzczegoly, so only typing renames. The template in
    // the copy and its list row change together.
    connect(FNazwa, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!FAktywny) return;
        FAktywny->UstawNazwa(t);
        if (QListWidgetItem* w = FLista->currentItem()) w->setText(t);
    });
    // itemChanged also fires for the items PokazSzczegoly puts in; FWypelnianie filters those out.
    // Only column 1 is editable.
    connect(FWartosci, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!FWypelnianie && i->column() == 1) ZmienionoWartosc(i->row());
    });
}

TStronaWzorcow::~TStronaWzorcow() = default;

void TStronaWzorcow::Wczytaj(const TWzorceUpustowList& Wzorce) {
    // The flag stays set through the whole fill, so setCurrentRow(0) does not reach WybranoWiersz;
    // FAktywny is set directly instead.
    FWypelnianie = true;
    FWzorce->Assign(Wzorce);
    // An empty copy leaves no template active, and the details are disabled.
    FAktywny = FWzorce->Count() > 0 ? FWzorce->Items(0) : nullptr;
    PokazListe();
    if (FAktywny) FLista->setCurrentRow(0);
    PokazSzczegoly();
    FWypelnianie = false;
}

void TStronaWzorcow::Porzuc() {
    FWzorce->Clear();
    FAktywny = nullptr;
}

void TStronaWzorcow::PokazListe() {
    // The previous flag is restored rather than cleared, so a call made inside Wczytaj keeps it
    // set.
    const bool bylo = FWypelnianie;
    FWypelnianie = true;
    FLista->clear();
    for (int i = 0; i < FWzorce->Count(); ++i) FLista->addItem(FWzorce->Items(i)->Nazwa());
    // An empty list still shows its one (empty) row.
    if (FWzorce->Count() == 0) FLista->addItem(QString());
    FWypelnianie = bylo;
}

void TStronaWzorcow::PokazSzczegoly() {
    const bool bylo = FWypelnianie;
    FWypelnianie = true;
    FSzczegoly->setEnabled(FAktywny != nullptr);
    FNazwa->setText(FAktywny ? FAktywny->Nazwa() : QString());
    // The categories stay listed; without a template their values are grey.
    if (FAktywny) {
        const TUpustyList& u = FAktywny->Upusty();
        FWartosci->setRowCount(u.Count());
        for (int r = 0; r < u.Count(); ++r) {
            auto* nazwa = new QTableWidgetItem(u.Items(r)->Nazwa());
            // The category cell carries no editable flag; only the value can be typed.
            nazwa->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            FWartosci->setItem(r, 0, nazwa);
            auto* wartosc = new QTableWidgetItem(TekstUpustu(u.Items(r)->Upust()));
            wartosc->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Black is set each time because the branch below greys the values.
            wartosc->setForeground(Qt::black);
            FWartosci->setItem(r, 1, wartosc);
        }
    } else {
        // Without a template the rows of the last shown template remain. Example: deleting the
        // only template keeps its categories with grey values.
        for (int r = 0; r < FWartosci->rowCount(); ++r)
            if (QTableWidgetItem* w = FWartosci->item(r, 1)) w->setForeground(Qt::gray);
    }
    FWypelnianie = bylo;
}

void TStronaWzorcow::WybranoWiersz(int Wiersz) {
    if (FWypelnianie) return;
    // Row -1, or row 0 of an empty copy (the placeholder row), leaves no template active.
    FAktywny = Wiersz >= 0 && Wiersz < FWzorce->Count() ? FWzorce->Items(Wiersz) : nullptr;
    PokazSzczegoly();
}

void TStronaWzorcow::ZmienionoWartosc(int Wiersz) {
    if (!FAktywny || Wiersz < 0 || Wiersz >= FAktywny->Upusty().Count()) return;
    const QTableWidgetItem* w = FWartosci->item(Wiersz, 1);
    // A missing cell parses as empty text. The redraw then replaces what was typed with
    // TekstUpustu's form of the parsed value.
    FAktywny->Upusty().Items(Wiersz)->UstawUpust(TUpust::DajUpustZTekstu(w ? w->text() : QString()));
    PokazSzczegoly();
}

void TStronaWzorcow::Dodaj() {
    // The new template becomes active, and its row, taken as the last one, is selected under the
    // flag so WybranoWiersz does not run again.
    FAktywny = FWzorce->DodajWzorzec(FInkrementer);
    PokazListe();
    FWypelnianie = true;
    FLista->setCurrentRow(FWzorce->Count() - 1);
    FWypelnianie = false;
    PokazSzczegoly();
}

void TStronaWzorcow::Usun() {
    if (!FAktywny) return;
    const int wiersz = FLista->currentRow();
    FWzorce->Remove(FAktywny);
    PokazListe();
    // Example: with three templates, deleting row 2 leaves two, and min(2, 1) selects row 1.
    // Deleting the only one gives -1, which leaves no template active and no row selected.
    const int nowy = std::min(wiersz, FWzorce->Count() - 1);
    FAktywny = nowy >= 0 ? FWzorce->Items(nowy) : nullptr;
    FWypelnianie = true;
    FLista->setCurrentRow(nowy);
    FWypelnianie = false;
    PokazSzczegoly();
}

void TStronaWzorcow::WyczyscUpusty() {
    if (!FAktywny) return;
    FAktywny->WyczyscUpusty();
    PokazSzczegoly();
}

void TStronaWzorcow::NastepnyWiersz() {
    // Wraps around. Example: with three rows, from row 2 it goes to (2+1)%3 = 0. With no current
    // row (-1) it goes to row 0.
    if (FWartosci->rowCount() > 0) FWartosci->setCurrentCell((FWartosci->currentRow() + 1) % FWartosci->rowCount(), 1);
}

bool TStronaWzorcow::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(E)->key();
        if (Obiekt == FLista && k == Qt::Key_Insert) {
            Dodaj();
            return true;
        }
        if (Obiekt == FLista && k == Qt::Key_Delete) {
            Usun();
            return true;
        }
        // Enter in the values moves to the next row, from the last one to the first (while a cell
        // is edited the keys go to its editor).
        if (Obiekt == FWartosci && (k == Qt::Key_Return || k == Qt::Key_Enter) && FWartosci->rowCount() > 0) {
            NastepnyWiersz();
            return true;
        }
    }
    return QWidget::eventFilter(Obiekt, E);
}
