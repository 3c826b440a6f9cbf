/*
 * Holds a project: its wells, descriptive data, discounts, optimisation setup and the element
 * summaries derived from the wells. PrzeliczZestawienia rebuilds the per-type standard summaries
 * and the per-group optimised ones. It works from per-well contributions cached by well revision
 * and skips groups whose wells have not changed. PrzeliczOZestawienie then chooses, for each
 * group, the standard or the optimised side by mode and price and gathers references into
 * FOZestawienie. The form summaries are cached per well in the same way. Streaming can write the
 * project with its wells or, through FBezStudni, only its own data with a reference to the well
 * list.
 */
#include "Encje/TProjekt.h"

#include <cmath>

#include "Encje/Optymalizacja.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TekstyModelu.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TUpustyList.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {
// TProjekt is registered under the name "TProjekt".
TRejestracjaKlasy<TProjekt> rejestracja("TProjekt");

// Detailed form slot of a form kind in a well type; tdfBrak when the pair has none.
TTypDoklFormularza DajDokladnyFormularz(TTypFormularza AFormularz, TTypStudni ATyp) {
    // A form kind and well type pair not listed below gives tdfBrak, so its elements go only into
    // the summary of their form kind.
    switch (AFormularz) {
        case tfRury:
            if (ATyp == stR600) return tdfRuryR600;
            if (ATyp == stR425) return tdfRuryR425;
            break;
        case tfKrocce:
            if (ATyp == stR600) return tdfKrocceR600;
            if (ATyp == stR425) return tdfKrocceR425;
            if (ATyp == stJ400) return tdfKrocceJ400;
            break;
        case tfRozprezne:
            if (ATyp == stR1000NG) return tdfRozprezneR1000NG;
            if (ATyp == stR600) return tdfRozprezneR600;
            break;
        case tfBrak:
            break;
    }
    return tdfBrak;
}

// A reference to an element owned elsewhere: the list must not adopt it.
void DodajOdwolanie(TElemList* ALista, TElement* AElement) { ALista->TListaPamietana::Add(AElement); }

void DodajOdwolania(TElemList* ALista, const TElemList* AZrodlo, TRelTypy ARelTypy) {
    for (int i = 0; i < AZrodlo->Count(); ++i)
        if (ARelTypy.Zawiera(AZrodlo->Items(i)->RelTyp())) DodajOdwolanie(ALista, AZrodlo->Items(i));
}

// Ladders and their clamps form a category of their own. For R1000NG they are priced and chosen
// apart from the pipes.
TRelTypy RelacjeDrabin() { return TRelTypy{rtDrabinka, rtObejmaDrab}; }

TRelTypy RelacjeRur() {
    TRelTypy r = TRelTypy::Wszystkie();
    r.Usun(rtDrabinka);
    r.Usun(rtObejmaDrab);
    return r;
}

// Standard lists of a pipe group: R600 with J600, R425 with J425.
QList<const TElemList*> ListyGrupy(const TProjekt::TTabelaZestawien& ATabela, TTypStudni AGrupa) {
    // A pipe group's standard side adds up the lists of the well types that share its pipes.
    QList<const TElemList*> l{ATabela[AGrupa]};
    if (AGrupa == stR600) l << ATabela[stJ600];
    if (AGrupa == stR425) l << ATabela[stJ425];
    return l;
}

}  // namespace

TProjekt::TProjekt(TComponent* AOwner, bool AZapisywalny) : TKamzarComponent(AOwner, AZapisywalny, "TProjekt") {
    FNazwa = DomyslneModelu().DefNazwaProjektu;
    // Without a database (tests of the model alone) the project knows no discount categories.
    FUpusty = new TUpustyList(this, KatalogModelu() != nullptr);
    // Every discount starts at 0 and discounts are off, so DajUpust returns 0 until both are set.
    for (int i = 0; i < FUpusty->Count(); ++i) FUpusty->Items(i)->UstawUpust(0);
    FUpustyDzialaja = false;
    FTypyLiczonychCen = TTypyElementow::Wszystkie();
    FStudList = new TStudList(this);
    // NowaLista(false) makes a list of references only. The lists from NowaLista(true) own their
    // entries.
    Zestawienie = NowaLista(false);
    for (TElemList*& l : FTabelaZestawien) l = NowaLista(true);
    for (TTypFormularza f : {tfRury, tfKrocce, tfRozprezne}) FTabelaZestawienFormularzy[f] = NowaLista(false);
    // One detailed form list for each slot below tdfBrak.
    for (int f = 0; f < tdfBrak; ++f) FTabelaDoklZestawienFormularzy[f] = NowaLista(false);
    FOpcjeDruku = TTypOpcjeDruku::Wszystkie();
    FDataProj = QDateTime::currentDateTime();
    AktualneCeny = true;
    FKonfiguracjaOptymalizacji = new TKonfiguracjaOptymalizacji(this, aoRosnacy);
    FOZestawienie = NowaLista(false);
    for (TElemList*& l : FTabelaOZestawien) l = NowaLista(true);
    for (TElemList*& l : OListaRur) l = NowaLista(true);
    OListaDrab = NowaLista(true);
    // This runs last because it fills defaults through NowaLista and InsertComponent, which need
    // the project's lists and components in place.
    CzytajDaneOptymalizacji();
}

