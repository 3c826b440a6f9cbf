#pragma once
// The frame's menu bar. It holds no menu of its own: the active child window's menu stands in it
// while that child is the active one, and the bar shows only while it holds a menu.
#include <QHash>
#include <QMenuBar>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

class TPasekMenu : public QMenuBar {
    Q_OBJECT
public:
    // The children of AObszar are the windows whose menus come and go.
    TPasekMenu(QMdiArea* AObszar, QWidget* Rodzic);

    // AMenu stands in the bar while AOkno is the active child, until AOkno is destroyed.
    void Polacz(QMdiSubWindow* AOkno, QMenu* AMenu);
    // The menu standing in the bar now, or null.
    QMenu* MenuPokazane() const { return FPokazane; }

protected:
    void actionEvent(QActionEvent* E) override;

private:
    void Pokaz(QMdiSubWindow* AAktywne);

    QMdiArea* FObszar;
    QHash<QMdiSubWindow*, QPointer<QMenu>> FMenu;
    QPointer<QMenu> FPokazane;
};
