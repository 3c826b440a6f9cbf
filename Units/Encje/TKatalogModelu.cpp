#include "Encje/TKatalogModelu.h"

namespace {
TKatalogModelu* gKatalog = nullptr;
}

TKatalogModelu* KatalogModelu() { return gKatalog; }

void UstawKatalogModelu(TKatalogModelu* AKatalog) { gKatalog = AKatalog; }

TPartiaKatalogu::TPartiaKatalogu(TKatalogModelu* AKatalog) : FKatalog(AKatalog) {
    if (FKatalog) FKatalog->BeginTransaction();
}

TPartiaKatalogu::~TPartiaKatalogu() {
    if (!FKatalog) return;
    try {
        FKatalog->EndTransaction();
    } catch (...) {
        // Reads only: a failed end changes nothing, and the read's own error is on its way.
    }
}
