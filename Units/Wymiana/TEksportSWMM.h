#pragma once
// The project's network wells as an EPA SWMM 5 input file (.inp) for the hydraulic model: each
// well a junction at its bottom with its depth to the ground (a well no pipe leaves an outfall),
// each pipe between two of them a circular conduit with its inverts as elevation offsets, the
// centres as coordinates; the well's line and the pipe's material as tags. Litres per second,
// metres, a decimal point whatever the locale. Wells that did not come from a network are listed
// as left out.
#include "Eksport/TEksportSieci.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class TProjekt;

struct TEksportSWMM {
    QByteArray Dokument;  // UTF-8
    int LiczbaWezlow = 0;
    int LiczbaKanalow = 0;
    QVector<TPominietaStudnia> Pominiete;

    // Manning's n of plastic sewer pipes.
    static constexpr double DomyslnaSzorstkosc = 0.011;

    // Raises Exception when no two network wells joined by a pipe remain.
    static TEksportSWMM Daj(const TProjekt& AProjekt, double ASzorstkosc = DomyslnaSzorstkosc);
    // A name as a SWMM identifier: no white space, no comment or quote sign.
    static QString Identyfikator(const QString& ANazwa);
};
