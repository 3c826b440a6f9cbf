/*
 * Keeps an owned list of components and records when it changes. Each method that alters the items
 * forwards to the inner TSkladniki list and then calls Zmieniono. Zmieniono moves the revision on
 * through Dotknij and, on a tracked list, sets the list's own mark. CzyZmieniono and Zapisano read
 * and clear that mark together with the marks of the model-object items. An item freed elsewhere
 * reaches the list through TSkladniki::ComponentFreed, which moves the revision on without setting
 * the mark. The items are streamed under "Items" as a count followed by one separately serialised
 * block per item.
 */
#include "Encje/TListaPamietana.h"

#include "Encje/TElemList.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

TListaPamietana::TListaPamietana(TComponent* AOwner, bool AZapisywalna, const char* AClassName)
    : TComponent(AOwner, AClassName), FZapisywalna(AZapisywalna) {
    // A new list starts with a fresh revision and, when tracked, already reads as changed.
    Zmieniono();
}

TListaPamietana::~TListaPamietana() { FList.Clear(); }

void TListaPamietana::UstawItems(int AIndex, TComponent* AComponent) {
    FList.SetItems(AIndex, AComponent);
    Zmieniono();
}

int TListaPamietana::Add(TComponent* AComponent) {
    const int i = FList.Add(AComponent);
    Zmieniono();
    return i;
}

void TListaPamietana::Insert(int Index, TComponent* AComponent) {
    FList.Insert(Index, AComponent);
    Zmieniono();
}

void TListaPamietana::Move(int CurIndex, int NewIndex) {
    FList.Move(CurIndex, NewIndex);
    Zmieniono();
}

// The mark is set whatever the inner Remove returns, so removing an item that is not in the list
// still counts as a change.
int TListaPamietana::Remove(TComponent* AComponent) {
    const int i = FList.Remove(AComponent);
    Zmieniono();
    return i;
}

void TListaPamietana::Delete(int Index) {
    FList.Delete(Index);
    Zmieniono();
}

TComponent* TListaPamietana::Extract(TComponent* Item) {
    TComponent* c = FList.Extract(Item);
    Zmieniono();
    return c;
}

void TListaPamietana::Clear() {
    FList.Clear();
    Zmieniono();
}

void TListaPamietana::Zastap(const QList<TComponent*>& ANowe) {
    FList.Zastap(ANowe);
    Zmieniono();
}

// A change of ownership is counted as a change of the list, like an item change.
void TListaPamietana::UstawOwnObjects(bool Value) {
    FList.SetOwnsObjects(Value);
    Zmieniono();
}

void TListaPamietana::Assign(const TComponent* Source) {
    // Clearing first would leave nothing to copy from.
    if (Source == this) return;
    // Each copy is added to the list before it is filled, so it is already an item when its Assign
    // runs. A Source that is neither a TStudList nor a TElemList leaves the list empty, and the
    // list is still marked.
    FList.Clear();
    if (const auto* studnie = dynamic_cast<const TStudList*>(Source)) {
        for (int i = 0; i < studnie->Count(); ++i) {
            // The copies are owned by this list, not by the owner of Source.
            auto* s = new TStudnia(this);
            FList.Add(s);
            s->Assign(studnie->Items(i));
        }
    } else if (const auto* elementy = dynamic_cast<const TElemList*>(Source)) {
        for (int i = 0; i < elementy->Count(); ++i) {
            auto* e = new TElement(this);
            FList.Add(e);
            e->Assign(elementy->Items(i));
        }
    }
    // A single Zmieniono covers the whole copy, however many items it made.
    Zmieniono();
}

void TListaPamietana::Dotknij() {
    FRewizja.Dotknij();
    // Zero means nothing computed from the items is kept, so a subclass recomputes
    // FRewizjaSkladnikow on its next read.
    FSkladnikiPrzy = 0;
}

void TListaPamietana::Zmieniono() {
    Dotknij();
    // An untracked list still gets a new revision, so readers of the revision see its changes even
    // though the mark stays clear.
    if (FZapisywalna) FZmieniono = true;
}

bool TListaPamietana::CzyZmieniono() const {
    if (FZmieniono) return true;
    if (!FZapisywalna) return false;
    // Items that are not model objects give a null Skladnik and are skipped. The first changed
    // item ends the scan.
    for (int i = 0; i < Count(); ++i)
        if (const TKamzarComponent* k = Skladnik(i); k && k->CzyZmieniono()) return true;
    return false;
}

void TListaPamietana::UstawCzyZmieniono(bool Value) {
    if (Value)
        FZmieniono = true;
    else
        Zapisano();
}

void TListaPamietana::Zapisano() {
    // The own mark is cleared on every list; the items' marks only on a tracked one.
    FZmieniono = false;
    // An untracked list may only refer to items that belong to others.
    if (!FZapisywalna) return;
    for (int i = 0; i < Count(); ++i)
        if (TKamzarComponent* k = Skladnik(i)) k->Zapisano();
}

// Null for an item that is not a TKamzarComponent; callers skip such items.
TKamzarComponent* TListaPamietana::Skladnik(int AIndex) const { return dynamic_cast<TKamzarComponent*>(Items(AIndex)); }

void TListaPamietana::TSkladniki::ComponentFreed(TComponent* AComponent) {
    // The base bookkeeping runs first, then the list takes a new revision so that values computed
    // from the freed item are dropped.
    TComponentList::ComponentFreed(AComponent);
    FLista.Dotknij();
}

QString TListaPamietana::AsString() const {
    QString s = ClassName() + QStringLiteral(": ") + Name();
    if (Owner()) s += QStringLiteral(" :: ") + Owner()->Name();
    if (Count() > 0) {
        s += QStringLiteral(" Items : ") + QLatin1Char('\n');
        for (int i = 0; i < Count(); ++i) {
            // An item that is not a model object still adds an empty line, so there is one line
            // per item.
            if (const auto* k = dynamic_cast<const TKamzarComponent*>(Items(i))) s += k->AsString();
            s += QLatin1Char('\n');
        }
    }
    return s;
}

void TListaPamietana::WriteProperties(TWriter& W) const {
    TComponent::WriteProperties(W);
    W.WriteDefined("Items", [this](TWriter& P) {
        P.WriteInteger(Count());
        // Each item is written as its own byte block, so reading it back needs nothing from its
        // neighbours.
        for (int i = 0; i < Count(); ++i) P.WriteBytes(ZapiszKomponent(Items(i)));
    });
}

bool TListaPamietana::ReadProperty(const QString& APropName, TReader& R) {
    if (APropName != QLatin1String("Items")) return TComponent::ReadProperty(APropName, R);
    R.ReadDefined([this](TReader& P) {
        Log().Add(QStringLiteral("LISTA PAMIĘTANA"));
        const qint64 n = P.ReadInteger();
        for (qint64 i = 0; i < n; ++i) {
            TOwned<TComponent> c(CzytajKomponent(P.ReadBytes(), nullptr));
            // Read items are appended through Add after whatever the list already holds. On a
            // tracked list each one sets the mark.
            Add(c.release());
        }
    });
    return true;
}
