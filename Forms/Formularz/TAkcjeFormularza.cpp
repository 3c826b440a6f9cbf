/*
 * Builds the four commands of the custom-order window as actions parented to and added to that
 * window, so their shortcuts act anywhere in it. It then places them as large buttons in the group
 * "Edycja" on the ribbon page "Operacje". The object itself is parented to the window and lives as
 * long as it does.
 */
#include "Formularz/TAkcjeFormularza.h"

#include "Helpers/NumeryIkon.h"
#include "Helpers/PonowienieAkcji.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TWstega.h"

#include <QAction>

TAkcjeFormularza::TAkcjeFormularza(QWidget& Okno, const QString& FolderObrazkow) : QObject(&Okno) {
    // The icon lists are local and used only while the actions are made; the lambda captures them
    // and the window by reference.
    const TListyIkon ikony(FolderObrazkow);
    const auto akcja = [&](const char* nazwa, const QString& tekst, int ikona) {
        auto* a = new QAction(ikony.Ikona(ikona), tekst, &Okno);
        a->setObjectName(QLatin1String(nazwa));
        Okno.addAction(a);
        return a;
    };
    actOK = akcja("actOK", QStringLiteral("OK"), NumeryIkon::KomunikatOK);
    actCofnij = akcja("actCofnij", QStringLiteral("Cofnij"), NumeryIkon::Cofnij);
    actCofnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // -1 gives no icon number here; UstawPonow then sets this action up with the same icon lists.
    actPonow = akcja("actPonow", QStringLiteral("Ponów"), -1);
    UstawPonow(*actPonow, &ikony);
    actAnuluj = akcja("actAnuluj", QStringLiteral("Anuluj"), NumeryIkon::Zamknij);

    FWstega = new TWstega(&Okno);
    TGrupaWstegi* edycja = FWstega->DodajStrone(QStringLiteral("Operacje"))->DodajGrupe(QStringLiteral("Edycja"));
    edycja->DodajDuzy(actOK);
    edycja->DodajDuzy(actCofnij);
    edycja->DodajDuzy(actPonow);
    edycja->DodajDuzy(actAnuluj);
}
