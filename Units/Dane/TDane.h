#pragma once
// The element database: the only code that talks to the catalogue. Between operations the
// connection is normally closed; an operation opens it when needed and closes it again only
// when it opened it, so batch readers keep one connection (and transaction) open around many
// reads. Every write runs in one transaction that rolls back as a whole.
#include "Encje/WierszeKatalogu.h"
#include "Dane/WyjatkiDanych.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TRelacje.h"
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
class TElement;
class TElemList;
class TStudnia;
class TStudList;
class TZapytanie;

class TDane : public TComponent, public TKatalogModelu {
public:
    // The catalogue of the installation settings (SciezkaBazySQL) unless another file is given.
    explicit TDane(const QString& Database = {}, TComponent* AOwner = nullptr);
    ~TDane() override;
    TDane(const TDane&) = delete;
    TDane& operator=(const TDane&) = delete;

    // The file; another one may be set before the first use (closes an open connection).
    const QString& Database() const { return FDatabase; }
    void UstawDatabase(const QString& Database);

    // Connection and transaction. Connect raises EBladBazy when the file cannot be opened.
    // A lock held by another program is waited for OczekiwanieNaBlokadeMs before a statement fails.
    void Connect();
    static inline int OczekiwanieNaBlokadeMs = 5000;

    // The state of a catalogue file before start-up reads it. Uszkodzony: it fails SQLite's quick
    // check or holds no catalogue; Niedostepny: any other failure, such as a lock that outlasted
    // the wait. Opis names the cause in Polish.
    struct TStanPliku {
        enum TStan { Dobry, Uszkodzony, Niedostepny } Stan = Dobry;
        QString Opis;
    };
    static TStanPliku SprawdzPlik(const QString& Sciezka);
    void Disconnect();
    bool Connected() const { return FDb != nullptr; }
    // The connection stays open between operations, so that a command reads the catalogue
    // without opening the file and parsing its schema again (the program's own catalogue). Each
    // operation first checks that the file is still the one opened: moved away or replaced, it
    // is opened anew, and a missing file fails as it would without this.
    void ZostawiajPolaczenie(bool AZostaw);
    // Opens the connection when needed; EndTransaction commits and closes what it opened.
    void BeginTransaction() override;
    void EndTransaction() override;
    bool InTransaction() const;

    // Configuration.
    QDate GetDataBazy();
    QDate GetDataCennika();
    QDate GetDataProgramu();
    QDate DataBazy() { return GetDataBazy(); }
    QDate DataCennika() { return GetDataCennika(); }
    QDate DataProgramu() { return GetDataProgramu(); }
    QString GetWersjaProgramuStr();
    QString WersjaProgramuStr() { return GetWersjaProgramuStr(); }
    void ResetujDaty();
    // Failures are rolled back and logged, never raised.
    void ZapiszDateKonfiguracjiBaza(const QDate& AData);
    void ZapiszDateKonfiguracjiCennik(const QDate& AData);

    // Pictures and grid headers.
    QStringList DajListeWszystkichRysunkow();
    QStringList DajListeWszystkichRysunkowTechnicznych();
    QStringList DajListeNaglowkowKolumn();
    QStringList DajListeNaglowkowWierszy();

    // Whole views for the catalogue browser.
    QList<QMap<QString, QString>> DajListeElementowNaForme();
    QList<QStringList> DajListeElementowDoEksportu();

    // The stored relation rows, in table order, and the relation table loaded from them.
    std::vector<TWierszRelacji> DajWierszeRelacji();
    void WczytajTabliceRelacji();

