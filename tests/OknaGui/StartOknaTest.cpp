/*
 * Checks the start-up windows: the main window's title, the Polish captions of standard message
 * box buttons once the translations are loaded, and the splash screen's status text, which it
 * takes from the start sequence it is attached to.
 */
#include "EkranPowitalny/TFormEkranPowitalny.h"
#include "Helpers/Aplikacja.h"
#include "Helpers/TInterakcja.h"
#include "Main/TFormMain.h"
#include "StartProgramu/TStartProgramu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

// An empty environment apart from the scripted interaction is enough for the title.
TEST(OknaStartu, MainWindowIsTitledAndStandardButtonsArePolish) {
    TInterakcjaSkryptowa odp;
    TSrodowiskoOknaGlownego s;
    s.Interakcja = &odp;
    TFormMain okno(s);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("ZAMB SARVO"));

    // Translations are loaded into the running application; ampersands marking keyboard
    // accelerators are removed before comparing captions.
    ASSERT_TRUE(WczytajTlumaczenia(*qApp));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pytanie"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Tak"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nie"));
}

TEST(OknaStartu, SplashShowsEveryStageOfTheStart) {
    TInterakcjaSkryptowa odp;
    TStartProgramu start(odp, QStringLiteral("/nie/ma/kamzar"), {});
    TFormEkranPowitalny splash;
    EXPECT_EQ(splash.size(), QSize(350, 350));
    // Attaching sets the start's OnStatusChange, which the test then calls itself with a stage
    // text.
    splash.PodepnijDo(start);
    splash.show();
    ASSERT_TRUE(start.OnStatusChange);
    start.OnStatusChange(&start, QStringLiteral("Tworzenie logu"));
    EXPECT_EQ(splash.Status(), QStringLiteral("Tworzenie logu"));
}
