/*
 * Writes the project as a GeoPackage and returns the file's bytes. The SQLite file is made in a
 * temporary folder and holds a point layer of wells and, when the network joins two wells, a line
 * layer of pipes. TBaza owns the connection and turns every SQLite failure into EGpkg; TZapytanie
 * prepares one statement, binds values by position and runs once per row. Geometria builds the
 * geometry blobs, and TZakres gathers each layer's extent for gpkg_contents. Positions come from
 * PolozeniaStudni and pipes from RuryMiedzyStudniami, so wells and pipe ends share one plan.
 */
#include "Wymiana/TEksportGPKG.h"

#include "Encje/TElement.h"
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Encje/UkladWspolrzednych.h"
#include "Wymiana/PolozenieStudni.h"
#include "Wymiana/RurySieci.h"
#include "Wymiana/TRzutStudni.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

// Thrown for a failure of the database itself, carrying SQLite's message. Being an EInOutError, it
// is caught by handlers of that type.
class EGpkg : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// One connection for the file being made; closed on every way out.
class TBaza {
public:
    // A failed open throws at once; sqlite3_open_v2 still gives a handle whose message Blad
    // reports.
    explicit TBaza(const QString& ASciezka) {
        if (sqlite3_open_v2(ASciezka.toUtf8().constData(), &FDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) Blad();
    }
    ~TBaza() { sqlite3_close(FDb); }
    TBaza(const TBaza&) = delete;
    TBaza& operator=(const TBaza&) = delete;

    // Runs one or more statements separated by semicolons, as Schemat needs, and throws on any
    // error.
    void Wykonaj(const char* ASql) {
        if (sqlite3_exec(FDb, ASql, nullptr, nullptr, nullptr) != SQLITE_OK) Blad();
    }
    sqlite3* Db() const { return FDb; }
    // Reports the connection's latest error, so it belongs right after the call that failed.
    [[noreturn]] void Blad() const {
        throw EGpkg(QStringLiteral("Nie można utworzyć pliku GeoPackage: %1").arg(QString::fromUtf8(sqlite3_errmsg(FDb))));
    }

private:
    sqlite3* FDb = nullptr;
};

class TZapytanie {
public:
    // A statement that fails to prepare throws through the connection's Blad.
    TZapytanie(TBaza& ABaza, const char* ASql) : FBaza(ABaza) {
        if (sqlite3_prepare_v2(ABaza.Db(), ASql, -1, &FSt, nullptr) != SQLITE_OK) ABaza.Blad();
    }
    ~TZapytanie() { sqlite3_finalize(FSt); }
    TZapytanie(const TZapytanie&) = delete;
    TZapytanie& operator=(const TZapytanie&) = delete;

