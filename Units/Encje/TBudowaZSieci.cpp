/*
 * Builds the well for one network node from a template well. It generates a predefined well at the
 * template's levels, then may swap the generated base for the catalog base that matches the main
 * pipe's DN, wall type and inflow angle, optionally a made-to-order base carrying up to two stubs.
 * Inlets the base does not take get in-situ connectors, and drop inlets also get a drop kit. Every
 * departure from the plan becomes a note. Generator definitions and per-line catalog lists are
 * read once and cached in the object, and DobierzKinete must run before the connectors are chosen
 * because it reports which stubs it used.
 */
#include "Encje/TBudowaZSieci.h"

#include "Encje/LimityProjektu.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TStudnia/Sprawdzenia.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }

// Two decimals with the locale's separator, so 1.5 becomes "1.50 m" or "1,50 m".
QString Rzedna(double AMetry) { return QLocale().toString(AMetry, 'f', 2) + QStringLiteral(" m"); }

// A well deeper than this is refused everywhere in the program.
constexpr double MaksWysokoscM = LimityProjektu::MaksWysokoscStudniM;

// The height is taken in whole millimetres: terrain 102.35 and bottom 100.00 give 2350. Type,
// closure class, count, name and both levels are copied from the template, and the generator then
// fills the elements; ownership goes to the caller.
TOwned<TStudnia> Generuj(const TStudnia& AWzor, double ARzDnaM, const TDefinicjaPredefKatalogu& ADefinicja) {
    const long long mm = std::llround((AWzor.RzTerenuM() - ARzDnaM) * 1000);
    if (!std::isfinite(ARzDnaM) || !std::isfinite(AWzor.RzTerenuM()) || mm < 0 || mm > std::llround(MaksWysokoscM * 1000))
        throw Exception(QStringLiteral("wysokość studni poza zakresem od 0 do 10 m"));
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->UstawTypStudni(AWzor.TypStudni());
    s->UstawKlasaZwienczenia(AWzor.KlasaZwienczenia());
    s->SetLiczbaSztuk(AWzor.LiczbaSztuk());
    s->SetNazwa(AWzor.Nazwa());
    s->SetRzDnaM(ARzDnaM);
    s->SetRzTerenuM(AWzor.RzTerenuM());
    TGeneratorStudniPredef(s.get(), nullptr, &ADefinicja).GenerujStudniePredefiniwana();
    return s;
}

}  // namespace

// Only the cascade drop is taken from the model defaults; the other members keep their own initial
// values.
TRegulyPolaczen TRegulyPolaczen::Domyslne() {
    TRegulyPolaczen r;
    r.SpadekKaskadyM = DomyslneModelu().SpadekKaskadyM;
    return r;
}

// With no catalog given, the model's own catalog is used; KatalogLinii still copes if that is null
// too.
TBudowaZSieci::TBudowaZSieci(TKatalogModelu* AKatalog) : FKatalog(AKatalog ? AKatalog : KatalogModelu()) {}

TBudowaZSieci::~TBudowaZSieci() = default;

// One definition per type and closure class, built on first use; the reference points into the
// unique_ptr's heap object, so it stays valid while the cache holds it.
const TDefinicjaPredefKatalogu& TBudowaZSieci::Definicja(const TStudnia& AWzor) {
    auto& d = FDefinicje[{AWzor.TypStudni(), AWzor.KlasaZwienczenia()}];
    // The generator's own database, as a well generated on its own reads it.
    if (!d) d = std::make_unique<TDefinicjaPredefKatalogu>(AWzor.TypStudni(), AWzor.KlasaZwienczenia());
    return *d;
}