TProjekt::~TProjekt() {
    // The wells go first, while what their elements read of the project is still whole.
    FStudList->Free();
}

TElemList* TProjekt::NowaLista(bool AWlasna) {
    // Every list is owned by the project and untracked, so building summaries never marks the
    // project changed.
    auto* l = new TElemList(this, false);
    if (!AWlasna) l->UstawOwnObjects(false);
    return l;
}

void TProjekt::CzytajDaneOptymalizacji() {
    TKatalogModelu* d = KatalogModelu();
    if (d) {
        TPartiaKatalogu partia(d);
        // Catalogue elements and lists become components of the project, which then owns them.
        const auto przejmij = [this](TComponent* c) {
            if (c) InsertComponent(c);
        };
        const auto element = [&](TTypStudni t, std::initializer_list<TRelTyp> ARelacje) -> TElement* {
            for (TRelTyp r : ARelacje)
                if (TElement* e = d->DajElement(t, r)) {
                    przejmij(e);
                    return e;
                }
            return nullptr;
        };
        const auto lista = [&](TTypStudni t, std::initializer_list<TRelTyp> ARelacje) -> TElemList* {
            TOwned<TElemList> l;
            for (TRelTyp r : ARelacje) {
                // The relation types are tried in order and the first non-empty list is kept. If
                // every one is empty, the last empty list is kept.
                l = d->DajListeElementowOptyGrup(t, r);
                if (l->Count() > 0) break;
            }
            przejmij(l.get());
            return l.release();
        };
        for (int i = 0; i < LiczbaTypowStudni; ++i) {
            const auto t = static_cast<TTypStudni>(i);
            // Only optimised well types get catalogue defaults. Every other slot is filled with a
            // blank below.
            if (!TKonfiguracjaOptymalizacji::TypyOptymalizowane.Zawiera(t)) continue;
            ODefElemZlacz[t] = element(t, {rtZlaczka, rtZlaczkaUszcz});
            ODefElemListaRur[t] = lista(t, {rtRura, rtRuraKiel});
        }
        ODefElemObejma = element(stR1000NG, {rtObejmaDrab});
        ODefElemListaDrab = lista(stR1000NG, {rtDrabinka});
        ODefElemUszcz = element(stR1000NG, {rtUszczelka});
    }
    // Missing reference data never stops a run: blank elements (height 0) and empty lists.
    const auto pusty = [this](TElement*& e) {
        if (!e) e = new TElement(this, false);
    };
    for (TElement*& e : ODefElemZlacz) pusty(e);
    pusty(ODefElemObejma);
    pusty(ODefElemUszcz);
    for (TElemList*& l : ODefElemListaRur)
        if (!l) l = NowaLista(true);
    if (!ODefElemListaDrab) ODefElemListaDrab = NowaLista(true);
}

void TProjekt::SetNazwa(const QString& Value) { NadajNazwe(Value); }

bool TProjekt::CzyZmieniono() const {
    // Only the project's own mark counts when it is untracked. When it is tracked, the
    // optimisation setup and the wells also count. Discounts and summaries are never consulted.
    return FZmieniono || (FZapisywalny && (FKonfiguracjaOptymalizacji->CzyZmieniono() || FStudList->CzyZmieniono()));
}

void TProjekt::Zapisano() {
    // All three marks are cleared whether or not the project is tracked.
    FZmieniono = false;
    FKonfiguracjaOptymalizacji->Zapisano();
    FStudList->Zapisano();
}

void TProjekt::UstawTekst(QString& APole, const QString& Value) {
    // The text is passed through CzystyTekst before it is stored, and every field set this way
    // marks the project changed.
    APole = TekstyModelu::CzystyTekst(Value);
    Zmieniono();
}

void TProjekt::UstawMiejscowosc(const QString& Value) { UstawTekst(FMiejscowosc, Value); }
void TProjekt::UstawOpisProjektu(const QString& Value) { UstawTekst(FOpisProjektu, Value); }
void TProjekt::UstawDaneInwestora(const QString& Value) { UstawTekst(FDaneInwestora, Value); }
void TProjekt::UstawDaneProjektanta(const QString& Value) { UstawTekst(FDaneProjektanta, Value); }
void TProjekt::UstawUwagi(const QString& Value) { UstawTekst(FUwagi, Value); }

void TProjekt::UstawRzWodyGruntowejM(std::optional<double> Value) {
    // A value that is not finite, such as NaN or infinity, is stored as no groundwater level at
    // all.
    FRzWodyGruntowejM = Value && std::isfinite(*Value) ? Value : std::nullopt;
    Zmieniono();
}

void TProjekt::UstawStrefePrzemarzania(int Value) {
    // For example, 7 is stored as 4 and -1 as 0.
    FStrefaPrzemarzania = std::clamp(Value, 0, 4);
    Zmieniono();
}

