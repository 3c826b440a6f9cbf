#include "Main/TFormMain.h"

#include <QMdiArea>

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("ZAMB SARVO"));
    FMdi = new QMdiArea(this);
    setCentralWidget(FMdi);
    resize(1200, 800);
}
