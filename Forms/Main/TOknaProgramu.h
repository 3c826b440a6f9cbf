#pragma once
// The main window's own windows of the program: the options window, made with the main window and
// kept for the run, and the catalogue browser, made on first use and kept too. Hooks them to the
// commands "Ustawienia" and "Baza elementów".
#include "Elem/TElemForm.h"

#include <QObject>
#include <QPointer>

class TDane;
class TFormMain;
class TInterakcja;
class TOpcjeForm;
class TUstawieniaStale;
class TUstawieniaZmienne;

struct TSrodowiskoOkienProgramu {
    TInterakcja* Interakcja = nullptr;
    TDane* Dane = nullptr;
    TUstawieniaStale* Stale = nullptr;
    TUstawieniaZmienne* Zmienne = nullptr;
};

class TOknaProgramu : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the main window.
    TOknaProgramu(TFormMain& Okno, TSrodowiskoOkienProgramu Srodowisko);
    ~TOknaProgramu() override;

    TOpcjeForm& Opcje() const { return *FOpcje; }
    // Null before the first use.
    TElemForm* Baza() const { return FBaza; }
    TElemForm& PokazBaze();

private:
    TFormMain& FOkno;
    TSrodowiskoOkienProgramu FS;
    // A child of the main window, as every window of the frame.
    TOpcjeForm* FOpcje;
    QPointer<TElemForm> FBaza;
};
