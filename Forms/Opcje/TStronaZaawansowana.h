#pragma once
// The page "Ustawienia zaawansowane" of the options window: the undo history, the recovery copies,
// the drop height of network wells, the buoyancy check and the button that clears the local data.
// A buoyancy method's caption shows the factors it applies; only its own factors can be changed.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class TUstDomyslne;

class TStronaZaawansowana : public QWidget {
    Q_OBJECT
public:
    explicit TStronaZaawansowana(QWidget* Rodzic = nullptr);

    void Pokaz(bool Cofanie, int Glebokosc, int MinutyKopii, const TUstDomyslne& Domysle);
    bool Cofanie() const;
    int Glebokosc() const;
    int MinutyKopii() const;
    // The drop height and the buoyancy check; the other defaults stay as they are.
    void Zapisz(TUstDomyslne& Domysle) const;

    // A day: longer gaps would lose more than a copy saves.
    static constexpr int MaksMinutKopii = 24 * 60;

Q_SIGNALS:
    // "Wyczyść ustawienia lokalne".
    void WyczyscLokalne();

private:
    void UstawMetodeWyporu();

    QCheckBox* FCofanieAktywne;
    QSpinBox* FGlebokoscHistorii;
    QSpinBox* FMinutyKopii;
    QDoubleSpinBox* FWysokoscKaskady;
    QComboBox* FMetodaWyporu;
    QDoubleSpinBox* FWspWyporu;
    QDoubleSpinBox* FWspCiezaru;
    QDoubleSpinBox* FWspProsty;
};
