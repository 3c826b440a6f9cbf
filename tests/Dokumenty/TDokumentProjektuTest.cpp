/*
 * Tests the project document's commands against a test catalogue: every command must change the
 * project, add exactly one undo state and emit one change signal that names what it touched.
 * Failing commands must leave the project stream, history and settings as they were, even with
 * undo switched off. Undo and redo must bring back earlier states byte for byte and keep unchanged
 * wells as the same objects. OpisProjektu and OpisOptymalizacji turn a project into one string, so
 * that whole states compare with a single equality. Sygnaly records the signals, and parameterised
 * suites run many commands through one shared body.
 */
#include "DokumentNaKatalogu.h"
#include "ElementUszkodzony.h"
#include "NazwaTestu.h"

#include "BazaTestowa.h"

#include "Dokumenty/TSchowekStudni.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWzorzecUpustow.h"
#include "Helpers/TInterakcja.h"
#include "Platforma/Strumien.h"
#include "WeWy/TWeWy.h"

#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

// What a designer sees of a project: every well with its levels, elements, check and prices, the
// totals standard and optimised.
QString OpisProjektu(TProjekt& P) {
    // Recalculates the summaries before reading them, so the totals match the wells as they are
    // now; this is why the function takes a non-const project.
    P.PrzeliczZestawienia();
    // Header fields first, then each discount group as name=percent, so a change to any discount
    // shows up in the string.
    QStringList w{P.Nazwa(), P.Uwagi(), P.Miejscowosc(), QString::number(P.UpustyDzialaja())};
    for (int i = 0; i < P.Upusty()->Count(); ++i)
        w << P.Upusty()->Items(i)->Nazwa() + QLatin1Char('=') + QString::number(P.Upusty()->Items(i)->Upust());
    for (int i = 0; i < P.StudList()->Count(); ++i) {
        const TStudnia* s = P.StudList()->Items(i);
        // One line per well: name, type, ground and bottom level, count and the check flag
        // StudniaOK.
        w << QStringLiteral("%1 %2 %3/%4 x%5 ok=%6").arg(s->Nazwa(), s->TypStudniStr()).arg(s->RzTerenuM()).arg(s->RzDnaM()).arg(s->LiczbaSztuk()).arg(s->StudniaOK);
        // The standard elements, the additions and the optimised elements are listed in this
        // order, each entry as index x count @ price, so a change in any list or price alters the
        // string.
        for (const TElemList* l : {s->Elementy(), s->Dodatki(), s->OElementy()}) {
            QStringList e;
            for (int j = 0; j < l->Count(); ++j)
                e << l->Items(j)->Indeks() + QLatin1Char('x') + QString::number(l->Items(j)->LSztuk()) + QLatin1Char('@') +
                         TKamzarComponent::FormatujCene(l->Items(j)->Cena());
            w << e.join(QLatin1Char(','));
        }
        w << s->DajCeneStr() << s->DajOCeneStr();
    }
    // Standard price, price before discount and optimised price close the description; joining
    // with '|' keeps the fields apart.
    w << P.CenaStr() << P.CenaBezUpustuStr() << P.OCenaStr();
    return w.join(QLatin1Char('|'));
}

// Every signal of a document, in order.
struct Sygnaly {
    // Every emission of Zmieniono is appended to Lista in order, so a test can check both how many
    // signals a command sent and what each one named.
    explicit Sygnaly(TDokumentProjektu& D) {
        QObject::connect(&D, &TDokumentProjektu::Zmieniono, [this](const TOpisZmiany& Z) { Lista.push_back(Z); });
    }
    std::vector<TOpisZmiany> Lista;
};

using Z = TZmianaDokumentu;

// One command of the parameterised suite: Oczekiwane is the exact set of kinds its single signal
// must carry, Studnia the row index that signal must name (-1 when the command is not about one
// well), and Sprawdz checks the project it leaves.
struct Przypadek {
    const char* Nazwa;
    std::function<void(TDokumentProjektu&)> Operacja;
    TZmianyDokumentu Oczekiwane;
    int Studnia;
    std::function<void(const TProjekt&)> Sprawdz;
};

// Does no bounds check, so each caller asserts the well count before reading a row.
const TStudnia& S(const TProjekt& P, int I) { return *P.StudList()->Items(I); }

