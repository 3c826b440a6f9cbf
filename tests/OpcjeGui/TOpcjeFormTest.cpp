// The options window driven as a user drives it: the switches, the internet and proxy settings,
// the discount templates and the history go through "Zapisz i zamknij" into the settings file and
// the database; the factory settings, the clearing of the local data and the update check.
#include "DokumentNaKatalogu.h"
#include "Kontrolki.h"
#include "SerwerTestowy.h"
#include "WidokiOknaOpcji.h"

#include "Aktualizacja/TFormAktualizacja.h"
#include "Encje/TWzorceUpustowList.h"
#include "Helpers/TInterakcja.h"
#include "Main/TFormMain.h"
#include "Main/TOknaProgramu.h"
#include "Main/TOknoProjektu.h"
#include "Opcje/TOpcjeForm.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace {

// Template names in list order, used to compare the window's, the running settings' and the
// database's lists.
QStringList Nazwy(const TWzorceUpustowList& L) {
    QStringList n;
    for (int i = 0; i < L.Count(); ++i) n << L.Items(i)->Nazwa();
    return n;
}

// Fixture on a document folder. FUstawienia, FDane, FInstalacja and Plik come from the base; each
// test gets its own settings file.
class Opcje : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        FZmienne = std::make_unique<TUstawieniaZmienne>(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10);
        // The history settings are static, so both are set here and the length is reset in
        // TearDown as well; the history test changes them to on and 100.
        THistoriaUstawienia::Wlaczona = false;
        THistoriaUstawienia::DlugoscKolejki = 1000;
        // The local folder as the installation names it.
        FUstawienia->CzytajIniParametry();
    }
    void TearDown() override {
        // The window goes before the settings it points to, then the base tears down.
        FOkno.reset();
        FZmienne.reset();
        THistoriaUstawienia::DlugoscKolejki = 1000;
        DokumentNaKatalogu::TearDown();
    }

    // The window as shown; the test's steps run while it is "modal".
    TOpcjeForm& Okno() {
        if (!FOkno) {
            TSrodowiskoOpcji s;
            s.Interakcja = &FOdp;
            s.Zmienne = FZmienne.get();
            s.Stale = FUstawienia.get();
            s.Dane = FDane.get();
            // Each request to close projects is counted and answered with FProjektyZamykalne, so a
            // test can see whether the window asked and can make the request fail.
            s.ZamknijProjekty = [this] {
                ++FZamknieciaProjektow;
                return FProjektyZamykalne;
            };
            // The database is really disconnected; ending the program only sets a flag.
            s.ZamknijBaze = [this] { FDane->Disconnect(); };
            s.ZakonczProgram = [this] { FZakonczono = true; };
            s.OtworzStrone = [this](const QString& a) { FStrony << a; };
            FOkno = std::make_unique<TOpcjeForm>(std::move(s));
            // The modal run is replaced: show, wait until exposed, run the test's steps, hide,
            // then return whatever result accept or reject set (0 if neither ran).
            FOkno->Wykonanie = [this](TOpcjeForm& o) {
                o.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&o));
                if (FKroki) FKroki(o);
                o.hide();
                return o.result();
            };
            // Other dialogs are rejected at once; the news form's text is collected first.
            FOkno->Wykonaj = [this](QDialog& d) {
                if (auto* a = qobject_cast<TFormAktualizacja*>(&d)) FNowosci << a->TekstPamietnika();
                return int(QDialog::Rejected);
            };
        }
        return *FOkno;
    }
    // Each call shows the window again, the same FOkno within one test, so a second call checks
    // what the window reloads.
    int Pokaz(std::function<void(TOpcjeForm&)> Kroki) {
        FKroki = std::move(Kroki);
        return Okno().Pokaz();
    }
    template <class T>
    T* Pole(const char* Nazwa) {
        return Kontrolka<T>(FOkno.get(), Nazwa);
    }
    // Typed by the user (QTest types only ASCII).
    void Wpisz(const char* Nazwa, const QString& Tekst) {
        auto* e = Pole<QLineEdit>(Nazwa);
        e->setText(Tekst);
        // setText does not emit textEdited, so it is emitted by hand for fields that react only to
        // typing, such as the password.
        Q_EMIT e->textEdited(Tekst);
    }
    // As a click, refused by a disabled button.
    void Kliknij(const char* Nazwa) { Pole<QAbstractButton>(Nazwa)->click(); }
    // The settings as the next start reads them.
    TUstawieniaZmienne Ponownie() { return TUstawieniaZmienne(Plik(QStringLiteral("Kamzar.Zmienne.ini")), 10); }
    // The templates as stored in the database, not the running settings' copy.
    QStringList Zapisane() { return Nazwy(*TWzorceUpustowList::CzytajListe()); }
    // The last message's text, or an empty string when none was shown.
    QString OstatniKomunikat() const { return FOdp.Wpisy.empty() ? QString() : FOdp.Wpisy.back().Tekst; }

    std::unique_ptr<TUstawieniaZmienne> FZmienne;
    TInterakcjaSkryptowa FOdp;
    std::unique_ptr<TOpcjeForm> FOkno;
    std::function<void(TOpcjeForm&)> FKroki;
    int FZamknieciaProjektow = 0;
    bool FProjektyZamykalne = true;
    bool FZakonczono = false;
    QStringList FStrony;
    QStringList FNowosci;
};

