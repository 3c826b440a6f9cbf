/*
 * Holds a project's optimisation settings and turns them into what the optimisation computes:
 * which pipe well types are packed, whether ladders are, and the stop threshold derived from the
 * accuracy coefficient. Every setter except UstawAlgorytm marks the settings changed for the
 * project's save check. The two coefficient setters also recompute derived values, and reading a
 * stream goes through them, so those values follow the stored coefficients. Streaming writes the
 * algorithm twice: once as an enum property and once as a defined integer property.
 */
#include "Encje/TKonfiguracjaOptymalizacji.h"

#include "Encje/TProjekt.h"
#include "Platforma/Strumien.h"

namespace {
TRejestracjaKlasy<TKonfiguracjaOptymalizacji> rejestracja("TKonfiguracjaOptymalizacji");

// The length the accuracy coefficient scales: a coefficient of 0.95 gives a threshold of 5700.
constexpr double DlugoscOdniesienia = 6000;
constexpr double MaksRura = 6000;
constexpr double MaksDrabina = 5230;
}  // namespace

TKonfiguracjaOptymalizacji::TKonfiguracjaOptymalizacji(TComponent* AOwner, TWybranyAlgorytmObliczeniowy AWybranyAlgorytm)
    : TComponent(AOwner, "TKonfiguracjaOptymalizacji"), FWybranyAlgorytm(AWybranyAlgorytm) {
    // The setters called here mark the settings changed, so a new object starts out marked.
    PrzywrocDomyslne();
}

TProjekt* TKonfiguracjaOptymalizacji::Projekt() const { return dynamic_cast<TProjekt*>(Owner()); }

void TKonfiguracjaOptymalizacji::PrzywrocDomyslne() {
    FTryb = opAutomatyczna;
    FWyzwalanie = owAutomatyczne;
    FManualnaRury = TypyOptymalizowane;
    FManualnaDrabinki = true;
    // Reset to -1 first. The two setters below then replace them, FDokladnoscH with 5700 and
    // FMaxWysokoscRur with 6000.
    FDokladnoscH = -1;
    FMaxWysokoscRur = -1;
    UstawDokladnoscWsp(0.95);
    UstawWspOdpadow(0.05);
}

void TKonfiguracjaOptymalizacji::UstawDokladnoscWsp(double Value) {
    FDokladnoscWsp = Value;
    // Derived rather than stored: for example, 0.9 gives 5400.
    FDokladnoscH = Value * DlugoscOdniesienia;
    Zmieniono();
}

void TKonfiguracjaOptymalizacji::UstawWspOdpadow(double Value) {
    FWspOdpadow = Value;
    // The coefficient does not enter the maxima: any value resets them to 6000 and 5230.
    FMaxWysokoscRur = MaksRura;
    FMaxWysokoscDrab = MaksDrabina;
    Zmieniono();
}

void TKonfiguracjaOptymalizacji::UstawTryb(TTrybOptymalizacji Value) {
    FTryb = Value;
    Zmieniono();
}

void TKonfiguracjaOptymalizacji::UstawWyzwalanie(TWyzwalanieOptymalizacji Value) {
    FWyzwalanie = Value;
    Zmieniono();
}

void TKonfiguracjaOptymalizacji::UstawManualnaRury(TTypyStudni Value) {
    FManualnaRury = Value;
    Zmieniono();
}

void TKonfiguracjaOptymalizacji::UstawManualnaDrabinki(bool Value) {
    FManualnaDrabinki = Value;
    Zmieniono();
}

TTypyStudni TKonfiguracjaOptymalizacji::LiczoneRury() const {
    switch (FTryb) {
        case opManualna:
            return FManualnaRury;
        case opAutomatyczna:
        case opWymuszona:
            return TypyOptymalizowane;
        case opWylaczona:
            break;
    }
    // Switched off, or an unknown mode, packs no pipe type.
    return {};
}

