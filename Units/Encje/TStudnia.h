#pragma once
// One well of a project: levels, type, closure class, count, its stack of elements, accessories,
// their optimised copies and the results of its last check.
#include "Encje/TElemList.h"
#include "Encje/TKamzarComponent.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TRysunek.h"
#include "Encje/TWezelSieci.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class TProjektModelu;

class TStudnia : public TKamzarComponent {
public:
    explicit TStudnia(TComponent* AOwner, bool AZapisywalny = true);
    ~TStudnia() override;

    void SetNazwa(const QString& Value) override;
    // Its own mark or its elements' or accessories'.
    bool CzyZmieniono() const override;
    void Zapisano() override;
    // A number that differs after any change of what the well streams (its own fields, elements
    // and accessories), also from every other well's: an unchanged revision means the undo
    // snapshot taken at it still holds. The newest of the well's own revision and its element
    // and accessory lists', read when asked; the optimised lists are not streamed and not read.
    quint64 Rewizja() const {
        if (FListyPrzy != StanCzytanych()) CzytajRewizjeList();
        return std::max(FRewizja.Numer(), FRewizjaList);
    }
    // The well as views know it: a new well gets a number no other well of the run has, a well
    // put back from an undo state or read into a worker's copy keeps the one it had, so a view
    // shows it as the same row. Not stored in the file; Assign keeps the receiver's.
    quint64 Id() const { return FId; }
    void UstawId(quint64 AId) { FId = AId; }
    // Copy of another well, then in every case the full check and a change mark.
    void Assign(const TComponent* Source);
    QString AsString() const override;

    TTypStudni TypStudni() const { return FTypStudni; }
    void UstawTypStudni(TTypStudni Value) {
        FTypStudni = Value;
        Dotknij();
    }
    TKlasaZwienczenia KlasaZwienczenia() const { return FKlasaZwienczenia; }
    void UstawKlasaZwienczenia(TKlasaZwienczenia Value) {
        FKlasaZwienczenia = Value;
        Dotknij();
    }
    QString TypStudniStr() const { return DajTypStudniStr(FTypStudni); }
    void UstawTypStudniStr(const QString& Value) { UstawTypStudni(DajTypStudniId(Value)); }
    QString KlasaZwienczeniaStr() const { return DajKlaseZwieStr(FKlasaZwienczenia); }
    void UstawKlasaZwienczeniaStr(const QString& Value) { UstawKlasaZwienczenia(DajKlaseZwieId(Value)); }
    int LiczbaSztuk() const { return FLiczbaSztuk; }
    // Bounded to 0..20000.
    void SetLiczbaSztuk(int v);

    // The project a well stands for when it has no project above it (the editor's copy): the
    // checks read the project's groundwater table and frost zone through it. Not copied.
    void UstawKontekstProjektu(std::function<const TProjektModelu*()> AKontekst) { FKontekstProjektu = std::move(AKontekst); }
    // The project above the well, else its context; none outside any.
    const TProjektModelu* ProjektModelu() const;

    // The well's own groundwater table (absolute, metres), over the project's; none: the project's.
    const std::optional<double>& RzWodyM() const { return FRzWodyM; }
    void UstawRzWodyM(std::optional<double> Value) {
        FRzWodyM = Value && std::isfinite(*Value) ? Value : std::nullopt;
        Dotknij();
    }

    // Levels in metres; the bottom is kept at most 10 m below the ground.
    double RzTerenuM() const { return FRzTerenuM; }
    double RzDnaM() const { return FRzDnaM; }
    void SetRzTerenuM(double x);
    void SetRzDnaM(double x);
    int HStudni() const { return GetHStudni(); }
    double HStudniM() const { return GetHStudniM(); }
    int GetHStudni() const;
    double GetHStudniM() const;
    void SetHStudniM(double x);
    // Shaft length still to be filled (mm, may be negative), kept while the revision stays.
    double HRur() const { return GetHRur(); }
    double HRurM() const { return GetHRur() / 1000.0; }
    double HDrab() const { return GetHRur() + 386; }
    double GetHRur() const;
    int IloscKinet() const { return stat.Typy[elKineta]; }
    int IloscZwienczen() const { return stat.Typy[elZwienczenie]; }