    // Elements. Every element read from a row gets the catalogue's fields; ElementWirtualny keeps
    // a cut piece's heights, name and flag; CzytajCeny false keeps the price.
    // Fills Element (a new one owned by this object when none is given) and returns it;
    // EBrakElementu for an index the catalogue does not hold.
    TElement* CzytajElement(TElement* Element, const QString& Indeks, bool ElementWirtualny = false,
                            bool CzytajCeny = true) override;
    // Every element and accessory of every well (and each custom order's base channel) again.
    void CzytajElementyProjektu(const TStudList* Studnie, bool CzytajCeny) override;
    void CzytajElementyStudni(TStudnia* Studnia, bool CzytajCeny) override;
    double DajCeneElementu(const QString& Indeks) override;
    // An empty class code reads without the class filter.
    void CzytajListeWszystkichElementow(TElemList* ListaElementow, const QString& TypStudni,
                                        const QString& KlasaZwienczenia, const QString& TypElementu) override;
    void CzytajListeWszystkichElementow(TElemList* ListaElementow, const QString& TypStudni, const QString& TypElementu);
    void CzytajListeElementowFormularza(TElemList* Lista, const QString& AIndeksFormularza) override;
    // The first element of the type and relation (a new one owned by this object), or none.
    TElement* DajElement(TTypStudni TypStudni, TRelTyp RelTyp, bool FormularzDomyslny = false) override;
    // The first predefined shaft that fits the height (a new one owned by AOwner), or none.
    TElement* CzytajTrzonPredef(TComponent* AOwner, double Wysokosc, const QString& TypStudni);
    TOwned<TElemList> DajListeElementowOptyGrup(TTypStudni TypStudni, TRelTyp RelTyp) override;
    TOwned<TElemList> DajListeElementowPredefDyn(TTypStudni TypStudni, TKlasaZwienczenia KlasaZwie) override;
    TOwned<TElemList> DajListeElementowPredefGrup(const TElement* AElement, TTypStudni TypStudni) override;
    void CzytajStudPredefElStale(TStudnia* AStudnia, const QString& TypStudni, const QString& KlasaZwienczenia) override;
    void CzytajRysunki(TStudnia* AStudnia, const QString& TypStudni, const QString& KlasaZwienczenia) override;

    // Discount categories and templates.
    void CzytajUpustyPuste(QVector<TWierszUpustu>& Upusty) override;
    void CzytajWzorzecPusty(TWierszWzorca& WzorzecUpustow) override;
    QVector<TWierszWzorca> DajListeWzorcow() override;
    QVector<TWierszWzorca> DajListeWzorcowFabrycznych() override;
    void KasujWzorce() override;
    void KasujWzorzec(const QString& Nazwa) override;
    // Raises EUniqueConstraint "Unique constaint" and keeps the stored list on any failure.
    void ZapiszListeWzorcow(const QVector<TWierszWzorca>& ListaWzorcow) override;

    // Predefined wells.
    TElementyStudzienkiPredefList DajListeStudniPredef();
    void KasujStudniePredef();
    void KasujStudniePredef(const QString& IdTypStudni, const QString& IdKlasaZwienczenia);
    // Replaces the rows of one type and class by the given indexes, in order.
    void ZapiszStudniePredef(const QString& TypStudni, const QString& KlasaZwienczenia, const QStringList& Indeksy);
    // The well's elements, then its accessories, for its type and class.
    void ZapiszStudniePredef(const TStudnia* AStudnia) override;
    void ZapiszListeElementowStudniPredef(const TElementyStudzienkiPredefList& AListaStudzienek);

    // Catalogue updates, all or nothing; a failure is logged and raised again.
    void ZapiszAktualizacjeElementow(const QList<TAktualizacjaElementu>& ALista);

    // Element prices: "," or "." as the decimal separator; anything else raises EConvertError.
    static double CzytajLiczbe(const QString& Tekst);

    // One row of an element view, as text; columns a view lacks are empty.
    struct TWierszElementu {
        TWierszElementu() = default;
        explicit TWierszElementu(const TZapytanie& Q);
        QString Indeks, SAP, Cena, HMin, HMax, Nazwa, HZlacz, NaglowekKolumny, NaglowekWiersza, Predef, Optymalizowany,
            KategoriaUpustu, Rysunek, RysunekFormularza, TypElementu, RelTyp, TypZwienczenia, RodzajKroccaKinety,
            SrednicaKinety, TypKinety, TypFormularza, SrednicaZewn, Masa;
    };
    // Fills an element from the current row of an element query, or from a row read before.
    static void WypelnijElement(TElement* Element, const TZapytanie& Q, bool ElementWirtualny, bool CzytajCeny,
                                bool LogujIndeks = true);
    static void WypelnijElement(TElement* Element, const TWierszElementu& W, bool ElementWirtualny, bool CzytajCeny,
                                bool LogujIndeks = true);

