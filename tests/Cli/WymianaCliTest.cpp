// A 20-well project from the batch tool for design tools: the DXF drawing of the project and of
// one well, the IFC model and the XLSX statement, each read by a reader we did not write.
#include "CzytnikObcy.h"
#include "KamzarCli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// SetUp builds the same 20-well project before each test through the tool itself: a named project,
// then a CSV import into it. Any failure there stops the test.
class WymianaCli : public KamzarCli {
protected:
    QString projekt() const { return sciezka(QStringLiteral("p.prjx")); }
    void SetUp() override {
        ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt(), QStringLiteral("--nazwa"), QStringLiteral("Osiedle Łąkowe")}).kod, 0);
        // Types cycle with i % 5 and classes with i % 3. For example, S7 (i = 6) gets typy[1] =
        // R600 and klasy[0] = A15, which the single-well test expects.
        const char* typy[] = {"R1000NG", "R600", "R425", "J400", "J315"};
        const char* klasy[] = {"A15", "B125", "D400"};
        QByteArray lista = "Nazwa;Typ;Klasa;Wysokosc;Ilosc\r\n";
        // Height runs 2.0, 2.1 … 3.9 with one decimal. Quantity is 1 for even i and 2 for odd i,
        // ten of each, so 30 copies in total.
        for (int i = 0; i < 20; ++i)
            lista += "S" + QByteArray::number(i + 1) + ";" + typy[i % 5] + ";" + klasy[i % 3] + ";" + QByteArray::number(2.0 + 0.1 * i, 'f', 1) +
                     ";" + QByteArray::number(1 + i % 2) + "\r\n";
        QFile f(sciezka(QStringLiteral("lista.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lista);
        f.close();
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("importuj"), projekt(), sciezka(QStringLiteral("lista.csv"))});
        ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    }
    // Every export command takes the project, then -o and the target path; further options are
    // appended after them.
    Wynik polecenie(const QString& APolecenie, const QString& APlik, const QStringList& AOpcje = {}) {
        return uruchom(QStringList{QStringLiteral("projekt"), APolecenie, projekt(), QStringLiteral("-o"), APlik} + AOpcje);
    }
    // Collects the text of every "teksty" entry the external DXF checker reports. Duplicates are
    // kept so the tests can count occurrences.
    static QStringList Teksty(const QJsonObject& ADxf) {
        QStringList w;
        for (const QJsonValue t : ADxf.value(QStringLiteral("teksty")).toArray()) w << t[QStringLiteral("tekst")].toString();
        return w;
    }
};

