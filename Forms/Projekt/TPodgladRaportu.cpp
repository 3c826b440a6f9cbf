#include "Projekt/TPodgladRaportu.h"

#include "Raporty/TRenderRaportu.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

void PokazPodgladRaportu(const TDaneRaportu& Dane, const QString& FolderObrazkow, QWidget* Rodzic) {
    TRenderRaportu render(Dane, FolderObrazkow);
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setPageLayout(render.Uklad());
    drukarka.setDocName(DajOpisRaportu(Dane.Typ).Tytul);
    QPrintPreviewDialog podglad(&drukarka, Rodzic);
    podglad.setWindowTitle(DajOpisRaportu(Dane.Typ).Tytul);
    // No minimising: the preview is modal and would vanish behind its owner.
    podglad.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&render](QPrinter* P) { render.Rysuj(*P); });
    podglad.resize(1000, 800);
    podglad.exec();
}
