#include "Helpers/TInterakcjaGui.h"

#include "Helpers/TFormHelpers.h"

namespace {
int Flaga(TIkona i) {
    switch (i) {
        case TIkona::Informacja: return TFlagi::Informacja;
        case TIkona::Ostrzezenie: return TFlagi::Ostrzezenie;
        case TIkona::Blad: return TFlagi::Blad;
        case TIkona::Pytanie: return TFlagi::Pytanie;
    }
    return TFlagi::Informacja;
}
}  // namespace

void TInterakcjaGui::Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) {
    TFormHelpers::MessagePopUp(Tekst, Tytul, TFlagi::OK | Flaga(Ikona), FRodzic);
}

bool TInterakcjaGui::PytanieTakNie(const QString& Tekst, const QString& Tytul, TIkona Ikona) {
    return TFormHelpers::MessagePopUp(Tekst, Tytul, TFlagi::TakNie | Flaga(Ikona), FRodzic) == TPrzycisk::Tak;
}

TOdpowiedz TInterakcjaGui::PytanieTakNieAnuluj(const QString& Tekst, const QString& Tytul) {
    switch (TFormHelpers::MessagePopUp(Tekst, Tytul, TFlagi::TakNieAnuluj | TFlagi::Pytanie, FRodzic)) {
        case TPrzycisk::Tak: return TOdpowiedz::Tak;
        case TPrzycisk::Anuluj: return TOdpowiedz::Anuluj;
        default: return TOdpowiedz::Nie;
    }
}
