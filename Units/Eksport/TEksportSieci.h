#pragma once
// The project's wells as a LandXML 1.2 sewer network, for the design program they came from:
// one Struct per well (its name, centre, rim and sump levels, the line's inner diameter, its
// inverts) and the pipes between them, with the well's line, class, parts list and price as a
// Feature. Only wells that came from a network have a place and pipes; the others are listed as
// left out, with the reason.
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class TProjekt;

struct TPominietaStudnia {
    QString Nazwa;
    QString Powod;
};

struct TEksportSieci {
    QByteArray Dokument;  // UTF-8
    int LiczbaStruktur = 0;
    int LiczbaRur = 0;
    QVector<TPominietaStudnia> Pominiete;

    // Raises Exception when fewer than two wells joined by a pipe remain: the schema wants both.
    static TEksportSieci Daj(const TProjekt& AProjekt);
    // Writes through the safe save; EInOutError when it fails.
    static void Zapisz(const QString& ASciezka, const QByteArray& ADokument);
};
