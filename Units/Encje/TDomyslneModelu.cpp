/*
 * Keeps one replaceable source of model defaults in a function-local static; while it is empty,
 * DomyslneModelu returns the built-in values.
 */
#include "Encje/TDomyslneModelu.h"

namespace {
std::function<TDomyslneModelu()>& Zrodlo() {
    static std::function<TDomyslneModelu()> zrodlo;
    return zrodlo;
}
}  // namespace

TDomyslneModelu DomyslneModelu() { return Zrodlo() ? Zrodlo()() : TDomyslneModelu{}; }

void UstawZrodloDomyslnychModelu(std::function<TDomyslneModelu()> AZrodlo) { Zrodlo() = std::move(AZrodlo); }
