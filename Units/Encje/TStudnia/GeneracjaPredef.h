#pragma once
// Fills a well with the catalogue's predefined set for its type, closure class and height: the
// fixed elements, then pipes, ladders, couplers and seals up to the height, or the line's
// short-well variant when not even one pipe fits.
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"
#include "Platforma/Wyjatek.h"

#include <QList>

class TKatalogModelu;
class TElement;
class TElemList;
class TStudnia;

class EStudzienkaZaNiska : public Exception {
public:
    EStudzienkaZaNiska();
};

class EZlaDefinicjaPredef : public Exception {
public:
    EZlaDefinicjaPredef();
};

// The well as the definition of the predefined well of its type and class: its own elements and
// accessories, plus the height-dependent families its height left out (no shaft pipe: pipes and
// seals; fewer than two pipes: couplers; a shaft outside the ladder's range: the ladder and its
// clamp), taken from the current definition or, for the pipes, from the catalogue. Without them
// every later well of the type and class would be refused. Raises EZlaDefinicjaPredefZapis when
// no pipe family can be found.
TOwned<TStudnia> DajDefinicjePredef(const TStudnia& AStudnia, TKatalogModelu& ADane);

class EZlaDefinicjaPredefZapis : public Exception {
public:
    explicit EZlaDefinicjaPredefZapis(const QString& ATypStudni);
};

// The predefined set of one type and class as the catalogue gives it: the fixed elements and
// the height-dependent families. Read once, it serves every well of that type and class built
// after it, so a batch of wells does not ask the catalogue the same questions well after well.
class TDefinicjaPredefKatalogu {
public:
    // Reads through ADane, the program-wide database unless another is given.
    TDefinicjaPredefKatalogu(TTypStudni ATyp, TKlasaZwienczenia AKlasa, TKatalogModelu* ADane = nullptr);
    ~TDefinicjaPredefKatalogu();
    TDefinicjaPredefKatalogu(const TDefinicjaPredefKatalogu&) = delete;
    TDefinicjaPredefKatalogu& operator=(const TDefinicjaPredefKatalogu&) = delete;

private:
    friend class TGeneratorStudniPredef;
    TOwned<TStudnia> FStale;
    TOwned<TElemList> FDynamiczne, FRury, FDrabinki, FStudzienki;
};

class TGeneratorStudniPredef : public TComponent {
public:
    // Reads through ADane, the program-wide database unless another is given; the predefined
    // set comes from ADefinicja when given (of the well's type and class, read from the same
    // database), the rest from the database.
    explicit TGeneratorStudniPredef(TStudnia* AStudnia, TKatalogModelu* ADane = nullptr,
                                    const TDefinicjaPredefKatalogu* ADefinicja = nullptr);
    ~TGeneratorStudniPredef() override;
    TGeneratorStudniPredef(const TGeneratorStudniPredef&) = delete;
    TGeneratorStudniPredef& operator=(const TGeneratorStudniPredef&) = delete;

    // The well's previous elements and accessories are gone whatever happens; after a failure
    // the well holds what was added before it.
    void GenerujStudniePredefiniwana();

    // Roles taken from ListaElementowPredefDyn; null when the definition has none.
    TElement* Rura = nullptr;
    TElement* Uszczelka = nullptr;
    TElement* Drabinka = nullptr;
    TElement* Zlaczka = nullptr;
    TElement* Studzienka = nullptr;
    TElement* ZlaczkaUszcz = nullptr;
    TElement* Adapter = nullptr;
    TElemList* ListaElementowPredefDyn = nullptr;
    // Families by ascending maximum height; present only with their representative.
    TElemList* ListaRur = nullptr;
    TElemList* ListaDrabinek = nullptr;
    TElemList* ListaStudzienek = nullptr;
    TStudnia* Studnia = nullptr;

private:
    TKatalogModelu& Baza() const;
    friend class TDefinicjaPredefKatalogu;
    void Generuj();
    // The predefined set from the database: the fixed elements onto the well, the lists owned.
    void CzytajDefinicje();
    // The same from the shared definition: copies of its fixed elements, its lists lent.
    void WstawDefinicje();
    void CzytajElementyDynamiczne();
    // The roles from ListaElementowPredefDyn.
    void UstawRole();
    double NajnizszaStudnia() const;
    double MiejsceNaRury() const;
    void Wypelnij();
    void KrotkaStudniaR1000NG();
    void KrotkaStudniaR1000();
    // The short R1000 well: lowest channel base, the definition's seal, the extension and the
    // lowest closure part; a part the definition lacks is null.
    QList<const TElement*> KrotkiStosR1000() const;
    void KrotkaStudniaZKineta();
    // Copies first, then the stack is emptied and the copies go in, in the order given.
    void ZastapStos(const QList<const TElement*>& ANowe);
    // A copy of AWzorzec inserted at its relation position in the stack.
    void DodajKopie(const TElement* AWzorzec);

    TKatalogModelu* FDane;
    const TDefinicjaPredefKatalogu* FDefinicja;
};
