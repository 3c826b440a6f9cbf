/*
 * Builds a temporary catalogue database, installs its data object program-wide while this object
 * lives, and supplies the default discount rows.
 */
#include "BazaUpustow.h"

TBazaUpustow::TBazaUpustow(const QString& Tresc) : TBazaTestowa(Tresc), FDane(std::make_unique<TDane>(Sciezka())) {
    UstawDane(FDane.get());
}

// The destructor body runs before members are destroyed, so the program-wide pointer is cleared
// before FDane is freed.
TBazaUpustow::~TBazaUpustow() { UstawDane(nullptr); }

QString TBazaUpustow::TrescUpustow() {
    return QStringLiteral(R"SQL(
INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES
    ('KIN', 'Kinety', 1, 1), ('TRZ', 'Rury', 1, 2), ('STA', 'Wycofane', 0, 3), ('ZWI', 'Zwieńczenia', 1, 4);
INSERT INTO y_UstFabryczneWzorceUpustow VALUES ('Fabryczny', '-1');
INSERT INTO y_UstFabryczneUpusty VALUES ('Fabryczny', 'KIN', 10), ('Fabryczny', 'ZWI', 2.5);
)SQL");
}
