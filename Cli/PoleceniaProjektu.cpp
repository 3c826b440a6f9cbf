// Commands on a project file. Every command that changes a project opens it through the project
// document, runs document operations and saves with the safe save, so the old file stays intact
// when anything fails.
#include "JsonModelu.h"
#include "Polecenia.h"

#include "Dane/TDane.h"
#include "Raporty/TDaneRaportu.h"
#include "Raporty/TRenderRaportu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "SrodowiskoCli.h"

#include "Eksport/TEksport.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWzorceUpustowList.h"
#include "Encje/TWzorzecUpustow.h"
#include "Encje/TWyporStudni.h"
#include "Eksport/TEksportSieci.h"
#include "Encje/TElemList.h"
#include "Import/TImportListyStudni.h"
#include "Import/TImportSWMM.h"
#include "Encje/UkladWspolrzednych.h"
#include "Dokumenty/ZastosujSiec.h"
#include "Import/TPorownanieSieci.h"
#include "Import/TStudnieZSieci.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TKomunikaty.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Encje/LimityProjektu.h"

#include "Dokumenty/TBlokadaProjektu.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString kPlik = QStringLiteral("PLIK.prjx");

// Opens the project named by the first positional argument through the project document, passing
// the environment's interaction object. Commands that change the project take the lock before
// calling this. The commands pokaz, eksport, eksport-siec and raport call it without a lock and
// never save.
std::unique_ptr<TDokumentProjektu> otworz(const TArgumenty& A, TSrodowiskoCli& S) {
    return TDokumentProjektu::Otworz(A.Pozycyjne.first(), S.Interakcja());
}

// One option name shared by the lock helper and by the option lists of the command table, so the
// parser and the reader cannot disagree about its spelling.
const QString kCzekaj = QStringLiteral("--czekaj");

// The project's lock, held from before the project is read until it is saved: a window or
// another batch command that has it refuses the command (code 2) unless it ends within
// --czekaj seconds, so two commands on one project run one after the other and none of them
// writes over what the other saved. Null where the folder takes no lock and nobody holds one.
std::unique_ptr<TBlokadaProjektu> zablokuj(const TArgumenty& A) {
    // Without --czekaj the wait is zero seconds. The loop still makes a second attempt, because
    // giving up also needs proba > 0.
    double sekundy = 0;
    if (A.Ma(kCzekaj)) {
        bool ok = false;
        // Surrounding spaces are trimmed and a decimal comma is accepted, so "1,5" and " 1.5 "
        // both mean one and a half seconds.
        sekundy = A.Wartosc(kCzekaj).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // NaN, infinities and negative values are rejected, as is anything above one day (24 ×
        // 3600 = 86400 s, the bound the message states).
        if (!ok || !std::isfinite(sekundy) || sekundy < 0 || sekundy > 24 * 3600)
            throw TBladUzycia{QStringLiteral("opcja --czekaj wymaga liczby sekund od 0 do 86400: %1").arg(A.Wartosc(kCzekaj))};
    }
    // Applied before any lock is examined, so the staleness verdict reported below uses the user's
    // hours whenever user settings are loaded.
    if (UstawieniaZmienne()) TBlokadaProjektu::UstawGodzinyPorzucenia(UstawieniaZmienne()->GodzinyBlokady);
    const QString plik = A.Pozycyjne.first();
    // The deadline in milliseconds: --czekaj 2.5 gives 2500 ms, and 0 gives a timer that has
    // already expired.
    const QDeadlineTimer koniec(static_cast<qint64>(sekundy * 1000));
    for (int proba = 0;; ++proba) {
        // On success the held lock is returned. Callers keep it in a local variable that lives
        // past the save, so the lock is released only when the command ends.
        if (auto b = TBlokadaProjektu::Zajmij(plik)) return b;
        const std::optional<TBlokadaProjektu::TWlasciciel> w = TBlokadaProjektu::Wlasciciel(plik);
        // With no readable owner and no lock file on disk there is nothing to wait for. The
        // command runs without a lock and the caller receives null.
        if (!w && !QFileInfo::exists(TBlokadaProjektu::Sciezka(plik))) return nullptr;
        // Between two looks the other instance may have just let it go: one more try then.
        if (koniec.hasExpired() && proba > 0) {
            // The lock file exists but its owner could not be read. The only thing the message can
            // name is the lock's path.
            if (!w) throw Exception(QStringLiteral("Projekt jest zablokowany: ") + TBlokadaProjektu::Sciezka(plik));
            // The owner's description makes the refusal say which program instance holds the
            // project.
            QString tekst = QStringLiteral("Projekt jest otwarty w innym oknie programu (%1)").arg(TBlokadaProjektu::Opis(*w));
            // For a lock the owner has abandoned, the message adds its age and the file to delete
            // by hand. The lock is never removed automatically here.
            if (w->Porzucona)
                tekst += QStringLiteral("; blokada ma %1: jeśli tamten program już nie działa, usuń plik %2")
                             .arg(TBlokadaProjektu::Wiek(w->WiekS), TBlokadaProjektu::Sciezka(plik));
            throw Exception(tekst);
        }
        // The pause lies between 1 and 50 ms and never runs past the deadline: with 30 ms left it
        // sleeps 30 ms, and once the deadline has expired the remaining time is 0, which is
        // clamped to 1 ms.
        QThread::msleep(std::clamp<qint64>(koniec.remainingTime(), 1, 50));
    }
}

// A file that cannot be written is output that failed (exit code 1), not a refused request.
template <typename F>
void zapiszPlik(F AZapis) {
    // Only EInOutError is translated. Any other exception from the write passes through unchanged
    // with its own exit code.
    try {
        AZapis();
    } catch (const EInOutError& e) {
        // The message is kept; only the type changes, so the error counts as failed output rather
        // than as a refused request.
        throw EBladZapisu(e.Message());
    }
}

// Saves the document through its own save. A write failure surfaces as EBladZapisu through
// zapiszPlik.
void zapisz(TDokumentProjektu& D) {
    zapiszPlik([&] { D.Zapisz(); });
}

// The JSON summary every changing command prints after saving: file name, project name, number of
// wells and prices as given by JsonCenProjektu.
QJsonObject podsumowanie(TDokumentProjektu& D) {
    const TProjekt& p = *D.Projekt();
    return QJsonObject{{QStringLiteral("Plik"), p.FileName()},
                       {QStringLiteral("Nazwa"), p.Nazwa()},
                       {QStringLiteral("LiczbaStudni"), D.LiczbaStudni()},
                       {QStringLiteral("Ceny"), JsonCenProjektu(p)}};
}

