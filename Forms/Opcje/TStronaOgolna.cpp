/*
 * Builds the general page from two groups and fills it with Pokaz; the two Zapisz overloads read
 * the boxes back into the caller's settings. The internet group's boxes nest through
 * UstawDostepnosc: the proxy panel follows "Aktywny", the server panel follows "Proxy", and the
 * user panel follows "Autentykacja". FHasloZmienione links showing and saving. Pokaz sets it,
 * typing in the password field sets it, and Zapisz(TUstInternet&) copies the field only when it is
 * set. The "check now" button is passed on as the SprawdzAktualizacje signal.
 */
#include "Opcje/TStronaOgolna.h"

#include "Helpers/TFormHelpers.h"
#include "Opcje/PolaOpcji.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TStronaOgolna::TStronaOgolna(QWidget* Rodzic) : QWidget(Rodzic) {
    auto* lo = new QVBoxLayout(this);
    auto* komunikaty = new QGroupBox(QStringLiteral("Komunikaty"));
    auto* lk = new QVBoxLayout(komunikaty);
    FPytZamkProgr = PoleOpcji(lk, QStringLiteral("Potwierdzaj przy zamknięciu programu"), "PytZamkProgr");
    FPytZapStudDoProj = PoleOpcji(lk, QStringLiteral("Potwierdzaj zapisanie studzienki do projektu"), "PytZapStudDoProj");
    FPytZapisPrzyZamk = PoleOpcji(lk, QStringLiteral("Potwierdzaj zapisanie projektu przy zamknięciu"), "PytZapisPrzyZamk");
    FPytKasStud = PoleOpcji(lk, QStringLiteral("Potwierdzaj skasowanie studzienki"), "PytKasStud");
    FPytKasElem = PoleOpcji(lk, QStringLiteral("Potwierdzaj skasowanie elementu"), "PytKasElem");
    FInfoZapDoProj = PoleOpcji(lk, QStringLiteral("Informacja o zapisaniu studzienki do projektu"), "InfoZapDoProj");
    lo->addWidget(komunikaty);

    auto* internet = new QGroupBox(QStringLiteral("Internet"));
    auto* li = new QVBoxLayout(internet);
    auto* aktywny = new QHBoxLayout;
    FAktywny = new QCheckBox(QStringLiteral("Aktywuj połączenie z internetem"));
    FAktywny->setObjectName(QStringLiteral("Aktywny"));
    FSprawdzTeraz = new QPushButton(QStringLiteral("Sprawdź aktualizacje teraz"));
    FSprawdzTeraz->setObjectName(QStringLiteral("SprawdzTeraz"));
    aktywny->addWidget(FAktywny);
    aktywny->addStretch();
    aktywny->addWidget(FSprawdzTeraz);
    li->addLayout(aktywny);
    FPanelProxy = new QWidget;
    FPanelProxy->setObjectName(QStringLiteral("PanelProxy"));
    auto* lp = new QVBoxLayout(FPanelProxy);
    lp->setContentsMargins(16, 0, 0, 0);
    FProxy = PoleOpcji(lp, QStringLiteral("Połączenie przez serwer proxy"), "Proxy");
    FPanelSerwera = new QWidget;
    FPanelSerwera->setObjectName(QStringLiteral("PanelSerwera"));
    auto* ls = new QVBoxLayout(FPanelSerwera);
    ls->setContentsMargins(16, 0, 0, 0);
    auto* fs = new QFormLayout;
    FProxySerwer = EdycjaOpcji(fs, QStringLiteral("serwer :"), "ProxySerwer");
    FProxyPort = EdycjaOpcji(fs, QStringLiteral("port :"), "ProxyPort");
    ls->addLayout(fs);
    FProxyAutentykacja = PoleOpcji(ls, QStringLiteral("Autentykacja serwera proxy"), "ProxyAutentykacja");
    FPanelUzytkownika = new QWidget;
    FPanelUzytkownika->setObjectName(QStringLiteral("PanelUzytkownika"));
    auto* fu = new QFormLayout(FPanelUzytkownika);
    fu->setContentsMargins(16, 0, 0, 0);
    FProxyUzytkownik = EdycjaOpcji(fu, QStringLiteral("użytkownik :"), "ProxyUzytkownik");
    FProxyHaslo = EdycjaOpcji(fu, QStringLiteral("hasło :"), "ProxyHaslo");
    FProxyHaslo->setEchoMode(QLineEdit::Password);
    // textEdited comes only from the user, never from setText in Pokaz, so the flag marks a typed
    // password. Erasing the field by hand also counts, and saving then stores an empty password.
    connect(FProxyHaslo, &QLineEdit::textEdited, this, [this] { FHasloZmienione = true; });
    ls->addWidget(FPanelUzytkownika);
    lp->addWidget(FPanelSerwera);
    li->addWidget(FPanelProxy);
    lo->addWidget(internet);
    lo->addStretch();
    // clicked, unlike toggled, comes only from the user, so Pokaz calls UstawDostepnosc itself
    // after setting the boxes.
    for (QCheckBox* c : {FAktywny, FProxy, FProxyAutentykacja}) connect(c, &QCheckBox::clicked, this, &TStronaOgolna::UstawDostepnosc);
    connect(FSprawdzTeraz, &QPushButton::clicked, this, &TStronaOgolna::SprawdzAktualizacje);
}

