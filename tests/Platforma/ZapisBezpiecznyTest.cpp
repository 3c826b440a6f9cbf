// Every kind of save goes through the safe writer: on a full or nearly full disk the earlier file
// stays whole, the caller hears why in Polish and no copy is left; copies that a killed save left
// behind go at the next save, and only this program's own.
#include "MalyDysk.h"

#include "Eksport/TEksport.h"
#include "Platforma/IniFile.h"
#include "Platforma/Wyjatek.h"
#include "Platforma/ZapisBezpieczny.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Czytaj(const QString& ASciezka) {
    QFile f(ASciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A save of AZnaki characters to a path; empty when it succeeded, else what the caller was told.
struct TZapisujacy {
    const char* Nazwa;
    std::function<QString(const QString&, int)> Zapisz;
};

const TZapisujacy Zapisujacy[] = {
    {"writer", [](const QString& S, int N) { return ZapisBezpieczny::Zapisz(S, QByteArray(N, 'a')); }},
    {"ini file",
     [](const QString& S, int N) {
         TIniFile ini(S);
         ini.WriteString(QStringLiteral("Sekcja"), QStringLiteral("Klucz"), QString(N, QLatin1Char('b')));
         return ini.UpdateFile() ? QString() : QStringLiteral("brak miejsca na dysku (UpdateFile)");
     }},
    {"export",
     [](const QString& S, int N) {
         try {
             TEksport::SaveToFile(S, QString(N, QLatin1Char('c')));
             return QString();
         } catch (const Exception& E) {
             return E.Message();
         }
     }},
};

TEST(ZapisBezpieczny, PelnyDyskZostawiaPoprzedniPlikIMowiDlaczego) {
    // Full, and with one page left for a save of five.
    for (const qint64 zostaw : {qint64{0}, qint64{4096}}) {
        for (const TZapisujacy& z : Zapisujacy) {
            SCOPED_TRACE(testing::Message() << z.Nazwa << ", free " << zostaw);
            TMalyDysk dysk;
            if (!dysk.Gotowy()) GTEST_SKIP() << dysk.Powod().toStdString();
            const QString cel = dysk.Sciezka(QStringLiteral("plik.txt"));
            ASSERT_EQ(z.Zapisz(cel, 100), QString());
            const QByteArray poprzedni = Czytaj(cel);
            dysk.Zapelnij(zostaw);

            const QString blad = z.Zapisz(cel, 20000);
            EXPECT_TRUE(blad.contains(QStringLiteral("brak miejsca na dysku"))) << blad.toStdString();
            EXPECT_EQ(Czytaj(cel), poprzedni);
            EXPECT_EQ(dysk.Pliki(), (QStringList{QStringLiteral("plik.txt"), QStringLiteral("wypelnienie")}));
        }
    }
}

TEST(ZapisBezpieczny, ZapisUsuwaKopieZabitegoZapisuTylkoSwojeIZachowujePrawa) {
    QTemporaryDir tmp;
    const QDir d(tmp.path());
    const QStringList obce{QStringLiteral("p.prjx.kamzar-ABC123"), QStringLiteral("p.prjx.kamzar-abc12"),
                           QStringLiteral("p.prjx.kamzar-abc1234"), QStringLiteral("q.prjx.kamzar-abc123"),
                           QStringLiteral("p.prjx~")};
    for (const QString& n : obce + QStringList{QStringLiteral("p.prjx.kamzar-x9y8z7"), QStringLiteral("p.prjx.kamzar-abc123")}) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kopia");
    }
    ASSERT_EQ(ZapisBezpieczny::Zapisz(d.filePath(QStringLiteral("p.prjx")), "stary"), QString());
    // The replaced file keeps its rights.
    const QFileDevice::Permissions prawa = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(d.filePath(QStringLiteral("p.prjx")), prawa));
    ASSERT_EQ(ZapisBezpieczny::Zapisz(d.filePath(QStringLiteral("p.prjx")), "nowy"), QString());
    EXPECT_EQ(QFile::permissions(d.filePath(QStringLiteral("p.prjx"))) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), prawa);
    QStringList zostaly = d.entryList(QDir::Files, QDir::Name);
    QStringList oczekiwane = obce + QStringList{QStringLiteral("p.prjx")};
    oczekiwane.sort();
    EXPECT_EQ(zostaly, oczekiwane);
    EXPECT_EQ(Czytaj(d.filePath(QStringLiteral("p.prjx"))), QByteArray("nowy"));
}

