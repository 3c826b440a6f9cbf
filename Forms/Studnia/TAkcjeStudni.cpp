/*
 * Builds every command of the well editor once, as QAction children of this object, and puts the
 * "Edytuj" ones into a menu owned by AOkno. The type and class actions come from two constant
 * tables and report a choice only through the WybranoTyp and WybranoKlase signals. The other
 * actions are connected by their users. After construction, enabling is set by the Ustaw methods,
 * each over its own group of actions, so they can be called in any order: UstawDlaStudni by the
 * well's lists, UstawBiezacyElement by the current element, UstawDlaWstegi by the document,
 * UstawNawigacje by the neighbours.
 */
#include "Studnia/TAkcjeStudni.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/PonowienieAkcji.h"
#include "Helpers/TListyIkon.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

// The product lines as the type drop-down offers them; "Jorva 1000" is kept hidden.
struct TOpisTypuStudni {
    const char* Tytul;
    // Two titles may carry the same type, so the signal reports the type, never the title.
    TTypStudni Typ;
    // False hides and disables the action and leaves it unconnected, so it can never emit
    // WybranoTyp.
    bool Widoczny;
};
// The order of this table is the order of actTypy.
constexpr TOpisTypuStudni TypyStudni[] = {
    {"Rivol 1000 NG", stR1000NG, true}, {"Rivol 1000", stR1000, true}, {"Jorva 1000", stR1000, false},
    {"Rivol 600", stR600, true},        {"Jorva 600", stJ600, true},   {"Rivol 425", stR425, true},
    {"Jorva 425", stJ425, true},        {"Jorva 400", stJ400, true},   {"Jorva 315", stJ315, true},
};
// Only these three classes get actions, in this order in actKlasy.
constexpr TKlasaZwienczenia KlasyStudni[] = {kzA15, kzB125, kzD400};

}  // namespace

