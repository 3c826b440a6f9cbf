/*
 * Implements a well: creation with the user's defaults, levels kept consistent through
 * TRzedneStudni, the element and accessory lists with their optimised counterparts, prices,
 * statistics, streaming and the network outlet sync. Setters end either in Zmieniono, the change
 * mark, or in Dotknij, a new revision only. Rewizja joins that revision with the streamed lists'
 * revisions, re-reading them only when their counts of read changes moved, and GetHRur keeps the
 * shaft length against it. Elements reach the project's prices through their owners, which
 * UpdateOwners and OdseparujDodatkiOdElementow keep in place.
 */
#include "Encje/TStudnia.h"

#include "Encje/LimityProjektu.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TProjektModelu.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TStudnia/Rzedne.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
TRejestracjaKlasy<TStudnia> rejestracja("TStudnia");

constexpr int DlugoscDrabinyPonadTrzon = 386;

// Incremented once per constructed well, so the first well gets 1 and ids stay distinct across
// threads.
std::atomic<quint64> gIdentyfikatory{0};
}  // namespace

void TStudnia::CzytajRewizjeList() const {
    // Kept while no list or element read for it changed: readers ask every well several times per
    // command, and a command changes few of them. The counts are taken before the reads.
    const std::array<quint64, 2> przy = StanCzytanych();
    FRewizjaList = std::max(FElementy->Rewizja(), FDodatki->Rewizja());
    // Recording these counts makes Rewizja skip this step until a list or element read here
    // changes again.
    FListyPrzy = przy;
}

bool TStudnia::CzyZmieniono() const {
    // List marks count only for a well that is streamed (FZapisywalny); the optimised lists never
    // count.
    return FZmieniono || (FZapisywalny && (FElementy->CzyZmieniono() || FDodatki->CzyZmieniono()));
}

void TStudnia::Zapisano() {
    FZmieniono = false;
    FElementy->Zapisano();
    FDodatki->Zapisano();
}

TStudnia::TStudnia(TComponent* AOwner, bool AZapisywalny) : TKamzarComponent(AOwner, AZapisywalny, "TStudnia"), FId(++gIdentyfikatory) {
    // Dotknij runs before any list exists, giving the new well its first revision.
    Dotknij();
    FElementy = new TElemList(this, true);
    FDodatki = new TElemList(this, true);
    FOElementy = new TElemList(this, false);
    FODodatki = new TElemList(this, false);
    SetLiczbaSztuk(1);
    Rysunki = new TRysunekList(this);
    const TDomyslneModelu d = DomyslneModelu();
    // The bottom is set first, then the ground; each setter copies both levels back, since either
    // one may move the other.
    SetRzDnaM(d.DefStudRzDna);
    SetRzTerenuM(d.DefStudRzTerenu);
    // A damaged settings file must not stop wells from being created: a bad code keeps the
    // built-in value and the other default still applies.
    const auto zastosuj = [](auto AUstaw) {
        try {
            AUstaw();
        } catch (const Exception& E) {
            Log().AddError(QStringLiteral("Domyślne ustawienia studni: ") + E.Message());
        }
    };
    zastosuj([&] { UstawTypStudniStr(d.DefStudTypStud); });
    zastosuj([&] { UstawKlasaZwienczeniaStr(d.DefStudKlasaZwie); });
}

TStudnia::~TStudnia() {
    Rysunki->Free();
    FElementy->Free();
    FDodatki->Free();
    FOElementy->Free();
    FODodatki->Free();
}

void TStudnia::SetNazwa(const QString& Value) { NadajNazwe(Value); }

void TStudnia::SetLiczbaSztuk(int v) {
    // Out-of-range counts are cut, not rejected: -3 becomes 0, and anything above MaksSztuk
    // becomes MaksSztuk.
    FLiczbaSztuk = std::clamp(v, 0, LimityProjektu::MaksSztuk);
    Zmieniono();
}

