// Start-up with the update server on loopback: catalogue updates are applied before the
// catalogue is loaded, and a failing server never stops the start.
#include "Instalacja.h"
#include "SerwerTestowy.h"

#include "Dane/TDane.h"
#include "Helpers/TInterakcja.h"
#include "StartProgramu/TStartProgramu.h"

#include <gtest/gtest.h>

namespace {


// Sets up a loopback server, a test installation whose [Internet] Host is the server's /info.xml,
// and a start object that has already read the fixed settings. The server is declared first, so it
// exists when its address is written into the installation and is destroyed after the start object
// that uses it.
struct StartZSerwerem {
    TSerwerTestowy serwer;
    std::unique_ptr<TInstalacjaTestowa> inst;
    TInterakcjaSkryptowa odp;
    std::unique_ptr<TStartProgramu> start;

    explicit StartZSerwerem(const QByteArray& Info) {
        TSerwerTestowy::TOdpowiedz o;
        o.Tresc = Info;
        // The constructor serves the given body at /info.xml; a test may replace it later with
        // another Ustaw on the same path.
        serwer.Ustaw("/info.xml", o);
        inst = std::make_unique<TInstalacjaTestowa>(
            QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=ZAMB_Sarvo\nPLIK_ZMIENNE_INI=Kamzar.Zmienne.ini\n"
                           "[Internet]\nHost=") + serwer.Adres("/info.xml") + QLatin1Char('\n'));
        inst->ZapiszPlik(QStringLiteral("Start/ZAMB_Sarvo.db"), TInstalacjaTestowa::BazaZbudowana());
        // Aktywny=1 in the variable settings is what makes the start contact the server at all.
        inst->ZapiszPlik(QStringLiteral("Start/Kamzar.Zmienne.ini"), "[Internet]\nAktywny=1\n");
        start = std::make_unique<TStartProgramu>(odp, inst->SciezkaProgramu(), QStringList{});
        start->Pauzy = false;
        // The fixed settings are read here, so each test only has to call UruchomBlokChroniony.
        start->StartUstawieniaStale();
    }
    QString sciezkaBazy() const { return inst->FolderDanych() + QStringLiteral("/ZAMB_Sarvo/Bazy/ZAMB_Sarvo.db"); }
};

// All release dates are 2000-01-01, so the release part never announces anything and only the
// update part passed in Aktualizacja can.
QByteArray info(const QByteArray& Aktualizacja) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Info><Wersje><Wersja><WersjaProgramu>3.1.22</WersjaProgramu>"
           "<DataBazy>2000-01-01</DataBazy><DataProgramu>2000-01-01</DataProgramu><DataCennika>2000-01-01</DataCennika>"
           "<Odnosnik>https://zamb.example/</Odnosnik></Wersja></Wersje>" +
           Aktualizacja + "</Info>";
}

}  // namespace

TEST(StartZInternetem, CatalogueUpdatesAreAppliedBeforeTheCatalogueIsLoaded) {
    TSerwerTestowy::TOdpowiedz zmiany;
    zmiany.Tresc = R"(<?xml version="1.0" encoding="UTF-8"?>
<Dokument><Aktualizacje><Z Indeks="3164142673"><Cena>432.5</Cena></Z></Aktualizacje></Dokument>)";
    // The fixture starts with an empty body because the update link needs the server's address;
    // the real document replaces it before the start runs.
    StartZSerwerem s("");
    s.serwer.Ustaw("/akt.xml", zmiany);
    TSerwerTestowy::TOdpowiedz o;
    o.Tresc = info("<AktualizacjeBazy><A><DataBazy>2099-01-01</DataBazy><DataCennika>2099-01-02</DataCennika><Odnosnik>" +
                   s.serwer.Adres("/akt.xml").toUtf8() + "</Odnosnik></A></AktualizacjeBazy>");
    s.serwer.Ustaw("/info.xml", o);

    // nullopt means the protected start block finished without an error.
    EXPECT_EQ(s.start->UruchomBlokChroniony({}), std::nullopt);
    EXPECT_TRUE(s.start->PobranoAktualizacjeBazy);
    TDane d(s.sciezkaBazy());
    EXPECT_DOUBLE_EQ(d.DajCeneElementu(QStringLiteral("3164142673")), 432.5);
    EXPECT_EQ(d.GetDataBazy(), QDate(2099, 1, 1));
    EXPECT_EQ(d.GetDataCennika(), QDate(2099, 1, 2));
}

TEST(StartZInternetem, AFailingServerNeverStopsTheStart) {
    // There are two failures: a body that is not complete XML, and an update link to port 1 on
    // loopback, where the download cannot connect.
    for (const QByteArray& odpowiedz : {QByteArray("<Info>"), info("<AktualizacjeBazy><A><DataBazy>2099-01-01</DataBazy>"
                                                                   "<Odnosnik>http://127.0.0.1:1/brak.xml</Odnosnik></A>"
                                                                   "</AktualizacjeBazy>")}) {
        StartZSerwerem s(odpowiedz);
        EXPECT_EQ(s.start->UruchomBlokChroniony({}), std::nullopt);
        EXPECT_FALSE(s.start->PobranoAktualizacjeBazy);
        // A non-null GlobalneProgramu shows the start went on past the failed update check.
        EXPECT_NE(s.start->GlobalneProgramu(), nullptr);
    }
}