// AOkno is dereferenced below for the menu and the window's actions, so it must not be null; the
// actions are deleted with this object, whose parent is AOkno.
TAkcjeStudni::TAkcjeStudni(const TListyIkon* AIkony, QWidget* AOkno) : QObject(AOkno), FIkony(AIkony) {
    setObjectName(QStringLiteral("AkcjeStudni"));
    // An icon is set only for an index of 0 or more with icon lists given, so a null AIkony gives
    // actions without icons; the tip goes to both tooltip and status bar only when it is not
    // empty.
    const auto akcja = [this](const char* nazwa, const QString& tekst, int ikona = -1, const QString& podpowiedz = {}) {
        auto* a = new QAction(tekst, this);
        a->setObjectName(QLatin1String(nazwa));
        if (ikona >= 0 && FIkony) a->setIcon(FIkony->Ikona(ikona));
        if (!podpowiedz.isEmpty()) {
            a->setToolTip(podpowiedz);
            a->setStatusTip(podpowiedz);
        }
        return a;
    };
    actDodajElement = akcja("actDodajElement", QStringLiteral("Dodaj element do studni"), NumeryIkon::DodajElement);
    actWyczyscWszystkie = akcja("actWyczyscWszystkie", QStringLiteral("Wyczyść wszystkie"), NumeryIkon::Wyczysc);
    actCofnij = akcja("actCofnij", QStringLiteral("Cofnij"), NumeryIkon::Cofnij);
    actCofnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actPonow = akcja("actPonow", QStringLiteral("Ponów"));
    UstawPonow(*actPonow, FIkony);
    actDodajJakoNowa = akcja("actDodajJakoNowa", QStringLiteral("Dodaj jako nową"), NumeryIkon::DodajJakoNowa);
    actZapiszJakoWzorzec = akcja("actZapiszJakoWzorzec", QStringLiteral("Zapisz jako wzorzec"), NumeryIkon::Wzorzec);
    actPrzebuduj = akcja("actPrzebuduj", QStringLiteral("Przebuduj studzienkę do wysokości"), NumeryIkon::DodajPredef,
                         QStringLiteral("Zastąp elementy studzienki studzienką predefiniowaną jej typu, klasy i wysokości"));
    actZapiszIZamknij = akcja("actZapiszIZamknij", QStringLiteral("Zapisz i zamknij"), NumeryIkon::ZapiszIZamknij);
    actZamknijBezZapisu = akcja("actZamknijBezZapisu", QStringLiteral("Zamknij bez zapisu"), NumeryIkon::Zamknij);
    actPoprzednia = akcja("actPoprzednia", QStringLiteral("Poprzednia"), NumeryIkon::Poprzednia);
    actNastepna = akcja("actNastepna", QStringLiteral("Następna"), NumeryIkon::Nastepna);
    actTyp = akcja("actTyp", QStringLiteral("Typ studzienki"));
    actKlasa = akcja("actKlasa", QStringLiteral("Klasa zwieńczenia"));
    for (const TOpisTypuStudni& t : TypyStudni) {
        // Every type action gets the same object name, as every class action does below, so a
        // lookup by object name finds only one of them.
        QAction* a = akcja("actTypStudni", QString::fromUtf8(t.Tytul));
        a->setVisible(t.Widoczny);
        a->setEnabled(t.Widoczny);
        // The type is captured by value from the table, so each action emits its own type.
        if (t.Widoczny) connect(a, &QAction::triggered, this, [this, typ = t.Typ] { Q_EMIT WybranoTyp(typ); });
        actTypy << a;
    }
    for (const TKlasaZwienczenia k : KlasyStudni) {
        // The caption is the class's text as TStudnia gives it.
        QAction* a = akcja("actKlasaZwienczenia", TStudnia::DajKlaseZwieStr(k));
        connect(a, &QAction::triggered, this, [this, k] { Q_EMIT WybranoKlase(k); });
        actKlasy << a;
    }
    actMenuDodajElement = akcja("actMenuDodajElement", QStringLiteral("Dodaj element"), NumeryIkon::DodajElement,
                                QStringLiteral("Dodaj element do studzienki"));
    actKasujElement = akcja("actKasujElement", QStringLiteral("Kasuj element"), NumeryIkon::KasujElement,
                            QStringLiteral("Kasuj element ze studzienki"));
    actKasujElement->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    actKasujWszystkie = akcja("actKasujWszystkie", QStringLiteral("Kasuj wszystkie"), NumeryIkon::Wyczysc,
                              QStringLiteral("Kasuj wszystkie elementy ze studzienki"));
    actZapiszStudnie = akcja("actZapiszStudnie", QStringLiteral("Zapisz studzienkę"), NumeryIkon::ZapiszIZamknij,
                             QStringLiteral("Zapisz zmiany w studzience"));
    actZapiszStudnie->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actDodajStudnieDoProjektu = akcja("actDodajStudnieDoProjektu", QStringLiteral("Dodaj studzienkę do projektu"),
                                      NumeryIkon::DodajJakoNowa, QStringLiteral("Zapisz studzienkę jako nową w projekcie"));
    actMenuZapiszJakoWzorzec = akcja("actMenuZapiszJakoWzorzec", QStringLiteral("Zapisz jako wzorzec"), NumeryIkon::Wzorzec,
                                     QStringLiteral("Zapisz studzienkę jako wzorzec do budowy studzienek predefiniowanych"));
    actZamknijStudnie = akcja("actZamknijStudnie", QStringLiteral("Zamknij studzienkę"), NumeryIkon::Zamknij,
                              QStringLiteral("Zamknij studzienkę"));
    actKolejnosc = akcja("actKolejnosc", QStringLiteral("Kolejność elementów studzienki"), NumeryIkon::Kolejnosc,
                         QStringLiteral("Kolejność elementów studzienki"));
    actElementyWgKolejnosci = akcja("actElementyWgKolejnosci", QStringLiteral("Elementy wg kolejności w studzience"));
    actPrzesunWDol = akcja("actPrzesunWDol", QStringLiteral("Przesuń w dół"), NumeryIkon::Nastepna);
    actPrzesunWGore = akcja("actPrzesunWGore", QStringLiteral("Przesuń w górę"), NumeryIkon::Poprzednia);
    actWyczyscElementy = akcja("actWyczyscElementy", QStringLiteral("Wyczyść wszystkie"), NumeryIkon::Wyczysc);
    actKopiujElement = akcja("actKopiujElement", QStringLiteral("Kopiuj"), NumeryIkon::Kopiuj);
    actEdytujFormularz = akcja("actEdytujFormularz", QStringLiteral("Edytuj parametry elementu na zamówienie"), NumeryIkon::Formularze);
    actKopiujLinieElementu = akcja("actKopiujLinieElementu", QStringLiteral("Kopiuj linię"));
    // Hidden from the start; UstawDlaStudni still enables and disables it with the element list,
    // but nothing here shows it.
    actKopiujLinieElementu->setVisible(false);
    actKopiujElementy = akcja("actKopiujElementy", QStringLiteral("Kopiuj całą tabelę"));
    actKasujDodatek = akcja("actKasujDodatek", QStringLiteral("Kasuj element"), NumeryIkon::KasujElement);
    actWyczyscDodatki = akcja("actWyczyscDodatki", QStringLiteral("Wyczyść wszystkie"), NumeryIkon::Wyczysc);
    actKopiujDodatek = akcja("actKopiujDodatek", QStringLiteral("Kopiuj"), NumeryIkon::Kopiuj);
    actKopiujLinieDodatku = akcja("actKopiujLinieDodatku", QStringLiteral("Kopiuj linię"));
    actKopiujDodatki = akcja("actKopiujDodatki", QStringLiteral("Kopiuj całą tabelę"));
    actZapiszRzut = akcja("actZapiszRzut", QStringLiteral("Zapisz rzut"), NumeryIkon::ZapiszIZamknij,
                          QStringLiteral("Zapisz rzut studzienki jako SVG lub PDF"));
    actZapiszDXF = akcja("actZapiszDXF", QStringLiteral("Zapisz rysunek DXF"), NumeryIkon::ZapiszIZamknij,
                         QStringLiteral("Zapisz wymiarowany rzut studzienki jako rysunek DXF dla programów CAD"));
    // Ctrl+C copies the cell of whichever grid has the focus.
    for (QAction* a : {actKopiujElement, actKopiujDodatek}) {
        // Both copy actions share the standard copy key; WidgetShortcut makes each one fire only
        // when its own widget has the focus, so the two never compete for the same key.
        a->setShortcut(QKeySequence::Copy);
        a->setShortcutContext(Qt::WidgetShortcut);
    }

    // The menu is a child of the window, not of this object.
    FMenuEdytuj = new QMenu(QStringLiteral("Edytuj"), AOkno);
    FMenuEdytuj->setObjectName(QStringLiteral("MenuEdytuj"));
    FMenuEdytuj->addActions({actCofnij, actPonow});
    FMenuEdytuj->addSeparator();
    FMenuEdytuj->addActions({actMenuDodajElement, actKasujElement, actKasujWszystkie});
    FMenuEdytuj->addSeparator();
    FMenuEdytuj->addActions({actZapiszStudnie, actDodajStudnieDoProjektu, actMenuZapiszJakoWzorzec});
    FMenuEdytuj->addSeparator();
    FMenuEdytuj->addAction(actZamknijStudnie);
    // The shortcuts work wherever the focus is inside the editor.
    for (QAction* a : {actCofnij, actPonow, actKasujElement, actZapiszStudnie}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding these four to the window is what makes their keys fire anywhere inside it, whether or
    // not the menu is shown.
    AOkno->addActions({actCofnij, actPonow, actKasujElement, actZapiszStudnie});
}

void TAkcjeStudni::UstawDlaStudni(const TStudnia& AStudnia, bool AKolejnosc) {
    // Two flags from the counts of the well's elements and accessories decide every action of this
    // method.
    const bool elementy = AStudnia.Elementy()->Count() > 0, dodatki = AStudnia.Dodatki()->Count() > 0;
    // Either list is enough: a well with no elements and one accessory enables it while the
    // element actions below stay off.
    actKasujWszystkie->setEnabled(elementy || dodatki);
    for (QAction* a : {actKasujElement, actKopiujElement, actKopiujLinieElementu, actKopiujElementy, actElementyWgKolejnosci,
                       actWyczyscElementy, actKolejnosc})
        a->setEnabled(elementy);
    // Rows move only where the grid shows the well's own order.
    actPrzesunWGore->setEnabled(elementy && AKolejnosc);
    // With elements but the grid sorted another way (AKolejnosc false), both move actions stay
    // off.
    actPrzesunWDol->setEnabled(elementy && AKolejnosc);
    // The accessory actions follow only the accessory list.
    for (QAction* a : {actKasujDodatek, actWyczyscDodatki, actKopiujDodatek, actKopiujLinieDodatku, actKopiujDodatki}) a->setEnabled(dodatki);
}

// A null element, or one that is not an order form, disables the form editing.
void TAkcjeStudni::UstawBiezacyElement(const TElement* AElement) { actEdytujFormularz->setEnabled(AElement && AElement->CzyFormularz()); }

void TAkcjeStudni::UstawDlaWstegi(const TDokumentStudni& ADokument) {
    const TStudnia* s = ADokument.Studnia();
    // Clearing is offered while the well has any element or accessory; the type and class captions
    // then follow the well's current values.
    actWyczyscWszystkie->setEnabled(s->CountElementyIDodatki() > 0);
    actDodajElement->setEnabled(true);
    actTyp->setText(s->TypStudniStr());
    actKlasa->setText(s->KlasaZwienczeniaStr());
    // Undo and redo follow the document's own history.
    actCofnij->setEnabled(ADokument.MoznaCofnac());
    actPonow->setEnabled(ADokument.MoznaPonowic());
    // Without a project, the three actions that add to or save into a project are disabled.
    const bool projekt = ADokument.Projekt() != nullptr;
    for (QAction* a : {actDodajJakoNowa, actDodajStudnieDoProjektu, actZapiszStudnie}) a->setEnabled(projekt);
}

// The caller decides whether a previous or next well exists; nothing is checked here.
void TAkcjeStudni::UstawNawigacje(bool APoprzednia, bool ANastepna) {
    actPoprzednia->setEnabled(APoprzednia);
    actNastepna->setEnabled(ANastepna);
}