void TStudnia::SetRzTerenuM(double x) {
    TRzedneStudni r{FRzTerenuM, FRzDnaM};
    r.UstawTeren(x);
    FRzTerenuM = r.TerenM;
    FRzDnaM = r.DnoM;
    Zmieniono();
}

void TStudnia::SetRzDnaM(double x) {
    TRzedneStudni r{FRzTerenuM, FRzDnaM};
    r.UstawDno(x);
    FRzTerenuM = r.TerenM;
    FRzDnaM = r.DnoM;
    Zmieniono();
}

void TStudnia::SetHStudniM(double x) {
    TRzedneStudni r{FRzTerenuM, FRzDnaM};
    r.UstawWysokosc(x);
    // Only the bottom is taken back: a new height moves the bottom and keeps the ground.
    FRzDnaM = r.DnoM;
    // No change mark here; the new revision is enough for the cached shaft length.
    Dotknij();
}

int TStudnia::GetHStudni() const {
    // Millimetres, rounded: ground 100.0 and bottom 97.5 give 2500, and a bottom at or above the
    // ground gives 0.
    if (FRzTerenuM <= FRzDnaM) return 0;
    return static_cast<int>(std::lround((FRzTerenuM - FRzDnaM) * 1000.0));
}

double TStudnia::GetHStudniM() const { return FRzTerenuM > FRzDnaM ? FRzTerenuM - FRzDnaM : 0.0; }

double TStudnia::GetHRur() const {
    const quint64 r = Rewizja();
    // Recomputed only when the revision moved since the last computation.
    if (FRewizjaHRur != r) {
        const double a = Hmax(TTypyElementow{elKineta, elZwienczenie});
        const double b = Hmax(TRelTypy{rtInnyPrZwie});
        // Height minus the kinetas and closures and the rtInnyPrZwie elements, for example 2500 -
        // 1100 - 200 = 1200 mm.
        FHRur = GetHStudni() - a - b;
        FRewizjaHRur = r;
    }
    return FHRur;
}

double TStudnia::Hmin() const { return FElementy->Hmin(TTypyElementow{elKineta, elZwienczenie, elTrzon}); }

double TStudnia::Hmax() const { return FElementy->Hmax(TTypyElementow{elKineta, elZwienczenie, elTrzon}); }

// Sums DajHMax of the main elements whose relation type is in the set; accessories are not
// counted.
double TStudnia::Hmax(TRelTypy RelTypy) const {
    double s = 0;
    for (int i = 0; i < FElementy->Count(); ++i)
        if (RelTypy.Zawiera(FElementy->Items(i)->RelTyp())) s += FElementy->Items(i)->DajHMax();
    return s;
}

TElement* TStudnia::DajElementAlboDodatek(int Indeks) const {
    const int n = FElementy->Count();
    // One index runs over the elements, then the accessories: with 3 elements, index 4 is
    // accessory 1.
    return Indeks < n ? FElementy->Items(Indeks) : FDodatki->Items(Indeks - n);
}

TElement* TStudnia::DajOElementAlboDodatek(int Indeks) const {
    const int n = FOElementy->Count();
    return Indeks < n ? FOElementy->Items(Indeks) : FODodatki->Items(Indeks - n);
}

// Routing is by element type alone: elDodatek goes to the accessories and any other type to the
// main list.
void TStudnia::AddElementAlboDodatek(TElement* AElement) {
    (AElement->TypElementu() == elDodatek ? FDodatki : FElementy)->Add(AElement);
}

void TStudnia::AddInteligetnieElementAlboDodatek(TElement* AElement) {
    (AElement->TypElementu() == elDodatek ? FDodatki : FElementy)->AddInteligetnie(AElement);
}

void TStudnia::ClearElementyIDodatki() {
    FElementy->Clear();
    FDodatki->Clear();
}

