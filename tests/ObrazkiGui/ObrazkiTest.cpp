// The installation's pictures: everything the catalogue names is drawn and loads, the program's
// own pictures are there, and the drawing tool copes with what a catalogue may hold.
#include "Helpers/NumeryIkon.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

// CTest's environment does not always reach the suite (only the first of the variables it lists
// survives test discovery), so the folders also follow from where the suite is built.
QString FolderBudowy() {
    // KAMZAR_BUILD_DIR wins; otherwise the parent of the folder holding the test executable is
    // taken as the build folder.
    const QString env = qEnvironmentVariable("KAMZAR_BUILD_DIR");
    return !env.isEmpty() ? env : QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath();
}

// Falls back to the CMAKE_HOME_DIRECTORY entry in the build folder's CMakeCache.txt. When neither
// source gives a folder it returns an empty string, and the fixture's schema path then cannot
// open.
QString FolderZrodel() {
    const QString env = qEnvironmentVariable("KAMZAR_SOURCE_DIR");
    if (!env.isEmpty()) return env;
    QFile cache(FolderBudowy() + "/CMakeCache.txt");
    if (!cache.open(QIODevice::ReadOnly)) return QString();
    static const QByteArray klucz = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    while (!cache.atEnd()) {
        const QByteArray linia = cache.readLine().trimmed();
        // The value runs from the end of the key to the end of the trimmed line.
        if (linia.startsWith(klucz)) return QString::fromUtf8(linia.mid(klucz.size()));
    }
    return QString();
}

using Baza = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// The handle is wrapped before rc is checked because sqlite3_open_v2 can hand back a handle even
// on failure, which must still be closed. The error message is read from that same handle.
Baza Otworz(const QString& sciezka, int flagi) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(sciezka.toUtf8().constData(), &db, flagi, nullptr);
    Baza b(db, &sqlite3_close);
    EXPECT_EQ(rc, SQLITE_OK) << sciezka.toStdString() << ": " << sqlite3_errmsg(db);
    return b;
}

// Non-empty values of the first column, as the start-up picture check reads them.
QStringList Nazwy(sqlite3* db, const char* sql) {
    QStringList wynik;
    sqlite3_stmt* st = nullptr;
    // A failed prepare is recorded as a test failure but gives an empty list, so the caller goes
    // on.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return wynik;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = sqlite3_column_text(st, 0);
        // NULL cells become an empty string and, like empty names, are left out.
        const QString nazwa = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        if (!nazwa.isEmpty()) wynik << nazwa;
    }
    sqlite3_finalize(st);
    return wynik;
}

// The three columns that name picture files, each read for its distinct values.
const char* const kZapytaniaObrazkow[] = {
    "SELECT DISTINCT Rysunek FROM V_Elementy",
    "SELECT DISTINCT IdObrazek FROM Int_RysunkiStudniKlasyZwienczen",
    "SELECT DISTINCT RysunekFormularza FROM Elementy",
};

QStringList WszystkieNazwy(sqlite3* db) {
    QStringList wynik;
    for (const char* sql : kZapytaniaObrazkow) wynik << Nazwy(db, sql);
    return wynik;
}

// Share of pixels that differ clearly from the corner: a blank picture has next to none.
double Rysunek(const QImage& obraz) {
    // Converting to RGB32 lets pixel() yield comparable colours whatever the file format. The
    // top-left pixel is taken as the background.
    const QImage img = obraz.convertToFormat(QImage::Format_RGB32);
    const QRgb tlo = img.pixel(0, 0);
    qint64 inne = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // A pixel counts when its summed channel distance from the corner is over 60. Against
            // white, (220,220,220) gives 105 and counts, while (240,240,240) gives 45 and does
            // not.
            if (qAbs(qRed(c) - qRed(tlo)) + qAbs(qGreen(c) - qGreen(tlo)) + qAbs(qBlue(c) - qBlue(tlo)) > 60)
                ++inne;
        }
    return double(inne) / (img.width() * img.height());
}

void SprawdzObrazki(const QDir& folder, const QStringList& nazwy) {
    // A missing or unreadable file ends the helper at that name. SCOPED_TRACE labels every failure
    // with the name it concerns.
    for (const QString& nazwa : nazwy) {
        SCOPED_TRACE(nazwa.toStdString());
        const QString plik = folder.filePath(nazwa);
        ASSERT_TRUE(QFileInfo::exists(plik));
        const QImage obraz(plik);
        ASSERT_FALSE(obraz.isNull());
        // More than 5% of pixels must differ from the background.
        EXPECT_GT(Rysunek(obraz), 0.05);
    }
}

