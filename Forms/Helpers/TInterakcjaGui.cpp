/*
 * Shows the logic's messages and questions as modal boxes over the widget FRodzic. Messages and
 * the two yes/no questions go through TFormHelpers::MessagePopUp, passing a button set combined
 * with the icon flag from Flaga. Wybor builds its own QMessageBox so that its answers can be any
 * texts.
 */
#include "Helpers/TInterakcjaGui.h"

#include "Helpers/TFormHelpers.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Maps an icon kind to its TFlagi value; a value outside the four named cases falls back to
// Informacja.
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
    // Any button other than Tak or Anuluj counts as Nie.
    switch (TFormHelpers::MessagePopUp(Tekst, Tytul, TFlagi::TakNieAnuluj | TFlagi::Pytanie, FRodzic)) {
        case TPrzycisk::Tak: return TOdpowiedz::Tak;
        case TPrzycisk::Anuluj: return TOdpowiedz::Anuluj;
        default: return TOdpowiedz::Nie;
    }
}

int TInterakcjaGui::Wybor(const QString& Tekst, const QString& Tytul, const QStringList& Odpowiedzi) {
    QMessageBox m(QMessageBox::Question, Tytul, Tekst, QMessageBox::NoButton, FRodzic);
    QList<QAbstractButton*> przyciski;
    for (const QString& o : Odpowiedzi) przyciski << m.addButton(o, QMessageBox::AcceptRole);
    // Enter and Escape choose nothing: each answer is a decision about someone's work.
    QPushButton* anuluj = m.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    m.setDefaultButton(anuluj);
    m.setEscapeButton(anuluj);
    m.exec();
    // Gives the answer's position in Odpowiedzi. Anuluj is not in przyciski, so Anuluj, Escape and
    // Enter all give -1.
    return static_cast<int>(przyciski.indexOf(m.clickedButton()));
}
