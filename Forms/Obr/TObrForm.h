#pragma once
// The drawing viewer: one window for the whole run that shows a well's drawing large, with
// zoom (menu or wheel) and drag. Its frame keeps size and place from one showing to the next.
#include <QDialog>
#include <QPixmap>

class QMenu;
class TListyIkon;

class TObrazek : public QWidget {
    Q_OBJECT
public:
    explicit TObrazek(QWidget* Rodzic) : QWidget(Rodzic) {}
    void UstawObraz(const QPixmap& Obraz);
    const QPixmap& Obraz() const { return FObraz; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap FObraz;
};

class TObrForm : public QDialog {
    Q_OBJECT
public:
    explicit TObrForm(const TListyIkon* Ikony, QWidget* Rodzic = nullptr);

    // False when the file is no picture; the caller decides what to show then.
    bool Wczytaj(const QString& Plik);
    TObrazek* Obrazek() const { return FObrazek; }

    // The frame after one step of zoom: 10 % of the size, the centre kept, halves to even.
    static QRect Powiekszony(const QRect& Ramka);
    static QRect Pomniejszony(const QRect& Ramka);

    void Powieksz();
    void Pomniejsz();

protected:
    bool event(QEvent* E) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;

private:
    void Nacisnij(const QPoint& W);

    TObrazek* FObrazek;
    QMenu* FMenu;
    bool MyszkaWcisnieta = false;
    int OrigX = 0, OrigY = 0, OrigLeft = 0, OrigTop = 0;
};