// Creates a project file that does not exist yet. It refuses a path that already exists even when
// that file is not a project.
int nowy(const TArgumenty& A, TSrodowiskoCli& S) {
    const QString plik = A.Pozycyjne.first();
    // S.Uruchom yields an exit code when the command must stop before doing its work. Every
    // command parses its own options before this call, so a usage error is reported before
    // startup.
    if (const auto kod = S.Uruchom()) return *kod;
    // Taken before the existence check. When a lock is taken, a second nowy on the same path waits
    // or is refused instead of racing past the check.
    const auto blokada = zablokuj(A);
    // An existing project is never replaced by an empty one.
    if (QFileInfo::exists(plik)) throw Exception(QStringLiteral("Plik już istnieje: ") + plik);
    // Made whole in memory and written once: a refusal or a failed write leaves no file behind.
    TDokumentProjektu d;
    // Without --nazwa the name is the file's complete base name: "Ulica.v2.prjx" becomes
    // "Ulica.v2".
    d.UstawOpis(TPoleOpisu::Nazwa, A.Ma(QStringLiteral("--nazwa")) ? A.Wartosc(QStringLiteral("--nazwa")) : QFileInfo(plik).completeBaseName());
    // The path must be set on the project before the save, because a new document has no file name
    // of its own.
    d.Projekt()->UstawFileName(plik);
    zapisz(d);
    Drukuj(podsumowanie(d));
    return 0;
}

// Each rejected row is added to the JSON array and also written to the error stream with its line
// number. Callers run this before deciding whether to refuse, so the rows are reported either way.
QJsonArray jsonOdrzuconych(const QVector<TOdrzuconyWiersz>& AOdrzucone) {
    QJsonArray a;
    for (const TOdrzuconyWiersz& w : AOdrzucone) {
        a.append(QJsonObject{{QStringLiteral("Linia"), w.Linia}, {QStringLiteral("Powod"), w.Powod}});
        PiszBlad(QStringLiteral("Linia %1: %2\n").arg(w.Linia).arg(w.Powod));
    }
    return a;
}

// Appends predefined wells built from a list file. The list is read before the lock is taken, so
// an unreadable file fails without waiting for another instance.
int importuj(const TArgumenty& A, TSrodowiskoCli& S) {
    if (const auto kod = S.Uruchom()) return *kod;
    // The default bottom level of a height column comes from the user settings.
    TListaStudni lista = TImportListyStudni::CzytajPlik(A.Pozycyjne[1]);
    // The lock is taken only after the list has been parsed, so the time the lock is held covers
    // only opening, adding and saving.
    const auto blokada = zablokuj(A);
    auto d = otworz(A, S);
    // Wells are generated from the rows that parsed. Rows in lista.Odrzucone contribute nothing.
    const std::vector<TOwned<TStudnia>> studnie = TImportListyStudni::Generuj(lista);
    const bool pomin = A.Ma(QStringLiteral("--pomin-bledne"));
    const QJsonArray odrzucone = jsonOdrzuconych(lista.Odrzucone);
    // Any rejected row without --pomin-bledne refuses the whole import before DodajStudnie, so the
    // file on disk stays as it was.
    if (!lista.Odrzucone.isEmpty() && !pomin)
        throw Exception(QStringLiteral("Nie zaimportowano listy studni: błędnych wierszy %1 (--pomin-bledne importuje pozostałe)")
                            .arg(lista.Odrzucone.size()));
    // Even with --pomin-bledne, a list with no valid row is refused rather than saved unchanged.
    if (studnie.empty()) throw Exception(QStringLiteral("Nie zaimportowano listy studni: żaden wiersz nie jest poprawny"));
    // Non-owning pointers for the document call. studnie keeps ownership and lives until the end
    // of the function, past the DodajStudnie call.
    QList<const TStudnia*> kopie;
    for (const auto& s : studnie) kopie.append(s.get());
    d->DodajStudnie(kopie);
    zapisz(*d);
    QJsonObject wynik = podsumowanie(*d);
    // Dodano is the number of wells generated, not the number of rows in the list.
    wynik.insert(QStringLiteral("Dodano"), static_cast<int>(studnie.size()));
    wynik.insert(QStringLiteral("Odrzucone"), odrzucone);
    Drukuj(wynik);
    return 0;
}

// "--linia 1.0=R1000NG", "--klasa D400", "--inna-srednica wieksza|odrzuc" over the default rules.
TRegulySieci regulySieci(const TArgumenty& A) {
    // Starts from the default rules. Each option replaces only its own part, so --linia 1.0=R1000
    // keeps the other default diameter-to-line mappings.
    TRegulySieci r = TRegulySieci::Domyslne();
    // ZKoduDowolnaWielkosc throws EConvertError for an unknown code. The catch turns an unknown
    // class or line type into a usage error.
    try {
        if (A.Ma(QStringLiteral("--klasa")))
            r.Klasa = TypyProste::ZKoduDowolnaWielkosc<TKlasaZwienczenia>(A.Wartosc(QStringLiteral("--klasa")), QStringLiteral("Nieznana klasa zwieńczenia"));
        // --linia may be repeated. Each value adds a mapping keyed by the diameter in whole
        // millimetres.
        for (const QString& l : A.Wartosci(QStringLiteral("--linia"))) {
            const qsizetype rowna = l.indexOf(QLatin1Char('='));
            // rowna is -1 when there is no '=' and 0 when the diameter before it is empty, so both
            // "R600" and "=R600" are rejected.
            if (rowna <= 0) throw TBladUzycia{QStringLiteral("--linia wymaga SREDNICA=TYP (w metrach, np. 1.0=R1000NG): %1").arg(l)};
            const double m = Metry(l.left(rowna), QStringLiteral("--linia"));
            // Zero and negative diameters are rejected here, before conversion. The range check
            // below reports only values that are too large or otherwise outside the limits.
            if (m <= 0) throw TBladUzycia{QStringLiteral("--linia: średnica musi być dodatnia: %1").arg(l)};
            // Yields no value when the diameter lies outside the project limits. The message then
            // states the range from 0 to LimityProjektu::MaksSrednicaM.
            const std::optional<int> mm = LimityProjektu::MilimetrySrednicy(m);
            if (!mm) throw TBladUzycia{QStringLiteral("--linia: ") + LimityProjektu::PozaZakresem(QStringLiteral("średnica"), m, 0, LimityProjektu::MaksSrednicaM)};
            // The line type after '=' is trimmed and matched in any letter case.
            r.Linie.insert(*mm,
                           TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(l.mid(rowna + 1).trimmed(), QStringLiteral("Nieznany typ studzienki")));
        }
    } catch (const EConvertError& e) {
        throw TBladUzycia{e.Message()};
    }
    if (A.Ma(QStringLiteral("--inna-srednica"))) {
        const QString w = A.Wartosc(QStringLiteral("--inna-srednica")).trimmed();
        // The word is accepted with or without Polish letters and in any case: "WIĘKSZA",
        // "wieksza" and "większa" all set the same flag.
        if (w.compare(QLatin1String("wieksza"), Qt::CaseInsensitive) == 0 || w.compare(QStringLiteral("większa"), Qt::CaseInsensitive) == 0)
            r.WiekszaLinia = true;
        else if (w.compare(QLatin1String("odrzuc"), Qt::CaseInsensitive) == 0 || w.compare(QStringLiteral("odrzuć"), Qt::CaseInsensitive) == 0)
            r.WiekszaLinia = false;
        else
            throw TBladUzycia{QStringLiteral("opcja --inna-srednica przyjmuje wieksza|odrzuc, nie „%1”").arg(w)};
    }
    return r;
}