TEST_F(Opcje, SwitchesAndInternetSettingsGoThroughTheSettingsFile) {
    const int wynik = Pokaz([this](TOpcjeForm&) {
        Kliknij("PytZamkProgr");      // on -> off
        Kliknij("PytZapStudDoProj");  // off -> on
        Kliknij("Aktywny");
        Kliknij("Proxy");
        // Plain setText is enough for these fields, as the saved values show; only the password
        // needs Wpisz.
        Pole<QLineEdit>("ProxySerwer")->setText(QStringLiteral("proxy.firma.pl"));
        Pole<QLineEdit>("ProxyPort")->setText(QStringLiteral("3128"));
        Kliknij("ProxyAutentykacja");
        Pole<QLineEdit>("ProxyUzytkownik")->setText(QStringLiteral("jan.kowalski"));
        Wpisz("ProxyHaslo", QStringLiteral("Źdźbło#1"));
        Kliknij("Zapisz");
    });
    EXPECT_EQ(wynik, QDialog::Accepted);
    const TUstawieniaZmienne u = Ponownie();
    EXPECT_FALSE(u.Komunikaty.PytZamkProgr);
    EXPECT_TRUE(u.Komunikaty.PytZapStudDoProj);
    EXPECT_TRUE(u.Internet.Aktywny);
    EXPECT_TRUE(u.Internet.Proxy);
    EXPECT_EQ(u.Internet.ProxySerwer, QStringLiteral("proxy.firma.pl"));
    EXPECT_EQ(u.Internet.ProxyPort, 3128);
    EXPECT_TRUE(u.Internet.ProxyAutentykacja);
    EXPECT_EQ(u.Internet.ProxyUzytkownik, QStringLiteral("jan.kowalski"));
    EXPECT_EQ(u.Internet.ProxyHaslo, QStringLiteral("Źdźbło#1"));
    // The raw file must not hold the password as typed.
    EXPECT_FALSE(TInstalacjaTestowa::CzytajPlik(Plik(QStringLiteral("Kamzar.Zmienne.ini"))).contains("Źdźbło#1"));
}

