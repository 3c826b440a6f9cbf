#pragma once
// What a generated predefined well is made from, and the generation with its refusals.
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"
#include "Platforma/Wyjatek.h"

#include <QString>
#include <optional>

class TStudnia;

// The height is taken from the levels as asked, before any setter bounds it.
struct TParametryStudni {
    QString Nazwa;
    TTypStudni Typ = stR1000NG;
    TKlasaZwienczenia Klasa = kzA15;
    double RzTerenuM = 2;
    double RzDnaM = 0;
    int LiczbaSztuk = 1;
    // The well's own groundwater table; none: the project's.
    std::optional<double> RzWodyM;
};

// Parameters no well may have; the text is the user's message.
class EOdmowaParametrow : public Exception {
public:
    using Exception::Exception;
};

// AStudnia given the parameters (name only when one is given), its parts untouched. The levels
// go through the well's setters: bottom first, so a pair within the height limit stays as given.
void UstawParametry(TStudnia& AStudnia, const TParametryStudni& AParametry);

// A generated well outside any project; refuses levels that are not numbers, heights below 0 and
// above the project limit and copy counts outside 1..the limit (EOdmowaParametrow); the
// generator's own refusals pass through.
TOwned<TStudnia> GenerujStudnie(const TParametryStudni& AParametry);