bool TKonfiguracjaOptymalizacji::LiczoneDraby() const {
    switch (FTryb) {
        case opManualna:
            return FManualnaDrabinki;
        case opAutomatyczna:
        case opWymuszona:
            return true;
        case opWylaczona:
            break;
    }
    // Switched off, or an unknown mode, packs no ladders.
    return false;
}

QString TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(TWybranyAlgorytmObliczeniowy AId) {
    switch (AId) {
    case aoMalejacy: return QStringLiteral("Malejący");
    case aoDoGranicy: return QStringLiteral("Do granicy");
    // aoRosnacy and any unlisted value share this name.
    default: return QStringLiteral("Rosnący");
    }
}

TWybranyAlgorytmObliczeniowy TKonfiguracjaOptymalizacji::DajWybranyAlgorytmId(const QString& ANazwa) {
    TWybranyAlgorytmObliczeniowy wynik = aoMalejacy;
    // Compares the name against each known name. Without a match the result stays aoMalejacy.
    for (TWybranyAlgorytmObliczeniowy a : {aoMalejacy, aoRosnacy, aoDoGranicy})
        if (DajWybranyAlgorytmStr(a) == ANazwa) wynik = a;
    return wynik;
}

void TKonfiguracjaOptymalizacji::WriteProperties(TWriter& W) const {
    TComponent::WriteProperties(W);
    W.WriteEnumProp("STryb", FTryb);
    W.WriteEnumProp("SWyzwalanie", FWyzwalanie);
    // The type set is written as its raw bit mask, and ReadProperty rebuilds it with ZBitow.
    W.WriteIntegerProp("SManualnaRury", static_cast<qint64>(FManualnaRury.Bity()));
    W.WriteBoolProp("SManualnaDrabinki", FManualnaDrabinki);
    W.WriteFloatProp("SDokladnoscWsp", FDokladnoscWsp);
    W.WriteFloatProp("SWspOdpadow", FWspOdpadow);
    W.WriteEnumProp("SWybranyAlgorytm", FWybranyAlgorytm);
    // Writes the same algorithm again as a defined property. When properties are read in written
    // order, this one comes last and sets the value.
    W.WriteDefined("SAlgorytm", [this](TWriter& P) { P.WriteInteger(FWybranyAlgorytm); });
}

bool TKonfiguracjaOptymalizacji::ReadProperty(const QString& APropName, TReader& R) {
    // The coefficients go through their setters so derived values are rebuilt, which also marks
    // the settings changed. The other fields are assigned directly, without marking.
    if (APropName == QLatin1String("STryb"))
        FTryb = static_cast<TTrybOptymalizacji>(R.ReadEnum());
    else if (APropName == QLatin1String("SWyzwalanie"))
        FWyzwalanie = static_cast<TWyzwalanieOptymalizacji>(R.ReadEnum());
    else if (APropName == QLatin1String("SManualnaRury"))
        FManualnaRury = TTypyStudni::ZBitow(static_cast<std::uint64_t>(R.ReadInteger()));
    else if (APropName == QLatin1String("SManualnaDrabinki"))
        FManualnaDrabinki = R.ReadBool();
    else if (APropName == QLatin1String("SDokladnoscWsp"))
        UstawDokladnoscWsp(R.ReadFloat());
    else if (APropName == QLatin1String("SWspOdpadow"))
        UstawWspOdpadow(R.ReadFloat());
    else if (APropName == QLatin1String("SWybranyAlgorytm"))
        FWybranyAlgorytm = static_cast<TWybranyAlgorytmObliczeniowy>(R.ReadEnum());
    else if (APropName == QLatin1String("SAlgorytm"))
        R.ReadDefined([this](TReader& P) { UstawAlgorytm(static_cast<TWybranyAlgorytmObliczeniowy>(P.ReadInteger())); });
    else
        return TComponent::ReadProperty(APropName, R);
    // Reached by every branch except the one handing the name to TComponent.
    return true;
}
