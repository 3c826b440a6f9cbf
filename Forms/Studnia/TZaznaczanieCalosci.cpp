/*
 * Filters the events of one line edit, which is also its parent: on focus-in or mouse release it
 * drops a trailing " m" when built for level fields, then selects all the text.
 */
#include "Studnia/TZaznaczanieCalosci.h"

#include <QEvent>
#include <QLineEdit>

TZaznaczanieCalosci::TZaznaczanieCalosci(QLineEdit* APole, bool AMetry) : QObject(APole), FMetry(AMetry) { APole->installEventFilter(this); }

bool TZaznaczanieCalosci::eventFilter(QObject* AObiekt, QEvent* E) {
    if (E->type() == QEvent::FocusIn || E->type() == QEvent::MouseButtonRelease) {
        // The cast holds because the constructor installs this filter on that line edit only.
        auto* p = static_cast<QLineEdit*>(AObiekt);
        if (FMetry && p->text().endsWith(QLatin1String(" m"))) p->setText(p->text().chopped(2));
        // After the click has placed the cursor, or it would undo the selection.
        QMetaObject::invokeMethod(p, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QObject::eventFilter(AObiekt, E);
}
