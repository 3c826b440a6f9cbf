// Program entry: the start-up sequence, the main window and the message loop.
#include "EkranPowitalny/TFormEkranPowitalny.h"
#include "Helpers/TInterakcjaGui.h"
#include "Logi/TLog.h"
#include "Main/TFormMain.h"
#include "Platforma/Wyjatek.h"
#include "StartProgramu/TStartProgramu.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <memory>

namespace {
void wczytajTlumaczenia(QApplication& app) {
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
}

// A light grey Fusion look stands in for the original "Silver" style.
void ustawStyl(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = app.style()->standardPalette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xEA, 0xED));
    p.setColor(QPalette::Button, QColor(0xDD, 0xE1, 0xE6));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF3, 0xF4, 0xF6));
    p.setColor(QPalette::Highlight, QColor(0x7A, 0x94, 0xB0));
    app.setPalette(p);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    wczytajTlumaczenia(app);
    TInterakcjaGui interakcja;

    std::unique_ptr<TStartProgramu> start;
    try {
        start = std::make_unique<TStartProgramu>(interakcja, QCoreApplication::applicationFilePath(),
                                                 app.arguments().mid(1));
    } catch (const Exception& e) {
        interakcja.Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        return 1;
    }
    if (start->KodWyjscia()) return *start->KodWyjscia();

    auto splash = std::make_unique<TFormEkranPowitalny>();
    splash->PodepnijDo(*start);
    splash->show();
    try {
        start->StartUstawieniaStale();
    } catch (const Exception& e) {
        interakcja.Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        return 1;
    }
    start->StartLogi();
    QApplication::setApplicationName(QStringLiteral("ZAMB SARVO"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZAMB SARVO"));

    std::unique_ptr<TFormMain> oknoGlowne;
    const auto kod = start->UruchomBlokChroniony([&] {
        oknoGlowne = std::make_unique<TFormMain>();
        interakcja.UstawRodzica(oknoGlowne.get());
    });
    if (kod) return *kod;
    splash.reset();

    ustawStyl(app);
    oknoGlowne->show();
    const int wynik = QApplication::exec();
    oknoGlowne.reset();
    start.reset();  // closes the log
    return wynik;
}
