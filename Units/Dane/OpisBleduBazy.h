#pragma once
// SQLite's text of a failure, led by the cause in Polish when the fault lies with the catalogue
// file or its surroundings (damaged, locked, missing, full disk). Failures of the statements
// themselves (constraints) keep SQLite's text alone, as the log and the messages always had it.
#include <QString>

struct sqlite3;

QString OpisBleduBazy(sqlite3* ADb, int AKod);
