#include "Encje/OptymalizacjaLP.h"

#include <glpk.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <memory>
#include <numeric>

namespace {
constexpr double Eps = 1e-9;
// Rounding up a bound: an LP value a hair above a whole number is that number.
int WGore(double x) { return static_cast<int>(std::ceil(x - 1e-6)); }

struct TUsunProblem {
    void operator()(glp_prob* p) const { glp_delete_prob(p); }
};
using TProblem = std::unique_ptr<glp_prob, TUsunProblem>;

// The rows (pieces of each length at least their count) and the patterns as columns.
TProblem Zbuduj(const std::vector<int>& ALiczba) {
    TProblem p(glp_create_prob());
    glp_set_obj_dir(p.get(), GLP_MIN);
    const int m = static_cast<int>(ALiczba.size());
    glp_add_rows(p.get(), m);
    for (int i = 0; i < m; ++i) glp_set_row_bnds(p.get(), i + 1, GLP_LO, ALiczba[i], 0);
    return p;
}

void DodajKolumne(glp_prob* P, const std::vector<int>& AWzorzec) {
    const int j = glp_add_cols(P, 1);
    glp_set_col_bnds(P, j, GLP_LO, 0, 0);
    glp_set_obj_coef(P, j, 1);
    std::vector<int> ind{0};
    std::vector<double> val{0};
    for (size_t i = 0; i < AWzorzec.size(); ++i)
        if (AWzorzec[i] > 0) {
            ind.push_back(static_cast<int>(i) + 1);
            val.push_back(AWzorzec[i]);
        }
    glp_set_mat_col(P, j, static_cast<int>(ind.size()) - 1, ind.data(), val.data());
}

bool Simplex(glp_prob* P) {
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    return glp_simplex(P, &parm) == 0 && glp_get_status(P) == GLP_OPT;
}

// Stops the branching once a packing at the bound is found or the nodes run out.
// Budgets are counted in the thread's own processor time: a loaded machine then gets the same
// bound and packing, only later.
std::chrono::nanoseconds CzasWatku() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

struct TNadzor {
    double Cel;
    long long Wezly = 0;
    long long MaksWezlow;
    std::chrono::nanoseconds Koniec;
};

void Nadzoruj(glp_tree* T, void* AInfo) {
    auto* n = static_cast<TNadzor*>(AInfo);
    if (CzasWatku() > n->Koniec) {
        glp_ios_terminate(T);
        return;
    }
    switch (glp_ios_reason(T)) {
    case GLP_IBINGO:
        if (glp_mip_obj_val(glp_ios_get_prob(T)) <= n->Cel + 1e-6) glp_ios_terminate(T);
        break;
    case GLP_ISELECT:
        if (++n->Wezly > n->MaksWezlow) glp_ios_terminate(T);
        break;
    default: break;
    }
}
}  // namespace

TCiecieLP::TCiecieLP(std::vector<double> AH, std::vector<int> ALiczba, double AC) : H(std::move(AH)), Liczba(std::move(ALiczba)), C(AC) {
    glp_term_out(GLP_OFF);
    const int m = static_cast<int>(H.size());
    // Start from the pieces of one length per stock, and from a greedy filling opened by each
    // length, longest first after it: a start near the optimum saves most of the columns.
    std::vector<int> wgDlugosci(m);
    std::iota(wgDlugosci.begin(), wgDlugosci.end(), 0);
    std::sort(wgDlugosci.begin(), wgDlugosci.end(), [this](int a, int b) { return H[a] > H[b]; });
    for (int i = 0; i < m; ++i) {
        std::vector<int> w(m, 0);
        w[i] = std::max(1, std::min(Liczba[i], static_cast<int>(std::floor(C / H[i] + Eps))));
        FWzorce.push_back(w);
        double wolne = C - H[i];
        std::vector<int> g(m, 0);
        g[i] = 1;
        for (int j : wgDlugosci) {
            const int k = std::min(Liczba[j] - g[j], static_cast<int>(std::floor(wolne / H[j] + Eps)));
            if (k <= 0) continue;
            g[j] += k;
            wolne -= k * H[j];
        }
        if (g != w) FWzorce.push_back(std::move(g));
    }
}

