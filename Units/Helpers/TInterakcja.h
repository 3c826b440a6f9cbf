#pragma once
// Questions and messages the logic puts to the user. The windows answer with message boxes;
// tests and the batch front end answer from a script or with defaults.
#include <QString>
#include <deque>
#include <vector>

enum class TIkona { Informacja, Ostrzezenie, Blad, Pytanie };

class TInterakcja {
public:
    virtual ~TInterakcja() = default;
    virtual void Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) = 0;
    // True for Yes.
    virtual bool PytanieTakNie(const QString& Tekst, const QString& Tytul) = 0;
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
    void DodajOdpowiedz(bool Tak) { FOdpowiedzi.push_back(Tak); }

    void Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) override {
        Wpisy.push_back({Tekst, Tytul, Ikona});
    }
    bool PytanieTakNie(const QString& Tekst, const QString& Tytul) override {
        Wpisy.push_back({Tekst, Tytul, TIkona::Pytanie});
        if (FOdpowiedzi.empty()) return FDomyslna;
        const bool t = FOdpowiedzi.front();
        FOdpowiedzi.pop_front();
        return t;
    }

    std::vector<Wpis> Wpisy;

private:
    bool FDomyslna;
    std::deque<bool> FOdpowiedzi;
};
