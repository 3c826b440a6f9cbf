/*
 * Checks that TUstawieniaZmienne turns a per-user ini file into its groups of settings (messages,
 * defaults, internet, history, recently used projects) and writes them back. Every test works on
 * its own file in a fresh temporary folder. Zapisz fills that file when a case needs content, and
 * the test then constructs the object from the path, which reads the file at once. Construction
 * also sets the static THistoriaUstawienia switch and queue length, so tests put those globals in
 * a known state before building and check them after. Cases cover missing, unreadable, cp1250 and
 * mixed-encoding files, bounded numbers and how the proxy password is kept.
 */
#include "Helpers/TSystemHelpers.h"
#include "Instalacja.h"
#include "Logi/TLog.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

#include <QDir>

namespace {

class UstawieniaZmienne : public ::testing::Test {
protected:
    // The path lies in the per-test folder; nothing creates the file until Zapisz or a save does.
    QString Plik() const { return tmp.path() + QStringLiteral("/Kamzar.Zmienne.ini"); }
    // Truncate lets a loop write fresh content into the same path on each pass, with nothing left
    // from the previous one.
    void Zapisz(const QByteArray& tresc) const {
        QFile f(Plik());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
    }
    // Reads the whole file again on each call, so it reflects the last save.
    QString Tresc() const { return QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(Plik())); }

    // Removed with all it holds when the fixture is destroyed, so no test sees another test's
    // file.
    QTemporaryDir tmp;
};

TEST_F(UstawieniaZmienne, MissingFileReadsDefaultsAndShippedTemplateHoldsThem) {
    // Non-default values go in first, so seeing 1000 and true afterwards proves construction
    // resets the globals even when no file exists.
    THistoriaUstawienia::DlugoscKolejki = 5;
    THistoriaUstawienia::Wlaczona = false;
    const TUstawieniaZmienne brak(Plik(), 10);
    EXPECT_FALSE(QFile::exists(Plik()));  // nothing is written at creation
    EXPECT_EQ(brak.Komunikaty, TUstKomunikaty{});
    EXPECT_EQ(brak.Domysle, TUstDomyslne{});
    EXPECT_EQ(brak.Internet, TUstInternet{});
    EXPECT_TRUE(brak.OstatnioUzywane.isEmpty());
    EXPECT_EQ(THistoriaUstawienia::DlugoscKolejki, 1000);
    EXPECT_TRUE(THistoriaUstawienia::Wlaczona) << "undo is on until the user switches it off";
    EXPECT_TRUE(brak.Komunikaty.PytKasStud);
    EXPECT_EQ(brak.Internet.ProxyPort, 8080);
    EXPECT_EQ(brak.Domysle.DefProjNazwa, QStringLiteral("Bez Nazw"));

    // The template shipped with the installation must yield exactly the built-in defaults, so the
    // two cannot drift apart unnoticed.
    const TUstawieniaZmienne wzor(TInstalacjaTestowa::ZrodlaDanych() + QStringLiteral("/Start/Kamzar.Zmienne.ini"), 10);
    EXPECT_EQ(wzor.Komunikaty, brak.Komunikaty);
    EXPECT_EQ(wzor.Domysle, brak.Domysle);
    EXPECT_EQ(wzor.Internet, brak.Internet);
    EXPECT_EQ(THistoriaUstawienia::DlugoscKolejki, 1000);
}

// Minutes that would overflow the timer (35792 gave no copies, 71583 one every 12.7 s) are
// bounded to a day; what is no number takes the default.
TEST_F(UstawieniaZmienne, RecoveryCopyMinutesAreBoundedToADay) {
    // Each pair is stored text and expected minutes: 30 stays, 35792 and 71583 are cut to 1440 (24
    // × 60), -5 rises to 0 and "abc" takes the default 5.
    for (const auto& [zapisane, minuty] : std::vector<std::pair<const char*, int>>{
             {"30", 30}, {"35792", 1440}, {"71583", 1440}, {"-5", 0}, {"abc", 5}}) {
        // Failures name the stored text, since all passes share one assertion.
        SCOPED_TRACE(zapisane);
        Zapisz(QByteArray("[Odzysk]\nMinutyKopii=") + zapisane + "\n");
        TUstawieniaZmienne u(Plik(), 10);
        EXPECT_EQ(u.MinutyKopiiRatunkowej, minuty);
    }
}

