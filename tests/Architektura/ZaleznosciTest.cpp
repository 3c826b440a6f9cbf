// The unit families depend on each other in one direction only: the model knows neither the
// database nor the project file, the readers, writers and reports read the model and never stand
// on the document, no circle of includes joins two families anywhere in the tree
// (Units, Forms, Cli, tools, each folder a family), and a lower layer never includes a higher one.
#include "Instalacja.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString Korzen() { return QDir(TInstalacjaTestowa::ZrodlaDanych() + QStringLiteral("/..")).absolutePath(); }
QString FolderUnits() { return Korzen() + QStringLiteral("/Units"); }

// The layers from the bottom: Units, then the windows, then the front ends over both.
const QStringList& Warstwy() {
    static const QStringList w{QStringLiteral("Units"), QStringLiteral("Forms"), QStringLiteral("Cli"), QStringLiteral("tools")};
    return w;
}
int Poziom(const QString& AWarstwa) { return AWarstwa == QLatin1String("tools") ? 2 : static_cast<int>(Warstwy().indexOf(AWarstwa)); }

// Family of a file relative to the tree ("Units/Encje" for Units/Encje/TStudnia/Sprawdzenia.cpp,
// "Forms" for Forms/main.cpp).
QString Rodzina(const QString& AWzgledna) {
    const QStringList c = AWzgledna.split(QLatin1Char('/'));
    return c.size() > 2 ? c[0] + QLatin1Char('/') + c[1] : c[0];
}

// File (relative to the tree) -> the files its quoted includes name, for every source of the tree.
// An include is looked up beside the file, then in the file's own layer, then in Units, then in
// the other layers (which a lower layer must never reach).
QMap<QString, QStringList> Wlaczenia() {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"), QRegularExpression::MultilineOption);
    const QDir korzen(Korzen());
    QMap<QString, QStringList> surowe;
    for (const QString& warstwa : Warstwy()) {
        QDirIterator it(korzen.filePath(warstwa), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            QFile f(plik);
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString tekst = QString::fromUtf8(f.readAll());
            QStringList l;
            for (auto m = include.globalMatch(tekst); m.hasNext();) l << m.next().captured(1);
            surowe.insert(korzen.relativeFilePath(plik), l);
        }
    }
    QMap<QString, QStringList> w;
    for (auto it = surowe.begin(); it != surowe.end(); ++it) {
        const QString warstwa = it.key().section(QLatin1Char('/'), 0, 0);
        QStringList l;
        for (const QString& i : it.value())
            for (const QString& kandydat : QStringList{QDir::cleanPath(QFileInfo(it.key()).path() + QLatin1Char('/') + i),
                                                       warstwa + QLatin1Char('/') + i, QStringLiteral("Units/") + i} +
                                               [&] {
                                                   QStringList reszta;
                                                   for (const QString& inna : Warstwy()) reszta << inna + QLatin1Char('/') + i;
                                                   return reszta;
                                               }())
                if (surowe.contains(kandydat)) {
                    l << kandydat;
                    break;
                }
        w.insert(it.key(), l);
    }
    return w;
}

TEST(Zaleznosci, TheModelIncludesNeitherTheDatabaseNorTheProjectFile) {
    const auto w = Wlaczenia();
    ASSERT_GT(w.size(), 50) << FolderUnits().toStdString();
    for (auto it = w.begin(); it != w.end(); ++it) {
        if (Rodzina(it.key()) != QLatin1String("Units/Encje")) continue;
        for (const QString& i : it.value())
            EXPECT_FALSE(i.startsWith(QLatin1String("Units/Dane/")) || i.startsWith(QLatin1String("Units/WeWy/")))
                << it.key().toStdString() << " includes " << i.toStdString();
    }
}

TEST(Zaleznosci, ImportExportReportsAndExchangeNeverIncludeTheDocument) {
    const QStringList nizej{QStringLiteral("Units/Import"), QStringLiteral("Units/Eksport"), QStringLiteral("Units/Raporty"),
                            QStringLiteral("Units/Wymiana")};
    const auto w = Wlaczenia();
    for (const QString& r : nizej) EXPECT_TRUE(std::any_of(w.keyBegin(), w.keyEnd(), [&](const QString& P) { return Rodzina(P) == r; })) << r.toStdString();
    for (auto it = w.begin(); it != w.end(); ++it) {
        if (!nizej.contains(Rodzina(it.key()))) continue;
        for (const QString& i : it.value())
            EXPECT_NE(Rodzina(i), QLatin1String("Units/Dokumenty")) << it.key().toStdString() << " includes " << i.toStdString();
    }
}

TEST(Zaleznosci, NoCircleJoinsTwoFamiliesAnywhereInTheTree) {
    const auto w = Wlaczenia();
    QMap<QString, QSet<QString>> graf;
    for (auto it = w.begin(); it != w.end(); ++it)
        for (const QString& i : it.value())
            if (Rodzina(i) != Rodzina(it.key())) graf[Rodzina(it.key())].insert(Rodzina(i));
    ASSERT_TRUE(graf.contains(QStringLiteral("Forms/Main"))) << "the windows' families were not read";
    // Depth-first search; a grey family reached again closes a circle.
    QMap<QString, int> kolor;
    QStringList sciezka;
    std::function<void(const QString&)> odwiedz = [&](const QString& r) {
        kolor[r] = 1;
        sciezka << r;
        for (const QString& n : graf.value(r)) {
            if (kolor.value(n) == 1)
                ADD_FAILURE() << "circle: " << (sciezka.mid(sciezka.indexOf(n)) << n).join(QStringLiteral(" -> ")).toStdString();
            else if (kolor.value(n) == 0)
                odwiedz(n);
        }
        sciezka.removeLast();
        kolor[r] = 2;
    };
    for (const QString& r : graf.keys())
        if (kolor.value(r) == 0) odwiedz(r);
}

TEST(Zaleznosci, ALowerLayerNeverIncludesAHigherOne) {
    const auto w = Wlaczenia();
    for (auto it = w.begin(); it != w.end(); ++it)
        for (const QString& i : it.value())
            EXPECT_LE(Poziom(i.section(QLatin1Char('/'), 0, 0)), Poziom(it.key().section(QLatin1Char('/'), 0, 0)))
                << it.key().toStdString() << " includes " << i.toStdString();
}

}  // namespace
