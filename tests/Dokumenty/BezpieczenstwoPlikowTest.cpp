// What keeps a project file whole around the documents: the limits of the file refuse a command
// before it changes anything, another instance's project opens read-only, and recovery copies
// say when they could not be written.
#include "DokumentNaKatalogu.h"
#include "MalyDysk.h"

#include "Dokumenty/TBlokadaProjektu.h"
#include "Dokumenty/TKopieRatunkowe.h"
#include "WeWy/TArchiwumZip.h"
#include "Helpers/TInterakcja.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

QByteArray Czytaj(const QString& ASciezka) {
    QFile f(ASciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename F>
QString Odmowa(F AKomenda) {
    try {
        AKomenda();
    } catch (const EOdmowaDokumentu& e) {
        return e.Message();
    }
    return {};
}

TEST_F(DokumentNaKatalogu, CommandsBeyondTheFileLimitsAreRefusedWithNothingChanged) {
    TDokumentProjektu d;
    TrzyStudnie(d);
    const QByteArray przed = d.Projekt()->DajStrumien();
    const int kroki = d.Historia().LiczbaKrokow();

    const QString dluga(1001, QLatin1Char('n'));
    EXPECT_TRUE(Odmowa([&] { d.UstawNazweStudni(0, dluga); }).endsWith(QStringLiteral("jest dłuższa niż 1000 znaków")));
    EXPECT_TRUE(Odmowa([&] { d.UstawOpis(TPoleOpisu::Nazwa, dluga); }).startsWith(QStringLiteral("Nazwa „nnn")));
    QList<const TStudnia*> kopie;
    for (int i = 0; i < 19998; ++i) kopie.append(d.Studnia(0));
    EXPECT_EQ(Odmowa([&] { d.DodajStudnie(kopie); }), QStringLiteral("Projekt ma więcej niż 20000 studni"));
    // Copies: 2 + 1 + 1 of the three wells, then 5 x 20000.
    auto p = Parametry("Duża", stR600, 1.8);
    p.LiczbaSztuk = 20000;
    EXPECT_EQ(Odmowa([&] { d.DodajStudniePredef(QVector<TParametryStudni>(5, p)); }),
              QStringLiteral("Projekt ma więcej niż 100000 sztuk studzienek razem"));

    EXPECT_EQ(d.Projekt()->DajStrumien(), przed);
    EXPECT_EQ(d.Historia().LiczbaKrokow(), kroki);
    // Right at a limit is allowed.
    d.UstawNazweStudni(0, QString(1000, QLatin1Char('n')));
    EXPECT_EQ(d.Studnia(0)->Nazwa().size(), 1000);
}

class BlokadaProjektu : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        TDokumentProjektu::UstawBlokowaniePlikow(true);
        TDokumentProjektu d;
        TrzyStudnie(d);
        d.ZapiszJako(Projekt());
    }
    void TearDown() override {
        TDokumentProjektu::UstawBlokowaniePlikow(false);
        if (FZywy.state() != QProcess::NotRunning) {
            FZywy.kill();
            FZywy.waitForFinished();
        }
        DokumentNaKatalogu::TearDown();
    }
    QString Projekt() const { return Plik(QStringLiteral("Osiedle.prjx")); }
    QString Blokada() const { return Plik(QStringLiteral(".Osiedle.prjx.blokada")); }
    // Another instance of this host: a live process whose id the lock names.
    qint64 InnaInstancja() {
        FZywy.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
        EXPECT_TRUE(FZywy.waitForStarted());
        QFile f(Blokada());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QSysInfo::machineHostName() + QStringLiteral("\n%1\n").arg(FZywy.processId())).toUtf8());
        return FZywy.processId();
    }

    QProcess FZywy;
};

TEST_F(BlokadaProjektu, AProjectOpenInAnotherInstanceOpensReadOnlyOrNotAtAll) {
    const qint64 pid = InnaInstancja();
    const QByteArray blokada = Czytaj(Blokada());
    const QByteArray plik = Czytaj(Projekt());
    const QString pytanie = QStringLiteral("Projekt jest otwarty w innym oknie programu (%1, %2). Otworzyć tylko do odczytu?")
                                .arg(QSysInfo::machineHostName())
                                .arg(pid);

    TInterakcjaSkryptowa nie;
    EXPECT_THROW(TDokumentProjektu::Otworz(Projekt(), nie), EOtwarcieAnulowane);
    ASSERT_EQ(nie.Wpisy.size(), 1u);
    EXPECT_EQ(nie.Wpisy[0].Tekst, pytanie);

    TInterakcjaSkryptowa tak(true);
    auto d = TDokumentProjektu::Otworz(Projekt(), tak);
    EXPECT_TRUE(d->TylkoDoOdczytu());
    EXPECT_EQ(d->LiczbaStudni(), 3);
    d->UstawNazweStudni(0, QStringLiteral("Zmieniona"));
    EXPECT_TRUE(Odmowa([&] { d->Zapisz(); }).startsWith(QStringLiteral("Projekt otwarto tylko do odczytu")));
    EXPECT_TRUE(Odmowa([&] { d->ZapiszJako(Projekt()); }).startsWith(QStringLiteral("Projekt jest otwarty w innym oknie programu")));
    EXPECT_EQ(Czytaj(Projekt()), plik);
    EXPECT_EQ(Czytaj(Blokada()), blokada);

    // Saved under another name, the project is this instance's own.
    d->ZapiszJako(Plik(QStringLiteral("Kopia.prjx")));
    EXPECT_FALSE(d->TylkoDoOdczytu());
    d->Zapisz();
    EXPECT_TRUE(QFile::exists(Plik(QStringLiteral(".Kopia.prjx.blokada"))));
    d.reset();
    EXPECT_FALSE(QFile::exists(Plik(QStringLiteral(".Kopia.prjx.blokada"))));
    EXPECT_EQ(Czytaj(Blokada()), blokada);
}

