/*
 * Sets Polish (Poland) as the default QLocale for later QLocale objects.
 */
#include "Platforma/JezykProgramu.h"

#include <QLocale>

void UstawJezykProgramu() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
