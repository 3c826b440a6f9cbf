#pragma once
// The network commands of a project window, "Importuj sieć (LandXML)", "Importuj sieć (SWMM)" and
// "Eksport sieci (LandXML)", added to the window and its ribbon group. The import goes through the
// preview (TImportSieciForm) and puts the accepted wells in as one undo step (new ones added, a
// network already in the project updated in place) and makes the first new or changed one
// current. The rules chosen are kept in the user's settings (when the window has them) for the
// next import; the files are looked for in the documents folder.
class TGrupaWstegi;
class TKontekstProjektu;

void DodajPoleceniaSieci(TKontekstProjektu& AKontekst, TGrupaWstegi& AGrupa);