std::vector<Przypadek> Przypadki() {
    // A command on the well list also marks the summaries and the optimisation; commands about
    // prices add Upusty on top of that.
    const TZmianyDokumentu studnie = TZmianyDokumentu(Z::Studnie) | Z::Zestawienia | Z::Optymalizacja;
    const TZmianyDokumentu ceny = studnie | Z::Upusty;
    return {
        {"Quick-add appends a generated well", [](TDokumentProjektu& D) { D.DodajStudniePredef(TParametryStudni{QStringLiteral("S9"), stR425, kzB125, 101.6, 100, 1}); },
         studnie, -1, [](const TProjekt& P) {
             // TrzyStudnie leaves three wells, so quick-add makes four, with the new one appended
             // at index 3.
             ASSERT_EQ(P.StudList()->Count(), 4);
             EXPECT_EQ(S(P, 3).Nazwa(), QStringLiteral("S9"));
             EXPECT_GT(S(P, 3).Elementy()->Count(), 0);
         }},
        {"Delete selected removes those wells", [](TDokumentProjektu& D) { D.KasujStudnie({0, 2}); }, studnie, -1,
         [](const TProjekt& P) {
             // Deleting rows 0 and 2 of S1, S2, S3 leaves only S2.
             ASSERT_EQ(P.StudList()->Count(), 1);
             EXPECT_EQ(S(P, 0).Nazwa(), QStringLiteral("S2"));
         }},
        {"Delete all empties the list", [](TDokumentProjektu& D) { D.KasujWszystkieStudnie(); }, studnie, -1,
         [](const TProjekt& P) { EXPECT_EQ(P.StudList()->Count(), 0); }},
        {"Duplicate puts the copy with a free name before the well", [](TDokumentProjektu& D) { D.DuplikujStudnie(2); }, studnie, -1,
         [](const TProjekt& P) {
             // The copy of S3 takes the first free name, S4, and is inserted at index 2, which
             // pushes S3 to index 3; the two must be separate objects.
             ASSERT_EQ(P.StudList()->Count(), 4);
             EXPECT_EQ(S(P, 2).Nazwa(), QStringLiteral("S4"));
             EXPECT_EQ(S(P, 3).Nazwa(), QStringLiteral("S3"));
             EXPECT_NE(&S(P, 2), &S(P, 3));
         }},
        {"Paste above the third well", [](TDokumentProjektu& D) { D.KopiujDoSchowka(0); D.WklejZeSchowka(2, false); }, studnie, -1,
         [](const TProjekt& P) {
             // Pasting above row 2 inserts the copy of S1 at index 2 and moves S3 down to index 3.
             ASSERT_EQ(P.StudList()->Count(), 4);
             EXPECT_EQ(S(P, 2).Nazwa(), QStringLiteral("S1"));
             EXPECT_EQ(S(P, 3).Nazwa(), QStringLiteral("S3"));
         }},
        {"Paste below the third well", [](TDokumentProjektu& D) { D.KopiujDoSchowka(0); D.WklejZeSchowka(2, true); }, studnie, -1,
         [](const TProjekt& P) {
             // Pasting below row 2 puts the copy after S3, at index 3.
             ASSERT_EQ(P.StudList()->Count(), 4);
             EXPECT_EQ(S(P, 3).Nazwa(), QStringLiteral("S1"));
         }},
        {"Grid name", [](TDokumentProjektu& D) { D.UstawNazweStudni(1, QStringLiteral("Studnia Ł1")); }, Z::Studnia, 1,
         [](const TProjekt& P) { EXPECT_EQ(S(P, 1).Nazwa(), QStringLiteral("Studnia Ł1")); }},
        {"Grid height above 10 m becomes 10 m", [](TDokumentProjektu& D) { D.UstawWysokoscStudni(0, 12); },
         TZmianyDokumentu(Z::Studnia) | Z::Zestawienia | Z::Optymalizacja, 0, [](const TProjekt& P) {
             // A height of 12 m is clamped to 10 m: the bottom stays at 100 and the ground becomes
             // 110.
             EXPECT_DOUBLE_EQ(S(P, 0).RzDnaM(), 100);
             EXPECT_DOUBLE_EQ(S(P, 0).RzTerenuM(), 110);
         }},
        {"Grid height cleared becomes 0", [](TDokumentProjektu& D) { D.UstawWysokoscStudni(0, std::nullopt); },
         TZmianyDokumentu(Z::Studnia) | Z::Zestawienia | Z::Optymalizacja, 0, [](const TProjekt& P) { EXPECT_EQ(S(P, 0).HStudni(), 0); }},
        {"Grid quantity 0 becomes 1", [](TDokumentProjektu& D) { D.UstawIloscStudni(1, 0); },
         TZmianyDokumentu(Z::Studnia) | Z::Zestawienia | Z::Optymalizacja, 1, [](const TProjekt& P) { EXPECT_EQ(S(P, 1).LiczbaSztuk(), 1); }},
        {"Grid quantity 25 becomes 20", [](TDokumentProjektu& D) { D.UstawIloscStudni(1, 25); },
         TZmianyDokumentu(Z::Studnia) | Z::Zestawienia | Z::Optymalizacja, 1, [](const TProjekt& P) { EXPECT_EQ(S(P, 1).LiczbaSztuk(), 20); }},
        {"Auto-text on empty remarks starts with a blank", [](TDokumentProjektu& D) { D.DodajAutotekst(QStringLiteral("Właz z wentylacją")); },
         Z::Opisy, -1, [](const TProjekt& P) { EXPECT_EQ(P.Uwagi(), QStringLiteral(" Właz z wentylacją")); }},
        {"Place", [](TDokumentProjektu& D) { D.UstawOpis(TPoleOpisu::Miejscowosc, QStringLiteral("Łódź")); }, Z::Opisy, -1,
         [](const TProjekt& P) { EXPECT_EQ(P.Miejscowosc(), QStringLiteral("Łódź")); }},
        {"Discounts on", [](TDokumentProjektu& D) { D.UstawUpustyDzialaja(true); }, ceny, -1,
         [](const TProjekt& P) { EXPECT_TRUE(P.UpustyDzialaja()); }},
        {"Discount percentage", [](TDokumentProjektu& D) { D.UstawUpust(QStringLiteral("Rury trzonowe"), 20); }, ceny, -1,
         [](const TProjekt& P) { EXPECT_EQ(P.Upusty()->Znajdz(QStringLiteral("Rury trzonowe"))->Upust(), 20); }},
        {"Priced kinds without channels", [](TDokumentProjektu& D) { D.UstawTypyLiczonychCen(TTypyElementow{elZwienczenie, elTrzon, elDodatek}); },
         ceny, -1, [](const TProjekt& P) { EXPECT_FALSE(P.TypyLiczonychCen().Zawiera(elKineta)); }},
        {"Print options", [](TDokumentProjektu& D) { D.UstawOpcjeDruku(TTypOpcjeDruku{odNaglowek}); }, Z::Opisy, -1,
         [](const TProjekt& P) { EXPECT_FALSE(P.OpcjeDruku().Zawiera(odUwagi)); }},
        {"Manual trigger", [](TDokumentProjektu& D) { D.UstawWyzwalanieOptymalizacji(owReczne); },
         TZmianyDokumentu(Z::Studnie) | Z::Zestawienia | Z::Optymalizacja, -1,
         [](const TProjekt& P) { EXPECT_EQ(P.KonfiguracjaOptymalizacji()->Wyzwalanie(), owReczne); }},
        {"Prices refreshed", [](TDokumentProjektu& D) { D.AktualizujCeny(); }, ceny, -1, [](const TProjekt& P) { EXPECT_TRUE(P.AktualneCeny); }},
    };
}

// GoogleTest calls this to print the parameter in test output, so a failure shows the case's name
// rather than the bytes of its std::function members.
void PrintTo(const Przypadek& P, std::ostream* O) { *O << P.Nazwa; }

class OperacjeDokumentu : public DokumentNaKatalogu, public ::testing::WithParamInterface<Przypadek> {};