void TCiecieLP::DodajWzorce(const std::vector<std::vector<int>>& AWzorce) {
    std::vector<std::vector<int>> znane = FWzorce;
    std::sort(znane.begin(), znane.end());
    for (const std::vector<int>& w : AWzorce) {
        if (w.size() != H.size() || !Miesci(w) || std::all_of(w.begin(), w.end(), [](int k) { return k == 0; })) continue;
        const auto it = std::lower_bound(znane.begin(), znane.end(), w);
        if (it != znane.end() && *it == w) continue;
        znane.insert(it, w);
        FWzorce.push_back(w);
    }
}

// GLPK keeps an environment per thread that no thread end frees; workers come and go, so it goes
// with the last problem of this object (none is alive past a call).
TCiecieLP::~TCiecieLP() { glp_free_env(); }

double TCiecieLP::Wycen(const std::vector<double>& AY, std::vector<int>& AWzorzec, double& AGornaGranica,
                       std::vector<std::vector<int>>* AInne, double APrzeg) const {
    // Bounded knapsack by branch and bound over the lengths of positive dual value, by value per
    // millimetre; Dantzig's bound prunes.
    std::vector<int> p;
    for (size_t i = 0; i < H.size(); ++i)
        if (AY[i] > Eps) p.push_back(static_cast<int>(i));
    std::sort(p.begin(), p.end(), [&](int a, int b) { return AY[a] / H[a] > AY[b] / H[b]; });
    const int n = static_cast<int>(p.size());
    const auto granica = [&](int k, double AWolne, double AWartosc) {
        for (int j = k; j < n; ++j) {
            const int i = p[j];
            const int wez = std::min(Liczba[i], static_cast<int>(std::floor(AWolne / H[i] + Eps)));
            AWartosc += wez * AY[i];
            AWolne -= wez * H[i];
            if (wez < Liczba[i]) return AWartosc + std::max(0.0, AWolne) / H[i] * AY[i];
        }
        return AWartosc;
    };
    AGornaGranica = granica(0, C, 0);
    std::vector<int> biezacy(H.size(), 0);
    AWzorzec.assign(H.size(), 0);
    double najlepsza = 0;
    long long kroki = 0;
    bool wyczerpane = false;
    bool przekroczone = false;
    const auto szukaj = [&](auto&& self, int k, double AWolne, double AWartosc) -> void {
        if (++kroki > MaksKrokowWyceny) {
            wyczerpane = true;
            return;
        }
        if (AWartosc > najlepsza + Eps) {
            najlepsza = AWartosc;
            AWzorzec = biezacy;
            if (APrzeg >= 0 && najlepsza > APrzeg) {
                przekroczone = true;
                return;
            }
        }
        const bool lisc = k == n || granica(k, AWolne, AWartosc) <= std::max(najlepsza, APrzeg) + Eps;
        // Other patterns that price out go in with the best: fewer LPs to solve.
        if (AWartosc > 1 + 1e-6 && AInne && (lisc || AWartosc == najlepsza) && static_cast<int>(AInne->size()) < InnychWzorcow)
            AInne->push_back(biezacy);
        if (lisc) return;
        const int i = p[k];
        const int maks = std::min(Liczba[i], static_cast<int>(std::floor(AWolne / H[i] + Eps)));
        for (int a = maks; a >= 0 && !wyczerpane && !przekroczone; --a) {
            biezacy[i] = a;
            self(self, k + 1, AWolne - a * H[i], AWartosc + a * AY[i]);
        }
        biezacy[i] = 0;
    };
    szukaj(szukaj, 0, C, 0);
    // Every pattern is worth at most the threshold when none went over it.
    if (!wyczerpane && !przekroczone) AGornaGranica = std::max(najlepsza, APrzeg);
    return najlepsza;
}