    // A batch of reads: connection and transaction around them, ended also on failure.
    class TPartia : public TPartiaKatalogu {
    public:
        explicit TPartia(TDane& Dane) : TPartiaKatalogu(&Dane) {}
    };

protected:
    sqlite3* Polaczenie() const { return FDb; }

    // Opens the connection for one operation when it is closed, and closes it again at the end.
    class TOtwarcie {
    public:
        explicit TOtwarcie(TDane& Dane);
        ~TOtwarcie();
        TOtwarcie(const TOtwarcie&) = delete;
        TOtwarcie& operator=(const TOtwarcie&) = delete;

    private:
        TDane& FDane;
        bool FOtworzyl;
    };

private:
    enum TPoleDaty { pdDataBazy, pdDataCennika, pdDataProgramu };
    QDate DajDate(TPoleDaty Pole);
    void ZapiszDateKonfiguracji(TPoleDaty Pole, const QDate& AData);
    QVector<TWierszWzorca> CzytajWzorce(const QString& SqlWzorce, const QString& SqlUpusty);
    void KasujWzorceBezOtwarcia();
    // Reads one element by index with a statement prepared by the caller.
    void CzytajElement(TZapytanie& Q, TElement* Element, const QString& Indeks, bool ElementWirtualny, bool CzytajCeny);
    // The catalogue rows of a batch (see FWierszePartii): those of the indexes not held yet are
    // read in one query; an index the catalogue does not hold stays absent.
    void WczytajWiersze(const QStringList& Indeksy);
    // The row of the index (read now when the batch does not hold it yet); EBrakElementu when the
    // catalogue does not hold it. Only inside a batch. Shared, so that it outlives whatever the
    // filled element's change notices may read or change in the batch meanwhile.
    std::shared_ptr<const TWierszElementu> WierszElementu(const QString& Indeks);
    bool WPartii() const { return FGlebokoscTransakcji > 0; }
    // Every element and accessory of the well (and each custom order's base channel) from the rows
    // of the batch, in list order.
    void WypelnijStudnie(const TStudnia* Studnia, bool CzytajCeny);
    // A new element per row of the query, appended to the list.
    void DodajElementy(TZapytanie& Q, TElemList* Lista);
    // A new list without owner, one element per row of the statement.
    TOwned<TElemList> NowaLista(const QString& Sql, const std::function<void(TZapytanie&)>& Parametry);

    // A kept connection whose file is gone or another one now is closed; only between operations.
    void SprawdzZostawione();

    QString FDatabase;
    sqlite3* FDb = nullptr;
    bool FZostaw = false;
    // The opened file's identity (device, inode), and the operations open now.
    std::pair<quint64, quint64> FPlik{0, 0};
    int FOtwarcia = 0;
    // Nested BeginTransaction calls share the outermost transaction.
    int FGlebokoscTransakcji = 0;
    bool FTransakcjaOtworzyla = false;
    std::array<std::optional<QDate>, 3> FDaty;
    // The price lookup prepared once per connection: the outdated-price check of a project asks
    // for every element in one batch.
    std::shared_ptr<TZapytanie> FZapytanieCeny;
    // The element rows read in the batch running now, by index: a project is completed with one
    // query instead of one per element. Emptied when the batch ends, so that a catalogue update
    // made between batches is seen.
    QHash<QString, std::shared_ptr<const TWierszElementu>> FWierszePartii;
};

// The program-wide database object; null until start-up (or a test) installs one. Installing it
// also makes it the model's catalogue.
TDane* Dane();
void UstawDane(TDane* ADane);
