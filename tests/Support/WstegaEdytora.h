#pragma once
// The well editor's ribbon as the tests read it (its caption is the well's name).
#include "Studnia/TStudniaForm.h"
#include "Wstega/TWstega.h"

inline TWstega* WstegaEdytora(const TStudniaForm& O) { return O.findChild<TWstega*>(); }
