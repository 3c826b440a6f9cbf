#pragma once
// The frame of one command of a document, shared by the project's, the well's and the
// custom-order window's copy of an element: history suspended while the steps run (the document
// records one state itself afterwards), a step that throws puts back the state from before,
// logged, and the error goes on to the caller after the views were told.
#include <functional>

class QString;
class THistoria;

struct TOperacjaDokumentu {
    // "TDokumentProjektu", "TDokumentStudni", "TFormularzForm": the log's name of the document.
    const char* Dokument;
    THistoria& Historia;
    // Puts the document back as it was before the steps; its own failure is logged.
    std::function<void()> Przywroc;
    // Tells the views after a rollback.
    std::function<void()> PoPrzywroceniu;

    // Runs the steps; returns what they returned (false: nothing was changed).
    bool Wykonaj(const char* ANazwa, const std::function<bool()>& AKroki) const;
};
