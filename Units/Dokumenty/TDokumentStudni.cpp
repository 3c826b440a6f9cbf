/*
 * Keeps an editable copy of one well apart from the project document, with its own THistoria undo
 * history. Every edit command runs through Operacja: it serializes the copy, runs the steps,
 * reruns the checks, records a history state and emits Zmieniono with flags naming what changed.
 * The rollback callback given to TOperacjaDokumentu rebuilds the copy from that snapshot. Wczytaj
 * installs a fresh copy with a new history, while Przyjmij installs a copy from undo, redo or a
 * snapshot. Saving goes through the project document, and FNawIndeks with FRodzajEdycji track
 * which project well the copy belongs to.
 */
#include "Dokumenty/TDokumentStudni.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TElemList.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TProjekt.h"
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Dokumenty/TOperacjaDokumentu.h"
#include "Historia/TWstrzymanieHistorii.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <cmath>

namespace {
// Upper bound of the clamp in UstawLiczbeSztuk; the lower bound there is 1.
constexpr int MaksIloscSztuk = 20;

// Prefixes the class name so these log lines can be told apart from other documents' lines.
void Loguj(const char* ANazwa) { Log().Add(QStringLiteral("TDokumentStudni: ") + QLatin1String(ANazwa)); }

// Picks the change flag for WstawElement: an accessory reports Dodatki, any other element reports
// Elementy.
constexpr TZmianyStudni ZmianyListy(bool ADodatek) { return ADodatek ? TZmianaStudni::Dodatki : TZmianaStudni::Elementy; }
}  // namespace

// Delegates to Wczytaj, so a constructed document always holds a copy and a history.
TDokumentStudni::TDokumentStudni(TDokumentProjektu* AProjekt, int AIndeks, const QString& ANazwa, QObject* AParent)
    : QObject(AParent), FProjekt(AProjekt) {
    Wczytaj(AIndeks, ANazwa);
}

TDokumentStudni::~TDokumentStudni() = default;

void TDokumentStudni::Wczytaj(int AIndeks, const QString& ANazwa) {
    // The copy is built fully in a local owner and only then moved into FStudnia, so FStudnia is
    // never half-built.
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->UstawKontekstProjektu(KontekstProjektu());
    // A missing project document or a missing well at AIndeks (for example -1) makes this a new
    // well: mode reNowa, index -1.
    const TStudnia* wzor = FProjekt ? FProjekt->Studnia(AIndeks) : nullptr;
    if (wzor) {
        s->Assign(wzor);
        FRodzajEdycji = reEdycja;
        FNawIndeks = AIndeks;
    } else {
        if (!ANazwa.isEmpty()) s->SetNazwa(ANazwa);
        WykonajSprawdzenia(s.get(), false);
        FRodzajEdycji = reNowa;
        FNawIndeks = -1;
    }
    // Zapisano comes after the drawings, so loading itself never counts as an unsaved change.
    s->RobRysunki();
    s->Zapisano();
    // A new history replaces the old one, so after Przejdz undo cannot bring back states of the
    // previous well.
    FHistoria = std::make_unique<THistoria>();
    FStudnia = std::move(s);
    // Activated only after FStudnia holds the installed copy.
    FHistoria->Aktywuj(FStudnia.get());
}

std::function<const TProjektModelu*()> TDokumentStudni::KontekstProjektu() const {
    // The project object may be replaced under the editor (a worker's result): asked each time.
    return [p = FProjekt]() -> const TProjektModelu* { return p ? p->Projekt() : nullptr; };
}

// Refreshes the catalogue elements (skipped without a catalogue), owners, checks and drawings
// before installing; it leaves the history and the changed flag to its callers.
void TDokumentStudni::Przyjmij(TOwned<TStudnia> AStudnia) {
    AStudnia->UstawKontekstProjektu(KontekstProjektu());
    if (TKatalogModelu* k = KatalogModelu()) k->CzytajElementyStudni(AStudnia.get(), false);
    AStudnia->UpdateOwners();
    WykonajSprawdzenia(AStudnia.get(), false);
    AStudnia->RobRysunki();
    FStudnia = std::move(AStudnia);
}

// Undo needs both an active history and at least one recorded state.
bool TDokumentStudni::MoznaCofnac() const { return FHistoria->Aktywna() && !FHistoria->Pusta(); }

