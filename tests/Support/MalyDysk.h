#pragma once
// A file system of a few kilobytes for the tests of saves on a full disk: a tmpfs mounted on a
// temporary folder, which needs root. Elsewhere it stays unmounted and says why.
#include <QString>
#include <QTemporaryDir>

class TMalyDysk {
public:
    explicit TMalyDysk(int AKilobajty = 64);
    ~TMalyDysk();
    TMalyDysk(const TMalyDysk&) = delete;
    TMalyDysk& operator=(const TMalyDysk&) = delete;

    bool Gotowy() const { return FZamontowany; }
    // Why the disk could not be made; empty when it is ready.
    const QString& Powod() const { return FPowod; }
    QString Sciezka(const QString& ANazwa) const { return FTmp.path() + QLatin1Char('/') + ANazwa; }
    // Fills the disk with one file until about AZostaw bytes are free.
    void Zapelnij(qint64 AZostaw = 0) const;
    // Every name in the disk's folder.
    QStringList Pliki() const;

private:
    QTemporaryDir FTmp;
    bool FZamontowany = false;
    QString FPowod;
};
