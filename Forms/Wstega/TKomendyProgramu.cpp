/*
 * Builds the program's eight commands as actions owned by this object and also added to the
 * window, plus a menu of recently opened projects. DodajGrupy lays the same actions out as buttons
 * on a ribbon page, so several pages can share them and their enabled state.
 * AktualizujOstatnioUsywane rebuilds the menu from a list of paths, and a chosen entry comes back
 * as the OtworzOstatni signal with its path.
 */
#include "Wstega/TKomendyProgramu.h"

#include "Helpers/NumeryIkon.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

TKomendyProgramu::TKomendyProgramu(const TListyIkon& Ikony, QWidget* Okno) : QObject(Okno) {
    // Each action is a child of this object, and its object name lets code and tests find it; the
    // default empty key sequence means no shortcut.
    const auto akcja = [&](const char* nazwa, const QString& tekst, int ikona, const QKeySequence& skrot = {}) {
        auto* a = new QAction(Ikony.Ikona(ikona), tekst, this);
        a->setObjectName(QLatin1String(nazwa));
        a->setShortcut(skrot);
        return a;
    };
    actNowyProjekt = akcja("actNowyProjekt", QStringLiteral("Nowy projekt"), NumeryIkon::NowyProjekt, QKeySequence(Qt::CTRL | Qt::Key_N));
    actOtworzProjekt = akcja("actOtworzProjekt", QStringLiteral("Otwórz projekt"), NumeryIkon::OtworzProjekt, QKeySequence(Qt::CTRL | Qt::Key_O));
    actOstatnioOtwierane = akcja("actOstatnioOtwierane", QStringLiteral("Ostatnio otwierane"), NumeryIkon::OstatnioOtwierane);
    actZamknijProjekty = akcja("actZamknijProjekty", QStringLiteral("Zamknij wszystkie projekty"), NumeryIkon::ZamknijProjekty);
    actOpcje = akcja("actOpcje", QStringLiteral("Ustawienia"), NumeryIkon::Ustawienia);
    actPokazBaze = akcja("actPokazBaze", QStringLiteral("Baza elementów"), NumeryIkon::BazaElementow);
    actOProgramie = akcja("actOProgramie", QStringLiteral("Informacja"), NumeryIkon::Informacja);
    actZamknijProgram = akcja("actZamknijProgram", QStringLiteral("Zamknij program"), NumeryIkon::ZamknijProgram, QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The menu's parent is the window, not this object; it takes the entry's caption as its title.
    MenuOstatnioOtwierane = new QMenu(Okno);
    MenuOstatnioOtwierane->setObjectName(QStringLiteral("MenuOstatnioOtwierane"));
    MenuOstatnioOtwierane->setTitle(actOstatnioOtwierane->text());
    // Stays disabled until AktualizujOstatnioUzywane gets a non-empty list.
    actOstatnioOtwierane->setEnabled(false);
    Okno->addActions(Akcje());
}

QList<QAction*> TKomendyProgramu::Akcje() const {
    return {actNowyProjekt, actOtworzProjekt, actOstatnioOtwierane, actZamknijProjekty,
            actOpcje,       actPokazBaze,     actOProgramie,        actZamknijProgram};
}

void TKomendyProgramu::DodajGrupy(TStronaWstegi* Strona) {
    TGrupaWstegi* projekt = Strona->DodajGrupe(QStringLiteral("Projekt"));
    projekt->DodajDuzy(actNowyProjekt);
    projekt->DodajSeparator();
    projekt->DodajDuzy(actOtworzProjekt);
    projekt->DodajRozwijany(actOstatnioOtwierane, MenuOstatnioOtwierane, false);
    projekt->DodajMaly(actZamknijProjekty);
    TGrupaWstegi* program = Strona->DodajGrupe(QStringLiteral("Program"));
    program->DodajDuzy(actOpcje);
    program->DodajDuzy(actPokazBaze);
    program->DodajDuzy(actOProgramie);
    Strona->DodajGrupe(QStringLiteral("Wyjście"))->DodajDuzy(actZamknijProgram);
}

void TKomendyProgramu::AktualizujOstatnioUzywane(const QStringList& Sciezki) {
    // The old entries were made by the menu, so clearing it deletes them along with their
    // connections.
    MenuOstatnioOtwierane->clear();
    actOstatnioOtwierane->setEnabled(!Sciezki.isEmpty());
    for (const QString& s : Sciezki) {
        // A path is shown as it is: "&" in a folder name is no mnemonic.
        QString tekst = s;
        // Example: a path "Projekty/A&B/x.prj" becomes the caption "Projekty/A&&B/x.prj", which
        // the menu draws as "Projekty/A&B/x.prj".
        tekst.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = MenuOstatnioOtwierane->addAction(tekst);
        a->setData(s);
        // The lambda keeps its own copy of the unescaped path, so the signal carries the path as
        // given, not the caption.
        connect(a, &QAction::triggered, this, [this, s] { Q_EMIT OtworzOstatni(s); });
    }
}
