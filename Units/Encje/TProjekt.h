#pragma once
// The document of the program: descriptive data, the wells, the discounts, the summaries over all
// wells and the cutting-optimisation settings and results.
//
// Ownership: the project owns its well list, discount list, optimisation settings, per-type
// summaries (entries are copies owned by the project) and the optimisation structures.
// Zestawienie, OZestawienie and the form tables only refer to elements.
#include "Encje/TElemList.h"
#include "Encje/TKamzarComponent.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjektModelu.h"
#include "Encje/TStudList.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QVector>
#include <functional>
#include <array>
#include <functional>
#include <vector>

class TUpustyList;

class TProjekt : public TKamzarComponent, public TProjektModelu {
public:
    static constexpr int LiczbaTypowStudni = TOpisTypu<TTypStudni>::Liczba;
    // Indexed by the enumerations; the tfBrak and tdfBrak slots stay empty.
    using TTabelaZestawien = std::array<TElemList*, LiczbaTypowStudni>;
    using TTabelaZestawienFormularzy = std::array<TElemList*, TOpisTypu<TTypFormularza>::Liczba>;
    using TTabelaDoklZestawienFormularzy = std::array<TElemList*, TOpisTypu<TTypDoklFormularza>::Liczba>;

    explicit TProjekt(TComponent* AOwner, bool AZapisywalny = true);
    ~TProjekt() override;

    void SetNazwa(const QString& Value) override;
    // Its own mark, its wells' (through the well list) or its optimisation settings'.
    bool CzyZmieniono() const override;
    void Zapisano() override;
    QString AsString() const override;
    // Copies name, file name, descriptions, discount percentages and a copy of the wells.
    void Assign(const TProjekt* Source);
    // The project in its streamed form (what an undo snapshot keeps).
    QByteArray DajStrumien() const;
    // The streamed form without the wells: the project's own fields, the discounts, the
    // optimisation settings and the well list's own data. An undo state keeps it beside one
    // snapshot per well.
    QByteArray DajStrumienWlasny() const;
    // The own fields of such a stream put back, the wells untouched; what the stream leaves out
    // (empty texts) reads as in a new project.
    void PrzywrocWlasne(const QByteArray& AStrumien);

    // After reading or restoring: wells to the well list, elements to their lists, custom-order
    // base channels to their elements, so that prices reach the project.
    void UpdateOwners();
    static void UpdateOwners(TStudnia* AStudnia);
    void OdseparujDodatkiOdElementow();
    // APoStudni is told the index of each well checked (progress of long work).
    void SprawdzStudnie(const std::function<void(int)>& APoStudni = {});
    // True at the first element or accessory whose list price differs from the catalogue's.
    bool SprawdzNieaktualneCeny() const;
    int LiczbaStudni(TTypStudni Typ) const;
    // Only wells higher than H metres.
    int LiczbaStudniWysokich(TTypStudni Typ, double H) const;

    // The summaries of the well types (standard) and groups (optimised) whose wells changed since
    // the last call are built again, the others kept: what a full build would give, at the cost
    // of the change.
    void PrzeliczZestawienia();
    void PrzeliczZestawienieFormularzy();
    // The next call of either builds every summary afresh.
    void ZapomnijZestawienia();

    // TProjektModelu
    TTypyElementow TypyLiczonychCen() const override { return FTypyLiczonychCen; }
    bool UpustyDzialaja() const override { return FUpustyDzialaja; }
    double DajUpust(const QString& KategoriaUpustu) const override;
    // The optimisation run again: always when forced, else when the project allows unforced
    // runs (OStart) and its settings an automatic one. Nothing in the model starts it: the
    // document does, at the end of a command.
    void OPoliczOptymalizacje(bool Wymuszona);

    void OStart() { FOprzeliczaj = true; }
    void OStop() { FOprzeliczaj = false; }
    bool OPrzeliczanie() const { return FOprzeliczaj; }
    TTablicaWartosciOptymalizacji DajTabliceWartosciOptymalizacji() const;