bool TDokumentStudni::CzyZmieniono() const { return FStudnia->CzyZmieniono(); }

void TDokumentStudni::Operacja(const char* ANazwa, TZmianyStudni AZmiany, const std::function<bool()>& AKroki) {
    // The snapshot is taken before any step runs; the rollback lambda below deserializes exactly
    // this.
    const QByteArray przed = ZapiszKomponent(FStudnia.get());
    // Remembered both so a rollback restores the saved flag and so the first change after a save
    // can add the Zapisano flag.
    const bool zmienionaPrzed = CzyZmieniono();
    const TOperacjaDokumentu operacja{"TDokumentStudni", *FHistoria,
                                      [&] {
                                          TOwned<TComponent> c(CzytajKomponent(przed, nullptr));
                                          // A snapshot that does not read back as a TStudnia
                                          // leaves the current copy in place.
                                          if (auto* s = dynamic_cast<TStudnia*>(c.get())) {
                                              c.release();
                                              Przyjmij(TOwned<TStudnia>(s));
                                              FStudnia->UstawCzyZmieniono(zmienionaPrzed);
                                          }
                                      },
                                      [&] { Q_EMIT Zmieniono(TZmianaStudni::Studnia); }};
    // Steps returning false mean nothing changed: no changed mark, no checks, no history state and
    // no signal.
    const bool zmiana = operacja.Wykonaj(ANazwa, [&] {
        if (!AKroki()) return false;
        FStudnia->Zmieniono();
        WykonajSprawdzenia(FStudnia.get(), false);
        return true;
    });
    if (!zmiana) return;
    // A history state is recorded only after the steps succeeded and the checks were rerun on the
    // new contents.
    FHistoria->DodajStan(FStudnia.get());
    // Example: after a save the first deletion signals Elementy|Zapisano so the window refreshes
    // its saved indicator; the next deletion signals only Elementy.
    if (!zmienionaPrzed) AZmiany |= TZmianaStudni::Zapisano;
    Q_EMIT Zmieniono(AZmiany);
}

void TDokumentStudni::DodajElement(TOwned<TElement> AElement) { WstawElement(std::move(AElement), -1); }

// Position rules: an accessory ignores APozycja; a negative position lets AddInteligetnie choose;
// a position at or past the end appends. Example: with 3 elements, 5 appends and 1 inserts before
// the current second element.
void TDokumentStudni::WstawElement(TOwned<TElement> AElement, int APozycja) {
    if (!AElement) return;
    const bool dodatek = AElement->TypElementu() == elDodatek;
    Operacja("DodajElement", ZmianyListy(dodatek), [&] {
        // Released only inside the steps, so the element is still owned by AElement if the steps
        // never run.
        TElement* e = AElement.release();
        TElemList* stos = FStudnia->Elementy();
        if (dodatek) {
            FStudnia->Dodatki()->Add(e);
        } else if (APozycja < 0 || APozycja >= stos->Count()) {
            if (APozycja < 0)
                stos->AddInteligetnie(e);
            else
                stos->Add(e);
        } else {
            stos->InsertComponent(e);
            stos->Insert(APozycja, e);
        }
        return true;
    });
}

bool TDokumentStudni::ZastapKinete(TOwned<TElement> AKineta) {
    if (!AKineta) return false;
    TElemList* stos = FStudnia->Elementy();
    int stara = -1;
    // Scans from the end and stops at the first hit, so the channel base with the highest index is
    // the one replaced.
    for (int i = stos->Count() - 1; i >= 0 && stara < 0; --i)
        if (stos->Items(i)->TypElementu() == elKineta) stara = i;
    if (stara < 0) return false;
    Operacja("ZastapKinete", TZmianaStudni::Elementy, [&] {
        const TTypStudni t = FStudnia->TypStudni();
        const TRelTyp dawna = stos->Items(stara)->RelTyp(), nowa = AKineta->RelTyp();
        // Upwards from the old base: what could sit on it directly but can never stand on the
        // new one goes; the first part the new base can carry (directly or in a chain) stays.
        int poz = stara;
        // Walks towards index 0 from the old base. A part goes only if it sits directly on the old
        // base (distance 0) and cannot be reached from the new base in any chain; the first part
        // failing that test stops the walk. After each freed part, poz still points at the old
        // base.
        while (poz > 0) {
            const TElement* nad = stos->Items(poz - 1);
            const bool naDawnej = TRelacje::Odleglosc(t, 0, true, dawna, nad->RelTyp()) == 0;
            const bool naNowej = TRelacje::Odleglosc(t, 0, true, nowa, nad->RelTyp()) < TRelacje::Nieosiagalny;
            if (!naDawnej || naNowej) break;
            stos->Items(poz - 1)->Free();
            --poz;
        }
        // The old base goes last, and the new one takes its index, so the surviving parts above
        // keep their order.
        stos->Items(poz)->Free();
        TElement* e = AKineta.release();
        stos->InsertComponent(e);
        stos->Insert(poz, e);
        return true;
    });
    return true;
}

