#pragma once
// Holds a window's worker at one stage of its work and runs a check in the window's thread
// meanwhile (the worker waits for it): what the user sees and may do while long work runs,
// without depending on how long it takes.
#include "Praca/TPracaWTle.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <functional>

class TWstrzymaniePracy {
public:
    TWstrzymaniePracy(QString AEtap, std::function<void()> ANaGlownym) : FEtap(std::move(AEtap)), FNaGlownym(std::move(ANaGlownym)) {
        TPostepPracy::Wstrzymanie = [this](const QString& E) {
            if (E != FEtap || FWykonane.exchange(true)) return;
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                FNaGlownym();
                return;
            }
            QSemaphore gotowe;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&] {
                    FNaGlownym();
                    gotowe.release();
                },
                Qt::QueuedConnection);
            gotowe.acquire();
        };
    }
    ~TWstrzymaniePracy() { TPostepPracy::Wstrzymanie = nullptr; }
    TWstrzymaniePracy(const TWstrzymaniePracy&) = delete;
    TWstrzymaniePracy& operator=(const TWstrzymaniePracy&) = delete;

    // The stage was reached and the check ran.
    bool Wykonane() const { return FWykonane; }

private:
    QString FEtap;
    std::function<void()> FNaGlownym;
    std::atomic_bool FWykonane{false};
};
