// The custom-order window driven as a designer drives it: typing into its fields, choosing from
// its lists and pictures, undoing, and closing with OK or Cancel.
#include "DokumentNaKatalogu.h"
#include "Kontrolki.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Formularz/TAkcjeFormularza.h"
#include "Formularz/TFormularzForm.h"
#include "Formularz/TPolaFormularza.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TSiatkaKinet.h"
#include "Obr/TObrForm.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

const QString kRury = QStringLiteral("3120090100");      // R600 with a shaft pipe
const QString kKrocce = QStringLiteral("3120090200");    // R600 with extra stubs
const QString kRozprezna = QStringLiteral("3120090300"); // R600 relief base

// The fixture fills the catalogue description passed to every window, from the document data
// provided by DokumentNaKatalogu. It owns the element under test and the window, so TearDown can
// destroy them in a fixed order.
class Formularz : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        FKatalog.Katalog = FDane.get();
        // The channel grid places channels by these column and row headings; the cell search in
        // the grid test depends on them.
        FKatalog.NaglowkiKolumn = FDane->DajListeNaglowkowKolumn();
        FKatalog.NaglowkiWierszy = FDane->DajListeNaglowkowWierszy();
        // Pictures come from the build directory named by KAMZAR_BUILD_DIR; without it the folder
        // is just "/Obrazki/", and the picture checks fail.
        FKatalog.FolderObrazkow = qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki/");
        // Drawings the window asks to show are only collected here, so a test can check which file
        // was requested without opening a viewer.
        FKatalog.PokazRysunek = [this](const QString& Plik) { FPokazaneRysunki << Plik; };
    }
    void TearDown() override {
        // The window is destroyed before the element it was built over. Clearing the Wykonanie
        // hook keeps one test's replacement for running the dialog out of the next test.
        FOkno.reset();
        FElement.reset();
        TFormularzForm::Wykonanie = nullptr;
        DokumentNaKatalogu::TearDown();
    }

    TElement& Element(const QString& Indeks) {
        // Each call replaces the previously read element, so references returned by earlier calls
        // are no longer valid.
        FElement.reset(new TElement(nullptr));
        FDane->CzytajElement(FElement.get(), Indeks);
        return *FElement;
    }
    // An element as a saved project holds it: base channel chosen, parameters set.
    TElement& ZapisanyElement(const QString& Indeks, const QString& Kineta) {
        TElement& e = Element(Indeks);
        // The base channel is read from the catalogue as its own element and set as the order's
        // channel, as a saved project would have it.
        auto* k = new TElement(nullptr);
        FDane->CzytajElement(k, Kineta);
        e.UstawKinetaNaZamowienie(k);
        e.ParamNaZamowienie.H = 2500;
        // A first stub of 160 and no second stub; the edit tests expect "160 mm" in the first stub
        // list.
        e.ParamNaZamowienie.SredniceKroccow = {160, 0};
        e.ParamNaZamowienie.Info = QStringLiteral("Zamówienie wstępne");
        // Quantity 3 is what Cancel must leave in place.
        e.UstawLSztuk(3);
        return e;
    }
    TFormularzForm& Okno(TElement& E, TRodzajEdycji R) {
        // The new window is built before make_unique's assignment destroys the old one.
        FOkno = std::make_unique<TFormularzForm>(E, R, FKatalog);
        return *FOkno;
    }
    template <class T>
    T* Pole(const char* Nazwa) {
        return Kontrolka<T>(FOkno.get(), Nazwa);
    }
    // Typing over a field and pressing Enter, which leaves it as far as the window is concerned.
    void Wpisz(const char* Nazwa, const QString& Tekst) {
        auto* e = Pole<QLineEdit>(Nazwa);
        // Selecting all first makes the typed text replace the field's value instead of being
        // inserted into it.
        e->selectAll();
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Return);
    }
    void Wybierz(const char* Nazwa, int Pozycja) {
        auto* c = Pole<QComboBox>(Nazwa);
        c->setCurrentIndex(Pozycja);
        // activated is normally emitted only for a user's choice, not by setCurrentIndex, so it is
        // raised by hand to stand in for a click.
        Q_EMIT c->activated(Pozycja);
    }

    TKatalogFormularza FKatalog;
    TOwned<TElement> FElement;
    std::unique_ptr<TFormularzForm> FOkno;
    QStringList FPokazaneRysunki;
};

