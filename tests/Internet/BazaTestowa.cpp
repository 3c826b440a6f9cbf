// The catalogue fixture of the database suite, built into this suite as well.
#include "../Dane/BazaTestowa.cpp"
