#pragma once
// One discount entry: a category (identifier and name) with its percentage.
#include "Platforma/TComponent.h"

#include <QLocale>
#include <QString>

class TUpust : public TComponent {
public:
    explicit TUpust(TComponent* AOwner);
    TUpust(TComponent* AOwner, const QString& AId, const QString& ANazwa, double AUpust);

    const QString& Id() const { return FId; }
    // The key of the entry in its list; fixed once the entry exists.
    const QString& Nazwa() const { return FNazwa; }
    double Upust() const { return FUpust; }
    void UstawUpust(double Value) { FUpust = Value; }

    // A percentage typed by the user, the one rule of every editor: blanks trimmed, empty is 0,
    // one trailing "%" dropped, the number read with ALocale's decimal separator; anything that
    // is not a number from 0 to 100 gives 0.
    static double DajUpustZTekstu(const QString& ATekst, const QLocale& ALocale = QLocale());

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

private:
    QString FId;
    QString FNazwa;
    double FUpust = 0;
};
