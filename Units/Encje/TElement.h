#pragma once
// One catalogue element placed in a well, a custom-order element built on a catalogue element,
// or a cut piece made by the cutting optimisation.
#include "Encje/TKamzarComponent.h"

#include <QList>
#include <QStringList>
#include <array>

class TProjektModelu;

// Parameters of a custom-order channel base.
struct TParametryNaZamowienie {
    double H = 0;
    int RozpSrednicaKinetyTlocz = 0;
    QString RozpMaterialKinetyTlocz;
    int RozpKatKinetyTlocz = 0;
    int RozpSrednicaKinetyGraw = 0;
    QString RozpMaterialKinetyGraw;
    int RozpKatKinetyGraw = 0;
    QString Info;
    std::array<int, 2> SredniceKroccow{0, 0};

    double DajHM() const { return H / 1000.0; }
    void UstawHM(double Value) { H = Value * 1000.0; }

    // Value lists of the custom-order window: value at a position, position of a value (0 when absent).
    static const QList<int>& SrednicyTlocz();
    static const QList<int>& SrednicyGraw();
    static const QStringList& MaterialyTlocz();
    static const QStringList& MaterialyGraw();
    static int DajSrednKinTlocz(int ind);
    static int DajIndeksSredTlocz(int sred);
    static int DajSrednKinGraw(int ind);
    static int DajIndeksSredGraw(int sred);
    static QString DajMatKinTlocz(int ind);
    static int DajIndeksMatTlocz(const QString& mat);
    static QString DajMatKinGraw(int ind);
    static int DajIndeksMatGraw(const QString& mat);

    bool operator==(const TParametryNaZamowienie&) const = default;
};

class TElement : public TKamzarComponent {
public:
    explicit TElement(TComponent* AOwner, bool AZapisywalny = true);
    // Cut piece of Wzorzec, wysokosc millimetres long, untracked.
    static TElement* CreateVirtual(const TElement* Wzorzec, TComponent* AOwner, double wysokosc);

    void SetNazwa(const QString& Value) override;
    // With its custom-order base channel: a change of the channel is a change of the element.
    bool CzyZmieniono() const override;
    void Zapisano() override;
    // The newest of its own revision and its base channel's, read for ACzytelnik (the list that
    // keeps it): a change of either moves TRewizja::Zmiany(ACzytelnik) on.
    quint64 Rewizja(const void* ACzytelnik) const;
    // Copy of another element; anything else is ignored.
    void Assign(const TComponent* Source);
    QString AsString() const override;

    // Catalogue data.
    const QString& Indeks() const { return FIndeks; }
    void UstawIndeks(const QString& Value);
    const QString& SAP() const { return FSAP; }
    void UstawSAP(const QString& Value) { FSAP = Value; }
    bool Wirtualny() const { return FWirtualny; }
    void UstawWirtualny(bool Value);
    // Effective heights: a pipe-extended custom order adds its pipe to its base channel.
    double Hmin() const { return DajHMin(); }
    double Hmax() const { return DajHMax(); }
    double DajHMin() const;
    double DajHMax() const;
    void UstawHmin(double Value);
    void UstawHmax(double Value);
    double HOrig() const { return FHOrig; }
    void UstawHOrig(double Value) { FHOrig = Value; }
    double HZlaczki() const { return FHZlaczki; }
    // Outer diameter (mm) and mass (kg) from the catalogue, for the buoyancy check; 0 unknown.
    double SrednicaZewn() const { return FSrednicaZewn; }
    void UstawSrednicaZewn(double Value) { FSrednicaZewn = Value; }
    double Masa() const { return FMasa; }
    void UstawMasa(double Value) { FMasa = Value; }
    void UstawHZlaczki(double Value);
    int LSztuk() const { return FLSztuk; }
    // Bounded to 0..20000.
    void UstawLSztuk(int Value);
    // A summary entry counts the element across the whole project: one well's bound does not apply.
    void UstawLSztukZestawienia(int Value);
    const QString& RysunekFormularza() const { return FRysunekFormularza; }
    void UstawRysunekFormularza(const QString& Value) { FRysunekFormularza = Value; }
    const QString& PicId() const { return FPicId; }
    void UstawPicId(const QString& Value) { FPicId = Value; }
    const QString& NaglowekKolumny() const { return FNaglowekKolumny; }
    void UstawNaglowekKolumny(const QString& Value) { FNaglowekKolumny = Value; }
    const QString& NaglowekWiersza() const { return FNaglowekWiersza; }
    void UstawNaglowekWiersza(const QString& Value) { FNaglowekWiersza = Value; }
    const QString& KategoriaUpustu() const { return FKategoriaUpustu; }
    void UstawKategoriaUpustu(const QString& Value) { FKategoriaUpustu = Value; }
    const QString& RodzajKroccaKinety() const { return FRodzajKroccaKinety; }
    void UstawRodzajKroccaKinety(const QString& Value) { FRodzajKroccaKinety = Value; }
    const QString& SrednicaKinety() const { return FSrednicaKinety; }
    void UstawSrednicaKinety(const QString& Value) { FSrednicaKinety = Value; }
    const QString& TypKinety() const { return FTypKinety; }
    void UstawTypKinety(const QString& Value) { FTypKinety = Value; }
    TTypElementu TypElementu() const { return FTyp; }
    void UstawTypElementu(TTypElementu Value) { FTyp = Value; }
    TTypZwienczenia TypZwienczenia() const { return FTZwienczenia; }
    void UstawTypZwienczenia(TTypZwienczenia Value) { FTZwienczenia = Value; }
    TRelTyp RelTyp() const { return FRelTyp; }
    void UstawRelTyp(TRelTyp Value) { FRelTyp = Value; }
    bool RelOK() const { return FRelOK; }
    void UstawRelOK(bool Value) { FRelOK = Value; }
    TTypFormularza TypFormularza() const { return FTypFormularza; }
    void UstawTypFormularza(TTypFormularza Value) { FTypFormularza = Value; }
    bool Optymalizowany() const { return FOptymalizowany; }
    void UstawOptymalizowany(bool Value) { FOptymalizowany = Value; }
    int NumTag() const { return FNumTag; }
    void UstawNumTag(int Value) { FNumTag = Value; }
    bool Predefiniowany() const { return FTrzonPredef; }
    void UstawPredefiniowany(bool Value) { FTrzonPredef = Value; }
    // The base channel of a custom order, owned by this element.
    TElement* KinetaNaZamowienie() const { return FKinetaNaZamowienie; }
    // Takes ownership of Value and frees the previous base channel.
    void UstawKinetaNaZamowienie(TElement* Value);
    bool Formularz() const { return CzyFormularz(); }
    bool CzyFormularz() const { return FTypFormularza != tfBrak; }
    QString NazwaRozszerzona() const { return DajNazweRozszerzona(); }
    QString DajNazweRozszerzona() const;