TEST_F(BlokadaProjektu, ALockOfAnEndedProcessIsTakenOverAndGoesWithTheDocument) {
    QProcess zakonczony;
    zakonczony.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("0")});
    ASSERT_TRUE(zakonczony.waitForStarted());
    const qint64 martwy = zakonczony.processId();
    ASSERT_TRUE(zakonczony.waitForFinished());
    {
        QFile f(Blokada());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((QSysInfo::machineHostName() + QStringLiteral("\n%1\n").arg(martwy)).toUtf8());
    }
    TInterakcjaSkryptowa i;
    auto d = TDokumentProjektu::Otworz(Projekt(), i);
    EXPECT_TRUE(i.Wpisy.empty());
    EXPECT_FALSE(d->TylkoDoOdczytu());
    EXPECT_EQ(Czytaj(Blokada()), (QSysInfo::machineHostName() + QStringLiteral("\n%1\n").arg(QCoreApplication::applicationPid())).toUtf8());
    d->UstawNazweStudni(0, QStringLiteral("Zmieniona"));
    d->Zapisz();
    d.reset();
    EXPECT_FALSE(QFile::exists(Blokada()));
    // The batch tool works without locks.
    TDokumentProjektu::UstawBlokowaniePlikow(false);
    auto cli = TDokumentProjektu::Otworz(Projekt(), i);
    EXPECT_FALSE(QFile::exists(Blokada()));
}

// Another computer's process cannot be asked: its lock stands until it is older than the setting,
// then the user is offered to take it over, told whose it is and how old.
TEST_F(BlokadaProjektu, AnOldLockOfAnotherHostIsOfferedForTakeoverWithItsHostPidAndAge) {
    const auto zapisz = [&](qint64 AWiekS) {
        QFile f(Blokada());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("inny-komputer\n4242\n");
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-AWiekS), QFileDevice::FileModificationTime));
    };
    const QString readOnly = TBlokadaProjektu::Pytanie.arg(QStringLiteral("inny-komputer, 4242"));

    zapisz(11 * 3600);
    TInterakcjaSkryptowa swieza;
    EXPECT_THROW(TDokumentProjektu::Otworz(Projekt(), swieza), EOtwarcieAnulowane);
    ASSERT_EQ(swieza.Wpisy.size(), 1u);
    EXPECT_EQ(swieza.Wpisy[0].Tekst, readOnly);

    zapisz(13 * 3600 + 5 * 60 + 10);
    const QString przejecie = TBlokadaProjektu::PytaniePrzejecia.arg(QStringLiteral("inny-komputer")).arg(4242).arg(QStringLiteral("13 godz. 5 min"));
    TInterakcjaSkryptowa nie;
    nie.DodajOdpowiedz(false);
    nie.DodajOdpowiedz(true);
    auto d = TDokumentProjektu::Otworz(Projekt(), nie);
    ASSERT_EQ(nie.Wpisy.size(), 2u);
    EXPECT_EQ(nie.Wpisy[0].Tekst, przejecie);
    EXPECT_EQ(nie.Wpisy[1].Tekst, readOnly);
    EXPECT_TRUE(d->TylkoDoOdczytu());
    d.reset();
    EXPECT_EQ(Czytaj(Blokada()), QByteArray("inny-komputer\n4242\n"));

    TInterakcjaSkryptowa tak;
    tak.DodajOdpowiedz(true);
    d = TDokumentProjektu::Otworz(Projekt(), tak);
    EXPECT_EQ(tak.Wpisy.size(), 1u);
    EXPECT_FALSE(d->TylkoDoOdczytu());
    EXPECT_EQ(Czytaj(Blokada()), (QSysInfo::machineHostName() + QStringLiteral("\n%1\n").arg(QCoreApplication::applicationPid())).toUtf8());
    // Kept open for days, the lock is renewed by its owner and never looks abandoned.
    {
        QFile f(Blokada());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }
    d->OdswiezBlokade();
    EXPECT_LT(QFileInfo(Blokada()).lastModified().secsTo(QDateTime::currentDateTime()), 60);
    d->Zapisz();
    d.reset();
    EXPECT_FALSE(QFile::exists(Blokada()));
}

