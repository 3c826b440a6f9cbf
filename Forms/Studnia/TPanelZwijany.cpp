/*
 * Builds a folding panel: a checkable full-width caption button stacked over the content widget,
 * which the panel reparents to itself. Toggling the button shows or hides the content, flips the
 * arrow, and caps the panel's height at the button's own height while it is closed.
 */
#include "Studnia/TPanelZwijany.h"

#include <QToolButton>
#include <QVBoxLayout>

TPanelZwijany::TPanelZwijany(const QString& ATytul, QWidget* ATresc, QWidget* ARodzic) : QWidget(ARodzic) {
    setObjectName(QStringLiteral("Panel") + ATytul);
    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    FPasek = new QToolButton(this);
    FPasek->setText(ATytul);
    FPasek->setAccessibleName(ATytul);
    FPasek->setCheckable(true);
    // The panel starts open, in line with the content being visible.
    FPasek->setChecked(true);
    FPasek->setArrowType(Qt::DownArrow);
    FPasek->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FPasek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FPasek->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; padding: 2px 6px; "
                                         "background: #dfe6ee; border: 1px solid #b8c4d0; }"));
    pion->addWidget(FPasek);
    ATresc->setParent(this);
    pion->addWidget(ATresc, 1);
    connect(FPasek, &QToolButton::toggled, this, [this, ATresc](bool otwarty) {
        ATresc->setVisible(otwarty);
        FPasek->setArrowType(otwarty ? Qt::DownArrow : Qt::RightArrow);
        // Hiding the content alone would still let the parent layout stretch the empty panel; the
        // cap gives that room back to the neighbouring panels.
        setMaximumHeight(otwarty ? QWIDGETSIZE_MAX : FPasek->sizeHint().height());
    });
}
