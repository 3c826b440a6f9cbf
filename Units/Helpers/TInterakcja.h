#pragma once
// Questions and messages the logic puts to the user. The windows answer with message boxes;
// tests and the batch front end answer from a script or with defaults.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

enum class TIkona { Informacja, Ostrzezenie, Blad, Pytanie };
enum class TOdpowiedz { Tak, Nie, Anuluj };

class TInterakcja {
public:
    virtual ~TInterakcja() = default;
    virtual void Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) = 0;
    // True for Yes.
    virtual bool PytanieTakNie(const QString& Tekst, const QString& Tytul, TIkona Ikona = TIkona::Pytanie) = 0;
    // Yes, No and Cancel. Where nobody can cancel, the two-way answer stands.
    virtual TOdpowiedz PytanieTakNieAnuluj(const QString& Tekst, const QString& Tytul) {
        return PytanieTakNie(Tekst, Tytul) ? TOdpowiedz::Tak : TOdpowiedz::Nie;
    }
    // One of the answers named, beside "Anuluj": its position, -1 for Cancel. Where nobody can
    // choose, nothing is chosen.
    virtual int Wybor(const QString& Tekst, const QString& Tytul, const QStringList& Odpowiedzi) {
        (void)Tekst, (void)Tytul, (void)Odpowiedzi;
        return -1;
    }
};

// Answers from a queue (then the default) and remembers everything it was shown.
class TInterakcjaSkryptowa : public TInterakcja {
public:
    struct Wpis {
        QString Tekst;
        QString Tytul;
        TIkona Ikona;
    };

    explicit TInterakcjaSkryptowa(bool DomyslnaOdpowiedz = false) : FDomyslna(DomyslnaOdpowiedz) {}
    void DodajOdpowiedz(bool Tak) { FOdpowiedzi.push_back(Tak ? TOdpowiedz::Tak : TOdpowiedz::Nie); }
    void DodajOdpowiedz(TOdpowiedz Odpowiedz) { FOdpowiedzi.push_back(Odpowiedz); }

    void Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) override {
        Wpisy.push_back({Tekst, Tytul, Ikona});
    }
    // A scripted Cancel put to a Yes/No question counts as No, as closing such a box does.
    bool PytanieTakNie(const QString& Tekst, const QString& Tytul, TIkona Ikona = TIkona::Pytanie) override {
        Wpisy.push_back({Tekst, Tytul, Ikona});
        return Nastepna() == TOdpowiedz::Tak;
    }
    TOdpowiedz PytanieTakNieAnuluj(const QString& Tekst, const QString& Tytul) override {
        Wpisy.push_back({Tekst, Tytul, TIkona::Pytanie});
        return Nastepna();
    }
    // Choices come from their own queue; an empty one cancels.
    void DodajWybor(int Odpowiedz) { FWybory.push_back(Odpowiedz); }
    int Wybor(const QString& Tekst, const QString& Tytul, const QStringList&) override {
        Wpisy.push_back({Tekst, Tytul, TIkona::Pytanie});
        if (FWybory.empty()) return -1;
        const int w = FWybory.front();
        FWybory.pop_front();
        return w;
    }
    bool ZostalyOdpowiedzi() const { return !FOdpowiedzi.empty(); }

    std::vector<Wpis> Wpisy;

private:
    TOdpowiedz Nastepna() {
        if (FOdpowiedzi.empty()) return FDomyslna ? TOdpowiedz::Tak : TOdpowiedz::Nie;
        const TOdpowiedz o = FOdpowiedzi.front();
        FOdpowiedzi.pop_front();
        return o;
    }

    bool FDomyslna;
    std::deque<TOdpowiedz> FOdpowiedzi;
    std::deque<int> FWybory;
};