    double Cena() const { return Zestawienie->Cena(); }
    double CenaBezUpustu() const { return Zestawienie->CenaBezUpustu(); }
    QString CenaStr() const { return FormatujCene(Cena()); }
    QString CenaBezUpustuStr() const { return FormatujCene(CenaBezUpustu()); }
    double OCena() const { return FOZestawienie->Cena(); }
    double OCenaBezUpustu() const { return FOZestawienie->CenaBezUpustu(); }
    double ORoznica() const { return Cena() - OCena(); }
    double ORoznicaBezUpustu() const { return CenaBezUpustu() - OCenaBezUpustu(); }
    QString OCenaStr() const { return FormatujCene(OCena()); }
    QString OCenaBezUpustuStr() const { return FormatujCene(OCenaBezUpustu()); }
    QString ORoznicaStr() const { return FormatujCene(ORoznica()); }
    QString ORoznicaBezUpustuStr() const { return FormatujCene(ORoznicaBezUpustu()); }

    const QString& FileName() const { return FFileName; }
    void UstawFileName(const QString& Value) { FFileName = Value; }
    TStudList* StudList() const { return FStudList; }
    TUpustyList* Upusty() const { return FUpusty; }
    void UstawTypyLiczonychCen(TTypyElementow Value);
    const TTabelaZestawien& TabelaZestawien() const { return FTabelaZestawien; }
    const TTabelaZestawienFormularzy& TabelaZestawienFormularzy() const { return FTabelaZestawienFormularzy; }
    const TTabelaDoklZestawienFormularzy& TabelaDoklZestawienFormularzy() const { return FTabelaDoklZestawienFormularzy; }
    TKonfiguracjaOptymalizacji* KonfiguracjaOptymalizacji() const { return FKonfiguracjaOptymalizacji; }
    TElemList* OZestawienie() const { return FOZestawienie; }
    bool OPrzeliczono() const { return FOPrzeliczono; }
    // Moves on whenever a run builds the well's optimised lists again: what its optimised prices
    // are read from.
    quint64 OWersjaStudni(const TStudnia* AStudnia) const { return OPamiecStudni.Budowy.value(AStudnia); }
    const TTabelaZestawien& TabelaOZestawien() const { return FTabelaOZestawien; }
    TTypOpcjeDruku OpcjeDruku() const { return FOpcjeDruku; }
    void UstawOpcjeDruku(TTypOpcjeDruku Value);
    void UstawUpustyDzialaja(bool Value);
    const QString& Miejscowosc() const { return FMiejscowosc; }
    void UstawMiejscowosc(const QString& Value);
    const QDateTime& DataProj() const { return FDataProj; }
    void UstawDataProj(const QDateTime& Value);
    const QString& OpisProjektu() const { return FOpisProjektu; }
    void UstawOpisProjektu(const QString& Value);
    const QString& DaneInwestora() const { return FDaneInwestora; }
    void UstawDaneInwestora(const QString& Value);
    const QString& DaneProjektanta() const { return FDaneProjektanta; }
    void UstawDaneProjektanta(const QString& Value);
    const QString& Uwagi() const { return FUwagi; }
    void UstawUwagi(const QString& Value);
    // "Rz. zwierciadła wody gruntowej": absolute level, none when not given.
    std::optional<double> RzWodyGruntowejM() const override { return FRzWodyGruntowejM; }
    void UstawRzWodyGruntowejM(std::optional<double> Value);
    // Frost zone 1-4, 0 none.
    int StrefaPrzemarzania() const override { return FStrefaPrzemarzania; }
    void UstawStrefePrzemarzania(int Value);
    // EPSG code of the positions of the project's network wells, 0 when local (UkladWspolrzednych).
    int UkladWspolrzednych() const { return FUkladWspolrzednych; }
    void UstawUkladWspolrzednych(int Value);

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

