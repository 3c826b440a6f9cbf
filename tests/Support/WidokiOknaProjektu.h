#pragma once
// A project window's parts as the tests reach them: the tabs by their class, the wells grid and
// the status through the window's context, the rest through their tabs.
#include "Main/TPasekPracy.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TProjektForm.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TZakladkaDanych.h"
#include "Projekt/TZakladkaFormularzy.h"
#include "Projekt/TZakladkaOptymalizacji.h"
#include "Projekt/TZakladkaRabatow.h"
#include "Projekt/TZakladkaSpecyfikacji.h"
#include "Projekt/TZakladkaStudni.h"
#include "Projekt/TZakladkaZestawienia.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

template <class T>
T* Zakladka(const TProjektForm& O) {
    return O.findChild<T*>();
}

inline TZakladkaStudni* Studnie(const TProjektForm& O) { return Zakladka<TZakladkaStudni>(O); }
inline TZakladkaZestawienia* Zestawienie(const TProjektForm& O) { return Zakladka<TZakladkaZestawienia>(O); }
inline TZakladkaSpecyfikacji* Specyfikacja(const TProjektForm& O) { return Zakladka<TZakladkaSpecyfikacji>(O); }
inline TZakladkaFormularzy* Formularze(const TProjektForm& O) { return Zakladka<TZakladkaFormularzy>(O); }
inline TZakladkaDanych* Dane(const TProjektForm& O) { return Zakladka<TZakladkaDanych>(O); }
inline TZakladkaOptymalizacji* Optymalizacja(const TProjektForm& O) { return Zakladka<TZakladkaOptymalizacji>(O); }
inline TZakladkaRabatow* Rabaty(const TProjektForm& O) { return Zakladka<TZakladkaRabatow>(O); }

inline TSiatkaStudni* GridStudnie(const TProjektForm& O) { return O.Kontekst().SiatkaStudni(); }
inline TModelSortowany* SortStudni(const TProjektForm& O) { return GridStudnie(O)->Sort(); }
inline TSiatkaStudni* GridStudniMalych(const TProjektForm& O) { return Specyfikacja(O)->Siatka(); }
inline QTableView* GridElementow(const TProjektForm& O) { return O.findChild<QTableView*>(QStringLiteral("Elementy")); }
inline QTableView* GridZestawienia(const TProjektForm& O) { return Zestawienie(O)->Grid(); }
inline QTableView* GridFormularzy(const TProjektForm& O, int Panel) { return Formularze(O)->Grid(Panel); }
inline QWidget* PanelFormularzy(const TProjektForm& O, int Panel) { return Formularze(O)->Panel(Panel); }
inline bool PanelRozwiniety(const TProjektForm& O, int Panel) { return Formularze(O)->Rozwiniety(Panel); }
inline QTableWidget* TabelaOptymalizacji(const TProjektForm& O) { return Optymalizacja(O)->Tabela(); }

// The report and export buttons under the wells, the element summary and the detailed list.
inline const SiatkiProjektu::TDolZakladki& DolZakladki(const TProjektForm& O, int Zakladka) {
    return Zakladka == 0 ? Studnie(O)->Dol : Zakladka == 1 ? Zestawienie(O)->Dol : Specyfikacja(O)->Dol;
}
inline QToolButton* PrzyciskRaportu(const TProjektForm& O, int Zakladka) { return DolZakladki(O, Zakladka).Raport; }
inline QToolButton* PrzyciskEksportu(const TProjektForm& O, int Zakladka) { return DolZakladki(O, Zakladka).Eksport; }

// The status panels of the prices with and without discounts, of long work and notices.
inline QLabel* StatusCeny(const TProjektForm& O, bool BezRabatu) {
    return O.findChild<QLabel*>(BezRabatu ? QStringLiteral("StatusCenyBezRabatu") : QStringLiteral("StatusCeny"));
}
inline QLabel* StatusPracy(const TProjektForm& O) { return O.Kontekst().StatusPracy(); }
inline TPasekPracy* PasekPracy(const TProjektForm& O) { return O.Kontekst().PasekPracy(); }
// The work bar in view: it shows once a work has lasted a moment.
inline bool PasekPracyWidac(const TProjektForm& O) {
    return QTest::qWaitFor([&O] { return PasekPracy(O)->isVisible(); }, 5000);
}
inline bool WidokOptymalizowany(const TProjektForm& O) { return O.Kontekst().WidokOptymalizowany(); }