void TStudnia::OdseparujDodatkiOdElementow() {
    // i moves on only when the element stays, since extracting it shifts the next one to i.
    for (int i = 0; i < FElementy->Count();) {
        TElement* e = FElementy->Items(i);
        if (e->TypElementu() != elDodatek) {
            ++i;
            continue;
        }
        FElementy->Extract(e);
        // Extracted from the main list, then owned by FDodatki before it is added there.
        FDodatki->InsertComponent(e);
        FDodatki->Add(e);
    }
}

void TStudnia::UpdateOwners() {
    // Each element goes to its own list, as the project does it: what an element reaches through
    // its owners (the project's prices and discounts) must be there.
    for (TElemList* l : {FElementy, FDodatki})
        for (int i = 0; i < l->Count(); ++i) {
            TElement* e = l->Items(i);
            l->InsertComponent(e);
            // A kineta on order is re-owned by its element, so it too reaches the project.
            if (TElement* k = e->KinetaNaZamowienie()) e->InsertComponent(k);
        }
}

double TStudnia::SumaOptymalizowana(bool BezUpustu) const {
    double suma = 0;
    for (const TElemList* l : {FOElementy, FODodatki})
        for (int i = 0; i < l->Count(); ++i) {
            const TElement* e = l->Items(i);
            const double c = BezUpustu ? e->CenaBezUpustu() : e->Cena();
            // Negative tags are shared by every copy and multiplied, so 100 with 3 copies adds
            // 300; a piece tagged for one copy adds its price once.
            suma += e->NumTag() < 0 ? c * FLiczbaSztuk : c;
        }
    return suma;
}

TStatystykaStudni TStudnia::DajStatystyke() const {
    TStatystykaStudni s;
    for (const TElemList* l : {FElementy, FDodatki})
        for (int i = 0; i < l->Count(); ++i) {
            const TElement* e = l->Items(i);
            // Counts main elements and accessories together, by relation type, by element type
            // and, for closures, by closure type.
            ++s.RelTypy[e->RelTyp()];
            ++s.Typy[e->TypElementu()];
            if (e->TypElementu() == elZwienczenie) ++s.TypyZwie[e->TypZwienczenia()];
        }
    return s;
}

std::unique_ptr<TComponentList> TStudnia::ListaKopii(const TElemList* AZrodlo) {
    auto wynik = std::make_unique<TComponentList>(true);
    // A count of zero copies gives an empty result.
    for (int n = 0; n < FLiczbaSztuk; ++n) {
        // A view only: untracked, so building it never marks the well or the project changed.
        auto* l = new TElemList(this, false);
        // The view lists do not own the elements, which stay in the optimised lists.
        l->UstawOwnObjects(false);
        wynik->Add(l);
        for (int i = 0; i < AZrodlo->Count(); ++i) {
            TElement* e = AZrodlo->Items(i);
            // Only shared (-1) elements and this copy's elements are added; any other tag is left
            // out.
            if (e->NumTag() == -1 || e->NumTag() == n) l->AddInteligetnie(e);
        }
    }
    return wynik;
}

std::unique_ptr<TComponentList> TStudnia::DajListeElementowStudniOptymalizowanych() { return ListaKopii(FOElementy); }

std::unique_ptr<TComponentList> TStudnia::DajListeDodatkowStudniOptymalizowanych() { return ListaKopii(FODodatki); }

void TStudnia::RobRysunki() {
    // Without a catalogue nothing is drawn.
    if (TKatalogModelu* k = KatalogModelu()) k->CzytajRysunki(this, TypStudniStr(), KlasaZwienczeniaStr());
}

void TStudnia::ZapiszStudniePredefiniowana() const {
    if (TKatalogModelu* k = KatalogModelu()) k->ZapiszStudniePredef(DajDefinicjePredef(*this, *k).get());
}

