// The catalogue browser on a private copy of the shipped catalogue: searching with Polish letters,
// filtering by well type, the clipboard texts, the export file, and its place in the main window.
#include "DokumentNaKatalogu.h"

#include "Elem/TElemForm.h"
#include "Helpers/TInterakcja.h"
#include "Main/TFormMain.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TOknaProgramu.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>
#include <QFileInfo>
#include <QTest>

namespace {

class Baza : public DokumentNaKatalogu {
protected:
    // The window is destroyed before the base fixture tears down the database and settings it was
    // handed.
    void TearDown() override {
        FOkno.reset();
        DokumentNaKatalogu::TearDown();
    }
    TElemForm& Okno() {
        // Built on first use and shown; the export-file chooser is replaced by a lambda that
        // records the proposed folder plus name and answers with FPlikEksportu, so tests set that
        // before exporting.
        if (!FOkno) {
            TSrodowiskoBazy s;
            s.Interakcja = &FOdp;
            s.Dane = FDane.get();
            s.Stale = FUstawienia.get();
            FOkno = std::make_unique<TElemForm>(s);
            FOkno->show();
            FOkno->WybierzPlikEksportu = [this](const QString& Folder, const QString& Nazwa) {
                FProponowane = Folder + Nazwa;
                return FPlikEksportu;
            };
        }
        return *FOkno;
    }
    // The records the grid shows, field by field.
    QList<QStringList> Widoczne() {
        QList<QStringList> w;
        // Rows end with CRLF and every field, the last one included, is followed by a tab, so the
        // final split piece is empty and is dropped.
        for (const QString& linia : Okno().TekstTabeli().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            QStringList pola = linia.split(QLatin1Char('\t'));
            pola.removeLast();
            w << pola;
        }
        return w;
    }
    // The full catalogue count, to check that a filter narrows the grid.
    int Wszystkie() { return static_cast<int>(FDane->DajListeElementowNaForme().size()); }
    // Index of a field in the grid's column order; a name absent from Pola gives -1, which makes
    // the at() calls fail.
    static int Pole(const char* Nazwa) { return static_cast<int>(TElemForm::Pola().indexOf(QString::fromUtf8(Nazwa))); }

