/*
 * Builds the well editor window: a ribbon, a horizontal splitter with navigation, catalogue tabs
 * and the well's panels, and a status bar. Every panel shares one TKontekstEdytora made from the
 * working copy, the environment and the actions. User commands run through Wykonaj, which catches
 * and reports their failures. The document's Zmieniono signal drives refreshes: each kind of
 * change refreshes only the panels it affects. Navigation between the project's wells, saving and
 * closing each ask the user before any change is lost.
 */
#include "Studnia/TStudniaForm.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Platforma/Wyjatek.h"
#include "Studnia/TAkcjeStudni.h"
#include "Studnia/TPanelDodatkow.h"
#include "Studnia/TPanelElementow.h"
#include "Studnia/TPanelKomunikatow.h"
#include "Studnia/TPanelNawigacji.h"
#include "Studnia/TPanelPolaczen.h"
#include "Studnia/TPanelStudni.h"
#include "Studnia/TPanelWyporu.h"
#include "Studnia/TPanelZwijany.h"
#include "Studnia/TPolaStudni.h"
#include "Studnia/TSiatkaElementow.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TKomendyProgramu.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

TStudniaForm::TStudniaForm(TDokumentProjektu* AProjekt, int AIndeks, const QString& ANazwa, TSrodowiskoEdytora ASrodowisko,
                           QWidget* AParent)
    : QMdiSubWindow(AParent), FProjekt(AProjekt), FDokument(std::make_unique<TDokumentStudni>(AProjekt, AIndeks, ANazwa)),
      FSrodowisko(std::move(ASrodowisko)) {
    Q_ASSERT(FSrodowisko.Interakcja);
    setObjectName(QStringLiteral("StudniaForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    FAkcje = new TAkcjeStudni(FSrodowisko.Ikony, this);
    // The context gives the panels three callbacks: run a named command through Wykonaj, fill in a
    // custom-order element through Formularz, and show or clear status text.
    FKontekst.reset(new TKontekstEdytora{*FDokument, FSrodowisko, *FAkcje,
                                         [this](const char* n, const std::function<void()>& k) { Wykonaj(n, k); },
                                         [this](TElement& e, bool nowy) { return Formularz && Formularz(e, nowy); },
                                         [this](const QString& t) { t.isEmpty() ? FPasekStanu->clearMessage() : FPasekStanu->showMessage(t); }});

    auto* tresc = new QWidget(this);
    auto* pion = new QVBoxLayout(tresc);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    FWstega = new TWstega(tresc);
    // The ribbon comes first because it creates FPola, which AktualizujWstege needs.
    ZbudujWstege();
    pion->addWidget(FWstega);
    pion->addWidget(ZbudujPanele(tresc), 1);
    FPasekStanu = new QStatusBar(tresc);
    FPasekStanu->setObjectName(QStringLiteral("PasekStanu"));
    FPasekStanu->setSizeGripEnabled(false);
    // Only while it has something to say: the editor's height is precious on a laptop screen.
    FPasekStanu->hide();
    // The bar shows itself while it has a message and hides once the message is cleared.
    connect(FPasekStanu, &QStatusBar::messageChanged, FPasekStanu, [this](const QString& T) { FPasekStanu->setVisible(!T.isEmpty()); });
    pion->addWidget(FPasekStanu);
    setWidget(tresc);
    PolaczAkcje();

    connect(FDokument.get(), &TDokumentStudni::Zmieniono, this, &TStudniaForm::Zmieniono);
    if (FProjekt)
        connect(FProjekt, &TDokumentProjektu::Zmieniono, this, [this](const TOpisZmiany& Z) {
            // The navigation list is rebuilt only when the project's wells or the project change,
            // while the uplift panel refreshes on every project change.
            if (Z.Rodzaje & (TZmianaDokumentu::Studnie | TZmianaDokumentu::Studnia | TZmianaDokumentu::Projekt)) FNawigacja->Aktualizuj();
            // The project's water table is the copy's while it has none of its own.
            FWypor->Aktualizuj();
        });
    // The full refresh needs every panel, so it comes after the layout and the connections.
    FStudnia->ResetujWyborRysunka();
    Aktualizuj();
    FZakladki->setCurrentIndex(0);
    resize(1200, 780);
}

TStudniaForm::~TStudniaForm() {
    // The grids ask their models on the way out; the column tables and the copy must outlive them.
    delete widget();
}

QMenu* TStudniaForm::MenuEdytuj() const { return FAkcje->MenuEdytuj(); }

// Left the navigation list and the catalogue tabs, right the well's panels one below the other,
// the messages, the pipes and the uplift side by side at the bottom.
QSplitter* TStudniaForm::ZbudujPanele(QWidget* ARodzic) {
    TKontekstEdytora& k = *FKontekst;
    auto* podzial = new QSplitter(Qt::Horizontal, ARodzic);
    podzial->setObjectName(QStringLiteral("PodzialOkna"));

    FNawigacja = new TPanelNawigacji(k, podzial);
    connect(FNawigacja, &TPanelNawigacji::Wybrano, this, &TStudniaForm::Przejdz);
    FZakladki = new TZakladkiKatalogu(FSrodowisko.Katalog, FSrodowisko.Ikony, podzial);
    connect(FZakladki, &TZakladkiKatalogu::Dodaj, this, &TStudniaForm::DodajElement);
    FZakladki->UstawPopup(FAkcje->actDodajElement);

    auto* prawa = new QSplitter(Qt::Vertical, podzial);
    prawa->setObjectName(QStringLiteral("Panele"));
    prawa->setChildrenCollapsible(false);
    FStudnia = new TPanelStudni(k, nullptr);
    prawa->addWidget(new TPanelZwijany(QStringLiteral("Studnia"), FStudnia, prawa));
    FElementy = new TPanelElementow(k, nullptr);
    prawa->addWidget(new TPanelZwijany(QStringLiteral("Elementy"), FElementy, prawa));
    FDodatki = new TPanelDodatkow(k, nullptr);
    prawa->addWidget(new TPanelZwijany(QStringLiteral("Dodatki"), FDodatki, prawa));
    TSiatkaElementow* siatka = FElementy->Siatka();
    siatka->ElementKatalogu = [this](const QMimeData* m) { return FZakladki->ElementZMime(m); };
    // A catalogue element dropped on the grid goes through Wykonaj like any other command, so a
    // failure is reported and not left to escape the drop handler.
    siatka->Upuszczono = [this](const TElement* e, int poz) { Wykonaj("WstawElement", [&] { WstawElement(e, poz); }); };

    // The messages and a network well's pipes side by side: the pipes cost the window no height.
    auto* dol = new QSplitter(Qt::Horizontal, prawa);
    dol->setObjectName(QStringLiteral("KomunikatyIPolaczenia"));
    dol->setChildrenCollapsible(false);
    FKomunikaty = new TPanelKomunikatow(k);
    dol->addWidget(new TPanelZwijany(QStringLiteral("Komunikaty"), FKomunikaty, dol));
    FPolaczenia = new TPanelPolaczen(k);
    FPanelPolaczen = new TPanelZwijany(QStringLiteral("Połączenia"), FPolaczenia, dol);
    dol->addWidget(FPanelPolaczen);
    FWypor = new TPanelWyporu(k);
    dol->addWidget(new TPanelZwijany(QStringLiteral("Wypór"), FWypor, dol));
    dol->setStretchFactor(0, 1);
    dol->setStretchFactor(1, 1);
    dol->setStretchFactor(2, 1);
    prawa->addWidget(dol);
    // Stretch of Studnia, Elementy, Dodatki and the bottom row, in the ratio 5:4:2:2.
    prawa->setStretchFactor(0, 5);
    prawa->setStretchFactor(1, 4);
    prawa->setStretchFactor(2, 2);
    prawa->setStretchFactor(3, 2);
    podzial->setStretchFactor(0, 0);
    podzial->setStretchFactor(1, 2);
    podzial->setStretchFactor(2, 3);
    // Starting widths only; resizeEvent shares out the real width once the window is shown.
    podzial->setSizes({150, 430, 620});
    return podzial;
}

void TStudniaForm::PolaczAkcje() {
    TAkcjeStudni& a = *FAkcje;
    // Every action runs through Wykonaj under a name that appears in the log when it fails.
    const auto polacz = [this](QAction* akcja, const char* nazwa, std::function<void()> f) {
        connect(akcja, &QAction::triggered, this, [this, nazwa, f = std::move(f)] { Wykonaj(nazwa, f); });
    };
    polacz(a.actDodajElement, "DodajElement", [this] { DodajElement(); });
    polacz(a.actMenuDodajElement, "DodajElement", [this] { DodajElement(); });
    // The KasujWszystko argument is a bit mask: 1 for elements, 2 for accessories, 3 for both.
    polacz(a.actWyczyscWszystkie, "KasujWszystko", [this] { KasujWszystko(3); });
    polacz(a.actKasujWszystkie, "KasujWszystko", [this] { KasujWszystko(3); });
    polacz(a.actWyczyscElementy, "KasujWszystkieElementy", [this] { KasujWszystko(1); });
    polacz(a.actWyczyscDodatki, "KasujWszystkieDodatki", [this] { KasujWszystko(2); });
    polacz(a.actCofnij, "Cofnij", [this] {
        if (FDokument->MoznaCofnac()) FDokument->Cofnij();
    });
    polacz(a.actPonow, "Ponow", [this] {
        if (FDokument->MoznaPonowic()) FDokument->Ponow();
    });
    polacz(a.actDodajJakoNowa, "DodajDoProjektu", [this] { DodajDoProjektu(); });
    polacz(a.actDodajStudnieDoProjektu, "DodajDoProjektu", [this] { DodajDoProjektu(); });
    polacz(a.actZapiszJakoWzorzec, "ZapiszJakoWzorzec", [this] { ZapiszJakoWzorzec(); });
    polacz(a.actMenuZapiszJakoWzorzec, "ZapiszJakoWzorzec", [this] { ZapiszJakoWzorzec(); });
    polacz(a.actZapiszStudnie, "ZapiszStudnie", [this] { ZapiszStudnie(TZapis::Tak); });
    polacz(a.actZapiszIZamknij, "ZapiszIZamknij", [this] {
        // Saves without asking, and only when the copy has changed; the close then follows.
        if (FDokument->CzyZmieniono()) ZapiszStudnie(TZapis::Tak);
        close();
    });
    polacz(a.actZamknijBezZapisu, "ZamknijBezZapisu", [this] {
        // Drops the copy's changes before close(), whose closeEvent asks about saving only when
        // CzyZmieniono holds.
        FDokument->OdrzucZmiany();
        close();
    });
    polacz(a.actZamknijStudnie, "ZamknijStudnie", [this] { close(); });
    // Stepping past either end is harmless: Przejdz refuses any index where the project has no
    // well.
    polacz(a.actPoprzednia, "Poprzednia", [this] { Przejdz(FDokument->NawIndeks() - 1); });
    polacz(a.actNastepna, "Nastepna", [this] { Przejdz(FDokument->NawIndeks() + 1); });
    polacz(a.actPrzebuduj, "PrzebudujStudnie", [this] { Przebuduj(); });
    connect(&a, &TAkcjeStudni::WybranoTyp, this, &TStudniaForm::ZmianaTypu);
    connect(&a, &TAkcjeStudni::WybranoKlase, this, &TStudniaForm::ZmianaKlasy);
}

void TStudniaForm::ZbudujWstege() {
    TAkcjeStudni& a = *FAkcje;
    TStronaWstegi* glowny = FWstega->DodajStrone(QStringLiteral("Główny"));
    // The well's fields go on the main page; the callback moves focus to the next field.
    FPola = new TPolaStudni(*FKontekst, glowny, FWstega, [this] { focusNextChild(); });
    TGrupaWstegi* edycja = glowny->DodajGrupe(QStringLiteral("Edycja elementów"));
    edycja->DodajDuzy(a.actDodajElement);
    edycja->DodajDuzy(a.actWyczyscWszystkie);
    edycja->DodajDuzy(a.actCofnij);
    edycja->DodajDuzy(a.actPonow);
    TGrupaWstegi* operacje = glowny->DodajGrupe(QStringLiteral("Operacje na studzience"));
    operacje->DodajDuzy(a.actDodajJakoNowa);
    operacje->DodajDuzy(a.actZapiszJakoWzorzec);
    operacje->DodajDuzy(a.actPrzebuduj);
    TGrupaWstegi* wyjscie = glowny->DodajGrupe(QStringLiteral("Wyjście"));
    wyjscie->DodajDuzy(a.actZapiszIZamknij);
    wyjscie->DodajDuzy(a.actZamknijBezZapisu);
    if (FSrodowisko.Komendy) FSrodowisko.Komendy->DodajGrupy(FWstega->DodajStrone(QStringLiteral("Program")));
}

// ---------------------------------------------------------------------------------------------
// Refreshing: each panel from the copy, by what the document says has changed

void TStudniaForm::Zmieniono(TZmianyStudni AZmiany) {
    // A whole new well refreshes everything, which covers every other flag, so the rest is
    // skipped.
    if (AZmiany & TZmianaStudni::Studnia) {
        FStudnia->ResetujWyborRysunka();
        Aktualizuj();
        return;
    }
    // A change of type or class changes which catalogue tabs apply.
    if (AZmiany & TZmianaStudni::Parametry) FZakladki->Pokaz(FDokument->Studnia()->TypStudni(), FDokument->Studnia()->KlasaZwienczenia());
    if (AZmiany & TZmianaStudni::Rysunki) FStudnia->ResetujWyborRysunka();
    if (AZmiany & (TZmianaStudni::Elementy | TZmianaStudni::Dodatki | TZmianaStudni::Parametry)) {
        AktualizujStudnie();
        AktualizujKomunikaty();
    }
    if (AZmiany & TZmianaStudni::Zapisano) FNawigacja->Aktualizuj();
    // The ribbon is refreshed on every change, because undo and redo depend on the document's
    // history.
    AktualizujWstege();
}

void TStudniaForm::Aktualizuj() {
    FZakladki->Pokaz(FDokument->Studnia()->TypStudni(), FDokument->Studnia()->KlasaZwienczenia());
    AktualizujKomunikaty();
    AktualizujStudnie();
    FNawigacja->Aktualizuj();
    AktualizujWstege();
}

void TStudniaForm::AktualizujStudnie() {
    const TStudnia* s = FDokument->Studnia();
    FStudnia->Aktualizuj();
    FElementy->Aktualizuj();
    FDodatki->Aktualizuj();
    FAkcje->UstawDlaStudni(*s, FElementy->KolejnoscStudni());
    // The window's tooltip lists the well's messages.
    setToolTip(s->Komunikaty()->AsStringHint().trimmed());
    setWindowTitle(s->Nazwa());
    FWstega->UstawTytul(s->Nazwa());
}

// The messages, and what follows the stack beside them: the pipes it takes and its uplift.
void TStudniaForm::AktualizujKomunikaty() {
    FKomunikaty->Aktualizuj();
    // The pipes panel is shown only when FPolaczenia->Aktualizuj returns true.
    FPanelPolaczen->setVisible(FPolaczenia->Aktualizuj());
    FWypor->Aktualizuj();
}

void TStudniaForm::AktualizujWstege() {
    FAkcje->UstawDlaWstegi(*FDokument);
    FPola->Aktualizuj();
}

// ---------------------------------------------------------------------------------------------
// Commands

void TStudniaForm::Wykonaj(const char* ANazwa, const std::function<void()>& AKomenda) {
    try {
        AKomenda();
    } catch (const EOdmowaDokumentu& e) {
        // A refusal by the document is shown as a warning and is not logged; other failures are
        // logged under the command name and shown as errors. Anything else thrown propagates.
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
    } catch (const Exception& e) {
        Log().AddError(QStringLiteral("TStudniaForm: ") + QLatin1String(ANazwa) + QStringLiteral(": ") + e.Message());
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
    } catch (const std::exception& e) {
        Log().AddError(QStringLiteral("TStudniaForm: ") + QLatin1String(ANazwa) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        FSrodowisko.Interakcja->Komunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), TIkona::Blad);
    }
    // Runs after failures too, so the ribbon state follows whatever the command did change.
    AktualizujWstege();
}

void TStudniaForm::DodajElement() { WstawElement(FZakladki->Wybrany(), -1); }

void TStudniaForm::WstawElement(const TElement* AWzor, int APozycja) {
    // A null template, such as no catalogue selection, does nothing.
    if (!AWzor) return;
    // A second channel base is rarely meant: offer to put the new one in the old one's place.
    const TElement* stara = FDokument->Studnia()->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    // The question comes only when a channel base is added to a stack that already has one, and
    // before the custom-order form.
    const bool zastap = AWzor->TypElementu() == elKineta && stara &&
                        FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Zastąpić kinetę \"") + stara->Nazwa() +
                                                                  QStringLiteral("\" kinetą \"") + AWzor->Nazwa() + QStringLiteral("\"?"),
                                                              QStringLiteral("Pytanie"));
    TOwned<TElement> e(new TElement(nullptr));
    // The well gets its own copy of the template; returning early frees it through TOwned.
    e->Assign(AWzor);
    if (e->CzyFormularz() && !(Formularz && Formularz(*e, true))) return;
    if (zastap) {
        FDokument->ZastapKinete(std::move(e));
        return;
    }
    FDokument->WstawElement(std::move(e), APozycja);
    // The inserted row becomes current, clamped to the last index; not for accessories, nor for
    // appends (-1) from DodajElement.
    if (APozycja >= 0 && AWzor->TypElementu() != elDodatek) FElementy->UstawBiezacy(std::min(APozycja, FDokument->Studnia()->Elementy()->Count() - 1));
}

