/*
 * Turns the project into report previews, spreadsheet statements and design-office files for the
 * project window. Reports and spreadsheet exports first ask whether to go on despite wells failing
 * their checks (PotwierdzBledneStudnie); every export then picks its file through
 * WybierzPlikEksportu, which may change the filter index passed by reference, and writes it
 * through ZapiszEksport inside the context's Polecenie, which also remembers the folder for the
 * next time. A spreadsheet export stores the Excel format chosen last in the variable settings,
 * and PokazRaport may switch the optimised view on for one report and back off through a scope
 * guard.
 */
#include "Projekt/TEksportyProjektu.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "Raporty/TDaneRaportu.h"
#include "Raporty/TMalarzArkuszy.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wymiana/TArkuszeProjektu.h"
#include "Wymiana/TEksportDXF.h"
#include "Wymiana/TEksportGPKG.h"
#include "Wymiana/TEksportIFC.h"
#include "Wymiana/TEksportSWMM.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

// Parented to the context, so Qt deletes it together with the context.
TEksportyProjektu::TEksportyProjektu(TKontekstProjektu& Kontekst) : QObject(&Kontekst), FKontekst(Kontekst) {}

void TEksportyProjektu::DodajMenuEksportu(QMenu* Menu, const QString& Tytul, TTypZestawienia Typ) {
    QMenu* eksport = Menu->addMenu(Tytul);
    // Each entry captures Typ by value; the format given here only decides which filter the dialog
    // shows first.
    eksport->addAction(QStringLiteral("xls (MS Excel)"), this, [this, Typ] { Eksport(Typ, teXLS); });
    eksport->addAction(QStringLiteral("xlsx (MS Excel 2007)"), this, [this, Typ] { Eksport(Typ, teXLSX); });
    eksport->addAction(QStringLiteral("csv"), this, [this, Typ] { Eksport(Typ, teCSV); });
}

TTypUnitEksport TEksportyProjektu::FormatEksportuDanych() const {
    const TUstawieniaZmienne* z = FKontekst.Srodowisko().Zmienne;
    // Only a stored extension equal to the XLSX one gives XLSX; missing variable settings or any
    // other stored value give XLS.
    return z && z->Domysle.FormatEksportu == TEksport::Rozszerzenie(teXLSX) ? teXLSX : teXLS;
}

void TEksportyProjektu::Eksport(TTypZestawienia Typ, TTypUnitEksport Format) {
    Log().Add(FKontekst.Okno()->objectName() + QStringLiteral(": Eksport"));
    // A declined question ends the export before any dialog is shown.
    if (!PotwierdzBledneStudnie()) return;
    // The format asked for comes preselected; the filter chosen in the dialog decides what is written.
    const QList<TTypUnitEksport> formaty{teXLS, teCSV, teXLSX};
    const QStringList filtry{QStringLiteral("Excel (*.xls)"), QStringLiteral("CSV (*.csv)"), QStringLiteral("Excel 2007 (*.xlsx)")};
    // A format outside the three gives -1; value() then yields an empty filter and an empty
    // extension.
    int wybrany = static_cast<int>(formaty.indexOf(Format));
    const QString plik = WybierzPlikEksportu(DajOpisRaportu(Typ).Tytul, filtry,
                                             {TEksport::Rozszerzenie(teXLS), TEksport::Rozszerzenie(teCSV), TEksport::Rozszerzenie(teXLSX)}, wybrany);
    if (plik.isEmpty()) return;
    // The spreadsheet format chosen last is the next "Eksport danych"'s.
    TUstawieniaZmienne* z = FKontekst.Srodowisko().Zmienne;
    // CSV never becomes the default, and the settings are written only when the choice differs
    // from the stored format: with XLS stored, choosing XLSX saves it, while choosing XLS again
    // writes nothing.
    if (const TTypUnitEksport f = formaty.value(wybrany); f != teCSV && z && f != FormatEksportuDanych()) {
        z->Domysle.FormatEksportu = TEksport::Rozszerzenie(f);
        z->ZapiszDomyslne();
    }
    // The data are built only inside ZapiszEksport's command, after the file name and format are
    // settled.
    ZapiszEksport(plik, [&] {
        return TEksport(FKontekst.Dokument().Projekt(), FKontekst.WidokOptymalizowany()).DajPlik(Typ, formaty.value(wybrany));
    });
}

