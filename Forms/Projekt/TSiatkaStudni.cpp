#include "Projekt/TSiatkaStudni.h"

#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "Projekt/TSzukajStudni.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

using namespace SiatkiProjektu;

namespace {

// The well and its revision with its status pictures: what a row of wells shows besides the
// prices, which follow the project's discounts and the view; in the optimised view also the
// version of its optimised lists.
TModelFunkcyjny::TTozsamosc TozsamoscStudni(const TStudnia* S, quint64 AWersjaOpt) {
    if (!S) return {};
    // Revisions are far below 2^56; the pictures of the message kinds fill the low byte.
    return {S->Id(), ((S->Rewizja() << 8) ^ S->Komunikaty()->DajSygnaly().Bity()) ^ (AWersjaOpt * 0x9E3779B97F4A7C15ull)};
}

}  // namespace

TSiatkaStudni::TSiatkaStudni(TKontekstProjektu& Kontekst, std::vector<TModelFunkcyjny::TKol> Kolumny, const QList<int>& KolumnyCen,
                             const QString& Nazwa, const QString& Opis, QWidget* Rodzic)
    : QTableView(Rodzic), FKontekst(Kontekst) {
    UstawGrid(this, Nazwa, Opis);
    const TDokumentProjektu& d = FKontekst.Dokument();
    const auto studnia = [&d](int i) { return d.Studnia(i); };
    // Asked for every cell painted: a mask, not a search of the list.
    quint64 ceny = 0;
    for (int k : KolumnyCen) ceny |= quint64(1) << k;
    const auto cena = [ceny](int k) { return k >= 0 && k < 64 && (ceny >> k & 1); };
    FModel = new TModelFunkcyjny(std::move(Kolumny), [&d] { return d.LiczbaStudni(); }, this);
    FModel->Sygnaly = [studnia](int i) { return QVariant(Sygnaly(studnia(i))); };
    // Read from the well's last check: nothing is worked out again for a tooltip.
    FModel->Podpowiedz = [studnia, cena](int i, int k) {
        if (k == 1) return QVariant(PodpowiedzSygnalow(studnia(i)));
        if (cena(k)) {
            const QString p = PodpowiedzCeny(studnia(i));
            return p.isEmpty() ? QVariant() : QVariant(p);
        }
        return QVariant();
    };
    FModel->Znak = [studnia, cena](int i, int k) { return cena(k) ? ZnakCeny(studnia(i)) : QString(); };
    FModel->Tozsamosc = [this, &d, studnia](int i) {
        const TStudnia* s = studnia(i);
        return TozsamoscStudni(s, s && FKontekst.WidokOptymalizowany() ? d.Projekt()->OWersjaStudni(s) : 0);
    };
    FSort = new TSortZLp(this);
    FSort->setSourceModel(FModel);
    FSort->DodajIndeks(QStringLiteral("TypNazwa"), {QStringLiteral("Typ"), QStringLiteral("Nazwa")});
    setModel(FSort);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegateForColumn(1, new TDelegatSygnalow(FKontekst.Srodowisko().Ikony, this));
    // The program's font is fixed after the window exists: the titles are measured again then.
    horizontalHeader()->installEventFilter(this);
    FSzukaj = new TSzukajStudni(this, studnia);

    actNieSortuj = new QAction(QStringLiteral("Nie sortuj"), this);
    connect(actNieSortuj, &QAction::triggered, this, [this] {
        DBGridNoSort(this);
        Posortowana();
    });
    actSortujTypNazwa = new QAction(QStringLiteral("Sortuj Typ / Nazwa"), this);
    connect(actSortujTypNazwa, &QAction::triggered, this, [this] {
        FSort->UstawNazweIndeksu(QStringLiteral("TypNazwa"));
        FSort->UstawStrzalke(-1, false);
        Posortowana();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        const QString pole = FSort->Pole(k);
        if (pole == QLatin1String("Status")) return;
        if (pole == QLatin1String("Lp"))
            DBGridNoSort(this);
        else
            DBGridTitleSort(this, k);
        Posortowana();
    });

    TAkcjeProjektu& a = FKontekst.Akcje();
    connect(this, &QTableView::doubleClicked, this, [&a](const QModelIndex& I) {
        if (I.isValid()) a.actEdytuj->trigger();
    });
    // One current well for the whole window: choosing one here makes it current everywhere.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& I) {
        if (FWypelnianie || !I.isValid()) return;
        FKontekst.UstawBiezacaStudnie(FSort->mapToSource(I).row());
    });
    connect(&FKontekst, &TKontekstProjektu::BiezacaZmieniona, this, &TSiatkaStudni::PokazStudnie);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, &a, &TAkcjeProjektu::AktualizujPrzebudoweZSieci);

    FMenu = new QMenu(this);
    FMenu->addActions({a.actKopiuj, a.actKopiujTabele, a.actWklej, a.actWklejPonizej});
    FMenu->addSeparator();
    FMenu->addActions({a.actNowaStudnia, a.actEdytuj, a.actKasuj, a.actWyczysc, a.actDuplikuj, a.actPrzebuduj, a.actPrzebudujZSieci, a.actZmienKlase,
                       a.actZmienTyp, a.actZmienIlosc});
    FMenu->addSeparator();
    FMenu->addAction(a.actSzukaj);
    FMenu->addSeparator();
    FMenu->addActions({actNieSortuj, actSortujTypNazwa});
    FKontekst.Eksporty().DodajMenuEksportu(FMenu, QStringLiteral("Eksport"), tzStudzienki);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& P) { FMenu->popup(viewport()->mapToGlobal(P)); });
}