// Runs one command on three wells and checks its result, one more undo state, one signal with the
// expected kinds and row, and that a single undo brings back the whole description.
TEST_P(OperacjeDokumentu, ChangeTheProjectLeaveOneUndoStateAndNameWhatChanged) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    // Marked stale beforehand, so that the price-refresh case can show that its command set it
    // back to true.
    d.Projekt()->AktualneCeny = false;
    const QString przed = OpisProjektu(*d.Projekt());
    const int kroki = d.Historia().LiczbaKrokow();
    // Connected only after the setup, so only the command's own signal is counted.
    Sygnaly s(d);

    GetParam().Operacja(d);

    GetParam().Sprawdz(*d.Projekt());
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki + 1);
    ASSERT_EQ(s.Lista.size(), 1u);
    // The saved state did not change here: the project was changed before already.
    EXPECT_EQ(s.Lista[0].Rodzaje, GetParam().Oczekiwane);
    EXPECT_EQ(s.Lista[0].Studnia, GetParam().Studnia);
    // A command on one well names it by the id its row keeps.
    if (GetParam().Studnia >= 0) {
        // The single id must be the one that the changed row's well keeps.
        EXPECT_EQ(s.Lista[0].Studnie, QVector<quint64>{d.Studnia(GetParam().Studnia)->Id()});
    }
    EXPECT_TRUE(d.Projekt()->CzyZmieniono());

    ASSERT_TRUE(d.Cofnij());
    // One undo must bring back every well, list, price and total in the description.
    EXPECT_EQ(OpisProjektu(*d.Projekt()), przed);
}

// Test names are built from each case's Nazwa.
INSTANTIATE_TEST_SUITE_P(Operacje, OperacjeDokumentu, ::testing::ValuesIn(Przypadki()),
                         [](const auto& I) { return NazwaTestu(I.param.Nazwa); });

TEST_F(DokumentNaKatalogu, AFreshDocumentIsUnchangedAndItsFirstChangeMarksTheCaption) {
    TDokumentProjektu d;
    EXPECT_FALSE(d.CzyZmieniono());
    EXPECT_FALSE(d.MoznaCofnac());
    Sygnaly s(d);
    d.UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle"));
    ASSERT_EQ(s.Lista.size(), 1u);
    // The first change of a document that has no changes also carries Plik, because its saved
    // state turns into modified.
    EXPECT_EQ(s.Lista[0].Rodzaje, TZmianyDokumentu(Z::Opisy) | Z::Plik);
    EXPECT_TRUE(d.MoznaCofnac());
    // The same text again is no change and no undo state.
    d.UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle"));
    EXPECT_EQ(s.Lista.size(), 1u);
    // Two steps: the initial state and the one real change; setting the same text again added
    // none.
    EXPECT_EQ(d.Historia().LiczbaKrokow(), 2);
}

// Heights above 10 m (12 and 10.01) and below zero (-0.5) are refused with their messages before
// any well is generated.
TEST_F(DokumentNaKatalogu, QuickAddRefusesTheHeightAskedForBeforeAnySetterBoundsIt) {
    TDokumentProjektu d;
    struct {
        double H;
        const char* Komunikat;
    } const przypadki[] = {{12, "Studzienka nie może być wyższa niż 10 metrów"},
                           {10.01, "Studzienka nie może być wyższa niż 10 metrów"},
                           {-0.5, "Studzienka nie może mieć ujemnej wysokości"}};
    for (const auto& p : przypadki) {
        try {
            d.DodajStudniePredef(Parametry("S1", stR1000NG, p.H));
            ADD_FAILURE() << p.H;
        } catch (const EOdmowaDokumentu& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(p.Komunikat)) << p.H;
        }
    }
    EXPECT_EQ(d.LiczbaStudni(), 0);
    EXPECT_FALSE(d.CzyZmieniono());
    // Only the initial state is in the history, since none of the refused commands recorded a
    // step.
    EXPECT_EQ(d.Historia().LiczbaKrokow(), 1);
    d.DodajStudniePredef(Parametry("S1", stR1000NG, 10));
    ASSERT_EQ(d.LiczbaStudni(), 1);
    // Exactly 10 m is accepted; HStudni is in millimetres, so 10 m reads 10000.
    EXPECT_EQ(d.Studnia(0)->HStudni(), 10000);
}

TEST_F(DokumentNaKatalogu, AFailingCommandLeavesProjectHistoryAndOptimisationAsBefore) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    d.Projekt()->AktualneCeny = false;
    // The description and the raw stream are both taken, so a rollback is checked for what the
    // designer sees and byte for byte.
    const QString przed = OpisProjektu(*d.Projekt());
    const QByteArray strumien = d.Projekt()->DajStrumien();
    const int kroki = d.Historia().LiczbaKrokow();
    Sygnaly s(d);

    // The generator refuses a well lower than its line allows.
    EXPECT_THROW(d.DodajStudniePredef(Parametry("S4", stR1000NG, 0.3)), EStudzienkaZaNiska);
    // Half way: the catalogue lost an element the second well uses, after the first well was read again.
    const QString indeks = d.Studnia(1)->Elementy()->Items(0)->Indeks();
    // Removes from the catalogue an element that well 1 uses; foreign keys are switched on so that
    // the delete also reaches the rows that depend on it.
    TBazaTestowa::Wykonaj(FSciezkaBazy, QStringLiteral("PRAGMA foreign_keys = ON; DELETE FROM Elementy WHERE Indeks = '%1';").arg(indeks));
    // The price refresh reads the wells again from the catalogue and fails with EBrakElementu on
    // the missing element, after it has already read well 0.
    EXPECT_THROW(d.AktualizujCeny(), EBrakElementu);

    EXPECT_EQ(d.Projekt()->DajStrumien(), strumien);
    EXPECT_EQ(OpisProjektu(*d.Projekt()), przed);
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki);
    // The optimisation stays switched on, and the stale-prices flag keeps the false it was given
    // before.
    EXPECT_TRUE(d.Projekt()->OPrzeliczanie());
    EXPECT_FALSE(d.Projekt()->AktualneCeny);
    ASSERT_EQ(s.Lista.size(), 1u);
    // The two failures together emit a single signal, and it names the project as a whole.
    EXPECT_EQ(s.Lista[0].Rodzaje, TZmianyDokumentu(Z::Projekt));

    // Recording goes on: the next command is one more state.
    d.UstawNazweStudni(0, QStringLiteral("Nowa"));
    // A failure does not stop recording: the next command still adds exactly one step.
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki + 1);
}

TEST_F(DokumentNaKatalogu, SaveToAnUnwritableFolderKeepsNameSavedStateAndHistory) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    const QString nazwa = d.Projekt()->Nazwa();
    const int kroki = d.Historia().LiczbaKrokow();
    // The folder does not exist, so the save fails and the name, the modified flag, the empty file
    // name and the history must all stay as they were.
    EXPECT_THROW(d.ZapiszJako(Plik(QStringLiteral("brak/folder/Nowy.prjx"))), Exception);
    EXPECT_EQ(d.Projekt()->Nazwa(), nazwa);
    EXPECT_TRUE(d.CzyZmieniono());
    EXPECT_TRUE(d.Projekt()->FileName().isEmpty());
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki);
    // With no file name ever set, a plain save is refused.
    EXPECT_THROW(d.Zapisz(), EOdmowaDokumentu);
}

