// Program entry: the start-up sequence, the main window and the message loop.
#include "EkranPowitalny/TFormEkranPowitalny.h"
#include "Helpers/Aplikacja.h"
#include "Helpers/TInterakcjaGui.h"
#include "Logi/TLog.h"
#include "Main/TFormMain.h"
#include "Platforma/Wyjatek.h"
#include "StartProgramu/TStartProgramu.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QApplication>
#include <QLocale>

#include <memory>


int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    WczytajTlumaczenia(app);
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

    UstawStyl(app);
    oknoGlowne->show();
    const int wynik = QApplication::exec();
    oknoGlowne.reset();
    start.reset();  // closes the log
    return wynik;
}