    // The standard project summary: every per-type entry, in well-type order.
    TElemList* Zestawienie = nullptr;
    // Catalogue prices are to be read again into the project.
    bool AktualneCeny = true;
    std::array<bool, LiczbaTypowStudni> StatusyOptymalizacji{};
    bool StatusOptymalizacjiDrab = false;

    // Optimisation pieces, reference data and results.
    std::array<QList<TStudniaElem>, LiczbaTypowStudni> OSortStudRurList;
    QList<TStudniaElem> OSortStudDrabList;
    std::array<TElemList*, LiczbaTypowStudni> ODefElemListaRur{};
    std::array<TElement*, LiczbaTypowStudni> ODefElemZlacz{};
    TElemList* ODefElemListaDrab = nullptr;
    TElement* ODefElemUszcz = nullptr;
    TElement* ODefElemObejma = nullptr;
    std::array<TElemList*, LiczbaTypowStudni> OListaRur{};
    TElemList* OListaDrab = nullptr;
    std::array<TPamiecPakowania, LiczbaTypowStudni> OPamiecRur;
    TPamiecPakowania OPamiecDrab;
    // A cut piece of a well as its optimised list was built with it: the stock element (of the
    // reference lists) it is cut from, its length and copy, and the extra clamps a ladder piece takes.
    struct TOKawalek {
        const TElement* Magazyn = nullptr;
        double HElem = 0;
        int NumTag = 0;
        bool Wysoka = false;
        int Obejmy = 0;
        bool operator==(const TOKawalek&) const = default;
    };
    // What the wells' optimised lists were last built from. A run builds again only the wells
    // that changed and the wells whose cut pieces changed (a group packed again moves few of
    // them); the other groups keep their stock lists and their wells their optimised lists.
    // The pieces one copy of a well gives the packing, at the revision they were found at.
    struct TOKawalkiStudni {
        const TStudnia* Studnia = nullptr;
        quint64 Rewizja = 0;
        bool Bez = true;  // left out of the run: no pieces
        bool DrabinaBezKawalka = false;
        TTypStudni Grupa = stR1000NG;
        QList<TStudniaElem> Rury, Drabiny;
    };
    struct TOPamiecStudni {
        // The packings the stock lists and the cut pieces were last made from, and the sorted
        // pieces each was packed from.
        std::array<QList<TPakowanieElem>, LiczbaTypowStudni> Rury;
        QList<TPakowanieElem> Drab;
        std::array<QList<TStudniaElem>, LiczbaTypowStudni> PakowaneZRur;
        QList<TStudniaElem> PakowaneZDrab;
        // Every well's pieces in list order, the pieces in the order the wells give them and
        // sorted, as last collected.
        QVector<TOKawalkiStudni> KawalkiStudni;
        QString UstawieniaKawalkow;
        std::array<QList<TStudniaElem>, LiczbaTypowStudni> WejscieRur, PosortowaneRur;
        QList<TStudniaElem> WejscieDrab, PosortowaneDrab;
        // The wells of the last run in list order, with their revisions.
        QVector<QPair<const TStudnia*, quint64>> Rewizje;
        QHash<const TStudnia*, QVector<TOKawalek>> Kawalki, KawalkiDrab;
        // Per well: moved on whenever a run builds its optimised lists again.
        QHash<const TStudnia*, quint64> Budowy;
        QString Ustawienia;
        bool Wazna = false;
    } OPamiecStudni;
    // The next run packs every group and builds every well afresh.
    void OZapomnij();
    // The next run packs every group afresh; a well is built again only when its cut pieces come
    // out different.
    void OZapomnijPakowania();
    // Per group: moved on by every run that changes the group's stock list or its wells'
    // optimised lists, which the wells' revisions do not follow.
    std::array<quint64, LiczbaTypowStudni> OWersjeGrup{};

private:
    // A well as a summary was built from it.
    struct TStanStudni {
        const TStudnia* Studnia = nullptr;
        quint64 Rewizja = 0;
        bool BezOptymalizacji = false;
        bool operator==(const TStanStudni&) const = default;
    };
    using TStanyGrup = std::array<QVector<TStanStudni>, LiczbaTypowStudni>;
    struct TPamiecZestawien {
        TStanyGrup Standard;
        TStanyGrup Optymalizowane;
        std::array<quint64, LiczbaTypowStudni> OWersje{};
        bool Wazna = false;
    } FPamiecZestawien;
    // One catalogue index as a summary counts it: its number among the indexes met, the pieces,
    // the first element of it (what the summary's entry copies).
    struct TWklad {
        int Id;
        qint64 Sztuk;
        const TElement* Wzor;
    };
    // What a well adds to the standard and to the optimised summary, kept while the well (its
    // revision) and its optimised lists (their build) stay as they were.
    struct TWkladStudni {
        quint64 Rewizja = 0;
        bool Standardowy = false;
        QVector<TWklad> Standard;
        quint64 ORewizja = 0;
        quint64 OBudowa = 0;
        bool OBez = false;
        bool Optymalizowany = false;
        QVector<TWklad> Optymalizowane;
    };
    QHash<const TStudnia*, TWkladStudni> FWklady;
    QHash<QString, int> FIdIndeksow;
    std::vector<int> FSloty;
    int IdIndeksu(const QString& AIndeks);
    // Adds pieces of an index to a well's own contribution (a few entries: a search is enough).
    static void Dolicz(QVector<TWklad>& AWklad, int AId, qint64 ASztuk, const TElement* AElement);
    const QVector<TWklad>& WkladStandardowy(const TStudnia* AStudnia);
    const QVector<TWklad>& WkladOptymalizowany(const TStanStudni& AStan);
    // Builds an emptied summary list from the contributions given in order: one entry per index.
    void ZbudujListe(TElemList* ALista, const std::function<void(const std::function<void(const TWklad&)>&)>& AWklady);
    // The custom-order elements of each well at the revision they were found at.
    struct TFormularzeStudni {
        quint64 Rewizja = 0;
        QVector<TElement*> Elementy;
    };
    QHash<const TStudnia*, TFormularzeStudni> FPamiecFormularzy;
    QVector<QPair<const TStudnia*, quint64>> FStanFormularzy;
    bool FFormularzeWazne = false;