int TCiecieLP::Granica(int AWystarczy, std::chrono::milliseconds ABudzet) {
    if (FPoliczona) return FGranica;
    FPoliczona = true;
    double suma = 0;
    for (size_t i = 0; i < H.size(); ++i) suma += H[i] * Liczba[i];
    const int l1 = static_cast<int>(std::ceil(suma / C - Eps));
    FDolna = suma / C;
    if (H.empty()) return FGranica = 0;

    TProblem p = Zbuduj(Liczba);
    for (const std::vector<int>& w : FWzorce) DodajKolumne(p.get(), w);
    const int m = static_cast<int>(H.size());
    std::vector<double> y(m);
    std::vector<int> wzorzec;
    std::vector<std::vector<int>> inne;
    const auto koniec = CzasWatku() + ABudzet;
    while (Simplex(p.get())) {
        const double z = glp_get_obj_val(p.get());
        for (int i = 0; i < m; ++i) y[i] = glp_get_row_dual(p.get(), i + 1);
        FY = y;
        FX.resize(FWzorce.size());
        for (size_t j = 0; j < FWzorce.size(); ++j) FX[j] = glp_get_col_prim(p.get(), static_cast<int>(j) + 1);
        double gorna = 0;
        inne.clear();
        const double wartosc = Wycen(y, wzorzec, gorna, &inne);
        // Farley: the duals scaled down by the best pattern's value are feasible for every pattern.
        FDolna = std::max(FDolna, z / std::max(1.0, gorna));
        if (gorna <= 1 + Eps) {
            FDolna = std::max(FDolna, z);
            FZbiezne = true;
            break;
        }
        if (AWystarczy > 0 && WGore(FDolna) >= AWystarczy) break;
        // The LP's value lies between the two: once both round up alike, the bound is known.
        if (WGore(FDolna) >= WGore(z)) {
            FZbiezne = true;
            break;
        }
        if (wartosc <= 1 + Eps || static_cast<int>(FWzorce.size()) >= MaksWzorcow || CzasWatku() > koniec) break;
        inne.push_back(wzorzec);
        std::sort(inne.begin(), inne.end());
        inne.erase(std::unique(inne.begin(), inne.end()), inne.end());
        for (std::vector<int>& w : inne) {
            DodajKolumne(p.get(), w);
            FWzorce.push_back(std::move(w));
        }
    }
    FGranica = std::max(l1, WGore(FDolna));
    return FGranica;
}

int TCiecieLP::GranicaZDuali(std::vector<double> AY, int ACel) const {
    double suma = 0;
    double wartosc = 0;
    for (size_t i = 0; i < H.size(); ++i) {
        AY[i] = std::max(0.0, AY[i]);
        suma += H[i] * Liczba[i];
        wartosc += AY[i] * Liczba[i];
    }
    const int l1 = static_cast<int>(std::ceil(suma / C - Eps));
    std::vector<int> wzorzec;
    double gorna = 0;
    // Only whether the target is reached: no pattern may be worth more than this, a search
    // that prunes far more than one for the best pattern.
    const double przeg = ACel > 1 && l1 < ACel ? std::max(1.0, wartosc / (ACel - 1 + 2e-6)) : -1;
    Wycen(AY, wzorzec, gorna, nullptr, przeg);
    return std::max(l1, WGore(wartosc / std::max(1.0, gorna)));
}

bool TCiecieLP::Miesci(const std::vector<int>& AWzorzec) const {
    double s = 0;
    for (size_t i = 0; i < H.size(); ++i) s += AWzorzec[i] * H[i];
    return s <= C;
}

std::vector<std::vector<int>> TCiecieLP::Paski(const std::vector<std::pair<const std::vector<int>*, int>>& AWzorce) const {
    const int m = static_cast<int>(H.size());
    std::vector<std::vector<int>> paski;
    std::vector<int> nadmiar(m, 0);
    for (int i = 0; i < m; ++i) nadmiar[i] = -Liczba[i];
    for (const auto& [w, x] : AWzorce)
        for (int k = 0; k < x; ++k) {
            std::vector<int> pasek;
            for (int i = m - 1; i >= 0; --i) {
                pasek.insert(pasek.end(), (*w)[i], i);
                nadmiar[i] += (*w)[i];
            }
            paski.push_back(std::move(pasek));
        }
    // Patterns may cover a length more often than it is cut: those pieces are left out.
    for (std::vector<int>& pasek : paski)
        for (auto it = pasek.begin(); it != pasek.end();)
            if (nadmiar[*it] > 0) {
                --nadmiar[*it];
                it = pasek.erase(it);
            } else
                ++it;
    std::erase_if(paski, [](const std::vector<int>& p) { return p.empty(); });
    return paski;
}

std::pair<std::vector<std::vector<int>>, std::vector<int>> TCiecieLP::CzescCalkowita() const {
    std::vector<std::pair<const std::vector<int>*, int>> wybrane;
    for (size_t j = 0; j < FX.size(); ++j) {
        const int x = static_cast<int>(std::floor(FX[j] + 1e-6));
        if (x > 0 && Miesci(FWzorce[j])) wybrane.emplace_back(&FWzorce[j], x);
    }
    std::vector<std::vector<int>> paski = Paski(wybrane);
    std::vector<int> reszta = Liczba;
    for (const std::vector<int>& p : paski)
        for (int i : p) --reszta[static_cast<size_t>(i)];
    return {std::move(paski), std::move(reszta)};
}