    TParametryNaZamowienie ParamNaZamowienie;

    // Prices through the owning project (none found: 0, but the list price stays).
    double Cena() const { return GetCena(); }
    double CenaJednostkowa() const { return GetCenaJednostkowa(); }
    double CenaBezUpustu() const { return GetCenaBezUpustu(); }
    double CenaJednostkowaBezUpustu() const { return GetCenaJednostkowaBezUpustu(); }
    void UstawCenaJednostkowaBezUpustu(double Value);
    double GetCena() const;
    double GetCenaJednostkowa() const;
    double GetCenaBezUpustu() const;
    double GetCenaJednostkowaBezUpustu() const { return FCena; }
    QString CenaStr() const { return FormatujCene(GetCena()); }
    QString CenaJednostkowaStr() const { return FormatujCene(GetCenaJednostkowa()); }
    QString CenaBezUpustuStr() const { return FormatujCene(GetCenaBezUpustu()); }
    QString CenaJednostkowaBezUpustuStr() const { return FormatujCene(GetCenaJednostkowaBezUpustu()); }
    // The project found by walking up the owners (at most five steps), or none.
    TProjektModelu* DajProjekt() const;
    // The project of an element owned by the list AListaWlasciciel: a list that prices all its
    // elements looks it up once, not once per element.
    static TProjektModelu* ProjektElementowListy(const TComponent* AListaWlasciciel);
    // Prices in the project AProjekt (DajProjekt, or ProjektElementowListy of its owner).
    double CenaJednostkowaW(const TProjektModelu* AProjekt) const;
    double CenaW(const TProjektModelu* AProjekt) const { return CenaJednostkowaW(AProjekt) * FLSztuk; }
    double CenaBezUpustuW(const TProjektModelu* AProjekt) const;

    // Ladder cut height for a shaft height; -1 for anything but a ladder.
    static double DajNajblizszaWysokoscCiecia(TRelTyp ARelTyp, double wysokosc);

    // Code conversions; the ...Id functions raise EConvertError for an unknown text.
    static TTypElementu DajTypElementuId(const QString& AKod);
    static TTypElementu DajTypElementuRTTIId(const QString& AId);
    static QString DajTypElementuRTTIStr(TTypElementu AValue);
    static TRelTyp DajRelTypId(const QString& AKod);
    static QString DajRelTypStr(TRelTyp AValue);
    static TTypZwienczenia DajTypZwienczeniaId(const QString& AKod);
    // "Rury", "Krocce", "Rozpr"; any other text gives tfBrak.
    static TTypFormularza DajTypFormularzaId(const QString& AKod);
    static QString DajTabStr(TTab AValue);

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

private:
    static TProjektModelu* ProjektNad(const TComponent* AOd, int AKroki);
    QString FIndeks;
    QString FSAP;
    double FHmin = 0;
    double FHmax = 0;
    double FHOrig = 0;
    double FHZlaczki = 0;
    double FSrednicaZewn = 0;
    double FMasa = 0;
    double FCena = 0;
    TTypElementu FTyp = elKineta;
    QString FPicId;
    QString FRysunekFormularza;
    QString FNaglowekKolumny;
    QString FNaglowekWiersza;
    QString FKategoriaUpustu;
    bool FWirtualny = false;
    int FLSztuk = 1;
    TTypZwienczenia FTZwienczenia = tzAdapter;
    TRelTyp FRelTyp = rtAdapter;
    bool FRelOK = true;
    TTypFormularza FTypFormularza = tfBrak;
    QString FRodzajKroccaKinety;
    QString FSrednicaKinety;
    QString FTypKinety;
    bool FOptymalizowany = false;
    TElement* FKinetaNaZamowienie = nullptr;
    bool FTrzonPredef = false;
    int FNumTag = -1;

    void Notification(TComponent* AComponent) override;
};
