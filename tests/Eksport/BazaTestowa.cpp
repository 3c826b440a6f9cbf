// The catalogue fixture of the database tests, built into this test program as well.
#include "../Dane/BazaTestowa.cpp"
