// The unit families of the core depend on each other in one direction only: the model knows
// neither the database nor the project file, and no circle of includes joins two families.
#include "Instalacja.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString FolderUnits() { return QDir(TInstalacjaTestowa::ZrodlaDanych() + QStringLiteral("/../Units")).absolutePath(); }

// Family of a file ("Encje" for Units/Encje/TStudnia/Sprawdzenia.cpp) and of an include.
QString Rodzina(const QString& AWzgledna) { return AWzgledna.section(QLatin1Char('/'), 0, 0); }

// File -> its quoted includes, for every source of the core.
QMap<QString, QStringList> Wlaczenia() {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"), QRegularExpression::MultilineOption);
    QMap<QString, QStringList> w;
    const QDir korzen(FolderUnits());
    QDirIterator it(korzen.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString tekst = QString::fromUtf8(f.readAll());
        QStringList l;
        for (auto m = include.globalMatch(tekst); m.hasNext();) l << m.next().captured(1);
        w.insert(korzen.relativeFilePath(plik), l);
    }
    return w;
}

TEST(Zaleznosci, TheModelIncludesNeitherTheDatabaseNorTheProjectFile) {
    const auto w = Wlaczenia();
    ASSERT_GT(w.size(), 50) << FolderUnits().toStdString();
    for (auto it = w.begin(); it != w.end(); ++it) {
        if (Rodzina(it.key()) != QLatin1String("Encje")) continue;
        for (const QString& i : it.value())
            EXPECT_FALSE(i.startsWith(QLatin1String("Dane/")) || i.startsWith(QLatin1String("WeWy/")))
                << it.key().toStdString() << " includes " << i.toStdString();
    }
}

TEST(Zaleznosci, NoCircleJoinsTwoUnitFamilies) {
    const auto w = Wlaczenia();
    QMap<QString, QSet<QString>> graf;
    for (auto it = w.begin(); it != w.end(); ++it)
        for (const QString& i : it.value())
            if (Rodzina(i) != Rodzina(it.key()) && w.contains(i)) graf[Rodzina(it.key())].insert(Rodzina(i));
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

}  // namespace
