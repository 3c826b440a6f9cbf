// Schematic pictures of the catalogue and of the program, drawn on QImage.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace Obrazki {

// What a catalogue element says about its picture.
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

// What the elements naming one picture share: a text field they disagree on is empty; hMax, which
// only sizes the shape, is their middle height.
OpisElementu WspolnyOpis(const std::vector<OpisElementu>& elementy);
// The picture named by these elements (one element, or a whole family sharing a picture): the
// shape of what they share, and only the texts (diameter, height, angle) that they all carry.
QImage RysujElement(const std::vector<OpisElementu>& elementy, int bok = 400);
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
