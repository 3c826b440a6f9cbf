#pragma once
// One open project with its undo history: the layer every project window and the batch tool work
// through. Each command is one operation: history and unforced re-optimisation are suspended, the
// steps run, exactly one undo state is recorded, and one signal names what changed. When a step
// throws, the project is put back as it was before the command (no undo state, the error goes on
// to the caller). Views read the model through Projekt() after every signal and never keep
// pointers into it across a signal that carries Projekt (the object was replaced).
#include "Praca/TPracaWTle.h"
#include "Encje/TParametryStudni.h"
#include "Encje/TypyProste.h"
#include "Historia/THistoria.h"
#include "Platforma/TComponent.h"
#include "Platforma/Wyjatek.h"

#include <QDateTime>
#include <QFlags>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class TBlokadaProjektu;
class TElement;
class TInterakcja;
class TKonfiguracjaOptymalizacji;
class TProjekt;
struct TPaskiGrupy;
class TStudList;
class TStudnia;
class TWzorzecUpustow;

enum class TZmianaDokumentu : unsigned {
    Studnie = 0x01,        // the well list: rows added, removed, moved, or every row's values
    Studnia = 0x02,        // the values of the wells the notice names, no row added, removed or moved
    Opisy = 0x04,          // name, descriptions, place, date, print options
    Upusty = 0x08,         // discount switch and percentages, priced kinds
    Zestawienia = 0x10,    // summaries and totals
    Optymalizacja = 0x20,  // optimisation settings and results
    Plik = 0x40,           // file name or saved state (the caption's "*")
    Projekt = 0x80,        // the project object was replaced: everything
};
Q_DECLARE_FLAGS(TZmianyDokumentu, TZmianaDokumentu)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZmianyDokumentu)

// What of a well a command changed, for views that show only part of it.
enum class TPoleZmiany : unsigned {
    Nazwa = 0x01,
    Ilosc = 0x02,
    Rzedne = 0x04,       // levels and height
    Woda = 0x08,         // the well's own groundwater table
    Sklad = 0x10,        // type, class, elements and accessories: parts and prices
    Sprawdzenia = 0x20,  // the checks' messages
    Wszystkie = 0x3F,
};
Q_DECLARE_FLAGS(TPolaZmiany, TPoleZmiany)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPolaZmiany)

// One change notice. With TZmianaDokumentu::Studnia it names the wells whose values changed (by
// TStudnia::Id, which an undo keeps) and which of their fields: a view updates those rows only.
// TZmianaDokumentu::Studnie or Projekt: rows may have come and gone, a view compares its rows.
struct TOpisZmiany {
    TOpisZmiany(TZmianyDokumentu ARodzaje = {}, int AStudnia = -1, QVector<quint64> AStudnie = {}, TPolaZmiany APola = TPoleZmiany::Wszystkie)
        : Rodzaje(ARodzaje), Studnia(AStudnia), Studnie(std::move(AStudnie)), Pola(APola) {}
    TZmianyDokumentu Rodzaje;
    // The position of the one well a command on a single well changed, else -1.
    int Studnia;
    QVector<quint64> Studnie;
    TPolaZmiany Pola;
};

// A request the document refuses before it changes anything; the text is the user's message.
class EOdmowaDokumentu : public Exception {
public:
    using Exception::Exception;
};

// A command refused while long work runs on the project (it would interleave with it).
class EDokumentZajety : public EOdmowaDokumentu {
public:
    using EOdmowaDokumentu::EOdmowaDokumentu;
};

// The user chose not to open a project (another instance has it); nothing to report.
class EOtwarcieAnulowane : public Exception {
public:
    using Exception::Exception;
};

enum class TPoleOpisu { Nazwa, OpisProjektu, DaneInwestora, DaneProjektanta, Uwagi, Miejscowosc };

class TDokumentProjektu : public QObject {
    Q_OBJECT
public:
    // A new project with the user's defaults, unchanged.
    explicit TDokumentProjektu(QObject* AParent = nullptr);
    // Takes an already completed project (or a fresh one) into its care, marked saved.
    explicit TDokumentProjektu(TOwned<TProjekt> AProjekt, QObject* AParent = nullptr);
    ~TDokumentProjektu() override;

