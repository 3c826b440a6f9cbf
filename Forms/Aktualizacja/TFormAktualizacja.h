#pragma once
// The news after start-up: a newer program on the server, catalogue data updated from the
// server, a new database installed with or without the factory settings.
#include "Encje/TypyProste.h"

#include <QDate>
#include <QDialog>
#include <QPixmap>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

enum TTypFormyAktualizacji : int { tfInfoAktProgramu, tfAktualizowanaBaza, tfWyczyszczonePredef, tfNowaWersjaProgramu };
using TTypyFormyAktualizacji = TZbior<TTypFormyAktualizacji>;

// What the update server said about its newest release.
struct TNowaWersja {
    QString Wersja;
    QStringList Szczegoly;
    QDate DataProgramu;
    QDate DataBazy;
    QDate DataCennika;
    QString Odnosnik;
};

class TFormAktualizacja : public QDialog {
    Q_OBJECT
public:
    explicit TFormAktualizacja(const QString& FolderObrazkow, QWidget* Rodzic = nullptr);

    void UstawNowaWersje(const TNowaWersja& Wersja) { FNowaWersja = Wersja; }
    // Modal; true when closed with the first button.
    bool Execute(TTypyFormyAktualizacji Typy);
    // Fills the window for the kinds of news without showing it.
    void Wypelnij(TTypyFormyAktualizacji Typy);

    static QString Tekst(TTypyFormyAktualizacji Typy, const TNowaWersja& Wersja);
    QString TekstPamietnika() const;
    QPushButton* PrzyciskOK() const { return FOK; }
    QPushButton* PrzyciskZamknij() const { return FZamknij; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap FTlo;
    TNowaWersja FNowaWersja;
    QPlainTextEdit* FMemo;
    QPushButton* FOK;
    QPushButton* FZamknij;
};