// "--kaskada M": the drop setting for this run (the user's setting otherwise); read before the
// start so that a usage error needs no installation, put in force after it.
std::optional<double> kaskada(const TArgumenty& A) {
    // Without the option there is no override, and the user's drop setting stays in force.
    if (!A.Ma(QStringLiteral("--kaskada"))) return std::nullopt;
    const double m = Metry(A.Wartosc(QStringLiteral("--kaskada")), QStringLiteral("--kaskada"));
    // !(m > 0) also rejects NaN. The accepted range is above 0 and up to 10 m, so 0 fails and 10
    // passes.
    if (!(m > 0) || m > 10) throw TBladUzycia{QStringLiteral("--kaskada: wysokość w metrach od 0 do 10, nie „%1”").arg(A.Wartosc(QStringLiteral("--kaskada")))};
    return m;
}

// Replaces the source of model defaults for the rest of this process with one that returns a copy
// carrying the new drop height. An empty value leaves the source as it was.
void ustawKaskade(std::optional<double> AM) {
    if (!AM) return;
    TDomyslneModelu d = DomyslneModelu();
    d.SpadekKaskadyM = *AM;
    // The modified copy is captured by value, so later calls to DomyslneModelu() return it no
    // matter what happens to the local variable.
    UstawZrodloDomyslnychModelu([d] { return d; });
}

// The shared body of the LandXML and SWMM network imports. The reader is passed as a function so
// the file is read only after the options have been checked and startup has succeeded.
int importujSiecZ(const TArgumenty& A, TSrodowiskoCli& S, const std::function<TSiecLandXml()>& ACzytaj) {
    TRegulySieci reguly = regulySieci(A);
    const std::optional<double> spadek = kaskada(A);
    if (const auto kod = S.Uruchom()) return *kod;
    // The override must be in force before the rules read the drop, so reguly.SpadekKaskadyM ends
    // up as either --kaskada or the user's setting.
    ustawKaskade(spadek);
    reguly.SpadekKaskadyM = DomyslneModelu().SpadekKaskadyM;
    // The network is read before the lock, so a malformed file fails without waiting for another
    // instance.
    const TSiecLandXml siec = ACzytaj();
    const auto blokada = zablokuj(A);
    auto d = otworz(A, S);
    TWynikSieci wynik = TStudnieZSieci().Generuj(siec, reguly);
    QJsonArray odrzucone;
    // Every rejected structure is reported twice: as a JSON entry with name, line and reason, and
    // as a line on the error stream.
    for (const TOdrzuconaStruktura& o : wynik.Odrzucone) {
        odrzucone.append(QJsonObject{{QStringLiteral("Nazwa"), o.Nazwa}, {QStringLiteral("Linia"), o.Linia}, {QStringLiteral("Powod"), o.Powod}});
        PiszBlad(o.Opis() + QLatin1Char('\n'));
    }
    // Any rejected well without --pomin-bledne refuses the import before the project is touched.
    if (!wynik.Odrzucone.isEmpty() && !A.Ma(QStringLiteral("--pomin-bledne")))
        throw Exception(QStringLiteral("Nie zaimportowano sieci: odrzuconych studni %1 (--pomin-bledne importuje pozostałe)").arg(wynik.Odrzucone.size()));
    if (wynik.Studnie.empty()) throw Exception(QStringLiteral("Nie zaimportowano sieci: żadna studnia nie jest poprawna"));
    // A network the project already holds is updated in place, never added twice.
    const TPorownanieSieci porownanie = TPorownanieSieci::Porownaj(*d->Projekt(), wynik);
    // Filled in wynik.Studnie order, so an index stored in TZmianaStruktury::Wynik selects the
    // notes of the same generated well.
    QVector<QStringList> uwagi, polaczenia;
    QVector<QString> kinety;
    for (const TStudniaZSieci& z : wynik.Studnie) {
        uwagi.append(z.Uwagi);
        kinety.append(z.Kineta);
    }
    // Adds new wells, updates changed ones and handles removed ones as the comparison decided,
    // using the same rules that generated them.
    ZastosujSiec(*d, porownanie, wynik, reguly);
    // The coordinate system is set only when the network carries one. Otherwise the project keeps
    // its own.
    if (siec.Epsg) d->UstawUkladWspolrzednych(siec.Epsg);
    // Saved before the report is built, so the JSON describes wells as they were written.
    zapisz(*d);
    QHash<QString, int> wProjekcie;
    // Maps each well name to its index after the save. When two wells share a name, QHash::insert
    // keeps the last index.
    for (int i = 0; i < d->LiczbaStudni(); ++i) wProjekcie.insert(d->Studnia(i)->Nazwa(), i);
    QJsonObject json = podsumowanie(*d);
    QJsonArray studnie;
    // One JSON entry per compared structure, removed ones included, each with its state and list
    // of differences.
    for (const TZmianaStruktury& z : porownanie.Zmiany) {
        QJsonObject o{{QStringLiteral("Struktura"), z.Struktura},
                      {QStringLiteral("Nazwa"), z.Nazwa},
                      {QStringLiteral("Stan"), TPorownanieSieci::Tekst(z.Stan)},
                      {QStringLiteral("Roznice"), QJsonArray::fromStringList(z.Roznice)}};
        // A negative Wynik means the structure has no generated counterpart, as with a removed
        // well, so it gets no source line and no notes.
        if (z.Wynik >= 0) {
            o.insert(QStringLiteral("Linia"), wynik.Studnie[static_cast<size_t>(z.Wynik)].Linia);
            o.insert(QStringLiteral("Uwagi"), QJsonArray::fromStringList(uwagi[z.Wynik]));
        }
        // Details are read from the saved project. A removed well, or a name no longer present,
        // gets only the comparison fields.
        if (z.Stan != TStanStruktury::Usunieta && wProjekcie.contains(z.Nazwa)) {
            const TStudnia& st = *d->Studnia(wProjekcie.value(z.Nazwa));
            QJsonArray komunikaty;
            for (const TKomunikat& k : *st.Komunikaty()) komunikaty.append(k.Tekst);
            // The first kineta element of the well, or null when it has none. In that case the
            // Kineta field is an empty string.
            const TElement* k = st.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
            o.insert(QStringLiteral("TypStudni"), TypyProste::Kod(st.TypStudni()));
            o.insert(QStringLiteral("KlasaZwienczenia"), TypyProste::Kod(st.KlasaZwienczenia()));
            o.insert(QStringLiteral("RzTerenuM"), ZaokraglijMetry(st.RzTerenuM()));
            o.insert(QStringLiteral("RzDnaM"), ZaokraglijMetry(st.RzDnaM()));
            o.insert(QStringLiteral("Kineta"), k ? k->Indeks() + QLatin1Char(' ') + k->Nazwa() : QString());
            o.insert(QStringLiteral("Cena"), st.Cena());
            o.insert(QStringLiteral("CenaNiepelna"), st.CenaNiepelna());
            o.insert(QStringLiteral("StudniaOK"), st.StudniaOK);
            // Connections are described with the same drop height the rules used, so the cascade
            // threshold in the output matches the one that built the wells.
            o.insert(QStringLiteral("Polaczenia"), QJsonArray::fromStringList(TBudowaZSieci::OpisPolaczen(st, reguly.SpadekKaskadyM)));
            o.insert(QStringLiteral("Komunikaty"), komunikaty);
        }
        studnie.append(o);
    }
    // The four counts come from the comparison. Dodano therefore counts only wells that are new to
    // the project, not every well in the file.
    json.insert(QStringLiteral("Dodano"), porownanie.Liczba(TStanStruktury::Nowa));
    json.insert(QStringLiteral("Zmieniono"), porownanie.Liczba(TStanStruktury::Zmieniona));
    json.insert(QStringLiteral("Usunieto"), porownanie.Liczba(TStanStruktury::Usunieta));
    json.insert(QStringLiteral("BezZmian"), porownanie.Liczba(TStanStruktury::BezZmian));
    json.insert(QStringLiteral("Studnie"), studnie);
    json.insert(QStringLiteral("Odrzucone"), odrzucone);
    Drukuj(json);
    return 0;
}

