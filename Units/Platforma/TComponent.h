#pragma once
// Component base of the model: an owner tree with names, free notification and a class registry.
//
// Ownership, once for the whole program:
// - A component is freed by its owner: the owner's destruction frees every component it still owns.
//   Owner-less components are held by a TOwned<T> (std::unique_ptr that frees through Free()).
// - Freeing a component anywhere (Free(), its owner, an owning TComponentList) first tells every
//   TFreeObserver watching it, so owning and non-owning lists drop it; then it leaves its owner.
// - Only this layer calls delete on a component; everything else calls Free() or leaves it to the owner.
#include "Platforma/Wyjatek.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TComponent;

// Something that must forget a component the moment it is freed.
class TFreeObserver {
public:
    TFreeObserver() = default;
    TFreeObserver(const TFreeObserver&) = delete;
    TFreeObserver& operator=(const TFreeObserver&) = delete;
    virtual ~TFreeObserver();

protected:
    // Called while AComponent is being destroyed: use the pointer for identity only.
    virtual void ComponentFreed(TComponent* AComponent) = 0;
    void Watch(TComponent* AComponent);
    void Unwatch(TComponent* AComponent);

private:
    friend class TComponent;
    void Zapomnij(TComponent* AComponent);
    // In no particular order; a list watching many items also keeps each one's place, so that
    // forgetting one never searches the others.
    std::vector<TComponent*> FWatched;
    std::unique_ptr<QHash<TComponent*, std::size_t>> FMiejsca;
};

class TComponent : public TFreeObserver {
public:
    explicit TComponent(TComponent* AOwner, const char* AClassName = "TComponent");
    ~TComponent() override;

    void Free() { delete this; }

    // Run-time class name, as the stream and the log record it.
    const QString& ClassName() const { return FClassName; }

    const QString& Name() const { return FName; }
    void SetName(const QString& AName) { FName = AName; }

    TComponent* Owner() const { return FOwner; }
    // Takes AComponent over from its current owner (if any).
    void InsertComponent(TComponent* AComponent);
    // Releases ownership without freeing.
    void RemoveComponent(TComponent* AComponent);
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int AIndex) const { return FComponents.at(AIndex); }

    // AComponent's Notification learns when this component is freed.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Streaming of the component's own properties; nested payloads go through TWriter/TReader.
    virtual void WriteProperties(class TWriter& W) const;
    // Returns false for a property this class does not know.
    virtual bool ReadProperty(const QString& APropName, class TReader& R);
    // Called after all properties of this component were read.
    virtual void Loaded() {}

protected:
    // A watched component is being freed (see FreeNotification).
    virtual void Notification(TComponent* AComponent) {}
    void ComponentFreed(TComponent* AComponent) override { Notification(AComponent); }

private:
    friend class TFreeObserver;
    QString FClassName;
    QString FName;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TFreeObserver*> FObservers;
};

struct TComponentFree {
    void operator()(TComponent* AComponent) const {
        if (AComponent) AComponent->Free();
    }
};
template <typename T>
using TOwned = std::unique_ptr<T, TComponentFree>;

// A list position outside the list: raised instead of touching memory that is not there.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A list of components that forgets an item when it is freed elsewhere. When OwnsObjects is on,
// removing, replacing or clearing an item frees it, and so does the list's own destruction.
class TComponentList : public TFreeObserver {
public:
    explicit TComponentList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
    ~TComponentList() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TComponent* Items(int AIndex) const { return FItems.at(SprawdzIndeks(AIndex, Count())); }
    void SetItems(int AIndex, TComponent* AComponent);
    int Add(TComponent* AComponent);
    void Insert(int AIndex, TComponent* AComponent);
    void Move(int ACurIndex, int ANewIndex);
    int Remove(TComponent* AComponent);
    void Delete(int AIndex);
    TComponent* Extract(TComponent* AComponent);
    void Clear();
    // The items become ANowe, in its order; items left out are dropped (and freed when owned).
    // Costs the length of both lists, however many items move.
    void Zastap(const QList<TComponent*>& ANowe);
    int IndexOf(const TComponent* AComponent) const;
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool AOwns) { FOwnsObjects = AOwns; }
    const QList<TComponent*>& Lista() const { return FItems; }

protected:
    void ComponentFreed(TComponent* AComponent) override;

private:
    static int SprawdzIndeks(int AIndex, int AGranica) {
        if (AIndex < 0 || AIndex >= AGranica) [[unlikely]]
            PozaZakresem(AIndex);
        return AIndex;
    }
    [[noreturn]] static void PozaZakresem(int AIndex);
    void Zwolnij(TComponent* AComponent);
    void Porzuc(TComponent* AComponent);
    QList<TComponent*> FItems;
    bool FOwnsObjects;
};

// Creates components by class name when a stream is read.
class TClassRegistry {
public:
    using TFabryka = std::function<TComponent*(TComponent* AOwner)>;
    static void Register(const QString& AClassName, TFabryka AFabryka);
    static bool IsRegistered(const QString& AClassName);
    // Raises EReadError for a class that was never registered.
    static TComponent* Create(const QString& AClassName, TComponent* AOwner);
};

// Registers T under its name at program start: `static TRejestracjaKlasy<TElement> r("TElement");`
template <typename T>
struct TRejestracjaKlasy {
    explicit TRejestracjaKlasy(const char* AClassName) {
        TClassRegistry::Register(QString::fromLatin1(AClassName), [](TComponent* AOwner) -> TComponent* { return new T(AOwner); });
    }
};
