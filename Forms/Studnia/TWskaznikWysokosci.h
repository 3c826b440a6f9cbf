#pragma once
// The vertical height indicator of the well editor: the well's height as a yellow bar against
// the range the chosen elements can reach (lime) and what they can not be shortened below (red),
// on a scale in metres.
#include <QWidget>

#include <vector>

struct TGeometriaWskaznika {
    struct TPodzialka {
        int Y;
        double Metry;
        int KoniecX;  // the tick runs from x = 27 to here
    };
    bool Rysuj = false;
    bool SkalaStudni = false;  // scaled by the well's height, not by the elements' maximum
    double YStudni = 0, YMax = 0, YMin = 0, Krok = 0;
    std::vector<TPodzialka> Podzialki;

    // Hb is the box's height; H the well height (mm), Hm in metres, hmin and hmax the stack's
    // limits (mm), S the sum of its elements' maximal heights (mm).
    static TGeometriaWskaznika Oblicz(int Hb, int H, double Hm, double hmin, double hmax, double S);
};

class TWskaznikWysokosci : public QWidget {
    Q_OBJECT
public:
    explicit TWskaznikWysokosci(QWidget* Rodzic = nullptr);
    void Ustaw(int H, double Hm, double hmin, double hmax, double S);
    TGeometriaWskaznika Geometria() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int FH = 0;
    double FHm = 0, FHmin = 0, FHmax = 0, FS = 0;
};
