/*
 * Implements the placed catalogue element: the value lists of custom-order base channels, cut
 * pieces made from a pattern, heights that stack a custom order's pipe on its base channel,
 * prices, code conversions, and stream reading and writing. Prices go through a project found by
 * walking up the owners; without one, the project-based prices are 0 while FCena stays. The base
 * channel is a child component owned by the element. Assign deep-copies it,
 * UstawKinetaNaZamowienie frees the one it replaces, and Notification forgets it when it is freed
 * elsewhere. WriteProperties and ReadProperty must keep their block fields in the same order.
 */
#include "Encje/TElement.h"

#include "Encje/LimityProjektu.h"

#include "Encje/TElemList.h"
#include "Encje/TProjektModelu.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QLocale>
#include <cmath>

namespace {
TRejestracjaKlasy<TElement> rejestracja("TElement");

// The owner walk may take five steps: base channel, element, list, well, well list, project.
constexpr int MaksKrokowDoProjektu = 5;

// Returns the value at AInd, or the list's first entry when AInd is out of range, or a default
// value for an empty list. For example, SrednicyGraw at position 9 gives its first entry.
template <typename T>
T WartoscNa(const QList<T>& ALista, int AInd) {
    return ALista.value(AInd, ALista.isEmpty() ? T{} : ALista.first());
}

// The general float format groups no thousands.
QString Liczba(double AValue) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 15 significant digits, with the current locale's decimal separator.
    return l.toString(AValue, 'g', 15);
}
}  // namespace

// --- TParametryNaZamowienie ---

const QList<int>& TParametryNaZamowienie::SrednicyTlocz() {
    static const QList<int> l{-1, 40, 50, 63, 75, 90, 110, 125, 140, 160, 200, 250};
    return l;
}
const QList<int>& TParametryNaZamowienie::SrednicyGraw() {
    static const QList<int> l{-1, 110, 160, 200, 250, 315, 400};
    return l;
}
const QStringList& TParametryNaZamowienie::MaterialyTlocz() {
    static const QStringList l{QStringLiteral("(brak)"), QStringLiteral("PE (zgrzewane doczołowo)"),
                               QStringLiteral("PE (złącza elektrooporowe)"), QStringLiteral("kielichowe gładkościenne (SW)")};
    return l;
}
const QStringList& TParametryNaZamowienie::MaterialyGraw() {
    static const QStringList l{QStringLiteral("(brak)"), QStringLiteral("kielichowe gładkościenne (SW)"),
                               QStringLiteral("kielichowe strukturalne (QT)"), QStringLiteral("PE (zgrzewane doczołowo)"),
                               QStringLiteral("PE (złącza elektrooporowe)")};
    return l;
}
int TParametryNaZamowienie::DajSrednKinTlocz(int ind) { return WartoscNa(SrednicyTlocz(), ind); }
// indexOf gives -1 for an absent value and max turns that into position 0. For example,
// DajIndeksSredGraw(125) gives 0 because 125 is not in SrednicyGraw.
int TParametryNaZamowienie::DajIndeksSredTlocz(int sred) { return std::max<int>(0, SrednicyTlocz().indexOf(sred)); }
int TParametryNaZamowienie::DajSrednKinGraw(int ind) { return WartoscNa(SrednicyGraw(), ind); }
int TParametryNaZamowienie::DajIndeksSredGraw(int sred) { return std::max<int>(0, SrednicyGraw().indexOf(sred)); }
QString TParametryNaZamowienie::DajMatKinTlocz(int ind) { return WartoscNa(MaterialyTlocz(), ind); }
int TParametryNaZamowienie::DajIndeksMatTlocz(const QString& mat) { return std::max<int>(0, MaterialyTlocz().indexOf(mat)); }
QString TParametryNaZamowienie::DajMatKinGraw(int ind) { return WartoscNa(MaterialyGraw(), ind); }
int TParametryNaZamowienie::DajIndeksMatGraw(const QString& mat) { return std::max<int>(0, MaterialyGraw().indexOf(mat)); }

// --- TElement ---

TElement::TElement(TComponent* AOwner, bool AZapisywalny) : TKamzarComponent(AOwner, AZapisywalny, "TElement") {
    // Goes through the setter, so the count is bounded and the element is marked changed.
    UstawLSztuk(1);
}