QString TStudnia::DopasujWylotSieci() {
    if (!FWezelSieci) return {};
    TInwertSieci* wylot = nullptr;
    for (TInwertSieci& i : FWezelSieci->Inwerty)
        if (i.Wylot && (!wylot || i.RzednaM < wylot->RzednaM)) wylot = &i;
    // Nothing moves when there is no outlet or when it is already within 0.5 mm of the bottom.
    if (!wylot || std::fabs(wylot->RzednaM - FRzDnaM) < 0.0005) return {};
    const QLocale l;
    const QString opis = QStringLiteral("Rzędna dna odpływu „%1” w sieci przesunięta z %2 m na %3 m")
                             .arg(wylot->Rura, l.toString(wylot->RzednaM, 'f', 2), l.toString(FRzDnaM, 'f', 2));
    wylot->RzednaM = FRzDnaM;
    // Only a new revision and no change mark, after the invert was written into the well's own
    // node copy.
    Dotknij();
    return opis;
}

const TProjektModelu* TStudnia::ProjektModelu() const {
    // The first owner up the chain that is a project wins; the context is asked only when none is
    // found.
    for (const TComponent* c = Owner(); c; c = c->Owner())
        if (const auto* p = dynamic_cast<const TProjektModelu*>(c)) return p;
    return FKontekstProjektu ? FKontekstProjektu() : nullptr;
}

bool TStudnia::CenaNiepelna() const {
    if (!FWezelSieci) return false;
    // The price is incomplete only for an imported well whose last check left the
    // missing-connection message.
    for (const TKomunikat& k : *FKomunikaty)
        if (k.Klucz == QLatin1String("OST_SIEC_BRAK_POLACZENIA")) return true;
    return false;
}

void TStudnia::GenerujStudniePredef() { TGeneratorStudniPredef(this).GenerujStudniePredefiniwana(); }

void TStudnia::Assign(const TComponent* Source) {
    // Self-assignment or a source of another class skips the copy; drawings and the project
    // context are never copied, and the id stays.
    if (const auto* z = dynamic_cast<const TStudnia*>(Source); z && z != this) {
        SetNazwa(z->Nazwa());
        // Ground before bottom, through the setters, so the copied bottom is applied against the
        // copied ground.
        SetRzTerenuM(z->FRzTerenuM);
        SetRzDnaM(z->FRzDnaM);
        FTypStudni = z->FTypStudni;
        FKlasaZwienczenia = z->FKlasaZwienczenia;
        SetLiczbaSztuk(z->FLiczbaSztuk);
        FWezelSieci = z->FWezelSieci;
        FRzWodyM = z->FRzWodyM;
        ClearElementyIDodatki();
        FElementy->Assign(z->FElementy);
        FDodatki->Assign(z->FDodatki);
        FOElementy->Assign(z->FOElementy);
        FODodatki->Assign(z->FODodatki);
    }
    WykonajSprawdzenia(this, false);
    Zmieniono();
}

QString TStudnia::AsString() const {
    const QLocale l;
    return TKamzarComponent::AsString() + QStringLiteral(" ( ") + QStringLiteral(" FRzTerenu: ") + l.toString(FRzTerenuM, 'g', 15) +
           QStringLiteral(" FRzDna: ") + l.toString(FRzDnaM, 'g', 15) + QStringLiteral(" ) ") + QLatin1Char('\n') +
           QStringLiteral("FElementy:") + QLatin1Char('\n') + FElementy->AsString() + QLatin1Char('\n') + QStringLiteral(" FDodatki: ") +
           QLatin1Char('\n') + FDodatki->AsString();
}

