#pragma once
// Shared by the benchmark programs, which all run under one main with an offscreen QApplication.
#include <QString>

// The shipped catalogue beside the build, or the file named by KAMZAR_BAZA.
QString SciezkaBazyBench();
