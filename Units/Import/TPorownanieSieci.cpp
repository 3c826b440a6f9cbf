/*
 * Compares the wells an imported network yields with the wells the project already holds and gives
 * each structure a state: new, changed, unchanged or removed. Porownaj pairs wells by network and
 * structure name, Roznice lists what differs within a pair, and project wells the file no longer
 * has become removals. Liczba counts the results by state, and Tekst and Podsumowanie turn states
 * and counts into Polish text.
 */
#include "Import/TPorownanieSieci.h"
#include "Helpers/FormyLiczby.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }

// Values closer than half a millimetre count as equal: 0.0004 m apart is the same level, 0.0005 m
// apart is a change.
bool Rozne(double A, double B) { return std::fabs(A - B) >= 0.0005; }

// What differs between a structure as the project holds it and as the file gives it now.
QStringList Roznice(const TStudnia& AByla, const TStudnia& ANowa) {
    QStringList r;
    if (Rozne(AByla.RzTerenuM(), ANowa.RzTerenuM()))
        r << QStringLiteral("rzędna terenu %1 → %2").arg(Metry(AByla.RzTerenuM()), Metry(ANowa.RzTerenuM()));
    if (Rozne(AByla.RzDnaM(), ANowa.RzDnaM()))
        r << QStringLiteral("rzędna dna %1 → %2").arg(Metry(AByla.RzDnaM()), Metry(ANowa.RzDnaM()));
    const TWezelSieci& a = *AByla.WezelSieci();
    const TWezelSieci& b = *ANowa.WezelSieci();
    // The position changes when only one side has a centre, or when either coordinate moves by
    // half a millimetre or more.
    if (a.MaCentrum != b.MaCentrum || Rozne(a.PolnocM, b.PolnocM) || Rozne(a.WschodM, b.WschodM)) r << QStringLiteral("położenie");
    if (Rozne(a.SrednicaM, b.SrednicaM)) r << QStringLiteral("średnica studni");
    QHash<QString, const TRuraSieci*> rury;
    // Pipes are paired by name, and the pointers refer into a.Rury. A pipe counts as changed when
    // its ends, diameter or material differ.
    for (const TRuraSieci& x : a.Rury) rury.insert(x.Nazwa, &x);
    QSet<QString> nowe;
    for (const TRuraSieci& x : b.Rury) {
        nowe.insert(x.Nazwa);
        const TRuraSieci* y = rury.value(x.Nazwa);
        if (!y)
            r << QStringLiteral("nowa rura %1").arg(Cytat(x.Nazwa));
        else if (y->Poczatek != x.Poczatek || y->Koniec != x.Koniec || Rozne(y->SrednicaM, x.SrednicaM) || y->Material != x.Material)
            r << QStringLiteral("rura %1").arg(Cytat(x.Nazwa));
    }
    for (const TRuraSieci& x : a.Rury)
        if (!nowe.contains(x.Nazwa)) r << QStringLiteral("bez rury %1").arg(Cytat(x.Nazwa));
    // Inverts are compared as sorted strings of pipe, direction and level in whole millimetres, so
    // their order in the node does not matter. An outlet of K1 at 101.234 m becomes "K1>101234".
    auto inwerty = [](const TWezelSieci& W) {
        QStringList l;
        for (const TInwertSieci& i : W.Inwerty) l << i.Rura + (i.Wylot ? QStringLiteral(">") : QStringLiteral("<")) + QString::number(std::lround(i.RzednaM * 1000));
        l.sort();
        return l;
    };
    if (inwerty(a) != inwerty(b)) r << QStringLiteral("rzędne rur");
    return r;
}

}  // namespace

int TPorownanieSieci::Liczba(TStanStruktury AStan) const {
    return static_cast<int>(std::count_if(Zmiany.begin(), Zmiany.end(), [&](const TZmianaStruktury& Z) { return Z.Stan == AStan; }));
}

QString TPorownanieSieci::Tekst(TStanStruktury AStan) {
    switch (AStan) {
    case TStanStruktury::Nowa: return QStringLiteral("nowa");
    case TStanStruktury::Zmieniona: return QStringLiteral("zmieniona");
    case TStanStruktury::BezZmian: return QStringLiteral("bez zmian");
    case TStanStruktury::Usunieta: return QStringLiteral("usunięta");
    }
    // Reached only for a value outside the four states, and gives an empty string.
    return {};
}