const TBudowaZSieci::TKatalogLinii& TBudowaZSieci::KatalogLinii(TTypStudni ATyp) {
    const auto it = FLinie.find(ATyp);
    if (it != FLinie.end()) return it->second;
    // The entry is created before anything is read, so a line with no catalog is cached as empty
    // and later calls return it without reading again.
    TKatalogLinii& k = FLinie[ATyp];
    if (!FKatalog) return k;
    TPartiaKatalogu partia(FKatalog);
    // Each list is kept in FListy because the cached entry stores pointers to its elements.
    auto lista = [&](const QString& ATab) {
        TOwned<TElemList> l(new TElemList(nullptr, false));
        FKatalog->CzytajListeWszystkichElementow(l.get(), TypyProste::Kod(ATyp), QString(), ATab);
        FListy.push_back(std::move(l));
        return FListy.back().get();
    };
    for (TTab zakladka : {tbK, tbKSW, tbKQT}) {
        const TElemList* l = lista(TElement::DajTabStr(zakladka));
        for (int i = 0; i < l->Count(); ++i) {
            const TElement* e = l->Items(i);
            // The first made-to-order stub form found across the three tabs, in this order, is the
            // one used.
            if (e->TypFormularza() == tfKrocce && !k.FormularzKroccow) k.FormularzKroccow = e;
            bool okDN = false, okKat = false;
            // For bases, the column header is the DN and the row header the angle; headers that
            // are not integers exclude the element.
            const int dn = e->NaglowekKolumny().toInt(&okDN);
            const int kat = e->NaglowekWiersza().toInt(&okKat);
            // Made-to-order and monolithic bases are no answer to a pipe's DN and angle.
            if (e->RelTyp() != rtKineta || e->CzyFormularz() || !okDN || !okKat) continue;
            k.Kinety.push_back({e, zakladka, dn, kat});
        }
    }
    // Of the add-ons tab, only in-situ elements are kept, as connectors.
    const TElemList* dodatki = lista(TElement::DajTabStr(tbD));
    for (int i = 0; i < dodatki->Count(); ++i)
        if (dodatki->Items(i)->RelTyp() == rtInSitu) k.Wkladki.push_back(dodatki->Items(i));
    // The stub form's own list holds the bases it can be built on.
    if (k.FormularzKroccow) {
        TOwned<TElemList> l(new TElemList(nullptr, false));
        FKatalog->CzytajListeElementowFormularza(l.get(), k.FormularzKroccow->Indeks());
        for (int i = 0; i < l->Count(); ++i) k.KinetyFormularza.push_back(l->Items(i));
        FListy.push_back(std::move(l));
    }
    return k;
}

