#pragma once
// "Ponów" of every window with an undo: both keys the platforms use for it, and the undo icon
// turned the other way.
#include "Helpers/NumeryIkon.h"
#include "Helpers/TListyIkon.h"

#include <QAction>
#include <QKeySequence>
#include <QTransform>

inline void UstawPonow(QAction& Akcja, const TListyIkon* Ikony) {
    Akcja.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    if (!Ikony) return;
    const QIcon cofnij = Ikony->Ikona(NumeryIkon::Cofnij);
    QIcon ikona;
    for (const int r : {16, 32}) ikona.addPixmap(cofnij.pixmap(r, r).transformed(QTransform().scale(-1, 1)));
    Akcja.setIcon(ikona);
}