    // Reads a project file: asks through AInterakcja whether outdated prices are to be refreshed,
    // completes the project from the catalogue, checks every well and optimises. A refreshed
    // project starts changed, any other saved. Raises with the file's own message on failure.
    // AWykonawca runs the reading and the completion (in a worker); the question is asked in the
    // caller's thread between them. Stopped by the user: EOtwarcieAnulowane, nothing is kept.
    static std::unique_ptr<TDokumentProjektu> Otworz(const QString& ASciezka, TInterakcja& AInterakcja,
                                                     QObject* AParent = nullptr, const TWykonawcaPracy& AWykonawca = {});
    // The question asked when a project's prices differ from the catalogue's.
    static const QString PytanieONieaktualneCeny;
    // Projects opened afterwards are locked against other instances of the program, which are
    // offered to open them read-only (the program switches it on; the batch tool works without).
    // Otworz then raises EOtwarcieAnulowane when the user declines.
    static void UstawBlokowaniePlikow(bool AWlaczone);
    // Opened read-only: Zapisz is refused, Zapisz jako to another file is not.
    bool TylkoDoOdczytu() const { return FTylkoDoOdczytu; }
    // The project's file is no longer what this document read or last wrote (its size, or its
    // time and content): another program or computer saved it since. False for a file never
    // read or written here and for one that is gone.
    bool PlikZmienionyNaDysku() const;
    // Asked before saving over such a file ("%1": the file), with the answers OdpowiedziOZmianie:
    // read it again, save under another name, overwrite (or cancel).
    static const QString PytanieOZmianieNaDysku;
    static const QStringList OdpowiedziOZmianieNaDysku;
    // The project read again from its file in the place of the one shown, as one undo step; the
    // file's own prices stay.
    void WczytajPonownie();
    // Tells other computers that the project is still open here (the window's clock calls it).
    void OdswiezBlokade() const;

    TProjekt* Projekt() const { return FProjekt.get(); }
    const THistoria& Historia() const { return *FHistoria; }
    // Undo is possible: the switch is on and a previous state is kept.
    bool MoznaCofnac() const;
    // Redo is possible: something was undone and no command has run since.
    bool MoznaPonowic() const;
    bool CzyZmieniono() const;
    int LiczbaStudni() const;
    TStudnia* Studnia(int AIndeks) const;
    // The name the next new well is offered.
    QString NastepnaNazwaStudni() const;
    // The project has no current optimisation result (manual trigger not yet recalculated, or off).
    bool BrakWynikuOptymalizacji() const;
    // The stock bought per group with its bounds (TOptymalizacja::DajPaskiIGranice), made once
    // per change; after a run on a copy in a worker, made there.
    const QList<TPaskiGrupy>& PaskiGrup() const;

    // Wells. Indexes are positions in the project's well list.
    int DodajStudnie(const TStudnia& AKopia);
    // Copies of several wells appended as one undo step; the position of the first, -1 for none.
    int DodajStudnie(const QList<const TStudnia*>& AKopie);
    // With AWykonawca the project with the wells added is made in a worker (copies, checks,
    // optimisation, undo snapshot) and takes the project's place (Zmieniono names Projekt);
    // stopped by the user, nothing is added and EPracaPrzerwana goes on.
    int DodajStudnie(const QList<const TStudnia*>& AKopie, const TWykonawcaPracy& AWykonawca);
    void ZapiszStudnie(int AIndeks, const TStudnia& AKopia);
    // Several wells replaced by copies (each checked again), others deleted and copies appended,
    // as one undo step (a network imported again); the position of the first appended, -1 for none.
    int ZmienStudnie(const QList<QPair<int, const TStudnia*>>& AZamiany, const QList<int>& AUsun, const QList<const TStudnia*>& ANowe);
    // The same made in a copy of the project in a worker, which then takes the project's place
    // (Zmieniono names Projekt; the wells kept stay the same rows); stopped by the user, nothing
    // changes and EPracaPrzerwana goes on.
    int ZmienStudnie(const QList<QPair<int, const TStudnia*>>& AZamiany, const QList<int>& AUsun, const QList<const TStudnia*>& ANowe,
                     const TWykonawcaPracy& AWykonawca);
    void KasujStudnie(const QList<int>& AIndeksy);
    void KasujWszystkieStudnie();
    int DuplikujStudnie(int AIndeks);
    // The well to the run's well clipboard; no undo state.
    void KopiujDoSchowka(int AIndeks) const;
    // Inserts a copy of the clipboard's well at ABiezaca (or after it), at 0 in an empty project;
    // the position of the new well, or -1 when the clipboard is empty.
    int WklejZeSchowka(int ABiezaca, bool APonizej);
    // GenerujStudnie with its refusals as the document's (EOdmowaDokumentu).
    static TOwned<TStudnia> GenerujStudniePredef(const TParametryStudni& AParametry);
    // Generates and appends one well.
    int DodajStudniePredef(const TParametryStudni& AParametry);
    // Several wells as one undo step, all or nothing.
    int DodajStudniePredef(const QVector<TParametryStudni>& AParametry);
    void UstawNazweStudni(int AIndeks, const QString& ANazwa);
    // Grid edits with their corrections: no value is 0 m, above 10 m is 10 m; no value or 0
    // pieces is 1, above 20 is 20.
    void UstawWysokoscStudni(int AIndeks, std::optional<double> AWysokoscM);
    void UstawIloscStudni(int AIndeks, std::optional<int> AIlosc);
    // The well's own groundwater table (none: the project's), checked again.
    void UstawRzWodyStudni(int AIndeks, std::optional<double> ARzednaM);
    // The project's groundwater table and frost zone (0 none, 1-4); every well checked again.
    void UstawRzWodyGruntowej(std::optional<double> ARzednaM);
    void UstawStrefePrzemarzania(int AStrefa);

