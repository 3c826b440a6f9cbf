/*
 * Records and restores a project's undo states well by well. FZnane remembers, for each live well,
 * the snapshot last taken and the revision it was taken at. Zrob and Odloz reuse a snapshot
 * whenever the revision still matches, so consecutive states share pointers to unchanged wells.
 * Odloz creates empty snapshots and queues them in FOdlozone. Wyprzedz and Dokoncz fill them
 * through the index overload of Strumieniuj, which hands the compressing to the pair overload.
 * Przywroc and Czytaj read snapshots back, and Przywroc reuses live wells whose snapshot matches.
 */
#include "Historia/TMigawkiProjektu.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QSet>

#include <algorithm>
#include <exception>
#include <thread>

namespace {
constexpr int StopienKompresji = 3;

// Turns a compressed snapshot back into its stream. An empty result, which qUncompress gives for
// damaged or empty input, is raised as EReadError instead of being read as an empty stream.
QByteArray Rozpakuj(const QByteArray& ABin) {
    const QByteArray s = qUncompress(ABin);
    if (s.isEmpty()) throw EReadError(QStringLiteral("Uszkodzona migawka"));
    return s;
}
}  // namespace

// Counts compressed sizes: the own fields plus every well's Bin, with shared snapshots counted in
// full.
qint64 TStanProjektu::Bajty() const {
    qint64 n = Wlasne.size();
    for (const TMigawkaStudniPtr& m : Studnie) n += m->Bin.size();
    return n;
}

// The own fields always count. A well snapshot counts only when its pointer is absent from
// APoprzedni, wherever it stood there. Example: previous [A,B,C], now [A,D,C]: A and C match in
// place, D is looked up in the set, found absent, and n = own fields + D's Bin size.
qint64 TStanProjektu::BajtyNowe(const TStanProjektu* APoprzedni) const {
    if (!APoprzedni) return Bajty();
    qint64 n = Wlasne.size();
    const std::vector<TMigawkaStudniPtr>& p = APoprzedni->Studnie;
    // Mostly the same snapshot at the same place: the set only for what moved.
    QSet<const TMigawkaStudni*> poprzednie;
    for (std::size_t i = 0; i < Studnie.size(); ++i) {
        const TMigawkaStudni* m = Studnie[i].get();
        if (i < p.size() && p[i].get() == m) continue;
        if (poprzednie.isEmpty())
            for (const TMigawkaStudniPtr& q : p) poprzednie.insert(q.get());
        // A snapshot that only moved to another place is still shared and adds nothing.
        if (!poprzednie.contains(m)) n += m->Bin.size();
    }
    return n;
}

// The own fields are compressed again only when their stream differs from the last one, or when
// none was compressed yet; otherwise the state shares FWlasneBin. Studnie is sized to the well
// count, with its entries still null for the caller to fill.
std::shared_ptr<TStanProjektu> TMigawkiProjektu::NowyStan(const TProjekt& AProjekt, bool ADokoncz) {
    if (ADokoncz) Dokoncz();
    auto stan = std::make_shared<TStanProjektu>();
    QByteArray wlasne = AProjekt.DajStrumienWlasny();
    if (FWlasneBin.isEmpty() || wlasne != FWlasne) {
        FWlasneBin = qCompress(wlasne, StopienKompresji);
        FWlasne = std::move(wlasne);
    }
    stan->Wlasne = FWlasneBin;
    stan->Studnie.resize(static_cast<std::size_t>(AProjekt.StudList()->Count()));
    return stan;
}

