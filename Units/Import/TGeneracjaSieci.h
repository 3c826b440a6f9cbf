#pragma once
// The wells of a network generated for its preview in a worker thread, structure after
// structure, handed to the owner's thread in small batches as they are ready, so that the window
// keeps answering and shows rows as they come. A change of the rules generates again only the
// structures it touches, stopping a generation still running first; whatever was not generated
// under the rules shown stays to be done and is never taken for done.
#include "Import/TStudnieZSieci.h"

#include <QObject>

#include <memory>
#include <set>
#include <vector>

class QThread;
class TPostepPracy;

class TGeneracjaSieci : public QObject {
    Q_OBJECT
public:
    explicit TGeneracjaSieci(TSiecLandXml ASiec, QObject* AParent = nullptr);
    // A generation still running is stopped and waited for.
    ~TGeneracjaSieci() override;

    const TSiecLandXml& Siec() const { return FSiec; }
    const TWynikSieci& Wynik() const { return FWynik; }
    TWynikSieci& Wynik() { return FWynik; }
    const TRegulySieci& Reguly() const { return FReguly; }

    // Generates under AReguly what they change against the rules before (everything the first
    // time) and what is still left.
    void Generuj(const TRegulySieci& AReguly);
    // Generates what is left under the current rules (after Anuluj).
    void Wznow();
    // Stops the worker at its next structure; the wells it handed over stay.
    void Anuluj();
    // Returns when the generation running has ended; the program's events go on meanwhile.
    void Czekaj();

    bool Trwa() const { return FWatek != nullptr; }
    // Every structure has its result under the current rules.
    bool Gotowa() const { return !Trwa() && FPozostale.empty(); }
    // Structures not yet generated under the current rules.
    int Pozostalo() const { return static_cast<int>(FPozostale.size()); }
    // The structure's well in Wynik() is not yet under the current rules.
    bool Pozostala(int AStruktura) const { return FPozostale.count(AStruktura) > 0; }
    // How many structures the last start was to generate, and how many of them are in.
    int DoWygenerowania() const { return FDoWygenerowania; }
    int Wygenerowane() const { return FWygenerowane; }
    // Why the last generation failed (not stopped by the user); empty when it did not.
    QString Blad() const { return FBlad; }

Q_SIGNALS:
    // One structure's well or refusal took its place in Wynik().
    void Wstawiono(int AStruktura, const TZmianaWyniku& AZmiana);
    // A batch was put in, after its Wstawiono.
    void Partia();
    // The generation ended: everything done, or stopped (by the user or a failure) with
    // Pozostalo() structures left.
    void Zakonczona();

private:
    void Start();
    void Zatrzymaj();
    void Przyjmij(quint64 ANumer, std::vector<TStrukturaZSieci>& APartia);
    void Koniec(quint64 ANumer, const QString& ABlad);

    TSiecLandXml FSiec;
    TRegulySieci FReguly;
    bool FPierwsza = true;
    TWynikSieci FWynik;
    std::set<int> FPozostale;
    QThread* FWatek = nullptr;
    std::shared_ptr<TPostepPracy> FPostep;
    quint64 FNumer = 0;
    int FDoWygenerowania = 0;
    int FWygenerowane = 0;
    QString FBlad;
};