    // Parameters are numbered from 1. SQLITE_TRANSIENT makes SQLite copy the text, because the
    // UTF-8 buffer is freed on return.
    TZapytanie& Tekst(int i, const QString& AWartosc) {
        const QByteArray b = AWartosc.toUtf8();
        sqlite3_bind_text(FSt, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return *this;
    }
    TZapytanie& Liczba(int i, double AWartosc) {
        // NaN and infinities are stored as NULL, so a pipe of zero length gets no slope.
        if (std::isfinite(AWartosc)) sqlite3_bind_double(FSt, i, AWartosc);
        else sqlite3_bind_null(FSt, i);
        return *this;
    }
    TZapytanie& Calkowita(int i, qint64 AWartosc) {
        sqlite3_bind_int64(FSt, i, AWartosc);
        return *this;
    }
    TZapytanie& Blob(int i, const QByteArray& AWartosc) {
        sqlite3_bind_blob(FSt, i, AWartosc.constData(), static_cast<int>(AWartosc.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Each run must finish without returning rows. Resetting and clearing the bindings lets the
    // next row bind afresh, and any parameter left unbound is NULL.
    void Wykonaj() {
        if (sqlite3_step(FSt) != SQLITE_DONE) FBaza.Blad();
        sqlite3_reset(FSt);
        sqlite3_clear_bindings(FSt);
    }

private:
    TBaza& FBaza;
    sqlite3_stmt* FSt = nullptr;
};

// Appends x as eight little-endian bytes, matching the byte order the blob's flags declare.
void Double(QByteArray& W, double x) {
    char b[8];
    qToLittleEndian(x, b);
    W.append(b, 8);
}
void Uint32(QByteArray& W, quint32 x) {
    char b[4];
    qToLittleEndian(x, b);
    W.append(b, 4);
}

// GeoPackage binary: "GP", version 0, flags (little endian, an xy envelope for lines), the SRS
// id, then ISO WKB with Z.
QByteArray Geometria(int ASrs, const QVector<std::array<double, 3>>& APunkty) {
    // One point makes a point and two or more make a line. Only a line gets an envelope, written
    // as minX, maxX, minY, maxY.
    const bool linia = APunkty.size() > 1;
    QByteArray w("GP");
    w += char(0);
    w += char(linia ? 0x03 : 0x01);
    char b[4];
    // The SRS id is written as a signed value, so -1 for no coordinate system is kept.
    qToLittleEndian(static_cast<qint32>(ASrs), b);
    w.append(b, 4);
    if (linia) {
        double minX = std::numeric_limits<double>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
        for (const auto& p : APunkty) {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
        for (double x : {minX, maxX, minY, maxY}) Double(w, x);
    }
    // After the header comes the WKB: its byte-order byte, the type, the point count (for a line
    // only), and then x, y and z of each point.
    w += char(1);
    Uint32(w, linia ? 1002 : 1001);
    if (linia) Uint32(w, static_cast<quint32>(APunkty.size()));
    for (const auto& p : APunkty)
        for (double x : p) Double(w, x);
    return w;
}

// Creates the core GeoPackage tables with rows for the two undefined systems and WGS 84, then the
// two feature tables. Run once on an empty file, before any insert.
const char* Schemat =
    "PRAGMA application_id = 1196444487;"  // "GPKG"
    "PRAGMA user_version = 10200;"
    "CREATE TABLE gpkg_spatial_ref_sys (srs_name TEXT NOT NULL, srs_id INTEGER NOT NULL PRIMARY KEY, organization TEXT NOT NULL,"
    " organization_coordsys_id INTEGER NOT NULL, definition TEXT NOT NULL, description TEXT);"
    "CREATE TABLE gpkg_contents (table_name TEXT NOT NULL PRIMARY KEY, data_type TEXT NOT NULL, identifier TEXT UNIQUE,"
    " description TEXT DEFAULT '', last_change DATETIME NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ','now')), min_x DOUBLE,"
    " min_y DOUBLE, max_x DOUBLE, max_y DOUBLE, srs_id INTEGER,"
    " CONSTRAINT fk_gc_r_srs_id FOREIGN KEY (srs_id) REFERENCES gpkg_spatial_ref_sys(srs_id));"
    "CREATE TABLE gpkg_geometry_columns (table_name TEXT NOT NULL, column_name TEXT NOT NULL, geometry_type_name TEXT NOT NULL,"
    " srs_id INTEGER NOT NULL, z TINYINT NOT NULL, m TINYINT NOT NULL,"
    " CONSTRAINT pk_geom_cols PRIMARY KEY (table_name, column_name), CONSTRAINT uk_gc_table_name UNIQUE (table_name),"
    " CONSTRAINT fk_gc_tn FOREIGN KEY (table_name) REFERENCES gpkg_contents(table_name),"
    " CONSTRAINT fk_gc_srs FOREIGN KEY (srs_id) REFERENCES gpkg_spatial_ref_sys (srs_id));"
    "INSERT INTO gpkg_spatial_ref_sys VALUES ('Undefined cartesian SRS', -1, 'NONE', -1, 'undefined', 'undefined cartesian coordinate reference system');"
    "INSERT INTO gpkg_spatial_ref_sys VALUES ('Undefined geographic SRS', 0, 'NONE', 0, 'undefined', 'undefined geographic coordinate reference system');"
    "INSERT INTO gpkg_spatial_ref_sys VALUES ('WGS 84 geodetic', 4326, 'EPSG', 4326, 'GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,"
    "298.257223563,AUTHORITY[\"EPSG\",\"7030\"]],AUTHORITY[\"EPSG\",\"6326\"]],PRIMEM[\"Greenwich\",0,AUTHORITY[\"EPSG\",\"8901\"]],"
    "UNIT[\"degree\",0.0174532925199433,AUTHORITY[\"EPSG\",\"9122\"]],AXIS[\"Latitude\",NORTH],AXIS[\"Longitude\",EAST],"
    "AUTHORITY[\"EPSG\",\"4326\"]]', 'longitude/latitude coordinates in decimal degrees on the WGS 84 spheroid');"
    "CREATE TABLE studnie (fid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, geom POINT, nazwa TEXT NOT NULL, linia TEXT,"
    " srednica_mm INTEGER, material TEXT, rz_terenu REAL, rz_dna REAL, glebokosc REAL, klasa TEXT, drabinka BOOLEAN,"
    " liczba_sztuk INTEGER, cena REAL, status TEXT, siec TEXT, struktura TEXT);"
    "CREATE TABLE kanaly (fid INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, geom LINESTRING, nazwa TEXT NOT NULL, od TEXT, do TEXT,"
    " dn INTEGER, srednica_m REAL, material TEXT, rz_poczatku REAL, rz_konca REAL, dlugosc REAL, spadek_promile REAL, opis TEXT);";

// A layer's extent, which Dodaj widens to take each point. If no point is added it stays infinite,
// and Liczba would then write NULL.
struct TZakres {
    double MinX = std::numeric_limits<double>::infinity(), MinY = MinX, MaxX = -MinX, MaxY = -MinX;
    void Dodaj(double X, double Y) {
        MinX = std::min(MinX, X);
        MinY = std::min(MinY, Y);
        MaxX = std::max(MaxX, X);
        MaxY = std::max(MaxY, Y);
    }
};

}  // namespace

// Runs in order: schema, the project's coordinate system, wells, pipes, then the layer
// registrations, all in one transaction. The statements are declared after the connection, so they
// are finalized before it closes at the end of the block; only then is the file read.
TEksportGPKG TEksportGPKG::Daj(const TProjekt& AProjekt) {
    const TStudList& studnie = *AProjekt.StudList();
    // An empty project throws before any file is made.
    if (studnie.Count() == 0) throw Exception(QStringLiteral("Nie ma czego eksportować: projekt nie ma studni"));
    // The folder and the file in it are removed when folder leaves scope, which is after the bytes
    // are read.
    QTemporaryDir folder;
    if (!folder.isValid()) throw EInOutError(QStringLiteral("Nie można utworzyć folderu tymczasowego: %1").arg(folder.errorString()));
    const QString sciezka = folder.filePath(QStringLiteral("warstwy.gpkg"));
    TEksportGPKG w;
    {
        TBaza b(sciezka);
        b.Wykonaj("PRAGMA journal_mode = OFF;");
        b.Wykonaj(Schemat);
        b.Wykonaj("BEGIN;");
        const int epsg = AProjekt.UkladWspolrzednych();
        // -1 is Schemat's undefined cartesian row, used when the project has no coordinate system.
        // A known code gets its own row, named by Kod when it has no name.
        int srs = -1;
        if (epsg) {
            srs = epsg;
            const QString wkt = UkladWspolrzednych::Wkt(epsg);
            // A code not known here keeps its number; GIS programs know its definition by it.
            TZapytanie(b, "INSERT INTO gpkg_spatial_ref_sys VALUES (?, ?, 'EPSG', ?, ?, ?)")
                .Tekst(1, UkladWspolrzednych::Nazwa(epsg).isEmpty() ? UkladWspolrzednych::Kod(epsg) : UkladWspolrzednych::Nazwa(epsg))
                .Calkowita(2, epsg)
                .Calkowita(3, epsg)
                .Tekst(4, wkt.isEmpty() ? QStringLiteral("undefined") : wkt)
                .Tekst(5, UkladWspolrzednych::Opis(epsg))
                .Wykonaj();
        }

        // Indexed like the list, so pipe ends given as well indexes land on the same points as the
        // wells.
        const QVector<QPointF> polozenia = PolozeniaStudni(studnie);
        TZakres zs, zk;
        // Material and status are the same for every well and are written into the SQL.
        TZapytanie studnia(b, "INSERT INTO studnie (geom, nazwa, linia, srednica_mm, material, rz_terenu, rz_dna, glebokosc, klasa, drabinka,"
                              " liczba_sztuk, cena, status, siec, struktura) VALUES (?, ?, ?, ?, 'tworzywo sztuczne', ?, ?, ?, ?, ?, ?, ?,"
                              " 'projektowana', ?, ?)");
        for (int i = 0; i < studnie.Count(); ++i) {
            const TStudnia& s = *studnie.Items(i);
            const QPointF p = polozenia[i];
            zs.Dodaj(p.x(), p.y());
            bool drabinka = false;
            // The well counts as having a ladder if any element or addition is one.
            for (int e = 0; e < s.CountElementyIDodatki(); ++e) drabinka = drabinka || s.DajElementAlboDodatek(e)->RelTyp() == rtDrabinka;
            const auto& n = s.WezelSieci();
            // The point's z is the ground level; the depth is ground minus bottom, in metres.
            studnia.Blob(1, Geometria(srs, {{p.x(), p.y(), s.RzTerenuM()}}))
                .Tekst(2, s.Nazwa())
                .Tekst(3, TypyProste::Kod(s.TypStudni()))
                .Calkowita(4, std::lround(TRzutStudni::SrednicaTypu(s.TypStudni())))
                .Liczba(5, s.RzTerenuM())
                .Liczba(6, s.RzDnaM())
                .Liczba(7, s.RzTerenuM() - s.RzDnaM())
                .Tekst(8, TypyProste::Kod(s.KlasaZwienczenia()))
                .Calkowita(9, drabinka ? 1 : 0)
                .Calkowita(10, s.LiczbaSztuk())
                .Liczba(11, s.DajCene())
                .Tekst(12, n ? n->Siec : QString())
                .Tekst(13, n ? n->Struktura : QString());
            studnia.Wykonaj();
            ++w.LiczbaStudni;
        }

        TZapytanie kanal(b, "INSERT INTO kanaly (geom, nazwa, od, do, dn, srednica_m, material, rz_poczatku, rz_konca, dlugosc, spadek_promile, opis)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const TRuraMiedzyStudniami& m : RuryMiedzyStudniami(studnie)) {
            const TRuraSieci& r = m.Rura;
            const int od = m.Od, do_ = m.Do;
            const QPointF a = polozenia[od], c = polozenia[do_];
            const double za = m.RzOd, zc = m.RzDo;
            // Length is measured in plan only, between the two wells' positions. The slope in per
            // mille comes from the inverts: 100.50 and 100.30 over 40 m give 0.2 / 40 × 1000 = 5.
            // Two wells at one point give NaN, which is stored as NULL.
            const double dl = std::hypot(c.x() - a.x(), c.y() - a.y());
            zk.Dodaj(a.x(), a.y());
            zk.Dodaj(c.x(), c.y());
            kanal.Blob(1, Geometria(srs, {{a.x(), a.y(), za}, {c.x(), c.y(), zc}}))
                .Tekst(2, r.Nazwa)
                .Tekst(3, studnie.Items(od)->Nazwa())
                .Tekst(4, studnie.Items(do_)->Nazwa())
                .Calkowita(5, TPolaczeniaStudni::DN(r.SrednicaM))
                .Liczba(6, r.SrednicaM)
                .Tekst(7, r.Material)
                .Liczba(8, za)
                .Liczba(9, zc)
                .Liczba(10, dl)
                .Liczba(11, dl > 0 ? (za - zc) / dl * 1000 : std::numeric_limits<double>::quiet_NaN())
                .Tekst(12, r.Opis);
            kanal.Wykonaj();
            ++w.LiczbaKanalow;
        }

        // The gpkg_contents timestamp, in UTC with milliseconds.
        const QString teraz = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
        TZapytanie tresc(b, "INSERT INTO gpkg_contents VALUES (?, 'features', ?, ?, ?, ?, ?, ?, ?, ?)");
        TZapytanie kolumna(b, "INSERT INTO gpkg_geometry_columns VALUES (?, 'geom', ?, ?, 1, 0)");
        // Registers a layer: its contents row with extent, description and SRS, and its geometry
        // column with z on and m off.
        const auto warstwa = [&](const char* ATabela, const QString& AOpis, const TZakres& Z, const char* ATyp) {
            tresc.Tekst(1, QString::fromLatin1(ATabela)).Tekst(2, QString::fromLatin1(ATabela)).Tekst(3, AOpis).Tekst(4, teraz);
            tresc.Liczba(5, Z.MinX).Liczba(6, Z.MinY).Liczba(7, Z.MaxX).Liczba(8, Z.MaxY).Calkowita(9, srs);
            tresc.Wykonaj();
            kolumna.Tekst(1, QString::fromLatin1(ATabela)).Tekst(2, QString::fromLatin1(ATyp)).Calkowita(3, srs);
            kolumna.Wykonaj();
        };
        // The well layer always has points, since an empty project has already thrown.
        warstwa("studnie", QStringLiteral("Studzienki projektu %1").arg(AProjekt.Nazwa()), zs, "POINT");
        // Without pipes the empty table is dropped rather than registered, leaving only the well
        // layer in the file.
        if (w.LiczbaKanalow > 0) warstwa("kanaly", QStringLiteral("Kanały sieci projektu %1").arg(AProjekt.Nazwa()), zk, "LINESTRING");
        else b.Wykonaj("DROP TABLE kanaly;");
        b.Wykonaj("COMMIT;");
    }
    // Read after the block, once the connection is closed and the file is complete.
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) throw EInOutError(QStringLiteral("Nie można odczytać pliku tymczasowego: ") + sciezka);
    w.Dane = f.readAll();
    return w;
}
