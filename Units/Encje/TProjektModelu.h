#pragma once
// What the model needs from the project that owns its wells. The project class implements it;
// elements and checks find it by walking up their owners and only read it.
#include "Encje/TypyProste.h"

#include <optional>

class TProjektModelu {
public:
    virtual ~TProjektModelu() = default;
    virtual TTypyElementow TypyLiczonychCen() const = 0;
    virtual bool UpustyDzialaja() const = 0;
    // Discount percentage (0..100) of a discount category.
    virtual double DajUpust(const QString& KategoriaUpustu) const = 0;
    // The groundwater table (absolute level, metres), none when not given.
    virtual std::optional<double> RzWodyGruntowejM() const { return std::nullopt; }
    // Frost zone 1-4 (PN-81/B-03020), 0 when not given.
    virtual int StrefaPrzemarzania() const { return 0; }
};
