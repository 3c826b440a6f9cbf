#pragma once
// Checks of a well against the rules of its product line.
#include <QString>
#include <QStringList>

class TStudnia;

// Replaces the well's messages, statistics and StudniaOK and returns the new StudniaOK.
// The simplified check (after a change of levels) reports only the height limits, custom orders
// and the optimisation exclusion. A missing well gives false.
bool WykonajSprawdzenia(TStudnia* AStudnia, bool AUproszczone);

// A check's text with its values put in for %1, %2 ...: the text ATekst.arg(w1).arg(w2)... gives,
// in one pass where that gives the same (no value holding a "%", which a later arg() would read as
// a place marker, and no "%L"); every well's checks write these.
QString WstawWartosci(QString ATekst, const QStringList& AWartosci);