void TProjekt::UstawUkladWspolrzednych(int Value) {
    // Any value of 0 or below is stored as 0, which is also the value that WriteProperties skips.
    FUkladWspolrzednych = Value > 0 ? Value : 0;
    Zmieniono();
}

void TProjekt::UstawDataProj(const QDateTime& Value) {
    FDataProj = Value;
    Zmieniono();
}

void TProjekt::UstawUpustyDzialaja(bool Value) {
    FUpustyDzialaja = Value;
    Zmieniono();
}

void TProjekt::UstawTypyLiczonychCen(TTypyElementow Value) {
    FTypyLiczonychCen = Value;
    Zmieniono();
}

void TProjekt::UstawOpcjeDruku(TTypOpcjeDruku Value) {
    FOpcjeDruku = Value;
    Zmieniono();
}

double TProjekt::DajUpust(const QString& KategoriaUpustu) const {
    if (!FUpustyDzialaja || KategoriaUpustu.isEmpty()) return 0;
    // A category the project does not know gives no discount rather than a failing price.
    const TUpust* u = FUpusty->Znajdz(KategoriaUpustu);
    // The discount comes from the category found by name and is 0 when it is not found.
    return u ? u->Upust() : 0;
}

QString TProjekt::AsString() const {
    return TKamzarComponent::AsString() + QStringLiteral(" ( ") + QStringLiteral(" FFileName: ") + FFileName + QStringLiteral(" ) ") +
           QLatin1Char('\n') + QStringLiteral("FStudList:") + QLatin1Char('\n') + FStudList->AsString();
}

void TProjekt::Assign(const TProjekt* Source) {
    if (!Source || Source == this) return;
    SetNazwa(Source->Nazwa());
    FFileName = Source->FFileName;
    FOpisProjektu = Source->FOpisProjektu;
    FDaneInwestora = Source->FDaneInwestora;
    FDaneProjektanta = Source->FDaneProjektanta;
    FUwagi = Source->FUwagi;
    FRzWodyGruntowejM = Source->FRzWodyGruntowejM;
    FStrefaPrzemarzania = Source->FStrefaPrzemarzania;
    FUkladWspolrzednych = Source->FUkladWspolrzednych;
    // Discounts are matched by name, and a category Source has but this project lacks is skipped.
    // Whether discounts are on is not copied.
    for (int i = 0; i < Source->FUpusty->Count(); ++i) {
        const TUpust* z = Source->FUpusty->Items(i);
        if (TUpust* u = FUpusty->Znajdz(z->Nazwa())) u->UstawUpust(z->Upust());
    }
    // The wells are copied through TListaPamietana::Assign, which makes new wells owned by the
    // well list.
    FStudList->Assign(Source->FStudList);
}

QByteArray TProjekt::DajStrumien() const { return ZapiszKomponent(this); }

QByteArray TProjekt::DajStrumienWlasny() const {
    // While FBezStudni is set, WriteProperties writes only the well list's name and last added
    // well name, not the wells. It is cleared on both paths so a failed write cannot leave later
    // streams without their wells.
    FBezStudni = true;
    try {
        QByteArray b = ZapiszKomponent(this);
        FBezStudni = false;
        return b;
    } catch (...) {
        FBezStudni = false;
        throw;
    }
}

void TProjekt::PrzywrocWlasne(const QByteArray& AStrumien) {
    // The own fields go back to their defaults first, so a property missing from AStrumien gets
    // its default rather than the previous value. The wells, discounts, print options and counted
    // price types are not reset here.
    FNazwa = DomyslneModelu().DefNazwaProjektu;
    for (QString* t : {&FMiejscowosc, &FOpisProjektu, &FDaneInwestora, &FDaneProjektanta, &FUwagi}) t->clear();
    FRzWodyGruntowejM.reset();
    FStrefaPrzemarzania = 0;
    FUkladWspolrzednych = 0;
    FDataProj = QDateTime::currentDateTime();
    FKonfiguracjaOptymalizacji->PrzywrocDomyslne();
    CzytajKomponentDo(AStrumien, this);
}

void TProjekt::UpdateOwners() {
    for (int i = 0; i < FStudList->Count(); ++i) {
        TStudnia* s = FStudList->Items(i);
        // Each well is put back among the well list's components, and each element among its
        // list's components. An element's made-to-order base goes among the element's own
        // components.
        FStudList->InsertComponent(s);
        UpdateOwners(s);
    }
}

void TProjekt::UpdateOwners(TStudnia* s) {
    for (TElemList* l : {s->Elementy(), s->Dodatki()})
        for (int j = 0; j < l->Count(); ++j) {
            TElement* e = l->Items(j);
            l->InsertComponent(e);
            if (TElement* k = e->KinetaNaZamowienie()) e->InsertComponent(k);
        }
}

void TProjekt::OdseparujDodatkiOdElementow() {
    for (int i = 0; i < FStudList->Count(); ++i) FStudList->Items(i)->OdseparujDodatkiOdElementow();
}

void TProjekt::SprawdzStudnie(const std::function<void(int)>& APoStudni) {
    for (int i = 0; i < FStudList->Count(); ++i) {
        WykonajSprawdzenia(FStudList->Items(i), false);
        // APoStudni gets the index of each well right after that well is checked, for example for
        // progress reporting.
        if (APoStudni) APoStudni(i);
    }
}

