/*
 * Checks the fixed settings read from the program's ini file in a test installation: the error for
 * a missing file, paths built from keys and defaults, the log folder fallback through TEMP and
 * TMP, remark texts, case-insensitive message lookup, the program version, acceptance of the local
 * folder name and the scrambler constants. It also tests the scrambler and date helpers. Most
 * tests go through zrob, which constructs the settings and then calls Inicjalizacja.
 */
#include "Helpers/TSystemHelpers.h"
#include "Instalacja.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <gtest/gtest.h>

namespace {

// Puts an environment variable back, or unsets it if it was not set, when the scope ends, so TEMP
// and TMP changes stay inside one test.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : FName(name), FWas(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name)) {}
    ~EnvGuard() {
        if (FWas)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char* FName;
    bool FWas;
    QByteArray FOld;
};

// Runs both steps, construction then Inicjalizacja, and passes a project name that the paths test
// checks.
TUstawieniaStale zrob(const TInstalacjaTestowa& inst) {
    TUstawieniaStale u(inst.SciezkaProgramu(), QStringLiteral("projekt.prjx"));
    u.Inicjalizacja();
    return u;
}

}  // namespace

TEST(UstawieniaStale, MissingIniFileIsReportedByName) {
    TInstalacjaTestowa inst;
    inst.UsunPlik(QStringLiteral("Kamzar.Stale.ini"));
    try {
        // The constructor alone raises the error, and the message names the file without its
        // folder.
        TUstawieniaStale u(inst.SciezkaProgramu(), QString());
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Brak pliku ini : Kamzar.Stale.ini"));
    }
}

TEST(UstawieniaStale, PathsFollowTheFileAndTheDefaults) {
    struct Przypadek {
        const char* ini;
        const char* bazaKoniec;
        const char* logKoniec;
        const char* obrazki;
    };
    const Przypadek przypadki[] = {
        // Missing keys take their defaults.
        {"[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=Lok\n", "/Lok/Bazy/ZAMB_Sarvo.db", "/Kamzar.log", "Obrazki"},
        // A value that ends in a separator gets no second one.
        {"[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=Lok/\nFOLDER_BAZY=B/\nPLIK_BAZY_SQL=x.db\nFOLDER_OBRAZKI=Obr\n"
         "[Logi]\nPLIK_LOGOWANIA=k_%data%.log\n",
         "/Lok/B/x.db", "/k_%data%.log", "Obr"},
    };
    for (const auto& p : przypadki) {
        TInstalacjaTestowa inst(QString::fromUtf8(p.ini));
        const TUstawieniaStale u = zrob(inst);
        EXPECT_TRUE(u.SciezkaBazySQL.endsWith(QString::fromUtf8(p.bazaKoniec))) << qPrintable(u.SciezkaBazySQL);
        // No doubled separator appears, even when the ini value already ends in '/'.
        EXPECT_FALSE(u.SciezkaBazySQL.contains(QStringLiteral("//")));
        // The database path is rooted in the installation's data folder, not the program folder.
        EXPECT_TRUE(u.SciezkaBazySQL.startsWith(inst.FolderDanych()));
        EXPECT_TRUE(u.SciezkaLogu.endsWith(QString::fromUtf8(p.logKoniec)));
        EXPECT_EQ(u.FolderProgramuObrazki, inst.Folder() + QString::fromUtf8(p.obrazki));
        EXPECT_EQ(u.FolderProgramu, inst.Folder());
        EXPECT_EQ(u.ParamProjektDoOtwarcia, QStringLiteral("projekt.prjx"));
        EXPECT_TRUE(u.FolderDokumentow.endsWith(QLatin1Char('/')));
    }
}

