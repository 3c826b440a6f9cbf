// The long section through the batch tool: a PDF page per sheet of the format asked, the run's
// scales reported, usage errors and refusals with their exit codes.
#include "CzytnikObcy.h"
#include "KamzarCli.h"

#include "../Import/SiecLandXml.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Each test starts from a project that already holds the network from SiecLandXml::PiecStudni(),
// so test bodies only run the profile and plan commands.
class ProfilCli : public KamzarCli {
protected:
    // The LandXML bytes go to siec.xml first, then the project is created, then the network is
    // imported into it; importuj-siec needs both the file and the project. A failed ASSERT here
    // stops the test before its body runs.
    void SetUp() override {
        QFile f(sciezka(QStringLiteral("siec.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(SiecLandXml::PiecStudni());
        f.close();
        ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt()}).kod, 0);
        ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("importuj-siec"), projekt(), sciezka(QStringLiteral("siec.xml"))}).kod, 0);
    }
    // Every test in this fixture works on the same p.prjx in the fixture's directory.
    QString projekt() const { return sciezka(QStringLiteral("p.prjx")); }
    // Prepends "projekt profil <project>", so a case lists only its own options.
    Wynik profil(const QStringList& AOpcje) { return uruchom(QStringList{QStringLiteral("projekt"), QStringLiteral("profil"), projekt()} + AOpcje); }
    // Page sizes in points, as poppler reads them.
    static QStringList Strony(const QString& APdf) {
        // pdfinfo with -f 1 -l 99 prints a "Page N size" line for each of pages 1 to 99, not only
        // the first. Each width and height is rounded to whole points, so "841.89" is read as
        // "842". A run that times out fails the expectation but still returns whatever output was
        // read.
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), APdf});
        EXPECT_TRUE(p.waitForFinished(60000));
        QStringList w;
        static const QRegularExpression strona(QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+)"));
        for (auto it = strona.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
            const auto m = it.next();
            w << QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
        }
        return w;
    }
};

// One route from S1 to S5 is drawn three ways: the default scale on A3, a 1:100 scale on A3 that
// needs more sheets, and a bare "100" on A1.
TEST_F(ProfilCli, PdfHasAPagePerSheetOfTheFormatAsked) {
    struct TPrzypadek {
        QStringList Opcje;
        int Arkusze;
        QString Strona;
        int SkalaPozioma;
    };
    // The 50 m pipe takes 1:200 on an A3 sheet, an A1 sheet holds it at 1:100.
    for (const TPrzypadek& c : QList<TPrzypadek>{{{}, 1, QStringLiteral("1191 x 842"), 500},
                                                 {{QStringLiteral("--skala-pozioma"), QStringLiteral("1:100")}, 4, QStringLiteral("1191 x 842"), 200},
                                                 {{QStringLiteral("--arkusz"), QStringLiteral("a1"), QStringLiteral("--skala-pozioma"), QStringLiteral("100")},
                                                  3, QStringLiteral("2384 x 1684"), 100}}) {
        // All three cases write to the same path, so each run overwrites the last one's PDF.
        const QString pdf = sciezka(QStringLiteral("profil.pdf"));
        const Wynik w = profil(QStringList{QStringLiteral("--od"), QStringLiteral("S1"), QStringLiteral("--do"), QStringLiteral("S5"), QStringLiteral("-o"), pdf} + c.Opcje);
        ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
        // The run's JSON on standard output gives the route's facts. Studnie (5) and Dlugosc (155)
        // are the same in every case, because only the scale and the sheet change.
        const QJsonObject o = w.json().object();
        EXPECT_EQ(o.value(QStringLiteral("Studnie")).toInt(), 5);
        EXPECT_DOUBLE_EQ(o.value(QStringLiteral("Dlugosc")).toDouble(), 155);
        EXPECT_EQ(o.value(QStringLiteral("SkalaPozioma")).toInt(), c.SkalaPozioma);
        EXPECT_EQ(o.value(QStringLiteral("Arkusze")).toInt(), c.Arkusze);
        // QStringList(n, s) holds n copies of s, so this one check requires both the page count to
        // equal Arkusze and every page to have the asked size.
        EXPECT_EQ(Strony(pdf), QStringList(c.Arkusze, c.Strona)) << qPrintable(c.Opcje.join(' '));
    }
}