TEST_F(DokumentNaKatalogu, UndoWalksBackEveryStateWithPricesChecksAndOptimisation) {
    TDokumentProjektu d;
    // State 0 is the empty project before any command.
    std::vector<QString> stany{OpisProjektu(*d.Projekt())};
    const std::vector<std::function<void()>> kroki{
        [&] { TrzyStudnie(d); },
        [&] { d.UstawWysokoscStudni(0, 4.2); },
        [&] { d.DuplikujStudnie(1); },
        [&] { d.UstawUpustyDzialaja(true); },
        [&] { d.UstawUpust(QStringLiteral("Kinety standardowe"), 15); },
        [&] { d.KasujStudnie({2}); },
    };
    for (const auto& k : kroki) {
        k();
        stany.push_back(OpisProjektu(*d.Projekt()));
    }
    // TrzyStudnie is three commands: undo them one by one at the end.
    while (stany.size() > 1) {
        stany.pop_back();
        ASSERT_TRUE(d.Cofnij());
        // The first recorded state after the empty one came from TrzyStudnie's three commands, so
        // when only the empty state is left, two more undos are needed to reach it.
        if (stany.size() == 1) {
            ASSERT_TRUE(d.Cofnij());
            ASSERT_TRUE(d.Cofnij());
        }
        EXPECT_EQ(OpisProjektu(*d.Projekt()), stany.back()) << stany.size();
        // Every state reached by undo comes back with its optimisation already computed.
        EXPECT_TRUE(d.Projekt()->OPrzeliczono());
    }
    // Past the initial state there is nothing left to undo.
    EXPECT_FALSE(d.Cofnij());
}

TEST_F(DokumentNaKatalogu, OpenAndUndoGiveTheSameCompletedProject) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    d.UstawUpustyDzialaja(true);
    d.UstawUpust(QStringLiteral("Akcesoria"), 10);
    const QString sciezka = Plik(QStringLiteral("Osiedle.prjx"));
    // Saving clears the modified flag.
    d.ZapiszJako(sciezka);
    EXPECT_FALSE(d.CzyZmieniono());
    const QString zapisany = OpisProjektu(*d.Projekt());
    d.UstawIloscStudni(0, 5);
    // A change followed by its undo keeps the file name the project was saved under.
    ASSERT_TRUE(d.Cofnij());
    EXPECT_EQ(d.Projekt()->FileName(), sciezka);

    TInterakcjaSkryptowa pytania;
    const auto o = TDokumentProjektu::Otworz(sciezka, pytania);
    // The prices are still current, so opening asks no question.
    EXPECT_TRUE(pytania.Wpisy.empty());
    EXPECT_FALSE(o->CzyZmieniono());
    // An opened project starts with nothing to undo.
    EXPECT_FALSE(o->MoznaCofnac());
    EXPECT_EQ(OpisProjektu(*o->Projekt()), zapisany);
    EXPECT_EQ(OpisProjektu(*d.Projekt()), zapisany);
}

TEST_F(DokumentNaKatalogu, OutdatedPricesAreRefreshedOnlyWhenTheUserSaysSo) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    const QString sciezka = Plik(QStringLiteral("Stary.prjx"));
    d.ZapiszJako(sciezka);
    const QString indeks = d.Studnia(0)->Elementy()->Items(0)->Indeks();
    const double stara = d.Studnia(0)->Elementy()->Items(0)->CenaJednostkowaBezUpustu();
    // The catalogue price of well 0's first element goes up by 100 after the project was saved, so
    // its stored prices are now out of date.
    TBazaTestowa::Wykonaj(FSciezkaBazy, QStringLiteral("UPDATE Elementy SET Cena = Cena + 100 WHERE Indeks = '%1';").arg(indeks));

    // Answer no keeps the old price and leaves the project unmodified; answer yes takes the new
    // price, stale + 100, and marks the project modified.
    for (const bool tak : {false, true}) {
        TInterakcjaSkryptowa pytania;
        pytania.DodajOdpowiedz(tak);
        const auto o = TDokumentProjektu::Otworz(sciezka, pytania);
        // Exactly one question is asked, with the document's fixed text.
        ASSERT_EQ(pytania.Wpisy.size(), 1u);
        EXPECT_EQ(pytania.Wpisy[0].Tekst, TDokumentProjektu::PytanieONieaktualneCeny);
        EXPECT_EQ(o->Projekt()->AktualneCeny, tak);
        EXPECT_EQ(o->CzyZmieniono(), tak);
        EXPECT_DOUBLE_EQ(o->Studnia(0)->Elementy()->Items(0)->CenaJednostkowaBezUpustu(), tak ? stara + 100 : stara);
    }
}

TEST_F(DokumentNaKatalogu, PastedWellsAreIndependentCopiesAcrossProjects) {
    TDokumentProjektu a, b;
    TrzyStudnie(a);
    // The clipboard is shared by the two documents, so what one copies the other can paste.
    a.KopiujDoSchowka(1);
    // Pasting at -1 into an empty project puts the copy at index 0, which is returned; pasting
    // below row 0 then returns 1.
    EXPECT_EQ(b.WklejZeSchowka(-1, false), 0);
    EXPECT_EQ(b.WklejZeSchowka(0, true), 1);
    // Deleting the source wells and clearing the clipboard must not touch the copies already
    // pasted into b.
    a.KasujWszystkieStudnie();
    SchowekStudni().Wyczysc();
    ASSERT_EQ(b.LiczbaStudni(), 2);
    EXPECT_NE(b.Studnia(0), b.Studnia(1));
    EXPECT_EQ(b.Studnia(1)->Nazwa(), QStringLiteral("S2"));
    EXPECT_EQ(b.Studnia(1)->LiczbaSztuk(), 2);
    // With the clipboard empty, a paste returns -1.
    EXPECT_EQ(b.WklejZeSchowka(0, false), -1);
}

