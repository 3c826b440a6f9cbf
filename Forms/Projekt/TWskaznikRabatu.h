#pragma once
// The discount bar of the discounts tab: the discounted share of the catalogue price as a lime
// lower part, the rest in a colour from green to red, and the percentage above it.
#include <QWidget>

#include <optional>

class TWskaznikRabatu : public QWidget {
    Q_OBJECT
public:
    explicit TWskaznikRabatu(QWidget* Rodzic = nullptr);
    // r = discounted / catalogue price; no value: discounts off, no wells or no price (100 %).
    void Ustaw(std::optional<double> Udzial);
    // Height of the lower part for a bar of height H, the upper part's colour and the label.
    static int WysokoscDolna(int H, double Udzial);
    static QColor KolorGorny(double Udzial);
    QString Etykieta() const;

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    std::optional<double> FUdzial;
};
