/*
 * Reads the default QLocale at each call, not one fixed at start.
 */
#include "Helpers/TDatyProgramu.h"

#include <QLocale>

QString TekstDaty(const QDate& Data) { return Data.isValid() ? QLocale().toString(Data, QLocale::ShortFormat) : QString(); }
