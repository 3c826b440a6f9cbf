#pragma once
// Checks of a well against the rules of its product line.
class TStudnia;

// Replaces the well's messages, statistics and StudniaOK and returns the new StudniaOK.
// The simplified check (after a change of levels) reports only the height limits, custom orders
// and the optimisation exclusion. A missing well gives false.
bool WykonajSprawdzenia(TStudnia* AStudnia, bool AUproszczone);
