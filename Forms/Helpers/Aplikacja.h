#pragma once
class QApplication;

// Qt's Polish translations, so standard buttons read "Tak" and "Nie". False when not installed.
bool WczytajTlumaczenia(QApplication& App);
// A light grey Fusion look stands in for the original "Silver" style.
void UstawStyl(QApplication& App);
