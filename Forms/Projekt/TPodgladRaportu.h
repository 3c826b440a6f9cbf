#pragma once
// The report preview: the pages of a report on screen, drawn as they come into view while the
// rest is laid out in the background (a thousand-page list shows its first page at once); saved
// as PDF in a worker thread with a progress bar and "Anuluj", its rows exported as CSV, HTML or
// plain text, printed through the system's printers; its text searched (Ctrl+F, F3) and its
// wells listed in an outline that goes to a well's page.
#include "Raporty/TDaneRaportu.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QComboBox;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class TInterakcja;
class TRenderRaportu;

// The pages one under another; a page is drawn when it comes into view and kept while near it.
class TStronyRaportu : public QAbstractScrollArea {
    Q_OBJECT
public:
    TStronyRaportu(TRenderRaportu& ARender, QWidget* ARodzic = nullptr);

    // Screen pixels per pixel of the layout.
    double Skala() const { return FSkala; }
    void UstawSkale(double ASkala);
    void DopasujSzerokosc();
    void DopasujStrone();
    // The page at the top of the view, from 0.
    int BiezacaStrona() const;
    void PrzejdzDoStrony(int AStrona);
    // Pages drawn so far, each counted once.
    int NarysowaneStrony() const { return FNarysowane; }
    // The layout went on: the scroll range grows, the footers get their page count.
    void Odswiez(bool AZmienioneStrony);

Q_SIGNALS:
    void StronaZmieniona();

protected:
    void paintEvent(QPaintEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void scrollContentsBy(int Dx, int Dy) override;

private:
    QSizeF RozmiarStrony() const;
    double Krok() const;  // page height and the gap under it, on screen
    void UstawPaski();
    const QImage& Obraz(int AStrona);

    TRenderRaportu& FRender;
    double FSkala = 0.3;
    bool FDopasowana = true;
    QHash<int, QImage> FObrazy;
    int FNarysowane = 0;
    QSet<int> FNarysowaneStrony;
};

class TPodgladRaportu : public QDialog {
    Q_OBJECT
public:
    // AInterakcja: the messages of the preview (the program's message box when none is given).
    TPodgladRaportu(const TDaneRaportu& ADane, const QString& AFolderObrazkow, TInterakcja* AInterakcja = nullptr,
                    QWidget* ARodzic = nullptr);
    ~TPodgladRaportu() override;

    // The file a save goes to: proposed name and filter in, the chosen path out (empty cancels).
    // Tests answer it; the window asks with the file dialog.
    std::function<QString(const QString& Proponowana, const QString& Filtr)> WybierzPlik;

    TRenderRaportu& Render() { return *FRender; }
    TStronyRaportu* Strony() const { return FStrony; }
    QComboBox* Spis() const { return FSpis; }
    QLineEdit* PoleSzukaj() const { return FSzukaj; }
    // The PDF being written in the background, if any.
    bool ZapisTrwa() const { return FWatek != nullptr; }
    QProgressBar* Postep() const { return FPostep; }

public Q_SLOTS:
    void ZapiszPdf();
    void EksportujCsv();
    void EksportujHtml();
    void EksportujTekst();
    // The next page (after the one in view, round to the first) holding the search field's text.
    void SzukajDalej();
    void Drukuj();
    // Stops a PDF being written; the earlier file stays as it was.
    void AnulujZapis();

Q_SIGNALS:
    // The background PDF has ended: written, failed or cancelled.
    void ZapisZakonczony(bool AZapisany);

protected:
    void closeEvent(QCloseEvent* E) override;

private:
    void UkladajDalej();
    void PokazNumerStrony();
    void KoniecZapisu(bool AZapisany, const QString& ABlad, const QString& APlik);
    QString Proponowana(const QString& ARozszerzenie) const;
    // The first page from AOd (round to the first) with a cell holding ATekst (ACala: being it);
    // -1 when none has.
    int Znajdz(const QString& ATekst, int AOd, bool ACala);
    int ZnajdzStudnie(const QString& ANazwa);
    void PokazStrone(int AStrona);
    // The rows of the report written by ATekst to a file the user chooses.
    void Eksportuj(const QString& ATytul, const QString& AFiltr, const QString& ARozszerzenie, QString (*ATekst)(const TDaneRaportu&));
    void Komunikat(const QString& ATekst, const QString& ATytul, bool ABlad);

    std::unique_ptr<TRenderRaportu> FRender;
    TInterakcja* FInterakcja;
    TStronyRaportu* FStrony = nullptr;
    QLabel* FNumer = nullptr;
    QLabel* FStan = nullptr;
    QLineEdit* FSzukaj = nullptr;
    QComboBox* FSpis = nullptr;
    QProgressBar* FPostep = nullptr;
    QPushButton* FAnuluj = nullptr;
    QAction* FZapiszPdf = nullptr;
    QTimer* FUkladanie = nullptr;
    QThread* FWatek = nullptr;
    std::shared_ptr<std::atomic_bool> FPrzerwij;
};

void PokazPodgladRaportu(const TDaneRaportu& Dane, const QString& FolderObrazkow, QWidget* Rodzic);
