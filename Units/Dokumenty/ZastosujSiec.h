#pragma once
// A compared network put into the project in place (changed wells built again from their new
// pipes and levels, keeping the project's line, class and copies; wells of structures gone from
// the file removed; new structures added) as one undo step.
#include "Import/TPorownanieSieci.h"
#include "Praca/TPracaWTle.h"

class TDokumentProjektu;

// Updates ADokument by APorownanie as one undo step; AWynik's wells are taken from it. Raises
// what the document raises (busy, beyond the limits, stopped), the project left as it was.
// AWykonawca: the changed wells are built there, and the project with the changes is made there
// as a copy that then takes the project's place.
void ZastosujSiec(TDokumentProjektu& ADokument, const TPorownanieSieci& APorownanie, TWynikSieci& AWynik,
                  const TRegulyPolaczen& AReguly, const TWykonawcaPracy& AWykonawca = {});
