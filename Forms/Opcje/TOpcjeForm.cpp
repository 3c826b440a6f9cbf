/*
 * Runs the options dialog over three pages. The pages are loaded from the shared settings each
 * time the dialog runs, and the settings are written back only on save. FS supplies the settings,
 * the user prompts and optional callbacks for closing projects and the database, ending the
 * program and opening a web page. Saving writes the groups in order and stops, leaving the dialog
 * open, if the discount templates are refused. Restoring defaults rewrites the template database
 * at once but only fills the pages with factory values. Wykonanie and Wykonaj can replace exec for
 * this dialog and for nested ones.
 */
#include "Opcje/TOpcjeForm.h"

#include "Aktualizacja/TFormAktualizacja.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TWzorceUpustowList.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TSystemHelpers.h"
#include "Internet/TInternet.h"
#include "Logi/TLog.h"
#include "Opcje/TStronaOgolna.h"
#include "Opcje/TStronaWzorcow.h"
#include "Opcje/TStronaZaawansowana.h"
#include "StartProgramu/TStartProgramu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kUwaga = QStringLiteral("Uwaga");
const QString kBlad = QStringLiteral("Błąd");
const QString kInformacja = QStringLiteral("Informacja");
}  // namespace

TOpcjeForm::TOpcjeForm(TSrodowiskoOpcji Srodowisko, QWidget* Rodzic) : QDialog(Rodzic), FS(std::move(Srodowisko)) {
    // Only Interakcja and Zmienne are required. Every other member of FS is checked before use.
    Q_ASSERT(FS.Interakcja && FS.Zmienne);
    setObjectName(QStringLiteral("OpcjeForm"));
    setWindowTitle(QStringLiteral("Opcje programu"));
    setMinimumSize(470, 550);
    // Runs nested dialogs; exec by default.
    Wykonaj = [](QDialog& d) { return d.exec(); };

    FStrony = new QTabWidget(this);
    FStrony->setObjectName(QStringLiteral("Strony"));
    FOgolne = new TStronaOgolna;
    connect(FOgolne, &TStronaOgolna::SprawdzAktualizacje, this, &TOpcjeForm::SprawdzAktualizacjeTeraz);
    FStrony->addTab(FOgolne, QStringLiteral("Ustawienia ogólne"));
    FWzorce = new TStronaWzorcow;
    FStrony->addTab(FWzorce, QStringLiteral("Wzorce upustów"));
    FZaawansowane = new TStronaZaawansowana;
    connect(FZaawansowane, &TStronaZaawansowana::WyczyscLokalne, this, &TOpcjeForm::WyczyscUstawieniaLokalne);
    FStrony->addTab(FZaawansowane, QStringLiteral("Ustawienia zaawansowane"));

    auto* dol = new QHBoxLayout;
    auto* domyslne = new QPushButton(QStringLiteral("Przywróć ustawienia domyślne"));
    domyslne->setObjectName(QStringLiteral("Domyslne"));
    auto* zapisz = new QPushButton(QStringLiteral("Zapisz i zamknij"));
    zapisz->setObjectName(QStringLiteral("Zapisz"));
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"));
    anuluj->setObjectName(QStringLiteral("Anuluj"));
    // With auto-default off, pressing Enter in a field does not press any of these buttons,
    // including the factory reset.
    for (QPushButton* b : {domyslne, zapisz, anuluj}) b->setAutoDefault(false);
    dol->addWidget(domyslne);
    dol->addStretch();
    dol->addWidget(zapisz);
    dol->addWidget(anuluj);
    connect(domyslne, &QPushButton::clicked, this, &TOpcjeForm::Domyslne);
    connect(zapisz, &QPushButton::clicked, this, &TOpcjeForm::ZapiszOpcje);
    connect(anuluj, &QPushButton::clicked, this, &TOpcjeForm::reject);

    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(FStrony, 1);
    glowny->addLayout(dol);
    resize(560, 700);
}

TOpcjeForm::~TOpcjeForm() = default;

int TOpcjeForm::Uruchom() {
    // Clears an earlier run's result before the pages are filled again.
    setResult(0);
    const TUstawieniaZmienne& u = *FS.Zmienne;
    // The history settings come from THistoriaUstawienia's static values, not from the settings
    // object.
    Wypelnij(u.Komunikaty, u.Internet, THistoriaUstawienia::Wlaczona, THistoriaUstawienia::DlugoscKolejki, u.MinutyKopiiRatunkowej,
             u.Domysle);
    // Wykonanie, when set, replaces the modal exec.
    return Wykonanie ? Wykonanie(*this) : exec();
}