void TStudniaForm::Przebuduj() {
    const TStudnia* s = FDokument->Studnia();
    // An empty well is rebuilt without asking, since nothing would be lost.
    if (s->CountElementyIDodatki() > 0 &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Przebudować studzienkę ") + s->Nazwa() + QStringLiteral(" do wysokości ") +
                                                   Metry(s->HStudniM()) +
                                                   QStringLiteral("? Jej elementy zostaną zastąpione elementami studzienki predefiniowanej."),
                                               QStringLiteral("Pytanie")))
        return;
    FDokument->Przebuduj();
}

void TStudniaForm::KasujWszystko(int AListy) {
    const TStudnia* s = FDokument->Studnia();
    // n counts only the selected lists: with AListy 3, no elements and 2 accessories, n is 2, so
    // the question is asked.
    const int n = ((AListy & 1) ? s->Elementy()->Count() : 0) + ((AListy & 2) ? s->Dodatki()->Count() : 0);
    if (n == 0) return;
    if (!FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac wszystkie elementy ze studzienki?"), QStringLiteral("Pytanie")))
        return;
    // Any other mask, such as 3, clears both lists.
    if (AListy == 1) FDokument->KasujWszystkieElementy();
    else if (AListy == 2) FDokument->KasujWszystkieDodatki();
    else FDokument->KasujWszystko();
}

void TStudniaForm::ZmianaTypu(TTypStudni ATyp) {
    // These two arrive from signals and not through polacz, so they wrap themselves in Wykonaj.
    Wykonaj("ZmianaTypu", [&] {
        // The question is asked only when the new type would remove elements; declining leaves the
        // well unchanged.
        if (FDokument->TypUsunieElementy(ATyp) &&
            !FSrodowisko.Interakcja->PytanieTakNie(
                QStringLiteral("Zmiana typu studzienki spowoduje usunięcie wszystkich elementów. Czy chcesz zmienić typ studzienki?"),
                QStringLiteral("Uwaga"), TIkona::Ostrzezenie))
            return;
        // The catalogue goes back to its first tab before the type's tabs change.
        FZakladki->setCurrentIndex(0);
        FDokument->ZmienTyp(ATyp);
    });
}

void TStudniaForm::ZmianaKlasy(TKlasaZwienczenia AKlasa) {
    Wykonaj("ZmianaKlasy", [&] {
        if (FDokument->KlasaUsunieElementy(AKlasa) &&
            !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Zmiana klasy zwieńczenia studzienki spowoduje usunięcie części elementów "
                                                                  "studni. Czy chcesz zmienić klasę zwieńczenia studzienki?"),
                                                   QStringLiteral("Uwaga"), TIkona::Ostrzezenie))
            return;
        FDokument->ZmienKlase(AKlasa);
    });
}