TEST_F(Formularz, ANewShaftPipeOrderStartsAtOneMetreOnTheFirstChannelWithItsPictureAndFrame) {
    TFormularzForm& o = Okno(Element(kRury), reNowa);
    // A new order starts at 1 m, shown in the Polish format with its unit; the undo test shows
    // this is H = 1000.
    EXPECT_EQ(Pole<QLineEdit>("Dlugosc")->text(), QStringLiteral("1,00 m"));
    ASSERT_GT(o.ListaKinetBazowych().Count(), 1);
    EXPECT_EQ(o.WybranyWiersz(), 0);
    EXPECT_EQ(Pole<QLineEdit>("WybranyIndeks")->text(), o.ListaKinetBazowych().Items(0)->Indeks());
    EXPECT_EQ(o.ElementTymczasowy().KinetaNaZamowienie()->Indeks(), o.ListaKinetBazowych().Items(0)->Indeks());
    // A frame x above 0 means the frame is on a channel cell, not in the heading column 0.
    EXPECT_GT(o.findChild<TSiatkaKinet*>()->Ramka().x(), 0);
    EXPECT_FALSE(o.findChild<TObrazek*>(QStringLiteral("Rysunek"))->Obraz().isNull());
    EXPECT_TRUE(o.windowTitle().startsWith(QStringLiteral("Formularz : Parametry elementu na indywidualne zamówienie - Kineta R600")));
}

TEST_F(Formularz, OkOnANewOrderTakesTheRowShownAsSelectedAndTheLength) {
    TElement& e = Element(kRury);
    TFormularzForm& o = Okno(e, reNowa);
    o.WybierzWiersz(2);
    Wpisz("Dlugosc", QStringLiteral("2,35"));
    Pole<QSpinBox>("IloscSztuk")->setValue(4);
    o.Akcje().actOK->trigger();
    EXPECT_EQ(o.result(), QDialog::Accepted);
    ASSERT_NE(e.KinetaNaZamowienie(), nullptr);
    EXPECT_EQ(e.KinetaNaZamowienie()->Indeks(), o.ListaKinetBazowych().Items(2)->Indeks());
    EXPECT_FALSE(e.KinetaNaZamowienie()->Nazwa().isEmpty());
    // Length is typed in metres but stored in millimetres: "2,35" gives H = 2350.
    EXPECT_DOUBLE_EQ(e.ParamNaZamowienie.H, 2350);
    EXPECT_EQ(e.LSztuk(), 4);
}

// Nazwa names the test case, Pole is the object name of the field, Tekst is typed into it, and
// Przyjety says whether the parameters must change.
struct TWpis {
    const char* Nazwa;
    const char* Pole;
    const char* Tekst;
    bool Przyjety;
};

class WpisyFormularza : public Formularz, public ::testing::WithParamInterface<TWpis> {};

TEST_P(WpisyFormularza, AValueIsKeptOnlyInsideItsRange) {
    const TWpis& w = GetParam();
    // Only the relief base has the angle fields, so fields whose names start with "Kat" are tested
    // on it and lengths on the shaft pipe.
    const bool kat = QByteArray(w.Pole).startsWith("Kat");
    TElement& e = Element(kat ? kRozprezna : kRury);
    TFormularzForm& o = Okno(e, reNowa);
    const TParametryNaZamowienie przed = o.ElementTymczasowy().ParamNaZamowienie;
    Wpisz(w.Pole, QString::fromUtf8(w.Tekst));
    const TParametryNaZamowienie& po = o.ElementTymczasowy().ParamNaZamowienie;
    // Refused input must leave the parameters exactly as they were. Accepted input must change
    // them, so every accepted value in the table differs from the default.
    EXPECT_EQ(po != przed, w.Przyjety);
    // The field shows the stored value again, with its unit.
    const QString pokazany = Pole<QLineEdit>(w.Pole)->text();
    // After either outcome the field shows the stored value again: angles as a whole number plus
    // "°", lengths through TekstDlugosci.
    if (kat)
        EXPECT_EQ(pokazany, QString::number(QByteArray(w.Pole) == "KatTlocz" ? po.RozpKatKinetyTlocz : po.RozpKatKinetyGraw) +
                                QStringLiteral("°"));
    else
        EXPECT_EQ(pokazany, TPolaFormularza::TekstDlugosci(po.DajHM()));
}