TStanProjektuPtr TMigawkiProjektu::Zrob(const TProjekt& AProjekt, bool ARownolegle, bool AZostawOdlozone) {
    // Unless AZostawOdlozone is set, deferred snapshots are streamed first, so a pending empty
    // snapshot gets its bytes before this state shares it.
    auto stan = NowyStan(AProjekt, !AZostawOdlozone);
    const TStudList* l = AProjekt.StudList();
    const int n = l->Count();
    std::vector<std::pair<const TStudnia*, TMigawkaStudni*>> nowe;
    // Read once: a well's revision is a walk over what it read last.
    std::vector<quint64> rewizje(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TStudnia* s = l->Items(i);
        const TZnana z = FZnane.value(s);
        rewizje[static_cast<std::size_t>(i)] = s->Rewizja();
        // A known snapshot is reused only at the same revision. A well missing from FZnane gets a
        // default TZnana with a null Migawka, so it is always streamed.
        if (z.Migawka && z.Rewizja == rewizje[static_cast<std::size_t>(i)]) {
            stan->Studnie[static_cast<std::size_t>(i)] = z.Migawka;
        } else {
            auto m = std::make_shared<TMigawkaStudni>();
            m->Id = s->Id();
            // Only a raw pointer is kept for streaming; the shared_ptr moved into the state keeps
            // the snapshot alive.
            nowe.emplace_back(s, m.get());
            stan->Studnie[static_cast<std::size_t>(i)] = std::move(m);
        }
    }
    // If any well fails to stream, this throws before FZnane is touched, so the remembered
    // snapshots stay as they were.
    Strumieniuj(nowe, ARownolegle);
    // Updated in place, as a command changes few wells; made anew when wells went away, so that
    // no snapshot of a freed well stays held.
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        TZnana& z = FZnane[l->Items(i)];
        if (z.Migawka != stan->Studnie[k]) z.Migawka = stan->Studnie[k];
        z.Rewizja = rewizje[k];
    }
    if (FZnane.size() > n) {
        QHash<const TStudnia*, TZnana> znane;
        znane.reserve(n);
        for (int i = 0; i < n; ++i) znane.insert(l->Items(i), FZnane.value(l->Items(i)));
        FZnane.swap(znane);
    }
    return stan;
}

// The caller's thread always takes the first range. Example with ARownolegle, 1000 wells and 4
// hardware threads: watki = 4 and czesc = 250; the helpers take [250,500), [500,750) and
// [750,1000), and the caller takes [0,250). With fewer than 256 wells, or without ARownolegle,
// everything runs on the caller's thread. Each range writes the Bin of different snapshots.
void TMigawkiProjektu::Strumieniuj(const std::vector<std::pair<const TStudnia*, TMigawkaStudni*>>& AStudnie, bool ARownolegle) {
    // Each well streams on its own: a worker that takes every well's first snapshot shares the
    // wells between the cores.
    const auto strumien = [&](std::size_t AOd, std::size_t ADo) {
        for (std::size_t k = AOd; k < ADo; ++k) AStudnie[k].second->Bin = qCompress(ZapiszKomponent(AStudnie[k].first), StopienKompresji);
    };
    const std::size_t n = AStudnie.size();
    // hardware_concurrency may return 0, so max with 1 keeps at least one thread, and min caps the
    // count at 8.
    const std::size_t watki = ARownolegle && n >= 256 ? std::max(1u, std::min(8u, std::thread::hardware_concurrency())) : 1;
    if (watki <= 1) {
        strumien(0, n);
        return;
    }
    std::vector<std::thread> pomocnicze;
    std::vector<std::exception_ptr> bledy(watki);
    // Ceiling division. With n = 300 and 8 threads, czesc = 38, and the last range [266,304) is
    // clipped to n by min.
    const std::size_t czesc = (n + watki - 1) / watki;
    for (std::size_t w = 1; w < watki; ++w)
        pomocnicze.emplace_back([&, w] {
            try {
                strumien(std::min(n, w * czesc), std::min(n, (w + 1) * czesc));
            } catch (...) {
                // A failure is stored per worker and raised only after every helper has joined.
                // The helpers reference this frame, and a joinable std::thread that is destroyed
                // terminates the program.
                bledy[w] = std::current_exception();
            }
        });
    try {
        strumien(0, std::min(n, czesc));
    } catch (...) {
        bledy[0] = std::current_exception();
    }
    for (std::thread& t : pomocnicze) t.join();
    // Only the first stored error, in worker order, is rethrown; the others are dropped.
    for (const std::exception_ptr& b : bledy)
        if (b) std::rethrow_exception(b);
}