int TOpcjeForm::Pokaz() { return Uruchom(); }

int TOpcjeForm::PokazSkojarzenia() {
    // Tab 1 is the discount templates page, the second one added.
    FStrony->setCurrentIndex(1);
    return Uruchom();
}

void TOpcjeForm::showEvent(QShowEvent* E) {
    QDialog::showEvent(E);
    TFormHelpers::ResetScaling(this);
}

void TOpcjeForm::Wypelnij(const TUstKomunikaty& k, const TUstInternet& i, bool Cofanie, int Glebokosc, int MinutyKopii,
                          const TUstDomyslne& Domysle) {
    // The templates page always reads the settings' own list, which after Domyslne already holds
    // the factory set.
    FWzorce->Wczytaj(*FS.Zmienne->WzorceUpustow);
    // The proxy password always comes from the stored settings, even when the other internet
    // fields are factory values.
    FOgolne->Pokaz(k, i, FS.Zmienne->Internet.ProxyHaslo);
    FZaawansowane->Pokaz(Cofanie, Glebokosc, MinutyKopii, Domysle);
}

bool TOpcjeForm::ZapiszWzorce() {
    try {
        // Only a unique-constraint failure is caught and reported. Any other exception propagates.
        FS.Zmienne->ZapiszWzorceUpustow(FWzorce->Wzorce());
    } catch (const EUniqueConstraint&) {
        FS.Interakcja->Komunikat(QStringLiteral("Nie zapisano wzorców. Nazwy nie mogą się powtarzać"), kBlad, TIkona::Blad);
        return false;
    }
    return true;
}

void TOpcjeForm::ZapiszOpcje() {
    TUstawieniaZmienne& u = *FS.Zmienne;
    // Each group is copied from its page and then stored straight away.
    FOgolne->Zapisz(u.Komunikaty);
    u.ZapiszKomunikaty();
    FOgolne->Zapisz(u.Internet);
    u.ZapiszUstawieniaInternetu();
    // Repeated names keep the window open; what was saved before them stays saved.
    if (!ZapiszWzorce()) return;
    THistoriaUstawienia::Wlaczona = FZaawansowane->Cofanie();
    THistoriaUstawienia::DlugoscKolejki = FZaawansowane->Glebokosc();
    u.ZapiszIniUstawieniaHistorii();
    u.MinutyKopiiRatunkowej = FZaawansowane->MinutyKopii();
    u.ZapiszUstawieniaOdzysku();
    FZaawansowane->Zapisz(u.Domysle);
    u.ZapiszDomyslne();
    // Porzuc is called on every way out: save, cancel and clearing the local settings.
    FWzorce->Porzuc();
    accept();
}

// Also reached through Escape and the window's close button, so those discard the templates page
// the same way.
void TOpcjeForm::reject() {
    FWzorce->Porzuc();
    QDialog::reject();
}

void TOpcjeForm::Domyslne() {
    TInterakcja& i = *FS.Interakcja;
    // Declining changes nothing.
    if (!i.PytanieTakNie(QStringLiteral("Przywrócenie ustawień fabrycznych spowoduje usunięcie aktualnych ustawień "
                                        "komunikatów, połączenia z internetem i wzorców upustów. Otwarte projekty "
                                        "zostaną zamknięte. Czy chcesz kontynuować?"),
                         kUwaga, TIkona::Ostrzezenie))
        return;
    Log().Add(QStringLiteral("Zamykanie projektów"));
    // If closing the projects is refused, nothing has been reset yet.
    if (FS.ZamknijProjekty && !FS.ZamknijProjekty()) return;
    Log().Add(QStringLiteral("Resetowanie listy wzorców upustów"));
    // The template database is emptied and refilled with the factory list immediately, whether or
    // not the user saves later.
    TWzorceUpustowList::WyczyscBaze();
    const TOwned<TWzorceUpustowList> fabryczne = TWzorceUpustowList::CzytajListeFabryczna();
    fabryczne->ZapiszDoBazy();
    // The window then shows what the database now holds, so saving keeps the factory set.
    FS.Zmienne->WzorceUpustow->Assign(*fabryczne);
    Log().Add(QStringLiteral("Czyszczenie ustawień komunikatów i internetu"));
    // The factory values reach the settings only when the user saves.
    TUstKomunikaty k;
    k.Domyslne();
    TUstInternet n;
    n.Domyslne();
    // Undo is switched on, the history length and backup minutes take their defaults, and a
    // default-constructed TUstDomyslne is shown.
    Wypelnij(k, n, true, THistoriaUstawienia::DomyslnaDlugoscKolejki, TUstawieniaZmienne::DomyslneMinutyKopii, TUstDomyslne());
}

