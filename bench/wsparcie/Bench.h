#pragma once
// Shared by the benchmark programs, which all run under one main with an offscreen QApplication.
#include "Dokumenty/TDokumentProjektu.h"

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class TDane;
class TProjekt;

// Processor time of the whole process, and of the calling thread only, in seconds.
double CzasCpu();
double CzasWatku();
// The middle value (the upper one of an even count); 0 for none.
double Mediana(std::vector<double> A);

// The shipped catalogue beside the build, or the file named by KAMZAR_BAZA.
QString SciezkaBazyBench();

// A private copy of that catalogue in AFolder, installed as the program's database with its
// relation table read; none when there is no catalogue to copy.
std::unique_ptr<TDane> KatalogBench(const QString& AFolder);

// N predefined wells of every optimisable line, the three closure classes and heights from 2.0 to
// 4.9 m, named S1..SN; with AKopie one to three copies each.
QVector<TParametryStudni> StudnieMieszane(int N, bool AKopie);

// A project of N such wells (with copies) on a private copy of the catalogue, made once per size
// and kept for the run; none when the catalogue is missing.
TDokumentProjektu* ProjektMieszany(int N);

// A sewer network of N manholes as LandXML and the same wells as a well list: runs of 50
// manholes, each run a line with a bend every seventh manhole, every line and class, DN160 and
// DN200 pipes, heights 2.0-4.9 m.
struct TDaneSieci {
    QByteArray Xml;
    QByteArray Csv;
};
TDaneSieci SiecBench(int N);