// A save by another program since the document read the file is seen; the document's own save
// and a file only touched are not.
TEST_F(BlokadaProjektu, AFileChangedOnDiskIsToldFromOneOnlyTouched) {
    TInterakcjaSkryptowa i;
    auto d = TDokumentProjektu::Otworz(Projekt(), i);
    EXPECT_FALSE(d->PlikZmienionyNaDysku());
    {
        QFile f(Projekt());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    EXPECT_FALSE(d->PlikZmienionyNaDysku());
    {
        TDokumentProjektu::UstawBlokowaniePlikow(false);
        auto inny = TDokumentProjektu::Otworz(Projekt(), i);
        inny->UstawNazweStudni(0, QStringLiteral("S9"));
        inny->Zapisz();
        TDokumentProjektu::UstawBlokowaniePlikow(true);
    }
    EXPECT_TRUE(d->PlikZmienionyNaDysku());
    // Read again as one undo step: undo brings back what the document showed.
    const QString przed = d->Studnia(0)->Nazwa();
    d->WczytajPonownie();
    EXPECT_EQ(d->Studnia(0)->Nazwa(), QStringLiteral("S9"));
    EXPECT_FALSE(d->PlikZmienionyNaDysku());
    EXPECT_FALSE(d->CzyZmieniono());
    ASSERT_TRUE(d->Cofnij());
    EXPECT_EQ(d->Studnia(0)->Nazwa(), przed);
    EXPECT_EQ(d->LiczbaStudni(), 3);
    d->Zapisz();
    EXPECT_FALSE(d->PlikZmienionyNaDysku());
}

// On a full disk the copy and its note are refused together: a copy is never offered without the
// file it belongs to.
// A file that never ends (a device) is refused as too large, not read for ever.
TEST_F(DokumentNaKatalogu, AFileThatNeverEndsIsRefusedAsTooLarge) {
    if (!QFileInfo::exists(QStringLiteral("/dev/zero"))) GTEST_SKIP() << "no /dev/zero here";
    TInterakcjaSkryptowa tak(true);
    try {
        TDokumentProjektu::Otworz(QStringLiteral("/dev/zero"), tak);
        ADD_FAILURE() << "opened /dev/zero";
    } catch (const EPlikProjektu& E) {
        EXPECT_TRUE(E.Message().endsWith(QStringLiteral("jest za duży."))) << E.Message().toStdString();
    }
}

TEST_F(DokumentNaKatalogu, ARecoveryCopyOnAFullDiskFailsAloudAndLeavesNothingHalfWritten) {
    TMalyDysk dysk;
    if (!dysk.Gotowy()) GTEST_SKIP() << dysk.Powod().toStdString();
    TDokumentProjektu d;
    TrzyStudnie(d);
    d.ZapiszJako(Plik(QStringLiteral("Osiedle.prjx")));
    d.UstawNazweStudni(0, QStringLiteral("Zmieniona"));
    TKopieRatunkowe kopie(dysk.Sciezka(QStringLiteral("Odzysk")));
    const QString kopia = kopie.NowaSciezka();
    kopie.Zapisz(d, kopia);
    EXPECT_EQ(TKopieRatunkowe::PlikProjektu(kopia), Plik(QStringLiteral("Osiedle.prjx")));
    const QByteArray poprzednia = Czytaj(kopia);
    dysk.Zapelnij();
    d.UstawNazweStudni(1, QStringLiteral("Druga zmiana"));
    EXPECT_THROW(kopie.Zapisz(d, kopia), EInOutError);
    // The earlier copy is whole and still knows its file.
    EXPECT_EQ(Czytaj(kopia), poprzednia);
    EXPECT_EQ(TKopieRatunkowe::PlikProjektu(kopia), Plik(QStringLiteral("Osiedle.prjx")));
    EXPECT_EQ(QDir(dysk.Sciezka(QStringLiteral("Odzysk"))).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A first copy refused leaves no note of it behind; a note left so by an earlier version is
    // cleared when the leftovers are looked for.
    const QString druga = kopie.NowaSciezka();
    EXPECT_THROW(kopie.Zapisz(d, druga), EInOutError);
    EXPECT_FALSE(QFile::exists(druga));
    EXPECT_FALSE(QFile::exists(druga + QStringLiteral(".plik")));
    QFile::remove(kopia);
    EXPECT_TRUE(kopie.Pozostawione().isEmpty());
    EXPECT_TRUE(QDir(dysk.Sciezka(QStringLiteral("Odzysk"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

}  // namespace