void TSiatkaStudni::Posortowana() { FKontekst.Akcje().Aktualizuj(); }

void TSiatkaStudni::keyPressEvent(QKeyEvent* E) {
    // Insert and Delete add and delete wells, wherever the grid is.
    switch (E->key()) {
    case Qt::Key_Insert: FKontekst.Akcje().actNowaStudnia->trigger(); return;
    case Qt::Key_Delete: FKontekst.Akcje().actKasuj->trigger(); return;
    default: QTableView::keyPressEvent(E);
    }
}

bool TSiatkaStudni::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::FontChange && Obiekt == horizontalHeader()) TytulyWCalosci(this);
    return QTableView::eventFilter(Obiekt, E);
}

void TSiatkaStudni::Odswiez(const TOpisZmiany& Zmiana) {
    using Z = TZmianaDokumentu;
    const TZmianyDokumentu Zmiany = Zmiana.Rodzaje;
    const bool widok = FKontekst.WidokOptymalizowany();
    // Prices follow the discounts and the view.
    const bool wartosci = Zmiany & (Z::Projekt | Z::Upusty) || widok != FWidok;
    // In the optimised view a run may build any well's optimised lists again: the rows whose
    // lists it built are found by their versions.
    const bool przebieg = widok && Zmiany & (Z::Zestawienia | Z::Optymalizacja);
    if (!(Zmiany & (Z::Projekt | Z::Studnie | Z::Studnia)) && !wartosci && !przebieg) return;
    const bool wypelnianie = FWypelnianie;
    FWypelnianie = true;
    // Named wells with the rows as they were: those rows only, a sorted grid moves only them.
    bool wiersze = false;
    if (wartosci || przebieg || Zmiany & (Z::Projekt | Z::Studnie) || !FModel->OdswiezWiersze(Zmiana.Studnie))
        wiersze = FModel->Synchronizuj(wartosci);
    FWidok = widok;
    // Rows that came or went leave the current well alone selected; the same rows (wells rebuilt
    // in a worker, every well checked again) keep the user's selection.
    if (wiersze) {
        const int biezaca = FKontekst.BiezacaStudnia();
        if (biezaca >= 0) {
            const QModelIndex i = FSort->mapFromSource(FModel->index(biezaca, 2));
            // The current row alone selected, whatever keys are held (Ctrl of Ctrl+B would toggle).
            if (i.isValid()) selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            clearSelection();
        }
    }
    FWypelnianie = wypelnianie;
}

void TSiatkaStudni::PokazStudnie(int Indeks) {
    if (Indeks < 0) return;
    const QModelIndex biezacy = currentIndex();
    if (biezacy.isValid() && FSort->mapToSource(biezacy).row() == Indeks) return;
    const QModelIndex p = FSort->mapFromSource(FModel->index(Indeks, 2));
    if (!p.isValid()) return;
    FWypelnianie = true;
    setCurrentIndex(p);
    FWypelnianie = false;
}

QList<int> TSiatkaStudni::Zaznaczone() const {
    QList<int> w;
    for (const QModelIndex& i : selectionModel()->selectedRows()) w << FSort->mapToSource(i).row();
    return w;
}

QList<int> TSiatkaStudni::Kolejnosc() const {
    QList<int> w;
    for (int r = 0; r < FSort->rowCount(); ++r) w << FSort->mapToSource(FSort->index(r, 0)).row();
    return w;
}

QString TSiatkaStudni::TekstBiezacejKomorki() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.data(Qt::EditRole).toString() : QString();
}
