#pragma once
// The options window: the confirmations, the update check and proxy, the discount templates, the
// undo history, the drop height of network wells, the factory settings and the clearing of the local data. Nothing reaches the user
// settings before "Zapisz i zamknij", except what a factory restore writes to the database.
#include "Platforma/TComponent.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QWidget;
class TDane;
class TInterakcja;
class TUstawieniaStale;
class TUstDomyslne;
class TUstInternet;
class TUstKomunikaty;
class TUstawieniaZmienne;
class TWzorceUpustowList;
class TWzorzecUpustow;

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

    void ZapiszOpcje();
    bool ZapiszOpcjeUpusty();
    void ZapiszOpcjeKomunikaty();
    void ZapiszOpcjeInternet();
    void ZapiszOpcjeHistoria();
    void ZapiszOpcjeOdzysk();
    void ZapiszOpcjeSieci();
    void AnulujWzorceUpustow();
    void Domyslne();
    void DodajUpust();
    void UsunUpust();
    void WyczyscUpusty();
    void WyczyscUstawieniaLokalne();
    void SprawdzAktualizacjeTeraz();

    TWzorceUpustowList* WzorceUpustow() const { return FWzorceUpustow.get(); }
    TWzorzecUpustow* AktywnyUpust() const { return FAktywnyUpust; }
    int Inkrementer() const { return FInkrementer; }
    QTabWidget* Strony() const { return FStrony; }
    QListWidget* ListaWzorcow() const { return FListaWzorcow; }
    QTableWidget* Wartosci() const { return FWartosci; }

    // A day: longer gaps would lose more than a copy saves.
    static constexpr int MaksMinutKopii = 24 * 60;

    // "12,5%": one decimal with the locale's separator.
    static QString TekstUpustu(double Procent);

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* E) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;
    // The next row of the values, from the last to the first.
    void NastepnyWiersz();

private:
    int Uruchom();
    void Wypelnij();
    void WypelnijPola(const TUstKomunikaty& k, const TUstInternet& i, bool Cofanie, int Glebokosc, int MinutyKopii, const TUstDomyslne& Domysle);
    void UstawMetodeWyporu();
    void UstawDostepnosc();
    void PokazUpusty();
    void PokazSzczegolyUpustu();
    void WybranoWiersz(int Wiersz);
    void ZmienionoWartosc(int Wiersz);

    TSrodowiskoOpcji FS;
    TOwned<TWzorceUpustowList> FWzorceUpustow;
    TWzorzecUpustow* FAktywnyUpust = nullptr;
    int FInkrementer = 1;
    bool FWypelnianie = false;
    bool FHasloZmienione = false;

    QTabWidget* FStrony;
    QCheckBox* FPytZamkProgr;
    QCheckBox* FPytZapStudDoProj;
    QCheckBox* FPytZapisPrzyZamk;
    QCheckBox* FPytKasStud;
    QCheckBox* FPytKasElem;
    QCheckBox* FInfoZapDoProj;
    QCheckBox* FAktywny;
    QWidget* FPanelProxy;
    QCheckBox* FProxy;
    QWidget* FPanelSerwera;
    QLineEdit* FProxySerwer;
    QLineEdit* FProxyPort;
    QCheckBox* FProxyAutentykacja;
    QWidget* FPanelUzytkownika;
    QLineEdit* FProxyUzytkownik;
    QLineEdit* FProxyHaslo;
    QPushButton* FSprawdzTeraz;
    QListWidget* FListaWzorcow;
    QGroupBox* FSzczegoly;
    QLineEdit* FNazwa;
    QTableWidget* FWartosci;
    QCheckBox* FCofanieAktywne;
    QSpinBox* FGlebokoscHistorii;
    QSpinBox* FMinutyKopii;
    QDoubleSpinBox* FWysokoscKaskady;
    QComboBox* FMetodaWyporu;
    QDoubleSpinBox* FWspWyporu;
    QDoubleSpinBox* FWspCiezaru;
    QDoubleSpinBox* FWspProsty;
};
