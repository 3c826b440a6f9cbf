/*
 * Returns the user's switches, or one shared default set when the program gave none.
 */
#include "Studnia/TKontekstEdytora.h"

#include "UstawieniaZmienne/TUstawieniaZmienne.h"

const TUstKomunikaty& TKontekstEdytora::Przelaczniki() const {
    static const TUstKomunikaty domyslne;
    return Srodowisko.Zmienne ? Srodowisko.Zmienne->Komunikaty : domyslne;
}
