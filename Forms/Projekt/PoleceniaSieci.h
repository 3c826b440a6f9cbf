#pragma once
// The network commands of a project window, "Importuj sieć (LandXML)", "Importuj sieć (SWMM)" and
// "Eksport sieci (LandXML)", added to the window and its ribbon group. The import goes through the
// preview (TImportSieciForm) and puts the accepted wells in as one undo step (new ones added, a
// network already in the project updated in place) and makes the first new or changed one
// current. The rules chosen are kept in AZmienne (when given) for the next import.
#include <QString>

class TGrupaWstegi;
class TInterakcja;
class TListyIkon;
class TProjektForm;
class TUstawieniaZmienne;

void DodajPoleceniaSieci(TProjektForm& AOkno, TGrupaWstegi& AGrupa, TInterakcja* AInterakcja, const TListyIkon* AIkony, const QString& AFolder,
                         TUstawieniaZmienne* AZmienne = nullptr);