TEST_F(Opcje, TheStoredPasswordIsNeverShownAndStaysUnlessRetyped) {
    FZmienne->Internet = {true, true, QStringLiteral("p"), 8080, true, QStringLiteral("u"), QStringLiteral("tajne")};
    Pokaz([this](TOpcjeForm&) {
        auto* haslo = Pole<QLineEdit>("ProxyHaslo");
        // The stored password is not put in the field: it shows empty, masked, with a placeholder
        // text.
        EXPECT_TRUE(haslo->text().isEmpty());
        EXPECT_EQ(haslo->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(haslo->placeholderText().isEmpty());
        // A port that is not a number is saved as 0. The untouched password field leaves "tajne"
        // as stored.
        Pole<QLineEdit>("ProxyPort")->setText(QStringLiteral("osiem"));
        Kliknij("Zapisz");
    });
    TUstawieniaZmienne u = Ponownie();
    EXPECT_EQ(u.Internet.ProxyHaslo, QStringLiteral("tajne"));
    EXPECT_EQ(u.Internet.ProxyPort, 0);  // not a number

    Pokaz([this](TOpcjeForm&) {
        // Only a typed password replaces the stored one.
        Wpisz("ProxyHaslo", QStringLiteral("nowe"));
        Kliknij("Zapisz");
    });
    EXPECT_EQ(Ponownie().Internet.ProxyHaslo, QStringLiteral("nowe"));
}

TEST_F(Opcje, UntickingTheInternetDisablesTheProxyPanelButKeepsAndSavesItsValues) {
    FZmienne->Internet = {true, true, QStringLiteral("serwer"), 8080, false, QString(), QString()};
    Pokaz([this](TOpcjeForm&) {
        EXPECT_TRUE(Pole<QWidget>("PanelProxy")->isEnabled());
        EXPECT_TRUE(Pole<QLineEdit>("ProxySerwer")->isEnabled());
        // Authentication is off in the starting settings, so the user field is disabled even while
        // the panel is enabled.
        EXPECT_FALSE(Pole<QLineEdit>("ProxyUzytkownik")->isEnabled());
        // Unticking disables the whole panel and the check button, but the server text stays and
        // is saved with Proxy still on.
        Kliknij("Aktywny");
        EXPECT_FALSE(Pole<QWidget>("PanelProxy")->isEnabled());
        EXPECT_FALSE(Pole<QLineEdit>("ProxySerwer")->isEnabled());
        EXPECT_EQ(Pole<QLineEdit>("ProxySerwer")->text(), QStringLiteral("serwer"));
        EXPECT_FALSE(Pole<QPushButton>("SprawdzTeraz")->isEnabled());
        Kliknij("Zapisz");
    });
    const TUstawieniaZmienne u = Ponownie();
    EXPECT_FALSE(u.Internet.Aktywny);
    EXPECT_TRUE(u.Internet.Proxy);
    EXPECT_EQ(u.Internet.ProxySerwer, QStringLiteral("serwer"));
}

TEST_F(Opcje, HistoryLengthOf1000ShowsAs100AndTheUndoSwitchActsAtOnce) {
    Pokaz([this](TOpcjeForm&) {
        // The queue length 1000 set in SetUp shows as 100 in the spin box. Saving writes 100 back
        // to the static and to the [Historia] section.
        EXPECT_EQ(Pole<QSpinBox>("GlebokoscHistorii")->value(), 100);
        EXPECT_TRUE(Pole<QGroupBox>("Historia")->isEnabled());
        // Ticking undo and saving switches the static on at once, without a restart.
        Kliknij("CofanieAktywne");
        Kliknij("Zapisz");
    });
    EXPECT_TRUE(THistoriaUstawienia::Wlaczona);
    EXPECT_EQ(THistoriaUstawienia::DlugoscKolejki, 100);
    TIniFile ini;
    ASSERT_TRUE(ini.Load(Plik(QStringLiteral("Kamzar.Zmienne.ini"))));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Historia"), QStringLiteral("DlugoscKolejki"), 0), 100);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Historia"), QStringLiteral("Wlaczona"), false));
}

TEST_F(Opcje, TheRecoveryIntervalIsSavedWithTheOtherOptionsAndZeroSwitchesItOff) {
    FZmienne->MinutyKopiiRatunkowej = 7;
    Pokaz([this](TOpcjeForm&) {
        auto* minuty = Pole<QSpinBox>("MinutyKopii");
        EXPECT_EQ(minuty->value(), 7);
        bool podpis = false;
        for (const QLabel* l : FOkno->findChildren<QLabel*>())
            podpis = podpis || (l->buddy() == minuty && l->text() == QStringLiteral("Kopia ratunkowa co (min, 0 = wyłączona)"));
        EXPECT_TRUE(podpis);
        // Cancelled: the running settings keep 7, and the file, never written in this test, gives
        // the default.
        minuty->setValue(0);
        Kliknij("Anuluj");
    });
    EXPECT_EQ(FZmienne->MinutyKopiiRatunkowej, 7);
    EXPECT_EQ(Ponownie().MinutyKopiiRatunkowej, TUstawieniaZmienne::DomyslneMinutyKopii) << "cancelled: nothing written";

    // 0 and 15 are each checked in the running settings, the reread file and the [Odzysk] key
    // itself. The -1 default tells a missing key apart from a stored 0.
    for (const int m : {0, 15}) {
        Pokaz([this, m](TOpcjeForm&) {
            Pole<QSpinBox>("MinutyKopii")->setValue(m);
            Kliknij("Zapisz");
        });
        EXPECT_EQ(FZmienne->MinutyKopiiRatunkowej, m);
        EXPECT_EQ(Ponownie().MinutyKopiiRatunkowej, m);
        TIniFile ini;
        ASSERT_TRUE(ini.Load(Plik(QStringLiteral("Kamzar.Zmienne.ini"))));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Odzysk"), QStringLiteral("MinutyKopii"), -1), m);
    }
}