void TOpcjeForm::WyczyscUstawieniaLokalne() {
    TInterakcja& i = *FS.Interakcja;
    if (!i.PytanieTakNie(QStringLiteral("Czy na pewno chcesz wyczyścić ustawienia lokalne?"),
                         QStringLiteral("Czyszczenie ustawień i zamknięcie programu"), TIkona::Ostrzezenie))
        return;
    // Only the program's own local folder may go, whatever the settings name.
    if (!FS.Stale || !FS.Stale->FolderUzytkownikaBezpieczny()) {
        i.Komunikat(TStartProgramu::TekstOdmowyUsuniecia, kBlad, TIkona::Blad);
        return;
    }
    // Projects close first, then the database, and only then is the folder removed. A refusal to
    // close projects stops before anything is deleted.
    if (FS.ZamknijProjekty && !FS.ZamknijProjekty()) return;
    if (FS.ZamknijBaze) FS.ZamknijBaze();
    // The dialog closes and the program is asked to end whether or not the removal succeeded.
    if (TSystemHelpers::RemoveFolder(FS.Stale->FolderUzytkownika))
        i.Komunikat(QStringLiteral("Ustawienia lokalne wyczyszczone. Program teraz zostanie zamknięty."), kInformacja,
                    TIkona::Informacja);
    else
        i.Komunikat(QStringLiteral("Błąd czyszczenia ustawień lokalnych. Skontaktuj się z producentem. Program teraz "
                                   "zostanie zamknięty"),
                    kBlad, TIkona::Blad);
    FWzorce->Porzuc();
    // Calls the base reject directly, because Porzuc has already run.
    QDialog::reject();
    if (FS.ZakonczProgram) FS.ZakonczProgram();
}

void TOpcjeForm::SprawdzAktualizacjeTeraz() {
    TInterakcja& i = *FS.Interakcja;
    // Without the constants or the data, nothing happens and nothing is shown.
    if (!FS.Stale || !FS.Dane) return;
    // The check runs with the settings as they stand in the window, saved or not.
    TUstInternet u = FS.Zmienne->Internet;
    FOgolne->Zapisz(u);
    u.Aktywny = true;
    TInternet internet(FS.Stale->InternetHost, u, *FS.Dane);
    internet.SprawdzAktualizacje();
    // Checked in order: download error, then a new program version, then a database-only update.
    if (internet.BladPobrania()) {
        i.Komunikat(QStringLiteral("Błąd przy pobieraniu danych z internetu"), kBlad, TIkona::Blad);
    } else if (internet.JestNowaWersja()) {
        TFormAktualizacja okno(FS.Stale->FolderProgramuObrazki, this);
        okno.UstawNowaWersje({internet.WersjaProgramu(), internet.Szczegoly(), internet.DataProgramu(),
                              internet.DataBazy(), internet.DataCennika(), internet.Odnosnik()});
        okno.Wypelnij({tfInfoAktProgramu});
        // The page opens only when the update dialog is accepted, a callback is set and the link
        // is not empty.
        if (Wykonaj(okno) == QDialog::Accepted && FS.OtworzStrone && !internet.Odnosnik().isEmpty())
            FS.OtworzStrone(internet.Odnosnik());
    } else if (internet.JestAktualizacjaBazy()) {
        i.Komunikat(QStringLiteral("Aktualizacje bazy do pobrania. Zostaną wgrane przy następnym uruchomieniu programu."),
                    kInformacja, TIkona::Informacja);
    } else {
        i.Komunikat(QStringLiteral("Program i baza danych są aktualne."), kInformacja, TIkona::Informacja);
    }
}
