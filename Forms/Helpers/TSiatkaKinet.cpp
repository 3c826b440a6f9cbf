/*
 * Draws a grid whose first row and first column hold the diameter and angle headings. Every other
 * cell shows the picture of the channel the list holds for that angle and diameter. UstawListe
 * supplies the headings and the list, fits the widget to them and clears the frame. Painting,
 * clicks and ZaznaczKinete share one cell numbering, with column and row 0 as the headings and
 * data cells counted from 1. Pictures are read from FolderObrazkow on first use and cached by file
 * name.
 */
#include "Helpers/TSiatkaKinet.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Helpers/TFormHelpers.h"

#include <QDir>
#include <QMouseEvent>
#include <QPainter>

TSiatkaKinet::TSiatkaKinet(QWidget* Rodzic) : QWidget(Rodzic) {
    setObjectName(QStringLiteral("SiatkaKinet"));
    setAccessibleName(QStringLiteral("Rysunki kinet"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QStringList TSiatkaKinet::Srednice(const QStringList& NaglowkiKolumn, const TElemList& Lista) {
    QStringList wynik;
    for (const QString& s : NaglowkiKolumn)
        if (Lista.JestKinetaOSrednicy(s)) wynik.append(s);
    return wynik;
}

QStringList TSiatkaKinet::Katy(const QStringList& NaglowkiWierszy, const TElemList& Lista) {
    QStringList wynik;
    for (const QString& k : NaglowkiWierszy)
        if (Lista.JestKinetaOKacie(k)) wynik.append(k);
    return wynik;
}

void TSiatkaKinet::UstawListe(const TElemList* Lista, const QStringList& Srednice, const QStringList& Katy, int PikseliNaZnak) {
    FLista = Lista;
    FSrednice = Srednice;
    FKaty = Katy;
    FPikseliNaZnak = PikseliNaZnak;
    // A frame left from the previous headings could point at a different channel or at no cell at
    // all.
    FRamka = {-1, -1};
    setFixedSize(sizeHint());
    update();
}

QSize TSiatkaKinet::sizeHint() const {
    // 32 px of heading band, 64 px per data cell, and 1 px more so the last border fits. Three
    // diameters and two angles give 32+192+1 by 32+128+1, which is 225 by 161.
    return {Naglowek + static_cast<int>(FSrednice.size()) * Komorka + 1, Naglowek + static_cast<int>(FKaty.size()) * Komorka + 1};
}

QRect TSiatkaKinet::ProstokatKomorki(int Kolumna, int Wiersz) const {
    // Column 0 is the 32 px heading band; column 2, for example, starts at 32+64 = 96.
    const int x = Kolumna == 0 ? 0 : Naglowek + (Kolumna - 1) * Komorka;
    const int y = Wiersz == 0 ? 0 : Naglowek + (Wiersz - 1) * Komorka;
    return {x, y, Kolumna == 0 ? Naglowek : Komorka, Wiersz == 0 ? Naglowek : Komorka};
}

QPoint TSiatkaKinet::KomorkaW(const QPoint& Punkt) const {
    // This is the reverse of ProstokatKomorki: x = 100 gives 1 + (100-32)/64 = 2.
    const int c = Punkt.x() < Naglowek ? 0 : 1 + (Punkt.x() - Naglowek) / Komorka;
    const int r = Punkt.y() < Naglowek ? 0 : 1 + (Punkt.y() - Naglowek) / Komorka;
    // Points right of the last diameter or below the last angle give (-1, -1).
    if (c > FSrednice.size() || r > FKaty.size()) return {-1, -1};
    return {c, r};
}

int TSiatkaKinet::IndeksKinety(int Kolumna, int Wiersz) const {
    if (!FLista || Kolumna < 1 || Wiersz < 1 || Kolumna > FSrednice.size() || Wiersz > FKaty.size()) return -1;
    const QString& kat = FKaty.at(Wiersz - 1);
    // The list is asked twice: first whether a channel with this angle and diameter exists, then
    // for its position.
    if (FLista->DajKineteWgParam(kat, FSrednice.at(Kolumna - 1))) return FLista->DajIndKinetyWgParam(kat, FSrednice.at(Kolumna - 1));
    // A monolith has no diameter: it sits in the first column of its row.
    if (kat == QLatin1String("MON") && Kolumna == 1) return FLista->DajIndKinetyWgParam(kat, QString());
    return -1;
}

bool TSiatkaKinet::ZaznaczKinete(const TElement* Kineta) {
    FRamka = {-1, -1};
    if (Kineta) {
        const int r = static_cast<int>(FKaty.indexOf(Kineta->NaglowekWiersza())) + 1;
        int c = static_cast<int>(FSrednice.indexOf(Kineta->NaglowekKolumny())) + 1;
        // A monolith has an empty column heading, so it is framed in column 1, the same cell where
        // IndeksKinety finds it.
        if (r > 0 && c == 0 && Kineta->NaglowekKolumny().isEmpty() && Kineta->NaglowekWiersza() == QLatin1String("MON")) c = 1;
        if (r > 0 && c > 0) FRamka = {c, r};
    }
    update();
    return FRamka.x() > 0;
}

const QPixmap* TSiatkaKinet::Obrazek(const QString& Plik) const {
    auto it = FObrazki.find(Plik);
    // A file that fails to load is cached as a null pixmap too, so it is not read again at every
    // paint.
    if (it == FObrazki.end()) it = FObrazki.insert(Plik, QPixmap(QDir(FolderObrazkow).filePath(Plik)));
    return it->isNull() ? nullptr : &*it;
}

void TSiatkaKinet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole widget takes the window colour; only the data cells are then filled white.
    p.fillRect(rect(), palette().window());
    const QFontMetrics fm(font());
    for (int r = 0; r <= FKaty.size(); ++r) {
        for (int c = 0; c <= FSrednice.size(); ++c) {
            const QRect k = ProstokatKomorki(c, r);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(k);
            p.setPen(Qt::black);
            if (r == 0 && c == 0) {
                p.drawLine(k.topLeft(), k.bottomRight());
            } else if (r == 0) {
                const QString t = FSrednice.at(c - 1);
                // The diameter is roughly centred by moving left PikseliNaZnak pixels per
                // character, not by measuring the text with fm.
                p.drawText(k.center().x() - FPikseliNaZnak * static_cast<int>(t.size()), k.center().y() - 4 + fm.ascent() / 2, t);
            } else if (c == 0) {
                const QString t = FKaty.at(r - 1);
                // Angles are right-aligned at 8 px per character, with 2 px more room when
                // PikseliNaZnak is 3.
                p.drawText(k.right() - 8 * static_cast<int>(t.size()) - (FPikseliNaZnak == 3 ? 2 : 0),
                           k.center().y() - 2 + fm.ascent() / 2, t);
            } else {
                const QRect wnetrze = k.adjusted(1, 1, 0, 0);
                p.fillRect(wnetrze, Qt::white);
                const int i = IndeksKinety(c, r);
                // A cell without a channel stays white, with neither picture nor cross.
                if (i < 0) continue;
                if (const QPixmap* obraz = Obrazek(FLista->Items(i)->PicId()))
                    p.drawPixmap(wnetrze, *obraz);
                else
                    TFormHelpers::RysujKrzyzyk(p, wnetrze);
            }
        }
    }
    // The frame is drawn after all the cells, so the grey borders of neighbouring cells do not
    // cover it.
    if (FRamka.x() > 0) {
        p.setPen(QPen(Qt::blue, 2));
        p.drawRect(ProstokatKomorki(FRamka.x(), FRamka.y()).adjusted(1, 1, -1, -1));
    }
}

void TSiatkaKinet::mousePressEvent(QMouseEvent* E) {
    const QPoint k = KomorkaW(E->position().toPoint());
    // Heading cells and points outside the grid are ignored. A data cell without a channel is
    // still framed, but no signal is sent.
    if (k.x() < 1 || k.y() < 1) return;
    FRamka = k;
    update();
    const int i = IndeksKinety(k.x(), k.y());
    if (i >= 0) Q_EMIT WybranoKinete(i);
}

void TSiatkaKinet::mouseDoubleClickEvent(QMouseEvent* E) {
    const QPoint k = KomorkaW(E->position().toPoint());
    // Outside the grid k is (-1, -1) and IndeksKinety returns -1, so no other check is needed.
    const int i = IndeksKinety(k.x(), k.y());
    if (i >= 0) Q_EMIT DwuklikKinety(i);
}
