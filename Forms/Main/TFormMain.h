#pragma once
// The main window: the multi-document frame of the program.
#include <QMainWindow>

class QMdiArea;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);

private:
    QMdiArea* FMdi;
};
