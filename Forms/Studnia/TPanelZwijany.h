#pragma once
// A panel of the well editor: a caption bar that folds its content away.
#include <QWidget>

class QToolButton;

class TPanelZwijany : public QWidget {
    Q_OBJECT
public:
    // Takes ATresc as its content; the object name is "Panel" followed by the caption.
    TPanelZwijany(const QString& ATytul, QWidget* ATresc, QWidget* ARodzic);

private:
    QToolButton* FPasek;
};
