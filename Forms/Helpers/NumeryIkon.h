/*
 * The constants fall into groups: general, message-kind, project-window and well-editor numbers.
 * Wszystkie gathers them all into one array, so a new number must be added there as well as
 * declared. Several numbers have no constant here, among them 22, 26 to 37, 40 to 43, 62 and 86.
 * File names are built from a size, a number and a greyed flag.
 */
#pragma once
// Numbers of the program's icon lists and the names of their picture files. The picture tool
// draws every number listed here; the message kinds' numbers come from the well checks.
#include <QString>

namespace NumeryIkon {

constexpr int NowyProjekt = 0;
constexpr int OtworzProjekt = 1;
constexpr int OstatnioOtwierane = 2;
constexpr int KomunikatOK = 3;
constexpr int ZamknijProjekty = 4;
constexpr int Ustawienia = 5;
constexpr int BazaElementow = 6;
constexpr int Informacja = 7;
constexpr int ZamknijProgram = 8;
constexpr int Powieksz = 9;
constexpr int Pomniejsz = 10;
constexpr int Zamknij = 11;
constexpr int Kopiuj = 12;
constexpr int Cofnij = 13;
constexpr int Dodaj = 14;
constexpr int Usun = 15;
constexpr int Eksportuj = 16;
constexpr int Pierwszy = 17;
constexpr int Poprzedni = 18;
constexpr int Nastepny = 19;
constexpr int Ostatni = 20;
constexpr int ZaznaczWszystko = 21;
constexpr int KomunikatInformacja = 23;
constexpr int KomunikatOstrzezenie = 24;
constexpr int KomunikatBlad = 25;
constexpr int KomunikatFormularz = 38;
constexpr int KomunikatWirtualny = 39;
constexpr int KomunikatBezOptymalizacji = 44;
// The project window's commands.
constexpr int NowaStudnia = 80;
constexpr int EdytujStudnie = 81;
constexpr int KasujStudnie = 82;
constexpr int WyczyscStudnie = 83;
constexpr int Duplikuj = 84;
constexpr int Wklej = 85;
constexpr int Zapisz = 87;
constexpr int DodajPredef = 88;
constexpr int Przelicz = 89;
constexpr int WidokOptymalizowany = 90;
constexpr int Raport = 91;
constexpr int AktualizujCeny = 92;
constexpr int Formularze = 93;
constexpr int Importuj = 94;
// The well editor's commands.
constexpr int DodajElement = 60;
constexpr int Wyczysc = 61;
constexpr int DodajJakoNowa = 63;
constexpr int Wzorzec = 64;
constexpr int ZapiszIZamknij = 65;
constexpr int Poprzednia = 66;
constexpr int Nastepna = 67;
constexpr int KasujElement = 68;
constexpr int Kolejnosc = 69;

// Every constant above, in declaration order; the project window's 80s come before the editor's
// 60s, so the array is not sorted.
constexpr int Wszystkie[] = {NowyProjekt, OtworzProjekt, OstatnioOtwierane, KomunikatOK, ZamknijProjekty,
                             Ustawienia, BazaElementow, Informacja, ZamknijProgram, Powieksz, Pomniejsz,
                             Zamknij, Kopiuj, Cofnij, Dodaj, Usun, Eksportuj, Pierwszy, Poprzedni, Nastepny,
                             Ostatni, ZaznaczWszystko, KomunikatInformacja, KomunikatOstrzezenie, KomunikatBlad,
                             KomunikatFormularz, KomunikatWirtualny, KomunikatBezOptymalizacji,
                             NowaStudnia, EdytujStudnie, KasujStudnie, WyczyscStudnie, Duplikuj, Wklej, Zapisz,
                             DodajPredef, Przelicz, WidokOptymalizowany, Raport, AktualizujCeny, Formularze, Importuj,
                             DodajElement, Wyczysc, DodajJakoNowa, Wzorzec, ZapiszIZamknij,
                             Poprzednia, Nastepna, KasujElement, Kolejnosc};
// Pixel sizes of the icon lists.
constexpr int Rozmiary[] = {16, 24, 32};
// The program's own icon for the desktop, in the sizes of the icon theme.
constexpr int RozmiaryIkonyProgramu[] = {16, 32, 48, 256};

// "ikona16_03.png", greyed "ikonaSz16_03.png".
inline QString PlikIkony(int Rozmiar, int Numer, bool Szara) {
    // Each arg fills the lowest marker left: %1 takes the grey prefix or nothing, %2 the size, and
    // %3 the number zero-padded to at least two digits. For example, PlikIkony(24, 85, false)
    // gives "ikona24_85.png", and a number of 100 or more keeps all its digits.
    return QStringLiteral("ikona%1%2_%3.png")
        .arg(Szara ? QStringLiteral("Sz") : QString())
        .arg(Rozmiar)
        .arg(Numer, 2, 10, QLatin1Char('0'));
}
// One file per size, with the size as the only part that varies.
inline QString PlikIkonyProgramu(int Rozmiar) { return QStringLiteral("kamzar_%1.png").arg(Rozmiar); }

}  // namespace NumeryIkon
