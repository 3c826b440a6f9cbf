#pragma once
// What the main window hands to a project window: its seams (dialogs tests answer, the report
// preview), the settings and what the well editor and the custom-order window need.
#include "Formularz/TFormularzForm.h"
#include "Studnia/TStudniaForm.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class TInterakcja;
class TKopieRatunkowe;
class TListyIkon;
class TUstawieniaStale;
class TUstawieniaZmienne;
struct TDaneRaportu;

// What the main window hands to a project window.
struct TSrodowiskoProjektu {
    TInterakcja* Interakcja = nullptr;
    TUstawieniaStale* Stale = nullptr;      // documents folder, remark auto-texts, pictures
    TUstawieniaZmienne* Zmienne = nullptr;  // user switches, recently used list, discount templates
    const TListyIkon* Ikony = nullptr;
    std::function<QDate()> DataCennika;
    // The save dialog (tests answer it): the folder and the proposed name in, the path or empty out.
    std::function<QString(const QString& Folder, const QString& Nazwa)> WybierzPlikZapisu;
    // The export dialog (tests answer it): the folder, the proposed name and the preselected filter
    // in; the path (empty to cancel) out, with the filter chosen left in Filtr.
    std::function<QString(const QString& Folder, const QString& Nazwa, QString& Filtr)> WybierzPlikEksportu;
    // A report preview; tests and the batch tool replace it.
    std::function<void(const TDaneRaportu&, QWidget*)> PokazRaport;
    // The well list to import (tests answer it): the folder in, the path or empty out.
    std::function<QString(const QString& Folder)> WybierzListeStudni;
    // A value asked for (tests answer it): the title, the caption, the choices (none: a whole
    // number is typed) and the current value in; the value, or none for Cancel, out.
    std::function<std::optional<QString>(const QString& Tytul, const QString& Etykieta, const QStringList& Wybor, const QString& Biezaca)>
        WybierzWartosc;
    // Shows the rows an import would add and the refused ones; true accepts.
    std::function<bool(const QStringList& Dodane, const QStringList& Odrzucone, QWidget*)> PotwierdzImport;
    // What the well editor needs beyond the project (catalogue lists, drawing viewer...).
    TSrodowiskoEdytora Edytor;
    // The custom-order window's catalogue access; without a catalogue custom orders keep their defaults.
    TKatalogFormularza Formularze;
    // The options window on its discount templates page.
    std::function<void()> EdytujWzorceRabatow;
    // The recently used list changed (the main window rebuilds its drop-downs).
    std::function<void()> OdswiezOstatnioUzywane;
    // Where recovery copies go; none are made without it.
    TKopieRatunkowe* Kopie = nullptr;
};
