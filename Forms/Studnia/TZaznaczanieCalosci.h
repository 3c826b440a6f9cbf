#pragma once
// Entering a field of the well editor (by the keyboard or a click) selects all its text; a level
// field first drops its " m", so that the bare number is typed over.
#include <QObject>

class QLineEdit;

class TZaznaczanieCalosci : public QObject {
    Q_OBJECT
public:
    // Watches APole for as long as it lives.
    TZaznaczanieCalosci(QLineEdit* APole, bool AMetry);

protected:
    bool eventFilter(QObject* AObiekt, QEvent* E) override;

private:
    bool FMetry;
};