bool TProjekt::SprawdzNieaktualneCeny() const {
    TKatalogModelu* d = KatalogModelu();
    if (!d) return false;
    TPartiaKatalogu partia(d);
    for (int i = 0; i < FStudList->Count(); ++i) {
        const TStudnia* s = FStudList->Items(i);
        for (int j = 0; j < s->CountElementyIDodatki(); ++j) {
            const TElement* e = s->DajElementAlboDodatek(j);
            // Elements without a catalogue index are skipped. The first price that differs from
            // the catalogue ends the scan.
            if (e->Indeks().isEmpty()) continue;
            if (e->CenaJednostkowaBezUpustu() != d->DajCeneElementu(e->Indeks())) return true;
        }
    }
    return false;
}

// H of -1 counts every well of the type whose height is above -1.
int TProjekt::LiczbaStudni(TTypStudni Typ) const { return LiczbaStudniWysokich(Typ, -1); }

int TProjekt::LiczbaStudniWysokich(TTypStudni Typ, double H) const {
    int n = 0;
    for (int i = 0; i < FStudList->Count(); ++i) {
        const TStudnia* s = FStudList->Items(i);
        // Copies are summed, not wells. For example, two wells of 3 copies each give 6.
        if (s->TypStudni() == Typ && s->HStudniM() > H) n += s->LiczbaSztuk();
    }
    return n;
}

void TProjekt::ZapomnijZestawienia() {
    // Every cache is dropped, so the next calls rebuild every summary and form list.
    FPamiecZestawien = {};
    FWklady.clear();
    FPamiecFormularzy.clear();
    FStanFormularzy.clear();
    FFormularzeWazne = false;
}

void TProjekt::Dolicz(QVector<TWklad>& AWklad, int AId, qint64 ASztuk, const TElement* AElement) {
    // Contributions are merged by index id with a linear search, so each id appears once per well.
    for (TWklad& w : AWklad)
        if (w.Id == AId) {
            w.Sztuk += ASztuk;
            return;
        }
    AWklad.append({AId, ASztuk, AElement});
}

int TProjekt::IdIndeksu(const QString& AIndeks) {
    const auto it = FIdIndeksow.constFind(AIndeks);
    if (it != FIdIndeksow.constEnd()) return *it;
    // Ids are given out densely in first-seen order and never removed, so they can index FSloty
    // directly.
    const int id = static_cast<int>(FIdIndeksow.size());
    FIdIndeksow.insert(AIndeks, id);
    return id;
}

const QVector<TProjekt::TWklad>& TProjekt::WkladStandardowy(const TStudnia* s) {
    TWkladStudni& w = FWklady[s];
    // The contribution is recomputed only when the well's revision has moved on since it was
    // cached.
    if (!w.Standardowy || w.Rewizja != s->Rewizja()) {
        w.Standard.clear();
        for (int j = 0; j < s->CountElementyIDodatki(); ++j) {
            const TElement* e = s->DajElementAlboDodatek(j);
            // The count is well copies times element copies, taken in qint64. For example, 3
            // copies of a well with 4 of an element give 12.
            Dolicz(w.Standard, IdIndeksu(e->Indeks()), qint64{s->LiczbaSztuk()} * e->LSztuk(), e);
        }
        w.Rewizja = s->Rewizja();
        w.Standardowy = true;
    }
    return w.Standard;
}

const QVector<TProjekt::TWklad>& TProjekt::WkladOptymalizowany(const TStanStudni& AStan) {
    const TStudnia* s = AStan.Studnia;
    TWkladStudni& w = FWklady[s];
    const quint64 budowa = OPamiecStudni.Budowy.value(s);
    // The cache also depends on the optimisation run's build number for this well and on whether
    // the well is left out of optimisation.
    if (!w.Optymalizowany || w.ORewizja != s->Rewizja() || w.OBudowa != budowa || w.OBez != AStan.BezOptymalizacji) {
        w.Optymalizowane.clear();
        for (int j = 0; j < s->CountOElementyIODodatki(); ++j) {
            const TElement* e = s->DajOElementAlboDodatek(j);
            // Cut pieces and stock elements (tagged per copy) come in once, through the stock lists;
            // an element the run left as it was (a ladder with no piece to cut) counts as any
            // other element of the well.
            if (e->Optymalizowany() && e->NumTag() >= 0 && !AStan.BezOptymalizacji) continue;
            Dolicz(w.Optymalizowane, IdIndeksu(e->Indeks()), qint64{s->LiczbaSztuk()} * e->LSztuk(), e);
        }
        w.ORewizja = s->Rewizja();
        w.OBudowa = budowa;
        w.OBez = AStan.BezOptymalizacji;
        w.Optymalizowany = true;
    }
    return w.Optymalizowane;
}

