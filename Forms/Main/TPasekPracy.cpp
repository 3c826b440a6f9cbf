#include "Main/TPasekPracy.h"

#include "Logi/TLog.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {
// The bar's look at no more frames than the eye needs: the style moves the busy bar by the time
// elapsed, so fewer frames show the same motion, and each frame is a repaint of the window's thread.
class TPostepPaska : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    bool event(QEvent* E) override {
        if (E->type() == QEvent::StyleAnimationUpdate) {
            if (FKlatka.isValid() && FKlatka.elapsed() < TPasekPracy::OdstepKlatekMs) return true;
            FKlatka.start();
        }
        return QProgressBar::event(E);
    }

private:
    QElapsedTimer FKlatka;
};
}  // namespace

TPasekPracy::TPasekPracy(QWidget* ARodzic) : QWidget(ARodzic) {
    setObjectName(QStringLiteral("PasekPracy"));
    auto* poziom = new QHBoxLayout(this);
    poziom->setContentsMargins(0, 0, 0, 0);
    FOpis = new QLabel(this);
    FOpis->setObjectName(QStringLiteral("OpisPracy"));
    // Wide enough for the longest stage from the start: a status bar widens a panel only at its
    // next layout pass, and the stages change faster.
    FOpis->setMinimumWidth(FOpis->fontMetrics().horizontalAdvance(QStringLiteral("Otwieranie projektu: Uzupełnianie elementów z bazy danych…")) + 8);
    FPasek = new TPostepPaska(this);
    FPasek->setObjectName(QStringLiteral("PostepPracy"));
    FPasek->setFixedWidth(200);
    FPasek->setTextVisible(false);
    FAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    FAnuluj->setObjectName(QStringLiteral("AnulujPrace"));
    FAnuluj->setToolTip(QStringLiteral("Przerwij tę pracę"));
    poziom->addWidget(FOpis, 1);
    poziom->addWidget(FPasek);
    poziom->addWidget(FAnuluj);
    connect(FAnuluj, &QPushButton::clicked, this, &TPasekPracy::Anuluj);
    FPokazanie = new QTimer(this);
    FPokazanie->setSingleShot(true);
    FPokazanie->setInterval(OpoznienieMs);
    connect(FPokazanie, &QTimer::timeout, this, &TPasekPracy::PokazPasek);
    setVisible(false);
}

TPasekPracy::~TPasekPracy() {
    if (!FWatek) return;
    FPostep->Przerwij();
    FWatek->wait();
}

TWykonawcaPracy TPasekPracy::Wykonawca() {
    return [ten = QPointer<TPasekPracy>(this)](const QString& Tytul, const std::function<void(TPostepPracy&)>& Praca) {
        if (!ten) throw EPracaPrzerwana(QStringLiteral("Okno zamknięte"));
        ten->Wykonaj(Tytul, Praca);
    };
}

void TPasekPracy::Anuluj() {
    if (!FWatek || FPostep->Przerwana()) return;
    Log().Add(QStringLiteral("Anulowano: ") + FTytul);
    PokazPasek();
    FPostep->Przerwij();
    FAnuluj->setEnabled(false);
    UstawOpis(QStringLiteral("Anulowanie…"));
}

void TPasekPracy::UstawOpis(const QString& ATekst) {
    if (FOpis->text() == ATekst) return;
    FOpis->setText(ATekst);
    FOpis->setToolTip(ATekst);
}

void TPasekPracy::Powiadom(const QString& ATekst) {
    if (!FWatek) return;
    PokazPasek();
    UstawOpis(ATekst);
    FPowiadomienieDo = QDateTime::currentMSecsSinceEpoch() + 4000;
}

void TPasekPracy::Pokaz() {
    if (!FPostep || FPostep->Przerwana()) return;
    if (QDateTime::currentMSecsSinceEpoch() < FPowiadomienieDo) return;
    const QString etap = FPostep->Tekst();
    UstawOpis(etap.isEmpty() ? FTytul : FTytul + QStringLiteral(": ") + etap);
    const int kroki = FPostep->Kroki();
    // Stages without counted steps show the moving bar.
    if (FPasek->maximum() != kroki) FPasek->setRange(0, kroki);
    if (kroki > 0) FPasek->setValue(FPostep->Zrobione());
}

void TPasekPracy::PokazPasek() {
    if (!FWatek || !isHidden()) return;
    FPokazanie->stop();
    setVisible(true);
    Q_EMIT Widoczny(true);
}

void TPasekPracy::Wykonaj(const QString& ATytul, const std::function<void(TPostepPracy&)>& APraca) {
    if (FWatek) throw EPracaPrzerwana(QStringLiteral("Trwa już inna praca: ") + FTytul);
    auto postep = std::make_shared<TPostepPracy>();
    auto blad = std::make_shared<std::exception_ptr>();
    // The destructor waits for the worker: the window outlives every call from it.
    // One showing queued at a time, however fast the stages come.
    auto czeka = std::make_shared<std::atomic_bool>(false);
    postep->NowyEtap = [this, czeka] {
        if (czeka->exchange(true)) return;
        QMetaObject::invokeMethod(
            this,
            [this, czeka] {
                *czeka = false;
                Pokaz();
            },
            Qt::QueuedConnection);
    };
    FPostep = postep;
    FTytul = ATytul;
    FPowiadomienieDo = 0;
    QThread* watek = QThread::create([APraca, postep, blad] {
        try {
            TKatalogWatku katalog;
            APraca(*postep);
        } catch (...) {
            *blad = std::current_exception();
        }
    });
    watek->setObjectName(QStringLiteral("Praca"));
    FWatek = watek;
    FAnuluj->setEnabled(true);
    FPasek->setRange(0, 0);
    UstawOpis(ATytul);
    FPokazanie->start();
    Q_EMIT Zmieniona(true);
    const QPointer<TPasekPracy> ten(this);
    QEventLoop petla;
    connect(watek, &QThread::finished, &petla, &QEventLoop::quit);
    QTimer zegar;
    zegar.setInterval(OdstepKlatekMs * 2);
    connect(&zegar, &QTimer::timeout, this, &TPasekPracy::Pokaz);
    zegar.start();
    watek->start();
    // The program goes on answering; the work ends the loop. Input to this window's commands is
    // refused by its document meanwhile.
    petla.exec();
    watek->wait();
    delete watek;
    if (ten) {
        FWatek = nullptr;
        FPostep.reset();
        FPokazanie->stop();
        if (!isHidden()) {
            setVisible(false);
            Q_EMIT Widoczny(false);
        }
        Q_EMIT Zmieniona(false);
    }
    if (*blad) std::rethrow_exception(*blad);
    if (!ten || postep->Przerwana()) throw EPracaPrzerwana(QStringLiteral("Przerwano na życzenie użytkownika"));
}
