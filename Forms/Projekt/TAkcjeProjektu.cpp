/*
 * Builds the project window's commands and keeps them in step with the document. The constructor
 * makes each QAction through one helper that binds its shortcut to the window and connects it to a
 * handler here or on TProjektForm. It then places the actions on the ribbon pages, builds the
 * predefined-well input group (ZbudujPredef) and builds the Edit menu (ZbudujMenu); those steps
 * use actions that must already exist. Steps that change the document run inside
 * FKontekst.Polecenie under a command name. Aktualizuj reads the document back into enabled
 * states, the predefined-well fields and the optimisation combos, and so needs the widgets from
 * ZbudujPredef.
 */
#include "Projekt/TAkcjeProjektu.h"

#include "Dokumenty/TSchowekStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Rzedne.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/PonowienieAkcji.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Main/TPasekPracy.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TProjektForm.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "Projekt/TSzukajStudni.h"
#include "Wstega/TKomendyProgramu.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

// Parented to the window, so this object is destroyed with it; the ribbon widgets created below
// are parented to their ribbon groups.
TAkcjeProjektu::TAkcjeProjektu(TProjektForm& Okno, TKontekstProjektu& Kontekst, TWstega& Wstega, TKomendyProgramu& Komendy)
    : QObject(&Okno), FOkno(Okno), FKontekst(Kontekst) {
    const TListyIkon* ik = FKontekst.Srodowisko().Ikony;
    TEksportyProjektu* wy = &FKontekst.Eksporty();
    // Shared factory for the window's actions. An icon is set only when there is an icon list and
    // the index is non-negative, so -1 means no icon. WidgetWithChildrenShortcut makes the key
    // fire only while focus is inside the window. Adding the action to the window makes its
    // shortcut work even when the action sits in no menu.
    const auto akcja = [this, ik](const QString& Tekst, int Ikona, const QKeySequence& Skrot, auto Slot) {
        auto* a = new QAction(Tekst, &FOkno);
        if (ik && Ikona >= 0) a->setIcon(ik->Ikona(Ikona));
        if (!Skrot.isEmpty()) {
            a->setShortcut(Skrot);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, Slot);
        FOkno.addAction(a);
        return a;
    };
    // Most handlers capture this raw window pointer; the window owns this object, so it outlives
    // every connection made here.
    TProjektForm* o = &FOkno;
    actNowaStudnia = akcja(QStringLiteral("Nowa studzienka"), NumeryIkon::NowaStudnia, QKeySequence(Qt::CTRL | Qt::Key_M), [o] { o->NowaStudnia(); });
    actEdytuj = akcja(QStringLiteral("Edytuj"), NumeryIkon::EdytujStudnie, QKeySequence(Qt::CTRL | Qt::Key_E), [o] { o->EdytujStudnie(); });
    actKasuj = akcja(QStringLiteral("Kasuj"), NumeryIkon::KasujStudnie, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { KasujStudnie(); });
    actWyczysc = akcja(QStringLiteral("Wyczyść"), NumeryIkon::WyczyscStudnie, {}, [this] { KasujWszystkieStudnie(); });
    actDuplikuj = akcja(QStringLiteral("Duplikuj"), NumeryIkon::Duplikuj, QKeySequence(Qt::CTRL | Qt::Key_B), [this] { DuplikujStudnie(); });
    actKopiuj = akcja(QStringLiteral("Kopiuj"), NumeryIkon::Kopiuj, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { KopiujStudnie(); });
    actWklej = akcja(QStringLiteral("Wklej"), NumeryIkon::Wklej, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { WklejStudnie(false); });
    actWklejPonizej = akcja(QStringLiteral("Wklej poniżej"), NumeryIkon::Wklej, {}, [this] { WklejStudnie(true); });
    // Undo and redo pass the progress executor only for large projects; see WykonawcaDlaWielu.
    actCofnij = akcja(QStringLiteral("Cofnij"), NumeryIkon::Cofnij, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        FKontekst.Polecenie("Cofnij", [&] { FKontekst.Dokument().Cofnij(WykonawcaDlaWielu()); });
    });
    actPonow = akcja(QStringLiteral("Ponów"), NumeryIkon::Cofnij, QKeySequence(Qt::CTRL | Qt::Key_Y), [this] {
        FKontekst.Polecenie("Ponow", [&] { FKontekst.Dokument().Ponow(WykonawcaDlaWielu()); });
    });
    UstawPonow(*actPonow, ik);
    actZapisz = akcja(QStringLiteral("Zapisz projekt"), NumeryIkon::Zapisz, QKeySequence(Qt::CTRL | Qt::Key_S), [o] { o->ZapiszProjekt(); });
    actZapiszJako = akcja(QStringLiteral("Zapisz projekt jako"), NumeryIkon::Zapisz, {}, [o] { o->ZapiszProjektJako(); });
    actPrzebuduj = akcja(QStringLiteral("Przebuduj studzienkę do wysokości"), NumeryIkon::DodajPredef, {}, [o] { o->PrzebudujStudnie(false); });
    actPrzebudujZSieci = akcja(QStringLiteral("Przebuduj z sieci"), NumeryIkon::DodajPredef, {}, [o] { o->PrzebudujStudnie(true); });
    actPrzebudujZSieci->setObjectName(QStringLiteral("actPrzebudujZSieci"));
    actPrzebudujZSieci->setToolTip(QStringLiteral("Zbuduj zaznaczone studzienki sieci od nowa z ich rur: kineta, króćce, wkładki, kaskady"));
    actSzukaj = akcja(QStringLiteral("Szukaj studzienki…"), -1, QKeySequence(Qt::CTRL | Qt::Key_F), [o] { o->Szukaj()->Otworz(); });
    actSzukajDalej = akcja(QStringLiteral("Szukaj następnej"), -1, QKeySequence(Qt::Key_F3), [o] { o->Szukaj()->Dalej(); });
    actSzukajWstecz = akcja(QStringLiteral("Szukaj poprzedniej"), -1, QKeySequence(Qt::SHIFT | Qt::Key_F3), [o] { o->Szukaj()->Wstecz(); });
    actZmienKlase = akcja(QStringLiteral("Zmień klasę zwieńczenia…"), -1, {}, [o] { o->ZmienStudnie(TProjektForm::TZmianaWielu::Klasa); });
    actZmienTyp = akcja(QStringLiteral("Zmień typ studzienki…"), -1, {}, [o] { o->ZmienStudnie(TProjektForm::TZmianaWielu::Typ); });
    actZmienIlosc = akcja(QStringLiteral("Zmień ilość…"), -1, {}, [o] { o->ZmienStudnie(TProjektForm::TZmianaWielu::Ilosc); });
    actDodajPredef = akcja(QStringLiteral("Dodaj studzienkę predefiniowaną"), NumeryIkon::DodajPredef, {}, [this] { DodajStudniePredefiniowana(); });
    actPrzelicz = akcja(QStringLiteral("Przelicz optymalizację"), NumeryIkon::Przelicz, QKeySequence(Qt::CTRL | Qt::Key_K), [this] { PrzeliczOptymalizacje(); });
    actWidokOpt = akcja(QStringLiteral("Widok optymalizowany (wyłączony)"), NumeryIkon::WidokOptymalizowany, QKeySequence(Qt::CTRL | Qt::Key_L),
                        [this] { PrzelaczWidok(); });
    actWidokOpt->setCheckable(true);
    actZobaczFormularze = akcja(QStringLiteral("Zobacz Formularze"), NumeryIkon::Formularze, {}, [o] { o->Zakladki()->setCurrentIndex(3); });
    actZamknijProjekt = akcja(QStringLiteral("Zamknij projekt"), NumeryIkon::Zamknij, QKeySequence(Qt::CTRL | Qt::Key_W), [o] { o->close(); });
    actAktualizujCeny = akcja(QStringLiteral("Aktualizuj ceny elementów z bazy danych"), NumeryIkon::AktualizujCeny, {}, [this] { AktualizujCeny(); });
    actImportuj = akcja(QStringLiteral("Importuj listę studni"), NumeryIkon::Importuj, {}, [o] { o->ImportujListeStudni(); });
    actKopiujTabele = akcja(QStringLiteral("Kopiuj całą tabelę"), NumeryIkon::Kopiuj, {}, [o] { TFormHelpers::KopiujTabeleDoSchowka(o->SiatkaPokazana()); });
    const QStringList raporty{QStringLiteral("Zestawienie studzienek"), QStringLiteral("Zestawienie zbiorcze elementów"),
                              QStringLiteral("Wykaz szczegółowy")};
    const TTypZestawienia typy[] = {tzStudzienki, tzZestawienieElementow, tzSzczegolowazSpecyfikacja};
    // Six report actions come in a fixed order: opt 0 fills indices 0–2 (basic), opt 1 fills 3–5
    // (optimised, second argument true). For example, opt 1, i 2 gives actRaporty[5], the detailed
    // list with the optimised flag. The ribbon loop and Aktualizuj both index actRaporty by this
    // layout.
    for (int opt = 0; opt < 2; ++opt)
        for (int i = 0; i < 3; ++i)
            actRaporty << akcja(raporty[i], NumeryIkon::Raport, {}, [wy, t = typy[i], opt] { wy->PokazRaport(t, opt == 1); });
    const QStringList formularze{QStringLiteral("Z dowolnym trzonem"), QStringLiteral("Z dodatkowymi króćcami"), QStringLiteral("Rozprężne")};
    const TTypZestawienia typyF[] = {tzRaportFormularzRury, tzRaportFormularzKrocce, tzRaportFormularzRozpr};
    // Order-form reports fill indices 6–8. Their optimised flag is read from the context when
    // triggered, not fixed here.
    for (int i = 0; i < 3; ++i)
        actRaporty << akcja(formularze[i], NumeryIkon::Formularze, {}, [this, wy, t = typyF[i]] { wy->PokazRaport(t, FKontekst.WidokOptymalizowany()); });
    // Built outside the factory, so it has no icon, no field and no ribbon place; it only carries
    // the Ctrl+P key. Tab 0 maps to the well list, tab 1 to the element summary and tab 2 to the
    // detailed list; any other tab does nothing.
    auto* ctrlP = new QAction(QStringLiteral("Raport zakładki"), &FOkno);
    ctrlP->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ctrlP->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlP, &QAction::triggered, this, [this, o, wy] {
        const int z = o->Zakladki()->currentIndex();
        if (z <= 2) wy->PokazRaport(z == 0 ? tzStudzienki : z == 1 ? tzZestawienieElementow : tzSzczegolowazSpecyfikacja, FKontekst.WidokOptymalizowany());
    });
    FOkno.addAction(ctrlP);

    // One save dropdown, parented to the window, serves both the Program page and the Edycja
    // group.
    auto* menuZapisz = new QMenu(&FOkno);
    menuZapisz->addAction(actZapisz);
    menuZapisz->addAction(actZapiszJako);

    TStronaWstegi* program = Wstega.DodajStrone(QStringLiteral("Program"));
    Komendy.DodajGrupy(program);
    // The group is looked up by name once Komendy has added its groups; if the lookup returns
    // null, the Program page gets no save dropdown.
    if (TGrupaWstegi* g = Wstega.Grupa(QStringLiteral("Projekt"))) g->DodajRozwijany(actZapisz, menuZapisz, true, true);

    TStronaWstegi* projekt = Wstega.DodajStrone(QStringLiteral("Projekt"));
    TGrupaWstegi* edycja = projekt->DodajGrupe(QStringLiteral("Edycja"));
    edycja->DodajDuzy(actNowaStudnia);
    edycja->DodajDuzy(actEdytuj);
    for (QAction* a : {actKasuj, actWyczysc, actDuplikuj, actKopiuj, actWklej, actCofnij, actPonow, actPrzebuduj, actPrzebudujZSieci}) edycja->DodajMaly(a);
    edycja->DodajRozwijany(actZapisz, menuZapisz, true, true);

    ZbudujPredef(*projekt->DodajGrupe(QStringLiteral("Studzienka Predefiniowana")));

    TGrupaWstegi* opt = projekt->DodajGrupe(QStringLiteral("Optymalizacja"));
    // The combo index is cast straight to TTrybOptymalizacji, and Aktualizuj sets it back from the
    // enum. The item order must therefore follow the enum's order; the same holds for cbWyzwalanie
    // and TWyzwalanieOptymalizacji.
    cbTryb = new QComboBox(opt);
    cbTryb->setAccessibleName(QStringLiteral("Tryb"));
    cbTryb->addItems({QStringLiteral("Maksymalny zysk"), QStringLiteral("Manualny"), QStringLiteral("Wymuszony"), QStringLiteral("Wyłączony")});
    cbWyzwalanie = new QComboBox(opt);
    cbWyzwalanie->setAccessibleName(QStringLiteral("Obliczanie"));
    cbWyzwalanie->addItems({QStringLiteral("Automatyczne"), QStringLiteral("Ręczne")});
    opt->DodajPole(QStringLiteral("Tryb"), cbTryb);
    opt->DodajPole(QStringLiteral("Obliczanie"), cbWyzwalanie);
    opt->DodajMaly(actPrzelicz);
    opt->DodajMaly(actWidokOpt);
    // activated fires only on user choice. The setCurrentIndex calls in Aktualizuj therefore do
    // not loop back into a document change.
    connect(cbTryb, &QComboBox::activated, this, [this](int i) { UstawTrybOptymalizacji(i); });
    connect(cbWyzwalanie, &QComboBox::activated, this, [this](int i) { UstawWyzwalanieOptymalizacji(i); });
    FGrupaImportu = projekt->DodajGrupe(QStringLiteral("Import"));
    FGrupaImportu->DodajDuzy(actImportuj);
    projekt->DodajGrupe(QStringLiteral("Formularze"))->DodajDuzy(actZobaczFormularze);
    projekt->DodajGrupe(QStringLiteral("Wyjście"))->DodajDuzy(actZamknijProjekt);

    TStronaWstegi* strRaporty = Wstega.DodajStrone(QStringLiteral("Raporty"));
    TGrupaWstegi* podst = strRaporty->DodajGrupe(QStringLiteral("Podstawowe"));
    TGrupaWstegi* optR = strRaporty->DodajGrupe(QStringLiteral("Optymalizowane"));
    TGrupaWstegi* form = strRaporty->DodajGrupe(QStringLiteral("Formularze zamówień kinet"));
    // Places indices 0–2, 3–5 and 6–8 of actRaporty into the three report groups, column by
    // column.
    for (int i = 0; i < 3; ++i) {
        podst->DodajDuzy(actRaporty[i]);
        optR->DodajDuzy(actRaporty[3 + i]);
        form->DodajDuzy(actRaporty[6 + i]);
    }
    TGrupaWstegi* projektant = strRaporty->DodajGrupe(QStringLiteral("Dla projektanta"));
    using E = TEksportyProjektu::TEksportProjektanta;
    // These four export actions are not kept in fields, so Aktualizuj never disables them.
    for (const auto& [tekst, rodzaj] : {std::pair{QStringLiteral("Rysunek DXF"), E::Dxf}, {QStringLiteral("Model IFC"), E::Ifc},
                                        {QStringLiteral("Model SWMM"), E::Swmm}, {QStringLiteral("Warstwa GIS (GeoPackage)"), E::GeoPackage}})
        projektant->DodajDuzy(akcja(tekst, NumeryIkon::Raport, {}, [wy, r = rodzaj] { wy->EksportDlaProjektanta(r); }));
    Wstega.DodajStrone(QStringLiteral("Inne"))->DodajGrupe(QStringLiteral("Aktualizacja"))->DodajDuzy(actAktualizujCeny);
    // Runs last because the menu reuses actions created above.
    ZbudujMenu();
}

