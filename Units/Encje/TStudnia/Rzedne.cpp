/*
 * Keeps a well's ground and bottom within MaksWysokoscStudniM of each other: setting one level
 * pulls the other along when needed, and a requested height is clamped.
 */
#include "Encje/TStudnia/Rzedne.h"

#include "Encje/LimityProjektu.h"

using LimityProjektu::MaksWysokoscStudniM;

void TRzedneStudni::UstawTeren(double M) {
    if (M - DnoM > MaksWysokoscStudniM) DnoM = M - MaksWysokoscStudniM;
    TerenM = M;
}

void TRzedneStudni::UstawDno(double M) {
    if (TerenM - M > MaksWysokoscStudniM) TerenM = M + MaksWysokoscStudniM;
    DnoM = M;
}

bool TRzedneStudni::UstawWysokosc(double M) {
    DnoM = TerenM - std::min(M, MaksWysokoscStudniM);
    return M <= MaksWysokoscStudniM;
}
