/*
 * Sends every close of a project child window through its question, and signals only a close that
 * was accepted.
 */
#include "Main/TOknoProjektu.h"

#include <QCloseEvent>

TOknoProjektu::TOknoProjektu(QWidget* Rodzic) : QMdiSubWindow(Rodzic) { setAttribute(Qt::WA_DeleteOnClose); }

void TOknoProjektu::closeEvent(QCloseEvent* E) {
    if (!MoznaZamknac()) {
        E->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(E);
    if (E->isAccepted()) Q_EMIT Zamkniete(this);
}