int importujSiec(const TArgumenty& A, TSrodowiskoCli& S) {
    // The network path is the second positional argument. The first is the project.
    return importujSiecZ(A, S, [&] { return TImportSieci::CzytajPlik(A.Pozycyjne[1]); });
}

int importujSwmm(const TArgumenty& A, TSrodowiskoCli& S) {
    // Default well diameter in metres, passed to the SWMM reader.
    double srednica = 1.0;
    if (A.Ma(QStringLiteral("--srednica"))) {
        bool ok = false;
        // A decimal comma is accepted. Values of 0 or less and above 5 m, and text that is not a
        // number, are usage errors.
        srednica = A.Wartosc(QStringLiteral("--srednica")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || srednica <= 0 || srednica > 5) throw TBladUzycia{QStringLiteral("--srednica: średnica studni w metrach, np. 1.0")};
    }
    std::optional<int> uklad;
    if (A.Ma(QStringLiteral("--uklad"))) {
        // ZTekstu yields no value for text it does not recognise, and that becomes a usage error
        // before startup.
        uklad = UkladWspolrzednych::ZTekstu(A.Wartosc(QStringLiteral("--uklad")));
        if (!uklad) throw TBladUzycia{QStringLiteral("--uklad: kod EPSG (np. 2177) albo lokalny")};
    }
    return importujSiecZ(A, S, [&] {
        TSiecLandXml s = TImportSWMM::CzytajPlik(A.Pozycyjne[1], srednica);
        // When given, --uklad replaces whatever coordinate system the reader took from the file.
        if (uklad) s.Epsg = *uklad;
        return s;
    });
}

// Writes the project's network wells to a LandXML file. It reads the project without taking the
// lock and never saves it.
int eksportSieci(const TArgumenty& A, TSrodowiskoCli& S) {
    const QString kO = QStringLiteral("-o");
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    // Refused before startup when -o names the project file itself, so the export cannot overwrite
    // the project.
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    const TEksportSieci e = TEksportSieci::Daj(*d->Projekt());
    // A failed write becomes exit code 1 through zapiszPlik.
    zapiszPlik([&] { TEksportSieci::Zapisz(A.Wartosc(kO), e.Dokument); });
    QJsonArray pominiete;
    // Each skipped well goes to the JSON list and to the error stream with its reason.
    for (const TPominietaStudnia& p : e.Pominiete) {
        pominiete.append(QJsonObject{{QStringLiteral("Nazwa"), p.Nazwa}, {QStringLiteral("Powod"), p.Powod}});
        PiszBlad(QStringLiteral("Pominięto studnię „%1”: %2\n").arg(p.Nazwa, p.Powod));
    }
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)},
                       {QStringLiteral("Studnie"), e.LiczbaStruktur},
                       {QStringLiteral("Rury"), e.LiczbaRur},
                       {QStringLiteral("Pominiete"), pominiete}});
    return 0;
}

int dodaj(const TArgumenty& A, TSrodowiskoCli& S) {
    // The well parameters are parsed and checked before startup, so a bad option needs no
    // installation.
    TParametryStudni p = ParametryStudni(A, nullptr);
    if (const auto kod = S.Uruchom()) return *kod;
    // Without --rz-terenu the parsed terrain value is a height over the bottom. The bottom becomes
    // the default level and the terrain is shifted by it: a height of 2.5 with a default bottom of
    // 100.0 gives terrain 102.5.
    if (!A.Ma(QStringLiteral("--rz-terenu"))) {
        p.RzDnaM = DomyslneModelu().DefStudRzDna;
        p.RzTerenuM += p.RzDnaM;
    }
    const auto blokada = zablokuj(A);
    auto d = otworz(A, S);
    // Named as the program names a new well: after the project's last one.
    if (p.Nazwa.isEmpty()) p.Nazwa = d->NastepnaNazwaStudni();
    // The index of the added well, used to print it after the save.
    const int i = d->DodajStudniePredef(p);
    zapisz(*d);
    Drukuj(JsonStudni(*d->Studnia(i)));
    return 0;
}

// Prints the whole project as JSON. It takes no lock and never saves, so --kaskada affects only
// the figures in this output.
int pokaz(const TArgumenty& A, TSrodowiskoCli& S) {
    const std::optional<double> spadek = kaskada(A);
    if (const auto kod = S.Uruchom()) return *kod;
    ustawKaskade(spadek);
    auto d = otworz(A, S);
    Drukuj(JsonProjektu(*d->Projekt()));
    return 0;
}

// "10", "10,5", "10.5%": a percentage as people type it.
double procent(const QString& ATekst, const QString& ACaly) {
    // A trailing percent sign is dropped and a decimal comma becomes a dot: "10,5%" gives 10.5. No
    // range is enforced here.
    QString t = ATekst.trimmed();
    if (t.endsWith(QLatin1Char('%'))) t.chop(1);
    t = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The error message quotes the whole NAME=PERCENT argument, not just the number part.
    if (!ok) throw TBladUzycia{QStringLiteral("--kategoria wymaga NAZWA=PROCENT: %1").arg(ACaly)};
    return v;
}

