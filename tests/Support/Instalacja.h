#pragma once
// A throw-away installation for tests: a temporary folder with Kamzar.Stale.ini, Start/ and
// Obrazki/, with XDG_DATA_HOME and TEMP pointed at private folders so nothing touches the real ones.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TInstalacjaTestowa {
public:
    // Ini is the text of Kamzar.Stale.ini; empty writes the shipped file from data/.
    explicit TInstalacjaTestowa(const QString& Ini = {});
    ~TInstalacjaTestowa();

    QString Folder() const;              // installation folder, ending in "/"
    QString SciezkaProgramu() const;     // a would-be executable in it
    QString FolderDanych() const;        // the private XDG data folder
    void ZapiszPlik(const QString& Wzgledna, const QByteArray& Tresc) const;
    void UsunPlik(const QString& Wzgledna) const;

    static QString ZrodlaDanych();      // the data/ folder of the sources
    static QByteArray BazaZbudowana();  // the catalogue database the build made
    static QByteArray CzytajPlik(const QString& Sciezka);

private:
    QTemporaryDir FTmp;
    QByteArray FPoprzedniXdg;
    bool FByloXdg;
    QByteArray FPoprzedniTemp;
    bool FByloTemp;
};
