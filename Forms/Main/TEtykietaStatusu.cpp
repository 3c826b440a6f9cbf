/*
 * Paints a label's text shortened to the width the label is given. paintEvent asks Widoczny for
 * the text at the contents width. Widoczny returns the last result while the text and width stay
 * the same, and otherwise calls Skroc. A shortened text is painted here through the style, with
 * the whole text set as the tooltip; a text that fits is left to QLabel. changeEvent drops the
 * cached result when the font or style changes, since measured widths change with them.
 */
#include "Main/TEtykietaStatusu.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

TEtykietaStatusu::TEtykietaStatusu(QWidget* ARodzic, bool AOpisPrzedLiczbami) : QLabel(ARodzic), FOpisPrzedLiczbami(AOpisPrzedLiczbami) {
    setTextFormat(Qt::PlainText);
}

QSize TEtykietaStatusu::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    // One "…" plus the margins is enough width, so the layout can shrink the label almost to
    // nothing.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + m.left() + m.right() + 2 * margin(), QLabel::minimumSizeHint().height()};
}

QString TEtykietaStatusu::Widoczny(int ASzerokosc) const {
    const QString t = text();
    if (ASzerokosc == FSkracanyDo && t == FSkracany) return FSkrocony;
    FSkrocony = Skroc(t, ASzerokosc);
    FSkracany = t;
    FSkracanyDo = ASzerokosc;
    return FSkrocony;
}

void TEtykietaStatusu::changeEvent(QEvent* AZdarzenie) {
    if (AZdarzenie->type() == QEvent::FontChange || AZdarzenie->type() == QEvent::StyleChange) FSkracanyDo = -1;
    QLabel::changeEvent(AZdarzenie);
}

QString TEtykietaStatusu::Skroc(const QString& t, int ASzerokosc) const {
    const QFontMetrics fm = fontMetrics();
    if (fm.horizontalAdvance(t) <= ASzerokosc) return t;
    if (FOpisPrzedLiczbami) {
        // The last " : " separates the description from the figures. At position 0 there is no
        // description to shorten, so the whole text is shortened instead.
        const qsizetype i = t.lastIndexOf(QStringLiteral(" : "));
        if (i > 0) {
            const QString liczby = t.mid(i);
            const int reszta = ASzerokosc - fm.horizontalAdvance(liczby);
            // The description down to its first letter and "…"; below that the figures go too.
            if (reszta >= fm.horizontalAdvance(t.left(1) + QStringLiteral("…"))) return fm.elidedText(t.left(i), Qt::ElideRight, reszta) + liczby;
        }
    }
    // This is reached when there is no separator, or when the figures alone leave no room for one
    // letter and "…".
    return fm.elidedText(t, Qt::ElideRight, ASzerokosc);
}

void TEtykietaStatusu::paintEvent(QPaintEvent* AZdarzenie) {
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString widoczny = Widoczny(r.width());
    const bool skrocony = widoczny != text();
    if (skrocony) {
        if (toolTip() != text()) setToolTip(text());
        // Records that the tooltip was set here, so it is cleared once the text fits again. A
        // tooltip set elsewhere is left alone as long as the text fits.
        FPodpowiedzSkrotu = true;
    } else if (FPodpowiedzSkrotu) {
        setToolTip({});
        FPodpowiedzSkrotu = false;
    }
    if (!skrocony) {
        QLabel::paintEvent(AZdarzenie);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(), widoczny, foregroundRole());
}
