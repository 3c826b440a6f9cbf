/*
 * Builds the options window once and wires its hooks back to the main window: closing every
 * project, disconnecting the catalogue, ending the program and opening web pages. It also gives
 * the main window's commands their show hooks. The catalogue browser is made on the first
 * PokazBaze, added to the main window's work area and reused after that.
 */
#include "Main/TOknaProgramu.h"

#include "Dane/TDane.h"
#include "Elem/TElemForm.h"
#include "Main/TFormMain.h"
#include "Opcje/TOpcjeForm.h"

#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>

TOknaProgramu::TOknaProgramu(TFormMain& Okno, TSrodowiskoOkienProgramu Srodowisko)
    : QObject(&Okno), FOkno(Okno), FS(Srodowisko) {
    TSrodowiskoOpcji o;
    o.Interakcja = FS.Interakcja;
    o.Zmienne = FS.Zmienne;
    o.Stale = FS.Stale;
    o.Dane = FS.Dane;
    // The options window gets true only when every project window agreed to close.
    o.ZamknijProjekty = [this] { return FOkno.ZamknijWszystkieProjekty(); };
    o.ZamknijBaze = [this] {
        if (FS.Dane) FS.Dane->Disconnect();
    };
    o.ZakonczProgram = [this] {
        // Set before close() so the main window's closeEvent skips the closing question.
        FOkno.ZamykanieBezPytania = true;
        FOkno.close();
    };
    o.OtworzStrone = [](const QString& Adres) { QDesktopServices::openUrl(QUrl(Adres)); };
    FOpcje = new TOpcjeForm(std::move(o), &FOkno);
    FOpcje->Wykonaj = [this](QDialog& d) { return FOkno.Wykonaj(d); };
    FOkno.PokazOpcjeProgramu = [this] { FOpcje->Pokaz(); };
    // Templates edited from one project window reach every open one.
    FOkno.PokazSkojarzenia = [this] {
        FOpcje->PokazSkojarzenia();
        // Runs after the templates page call returns, so every open project redraws with the
        // edited templates.
        FOkno.AktualizujProjekty();
    };
    // Without Dane the hook stays empty, so the catalogue command stays disabled.
    if (FS.Dane) FOkno.PokazBazeElementow = [this] { PokazBaze(); };
    // Called after the hooks are set, so the commands' enabled state takes them into account.
    FOkno.AktualizujMenu();
}

TOknaProgramu::~TOknaProgramu() = default;

TElemForm& TOknaProgramu::PokazBaze() {
    // FBaza is a QPointer: once the browser is deleted it reads null, and a new one is made here.
    if (!FBaza) {
        TSrodowiskoBazy b;
        b.Interakcja = FS.Interakcja;
        b.Dane = FS.Dane;
        b.Stale = FS.Stale;
        b.Komendy = &FOkno.Komendy();
        b.Ikony = &FOkno.Ikony();
        b.AktualizujMenu = [this] { FOkno.AktualizujMenu(); };
        FBaza = new TElemForm(std::move(b));
        FOkno.ObszarRoboczy()->addSubWindow(FBaza);
        FOkno.AktualizujMenu();
    }
    // The window it was opened from gets the frame back when the browser closes.
    QMdiSubWindow* nadawca = FOkno.ObszarRoboczy()->activeSubWindow();
    // When no subwindow is active, or the active one is the browser itself, the main window is
    // handed over instead.
    FBaza->Pokaz(nadawca && nadawca != FBaza ? static_cast<QWidget*>(nadawca) : &FOkno);
    return *FBaza;
}
