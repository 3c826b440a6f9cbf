#pragma once
// The custom-order tab: the custom-made channel bases of the project in three folding panels.
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TZakladkaProjektu.h"

#include <array>

class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

class TZakladkaFormularzy : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaFormularzy(TKontekstProjektu& Kontekst);

    // Expansion channels, channels with extra branches, monoliths with a shaft pipe.
    QTableView* Grid(int Panel) const { return FPanele[static_cast<size_t>(Panel)].Grid; }
    QWidget* Panel(int Panel) const { return FPanele[static_cast<size_t>(Panel)].Panel; }
    bool Rozwiniety(int Panel) const;
    QLabel* lblBrakFormularzy = nullptr;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;

private:
    struct TPanel {
        QWidget* Panel = nullptr;
        QToolButton* Naglowek = nullptr;
        QTableView* Grid = nullptr;
        QPushButton* Przycisk = nullptr;
        SiatkiProjektu::TModelFunkcyjny* Model = nullptr;
    };
    std::array<TPanel, 3> FPanele;
};
