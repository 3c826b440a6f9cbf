/*
 * A discount entry registered under "TUpust" for stream reading. It parses typed percentages and
 * stores its identifier, name and percentage as the properties SId, SNazwa and SUpust.
 */
#include "Encje/TUpust.h"

#include "Platforma/Strumien.h"

#include <cmath>

namespace {
TRejestracjaKlasy<TUpust> rejestracja("TUpust");
}

TUpust::TUpust(TComponent* AOwner) : TComponent(AOwner, "TUpust") {}

TUpust::TUpust(TComponent* AOwner, const QString& AId, const QString& ANazwa, double AUpust)
    : TComponent(AOwner, "TUpust"), FId(AId), FNazwa(ANazwa), FUpust(AUpust) {}

double TUpust::DajUpustZTekstu(const QString& ATekst, const QLocale& ALocale) {
    QString t = ATekst.trimmed();
    if (t.isEmpty()) t = QStringLiteral("0");
    if (t.endsWith(QLatin1Char('%'))) t.chop(1);
    // A percentage never needs grouping: "1,5" in a decimal-point locale must not become 15.
    QLocale l(ALocale);
    l.setNumberOptions(l.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = l.toDouble(t, &ok);
    // Examples: "12,5%" in a comma locale gives 12.5, "150" gives 0, "abc" gives 0.
    if (!ok || !std::isfinite(v) || v < 0 || v > 100) return 0;
    // -0.0 compares equal to 0, so it comes back as plain 0.
    return v == 0 ? 0 : v;  // no "-0"
}

void TUpust::WriteProperties(TWriter& W) const {
    W.WriteStringProp("SId", FId);
    W.WriteStringProp("SNazwa", FNazwa);
    W.WriteFloatProp("SUpust", FUpust);
}

bool TUpust::ReadProperty(const QString& APropName, TReader& R) {
    if (APropName == QLatin1String("SId"))
        FId = R.ReadString();
    else if (APropName == QLatin1String("SNazwa"))
        FNazwa = R.ReadString();
    else if (APropName == QLatin1String("SUpust"))
        FUpust = R.ReadFloat();
    else
        return TComponent::ReadProperty(APropName, R);
    return true;
}
