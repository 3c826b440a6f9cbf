#pragma once
// Splash shown during start-up; repaints itself at every status because the message loop
// is not running yet.
#include <QWidget>

class QLabel;
class TStartProgramu;

class TFormEkranPowitalny : public QWidget {
    Q_OBJECT
public:
    explicit TFormEkranPowitalny(QWidget* parent = nullptr);
    void PodepnijDo(TStartProgramu& Start);
    void WpiszStatus(const QString& Status);
    QString Status() const;

private:
    QLabel* Obrazek;
    QLabel* LabelAktOperacja;
};
