#pragma once
// The options window: the confirmations, the update check and proxy, the discount templates, the
// undo history, the drop height of network wells, the factory settings and the clearing of the
// local data, each page its own class. Nothing reaches the user settings before "Zapisz i
// zamknij", except what a factory restore writes to the database.
#include <QDialog>

#include <functional>

class QTabWidget;
class TDane;
class TInterakcja;
class TStronaOgolna;
class TStronaWzorcow;
class TStronaZaawansowana;
class TUstawieniaStale;
class TUstawieniaZmienne;
class TUstDomyslne;
class TUstInternet;
class TUstKomunikaty;

// What the window needs from its creator.
struct TSrodowiskoOpcji {
    TInterakcja* Interakcja = nullptr;       // required: every question and message
    TUstawieniaZmienne* Zmienne = nullptr;   // required: the settings edited and saved
    TUstawieniaStale* Stale = nullptr;       // the local folder and the update server's address
    TDane* Dane = nullptr;                   // the catalogue's dates for the update check
    // Closes every project window, each with its own question; false when one stayed open.
    std::function<bool()> ZamknijProjekty;
    // Closes the database file before the local folder goes.
    std::function<void()> ZamknijBaze;
    // Ends the program without the closing question and without storing the recently used list
    // (the main window's ZamykanieBezPytania).
    std::function<void()> ZakonczProgram;
    // Opens the release page of a newer program.
    std::function<void(const QString& Adres)> OtworzStrone;
};

class TOpcjeForm : public QDialog {
    Q_OBJECT
public:
    explicit TOpcjeForm(TSrodowiskoOpcji Srodowisko, QWidget* Rodzic = nullptr);
    ~TOpcjeForm() override;

    // Modal, on the page the window was left on.
    int Pokaz();
    // Modal, on the page "Wzorce upustów" (the project window's template command).
    int PokazSkojarzenia();
    // Modal windows of this one (the update news) run through here; tests answer them.
    std::function<int(QDialog&)> Wykonaj;
    // The modal showing itself; tests drive the window here instead of exec().
    std::function<int(TOpcjeForm&)> Wykonanie;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* E) override;

private:
    int Uruchom();
    void Wypelnij(const TUstKomunikaty& k, const TUstInternet& i, bool Cofanie, int Glebokosc, int MinutyKopii, const TUstDomyslne& Domysle);
    void ZapiszOpcje();
    bool ZapiszWzorce();
    void Domyslne();
    void WyczyscUstawieniaLokalne();
    void SprawdzAktualizacjeTeraz();

    TSrodowiskoOpcji FS;
    QTabWidget* FStrony;
    TStronaOgolna* FOgolne;
    TStronaWzorcow* FWzorce;
    TStronaZaawansowana* FZaawansowane;
};
