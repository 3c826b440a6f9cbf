#pragma once
// Panel "Elementy": the well's stack in its order (or sorted by a title), with the red lines where
// the assembly is wrong, rows moved by the buttons, Alt+arrows and dragging, the custom-order
// window of an element, deleting and copying.
#include "Studnia/TPanelListy.h"

class TSiatkaElementow;

class TPanelElementow : public TPanelListy {
    Q_OBJECT
public:
    TPanelElementow(TKontekstEdytora& AKontekst, QWidget* ARodzic);

    TSiatkaElementow* Siatka() const { return FSiatka; }
    // The grid shows the well's own order: only then do rows move and red lines show.
    bool KolejnoscStudni() const;
    void Aktualizuj() override;
    // A double click on a custom-order element of the stack: its window in edit mode, one undo
    // state when closed with OK.
    void EdytujFormularz();

protected:
    void Kasuj() override;
    void Przesun(int AKierunek) override;
    void Posortowano() override;

private:
    void KasujElement();
    void PrzesunElement(int AKierunek);
    void UstawAkcjeBiezacego();

    TSiatkaElementow* FSiatka;
};
