#pragma once
// The report preview: the pages of a report on screen, printed through the system's printers or
// saved as PDF from the print dialog.
#include "Raporty/TDaneRaportu.h"

#include <QString>

class QWidget;

void PokazPodgladRaportu(const TDaneRaportu& Dane, const QString& FolderObrazkow, QWidget* Rodzic);
