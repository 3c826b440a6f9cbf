/*
 * Implements TInterakcja for the desktop. Every call opens a modal box whose parent is FRodzic,
 * which may be nullptr and can be replaced later with UstawRodzica.
 */
#pragma once
// Questions and messages of the logic shown through the program's message box.
#include "Helpers/TInterakcja.h"

class QWidget;

class TInterakcjaGui : public TInterakcja {
public:
    explicit TInterakcjaGui(QWidget* Rodzic = nullptr) : FRodzic(Rodzic) {}
    void UstawRodzica(QWidget* Rodzic) { FRodzic = Rodzic; }
    void Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) override;
    bool PytanieTakNie(const QString& Tekst, const QString& Tytul, TIkona Ikona = TIkona::Pytanie) override;
    TOdpowiedz PytanieTakNieAnuluj(const QString& Tekst, const QString& Tytul) override;
    int Wybor(const QString& Tekst, const QString& Tytul, const QStringList& Odpowiedzi) override;

private:
    // The parent of every box this object shows; it stays nullptr when none is given.
    QWidget* FRodzic;
};