    // Descriptions and options.
    void UstawOpis(TPoleOpisu APole, const QString& ATekst);
    // The EPSG code of the project's positions, 0 for a local system; one undo step.
    void UstawUkladWspolrzednych(int AEpsg);
    void UstawDateProjektu(const QDateTime& AData);
    void DodajAutotekst(const QString& ATekst);
    void UstawOpcjeDruku(TTypOpcjeDruku AOpcje);
    void UstawTypyLiczonychCen(TTypyElementow ATypy);

    // Discounts.
    void UstawUpustyDzialaja(bool AWlaczone);
    void UstawUpust(const QString& AKategoria, double AProcent);
    void ZastosujWzorzec(const TWzorzecUpustow& AWzorzec);

    // Optimisation settings, each one undo step.
    // AWymuszona: the optimisation is recalculated at once (the optimisation tab's choices), so a
    // manual trigger chosen there keeps a current result; else as after any change.
    // AWykonawca: the run that follows the change goes on a copy of the project in a worker, which
    // then takes the project's place (Zmieniono names Projekt), as the forced run with one does,
    // when that run builds or drops every well's optimised lists (the optimisation switched on or
    // off, or a result the project has not got); any other change is made in place. Stopped by
    // the user, nothing changes and EPracaPrzerwana goes on.
    void UstawTrybOptymalizacji(TTrybOptymalizacji ATryb, bool AWymuszona = false, const TWykonawcaPracy& AWykonawca = {});
    void UstawWyzwalanieOptymalizacji(TWyzwalanieOptymalizacji AWyzwalanie, bool AWymuszona = false, const TWykonawcaPracy& AWykonawca = {});
    void UstawAlgorytm(TWybranyAlgorytmObliczeniowy AAlgorytm, const TWykonawcaPracy& AWykonawca = {});
    void UstawManualnaOptymalizacja(TTypyStudni ARury, bool ADrabinki, const TWykonawcaPracy& AWykonawca = {});
    // The algorithm's precision; refuses values outside (0, 1].
    void UstawDokladnoscAlgorytmu(double AWartosc, const TWykonawcaPracy& AWykonawca = {});
    // Above so many wells the window hands work over every well (a rebuild, a setting's
    // optimisation run) to a worker; below it the copy costs more than the wait it saves.
    static constexpr int WieleStudni = 50;
    // A forced run; results only, no undo state. With AWykonawca the run goes on a copy of the
    // project in a worker, the document refusing commands meanwhile, and the copy with its
    // result then takes the project's place (Zmieniono names Projekt); stopped by the user, the
    // project stays as it was and EPracaPrzerwana goes on to the caller.
    void PrzeliczOptymalizacje(const TWykonawcaPracy& AWykonawca = {});
    static const QString TekstOptymalizacji;

    // Long work on the project: while a guard lives, every command is refused with
    // EDokumentZajety saying "Trwa <AOpis>, poczekaj na koniec albo anuluj.".
    class TZajety {
    public:
        TZajety(TDokumentProjektu& ADokument, const QString& AOpis);
        ~TZajety();
        TZajety(const TZajety&) = delete;
        TZajety& operator=(const TZajety&) = delete;

