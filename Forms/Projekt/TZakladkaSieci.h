#pragma once
// The network tab ("Sieć"), shown while the project holds wells imported from a network: a plan
// of the wells at their centres as circles of their line's size, coloured by their state, with
// their names, and the pipes between them with flow arrows and DN labels. Wheel zoom, drag pan,
// "Dopasuj"; a click makes a well the window's current one (the wells grid follows) and the
// current well is ringed on the plan; a double click opens the editor. The scene is built once
// and follows the document's change notices item by item. "Profil podłużny" draws the long
// section of the wells chosen on the plan or in the grid, or of a run picked from and to; the plan
// is saved on a sheet as PDF, DXF or SVG.
#include "Projekt/TZakladkaProjektu.h"

#include <QGraphicsView>
#include <QVector>

#include <functional>
#include <optional>

#include <QGraphicsEllipseItem>
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QAction;
class TStudnia;

// The plan's view: the wheel zooms about the pointer, a drag pans, labels show from a scale up.
class TWidokSieci : public QGraphicsView {
    Q_OBJECT
public:
    explicit TWidokSieci(QGraphicsScene* Scena, QWidget* Rodzic);
    // The network's extent, which "Dopasuj" shows whole.
    void UstawZakres(const QRectF& AZakres);
    void Dopasuj();
    // Names, DN labels and flow arrows are drawn only when a metre takes at least this many pixels.
    static constexpr double SkalaOpisow = 0.6;

Q_SIGNALS:
    void SkalaZmieniona();

protected:
    void wheelEvent(QWheelEvent* E) override;
    // Until the user zooms, the whole network stays in the window as it is resized.
    void resizeEvent(QResizeEvent* E) override;

private:
    bool FPowiekszony = false;
    QRectF FZakres;
};

class TZakladkaSieci : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaSieci(TKontekstProjektu& Kontekst);

    // The colour of a well's state: that of the message picture the wells grid shows for its
    // most serious message.
    static QColor KolorStanu(const TStudnia& AStudnia);

    TWidokSieci* Widok() const { return FWidok; }
    QGraphicsScene* Scena() const { return FScena; }
    // The circle of a well on the plan (null for a well not from a network).
    QGraphicsEllipseItem* Kolo(int AStudnia) const;
    // The line of each pipe between two wells, with its well indexes as data 0 and 1.
    QList<QGraphicsItem*> Rury() const { return FRury; }
    // The ring round the window's current well.
    QGraphicsItem* Wyroznienie() const { return FWyroznienie; }
    // The wells chosen on the plan (Ctrl+click adds), by index.
    QList<int> Zaznaczone() const;
    // The tooltip of a well.
    QString Podpowiedz(int AStudnia) const;
    // The wells of the long section: chosen on the plan, else in the grid; none when fewer than two.
    QList<int> StudnieProfilu() const;

    QAction *actDopasuj, *actProfil, *actZapiszPlan;
    // Asks for the run's first and last well among the network wells' names (indexes into
    // them); nothing for Cancel. Tests answer it.
    static std::function<std::optional<QPair<int, int>>(const QStringList& ANazwy, QWidget* ARodzic)> WybierzTrase;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;
    void OdswiezZalegle() override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void Synchronizuj();
    void AktualizujStudnie(int AIndeks);
    void ZbudujRury();
    void PokazBiezaca(int AIndeks);
    void PokazOpisy();
    void ProfilPodluzny();
    void ZapiszPlan();
    void UstawWidocznosc();

    TWidokSieci* FWidok = nullptr;
    QGraphicsScene* FScena = nullptr;
    struct TElementStudni {
        QGraphicsEllipseItem* Kolo = nullptr;
        QGraphicsSimpleTextItem* Nazwa = nullptr;
    };
    QVector<TElementStudni> FStudnie;  // by well index
    QList<QGraphicsItem*> FRury;
    QList<QGraphicsItem*> FOpisy;  // the items shown only close up
    QGraphicsEllipseItem* FWyroznienie = nullptr;
    bool FPierwszeDopasowanie = true;
};