TEST_F(WymianaCli, ProjectDrawingModelAndWorkbookOfTwentyWells) {
    const QString dxf = sciezka(QStringLiteral("p.dxf"));
    Wynik w = polecenie(QStringLiteral("rysunek"), dxf);
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    // CzytajObcym runs the named checker script on the file and returns its JSON. The test
    // requires both of the lists the checker returns to be empty.
    const QJsonObject d = CzytajObcym("sprawdz_dxf.py", dxf);
    EXPECT_EQ(d.value(QStringLiteral("bledy")).toArray(), QJsonArray());
    EXPECT_EQ(d.value(QStringLiteral("poprawki")).toArray(), QJsonArray());
    const QStringList teksty = Teksty(d);
    EXPECT_TRUE(teksty.contains(QStringLiteral("Osiedle Łąkowe")));
    EXPECT_TRUE(teksty.contains(QStringLiteral("Zestawienie studzienek")));
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(teksty.count(QStringLiteral("S%1").arg(i)), 2) << i;  // over its elevation and in the schedule

    const QString ifc = sciezka(QStringLiteral("p.ifc"));
    // The IFC4 model, which the entity-graph check knows; IFC 4.3 is the default and tests/Wymiana's.
    w = polecenie(QStringLiteral("ifc"), ifc, {QStringLiteral("--schemat"), QStringLiteral("IFC4")});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    const QJsonObject m = CzytajObcym("sprawdz_ifc.py", ifc);
    EXPECT_EQ(m.value(QStringLiteral("bledy")).toArray(), QJsonArray()) << QJsonDocument(m.value(QStringLiteral("bledy")).toArray()).toJson().toStdString();
    const QJsonArray komory = m.value(QStringLiteral("komory")).toArray();
    // The test expects one chamber per well, listed in well order.
    ASSERT_EQ(komory.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const QJsonObject k = komory[i].toObject();
        EXPECT_EQ(k.value(QStringLiteral("nazwa")).toString(), QStringLiteral("S%1").arg(i + 1));
        // Only i % 5 == 0, the R1000NG wells S1, S6, S11 and S16, are expected as MANHOLE; the
        // four other types become INSPECTIONCHAMBER.
        EXPECT_EQ(k.value(QStringLiteral("typ")).toString(), i % 5 == 0 ? QStringLiteral(".MANHOLE.") : QStringLiteral(".INSPECTIONCHAMBER.")) << i;
        const QJsonObject psety = k.value(QStringLiteral("psety")).toObject();
        EXPECT_TRUE(psety.contains(QStringLiteral("Pset_DistributionChamberElementCommon"))) << i;
        // The Kamzar_Elementy property set must hold at least one property, and each chamber needs
        // some geometry.
        EXPECT_FALSE(psety.value(QStringLiteral("Kamzar_Elementy")).toObject().isEmpty()) << i;
        EXPECT_FALSE(k.value(QStringLiteral("bryly")).toArray().isEmpty()) << i;
    }

    const QString xlsx = sciezka(QStringLiteral("p.xlsx"));
    w = uruchom({QStringLiteral("projekt"), QStringLiteral("eksport"), projekt(), QStringLiteral("--zestawienie"), QStringLiteral("studzienki"),
                 QStringLiteral("--format"), QStringLiteral("xlsx"), QStringLiteral("-o"), xlsx});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    // Only the rows of the first sheet are read.
    const QJsonArray wiersze = CzytajObcym("czytaj_xlsx.py", xlsx).value(QStringLiteral("arkusze")).toArray().at(0)[QStringLiteral("wiersze")].toArray();
    ASSERT_EQ(wiersze.size(), 22);  // the header, the wells, the totals
    for (int i = 1; i <= 20; ++i) {
        const QJsonArray r = wiersze[i].toArray();
        EXPECT_EQ(r[1][QStringLiteral("v")].toString(), QStringLiteral("S%1").arg(i));
        // Columns 0, 2, 7, 8 and 9 must be stored with cell type "n", a number, rather than text;
        // column 1 holds the well name.
        for (const int k : {0, 2, 7, 8, 9}) EXPECT_EQ(r[k][QStringLiteral("t")].toString(), QStringLiteral("n")) << i << ":" << k;
    }
    EXPECT_EQ(wiersze[21].toArray()[7][QStringLiteral("v")].toDouble(), 30);  // copies: 1 and 2 alternately
}

TEST_F(WymianaCli, OneWellsDrawingAndRefusals) {
    const QString dxf = sciezka(QStringLiteral("s7.dxf"));
    // --studnia limits the drawing to S7, which SetUp made R600 with class A15, hence the label
    // "R600, A15".
    Wynik w = polecenie(QStringLiteral("rysunek"), dxf, {QStringLiteral("--studnia"), QStringLiteral("S7")});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    const QStringList teksty = Teksty(CzytajObcym("sprawdz_dxf.py", dxf));
    EXPECT_TRUE(teksty.contains(QStringLiteral("S7")));
    EXPECT_TRUE(teksty.contains(QStringLiteral("R600, A15")));
    EXPECT_FALSE(teksty.contains(QStringLiteral("S8")));
    // A single well's drawing carries no schedule title.
    EXPECT_FALSE(teksty.contains(QStringLiteral("Zestawienie studzienek")));

    // No such well, a folder that is not there, the project itself: refused, nothing written.
    w = polecenie(QStringLiteral("rysunek"), sciezka(QStringLiteral("x.dxf")), {QStringLiteral("--studnia"), QStringLiteral("S99")});
    // An unknown well is refused and no file is created at the target path.
    EXPECT_NE(w.kod, 0);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("W projekcie nie ma studni o nazwie: S99"))) << qPrintable(w.bledy);
    EXPECT_FALSE(QFile::exists(sciezka(QStringLiteral("x.dxf"))));
    // Each command is tried twice. A target in a missing folder must give exit code 1 with "Nie
    // można zapisać pliku". Pointing the output at the project file itself must be refused with
    // its bytes unchanged.
    for (const QString& p : {QStringLiteral("rysunek"), QStringLiteral("ifc")}) {
        w = polecenie(p, sciezka(QStringLiteral("brak/x")));
        EXPECT_EQ(w.kod, 1) << qPrintable(p);
        EXPECT_TRUE(w.bledy.contains(QStringLiteral("Nie można zapisać pliku"))) << qPrintable(w.bledy);
        // The project is read again on every pass, so the comparison is against its bytes just
        // before that command.
        QFile f(projekt());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray przed = f.readAll();
        f.close();
        w = polecenie(p, projekt());
        EXPECT_NE(w.kod, 0);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), przed);
    }
}

}  // namespace