    // A list owned by the project that never marks it changed.
    TElemList* NowaLista(bool AWlasna);
    void CzytajDaneOptymalizacji();
    // The optimised per-group summary of group AGrupa from its wells, in list order.
    void PrzeliczOZestawienieGrupy(int AGrupa, const QVector<TStanStudni>& AStudnie);
    // The optimised project summary with its statuses.
    void PrzeliczOZestawienie();
    void UstawTekst(QString& APole, const QString& Value);

    TKonfiguracjaOptymalizacji* FKonfiguracjaOptymalizacji = nullptr;
    // Streaming writes the well list's own data in place of the wells.
    mutable bool FBezStudni = false;
    bool FOprzeliczaj = false;
    bool FOPrzeliczono = false;
    TElemList* FOZestawienie = nullptr;
    TTabelaZestawien FTabelaOZestawien{};
    QString FFileName;
    TStudList* FStudList = nullptr;
    QString FOpisProjektu;
    QString FDaneInwestora;
    QString FDaneProjektanta;
    QString FUwagi;
    std::optional<double> FRzWodyGruntowejM;
    int FStrefaPrzemarzania = 0;
    int FUkladWspolrzednych = 0;
    TUpustyList* FUpusty = nullptr;
    bool FUpustyDzialaja = false;
    TTypOpcjeDruku FOpcjeDruku = TTypOpcjeDruku::Wszystkie();
    TTypyElementow FTypyLiczonychCen = TTypyElementow::Wszystkie();
    QString FMiejscowosc;
    QDateTime FDataProj;
    TTabelaZestawien FTabelaZestawien{};
    TTabelaZestawienFormularzy FTabelaZestawienFormularzy{};
    TTabelaDoklZestawienFormularzy FTabelaDoklZestawienFormularzy{};

};
