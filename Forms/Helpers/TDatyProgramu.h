#pragma once
// The version and the catalogue's dates as the windows show them.
#include <QDate>
#include <QString>

struct TDatyProgramu {
    QString Wersja;
    QDate DataProgramu;
    QDate DataCennika;
    QDate DataBazy;
};

// The user's short date format; an unknown date shows nothing.
QString TekstDaty(const QDate& Data);
