#pragma once
// The long section in a window ("Profil podłużny"): its sheets as they print, the sheet format,
// the scales and how levels are written to choose, and print, PDF, DXF and SVG.
#include "Wymiana/TProfilPodluzny.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QVBoxLayout;

class TProfilForm : public QDialog {
    Q_OBJECT
public:
    // Saves the bytes a drawing gives under a file the user chooses, with the filter and extension.
    using TZapis = std::function<void(const QString& AFiltr, const QString& ARozszerzenie, const std::function<QByteArray()>& ADane)>;

    TProfilForm(TProfilPodluzny AProfil, TTabliczka ATabliczka, TZapis AZapis, QWidget* ARodzic);

    const TRysunekArkuszy& Rysunek() const { return FRysunek; }
    QComboBox *cbArkusz, *cbSkalaPozioma, *cbSkalaPionowa, *cbPoziomy;

private:
    void Rysuj();
    void Drukuj();

    TProfilPodluzny FProfil;
    TTabliczka FTabliczka;
    TZapis FZapis;
    TRysunekArkuszy FRysunek{{}};
    QVBoxLayout* FArkusze = nullptr;
};