// FMenuEdycja is created without a parent (see ZbudujMenu), so nothing else deletes it.
TAkcjeProjektu::~TAkcjeProjektu() { delete FMenuEdycja; }

// Mixes two kinds of items. Shared actions (undo, copy, paste, search, rebuild, change) keep the
// same enabled state as their ribbon copies. Items made here by addAction(text, receiver, functor)
// are separate actions with their own enabled state, which is why the well items are collected
// into FMenuStudni.
void TAkcjeProjektu::ZbudujMenu() {
    FMenuEdycja = new QMenu(QStringLiteral("Edycja"));
    FMenuEdycja->addAction(actCofnij);
    FMenuEdycja->addAction(actPonow);
    FMenuEdycja->addSeparator();
    FMenuEdycja->addAction(actKopiuj);
    FMenuEdycja->addAction(actWklej);
    FMenuEdycja->addSeparator();
    FMenuEdycja->addActions({actSzukaj, actSzukajDalej, actSzukajWstecz});
    FMenuEdycja->addSeparator();
    // The menu shows the window's shortcuts beside its items; the keys stay bound to the window's
    // own commands (a second binding would make them ambiguous).
    const auto zeSkrotem = [](QAction* APozycja, const QAction* APolecenie) {
        // For example, "Edytuj studzienkę" becomes "Edytuj studzienkę", a tab, then Ctrl+E in the
        // platform's notation, while the item itself gets no shortcut.
        APozycja->setText(APozycja->text() + QLatin1Char('\t') + APolecenie->shortcut().toString(QKeySequence::NativeText));
        return APozycja;
    };
    TProjektForm* o = &FOkno;
    // Kept out of FMenuStudni, so a new well can be added from the menu while the project is
    // empty.
    zeSkrotem(FMenuEdycja->addAction(QStringLiteral("Nowa studzienka"), this, [o] { o->NowaStudnia(); }), actNowaStudnia);
    // The well items are enabled only while there are wells.
    FMenuStudni = {zeSkrotem(FMenuEdycja->addAction(QStringLiteral("Edytuj studzienkę"), this, [o] { o->EdytujStudnie(); }), actEdytuj),
                   FMenuEdycja->addAction(QStringLiteral("Duplikuj studzienkę"), this, [this] { DuplikujStudnie(); }),
                   zeSkrotem(FMenuEdycja->addAction(QStringLiteral("Kasuj studzienkę"), this, [this] { KasujStudnie(); }), actKasuj),
                   FMenuEdycja->addAction(QStringLiteral("Kasuj wszystkie studzienki"), this, [this] { KasujWszystkieStudnie(); })};
    // Like "Nowa studzienka", this item and the remaining ones are never disabled by Aktualizuj.
    FMenuEdycja->addAction(QStringLiteral("Dodaj studzienkę predefiniowana"), this, [this] { DodajStudniePredefiniowana(); });
    FMenuEdycja->addAction(actPrzebuduj);
    FMenuEdycja->addAction(actPrzebudujZSieci);
    FMenuEdycja->addActions({actZmienKlase, actZmienTyp, actZmienIlosc});
    FMenuEdycja->addAction(QStringLiteral("Optymalizuj"), this, [this] { PrzeliczOptymalizacje(); });
    FMenuEdycja->addAction(QStringLiteral("Aktualizuj ceny z bazy danych"), this, [this] { AktualizujCeny(); });
}