// The drop height of network wells is one of the defaults: saved with them, read at the next start.
TEST_F(Opcje, TheDropHeightIsSavedWithTheDefaults) {
    // A non-default well type, so the test can see that the other defaults are saved along with
    // the drop height.
    FZmienne->Domysle.DefStudTypStud = QStringLiteral("R600");
    Pokaz([this](TOpcjeForm&) {
        auto* kaskada = Pole<QDoubleSpinBox>("WysokoscKaskady");
        // 0.5 is shown because the running settings hold 0.5, as the check after Anuluj confirms.
        EXPECT_DOUBLE_EQ(kaskada->value(), 0.5);
        EXPECT_EQ(kaskada->accessibleName(), QStringLiteral("Wysokość kaskady [m]"));
        kaskada->setValue(0.8);
        Kliknij("Anuluj");
    });
    EXPECT_DOUBLE_EQ(FZmienne->Domysle.SpadekKaskadyM, 0.5);
    EXPECT_DOUBLE_EQ(Ponownie().Domysle.SpadekKaskadyM, 0.5) << "cancelled: nothing written";

    Pokaz([this](TOpcjeForm&) {
        Pole<QDoubleSpinBox>("WysokoscKaskady")->setValue(0.65);
        Kliknij("Zapisz");
    });
    EXPECT_DOUBLE_EQ(FZmienne->Domysle.SpadekKaskadyM, 0.65);
    const TUstawieniaZmienne u = Ponownie();
    EXPECT_DOUBLE_EQ(u.Domysle.SpadekKaskadyM, 0.65);
    EXPECT_EQ(u.Domysle.DefStudTypStud, QStringLiteral("R600")) << "the other defaults go with it";
}

// The uplift method and its factors are defaults too: the caption names the factors, only the
// chosen method's factors can be changed, and only saving writes them.
TEST_F(Opcje, TheUpliftMethodAndItsFactorsAreSavedWithTheDefaults) {
    // The captions in the decimal comma; the other tests keep the process's locale.
    struct TJezyk {
        // The previous default is restored when the scope ends, also when an ASSERT returns early.
        QLocale Przed;
        TJezyk() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
        ~TJezyk() { QLocale::setDefault(Przed); }
    } jezyk;
    Pokaz([this](TOpcjeForm&) {
        auto* metoda = Pole<QComboBox>("MetodaWyporu");
        EXPECT_EQ(metoda->accessibleName(), QStringLiteral("Metoda sprawdzenia wyporu"));
        // The EN 1997-1 method at index 0 is the starting choice; its weight factor is enabled and
        // the simple factor is not.
        EXPECT_EQ(metoda->currentText(), QStringLiteral("EN 1997-1 (1,0·W ≤ 0,9·G)"));
        EXPECT_EQ(metoda->itemText(1), QStringLiteral("G ≥ 1,1·W"));
        EXPECT_TRUE(Pole<QDoubleSpinBox>("WspCiezaru")->isEnabled());
        EXPECT_FALSE(Pole<QDoubleSpinBox>("WspProsty")->isEnabled());
        metoda->setCurrentIndex(1);
        Kliknij("Anuluj");
    });
    EXPECT_TRUE(Ponownie().Domysle.WyporEurokod) << "cancelled: nothing written";

    Pokaz([this](TOpcjeForm&) {
        auto* metoda = Pole<QComboBox>("MetodaWyporu");
        // Choosing index 1 swaps which factor is enabled, and the caption follows the factor: 1.25
        // shows as "G ≥ 1,25·W".
        metoda->setCurrentIndex(1);
        EXPECT_FALSE(Pole<QDoubleSpinBox>("WspCiezaru")->isEnabled());
        Pole<QDoubleSpinBox>("WspProsty")->setValue(1.25);
        EXPECT_EQ(metoda->currentText(), QStringLiteral("G ≥ 1,25·W"));
        Kliknij("Zapisz");
    });
    const TUstawieniaZmienne u = Ponownie();
    EXPECT_FALSE(u.Domysle.WyporEurokod);
    EXPECT_DOUBLE_EQ(u.Domysle.WyporWspProsty, 1.25);
    // The unused weight factor is saved with its starting 0.9.
    EXPECT_DOUBLE_EQ(u.Domysle.WyporWspCiezaru, 0.9);
    EXPECT_FALSE(FZmienne->Domysle.WyporEurokod) << "the running program's settings too";

    // Shown again as saved.
    Pokaz([this](TOpcjeForm&) {
        // Showing the window again reloads the saved method and factor.
        EXPECT_EQ(Pole<QComboBox>("MetodaWyporu")->currentIndex(), 1);
        EXPECT_DOUBLE_EQ(Pole<QDoubleSpinBox>("WspProsty")->value(), 1.25);
        Kliknij("Anuluj");
    });
}