TTypStudni TStudnia::DajTypStudniId(const QString& AKod) { return TypyProste::ZKodu<TTypStudni>(AKod); }
QString TStudnia::DajTypStudniStr(TTypStudni AValue) { return TypyProste::Kod(AValue); }
TTypStudni TStudnia::DajTypStudniRTTIId(const QString& AId) { return TypyProste::ZIdentyfikatora<TTypStudni>(AId); }
QString TStudnia::DajTypStudniRTTIStr(TTypStudni AValue) { return TypyProste::Identyfikator(AValue); }
TKlasaZwienczenia TStudnia::DajKlaseZwieId(const QString& AKod) { return TypyProste::ZKodu<TKlasaZwienczenia>(AKod); }
QString TStudnia::DajKlaseZwieStr(TKlasaZwienczenia AValue) { return TypyProste::Kod(AValue); }
TKlasaZwienczenia TStudnia::DajKlaseZwieRTTIId(const QString& AId) { return TypyProste::ZIdentyfikatora<TKlasaZwienczenia>(AId); }
QString TStudnia::DajKlaseZwieRTTIStr(TKlasaZwienczenia AValue) { return TypyProste::Identyfikator(AValue); }

void TStudnia::WriteProperties(TWriter& W) const {
    TKamzarComponent::WriteProperties(W);
    W.WriteEnumProp("STypStudni", FTypStudni);
    W.WriteEnumProp("SKlasaZwienczenia", FKlasaZwienczenia);
    W.WriteIntegerProp("SLiczbaSztuk", FLiczbaSztuk);
    // Levels are always written: 0 is a real level, and a new well starts from the user's defaults.
    W.WriteDefined("SRzTerenuM", [this](TWriter& P) { P.WriteFloat(FRzTerenuM); });
    W.WriteDefined("SRzDnaM", [this](TWriter& P) { P.WriteFloat(FRzDnaM); });
    W.WriteDefined("SElementy", [this](TWriter& P) { P.WriteComponent(FElementy); });
    // Accessories too: an undo snapshot without them would silently drop the ladders and clamps.
    if (FDodatki->Count() > 0) W.WriteDefined("SDodatki", [this](TWriter& P) { P.WriteComponent(FDodatki); });
    // The network node is stored as JSON bytes and read back with ZJson.
    if (FWezelSieci) W.WriteDefined("SWezelSieci", [this](TWriter& P) { P.WriteBytes(FWezelSieci->DoJson()); });
    // Absent values are not written, and the reader then leaves the field as the well was built.
    if (FRzWodyM) W.WriteDefined("SRzWody", [this](TWriter& P) { P.WriteFloat(*FRzWodyM); });
}

bool TStudnia::ReadProperty(const QString& APropName, TReader& R) {
    // Fields are set directly here, with no clamping, no level rule and no revision.
    if (APropName == QLatin1String("STypStudni"))
        FTypStudni = static_cast<TTypStudni>(R.ReadEnum());
    else if (APropName == QLatin1String("SKlasaZwienczenia"))
        FKlasaZwienczenia = static_cast<TKlasaZwienczenia>(R.ReadEnum());
    else if (APropName == QLatin1String("SLiczbaSztuk"))
        FLiczbaSztuk = static_cast<int>(R.ReadInteger());
    else if (APropName == QLatin1String("SRzTerenuM"))
        R.ReadDefined([this](TReader& P) { FRzTerenuM = P.ReadFloat(); });
    else if (APropName == QLatin1String("SRzDnaM"))
        R.ReadDefined([this](TReader& P) { FRzDnaM = P.ReadFloat(); });
    else if (APropName == QLatin1String("SElementy"))
        R.ReadDefined([this](TReader& P) { P.ReadComponent(FElementy, this); });
    else if (APropName == QLatin1String("SDodatki"))
        R.ReadDefined([this](TReader& P) { P.ReadComponent(FDodatki, this); });
    else if (APropName == QLatin1String("SWezelSieci"))
        R.ReadDefined([this](TReader& P) { FWezelSieci = TWezelSieci::ZJson(P.ReadBytes()); });
    else if (APropName == QLatin1String("SRzWody"))
        R.ReadDefined([this](TReader& P) { FRzWodyM = P.ReadFloat(); });
    else
        return TKamzarComponent::ReadProperty(APropName, R);
    return true;
}
