#pragma once
// What the well editor's panels get instead of the whole window: the working copy's document (the
// only writer of the copy), what the program hands to the editor, the editor's one actions object
// and the way a command runs.
#include "Studnia/TZakladkiKatalogu.h"

#include <QString>
#include <functional>

class TAkcjeStudni;
class TDokumentStudni;
class TElement;
class TInterakcja;
class TKomendyProgramu;
class TListyIkon;
class TUstawieniaZmienne;
class TUstKomunikaty;

// The rows of the editor's grids, their title rows too, in pixels.
constexpr int WysokoscWiersza = 18;

// What the project window hands to its editor.
struct TSrodowiskoEdytora {
    TInterakcja* Interakcja = nullptr;               // required: every question and message
    const TListyIkon* Ikony = nullptr;               // command and message pictures; null: none
    TKomendyProgramu* Komendy = nullptr;             // the "Program" page; null: no such page
    const TUstawieniaZmienne* Zmienne = nullptr;     // the user's switches; null: their defaults
    TKatalogEdytora Katalog;                          // the catalogue lists and picture folder
    // Shows a drawing file large (the program's drawing viewer); null: the click does nothing.
    std::function<void(const QString& Plik)> PokazRysunek;
};

struct TKontekstEdytora {
    TDokumentStudni& Dokument;
    const TSrodowiskoEdytora& Srodowisko;
    TAkcjeStudni& Akcje;
    // Runs one command: its failure is logged and shown, and the editor goes on.
    std::function<void(const char* ANazwa, const std::function<void()>& AKomenda)> Wykonaj;
    // A custom-order element filled in (ANowy) or edited in its window; false: cancelled.
    std::function<bool(TElement& AElement, bool ANowy)> Formularz;
    // A word in the editor's status bar, where the designer looks, without a box; empty clears it.
    std::function<void(const QString& ATekst)> Powiedz;

    // The user's switches, or their defaults when the program gave none.
    const TUstKomunikaty& Przelaczniki() const;
};
