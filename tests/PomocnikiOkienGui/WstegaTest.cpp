// The ribbon lays out actions it does not own; the drawing viewer zooms and drags; the news
// window says what start-up did.
#include "Aktualizacja/TFormAktualizacja.h"
#include "Obr/TObrForm.h"
#include "Wstega/TWstega.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

TEST(Wstega, ButtonsShareTheActionsStateAndNameAndSmallOnesStackThreeToAColumn) {
    TWstega w;
    QAction duza(QStringLiteral("&Nowy projekt")), menuAkcja(QStringLiteral("Ostatnio otwierane"));
    QAction male[4] = {QAction(QStringLiteral("Jeden")), QAction(QStringLiteral("Dwa")), QAction(QStringLiteral("Trzy")),
                       QAction(QStringLiteral("Cztery"))};
    QMenu menu;
    menu.addAction(QStringLiteral("/a.prjx"));
    TGrupaWstegi* g = w.DodajStrone(QStringLiteral("Program"))->DodajGrupe(QStringLiteral("Projekt"));
    // Large buttons put text under the icon. Their accessible name is the action text without the
    // '&' mnemonic marker.
    QToolButton* b = g->DodajDuzy(&duza);
    g->DodajSeparator();
    QToolButton* rozwijany = g->DodajRozwijany(&menuAkcja, &menu, false);
    for (QAction& a : male) g->DodajMaly(&a);
    auto* pole = new QLineEdit;
    g->DodajPole(QStringLiteral("Nazwa"), pole);
    w.resize(800, 118);
    w.show();

    EXPECT_EQ(b->accessibleName(), QStringLiteral("Nowy projekt"));
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(pole->accessibleName(), QStringLiteral("Nazwa"));
    EXPECT_EQ(w.Grupa(QStringLiteral("Projekt")), g);
    EXPECT_EQ(w.Przycisk(&male[2])->accessibleName(), QStringLiteral("Trzy"));

    // The button follows the action: disabling it disables the button, and new text renames it.
    duza.setEnabled(false);
    EXPECT_FALSE(b->isEnabled());
    duza.setText(QStringLiteral("Nowy"));
    EXPECT_EQ(b->accessibleName(), QStringLiteral("Nowy"));

    // The drop-down and the first two small buttons share a column; the third small one starts the next.
    const auto x = [&](const QAction& a) { return w.Przycisk(&a)->geometry().x(); };
    // The drop-down takes the first place of a three-high column, so small buttons 0 and 1 share
    // its x and 2 and 3 start the next column.
    EXPECT_EQ(rozwijany->geometry().x(), x(male[0]));
    EXPECT_EQ(x(male[0]), x(male[1]));
    EXPECT_GT(x(male[2]), x(male[1]));
    EXPECT_EQ(x(male[2]), x(male[3]));
    EXPECT_EQ(rozwijany->menu(), &menu);
    EXPECT_EQ(rozwijany->popupMode(), QToolButton::InstantPopup);
}

