#include "Historia/TMigawkiProjektu.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Platforma/Strumien.h"

#include <QSet>

namespace {
constexpr int StopienKompresji = 3;

QByteArray Rozpakuj(const QByteArray& ABin) {
    const QByteArray s = qUncompress(ABin);
    if (s.isEmpty()) throw EReadError(QStringLiteral("Uszkodzona migawka"));
    return s;
}
}  // namespace

qint64 TStanProjektu::Bajty() const {
    qint64 n = Wlasne.size();
    for (const TMigawkaStudniPtr& m : Studnie) n += m->Bin.size();
    return n;
}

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
        if (!poprzednie.contains(m)) n += m->Bin.size();
    }
    return n;
}

TStanProjektuPtr TMigawkiProjektu::Zrob(const TProjekt& AProjekt) {
    auto stan = std::make_shared<TStanProjektu>();
    stan->Wlasne = qCompress(AProjekt.DajStrumienWlasny(), StopienKompresji);
    const TStudList* l = AProjekt.StudList();
    stan->Studnie.reserve(static_cast<std::size_t>(l->Count()));
    QHash<const TStudnia*, TZnana> znane;
    znane.reserve(l->Count());
    for (int i = 0; i < l->Count(); ++i) {
        const TStudnia* s = l->Items(i);
        TZnana z = FZnane.value(s);
        if (!z.Migawka || z.Rewizja != s->Rewizja()) {
            auto m = std::make_shared<TMigawkaStudni>();
            m->Bin = qCompress(ZapiszKomponent(s), StopienKompresji);
            z = TZnana{std::move(m), s->Rewizja()};
        }
        stan->Studnie.push_back(z.Migawka);
        znane.insert(s, std::move(z));
    }
    FZnane.swap(znane);
    return stan;
}

void TMigawkiProjektu::Przejmij(const TProjekt& AProjekt, const TStanProjektu& AStan) {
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

TStudnia* TMigawkiProjektu::CzytajStudnie(const TMigawkaStudni& AMigawka) {
    TOwned<TComponent> c(CzytajKomponent(Rozpakuj(AMigawka.Bin), nullptr));
    auto* s = dynamic_cast<TStudnia*>(c.get());
    if (!s) throw EReadError(QStringLiteral("Migawka studzienki nie zawiera studzienki"));
    c.release();
    return s;
}

QList<TStudnia*> TMigawkiProjektu::Przywroc(TProjekt& AProjekt, const TStanProjektu& AStan, const std::function<void(TStudnia*)>& AUzupelnij,
                                            const std::function<void(TStudnia*)>& APoWstawieniu) {
    // Everything is read before the project is touched: a snapshot that fails changes nothing.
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
    AProjekt.PrzywrocWlasne(wlasne);
    l->UstawStudnie(studnie);
    QHash<const TStudnia*, TZnana> znane;
    znane.reserve(studnie.size());
    for (int i = 0; i < studnie.size(); ++i) {
        const TStudnia* s = studnie[i];
        if (const auto it = FZnane.constFind(s); it != FZnane.constEnd() && !nowe.contains(s)) znane.insert(s, *it);
    }
    for (int i = 0; i < nowe.size(); ++i) {
        if (APoWstawieniu) APoWstawieniu(nowe[i]);
        znane.insert(nowe[i], TZnana{migawkiNowych[static_cast<std::size_t>(i)], nowe[i]->Rewizja()});
    }
    FZnane.swap(znane);
    return nowe;
}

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