// Uses the same reuse rule as Zrob, but new snapshots stay empty and are queued with the well's
// place and revision. FZnane is rebuilt from the list, which drops gone wells, and it already
// records the empty snapshots, so a later Zrob reuses them instead of streaming again. NowyStan
// first finishes any earlier queue.
TStanProjektuPtr TMigawkiProjektu::Odloz(const TProjekt& AProjekt) {
    auto stan = NowyStan(AProjekt);
    const TStudList* l = AProjekt.StudList();
    const int n = l->Count();
    QHash<const TStudnia*, TZnana> znane;
    znane.reserve(n);
    std::vector<TOdlozona> odlozone;
    for (int i = 0; i < n; ++i) {
        const TStudnia* s = l->Items(i);
        TZnana z = FZnane.value(s);
        const quint64 r = s->Rewizja();
        if (!z.Migawka || z.Rewizja != r) {
            auto m = std::make_shared<TMigawkaStudni>();
            m->Id = s->Id();
            odlozone.push_back({s, i, r, m});
            z = TZnana{std::move(m), r};
        }
        stan->Studnie[static_cast<std::size_t>(i)] = z.Migawka;
        znane.insert(s, z);
    }
    FZnane.swap(znane);
    // FNastepna and FZostalo restart for the new queue.
    WyczyscOdlozone();
    FOdlozone.swap(odlozone);
    FZostalo = static_cast<int>(FOdlozone.size());
    FMiejsceOdlozonej.reserve(FZostalo);
    for (std::size_t k = 0; k < FOdlozone.size(); ++k) FMiejsceOdlozonej.insert(FOdlozone[k].Studnia, k);
    // No project is remembered when nothing was deferred; Dokoncz then returns at once on FZostalo
    // == 0 without reading it.
    FOdlozonyProjekt = FOdlozone.empty() ? nullptr : &AProjekt;
    return stan;
}

void TMigawkiProjektu::WyczyscOdlozone() {
    FOdlozone.clear();
    FMiejsceOdlozonej.clear();
    FNastepna = 0;
    FZostalo = 0;
    FOdlozonyProjekt = nullptr;
}

// A well whose revision moved since Odloz can no longer give the state it had then. Its snapshot
// stays empty and only an error is logged; reading it back later fails in Rozpakuj. Every index,
// streamed or not, is marked done, so callers pass each index once and only ones not yet done.
void TMigawkiProjektu::Strumieniuj(const std::vector<std::size_t>& AIndeksy, bool ARownolegle) {
    std::vector<std::pair<const TStudnia*, TMigawkaStudni*>> doStrumienia;
    doStrumienia.reserve(AIndeksy.size());
    for (std::size_t k : AIndeksy) {
        const TOdlozona& o = FOdlozone[k];
        if (o.Studnia->Rewizja() == o.Rewizja)
            doStrumienia.emplace_back(o.Studnia, o.Migawka.get());
        else
            Log().AddError(QStringLiteral("Migawka studzienki zmienionej przed jej zrobieniem: cofnięcie do otwartego projektu niemożliwe"));
    }
    Strumieniuj(doStrumienia, ARownolegle);
    // Marked only after streaming: if Strumieniuj throws, these entries and FZostalo stay as they
    // were.
    for (std::size_t k : AIndeksy) FOdlozone[k].Studnia = nullptr;
    FZostalo -= static_cast<int>(AIndeksy.size());
}

// Each well is looked up in FMiejsceOdlozonej. A well that was not deferred, or whose entry is
// already done (Studnia nulled), is skipped, and duplicates in AStudnie are dropped so each index
// is passed once. Streaming runs on the calling thread only.
void TMigawkiProjektu::Wyprzedz(const QList<const TStudnia*>& AStudnie) {
    if (FZostalo == 0) return;
    std::vector<std::size_t> teraz;
    for (const TStudnia* s : AStudnie) {
        const auto it = FMiejsceOdlozonej.constFind(s);
        if (it == FMiejsceOdlozonej.constEnd() || FOdlozone[*it].Studnia != s) continue;
        if (std::find(teraz.begin(), teraz.end(), *it) == teraz.end()) teraz.push_back(*it);
    }
    Strumieniuj(teraz, false);
}

