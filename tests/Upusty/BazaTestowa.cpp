// The catalogue fixture of the database tests, compiled in here too rather than copied.
#include "../Dane/BazaTestowa.cpp"
