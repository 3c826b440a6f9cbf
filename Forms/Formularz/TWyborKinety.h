#pragma once
// The base channel of a custom order chosen from the admissible ones: their list and the grid of
// their pictures one above the other, the chosen channel's index and name under them. A row is a
// position in the list, which stays the window's.
#include <QGroupBox>

class QLineEdit;
class QTableView;
class TElement;
class TElemList;
class TModelTabeli;
class TSiatkaKinet;

class TWyborKinety : public QGroupBox {
    Q_OBJECT
public:
    explicit TWyborKinety(const QString& FolderObrazkow, QWidget* Rodzic = nullptr);

    // The list is read at every paint. The headings in the catalogue's order.
    void UstawListe(const TElemList* Lista, const QStringList& NaglowkiKolumn, const QStringList& NaglowkiWierszy);
    // The row shown as selected, or -1.
    int WybranyWiersz() const;
    void WybierzWiersz(int Wiersz);
    // The row of the channel with this catalogue index, when the list holds one.
    void WybierzIndeks(const QString& Indeks);
    void Odswiez();
    void TylkoDoOdczytu();

Q_SIGNALS:
    // Kineta became the current row; WSiatce: its cell in the grid is framed (a channel without
    // a cell leaves the picture shown as it was).
    void Wybrano(const TElement& Kineta, bool WSiatce);

private:
    void ZmianaWiersza(int Wiersz);

    const TElemList* FLista = nullptr;
    QTableView* FKinety;
    TModelTabeli* FModel;
    TSiatkaKinet* FSiatka;
    QLineEdit* FWybranyIndeks;
    QLineEdit* FWybranaNazwa;
};
