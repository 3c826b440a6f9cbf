#pragma once
// What the project window gives out: the report previews, the statements exported as
// spreadsheets and the files for the design office, each written through the safe write.
#include "Eksport/TEksport.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QMenu;
class TKontekstProjektu;

class TEksportyProjektu : public QObject {
    Q_OBJECT
public:
    explicit TEksportyProjektu(TKontekstProjektu& Kontekst);

    // The order of the element summary's grid, for its report.
    std::function<QList<int>()> KolejnoscZestawienia;

    void PokazRaport(int Typ, bool Optymalizowany);
    void Eksport(TTypZestawienia Typ, TTypUnitEksport Format);
    // The format of "Eksport danych": XLS, or XLSX once the user has chosen it in an export.
    TTypUnitEksport FormatEksportuDanych() const;
    // A submenu of a grid's popup exporting the statement Typ as "xls (MS Excel)", "xlsx (MS Excel 2007)" or "csv".
    void DodajMenuEksportu(QMenu* Menu, const QString& Tytul, TTypZestawienia Typ);
    // The project's drawing (DXF) or model (IFC) for the design office.
    enum class TEksportProjektanta { Dxf, Ifc, Swmm, GeoPackage };
    void EksportDlaProjektanta(TEksportProjektanta Rodzaj);
    // The export's file: the filter Wybrany preselected and then the one chosen, the extension
    // added unless one offered was typed, the overwrite question asked; empty for Cancel.
    // ACo names what is written, in the proposed name "<project> - <what>.<ext>".
    QString WybierzPlikEksportu(const QString& ACo, const QStringList& Filtry, const QStringList& Rozszerzenia, int& Wybrany);
    // Writes the file through the safe write and says so.
    void ZapiszEksport(const QString& Plik, const std::function<QByteArray()>& Dane);

private:
    // Before a report or an export: wells failing their checks are named in one question; false
    // when the user does not go on.
    bool PotwierdzBledneStudnie();

    TKontekstProjektu& FKontekst;
};
