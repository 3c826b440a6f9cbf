#include "Studnia/TPolaStudni.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TStudnia.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/TInterakcja.h"
#include "Studnia/TAkcjeStudni.h"
#include "Studnia/TZaznaczanieCalosci.h"
#include "Wstega/TWstega.h"

#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSpinBox>

// The fields and buttons are made in the order the keyboard goes through them.
TPolaStudni::TPolaStudni(TKontekstEdytora& AKontekst, TStronaWstegi* AStrona, QWidget* ARodzic, std::function<void()> ADalej)
    : QObject(ARodzic), K(AKontekst) {
    // Puts the well's own fields into the ribbon groups "Studzienka" and "Parametry studzienki",
    // and ties each field's editingFinished to a document command run through the context. Enter
    // in the name and level fields calls ADalej. Level text is parsed as metres, with an optional
    // " m" suffix. UstawPoziom says any change to the network node through Powiedz, and shows the
    // setter's remarks in a warning box. Aktualizuj writes the copy's values back into the fields.
    setObjectName(QStringLiteral("PolaStudni"));
    TAkcjeStudni& a = K.Akcje;
    TGrupaWstegi* studzienka = AStrona->DodajGrupe(QStringLiteral("Studzienka"));
    FNazwa = new QLineEdit(ARodzic);
    FNazwa->setObjectName(QStringLiteral("Nazwa"));
    FNazwa->setMinimumWidth(120);
    new TZaznaczanieCalosci(FNazwa, false);
    studzienka->DodajPole(QStringLiteral("Nazwa"), FNazwa);
    studzienka->DodajMaly(a.actPoprzednia);
    studzienka->DodajMaly(a.actNastepna);
    connect(FNazwa, &QLineEdit::returnPressed, this, ADalej);
    connect(FNazwa, &QLineEdit::editingFinished, this, [this] {
        // The name goes to a command on every editingFinished, even when unchanged; the text is
        // read from the field inside the command.
        K.Wykonaj("UstawNazwe", [this] { K.Dokument.UstawNazwe(FNazwa->text()); });
    });

    TGrupaWstegi* parametry = AStrona->DodajGrupe(QStringLiteral("Parametry studzienki"));
    auto* menuTypow = new QMenu(ARodzic);
    menuTypow->addActions(a.actTypy);
    auto* menuKlas = new QMenu(ARodzic);
    menuKlas->addActions(a.actKlasy);
    parametry->DodajRozwijany(a.actTyp, menuTypow, false);
    parametry->DodajRozwijany(a.actKlasa, menuKlas, false);
    FLiczbaSztuk = new QSpinBox(ARodzic);
    FLiczbaSztuk->setObjectName(QStringLiteral("LiczbaSztuk"));
    // The range lets the count go down to -1000.
    FLiczbaSztuk->setRange(-1000, 1000);
    parametry->DodajPole(QStringLiteral("Liczba sztuk"), FLiczbaSztuk);
    connect(FLiczbaSztuk, &QSpinBox::editingFinished, this, [this] {
        // editingFinished also fires when the spin box merely loses focus, so an unchanged count
        // runs no command and leaves the undo history alone.
        if (FLiczbaSztuk->value() == K.Dokument.Studnia()->LiczbaSztuk()) return;
        K.Wykonaj("UstawLiczbeSztuk", [this] { K.Dokument.UstawLiczbeSztuk(FLiczbaSztuk->value()); });
    });

    parametry->DodajSeparator();
    // The index i is cast to TPoziom, so the order of these arrays and of FPoziomy must stay
    // RzTerenu, RzDna, Wysokosc.
    const char* nazwy[] = {"RzTerenu", "RzDna", "Wysokosc"};
    const QString etykiety[] = {QStringLiteral("Rz. terenu"), QStringLiteral("Rz. dna"), QStringLiteral("Wysokość")};
    for (int i = 0; i < 3; ++i) {
        auto* p = new QLineEdit(ARodzic);
        p->setObjectName(QLatin1String(nazwy[i]));
        p->setAlignment(Qt::AlignRight);
        p->setMaximumWidth(80);
        new TZaznaczanieCalosci(p, true);
        parametry->DodajPole(etykiety[i], p);
        connect(p, &QLineEdit::returnPressed, this, ADalej);
        // p and i are captured by value, so each field reports its own level.
        connect(p, &QLineEdit::editingFinished, this, [this, p, i] { UstawPoziom(static_cast<TPoziom>(i), p->text()); });
        FPoziomy[i] = p;
    }
    Poziom(TPoziom::Wysokosc)->setStyleSheet(QStringLiteral("QLineEdit { background: #fff59d; }"));
}

// The enum value is the array index.
QLineEdit* TPolaStudni::Poziom(TPoziom APoziom) const { return FPoziomy[static_cast<int>(APoziom)]; }

void TPolaStudni::UstawPoziom(TPoziom APoziom, const QString& ATekst) {
    QString t = ATekst.trimmed();
    if (t.endsWith(QLatin1String(" m"))) t.chop(2);
    bool ok = false;
    // Only the current locale's number format is tried here, unlike the water-table field.
    const double m = QLocale().toDouble(t.trimmed(), &ok);
    if (!ok) {
        // Aktualizuj rewrites every field from the copy, so the unreadable text disappears without
        // a message.
        Aktualizuj();
        return;
    }
    QString uwagi;
    // Clearing the messages before the command means a level equal to the old one ends with no
    // message shown at all.
    K.Powiedz(QString());
    // A level equal to the old one runs no command, and the last command's words would be stale.
    TDokumentStudni& d = K.Dokument;
    // Both the well object and its revision are compared, so either a replaced well or a bumped
    // revision counts as a change.
    const std::pair<const TStudnia*, quint64> przed{d.Studnia(), d.Studnia()->Rewizja()};
    // The switch stores the setter's remarks in uwagi through the by-reference capture.
    K.Wykonaj("UstawPoziom", [&] {
        switch (APoziom) {
            case TPoziom::RzTerenu: uwagi = d.UstawRzTerenu(m); break;
            case TPoziom::RzDna: uwagi = d.UstawRzDna(m); break;
            case TPoziom::Wysokosc: uwagi = d.UstawWysokosc(m); break;
        }
    });
    // The network node follows a typed bottom level: said where the designer looks, without a box.
    const std::pair<const TStudnia*, quint64> po{d.Studnia(), d.Studnia()->Rewizja()};
    // The network change is said only when this command changed the well, so a note left from
    // earlier is not repeated.
    if (po != przed && !d.ZmianaSieci().isEmpty()) K.Powiedz(d.ZmianaSieci());
    // The remarks are shown even though the value stays in the copy, which may now be invalid.
    if (!uwagi.isEmpty()) K.Srodowisko.Interakcja->Komunikat(uwagi, QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
}

// The name is skipped while it has focus, so a refresh during typing keeps the user's text. The
// count and the three levels are always rewritten.
void TPolaStudni::Aktualizuj() {
    const TStudnia* s = K.Dokument.Studnia();
    if (!FNazwa->hasFocus()) FNazwa->setText(s->Nazwa());
    FLiczbaSztuk->setValue(s->LiczbaSztuk());
    Poziom(TPoziom::RzTerenu)->setText(Metry(s->RzTerenuM()));
    Poziom(TPoziom::RzDna)->setText(Metry(s->RzDnaM()));
    Poziom(TPoziom::Wysokosc)->setText(Metry(s->HStudniM()));
}