    private:
        TDokumentProjektu& FDokument;
    };
    bool Zajety() const { return !FPraca.isEmpty(); }
    // EDokumentZajety while long work runs.
    void WymagajWolnego() const;

    // A custom-order element of a well edited in place (AElement counts elements, then
    // accessories). AEdycja returns false when the user cancelled, having changed nothing (the
    // custom-order window writes back only on OK): nothing is recorded. A throw puts the project
    // back as it was.
    bool EdytujFormularz(int AStudnia, int AElement, const std::function<bool(TElement&)>& AEdycja);

    // Prices read again from the catalogue.
    void AktualizujCeny();

    // File. Save keeps the project's name; Save As names the project after the file.
    void Zapisz();
    void ZapiszJako(const QString& ASciezka);

    // The previous state; false when there is none.
    // AWykonawca: a state that differs in the optimisation settings alone is put back as a
    // setting's change with one is made, its run on a copy in a worker (Zmieniono names Projekt);
    // stopped by the user, nothing changes and EPracaPrzerwana goes on.
    bool Cofnij(const TWykonawcaPracy& AWykonawca = {});
    // The state the last undo left, put back; false when there is none (any command since
    // clears it). AWykonawca as for Cofnij.
    bool Ponow(const TWykonawcaPracy& AWykonawca = {});
    // Recording starts from the current state when undo was switched on after the document was
    // made (the switch is off at every start until the options turn it on).
    void WlaczHistorie();

    // The given wells generated again by the predefined generator for their own levels, type,
    // class, name and count, as one undo step; a well of a sewer network is built again from its
    // pipes (base, stubs or connectors, drop kits) as the network import builds it. Every well is
    // generated before any is replaced: a refusal of the generator raises its message and leaves
    // the project as it was.
    void PrzebudujStudnie(const QList<int>& AIndeksy);

    // The same in two steps, so that the window can ask before anything is replaced: the new
    // wells are made first (ATylkoZSieci: only the wells of a network among AIndeksy), then put
    // in as one undo step. A project changed in between refuses the second step.
    class TPrzebudowa {
    public:
        TPrzebudowa();
        ~TPrzebudowa();
        TPrzebudowa(TPrzebudowa&&) noexcept;
        TPrzebudowa& operator=(TPrzebudowa&&) noexcept;
        int LiczbaStudni() const { return static_cast<int>(FNowe.size()); }
        // The project's list price after less before (prices per piece times copies).
        double RoznicaCeny() const { return FCenaPo - FCenaPrzed; }

    private:
        friend class TDokumentProjektu;
        struct TNowa {
            int Indeks;
            quint64 Rewizja;
            TOwned<TStudnia> Studnia;
        };
        std::vector<TNowa> FNowe;
        double FCenaPrzed = 0;
        double FCenaPo = 0;
    };
    // AWykonawca: the new wells are made in a worker (what they need of the project is copied
    // first, the document busy meanwhile); none: at once.
    TPrzebudowa PrzygotujPrzebudowe(const QList<int>& AIndeksy, bool ATylkoZSieci, const TWykonawcaPracy& AWykonawca = {});
    // What a change of several wells at once sets; what is not given stays as each well has it.
    struct TZmianaParametrow {
        std::optional<TTypStudni> Typ;
        std::optional<TKlasaZwienczenia> Klasa;
        std::optional<int> LiczbaSztuk;
    };
    // The given wells with the change made, prepared as a rebuild (Przebuduj puts them in as one
    // undo step): a new type or class builds the well again (a network well from its pipes,
    // another by the generator for its height); a new count alone keeps its parts. Wells that
    // already have what the change sets are left out. Counts outside 1..20 are refused.
    TPrzebudowa PrzygotujZmiane(const QList<int>& AIndeksy, const TZmianaParametrow& AZmiana, const TWykonawcaPracy& AWykonawca = {});
    // AWykonawca: the wells are replaced in a copy of the project made in a worker, which then
    // takes the project's place as one undo step; none: in place.
    void Przebuduj(TPrzebudowa& APrzebudowa, const TWykonawcaPracy& AWykonawca = {});
    // A well's list price: each element's catalogue price times its pieces, times the copies.
    static double CenaKatalogowa(const TStudnia& AStudnia);