void TStudniaForm::ZapiszStudnie(TZapis AOdpowiedz) {
    // Without a project document there is nowhere to save.
    if (!FProjekt) return;
    const bool pytaj = FKontekst->Przelaczniki().PytZapStudDoProj;
    // Pytaj asks only when the PytZapStudDoProj setting is on; Tak saves straight away.
    if (AOdpowiedz == TZapis::Pytaj && pytaj &&
        !FSrodowisko.Interakcja->PytanieTakNie(
            QStringLiteral("Zapisać studzienkę ") + FDokument->Studnia()->Nazwa() + QStringLiteral(" do projektu?"), QStringLiteral("Pytanie")))
        return;
    FDokument->ZapiszDoProjektu();
    if (FKontekst->Przelaczniki().InfoZapDoProj)
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Studzienka zapisana"), QStringLiteral("Zapisano"), TIkona::Informacja);
}

void TStudniaForm::DodajDoProjektu() {
    if (!FProjekt) return;
    FDokument->DodajDoProjektu();
    FSrodowisko.Interakcja->Komunikat(QStringLiteral("Studzienka dodana do projektu"), QStringLiteral("Zapisano"), TIkona::Informacja);
    FNawigacja->Aktualizuj();
}

void TStudniaForm::ZapiszJakoWzorzec() {
    const QString powod = FDokument->PowodOdmowyWzorca();
    // A non-empty reason means the well can not become a pattern; the user sees why and nothing is
    // saved.
    if (!powod.isEmpty()) {
        FSrodowisko.Interakcja->Komunikat(powod, QStringLiteral("Uwaga"), TIkona::Blad);
        return;
    }
    const TStudnia* s = FDokument->Studnia();
    if (!FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Zapisać studzienkę ") + s->Nazwa() + QStringLiteral(" jako wzorzec ") +
                                                   s->TypStudniStr() + QStringLiteral(", ") + s->KlasaZwienczeniaStr() + QStringLiteral("?"),
                                               QStringLiteral("Pytanie")))
        return;
    FDokument->ZapiszJakoWzorzec();
    // The confirmation depends on the PytZapStudDoProj switch.
    if (FKontekst->Przelaczniki().PytZapStudDoProj)
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Studzienka predefiniowana zapisana do bazy"), QStringLiteral("Zapisano"),
                                          TIkona::Informacja);
}