TEST_F(Opcje, APercentageTypedWithTheLocalesCommaAndPercentSignIsStoredAndShownAgain) {
    Pokaz([this](TOpcjeForm& o) {
        // Page 1 holds the discount templates.
        Strony(o)->setCurrentIndex(1);
        QTableWidget* w = Wartosci(o);
        ASSERT_GT(w->rowCount(), 1);
        // Spaces, a comma and a percent sign are accepted: 12.5 is stored in the active template
        // and shown again as "12,5%".
        w->item(0, 1)->setText(QStringLiteral(" 12,5% "));
        EXPECT_DOUBLE_EQ(StronaWzorcow(o)->Aktywny()->Upusty().Items(0)->Upust(), 12.5);
        EXPECT_EQ(w->item(0, 1)->text(), QStringLiteral("12,5%"));
        // 150 ends up shown as "0,0%" and saved as 0.
        w->item(1, 1)->setText(QStringLiteral("150"));
        EXPECT_EQ(w->item(1, 1)->text(), QStringLiteral("0,0%"));
        Kliknij("Zapisz");
    });
    const auto zapisane = TWzorceUpustowList::CzytajListe();
    EXPECT_DOUBLE_EQ(zapisane->Items(0)->Upusty().Items(0)->Upust(), 12.5);
    EXPECT_DOUBLE_EQ(zapisane->Items(0)->Upusty().Items(1)->Upust(), 0);
}