QString TPorownanieSieci::Podsumowanie() const {
    return QStringLiteral("nowe %1, zmienione %2, usunięte %3, bez zmian %4")
        .arg(Liczba(TStanStruktury::Nowa))
        .arg(Liczba(TStanStruktury::Zmieniona))
        .arg(Liczba(TStanStruktury::Usunieta))
        .arg(Liczba(TStanStruktury::BezZmian));
}

TPorownanieSieci TPorownanieSieci::Porownaj(const TProjekt& P, const TWynikSieci& W) {
    const TStudList& L = *P.StudList();
    TPorownanieSieci p;
    // Only networks the file brings are looked at, so wells of other networks are never reported
    // as removed.
    QSet<QString> sieci;
    for (const TStudniaZSieci& s : W.Studnie)
        if (s.Studnia->WezelSieci()) sieci.insert(s.Studnia->WezelSieci()->Siec);
    // The project's wells of these networks by structure; the names every well takes.
    QHash<QPair<QString, QString>, int> wProjekcie;
    QSet<QString> nazwy;
    for (int i = 0; i < L.Count(); ++i) {
        const TStudnia* s = L.Items(i);
        nazwy.insert(s->Nazwa());
        const auto& w = s->WezelSieci();
        // Only the first project well of a network and structure pair is kept. A later duplicate
        // is neither matched nor reported as removed.
        if (w && sieci.contains(w->Siec) && !wProjekcie.contains({w->Siec, w->Struktura})) wProjekcie.insert({w->Siec, w->Struktura}, i);
    }
    // The comparison counts as an update only when the project already holds wells of these
    // networks.
    p.FAktualizacja = !wProjekcie.isEmpty();
    QSet<int> dopasowane;
    for (int n = 0; n < static_cast<int>(W.Studnie.size()); ++n) {
        const TStudnia& nowa = *W.Studnie[static_cast<size_t>(n)].Studnia;
        TZmianaStruktury z;
        z.Siec = nowa.WezelSieci()->Siec;
        z.Struktura = nowa.WezelSieci()->Struktura;
        z.Wynik = n;
        const auto it = wProjekcie.constFind({z.Siec, z.Struktura});
        if (it != wProjekcie.constEnd()) {
            const TStudnia& byla = *L.Items(*it);
            z.Studnia = *it;
            z.Nazwa = byla.Nazwa();
            z.Roznice = Roznice(byla, nowa);
            z.Stan = z.Roznice.isEmpty() ? TStanStruktury::BezZmian : TStanStruktury::Zmieniona;
            dopasowane.insert(*it);
        } else {
            z.Stan = TStanStruktury::Nowa;
            z.Nazwa = nowa.Nazwa();
            // Never a second well under a taken name without a word.
            for (int k = 2; nazwy.contains(z.Nazwa); ++k) z.Nazwa = nowa.Nazwa() + QStringLiteral(" (%1)").arg(k);
            if (z.Nazwa != nowa.Nazwa())
                z.Roznice << QStringLiteral("nazwa %1 zajęta w projekcie, studnia dodana jako %2").arg(Cytat(nowa.Nazwa()), Cytat(z.Nazwa));
        }
        nazwy.insert(z.Nazwa);
        p.Zmiany.append(z);
    }
    // Project wells that no file structure matched are left over here.
    for (auto it = wProjekcie.constBegin(); it != wProjekcie.constEnd(); ++it) {
        if (dopasowane.contains(*it)) continue;
        TZmianaStruktury z;
        z.Stan = TStanStruktury::Usunieta;
        z.Siec = it.key().first;
        z.Struktura = it.key().second;
        z.Studnia = *it;
        z.Nazwa = L.Items(*it)->Nazwa();
        z.Roznice << QStringLiteral("brak w pliku");
        p.Zmiany.append(z);
    }
    // Removals go last, in project order, because QHash order is arbitrary. All other entries keep
    // their file order through the stable sort.
    std::stable_sort(p.Zmiany.begin(), p.Zmiany.end(), [](const TZmianaStruktury& A, const TZmianaStruktury& B) {
        const bool a = A.Stan == TStanStruktury::Usunieta, b = B.Stan == TStanStruktury::Usunieta;
        if (a != b) return b;
        return a && A.Studnia < B.Studnia;
    });
    return p;
}