TEST(ObrazkiInstalacji, KazdyObrazekNazwanyWBazieJestNarysowany) {
    const QString baza = FolderBudowy() + "/Start/ZAMB_Sarvo.db";
    ASSERT_TRUE(QFileInfo::exists(baza)) << baza.toStdString();
    const Baza db = Otworz(baza, SQLITE_OPEN_READONLY);
    ASSERT_TRUE(db);
    // Each query must give at least one name, so an empty column cannot let the picture check pass
    // with nothing to check.
    for (const char* sql : kZapytaniaObrazkow) EXPECT_FALSE(Nazwy(db.get(), sql).isEmpty()) << sql;
    SprawdzObrazki(QDir(FolderBudowy() + "/Obrazki"), WszystkieNazwy(db.get()));
}

// The editor's channel table and mosaics tell the elements apart by their pictures: no two channel
// bases, shaft rings or closure parts of the shipped catalogue share one.
TEST(ObrazkiInstalacji, BasesRingsAndClosurePartsEachHaveTheirOwnPicture) {
    const Baza db = Otworz(FolderBudowy() + "/Start/ZAMB_Sarvo.db", SQLITE_OPEN_READONLY);
    ASSERT_TRUE(db);
    // Lists each picture name used by more than one non-form element of the given types or by a
    // ring; coalesce counts a NULL Formularz as 0. The expected empty list means no name is
    // shared.
    EXPECT_EQ(Nazwy(db.get(), "SELECT Rysunek FROM Elementy WHERE coalesce(Formularz, 0) = 0 "
                              "  AND (IdTypElementu IN ('K', 'KSW', 'KQT', 'Z') OR IdRelTyp = 'Pierscien') "
                              "GROUP BY Rysunek HAVING count(*) > 1"),
              QStringList());
}

TEST(ObrazkiInstalacji, ObrazkiProgramuIFormularzy) {
    const QDir folder(FolderBudowy() + "/Obrazki");
    // Fixed pictures with their exact pixel sizes. The .wmf files must also load as images, at
    // 600×600.
    const struct { const char* nazwa; QSize rozmiar; } stale[] = {
        {"ekran_powitalny.png", {350, 350}},
        {"tlo_okna_glownego.jpg", {1600, 1000}},
        {"tlo_aktualizacja.jpg", {400, 300}},
        {"okno_koncowe.png", {306, 335}},
        {"o_programie.png", {300, 450}},
        {"pic_sw_zielone.png", {36, 90}},
        {"pic_sw_zolte.png", {36, 90}},
        {"pic_sw_czerwone.png", {36, 90}},
        {"ZAMB_KR600-RK.wmf", {600, 600}},
        {"ZAMB_KR425-RK.wmf", {600, 600}},
        {"ZAMB_R425-SW_QT-KR.wmf", {600, 600}},
        {"ZAMB_R400-SW_QT-KR.wmf", {600, 600}},
        {"ZAMB_R600-SW_QT-KR.wmf", {600, 600}},
        {"ZAMB_StudniaRivol600rozpr.wmf", {600, 600}},
        {"ZAMB_RIVOL1000-ROZPR-01.wmf", {600, 600}},
    };
    for (const auto& s : stale) {
        SCOPED_TRACE(s.nazwa);
        const QImage obraz(folder.filePath(s.nazwa));
        ASSERT_FALSE(obraz.isNull());
        EXPECT_EQ(obraz.size(), s.rozmiar);
    }
    // Every icon number in every size has a normal and a grey file, both square at that size; the
    // normal one must carry an alpha channel.
    for (const int numer : NumeryIkon::Wszystkie)
        for (const int rozmiar : NumeryIkon::Rozmiary) {
            const QString nazwa = NumeryIkon::PlikIkony(rozmiar, numer, false);
            SCOPED_TRACE(nazwa.toStdString());
            const QImage obraz(folder.filePath(nazwa));
            const QImage szara(folder.filePath(NumeryIkon::PlikIkony(rozmiar, numer, true)));
            ASSERT_FALSE(obraz.isNull());
            ASSERT_FALSE(szara.isNull());
            EXPECT_EQ(obraz.size(), QSize(rozmiar, rozmiar));
            EXPECT_EQ(szara.size(), QSize(rozmiar, rozmiar));
            EXPECT_TRUE(obraz.hasAlphaChannel());
            // A disabled command's picture holds no colour at all.
            bool kolor = false;
            for (int y = 0; y < szara.height(); ++y)
                for (int x = 0; x < szara.width(); ++x) {
                    const QColor c = szara.pixelColor(x, y);
                    // Fully transparent pixels are ignored. Any visible pixel whose channels
                    // differ counts as colour.
                    kolor = kolor || (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()));
                }
            EXPECT_FALSE(kolor);
        }
    for (const int rozmiar : NumeryIkon::RozmiaryIkonyProgramu)
        EXPECT_EQ(QImage(folder.filePath(NumeryIkon::PlikIkonyProgramu(rozmiar))).size(), QSize(rozmiar, rozmiar));
    // The three lights must tell apart even when shrunk.
    const QImage z(folder.filePath("pic_sw_zielone.png")), y(folder.filePath("pic_sw_zolte.png")),
        c(folder.filePath("pic_sw_czerwone.png"));
    // The three lights are compared in pairs as whole images.
    EXPECT_NE(z, y);
    EXPECT_NE(y, c);
    EXPECT_NE(z, c);
}