TElement* TElement::CreateVirtual(const TElement* Wzorzec, TComponent* AOwner, double wysokosc) {
    // n is the smallest k from 1 to 16 with 300·k at least the rounded height, else 16. For
    // example, 700 gives 3 (900 ≥ 700), 0 gives 1 and 6000 gives 16. Counts 2 to 4 take the word "
    // stopnie", the others " stopni".
    const long h = std::lround(wysokosc);
    int n = 16;
    for (int k = 1; k <= 16; ++k)
        if (300L * k >= h) {
            n = k;
            break;
        }
    const QString slowo = (n >= 2 && n <= 4) ? QStringLiteral(" stopnie") : QStringLiteral(" stopni");

    // The piece is created not writable and starts as a full copy of the pattern; it then gets its
    // own name, price, heights and marks.
    auto* e = new TElement(AOwner, false);
    e->Assign(Wzorzec);
    if (Wzorzec->RelTyp() == rtDrabinka)
        e->SetNazwa(QStringLiteral("Odcinek ") + QString::number(n) + slowo + QStringLiteral(" - ") + Wzorzec->Nazwa());
    else
        e->SetNazwa(QStringLiteral("Odcinek ") + FormatujCene(wysokosc / 1000.0) + QStringLiteral(" m - ") + Wzorzec->Nazwa());
    // A pattern without height would make the share infinite; such a piece costs nothing.
    const double hWzorca = Wzorzec->Hmax();
    // The price is the pattern's share per millimetre: a 2000 mm pattern with CenaBezUpustu 400
    // gives a 500 mm piece 500·400/2000 = 100. CenaBezUpustu already includes the pattern's count
    // and is 0 when the pattern has no project.
    e->FCena = hWzorca > 0 ? wysokosc * Wzorzec->CenaBezUpustu() / hWzorca : 0.0;
    e->UstawHmin(wysokosc);
    e->UstawHmax(wysokosc);
    e->FWirtualny = true;
    e->FNumTag = -1;
    return e;
}

void TElement::SetNazwa(const QString& Value) { NadajNazwe(Value); }

bool TElement::CzyZmieniono() const {
    // A change of the base channel counts only for a writable element.
    return FZmieniono || (FZapisywalny && FKinetaNaZamowienie && FKinetaNaZamowienie->CzyZmieniono());
}

void TElement::Zapisano() {
    FZmieniono = false;
    // Clears the change flag of the base channel too, so neither reports a change afterwards.
    if (FKinetaNaZamowienie) FKinetaNaZamowienie->Zapisano();
}

quint64 TElement::Rewizja(const void* ACzytelnik) const {
    const quint64 r = CzytajRewizje(ACzytelnik);
    return FKinetaNaZamowienie ? std::max(r, FKinetaNaZamowienie->Rewizja(ACzytelnik)) : r;
}

void TElement::UstawIndeks(const QString& Value) {
    FIndeks = Value;
    Zmieniono();
}

void TElement::UstawHmin(double Value) {
    FHmin = Value;
    Zmieniono();
}

void TElement::UstawHmax(double Value) {
    FHmax = Value;
    Zmieniono();
}

void TElement::UstawLSztuk(int Value) {
    // The count is clamped to 0..LimityProjektu::MaksSztuk; for example, -3 becomes 0.
    FLSztuk = std::clamp(Value, 0, LimityProjektu::MaksSztuk);
    Zmieniono();
}

void TElement::UstawLSztukZestawienia(int Value) {
    // Only the lower bound applies; any positive summary count is kept as given.
    FLSztuk = std::max(Value, 0);
    Zmieniono();
}

double TElement::DajHMin() const {
    // A pipe form with a base channel stacks the channel's height and H: a channel of 400 with H
    // 600 gives 1000. Otherwise the stored FHmin applies, even when a base channel is present.
    if (FTypFormularza == tfRury && FKinetaNaZamowienie) return FKinetaNaZamowienie->DajHMin() + ParamNaZamowienie.H;
    return FHmin;
}

double TElement::DajHMax() const {
    if (FTypFormularza == tfRury && FKinetaNaZamowienie) return FKinetaNaZamowienie->DajHMax() + ParamNaZamowienie.H;
    return FHmax;
}

void TElement::UstawWirtualny(bool Value) {
    FWirtualny = Value;
    Dotknij();
}

void TElement::UstawHZlaczki(double Value) {
    FHZlaczki = Value;
    Dotknij();
}

void TElement::UstawCenaJednostkowaBezUpustu(double Value) {
    FCena = Value;
    Dotknij();
}

// Setting the current channel again returns at once, so it is never freed by its own re-setting.
void TElement::UstawKinetaNaZamowienie(TElement* Value) {
    if (Value == FKinetaNaZamowienie) return;
    Dotknij();
    TElement* stara = FKinetaNaZamowienie;
    FKinetaNaZamowienie = Value;
    if (Value) {
        // The new channel becomes a child component and will notify this element when it is freed.
        InsertComponent(Value);
        Value->FreeNotification(this);
    }
    // The old channel stops notifying before it is freed. FKinetaNaZamowienie already points at
    // the new one, so Notification would not match the old one anyway.
    if (stara) {
        stara->RemoveFreeNotification(this);
        stara->Free();
    }
}

