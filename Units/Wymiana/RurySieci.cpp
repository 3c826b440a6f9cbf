/*
 * Lists the pipes between wells from the wells' network nodes. A hash maps each (network,
 * structure) pair to the first well that has it, and only that well's node supplies pipes. Pipe
 * ends are looked up in the same hash, and a set of (network, pipe name) pairs keeps each pipe
 * once. Inverts at both ends come from the lambda.
 */
#include "Wymiana/RurySieci.h"

#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"

#include <QHash>
#include <QSet>

QVector<TRuraMiedzyStudniami> RuryMiedzyStudniami(const TStudList& AStudnie) {
    QHash<QPair<QString, QString>, int> struktury;
    for (int i = 0; i < AStudnie.Count(); ++i)
        if (const auto& w = AStudnie.Items(i)->WezelSieci(); w && !struktury.contains({w->Siec, w->Struktura})) struktury.insert({w->Siec, w->Struktura}, i);
    // The invert the pipe has at a well in its own direction, any of its inverts there, or the
    // well's bottom when the file gave none.
    const auto inwert = [&AStudnie](int AStudnia, const QString& ARura, bool AWylot) {
        // Only called with indexes taken from struktury, so the well always has a node. AWylot is
        // true at the upstream end, where the pipe is an outlet.
        const TStudnia& s = *AStudnie.Items(AStudnia);
        for (const TInwertSieci& i : s.WezelSieci()->Inwerty)
            if (i.Rura == ARura && i.Wylot == AWylot) return i.RzednaM;
        for (const TInwertSieci& i : s.WezelSieci()->Inwerty)
            if (i.Rura == ARura) return i.RzednaM;
        return s.RzDnaM();
    };
    QVector<TRuraMiedzyStudniami> w;
    QSet<QPair<QString, QString>> wziete;
    for (int i = 0; i < AStudnie.Count(); ++i) {
        const auto& wezel = AStudnie.Items(i)->WezelSieci();
        if (!wezel || struktury.value({wezel->Siec, wezel->Struktura}) != i) continue;
        for (const TRuraSieci& r : wezel->Rury) {
            const auto od = struktury.constFind({wezel->Siec, r.Poczatek}), do_ = struktury.constFind({wezel->Siec, r.Koniec});
            // Skipped: a pipe with an end that is no well of the project, a pipe whose two ends
            // are the same well, and a name already taken in this network.
            if (od == struktury.cend() || do_ == struktury.cend() || *od == *do_ || wziete.contains({wezel->Siec, r.Nazwa})) continue;
            wziete.insert({wezel->Siec, r.Nazwa});
            w.append({r, *od, *do_, inwert(*od, r.Nazwa, true), inwert(*do_, r.Nazwa, false)});
        }
    }
    return w;
}
