#pragma once
// The options window's parts as the tests reach them: the pages by their objects' names, the
// discount templates being edited through their page.
#include "Opcje/TOpcjeForm.h"
#include "Opcje/TStronaWzorcow.h"

#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

inline QTabWidget* Strony(const TOpcjeForm& O) { return O.findChild<QTabWidget*>(QStringLiteral("Strony")); }
inline TStronaWzorcow* StronaWzorcow(const TOpcjeForm& O) { return O.findChild<TStronaWzorcow*>(); }
inline QListWidget* ListaWzorcow(const TOpcjeForm& O) { return O.findChild<QListWidget*>(QStringLiteral("ListaWzorcow")); }
inline QTableWidget* Wartosci(const TOpcjeForm& O) { return O.findChild<QTableWidget*>(QStringLiteral("Wartosci")); }