    // Scripted interaction: it records each message shown in Wpisy and serves queued answers to
    // questions.
    TInterakcjaSkryptowa FOdp;
    std::unique_ptr<TElemForm> FOkno;
    QString FPlikEksportu;
    QString FProponowane;
};

// Nazwa becomes the test's name suffix; Tekst is typed into the search box.
struct TSzukanie {
    const char* Nazwa;
    const char* Tekst;
};

class Szukanie : public Baza, public ::testing::WithParamInterface<TSzukanie> {};

// The search must narrow the list without emptying it, and every remaining row must hold the text
// in at least one of the five searchable fields, case ignored.
TEST_P(Szukanie, TheSearchFindsThePartInNameEnglishNameIndexSapOrEanInEitherCase) {
    const QString t = QString::fromUtf8(GetParam().Tekst);
    Okno().Szukaj()->setText(t);
    const QList<QStringList> w = Widoczne();
    ASSERT_FALSE(w.isEmpty());
    EXPECT_LT(w.size(), Wszystkie());
    for (const QStringList& r : w) {
        bool jest = false;
        for (const char* p : {"Nazwa", "Nazwa Angielska", "Indeks", "Numer SAP", "Numer EAN"})
            jest = jest || r.at(Pole(p)).contains(t, Qt::CaseInsensitive);
        EXPECT_TRUE(jest) << r.join(QLatin1Char('|')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, Szukanie,
                         ::testing::Values(TSzukanie{"PolskieLiteryWielkie", "RURĄ TRZONOWĄ"},
                                           TSzukanie{"PolskieLiteryMale", "króćcami"},
                                           TSzukanie{"NazwaAngielska", "made to order"},
                                           TSzukanie{"Indeks", "31200901"},
                                           TSzukanie{"CzescSlowa", "kin"}),
                         [](const ::testing::TestParamInfo<TSzukanie>& i) { return std::string(i.param.Nazwa); });

TEST_F(Baza, TypeBoxesFilterByWellTypeAndNoBoxTickedLeavesOnlyTheText) {
    const int wszystkie = Wszystkie();
    EXPECT_EQ(Okno().LiczbaWidocznych(), wszystkie);
    // Every box starts ticked (all records show), so this click unticks R600 and its rows
    // disappear.
    QTest::mouseClick(Okno().PoleTypu(stR600), Qt::LeftButton);
    const QList<QStringList> bezR600 = Widoczne();
    EXPECT_LT(bezR600.size(), wszystkie);
    EXPECT_GT(bezR600.size(), 0);
    for (const QStringList& r : bezR600) EXPECT_NE(r.at(Pole("Typ Studni")), QStringLiteral("R600"));

    // Unticking every ticked box: with no type ticked, only the text filter applies and everything
    // shows again.
    for (int t = 0; t < 8; ++t)
        if (Okno().PoleTypu(static_cast<TTypStudni>(t))->isChecked())
            QTest::mouseClick(Okno().PoleTypu(static_cast<TTypStudni>(t)), Qt::LeftButton);
    EXPECT_EQ(Okno().LiczbaWidocznych(), wszystkie);

    // With only J315 ticked, only J315 rows remain.
    QTest::mouseClick(Okno().PoleTypu(stJ315), Qt::LeftButton);
    for (const QStringList& r : Widoczne()) EXPECT_EQ(r.at(Pole("Typ Studni")), QStringLiteral("J315"));
    Okno().actZaznaczWszystko->trigger();
    EXPECT_TRUE(Okno().PoleTypu(stR600)->isChecked());
    EXPECT_EQ(Okno().LiczbaWidocznych(), wszystkie);

    EXPECT_EQ(Okno().Wstega()->Tytul(), QStringLiteral("Przegląd bazy"));
    // Showing the browser again shows every type, the boxes ticked to match.
    QTest::mouseClick(Okno().PoleTypu(stR600), Qt::LeftButton);
    ASSERT_LT(Okno().LiczbaWidocznych(), wszystkie);
    // Pokaz resets the type filter and ticks every box again.
    Okno().Pokaz(nullptr);
    EXPECT_TRUE(Okno().PoleTypu(stR600)->isChecked());
    EXPECT_EQ(Okno().LiczbaWidocznych(), wszystkie);
}

TEST_F(Baza, ClipboardTextsFollowTheFilterAndTheFieldOrder) {
    QTest::keyClicks(Okno().Szukaj(), QStringLiteral("3120090100"));
    ASSERT_GE(Okno().LiczbaWidocznych(), 1);
    Okno().KopiujTabeleDoSchowka();
    const QString tabela = QApplication::clipboard()->text();
    // One CRLF per visible row, and as many tabs per row as there are fields, because each field
    // carries its trailing tab.
    EXPECT_EQ(tabela.count(QStringLiteral("\r\n")), Okno().LiczbaWidocznych());
    EXPECT_TRUE(tabela.startsWith(QStringLiteral("Kineta R600 z rurą trzonową (na zamówienie)\t")));
    EXPECT_EQ(tabela.section(QStringLiteral("\r\n"), 0, 0).count(QLatin1Char('\t')), TElemForm::Pola().size());

    Okno().KopiujRekordDoSchowka();
    const QString rekord = QApplication::clipboard()->text();
    // The current row is the first one, so the single record equals the table's first line,
    // trailing tab included.
    EXPECT_EQ(rekord, tabela.section(QStringLiteral("\r\n"), 0, 0));
    EXPECT_TRUE(rekord.endsWith(QLatin1Char('\t')));
    const QStringList pola = rekord.split(QLatin1Char('\t'));
    EXPECT_EQ(pola.at(Pole("Indeks")), QStringLiteral("3120090100"));
    // The price is written with a decimal comma and two places.
    EXPECT_EQ(pola.at(Pole("Cena")), QStringLiteral("2650,00"));

    Okno().Siatka()->setCurrentIndex(Okno().Siatka()->model()->index(0, 1));
    // The current cell, row 0 column 1, is copied alone, which here is the part's index.
    Okno().KopiujDoSchowka();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("3120090100"));
}

TEST_F(Baza, TheDetailsShowTheCurrentRecordAndNavigationMovesThroughTheFilteredOnes) {
    Okno().Szukaj()->setText(QStringLiteral("na zamówienie"));
    const int n = Okno().LiczbaWidocznych();
    ASSERT_GT(n, 2);
    Okno().actOstatni->trigger();
    // Navigation moves within the filtered rows: last goes to n-1, previous to n-2.
    EXPECT_EQ(Okno().Siatka()->currentIndex().row(), n - 1);
    Okno().actPoprzedni->trigger();
    EXPECT_EQ(Okno().Siatka()->currentIndex().row(), n - 2);
    const QStringList r = Okno().Rekord();
    auto* nazwa = Okno().findChild<QLineEdit*>(QStringLiteral("Pole0"));
    ASSERT_NE(nazwa, nullptr);
    // The detail field Pole0 follows the current record's name.
    EXPECT_EQ(nazwa->text(), r.at(Pole("Nazwa")));
    Okno().actPierwszy->trigger();
    EXPECT_EQ(Okno().Siatka()->currentIndex().row(), 0);
}

TEST_F(Baza, ExportWritesTheWholeCatalogueWhateverTheFilterAndAsksBeforeReplacing) {
    FPlikEksportu = Plik(QStringLiteral("baza.xls"));
    Okno().Szukaj()->setText(QStringLiteral("króćcami"));
    // The whole catalogue is exported even though the search filters the grid; the chooser
    // proposes a name containing BazaSarvo.
    Okno().EksportujBaze();
    EXPECT_TRUE(FProponowane.contains(QStringLiteral("BazaSarvo.")));
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    EXPECT_EQ(FOdp.Wpisy.back().Tekst, QStringLiteral("Plik zapisany"));
    EXPECT_EQ(FOdp.Wpisy.back().Tytul, QStringLiteral("Zapisano"));
    const QByteArray tresc = TInstalacjaTestowa::CzytajPlik(FPlikEksportu);
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF<?xml"));
    EXPECT_TRUE(tresc.contains("ss:Name=\"Baza Sarvo\""));
    EXPECT_TRUE(tresc.contains("Kineta R600 z rurą trzonową"));
    EXPECT_TRUE(tresc.contains("Jorva") || tresc.contains("J315"));
    // The export remembers the chosen folder, with its trailing slash, as the documents folder.
    EXPECT_EQ(FUstawienia->FolderDokumentow, FTmp.path() + QLatin1Char('/'));

    // An existing file answered No stays as it was.
    QFile f(FPlikEksportu);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("stary");
    f.close();
    // A queued No answers the overwrite question, so the old content must stay.
    FOdp.DodajOdpowiedz(false);
    Okno().EksportujBaze();
    EXPECT_EQ(FOdp.Wpisy.back().Tekst, QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"));
    EXPECT_EQ(TInstalacjaTestowa::CzytajPlik(FPlikEksportu), QByteArray("stary"));

    // A bare typed name gets the spreadsheet's extension, as the dialog's default one.
    FPlikEksportu = Plik(QStringLiteral("bez_rozszerzenia"));
    Okno().EksportujBaze();
    EXPECT_EQ(FOdp.Wpisy.back().Tekst, QStringLiteral("Plik zapisany"));
    EXPECT_TRUE(QFileInfo::exists(Plik(QStringLiteral("bez_rozszerzenia.xls"))));
    EXPECT_FALSE(QFileInfo::exists(FPlikEksportu));

    // A folder that does not exist cannot take the file.
    FPlikEksportu = Plik(QStringLiteral("brak/baza.xls"));
    Okno().EksportujBaze();
    EXPECT_EQ(FOdp.Wpisy.back().Tekst, QStringLiteral("Błąd zapisania pliku"));
    EXPECT_EQ(FOdp.Wpisy.back().Tytul, QStringLiteral("Uwaga"));
}

TEST_F(Baza, InTheMainWindowItOpensMaximisedHidesTheMainRibbonAndClosingKeepsItsSearch) {
    TInstalacjaTestowa instalacja;
    TUstawieniaZmienne zmienne(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
    TSrodowiskoOknaGlownego s;
    s.Interakcja = &FOdp;
    s.Stale = FUstawienia.get();
    s.Zmienne = &zmienne;
    TFormMain okno(s);
    okno.ZamykanieBezPytania = true;
    EXPECT_FALSE(okno.Komendy().actPokazBaze->isEnabled());
    // The command to show the catalogue stays disabled until the window set is created over the
    // main window.
    auto* okna = new TOknaProgramu(okno, {&FOdp, FDane.get(), FUstawienia.get(), &zmienne});
    EXPECT_TRUE(okno.Komendy().actPokazBaze->isEnabled());
    EXPECT_TRUE(okno.Komendy().actOpcje->isEnabled());
    okno.show();
    okno.Komendy().actPokazBaze->trigger();
    TElemForm* baza = okna->Baza();
    ASSERT_NE(baza, nullptr);
    EXPECT_TRUE(baza->isMaximized());
    EXPECT_FALSE(okno.Wstega()->isVisible());
    EXPECT_EQ(baza->Wstega()->tabText(baza->Wstega()->currentIndex()), QStringLiteral("Baza Elementów"));

    baza->Szukaj()->setText(QStringLiteral("rozprężna"));
    QTest::mouseClick(baza->PoleTypu(stR1000NG), Qt::LeftButton);
    baza->actOstatni->trigger();
    const QStringList rekord = baza->Rekord();
    const int widoczne = baza->LiczbaWidocznych();
    baza->actZamknij->trigger();
    // Closing only minimises the browser, so reopening returns the same instance with its search
    // and current record.
    EXPECT_TRUE(baza->isMinimized());
    EXPECT_TRUE(okno.Wstega()->isVisible());

    okno.Komendy().actPokazBaze->trigger();
    EXPECT_EQ(okna->Baza(), baza);
    EXPECT_EQ(baza->Szukaj()->text(), QStringLiteral("rozprężna"));
    EXPECT_EQ(baza->Rekord(), rekord);
    // Reopened, every type is shown again, the boxes ticked to match the filter applied.
    EXPECT_TRUE(baza->PoleTypu(stR1000NG)->isChecked());
    const int poOtwarciu = baza->LiczbaWidocznych();
    EXPECT_GT(poOtwarciu, widoczne);
    // Typing and erasing a space reruns the filter; an unchanged count shows the reopened list
    // already matched it.
    QTest::keyClicks(baza->Szukaj(), QStringLiteral(" "));
    QTest::keyClick(baza->Szukaj(), Qt::Key_Backspace);
    EXPECT_EQ(baza->LiczbaWidocznych(), poOtwarciu);
}

}  // namespace