// Exit code 1 marks a bad command line (a missing option, an unknown extension or an unknown
// sheet). Code 2 marks a refusal based on the project's content (an unknown well, or wells with no
// pipe path between them).
TEST_F(ProfilCli, UsageErrorsAndRefusals) {
    // No case may create this file; its absence is checked after every run.
    const QString o = sciezka(QStringLiteral("p.dxf"));
    struct TPrzypadek {
        QStringList Opcje;
        int Kod;
        const char* Blad;
    };
    for (const TPrzypadek& c : QList<TPrzypadek>{
             {{QStringLiteral("--od"), QStringLiteral("S1"), QStringLiteral("-o"), o}, 1, "wymagane opcje --od i --do"},
             {{QStringLiteral("--od"), QStringLiteral("S1"), QStringLiteral("--do"), QStringLiteral("S5"), QStringLiteral("-o"), sciezka(QStringLiteral("p.png"))}, 1, ".dxf, .svg albo .pdf"},
             {{QStringLiteral("--od"), QStringLiteral("S1"), QStringLiteral("--do"), QStringLiteral("S5"), QStringLiteral("-o"), o, QStringLiteral("--arkusz"), QStringLiteral("A4")}, 1, "A3, A1 albo A0"},
             {{QStringLiteral("--od"), QStringLiteral("S1"), QStringLiteral("--do"), QStringLiteral("S9"), QStringLiteral("-o"), o}, 2, "nie ma studni o nazwie: S9"},
             {{QStringLiteral("--od"), QStringLiteral("S1"), QStringLiteral("--do"), QStringLiteral("S7"), QStringLiteral("-o"), o}, 2, "Studnie „S1” i „S7” nie są połączone rurami sieci"},
         }) {
        const Wynik w = profil(c.Opcje);
        EXPECT_EQ(w.kod, c.Kod) << c.Blad;
        // The expected fragments hold Polish letters and typographic quotes, so they are decoded
        // from UTF-8 before the substring search in standard error.
        EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(c.Blad))) << qPrintable(w.bledy);
        EXPECT_FALSE(QFile::exists(o));
    }
    // Help needs no project path, exits with 0 and prints the usage on standard output.
    const Wynik pomoc = uruchom({QStringLiteral("projekt"), QStringLiteral("profil"), QStringLiteral("--pomoc")});
    EXPECT_EQ(pomoc.kod, 0);
    EXPECT_TRUE(pomoc.wyjscie.contains("--od NAZWA"));
}

TEST_F(ProfilCli, NetworkPlanOnOneSheetAndRefusedWithoutANetwork) {
    const QString pdf = sciezka(QStringLiteral("plan.pdf")), dxf = sciezka(QStringLiteral("plan.dxf"));
    const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("plan"), projekt(), QStringLiteral("-o"), pdf});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    // S7 stands 200 m north-east of S1: about 204 m square takes 408 mm at 1:500, more than the A3
    // area's height, and 204 mm at 1:1000.
    EXPECT_EQ(w.json().object().value(QStringLiteral("Skala")).toInt(), 1000);
    // The whole plan fits on a single A3 landscape page.
    EXPECT_EQ(Strony(pdf), QStringList{QStringLiteral("1191 x 842")});
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("plan"), projekt(), QStringLiteral("-o"), dxf}).kod, 0);
    // CzytajObcym runs the script sprawdz_dxf.py on the DXF and returns its JSON. An empty "bledy"
    // array means the script reported no errors, and "teksty" holds the drawing's text entities.
    const QJsonObject d = CzytajObcym("sprawdz_dxf.py", dxf);
    EXPECT_TRUE(d.value(QStringLiteral("bledy")).toArray().isEmpty());
    QStringList teksty;
    for (const QJsonValue t : d.value(QStringLiteral("teksty")).toArray()) teksty << t[QStringLiteral("tekst")].toString();
    // The drawing must hold the end wells' names, both pipe diameters, the title and the chosen
    // scale.
    for (const char* t : {"S1", "S7", "DN250", "DN160", "Plan sieci", "1:1000"}) EXPECT_TRUE(teksty.contains(QString::fromUtf8(t))) << t;

    // A new project with no imported network, so the plan has nothing to draw.
    const QString pusty = sciezka(QStringLiteral("pusty.prjx"));
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), pusty}).kod, 0);
    const Wynik o = uruchom({QStringLiteral("projekt"), QStringLiteral("plan"), pusty, QStringLiteral("-o"), sciezka(QStringLiteral("p2.pdf"))});
    EXPECT_EQ(o.kod, 2);
    EXPECT_TRUE(o.bledy.contains(QStringLiteral("nie ma studni z sieci"))) << qPrintable(o.bledy);
    // A refused plan must not leave a PDF behind.
    EXPECT_FALSE(QFile::exists(sciezka(QStringLiteral("p2.pdf"))));
}

}  // namespace