void TStronaOgolna::Pokaz(const TUstKomunikaty& k, const TUstInternet& i, const QString& ZapisaneHaslo) {
    FPytZamkProgr->setChecked(k.PytZamkProgr);
    FPytZapStudDoProj->setChecked(k.PytZapStudDoProj);
    FPytZapisPrzyZamk->setChecked(k.PytZapisPrzyZamk);
    FPytKasStud->setChecked(k.PytKasStud);
    FPytKasElem->setChecked(k.PytKasElem);
    FInfoZapDoProj->setChecked(k.InfoZapDoProj);

    FAktywny->setChecked(i.Aktywny);
    FProxy->setChecked(i.Proxy);
    FProxySerwer->setText(i.ProxySerwer);
    FProxyPort->setText(QString::number(i.ProxyPort));
    FProxyAutentykacja->setChecked(i.ProxyAutentykacja);
    FProxyUzytkownik->setText(i.ProxyUzytkownik);
    FProxyHaslo->clear();
    // A password that differs from the stored one counts as typed: saving then stores it.
    FHasloZmienione = i.ProxyHaslo != ZapisaneHaslo;
    // Example: stored "abc" and i.ProxyHaslo "abc" leave the flag false, the field empty and the
    // placeholder showing. An i.ProxyHaslo of "xyz" sets the flag and puts "xyz" in the field.
    FProxyHaslo->setText(FHasloZmienione ? i.ProxyHaslo : QString());
    FProxyHaslo->setPlaceholderText(!FHasloZmienione && !i.ProxyHaslo.isEmpty() ? QStringLiteral("(hasło zapisane)") : QString());
    // setChecked above emits no clicked, so the panels' enabled state is set here once the boxes
    // hold their values.
    UstawDostepnosc();
}

void TStronaOgolna::Zapisz(TUstKomunikaty& k) const {
    k.PytZamkProgr = FPytZamkProgr->isChecked();
    k.PytZapStudDoProj = FPytZapStudDoProj->isChecked();
    k.PytZapisPrzyZamk = FPytZapisPrzyZamk->isChecked();
    k.PytKasStud = FPytKasStud->isChecked();
    k.PytKasElem = FPytKasElem->isChecked();
    k.InfoZapDoProj = FInfoZapDoProj->isChecked();
}

void TStronaOgolna::Zapisz(TUstInternet& i) const {
    i.Aktywny = FAktywny->isChecked();
    i.Proxy = FProxy->isChecked();
    i.ProxySerwer = FProxySerwer->text();
    // A port that is no number is none.
    i.ProxyPort = FProxyPort->text().trimmed().toInt();
    i.ProxyAutentykacja = FProxyAutentykacja->isChecked();
    i.ProxyUzytkownik = FProxyUzytkownik->text();
    // With no typed password, the caller's ProxyHaslo stays untouched, so a stored password is
    // never overwritten by the empty field.
    if (FHasloZmienione) i.ProxyHaslo = FProxyHaslo->text();
}

void TStronaOgolna::UstawDostepnosc() {
    TFormHelpers::EnableParent(FPanelProxy, FAktywny->isChecked());
    // Inner panels follow their own box only while the outer one is on.
    if (FAktywny->isChecked()) {
        TFormHelpers::EnableParent(FPanelSerwera, FProxy->isChecked());
        if (FProxy->isChecked()) TFormHelpers::EnableParent(FPanelUzytkownika, FProxyAutentykacja->isChecked());
    }
    // The button depends only on "Aktywny", whatever the proxy boxes hold.
    FSprawdzTeraz->setEnabled(FAktywny->isChecked());
}
