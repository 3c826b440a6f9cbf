/*
 * Wraps libzip to build and read project archives entirely in memory, and to read and write
 * project files on disk. Spakuj packs one deflated entry into a growable buffer source and copies
 * the finished archive out. CzytajWpis opens the caller's bytes read-only and inflates one named
 * entry in chunks, capped at a size limit. Handles are owned by unique_ptrs with libzip release
 * functions as deleters and are released by hand once ownership passes to the library. Every
 * failure becomes an EPlikProjektu with a Polish message.
 */
#include "WeWy/TArchiwumZip.h"

#include "Platforma/ZapisBezpieczny.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {

struct ZamknijArchiwum {
    // An archive that was not closed successfully is dropped without writing anything.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZwolnijZrodlo {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
// Closes an entry opened for reading; the archive itself stays open.
struct ZamknijWpis {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using TArchiwum = std::unique_ptr<zip_t, ZamknijArchiwum>;
using TZrodlo = std::unique_ptr<zip_source_t, ZwolnijZrodlo>;
using TWpis = std::unique_ptr<zip_file_t, ZamknijWpis>;

// Owns a zip_error_t for the length of one call.
class TBladZip {
public:
    // Paired init and fini; copying is deleted so fini runs exactly once.
    TBladZip() { zip_error_init(&FBlad); }
    ~TBladZip() { zip_error_fini(&FBlad); }
    TBladZip(const TBladZip&) = delete;
    TBladZip& operator=(const TBladZip&) = delete;
    // Overloaded so that "&blad" passes the inner zip_error_t straight to libzip calls.
    zip_error_t* operator&() { return &FBlad; }
    int Kod() const { return FBlad.zip_err; }
    QString Opis();

private:
    zip_error_t FBlad;
};

// What went wrong, in Polish: the library's own texts are English.
QString OpisBledu(zip_error_t* ABlad) {
    QString polski;
    // The three password and encryption codes share one text; any other code is reported with its
    // number.
    switch (zip_error_code_zip(ABlad)) {
    case ZIP_ER_NOZIP: polski = QStringLiteral("to nie jest archiwum zip"); break;
    case ZIP_ER_INCONS: polski = QStringLiteral("archiwum jest niespójne"); break;
    case ZIP_ER_COMPNOTSUPP: polski = QStringLiteral("nieobsługiwana metoda kompresji"); break;
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: polski = QStringLiteral("archiwum jest zaszyfrowane"); break;
    case ZIP_ER_CRC: polski = QStringLiteral("błędna suma kontrolna danych"); break;
    case ZIP_ER_ZLIB: polski = QStringLiteral("dane skompresowane są uszkodzone"); break;
    case ZIP_ER_MEMORY: polski = QStringLiteral("za mało pamięci"); break;
    case ZIP_ER_READ: polski = QStringLiteral("błąd odczytu"); break;
    case ZIP_ER_WRITE: polski = QStringLiteral("błąd zapisu"); break;
    default: polski = QStringLiteral("błąd archiwum zip (kod %1)").arg(zip_error_code_zip(ABlad)); break;
    }
    return polski;
}

QString TBladZip::Opis() { return OpisBledu(&FBlad); }

// Every packing failure ends here, with the cause appended to a fixed prefix.
[[noreturn]] void BladZapisu(const QString& AOpis) {
    throw EPlikProjektu(QStringLiteral("Nie udało się utworzyć archiwum projektu: ") + AOpis);
}

}  // namespace

QByteArray ArchiwumZip::Spakuj(const QString& ANazwa, const QByteArray& ATresc) {
    TBladZip blad;
    // An empty, growable memory source that the closing archive writes into.
    TZrodlo bufor(zip_source_buffer_create(nullptr, 0, 0, &blad));
    if (!bufor) BladZapisu(blad.Opis());
    // The archive releases its source when it closes; the buffer must outlive it to be read.
    zip_source_keep(bufor.get());
    TArchiwum z(zip_open_from_source(bufor.get(), ZIP_TRUNCATE, &blad));
    if (!z) {
        // Drops the reference taken by zip_source_keep; the unique_ptr drops the other one on the
        // throw.
        zip_source_free(bufor.get());
        BladZapisu(blad.Opis());
    }
    // The entry reads ATresc's bytes in place without copying, which holds because ATresc outlives
    // zip_close below.
    TZrodlo tresc(zip_source_buffer(z.get(), ATresc.constData(), static_cast<zip_uint64_t>(ATresc.size()), 0));
    if (!tresc) BladZapisu(OpisBledu(zip_get_error(z.get())));
    // On failure the content source is still owned by tresc and is freed with it.
    const zip_int64_t i = zip_file_add(z.get(), ANazwa.toUtf8().constData(), tresc.get(), ZIP_FL_ENC_UTF_8);
    if (i < 0) BladZapisu(OpisBledu(zip_get_error(z.get())));
    tresc.release();  // now the archive's
    // Level 0 selects the library's default deflate level.
    if (zip_set_file_compression(z.get(), static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0) != 0)
        BladZapisu(OpisBledu(zip_get_error(z.get())));
    // Closing writes the archive into bufor. On failure, z discards the archive and nothing is
    // returned.
    if (zip_close(z.get()) != 0) BladZapisu(OpisBledu(zip_get_error(z.get())));
    // A successfully closed archive has already been freed by zip_close, so the deleter must not
    // run.
    z.release();

    zip_stat_t st;
    zip_stat_init(&st);
    // The stat gives the written size, and opening reads the buffer from its start.
    if (zip_source_stat(bufor.get(), &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(bufor.get()) != 0)
        BladZapisu(OpisBledu(zip_source_error(bufor.get())));
    QByteArray wynik(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_source_read(bufor.get(), wynik.data(), st.size);
    zip_source_close(bufor.get());
    // A short read is treated as a failure rather than returning a truncated archive.
    if (n != static_cast<zip_int64_t>(st.size)) BladZapisu(OpisBledu(zip_source_error(bufor.get())));
    return wynik;
}

QByteArray ArchiwumZip::CzytajWpis(const QByteArray& AArchiwum, const QString& ANazwa, qint64 AMaksRozmiar) {
    // libzip takes no bytes at all for an empty archive; no project file is empty.
    if (AArchiwum.isEmpty()) throw EPlikProjektu(QStringLiteral("Plik nie jest archiwum projektu albo jest uszkodzony (plik jest pusty)."));
    TBladZip blad;
    // Reads the caller's bytes in place; AArchiwum outlives the archive opened here.
    TZrodlo zrodlo(zip_source_buffer_create(AArchiwum.constData(), static_cast<zip_uint64_t>(AArchiwum.size()), 0, &blad));
    if (!zrodlo) throw EPlikProjektu(QStringLiteral("Nie udało się odczytać archiwum projektu: ") + blad.Opis());
    TArchiwum z(zip_open_from_source(zrodlo.get(), ZIP_RDONLY, &blad));
    if (!z) {
        // These two codes mean the bytes are not a usable zip, so the user is told the file is not
        // a project archive.
        if (blad.Kod() == ZIP_ER_NOZIP || blad.Kod() == ZIP_ER_INCONS)
            throw EPlikProjektu(QStringLiteral("Plik nie jest archiwum projektu albo jest uszkodzony (%1).").arg(blad.Opis()));
        throw EPlikProjektu(QStringLiteral("Nie udało się odczytać archiwum projektu: ") + blad.Opis());
    }
    zrodlo.release();  // the open archive frees it

    // Looked up by its fixed name only: nothing in the archive ever becomes a path.
    const QByteArray nazwa = ANazwa.toUtf8();
    // Only an entry with exactly this name is accepted; a missing one gives a clear error.
    const zip_int64_t i = zip_name_locate(z.get(), nazwa.constData(), ZIP_FL_ENC_GUESS);
    if (i < 0) throw EPlikProjektu(QStringLiteral("W archiwum projektu brak pliku %1.").arg(ANazwa));
    const auto indeks = static_cast<zip_uint64_t>(i);

    const QString zaDuzy =
        QStringLiteral("Plik %1 w archiwum projektu jest większy niż %2 MB: plik jest uszkodzony.").arg(ANazwa).arg(AMaksRozmiar / (1024 * 1024));
    zip_stat_t st;
    zip_stat_init(&st);
    // The declared size rejects an oversized entry before any inflating. A failed stat does not
    // throw, because the chunked count below still applies.
    if (zip_stat_index(z.get(), indeks, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        st.size > static_cast<zip_uint64_t>(AMaksRozmiar))
        throw EPlikProjektu(zaDuzy);

    TWpis f(zip_fopen_index(z.get(), indeks, 0));
    if (!f) throw EPlikProjektu(QStringLiteral("Nie udało się otworzyć pliku %1 w archiwum projektu: %2").arg(ANazwa, OpisBledu(zip_get_error(z.get()))));
    // The stated size may lie: the inflated stream itself is counted against the limit.
    QByteArray wynik;
    // A 64 KiB buffer on the stack, reused for every chunk.
    char porcja[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), porcja, sizeof porcja);
        if (n < 0)
            throw EPlikProjektu(QStringLiteral("Plik %1 w archiwum projektu jest uszkodzony: %2").arg(ANazwa, OpisBledu(zip_file_get_error(f.get()))));
        if (n == 0) break;
        // Checked before appending, so the result never exceeds the limit. With a 100 KiB limit, a
        // second 64 KiB chunk makes 128 KiB and throws.
        if (wynik.size() + n > AMaksRozmiar) throw EPlikProjektu(zaDuzy);
        wynik.append(porcja, static_cast<qsizetype>(n));
    }
    return wynik;
}

QByteArray ArchiwumZip::CzytajPlik(const QString& ASciezka) {
    QFile f(ASciezka);
    if (!f.open(QIODevice::ReadOnly))
        throw EPlikProjektu(QStringLiteral("Nie można otworzyć pliku projektu %1: %2").arg(QDir::toNativeSeparators(ASciezka), f.errorString()));
    // The size is checked first to refuse a large file before reading it.
    if (f.size() > MaksRozmiarArchiwum)
        throw EPlikProjektu(QStringLiteral("Plik projektu %1 jest za duży.").arg(QDir::toNativeSeparators(ASciezka)));
    // One byte past the limit is requested, so a file that grew after the size check is caught
    // below.
    QByteArray dane = f.read(MaksRozmiarArchiwum + 1);
    if (f.error() != QFileDevice::NoError)
        throw EPlikProjektu(QStringLiteral("Nie można odczytać pliku projektu %1: %2").arg(QDir::toNativeSeparators(ASciezka), f.errorString()));
    if (dane.size() > MaksRozmiarArchiwum)
        throw EPlikProjektu(QStringLiteral("Plik projektu %1 jest za duży.").arg(QDir::toNativeSeparators(ASciezka)));
    return dane;
}

void ArchiwumZip::ZapiszPlikBezpiecznie(const QString& ASciezka, const QByteArray& ADane) {
    const auto blad = [&](const QString& AOpis) {
        return EPlikProjektu(QStringLiteral("Nie można zapisać pliku projektu %1: %2").arg(QDir::toNativeSeparators(ASciezka), AOpis));
    };
    // A directory at the path is refused before anything is written.
    if (QFileInfo(ASciezka).isDir()) throw blad(QStringLiteral("to jest folder"));
    // The old project survives a full disk: QSaveFile reported success when its buffered write failed.
    const QString opis = ZapisBezpieczny::Zapisz(ASciezka, ADane);
    // An empty description means the write succeeded.
    if (!opis.isEmpty()) throw blad(opis);
}
