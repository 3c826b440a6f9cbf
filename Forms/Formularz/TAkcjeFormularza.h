#pragma once
// The commands of the custom-order window, "OK", "Cofnij", "Ponów" and "Anuluj": on the window, so
// their keys work anywhere in it, and in the ribbon's group "Edycja".
#include <QObject>

class QAction;
class QWidget;
class TWstega;

class TAkcjeFormularza : public QObject {
    Q_OBJECT
public:
    TAkcjeFormularza(QWidget& Okno, const QString& FolderObrazkow);

    TWstega* Wstega() const { return FWstega; }

    QAction* actOK;
    QAction* actCofnij;
    QAction* actPonow;
    QAction* actAnuluj;

private:
    TWstega* FWstega;
};
