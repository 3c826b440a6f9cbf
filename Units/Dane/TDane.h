#pragma once
// The element database: the only code that talks to the catalogue. Between operations the
// connection is normally closed; an operation opens it when needed and closes it again only
// when it opened it, so batch readers keep one connection (and transaction) open around many
// reads. Every write runs in one transaction that rolls back as a whole.
#include "Dane/WierszeDanych.h"
#include "Dane/WyjatkiDanych.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

struct sqlite3;

class TDane {
public:
    // The catalogue of the installation settings (SciezkaBazySQL) unless another file is given.
    explicit TDane(const QString& Database = {});
    virtual ~TDane();
    TDane(const TDane&) = delete;
    TDane& operator=(const TDane&) = delete;

    // The file; another one may be set before the first use (closes an open connection).
    const QString& Database() const { return FDatabase; }
    void UstawDatabase(const QString& Database);

    // Connection and transaction. Connect raises EBladBazy when the file cannot be opened.
    void Connect();
    void Disconnect();
    bool Connected() const { return FDb != nullptr; }
    // Opens the connection when needed; EndTransaction commits and closes what it opened.
    void BeginTransaction();
    void EndTransaction();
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

    // The stored relation rows, in table order.
    QVector<TWierszRelacji> DajWierszeRelacji();

    // Discount categories and templates.
    void CzytajUpustyPuste(QVector<TWierszUpustu>& Upusty);
    void CzytajWzorzecPusty(TWierszWzorca& WzorzecUpustow);
    QVector<TWierszWzorca> DajListeWzorcow();
    QVector<TWierszWzorca> DajListeWzorcowFabrycznych();
    void KasujWzorce();
    void KasujWzorzec(const QString& Nazwa);
    // Raises EUniqueConstraint "Unique constaint" and keeps the stored list on any failure.
    void ZapiszListeWzorcow(const QVector<TWierszWzorca>& ListaWzorcow);

    // Predefined wells.
    TElementyStudzienkiPredefList DajListeStudniPredef();
    void KasujStudniePredef();
    void KasujStudniePredef(const QString& IdTypStudni, const QString& IdKlasaZwienczenia);
    // Replaces the rows of one type and class by the given indexes, in order.
    void ZapiszStudniePredef(const QString& TypStudni, const QString& KlasaZwienczenia, const QStringList& Indeksy);
    void ZapiszListeElementowStudniPredef(const TElementyStudzienkiPredefList& AListaStudzienek);

    // Catalogue updates, all or nothing; a failure is logged and raised again.
    void ZapiszAktualizacjeElementow(const QVector<TWierszAktualizacji>& ALista);

    // Element prices: "," or "." as the decimal separator; anything else raises EConvertError.
    static double CzytajLiczbe(const QString& Tekst);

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

    QString FDatabase;
    sqlite3* FDb = nullptr;
    // Nested BeginTransaction calls share the outermost transaction.
    int FGlebokoscTransakcji = 0;
    bool FTransakcjaOtworzyla = false;
    std::array<std::optional<QDate>, 3> FDaty;
};

// The program-wide database object; null until start-up (or a test) installs one.
TDane* Dane();
void UstawDane(TDane* ADane);