void TProjekt::ZbudujListe(TElemList* ALista, const std::function<void(const std::function<void(const TWklad&)>&)>& AWklady) {
    ALista->Clear();
    QVector<TWklad> wpisy;
    AWklady([&](const TWklad& w) {
        // FSloty maps an id to its entry in wpisy, with -1 meaning none yet. It grows to the
        // largest id seen.
        if (w.Id >= static_cast<int>(FSloty.size())) FSloty.resize(static_cast<size_t>(w.Id) + 1, -1);
        int& k = FSloty[static_cast<size_t>(w.Id)];
        if (k < 0) {
            k = static_cast<int>(wpisy.size());
            wpisy.append(w);
        } else {
            wpisy[k].Sztuk += w.Sztuk;
        }
    });
    // The touched slots go back to -1, so the next call finds the table empty without clearing all
    // of it.
    for (const TWklad& w : wpisy) FSloty[static_cast<size_t>(w.Id)] = -1;
    // Each entry made once its count is known: a count set tells the owners of a change.
    for (const TWklad& w : wpisy) {
        auto* wpis = new TElement(this, false);
        wpis->Assign(w.Wzor);
        // Counts above the int range are capped at its maximum.
        wpis->UstawLSztukZestawienia(static_cast<int>(std::min<qint64>(w.Sztuk, std::numeric_limits<int>::max())));
        ALista->Add(wpis);
    }
}

void TProjekt::PrzeliczZestawienia() {
    // Contributions of wells no longer in the project are dropped now and then.
    if (FWklady.size() > 2 * FStudList->Count() + 64) {
        QHash<const TStudnia*, TWkladStudni> zywe;
        for (int i = 0; i < FStudList->Count(); ++i)
            if (const auto it = FWklady.constFind(FStudList->Items(i)); it != FWklady.constEnd()) zywe.insert(it.key(), *it);
        FWklady.swap(zywe);
    }
    // The wells of each type and of each optimisation group, as they are now.
    TStanyGrup standard, optymalizowane;
    for (int i = 0; i < FStudList->Count(); ++i) {
        const TStudnia* s = FStudList->Items(i);
        // A well's state is its pointer, its revision and whether it is left out of optimisation.
        // Equal state lists mean the summary built from them still holds.
        const TStanStudni stan{s, s->Rewizja(), TOptymalizacja::BezOptymalizacji(s)};
        standard[s->TypStudni()].append({s, stan.Rewizja, false});
        optymalizowane[TOptymalizacja::Grupa(s->TypStudni())].append(stan);
    }
    TPamiecZestawien& m = FPamiecZestawien;
    const bool wazna = m.Wazna;
    // Half built is not built: an interrupted call starts afresh next time.
    m.Wazna = false;
    for (int t = 0; t < LiczbaTypowStudni; ++t) {
        // A type whose wells, order and revisions match the last full build keeps its summary.
        if (wazna && m.Standard[t] == standard[t]) continue;
        ZbudujListe(FTabelaZestawien[t], [&](const std::function<void(const TWklad&)>& ADodaj) {
            for (const TStanStudni& st : standard[t])
                for (const TWklad& w : WkladStandardowy(st.Studnia)) ADodaj(w);
        });
    }
    for (int g = 0; g < LiczbaTypowStudni; ++g)
        if (!wazna || m.Optymalizowane[g] != optymalizowane[g] || m.OWersje[g] != OWersjeGrup[g])
            PrzeliczOZestawienieGrupy(g, optymalizowane[g]);
    m.Standard = std::move(standard);
    m.Optymalizowane = std::move(optymalizowane);
    m.OWersje = OWersjeGrup;
    m.Wazna = true;

    // The combined summary is remade in full from references to the standard lists' entries each
    // time.
    Zestawienie->Clear();
    for (const TElemList* l : FTabelaZestawien)
        for (int i = 0; i < l->Count(); ++i) DodajOdwolanie(Zestawienie, l->Items(i));
    Log().Add(QStringLiteral("ZESTAWIENIE"));
    if (Log().Active())
        for (int i = 0; i < Zestawienie->Count(); ++i) Log().AddElementInfo(Zestawienie->Items(i), Zestawienie->Items(i)->AsString());

    // The choice between standard and optimised always runs, even when no list was rebuilt.
    PrzeliczOZestawienie();
}

void TProjekt::PrzeliczOZestawienieGrupy(int AGrupa, const QVector<TStanStudni>& AStudnie) {
    ZbudujListe(FTabelaOZestawien[AGrupa], [&](const std::function<void(const TWklad&)>& ADodaj) {
        for (const TStanStudni& st : AStudnie)
            for (const TWklad& w : WkladOptymalizowany(st)) ADodaj(w);
        const auto magazyn = [&](const TElemList* L) {
            // Stock elements are counted by their own copies, not multiplied by any well's copies.
            for (int i = 0; i < L->Count(); ++i) ADodaj({IdIndeksu(L->Items(i)->Indeks()), L->Items(i)->LSztuk(), L->Items(i)});
        };
        // J600 and J425 take no pipe stock of their own. Only R1000NG takes the ladder stock.
        if (AGrupa != stJ600 && AGrupa != stJ425) magazyn(OListaRur[AGrupa]);
        if (AGrupa == stR1000NG) magazyn(OListaDrab);
    });
}