TEST(ZapisBezpieczny, ZapisPrzezDowiazaniePiszeDoCeluAPlikuTylkoDoOdczytuNieNadpisuje) {
    QTemporaryDir tmp;
    const QDir d(tmp.path());
    ASSERT_TRUE(d.mkdir(QStringLiteral("cel")));
    const QString cel = d.filePath(QStringLiteral("cel/p.prjx"));
    const QString link = d.filePath(QStringLiteral("p.prjx"));
    ASSERT_EQ(ZapisBezpieczny::Zapisz(cel, "stary"), QString());
    ASSERT_TRUE(QFile::link(QStringLiteral("cel/p.prjx"), link));

    ASSERT_EQ(ZapisBezpieczny::Zapisz(link, "nowy"), QString());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Czytaj(cel), QByteArray("nowy"));
    // The temporary copy was made beside the target and is gone.
    EXPECT_EQ(QDir(d.filePath(QStringLiteral("cel"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.prjx")});

    // A file nobody may write is refused, even for root, and stays as it was with its rights.
    const QFileDevice::Permissions tylkoOdczyt = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(cel, tylkoOdczyt));
    for (const QString& s : {cel, link}) {
        const QString blad = ZapisBezpieczny::Zapisz(s, "trzeci");
        EXPECT_TRUE(blad.startsWith(QStringLiteral("brak uprawnień do zapisu"))) << blad.toStdString();
    }
    EXPECT_EQ(Czytaj(cel), QByteArray("nowy"));
    // The "User" rights say what this user may do (root may write anything); the file's own are kept.
    const QFileDevice::Permissions uzytkownika = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(cel) & ~uzytkownika, tylkoOdczyt & ~uzytkownika);
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // A link that points at itself is a loop, not a file.
    const QString petla = d.filePath(QStringLiteral("petla.prjx"));
    ASSERT_TRUE(QFile::link(QStringLiteral("petla.prjx"), petla));
    EXPECT_TRUE(ZapisBezpieczny::Zapisz(petla, "x").contains(QStringLiteral("pętlę")));
}

TEST(ZapisBezpieczny, DwaProcesyZapisujaceTenSamPlikNiePrzeszkadzajaSobie) {
    QTemporaryDir tmp;
    const QString cel = tmp.filePath(QStringLiteral("p.prjx"));
    const QByteArray tresci[] = {QByteArray(20000, 'a'), QByteArray(30000, 'b')};
    pid_t dzieci[2];
    for (int i = 0; i < 2; ++i) {
        dzieci[i] = ::fork();
        ASSERT_GE(dzieci[i], 0);
        if (dzieci[i] == 0) {
            // Each process saves for two seconds; any failed save is its exit code.
            int bledy = 0;
            const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (std::chrono::steady_clock::now() < koniec)
                if (!ZapisBezpieczny::Zapisz(cel, tresci[i]).isEmpty()) ++bledy;
            ::_exit(bledy > 0 ? 1 : 0);
        }
    }
    for (pid_t p : dzieci) {
        int stan = 0;
        ASSERT_EQ(::waitpid(p, &stan, 0), p);
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << "a save failed while another process saved";
    }
    const QByteArray wynik = Czytaj(cel);
    EXPECT_TRUE(wynik == tresci[0] || wynik == tresci[1]);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("p.prjx")});
}

}  // namespace
