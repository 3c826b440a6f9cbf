#include "Main/TPasekMenu.h"

#include <QActionEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

TPasekMenu::TPasekMenu(QMdiArea* AObszar, QWidget* Rodzic) : QMenuBar(Rodzic), FObszar(AObszar) {
    setObjectName(QStringLiteral("PasekMenu"));
    // Empty at first: nothing to show until a child brings its menu.
    setVisible(false);
    connect(FObszar, &QMdiArea::subWindowActivated, this, &TPasekMenu::Pokaz);
}

void TPasekMenu::Polacz(QMdiSubWindow* AOkno, QMenu* AMenu) {
    if (!AOkno || !AMenu) return;
    FMenu.insert(AOkno, AMenu);
    connect(AOkno, &QObject::destroyed, this, [this, AOkno] {
        FMenu.remove(AOkno);
        Pokaz(FObszar->activeSubWindow());
    });
    if (FObszar->activeSubWindow() == AOkno) Pokaz(AOkno);
}

void TPasekMenu::Pokaz(QMdiSubWindow* AAktywne) {
    QMenu* nowe = AAktywne ? FMenu.value(AAktywne).data() : nullptr;
    if (nowe == FPokazane) return;
    if (FPokazane) removeAction(FPokazane->menuAction());
    FPokazane = nowe;
    if (nowe) addMenu(nowe);
}

void TPasekMenu::actionEvent(QActionEvent* E) {
    QMenuBar::actionEvent(E);
    // A menu's action also goes when the menu is deleted, so the count is always the live one.
    if (E->type() == QEvent::ActionAdded || E->type() == QEvent::ActionRemoved) {
        int liczba = actions().size();
        if (E->type() == QEvent::ActionRemoved && actions().contains(E->action())) --liczba;
        setVisible(liczba > 0);
    }
}