void TElement::Notification(TComponent* AComponent) {
    // Only the current base channel matters; clearing the pointer when it is freed elsewhere
    // leaves no dangling pointer.
    if (AComponent != FKinetaNaZamowienie) return;
    FKinetaNaZamowienie = nullptr;
    Dotknij();
}

QString TElement::DajNazweRozszerzona() const {
    // A virtual element gets the virtual prefix even when it is also a form.
    if (FWirtualny) return QStringLiteral("Element Wirtualny : ") + FNazwa;
    if (CzyFormularz()) return QStringLiteral("Formularz : ") + FNazwa;
    return FNazwa;
}

void TElement::Assign(const TComponent* Source) {
    const auto* z = dynamic_cast<const TElement*>(Source);
    // A null source, anything other than a TElement, or the element itself leaves the element
    // unchanged.
    if (!z || z == this) return;
    SetNazwa(z->Nazwa());
    UstawIndeks(z->FIndeks);
    FSAP = z->FSAP;
    UstawHOrig(z->FHOrig);
    // The effective heights are copied, so a pipe form's channel-plus-H height is stored in FHmin
    // and FHmax.
    FHmin = z->DajHMin();
    FHmax = z->DajHMax();
    ParamNaZamowienie.H = z->ParamNaZamowienie.H;
    FCena = z->FCena;
    FTyp = z->FTyp;
    FPicId = z->FPicId;
    FRysunekFormularza = z->FRysunekFormularza;
    FKategoriaUpustu = z->FKategoriaUpustu;
    // A copy keeps the count as it stands: a summary entry's may exceed one well's bound.
    FLSztuk = z->FLSztuk;
    Zmieniono();
    FWirtualny = z->FWirtualny;
    FTrzonPredef = z->FTrzonPredef;
    FRelTyp = z->FRelTyp;
    FOptymalizowany = z->FOptymalizowany;
    FTypFormularza = z->FTypFormularza;
    FNumTag = z->FNumTag;
    ParamNaZamowienie.SredniceKroccow = z->ParamNaZamowienie.SredniceKroccow;
    ParamNaZamowienie.RozpKatKinetyTlocz = z->ParamNaZamowienie.RozpKatKinetyTlocz;
    ParamNaZamowienie.RozpKatKinetyGraw = z->ParamNaZamowienie.RozpKatKinetyGraw;
    ParamNaZamowienie.RozpMaterialKinetyTlocz = z->ParamNaZamowienie.RozpMaterialKinetyTlocz;
    ParamNaZamowienie.RozpMaterialKinetyGraw = z->ParamNaZamowienie.RozpMaterialKinetyGraw;
    ParamNaZamowienie.RozpSrednicaKinetyTlocz = z->ParamNaZamowienie.RozpSrednicaKinetyTlocz;
    ParamNaZamowienie.RozpSrednicaKinetyGraw = z->ParamNaZamowienie.RozpSrednicaKinetyGraw;
    ParamNaZamowienie.Info = z->ParamNaZamowienie.Info;
    // An in-situ connector is known by its headers too: its DN and wall type.
    if (FTyp == elKineta || FRelTyp == rtInSitu) {
        FNaglowekKolumny = z->FNaglowekKolumny;
        FNaglowekWiersza = z->FNaglowekWiersza;
    }
    FTZwienczenia = z->FTZwienczenia;
    // The optimisation reads the coupler height from the copies the windows work on.
    FHZlaczki = z->FHZlaczki;
    FSrednicaZewn = z->FSrednicaZewn;
    FMasa = z->FMasa;
    // A copy holds exactly the source's base channel, never a stale one of its own.
    if (z->FKinetaNaZamowienie) {
        // The copy gets this element as owner and this element's writability;
        // UstawKinetaNaZamowienie then frees whatever channel was there before.
        auto* k = new TElement(this, FZapisywalny);
        k->Assign(z->FKinetaNaZamowienie);
        UstawKinetaNaZamowienie(k);
    } else {
        UstawKinetaNaZamowienie(nullptr);
    }
}

// Checks AOd itself and then at most AKroki owners, AKroki + 1 components in all; returns null
// when the owner chain ends first.
TProjektModelu* TElement::ProjektNad(const TComponent* AOd, int AKroki) {
    const TComponent* c = AOd;
    for (int krok = 0; c && krok <= AKroki; ++krok) {
        if (auto* p = dynamic_cast<const TProjektModelu*>(c)) return const_cast<TProjektModelu*>(p);
        c = c->Owner();
    }
    return nullptr;
}

