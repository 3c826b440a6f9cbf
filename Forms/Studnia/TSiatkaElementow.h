#pragma once
#include <QPoint>
#include <QTableView>

#include <functional>

class QMimeData;
class TElement;
class TStudnia;

// The element grid: the well's order with red lines where the assembly is wrong, rows dragged to
// another place, catalogue elements dropped at a position.
class TSiatkaElementow : public QTableView {
    Q_OBJECT
public:
    static const QString TypMime;
    explicit TSiatkaElementow(QWidget* Rodzic = nullptr);

    // The places of the red lines, as y coordinates in the viewport.
    QList<int> CzerwoneLinie() const;
    // The position in the stack a drop at this viewport point inserts before.
    int PozycjaUpuszczenia(const QPoint& Punkt) const;
    // What a drop at that viewport point does: a row moved or a catalogue element inserted.
    bool Upusc(const QMimeData* Mime, const QPoint& Punkt);

    std::function<const TStudnia*()> Studnia;
    std::function<bool()> KolejnoscStudni;
    std::function<const TElement*(const QMimeData*)> ElementKatalogu;
    std::function<void(const TElement*, int)> Upuszczono;   // a catalogue element at a position
    std::function<void(int, int)> Przesunieto;              // a row from, to

protected:
    void paintEvent(QPaintEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void dragEnterEvent(QDragEnterEvent* E) override;
    void dragMoveEvent(QDragMoveEvent* E) override;
    void dragLeaveEvent(QDragLeaveEvent* E) override;
    void dropEvent(QDropEvent* E) override;

private:
    bool Akceptuj(const QMimeData* M) const;
    bool WZasiegu(const QPoint& P) const;
    QPoint FStart;
    int FDragIndeks = -1;
    int FLiniaUpuszczenia = -1;
};