// Lists names for error messages, or "(brak)" when the list is empty.
QString nazwy(const QStringList& ANazwy) { return ANazwy.isEmpty() ? QStringLiteral("(brak)") : ANazwy.join(QStringLiteral(", ")); }

// "projekt dane": the project's groundwater table and frost zone, set and shown.
int dane(const TArgumenty& A, TSrodowiskoCli& S) {
    // Zone names in order. A name's index plus one is the stored zone number, and 0 means no zone:
    // "III" is stored as 3.
    static const QStringList strefy{QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")};
    const QString kWoda = QStringLiteral("--rz-wody"), kStrefa = QStringLiteral("--strefa-przemarzania");
    // The outer optional says whether --rz-wody was given. An empty inner value means "brak",
    // which clears the level.
    std::optional<std::optional<double>> woda;
    if (A.Ma(kWoda)) {
        const QString t = A.Wartosc(kWoda).trimmed();
        woda = t.compare(QLatin1String("brak"), Qt::CaseInsensitive) == 0 ? std::optional<double>() : std::optional<double>(Metry(t, kWoda));
    }
    std::optional<int> strefa;
    if (A.Ma(kStrefa)) {
        // Uppercased so that "iii", "Brak" and "BRAK" are all accepted.
        const QString t = A.Wartosc(kStrefa).trimmed().toUpper();
        if (t == QLatin1String("BRAK"))
            strefa = 0;
        else if (strefy.contains(t))
            strefa = static_cast<int>(strefy.indexOf(t)) + 1;
        else
            throw TBladUzycia{QStringLiteral("%1 przyjmuje I, II, III, IV albo brak, nie „%2”").arg(kStrefa, A.Wartosc(kStrefa))};
    }
    if (const auto kod = S.Uruchom()) return *kod;
    // Only a change takes the lock and saves. Without options the command reads the project and
    // prints its data.
    const bool zmiana = woda || strefa;
    std::unique_ptr<TBlokadaProjektu> blokada;
    if (zmiana) blokada = zablokuj(A);
    auto d = otworz(A, S);
    // Applied through the document, which rechecks every well against the new level.
    if (woda) d->UstawRzWodyGruntowej(*woda);
    if (strefa) d->UstawStrefePrzemarzania(*strefa);
    if (zmiana) zapisz(*d);
    const TProjekt& p = *d->Projekt();
    int plywajace = 0;
    // Counts wells that fail the buoyancy check with the default rules. A well for which Oblicz
    // yields no result is not counted.
    for (int i = 0; i < d->LiczbaStudni(); ++i)
        if (const auto w = TWyporStudni::Oblicz(*d->Studnia(i), TRegulyWyporu::Domyslne()); w && !w->Spelniony()) ++plywajace;
    Drukuj(QJsonObject{
        {QStringLiteral("RzWodyGruntowejM"), p.RzWodyGruntowejM() ? QJsonValue(ZaokraglijMetry(*p.RzWodyGruntowejM())) : QJsonValue()},
        {QStringLiteral("StrefaPrzemarzania"), p.StrefaPrzemarzania() > 0 ? QJsonValue(strefy[p.StrefaPrzemarzania() - 1]) : QJsonValue()},
        {QStringLiteral("StudnieZWyporem"), plywajace}});
    return 0;
}

int upusty(const TArgumenty& A, TSrodowiskoCli& S) {
    const QString kWzorzec = QStringLiteral("--wzorzec"), kKategoria = QStringLiteral("--kategoria"), kWlacz = QStringLiteral("--wlacz"),
                  kWylacz = QStringLiteral("--wylacz");
    // At least one change option is required. The command never just prints discounts.
    if (!A.Ma(kWzorzec) && !A.Ma(kKategoria) && !A.Ma(kWlacz) && !A.Ma(kWylacz))
        throw TBladUzycia{QStringLiteral("podaj --wzorzec, --kategoria, --wlacz albo --wylacz")};
    if (A.Ma(kWlacz) && A.Ma(kWylacz)) throw TBladUzycia{QStringLiteral("--wlacz i --wylacz wykluczają się")};
    QList<QPair<QString, double>> kategorie;
    for (const QString& k : A.Wartosci(kKategoria)) {
        // The last '=' is the split point, so a category name may contain '=': "A=B=5" gives name
        // "A=B" and value 5.
        const qsizetype r = k.lastIndexOf(QLatin1Char('='));
        if (r <= 0) throw TBladUzycia{QStringLiteral("--kategoria wymaga NAZWA=PROCENT: %1").arg(k)};
        kategorie.append({k.left(r).trimmed(), procent(k.mid(r + 1), k)});
    }
    // All options are checked before startup. Only the pattern and category names, which need the
    // settings and the project, are checked after it.
    if (const auto kod = S.Uruchom()) return *kod;
    const auto blokada = zablokuj(A);
    auto d = otworz(A, S);
    if (A.Ma(kWzorzec)) {
        // Patterns come from the user settings, not from the project.
        const TWzorceUpustowList& wzorce = *UstawieniaZmienne()->WzorceUpustow;
        const TWzorzecUpustow* wybrany = nullptr;
        QStringList dostepne;
        for (int i = 0; i < wzorce.Count(); ++i) {
            dostepne << wzorce.Items(i)->Nazwa();
            // The first name that matches in any letter case wins. All names are collected for the
            // error message.
            if (!wybrany && wzorce.Items(i)->Nazwa().compare(A.Wartosc(kWzorzec), Qt::CaseInsensitive) == 0) wybrany = wzorce.Items(i);
        }
        if (!wybrany)
            throw Exception(QStringLiteral("Nie ma wzorca upustów „%1”; dostępne: %2").arg(A.Wartosc(kWzorzec), nazwy(dostepne)));
        // The pattern is applied before the categories, so a --kategoria value overrides what the
        // pattern set for that category.
        d->ZastosujWzorzec(*wybrany);
    }
    // Categories are looked up in the project's own discount list after the pattern has been
    // applied. The name as stored, with its original letter case, is passed to UstawUpust.
    for (const auto& [nazwa, wartosc] : kategorie) {
        const TUpustyList& lista = *d->Projekt()->Upusty();
        QString znaleziona;
        QStringList dostepne;
        for (int i = 0; i < lista.Count(); ++i) {
            dostepne << lista.Items(i)->Nazwa();
            if (znaleziona.isEmpty() && lista.Items(i)->Nazwa().compare(nazwa, Qt::CaseInsensitive) == 0) znaleziona = lista.Items(i)->Nazwa();
        }
        // An unknown category aborts the command before the save, so no earlier change in this run
        // is written.
        if (znaleziona.isEmpty()) throw Exception(QStringLiteral("Nie ma kategorii upustu „%1”; dostępne: %2").arg(nazwa, nazwy(dostepne)));
        d->UstawUpust(znaleziona, wartosc);
    }
    // Enabling or disabling comes last. Either flag alone is enough, and the earlier check ensures
    // the two never appear together.
    if (A.Ma(kWlacz) || A.Ma(kWylacz)) d->UstawUpustyDzialaja(A.Ma(kWlacz));
    zapisz(*d);
    QJsonObject wynik = podsumowanie(*d);
    wynik.insert(QStringLiteral("UpustyDzialaja"), d->Projekt()->UpustyDzialaja());
    wynik.insert(QStringLiteral("Upusty"), JsonUpustow(*d->Projekt()));
    Drukuj(wynik);
    return 0;
}

// A word of an option among the allowed ones, in any letter case, with Polish letters or without.
template <typename E>
E slowo(const TArgumenty& A, const QString& AOpcja, const QList<QPair<QStringList, E>>& ASlowa) {
    // Returns on the first match, searching groups in order. Only the first word of each group is
    // listed in the error, so the message shows the spellings without Polish letters.
    QStringList dozwolone;
    for (const auto& [s, e] : ASlowa) {
        for (const QString& w : s)
            if (w.compare(A.Wartosc(AOpcja).trimmed(), Qt::CaseInsensitive) == 0) return e;
        dozwolone << s.first();
    }
    throw TBladUzycia{QStringLiteral("opcja %1 przyjmuje %2, nie „%3”").arg(AOpcja, dozwolone.join(QLatin1Char('|')), A.Wartosc(AOpcja))};
}

int optymalizacja(const TArgumenty& A, TSrodowiskoCli& S) {
    const QString kTryb = QStringLiteral("--tryb"), kObl = QStringLiteral("--obliczanie"), kAlg = QStringLiteral("--algorytm"),
                  kRury = QStringLiteral("--rury"), kDrab = QStringLiteral("--drabinki");
    std::optional<TTrybOptymalizacji> tryb;
    std::optional<TWyzwalanieOptymalizacji> obliczanie;
    std::optional<TWybranyAlgorytmObliczeniowy> algorytm;
    // The command-line words are mapped onto the internal modes. "maksymalny" selects
    // opAutomatyczna.
    if (A.Ma(kTryb))
        tryb = slowo<TTrybOptymalizacji>(A, kTryb,
                                          {{{QStringLiteral("maksymalny")}, opAutomatyczna},
                                           {{QStringLiteral("manualny")}, opManualna},
                                           {{QStringLiteral("wymuszony")}, opWymuszona},
                                           {{QStringLiteral("wylaczony"), QStringLiteral("wyłączony")}, opWylaczona}});
    if (A.Ma(kObl))
        obliczanie = slowo<TWyzwalanieOptymalizacji>(
            A, kObl, {{{QStringLiteral("automatyczne")}, owAutomatyczne}, {{QStringLiteral("reczne"), QStringLiteral("ręczne")}, owReczne}});
    if (A.Ma(kAlg))
        algorytm = slowo<TWybranyAlgorytmObliczeniowy>(A, kAlg,
                                                       {{{QStringLiteral("malejacy"), QStringLiteral("malejący")}, aoMalejacy},
                                                        {{QStringLiteral("rosnacy"), QStringLiteral("rosnący")}, aoRosnacy},
                                                        {{QStringLiteral("do-granicy"), QStringLiteral("do granicy")}, aoDoGranicy}});
    std::optional<TTypyStudni> rury;
    if (A.Ma(kRury)) {
        TTypyStudni z;
        // Codes are comma-separated and empty parts are skipped: "R600,,J400" gives two types. Any
        // unknown code is a usage error.
        for (const QString& k : A.Wartosc(kRury).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            try {
                z.Dodaj(TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(k, QStringLiteral("Nieznany typ studzienki")));
            } catch (const EConvertError& e) {
                throw TBladUzycia{e.Message()};
            }
        }
        rury = z;
    }
    std::optional<bool> drabinki;
    if (A.Ma(kDrab)) drabinki = slowo<bool>(A, kDrab, {{{QStringLiteral("tak")}, true}, {{QStringLiteral("nie")}, false}});
    if (const auto kod = S.Uruchom()) return *kod;
    const auto blokada = zablokuj(A);
    auto d = otworz(A, S);
    if (tryb) d->UstawTrybOptymalizacji(*tryb);
    if (obliczanie) d->UstawWyzwalanieOptymalizacji(*obliczanie);
    if (algorytm) d->UstawAlgorytm(*algorytm);
    // When only one of --rury and --drabinki is given, the other keeps the value already stored in
    // the project's optimisation configuration.
    if (rury || drabinki) {
        const TKonfiguracjaOptymalizacji& k = *d->Projekt()->KonfiguracjaOptymalizacji();
        d->UstawManualnaOptymalizacja(rury.value_or(k.ManualnaRury()), drabinki.value_or(k.ManualnaDrabinki()));
    }
    // Recalculated on every run, even when no setting changed, so the saved project carries a
    // fresh result.
    d->PrzeliczOptymalizacje();
    zapisz(*d);
    QJsonObject wynik = podsumowanie(*d);
    wynik.insert(QStringLiteral("Optymalizacja"), JsonOptymalizacji(*d->Projekt()));
    Drukuj(wynik);
    return 0;
}

int eksport(const TArgumenty& A, TSrodowiskoCli& S) {
    const QString kZest = QStringLiteral("--zestawienie"), kFormat = QStringLiteral("--format"), kO = QStringLiteral("-o");
    // All three options are required. Their values are then checked against the allowed words.
    if (!A.Ma(kZest) || !A.Ma(kFormat) || !A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagane opcje --zestawienie, --format i -o")};
    const TTypZestawienia zestawienie =
        slowo<TTypZestawienia>(A, kZest,
                               {{{QStringLiteral("studzienki")}, tzStudzienki},
                                {{QStringLiteral("elementy")}, tzZestawienieElementow},
                                {{QStringLiteral("specyfikacja")}, tzSzczegolowazSpecyfikacja}});
    const TTypUnitEksport format = slowo<TTypUnitEksport>(
        A, kFormat, {{{QStringLiteral("xlsx")}, teXLSX}, {{QStringLiteral("csv")}, teCSV}, {{QStringLiteral("xml")}, teXLS}});
    // Refused before startup when -o names the project file itself.
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    // Reads the project without a lock. --optymalizowane selects the optimised view of the chosen
    // listing.
    const TEksport eksport(d->Projekt(), A.Ma(QStringLiteral("--optymalizowane")));
    zapiszPlik([&] { eksport.Zapisz(A.Wartosc(kO), zestawienie, format); });
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)}});
    return 0;
}

