#pragma once
// What a tab of the project window works with instead of the window: the document, the
// environment, the shared actions and the outputs, the window's one current well and view, and
// the runner every command goes through.
#include "Dokumenty/TDokumentProjektu.h"

#include <QObject>
#include <functional>

class QLabel;
class QWidget;
class TAkcjeProjektu;
class TEksportyProjektu;
class TPasekPracy;
class TSiatkaStudni;
struct TSrodowiskoProjektu;

class TKontekstProjektu : public QObject {
    Q_OBJECT
public:
    // Okno: the window the tabs live in, the parent of their dialogs; it owns the context.
    TKontekstProjektu(TDokumentProjektu& Dokument, const TSrodowiskoProjektu& Srodowisko, QWidget* Okno);
    ~TKontekstProjektu() override;

    TDokumentProjektu& Dokument() const { return FDokument; }
    const TSrodowiskoProjektu& Srodowisko() const { return FSrodowisko; }
    QWidget* Okno() const { return FOkno; }
    TAkcjeProjektu& Akcje() const { return *FAkcje; }
    TEksportyProjektu& Eksporty() const { return *FEksporty; }
    // The wells grid of the wells tab: its order and selection stand for the project's in the
    // commands that are not about the tab shown.
    TSiatkaStudni* SiatkaStudni() const { return FSiatka; }
    // Made once the window has built them: the outputs first, the actions (which use them) then.
    void UstawEksporty(TEksportyProjektu* Eksporty) { FEksporty = Eksporty; }
    void UstawAkcje(TAkcjeProjektu* Akcje) { FAkcje = Akcje; }
    void UstawSiatkeStudni(TSiatkaStudni* Siatka) { FSiatka = Siatka; }
    // The status panel that names long work and notices, and the worker's progress.
    void UstawStatus(QLabel* Status, TPasekPracy* Pasek) {
        FStatus = Status;
        FPasek = Pasek;
    }
    QLabel* StatusPracy() const { return FStatus; }
    TPasekPracy* PasekPracy() const { return FPasek; }

    // The one current well of the window (every wells grid shows the same), or -1 without wells.
    int BiezacaStudnia() const;
    void UstawBiezacaStudnie(int Indeks);
    bool WidokOptymalizowany() const { return FWidokOptymalizowany; }
    void UstawWidokOptymalizowany(bool Wlaczony) { FWidokOptymalizowany = Wlaczony; }

    // The command runs; its failure is logged and shown, the window goes on.
    // Praca, when given, is long work: the wait cursor and this status text while it runs.
    void Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca = {});
    // The long work of the running command is done: what it opens is used without the wait cursor.
    static void PracaZakonczona();
    // A correction the window made to what the user typed, said in the status bar.
    void Powiadom(const QString& Tekst);
    // False, with the reason in the status bar, while long work runs on the project: commands
    // that ask the user something first are refused before they ask.
    bool Wolny();
    // Everything shown again (undo switched on in the options takes effect at once as well).
    void OdswiezWszystko();

Q_SIGNALS:
    // A change of the window's own view (the optimised view, a full refresh) the tabs follow as
    // they follow the document's changes.
    void OdswiezWidok(const TOpisZmiany& Zmiana);
    void BiezacaZmieniona(int Studnia);

private:
    QString Nazwa() const;

    TDokumentProjektu& FDokument;
    const TSrodowiskoProjektu& FSrodowisko;
    QWidget* FOkno;
    TAkcjeProjektu* FAkcje = nullptr;
    TEksportyProjektu* FEksporty = nullptr;
    TSiatkaStudni* FSiatka = nullptr;
    QLabel* FStatus = nullptr;
    TPasekPracy* FPasek = nullptr;
    int FBiezaca = -1;
    bool FWidokOptymalizowany = false;
};