// Out-of-range indices and elements that are not custom-order forms return false without touching
// the history.
bool TDokumentStudni::EdytujFormularz(int AIndeks, const std::function<bool(TElement&)>& AEdycja) {
    if (AIndeks < 0 || AIndeks >= FStudnia->Elementy()->Count()) return false;
    TElement* e = FStudnia->Elementy()->Items(AIndeks);
    if (!e->CzyFormularz()) return false;
    bool ok = false;
    Operacja("EdytujFormularz", TZmianaStudni::Elementy, [&] {
        // The editor's answer is also the step result, so a cancelled edit records nothing.
        ok = AEdycja(*e);
        return ok;
    });
    return ok;
}

void TDokumentStudni::Przebuduj() {
    Loguj("PrzebudujStudnie");
    // Generated apart first, as the project's quick-add does: a refusal must not touch the copy.
    TParametryStudni p;
    // These parameters feed only the predefined generator; the network branch reads the well
    // itself.
    p.Typ = FStudnia->TypStudni();
    p.Klasa = FStudnia->KlasaZwienczenia();
    p.RzTerenuM = FStudnia->RzTerenuM();
    p.RzDnaM = FStudnia->RzDnaM();
    TOwned<TStudnia> nowa;
    try {
        // A network well is built from its pipes, so that its base, stubs and connectors stay.
        if (FStudnia->WezelSieci()) {
            TWynikBudowy b = TBudowaZSieci().Zbuduj(*FStudnia, *FStudnia->WezelSieci(), TRegulyPolaczen::Domyslne());
            nowa = std::move(b.Studnia);
        } else {
            nowa = TDokumentProjektu::GenerujStudniePredef(p);
        }
    } catch (const EStudzienkaZaNiska& e) {
        throw EOdmowaDokumentu(e.Message());
    } catch (const EZlaDefinicjaPredef& e) {
        throw EOdmowaDokumentu(e.Message());
    } catch (const EOdmowaDokumentu&) {
        throw;
    } catch (const Exception& e) {
        throw EOdmowaDokumentu(e.Message());
    }
    // The copy is touched only after generation succeeded, and the network node is taken over from
    // the generated well too.
    Operacja("PrzebudujStudnie", TZmianyStudni(TZmianaStudni::Elementy) | TZmianaStudni::Dodatki, [&] {
        FStudnia->ClearElementyIDodatki();
        FStudnia->Elementy()->Assign(nowa->Elementy());
        FStudnia->Dodatki()->Assign(nowa->Dodatki());
        FStudnia->UstawWezelSieci(nowa->WezelSieci());
        return true;
    });
}

void TDokumentStudni::KasujElement(int AIndeks) {
    // An invalid index is ignored silently, with no history state and no signal.
    if (AIndeks < 0 || AIndeks >= FStudnia->Elementy()->Count()) return;
    TElement* e = FStudnia->Elementy()->Items(AIndeks);
    Operacja("KasujElement", TZmianaStudni::Elementy, [&] {
        e->Free();
        return true;
    });
}

void TDokumentStudni::KasujDodatek(int AIndeks) {
    if (AIndeks < 0 || AIndeks >= FStudnia->Dodatki()->Count()) return;
    TElement* e = FStudnia->Dodatki()->Items(AIndeks);
    Operacja("KasujDodatek", TZmianaStudni::Dodatki, [&] {
        e->Free();
        return true;
    });
}

