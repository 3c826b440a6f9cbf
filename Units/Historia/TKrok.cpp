/*
 * Builds one undo step from a component. A project becomes a per-well state through a fresh
 * TMigawkiProjektu. A well or an element becomes its compressed component stream. Czytaj turns
 * either one back into a new component.
 */
#include "Historia/TKrok.h"

#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QElapsedTimer>

namespace {
constexpr int StopienKompresji = 3;

// True only for wells and elements, so any other component, null included, leaves the step empty
// (Pusty).
bool MaMigawke(const TComponent* C) { return dynamic_cast<const TStudnia*>(C) || dynamic_cast<const TElement*>(C); }
}  // namespace

TKrok::TKrok(const TComponent* Component) {
    QElapsedTimer t;
    t.start();
    Log().Add(QStringLiteral("       FBin := TMemoryStream.Create = ") + QString::number(t.restart()));
    if (const auto* p = dynamic_cast<const TProjekt*>(Component)) {
        FStan = TMigawkiProjektu().Zrob(*p);
        // A project step built here shares nothing, so it counts every byte of its state.
        FBajty = FStan->Bajty();
    } else if (Component && MaMigawke(Component)) {
        // Kept compressed: a stream shrinks many times over for a fraction of the time its
        // writing takes.
        FBin = qCompress(ZapiszKomponent(Component), StopienKompresji);
    }
    Log().Add(QStringLiteral("       InOut.SaveZadToStream(FBin) = ") + QString::number(t.elapsed()));
}

TKrok::TKrok(TStanProjektuPtr AStan, qint64 ABajty) : FStan(std::move(AStan)), FBajty(ABajty) {}

TComponent* TKrok::Czytaj() const {
    if (FStan) return TMigawkiProjektu::Czytaj(*FStan);
    if (FBin.isEmpty()) return nullptr;
    // qUncompress returns an empty array on damaged data. FBin was checked non-empty above, so an
    // empty result means a broken snapshot.
    const QByteArray strumien = qUncompress(FBin);
    if (strumien.isEmpty()) throw EReadError(QStringLiteral("Uszkodzona migawka"));
    return CzytajKomponent(strumien, nullptr);
}