// The tool run by hand on a catalogue of our own.
class NarzedzieObrazkow : public ::testing::Test {
protected:
    // Each test starts from a catalogue built by the project's schema script in a fresh temporary
    // folder. The output folder is only named here; nothing creates it.
    void SetUp() override {
        ASSERT_TRUE(FTmp.isValid());
        FBaza = FTmp.filePath("katalog.db");
        FWyjscie = FTmp.filePath("Obrazki");
        QFile schemat(FolderZrodel() + "/data/sql/00_schema.sql");
        ASSERT_TRUE(schemat.open(QIODevice::ReadOnly));
        Wykonaj(schemat.readAll());
    }

    // Opens a new connection per call, so the database is closed after every batch and the tool
    // sees committed data. On failure SQLite's message is printed.
    void Wykonaj(const QByteArray& sql) {
        const Baza db = Otworz(FBaza, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        char* blad = nullptr;
        ASSERT_EQ(sqlite3_exec(db.get(), sql.constData(), nullptr, nullptr, &blad), SQLITE_OK) << blad;
    }

    // Inserts one element, with Indeks also used as Nazwa and HMin set to 0. Null pointers become
    // SQL NULL, and a non-null typStudni also links the element to that well type.
    void Element(const char* indeks, const char* typ, const char* relTyp, const char* formularz,
                 int hMax, const char* rysunek, const char* rysunekFormularza, const char* typStudni) {
        const auto tekst = [](const char* t) {
            // Single quotes are doubled, so O'B is written as 'O''B'.
            return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t).replace('\'', "''")) : QStringLiteral("NULL");
        };
        // The four-string arg fills %1 to %4, arg(hMax) then takes the lowest placeholder left,
        // %5, and the last call fills %6 and %7.
        QString sql = QStringLiteral(
            "INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, IdRelTyp, IdTypFormularza, HMin, HMax, "
            "Rysunek, RysunekFormularza) VALUES (%1, %1, %2, %3, %4, 0, %5, %6, %7);")
            .arg(tekst(indeks), tekst(typ), tekst(relTyp), tekst(formularz)).arg(hMax)
            .arg(tekst(rysunek), tekst(rysunekFormularza));
        if (typStudni)
            sql += QStringLiteral("INSERT INTO Elementy_TypyStudni VALUES (%1, %2);").arg(tekst(indeks), tekst(typStudni));
        Wykonaj(sql.toUtf8());
    }

    // Runs the tool on the catalogue and output folder with a 60-second limit. A timeout or a
    // crash gives -1; otherwise the exit code is returned and stderr is kept in FBledy.
    int Uruchom() {
        QProcess p;
        p.start(FolderBudowy() + "/narzedzia/kamzar_obrazki", {FBaza, FWyjscie});
        if (!p.waitForFinished(60000)) return -1;
        FBledy = QString::fromLocal8Bit(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // The temporary folder lives as long as the fixture and holds both the catalogue and the
    // tool's output.
    QTemporaryDir FTmp;
    QString FBaza, FWyjscie, FBledy;
};

TEST_F(NarzedzieObrazkow, RysujeKazdaNazweWFormacieZNazwy) {
    // The names cover a nested path, an upper-case extension, a name without an extension, an
    // inactive element, and one file named both as a picture and as a form picture.
    Element("A-QUARTEL", "D", "Quartel", nullptr, 300, "quartel.jpg", nullptr, "J315");
    Element("B-BEZREL", "D", nullptr, nullptr, 0, "dodatek.PNG", nullptr, nullptr);
    Element("C-KINETA", "KQT", "Kineta", "Krocce", 700, "kinety/kineta.bmp", "schemat_krocce", "R425");
    Element("D-NIEAKTYWNY", "T", "Rura", nullptr, 2000, "rura.jpeg", nullptr, "J400");
    Element("E-TASAMA", "Z", "WlazZel", nullptr, 110, "quartel.jpg", "rura.jpeg", "R1000");
    Wykonaj("UPDATE Elementy SET Aktywny = 0 WHERE Indeks = 'D-NIEAKTYWNY';"
            "INSERT INTO Int_RysunkiStudniKlasyZwienczen VALUES ('J315', 'D400', 1, 'Przekrój', 'rys j315.jpg');");
    ASSERT_EQ(Uruchom(), 0) << FBledy.toStdString();

    const QDir folder(FWyjscie);
    const struct { const char* nazwa; QByteArray format; } oczekiwane[] = {
        {"quartel.jpg", "jpeg"}, {"dodatek.PNG", "png"}, {"kinety/kineta.bmp", "bmp"},
        {"schemat_krocce", "png"}, {"rura.jpeg", "jpeg"}, {"rys j315.jpg", "jpeg"},
        {"pic_sw_zielone.png", "png"},
    };
    for (const auto& o : oczekiwane) {
        SCOPED_TRACE(o.nazwa);
        QImageReader czytnik(folder.filePath(o.nazwa));
        // The format is judged from the file's bytes, not from its extension; the name without an
        // extension must come out as PNG.
        czytnik.setDecideFormatFromContent(true);
        EXPECT_EQ(czytnik.format(), o.format);
        EXPECT_GT(Rysunek(czytnik.read()), 0.05);
    }
    const Baza db = Otworz(FBaza, SQLITE_OPEN_READONLY);
    // The output must also hold a drawn picture for every name the three catalogue queries return.
    SprawdzObrazki(folder, WszystkieNazwy(db.get()));
}

// The catalogue names one picture for a whole family of channel bases; it must not carry the
// diameter, angle or height of whichever element comes first, while a picture of one element and
// the texts a family does share stay.
TEST_F(NarzedzieObrazkow, APictureSharedByAFamilyShowsOnlyWhatAllItsElementsShare) {
    // A1/A2 and B1/B2 hold the same two rows in opposite order, C1 has a picture of its own, and
    // D1/D2 share diameter and height but not the angle.
    const struct {
        const char* indeks;
        const char* dn;
        const char* kat;
        int h;
        const char* rysunek;
    } kinety[] = {
        {"A1", "160", "0", 650, "rodzina.jpg"},   {"A2", "200", "45", 700, "rodzina.jpg"},
        {"B1", "200", "45", 700, "odwrotnie.jpg"}, {"B2", "160", "0", 650, "odwrotnie.jpg"},
        {"C1", "160", "0", 650, "sam.jpg"},
        {"D1", "160", "0", 650, "bez_kata.jpg"},  {"D2", "160", "45", 650, "bez_kata.jpg"},
    };
    for (const auto& k : kinety) {
        Element(k.indeks, "K", "Kineta", nullptr, k.h, k.rysunek, nullptr, "R1000");
        Wykonaj(QStringLiteral("UPDATE Elementy SET NaglowekKolumny = '%1', NaglowekWiersza = '%2' WHERE Indeks = '%3';")
                    .arg(QLatin1String(k.dn), QLatin1String(k.kat), QLatin1String(k.indeks)).toUtf8());
    }
    ASSERT_EQ(Uruchom(), 0) << FBledy.toStdString();
    const auto obraz = [this](const char* nazwa) { return QImage(QDir(FWyjscie).filePath(QLatin1String(nazwa))); };
    const QImage rodzina = obraz("rodzina.jpg");
    ASSERT_FALSE(rodzina.isNull());
    // The same elements in reverse order must draw the same picture.
    EXPECT_EQ(rodzina, obraz("odwrotnie.jpg")) << "the first element's texts decide nothing";
    EXPECT_NE(rodzina, obraz("sam.jpg")) << "one element's picture carries its texts";
    // Diameter and height shared, the angle not: neither the bare family picture nor the single one.
    EXPECT_NE(obraz("bez_kata.jpg"), rodzina);
    EXPECT_NE(obraz("bez_kata.jpg"), obraz("sam.jpg"));
}

// A ring is drawn at its height, a channel base with its inlet at its angle and its diameter on
// it, the top extension as the pipe piece it is; a kind without a shape of its own shows no code.
TEST_F(NarzedzieObrazkow, RingsBasesAndTheTopExtensionShowWhatTellsThemApart) {
    // Two rings of one kind, 250 and 2000 high, compared by the share of drawn pixels.
    Element("P250", "T", "Pierscien", nullptr, 250, "p250.jpg", nullptr, "R1000");
    Element("P2000", "T", "Pierscien", nullptr, 2000, "p2000.jpg", nullptr, "R1000");
    // Five bases that differ in angle or diameter, each with its own picture named after its
    // Indeks.
    const struct {
        const char* indeks;
        const char* dn;
        const char* kat;
    } kinety[] = {{"K0", "160", "0"}, {"K15", "160", "15"}, {"K45", "160", "45"}, {"K90", "160", "90"}, {"K200", "200", "45"}};
    for (const auto& k : kinety) {
        // The temporary QByteArray lives until the end of the full expression, so constData stays
        // valid for the whole call.
        Element(k.indeks, "KSW", "Kineta", nullptr, 650, QStringLiteral("%1.jpg").arg(QLatin1String(k.indeks)).toUtf8().constData(), nullptr, "R1000NG");
        Wykonaj(QStringLiteral("UPDATE Elementy SET NaglowekKolumny = '%1', NaglowekWiersza = '%2' WHERE Indeks = '%3';")
                    .arg(QLatin1String(k.dn), QLatin1String(k.kat), QLatin1String(k.indeks)).toUtf8());
    }
    Element("N", "T", "InnyPrZwie", nullptr, 1200, "nadstawka.jpg", nullptr, "R1000NG");
    Element("Q", "T", "Quartel", nullptr, 1200, "quartel.jpg", nullptr, "R1000NG");
    Element("X", "T", nullptr, nullptr, 1200, "bez_rodzaju.jpg", nullptr, "R1000NG");
    ASSERT_EQ(Uruchom(), 0) << FBledy.toStdString();
    const auto obraz = [this](const QString& nazwa) { return QImage(QDir(FWyjscie).filePath(nazwa)); };
    EXPECT_GT(Rysunek(obraz("p2000.jpg")), Rysunek(obraz("p250.jpg")) + 0.05) << "the taller ring is drawn taller";
    // Every pair is compared once, 10 pairs for five bases.
    for (size_t i = 0; i < std::size(kinety); ++i)
        for (size_t j = i + 1; j < std::size(kinety); ++j)
            EXPECT_NE(obraz(QStringLiteral("%1.jpg").arg(QLatin1String(kinety[i].indeks))),
                      obraz(QStringLiteral("%1.jpg").arg(QLatin1String(kinety[j].indeks))))
                << kinety[i].indeks << " " << kinety[j].indeks;
    // A Quartel and an element with no kind must give identical pictures.
    EXPECT_EQ(obraz("quartel.jpg"), obraz("bez_rodzaju.jpg")) << "no catalogue code written on a picture";
    EXPECT_NE(obraz("nadstawka.jpg"), obraz("quartel.jpg"));
}

// Each bad name must make the tool exit with 1 and name the path in its errors. Neither the
// escaping file nor the output folder may be created.
TEST_F(NarzedzieObrazkow, NazwaPozaFolderemZatrzymujeBudowe) {
    const char* const zle[] = {"../poza.jpg", "a/../../poza.jpg", "/tmp/kamzar_poza_folderem.jpg", ".."};
    for (const char* nazwa : zle) {
        SCOPED_TRACE(nazwa);
        // Clears the elements, so the catalogue holds only the current bad name.
        Wykonaj("DELETE FROM Elementy;");
        Element("ZLY", "D", "Filtr", nullptr, 0, nazwa, nullptr, nullptr);
        EXPECT_EQ(Uruchom(), 1);
        EXPECT_TRUE(FBledy.contains(QString::fromUtf8(nazwa))) << FBledy.toStdString();
        EXPECT_FALSE(QFileInfo::exists(FTmp.filePath("poza.jpg")));
        EXPECT_FALSE(QFileInfo::exists("/tmp/kamzar_poza_folderem.jpg"));
        EXPECT_FALSE(QFileInfo::exists(FWyjscie));
    }
}

}  // namespace
