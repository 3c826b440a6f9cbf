#pragma once
// The main window: the multi-document frame of the program with the "Program" ribbon. It keeps
// the list of open project windows, opens projects from files, finishes start-up when first
// shown and guards the program's end with the closing question.
#include "Aktualizacja/TFormAktualizacja.h"
#include "Helpers/TDatyProgramu.h"
#include "Main/TOknoProjektu.h"

#include <QList>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class TInterakcja;
class TKomendyProgramu;
class TListyIkon;
class TObrForm;
class TUstawieniaStale;
class TUstawieniaZmienne;
class TPasekMenu;
class TPasekPracy;
class TWstega;

// What start-up hands to the main window instead of the window reaching for program-wide objects.
struct TSrodowiskoOknaGlownego {
    TInterakcja* Interakcja = nullptr;       // required: every question and message goes through it
    TUstawieniaStale* Stale = nullptr;       // folders, the project named on the command line
    TUstawieniaZmienne* Zmienne = nullptr;   // recently used projects, the closing question switch
    std::function<TDatyProgramu()> Daty;     // version and catalogue dates, read when shown
    TTypyFormyAktualizacji Nowosci;          // news of this start-up
    TNowaWersja NowaWersja;                  // what the update server offers
};

// The client area with the stretched background picture.
class TObszarRoboczy : public QMdiArea {
    Q_OBJECT
public:
    TObszarRoboczy(const QPixmap& Tlo, QWidget* Rodzic);

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    QPixmap FTlo;
};

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    // Without a factory the project windows are the simple ones of this folder.
    explicit TFormMain(TSrodowiskoOknaGlownego Srodowisko, std::unique_ptr<TFabrykaOkienProjektu> Fabryka = nullptr,
                       QWidget* Rodzic = nullptr);
    ~TFormMain() override;

    void NowyProjekt();
    // Asks for a file and opens it; the chosen file goes to the front of the recently used list.
    void OtworzProjekt();
    // True when a window for the project was opened.
    bool OtworzProjekt(const QString& Sciezka);
    // Every project window in opening order, each with its own question. False when one was
    // refused: that window and the ones after it stay open.
    bool ZamknijWszystkieProjekty();
    void PokazOProgramie();

    void AktualizujMenu();
    void AktualizujMenu(TOknoProjektu* Forma);
    void AktualizujOstatnioUzywane();
    // Every open project window redraws itself (after the options or the discount templates changed).
    void AktualizujProjekty();

    // Start-up's last step: the news of this start, then the project named on the command line.
    void ZakonczStart();
    // Start-up learns its news only after the windows exist.
    void UstawNowosci(TTypyFormyAktualizacji Nowosci, const TNowaWersja& Wersja) {
        FSrodowisko.Nowosci = Nowosci;
        FSrodowisko.NowaWersja = Wersja;
    }

    const QList<TOknoProjektu*>& Projekty() const { return FProjekty; }
    TOknoProjektu* ProjektAktywny() const { return FProjektAktywny; }
    TKomendyProgramu& Komendy() const { return *FKomendy; }
    TWstega* Wstega() const { return FWstega; }
    // The opening of a project in progress, in the status bar (shown only meanwhile).
    TPasekPracy* PasekPracy() const { return FPasekPracy; }
    // The frame's own menu bar: empty and hidden until an active child brings its menu.
    TPasekMenu* PasekMenu() const { return FPasekMenu; }
    QMdiArea* ObszarRoboczy() const { return FMdi; }
    QString TekstWersji() const;
    const TListyIkon& Ikony() const { return *FIkony; }
    // The drawing viewer: one for the whole run, so its zoom and place carry over.
    TObrForm& OknoRysunku();

    // Closes without the closing question and without storing the recently used list.
    bool ZamykanieBezPytania = false;
    // The file chosen in the open dialog, empty for Cancel.
    std::function<QString(const QString& Folder)> WybierzPlikProjektu;
    // Every modal window of the frame (closing, about, news) runs through here.
    std::function<int(QDialog&)> Wykonaj;
    // The windows of other parts of the program; a command without one stays disabled.
    std::function<void()> PokazOpcjeProgramu;
    std::function<void()> PokazBazeElementow;
    // The options window on its discount templates page, for the project windows.
    std::function<void()> PokazSkojarzenia;

protected:
    void showEvent(QShowEvent* E) override;
    void closeEvent(QCloseEvent* E) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void DodajOkno(TOknoProjektu* Okno);
    void ZapiszOstatnioUzywane();
    void PolozWersje();
    QString FolderObrazkow() const;

    TSrodowiskoOknaGlownego FSrodowisko;
    std::unique_ptr<TFabrykaOkienProjektu> FFabryka;
    std::unique_ptr<TListyIkon> FIkony;
    TKomendyProgramu* FKomendy;
    TWstega* FWstega;
    TPasekMenu* FPasekMenu;
    TPasekPracy* FPasekPracy;
    // The frame was asked to close while a project was being opened: it closes once that stopped.
    bool FZamknijPoPracy = false;
    TObszarRoboczy* FMdi;
    QLabel* FWersja;
    TObrForm* FOknoRysunku = nullptr;
    QList<TOknoProjektu*> FProjekty;
    TOknoProjektu* FProjektAktywny = nullptr;
    bool FPokazane = false;
};
