// Schematic pictures of the catalogue and of the program, drawn on QImage.
#pragma once

#include <QImage>
#include <QString>

namespace Obrazki {

// What a picture of an element is drawn from: the first catalogue element that names it.
struct OpisElementu {
    QString indeks;
    QString nazwa;
    QString typElementu;      // K, KSW, KQT, Z, T, D
    QString relTyp;           // Kineta, Rura, Uszczelka ...
    QString typFormularza;    // Rury, Krocce, Rozpr or empty
    QString naglowekKolumny;  // outlet DN of a channel base
    QString naglowekWiersza;  // angle of a channel base, "MON" for monolithic
    QString typStudni;        // first well type the element belongs to
    int hMax = 0;
};

struct OpisStudni {
    QString typStudni;   // R1000, J600 ...
    QString nazwaTypu;   // Rivol 1000 ...
    QString klasa;       // A15, B125, D400
    QString nazwa;       // name of the drawing
};

// Nominal diameter of a well type code, 1000 for an unknown one.
int SrednicaStudni(const QString& typStudni);

QImage RysujElement(const OpisElementu& e, int bok = 400);
// Custom-order schematic: a base with a pipe extension ("Rury"), extra stubs ("Krocce") or a
// relief inlet ("Rozpr"); any other kind gets a plain base.
QImage RysujSchematZamowienia(const QString& rodzaj, int srednica, int bok = 400);
QImage RysujStudnie(const OpisStudni& s);

// The program's own pictures.
QImage RysujEkranPowitalny();
QImage RysujTloOkna(int szer, int wys, bool zNapisem);
enum class Swiatlo { Zielone, Zolte, Czerwone };
QImage RysujSygnal(Swiatlo s);
// The icons of the main window's lists (NumeryIkon): commands and message kinds.
QImage RysujIkone(int numer, int rozmiar);
// The greyed variant of an icon for a disabled command.
QImage Wyszarz(const QImage& ikona);
QImage RysujIkoneProgramu(int rozmiar);
// The closing window (question and the two answer areas) and the about window's background.
QImage RysujOknoKoncowe();
QImage RysujOProgramie();

}  // namespace Obrazki