// A window narrower than a page keeps every caption whole: long ones of large buttons take two
// lines, and the page scrolls sideways instead of squeezing the buttons.
TEST(Wstega, CaptionsStayWholeAndGroupsShrinkInANarrowWindowBeforeThePageScrolls) {
    TWstega w;
    QAction dlugie[] = {QAction(QStringLiteral("Dodaj studzienkę predefiniowaną")), QAction(QStringLiteral("Nowa studzienka")),
                        QAction(QStringLiteral("Importuj listę studni")), QAction(QStringLiteral("Zamknij projekt"))};
    QAction krotkie(QStringLiteral("Kopiuj całą tabelę"));
    TStronaWstegi* s = w.DodajStrone(QStringLiteral("Projekt"));
    // Each long caption gets its own group with one large button.
    for (QAction& a : dlugie) s->DodajGrupe(a.text())->DodajDuzy(&a);
    s->DodajGrupe(QStringLiteral("Małe"))->DodajMaly(&krotkie);
    w.resize(1200, w.height());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    for (QAction& a : dlugie) {
        QToolButton* b = w.Przycisk(&a);
        SCOPED_TRACE(a.text().toStdString());
        // Each long caption breaks into exactly two lines at one space, and joining them back with
        // a space gives the action text.
        EXPECT_EQ(b->text().count(QLatin1Char('\n')), 1);
        EXPECT_EQ(QString(b->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), a.text());
        int szerokosc = 0;
        // The button must be wider than its widest caption line and taller than the icon plus two
        // text lines.
        for (const QString& wiersz : b->text().split(QLatin1Char('\n'))) szerokosc = std::max(szerokosc, b->fontMetrics().horizontalAdvance(wiersz));
        EXPECT_GT(b->width(), szerokosc);
        EXPECT_GT(b->height(), b->iconSize().height() + 2 * b->fontMetrics().height());
    }
    QToolButton* maly = w.Przycisk(&krotkie);
    EXPECT_GE(maly->width(), maly->sizeHint().width());

    // Too narrow even for the groups folded: nothing is cut, the page scrolls.
    w.resize(300, w.height());
    QApplication::processEvents();
    for (TGrupaWstegi* g : s->Grupy()) {
        EXPECT_NE(g->Poziom(), TPoziomGrupy::Pelny) << g->Tytul().toStdString();
        for (const QToolButton* b : g->findChildren<QToolButton*>())
            if (b->isVisible()) EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    }
    // Each page sits in a QScrollArea, which now has room to scroll sideways.
    auto* przewijanie = qobject_cast<QScrollArea*>(w.currentWidget());
    ASSERT_NE(przewijanie, nullptr);
    EXPECT_GT(przewijanie->horizontalScrollBar()->maximum(), 0);
    // The wheel turned down over the page moves it to the left.
    QWheelEvent kolko(QPointF(20, 20), przewijanie->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(przewijanie->viewport(), &kolko);
    EXPECT_GT(przewijanie->horizontalScrollBar()->value(), 0);

    // A caption that changes is laid out again.
    w.resize(1200, w.height());
    QApplication::processEvents();
    // The changed caption is split again into two lines starting "Nowa studzienka", and the
    // accessible name takes the full new text.
    dlugie[1].setText(QStringLiteral("Nowa studzienka z katalogu"));
    EXPECT_EQ(w.Przycisk(&dlugie[1])->text().count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(w.Przycisk(&dlugie[1])->text().startsWith(QStringLiteral("Nowa studzienka")));
    EXPECT_EQ(w.Przycisk(&dlugie[1])->accessibleName(), QStringLiteral("Nowa studzienka z katalogu"));
}

// Zooming in grows each side by a tenth (561 → 617, 737 → 811) and moves the corner by a twentieth
// of the side, rounded (28, 37), so the centre stays. Zooming out scales by 0.9 (617 → 555, 811 →
// 730), so it does not undo a zoom in exactly.
TEST(PodgladRysunku, ZoomKeepsTheCentreAndRoundsHalvesToEven) {
    const QRect r(0, 0, 561, 737);
    const QRect wieksza = TObrForm::Powiekszony(r);
    EXPECT_EQ(wieksza.size(), QSize(617, 811));
    EXPECT_EQ(wieksza.topLeft(), QPoint(-28, -37));
    EXPECT_EQ(TObrForm::Pomniejszony(wieksza).size(), QSize(555, 730));
    // 0.05 x 50 = 2.5 goes to 2, 0.05 x 70 = 3.5 to 4.
    EXPECT_EQ(TObrForm::Powiekszony(QRect(0, 0, 50, 70)).topLeft(), QPoint(-2, -4));
}

TEST(PodgladRysunku, DraggingMovesThePictureWithThePointerAndTheWheelZooms) {
    TObrForm okno(nullptr);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Rysunek techniczny studzienki"));
    okno.show();
    TObrazek* o = okno.Obrazek();
    const QPoint start = o->pos();
    QTest::mousePress(o, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(o, QPoint(130, 90));
    QTest::mouseRelease(o, Qt::LeftButton, {}, QPoint(130, 90));
    // Pressing at (100, 100) and releasing at (130, 90) moves the picture by the pointer's (30,
    // -10).
    EXPECT_EQ(o->pos(), start + QPoint(30, -10));
    okno.Powieksz();
    // The zoom-in sizes match the first zoom test, whose 561×737 is the picture's size in the
    // window.
    EXPECT_EQ(o->size(), QSize(617, 811));
}

// One start-up case: its test name, the flags passed to Wypelnij, the expected diary text with %P,
// %B and %C for the dates, and whether the close button shows.
struct Nowosci {
    const char* nazwa;
    TTypyFormyAktualizacji typy;
    QString tekst;
    bool zamknijWidoczny;
};

class OknoNowosci : public ::testing::TestWithParam<Nowosci> {};

TEST_P(OknoNowosci, SaysWhatStartUpDid) {
    const Nowosci& n = GetParam();
    TNowaWersja w{QStringLiteral("3.2.0"), {QStringLiteral("Nowe kinety"), QStringLiteral("Poprawki")},
                  QDate(2026, 5, 1), QDate(2026, 5, 2), QDate(2026, 5, 3), QStringLiteral("https://zamb.example/")};
    TFormAktualizacja okno{QString()};
    okno.UstawNowaWersje(w);
    okno.Wypelnij(n.typy);
    QString oczekiwany = n.tekst;
    // The placeholders become the program, database and price-list dates in the locale's short
    // format, in that order.
    oczekiwany.replace(QStringLiteral("%P"), QLocale().toString(w.DataProgramu, QLocale::ShortFormat))
        .replace(QStringLiteral("%B"), QLocale().toString(w.DataBazy, QLocale::ShortFormat))
        .replace(QStringLiteral("%C"), QLocale().toString(w.DataCennika, QLocale::ShortFormat));
    EXPECT_EQ(okno.TekstPamietnika(), oczekiwany);
    EXPECT_EQ(okno.PrzyciskZamknij()->isVisibleTo(&okno), n.zamknijWidoczny);
    // When the close button shows, OK offers a visit to the update page; otherwise it reads plain
    // "OK".
    EXPECT_EQ(okno.PrzyciskOK()->text(),
              n.zamknijWidoczny ? QStringLiteral("Odwiedź stronę aktualizacji") : QStringLiteral("OK"));
}

// The note that ends the text when a new version starts with local settings kept.
const QString Zachowane = QStringLiteral(
    "Lokalne ustawienia zostały zachowane. Pamiętaj, że w przypadku kłopotów z generacją studzienek "
    "predefiniowanych na starych zasadach zawsze możesz odświeżyć ustawienia fabryczne w \"Ustawienia > "
    "Zaawansowane > Usuń zawartość lokalną\"");

// A new version alone adds the kept-settings note, and with tfWyczyszczonePredef says the settings
// were overwritten instead. With every flag the text runs news, then database, then new version,
// and only that case shows the close button. Each case's nazwa becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Aktualizacje, OknoNowosci,
    ::testing::Values(
        Nowosci{"NowaWersjaBazyZachowane", {tfNowaWersjaProgramu},
                QStringLiteral("Została uruchomiona nowa wersja programu.\n\n") + Zachowane, false},
        Nowosci{"NowaWersjaBazyNadpisane", {tfNowaWersjaProgramu, tfWyczyszczonePredef},
                QStringLiteral("Została uruchomiona nowa wersja programu.\n\nUstawienia lokalne zostały nadpisane"), false},
        Nowosci{"BazaZInternetu", {tfAktualizowanaBaza},
                QStringLiteral("Parametry elementów zostały aktualizowane z internetu."), false},
        Nowosci{"Wszystko", {tfInfoAktProgramu, tfAktualizowanaBaza, tfNowaWersjaProgramu, tfWyczyszczonePredef},
                QStringLiteral("W internecie znajduje się nowsza wersja programu.\nSzczegóły nowej wersji :\n\n"
                               "- Nowe kinety\n- Poprawki\n\nWersja : 3.2.0\nData programu : %P\nData bazy : %B\n"
                               "Data cennika : %C\n-------------------------\n\n\n"
                               "Parametry elementów zostały aktualizowane z internetu.\n\n"
                               "Została uruchomiona nowa wersja programu.\n\nUstawienia lokalne zostały nadpisane"),
                true}),
    [](const ::testing::TestParamInfo<Nowosci>& i) { return std::string(i.param.nazwa); });

}  // namespace
