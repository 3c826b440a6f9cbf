#pragma once
// The program's commands: one action each, owned here and shared by the main window's ribbon
// and the ribbons of the project windows, which repeat the program's groups.
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;
class TListyIkon;
class TStronaWstegi;

class TKomendyProgramu : public QObject {
    Q_OBJECT
public:
    // The actions go onto the window too, so their shortcuts work while the ribbon is hidden.
    TKomendyProgramu(const TListyIkon& Ikony, QWidget* Okno);

    // The groups "Projekt", "Program" and "Wyjście" on a ribbon page.
    void DodajGrupy(TStronaWstegi* Strona);
    // Disabled when the list is empty; one entry per path otherwise, in list order.
    void AktualizujOstatnioUzywane(const QStringList& Sciezki);
    QList<QAction*> Akcje() const;

    QAction* actNowyProjekt;
    QAction* actOtworzProjekt;
    QAction* actOstatnioOtwierane;
    QAction* actZamknijProjekty;
    QAction* actOpcje;
    QAction* actPokazBaze;
    QAction* actOProgramie;
    QAction* actZamknijProgram;
    QMenu* MenuOstatnioOtwierane;

Q_SIGNALS:
    void OtworzOstatni(const QString& Sciezka);
};