TEST_F(UstawieniaZmienne, ReadsStoredValuesWithTheUsersUndoSwitch) {
    // cbPytKasStud=2 checks that any non-zero value reads as true, and ProxyPort=abc that a
    // non-number falls back to the default port 8080.
    Zapisz("[Komunikaty]\ncbPytZamkProgr=0\ncbPytKasStud=2\n"
           "[Domyslne]\nDefStudRzDna=-1.25\nDefStudRzTerenu=3.5\nDefStudTypStud=J315\nDefStudKlasaZwie=D400\n"
           "DefProjNazwa=Osiedle Łąkowa\n"
           "[Historia]\nDlugoscKolejki=25\nWlaczona=0\n"
           "[Internet]\nAktywny=1\nProxyPort=abc\nProxySerwer=proxy.firma.pl\n");
    // Set to true beforehand, so the false checked later can only come from the file's Wlaczona=0.
    THistoriaUstawienia::Wlaczona = true;
    const TUstawieniaZmienne u(Plik(), 10);
    EXPECT_FALSE(u.Komunikaty.PytZamkProgr);
    EXPECT_TRUE(u.Komunikaty.PytKasStud);
    EXPECT_DOUBLE_EQ(u.Domysle.DefStudRzDna, -1.25);
    EXPECT_DOUBLE_EQ(u.Domysle.DefStudRzTerenu, 3.5);
    EXPECT_EQ(u.Domysle.DefStudTypStud, QStringLiteral("J315"));
    EXPECT_EQ(u.Domysle.DefStudKlasaZwie, QStringLiteral("D400"));
    EXPECT_EQ(u.Domysle.DefProjNazwa, QStringLiteral("Osiedle Łąkowa"));
    EXPECT_EQ(THistoriaUstawienia::DlugoscKolejki, 25);
    EXPECT_FALSE(THistoriaUstawienia::Wlaczona);
    EXPECT_TRUE(u.Internet.Aktywny);
    EXPECT_EQ(u.Internet.ProxyPort, 8080);
    EXPECT_EQ(u.Internet.ProxySerwer, QStringLiteral("proxy.firma.pl"));
}

