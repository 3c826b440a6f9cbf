/*
 * Builds the element-stack grid and ties it to the working copy. Every edit goes through the
 * document, wrapped in the editor's command runner, and then the grid is reloaded and the actions
 * are set for the current element. Rows can move by the buttons, Alt+arrows or dragging only while
 * the grid shows the well's own order; in a title-sorted view a move request only refreshes the
 * grid and the actions. Sorting the document and sorting by a title both end in Posortowano, which
 * reloads and tells the actions which order is shown.
 */
#include "Studnia/TPanelElementow.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"
#include "Modele/TModelSortowany.h"
#include "Studnia/TAkcjeStudni.h"
#include "Studnia/TSiatkaElementow.h"

#include <QAction>
#include <algorithm>
#include <QItemSelectionModel>

TPanelElementow::TPanelElementow(TKontekstEdytora& AKontekst, QWidget* ARodzic) : TPanelListy(AKontekst, ARodzic) {
    TAkcjeStudni& a = K.Akcje;
    FSiatka = new TSiatkaElementow(this);
    FSiatka->setObjectName(QStringLiteral("Elementy"));
    FSiatka->setAccessibleName(QStringLiteral("Elementy studzienki"));
    Podepnij(FSiatka, [this] { return K.Dokument.Studnia()->Elementy(); },
             {a.actKasujElement, a.actKolejnosc, a.actPrzesunWDol, a.actPrzesunWGore, a.actWyczyscElementy});
    // The grid asks these callbacks each time, so it always sees the current well and order.
    FSiatka->Studnia = [this] { return K.Dokument.Studnia(); };
    FSiatka->KolejnoscStudni = [this] { return KolejnoscStudni(); };
    FSiatka->Przesunieto = [this](int z, int na) {
        K.Wykonaj("dbgrdStudniaDragDrop", [&] {
            // A drop moves the element in the document; the row follows it only if the document
            // accepted the move.
            if (K.Dokument.PrzesunElement(z, na)) UstawBiezacy(na);
        });
    };
    FSiatka->addActions({a.actKasujElement, a.actKopiujElement, a.actKopiujLinieElementu, a.actKopiujElementy, a.actElementyWgKolejnosci,
                         a.actEdytujFormularz});
    connect(FSiatka, &QAbstractItemView::doubleClicked, this, [this] { K.Wykonaj("EdytujFormularz", [this] { EdytujFormularz(); }); });
    connect(FSiatka->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UstawAkcjeBiezacego(); });
    // A click repaints the grid's whole visible area, not only the clicked cell.
    connect(FSiatka, &QTableView::clicked, FSiatka->viewport(), qOverload<>(&QWidget::update));

    const auto polacz = [this](QAction* akcja, const char* nazwa, std::function<void()> f) {
        connect(akcja, &QAction::triggered, this, [this, nazwa, f = std::move(f)] { K.Wykonaj(nazwa, f); });
    };
    polacz(a.actKasujElement, "KasujElement", [this] { KasujElement(); });
    polacz(a.actPrzesunWDol, "PrzesunWDol", [this] { PrzesunElement(+1); });
    polacz(a.actPrzesunWGore, "PrzesunWGore", [this] { PrzesunElement(-1); });
    for (QAction* s : {a.actKolejnosc, a.actElementyWgKolejnosci})
        polacz(s, "SortujElementy", [this] {
            // The document reorders its stack first, so the grid reloaded in Posortowano shows the
            // new order.
            K.Dokument.SortujElementy();
            DBGridNoSort(FSiatka);
            Posortowano();
        });
    polacz(a.actKopiujElement, "KopiujDoSchowka", [this] { KopiujKomorke(); });
    polacz(a.actEdytujFormularz, "EdytujFormularz", [this] { EdytujFormularz(); });
    polacz(a.actKopiujElementy, "KopiujTabele", [this] { TFormHelpers::KopiujTabeleDoSchowka(FSiatka); });
}

bool TPanelElementow::KolejnoscStudni() const {
    const QString& n = FSort->NazwaIndeksu();
    // An empty index name means no title sort. IdASC sorts on the Lp column's field, and since Lp
    // is the list position plus one it gives the list order.
    return n.isEmpty() || n == QLatin1String("IdASC");
}

void TPanelElementow::Aktualizuj() {
    const int el0 = Biezacy();
    FModel->Przeladuj();
    // Keeps the previous position, pulled back if the list got shorter: position 4 in a list now
    // of 3 gives 2. For an empty list min gives -1, and UstawBiezacy ignores it.
    UstawBiezacy(std::min(el0, FLista()->Count() - 1));
    UstawAkcjeBiezacego();
    FSiatka->viewport()->update();
}

// The order decides which commands make sense and whether the red lines show.
void TPanelElementow::Posortowano() {
    Aktualizuj();
    // Done after the reload, so the actions see the well as the grid now shows it.
    K.Akcje.UstawDlaStudni(*K.Dokument.Studnia(), KolejnoscStudni());
}

void TPanelElementow::UstawAkcjeBiezacego() {
    const int i = Biezacy();
    const TElemList* l = FLista();
    // A position outside the list gives null, so the actions are set for no element.
    K.Akcje.UstawBiezacyElement(i >= 0 && i < l->Count() ? l->Items(i) : nullptr);
}

void TPanelElementow::Kasuj() { K.Akcje.actKasujElement->trigger(); }

void TPanelElementow::Przesun(int AKierunek) {
    K.Wykonaj("PrzesunElement", [&] { PrzesunElement(AKierunek); });
}

void TPanelElementow::KasujElement() {
    const int i = Biezacy();
    if (i < 0) return;
    if (PytajOKasowanie(FLista()->Items(i)->Nazwa())) K.Dokument.KasujElement(i);
}

void TPanelElementow::PrzesunElement(int AKierunek) {
    // In a title-sorted view the rows next to each other on screen are not neighbours in the list,
    // so nothing moves.
    if (!KolejnoscStudni()) {
        Posortowano();
        return;
    }
    const int z = Biezacy();
    if (z >= 0 && K.Dokument.PrzesunElement(z, z + AKierunek)) UstawBiezacy(z + AKierunek);
}

void TPanelElementow::EdytujFormularz() {
    const int i = Biezacy();
    const TElemList* l = FLista();
    // Only a custom-order element has a window; any other row, or no row, does nothing.
    if (i < 0 || i >= l->Count() || !l->Items(i)->CzyFormularz()) return;
    K.Dokument.EdytujFormularz(i, [this](TElement& e) { return K.Formularz(e, false); });
    // The same list position is made current again once the document has finished with the edit.
    UstawBiezacy(i);
}
