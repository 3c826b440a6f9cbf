// Draws every picture of the installation into the pictures folder.
//
//   kamzar_obrazki <catalogue.db> <pictures folder>
//
// The catalogue names the element pictures, the custom-order schematics and the drawings of
// wells; the order forms and the program's windows use pictures of fixed names. Every picture
// is drawn from what the catalogue says about the elements that name it, so a grown catalogue
// needs no change here.
#include "Rysunki.h"

#include "Helpers/NumeryIkon.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include <atomic>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace Obrazki;

// One picture to write: its name relative to the pictures folder and a deferred drawing that Rysuj
// may run on another thread, so the callable must hold its inputs by value rather than refer to
// the catalogue reader's locals.
struct Zadanie {
    QString plik;
    std::function<QImage()> rysuj;
};

// A NULL column gives a null QString, which callers treat as empty; an element with no picture
// name is therefore skipped and not treated as an error.
QString Tekst(sqlite3_stmt* st, int kol) {
    const auto* t = sqlite3_column_text(st, kol);
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}

// Calls wiersz once per result row; returns false if preparing fails or stepping stops on anything
// other than SQLITE_DONE, and rows already handed over stay processed.
bool Zapytanie(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& wiersz) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::cerr << "kamzar_obrazki: " << sqlite3_errmsg(db) << '\n';
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) wiersz(st);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        std::cerr << "kamzar_obrazki: " << sqlite3_errmsg(db) << '\n';
        return false;
    }
    return true;
}

// A name from the catalogue must stay inside the pictures folder.
bool NazwaBezpieczna(const QString& nazwa) {
    // Absolute paths and embedded NULs are refused before cleaning; cleanPath then collapses
    // parent steps, so "x/../../y" becomes "../y" and is refused, while "x/../y" becomes "y" and
    // passes.
    if (QDir::isAbsolutePath(nazwa) || nazwa.contains(QChar(u'\0'))) return false;
    const QString czysta = QDir::cleanPath(nazwa);
    return czysta != QLatin1String(".") && czysta != QLatin1String("..") &&
           !czysta.startsWith(QLatin1String("../"));
}

// Collects drawing tasks under unique file names; the first registration of a name wins, so the
// order of the Dodaj calls decides which drawing a shared name gets.
class Lista {
public:
    bool Dodaj(const QString& plik, std::function<QImage()> rysuj, const QString& skad) {
        // An empty name counts as success, so elements without a schematic pass through; a
        // repeated name is dropped quietly, keeping the earlier drawing.
        if (plik.isEmpty() || FZnane.contains(plik)) return true;
        if (!NazwaBezpieczna(plik)) {
            std::cerr << "kamzar_obrazki: picture name outside the pictures folder: \""
                      << plik.toStdString() << "\" (" << skad.toStdString() << ")\n";
            // The flag stays set while later names are still accepted, so one run reports every
            // bad name before main gives up.
            FBledy = true;
            return false;
        }
        FZnane.insert(plik);
        FZadania.push_back({plik, std::move(rysuj)});
        return true;
    }
    bool Bledy() const { return FBledy; }
    std::vector<Zadanie>& Zadania() { return FZadania; }

private:
    QSet<QString> FZnane;
    std::vector<Zadanie> FZadania;
    bool FBledy = false;
};