TEST(SchowekStudni, HoldsACopyOfAWellOrNothing) {
    TSchowekStudni u;
    // A new clipboard holds nothing.
    EXPECT_EQ(u.Schowek(), nullptr);
    TOwned<TStudnia> studnia(new TStudnia(nullptr));
    studnia->SetNazwa(QStringLiteral("S1"));
    studnia->SetLiczbaSztuk(3);
    u.KopiujDoSchowka(studnia.get());
    ASSERT_NE(u.Schowek(), nullptr);
    // The clipboard holds its own copy, not the well that was passed in.
    EXPECT_NE(u.Schowek(), studnia.get());
    studnia.reset();  // the copy outlives its source
    EXPECT_EQ(u.Schowek()->Nazwa(), QStringLiteral("S1"));
    EXPECT_EQ(u.Schowek()->LiczbaSztuk(), 3);
    TOwned<TComponent> inny(new TComponent(nullptr));
    // Copying a component that is not a well leaves the clipboard empty.
    u.KopiujDoSchowka(inny.get());
    EXPECT_EQ(u.Schowek(), nullptr);
}

}  // namespace

namespace {

// A custom-order window's answer: OK with a branch of 160 mm, Cancel, or a failure half way.
TEST_F(DokumentNaKatalogu, ACustomOrderEditIsOneUndoStepOnlyOnOk) {
    TDokumentProjektu d;
    TOwned<TStudnia> w = TDokumentProjektu::GenerujStudniePredef(Parametry("K1", stR600, 1.8));
    // The first element is marked as a branch-form custom order, so that it can be edited through
    // the window.
    w->Elementy()->Items(0)->UstawTypFormularza(tfKrocce);
    // Once the well is in the project its element order may differ, so formularz looks the form
    // element up by its flag instead of assuming index 0.
    d.DodajStudnie(*w);
    // The well in the project keeps its own order of elements.
    const auto formularz = [&] {
        for (int i = 0; i < d.Studnia(0)->CountElementyIDodatki(); ++i)
            if (d.Studnia(0)->DajElementAlboDodatek(i)->CzyFormularz()) return i;
        return -1;
    };
    // An element that is no custom order is refused before any window opens.
    bool otwarto = false;
    const int nr = formularz();
    ASSERT_GE(nr, 0);
    // Any index other than the form's is refused with EOdmowaDokumentu, and the window callback
    // never runs.
    EXPECT_THROW(d.EdytujFormularz(0, nr == 0 ? 1 : 0, [&](TElement&) { return otwarto = true; }), EOdmowaDokumentu);
    EXPECT_FALSE(otwarto);

    // The failure comes last: rolling back reads the project again from the catalogue.
    struct TPrzypadek {
        const char* Nazwa;
        bool Ok;
        bool Rzuca;
        int Srednica;
    };
    // The cases run in order on the same well: OK writes 160, Cancel writes nothing, and the
    // failure writes 250 and then throws, so after each case the diameter must still be 160.
    for (const TPrzypadek& p : {TPrzypadek{"ok", true, false, 160}, TPrzypadek{"cancel", false, false, 200}, TPrzypadek{"failure", true, true, 250}}) {
        SCOPED_TRACE(p.Nazwa);
        const int nr = formularz();
        ASSERT_GE(nr, 0);
        const QByteArray przed = d.Projekt()->DajStrumien();
        const int kroki = d.Historia().LiczbaKrokow();
        Sygnaly s(d);
        const auto edycja = [&](TElement& E) {
            // The window writes back only on OK; a failure may come half way.
            if (p.Ok) E.ParamNaZamowienie.SredniceKroccow[0] = p.Srednica;
            if (p.Rzuca) throw Exception(QStringLiteral("przerwane"));
            return p.Ok;
        };
        if (p.Rzuca) {
            EXPECT_THROW(d.EdytujFormularz(0, nr, edycja), Exception);
        } else {
            EXPECT_EQ(d.EdytujFormularz(0, nr, edycja), p.Ok);
        }
        const bool zapisano = p.Ok && !p.Rzuca;
        // Only an OK without a throw adds an undo step and sends one signal naming well 0.
        EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki + (zapisano ? 1 : 0));
        if (zapisano) {
            EXPECT_EQ(d.Studnia(0)->DajElementAlboDodatek(nr)->ParamNaZamowienie.SredniceKroccow[0], 160);
            ASSERT_EQ(s.Lista.size(), 1u);
            EXPECT_TRUE(s.Lista[0].Rodzaje.testFlag(Z::Studnia));
            EXPECT_EQ(s.Lista[0].Studnia, 0);
        } else {
            // Cancel never writes, and the failure's 250 is rolled back, so the diameter saved by
            // the OK case remains.
            EXPECT_EQ(d.Studnia(0)->DajElementAlboDodatek(nr)->ParamNaZamowienie.SredniceKroccow[0], 160);
        }
        if (p.Rzuca) {
            // After the failure the whole project stream matches the one taken before the edit.
            EXPECT_EQ(d.Projekt()->DajStrumien(), przed);
        }
    }
}

TEST_F(DokumentNaKatalogu, ThePrecisionOfTheAlgorithmTakesOnlyValuesAbove0UpTo1) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    // The accepted range is (0, 1]: 1 and 0.05 are taken, while 0, 1.5 and -0.5 are refused
    // without changing the value or adding a step.
    const std::vector<std::pair<double, bool>> przypadki{{1, true}, {0.05, true}, {0, false}, {1.5, false}, {-0.5, false}};
    for (const auto& [v, przyjeta] : przypadki) {
        SCOPED_TRACE(v);
        const double przed = d.Projekt()->KonfiguracjaOptymalizacji()->DokladnoscWsp();
        const int kroki = d.Historia().LiczbaKrokow();
        if (przyjeta) {
            d.UstawDokladnoscAlgorytmu(v);
            EXPECT_EQ(d.Projekt()->KonfiguracjaOptymalizacji()->DokladnoscWsp(), v);
            EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki + 1);
        } else {
            EXPECT_THROW(d.UstawDokladnoscAlgorytmu(v), EOdmowaDokumentu);
            EXPECT_EQ(d.Projekt()->KonfiguracjaOptymalizacji()->DokladnoscWsp(), przed);
            EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki);
        }
    }
}

}  // namespace

