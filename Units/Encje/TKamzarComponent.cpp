/*
 * Base of named model objects. Each change takes a new revision from one counter shared by the
 * whole process, and objects created writable also set a changed mark that saving clears.
 * NadajNazwe cleans, stores and logs the name. Streaming writes and reads the name as SNazwa
 * without marking or logging it.
 */
#include "Encje/TKamzarComponent.h"

#include "Encje/TekstyModelu.h"

#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QLocale>
#include <atomic>

namespace {
// TRewizja::Nowa increments it. Being atomic, no two threads receive the same number, and the
// pre-increment makes the first number 1.
std::atomic<quint64> gRewizje{0};
}  // namespace

TKamzarComponent::TKamzarComponent(TComponent* AOwner, bool AZapisywalny, const char* AClassName)
    : TComponent(AOwner, AClassName), FZapisywalny(AZapisywalny) {
    // A new writable object starts as changed. The name logged here is the one held before any
    // NadajNazwe.
    Zmieniono();
    Log().AddCreateComponent(this, ClassName(), FNazwa);
}

TKamzarComponent::~TKamzarComponent() { Log().AddDeleteComponent(this, ClassName(), FNazwa); }

quint64 TRewizja::Nowa() { return ++gRewizje; }

void TKamzarComponent::Zmieniono() {
    Dotknij();
    // Objects that are not writable still move their revision, so readers recompute, but they
    // never read as changed.
    if (FZapisywalny) FZmieniono = true;
}

void TKamzarComponent::UstawCzyZmieniono(bool Value) {
    // False goes through the virtual Zapisano, so a derived object clears its parts' marks too.
    if (Value)
        FZmieniono = true;
    else
        Zapisano();
}

void TKamzarComponent::NadajNazwe(const QString& Value) {
    FNazwa = TekstyModelu::CzystaNazwa(Value);
    Zmieniono();
    Log().AddSetNazwaComponent(this, ClassName(), FNazwa);
}

QString TKamzarComponent::FormatujCene(double val) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(val, 'f', 2);
}

QString TKamzarComponent::AsString() const {
    QString s = ClassName() + QLatin1Char(':') + Name() + QStringLiteral("(FNazwa:") + FNazwa + QLatin1Char(')');
    if (const TComponent* o = Owner()) {
        s += QStringLiteral(" :: ") + o->ClassName() + QLatin1Char(':') + o->Name();
        // Only an owner of this same kind adds its name and the trailing separator.
        if (const auto* k = dynamic_cast<const TKamzarComponent*>(o)) s += QStringLiteral("(FNazwa: ") + k->FNazwa + QStringLiteral(") | ");
    }
    return s;
}

void TKamzarComponent::WriteProperties(TWriter& W) const { W.WriteStringProp("SNazwa", FNazwa); }

bool TKamzarComponent::ReadProperty(const QString& APropName, TReader& R) {
    if (APropName == QLatin1String("SNazwa")) {
        FNazwa = R.ReadString();
        return true;
    }
    return TComponent::ReadProperty(APropName, R);
}