// Lengths are accepted strictly between 0,4 and 6, also with a unit. The pressure angle is
// accepted from -45 to 45, the gravity angle down to -5, and fractional angles are refused. Nazwa
// becomes the test name, so each must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Tabela, WpisyFormularza,
    ::testing::Values(TWpis{"Dlugosc0_4", "Dlugosc", "0,4", false}, TWpis{"Dlugosc6", "Dlugosc", "6", false},
                      TWpis{"Dlugosc0_41", "Dlugosc", "0,41", true}, TWpis{"Dlugosc5_99", "Dlugosc", "5,99", true},
                      TWpis{"DlugoscZJednostka", "Dlugosc", "2,5 m", true}, TWpis{"DlugoscTekst", "Dlugosc", "dwa", false},
                      TWpis{"Alfa45", "KatTlocz", "45", true}, TWpis{"Alfa46", "KatTlocz", "46", false},
                      TWpis{"AlfaMinus45", "KatTlocz", "-45", true}, TWpis{"AlfaUlamek", "KatTlocz", "2,5", false},
                      TWpis{"BetaMinus5", "KatGraw", "-5", true}, TWpis{"BetaMinus6", "KatGraw", "-6", false},
                      TWpis{"BetaUlamek", "KatGraw", "2,5", false}),
    [](const ::testing::TestParamInfo<TWpis>& i) { return std::string(i.param.Nazwa); });

// A second click into the field already being edited selects its text again, so digits typed
// then replace the value instead of joining it.
TEST_F(Formularz, ASecondClickIntoTheLengthOrAnAngleSelectsItsText) {
    struct TPoleOkna {
        const char* Element;
        const char* Nazwa;
    };
    for (const TPoleOkna& p : {TPoleOkna{"3120090100", "Dlugosc"}, TPoleOkna{"3120090300", "KatTlocz"}, TPoleOkna{"3120090300", "KatGraw"}}) {
        SCOPED_TRACE(p.Nazwa);
        TFormularzForm& o = Okno(Element(QString::fromLatin1(p.Element)), reNowa);
        // The window must be shown and exposed for mouse clicks to move focus as they would for a
        // user.
        o.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&o));
        auto* e = Pole<QLineEdit>(p.Nazwa);
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QCoreApplication::processEvents();
        ASSERT_TRUE(e->hasFocus());
        // End clears whatever the first click selected, so the second click starts from no
        // selection.
        QTest::keyClick(e, Qt::Key_End);
        ASSERT_TRUE(e->selectedText().isEmpty());
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2));
        QCoreApplication::processEvents();
        // The whole non-empty text must now be selected.
        EXPECT_EQ(e->selectedText(), e->text());
        EXPECT_FALSE(e->text().isEmpty());
    }
}

TEST_F(Formularz, LeavingTheLengthUnchangedRecordsNothing) {
    THistoriaUstawienia::Wlaczona = true;
    TFormularzForm& o = Okno(Element(kRury), reNowa);
    const int kroki = o.Historia().LiczbaKrokow();
    // Both texts mean the current 1 m, so neither may add an undo step.
    Wpisz("Dlugosc", QStringLiteral("1,00 m"));
    Wpisz("Dlugosc", QStringLiteral("1"));
    EXPECT_EQ(o.Historia().LiczbaKrokow(), kroki);
    EXPECT_FALSE(o.Akcje().actCofnij->isEnabled());
}