// The node is taken by value because its build notes are filled in and it is stored in the well.
TWynikBudowy TBudowaZSieci::Zbuduj(const TStudnia& AWzor, TWezelSieci AWezel, const TRegulyPolaczen& R) {
    TWynikBudowy w;
    QStringList uwagi;
    for (const TRuraSieci& r : AWezel.Rury) {
        if (r.Sciana == ScianaRury::Adapter)
            uwagi << QStringLiteral("rura %1 (%2) wymaga tulei przejściowej do kielicha kinety").arg(Cytat(r.Nazwa), r.Material);
        else if (r.Sciana.isEmpty())
            uwagi << QStringLiteral("materiał rury %1 %2 nieznany, przyjęto kielichy %3")
                         .arg(Cytat(r.Nazwa), r.Material.isEmpty() ? QStringLiteral("(brak)") : Cytat(r.Material), R.DomyslnaSciana);
    }
    TPartiaKatalogu partia(FKatalog);
    // The well is first generated at the template's own bottom level; DobierzKinete may replace
    // it.
    w.Studnia = Generuj(AWzor, AWzor.RzDnaM(), Definicja(AWzor));
    const TPolaczeniaStudni polaczenia = TPolaczeniaStudni::Z(AWezel, R.SpadekKaskadyM);
    std::vector<int> krocce;
    // Fills krocce only when a made-to-order base with stubs is used.
    DobierzKinete(w.Studnia, polaczenia, R, AWezel.Struktura, uwagi, krocce);

    // Inlets the base does not take: stubs where the made-to-order base has them, in-situ
    // connectors of the pipe's DN and wall type, a drop kit for an inlet that drops in.
    const TKatalogLinii& katalog = KatalogLinii(AWzor.TypStudni());
    // Any wall type other than SW or QT falls back to the default one.
    auto sciana = [&](const TRuraStudni& ARura) {
        return ARura.Sciana == ScianaRury::SW || ARura.Sciana == ScianaRury::QT ? ARura.Sciana : R.DomyslnaSciana;
    };
    // Copies the first catalog connector whose row header equals AWiersz and whose DN matches into
    // the well's add-ons; false when none matches.
    auto dodaj = [&](const QString& AWiersz, int ADN) {
        for (const TElement* e : katalog.Wkladki)
            if (e->NaglowekWiersza() == AWiersz && e->NaglowekKolumny().toInt() == ADN) {
                auto* kopia = new TElement(nullptr);
                kopia->Assign(e);
                w.Studnia->Dodatki()->Add(kopia);
                return true;
            }
        return false;
    };
    // A second outlet leaves through the wall like an extra inlet comes in.
    for (const TRuraStudni& r : polaczenia.WlotyPozaKineta() + polaczenia.InneWyloty) {
        // A plain inlet whose stub DN is still in krocce takes that stub and needs no connector;
        // only one occurrence is erased, so two inlets of the same DN need two stubs.
        if (!r.Kaskada && !r.Wylot) {
            const auto k = std::find(krocce.begin(), krocce.end(), TPolaczeniaStudni::DNKrocca(r.DN));
            if (k != krocce.end()) {
                krocce.erase(k);
                continue;
            }
        }
        // The pipe's own wall type is tried first, then the other of SW and QT; a note is added
        // only when both fail.
        if (!dodaj(sciana(r), r.DN) && !dodaj(sciana(r) == ScianaRury::SW ? ScianaRury::QT : ScianaRury::SW, r.DN))
            uwagi << QStringLiteral("katalog linii %1 nie ma wkładki in situ DN%2 dla rury %3")
                         .arg(TypyProste::Kod(AWzor.TypStudni())).arg(r.DN).arg(Cytat(r.Nazwa));
        // A missing drop kit adds no note.
        if (r.Kaskada) dodaj(NaglowekZestawuSpadowego, r.DN);
    }

    AWezel.UwagiBudowy = uwagi;
    w.Studnia->UstawWezelSieci(AWezel);
    // Checks run on the final well, after its node and notes are set.
    WykonajSprawdzenia(w.Studnia.get(), false);
    w.Uwagi = uwagi;
    return w;
}