// Seeds PredefStudnia from a default well and the document's next name, creates the field widgets
// in the group and wires each edit back into PredefStudnia. Every edit ends in Aktualizuj, which
// rewrites the fields from PredefStudnia.
void TAkcjeProjektu::ZbudujPredef(TGrupaWstegi& Grupa) {
    TGrupaWstegi* predef = &Grupa;
    // A well built with nullptr, used only to read default type, class and levels.
    const TStudnia wzor(nullptr);
    PredefStudnia.Nazwa = FKontekst.Dokument().NastepnaNazwaStudni();
    PredefStudnia.Typ = wzor.TypStudni();
    PredefStudnia.Klasa = wzor.KlasaZwienczenia();
    PredefStudnia.RzTerenuM = wzor.RzTerenuM();
    PredefStudnia.RzDnaM = wzor.RzDnaM();
    edNazwaPredef = new QLineEdit(predef);
    edNazwaPredef->setObjectName(QStringLiteral("NazwaPredef"));
    edNazwaPredef->setAccessibleName(QStringLiteral("Nazwa studz."));
    cbTypPredef = new QComboBox(predef);
    cbTypPredef->setAccessibleName(QStringLiteral("Typ Studzienki"));
    // The list text is mapped back through TStudnia::DajTypStudniId when chosen, and set forward
    // through DajTypStudniStr in Aktualizuj.
    cbTypPredef->addItems(SiatkiProjektu::TypyStudni());
    // Typed text picks the type it spells, not the first one it begins (R1000 before R1000NG).
    cbTypPredef->installEventFilter(this);
    cbKlasaPredef = new QComboBox(predef);
    cbKlasaPredef->setAccessibleName(QStringLiteral("Klasa zwieńczenia"));
    // The class index is cast straight to TKlasaZwienczenia, so these three items must follow that
    // enum's order.
    cbKlasaPredef->addItems({QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")});
    edRzTerenu = new QLineEdit(predef);
    edRzTerenu->setAccessibleName(QStringLiteral("Rz. terenu"));
    edRzDna = new QLineEdit(predef);
    edRzDna->setAccessibleName(QStringLiteral("Rz. dna"));
    edWysokosc = new QLineEdit(predef);
    edWysokosc->setAccessibleName(QStringLiteral("Wysokość"));
    edWysokosc->setStyleSheet(QStringLiteral("QLineEdit { background: #fff6c8; }"));
    for (QLineEdit* e : {edNazwaPredef, edRzTerenu, edRzDna, edWysokosc}) {
        e->setMinimumWidth(64);
        // Names like "S12 ul. Łąkowa" are read whole.
        e->setMaximumWidth(e == edNazwaPredef ? 150 : 90);
        // Every line edit passes through eventFilter, which handles selection on focus and unit
        // stripping.
        e->installEventFilter(this);
        // Enter moves on like Tab, so the whole group can be filled from the keyboard.
        connect(e, &QLineEdit::returnPressed, e, [e] {
            if (QWidget* n = e->nextInFocusChain()) n->setFocus(Qt::TabFocusReason);
        });
    }
    for (QComboBox* c : {cbTypPredef, cbKlasaPredef}) c->setMaximumWidth(90);
    predef->DodajPole(QStringLiteral("Nazwa studz."), edNazwaPredef);
    predef->DodajPole(QStringLiteral("Typ Studzienki"), cbTypPredef);
    predef->DodajPole(QStringLiteral("Klasa zwieńczenia"), cbKlasaPredef);
    predef->DodajPole(QStringLiteral("Rz. terenu"), edRzTerenu);
    predef->DodajPole(QStringLiteral("Rz. dna"), edRzDna);
    predef->DodajPole(QStringLiteral("Wysokość"), edWysokosc);
    predef->DodajDuzy(actDodajPredef);
    connect(cbTypPredef, &QComboBox::activated, this, [this](int i) {
        PredefStudnia.Typ = TStudnia::DajTypStudniId(cbTypPredef->itemText(i));
        Aktualizuj();
    });
    connect(cbKlasaPredef, &QComboBox::activated, this, [this](int i) {
        PredefStudnia.Klasa = static_cast<TKlasaZwienczenia>(i);
        Aktualizuj();
    });
    // Example: if the user types exactly the proposed name, the flag stays false, so the name
    // keeps following later proposals; any other non-empty text is kept as typed.
    connect(edNazwaPredef, &QLineEdit::editingFinished, this, [this] {
        const QString t = edNazwaPredef->text().trimmed();
        const QString proponowana = FKontekst.Dokument().NastepnaNazwaStudni();
        // A name typed by the user stays until the well is added; an emptied field takes the proposal again.
        FNazwaPredefWpisana = !t.isEmpty() && t != proponowana;
        PredefStudnia.Nazwa = FNazwaPredefWpisana ? t : proponowana;
    });
    // The three level fields share one handler, which recomputes the other two from the one left.
    for (QLineEdit* e : {edRzTerenu, edRzDna, edWysokosc})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { PolePredefOpuszczone(e); });
}

// Handles three things: incremental type search in cbTypPredef, selection behaviour in the name
// field and unit stripping in the level fields. Only consumed key presses return true; every other
// event continues to the widget.
bool TAkcjeProjektu::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::KeyPress && Obiekt == cbTypPredef) {
        auto* k = static_cast<QKeyEvent*>(E);
        const QString znak = k->text();
        if (!znak.isEmpty() && znak.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Keys typed within the platform's keyboard interval extend the search text; a longer
            // pause, or the first key ever, starts a new search.
            if (!FSzukanyTyp.second.isValid() || FSzukanyTyp.second.elapsed() > QApplication::keyboardInputInterval()) FSzukanyTyp.first.clear();
            FSzukanyTyp.first += znak;
            FSzukanyTyp.second.start();
            // A full case-insensitive match wins; failing that, the first item starting with the
            // text. With no match the key is still consumed and the selection is left as it is.
            int i = cbTypPredef->findText(FSzukanyTyp.first, Qt::MatchFixedString);
            if (i < 0) i = cbTypPredef->findText(FSzukanyTyp.first, Qt::MatchStartsWith);
            if (i >= 0 && i != cbTypPredef->currentIndex()) {
                cbTypPredef->setCurrentIndex(i);
                // Emitted by hand because setCurrentIndex does not emit activated; this makes the
                // handler in ZbudujPredef update PredefStudnia as a mouse choice would.
                Q_EMIT cbTypPredef->activated(i);
            }
            // Printable keys are eaten so the combo's own key search does not run as well; keys
            // with Ctrl or Alt pass through so shortcuts keep working.
            return true;
        }
    }
    if (Obiekt == edNazwaPredef) {
        // The proposed name is selected on entering, so typing replaces it; a click into the
        // field removes a selection and selects all when there was none.
        if (E->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(edNazwaPredef, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (E->type() == QEvent::MouseButtonPress)
            FNazwaPredefZaznaczona = edNazwaPredef->hasFocus() && edNazwaPredef->hasSelectedText();
        else if (E->type() == QEvent::MouseButtonRelease && edNazwaPredef->hasFocus() && !FNazwaPredefZaznaczona && !edNazwaPredef->hasSelectedText())
            edNazwaPredef->selectAll();
    }
    if (E->type() == QEvent::FocusIn) {
        // Entering a level field shows the bare number, selected, ready to be typed over.
        if (auto* e = qobject_cast<QLineEdit*>(Obiekt); e && (e == edRzTerenu || e == edRzDna || e == edWysokosc)) {
            QString t = e->text();
            // A trailing " m" is dropped so the selected text is just the number.
            if (t.endsWith(QLatin1String(" m"))) t.chop(2);
            e->setText(t);
            QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(Obiekt, E);
}

// Drops any typed name and takes the document's next proposal; used after a well has been added.
void TAkcjeProjektu::PredefRobNazweStudni() {
    FNazwaPredefWpisana = false;
    PredefStudnia.Nazwa = FKontekst.Dokument().NastepnaNazwaStudni();
}

// Reads the field just left, applies it to a copy of the levels through TRzedneStudni's setters,
// and stores the result in PredefStudnia only if a level changed. When something changed, it then
// runs the level checks on a scratch well. Aktualizuj always runs last, so the three fields show
// the stored values again.
void TAkcjeProjektu::PolePredefOpuszczone(QLineEdit* Pole) {
    TParametryStudni& p = PredefStudnia;
    // The levels follow the well's own rule, as the well will once it is added.
    TRzedneStudni r{p.RzTerenuM, p.RzDnaM};
    const auto m = SiatkiProjektu::CzytajMetry(Pole->text());
    if (!m) {
        // Unreadable: the value and the field agree on 0 (the height falls back to 0 m as well),
        // set by the same rules as a typed 0.
        if (Pole == edRzTerenu) r.UstawTeren(0);
        if (Pole == edRzDna) r.UstawDno(0);
        // With an unreadable height, the bottom is set to the ground level, so the height becomes
        // 0.
        if (Pole == edWysokosc) r.DnoM = r.TerenM;
        p.RzTerenuM = r.TerenM;
        p.RzDnaM = r.DnoM;
        Aktualizuj();
        return;
    }
    // Each setter runs only when the value differs, so leaving a field untouched does not reapply
    // the well's rules.
    if (Pole == edRzTerenu && *m != r.TerenM) r.UstawTeren(*m);
    if (Pole == edRzDna && *m != r.DnoM) r.UstawDno(*m);
    // When UstawWysokosc returns false, the user is told the height was limited; the limited
    // values in r are still stored below.
    if (Pole == edWysokosc && *m != r.Wysokosc() && !r.UstawWysokosc(*m)) FKontekst.Powiadom(QStringLiteral("Wysokość ograniczona do 10 m"));
    // Nothing changed, for example the field was entered and left: the fields are rewritten but no
    // check is run.
    if (r.TerenM == p.RzTerenuM && r.DnoM == p.RzDnaM) {
        Aktualizuj();
        return;
    }
    p.RzTerenuM = r.TerenM;
    p.RzDnaM = r.DnoM;
    // The levels-only check of the well as it would be added: its messages, when it fails.
    TStudnia wzor(nullptr);
    wzor.UstawTypStudni(p.Typ);
    wzor.UstawKlasaZwienczenia(p.Klasa);
    wzor.SetRzDnaM(p.RzDnaM);
    wzor.SetRzTerenuM(p.RzTerenuM);
    wzor.SetRzDnaM(p.RzDnaM);
    // The new levels stay stored even when the check fails; the message only warns.
    if (!WykonajSprawdzenia(&wzor, true))
        FKontekst.Srodowisko().Interakcja->Komunikat(wzor.Komunikaty()->AsStringHint(), QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
    Aktualizuj();
}

// Takes the next proposed name unless the user typed one, adds the well as one command and makes
// it current. Only after a completed add is the name reset to the next proposal.
void TAkcjeProjektu::DodajStudniePredefiniowana() {
    TDokumentProjektu& d = FKontekst.Dokument();
    if (!FNazwaPredefWpisana) PredefStudnia.Nazwa = d.NastepnaNazwaStudni();
    bool dodana = false;
    FKontekst.Polecenie("DodajStudPredefinowana", [&] {
        const int i = d.DodajStudniePredef(PredefStudnia);
        FKontekst.UstawBiezacaStudnie(i);
        dodana = true;
    });
    // dodana is set as the lambda's last step, so it is true only if adding and selecting both ran
    // to their end.
    if (dodana) PredefRobNazweStudni();
    Aktualizuj();
}

bool TAkcjeProjektu::ZmienKlaseStudni(int Indeks, const QString& Klasa) { return FOkno.ZmienKlaseStudni(Indeks, Klasa); }

// Matches the element by pointer identity, scanning every well's elements and additions in order;
// the first hit opens the form. An element found in no well opens nothing.
void TAkcjeProjektu::EdytujFormularz(const TElement* Element) {
    // The summary holds the wells' own elements: find the well and the place of this one.
    const TDokumentProjektu& d = FKontekst.Dokument();
    for (int s = 0; s < d.LiczbaStudni(); ++s) {
        const TStudnia* st = d.Studnia(s);
        for (int e = 0; e < st->CountElementyIDodatki(); ++e)
            if (st->DajElementAlboDodatek(e) == Element) {
                EdytujFormularz(s, e);
                return;
            }
    }
}

void TAkcjeProjektu::EdytujFormularz(int Studnia, int Element) {
    // A local copy of the catalog, so filling in a missing Interakcja does not change the
    // environment's own setting.
    TKatalogFormularza k = FKontekst.Srodowisko().Formularze;
    if (!k.Interakcja) k.Interakcja = FKontekst.Srodowisko().Interakcja;
    FKontekst.Polecenie("EdytujFormularz", [&] {
        // With no element catalog, the command fails with EOdmowaDokumentu before the form opens;
        // the full refresh below still runs.
        if (!k.Katalog) throw EOdmowaDokumentu(QStringLiteral("Brak bazy elementów: formularza nie można edytować"));
        FKontekst.Dokument().EdytujFormularz(Studnia, Element, [&](TElement& E) { return TFormularzForm::Wykonaj(E, reEdycja, k, FKontekst.Okno()); });
    });
    FKontekst.OdswiezWszystko();
}

// Tryb and Wyzwalanie arrive as combo indices and are cast to the enums, relying on the item order
// noted in the constructor.
void TAkcjeProjektu::UstawTrybOptymalizacji(int Tryb, bool AWymuszona) {
    UstawienieOptymalizacji("UstawTryb", [&](const TWykonawcaPracy& W) {
        FKontekst.Dokument().UstawTrybOptymalizacji(static_cast<TTrybOptymalizacji>(Tryb), AWymuszona, W);
    });
}

void TAkcjeProjektu::UstawWyzwalanieOptymalizacji(int Wyzwalanie, bool AWymuszona) {
    UstawienieOptymalizacji("UstawWyzwalanie", [&](const TWykonawcaPracy& W) {
        FKontekst.Dokument().UstawWyzwalanieOptymalizacji(static_cast<TWyzwalanieOptymalizacji>(Wyzwalanie), AWymuszona, W);
    });
}

// Example: with exactly WieleStudni wells the result is an empty executor; only a count above it
// uses the work bar's executor.
TWykonawcaPracy TAkcjeProjektu::WykonawcaDlaWielu() const {
    return FKontekst.Dokument().LiczbaStudni() > TDokumentProjektu::WieleStudni ? FKontekst.PasekPracy()->Wykonawca() : TWykonawcaPracy{};
}

// Two ways to run the setting. A valid executor is passed to the step, and the command gets no
// extra text. Otherwise the step gets an empty executor and the command is given
// TDokumentProjektu::TekstOptymalizacji as a third argument.
void TAkcjeProjektu::UstawienieOptymalizacji(const char* Nazwa, const std::function<void(const TWykonawcaPracy&)>& Krok) {
    if (const TWykonawcaPracy w = WykonawcaDlaWielu())
        FKontekst.Polecenie(Nazwa, [&] { Krok(w); });
    else
        FKontekst.Polecenie(Nazwa, [&] { Krok({}); }, TDokumentProjektu::TekstOptymalizacji);
}

// When optimisation is on, the view is switched only after a recomputation that ran to its end;
// when it is off, the view flag is switched without one. In both cases the wells and summaries are
// refreshed.
void TAkcjeProjektu::PrzelaczWidok() {
    Log().Add(QStringLiteral("ZmianaWidokuOptymalizowanego"));
    TDokumentProjektu& d = FKontekst.Dokument();
    bool policzona = true;
    if (d.Projekt()->KonfiguracjaOptymalizacji()->Tryb() != opWylaczona) {
        policzona = false;
        FKontekst.Polecenie("PrzeliczOptymalizacje", [&] {
            d.PrzeliczOptymalizacje(FKontekst.PasekPracy()->Wykonawca());
            policzona = true;
        });
    }
    // If optimisation is off, a view switched on here is turned back off by the next Aktualizuj.
    if (policzona) FKontekst.UstawWidokOptymalizowany(!FKontekst.WidokOptymalizowany());
    Q_EMIT FKontekst.OdswiezWidok(TOpisZmiany{TZmianyDokumentu(TZmianaDokumentu::Studnie) | TZmianaDokumentu::Zestawienia});
}

// Enables rebuilding from the network when any selected well, or the current one if none is
// selected, is a network node; an index with no well is skipped.
void TAkcjeProjektu::AktualizujPrzebudoweZSieci() {
    // Not before the window has its grids.
    const TSiatkaStudni* siatka = FOkno.SiatkaPokazana();
    if (!siatka) return;
    QList<int> studnie = siatka->Zaznaczone();
    if (studnie.isEmpty()) studnie << FKontekst.BiezacaStudnia();
    bool siec = false;
    for (int i : studnie)
        if (const TStudnia* s = FKontekst.Dokument().Studnia(i); s && s->WezelSieci()) {
            siec = true;
            break;
        }
    actPrzebudujZSieci->setEnabled(siec);
}

// Recomputes every enabled state and the predefined-well fields from the document and the context.
// Handlers here call it after their own changes; it is also public for the window.
void TAkcjeProjektu::Aktualizuj() {
    TDokumentProjektu& d = FKontekst.Dokument();
    TProjekt* p = d.Projekt();
    const bool w = d.LiczbaStudni() > 0;
    for (QAction* a : {actEdytuj, actKasuj, actWyczysc, actDuplikuj, actKopiuj, actKopiujTabele, actPrzebuduj, actZmienKlase, actZmienTyp, actZmienIlosc})
        a->setEnabled(w);
    AktualizujPrzebudoweZSieci();
    for (QAction* a : FMenuStudni) a->setEnabled(w);
    // The six plain and optimised reports need at least one well.
    for (int i = 0; i < 6; ++i) actRaporty[i]->setEnabled(w);
    for (int i = 0; i < 3; ++i) {
        const TTypFormularza f = i == 0 ? tfRury : i == 1 ? tfKrocce : tfRozprezne;
        // Each order-form report is enabled only when its form table exists and has entries, in
        // the same 6–8 order as the actions.
        const TElemList* l = p->TabelaZestawienFormularzy()[f];
        actRaporty[6 + i]->setEnabled(l && l->Count() > 0);
    }
    // The forms view is offered when any of the three form reports is enabled.
    actZobaczFormularze->setEnabled(actRaporty[6]->isEnabled() || actRaporty[7]->isEnabled() || actRaporty[8]->isEnabled());
    const bool schowek = SchowekStudni().Schowek() != nullptr;
    actWklej->setEnabled(schowek);
    // After a sort the grid's order is not the project's: "below" would not mean what it shows.
    actWklejPonizej->setEnabled(schowek && (!FKontekst.SiatkaStudni() || FKontekst.SiatkaStudni()->Sort()->NazwaIndeksu().isEmpty()));
    actAktualizujCeny->setEnabled(!p->AktualneCeny);
    // An untyped name follows the document's next proposal, so it moves on after wells are added
    // or removed.
    if (!FNazwaPredefWpisana) PredefStudnia.Nazwa = d.NastepnaNazwaStudni();
    // A field that has focus is not rewritten, so text being typed is not lost; the same holds for
    // the level fields below.
    if (!edNazwaPredef->hasFocus()) edNazwaPredef->setText(PredefStudnia.Nazwa);
    const TRzedneStudni r{PredefStudnia.RzTerenuM, PredefStudnia.RzDnaM};
    for (const auto& [e, v] : {std::pair{edRzTerenu, r.TerenM}, {edRzDna, r.DnoM}, {edWysokosc, r.Wysokosc()}})
        if (!e->hasFocus()) e->setText(SiatkiProjektu::Metry(v));
    cbTypPredef->setCurrentText(TStudnia::DajTypStudniStr(PredefStudnia.Typ));
    cbKlasaPredef->setCurrentIndex(static_cast<int>(PredefStudnia.Klasa));
    const TKonfiguracjaOptymalizacji* k = p->KonfiguracjaOptymalizacji();
    // With optimisation off, the optimised view is forced off before the toggle is shown.
    if (k->Tryb() == opWylaczona && FKontekst.WidokOptymalizowany()) FKontekst.UstawWidokOptymalizowany(false);
    const bool widok = FKontekst.WidokOptymalizowany();
    actWidokOpt->setChecked(widok);
    actWidokOpt->setText(widok ? QStringLiteral("Widok optymalizowany (włączony)") : QStringLiteral("Widok optymalizowany (wyłączony)"));
    actWidokOpt->setEnabled(k->Tryb() != opWylaczona);
    // Manual recompute is offered only for manual triggering with optimisation on.
    actPrzelicz->setEnabled(k->Wyzwalanie() == owReczne && k->Tryb() != opWylaczona);
    cbTryb->setCurrentIndex(static_cast<int>(k->Tryb()));
    cbWyzwalanie->setCurrentIndex(static_cast<int>(k->Wyzwalanie()));
    actCofnij->setEnabled(d.MoznaCofnac());
    actPonow->setEnabled(d.MoznaPonowic());
}

// Works only on tabs 0 and 2 and only on the selected rows of the shown grid. It asks for
// confirmation unless the settings turn that question off; with no settings it always asks. It
// does nothing while the context is not free.
void TAkcjeProjektu::KasujStudnie() {
    TDokumentProjektu& d = FKontekst.Dokument();
    const TSrodowiskoProjektu& s = FKontekst.Srodowisko();
    const int z = FOkno.Zakladki()->currentIndex();
    if ((z != 0 && z != 2) || d.LiczbaStudni() == 0) return;
    const QList<int> studnie = FOkno.SiatkaPokazana()->Zaznaczone();
    if (studnie.isEmpty() || !FKontekst.Wolny()) return;
    if ((!s.Zmienne || s.Zmienne->Komunikaty.PytKasStud) &&
        !s.Interakcja->PytanieTakNie(QStringLiteral("Skasowac zaznaczone studzienki"), QStringLiteral("Pytanie")))
        return;
    FKontekst.Polecenie("KasujStudnie", [&] { d.KasujStudnie(studnie); });
}

// Unlike single deletion, this always asks, whatever the settings say.
void TAkcjeProjektu::KasujWszystkieStudnie() {
    TDokumentProjektu& d = FKontekst.Dokument();
    if (d.LiczbaStudni() == 0 || !FKontekst.Wolny()) return;
    if (!FKontekst.Srodowisko().Interakcja->PytanieTakNie(QStringLiteral("Skasowac wszystkie studzienki?"), QStringLiteral("Pytanie"))) return;
    FKontekst.Polecenie("KasujWszystkieStudnie", [&] { d.KasujWszystkieStudnie(); });
}

// Duplicates the current well and sets the current index back to i within the same command; with
// no current well (negative index) nothing happens.
void TAkcjeProjektu::DuplikujStudnie() {
    const int i = FKontekst.BiezacaStudnia();
    if (i < 0) return;
    FKontekst.Polecenie("DuplikujStudnie", [&] {
        FKontekst.Dokument().DuplikujStudnie(i);
        FKontekst.UstawBiezacaStudnie(i);
    });
}

// Takes one of three paths. A cell offered by SiatkiProjektu::KomorkaDoKopii goes to the system
// clipboard as text. Otherwise, outside tabs 0 and 2 or with no current well, the system clipboard
// is emptied. Otherwise the well goes to the document's clipboard and the current cell's text goes
// to the system clipboard.
void TAkcjeProjektu::KopiujStudnie() {
    if (const auto komorka = SiatkiProjektu::KomorkaDoKopii()) {
        QApplication::clipboard()->setText(*komorka);
        return;
    }
    const int z = FOkno.Zakladki()->currentIndex();
    const int i = FKontekst.BiezacaStudnia();
    if ((z != 0 && z != 2) || i < 0) {
        QApplication::clipboard()->setText(QString());
        return;
    }
    FKontekst.Polecenie("KopiujDoSchowka", [&] {
        FKontekst.Dokument().KopiujDoSchowka(i);
        QApplication::clipboard()->setText(FKontekst.SiatkaStudni()->TekstBiezacejKomorki());
    });
    // Re-enables the paste actions now that the well clipboard may hold a well.
    Aktualizuj();
}

// "Below" is refused while the grid is sorted, as Aktualizuj also enforces. A negative position
// from the document leaves the current well unchanged.
void TAkcjeProjektu::WklejStudnie(bool Ponizej) {
    if (Ponizej && !FKontekst.SiatkaStudni()->Sort()->NazwaIndeksu().isEmpty()) return;
    FKontekst.Polecenie("WklejZeSchowka", [&] {
        const int poz = FKontekst.Dokument().WklejZeSchowka(FKontekst.BiezacaStudnia(), Ponizej);
        if (poz >= 0) FKontekst.UstawBiezacaStudnie(poz);
    });
}

void TAkcjeProjektu::AktualizujCeny() {
    bool ok = false;
    FKontekst.Polecenie("PobierzCeny", [&] {
        FKontekst.Dokument().AktualizujCeny();
        ok = true;
    });
    // The message shows only if the price update ran to its end inside the command.
    if (ok)
        FKontekst.Srodowisko().Interakcja->Komunikat(QStringLiteral("Nowe ceny zostały przepisane z bazy"), QStringLiteral("Informacja"),
                                                    TIkona::Informacja);
}

// Unlike the combo settings, this always passes the work bar's executor, whatever the number of
// wells.
void TAkcjeProjektu::PrzeliczOptymalizacje() {
    FKontekst.Polecenie("PrzeliczOptymalizacje", [&] { FKontekst.Dokument().PrzeliczOptymalizacje(FKontekst.PasekPracy()->Wykonawca()); });
}
