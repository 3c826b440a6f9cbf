#pragma once
// The update client: asks the update server for the newest release and for catalogue changes
// of the installed release, and downloads those changes for the database.
#include "Encje/TypyProste.h"
#include "Internet/THttpKlient.h"
#include "Platforma/TComponent.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDane;
class TUstInternet;

class TInternet : public TComponent {
public:
    // Host: the complete address of the information document; the settings are copied, the
    // database is only read for its dates (and written by ZapiszAktualizacje).
    TInternet(const QString& AHost, const TUstInternet& Ustawienia, TDane& ADane, TComponent* AOwner = nullptr);
    ~TInternet() override;

    // Reads the information document and compares its dates with the database's. Never raises
    // for the server or its document: failures are logged and leave no news. Does nothing when
    // not active.
    void SprawdzAktualizacje();
    // The catalogue changes in document order; a failure is logged and raised again
    // (EBladInternetu for the server and the document).
    QList<TAktualizacjaElementu> PobierzAktualizacjeZInternetu();
    // Stores downloaded changes (all or none, raised again on failure), then the update's dates,
    // and makes the database read its dates again.
    void ZapiszAktualizacje(const QList<TAktualizacjaElementu>& Zmiany);

    THttpKlient& IdHTTP() { return FIdHTTP; }
    const QString& Host() const { return FHost; }
    bool Proxy() const { return FProxy; }
    bool Aktywny() const { return FAktywny; }

    // The newest release.
    const QString& WersjaProgramu() const { return FWersjaProgramu; }
    QDate DataBazy() const { return FDataBazy; }
    QDate DataProgramu() const { return FDataProgramu; }
    QDate DataCennika() const { return FDataCennika; }
    bool JestNowaWersja() const { return FJestNowaWersja; }
    // The last check could not read the server's information document.
    bool BladPobrania() const { return FBladPobrania; }
    // Always an http or https address, or empty: the main window hands it to the browser.
    const QString& Odnosnik() const { return FOdnosnikNowejWersji; }
    const QStringList& Szczegoly() const { return FSzczegolyNowejWersji; }

    // The catalogue update.
    bool JestAktualizacjaBazy() const { return FJestAktualizacjaBazy; }
    const QString& OdnosnikAktualizacjiBazy() const { return FOdnosnikAktualizacjiBazy; }
    QDate DataAktualizowanejBazy() const { return FDataAtualizowanejBazy; }
    QDate DAtaAktualizowanegoCennika() const { return FDataAktualizowanegoCennika; }

private:
    void Porownaj();

    THttpKlient FIdHTTP;
    TDane* FDane;
    QString FHost;
    bool FProxy = false;
    bool FAktywny = false;

    QString FWersjaProgramu;
    QDate FDataBazy;
    QDate FDataProgramu;
    QDate FDataCennika;
    bool FJestNowaWersja = false;
    bool FBladPobrania = false;
    QString FOdnosnikNowejWersji;
    QStringList FSzczegolyNowejWersji;

    bool FJestAktualizacjaBazy = false;
    QString FOdnosnikAktualizacjiBazy;
    QDate FDataAtualizowanejBazy;
    QDate FDataAktualizowanegoCennika;
};

// The program-wide update client; null until start-up (or a test) installs one.
TInternet* Internet();
void UstawInternet(TInternet* AInternet);