    TElemList* Elementy() const { return FElementy; }
    TElemList* Dodatki() const { return FDodatki; }
    TElemList* OElementy() const { return FOElementy; }
    TElemList* ODodatki() const { return FODodatki; }
    // Messages of the last check.
    TKomunikaty* Komunikaty() const { return FKomunikaty.get(); }
    // The network structure the well was imported from; none for a well made here.
    const std::optional<TWezelSieci>& WezelSieci() const { return FWezelSieci; }
    void UstawWezelSieci(const std::optional<TWezelSieci>& Value) {
        FWezelSieci = Value;
        Dotknij();
    }
    // After the bottom level was typed: the network's outlet invert follows it, so that the
    // exports write the level the well has. Says which level moved and how; empty when none did.
    QString DopasujWylotSieci();

    // A pipe of the well's network node has nothing in the well to take it: the price leaves
    // out a part the well needs.
    bool CenaNiepelna() const;

    double Hmin() const;
    double Hmax() const;
    double Hmax(TTypyElementow Typy) const { return FElementy->Hmax(Typy); }
    double Hmax(TRelTypy RelTypy) const;

    int CountElementyIDodatki() const { return FElementy->Count() + FDodatki->Count(); }
    int CountOElementyIODodatki() const { return FOElementy->Count() + FODodatki->Count(); }
    TElement* DajElementAlboDodatek(int Indeks) const;
    TElement* DajOElementAlboDodatek(int Indeks) const;
    void AddElementAlboDodatek(TElement* AElement);
    void AddInteligetnieElementAlboDodatek(TElement* AElement);
    void ClearElementyIDodatki();
    void OdseparujDodatkiOdElementow();
    void UpdateOwners();
    TStatystykaStudni DajStatystyke() const;
    double SumaOptymalizowana(bool BezUpustu) const;

    double DajCeneJedn() const { return FElementy->Cena() + FDodatki->Cena(); }
    double DajCene() const { return DajCeneJedn() * FLiczbaSztuk; }
    double DajCeneJednBezUpustu() const { return FElementy->CenaBezUpustu() + FDodatki->CenaBezUpustu(); }
    double DajCeneBezUpustu() const { return DajCeneJednBezUpustu() * FLiczbaSztuk; }
    // The optimised lists hold shared elements (NumTag -1, one per copy) beside the cut pieces of
    // each copy (NumTag n, counted once), so the total is not the unit price times the copies.
    double DajOCene() const { return SumaOptymalizowana(false); }
    double DajOCeneJedn() const { return FLiczbaSztuk > 0 ? DajOCene() / FLiczbaSztuk : 0; }
    double DajOCeneBezUpustu() const { return SumaOptymalizowana(true); }
    double DajOCeneJednBezUpustu() const { return FLiczbaSztuk > 0 ? DajOCeneBezUpustu() / FLiczbaSztuk : 0; }
    QString DajCeneJednStr() const { return FormatujCene(DajCeneJedn()); }
    QString DajCeneStr() const { return FormatujCene(DajCene()); }
    QString DajCeneJednBezUpustuStr() const { return FormatujCene(DajCeneJednBezUpustu()); }
    QString DajCeneBezUpustuStr() const { return FormatujCene(DajCeneBezUpustu()); }
    QString DajOCeneJednStr() const { return FormatujCene(DajOCeneJedn()); }
    QString DajOCeneStr() const { return FormatujCene(DajOCene()); }
    QString DajOCeneJednBezUpustuStr() const { return FormatujCene(DajOCeneJednBezUpustu()); }
    QString DajOCeneBezUpustuStr() const { return FormatujCene(DajOCeneBezUpustu()); }
    double CenaJednostkowa() const { return DajCeneJedn(); }
    double CenaJednostkowaBezUpustu() const { return DajCeneJednBezUpustu(); }
    double Cena() const { return DajCene(); }
    double CenaBezUpustu() const { return DajCeneBezUpustu(); }
    double OCenaJednostkowa() const { return DajOCeneJedn(); }
    double OCenaJednostkowaBezUpustu() const { return DajOCeneJednBezUpustu(); }
    double OCena() const { return DajOCene(); }
    double OCenaBezUpustu() const { return DajOCeneBezUpustu(); }
    QString CenaJednostkowaStr() const { return DajCeneJednStr(); }
    QString CenaJednostkowaBezUpustuStr() const { return DajCeneJednBezUpustuStr(); }
    QString CenaStr() const { return DajCeneStr(); }
    QString CenaBezUpustuStr() const { return DajCeneBezUpustuStr(); }
    QString OCenaJednostkowaStr() const { return DajOCeneJednStr(); }
    QString OCenaJednostkowaBezUpustuStr() const { return DajOCeneJednBezUpustuStr(); }
    QString OCenaStr() const { return DajOCeneStr(); }
    QString OCenaBezUpustuStr() const { return DajOCeneBezUpustuStr(); }

