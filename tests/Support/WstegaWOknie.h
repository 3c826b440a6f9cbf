/*
 * Walks every page of the ribbon and checks with gtest expectations that each group lies inside
 * the window's rectangle, that visible labels and buttons are at least as wide as their text
 * needs, and that a folded group's button opens its drop-down with every command in it visible.
 */
#pragma once
// A ribbon as the user sees it in a window of some width: every group of every page lies inside
// the window without scrolling, no caption is cut, and a folded group drops its commands down
// with one click.
#include "Wstega/TWstega.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

inline void SprawdzWstegeWOknie(TWstega& Wstega, QWidget& Okno) {
    const QRect okno = Okno.rect();
    for (int i = 0; i < Wstega.count(); ++i) {
        Wstega.setCurrentIndex(i);
        // Lets the page switch lay out and show its widgets before sizes and visibility are read.
        QApplication::processEvents();
        const std::string strona = Wstega.tabText(i).toStdString();
        auto* przewijanie = qobject_cast<QAbstractScrollArea*>(Wstega.widget(i));
        // ASSERT returns from this void function, so one broken page ends the whole walk.
        ASSERT_NE(przewijanie, nullptr);
        EXPECT_FALSE(przewijanie->horizontalScrollBar()->isVisible()) << strona;
        for (TGrupaWstegi* g : Wstega.widget(i)->findChildren<TGrupaWstegi*>()) {
            const std::string grupa = strona + " / " + g->Tytul().toStdString();
            ASSERT_TRUE(g->isVisible()) << grupa;
            // The group's rectangle in window coordinates, compared with the window's own rect.
            const QRect r(g->mapTo(&Okno, QPoint(0, 0)), g->size());
            EXPECT_TRUE(okno.contains(r)) << grupa << " at " << r.x() << ".." << r.right() << " in " << okno.width();
            const auto bezCiecia = [&](const QWidget* W, const QString& Tekst, int Potrzeba) {
                EXPECT_GE(W->width(), Potrzeba) << grupa << ": " << Tekst.toStdString();
            };
            for (const QLabel* l : g->findChildren<QLabel*>())
                if (l->isVisible()) bezCiecia(l, l->text(), l->fontMetrics().horizontalAdvance(l->text()));
            for (const QToolButton* b : g->findChildren<QToolButton*>())
                if (b->isVisible()) bezCiecia(b, b->text(), b->sizeHint().width());
            if (g->Poziom() == TPoziomGrupy::Zwiniety) {
                QTest::mouseClick(g->PrzyciskZwiniety(), Qt::LeftButton);
                EXPECT_TRUE(g->Rozwiniecie()->isVisible()) << grupa;
                for (const QToolButton* b : g->Rozwiniecie()->findChildren<QToolButton*>())
                    EXPECT_TRUE(b->isVisible()) << grupa << ": " << b->accessibleName().toStdString();
                // Hides the drop-down again so it stays closed while the following groups are
                // checked.
                g->Rozwiniecie()->hide();
            }
        }
    }
}