TEST_F(Formularz, ReliefBaseShowsNoChannelsAndOkCopiesItsSixParametersQuantityAndRemarks) {
    TElement& e = Element(kRozprezna);
    TFormularzForm& o = Okno(e, reNowa);
    // The channel table counts as not shown if it is hidden itself or sits in a container that is
    // not visible.
    EXPECT_TRUE(Pole<QTableView>("KinetyBazowe")->isHidden() || !Pole<QTableView>("KinetyBazowe")->parentWidget()->isVisibleTo(&o));
    EXPECT_FALSE(o.findChild<TSiatkaKinet*>()->isVisibleTo(&o));
    // The diameter lists begin with "(brak)", so list positions are shifted by one against the
    // diameters; 40 mm is at position 1.
    EXPECT_EQ(Pole<QComboBox>("SrednicaTlocz")->itemText(0), QStringLiteral("(brak)"));
    EXPECT_EQ(Pole<QComboBox>("SrednicaTlocz")->itemText(1), QStringLiteral("40 mm"));
    EXPECT_EQ(Pole<QComboBox>("SrednicaGraw")->count(), 7);
    Wybierz("SrednicaTlocz", 6);  // 110 mm
    Wybierz("SrednicaGraw", 0);   // (brak)
    Wybierz("MaterialTlocz", 1);
    Wpisz("KatTlocz", QStringLiteral("-30"));
    Wpisz("KatGraw", QStringLiteral("4"));
    Pole<QSpinBox>("IloscSztuk")->setValue(2);
    // setEditText only types into the editable material list; OK must still pick it up.
    Pole<QComboBox>("MaterialGraw")->setEditText(QStringLiteral("PVC lity"));
    Pole<QPlainTextEdit>("DodatkoweInformacje")->setPlainText(QStringLiteral("Kąt zgodnie z rysunkiem"));
    o.Akcje().actOK->trigger();  // leaves the remarks and the material being typed

    const TParametryNaZamowienie& p = e.ParamNaZamowienie;
    EXPECT_EQ(p.RozpSrednicaKinetyTlocz, 110);
    // "(brak)" is stored as -1.
    EXPECT_EQ(p.RozpSrednicaKinetyGraw, -1);
    // The stored material is the text of position 1 in the material list.
    EXPECT_EQ(p.RozpMaterialKinetyTlocz, QStringLiteral("PE (zgrzewane doczołowo)"));
    EXPECT_EQ(p.RozpMaterialKinetyGraw, QStringLiteral("PVC lity"));
    EXPECT_EQ(p.RozpKatKinetyTlocz, -30);
    EXPECT_EQ(p.RozpKatKinetyGraw, 4);
    EXPECT_EQ(p.Info, QStringLiteral("Kąt zgodnie z rysunkiem"));
    EXPECT_EQ(e.LSztuk(), 2);
    // A relief base stores no base channel.
    EXPECT_EQ(e.KinetaNaZamowienie(), nullptr);
    // The diameter chosen as none shows as none when the window opens again.
    TFormularzForm& ponownie = Okno(e, reEdycja);
    EXPECT_EQ(Pole<QComboBox>("SrednicaGraw")->currentText(), QStringLiteral("(brak)"));
    EXPECT_EQ(Pole<QComboBox>("SrednicaTlocz")->currentText(), QStringLiteral("110 mm"));
    EXPECT_EQ(Pole<QLineEdit>("KatTlocz")->text(), QStringLiteral("-30°"));
    (void)ponownie;
}

TEST_F(Formularz, CancelAfterSeveralEditsLeavesTheElementAsItWas) {
    TElement& e = ZapisanyElement(kKrocce, QStringLiteral("3120012000"));
    const TParametryNaZamowienie przed = e.ParamNaZamowienie;
    TFormularzForm& o = Okno(e, reEdycja);
    EXPECT_EQ(Pole<QComboBox>("Krociec1")->currentText(), QStringLiteral("160 mm"));
    Wybierz("Krociec1", 2);
    Wybierz("Krociec2", 1);
    // These edits all act on the window's copy of the element (ElementTymczasowy), so Cancel can
    // drop them.
    o.WybierzWiersz(0);
    Pole<QSpinBox>("IloscSztuk")->setValue(9);
    o.Akcje().actAnuluj->trigger();
    EXPECT_EQ(o.result(), QDialog::Rejected);
    // The whole parameter set is compared with operator==, not field by field.
    EXPECT_EQ(e.ParamNaZamowienie, przed);
    EXPECT_EQ(e.LSztuk(), 3);
    EXPECT_EQ(e.KinetaNaZamowienie()->Indeks(), QStringLiteral("3120012000"));
}

