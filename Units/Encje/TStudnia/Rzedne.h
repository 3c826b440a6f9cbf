#pragma once
// A well's ground and bottom under its own rule: the bottom stays at most
// LimityProjektu::MaksWysokoscStudniM below the ground. A new ground drags the bottom up, a new
// bottom drags the ground down, a new height moves the bottom. The well keeps its levels by it,
// and so does anything that proposes levels for a well not made yet.
#include <algorithm>

struct TRzedneStudni {
    double TerenM = 0;
    double DnoM = 0;

    void UstawTeren(double M);
    void UstawDno(double M);
    // False when the height asked for was cut to the limit.
    bool UstawWysokosc(double M);
    double Wysokosc() const { return std::max(0.0, TerenM - DnoM); }
};