void TProjekt::PrzeliczOZestawienie() {
    const TKonfiguracjaOptymalizacji* k = FKonfiguracjaOptymalizacji;
    const TTrybOptymalizacji tryb = k->Tryb();
    const TTypyStudni liczone = k->LiczoneRury();
    FOZestawienie->Clear();
    for (int t = 0; t < LiczbaTypowStudni; ++t)
        StatusyOptymalizacji[t] = tryb == opWymuszona || (tryb == opManualna && liczone.Zawiera(static_cast<TTypStudni>(t)));
    StatusOptymalizacjiDrab = tryb == opWymuszona || (tryb == opManualna && k->LiczoneDraby());

    // Automatic mode takes the optimised side only when it is strictly cheaper.
    const auto bierzOptymalizowane = [tryb](bool ALiczona, double AStandard, double AOptymalizowana) {
        if (!ALiczona) return false;
        // For example, in automatic mode, standard 100 against optimised 100 keeps the standard
        // side.
        return tryb != opAutomatyczna || AOptymalizowana < AStandard;
    };
    const auto cena = [](const QList<const TElemList*>& AListy, TRelTypy ARelTypy) {
        double c = 0;
        for (const TElemList* l : AListy) c += l->Cena(ARelTypy);
        return c;
    };
    const auto bierz = [this](const QList<const TElemList*>& AListy, TRelTypy ARelTypy) {
        for (const TElemList* l : AListy) DodajOdwolania(FOZestawienie, l, ARelTypy);
    };

    for (TTypStudni p : {stR1000NG, stR1000, stR600, stR425, stJ400, stJ315}) {
        const QList<const TElemList*> standard = ListyGrupy(FTabelaZestawien, p);
        const QList<const TElemList*> optymalizowane{FTabelaOZestawien[p]};
        // For R1000NG the pipes exclude ladders and clamps, which are chosen separately below.
        // Other groups compare everything.
        const TRelTypy relacje = p == stR1000NG ? RelacjeRur() : TRelTypy::Wszystkie();
        const double cs = cena(standard, relacje);
        const double co = cena(optymalizowane, relacje);
        if (p == stR1000NG) {
            Log().Add(QStringLiteral("Zest rur :") + FormatujCene(cs));
            Log().Add(QStringLiteral("OZest rur :") + FormatujCene(co));
        }
        StatusyOptymalizacji[p] = bierzOptymalizowane(liczone.Zawiera(p), cs, co);
        bierz(StatusyOptymalizacji[p] ? optymalizowane : standard, relacje);
        if (p != stR1000NG) continue;

        const double ds = cena(standard, RelacjeDrabin());
        const double dO = cena(optymalizowane, RelacjeDrabin());
        Log().Add(QStringLiteral("Zest drab :") + FormatujCene(ds));
        Log().Add(QStringLiteral("OZest drab :") + FormatujCene(dO));
        StatusOptymalizacjiDrab = bierzOptymalizowane(k->LiczoneDraby(), ds, dO);
        bierz(StatusOptymalizacjiDrab ? optymalizowane : standard, RelacjeDrabin());
    }
    Log().Add(QStringLiteral("OZESTAWIENIE"));
    if (Log().Active())
        for (int i = 0; i < FOZestawienie->Count(); ++i) Log().AddElementInfo(FOZestawienie->Items(i), FOZestawienie->Items(i)->AsString());
}

void TProjekt::PrzeliczZestawienieFormularzy() {
    QVector<QPair<const TStudnia*, quint64>> stan;
    stan.reserve(FStudList->Count());
    for (int i = 0; i < FStudList->Count(); ++i) stan.append({FStudList->Items(i), FStudList->Items(i)->Rewizja()});
    // The comparison covers the wells, their order and their revisions. Any difference rebuilds
    // all form lists.
    if (FFormularzeWazne && stan == FStanFormularzy) return;
    FFormularzeWazne = false;
    for (TElemList* l : FTabelaZestawienFormularzy)
        if (l) l->Clear();
    for (TElemList* l : FTabelaDoklZestawienFormularzy)
        if (l) l->Clear();
    // Only the wells changed since the last call are searched for custom orders again.
    QHash<const TStudnia*, TFormularzeStudni> pamiec;
    pamiec.reserve(FStudList->Count());
    for (int i = 0; i < FStudList->Count(); ++i) {
        TStudnia* s = FStudList->Items(i);
        auto it = FPamiecFormularzy.find(s);
        TFormularzeStudni f;
        if (it != FPamiecFormularzy.end() && it->Rewizja == s->Rewizja()) {
            // An unchanged well reuses its cached form elements without scanning them again.
            f = std::move(*it);
        } else {
            f.Rewizja = s->Rewizja();
            for (int j = 0; j < s->CountElementyIDodatki(); ++j)
                if (TElement* e = s->DajElementAlboDodatek(j); e->CzyFormularz()) f.Elementy.append(e);
        }
        for (TElement* e : f.Elementy) {
            DodajOdwolanie(FTabelaZestawienFormularzy[e->TypFormularza()], e);
            const TTypDoklFormularza d = DajDokladnyFormularz(e->TypFormularza(), s->TypStudni());
            // An element also goes into the detailed list for its form and well type when that
            // pair has a slot.
            if (d != tdfBrak) DodajOdwolanie(FTabelaDoklZestawienFormularzy[d], e);
        }
        pamiec.insert(s, std::move(f));
    }
    FPamiecFormularzy.swap(pamiec);
    FStanFormularzy.swap(stan);
    FFormularzeWazne = true;
}

