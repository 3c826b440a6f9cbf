// kamzar-cli: the batch front end over the core library.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {
const char* const kUzycie =
    "Użycie: kamzar-cli POLECENIE [OPCJE]\n"
    "\n"
    "  --wersja     wersja programu\n"
    "  --pomoc      ten opis\n";

void pisz(FILE* f, const QString& s) {
    const QByteArray b = s.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), f);
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && args.first() == QLatin1String("--wersja")) {
        pisz(stdout, QStringLiteral(KAMZAR_WERSJA "\n"));
        return 0;
    }
    if (args.size() == 1 && args.first() == QLatin1String("--pomoc")) {
        pisz(stdout, QString::fromUtf8(kUzycie));
        return 0;
    }
    pisz(stderr, QString::fromUtf8(kUzycie));
    return 1;
}