TEST_F(Formularz, EditModeSelectsTheStoredChannelAndOkReplacesItWithTheChosenOne) {
    TElement& e = ZapisanyElement(kKrocce, QStringLiteral("3120012000"));
    TFormularzForm& o = Okno(e, reEdycja);
    // In edit mode the row of the stored channel is selected, not row 0.
    ASSERT_GE(o.WybranyWiersz(), 0);
    EXPECT_EQ(o.ListaKinetBazowych().Items(o.WybranyWiersz())->Indeks(), QStringLiteral("3120012000"));
    EXPECT_EQ(Pole<QLineEdit>("WybranyIndeks")->text(), QStringLiteral("3120012000"));
    o.WybierzWiersz(3);
    Wybierz("Krociec2", 2);
    o.Akcje().actOK->trigger();
    EXPECT_EQ(e.KinetaNaZamowienie()->Indeks(), o.ListaKinetBazowych().Items(3)->Indeks());
    // Position 2 of the second stub list gives 200 mm, and the first stub keeps the saved 160.
    EXPECT_EQ(e.ParamNaZamowienie.SredniceKroccow, (std::array<int, 2>{160, 200}));
    EXPECT_DOUBLE_EQ(e.ParamNaZamowienie.H, 2500);  // not a parameter of this kind
}

TEST_F(Formularz, AClickOnAChannelPictureSelectsItsRowAndFramesTheCell) {
    TFormularzForm& o = Okno(Element(kRury), reNowa);
    auto* siatka = o.findChild<TSiatkaKinet*>();
    const TElement* ostatnia = o.ListaKinetBazowych().Items(o.ListaKinetBazowych().Count() - 1);
    // Find the cell of the last channel by its headings.
    QPoint komorka;
    // Columns and rows from 1 skip the headings at 0. The isNull check keeps the first match, and
    // (0,0) can serve as "not found" because it is never searched.
    for (int c = 1; c < 20; ++c)
        for (int r = 1; r < 20; ++r)
            if (komorka.isNull() && siatka->IndeksKinety(c, r) == o.ListaKinetBazowych().Count() - 1) komorka = {c, r};
    ASSERT_FALSE(komorka.isNull());
    // The click goes to the centre of the cell's rectangle, as a user would click.
    QTest::mouseClick(siatka, Qt::LeftButton, {}, siatka->ProstokatKomorki(komorka.x(), komorka.y()).center());
    EXPECT_EQ(o.WybranyWiersz(), o.ListaKinetBazowych().Count() - 1);
    EXPECT_EQ(siatka->Ramka(), komorka);
    EXPECT_EQ(o.ElementTymczasowy().KinetaNaZamowienie()->Indeks(), ostatnia->Indeks());
    // A header cell selects nothing.
    QTest::mouseClick(siatka, Qt::LeftButton, {}, siatka->ProstokatKomorki(0, 0).center());
    // A click on the heading cell (0,0) leaves the selection unchanged.
    EXPECT_EQ(o.WybranyWiersz(), o.ListaKinetBazowych().Count() - 1);
}

