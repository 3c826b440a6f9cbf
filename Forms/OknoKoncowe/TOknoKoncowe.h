#pragma once
// The closing question: a borderless picture with the question and two answer areas; the
// pointer over an area frames it, a press on it answers.
#include <QAbstractButton>
#include <QDialog>
#include <QPixmap>

class TObszarOdpowiedzi : public QAbstractButton {
    Q_OBJECT
public:
    TObszarOdpowiedzi(const QString& Tekst, const QRect& Miejsce, QWidget* Rodzic);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* E) override;
    void leaveEvent(QEvent* E) override;
};

class TOknoKoncowe : public QDialog {
    Q_OBJECT
public:
    explicit TOknoKoncowe(const QString& FolderObrazkow, QWidget* Rodzic = nullptr);

    // Modal; true for Yes.
    bool Execute();

    static const QRect ObszarTak;
    static const QRect ObszarNie;
    TObszarOdpowiedzi* Tak() const { return FTak; }
    TObszarOdpowiedzi* Nie() const { return FNie; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* E) override;

private:
    QPixmap FObraz;
    TObszarOdpowiedzi* FTak;
    TObszarOdpowiedzi* FNie;
};