// Walks FOdlozone from FNastepna, so repeated calls with a small AIle work through the queue in
// order. AIle counts the wells taken; entries already done cost nothing. Example with 10 left and
// AIle 4: the loop stops after the fourth taken entry, those four are streamed, FNastepna points
// past them, and false is returned with 6 left.
bool TMigawkiProjektu::Dokoncz(int AIle, bool ARownolegle) {
    if (FZostalo == 0) {
        WyczyscOdlozone();
        return true;
    }
    // FOdlozonyProjekt is set here, because Odloz sets it for every non-empty queue.
    const TStudList* l = FOdlozonyProjekt->StudList();
    // A well is looked up by its place, the whole list only when wells moved: a freed one is
    // never touched.
    QSet<const TStudnia*> wLiscie;
    std::vector<std::size_t> wziete;
    std::size_t k = FNastepna;
    for (; k < FOdlozone.size() && (AIle < 0 || static_cast<int>(wziete.size()) < AIle); ++k) {
        TOdlozona& o = FOdlozone[k];
        // Streamed already before its well changed.
        if (!o.Studnia) continue;
        // A well is present if it is still at the place Odloz saw, or anywhere in the current
        // list; both checks compare pointers only.
        bool jest = o.Indeks < l->Count() && l->Items(o.Indeks) == o.Studnia;
        if (!jest) {
            if (wLiscie.isEmpty())
                for (int i = 0; i < l->Count(); ++i) wLiscie.insert(l->Items(i));
            jest = wLiscie.contains(o.Studnia);
        }
        if (jest) {
            wziete.push_back(k);
        } else {
            Log().AddError(QStringLiteral("Migawka studzienki zmienionej przed jej zrobieniem: cofnięcie do otwartego projektu niemożliwe"));
            // A well gone from the project is dropped without streaming. It is counted off
            // FZostalo here, because the index overload of Strumieniuj never sees it.
            o.Studnia = nullptr;
            --FZostalo;
        }
    }
    Strumieniuj(wziete, ARownolegle);
    FNastepna = k;
    // The queue is cleared only when nothing is left; otherwise the next call resumes at
    // FNastepna.
    if (FZostalo > 0) return false;
    WyczyscOdlozone();
    return true;
}

// Pairs the first AStan.Studnie.size() wells of the list with the state's snapshots by place, each
// at its current revision, so the next Zrob reuses them. If the list has fewer wells than the
// state, FZnane ends up empty and the next state streams every well.
void TMigawkiProjektu::Przejmij(const TProjekt& AProjekt, const TStanProjektu& AStan) {
    Dokoncz();
    QHash<const TStudnia*, TZnana> znane;
    const TStudList* l = AProjekt.StudList();
    if (static_cast<std::size_t>(l->Count()) >= AStan.Studnie.size()) {
        znane.reserve(l->Count());
        for (std::size_t i = 0; i < AStan.Studnie.size(); ++i) {
            const TStudnia* s = l->Items(static_cast<int>(i));
            znane.insert(s, TZnana{AStan.Studnie[i], s->Rewizja()});
        }
    }
    FZnane.swap(znane);
}

// The component held by c is released to the caller only when it is a well. A nonzero Id is put
// back, so the well read keeps the identity the snapshot recorded.
TStudnia* TMigawkiProjektu::CzytajStudnie(const TMigawkaStudni& AMigawka) {
    TOwned<TComponent> c(CzytajKomponent(Rozpakuj(AMigawka.Bin), nullptr));
    auto* s = dynamic_cast<TStudnia*>(c.get());
    if (!s) throw EReadError(QStringLiteral("Migawka studzienki nie zawiera studzienki"));
    if (AMigawka.Id) s->UstawId(AMigawka.Id);
    c.release();
    return s;
}

