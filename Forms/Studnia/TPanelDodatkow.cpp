/*
 * Builds the accessories grid over the working copy's accessory list and routes each of its
 * commands through the editor's runner, so a failing command is logged and shown while the editor
 * goes on. The shared base panel supplies the model, the current row and the keys. This panel adds
 * the popup delete item, the copy commands, moving by one place and the delete question before the
 * document removes an accessory. Aktualizuj keeps the current position across a reload, clamped to
 * the new list length.
 */
#include "Studnia/TPanelDodatkow.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"
#include "Studnia/TAkcjeStudni.h"

#include <QAction>
#include <algorithm>
#include <QTableView>

TPanelDodatkow::TPanelDodatkow(TKontekstEdytora& AKontekst, QWidget* ARodzic) : TPanelListy(AKontekst, ARodzic) {
    TAkcjeStudni& a = K.Akcje;
    auto* widok = new QTableView(this);
    widok->setObjectName(QStringLiteral("Dodatki"));
    widok->setAccessibleName(QStringLiteral("Dodatki studzienki"));
    // The callback reads the well's list anew on each call, so the grid follows whatever list the
    // document holds at that moment.
    Podepnij(widok, [this] { return K.Dokument.Studnia()->Dodatki(); }, {a.actKasujDodatek, a.actWyczyscDodatki});
    // The popup's item has a caption of its own and runs the button's command.
    auto* kasujPopup = new QAction(QStringLiteral("Kasuj Element"), widok);
    connect(kasujPopup, &QAction::triggered, a.actKasujDodatek, &QAction::trigger);
    // The popup item is greyed out whenever the delete button is, since it only forwards to that
    // button's action.
    connect(a.actKasujDodatek, &QAction::changed, kasujPopup, [kasujPopup, k = a.actKasujDodatek] { kasujPopup->setEnabled(k->isEnabled()); });
    widok->addActions({kasujPopup, a.actKopiujDodatek, a.actKopiujLinieDodatku, a.actKopiujDodatki});

    const auto polacz = [this](QAction* akcja, const char* nazwa, std::function<void()> f) {
        connect(akcja, &QAction::triggered, this, [this, nazwa, f = std::move(f)] { K.Wykonaj(nazwa, f); });
    };
    polacz(a.actKasujDodatek, "KasujDodatek", [this] { KasujDodatek(); });
    polacz(a.actKopiujDodatek, "KopiujDoSchowka", [this] { KopiujKomorke(); });
    polacz(a.actKopiujDodatki, "KopiujTabele", [this] { TFormHelpers::KopiujTabeleDoSchowka(FWidok); });
}

void TPanelDodatkow::Aktualizuj() {
    const int dod0 = Biezacy();
    FModel->Przeladuj();
    const int n = FLista()->Count();
    // Example: with index 2 current and a reload leaving two accessories, the clamp gives 1, the
    // new last row; an empty list sets no row.
    if (n > 0) UstawBiezacy(std::clamp(dod0, 0, n - 1));
}

void TPanelDodatkow::Kasuj() { K.Akcje.actKasujDodatek->trigger(); }

void TPanelDodatkow::Przesun(int AKierunek) {
    K.Wykonaj("PrzesunDodatek", [&] {
        const int z = Biezacy();
        // The row follows the accessory only when the document reports the move as done.
        if (z >= 0 && K.Dokument.PrzesunDodatek(z, z + AKierunek)) UstawBiezacy(z + AKierunek);
    });
}

void TPanelDodatkow::KasujDodatek() {
    const int i = Biezacy();
    if (i < 0) return;
    // Whether the question is asked depends on the user's switch; answering no leaves the list
    // untouched.
    if (PytajOKasowanie(FLista()->Items(i)->Nazwa())) K.Dokument.KasujDodatek(i);
}