namespace {
// One step of a sequence of commands: a command, an undo, or a command that must fail and leave
// the project as it was.
struct KrokSekwencji {
    // Komenda records a new state, Cofnij undoes the last one, and Blad must throw and leave the
    // last recorded state in place.
    enum Rodzaj { Komenda, Cofnij, Blad } Typ;
    std::function<void(TDokumentProjektu&)> Wykonaj;
};
struct SekwencjaKomend {
    const char* Nazwa;
    std::vector<KrokSekwencji> Kroki;
};

KrokSekwencji K(std::function<void(TDokumentProjektu&)> F) { return {KrokSekwencji::Komenda, std::move(F)}; }
// An undo step needs no function, so one shared constant serves every sequence.
const KrokSekwencji Wstecz{KrokSekwencji::Cofnij, {}};
KrokSekwencji Blad(std::function<void(TDokumentProjektu&)> F) { return {KrokSekwencji::Blad, std::move(F)}; }

// Bottom at 100 m and ground at 100 + AH, class B125, a count of 1; Studnia("S1", stR1000NG, 2.5)
// gives ground 102.5.
TParametryStudni Studnia(const char* ANazwa, TTypStudni ATyp, double AH) {
    return TParametryStudni{QString::fromUtf8(ANazwa), ATyp, kzB125, 100 + AH, 100, 1};
}

// The well editor's save: a copy with another ground level and one element fewer written back.
void ZapisEdytora(TDokumentProjektu& D, int AIndeks) {
    // The copy is edited away from the project and then written back with ZapiszStudnie, as the
    // well editor's save does.
    TOwned<TStudnia> kopia(new TStudnia(nullptr));
    kopia->Assign(D.Studnia(AIndeks));
    kopia->SetRzTerenuM(kopia->RzTerenuM() + 0.35);
    // The last element is dropped only when more than one is left, so the well always keeps at
    // least one element.
    if (kopia->Elementy()->Count() > 1) kopia->Elementy()->Delete(kopia->Elementy()->Count() - 1);
    D.ZapiszStudnie(AIndeks, *kopia);
}

std::vector<SekwencjaKomend> Sekwencje() {
    // Adds five wells in one quick-add command, which is a single undo step.
    const auto trzy = [](TDokumentProjektu& D) {
        D.DodajStudniePredef(QVector<TParametryStudni>{Studnia("S1", stR1000NG, 2.5), Studnia("S2", stR600, 1.8), Studnia("S3", stJ400, 2.2),
                                                       Studnia("S4", stR425, 3.1), Studnia("S5", stJ315, 1.6)});
    };
    return {
        {"edycje w siatce i listy studni",
         {K(trzy), K([](auto& D) { D.UstawWysokoscStudni(1, 3.4); }), K([](auto& D) { D.UstawIloscStudni(2, 4); }),
          K([](auto& D) { D.DuplikujStudnie(0); }), K([](auto& D) { D.UstawNazweStudni(3, QStringLiteral("Ł-3")); }),
          K([](auto& D) { D.KasujStudnie({1, 4}); }), K([](auto& D) { D.DodajStudniePredef(Studnia("S9", stR600, 4.4)); }),
          K([](auto& D) {
              D.KopiujDoSchowka(2);
              D.WklejZeSchowka(0, false);
          }),
          K([](auto& D) { D.UstawWysokoscStudni(0, 2.05); })}},
        {"projekt upusty optymalizacja i zapis edytora",
         {K(trzy), K([](auto& D) { D.UstawOpis(TPoleOpisu::Uwagi, QStringLiteral("Uwagi: zasuwa")); }),
          K([](auto& D) { D.UstawUpustyDzialaja(true); }), K([](auto& D) { D.UstawUpust(QStringLiteral("Rury trzonowe"), 12.5); }),
          K([](auto& D) { ZapisEdytora(D, 1); }), K([](auto& D) { D.UstawAlgorytm(aoMalejacy); }),
          K([](auto& D) { D.UstawTrybOptymalizacji(opWymuszona); }), K([](auto& D) { D.UstawOpis(TPoleOpisu::Uwagi, QString()); }),
          K([](auto& D) { D.UstawTypyLiczonychCen(TTypyElementow{elTrzon}); }), K([](auto& D) { ZapisEdytora(D, 4); })}},
        {"cofniecia w polowie nowe komendy i bledy",
         {K(trzy), K([](auto& D) { D.UstawWysokoscStudni(0, 4.0); }), K([](auto& D) { D.DuplikujStudnie(2); }), Wstecz,
          K([](auto& D) { D.KasujStudnie({3}); }), Blad([](auto& D) { D.DodajStudniePredef(Studnia("N", stR1000NG, 0.3)); }),
          K([](auto& D) { D.UstawIloscStudni(0, 3); }), Wstecz, Wstecz, K([](auto& D) { ZapisEdytora(D, 0); }),
          K([](auto& D) { D.KasujWszystkieStudnie(); }), Wstecz, K([](auto& D) { D.AktualizujCeny(); }),
          K([](auto& D) { D.UstawWysokoscStudni(2, 1.1); })}},
    };
}

void PrintTo(const SekwencjaKomend& S, std::ostream* O) { *O << S.Nazwa; }

class SekwencjeCofania : public DokumentNaKatalogu, public ::testing::WithParamInterface<SekwencjaKomend> {};

// Every undo gives back, byte for byte, the project stream taken when that state was reached,
// whatever the commands, undos and failures before it.
TEST_P(SekwencjeCofania, UndoRestoresExactlyTheStreamOfEachEarlierState) {
    TDokumentProjektu d;
    // stany holds the stream of every state still reachable by undo, starting with the empty
    // project.
    std::vector<QByteArray> stany{d.Projekt()->DajStrumien()};
    int n = 0;
    for (const KrokSekwencji& k : GetParam().Kroki) {
        SCOPED_TRACE(++n);
        switch (k.Typ) {
        case KrokSekwencji::Komenda:
            k.Wykonaj(d);
            stany.push_back(d.Projekt()->DajStrumien());
            // The history counts its initial state as a step, so its size always equals the number
            // of recorded streams.
            ASSERT_EQ(d.Historia().LiczbaKrokow(), static_cast<int>(stany.size()));
            break;
        case KrokSekwencji::Cofnij:
            ASSERT_TRUE(d.Cofnij());
            // The undone state is dropped from stany; a later command simply pushes on top of it,
            // matching the redo states that the document throws away.
            stany.pop_back();
            ASSERT_EQ(d.Projekt()->DajStrumien(), stany.back());
            break;
        case KrokSekwencji::Blad:
            EXPECT_ANY_THROW(k.Wykonaj(d));
            // A failing step records nothing, and the stream must equal the last state recorded.
            ASSERT_EQ(d.Projekt()->DajStrumien(), stany.back());
            break;
        }
    }
    // Unwinds every remaining state back to the empty project, checking each stream and that its
    // optimisation is computed.
    while (stany.size() > 1) {
        SCOPED_TRACE(stany.size());
        ASSERT_TRUE(d.Cofnij());
        stany.pop_back();
        ASSERT_EQ(d.Projekt()->DajStrumien(), stany.back());
        EXPECT_TRUE(d.Projekt()->OPrzeliczono());
    }
    EXPECT_FALSE(d.Cofnij());
}

INSTANTIATE_TEST_SUITE_P(Dokument, SekwencjeCofania, ::testing::ValuesIn(Sekwencje()),
                         [](const auto& I) { return NazwaTestu(I.param.Nazwa); });
}  // namespace