TEST_F(UstawieniaZmienne, SavedGroupsReadBackFromAnOwnerOnlyFileAndKeepTheRest) {
    // An old project name and a section the class does not know; the saves below must leave both
    // in place.
    Zapisz("[Domyslne]\nDefProjNazwa=Stara nazwa\n[Obca sekcja]\nklucz=wartość\n");
    {
        // The object is destroyed before the checks, so they see only what reached the disk.
        TUstawieniaZmienne u(Plik(), 10);
        u.Komunikaty.Domyslne();
        u.Internet.Domyslne();
        u.Internet.Proxy = true;
        u.Internet.ProxySerwer = QStringLiteral("10.0.0.1");
        u.Internet.ProxyPort = 3128;
        u.Internet.ProxyAutentykacja = true;
        u.Internet.ProxyUzytkownik = QStringLiteral("jan");
        // Chosen with '=' and Polish letters to check that the password comes back whole from the
        // ini file.
        u.Internet.ProxyHaslo = QStringLiteral("Zażółć gęślą = jaźń");
        THistoriaUstawienia::DlugoscKolejki = 42;
        THistoriaUstawienia::Wlaczona = true;
        u.OstatnioUzywane = {QStringLiteral("/p/a.prjx"), QStringLiteral("/p/b.prjx")};
        // Together the four saves cover every value the second object checks.
        ASSERT_TRUE(u.ZapiszKomunikaty());
        ASSERT_TRUE(u.ZapiszUstawieniaInternetu());
        ASSERT_TRUE(u.ZapiszIniUstawieniaHistorii());
        ASSERT_TRUE(u.ZapiszIniOstatnioUzyw());
    }
    namespace fs = std::filesystem;
    // Masking with perms::all compares only the permission bits; the file must end up readable and
    // writable by its owner alone.
    EXPECT_EQ(fs::status(Plik().toStdString()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The password is kept in a form that does not show its plain text.
    EXPECT_FALSE(Tresc().contains(QStringLiteral("jaźń")));
    EXPECT_TRUE(Tresc().contains(QStringLiteral("Wlaczona=1")));

    // The expected messages group, reset the same way as the saved one.
    TUstKomunikaty fabryczne;
    fabryczne.Domyslne();
    const TUstawieniaZmienne u(Plik(), 10);
    EXPECT_EQ(u.Komunikaty, fabryczne);
    EXPECT_TRUE(u.Internet.Aktywny);
    EXPECT_TRUE(u.Internet.Proxy);
    EXPECT_EQ(u.Internet.ProxySerwer, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(u.Internet.ProxyPort, 3128);
    EXPECT_TRUE(u.Internet.ProxyAutentykacja);
    EXPECT_EQ(u.Internet.ProxyUzytkownik, QStringLiteral("jan"));
    EXPECT_EQ(u.Internet.ProxyHaslo, QStringLiteral("Zażółć gęślą = jaźń"));
    EXPECT_EQ(THistoriaUstawienia::DlugoscKolejki, 42);
    EXPECT_TRUE(THistoriaUstawienia::Wlaczona);
    EXPECT_EQ(u.OstatnioUzywane, (QStringList{QStringLiteral("/p/a.prjx"), QStringLiteral("/p/b.prjx")}));
    EXPECT_EQ(u.Domysle.DefProjNazwa, QStringLiteral("Stara nazwa"));
    // The foreign section survives the rewrites and is still readable through the raw ini object.
    EXPECT_EQ(u.IniFileZmienne.ReadString(QStringLiteral("Obca sekcja"), QStringLiteral("klucz")),
              QStringLiteral("wartość"));
}

TEST_F(UstawieniaZmienne, UnreadableFileIsLoggedAndReadsAsDefaults) {
    const QString sciezkaLogu = tmp.path() + QStringLiteral("/test.log");
    // The log must be running before construction, because the failed open is reported through the
    // global Log().
    TLog log;
    log.Start(sciezkaLogu);
    ASSERT_TRUE(Log().Active());
    ASSERT_TRUE(QDir().mkpath(Plik()));  // a folder where the file should be cannot be read
    TUstawieniaZmienne u(Plik(), 10);
    EXPECT_EQ(u.Komunikaty, TUstKomunikaty{});
    EXPECT_EQ(u.Domysle, TUstDomyslne{});
    // Stopped before the log file is read back, so the check sees everything written.
    log.Stop();
    const QString tekstLogu = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(sciezkaLogu));
    EXPECT_TRUE(tekstLogu.contains(QStringLiteral("[ERR]:[Otwieranie pliku ini]"))) << tekstLogu.toStdString();
}

TEST_F(UstawieniaZmienne, OldAnsiFileKeepsItsValuesAndThePasswordStaysOutOfTheLog) {
    const QString sciezkaLogu = tmp.path() + QStringLiteral("/test.log");
    TLog log;
    log.Start(sciezkaLogu);
    ASSERT_TRUE(Log().Active());

    // The file holds no UTF-8 text, so the reader must fall back to the old code page to keep the
    // name.
    Zapisz("[Komunikaty]\ncbPytKasStud=0\n[Domyslne]\nDefProjNazwa=Osiedle \xa3\xb9ka\n");  // "Łąka" in cp1250
    TUstawieniaZmienne u(Plik(), 10);
    EXPECT_FALSE(u.Komunikaty.PytKasStud);
    EXPECT_EQ(u.Domysle.DefProjNazwa, QStringLiteral("Osiedle Łąka"));

    u.Internet.ProxyHaslo = QStringLiteral("SuperTajne123");
    // This save rewrites the file; the second object checks that the password and the old name
    // both survive it.
    ASSERT_TRUE(u.ZapiszUstawieniaInternetu());
    const TUstawieniaZmienne ponownie(Plik(), 10);
    EXPECT_EQ(ponownie.Internet.ProxyHaslo, QStringLiteral("SuperTajne123"));
    EXPECT_EQ(ponownie.Domysle.DefProjNazwa, QStringLiteral("Osiedle Łąka"));
    log.Stop();

    const QString tekstLogu = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(sciezkaLogu));
    // The plain password never reaches the log.
    EXPECT_FALSE(tekstLogu.contains(QStringLiteral("SuperTajne123")));
}

TEST_F(UstawieniaZmienne, PasswordInTheNewFormSurvivesAFileWithOneLineInTheOldCodePage) {
    const QString haslo = QStringLiteral("Zażółć gęślą");
    // The password is stored in its current encrypted form next to a cp1250 line, so the file as a
    // whole is not valid UTF-8.
    Zapisz("[Domyslne]\nDefProjNazwa=Osiedle \xa3\xb9ka\n[Internet]\nProxyUzytkownik=jan\nProxyHaslo=" +
           TUstawieniaZmienne::SzyfrujHaslo(haslo, TSystemHelpers::DomyslnyKlucz).toUtf8() + "\n");
    {
        TUstawieniaZmienne u(Plik(), 10);
        EXPECT_EQ(u.Domysle.DefProjNazwa, QStringLiteral("Osiedle Łąka"));
        // The password still decodes although the other line forces the old code page.
        EXPECT_EQ(u.Internet.ProxyHaslo, haslo);
        u.Komunikaty.PytKasStud = false;
        ASSERT_TRUE(u.ZapiszKomunikaty());  // the whole file is written again, now in UTF-8
    }
    // Reads the file as rewritten in UTF-8.
    const TUstawieniaZmienne ponownie(Plik(), 10);
    EXPECT_EQ(ponownie.Internet.ProxyHaslo, haslo);
    EXPECT_EQ(ponownie.Domysle.DefProjNazwa, QStringLiteral("Osiedle Łąka"));
    EXPECT_FALSE(ponownie.Komunikaty.PytKasStud);
}

TEST_F(UstawieniaZmienne, UnreadablePasswordIsKeptAsStoredUntilANewOneIsTyped) {
    // The password marker followed by text that is not base64, so the stored value cannot be
    // decoded.
    const QByteArray zapis = TUstawieniaZmienne::ZnacznikHasla().toUtf8() + "!!nie-base64!!";
    Zapisz("[Internet]\nProxyUzytkownik=jan\nProxyHaslo=" + zapis + "\n");
    {
        TUstawieniaZmienne u(Plik(), 10);
        // An undecodable password reads as empty instead of failing the whole file.
        EXPECT_TRUE(u.Internet.ProxyHaslo.isEmpty());
        u.Internet.ProxyUzytkownik = QStringLiteral("anna");
        // Saving with only the user changed must write the stored password text back unchanged, as
        // the next check shows.
        ASSERT_TRUE(u.ZapiszUstawieniaInternetu());
    }
    EXPECT_TRUE(Tresc().contains(QStringLiteral("ProxyHaslo=") + QString::fromUtf8(zapis))) << Tresc().toStdString();
    EXPECT_TRUE(Tresc().contains(QStringLiteral("ProxyUzytkownik=anna")));
    {
        TUstawieniaZmienne u(Plik(), 10);
        // Typing a new password is what replaces the unreadable one.
        u.Internet.ProxyHaslo = QStringLiteral("nowe");
        ASSERT_TRUE(u.ZapiszUstawieniaInternetu());
    }
    EXPECT_EQ(TUstawieniaZmienne(Plik(), 10).Internet.ProxyHaslo, QStringLiteral("nowe"));
}

}  // namespace
