#pragma once
// The working copy of one well in the well editor, with its own undo history. It never touches the
// project's well until the user saves; saving goes through the project document, so it is one
// undo step of the project. Commands follow the project document's pattern: one undo state of
// the copy each, the copy as before when a step throws, one signal naming what changed.
#include "Encje/TWyporStudni.h"
#include "Encje/TypyProste.h"
#include "Historia/THistoria.h"
#include "Platforma/TComponent.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class TDokumentProjektu;
class TElement;
class TStudnia;

enum class TZmianaStudni : unsigned {
    Elementy = 0x01,   // the element stack
    Dodatki = 0x02,    // the accessories
    Parametry = 0x04,  // name, type, class, levels, copy count
    Rysunki = 0x08,    // the list of drawings
    Zapisano = 0x10,   // the copy's saved state, the mode or the well it edits
    Studnia = 0x20,    // the copy was replaced (undo, navigation): everything
};
Q_DECLARE_FLAGS(TZmianyStudni, TZmianaStudni)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZmianyStudni)

class TProjektModelu;

class TDokumentStudni : public QObject {
    Q_OBJECT
public:
    // Edits the project's well AIndeks, or a new well named ANazwa when AIndeks is -1. Without a
    // project document the copy cannot be saved anywhere (the batch checks of single wells).
    TDokumentStudni(TDokumentProjektu* AProjekt, int AIndeks, const QString& ANazwa = {}, QObject* AParent = nullptr);
    ~TDokumentStudni() override;

    TStudnia* Studnia() const { return FStudnia.get(); }
    // The project document of the well; none for a well checked on its own.
    const TDokumentProjektu* Projekt() const { return FProjekt; }
    TRodzajEdycji RodzajEdycji() const { return FRodzajEdycji; }
    // Index of the edited well in the project, -1 for a new one.
    int NawIndeks() const { return FNawIndeks; }
    bool MoznaCofnac() const;
    bool MoznaPonowic() const;
    bool CzyZmieniono() const;

    // An element chosen from the catalogue (or a custom order filled in): an accessory joins the
    // accessories, any other element the place the relations give it in the stack.
    void DodajElement(TOwned<TElement> AElement);
    // Dragged onto the stack at a position (accessories still join the accessories).
    void WstawElement(TOwned<TElement> AElement, int APozycja);
    // The channel base of the stack gives way to AKineta, which takes its place; the parts above
    // it that sit only on the old base (the new one cannot carry them in any chain) go with it.
    // False (nothing done) when the stack has no channel base.
    bool ZastapKinete(TOwned<TElement> AKineta);
    // The custom-order element AIndeks of the stack edited by AEdycja (the custom-order window);
    // one undo state when it returns true, nothing when it returns false.
    bool EdytujFormularz(int AIndeks, const std::function<bool(TElement&)>& AEdycja);
    // The copy's elements and accessories become the predefined set for its type, class and
    // height; a refusal of the generator (EOdmowaDokumentu with its message) leaves the copy as
    // it was.
    void Przebuduj();
    void KasujElement(int AIndeks);
    void KasujDodatek(int AIndeks);
    void KasujWszystkieElementy();
    void KasujWszystkieDodatki();
    void KasujWszystko();
    // Moves within the stack; false (and nothing recorded) at the ends.
    bool PrzesunElement(int AZ, int ANa);
    bool PrzesunWGore(int AIndeks) { return PrzesunElement(AIndeks, AIndeks - 1); }
    bool PrzesunWDol(int AIndeks) { return PrzesunElement(AIndeks, AIndeks + 1); }
    // The same within the accessories.
    bool PrzesunDodatek(int AZ, int ANa);
    // The stack into the order the relations give ("Kolejność elementów studzienki"); false (and
    // nothing recorded) when it already is in that order.
    bool SortujElementy();

    // Changing the type removes every element and accessory, changing the class every closure
    // part; the window asks first (TypUsunieElementy / KlasaUsunieElementy tell when it must).
    bool TypUsunieElementy(TTypStudni ATyp) const;
    bool KlasaUsunieElementy(TKlasaZwienczenia AKlasa) const;
    void ZmienTyp(TTypStudni ATyp);
    void ZmienKlase(TKlasaZwienczenia AKlasa);
    // Levels and height in metres. The levels-only check runs first: its messages come back when
    // it finds the well invalid (the window shows them), an empty text when it is fine.
    QString UstawRzTerenu(double AM);
    QString UstawRzDna(double AM);
    QString UstawWysokosc(double AM);
    // What the last level command moved in the well's network node ("Rzędna dna odpływu ..."),
    // for the status bar; empty when nothing did.
    const QString& ZmianaSieci() const { return FZmianaSieci; }
    // 0 or less becomes 1, above 20 becomes 20.
    void UstawLiczbeSztuk(int AIlosc);
    void UstawNazwe(const QString& ANazwa);
    // The copy's own groundwater table; none: the project's.
    void UstawRzWody(std::optional<double> ARzednaM);
    // The project's groundwater table, none without a project or a level.
    std::optional<double> RzWodyProjektu() const;
    // The copy's uplift with its own water table, else the project's (the copy has no project
    // of its own to find it in).
    std::optional<TWyporStudni> Wypor(const TRegulyWyporu& AReguly) const;

    bool Cofnij();
    // What the last undo took back, put back; false when nothing was undone since the last change.
    bool Ponow();

    // Into the project: overwrites the edited well, or appends a new one and edits that from now
    // on. Nothing without a project document.
    void ZapiszDoProjektu();
    // Appends the copy as a new well and edits that one; the copy stays marked changed.
    void DodajDoProjektu();
    // The first reason the copy cannot become a predefined well, or an empty text.
    QString PowodOdmowyWzorca() const;
    // Stores the copy as the predefined well of its type and class (EOdmowaDokumentu on refusal).
    void ZapiszJakoWzorzec();
    // The editor moves to another well of the project (unsaved changes are the caller's).
    void Przejdz(int AIndeks);
    // "Zamknij bez zapisu": the copy counts as unchanged.
    void OdrzucZmiany();

Q_SIGNALS:
    void Zmieniono(TZmianyStudni AZmiany);

private:
    void Operacja(const char* ANazwa, TZmianyStudni AZmiany, const std::function<bool()>& AKroki);
    QString UstawPoziom(const char* ANazwa, const std::function<void()>& AUstaw, double APrzed, double APo);
    // A fresh copy from the project's well (or an empty well) with a new history.
    void Wczytaj(int AIndeks, const QString& ANazwa);
    void Przyjmij(TOwned<TStudnia> AStudnia);
    // A state of the history (undo, redo) becomes the copy; false for none.
    bool Przywroc(TOwned<TComponent> AStan);

    TDokumentProjektu* FProjekt;
    TOwned<TStudnia> FStudnia;
    QString FZmianaSieci;
    std::function<const TProjektModelu*()> KontekstProjektu() const;
    std::unique_ptr<THistoria> FHistoria;
    TRodzajEdycji FRodzajEdycji = reNowa;
    int FNawIndeks = -1;
};