// Each case that keeps the generated base adds a note saying why, except a well that has no base
// at all.
void TBudowaZSieci::DobierzKinete(TOwned<TStudnia>& AStudnia, const TPolaczeniaStudni& P, const TRegulyPolaczen& R,
                                  const QString& AStruktura, QStringList& AUwagi, std::vector<int>& AKrocce) {
    const TElement* generowana = AStudnia->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    auto zostaw = [&](const QString& APowod) { AUwagi << APowod + QStringLiteral("; kineta z definicji studni"); };
    if (!generowana) return;
    if (generowana->CzyFormularz()) return zostaw(QStringLiteral("studnia niska, z kinetą na zamówienie"));
    // The outlet decides the base; an inlet is used only when there is no outlet.
    const std::optional<TRuraStudni>& glowna = P.Wylot ? P.Wylot : P.Wlot;
    if (!glowna) return zostaw(QStringLiteral("brak rur"));
    if (glowna->DN <= 0) return zostaw(QStringLiteral("rura %1 bez średnicy").arg(Cytat(glowna->Nazwa)));
    int kat = 0;
    // An inlet that drops in enters the shaft, not the channel: the base runs straight.
    if (P.Wylot && P.Wlot && !P.Wlot->Kaskada) {
        if (!P.Wlot->Kat) return zostaw(QStringLiteral("brak położenia studni, kąt kinety nieznany"));
        const double k = *P.Wlot->Kat;
        // min_element keeps the first of equally near angles; anything more than 22.5 degrees from
        // every catalog angle is refused.
        const int* najblizszy = std::min_element(std::begin(Katy), std::end(Katy), [&](int a, int b) { return std::abs(a - k) < std::abs(b - k); });
        if (std::abs(*najblizszy - k) > 22.5)
            return zostaw(QStringLiteral("kąt między dopływem a odpływem %1° większy niż 90°").arg(std::lround(k)));
        kat = *najblizszy;
    }

    const int dn = glowna->DN;
    const TKatalogLinii& katalog = KatalogLinii(AStudnia->TypStudni());
    const QString sciana = glowna->Sciana == ScianaRury::SW || glowna->Sciana == ScianaRury::QT ? glowna->Sciana : R.DomyslnaSciana;
    const TTab zakladka = sciana == ScianaRury::QT ? tbKQT : tbKSW;
    // The nearest DN not smaller than the pipe, of the pipe's wall type where the line has it.
    const TKinetaKatalogu* wybrana = nullptr;
    // Same angle and DN not below the pipe's; the smallest DN wins, and at equal DN a base of the
    // wanted tab displaces one from another tab.
    for (const TKinetaKatalogu& k : katalog.Kinety) {
        if (k.Kat != kat || k.DN < dn) continue;
        const bool lepsza = !wybrana || k.DN < wybrana->DN || (k.DN == wybrana->DN && k.Zakladka == zakladka && wybrana->Zakladka != zakladka);
        if (lepsza) wybrana = &k;
    }
    if (!wybrana)
        return zostaw(QStringLiteral("katalog linii %1 nie ma kinety DN%2 %3°").arg(TypyProste::Kod(AStudnia->TypStudni())).arg(dn).arg(kat));
    // Bases from tbK carry no wall type, so only a base from the other wall tab gets a note.
    if (wybrana->Zakladka != tbK && wybrana->Zakladka != zakladka)
        AUwagi << QStringLiteral("katalog linii %1 nie ma kinety %2 DN%3 %4°, przyjęto kinetę %5")
                      .arg(TypyProste::Kod(AStudnia->TypStudni()), sciana)
                      .arg(dn)
                      .arg(kat)
                      .arg(wybrana->Zakladka == tbKQT ? ScianaRury::QT : ScianaRury::SW);

    // Extra inlets of stub DNs go on the made-to-order base when it can be built on this one.
    std::vector<int> krocce;
    // At most two stub DNs, in the order of the extra inlets, cascades and DNs without a stub
    // skipped.
    for (const TRuraStudni& r : P.DodatkoweWloty)
        if (!r.Kaskada && TPolaczeniaStudni::DNKrocca(r.DN) > 0 && krocce.size() < 2) krocce.push_back(TPolaczeniaStudni::DNKrocca(r.DN));
    const TElement* bazowa = nullptr;
    if (!krocce.empty() && katalog.FormularzKroccow) {
        // Only on the very base the pipes chose: another one would change the socket type.
        for (const TElement* e : katalog.KinetyFormularza)
            if (e->Indeks() == wybrana->Element->Indeks()) bazowa = e;
        if (!bazowa)
            AUwagi << QStringLiteral("kinety z dodatkowymi króćcami nie buduje się na kinecie %1: dopływy na wkładkach in situ").arg(wybrana->Element->Nazwa());
    }
    const TElement* nowaKineta = bazowa ? katalog.FormularzKroccow : wybrana->Element;
    // The same catalog element as the generated one leaves the well, and AKrocce, unchanged.
    if (nowaKineta->Indeks() == generowana->Indeks()) return;

    // The generator fills the shaft for the height that the new base leaves, so the well keeps
    // its levels with the taller or lower base in it.
    const double roznicaM = (nowaKineta->Hmax() - generowana->Hmax()) / 1000;
    TOwned<TStudnia> nowa;
    // Generuj throws when the shifted height is out of range; the old well then stays.
    try {
        nowa = Generuj(*AStudnia, AStudnia->RzDnaM() + roznicaM, Definicja(*AStudnia));
    } catch (const Exception&) {
        return zostaw(QStringLiteral("kinecie %1 brak miejsca w tej studni").arg(nowaKineta->Nazwa()));
    }
    TElement* stara = nowa->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    // The regenerated well's own base is the one replaced, so it must exist and not be
    // made-to-order.
    if (!stara || stara->CzyFormularz()) return zostaw(QStringLiteral("kinecie %1 brak miejsca w tej studni").arg(nowaKineta->Nazwa()));
    nowa->Elementy()->Remove(stara);
    auto* kopia = new TElement(nullptr);
    kopia->Assign(nowaKineta);
    if (bazowa) {
        // The ordered base is created with the copy as its parent.
        auto* k = new TElement(kopia);
        k->Assign(bazowa);
        kopia->UstawKinetaNaZamowienie(k);
        // With one stub, the second DN is 0.
        kopia->ParamNaZamowienie.SredniceKroccow = {krocce[0], krocce.size() > 1 ? krocce[1] : 0};
        // The order names the structure and where each stub goes.
        QStringList opis;
        int nr = 0;
        for (const TRuraStudni& r : P.DodatkoweWloty) {
            // The same filters as the first pass, so nr walks the inlets that supplied krocce, in
            // the same order.
            if (r.Kaskada || nr >= static_cast<int>(krocce.size()) || TPolaczeniaStudni::DNKrocca(r.DN) != krocce[static_cast<size_t>(nr)]) continue;
            QString t = QStringLiteral("króciec %1 DN%2: dopływ %3").arg(nr + 1).arg(krocce[static_cast<size_t>(nr)]).arg(Cytat(r.Nazwa));
            if (r.Kat) t += QStringLiteral(", kąt %1° od odpływu").arg(std::lround(*r.Kat));
            if (r.RzednaM) t += QStringLiteral(", rzędna dna %1").arg(Rzedna(*r.RzednaM));
            opis << t;
            ++nr;
        }
        kopia->ParamNaZamowienie.Info = QStringLiteral("Studnia %1 (struktura sieci %2): ").arg(Cytat(AStudnia->Nazwa()), Cytat(AStruktura)) + opis.join(QStringLiteral("; "));
        // Only set for the made-to-order base, so Zbuduj puts no connector on inlets this base
        // already serves.
        AKrocce = krocce;
    }
    nowa->Elementy()->AddInteligetnie(kopia);
    // The levels go back to the template's: the shifted bottom was only needed to size the shaft.
    nowa->SetRzDnaM(AStudnia->RzDnaM());
    nowa->SetRzTerenuM(AStudnia->RzTerenuM());
    // The caller's well is replaced; the old one is released by TOwned.
    AStudnia = std::move(nowa);
}

