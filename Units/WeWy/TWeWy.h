#pragma once
// The project file: a zip archive holding one XML document "ProjektZAMB.xml". The file keeps
// only what the user decided; the rest of every element comes from the catalogue on opening.
#include "Platforma/TComponent.h"
#include "WeWy/TArchiwumZip.h"

#include <QDate>
#include <QLocale>
#include <QString>

class TProjekt;

class TWeWy : public TComponent {
public:
    explicit TWeWy(TComponent* AOwner = nullptr);

    // The previous file survives any failure; EPlikProjektu carries the reason.
    void ZapiszProjektDoPliku(const TProjekt* AProjekt, const QString& ASciezkaPliku);
    // A new project without owner; the caller owns it. Any fault in the file raises
    // EPlikProjektu (logged) and nothing is kept of the half-read project.
    TProjekt* CzytajProjektZPliku(const QString& ASciezkaPliku);

    // The XML text of the project (UTF-8, CR LF) and its reverse, without the archive.
    QByteArray DajDokument(const TProjekt* AProjekt) const;
    TProjekt* CzytajDokument(const QByteArray& ADokument);

    static const QString NazwaWpisu;

private:
    // Header of the last file read; nothing uses it after the read.
    QString FNazwaProgramu;
    QDate FDataStworzenia;
    int FWersjaStruktury = 0;
    QString FWersjaProgramu;
    QDate FDataProgramu;
    QDate FDataBazy;
    QDate FDataCennika;
};

// The project file as the program uses it. Saving writes the file (the previous file survives a
// failed save), then takes the path as the project's file name and clears its changed flag.
void ZapiszDoPliku(TProjekt& AProjekt, const QString& FN);
// A project read from the file, owners fixed and its optimisation routine attached, named after
// the path; prices, completion and checks are the caller's next steps.
TOwned<TProjekt> CzytajZPliku(const QString& FN);