    // One view list per copy of the well (LiczbaSztuk of them), each in relation order, referring
    // to the optimised elements tagged for every copy (-1) or for that copy.
    std::unique_ptr<TComponentList> DajListeElementowStudniOptymalizowanych();
    std::unique_ptr<TComponentList> DajListeDodatkowStudniOptymalizowanych();

    void RobRysunki();
    void ZapiszStudniePredefiniowana() const;
    void GenerujStudniePredef();

    static TTypStudni DajTypStudniId(const QString& AKod);
    static QString DajTypStudniStr(TTypStudni AValue);
    static TTypStudni DajTypStudniRTTIId(const QString& AId);
    static QString DajTypStudniRTTIStr(TTypStudni AValue);
    static TKlasaZwienczenia DajKlaseZwieId(const QString& AKod);
    static QString DajKlaseZwieStr(TKlasaZwienczenia AValue);
    static TKlasaZwienczenia DajKlaseZwieRTTIId(const QString& AId);
    static QString DajKlaseZwieRTTIStr(TKlasaZwienczenia AValue);

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

    TStatystykaStudni stat;
    TRysunekList* Rysunki = nullptr;
    bool StudniaOK = false;

protected:
    void Loaded() override { Dotknij(); }

private:
    std::unique_ptr<TComponentList> ListaKopii(const TElemList* AZrodlo);
    void CzytajRewizjeList() const;
    // The counts of read changes the kept revision of the lists depends on.
    std::array<quint64, 2> StanCzytanych() const {
        return {TListaPamietana::ZmianyCzytanych(FElementy), TListaPamietana::ZmianyCzytanych(FDodatki)};
    }

    quint64 FId;
    // The newest revision of the lists and the counts of read changes it holds at (Rewizja).
    mutable quint64 FRewizjaList = 0;
    mutable std::array<quint64, 2> FListyPrzy{};

    double FRzTerenuM = 0;
    double FRzDnaM = 0;
    TTypStudni FTypStudni = stR1000NG;
    int FLiczbaSztuk = 1;
    TKlasaZwienczenia FKlasaZwienczenia = kzA15;
    TElemList* FElementy = nullptr;
    TElemList* FDodatki = nullptr;
    TElemList* FOElementy = nullptr;
    TElemList* FODodatki = nullptr;
    std::unique_ptr<TKomunikaty> FKomunikaty = std::make_unique<TKomunikaty>();
    mutable double FHRur = 0;
    // The revision FHRur was computed at; 0, which no revision is, before the first computation.
    mutable quint64 FRewizjaHRur = 0;
    std::optional<TWezelSieci> FWezelSieci;
    std::optional<double> FRzWodyM;
    std::function<const TProjektModelu*()> FKontekstProjektu;
};