TProjektModelu* TElement::DajProjekt() const { return ProjektNad(this, MaksKrokowDoProjektu); }

// Takes one step fewer because the list is already one owner above its elements, so both walks
// reach the same ancestor.
TProjektModelu* TElement::ProjektElementowListy(const TComponent* ALista) { return ProjektNad(ALista, MaksKrokowDoProjektu - 1); }

double TElement::CenaJednostkowaW(const TProjektModelu* AProjekt) const {
    // Returns 0 when there is no project or the project does not price this element type.
    if (!AProjekt || !AProjekt->TypyLiczonychCen().Zawiera(FTyp)) return 0;
    // The discount is a percentage looked up by discount category: a price of 200 with a 15 %
    // discount gives 170.
    if (AProjekt->UpustyDzialaja()) return FCena - FCena * (AProjekt->DajUpust(FKategoriaUpustu) / 100.0);
    return FCena;
}

double TElement::CenaBezUpustuW(const TProjektModelu* AProjekt) const {
    if (!AProjekt || !AProjekt->TypyLiczonychCen().Zawiera(FTyp)) return 0;
    // The list price times the count, with no discount.
    return FCena * FLSztuk;
}

double TElement::GetCenaJednostkowa() const { return CenaJednostkowaW(DajProjekt()); }

double TElement::GetCena() const { return CenaW(DajProjekt()); }

double TElement::GetCenaBezUpustu() const { return CenaBezUpustuW(DajProjekt()); }

double TElement::DajNajblizszaWysokoscCiecia(TRelTyp ARelTyp, double wysokosc) {
    if (ARelTyp != rtDrabinka) return -1;
    // Tries k from 16 down; the first k with 300·k + 386 at most the rounded height gives 300·k +
    // 586. For example, 1000 mm gives k = 2 and 1186, and 500 mm fits no k and gives 586.
    const long h = std::lround(wysokosc);
    // Below the first rung the same rule goes on with no rung (k = 0).
    for (int k = 16; k >= 1; --k)
        if (300L * k + 386 <= h) return 300.0 * k + 586;
    return 586;
}

QString TElement::AsString() const {
    return TKamzarComponent::AsString() + QStringLiteral(" ( ") + DajRelTypStr(FRelTyp) + QStringLiteral(" FIndeks: ") + FIndeks +
           QStringLiteral(" , HMin: ") + Liczba(DajHMin()) + QStringLiteral(" , HMax: ") + Liczba(DajHMax()) +
           QStringLiteral(" , Cena: ") + Liczba(GetCena()) + QStringLiteral(" , LSztuk: ") + QString::number(FLSztuk) +
           QStringLiteral(" ) ");
}

TTypElementu TElement::DajTypElementuId(const QString& AKod) {
    // The table is indexed by the tab's position from TypyProste::ZKodu; the first three tabs all
    // give elKineta.
    static constexpr TTypElementu zakladki[] = {elKineta, elKineta, elKineta, elZwienczenie, elTrzon, elDodatek};
    return zakladki[TypyProste::ZKodu<TTab>(AKod)];
}
TTypElementu TElement::DajTypElementuRTTIId(const QString& AId) { return TypyProste::ZIdentyfikatora<TTypElementu>(AId); }
QString TElement::DajTypElementuRTTIStr(TTypElementu AValue) { return TypyProste::Identyfikator(AValue); }
TRelTyp TElement::DajRelTypId(const QString& AKod) { return TypyProste::ZKodu<TRelTyp>(AKod); }
QString TElement::DajRelTypStr(TRelTyp AValue) { return TypyProste::Kod(AValue); }
TTypZwienczenia TElement::DajTypZwienczeniaId(const QString& AKod) { return TypyProste::ZKodu<TTypZwienczenia>(AKod); }
TTypFormularza TElement::DajTypFormularzaId(const QString& AKod) {
    // Only the three form codes are compared; any other text gives tfBrak.
    for (TTypFormularza f : {tfRury, tfKrocce, tfRozprezne})
        if (AKod == TypyProste::Kod(f)) return f;
    return tfBrak;
}
QString TElement::DajTabStr(TTab AValue) { return TypyProste::Kod(AValue); }

