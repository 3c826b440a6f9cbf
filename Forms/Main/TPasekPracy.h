#pragma once
// Long work of a window in a worker thread, shown in the window's status bar once it has lasted
// OpoznienieMs (or has something to say): what it does, a progress bar and "Anuluj". The window
// keeps painting and answering while the worker runs; Wykonaj returns when the worker has ended,
// so a command reads as one sequence of steps.
#include "Praca/TPracaWTle.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;

class TPasekPracy : public QWidget {
    Q_OBJECT
public:
    explicit TPasekPracy(QWidget* ARodzic = nullptr);
    // A worker still running is stopped and waited for.
    ~TPasekPracy() override;

    // Runs APraca in a worker reading the catalogue through its own connection, the events of the
    // program going on meanwhile; returns when it has ended. Raises what the work raised,
    // EPracaPrzerwana after "Anuluj". One work at a time: a second one is refused.
    void Wykonaj(const QString& ATytul, const std::function<void(TPostepPracy&)>& APraca);
    // As TWykonawcaPracy, for the document.
    TWykonawcaPracy Wykonawca();
    bool Trwa() const { return FWatek != nullptr; }
    // Asks the worker to stop at its next step ("Anuluj").
    void Anuluj();
    // A word to the user (a command refused meanwhile) in place of the stage for a few seconds.
    void Powiadom(const QString& ATekst);

    // Work that ends sooner is never shown: the status bar does not flash and is not laid out
    // twice for an undo of a few milliseconds.
    static constexpr int OpoznienieMs = 200;
    // The shortest time between two frames of the bar (the busy bar's motion, the steps done).
    static constexpr int OdstepKlatekMs = 50;

    QProgressBar* Pasek() const { return FPasek; }
    QPushButton* PrzyciskAnuluj() const { return FAnuluj; }
    QLabel* Opis() const { return FOpis; }

Q_SIGNALS:
    // The work began or ended (the window enables its commands again).
    void Zmieniona(bool ATrwa);
    // The bar came into view or went: the window gives it the place of its notices.
    void Widoczny(bool AWidac);

private:
    void Pokaz();
    void PokazPasek();
    void UstawOpis(const QString& ATekst);

    QLabel* FOpis = nullptr;
    QProgressBar* FPasek = nullptr;
    QPushButton* FAnuluj = nullptr;
    QThread* FWatek = nullptr;
    QTimer* FPokazanie = nullptr;
    std::shared_ptr<TPostepPracy> FPostep;
    QString FTytul;
    qint64 FPowiadomienieDo = 0;
};
