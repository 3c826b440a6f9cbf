// The batch tool works in the program's language whatever the system's locale: a project it
// writes under the C locale opens in the program, and the program's file opens in the tool. The
// test process runs in the program's language and reads and writes through the project file unit.
#include "KamzarCli.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "WeWy/TWeWy.h"

#include <QJsonArray>
#include <QJsonObject>

TEST_F(KamzarCli, AProjectFileCrossesBetweenTheToolUnderTheCLocaleAndTheProgram) {
    srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    srodowisko.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const QString plik = sciezka(QStringLiteral("p.prjx"));
    const Wynik nowy = uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), plik});
    ASSERT_EQ(nowy.kod, 0) << qPrintable(nowy.bledy);
    // Nothing on standard error for a request that succeeded, whatever the locale.
    EXPECT_TRUE(nowy.bledy.isEmpty()) << qPrintable(nowy.bledy);
    const Wynik d = uruchom({QStringLiteral("projekt"), QStringLiteral("dodaj"), plik, QStringLiteral("--typ=R600"), QStringLiteral("--klasa=D400"),
                             QStringLiteral("--rz-terenu=102.45"), QStringLiteral("--rz-dna=100.1")});
    ASSERT_EQ(d.kod, 0) << qPrintable(d.bledy);

    {
        TWeWy we;
        TOwned<TProjekt> p(we.CzytajProjektZPliku(plik));
        ASSERT_EQ(p->StudList()->Count(), 1);
        TStudnia& s = *p->StudList()->Items(0);
        EXPECT_DOUBLE_EQ(s.RzTerenuM(), 102.45);
        EXPECT_DOUBLE_EQ(s.RzDnaM(), 100.1);
        // The program moves the well up by 100.1 m and saves.
        s.SetRzDnaM(200.2);
        s.SetRzTerenuM(202.55);
        we.ZapiszProjektDoPliku(p.get(), plik);
    }

    const Wynik pokaz = uruchom({QStringLiteral("projekt"), QStringLiteral("pokaz"), plik});
    ASSERT_EQ(pokaz.kod, 0) << qPrintable(pokaz.bledy);
    const QJsonObject s = pokaz.json().object().value(QStringLiteral("Studnie")).toArray().at(0).toObject();
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("RzTerenuM")).toDouble(), 202.55);
    EXPECT_DOUBLE_EQ(s.value(QStringLiteral("RzDnaM")).toDouble(), 200.2);
    EXPECT_EQ(s.value(QStringLiteral("HStudni")).toInt(), 2350);
}
