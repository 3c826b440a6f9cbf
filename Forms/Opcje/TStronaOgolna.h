#pragma once
// The page "Ustawienia ogólne" of the options window: the confirmations and the internet
// connection with its proxy. The stored proxy password never comes back into the page: the field
// shows only that there is one, and typing replaces it.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TUstInternet;
class TUstKomunikaty;

class TStronaOgolna : public QWidget {
    Q_OBJECT
public:
    explicit TStronaOgolna(QWidget* Rodzic = nullptr);

    // ZapisaneHaslo: the password the settings hold; another one in Internet counts as typed.
    void Pokaz(const TUstKomunikaty& Komunikaty, const TUstInternet& Internet, const QString& ZapisaneHaslo);
    void Zapisz(TUstKomunikaty& Komunikaty) const;
    // The connection as the page shows it, saved or not; the password only when typed.
    void Zapisz(TUstInternet& Internet) const;

Q_SIGNALS:
    // "Sprawdź aktualizacje teraz".
    void SprawdzAktualizacje();

private:
    void UstawDostepnosc();

    bool FHasloZmienione = false;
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
};
