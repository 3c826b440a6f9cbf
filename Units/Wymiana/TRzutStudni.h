#pragma once
// The elevation of an assembled well worked out in millimetres: its stack from the closure down to
// the channel base, each element with its height and outline widths, the levels, the well's height
// and the shaft length. The editor draws it; the DXF and IFC exports build from it.
#include "Encje/TypyProste.h"

#include <QString>

#include <vector>

class TStudnia;

struct TCzescRzutu {
    QString Nazwa;
    TTypElementu Typ = elTrzon;
    TTypZwienczenia Zwienczenie = tzAdapter;
    TRelTyp Rel = rtRura;
    double Gora = 0, Dol = 0;          // mm below the ground level
    double SzerGora = 0, SzerDol = 0;  // mm
    bool Zle = false;                  // out of order (RelOK false)
    double Wysokosc() const { return Dol - Gora; }
};

struct TRzutStudni {
    std::vector<TCzescRzutu> Czesci;  // from the top of the stack down
    int H = 0;                         // the well's height, mm
    double RzTerenuM = 0, RzDnaM = 0;
    double Srednica = 1000;            // nominal shaft diameter of the type, mm
    double Stos = 0;                   // depth of the stack's bottom below the ground, mm
    double Trzon = 0;                  // shaft length: the shaft parts' drawn heights, mm
    double TrzonGora = 0, TrzonDol = 0;

    // Each element at its minimum height, the adjustable ones lengthened in stack order until the
    // stack reaches the well's height (a stack that can not reach it stands on the bottom level
    // and shows the gap above it).
    static TRzutStudni Zbuduj(const TStudnia& AStudnia);
    static double SrednicaTypu(TTypStudni ATyp);
};

// A pipe-like shaft part (pipe, pipe with a socket, the pipe of a base, a quarter section).
bool JestRura(TRelTyp r);