    // The position of the well of that id, -1 when the project has none.
    int IndeksStudni(quint64 AId) const;

Q_SIGNALS:
    void Zmieniono(const TOpisZmiany& AZmiana);

private:
    // AOdlozMigawki: the wells' first snapshots are taken after the window shows, a few at a time
    // (DokonczMigawki), or by the first command before it changes anything.
    TDokumentProjektu(TOwned<TProjekt> AProjekt, bool AOdlozMigawki, QObject* AParent);
    void DokonczMigawki();
    enum class TPo { Nic, Nieforsowana, Wymuszona };
    // The wells a command's steps change or free, named before they run: of the first snapshots
    // an opening left to be taken, only theirs are taken before the change, the rest stay for
    // DokonczMigawki. Nothing named: any well may change, and every snapshot is taken first.
    using TZmieniane = std::optional<QList<const TStudnia*>>;
    // No well changes: wells added, the project's own fields.
    static inline const TZmieniane ZadnaStudnia = QList<const TStudnia*>{};
    // Runs one command; AKroki returns false when it found nothing to change.
    // AStudnia: the one well changed (its fields APola), the only one AKroki changes; -1 for none
    // or many, AZmieniane then naming them.
    void Operacja(const char* ANazwa, TZmianyDokumentu AZmiany, int AStudnia, TPo AOptymalizacja,
                  const std::function<bool()>& AKroki, TPolaZmiany APola = TPoleZmiany::Wszystkie, TZmieniane AZmieniane = {});
    void Operacja(const char* ANazwa, TOpisZmiany AZmiana, TPo AOptymalizacja, const std::function<bool()>& AKroki,
                  TZmieniane AZmieniane = {});
    // Completes a project read from a stream or a file: owners, catalogue data, accessories, the
    // optimisation routine, the checks and a forced optimisation. Touches nothing else: runs in
    // a worker on a project no window sees yet.
    // AWymuszona false: the optimisation runs only as an unforced run after a change would, with
    // unforced runs allowed when APrzeliczaj (they are off until the end: the checks would start them).
    // AZKatalogu false: owners, catalogue data and accessories were done already (in a catalogue
    // batch shared with the outdated-price check).
    static void Uzupelnij(TProjekt& AProjekt, bool ACzytajCeny, TPostepPracy* APostep, bool AWymuszona = true, bool APrzeliczaj = true,
                          bool AZKatalogu = true);
    // A copy of the project made from AStan (its snapshots) in a worker, completed with the prices
    // it holds; AZmien changes it before the checks and the optimisation. The copy then takes the
    // project's place as one command of the history.
    TOwned<TProjekt> KopiaWTle(const TStanProjektuPtr& AStan, const TWykonawcaPracy& AWykonawca, const QString& ATytul,
                               const QString& AOpis, bool AWymuszona, const std::function<void(TProjekt&, TPostepPracy&)>& AZmien,
                               TStanProjektuPtr* AStanPo, QList<TPaskiGrupy>* APaski = nullptr);
    // The optimisation run (forced with AWymuszona) on a copy of the project made from AStan in a
    // worker, AUstaw changing its settings first; the copy then takes the project's place, its
    // wells keeping AStan's snapshots, and the notice that follows finds the summaries and the
    // stock per group made in the worker.
    void PrzeliczWKopii(const TStanProjektuPtr& AStan, const TWykonawcaPracy& AWykonawca, bool AWymuszona,
                        const std::function<void(TKonfiguracjaOptymalizacji&)>& AUstaw, bool AZmieniony);
    // The copy takes the project's place: file, prices flag and saved state; its wells keep the
    // snapshots of AStan it was read from (none: the history has the copy's snapshots already).
    void Podmien(TOwned<TProjekt> AKopia, const TStanProjektu* AStan, bool AZmieniony);
    // A project no longer shown, freed off the calling thread where the program allows it.
    static void ZwolnijProjekt(TOwned<TProjekt> AProjekt);
    // The wells' ids in list order: what tells an undo that rows came or went.
    QVector<quint64> IdStudni() const;
    // What an undo or redo names: the wells put back (AWrocone) when the project's own fields
    // (AWlasnePrzed: their stream before) and its rows (AIdPrzed) came back as they were; the
    // well list when only the rows differ; else everything.
    TOpisZmiany ZmianyPoPrzywroceniu(const QByteArray& AWlasnePrzed, const QVector<quint64>& AIdPrzed, const QList<TStudnia*>& AWrocone) const;
    // The project made a recorded state again, in place; the wells read back from it.
    QList<TStudnia*> Przywroc(const TStanProjektu& AStan);
    // Undo and redo: AStan put back, then told.
    void Przywroc(const TStanProjektuPtr& AStan, const QString& ABlad, const std::function<void()>& AHistoria, const TWykonawcaPracy& AWykonawca);
    // AStan has the project's wells and other optimisation settings, and putting it back builds or
    // drops every well's optimised lists (the optimisation switched on or off, or a result that is
    // not there): a run of the optimisation worth a worker, and little else.
    bool InneUstawienia(const TStanProjektu& AStan);
    // The run after the optimisation's mode becomes ATrybPo builds or drops every well's optimised
    // lists (switched on or off, or a result the project has not got): only such a run is worth
    // the copy and the wait for a worker; other settings repack in place quicker than the copy.
    bool BiegKazdejStudni(TTrybOptymalizacji ATrybPo) const;
    void Powiadom(TOpisZmiany AZmiana, bool AZmienionyPrzed, const QString& APlikPrzed);
    // Every change notice goes out here, after the summaries and form tables were made current.
    void Oglos(TOpisZmiany AZmiana);
    void Oglos(TZmianyDokumentu AZmiany) { Oglos(TOpisZmiany{AZmiany}); }
    // Summaries and order-form tables of the project brought up to date (incrementally).
    static void UaktualnijPochodne(TProjekt& AProjekt);
    TStudnia& Wymagaj(int AIndeks) const;
    // EOdmowaDokumentu when the project is beyond what its file may hold.
    void SprawdzLimity() const;
    TStudnia* NowaStudnia(const TStudnia& AKopia, int APozycja);
    // A copy of AKopia put into ALista at APozycja (at the end when outside the list).
    static TStudnia* NowaStudnia(TStudList& ALista, const TStudnia& AKopia, int APozycja);
    // EOdmowaDokumentu when ANowe more wells would exceed what a project may hold.
    void SprawdzMiejsce(int ANowe) const;
    int DodajStudnie(const QList<const TStudnia*>& AKopie, const char* ANazwa);
    // Wells replaced (positions with their copies), deleted and appended in a copy of the project
    // read in a worker (ATytul, AOpis, AEtap: its progress), which then takes the project's place
    // as one undo step; the position of the first appended, -1 for none.
    int ZmienWKopii(const QList<QPair<int, const TStudnia*>>& AZamiany, const QSet<int>& AUsun, const QList<const TStudnia*>& ANowe,
                    const TWykonawcaPracy& AWykonawca, const QString& ATytul, const QString& AOpis, const QString& AEtap);
    TPrzebudowa Przygotuj(const QList<int>& AIndeksy, bool ATylkoZSieci, const TZmianaParametrow& AZmiana, const TWykonawcaPracy& AWykonawca);
    // One optimisation setting (ANazwa for the log) made by AUstaw with the run after it; ATryb and
    // AWyzwalanie: the mode and trigger after the change, which decide whether an unforced run follows.
    void UstawOptymalizacje(const char* ANazwa, bool AWymuszona, TTrybOptymalizacji ATryb, TWyzwalanieOptymalizacji AWyzwalanie,
                            const std::function<void(TKonfiguracjaOptymalizacji&)>& AUstaw, const TWykonawcaPracy& AWykonawca);

    TOwned<TProjekt> FProjekt;
    std::unique_ptr<THistoria> FHistoria;
    std::unique_ptr<TBlokadaProjektu> FBlokada;
    bool FTylkoDoOdczytu = false;
    struct TOdciskPliku {
        QString Sciezka;
        qint64 Rozmiar = -1;
        QDateTime Czas;
        QByteArray Skrot;
    };
    static TOdciskPliku Odcisk(const QString& ASciezka);
    TOdciskPliku FOdcisk;
    // What long work runs on the project; empty when none.
    QString FPraca;
    // Made by PaskiGrup, dropped by every notice of a change to what it counts.
    mutable std::shared_ptr<const QList<TPaskiGrupy>> FPaskiGrup;
    // The next notice finds the summaries and FPaskiGrup current (PrzeliczWKopii).
    bool FPochodneAktualne = false;
    // A project of no wells that InneUstawienia reads a state's own fields into; made once, as it
    // reads the catalogue.
    TOwned<TProjekt> FWlasneStanu;
};