// Undo swaps in a new object only for a well that differs; the other wells stay the same objects,
// together with their computed results.
TEST_F(DokumentNaKatalogu, UndoReplacesOnlyTheWellsThatDifferAndKeepsTheOthersWithTheirResults) {
    TDokumentProjektu d;
    d.DodajStudniePredef(QVector<TParametryStudni>{Parametry("S1", stR600, 2.4), Parametry("S2", stR600, 3.3), Parametry("S3", stJ315, 1.7)});
    const QString przed = OpisProjektu(*d.Projekt());
    const TStudnia* s1 = d.Studnia(0);
    const TStudnia* s3 = d.Studnia(2);
    d.UstawWysokoscStudni(1, 4.1);
    const TStudnia* zmieniona = d.Studnia(1);
    ASSERT_TRUE(d.Cofnij());
    EXPECT_EQ(d.Studnia(0), s1);
    EXPECT_EQ(d.Studnia(2), s3);
    // The well that was changed is a new object after undo, even though its description is back to
    // the one before.
    EXPECT_NE(d.Studnia(1), zmieniona);
    EXPECT_EQ(OpisProjektu(*d.Projekt()), przed);
    // A deleted well comes back in its place; the wells around it stay the same objects.
    d.KasujStudnie({0});
    ASSERT_TRUE(d.Cofnij());
    // Undoing the delete puts well 0 back at its place, and S3 at index 2 remains the same object.
    EXPECT_EQ(d.Studnia(2), s3);
    EXPECT_EQ(OpisProjektu(*d.Projekt()), przed);
}

// With undo off a failing command still puts back exactly what was there.
TEST_F(DokumentNaKatalogu, AFailingCommandIsRolledBackAlsoWithUndoSwitchedOff) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    // Undo is switched off only after the setup, so the height change below leaves no undo state
    // to roll back to.
    THistoriaUstawienia::Wlaczona = false;
    d.UstawWysokoscStudni(0, 3.3);
    const QByteArray strumien = d.Projekt()->DajStrumien();
    const QString indeks = d.Studnia(2)->Elementy()->Items(0)->Indeks();
    TBazaTestowa::Wykonaj(FSciezkaBazy, QStringLiteral("PRAGMA foreign_keys = ON; DELETE FROM Elementy WHERE Indeks = '%1';").arg(indeks));
    // The refresh fails on the element removed for well 2, and the stream still equals the one
    // after the height change.
    EXPECT_THROW(d.AktualizujCeny(), EBrakElementu);
    EXPECT_EQ(d.Projekt()->DajStrumien(), strumien);
}

namespace {
// The optimised view of every well and the project's stock lists, as a full run gives them.
QString OpisOptymalizacji(TProjekt& P) {
    // Lists each well's optimised elements and additions with their index, count, tag, height and
    // price before discount, then the pipe stock of every group and the ladder stock, then the
    // optimised price.
    QStringList w;
    const auto lista = [](const TElemList* L) {
        QStringList e;
        for (int j = 0; j < L->Count(); ++j)
            e << QStringLiteral("%1x%2#%3h%4@%5")
                     .arg(L->Items(j)->Indeks())
                     .arg(L->Items(j)->LSztuk())
                     .arg(L->Items(j)->NumTag())
                     .arg(L->Items(j)->Hmax())
                     .arg(TKamzarComponent::FormatujCene(L->Items(j)->CenaBezUpustu()));
        return e.join(QLatin1Char(','));
    };
    for (int i = 0; i < P.StudList()->Count(); ++i) {
        const TStudnia* s = P.StudList()->Items(i);
        w << s->Nazwa() + QLatin1Char(':') + lista(s->OElementy()) + QLatin1Char('/') + lista(s->ODodatki());
    }
    for (const TElemList* l : P.OListaRur) w << lista(l);
    w << lista(P.OListaDrab);
    // The stock lists are read before this call and only the optimised price after it, since that
    // price comes from the summaries.
    P.PrzeliczZestawienia();
    w << P.OCenaStr();
    return w.join(QLatin1Char('\n'));
}
}  // namespace

// A run after a command builds again only what changed: what it leaves is what a run from
// nothing gives, command after command.
TEST_F(DokumentNaKatalogu, ARunAfterACommandGivesWhatAFullRunGives) {
    TDokumentProjektu d;
    QVector<TParametryStudni> studnie;
    const TTypStudni typy[] = {stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315, stR1000};
    // Twenty-four wells across the eight types with heights from 1.6 to 3.9 m and counts from 1 to
    // 3; for i = 8 that is an R1000NG of 1.6 + 0.23 × 8 = 3.44 m with a count of 3.
    for (int i = 0; i < 24; ++i) {
        auto p = Parametry(qPrintable(QStringLiteral("S%1").arg(i + 1)), typy[i % 8], 1.6 + 0.23 * (i % 11));
        p.LiczbaSztuk = 1 + i % 3;
        studnie << p;
    }
    d.DodajStudniePredef(studnie);
    const std::vector<std::pair<const char*, std::function<void()>>> kroki{
        {"wysokosc R600", [&] { d.UstawWysokoscStudni(1, 4.4); }},
        {"ilosc R1000NG", [&] { d.UstawIloscStudni(0, 3); }},
        {"wysokosc R1000NG z drabina", [&] { d.UstawWysokoscStudni(8, 3.3); }},
        {"nazwa", [&] { d.UstawNazweStudni(5, QStringLiteral("Inna")); }},
        {"duplikat", [&] { d.DuplikujStudnie(3); }},
        {"kasowanie", [&] { d.KasujStudnie({6, 7}); }},
        {"szybkie dodanie", [&] { d.DodajStudniePredef(Parametry("N1", stJ400, 5.2)); }},
        {"cofniecie", [&] { d.Cofnij(); }},
        {"zapis edytora", [&] { ZapisEdytora(d, 2); }},
        {"algorytm", [&] { d.UstawAlgorytm(aoDoGranicy); }},
        {"wysokosc po algorytmie", [&] { d.UstawWysokoscStudni(4, 2.1); }},
    };
    for (const auto& [nazwa, krok] : kroki) {
        SCOPED_TRACE(nazwa);
        krok();
        TProjekt& p = *d.Projekt();
        // Each command must leave the optimisation computed before anything reads it.
        ASSERT_TRUE(p.OPrzeliczono());
        const QString poKomendzie = OpisOptymalizacji(p);
        // The results are dropped and computed again from nothing, so the string after the command
        // can be compared with what a full run gives.
        p.OZapomnij();
        p.OPoliczOptymalizacje(true);
        EXPECT_EQ(poKomendzie, OpisOptymalizacji(p));
    }
}

