#include "Historia/TKrok.h"

#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QElapsedTimer>

namespace {
bool MaMigawke(const TComponent* C) {
    return dynamic_cast<const TProjekt*>(C) || dynamic_cast<const TStudnia*>(C) || dynamic_cast<const TElement*>(C);
}
}  // namespace

TKrok::TKrok(const TComponent* Component) {
    QElapsedTimer t;
    t.start();
    Log().Add(QStringLiteral("       FBin := TMemoryStream.Create = ") + QString::number(t.restart()));
    if (Component && MaMigawke(Component)) {
        FBin = ZapiszKomponent(Component);
        // A long queue of snapshots is kept: no spare capacity per snapshot.
        FBin.squeeze();
    }
    Log().Add(QStringLiteral("       InOut.SaveZadToStream(FBin) = ") + QString::number(t.elapsed()));
}

TComponent* TKrok::Czytaj() const { return FBin.isEmpty() ? nullptr : CzytajKomponent(FBin, nullptr); }
