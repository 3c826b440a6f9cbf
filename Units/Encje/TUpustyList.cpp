/*
 * A list of TUpust entries keyed by name, loaded from the catalogue's empty-discount rows, plus a
 * process-wide category table filled by the first list that loads any rows. Wczytaj replaces the
 * entries with rows, and Assign copies another list through its rows. The stream pair writes each
 * entry's name followed by the component. Reading restores only percentages into entries that
 * already exist, so the list must hold the same categories first. Inicjuj loads a throwaway list
 * to fill the table searched by DajIdUpustu and DajNazweUpustu.
 */
#include "Encje/TUpustyList.h"

#include "Platforma/Strumien.h"

namespace {
// Read-only once filled; never refilled, so every list of the run agrees on the categories.
QVector<TWierszUpustu>& TabelaKategorii() {
    static QVector<TWierszUpustu> t;
    return t;
}
}  // namespace

TKatalogModelu& BazaUpustow() {
    TKatalogModelu* d = KatalogModelu();
    // Every catalogue read goes through here, so a missing catalogue throws instead of returning
    // nothing.
    if (!d) throw Exception(QStringLiteral("Brak bazy danych: nie można czytać ani zapisywać upustów"));
    return *d;
}

TUpustyList::TUpustyList(TComponent* AOwner, bool LoadEmptyData) : TComponent(AOwner, "TUpustyList") {
    if (!LoadEmptyData) return;
    CzytajUpustyPuste();
    // Only the first load that yields rows fills the table.
    if (TabelaKategorii().isEmpty() && Count() > 0) TabelaKategorii() = DajWiersze();
}

TUpustyList::~TUpustyList() { FLista.Clear(); }

TUpust* TUpustyList::Znajdz(const QString& ANazwa) const {
    for (TComponent* c : FLista.Lista()) {
        auto* u = static_cast<TUpust*>(c);
        if (u->Nazwa() == ANazwa) return u;
    }
    return nullptr;
}

TUpust* TUpustyList::Items(const QString& ANazwa) const {
    TUpust* u = Znajdz(ANazwa);
    if (!u) throw EKategoriaUpustu(QStringLiteral("Brak kategorii upustu: ") + ANazwa);
    return u;
}

TUpust* TUpustyList::Dodaj(const QString& AId, const QString& ANazwa, double AUpust) {
    // A repeated name throws; in Wczytaj this leaves the earlier rows already loaded.
    if (ContainsKey(ANazwa)) throw EKategoriaUpustu(QStringLiteral("Powtórzona kategoria upustu: ") + ANazwa);
    auto* u = new TUpust(this, AId, ANazwa, AUpust);
    FLista.Add(u);
    return u;
}

void TUpustyList::Assign(const TUpustyList& Source) {
    if (&Source == this) return;
    Wczytaj(Source.DajWiersze());
}

void TUpustyList::CzytajUpustyPuste() {
    QVector<TWierszUpustu> w;
    BazaUpustow().CzytajUpustyPuste(w);
    Wczytaj(w);
}

QVector<TWierszUpustu> TUpustyList::DajWiersze() const {
    QVector<TWierszUpustu> w;
    w.reserve(Count());
    for (int i = 0; i < Count(); ++i) w.append({Items(i)->Id(), Items(i)->Nazwa(), Items(i)->Upust()});
    return w;
}

void TUpustyList::Wczytaj(const QVector<TWierszUpustu>& AWiersze) {
    Clear();
    for (const auto& w : AWiersze) Dodaj(w.Id, w.Nazwa, w.Upust);
}

void TUpustyList::ZapiszDoStrumienia(TWriter& W) const {
    for (int i = 0; i < Count(); ++i) {
        W.WriteString(Items(i)->Nazwa());
        W.WriteComponent(Items(i));
    }
}

void TUpustyList::CzytajZeStrumienia(TReader& R) {
    const int n = Count();
    // Reads exactly Count() entries; a name not in the list throws EKategoriaUpustu from Items.
    for (int i = 0; i < n; ++i) {
        const QString nazwa = R.ReadString();
        // A temporary target for the reader, owned by TOwned; only its percentage is kept.
        TOwned<TUpust> odczytany(new TUpust(nullptr));
        R.ReadComponent(odczytany.get(), nullptr);
        Items(nazwa)->UstawUpust(odczytany->Upust());
    }
}

void TUpustyList::Inicjuj() {
    // Loading a list fills the table; the list itself is not needed.
    const TOwned<TUpustyList> l(new TUpustyList(nullptr, true));
}

QString TUpustyList::DajIdUpustu(const QString& ANazwa) {
    // Empty when the name is unknown or the table has not been filled yet.
    for (const auto& w : TabelaKategorii())
        if (w.Nazwa == ANazwa) return w.Id;
    return {};
}

QString TUpustyList::DajNazweUpustu(const QString& AId) {
    for (const auto& w : TabelaKategorii())
        if (w.Id == AId) return w.Nazwa;
    return {};
}
