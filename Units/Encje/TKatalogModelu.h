#pragma once
// What the model reads from (and stores in) the element catalogue. The database object implements
// it and installs itself with the program-wide database; a test can install a catalogue of its
// own. Without one the model still works: no discount categories, blank optimisation references,
// no drawings, and the generator refuses with a clear message.
#include "Encje/TypyProste.h"
#include "Encje/WierszeKatalogu.h"
#include "Platforma/TComponent.h"
#include "Platforma/Wyjatek.h"

#include <QString>
#include <QVector>

class TElement;
class TElemList;
class TStudnia;
class TStudList;

// An element index that the catalogue does not hold.
class EBrakElementu : public Exception {
public:
    using Exception::Exception;
};

// A write that broke a uniqueness rule (or any other rule of the catalogue).
class EUniqueConstraint : public Exception {
public:
    using Exception::Exception;
};

class TKatalogModelu {
public:
    virtual ~TKatalogModelu() = default;

    // A batch of reads shares one connection and transaction (see TPartiaKatalogu).
    virtual void BeginTransaction() = 0;
    virtual void EndTransaction() = 0;

    // Discount categories and templates.
    virtual void CzytajUpustyPuste(QVector<TWierszUpustu>& Upusty) = 0;
    virtual void CzytajWzorzecPusty(TWierszWzorca& WzorzecUpustow) = 0;
    virtual QVector<TWierszWzorca> DajListeWzorcow() = 0;
    virtual QVector<TWierszWzorca> DajListeWzorcowFabrycznych() = 0;
    virtual void KasujWzorce() = 0;
    virtual void KasujWzorzec(const QString& Nazwa) = 0;
    virtual void ZapiszListeWzorcow(const QVector<TWierszWzorca>& ListaWzorcow) = 0;

    // Elements: completion of read projects and wells, single elements and prices.
    virtual TElement* CzytajElement(TElement* Element, const QString& Indeks, bool ElementWirtualny = false,
                                    bool CzytajCeny = true) = 0;
    virtual void CzytajElementyProjektu(const TStudList* Studnie, bool CzytajCeny) = 0;
    virtual void CzytajElementyStudni(TStudnia* Studnia, bool CzytajCeny) = 0;
    virtual double DajCeneElementu(const QString& Indeks) = 0;
    virtual void CzytajListeElementowFormularza(TElemList* Lista, const QString& AIndeksFormularza) = 0;
    // Every element of a well type, closure class (empty: any) and element kind, appended in
    // catalogue order.
    virtual void CzytajListeWszystkichElementow(TElemList* ListaElementow, const QString& TypStudni,
                                                const QString& KlasaZwienczenia, const QString& TypElementu) = 0;
    // The first element of the type and relation (owned by the catalogue object), or none.
    virtual TElement* DajElement(TTypStudni TypStudni, TRelTyp RelTyp, bool FormularzDomyslny = false) = 0;

    // Reference stock of the cutting optimisation.
    virtual TOwned<TElemList> DajListeElementowOptyGrup(TTypStudni TypStudni, TRelTyp RelTyp) = 0;

    // Predefined wells.
    virtual void CzytajStudPredefElStale(TStudnia* AStudnia, const QString& TypStudni, const QString& KlasaZwienczenia) = 0;
    virtual TOwned<TElemList> DajListeElementowPredefDyn(TTypStudni TypStudni, TKlasaZwienczenia KlasaZwie) = 0;
    virtual TOwned<TElemList> DajListeElementowPredefGrup(const TElement* AElement, TTypStudni TypStudni) = 0;
    virtual void ZapiszStudniePredef(const TStudnia* AStudnia) = 0;

    // Drawings of a well of the type and class.
    virtual void CzytajRysunki(TStudnia* AStudnia, const QString& TypStudni, const QString& KlasaZwienczenia) = 0;
};

// The catalogue the model uses; null when none is installed. A worker thread may read through a
// catalogue of its own (one connection per thread): KatalogModelu() in that thread is then that one.
TKatalogModelu* KatalogModelu();
void UstawKatalogModelu(TKatalogModelu* AKatalog);
// The calling thread's own catalogue (null: the program's again); returns the one it replaces.
TKatalogModelu* UstawKatalogWatku(TKatalogModelu* AKatalog);

// A batch of catalogue reads, ended also on failure; nothing without a catalogue.
class TPartiaKatalogu {
public:
    explicit TPartiaKatalogu(TKatalogModelu* AKatalog);
    ~TPartiaKatalogu();
    TPartiaKatalogu(const TPartiaKatalogu&) = delete;
    TPartiaKatalogu& operator=(const TPartiaKatalogu&) = delete;

private:
    TKatalogModelu* FKatalog;
};