TEST_F(DokumentNaKatalogu, AStateThatCannotBeReadLeavesProjectAndUndoQueueAsTheyWere) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    // An element of the test type TElementUszkodzony, filled from the catalogue with the index of
    // the well's first element.
    auto* zly = new TElementUszkodzony(nullptr);
    FDane->CzytajElement(zly, d.Studnia(0)->Elementy()->Items(0)->Indeks());
    // Slipped in outside a command (nothing records that): the next command's state holds it.
    d.Studnia(0)->AddElementAlboDodatek(zly);
    // Two renames: the state recorded for the first holds the inserted element, so undoing the
    // second has to read that state back.
    d.UstawNazweStudni(0, QStringLiteral("S1z"));
    d.UstawNazweStudni(0, QStringLiteral("S1a"));
    const QByteArray strumien = d.Projekt()->DajStrumien();
    const int kroki = d.Historia().LiczbaKrokow();
    try {
        d.Cofnij();
        FAIL() << "brak błędu";
    } catch (const EReadError& E) {
        // Reading the earlier state back fails with EReadError, and its message starts with the
        // fixed prefix.
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Nie można odtworzyć poprzedniego stanu: "))) << E.Message().toStdString();
    }
    // The failed undo drops no step and leaves the stream unchanged, so trying again fails the
    // same way.
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki);
    EXPECT_EQ(d.Projekt()->DajStrumien(), strumien);
    EXPECT_THROW(d.Cofnij(), EReadError);
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki);
}

namespace {
// The thread a component ended in.
class WatekZwolnienia : public TFreeObserver {
public:
    // Registers with the component so that ComponentFreed is called when the component goes, and
    // records which thread that happened on.
    explicit WatekZwolnienia(TComponent* AComponent) { Watch(AComponent); }
    std::optional<std::thread::id> Watek;

protected:
    void ComponentFreed(TComponent*) override { Watek = std::this_thread::get_id(); }
};
}  // namespace

TEST_F(DokumentNaKatalogu, AReplacedOrClosedProjectIsFreedOffTheCallingThreadWhenTheProgramAsks) {
    UstawZwalnianieWTle(true);
    // The guard waits for any pending freeing and switches background freeing off again, even when
    // an assertion ends the test early.
    const auto wylacz = qScopeGuard([] {
        CzekajNaZwolnienie();
        UstawZwalnianieWTle(false);
    });
    auto d = std::make_unique<TDokumentProjektu>();
    TParametryStudni p;
    p.Nazwa = QStringLiteral("S1");
    d->DodajStudniePredef(p);
    // Watches the project that the forced run is about to replace.
    WatekZwolnienia zastapiony(d->Projekt());
    // A forced run through a worker puts a completed copy in the project's place.
    d->PrzeliczOptymalizacje(WykonajNaMiejscu);
    // The freeing is waited for, then the thread that freed the old project must differ from the
    // test's thread.
    CzekajNaZwolnienie();
    ASSERT_TRUE(zastapiony.Watek);
    EXPECT_NE(*zastapiony.Watek, std::this_thread::get_id());
    // The completed copy that took the project's place still holds the one well, S1.
    ASSERT_EQ(d->LiczbaStudni(), 1);
    EXPECT_EQ(d->Studnia(0)->Nazwa(), QStringLiteral("S1"));

    WatekZwolnienia zamkniety(d->Projekt());
    // Closing the document frees its project off the calling thread as well.
    d.reset();
    CzekajNaZwolnienie();
    ASSERT_TRUE(zamkniety.Watek);
    EXPECT_NE(*zamkniety.Watek, std::this_thread::get_id());
}

TEST_F(DokumentNaKatalogu, UndoAndRedoOfAWellNameTheWellsOnlyAndOfTheProjectsFieldsEverything) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    // The ids are kept so the test can check that wells brought back by undo keep them.
    const QVector<quint64> id{d.Studnia(0)->Id(), d.Studnia(1)->Id(), d.Studnia(2)->Id()};
    d.UstawWysokoscStudni(1, 2.4);
    const QString nazwa = d.Projekt()->Nazwa();
    d.UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle"));
    // Connected after both commands, so it sees only the undo of the name, the undo of the height
    // and the redo of the height.
    Sygnaly s(d);
    ASSERT_TRUE(d.Cofnij());  // the name
    ASSERT_TRUE(d.Cofnij());  // the height
    ASSERT_TRUE(d.Ponow());   // the height again
    ASSERT_EQ(s.Lista.size(), 3u);
    // Grids then follow the changed row instead of reading every row again: the well put back
    // is named by the id it had, at its place.
    const TZmianyDokumentu studnia = TZmianyDokumentu(Z::Studnia) | Z::Zestawienia | Z::Optymalizacja | Z::Plik;
    // Undoing a project field names Projekt, so everything is read again.
    EXPECT_TRUE(s.Lista[0].Rodzaje & Z::Projekt);
    for (int i : {1, 2}) {
        // Undo and redo of the height each name only well 1, by its id and row, and carry Plik
        // because the saved state changes.
        EXPECT_EQ(s.Lista[i].Rodzaje, studnia) << i;
        EXPECT_EQ(s.Lista[i].Studnie, QVector<quint64>{id[1]}) << i;
        EXPECT_EQ(s.Lista[i].Studnia, 1) << i;
    }
    EXPECT_EQ(d.Studnia(1)->HStudni(), 2400);
    EXPECT_EQ(d.Projekt()->Nazwa(), nazwa);

    // Rows that come back are the rows they were; their coming back is told as rows.
    d.KasujStudnie({0, 2});
    s.Lista.clear();
    ASSERT_TRUE(d.Cofnij());
    ASSERT_EQ(s.Lista.size(), 1u);
    EXPECT_TRUE(s.Lista[0].Rodzaje & Z::Studnie);
    // After the undo of the two deletes, every row has the id it had before.
    EXPECT_EQ((QVector<quint64>{d.Studnia(0)->Id(), d.Studnia(1)->Id(), d.Studnia(2)->Id()}), id);
}