QStringList TBudowaZSieci::OpisPolaczen(const TStudnia& AStudnia, double ASpadekM) {
    QStringList w;
    for (const TOpisPolaczenia& o : OpisyPolaczen(AStudnia, ASpadekM)) w << o.Rura + QStringLiteral(": ") + o.Czym;
    return w;
}

// Empty for a well with no network node.
QVector<TOpisPolaczenia> TBudowaZSieci::OpisyPolaczen(const TStudnia& AStudnia, double ASpadekM) {
    QVector<TOpisPolaczenia> w;
    if (!AStudnia.WezelSieci()) return w;
    const TPolaczeniaStudni p = TPolaczeniaStudni::Z(*AStudnia.WezelSieci(), ASpadekM);
    // Cascade heights are measured from the outlet's level, or from 0 without one: an inlet at
    // 101.20 over an outlet at 100.00 shows 1.20 m.
    const double dno = p.Wylot && p.Wylot->RzednaM ? *p.Wylot->RzednaM : 0;
    for (const TPolaczenieStudni& c : p.Przydziel(AStudnia)) {
        TOpisPolaczenia o;
        o.Rura = (c.Rura.Wylot ? QStringLiteral("odpływ ") : QStringLiteral("dopływ ")) + c.Rura.Opis();
        if (!c.Rura.Material.isEmpty()) o.Rura += QLatin1Char(' ') + c.Rura.Material;
        if (c.Rura.Kat) o.Rura += QStringLiteral(" %1°").arg(std::lround(*c.Rura.Kat));
        if (c.Rura.Kaskada && c.Rura.RzednaM) o.Rura += QStringLiteral(", kaskada %1").arg(Rzedna(*c.Rura.RzednaM - dno));
        o.Brak = c.Zapewnienie == TZapewnienie::Brak;
        // When the assignment finds no connection, its own text is replaced by a fixed one.
        o.Czym = o.Brak ? QStringLiteral("brak połączenia") : c.Czym;
        w << o;
    }
    return w;
}