TEST_F(Formularz, UndoStepsBackThroughTheEditsAndFollowsTheSwitch) {
    THistoriaUstawienia::Wlaczona = true;
    TFormularzForm& o = Okno(Element(kRury), reNowa);
    EXPECT_FALSE(o.Akcje().actCofnij->isEnabled());
    // Three recorded steps: length 2, row 1, length 3,5.
    Wpisz("Dlugosc", QStringLiteral("2"));
    o.WybierzWiersz(1);
    Wpisz("Dlugosc", QStringLiteral("3,5"));
    EXPECT_TRUE(o.Akcje().actCofnij->isEnabled());
    EXPECT_EQ(o.Akcje().actCofnij->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The first undo reverts only the last step: the length goes back to 2 m and row 1 stays.
    o.Akcje().actCofnij->trigger();
    EXPECT_DOUBLE_EQ(o.ElementTymczasowy().ParamNaZamowienie.H, 2000);
    EXPECT_EQ(Pole<QLineEdit>("Dlugosc")->text(), QStringLiteral("2,00 m"));
    EXPECT_EQ(o.WybranyWiersz(), 1);
    // Cofnij is called directly and behaves like the action.
    o.Cofnij();
    EXPECT_EQ(o.WybranyWiersz(), 0);
    o.Cofnij();
    EXPECT_DOUBLE_EQ(o.ElementTymczasowy().ParamNaZamowienie.H, 1000);
    // After three undos nothing is left to undo, and the length is back at 1 m.
    EXPECT_FALSE(o.Akcje().actCofnij->isEnabled());
    // Redo walks forward again, to the same states.
    ASSERT_TRUE(o.Akcje().actPonow->isEnabled());
    EXPECT_EQ(o.Akcje().actPonow->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    o.Akcje().actPonow->trigger();
    EXPECT_DOUBLE_EQ(o.ElementTymczasowy().ParamNaZamowienie.H, 2000);
    EXPECT_EQ(Pole<QLineEdit>("Dlugosc")->text(), QStringLiteral("2,00 m"));
    o.Akcje().actPonow->trigger();
    EXPECT_EQ(o.WybranyWiersz(), 1);
    EXPECT_TRUE(o.Akcje().actCofnij->isEnabled());
    // After undo the copy still records, and what was undone is gone for good.
    Wpisz("Dlugosc", QStringLiteral("4"));
    EXPECT_TRUE(o.Akcje().actCofnij->isEnabled());
    EXPECT_FALSE(o.Akcje().actPonow->isEnabled());
    THistoriaUstawienia::Wlaczona = false;
    // With recording off, an edit leaves undo disabled, even though the previous edit was
    // recorded.
    Wpisz("Dlugosc", QStringLiteral("5"));
    EXPECT_FALSE(o.Akcje().actCofnij->isEnabled());
}

// The catalogue gone while the window is open (its file moved away): undo says so, and the copy,
// its fields and its history stay as they were; with the catalogue back, undo goes on.
TEST_F(Formularz, AnUndoTheCatalogueCannotServeKeepsTheCopyAndItsHistoryAndSaysSo) {
    THistoriaUstawienia::Wlaczona = true;
    TInterakcjaSkryptowa odp;
    // The scripted interaction records each message instead of showing a dialog, so the error can
    // be checked.
    FKatalog.Interakcja = &odp;
    TFormularzForm& o = Okno(Element(kRury), reNowa);
    Wpisz("Dlugosc", QStringLiteral("2"));
    const int kroki = o.Historia().LiczbaKrokow();
    // The catalogue is disconnected and its file renamed so the undo cannot read it; the file is
    // renamed back at once so later steps and teardown find it.
    FDane->Disconnect();
    const QString przeniesiona = FSciezkaBazy + QStringLiteral(".przeniesiona");
    ASSERT_TRUE(QFile::rename(FSciezkaBazy, przeniesiona));
    o.Akcje().actCofnij->trigger();
    ASSERT_TRUE(QFile::rename(przeniesiona, FSciezkaBazy));
    // Exactly one message is shown, titled "Błąd".
    ASSERT_EQ(odp.Wpisy.size(), 1u);
    EXPECT_EQ(odp.Wpisy.back().Tytul, QStringLiteral("Błąd"));
    EXPECT_DOUBLE_EQ(o.ElementTymczasowy().ParamNaZamowienie.H, 2000);
    EXPECT_EQ(Pole<QLineEdit>("Dlugosc")->text(), QStringLiteral("2,00 m"));
    // The failed undo uses up no step and does not enable redo.
    EXPECT_EQ(o.Historia().LiczbaKrokow(), kroki);
    EXPECT_TRUE(o.Akcje().actCofnij->isEnabled());
    EXPECT_FALSE(o.Akcje().actPonow->isEnabled());

    // With the file back in place, the same undo now succeeds and enables redo.
    o.Akcje().actCofnij->trigger();
    EXPECT_DOUBLE_EQ(o.ElementTymczasowy().ParamNaZamowienie.H, 1000);
    EXPECT_EQ(Pole<QLineEdit>("Dlugosc")->text(), QStringLiteral("1,00 m"));
    EXPECT_TRUE(o.Akcje().actPonow->isEnabled());
}

TEST_F(Formularz, ReadOnlyCanOnlyBeCancelled) {
    TElement& e = ZapisanyElement(kRury, QStringLiteral("3120011600"));
    const TParametryNaZamowienie przed = e.ParamNaZamowienie;
    // Wykonanie replaces running the dialog: it gets the built window and returns its result. Here
    // it checks that the controls are disabled and then accepts directly.
    TFormularzForm::Wykonanie = [](TFormularzForm& o) {
        EXPECT_FALSE(o.Akcje().actOK->isEnabled());
        EXPECT_FALSE(o.findChild<QPushButton*>(QStringLiteral("PrzyciskOK"))->isEnabled());
        EXPECT_FALSE(o.findChild<QLineEdit*>(QStringLiteral("Dlugosc"))->isEnabled());
        EXPECT_FALSE(o.findChild<QTableView*>(QStringLiteral("KinetyBazowe"))->isEnabled());
        o.accept();
        return o.result();
    };
    // Although the hook accepted, read-only mode reports false and leaves the parameters
    // unchanged.
    EXPECT_FALSE(TFormularzForm::Wykonaj(e, reTylkoDoOdczytu, FKatalog));
    EXPECT_EQ(e.ParamNaZamowienie, przed);
}

TEST_F(Formularz, WykonajReportsOkAndWritesOnlyThen) {
    TElement& e = Element(kRury);
    TFormularzForm::Wykonanie = [](TFormularzForm& o) {
        // setText without Enter does not commit the field, yet OK still stores 3 m, so OK reads
        // the length as typed.
        o.findChild<QLineEdit*>(QStringLiteral("Dlugosc"))->setText(QStringLiteral("3"));
        o.Akcje().actOK->trigger();
        return o.result();
    };
    EXPECT_TRUE(TFormularzForm::Wykonaj(e, reNowa, FKatalog));
    EXPECT_DOUBLE_EQ(e.ParamNaZamowienie.H, 3000);
    EXPECT_NE(e.KinetaNaZamowienie(), nullptr);

    TFormularzForm::Wykonanie = [](TFormularzForm& o) {
        o.findChild<QLineEdit*>(QStringLiteral("Dlugosc"))->setText(QStringLiteral("4"));
        o.Akcje().actAnuluj->trigger();
        return o.result();
    };
    // Cancel reports false, and the typed 4 m is not written.
    EXPECT_FALSE(TFormularzForm::Wykonaj(e, reEdycja, FKatalog));
    EXPECT_DOUBLE_EQ(e.ParamNaZamowienie.H, 3000);
}

TEST_F(Formularz, AClickOnTheSchematicOpensItInTheDrawingViewer) {
    TFormularzForm& o = Okno(Element(kRury), reNowa);
    auto* schemat = o.findChild<TObrazek*>(QStringLiteral("Schemat"));
    ASSERT_FALSE(schemat->Obraz().isNull());
    // A click on the schematic passes its file path to PokazRysunek, which here is collected in
    // FPokazaneRysunki.
    QTest::mouseClick(schemat, Qt::LeftButton);
    ASSERT_EQ(FPokazaneRysunki.size(), 1);
    EXPECT_TRUE(FPokazaneRysunki.front().endsWith(QStringLiteral("schemat_rury_r600.jpg")));
}

}  // namespace
