#pragma once
// A network well built from its pipes: the predefined well of its line for its height, with the
// channel base of the outlet's DN, the angle of the main inlet and the outlet's wall type; the
// extra inlets on the stubs of the made-to-order base where the line has one, else on in-situ
// connectors; drop kits for inlets that drop in. The network import and the rebuild of a well
// from its network both build here, so a rebuild never undoes what the pipes decided.
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class TElement;
class TElemList;
class TKatalogModelu;
class TStudnia;
class TDefinicjaPredefKatalogu;

struct TRegulyPolaczen {
    // The wall type of a pipe whose material told nothing ("SW" or "QT").
    QString DomyslnaSciana = ScianaRury::SW;
    // An inlet this far above the outlet invert (metres) is a drop connection.
    double SpadekKaskadyM = 0.5;
    // The user's drop setting.
    static TRegulyPolaczen Domyslne();
};

// One pipe of a network well and what the well has to take it.
struct TOpisPolaczenia {
    QString Rura;       // "dopływ „P2” DN160 PVC 90°"
    QString Czym;       // "króciec DN160 kinety na zamówienie", "brak połączenia" when nothing
    bool Brak = false;  // the well has nothing for the pipe
};

struct TWynikBudowy {
    TOwned<TStudnia> Studnia;
    // What building noted (also kept as the node's build notes).
    QStringList Uwagi;
};

class TBudowaZSieci {
public:
    // Reads the catalogue through AKatalog, the model's catalogue unless another is given.
    explicit TBudowaZSieci(TKatalogModelu* AKatalog = nullptr);
    ~TBudowaZSieci();

    // A well with AWzor's name, line, class, levels and copies built from AWezel's pipes. The
    // node goes onto the well with its build notes replaced; its import notes stay. Raises
    // Exception when the height is outside 0-10 m or the generator refuses it.
    TWynikBudowy Zbuduj(const TStudnia& AWzor, TWezelSieci AWezel, const TRegulyPolaczen& AReguly);
    // What the well has for each pipe, one line each: "dopływ „P2” DN160 PVC 90°: króciec DN160 ...".
    static QStringList OpisPolaczen(const TStudnia& AStudnia, double ASpadekM);
    // The same, the pipe and its part apart; none for a well of no network.
    static QVector<TOpisPolaczenia> OpisyPolaczen(const TStudnia& AStudnia, double ASpadekM);

    // The catalogue angles of a standard channel base; a deflection is rounded to the nearest.
    static constexpr int Katy[] = {0, 15, 30, 45, 90};

private:
    struct TKinetaKatalogu {
        const TElement* Element;
        TTab Zakladka;
        int DN;
        int Kat;
    };
    // What a line's catalogue offers for pipes.
    struct TKatalogLinii {
        std::vector<TKinetaKatalogu> Kinety;
        const TElement* FormularzKroccow = nullptr;
        std::vector<const TElement*> KinetyFormularza;
        std::vector<const TElement*> Wkladki;  // in-situ connectors and drop kits
    };
    const TKatalogLinii& KatalogLinii(TTypStudni ATyp);
    // The predefined set of AWzor's type and class, read on first use; the base chosen by the
    // pipes regenerates the well from it without asking the catalogue again.
    const TDefinicjaPredefKatalogu& Definicja(const TStudnia& AWzor);
    // Replaces the generated base by the one the pipes need (a standard one, or the
    // made-to-order one with stubs), or notes why it stays; AKrocce gets the stubs ordered.
    void DobierzKinete(TOwned<TStudnia>& AStudnia, const TPolaczeniaStudni& APolaczenia, const TRegulyPolaczen& AReguly,
                       const QString& AStruktura, QStringList& AUwagi, std::vector<int>& AKrocce);

    TKatalogModelu* FKatalog;
    std::vector<TOwned<TElemList>> FListy;
    std::map<TTypStudni, TKatalogLinii> FLinie;
    std::map<std::pair<TTypStudni, TKlasaZwienczenia>, std::unique_ptr<TDefinicjaPredefKatalogu>> FDefinicje;
};
