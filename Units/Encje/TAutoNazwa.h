#pragma once
// Parts of the proposed name of the next well: Prefix, Numer, Sufix.
#include <QString>

class TAutoNazwa {
public:
    QString Prefix = QStringLiteral("S");
    QString Sufix;
    qint64 Numer = 1;

    QString DajNazwe() const { return Prefix + QString::number(Numer) + Sufix; }
};