QString TEksportyProjektu::WybierzPlikEksportu(const QString& ACo, const QStringList& Filtry, const QStringList& Rozszerzenia, int& Wybrany) {
    const TSrodowiskoProjektu& s = FKontekst.Srodowisko();
    // Without the constant settings there is no folder, and the dialog starts from the proposed
    // name alone.
    const QString folder = s.Stale ? s.Stale->FolderDokumentow : QString();
    QString filtr = Filtry.value(Wybrany);
    const QString nazwa = TEksport::NazwaPlikuProjektu(FKontekst.Dokument().Projekt()->Nazwa(), ACo, Rozszerzenia.value(Wybrany));
    // When the environment provides its own file chooser, it replaces the Qt dialog;
    // DontConfirmOverwrite leaves the overwrite question to the check below, which runs after the
    // extension has been settled.
    QString plik = s.WybierzPlikEksportu ? s.WybierzPlikEksportu(folder, nazwa, filtr)
                                         : QFileDialog::getSaveFileName(FKontekst.Okno(), QStringLiteral("Eksport"), folder + nazwa,
                                                                        Filtry.join(QStringLiteral(";;")), &filtr, QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty()) return {};
    // Only a filter that comes back exactly as offered changes Wybrany; otherwise the preselected
    // index stays.
    if (Filtry.contains(filtr)) Wybrany = static_cast<int>(Filtry.indexOf(filtr));
    // A name typed with one of the offered extensions is taken as it is; any other gets the chosen one.
    if (std::none_of(Rozszerzenia.cbegin(), Rozszerzenia.cend(),
                     [&](const QString& R) { return plik.endsWith(QLatin1Char('.') + R, Qt::CaseInsensitive); }))
        plik = TFormHelpers::ZRozszerzeniem(plik, Rozszerzenia.value(Wybrany));
    // Declining to overwrite returns an empty name, which the callers treat the same as Cancel.
    if (QFileInfo::exists(plik) &&
        !s.Interakcja->PytanieTakNie(QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"), QStringLiteral("Pytanie")))
        return {};
    return plik;
}

void TEksportyProjektu::ZapiszEksport(const QString& Plik, const std::function<QByteArray()>& Dane) {
    // Dane() runs inside the command, so an exception while building or writing the data skips the
    // message and leaves the remembered folder unchanged.
    FKontekst.Polecenie("ZapiszEksport", [&] {
        TEksport::ZapiszDane(Plik, Dane());
        const TSrodowiskoProjektu& s = FKontekst.Srodowisko();
        s.Interakcja->Komunikat(QStringLiteral("Dane wyeksportowane"), QStringLiteral("Zapisano"), TIkona::Informacja);
        // The trailing slash is needed because WybierzPlikEksportu joins the folder straight onto
        // the proposed name.
        if (s.Stale) s.Stale->FolderDokumentow = QFileInfo(Plik).absolutePath() + QLatin1Char('/');
    });
}

void TEksportyProjektu::EksportDlaProjektanta(TEksportProjektanta Rodzaj) {
    Log().Add(FKontekst.Okno()->objectName() + QStringLiteral(": EksportDlaProjektanta"));
    // Starts at 0 so that the first filter is preselected; after the dialog it tells which variant
    // of the drawing or the model was chosen.
    int wybrany = 0;
    QString plik;
    switch (Rodzaj) {
    case TEksportProjektanta::Dxf:
        plik = WybierzPlikEksportu(QStringLiteral("Rysunek"), {QStringLiteral("Rysunek DXF (*.dxf)"), QStringLiteral("Rysunek PDF (*.pdf)")},
                                   {QStringLiteral("dxf"), QStringLiteral("pdf")}, wybrany);
        break;
    case TEksportProjektanta::Ifc:
        // Both IFC filters share one extension, so only the filter index tells IFC 4.3 from IFC4.
        plik = WybierzPlikEksportu(QStringLiteral("Model"), {QStringLiteral("Model IFC 4.3 (*.ifc)"), QStringLiteral("Model IFC4 (*.ifc)")},
                                   {QStringLiteral("ifc"), QStringLiteral("ifc")}, wybrany);
        break;
    case TEksportProjektanta::Swmm:
        plik = WybierzPlikEksportu(QStringLiteral("Model SWMM"), {QStringLiteral("Model SWMM (*.inp)")}, {QStringLiteral("inp")}, wybrany);
        break;
    case TEksportProjektanta::GeoPackage:
        plik = WybierzPlikEksportu(QStringLiteral("Warstwa GIS"), {QStringLiteral("Warstwa GIS GeoPackage (*.gpkg)")}, {QStringLiteral("gpkg")}, wybrany);
        break;
    }
    if (plik.isEmpty()) return;
    ZapiszEksport(plik, [&] {
        const TProjekt& p = *FKontekst.Dokument().Projekt();
        switch (Rodzaj) {
        case TEksportProjektanta::Dxf:
            // Index 1 of the drawing dialog is PDF, painted from the project's sheet with today's
            // date; 0 writes DXF.
            return wybrany == 1 ? MalarzArkuszy::Pdf(ArkuszeProjektu::Rysunek(p, QDate::currentDate()), p.Nazwa()) : EksportDXF::DajProjekt(p);
        case TEksportProjektanta::Ifc:
            // Index 1 selects the IFC4 schema, and any other index selects IFC 4.3; the model also
            // gets the target path and the current time.
            return EksportIFC::DajProjekt(p, plik, QDateTime::currentDateTime(), wybrany == 1 ? EksportIFC::TSchemat::IFC4 : EksportIFC::TSchemat::IFC4X3);
        case TEksportProjektanta::Swmm: return TEksportSWMM::Daj(p).Dokument;
        case TEksportProjektanta::GeoPackage: return TEksportGPKG::Daj(p).Dane;
        }
        // Returned for a value outside the four cases, so that every path of the lambda yields an
        // array.
        return QByteArray();
    });
}

bool TEksportyProjektu::PotwierdzBledneStudnie() {
    const TDokumentProjektu& d = FKontekst.Dokument();
    QStringList bledne;
    // Each well's StudniaOK flag decides, and the names are collected in document order.
    for (int i = 0; i < d.LiczbaStudni(); ++i)
        if (!d.Studnia(i)->StudniaOK) bledne << d.Studnia(i)->Nazwa();
    if (bledne.isEmpty()) return true;
    const int n = static_cast<int>(bledne.size());
    // The count picks which of the three noun forms goes with the number, as Polish grammar needs
    // for one, a few or many.
    const QString ile = LiczbaIRzeczownik(n, QStringLiteral("studzienka ma"), QStringLiteral("studzienki mają"), QStringLiteral("studzienek ma")) +
                        QStringLiteral(" błędy");
    // A long list is cut: the question must fit on the screen.
    constexpr int Pokazane = 20;
    // With 25 failing wells the question names the first 20 and ends with ", …"; with 20 or fewer
    // it names them all.
    QString nazwy = QStringList(bledne.mid(0, Pokazane)).join(QStringLiteral(", "));
    if (n > Pokazane) nazwy += QStringLiteral(", …");
    Log().Add(FKontekst.Okno()->objectName() + QStringLiteral(": ") + ile);
    return FKontekst.Srodowisko().Interakcja->PytanieTakNie(ile + QStringLiteral(": ") + nazwy + QStringLiteral(". Kontynuować?"), QStringLiteral("Pytanie"));
}

void TEksportyProjektu::PokazRaport(int Typ, bool Optymalizowany) {
    if (!PotwierdzBledneStudnie()) return;
    // The optimised wells list and summary read a current result: with the view off it is switched
    // on through its toggle (a forced recalculation) for the report and off again afterwards. A
    // run refused or stopped makes no report of an old result.
    QAction* widok = FKontekst.Akcje().actWidokOpt;
    // Only the wells list and the element summary need the toggle; other report types, and a view
    // that is already on, are reported as they stand.
    const bool przelacz = Optymalizowany && !FKontekst.WidokOptymalizowany() && (Typ == tzStudzienki || Typ == tzZestawienieElementow);
    if (przelacz) {
        widok->trigger();
        // If the toggle left the view off, the run was refused or stopped and no report is made.
        if (!FKontekst.WidokOptymalizowany()) return;
    }
    // The guard switches the view back off on every exit, including an exception in the command,
    // but only when this call switched it on and it is still on.
    const auto wylacz = qScopeGuard([&] {
        if (przelacz && FKontekst.WidokOptymalizowany()) widok->trigger();
    });
    FKontekst.Polecenie("RobRaport", [&] {
        const auto typ = static_cast<TTypZestawienia>(Typ);
        TDokumentProjektu& d = FKontekst.Dokument();
        QList<int> kolejnosc;
        // The wells report follows the grid's current row order; the summary follows its grid only
        // when KolejnoscZestawienia has been set, and otherwise the order stays empty.
        if (typ == tzStudzienki) kolejnosc = FKontekst.SiatkaStudni()->Kolejnosc();
        if (typ == tzZestawienieElementow && KolejnoscZestawienia) kolejnosc = KolejnoscZestawienia();
        const TSrodowiskoProjektu& s = FKontekst.Srodowisko();
        // Without a price-list date hook the date stays an invalid QDate.
        const QDate cennik = s.DataCennika ? s.DataCennika() : QDate();
        const TDaneRaportu dane = DajDaneRaportu(*d.Projekt(), typ, Optymalizowany, cennik, kolejnosc);
        TKontekstProjektu::PracaZakonczona();
        // The preview opens only when the environment provides a hook for it; otherwise the data
        // are prepared and dropped.
        if (s.PokazRaport) s.PokazRaport(dane, FKontekst.Okno());
    }, QStringLiteral("Przygotowanie raportu…"));
}