void TProjekt::OPoliczOptymalizacje(bool Wymuszona) {
    // Cleared first, so a skipped or failed run reads as not computed.
    FOPrzeliczono = false;
    const TKonfiguracjaOptymalizacji* k = FKonfiguracjaOptymalizacji;
    const bool dozwolona = FOprzeliczaj && k->Tryb() != opWylaczona && k->Wyzwalanie() != owReczne;
    // A forced call always runs. Otherwise the run needs FOprzeliczaj, a mode other than off and a
    // trigger other than manual.
    if (!Wymuszona && !dozwolona) return;
    Log().Add(QStringLiteral("OZMIENIONO"));
    TOptymalizacja(*this, k->WybranyAlgorytm()).Policz();
    FOPrzeliczono = true;
}

void TProjekt::OZapomnij() {
    OZapomnijPakowania();
    // OZapomnij also forgets the per-well builds, which makes every cached optimised contribution
    // stale.
    OPamiecStudni = {};
}

void TProjekt::OZapomnijPakowania() {
    OPamiecRur = {};
    OPamiecDrab = {};
}

TTablicaWartosciOptymalizacji TProjekt::DajTabliceWartosciOptymalizacji() const {
    TTablicaWartosciOptymalizacji w{};
    const TKonfiguracjaOptymalizacji* k = FKonfiguracjaOptymalizacji;
    const TTrybOptymalizacji tryb = k->Tryb();
    // With optimisation off the whole table stays zero.
    if (tryb == opWylaczona) return w;
    const bool automatyczna = tryb == opAutomatyczna;
    const bool wymuszona = tryb == opWymuszona;
    const TRelTypy rury{rtRura, rtRuraKiel, rtUszczelka, rtZlaczka, rtZlaczkaUszcz};

    struct TKolumna {
        TTypStudni Grupa;
        TRelTypy Relacje;
        bool Wybrana;
    };
    // The six columns are R1000NG ladders, R1000NG pipes, R600, R425, J400 and J315. Outside
    // automatic mode a column not chosen stays zero.
    const TKolumna kolumny[] = {
        {stR1000NG, RelacjeDrabin(), wymuszona || k->ManualnaDrabinki()},
        {stR1000NG, rury, wymuszona || k->ManualnaRury().Zawiera(stR1000NG)},
        {stR600, rury, wymuszona || k->ManualnaRury().Zawiera(stR600)},
        {stR425, rury, wymuszona || k->ManualnaRury().Zawiera(stR425)},
        {stJ400, rury, wymuszona || k->ManualnaRury().Zawiera(stJ400)},
        {stJ315, rury, wymuszona || k->ManualnaRury().Zawiera(stJ315)},
    };
    for (int c = 0; c < 6; ++c) {
        const TKolumna& kol = kolumny[c];
        if (!automatyczna && !kol.Wybrana) continue;
        // The standard side counts J600 with R600 and J425 with R425.
        const QList<const TElemList*> standard = ListyGrupy(FTabelaZestawien, kol.Grupa);
        double sBez = 0, sZ = 0;
        for (const TElemList* l : standard) {
            sBez += l->CenaBezUpustu(kol.Relacje);
            sZ += l->Cena(kol.Relacje);
        }
        const TElemList* o = FTabelaOZestawien[kol.Grupa];
        double oBez = o->CenaBezUpustu(kol.Relacje);
        double oZ = o->Cena(kol.Relacje);
        // In automatic mode the optimised side never exceeds the standard side. For example,
        // standard 1000 against optimised 1100 shows 1000, so the saving is 0.
        if (automatyczna) {
            oBez = std::min(sBez, oBez);
            oZ = std::min(sZ, oZ);
        }
        // Rows 0 to 2 are the undiscounted standard, optimised and saving. Rows 3 to 5 are the
        // same with discounts.
        w[0][c] = sBez;
        w[1][c] = oBez;
        w[2][c] = sBez - oBez;
        w[3][c] = sZ;
        w[4][c] = oZ;
        w[5][c] = sZ - oZ;
    }
    // Column 6 of each row is the sum of the six group columns.
    for (auto& wiersz : w)
        for (int c = 0; c < 6; ++c) wiersz[6] += wiersz[c];
    return w;
}

