#include "Helpers/TInterakcjaGui.h"

#include <QMessageBox>

namespace {
QMessageBox::Icon ikona(TIkona i) {
    switch (i) {
        case TIkona::Informacja: return QMessageBox::Information;
        case TIkona::Ostrzezenie: return QMessageBox::Warning;
        case TIkona::Blad: return QMessageBox::Critical;
        case TIkona::Pytanie: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void TInterakcjaGui::Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) {
    QMessageBox box(ikona(Ikona), Tytul, Tekst, QMessageBox::Ok, FRodzic);
    box.exec();
}

bool TInterakcjaGui::PytanieTakNie(const QString& Tekst, const QString& Tytul) {
    QMessageBox box(QMessageBox::Question, Tytul, Tekst, QMessageBox::Yes | QMessageBox::No, FRodzic);
    return box.exec() == QMessageBox::Yes;
}