void TElement::WriteProperties(TWriter& W) const {
    TKamzarComponent::WriteProperties(W);
    W.WriteFloatProp("SCena", FCena);
    W.WriteStringProp("SIndeks", FIndeks);
    W.WriteBoolProp("SWirtualny", FWirtualny);
    W.WriteFloatProp("SHmin", FHmin);
    W.WriteFloatProp("SHmax", FHmax);
    W.WriteFloatProp("SHZlaczki", FHZlaczki);
    W.WriteIntegerProp("SLSztuk", FLSztuk);
    // The block is written by position, with no names. ReadProperty reads the same fields in the
    // same order, so a field added here must be added there at the same place.
    W.WriteDefined("SParametryNaZamowienie", [this](TWriter& P) {
        const TParametryNaZamowienie& p = ParamNaZamowienie;
        P.WriteFloat(p.H);
        P.WriteInteger(p.RozpSrednicaKinetyTlocz);
        P.WriteInteger(p.RozpSrednicaKinetyGraw);
        P.WriteString(p.RozpMaterialKinetyTlocz);
        P.WriteString(p.RozpMaterialKinetyGraw);
        P.WriteInteger(p.RozpKatKinetyTlocz);
        P.WriteInteger(p.RozpKatKinetyGraw);
        P.WriteInteger(p.SredniceKroccow[0]);
        P.WriteInteger(p.SredniceKroccow[1]);
        P.WriteString(p.Info);
    });
    W.WriteDefined("SKinetaNaZamowienie", [this](TWriter& P) {
        // A flag is written first, and the component only when the flag is true; the reader stops
        // after a false flag.
        P.WriteBool(FKinetaNaZamowienie != nullptr);
        if (FKinetaNaZamowienie) P.WriteComponent(FKinetaNaZamowienie);
    });
}

bool TElement::ReadProperty(const QString& APropName, TReader& R) {
    // Each known name reads straight into its field, with two exceptions. SHmax goes through
    // UstawHmax and so marks the element changed. SLSztuk is stored without UstawLSztuk's bound,
    // so a summary entry's count survives loading.
    if (APropName == QLatin1String("SCena"))
        FCena = R.ReadFloat();
    else if (APropName == QLatin1String("SIndeks"))
        FIndeks = R.ReadString();
    else if (APropName == QLatin1String("SWirtualny"))
        FWirtualny = R.ReadBool();
    else if (APropName == QLatin1String("SHmin"))
        FHmin = R.ReadFloat();
    else if (APropName == QLatin1String("SHmax"))
        UstawHmax(R.ReadFloat());
    else if (APropName == QLatin1String("SHZlaczki"))
        FHZlaczki = R.ReadFloat();
    else if (APropName == QLatin1String("SLSztuk"))
        FLSztuk = static_cast<int>(R.ReadInteger());
    else if (APropName == QLatin1String("SParametryNaZamowienie"))
        R.ReadDefined([this](TReader& P) {
            TParametryNaZamowienie& p = ParamNaZamowienie;
            p.H = P.ReadFloat();
            p.RozpSrednicaKinetyTlocz = static_cast<int>(P.ReadInteger());
            p.RozpSrednicaKinetyGraw = static_cast<int>(P.ReadInteger());
            p.RozpMaterialKinetyTlocz = P.ReadString();
            p.RozpMaterialKinetyGraw = P.ReadString();
            p.RozpKatKinetyTlocz = static_cast<int>(P.ReadInteger());
            p.RozpKatKinetyGraw = static_cast<int>(P.ReadInteger());
            p.SredniceKroccow[0] = static_cast<int>(P.ReadInteger());
            p.SredniceKroccow[1] = static_cast<int>(P.ReadInteger());
            p.Info = P.ReadString();
        });
    else if (APropName == QLatin1String("SKinetaNaZamowienie")) {
        // A base channel that cannot be read is dropped; the element itself still loads.
        try {
            R.ReadDefined([this](TReader& P) {
                // A false flag means no channel was written, and the current one stays as it is.
                if (!P.ReadBool()) return;
                TComponent* k = P.ReadComponent(FKinetaNaZamowienie, this);
                auto* kineta = dynamic_cast<TElement*>(k);
                // A component that is not an element is freed and turned into a read error, which
                // the catch below handles.
                if (!kineta) {
                    k->Free();
                    throw EReadError(QStringLiteral("Kineta na zamówienie nie jest elementem"));
                }
                UstawKinetaNaZamowienie(kineta);
            });
        } catch (const std::exception& E) {
            // The error is logged and the channel is cleared, so no partly read channel stays
            // attached.
            Log().AddError(QStringLiteral("Nie odczytano kinety na zamówienie: ") + QString::fromUtf8(E.what()));
            UstawKinetaNaZamowienie(nullptr);
        }
    } else
        return TKamzarComponent::ReadProperty(APropName, R);
    return true;
}