void TProjekt::WriteProperties(TWriter& W) const {
    TKamzarComponent::WriteProperties(W);
    W.WriteStringProp("SMiejscowosc", FMiejscowosc);
    W.WriteStringProp("SDataProj", FDataProj.toString(Qt::ISODateWithMs));
    W.WriteStringProp("SOpisProjektu", FOpisProjektu);
    W.WriteStringProp("SDaneInwestora", FDaneInwestora);
    W.WriteStringProp("SDaneProjektanta", FDaneProjektanta);
    W.WriteStringProp("SUwagi", FUwagi);
    // The coordinate system is written only when nonzero, and the groundwater level only when set.
    // On reading, a missing one keeps whatever the project held.
    if (FUkladWspolrzednych) W.WriteIntegerProp("SUkladWspolrzednych", FUkladWspolrzednych);
    W.WriteIntegerProp("STypyLiczonychCen", static_cast<qint64>(FTypyLiczonychCen.Bity()));
    W.WriteIntegerProp("SOpcjeDruku", static_cast<qint64>(FOpcjeDruku.Bity()));
    W.WriteBoolProp("SUpustyDzialaja", FUpustyDzialaja);
    if (FRzWodyGruntowejM) W.WriteDefined("SRzWodyGruntowej", [this](TWriter& P) { P.WriteFloat(*FRzWodyGruntowejM); });
    W.WriteIntegerProp("SStrefaPrzemarzania", FStrefaPrzemarzania);
    W.WriteDefined("SWersja", [](TWriter& P) {
        const QString wersja = UstawieniaStale() ? UstawieniaStale()->DajWersjeProgramuStr() : QString();
        // Only up to the first three dot-separated parts of the program version are written.
        P.WriteString(wersja.split(QLatin1Char('.')).mid(0, 3).join(QLatin1Char('.')));
    });
    // An own-data stream names the well list instead of holding the wells, so reading it leaves
    // the wells in place.
    if (FBezStudni)
        W.WriteDefined("SStudListWlasna", [this](TWriter& P) {
            P.WriteString(FStudList->Name());
            P.WriteString(FStudList->OstatnioDodanaNazwaStudzienki());
        });
    else
        W.WriteDefined("SStudList", [this](TWriter& P) { P.WriteComponent(FStudList); });
    W.WriteDefined("SUpusty", [this](TWriter& P) { FUpusty->ZapiszDoStrumienia(P); });
    W.WriteDefined("SKonfiguracjaOptymalizacji", [this](TWriter& P) { P.WriteComponent(FKonfiguracjaOptymalizacji); });
}

bool TProjekt::ReadProperty(const QString& APropName, TReader& R) {
    if (APropName == QLatin1String("SMiejscowosc"))
        FMiejscowosc = R.ReadString();
    else if (APropName == QLatin1String("SDataProj"))
        FDataProj = QDateTime::fromString(R.ReadString(), Qt::ISODateWithMs);
    else if (APropName == QLatin1String("SOpisProjektu"))
        FOpisProjektu = R.ReadString();
    else if (APropName == QLatin1String("SDaneInwestora"))
        FDaneInwestora = R.ReadString();
    else if (APropName == QLatin1String("SDaneProjektanta"))
        FDaneProjektanta = R.ReadString();
    else if (APropName == QLatin1String("SUwagi"))
        FUwagi = R.ReadString();
    else if (APropName == QLatin1String("SUkladWspolrzednych"))
        FUkladWspolrzednych = static_cast<int>(R.ReadInteger());
    else if (APropName == QLatin1String("STypyLiczonychCen"))
        FTypyLiczonychCen = TTypyElementow::ZBitow(static_cast<std::uint64_t>(R.ReadInteger()));
    else if (APropName == QLatin1String("SOpcjeDruku"))
        FOpcjeDruku = TTypOpcjeDruku::ZBitow(static_cast<std::uint64_t>(R.ReadInteger()));
    else if (APropName == QLatin1String("SUpustyDzialaja"))
        FUpustyDzialaja = R.ReadBool();
    else if (APropName == QLatin1String("SRzWodyGruntowej"))
        R.ReadDefined([this](TReader& P) { FRzWodyGruntowejM = P.ReadFloat(); });
    else if (APropName == QLatin1String("SStrefaPrzemarzania"))
        FStrefaPrzemarzania = static_cast<int>(R.ReadInteger());
    else if (APropName == QLatin1String("SWersja"))
        R.ReadDefined([](TReader& P) { P.ReadString(); });
    else if (APropName == QLatin1String("SStudList"))
        R.ReadDefined([this](TReader& P) {
            // The stream holds the whole list: wells already here would be duplicated.
            FStudList->Clear();
            P.ReadComponent(FStudList, this);
        });
    else if (APropName == QLatin1String("SStudListWlasna"))
        R.ReadDefined([this](TReader& P) {
            // Only the name and the last added well name are restored; the wells stay as they are.
            FStudList->SetName(P.ReadString());
            FStudList->UstawOstatnioDodanaNazwaStudzienki(P.ReadString());
        });
    else if (APropName == QLatin1String("SUpusty"))
        R.ReadDefined([this](TReader& P) { FUpusty->CzytajZeStrumienia(P); });
    else if (APropName == QLatin1String("SKonfiguracjaOptymalizacji"))
        R.ReadDefined([this](TReader& P) { P.ReadComponent(FKonfiguracjaOptymalizacji, this); });
    else
        return TKamzarComponent::ReadProperty(APropName, R);
    // Every name handled above reports true; the rest are passed to the base.
    return true;
}
