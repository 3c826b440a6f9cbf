#pragma once
// The discount list of a project or a template: one TUpust per category, keyed by the category
// name (compared exactly) and owned by the list; enumeration follows insertion, that is the
// database order. Also the process-wide table of active categories (identifier <-> name).
#include "Encje/WierszeKatalogu.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TUpust.h"
#include "Platforma/Wyjatek.h"

#include <QVector>

class TReader;
class TWriter;

// A category name that a discount list does not hold (or, when adding, holds already).
class EKategoriaUpustu : public Exception {
public:
    using Exception::Exception;
};

// The catalogue for discount operations; raises when none is installed.
TKatalogModelu& BazaUpustow();

class TUpustyList : public TComponent {
public:
    // LoadEmptyData: one entry per active category of the database, each at 0; the first such
    // list fills the category table.
    explicit TUpustyList(TComponent* AOwner, bool LoadEmptyData = false);
    ~TUpustyList() override;

    int Count() const { return FLista.Count(); }
    TUpust* Items(int AIndex) const { return static_cast<TUpust*>(FLista.Items(AIndex)); }
    bool ContainsKey(const QString& ANazwa) const { return Znajdz(ANazwa) != nullptr; }
    // Null when the name is not in the list.
    TUpust* Znajdz(const QString& ANazwa) const;
    // The entry of a category name; raises EKategoriaUpustu when the list does not hold it.
    TUpust* Items(const QString& ANazwa) const;

    // Raises EKategoriaUpustu for a name already in the list: names are the keys.
    TUpust* Dodaj(const QString& AId, const QString& ANazwa, double AUpust);
    void Clear() { FLista.Clear(); }
    // New entries copying Source's identifiers, names and percentages.
    void Assign(const TUpustyList& Source);
    // Every active category at 0 (replaces the entries).
    void CzytajUpustyPuste();

    QVector<TWierszUpustu> DajWiersze() const;
    void Wczytaj(const QVector<TWierszUpustu>& AWiersze);

    // Payload of a snapshot: per entry the category name, then the entry as a nested component.
    // Reading takes as many pairs as this list holds and copies each percentage into the entry
    // of that name (missing name: EKategoriaUpustu).
    void ZapiszDoStrumienia(TWriter& W) const;
    void CzytajZeStrumienia(TReader& R);

    // Category table: filled once at start-up from the database.
    static void Inicjuj();
    // Empty text when the name (identifier) is not in the table.
    static QString DajIdUpustu(const QString& ANazwa);
    static QString DajNazweUpustu(const QString& AId);

private:
    TComponentList FLista;
};
