#pragma once
// A status bar text that never widens its window: in less room than it needs it is shown
// shortened with "…" and whole in its tooltip; text() stays the whole text. With
// AOpisPrzedLiczbami the words before the last " : " (a price's description) are shortened
// first, so the figures after them stay readable as long as they fit alone.
#include <QLabel>

class TEtykietaStatusu : public QLabel {
    Q_OBJECT
public:
    explicit TEtykietaStatusu(QWidget* ARodzic = nullptr, bool AOpisPrzedLiczbami = false);

    // As wide as "…": the layout may give it less than its text.
    QSize minimumSizeHint() const override;
    // The text as shown in ASzerokosc pixels.
    QString Widoczny(int ASzerokosc) const;

protected:
    void paintEvent(QPaintEvent* AZdarzenie) override;
    void changeEvent(QEvent* AZdarzenie) override;

private:
    QString Skroc(const QString& ATekst, int ASzerokosc) const;

    bool FOpisPrzedLiczbami;
    // The tooltip was set here, to say the text shortened.
    bool FPodpowiedzSkrotu = false;
    // The text last shortened, for the width it was shortened to: the bar's animation repaints
    // the status bar many times over one text. Forgotten when the font changes.
    mutable QString FSkracany;
    mutable int FSkracanyDo = -1;
    mutable QString FSkrocony;
};
