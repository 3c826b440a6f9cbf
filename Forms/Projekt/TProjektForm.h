#pragma once
// The window of one open project: its wells, summaries, data, discounts and options on seven
// tabs, every project command on its ribbon. It works only through the project document: each
// command is one document operation and the grids refresh from the document's signals, only as
// far as the signal names. The tabs get the window's context, not the window.
#include "Dokumenty/TDokumentProjektu.h"
#include "Main/TOknoProjektu.h"
#include "Projekt/TFabrykaProjektow.h"  // where the main window gets these windows from
#include "Projekt/TSrodowiskoProjektu.h"

#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class QTimer;
class TAkcjeProjektu;
class TEksportyProjektu;
class TKomendyProgramu;
class TKontekstProjektu;
class TPasekPracy;
class TSiatkaStudni;
class TSzukajStudni;
class TWstega;

// The frame: the ribbon with every command, the tabs and the status bar over one document.
class TProjektForm : public TOknoProjektu {
    Q_OBJECT
public:
    // Takes the document; a new project when none is given.
    TProjektForm(std::unique_ptr<TDokumentProjektu> Dokument, TSrodowiskoProjektu Srodowisko, TKomendyProgramu& Komendy);
    ~TProjektForm() override;

    QString SciezkaPliku() const override;
    bool MoznaZamknac() override;
    void Aktualizuj() override;
    QMenu* MenuOkna() const override;

    TDokumentProjektu& Dokument() const { return *FDokument; }
    TKontekstProjektu& Kontekst() const { return *FKontekst; }
    TAkcjeProjektu& Akcje() const { return *FAkcje; }
    TWstega* Wstega() const { return FWstega; }
    QTabWidget* Zakladki() const { return FZakladki; }
    // The grid of wells on the tab shown: the detailed list's, else the wells tab's.
    TSiatkaStudni* SiatkaPokazana() const;
    // The one current well of the window (the wells grid and the detailed list show the same),
    // or -1 without wells.
    int BiezacaStudnia() const;
    void UstawBiezacaStudnie(int Indeks);
    // The one well editor opened from this window, or null.
    TStudniaForm* Edytor() const { return FEdytor; }

    // Commands (each also an action of the ribbon).
    void NowaStudnia();
    void EdytujStudnie();
    // The selected wells (the current one when none is selected) generated again for their
    // current levels, type and class (a network well from its pipes), as one undo step, after a
    // question naming how many wells and the change of the list price. ATylkoZSieci: only the
    // network wells among them ("Przebuduj z sieci").
    void PrzebudujStudnie(bool ATylkoZSieci = false);
    // The selected wells (the current one when none is selected) given a new closure class, type
    // or count asked for first; rebuilt and put in as one undo step after the question.
    enum class TZmianaWielu { Klasa, Typ, Ilosc };
    void ZmienStudnie(TZmianaWielu Co);
    // A class typed or chosen in the grid: the same for one well. False when nothing changed.
    bool ZmienKlaseStudni(int Indeks, const QString& Klasa);
    bool ZapiszProjekt();
    bool ZapiszProjektJako();
    // A well list from a sewer design: the rows it can add and the refused ones are shown first,
    // the accepted wells go in as one undo step.
    void ImportujListeStudni();
    // Ctrl+F, F3 and Shift+F3 search the grid of wells on the tab shown (the wells tab otherwise).
    TSzukajStudni* Szukaj();
    // The timer's step: a project with changes not yet copied is written to its recovery copy.
    void ZapiszKopieRatunkowa();
    QString SciezkaKopii() const { return FSciezkaKopii; }
    // A window restored from a copy keeps that copy as its own until it closes normally.
    void PrzejmijKopie(const QString& Sciezka) { FSciezkaKopii = Sciezka; }
    QTimer* ZegarKopii() const { return FZegarKopii; }

    // The window's command runner and status notices (see TKontekstProjektu).
    void Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca = {});
    void Powiadom(const QString& Tekst);

private:
    void NaZmiane(const TOpisZmiany& AZmiana);
    void AktualizujDaneProjektu();
    void AktualizujWstege();
    bool Wolny();
    QList<int> ZaznaczoneStudnie() const;
    // The selected wells, or the current one when no row is selected.
    QList<int> StudnieDoZmiany() const;
    // A rebuild made ready (with the wait cursor), asked about with the count of wells and the
    // price change (Pytanie makes the question's start from the count), put in as one undo step.
    bool Przebuduj(const char* Nazwa, const std::function<TDokumentProjektu::TPrzebudowa()>& Przygotuj,
                   const std::function<QString(int Liczba)>& Pytanie, const QString& Nic);
    bool Zapisz(const QString& Sciezka);
    void OtworzEdytor(int Indeks);

    std::unique_ptr<TDokumentProjektu> FDokument;
    TSrodowiskoProjektu FSrodowisko;
    TKomendyProgramu* FKomendy = nullptr;
    TKontekstProjektu* FKontekst = nullptr;
    TEksportyProjektu* FEksporty = nullptr;
    TAkcjeProjektu* FAkcje = nullptr;
    TWstega* FWstega = nullptr;
    QTabWidget* FZakladki = nullptr;
    TSiatkaStudni* FSiatkaStudni = nullptr;
    TSiatkaStudni* FSiatkaSpecyfikacji = nullptr;
    QLabel *FStatusLewy = nullptr, *FStatusSrodek = nullptr, *FStatusPrawy = nullptr;
    TPasekPracy* FPasekPracy = nullptr;
    // Asked to close while a worker ran: it closes once the worker has stopped.
    bool FZamknijPoPracy = false;
    // The current well the caption was last written for.
    int FBiezacaWTytule = -1;
    QPointer<TStudniaForm> FEdytor;
    QTimer* FZegarKopii = nullptr;
    QString FSciezkaKopii;
    bool FKopiaNieaktualna = true;
};