int raport(const TArgumenty& A, TSrodowiskoCli& S) {
    const QString kRaport = QStringLiteral("--raport"), kO = QStringLiteral("-o");
    if (!A.Ma(kRaport) || !A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagane opcje --raport i -o")};
    const TTypZestawienia typ = slowo<TTypZestawienia>(A, kRaport,
                                                       {{{QStringLiteral("studzienki")}, tzStudzienki},
                                                        {{QStringLiteral("elementy")}, tzZestawienieElementow},
                                                        {{QStringLiteral("specyfikacja")}, tzSzczegolowazSpecyfikacja},
                                                        {{QStringLiteral("rury")}, tzRaportFormularzRury},
                                                        {{QStringLiteral("krocce")}, tzRaportFormularzKrocce},
                                                        {{QStringLiteral("rozprezne")}, tzRaportFormularzRozpr}});
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    // The price-list date is taken from the loaded data. It is a null date when no data is loaded.
    const QDate cennik = Dane() ? Dane()->DataCennika() : QDate();
    // The images folder is empty when the fixed settings are not loaded.
    const QString obrazki = UstawieniaStale() ? UstawieniaStale()->FolderProgramuObrazki : QString();
    // Report data for the chosen type and view is gathered from the project, then rendered to PDF
    // and written through zapiszPlik, so a failed write gives exit code 1.
    TRenderRaportu render(DajDaneRaportu(*d->Projekt(), typ, A.Ma(QStringLiteral("--optymalizowany")), cennik), obrazki);
    zapiszPlik([&] { render.ZapiszPdf(A.Wartosc(kO)); });
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)}});
    return 0;
}

}  // namespace

