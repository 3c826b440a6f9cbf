#pragma once
// Panel "Studnia": the height indicator, the traffic light, the limits of the stack against the
// well's height, the catalogue's drawings of the well type and the drawn elevation of this well.
#include "Encje/TKomunikaty.h"
#include "Studnia/TKontekstEdytora.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class TWidokRzutu;
class TWskaznikWysokosci;

class TPanelStudni : public QWidget {
    Q_OBJECT
public:
    TPanelStudni(TKontekstEdytora& AKontekst, QWidget* ARodzic);

    // The limits, the indicator, the light and the elevation of the copy as it is now.
    void Aktualizuj();
    // The drawings of the copy's type and class, the first one shown.
    void ResetujWyborRysunka();
    // The traffic light shown: tkBlad, tkOstrzezenie or tkOK.
    TTypKomunikatu Sygnal() const { return FSygnal; }
    // "H min:", "H max:" and the two "Różn.:" fields as shown.
    QStringList Granice() const;
    // Saves the elevation as SVG or PDF (by the file's extension); false when writing failed.
    bool ZapiszRzut(const QString& APlik) const;

    // The file the elevation is saved to, empty for Cancel; a save dialog when not set.
    std::function<QString()> WybierzPlikRzutu;
    // The file "Zapisz rysunek DXF" writes, empty for Cancel; a save dialog when not set.
    std::function<QString()> WybierzPlikDXF;

protected:
    bool eventFilter(QObject* AObiekt, QEvent* E) override;

private:
    QString ProponowanyPlik(const char* ARozszerzenie) const;
    void AktualizujImagStudna();

    TKontekstEdytora& K;
    TTypKomunikatu FSygnal = tkOK;
    TWskaznikWysokosci* FWskaznik;
    QLabel* FSwiatlo;
    QLineEdit* FHMin;
    QLineEdit* FHMax;
    QLineEdit* FRoznMin;
    QLineEdit* FRoznMax;
    QLabel* FRysunek;
    QComboBox* FWyborRysunku;
    QString FPlikRysunku;
    TWidokRzutu* FRzut;
};