bool CzytajKatalog(const QString& sciezka, Lista& lista) {
    sqlite3* db = nullptr;
    // SQLite may hand back a handle even when opening fails, hence the close on this path too.
    if (sqlite3_open_v2(sciezka.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::cerr << "kamzar_obrazki: " << sciezka.toStdString() << ": " << sqlite3_errmsg(db) << '\n';
        sqlite3_close(db);
        return false;
    }
    // Element pictures are drawn from every element that names them (a family often shares one);
    // a custom-order schematic from the first element in index order.
    std::vector<std::pair<QString, std::vector<OpisElementu>>> obrazki;
    // Maps a picture name to its group in obrazki, so groups keep the index order of their first
    // element while later elements join the existing group.
    QHash<QString, size_t> pozycje;
    std::vector<std::pair<OpisElementu, QString>> schematy;
    bool ok = Zapytanie(db,
        "SELECT e.Indeks, e.Nazwa, e.IdTypElementu, e.IdRelTyp, e.IdTypFormularza, "
        "       e.NaglowekKolumny, e.NaglowekWiersza, e.HMax, e.Rysunek, e.RysunekFormularza, "
        "       (SELECT ets.IdTypStudni FROM Elementy_TypyStudni ets "
        "          JOIN Slown_TypyStudni ts ON ts.Id = ets.IdTypStudni "
        "         WHERE ets.IdIndeks = e.Indeks ORDER BY ts.Lp LIMIT 1) "
        "FROM Elementy e ORDER BY e.Indeks",
        [&](sqlite3_stmt* st) {
            OpisElementu e;
            e.indeks = Tekst(st, 0);
            e.nazwa = Tekst(st, 1);
            e.typElementu = Tekst(st, 2);
            e.relTyp = Tekst(st, 3);
            e.typFormularza = Tekst(st, 4);
            e.naglowekKolumny = Tekst(st, 5);
            e.naglowekWiersza = Tekst(st, 6);
            // A NULL height reads as 0.
            e.hMax = sqlite3_column_int(st, 7);
            // Column 10 is the subquery: the well type with the lowest Lp, or NULL when the
            // element belongs to none, which leaves typStudni empty and makes SrednicaStudni
            // return 1000.
            e.typStudni = Tekst(st, 10);
            const QString plik = Tekst(st, 8);
            if (!plik.isEmpty()) {
                const auto it = pozycje.constFind(plik);
                if (it == pozycje.cend()) {
                    pozycje.insert(plik, obrazki.size());
                    obrazki.push_back({plik, {e}});
                } else {
                    obrazki[*it].second.push_back(e);
                }
            }
            // Every element is queued as a possible schematic, even with an empty
            // RysunekFormularza, because Dodaj drops empty names later.
            schematy.emplace_back(e, Tekst(st, 9));
        });
    for (auto& [plik, elementy] : obrazki) {
        // The index for messages is taken before the vector is moved into the lambda, after which
        // front() would no longer be usable.
        const QString skad = elementy.front().indeks;
        lista.Dodaj(plik, [elementy = std::move(elementy)] { return RysujElement(elementy); }, skad);
    }
    // A name that is both an element picture and a schematic stays an element picture.
    for (const auto& [e, plik] : schematy) {
        // Only the form kind and diameter are captured; when several elements name the same
        // schematic, the first in index order is drawn and Dodaj drops the rest.
        const QString rodzaj = e.typFormularza;
        const int dn = SrednicaStudni(e.typStudni);
        lista.Dodaj(plik, [rodzaj, dn] { return RysujSchematZamowienia(rodzaj, dn); }, e.indeks);
    }
    // The short circuit skips the well query after a failed element query; the tasks already
    // listed don't matter because main exits on false.
    ok = ok && Zapytanie(db,
        "SELECT r.IdObrazek, r.IdTypStudni, coalesce(ts.Nazwa, ''), r.IdKlasaZwienczenia, r.Nazwa "
        "FROM Int_RysunkiStudniKlasyZwienczen r "
        "LEFT JOIN Slown_TypyStudni ts ON ts.Id = r.IdTypStudni "
        "ORDER BY coalesce(ts.Lp, 0), r.IdTypStudni, r.IdKlasaZwienczenia, r.Lp",
        [&](sqlite3_stmt* st) {
            // Columns are read in the struct's field order; a well type absent from the dictionary
            // gets an empty nazwaTypu and sorts first through coalesce(ts.Lp, 0).
            const OpisStudni s{Tekst(st, 1), Tekst(st, 2), Tekst(st, 3), Tekst(st, 4)};
            // The source shown in messages is type and class, e.g. "R1000 D400".
            lista.Dodaj(Tekst(st, 0), [s] { return RysujStudnie(s); }, s.typStudni + ' ' + s.klasa);
        });
    sqlite3_close(db);
    return ok;
}

// Pictures of fixed names: the order forms and the program's windows.
void DodajStale(Lista& lista) {
    // These forms are drawn at 600 pixels instead of the default 400; being added after the
    // catalogue, any of these names already used there keeps the catalogue's drawing.
    const struct { const char* plik; const char* rodzaj; int dn; } formularze[] = {
        {"ZAMB_KR600-RK.wmf", "Rury", 600},
        {"ZAMB_KR425-RK.wmf", "Rury", 425},
        {"ZAMB_R425-SW_QT-KR.wmf", "Krocce", 425},
        {"ZAMB_R400-SW_QT-KR.wmf", "Krocce", 400},
        {"ZAMB_R600-SW_QT-KR.wmf", "Krocce", 600},
        {"ZAMB_StudniaRivol600rozpr.wmf", "Rozpr", 600},
        {"ZAMB_RIVOL1000-ROZPR-01.wmf", "Rozpr", 1000},
    };
    for (const auto& f : formularze) {
        const QString rodzaj = QString::fromLatin1(f.rodzaj);
        const int dn = f.dn;
        lista.Dodaj(QString::fromLatin1(f.plik), [rodzaj, dn] { return RysujSchematZamowienia(rodzaj, dn, 600); },
                    QStringLiteral("order form"));
    }
    lista.Dodaj("ekran_powitalny.png", [] { return RysujEkranPowitalny(); }, "program");
    lista.Dodaj("tlo_okna_glownego.jpg", [] { return RysujTloOkna(1600, 1000, true); }, "program");
    lista.Dodaj("tlo_aktualizacja.jpg", [] { return RysujTloOkna(400, 300, false); }, "program");
    lista.Dodaj("pic_sw_zielone.png", [] { return RysujSygnal(Swiatlo::Zielone); }, "program");
    lista.Dodaj("pic_sw_zolte.png", [] { return RysujSygnal(Swiatlo::Zolte); }, "program");
    lista.Dodaj("pic_sw_czerwone.png", [] { return RysujSygnal(Swiatlo::Czerwone); }, "program");
    lista.Dodaj("okno_koncowe.png", [] { return RysujOknoKoncowe(); }, "program");
    lista.Dodaj("o_programie.png", [] { return RysujOProgramie(); }, "program");
    // One file per icon number, size and grey flag; the grey task draws the icon itself and greys
    // it, so it never waits on the coloured task.
    for (const int numer : NumeryIkon::Wszystkie)
        for (const int rozmiar : NumeryIkon::Rozmiary)
            for (const bool szara : {false, true})
                lista.Dodaj(NumeryIkon::PlikIkony(rozmiar, numer, szara), [numer, rozmiar, szara] {
                    const QImage ikona = RysujIkone(numer, rozmiar);
                    return szara ? Wyszarz(ikona) : ikona;
                }, "program");
    for (const int rozmiar : NumeryIkon::RozmiaryIkonyProgramu)
        lista.Dodaj(NumeryIkon::PlikIkonyProgramu(rozmiar), [rozmiar] { return RysujIkoneProgramu(rozmiar); },
                    "program");
}

// The format follows the name; names Qt cannot write (".wmf" of the order forms) get PNG
// content, which the image loader recognises by its signature.
bool Zapisz(const QImage& obraz, const QString& sciezka) {
    // E.g. "tlo_okna_glownego.jpg" gives JPEG, "ekran_powitalny.png" gives "png", and a name
    // without a suffix keeps PNG.
    const QByteArray rozsz = QFileInfo(sciezka).suffix().toLower().toLatin1();
    QByteArray format = "PNG";
    if (rozsz == "jpg" || rozsz == "jpeg") format = "JPEG";
    else if (!rozsz.isEmpty() && QImageWriter::supportedImageFormats().contains(rozsz)) format = rozsz;
    // A catalogue name may contain subfolders, so each file's own folder is created.
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QImageWriter w(sciezka, format);
    if (format == "JPEG") w.setQuality(90);
    // JPEG stores no alpha channel, so the image is flattened to RGB32 first; other formats get
    // the image as drawn.
    if (w.write(format == "JPEG" ? obraz.convertToFormat(QImage::Format_RGB32) : obraz)) return true;
    std::cerr << "kamzar_obrazki: " << sciezka.toStdString() << ": " << w.errorString().toStdString() << '\n';
    return false;
}

// A shared work queue: each thread takes the next index from the atomic counter, so every task
// runs exactly once in no fixed order, and a failed save only clears ok without stopping the
// others.
bool Rysuj(std::vector<Zadanie>& zadania, const QDir& folder) {
    std::atomic<size_t> nastepne{0};
    std::atomic<bool> ok{true};
    const auto praca = [&] {
        for (size_t i; (i = nastepne++) < zadania.size();) {
            if (!Zapisz(zadania[i].rysuj(), folder.filePath(zadania[i].plik))) ok = false;
        }
    };
    // hardware_concurrency may report 0; the clamp makes that 1, leaving only the calling thread,
    // and never uses more than one helper.
    const unsigned watki = std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
    std::vector<std::thread> pula;
    for (unsigned i = 1; i < watki; ++i) pula.emplace_back(praca);
    // The calling thread works too, and the joins keep zadania, folder and ok alive until every
    // helper has finished.
    praca();
    for (auto& t : pula) t.join();
    return ok;
}

}  // namespace

// Returns 2 for wrong usage, 1 for any failure and 0 when every picture was written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kamzar_obrazki <catalogue.db> <pictures folder>\n";
        return 2;
    }
    // Drawn on the build machine, which may have no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this object exists, and the drawing functions need
    // it alive for fonts and painting on QImage.
    QGuiApplication app(argc, argv);

    const QString baza = QString::fromLocal8Bit(argv[1]);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!QFileInfo::exists(baza)) {
        std::cerr << "kamzar_obrazki: " << argv[1] << ": no such file\n";
        return 1;
    }
    Lista lista;
    // Any bad catalogue name stops the run before a single file is written; fixed pictures come
    // second, so they lose any name clash with the catalogue.
    if (!CzytajKatalog(baza, lista) || lista.Bledy()) return 1;
    DodajStale(lista);
    if (!QDir().mkpath(folder.absolutePath())) {
        std::cerr << "kamzar_obrazki: cannot create " << argv[2] << '\n';
        return 1;
    }
    return Rysuj(lista.Zadania(), folder) ? 0 : 1;
}