void TDokumentStudni::KasujWszystkieElementy() {
    // An empty list returns early, so no empty undo step is recorded.
    if (FStudnia->Elementy()->Count() == 0) return;
    Operacja("KasujWszystkieElementy", TZmianaStudni::Elementy, [&] {
        FStudnia->Elementy()->Clear();
        return true;
    });
}

void TDokumentStudni::KasujWszystkieDodatki() {
    if (FStudnia->Dodatki()->Count() == 0) return;
    Operacja("KasujWszystkieDodatki", TZmianaStudni::Dodatki, [&] {
        FStudnia->Dodatki()->Clear();
        return true;
    });
}

void TDokumentStudni::KasujWszystko() {
    if (FStudnia->CountElementyIDodatki() == 0) return;
    Operacja("KasujWszystko", TZmianyStudni(TZmianaStudni::Elementy) | TZmianaStudni::Dodatki, [&] {
        FStudnia->ClearElementyIDodatki();
        return true;
    });
}

bool TDokumentStudni::PrzesunElement(int AZ, int ANa) {
    const int n = FStudnia->Elementy()->Count();
    // Equal, negative or out-of-range positions return false. Example: PrzesunWGore(0) asks for
    // position -1 and returns false.
    if (AZ < 0 || AZ >= n || ANa < 0 || ANa >= n || AZ == ANa) return false;
    Operacja("PrzesunElement", TZmianaStudni::Elementy, [&] {
        FStudnia->Elementy()->Move(AZ, ANa);
        return true;
    });
    return true;
}

bool TDokumentStudni::PrzesunDodatek(int AZ, int ANa) {
    const int n = FStudnia->Dodatki()->Count();
    if (AZ < 0 || AZ >= n || ANa < 0 || ANa >= n || AZ == ANa) return false;
    Operacja("PrzesunDodatek", TZmianaStudni::Dodatki, [&] {
        FStudnia->Dodatki()->Move(AZ, ANa);
        return true;
    });
    return true;
}

bool TDokumentStudni::SortujElementy() {
    TElemList* l = FStudnia->Elementy();
    if (l->Count() < 2) return false;
    const auto kolejnosc = [l] {
        QList<const TElement*> k;
        for (int i = 0; i < l->Count(); ++i) k << l->Items(i);
        return k;
    };
    // Element pointers are compared before and after sorting; an unchanged order makes the step
    // return false, so nothing is recorded.
    const QList<const TElement*> przed = kolejnosc();
    bool zmiana = false;
    Operacja("SortujElementy", TZmianaStudni::Elementy, [&] {
        l->SortujInteligetnie();
        zmiana = kolejnosc() != przed;
        return zmiana;
    });
    return zmiana;
}

// True only when the type really changes and the stack holds at least one element.
bool TDokumentStudni::TypUsunieElementy(TTypStudni ATyp) const { return ATyp != FStudnia->TypStudni() && FStudnia->Elementy()->Count() > 0; }

bool TDokumentStudni::KlasaUsunieElementy(TKlasaZwienczenia AKlasa) const {
    // Only closure elements count, because a class change removes only those.
    return AKlasa != FStudnia->KlasaZwienczenia() && FStudnia->Elementy()->Count(TTypyElementow{elZwienczenie}) > 0;
}

void TDokumentStudni::ZmienTyp(TTypStudni ATyp) {
    if (ATyp == FStudnia->TypStudni()) return;
    // Evaluated before the step, since after UstawTypStudni the type already equals ATyp and the
    // test would always be false.
    const bool usun = TypUsunieElementy(ATyp);
    Operacja("ZmianaTypu", TZmianyStudni(TZmianaStudni::Parametry) | TZmianaStudni::Elementy | TZmianaStudni::Dodatki | TZmianaStudni::Rysunki,
             [&] {
                 FStudnia->UstawTypStudni(ATyp);
                 if (usun) FStudnia->ClearElementyIDodatki();
                 FStudnia->RobRysunki();
                 return true;
             });
}

void TDokumentStudni::ZmienKlase(TKlasaZwienczenia AKlasa) {
    if (AKlasa == FStudnia->KlasaZwienczenia()) return;
    const bool usun = KlasaUsunieElementy(AKlasa);
    Operacja("ZmianaKlasy", TZmianyStudni(TZmianaStudni::Parametry) | TZmianaStudni::Elementy | TZmianaStudni::Rysunki, [&] {
        FStudnia->UstawKlasaZwienczenia(AKlasa);
        if (usun) FStudnia->Elementy()->Clear(TTypyElementow{elZwienczenie});
        FStudnia->RobRysunki();
        return true;
    });
}

