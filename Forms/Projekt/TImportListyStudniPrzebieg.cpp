/*
 * Imports a well list into the project window's document. It checks that the document is free,
 * asks for a file, and then, inside one context command, reads the list and generates its wells on
 * the work bar while the document is marked busy. It then shows what was made and which rows were
 * refused, asks the user, and adds the accepted wells in one batch, making the result the current
 * well.
 */
#include "Projekt/TImportListyStudniPrzebieg.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TStudnia.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/TInterakcja.h"
#include "Import/TImportListyStudni.h"
#include "Logi/TLog.h"
#include "Main/TPasekPracy.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QFileDialog>
#include <QLocale>

void TImportListyStudniPrzebieg::Wykonaj() {
    Log().Add(QStringLiteral("ImportujListeStudni"));
    TKontekstProjektu& o = FKontekst;
    const TSrodowiskoProjektu& srodowisko = o.Srodowisko();
    // A busy document is said in the status bar before any file is asked for.
    try {
        // WymagajWolnego throws EDokumentZajety on a busy document; its message goes to the status
        // bar and no file dialog opens.
        o.Dokument().WymagajWolnego();
    } catch (const EDokumentZajety& e) {
        o.Powiadom(e.Message());
        return;
    }
    const QString folder = srodowisko.Stale ? srodowisko.Stale->FolderDokumentow : QString();
    // When the environment provides its own chooser, it replaces the Qt dialog.
    const QString plik = srodowisko.WybierzListeStudni
                             ? srodowisko.WybierzListeStudni(folder)
                             : QFileDialog::getOpenFileName(o.Okno(), QStringLiteral("Importuj listę studni"), folder,
                                                            QStringLiteral("Listy studni (*.csv *.txt);;Wszystkie (*.*)"));
    if (plik.isEmpty()) return;
    o.Polecenie("ImportujListeStudni", [&] {
        // The list is read and its wells generated in a worker, apart from the project; only the
        // accepted wells go in, as one command.
        TListaStudni lista;
        std::vector<TOwned<TStudnia>> studnie;
        {
            // The inner block limits the busy marker to the reading and the generation, which
            // finish before the user is asked anything.
            TDokumentProjektu::TZajety zajety(o.Dokument(), QStringLiteral("import listy studni"));
            o.PasekPracy()->Wykonaj(QStringLiteral("Import listy studni"), [&](TPostepPracy& P) {
                P.Etap(QStringLiteral("Czytanie listy…"));
                lista = TImportListyStudni::CzytajPlik(plik);
                // The stage's length is the number of rows, so the bar runs from 0 to the number
                // of rows.
                P.Etap(QStringLiteral("Generowanie studzienek…"), static_cast<int>(lista.Wiersze.size()));
                studnie = TImportListyStudni::Generuj(lista, [&](int N) {
                    // The bar moves only when N is a multiple of 16, e.g. at 16, 32 and 48, which
                    // keeps the updates few.
                    if (N % 16 == 0) P.Krok(N);
                });
            });
        }
        QStringList dodane, odrzucone;
        // Indexes studnie by row, so it expects Generuj to give one well per row of the list.
        for (int i = 0; i < lista.Wiersze.size(); ++i) {
            const TStudnia& s = *studnie[static_cast<size_t>(i)];
            // One tab-separated line per well; the height is divided by 1000 and shown with two
            // decimals in metres, e.g. 2350 gives 2.35.
            dodane << QStringLiteral("%1\t%2\t%3\t%4 m\t%5 szt.")
                          .arg(s.Nazwa(), s.TypStudniStr(), s.KlasaZwienczeniaStr(), QLocale().toString(s.HStudni() / 1000.0, 'f', 2))
                          .arg(s.LiczbaSztuk());
        }
        for (const TOdrzuconyWiersz& w : lista.Odrzucone) odrzucone << QStringLiteral("Wiersz %1: %2").arg(w.Linia).arg(w.Powod);
        // With no well at all, the refusals are shown and nothing is asked or added.
        if (dodane.isEmpty()) {
            srodowisko.Interakcja->Komunikat(QStringLiteral("Żaden wiersz listy nie daje studzienki:\n") + odrzucone.join(QLatin1Char('\n')),
                                             QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
            return;
        }
        // A confirmation hook in the environment replaces the plain question, which otherwise
        // gives the count and lists the skipped rows.
        const bool tak =
            srodowisko.PotwierdzImport
                ? srodowisko.PotwierdzImport(dodane, odrzucone, o.Okno())
                : srodowisko.Interakcja->PytanieTakNie(
                      QStringLiteral("Dodać do projektu %1?")
                              .arg(LiczbaIRzeczownik(dodane.size(), QStringLiteral("studzienkę"), QStringLiteral("studzienki"), QStringLiteral("studzienek"))) +
                          (odrzucone.isEmpty() ? QString() : QStringLiteral("\n\nPominięte wiersze:\n") + odrzucone.join(QLatin1Char('\n'))),
                      QStringLiteral("Pytanie"));
        if (!tak) return;
        // The owning vector keeps the wells alive while the document gets plain const pointers to
        // them.
        QList<const TStudnia*> kopie;
        for (const auto& s : studnie) kopie << s.get();
        // What DodajStudnie returns becomes the current well, with the work bar's runner used for
        // the addition.
        o.UstawBiezacaStudnie(o.Dokument().DodajStudnie(kopie, o.PasekPracy()->Wykonawca()));
    });
}
