// kamzar-cli: the batch front end over the core library. Output is UTF-8 JSON; exit code 0 on
// success, 1 on a usage error or output that could not be written, 2 when a request is refused.
#include "Polecenia.h"
#include "SrodowiskoCli.h"

#include "Platforma/JezykProgramu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

#include <csignal>

namespace {
constexpr int KodUzycia = 1;
constexpr int KodOdmowy = 2;

QtMessageHandler poprzedniaObslugaQt = nullptr;

// Without XDG_RUNTIME_DIR (cron, containers) the GUI library notes its fallback folder on standard
// error, where a script expects only this tool's message.
void bezUwagiOFolderzeQt(QtMsgType ATyp, const QMessageLogContext& AKontekst, const QString& ATekst) {
    if (ATyp == QtWarningMsg && ATekst.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    poprzedniaObslugaQt(ATyp, AKontekst, ATekst);
}

QString pomoc(const QList<TPolecenie>& APolecenia) {
    QString s = QStringLiteral(
        "Użycie: kamzar-cli POLECENIE [ARGUMENTY] [OPCJE]\n"
        "\n"
        "  --wersja, --version                 wersja programu\n"
        "  --pomoc, --help, -h                 ten opis\n"
        "  POLECENIE --pomoc                   opis polecenia\n"
        "\n"
        "Polecenia:\n");
    for (const TPolecenie& p : APolecenia) {
        QString w = QStringLiteral("  ") + p.Slowa.join(QLatin1Char(' '));
        for (const QString& a : p.Pozycyjne) w += QLatin1Char(' ') + a;
        s += w + QLatin1Char('\n');
    }
    return s + QStringLiteral(
                   "\n"
                   "Opcje przyjmują wartość jako następny argument albo po znaku \"=\" (--typ=R600).\n"
                   "Polecenie, które zapisuje projekt, zajmuje go jak okno programu: projekt otwarty w oknie\n"
                   "albo w innym poleceniu to odmowa (kod 2), chyba że zwolni się w ciągu --czekaj S sekund.\n"
                   "Wynik to JSON na standardowym wyjściu; kod 0: wykonano, 1: błąd użycia lub zapisu,\n"
                   "2: odmowa (komunikat na standardowym wyjściu błędów).\n");
}
}  // namespace

int main(int argc, char* argv[]) {
#ifdef SIGPIPE
    // A closed pipe is a write error reported with exit code 1, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Reports are painted: they need the GUI library, never a display. Offscreen even when the
    // session names another platform (a Wayland or X desktop's setting over ssh or in cron).
    bool raport = false;
    for (int i = 1; i < argc; ++i) raport = raport || qstrcmp(argv[i], "raport") == 0 || qstrcmp(argv[i], "profil") == 0 || qstrcmp(argv[i], "rysunek") == 0 ||
                            qstrcmp(argv[i], "plan") == 0;
    if (raport) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        poprzedniaObslugaQt = qInstallMessageHandler(bezUwagiOFolderzeQt);
    }
    std::unique_ptr<QCoreApplication> aplikacja(raport ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication& app = *aplikacja;
    // The program's files and texts, never the system's locale.
    UstawJezykProgramu();
    const QStringList args = app.arguments().mid(1);
    const QList<TPolecenie> polecenia = PoleceniaStudni() + PoleceniaProjektu() + PoleceniaWymiany();
    QString podpowiedz = QStringLiteral("kamzar-cli --pomoc");
    try {
        if (args.size() == 1 && (args[0] == QLatin1String("--wersja") || args[0] == QLatin1String("--version"))) {
            PiszWyjscie(QStringLiteral(KAMZAR_WERSJA "\n"));
            return 0;
        }
        if (args.size() == 1 && JestPomoc(args[0])) {
            PiszWyjscie(pomoc(polecenia));
            return 0;
        }
        // The longest command whose words begin the arguments.
        const TPolecenie* wybrane = nullptr;
        for (const TPolecenie& p : polecenia)
            if (args.mid(0, p.Slowa.size()) == p.Slowa && (!wybrane || p.Slowa.size() > wybrane->Slowa.size())) wybrane = &p;
        if (!wybrane) {
            if (args.isEmpty()) throw TBladUzycia{QStringLiteral("brak polecenia")};
            QStringList grupa;
            for (const TPolecenie& p : polecenia)
                if (p.Slowa.size() > 1 && p.Slowa.first() == args[0]) grupa << p.Slowa[1];
            if (!grupa.isEmpty())
                throw TBladUzycia{QStringLiteral("polecenie %1 wymaga jednego z: %2").arg(args[0], grupa.join(QStringLiteral(", ")))};
            throw TBladUzycia{QStringLiteral("nieznane polecenie: ") + args[0]};
        }
        podpowiedz = wybrane->Wywolanie() + QStringLiteral(" --pomoc");
        const QStringList reszta = args.mid(wybrane->Slowa.size());
        if (reszta.size() == 1 && JestPomoc(reszta[0])) {
            PiszWyjscie(PomocPolecenia(*wybrane));
            return 0;
        }
        const TArgumenty argumenty = CzytajArgumenty(*wybrane, reszta);
        TSrodowiskoCli srodowisko(QCoreApplication::applicationFilePath());
        return wybrane->Wykonaj(argumenty, srodowisko);
    } catch (const TBladUzycia& b) {
        PiszBlad(QStringLiteral("kamzar-cli: ") + b.Tekst + QLatin1Char('\n'));
        PiszBlad(QStringLiteral("Pomoc: ") + podpowiedz + QLatin1Char('\n'));
        return KodUzycia;
    } catch (const EBladZapisu& e) {
        PiszBlad(e.Message() + QLatin1Char('\n'));
        return KodUzycia;
    } catch (const Exception& e) {
        PiszBlad(e.Message() + QLatin1Char('\n'));
        return KodOdmowy;
    }
}