// Enter in an open cell stores the typed value and goes on to the next row, from the last to the first.
TEST_F(Opcje, EnterInAnOpenPercentageCellStoresItAndMovesToTheNextRow) {
    Pokaz([this](TOpcjeForm& o) {
        Strony(o)->setCurrentIndex(1);
        QTableWidget* w = Wartosci(o);
        const int n = w->rowCount();
        ASSERT_GT(n, 1);
        // The first and the last row. After Return the current row is (row + 1) % n, so the last
        // row, n - 1, wraps to row 0.
        for (const int wiersz : {0, n - 1}) {
            SCOPED_TRACE(wiersz);
            w->setFocus();
            w->setCurrentCell(wiersz, 1);
            // The cell's editor takes the focus, which is how the test finds the line edit.
            w->editItem(w->item(wiersz, 1));
            auto* edytor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(edytor, nullptr);
            edytor->selectAll();
            QTest::keyClicks(edytor, QStringLiteral("7"));
            QTest::keyClick(edytor, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(StronaWzorcow(o)->Aktywny()->Upusty().Items(wiersz)->Upust(), 7);
            EXPECT_EQ(w->currentRow(), (wiersz + 1) % n);
        }
        Kliknij("Anuluj");
    });
}

TEST_F(Opcje, NewTemplatesSkipTakenNamesAndRepeatedNamesAreRefusedWithTheWindowKeptOpen) {
    int licznik = 1;
    // One template is added and saved before the window opens, so the name "Wzorzec 1" is already
    // taken.
    FZmienne->WzorceUpustow->DodajWzorzec(licznik);
    FZmienne->ZapiszWzorceUpustow();
    const QStringList przed = Zapisane();
    const int wynik = Pokaz([this](TOpcjeForm& o) {
        Strony(o)->setCurrentIndex(1);
        // Two Dodaj clicks and one Insert key add three templates. Names skip the taken one,
        // giving Wzorzec 2, 3 and 4, and the newest becomes current.
        for (int i = 0; i < 2; ++i) Kliknij("Dodaj");
        QTest::keyClick(ListaWzorcow(o), Qt::Key_Insert);
        const QStringList n = Nazwy(StronaWzorcow(o)->Wzorce());
        EXPECT_EQ(n.mid(n.size() - 3), (QStringList{QStringLiteral("Wzorzec 2"), QStringLiteral("Wzorzec 3"), QStringLiteral("Wzorzec 4")}));
        EXPECT_EQ(ListaWzorcow(o)->currentItem()->text(), QStringLiteral("Wzorzec 4"));
        auto* nazwa = Pole<QLineEdit>("Nazwa");
        nazwa->selectAll();
        // Renaming to a taken name updates the list item as it is typed.
        QTest::keyClicks(nazwa, QStringLiteral("Wzorzec 1"));
        EXPECT_EQ(ListaWzorcow(o)->currentItem()->text(), QStringLiteral("Wzorzec 1"));
        // A switch changed before Zapisz: it is saved even though the templates are refused.
        Kliknij("PytKasStud");
        Kliknij("Zapisz");
        // Duplicate names give an error titled Błąd and leave the result at 0, so the window stays
        // open; the test rejects it itself.
        EXPECT_EQ(OstatniKomunikat(), QStringLiteral("Nie zapisano wzorców. Nazwy nie mogą się powtarzać"));
        EXPECT_EQ(FOdp.Wpisy.back().Tytul, QStringLiteral("Błąd"));
        EXPECT_EQ(o.result(), 0);
        o.reject();
    });
    EXPECT_EQ(wynik, QDialog::Rejected);
    // Both the database and the running list stay as they were before.
    EXPECT_EQ(Zapisane(), przed);
    EXPECT_EQ(Nazwy(*FZmienne->WzorceUpustow), przed);
    // The switches before the templates were saved already.
    EXPECT_FALSE(Ponownie().Komunikaty.PytKasStud);
}

TEST_F(Opcje, DeletingTheLastTemplateEmptiesAndDisablesTheDetails) {
    Pokaz([this](TOpcjeForm& o) {
        Strony(o)->setCurrentIndex(1);
        while (StronaWzorcow(o)->Wzorce().Count() > 0) QTest::keyClick(ListaWzorcow(o), Qt::Key_Delete);
        EXPECT_EQ(StronaWzorcow(o)->Aktywny(), nullptr);
        // The empty list shows one empty row.
        ASSERT_EQ(ListaWzorcow(o)->count(), 1);
        EXPECT_TRUE(ListaWzorcow(o)->item(0)->text().isEmpty());
        EXPECT_FALSE(Pole<QGroupBox>("Szczegoly")->isEnabled());
        EXPECT_TRUE(Pole<QLineEdit>("Nazwa")->text().isEmpty());
        Kliknij("Usun");  // nothing left to delete
        Kliknij("Zapisz");
    });
    EXPECT_TRUE(Zapisane().isEmpty());
}

TEST_F(Opcje, CancellingAfterEditingTemplatesLeavesTheUsersTemplatesUnchanged) {
    const QStringList przed = Nazwy(*FZmienne->WzorceUpustow);
    const double procent = FZmienne->WzorceUpustow->Items(0)->Upusty().Items(0)->Upust();
    Pokaz([this](TOpcjeForm& o) {
        // A percentage edited, a template added and the percentages cleared, then Anuluj: the
        // running templates and the database keep the names and the first percentage.
        Wartosci(o)->item(0, 1)->setText(QStringLiteral("99"));
        Kliknij("Dodaj");
        StronaWzorcow(o)->WyczyscUpusty();
        Kliknij("Anuluj");
    });
    EXPECT_EQ(Nazwy(*FZmienne->WzorceUpustow), przed);
    EXPECT_DOUBLE_EQ(FZmienne->WzorceUpustow->Items(0)->Upusty().Items(0)->Upust(), procent);
    EXPECT_EQ(Zapisane(), przed);
}

TEST_F(Opcje, FactorySettingsRestoreTheTemplatesAtOnceAndTheRestWhenSaved) {
    // Several non-factory values, plus one template deleted and saved, so the stored list differs
    // from the factory one.
    FZmienne->Komunikaty.PytKasStud = true;
    FZmienne->Internet.ProxySerwer = QStringLiteral("serwer");
    FZmienne->MinutyKopiiRatunkowej = 0;
    FZmienne->Domysle.SpadekKaskadyM = 0.8;
    FZmienne->WzorceUpustow->Delete(0);
    FZmienne->ZapiszWzorceUpustow();
    const QStringList fabryczne = Nazwy(*TWzorceUpustowList::CzytajListeFabryczna());
    ASSERT_NE(Zapisane(), fabryczne);

    // Answered No: no projects are closed and the database keeps its templates.
    FOdp.DodajOdpowiedz(false);
    Pokaz([this](TOpcjeForm&) { Kliknij("Domyslne"); });
    EXPECT_EQ(FZamknieciaProjektow, 0);
    EXPECT_NE(Zapisane(), fabryczne);

    // Answered Yes: projects are closed once and the database gets the factory templates at once.
    // The controls show factory values, but FZmienne changes only when Zapisz is clicked.
    FOdp.DodajOdpowiedz(true);
    Pokaz([this, fabryczne](TOpcjeForm& o) {
        Kliknij("Domyslne");
        EXPECT_EQ(FOdp.Wpisy.back().Tytul, QStringLiteral("Uwaga"));
        EXPECT_EQ(FZamknieciaProjektow, 1);
        EXPECT_EQ(Nazwy(StronaWzorcow(o)->Wzorce()), fabryczne);
        EXPECT_FALSE(Pole<QCheckBox>("PytKasStud")->isChecked());
        EXPECT_TRUE(Pole<QCheckBox>("Aktywny")->isChecked());
        EXPECT_TRUE(Pole<QLineEdit>("ProxySerwer")->text().isEmpty());
        EXPECT_TRUE(Pole<QCheckBox>("CofanieAktywne")->isChecked());
        EXPECT_EQ(Pole<QSpinBox>("MinutyKopii")->value(), TUstawieniaZmienne::DomyslneMinutyKopii);
        EXPECT_DOUBLE_EQ(Pole<QDoubleSpinBox>("WysokoscKaskady")->value(), 0.5);
        // Until saved, only the database has changed.
        EXPECT_TRUE(FZmienne->Komunikaty.PytKasStud);
        EXPECT_EQ(Zapisane(), fabryczne);
        Kliknij("Zapisz");
    });
    EXPECT_FALSE(Ponownie().Komunikaty.PytKasStud);
    EXPECT_TRUE(Ponownie().Internet.ProxySerwer.isEmpty());
    EXPECT_EQ(Zapisane(), fabryczne);
}

TEST_F(Opcje, ClearingTheLocalDataAnsweredNoClosesAndRemovesNothing) {
    QDir().mkpath(FUstawienia->FolderUzytkownika);
    // Answered No: nothing is closed, the program is not ended and the folder stays.
    FOdp.DodajOdpowiedz(false);
    Pokaz([this](TOpcjeForm&) { Kliknij("WyczyscLokalne"); });
    ASSERT_EQ(FOdp.Wpisy.size(), 1u);
    EXPECT_EQ(FOdp.Wpisy.front().Tekst, QStringLiteral("Czy na pewno chcesz wyczyścić ustawienia lokalne?"));
    EXPECT_EQ(FOdp.Wpisy.front().Tytul, QStringLiteral("Czyszczenie ustawień i zamknięcie programu"));
    EXPECT_EQ(FZamknieciaProjektow, 0);
    EXPECT_FALSE(FZakonczono);
    EXPECT_TRUE(QDir(FUstawienia->FolderUzytkownika).exists());
}

TEST_F(Opcje, ClearingTheLocalDataAnsweredYesRemovesOnlyTheProgramsFolderAndEndsTheProgram) {
    QDir().mkpath(FUstawienia->FolderUzytkownika + QStringLiteral("/Bazy"));
    FOdp.DodajOdpowiedz(true);
    // Answered Yes: the dialog returns Rejected, the user folder is removed while the
    // installation's data folder stays, projects are closed once and the program is ended.
    const int wynik = Pokaz([this](TOpcjeForm&) { Kliknij("WyczyscLokalne"); });
    EXPECT_EQ(wynik, QDialog::Rejected);
    EXPECT_EQ(OstatniKomunikat(), QStringLiteral("Ustawienia lokalne wyczyszczone. Program teraz zostanie zamknięty."));
    EXPECT_FALSE(QDir(FUstawienia->FolderUzytkownika).exists());
    EXPECT_TRUE(QDir(FInstalacja.FolderDanych()).exists());
    EXPECT_EQ(FZamknieciaProjektow, 1);
    EXPECT_TRUE(FZakonczono);
}

TEST_F(Opcje, ClearingRefusesAFolderThatIsNotTheProgramsOwn) {
    // With no local folder name and the user folder pointing at the installation's data, clearing
    // shows an error and closes nothing.
    FUstawienia->NazwaFolderuLokalnego.clear();
    FUstawienia->FolderUzytkownika = FInstalacja.FolderDanych();
    FOdp.DodajOdpowiedz(true);
    Pokaz([this](TOpcjeForm&) { Kliknij("WyczyscLokalne"); });
    EXPECT_EQ(FOdp.Wpisy.back().Tytul, QStringLiteral("Błąd"));
    EXPECT_TRUE(QDir(FInstalacja.FolderDanych()).exists());
    EXPECT_EQ(FZamknieciaProjektow, 0);
    EXPECT_FALSE(FZakonczono);
}

TEST_F(Opcje, ClearingStopsWhenAProjectWindowStaysOpen) {
    QDir().mkpath(FUstawienia->FolderUzytkownika);
    // Projects refuse to close, so clearing stops: the folder stays and the program goes on.
    FProjektyZamykalne = false;
    FOdp.DodajOdpowiedz(true);
    Pokaz([this](TOpcjeForm&) { Kliknij("WyczyscLokalne"); });
    EXPECT_TRUE(QDir(FUstawienia->FolderUzytkownika).exists());
    EXPECT_FALSE(FZakonczono);
}

TEST_F(Opcje, TheTemplateCommandOpensTheTemplatesPage) {
    // FKroki is set directly because PokazSkojarzenia shows the window without Pokaz; it must open
    // on page 1.
    FKroki = [](TOpcjeForm& o) { EXPECT_EQ(Strony(o)->currentIndex(), 1); };
    Okno().PokazSkojarzenia();
}

// Templates edited from one project window ("Edytuj wzorce rabatów") reach every open one.
TEST_F(Opcje, TemplatesEditedFromOneProjectWindowRefreshEveryOpenOne) {
    // A project window stub that counts its Aktualizuj calls; the factory keeps each stub it
    // creates.
    struct TOkno : TOknoProjektu {
        int Odswiezenia = 0;
        QString SciezkaPliku() const override { return {}; }
        bool MoznaZamknac() override { return true; }
        void Aktualizuj() override { ++Odswiezenia; }
    };
    struct TFabryka : TFabrykaOkienProjektu {
        QList<TOkno*> Okna;
        TOknoProjektu* NowyProjekt(TKomendyProgramu&) override { return Okna.emplace_back(new TOkno); }
        TOknoProjektu* OtworzProjekt(const QString&, TKomendyProgramu&) override { return nullptr; }
    };
    auto fabryka = std::make_unique<TFabryka>();
    TFabryka* f = fabryka.get();
    TSrodowiskoOknaGlownego s;
    s.Interakcja = &FOdp;
    s.Stale = FUstawienia.get();
    s.Zmienne = FZmienne.get();
    TFormMain okno(s, std::move(fabryka));
    okno.ZamykanieBezPytania = true;
    auto* okna = new TOknaProgramu(okno, {&FOdp, FDane.get(), FUstawienia.get(), FZmienne.get()});
    int strona = -1;
    // The options window is not shown: it records its page and returns Accepted.
    okna->Opcje().Wykonanie = [&](TOpcjeForm& o) {
        strona = Strony(o)->currentIndex();
        return int(QDialog::Accepted);
    };
    okno.NowyProjekt();
    okno.NowyProjekt();
    ASSERT_EQ(f->Okna.size(), 2);
    // Accepting from PokazSkojarzenia refreshes each of the two open windows exactly once.
    okno.PokazSkojarzenia();
    EXPECT_EQ(strona, 1);
    for (TOkno* o : f->Okna) EXPECT_EQ(o->Odswiezenia, 1);
}

struct TSprawdzenie {
    const char* Nazwa;
    QByteArray Dokument;  // empty: the server answers 404
    const char* Komunikat;  // empty: the news window is shown
};

class SprawdzenieTeraz : public Opcje, public ::testing::WithParamInterface<TSprawdzenie> {};

TEST_P(SprawdzenieTeraz, CheckingForUpdatesNowReportsWhatTheServerSays) {
    TSerwerTestowy serwer;
    const TSprawdzenie& p = GetParam();
    TSerwerTestowy::TOdpowiedz odpowiedz;
    // An empty document makes the local server answer 404; otherwise it answers 200 with the
    // document.
    odpowiedz.Kod = p.Dokument.isEmpty() ? 404 : 200;
    odpowiedz.Tresc = p.Dokument;
    serwer.Ustaw("/info.xml", odpowiedz);
    FUstawienia->InternetHost = serwer.Adres("/info.xml");
    // The internet must be on, because with it off the check button is disabled.
    FZmienne->Internet.Aktywny = true;
    Pokaz([this](TOpcjeForm&) { Kliknij("SprawdzTeraz"); });
    // The button makes exactly one request.
    EXPECT_EQ(serwer.LiczbaZadan(), 1);
    // An empty message means the news window is expected; otherwise no news window and that exact
    // message.
    if (QByteArray(p.Komunikat).isEmpty()) {
        ASSERT_EQ(FNowosci.size(), 1);
        EXPECT_TRUE(FNowosci.front().startsWith(QStringLiteral("W internecie znajduje się nowsza wersja programu.")));
    } else {
        EXPECT_TRUE(FNowosci.isEmpty());
        EXPECT_EQ(OstatniKomunikat(), QString::fromUtf8(p.Komunikat));
    }
}

// A document the check reports as newer, with a link and one detail line. kStara is reported as
// current.
const QByteArray kNowa = "<Info><Wersje><W><WersjaProgramu>9.0</WersjaProgramu><DataBazy>2099-01-01</DataBazy>"
                         "<Odnosnik>http://127.0.0.1/nowa</Odnosnik><Szczegoly><L>Nowe kinety</L></Szczegoly></W></Wersje>"
                         "<AktualizacjeBazy/></Info>";
const QByteArray kStara = "<Info><Wersje><W><WersjaProgramu>1.0</WersjaProgramu><DataBazy>2000-01-01</DataBazy>"
                          "</W></Wersje><AktualizacjeBazy/></Info>";

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Serwer, SprawdzenieTeraz,
    ::testing::Values(TSprawdzenie{"NowaWersja", kNowa, ""},
                      TSprawdzenie{"Aktualne", kStara, "Program i baza danych są aktualne."},
                      TSprawdzenie{"BladSerwera", QByteArray(), "Błąd przy pobieraniu danych z internetu"}),
    [](const ::testing::TestParamInfo<TSprawdzenie>& i) { return std::string(i.param.Nazwa); });

}  // namespace