// Compares canonical paths, so a relative path, a different spelling or a symbolic link to the
// project file is still caught. The check runs only when both files already exist, and an output
// that does not exist yet cannot be the project.
void NieNaPlikuProjektu(const TArgumenty& A, const QString& AWyjscie) {
    const QFileInfo projekt(A.Pozycyjne.first()), wyjscie(AWyjscie);
    if (projekt.exists() && wyjscie.exists() && projekt.canonicalFilePath() == wyjscie.canonicalFilePath())
        throw Exception(QStringLiteral("Plik wynikowy nie może być plikiem projektu: ") + AWyjscie);
}

// The command table: each entry holds the word pair, the positional argument labels, the options
// with their value labels and an optional repeatable flag, the help text and the handler function.
QList<TPolecenie> PoleceniaProjektu() {
    const QString projekt = QStringLiteral("projekt");
    // dodaj takes the same options as single-well generation, plus --czekaj because it saves the
    // project under the lock.
    QList<TOpcjaPolecenia> opcjeDodaj = OpcjeStudni();
    opcjeDodaj.append({QStringLiteral("--czekaj"), QStringLiteral("S")});
    return {
        {{projekt, QStringLiteral("nowy")},
         {kPlik},
         {{QStringLiteral("--nazwa"), QStringLiteral("NAZWA")}, {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Nowy pusty projekt z domyślnymi ustawieniami użytkownika; istniejący plik nie jest zastępowany."),
         nowy},
        {{projekt, QStringLiteral("importuj")},
         {kPlik, QStringLiteral("LISTA.csv")},
         {{QStringLiteral("--pomin-bledne"), {}}, {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Dopisuje do projektu po jednej studni predefiniowanej na wiersz listy studni.\n"
                        "  Pierwszy wiersz to nagłówek z nazwami kolumn (wielkość liter i polskie znaki bez znaczenia):\n"
                        "  Nazwa, Typ, Klasa, RzTerenu i RzDna (albo Wysokosc w metrach), Ilosc (domyślnie 1).\n"
                        "  Separator ; , lub tabulator; przecinek lub kropka dziesiętna; UTF-8 albo Windows-1250.\n"
                        "  Gdy którykolwiek wiersz jest błędny, nic nie jest zapisywane, a każdy błędny wiersz jest\n"
                        "  wypisany z numerem linii i powodem (kod 2).\n"
                        "  --pomin-bledne     zapisuje poprawne wiersze i wypisuje błędne"),
         importuj},
        {{projekt, QStringLiteral("importuj-siec")},
         {kPlik, QStringLiteral("SIEC.xml")},
         {{QStringLiteral("--klasa"), QStringLiteral("KOD")},
          {QStringLiteral("--linia"), QStringLiteral("SREDNICA=TYP"), true},
          {QStringLiteral("--inna-srednica"), QStringLiteral("wieksza|odrzuc")},
          {QStringLiteral("--kaskada"), QStringLiteral("M")},
          {QStringLiteral("--pomin-bledne"), {}},
          {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Dopisuje do projektu po jednej studni predefiniowanej na studnię sieci kanalizacyjnej z pliku\n"
                        "  LandXML (PipeNetworks, też profile krajowe w innej przestrzeni nazw, UTF-8 albo ISO-8859-1).\n"
                        "  Rzędna terenu to elevRim, dno to najniższy wylot (albo elevSump); linia według średnicy\n"
                        "  wewnętrznej: 1.0=R1000NG, 0.6=R600, 0.425=R425, 0.4=J400, 0.315=J315 (--linia zmienia, opcja\n"
                        "  powtarzalna, np. --linia 1.0=R1000); średnica bez linii dostaje następną większą linię z uwagą\n"
                        "  albo jest odrzucana (--inna-srednica odrzuc). Klasa z cechy studni w pliku, inaczej --klasa\n"
                        "  (domyślnie klasa nowych studni z ustawień). Kineta według rur: DN odpływu i kąt między głównym\n"
                        "  dopływem a odpływem (0, 15, 30, 45, 90°), z kielichami SW albo QT według materiału rur.\n"
                        "  Dodatkowe dopływy: króćce kinety na zamówienie (R600, R425, J400; DN160/200, najwyżej dwa),\n"
                        "  inaczej wkładki in situ; dopływ wyżej niż --kaskada M nad dnem odpływu (domyślnie z ustawień,\n"
                        "  0.5) to kaskada: wkładka w trzonie i zestaw spadowy, gdy katalog go ma. Sieć, której studnie\n"
                        "  projekt już ma, jest aktualizowana w miejscu: JSON podaje każdą studnię ze stanem (nowa,\n"
                        "  zmieniona, bez zmian, usunięta), różnicami i połączeniami rur.\n"
                        "  Gdy którakolwiek studnia jest odrzucona, nic nie jest zapisywane, a każda jest wypisana\n"
                        "  z nazwą, wierszem pliku i powodem (kod 2).\n"
                        "  --pomin-bledne     zapisuje poprawne studnie i wypisuje odrzucone"),
         importujSiec},
        {{projekt, QStringLiteral("importuj-swmm")},
         {kPlik, QStringLiteral("SIEC.inp")},
         {{QStringLiteral("--klasa"), QStringLiteral("KOD")},
          {QStringLiteral("--linia"), QStringLiteral("SREDNICA=TYP"), true},
          {QStringLiteral("--inna-srednica"), QStringLiteral("wieksza|odrzuc")},
          {QStringLiteral("--kaskada"), QStringLiteral("M")},
          {QStringLiteral("--srednica"), QStringLiteral("M")},
          {QStringLiteral("--uklad"), QStringLiteral("EPSG|lokalny")},
          {QStringLiteral("--pomin-bledne"), {}},
          {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Jak importuj-siec, z pliku EPA SWMM 5 (.inp): węzły [JUNCTIONS] i [OUTFALLS] to studnie (teren =\n"
                        "  dno + MaxDepth), kanały [CONDUITS] z przekrojami [XSECTIONS] to rury, [COORDINATES] położenie.\n"
                        "  Jednostki LPS/CMS/MLD w metrach, CFS/GPM/MGD w stopach; LINK_OFFSETS DEPTH albo ELEVATION;\n"
                        "  UTF-8 albo Windows-1250. Linia studni ze znacznika węzła [TAGS] (np. R1000NG), inaczej\n"
                        "  z --srednica M (średnica studni, domyślnie 1.0). --uklad: układ współrzędnych pliku.\n"
                        "  Błędny wiersz odrzuca plik z nazwą sekcji i numerem wiersza (kod 2)."),
         importujSwmm},
        {{projekt, QStringLiteral("dodaj")},
         {kPlik},
         opcjeDodaj,
         QStringLiteral("Dopisuje jedną studnię predefiniowaną; opcje jak w \"studnia generuj\" (jedna wysokość).\n"
                        "  Bez --nazwa studnia dostaje następną nazwę w projekcie, jak w programie."),
         dodaj},
        {{projekt, QStringLiteral("pokaz")},
         {kPlik},
         {{QStringLiteral("--kaskada"), QStringLiteral("M")}},
         QStringLiteral("Projekt jako JSON: dane, studnie, ceny z upustami i bez, ceny standardowe i optymalizowane,\n"
                        "  zestawienia elementów (standardowe i optymalizowane), formularze zamówień i statystyka\n"
                        "  optymalizacji z paskami i dolną granicą na grupę. Studnia z sieci podaje pod \"Siec\" swoje rury\n"
                        "  i to, co je przyjmuje (--kaskada M: wysokość kaskady zamiast ustawienia)."),
         pokaz},
        {{projekt, QStringLiteral("dane")},
         {kPlik},
         {{QStringLiteral("--rz-wody"), QStringLiteral("M|brak")},
          {QStringLiteral("--strefa-przemarzania"), QStringLiteral("I|II|III|IV|brak")},
          {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Dane gruntowe projektu: rzędna zwierciadła wody gruntowej (bezwzględna, w metrach; brak usuwa)\n"
                        "  i strefa przemarzania (PN-81/B-03020: I 0,8 m, II 1,0 m, III 1,2 m, IV 1,4 m). Każda studnia jest\n"
                        "  sprawdzana na nowo: wypór (EN 1997-1), przykrycie odpływu, głębokość (EN 13598-2). Bez opcji\n"
                        "  wypisuje dane i liczbę studni, którym brakuje balastu."),
         dane},
        {{projekt, QStringLiteral("upusty")},
         {kPlik},
         {{QStringLiteral("--wzorzec"), QStringLiteral("NAZWA")},
          {QStringLiteral("--kategoria"), QStringLiteral("NAZWA=PROCENT"), true},
          {QStringLiteral("--wlacz"), {}},
          {QStringLiteral("--wylacz"), {}},
          {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Upusty projektu: wzorzec upustów z ustawień, procent kategorii (0 do 100, opcja powtarzalna),\n"
                        "  włączenie lub wyłączenie upustów. Kolejność: wzorzec, kategorie, włączenie."),
         upusty},
        {{projekt, QStringLiteral("optymalizacja")},
         {kPlik},
         {{QStringLiteral("--tryb"), QStringLiteral("maksymalny|manualny|wymuszony|wylaczony")},
          {QStringLiteral("--obliczanie"), QStringLiteral("automatyczne|reczne")},
          {QStringLiteral("--algorytm"), QStringLiteral("malejacy|rosnacy|do-granicy")},
          {QStringLiteral("--rury"), QStringLiteral("KOD,KOD...")},
          {QStringLiteral("--drabinki"), QStringLiteral("tak|nie")},
          {QStringLiteral("--czekaj"), QStringLiteral("S")}},
         QStringLiteral("Ustawienia optymalizacji cięcia i jej przeliczenie; --rury i --drabinki to wybór trybu\n"
                        "  manualnego (grupy R1000NG, R600, R425, J400, J315). Algorytm do-granicy tnie na tyle pasków,\n"
                        "  ile wynosi dolna granica (albo o jeden więcej), gdy to wykaże; inaczej jak malejący.\n"
                        "  W wyniku \"Paski\": na grupę rur (i drabinki) liczba kupionych pasków i dolna granica."),
         optymalizacja},
        {{projekt, QStringLiteral("eksport")},
         {kPlik},
         {{QStringLiteral("--zestawienie"), QStringLiteral("studzienki|elementy|specyfikacja")},
          {QStringLiteral("--optymalizowane"), {}},
          {QStringLiteral("--format"), QStringLiteral("xlsx|csv|xml")},
          {QStringLiteral("-o"), QStringLiteral("PLIK")}},
         QStringLiteral("Zestawienie projektu do pliku: xlsx (skoroszyt Excel z liczbami, formatami i sumami),\n"
                        "  csv (tekst rozdzielany tabulatorami) albo xml (arkusz SpreadsheetML, .xls);\n"
                        "  --optymalizowane: widok optymalizowany."),
         eksport},
        {{projekt, QStringLiteral("eksport-siec")},
         {kPlik},
         {{QStringLiteral("-o"), QStringLiteral("SIEC.xml")}},
         QStringLiteral("Studnie projektu zaimportowane z sieci jako sieć LandXML 1.2: nazwa, położenie, rzędne, średnica\n"
                        "  linii, wloty i wyloty, rury między nimi oraz typ, klasa, elementy i cena studni (Feature).\n"
                        "  Studnie spoza sieci są pomijane i wypisane z powodem."),
         eksportSieci},
        {{projekt, QStringLiteral("raport")},
         {kPlik},
         {{QStringLiteral("--raport"), QStringLiteral("studzienki|elementy|specyfikacja|rury|krocce|rozprezne")},
          {QStringLiteral("--optymalizowany"), {}},
          {QStringLiteral("-o"), QStringLiteral("PLIK.pdf")}},
         QStringLiteral("Raport projektu jako PDF (A4; specyfikacja poziomo), bez okna: zestawienie studzienek,\n"
                        "  zbiorcze zestawienie elementów, specyfikacja studzienek albo formularze zamówień kinet\n"
                        "  (z rurą trzonową, z dodatkowymi króćcami, rozprężnych); --optymalizowany: widok optymalizowany."),
         raport},
    };
}