QString TDokumentStudni::UstawPoziom(const char* ANazwa, const std::function<void()>& AUstaw, double APrzed, double APo) {
    // Cleared first, so the status text reflects only this command, including an ignored one.
    FZmianaSieci.clear();
    // A non-finite or unchanged value returns an empty text without an undo step.
    if (!std::isfinite(APo) || APo == APrzed) return {};
    QString uwagi;
    Operacja(ANazwa, TZmianaStudni::Parametry, [&] {
        AUstaw();
        FZmianaSieci = FStudnia->DopasujWylotSieci();
        // The levels-only check runs inside the step; Operacja afterwards reruns the full checks,
        // so the copy's messages end up from the full check while uwagi keeps the levels-only
        // hints.
        if (!WykonajSprawdzenia(FStudnia.get(), true)) uwagi = FStudnia->Komunikaty()->AsStringHint();
        return true;
    });
    return uwagi;
}

QString TDokumentStudni::UstawRzTerenu(double AM) {
    // Example: UstawRzTerenu(NaN) returns an empty text and records nothing.
    return UstawPoziom("UstawRzTerenu", [&] { FStudnia->SetRzTerenuM(AM); }, FStudnia->RzTerenuM(), AM);
}

QString TDokumentStudni::UstawRzDna(double AM) {
    return UstawPoziom("UstawRzDna", [&] { FStudnia->SetRzDnaM(AM); }, FStudnia->RzDnaM(), AM);
}

QString TDokumentStudni::UstawWysokosc(double AM) {
    return UstawPoziom("UstawWysokosc", [&] { FStudnia->SetHStudniM(AM); }, FStudnia->HStudniM(), AM);
}

void TDokumentStudni::UstawLiczbeSztuk(int AIlosc) {
    // Example: 0 becomes 1 and 35 becomes 20; a value equal to the current count records nothing.
    const int n = std::clamp(AIlosc, 1, MaksIloscSztuk);
    if (n == FStudnia->LiczbaSztuk()) return;
    Operacja("UstawLiczbeSztuk", TZmianaStudni::Parametry, [&] {
        FStudnia->SetLiczbaSztuk(n);
        return true;
    });
}

void TDokumentStudni::UstawNazwe(const QString& ANazwa) {
    if (ANazwa == FStudnia->Nazwa()) return;
    Operacja("UstawNazwe", TZmianaStudni::Parametry, [&] {
        FStudnia->SetNazwa(ANazwa);
        return true;
    });
}

void TDokumentStudni::UstawRzWody(std::optional<double> ARzednaM) {
    // A non-finite level is treated as none, so the copy falls back to the project's table.
    if (ARzednaM && !std::isfinite(*ARzednaM)) ARzednaM.reset();
    if (ARzednaM == FStudnia->RzWodyM()) return;
    Operacja("UstawRzWody", TZmianaStudni::Parametry, [&] {
        FStudnia->UstawRzWodyM(ARzednaM);
        return true;
    });
}

std::optional<double> TDokumentStudni::RzWodyProjektu() const {
    if (!FProjekt || !FProjekt->Projekt()) return std::nullopt;
    return FProjekt->Projekt()->RzWodyGruntowejM();
}

std::optional<TWyporStudni> TDokumentStudni::Wypor(const TRegulyWyporu& AReguly) const {
    const std::optional<double> projektu = RzWodyProjektu();
    // The copy's own level, or the lack of a project level, lets the uplift be computed on the
    // copy itself.
    if (FStudnia->RzWodyM() || !projektu) return TWyporStudni::Oblicz(*FStudnia, AReguly);
    // Otherwise a temporary copy carries the project's level, so FStudnia is never changed by a
    // query.
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->Assign(FStudnia.get());
    s->UstawRzWodyM(projektu);
    return TWyporStudni::Oblicz(*s, AReguly);
}

bool TDokumentStudni::MoznaPonowic() const { return FHistoria->Aktywna() && FHistoria->MoznaPonowic(); }

