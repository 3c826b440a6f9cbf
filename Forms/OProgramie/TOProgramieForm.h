#pragma once
// The about window: the program's picture, the contact details and the version with the
// catalogue's dates, read again at every show.
#include "Helpers/TDatyProgramu.h"

#include <QDialog>
#include <QPixmap>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTextEdit;

class TOProgramieForm : public QDialog {
    Q_OBJECT
public:
    TOProgramieForm(const QString& FolderObrazkow, std::function<TDatyProgramu()> Daty, QWidget* Rodzic = nullptr);

    static QString TekstWersji(const TDatyProgramu& Daty);
    static const QString TekstKontaktu;
    QString Wersja() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* E) override;

private:
    QPixmap FObraz;
    std::function<TDatyProgramu()> FDaty;
    QTextEdit* FKontakt;
    QPlainTextEdit* FWersja;
};