void TStudniaForm::Przejdz(int AIndeks) {
    // Moving is only possible when editing a project well, and only to a different index the
    // project holds. Otherwise the list is refreshed from the document, and it shows the current
    // well again.
    if (!FProjekt || FDokument->RodzajEdycji() != reEdycja || !FProjekt->Studnia(AIndeks) || AIndeks == FDokument->NawIndeks()) {
        FNawigacja->Aktualizuj();
        return;
    }
    Wykonaj("Przejdz", [&] {
        // Unsaved changes are offered for saving before the copy switches wells.
        if (FDokument->CzyZmieniono()) ZapiszStudnie(TZapis::Pytaj);
        FDokument->Przejdz(AIndeks);
    });
}

void TStudniaForm::resizeEvent(QResizeEvent* E) {
    QMdiSubWindow::resizeEvent(E);
    // The first real size shares the width out: the catalogue and the well grow together with the
    // screen (a fixed catalogue width left its pictures small on a wide screen and the well's
    // grids cut on a narrow one). Later the user's own divider positions stay.
    auto* podzial = findChild<QSplitter*>(QStringLiteral("PodzialOkna"));
    // Runs once, for the first visible size of at least 900 pixels, so the user's own divider
    // positions are kept afterwards.
    if (FPodzialUstawiony || !podzial || !isVisible() || podzial->width() < 900) return;
    FPodzialUstawiony = true;
    const int nawigacja = FNawigacja->isVisibleTo(this) ? 130 : 0;
    const int reszta = podzial->width() - nawigacja - 2 * podzial->handleWidth();
    // With a splitter 1200 wide, handles 5 wide and the navigation shown: reszta = 1200-130-10 =
    // 1060, katalog = 402, the well gets 658.
    const int katalog = reszta * 38 / 100;
    podzial->setSizes({nawigacja, katalog, reszta - katalog});
}

void TStudniaForm::closeEvent(QCloseEvent* E) {
    // The guard makes the save question and the Zamknieta signal happen once, even if closeEvent
    // runs again.
    if (!FZamykanie) {
        FZamykanie = true;
        Wykonaj("Zamknij", [this] {
            if (FDokument->CzyZmieniono()) ZapiszStudnie(TZapis::Pytaj);
        });
        // The index is passed only when a project well was being edited; a new well gives -1.
        Q_EMIT Zamknieta(this, FDokument->RodzajEdycji() == reEdycja ? FDokument->NawIndeks() : -1);
    }
    QMdiSubWindow::closeEvent(E);
}