// Matches each snapshot of the state to a live well that holds it at the same revision; each live
// well is used once, and the rest are read. Example: project [A,B], state [a,c], with A known with
// a at its revision: A is kept, c is read into a new well, and B is left out.
QList<TStudnia*> TMigawkiProjektu::Przywroc(TProjekt& AProjekt, const TStanProjektu& AStan, const std::function<void(TStudnia*)>& AUzupelnij,
                                            const std::function<void(TStudnia*)>& APoWstawieniu) {
    // Everything is read before the project is touched: a snapshot that fails changes nothing.
    // Snapshots left by Odloz belong to unchanged wells, which stay: they are taken only when one
    // must be read.
    const QByteArray wlasne = Rozpakuj(AStan.Wlasne);
    TStudList* l = AProjekt.StudList();
    QMultiHash<const TMigawkaStudni*, TStudnia*> zywe;
    for (int i = 0; i < l->Count(); ++i) {
        TStudnia* s = l->Items(i);
        const TZnana z = FZnane.value(s);
        if (z.Migawka && z.Rewizja == s->Rewizja()) zywe.insert(z.Migawka.get(), s);
    }
    QList<TStudnia*> studnie;
    QList<TStudnia*> nowe;
    std::vector<TMigawkaStudniPtr> migawkiNowych;
    studnie.reserve(static_cast<qsizetype>(AStan.Studnie.size()));
    try {
        for (const TMigawkaStudniPtr& m : AStan.Studnie) {
            const auto it = zywe.find(m.get());
            if (it != zywe.end()) {
                studnie.append(it.value());
                zywe.erase(it);
                continue;
            }
            // A snapshot still empty is streamed by Dokoncz if its well is as Odloz found it;
            // otherwise it stays empty and CzytajStudnie raises.
            if (m->Bin.isEmpty() && FZostalo > 0) Dokoncz();
            TStudnia* s = CzytajStudnie(*m);
            nowe.append(s);
            migawkiNowych.push_back(m);
            studnie.append(s);
            if (AUzupelnij) AUzupelnij(s);
        }
    } catch (...) {
        for (TStudnia* s : nowe) s->Free();
        throw;
    }
    if (FZostalo > 0) {
        // A well left out is freed: a snapshot still left of it is taken first.
        QList<const TStudnia*> wychodza;
        for (auto it = zywe.cbegin(); it != zywe.cend(); ++it) wychodza.append(it.value());
        // Wyprzedz streams the pending snapshots of the wells left out now, while those wells are
        // still in the project.
        Wyprzedz(wychodza);
    }
    AProjekt.PrzywrocWlasne(wlasne);
    l->UstawStudnie(studnie);
    QHash<const TStudnia*, TZnana> znane;
    znane.reserve(studnie.size());
    for (int i = 0; i < studnie.size(); ++i) {
        const TStudnia* s = studnie[i];
        // Kept wells keep their FZnane entry, and wells no longer in the project drop out because
        // only studnie is walked. New wells are excluded here and entered below with the snapshot
        // they were read from.
        if (const auto it = FZnane.constFind(s); it != FZnane.constEnd() && !nowe.contains(s)) znane.insert(s, *it);
    }
    for (int i = 0; i < nowe.size(); ++i) {
        if (APoWstawieniu) APoWstawieniu(nowe[i]);
        // The revision is taken after APoWstawieniu has run, so the next Zrob reuses this snapshot
        // unless the well changes later.
        znane.insert(nowe[i], TZnana{migawkiNowych[static_cast<std::size_t>(i)], nowe[i]->Rewizja()});
    }
    FZnane.swap(znane);
    return nowe;
}

// Builds a separate project: the own fields first, then every well read from its snapshot, with
// none reused from live wells. On failure, the wells already read are freed, and the project held
// by p is released to the caller only at the end.
TProjekt* TMigawkiProjektu::Czytaj(const TStanProjektu& AStan) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    p->PrzywrocWlasne(Rozpakuj(AStan.Wlasne));
    QList<TStudnia*> studnie;
    try {
        for (const TMigawkaStudniPtr& m : AStan.Studnie) studnie.append(CzytajStudnie(*m));
    } catch (...) {
        for (TStudnia* s : studnie) s->Free();
        throw;
    }
    p->StudList()->UstawStudnie(studnie);
    return p.release();
}