bool TDokumentStudni::Cofnij() {
    Loguj("Cofnij");
    // False when the history yields no well state.
    return Przywroc(FHistoria->Cofnij());
}

bool TDokumentStudni::Ponow() {
    Loguj("Ponow");
    return Przywroc(FHistoria->Ponow());
}

bool TDokumentStudni::Przywroc(TOwned<TComponent> AStan) {
    auto* s = dynamic_cast<TStudnia*>(AStan.get());
    if (!s) return false;
    AStan.release();
    Przyjmij(TOwned<TStudnia>(s));
    // Always marked changed, even when undo returns to the state last saved.
    FStudnia->UstawCzyZmieniono(true);
    Q_EMIT Zmieniono(TZmianaStudni::Studnia);
    return true;
}

void TDokumentStudni::ZapiszDoProjektu() {
    if (!FProjekt) return;
    Loguj("ZapiszStudnie");
    // A well the project no longer holds (deleted meanwhile) is saved as a new one.
    if (FRodzajEdycji == reEdycja && FProjekt->Studnia(FNawIndeks)) {
        FProjekt->ZapiszStudnie(FNawIndeks, *FStudnia);
    } else {
        FNawIndeks = FProjekt->DodajStudnie(*FStudnia);
        FRodzajEdycji = reEdycja;
    }
    // The copy counts as saved only after the project took it.
    FStudnia->Zapisano();
    Q_EMIT Zmieniono(TZmianaStudni::Zapisano);
}

void TDokumentStudni::DodajDoProjektu() {
    if (!FProjekt) return;
    Loguj("DodajDoProjektu");
    // Always appends, even in edit mode, and from then on edits the appended well; Zapisano is not
    // called, so the copy stays changed.
    FNawIndeks = FProjekt->DodajStudnie(*FStudnia);
    FRodzajEdycji = reEdycja;
    Q_EMIT Zmieniono(TZmianaStudni::Zapisano);
}

QString TDokumentStudni::PowodOdmowyWzorca() const {
    // The full checks run first so the messages are current. The reasons are tested in order: any
    // error signal, then wrong relations, then a custom-order element.
    WykonajSprawdzenia(FStudnia.get(), false);
    const TKomunikaty& k = *FStudnia->Komunikaty();
    if (k.DajSygnal() != tkOK)
        return QStringLiteral("Studzienka musi być prawidłowa (bez komunikatów o błędach) żeby można było ją zapisać jako predefiniowaną");
    if (k.JestSygnal(TTypyKomunikatow{tkZleRelacje}))
        return QStringLiteral("Studzienka musi mieć poprawną kolejność elementów, żeby można ją było zapisać jako predefiniowaną");
    if (k.JestSygnal(TTypyKomunikatow{tkFormularz}))
        return QStringLiteral("Nie można zapisać studzienki predefiniowanej kiedy zawiera element formularza");
    return {};
}

void TDokumentStudni::ZapiszJakoWzorzec() {
    Loguj("ZapiszJakoWzorzec");
    const QString powod = PowodOdmowyWzorca();
    // Refusal reasons are tested before the catalogue's presence, so an invalid well reports its
    // own problem first.
    if (!powod.isEmpty()) throw EOdmowaDokumentu(powod);
    if (!KatalogModelu()) throw EOdmowaDokumentu(QStringLiteral("Brak bazy danych: nie można zapisać studzienki predefiniowanej"));
    try {
        FStudnia->ZapiszStudniePredefiniowana();
    } catch (const EZlaDefinicjaPredefZapis& e) {
        throw EOdmowaDokumentu(e.Message());
    }
}

void TDokumentStudni::Przejdz(int AIndeks) {
    // Invalid indices or a missing project do nothing; otherwise the copy and its history are
    // replaced without asking.
    if (!FProjekt || !FProjekt->Studnia(AIndeks)) return;
    Loguj("Przejdz");
    Wczytaj(AIndeks, {});
    Q_EMIT Zmieniono(TZmianaStudni::Studnia);
}

void TDokumentStudni::OdrzucZmiany() {
    // Only the saved flag is reset; the contents and the undo history stay as they are.
    if (!CzyZmieniono()) return;
    FStudnia->Zapisano();
    Q_EMIT Zmieniono(TZmianaStudni::Zapisano);
}