std::vector<std::vector<int>> TCiecieLP::ZaokraglonyLP() const {
    // The LP's whole stock lengths, then what they leave first fit decreasing.
    const int m = static_cast<int>(H.size());
    std::vector<std::pair<const std::vector<int>*, int>> wybrane;
    std::vector<int> reszta = Liczba;
    for (size_t j = 0; j < FX.size(); ++j) {
        const int x = static_cast<int>(std::floor(FX[j] + 1e-6));
        if (x <= 0 || !Miesci(FWzorce[j])) continue;
        wybrane.emplace_back(&FWzorce[j], x);
        for (int i = 0; i < m; ++i) reszta[i] -= x * FWzorce[j][i];
    }
    std::vector<int> dlugosci(m);
    std::iota(dlugosci.begin(), dlugosci.end(), 0);
    std::sort(dlugosci.begin(), dlugosci.end(), [this](int a, int b) { return H[a] > H[b]; });
    std::vector<std::vector<int>> ffd;
    std::vector<double> wolne;
    for (int i : dlugosci)
        for (int k = 0; k < reszta[i]; ++k) {
            size_t b = 0;
            while (b < wolne.size() && wolne[b] < H[i]) ++b;
            if (b == wolne.size()) {
                wolne.push_back(C);
                ffd.emplace_back(m, 0);
            }
            wolne[b] -= H[i];
            ++ffd[b][i];
        }
    for (const std::vector<int>& w : ffd) wybrane.emplace_back(&w, 1);
    return Paski(wybrane);
}

std::vector<std::vector<int>> TCiecieLP::Pakuj(int AMniejNiz, std::chrono::milliseconds ABudzet) {
    const int m = static_cast<int>(H.size());
    if (m == 0 || AMniejNiz <= Granica()) return {};
    if (std::vector<std::vector<int>> z = ZaokraglonyLP(); static_cast<int>(z.size()) < AMniejNiz) {
        if (static_cast<int>(z.size()) <= FGranica) return z;
        AMniejNiz = static_cast<int>(z.size());
        // Better than in hand already; the integer program may still reach the bound.
        FZaokraglony = std::move(z);
    }
    // Only patterns that fit exactly: the generation allowed a hair more, which the bound tolerates.
    std::vector<const std::vector<int>*> wzorce;
    for (const std::vector<int>& w : FWzorce)
        if (Miesci(w)) wzorce.push_back(&w);
    TProblem p = Zbuduj(Liczba);
    for (const std::vector<int>* w : wzorce) DodajKolumne(p.get(), *w);
    // Fewer stock lengths than in hand, or nothing.
    const int r = glp_add_rows(p.get(), 1);
    std::vector<int> ind{0};
    std::vector<double> val{0};
    for (int j = 1; j <= static_cast<int>(wzorce.size()); ++j) {
        glp_set_col_kind(p.get(), j, GLP_IV);
        ind.push_back(j);
        val.push_back(1);
    }
    glp_set_mat_row(p.get(), r, static_cast<int>(ind.size()) - 1, ind.data(), val.data());
    glp_set_row_bnds(p.get(), r, GLP_UP, 0, AMniejNiz - 1);
    if (!Simplex(p.get())) return {};

    TNadzor nadzor{static_cast<double>(FGranica), 0, 20000, CzasWatku() + ABudzet};
    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    // The clock's limit only caps a thread that gets no processor at all.
    parm.tm_lim = static_cast<int>(std::min<long long>(60000, std::max<long long>(1, 20 * ABudzet.count())));
    parm.fp_heur = GLP_ON;
    parm.cb_func = Nadzoruj;
    parm.cb_info = &nadzor;
    glp_intopt(p.get(), &parm);
    const int stan = glp_mip_status(p.get());
    if (stan != GLP_OPT && stan != GLP_FEAS) return std::move(FZaokraglony);
    std::vector<std::pair<const std::vector<int>*, int>> wybrane;
    for (size_t j = 0; j < wzorce.size(); ++j)
        wybrane.emplace_back(wzorce[j], static_cast<int>(std::lround(glp_mip_col_val(p.get(), static_cast<int>(j) + 1))));
    std::vector<std::vector<int>> paski = Paski(wybrane);
    if (static_cast<int>(paski.size()) >= AMniejNiz) return std::move(FZaokraglony);
    return paski;
}
