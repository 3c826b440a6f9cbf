#include "Encje/TKatalogModelu.h"

#include <utility>

namespace {
TKatalogModelu* gKatalog = nullptr;
thread_local TKatalogModelu* tKatalogWatku = nullptr;
}  // namespace

TKatalogModelu* KatalogModelu() { return tKatalogWatku ? tKatalogWatku : gKatalog; }

TKatalogModelu* UstawKatalogWatku(TKatalogModelu* AKatalog) { return std::exchange(tKatalogWatku, AKatalog); }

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
