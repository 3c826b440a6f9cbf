#pragma once
// The well editor's commands, built once: the ribbon, the menu "Edytuj", the grids' buttons and
// popups and the keys share these actions, so whether a command can run is decided here only.
// Who carries a command out connects to its action (the window, or the panel the command acts on).
#include "Encje/TypyProste.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TDokumentStudni;
class TElement;
class TListyIkon;
class TStudnia;

class TAkcjeStudni : public QObject {
    Q_OBJECT
public:
    // The actions live as long as AOkno, and their window-wide keys work wherever its focus is.
    TAkcjeStudni(const TListyIkon* AIkony, QWidget* AOkno);

    // Menu "Edytuj", merged into the main window's menu bar while the editor is active.
    QMenu* MenuEdytuj() const { return FMenuEdytuj; }

    // By the well's lists: what needs elements, accessories, or the element grid in the well's
    // own order (AKolejnosc) to make sense.
    void UstawDlaStudni(const TStudnia& AStudnia, bool AKolejnosc);
    // "Edytuj parametry elementu na zamówienie" for the current element of the stack (none: null).
    void UstawBiezacyElement(const TElement* AElement);
    // The ribbon's commands: clearing, undo and redo, the type and class captions, and what only
    // a copy with a project can do.
    void UstawDlaWstegi(const TDokumentStudni& ADokument);
    void UstawNawigacje(bool APoprzednia, bool ANastepna);

    QAction* actDodajElement;
    QAction* actWyczyscWszystkie;
    QAction* actCofnij;
    QAction* actPonow;
    QAction* actDodajJakoNowa;
    QAction* actZapiszJakoWzorzec;
    QAction* actPrzebuduj;
    QAction* actZapiszIZamknij;
    QAction* actZamknijBezZapisu;
    QAction* actPoprzednia;
    QAction* actNastepna;
    QAction* actTyp;
    QAction* actKlasa;
    QList<QAction*> actTypy;   // in the ribbon's order, "Jorva 1000" hidden
    QList<QAction*> actKlasy;
    // Menu "Edytuj".
    QAction* actMenuDodajElement;
    QAction* actKasujElement;
    QAction* actKasujWszystkie;
    QAction* actZapiszStudnie;
    QAction* actDodajStudnieDoProjektu;
    QAction* actMenuZapiszJakoWzorzec;
    QAction* actZamknijStudnie;
    // The grids' buttons and popups.
    QAction* actKolejnosc;
    QAction* actElementyWgKolejnosci;
    QAction* actPrzesunWDol;
    QAction* actPrzesunWGore;
    QAction* actWyczyscElementy;
    QAction* actKopiujElement;
    QAction* actEdytujFormularz;
    QAction* actKopiujLinieElementu;
    QAction* actKopiujElementy;
    QAction* actKasujDodatek;
    QAction* actWyczyscDodatki;
    QAction* actKopiujDodatek;
    QAction* actKopiujLinieDodatku;
    QAction* actKopiujDodatki;
    QAction* actZapiszRzut;
    QAction* actZapiszDXF;

Q_SIGNALS:
    // A type or class command of the drop-downs.
    void WybranoTyp(TTypStudni ATyp);
    void WybranoKlase(TKlasaZwienczenia AKlasa);

private:
    const TListyIkon* FIkony;
    QMenu* FMenuEdytuj;
};
