// Program entry: the start-up sequence, the main window and the message loop.
#include "EkranPowitalny/TFormEkranPowitalny.h"
#include "Helpers/Aplikacja.h"
#include "Helpers/TInterakcjaGui.h"
#include "Dane/TDane.h"
#include "Internet/TInternet.h"
#include "Logi/TLog.h"
#include "Globalne/TGlobalne.h"
#include "Main/TFormMain.h"
#include "Obr/TObrForm.h"
#include "Projekt/TPodgladRaportu.h"
#include "Projekt/TProjektForm.h"
#include "Main/TOknaProgramu.h"
#include "Platforma/JezykProgramu.h"
#include "Platforma/Wyjatek.h"
#include "StartProgramu/TStartProgramu.h"
#include "Dokumenty/TKopieRatunkowe.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QApplication>
#include <QLocale>

#include <memory>


int main(int argc, char* argv[]) {
    // The windows are laid out in pixels at 96 dpi and keep those sizes on any screen.
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    UstawJezykProgramu();
    WczytajTlumaczenia(app);
    TInterakcjaGui interakcja;

    std::unique_ptr<TStartProgramu> start;
    try {
        // A failing start-up shows its message and ends the program with exit code 1 before any
        // window is made.
        start = std::make_unique<TStartProgramu>(interakcja, QCoreApplication::applicationFilePath(),
                                                 app.arguments().mid(1));
    } catch (const Exception& e) {
        interakcja.Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        return 1;
    }
    // When an exit code is set, the program ends with it before the splash screen appears.
    if (start->KodWyjscia()) return *start->KodWyjscia();

    // The splash screen stays up through the protected block below and is dropped only after the
    // block succeeds.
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
    // No display name: the platform would append it to every title, and the frame's title already
    // begins with the program's name.
    QApplication::setApplicationName(QStringLiteral("ZAMB SARVO"));

    // Outlives the project windows, which remove their copies as they close.
    std::unique_ptr<TKopieRatunkowe> kopie;
    // These are declared outside the block so that they outlive it; fabrykaProjektow is a plain
    // pointer to the factory that is handed to the main window.
    std::unique_ptr<TFormMain> oknoGlowne;
    TFabrykaProjektow* fabrykaProjektow = nullptr;
    const auto kod = start->UruchomBlokChroniony([&] {
        TSrodowiskoOknaGlownego s;
        s.Interakcja = &interakcja;
        s.Stale = start->Ustawienia();
        s.Zmienne = start->UstawieniaUzytkownika();
        // The dates are gathered on each call, so they reflect the program data as they are when
        // asked; without program data only the version is filled in.
        s.Daty = [st = start.get()] {
            TDatyProgramu d;
            d.Wersja = st->Ustawienia()->DajWersjeProgramuStr();
            if (TDane* baza = st->DaneProgramu()) {
                d.DataProgramu = baza->DataProgramu();
                d.DataCennika = baza->DataCennika();
                d.DataBazy = baza->DataBazy();
            }
            return d;
        };
        TSrodowiskoProjektu sp;
        sp.Interakcja = &interakcja;
        sp.Stale = start->Ustawienia();
        sp.Zmienne = start->UstawieniaUzytkownika();
        kopie = std::make_unique<TKopieRatunkowe>(TKopieRatunkowe::FolderKopii(start->Ustawienia()->FolderUzytkownika));
        sp.Kopie = kopie.get();
        // This gives an empty date when there are no program data.
        sp.DataCennika = [st = start.get()] { return st->DaneProgramu() ? st->DaneProgramu()->DataCennika() : QDate(); };
        const QString obrazki = start->Ustawienia()->FolderProgramuObrazki;
        // The picture folder is captured by value, so the lambda does not depend on the local
        // string.
        sp.PokazRaport = [obrazki](const TDaneRaportu& Dane, QWidget* Rodzic) { PokazPodgladRaportu(Dane, obrazki, Rodzic); };
        auto fabryka = std::make_unique<TFabrykaProjektow>(std::move(sp));
        TFabrykaProjektow* f = fabryka.get();
        fabrykaProjektow = f;
        oknoGlowne = std::make_unique<TFormMain>(std::move(s), std::move(fabryka));
        // f still points at the factory after its owning pointer has been moved into the window;
        // the icons come from the window, so they can only be set now.
        f->Srodowisko().Ikony = &oknoGlowne->Ikony();
        f->Srodowisko().OdswiezOstatnioUzywane = [o = oknoGlowne.get()] { o->AktualizujOstatnioUzywane(); };
        TSrodowiskoEdytora& e = f->Srodowisko().Edytor;
        // The catalogue caches are loaded at the end of this block, after the windows: the editor
        // reads them whenever it fills its tabs.
        e.Katalog.Lista = [](TTypStudni T, TKlasaZwienczenia K, TTab Z) -> const TElemList* { return Globalne() ? Globalne()->Lista(T, K, Z) : nullptr; };
        e.Katalog.NaglowkiKolumn = [] { return Globalne() ? Globalne()->NaglowkiKolumn : QStringList(); };
        e.Katalog.NaglowkiWierszy = [] { return Globalne() ? Globalne()->NaglowkiWierszy : QStringList(); };
        e.Katalog.FolderObrazkow = obrazki;
        // The drawing window opens only when the file loads.
        e.PokazRysunek = [o = oknoGlowne.get()](const QString& Plik) {
            TObrForm& rysunek = o->OknoRysunku();
            if (rysunek.Wczytaj(Plik)) rysunek.exec();
        };
        new TOknaProgramu(*oknoGlowne, {&interakcja, start->DaneProgramu(), start->Ustawienia(),
                                        start->UstawieniaUzytkownika()});
        TKatalogFormularza& kf = f->Srodowisko().Formularze;
        kf.Katalog = start->DaneProgramu();
        kf.FolderObrazkow = obrazki;
        kf.Interakcja = &interakcja;
        // Forms share the editor's drawing viewer.
        kf.PokazRysunek = e.PokazRysunek;
        f->Srodowisko().EdytujWzorceRabatow = [o = oknoGlowne.get()] {
            if (o->PokazSkojarzenia) o->PokazSkojarzenia();
        };
        interakcja.UstawRodzica(oknoGlowne.get());
    });
    // An exit code from the protected block ends the program, with the windows never shown.
    if (kod) return *kod;
    splash.reset();
    // Loaded last in the block above; project windows copy this when they are made, after start-up.
    if (Globalne() && fabrykaProjektow) {
        TKatalogFormularza& kf = fabrykaProjektow->Srodowisko().Formularze;
        kf.NaglowkiKolumn = Globalne()->NaglowkiKolumn;
        kf.NaglowkiWierszy = Globalne()->NaglowkiWierszy;
    }

    // The news of this start: the update check ran after the windows were made.
    TTypyFormyAktualizacji nowosci;
    TNowaWersja nowa;
    // nowa stays default-constructed unless an internet object exists and reports a newer version.
    if (const TInternet* internet = start->InternetProgramu(); internet && internet->JestNowaWersja()) {
        nowosci.Dodaj(tfInfoAktProgramu);
        nowa = {internet->WersjaProgramu(), internet->Szczegoly(), internet->DataProgramu(),
                internet->DataBazy(), internet->DataCennika(), internet->Odnosnik()};
    }
    if (start->WyczyszczoneStdPredefiniowane) nowosci.Dodaj(tfWyczyszczonePredef);
    if (start->PobranoAktualizacjeBazy) nowosci.Dodaj(tfAktualizowanaBaza);
    if (start->UruchomionoNowaWersjaProgramu) nowosci.Dodaj(tfNowaWersjaProgramu);
    // The main window receives each kind of news this start produced, along with the details of
    // any new version.
    oknoGlowne->UstawNowosci(nowosci, nowa);

    UstawStyl(app);
    oknoGlowne->showMaximized();
    const int wynik = QApplication::exec();
    // The main window is destroyed before the start-up object, whose settings and data it was
    // given.
    oknoGlowne.reset();
    start.reset();  // closes the log
    return wynik;
}
