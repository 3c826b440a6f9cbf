/*
 * Sorts the comparison's changes into three groups: new wells taken from the result and given the
 * structure's name, changed wells whose project settings are captured now, and indices to remove.
 * The changed wells are then built again, and everything goes to the document in one ZmienStudnie
 * call. With a worker and only additions, DodajStudnie is used alone. The building runs in the
 * worker while the document is marked busy, or in place when there is no worker.
 */
#include "Dokumenty/ZastosujSiec.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TStudnia.h"

#include <vector>

void ZastosujSiec(TDokumentProjektu& D, const TPorownanieSieci& APorownanie, TWynikSieci& W, const TRegulyPolaczen& AReguly,
                  const TWykonawcaPracy& AWykonawca) {
    // A changed well: the new pipes and levels on the project's line, class, copies and name,
    // copied here so that the worker never reads the project.
    struct TZmieniona {
        int Studnia;
        QString Nazwa;
        TTypStudni Typ;
        TKlasaZwienczenia Klasa;
        int LiczbaSztuk;
        const TStudnia* Nowa;
    };
    std::vector<TZmieniona> zmienione;
    QList<int> usun;
    QList<const TStudnia*> nowe;
    for (const TZmianaStruktury& z : APorownanie.Zmiany) {
        switch (z.Stan) {
        case TStanStruktury::Nowa: {
            // z.Wynik indexes W.Studnie; only a pointer is taken here.
            TStudnia* s = W.Studnie[static_cast<size_t>(z.Wynik)].Studnia.get();
            if (s->Nazwa() != z.Nazwa) s->SetNazwa(z.Nazwa);
            nowe.append(s);
            break;
        }
        case TStanStruktury::Zmieniona: {
            const TStudnia& byla = *D.Studnia(z.Studnia);
            zmienione.push_back({z.Studnia, byla.Nazwa(), byla.TypStudni(), byla.KlasaZwienczenia(), byla.LiczbaSztuk(),
                                 W.Studnie[static_cast<size_t>(z.Wynik)].Studnia.get()});
            break;
        }
        case TStanStruktury::Usunieta:
            usun.append(z.Studnia);
            break;
        case TStanStruktury::BezZmian:
            break;
        }
    }
    // Nothing has to be rebuilt, so the document adds the new wells through the worker itself.
    if (AWykonawca && zmienione.empty() && usun.isEmpty()) {
        D.DodajStudnie(nowe, AWykonawca);
        return;
    }
    std::vector<TOwned<TStudnia>> zbudowane;
    // buduj reads only the captured copies and AReguly. It fills zbudowane in the order of
    // zmienione, and the pairing below relies on that order.
    const auto buduj = [&](TPostepPracy& P) {
        P.Etap(QStringLiteral("Przebudowa zmienionych studzienek…"), static_cast<int>(zmienione.size()));
        // Made here: the builder reads the catalogue of the thread it runs in.
        TBudowaZSieci budowa;
        for (size_t k = 0; k < zmienione.size(); ++k) {
            const TZmieniona& z = zmienione[k];
            TStudnia wzor(nullptr);
            wzor.SetNazwa(z.Nazwa);
            wzor.UstawTypStudni(z.Typ);
            wzor.UstawKlasaZwienczenia(z.Klasa);
            wzor.SetLiczbaSztuk(z.LiczbaSztuk);
            wzor.SetRzDnaM(z.Nowa->RzDnaM());
            wzor.SetRzTerenuM(z.Nowa->RzTerenuM());
            zbudowane.push_back(budowa.Zbuduj(wzor, *z.Nowa->WezelSieci(), AReguly).Studnia);
            // Reports every 16 wells: k = 15 reports 16 done, k = 31 reports 32. Krok can also
            // throw a stop.
            if (k % 16 == 15) P.Krok(static_cast<int>(k + 1));
        }
    };
    if (AWykonawca && !zmienione.empty()) {
        // Kept busy until the worker returns. A throw from building leaves this function before
        // the document is changed.
        TDokumentProjektu::TZajety zajety(D, QStringLiteral("aktualizacja sieci"));
        AWykonawca(QStringLiteral("Aktualizacja sieci"), buduj);
    } else {
        WykonajNaMiejscu(QString(), buduj);
    }
    QList<QPair<int, const TStudnia*>> zamiany;
    // zbudowane[k] belongs to zmienione[k]; zbudowane keeps ownership for the duration of the
    // ZmienStudnie call.
    for (size_t k = 0; k < zmienione.size(); ++k) zamiany.append({zmienione[k].Studnia, zbudowane[k].get()});
    D.ZmienStudnie(zamiany, usun, nowe, AWykonawca);
}
