#pragma once
// The catalogue browser: every catalogue element in a table, searched by text and filtered by
// well type, with the details and picture of the current one, clipboard copies and the export of
// the whole catalogue. A child window of the main window, made once and kept for the run.
#include "Encje/TypyProste.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class TDane;
class TInterakcja;
class TKomendyProgramu;
class TListyIkon;
class TModelTabeli;
class TObrazek;
class TUstawieniaStale;
class TWstega;

// What the browser needs from its creator.
struct TSrodowiskoBazy {
    TInterakcja* Interakcja = nullptr;          // required
    TDane* Dane = nullptr;                      // required: the view, the export and its date
    TUstawieniaStale* Stale = nullptr;          // pictures folder and the documents folder
    TKomendyProgramu* Komendy = nullptr;        // the program's groups on the page "Program"
    const TListyIkon* Ikony = nullptr;
    std::function<void()> AktualizujMenu;       // the main window's ribbon after a state change
};

class TElemForm : public QMdiSubWindow {
    Q_OBJECT
public:
    // The record set's fields, in the view's order.
    static const QStringList& Pola();

    explicit TElemForm(TSrodowiskoBazy Srodowisko, QWidget* Rodzic = nullptr);
    ~TElemForm() override;

    // Shows the browser maximised; Sender is the window to bring back on "Zamknij".
    void Pokaz(QWidget* Sender);

    // Filtering by the search text and FiltrowaneTypy; case ignored, Polish letters included.
    void Filtruj();
    std::array<bool, 8> FiltrowaneTypy{};

    // Clipboard texts: the current cell; the current record (each field followed by TAB, no
    // line end); every record that passes the filter in the grid's order, each ended by CR LF.
    QString TekstKomorki() const;
    QString TekstRekordu() const;
    QString TekstTabeli();
    void KopiujDoSchowka();
    void KopiujRekordDoSchowka();
    void KopiujTabeleDoSchowka();
    void EksportujBaze();

    // The file chosen in the save dialog, empty for Cancel.
    std::function<QString(const QString& Folder, const QString& Nazwa)> WybierzPlikEksportu;

    QTableView* Siatka() const { return FSiatka; }
    QLineEdit* Szukaj() const { return FSzukaj; }
    QCheckBox* PoleTypu(TTypStudni Typ) const { return FTypy[static_cast<size_t>(Typ)]; }
    TWstega* Wstega() const { return FWstega; }
    int LiczbaWidocznych() const;
    // The record shown in the details, or empty.
    QStringList Rekord() const;

    QAction* actPierwszy;
    QAction* actPoprzedni;
    QAction* actNastepny;
    QAction* actOstatni;
    QAction* actZaznaczWszystko;
    QAction* actZamknij;
    QAction* actKopiuj;
    QAction* actKopiujRekord;
    QAction* actKopiujTabele;
    QAction* actEksportuj;

protected:
    void closeEvent(QCloseEvent* E) override;
    void changeEvent(QEvent* E) override;

private:
    void Wczytaj();
    void ZmianaRekordu();
    void Przejdz(int Wiersz);
    void Zamknij();

    TSrodowiskoBazy FS;
    QList<QStringList> FRekordy;
    QPointer<QWidget> FNadawca;
    // Put aside by its closing: only Pokaz brings it back, not the frame activating it.
    bool FOdlozona = false;
    TWstega* FWstega;
    QLineEdit* FSzukaj;
    std::array<QCheckBox*, 8> FTypy{};
    QTableView* FSiatka;
    TModelTabeli* FModel;
    QSortFilterProxyModel* FFiltr;
    QList<QLineEdit*> FSzczegoly;
    TObrazek* FRysunek;
};
