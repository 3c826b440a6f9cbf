#pragma once
// The commands of kamzar-cli and what they share.
#include "Argumenty.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Wymiana/TRysunekArkuszy.h"

#include <QJsonArray>
#include <QJsonObject>
#include <memory>

QList<TPolecenie> PoleceniaStudni();
QList<TPolecenie> PoleceniaProjektu();
// Drawings and models for design tools: DXF and IFC.
QList<TPolecenie> PoleceniaWymiany();
// The long section of a run of network wells.
TPolecenie PolecenieProfilu();
// The network plan on a sheet.
TPolecenie PoleceniePlanu();

// What a drawing on sheets is written as: the file's kind by the extension of -o, the sheet
// format (--arkusz) and the levels' precision (--poziomy); TBladUzycia for anything else. Another
// extension is taken as AInne when given.
struct TOpcjeArkuszy {
    QString Rozszerzenie;
    TFormatArkusza Format = TFormatArkusza::A3;
    TDokladnoscPoziomow Dokladnosc = TDokladnoscPoziomow::Centymetr;
};
TOpcjeArkuszy OpcjeArkuszy(const TArgumenty& A, const QStringList& ARozszerzenia, const QString& AInne = {});
QList<TOpcjaPolecenia> OpcjeArkuszy();
// Writes the drawing as the options say to the file of -o (EBladZapisu when it can not).
void ZapiszRysunek(const TArgumenty& A, const TOpcjeArkuszy& AOpcje, const TRysunekArkuszy& ARysunek, const QString& ATytul);

// An export or report written over the project it is made from (the first positional argument)
// would destroy the project: refused.
void NieNaPlikuProjektu(const TArgumenty& A, const QString& AWyjscie);

void Drukuj(const QJsonObject& AObiekt);
void Drukuj(const QJsonArray& ATablica);

// A number in metres, with "." or ","; TBladUzycia naming the option otherwise.
double Metry(const QString& ATekst, const QString& AOpcja);

// The options of one generated well, shared by "studnia generuj" and "projekt dodaj".
QList<TOpcjaPolecenia> OpcjeStudni();
// The well the options describe; a height range is the caller's (AZakres gets its text).
TParametryStudni ParametryStudni(const TArgumenty& A, QString* AZakres);