TEST(UstawieniaStale, LogFolderFallsBackFromTempToTmpToSlashTmp) {
    EnvGuard t("TEMP"), tm("TMP");
    TInstalacjaTestowa inst(QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=L\n"));
    struct {
        const char* temp;
        const char* tmp;
        const char* folder;
    } const przypadki[] = {{"/a", "/b", "/a"}, {"", "/b/", "/b/"}, {"", "", "/tmp"}};
    for (const auto& p : przypadki) {
        qputenv("TEMP", p.temp);
        qputenv("TMP", p.tmp);
        const TUstawieniaStale u = zrob(inst);
        EXPECT_EQ(u.FolderLogi, QString::fromUtf8(p.folder));
        // One trailing slash is dropped before the file name is added, so "/b/" gives
        // "/b/Kamzar.log".
        EXPECT_EQ(u.SciezkaLogu, QString::fromUtf8(p.folder).chopped(p.folder[strlen(p.folder) - 1] == '/' ? 1 : 0) +
                                     QStringLiteral("/Kamzar.log"));
    }
}

TEST(UstawieniaStale, RemarkTextsEndAtTheFirstGap) {
    // Tekst2 is missing, so reading stops there and Tekst3 is not taken.
    TInstalacjaTestowa inst(QStringLiteral("[Autoteksty uwag]\nTekst1=Pierwszy\nTekst3=Trzeci\n"));
    EXPECT_EQ(zrob(inst).AutotekstyUwag, QStringList{QStringLiteral("Pierwszy")});
}

TEST(UstawieniaStale, MessagesAreLookedUpByKeyWithoutRegardToCase) {
    // The section and key are written in lower case, yet the upper-case key finds them.
    TInstalacjaTestowa inst(QStringLiteral("[ostrzezenia]\nost_brak_elementow=Brak\n[Status studni]\nSTR_STUDNIA_OK=OK\n"));
    const TUstawieniaStale u = zrob(inst);
    EXPECT_EQ(u.DajOstrzezenie(QStringLiteral("OST_BRAK_ELEMENTOW")), QStringLiteral("Brak"));
    // An unknown key gives an empty string, not an error.
    EXPECT_EQ(u.DajOstrzezenie(QStringLiteral("OST_FORMULARZ")), QString());
    EXPECT_EQ(u.DajStatusStudni(QStringLiteral("STR_STUDNIA_OK")), QStringLiteral("OK"));
}

TEST(UstawieniaStale, VersionIsTheFourPartBuildVersionOrEmptyWithoutOne) {
    TInstalacjaTestowa inst;
    TUstawieniaStale u = zrob(inst);
    EXPECT_EQ(u.DajWersjeProgramuStr(), QStringLiteral(KAMZAR_WERSJA));
    EXPECT_EQ(u.DajWersjeProgramuStr().count(QLatin1Char('.')), 3);

    // Overriding the virtual resource reader shows that an empty version text is passed through as
    // empty.
    struct BezWersji : TUstawieniaStale {
        using TUstawieniaStale::TUstawieniaStale;
        QString CzytajWersjeZZasobu() const override { return {}; }
    } b(inst.SciezkaProgramu(), QString());
    EXPECT_EQ(b.DajWersjeProgramuStr(), QString());
}

TEST(UstawieniaStale, LocalFolderIsSafeOnlyWhenNamedAndInsideTheDataFolder) {
    struct {
        const char* nazwa;
        bool bezpieczny;
    } const przypadki[] = {{"ZAMB_Sarvo", true}, {"", false}, {"  ", false}, {"..", false}, {"../..", false},
                           {"a/../..", false}, {"a/b", true}};
    for (const auto& p : przypadki) {
        TInstalacjaTestowa inst(QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=") + QString::fromUtf8(p.nazwa));
        EXPECT_EQ(zrob(inst).FolderUzytkownikaBezpieczny(), p.bezpieczny) << p.nazwa;
    }
}

TEST(UstawieniaStale, ScramblerConstantsComeFromTheSettings) {
    TInstalacjaTestowa inst(QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=L\n[Szyfrowanie]\nM=1\nA=2\nKlucz=3\n"));
    const TUstawieniaStale u = zrob(inst);
    EXPECT_EQ(TSystemHelpers::StalaM(), 1);
    EXPECT_EQ(TSystemHelpers::StalaA(), 2);
    // M and A go into static scrambler state in TSystemHelpers, while the key stays on the
    // settings object.
    EXPECT_EQ(u.KluczSzyfru, 3);
    // A second installation without [Szyfrowanie] must reset the static constants to their
    // defaults instead of keeping 1 and 2.
    TInstalacjaTestowa domyslna(QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=L\n"));
    const TUstawieniaStale d = zrob(domyslna);
    EXPECT_EQ(TSystemHelpers::StalaM(), TSystemHelpers::DomyslneM);
    EXPECT_EQ(d.KluczSzyfru, TSystemHelpers::DomyslnyKlucz);
}

TEST(SystemHelpers, ScramblerRoundTripsBelow256AndKeepsLengths) {
    // Resets the static constants, which the previous test changed.
    TSystemHelpers::UstawStaleSzyfru(TSystemHelpers::DomyslneM, TSystemHelpers::DomyslneA);
    for (const QString& s : {QString(), QStringLiteral("haslo"), QStringLiteral("P@ss w0rd=;[]"),
                             QString::fromLatin1("\xE9\xFF\x01")}) {
        const QString z = TSystemHelpers::EncryptStr(s, 1234);
        EXPECT_EQ(z.size(), s.size());
        for (const QChar c : z) EXPECT_LT(c.unicode(), 256);
        EXPECT_EQ(TSystemHelpers::DecryptStr(z, 1234), s);
    }
    // Above 255 only the low 8 bits survive; the settings layer stores such texts differently.
    EXPECT_EQ(TSystemHelpers::DecryptStr(TSystemHelpers::EncryptStr(QStringLiteral("ż"), 7), 7),
              QString(QChar(QChar(u'ż').unicode() & 0xFF)));
}

TEST(SystemHelpers, DatesAreReadOnlyAsYearMonthDay) {
    EXPECT_EQ(TSystemHelpers::StrToDate(QStringLiteral("2024-01-31")), QDate(2024, 1, 31));
    // Only year-month-day with dashes is accepted; other layouts and impossible dates such as 30
    // February throw EConvertError.
    for (const char* zla : {"", "31-01-2024", "2024-02-30", "2024/01/31", "abc"})
        EXPECT_THROW(TSystemHelpers::StrToDate(QString::fromUtf8(zla)), EConvertError) << zla;
}

