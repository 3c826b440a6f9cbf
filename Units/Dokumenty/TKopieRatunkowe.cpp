#include "Dokumenty/TKopieRatunkowe.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TProjekt.h"
#include "Logi/TLog.h"
#include "Platforma/Foldery.h"
#include "Platforma/ZapisBezpieczny.h"
#include "WeWy/TWeWy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <cerrno>
#include <sys/types.h>

namespace {
const QString kRozszerzenie = QStringLiteral(".prjx");
const QString kNotatka = QStringLiteral(".plik");

QString Notatka(const QString& AKopia) { return AKopia + kNotatka; }

// The process id in a copy's name, 0 for a name of another form.
qint64 ProcesKopii(const QString& AKopia) {
    static const QRegularExpression wzor(QStringLiteral("^Kopia-(\\d+)-\\d+\\.prjx$"));
    const QRegularExpressionMatch m = wzor.match(QFileInfo(AKopia).fileName());
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

bool ProcesZyje(qint64 APid) {
    if (APid <= 0 || APid != static_cast<pid_t>(APid)) return false;
    return ::kill(static_cast<pid_t>(APid), 0) == 0 || errno == EPERM;
}

// The executable a live process runs; empty when the system does not tell.
QString ProgramProcesu(qint64 APid) {
    QString cel = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(APid));
    // A program replaced on disk while it runs.
    const QString usuniety = QStringLiteral(" (deleted)");
    if (cel.endsWith(usuniety)) cel.chop(usuniety.size());
    return cel;
}

QString Kanoniczna(const QString& ASciezka) {
    const QString k = QFileInfo(ASciezka).canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(ASciezka) : k;
}
}  // namespace

const QString TKopieRatunkowe::Pytanie = QStringLiteral(
    "Program nie został poprawnie zamknięty. Znaleziono niezapisany projekt \"%1\" z %2. Czy go przywrócić?");

TKopieRatunkowe::TKopieRatunkowe(QString AFolder, QString AProgram)
    : FFolder(Foldery::ZSeparatorem(AFolder)),
      FProgram(Kanoniczna(AProgram.isEmpty() ? QCoreApplication::applicationFilePath() : AProgram)) {}

QString TKopieRatunkowe::FolderKopii(const QString& AFolderUzytkownika) {
    return Foldery::ZSeparatorem(AFolderUzytkownika) + QStringLiteral("Odzysk/");
}

QString TKopieRatunkowe::NowaSciezka() {
    // The process id keeps two runs sharing the local folder apart; a run that ended abnormally
    // under the same id may have left copies of these names, and they wait to be offered.
    QString s;
    do {
        s = FFolder + QStringLiteral("Kopia-%1-%2").arg(QCoreApplication::applicationPid()).arg(++FNumer) + kRozszerzenie;
    } while (QFileInfo::exists(s) || QFileInfo::exists(Notatka(s)));
    return s;
}

void TKopieRatunkowe::Zapisz(const TDokumentProjektu& ADokument, const QString& ASciezka) const {
    if (!QDir().mkpath(FFolder)) throw EInOutError(QStringLiteral("Nie można utworzyć folderu kopii ratunkowych: ") + FFolder);
    // A pair, the note last: a copy refused (a full disk) leaves the earlier pair as it was and
    // no note of a copy that is not there; a first note refused takes its copy with it.
    TWeWy().ZapiszProjektDoPliku(ADokument.Projekt(), ASciezka);
    const QString blad = ZapisBezpieczny::Zapisz(Notatka(ASciezka), ADokument.Projekt()->FileName().toUtf8());
    if (!blad.isEmpty()) {
        if (!QFileInfo::exists(Notatka(ASciezka))) QFile::remove(ASciezka);
        throw EInOutError(QStringLiteral("Nie można zapisać kopii ratunkowej: ") + blad);
    }
}

void TKopieRatunkowe::Usun(const QString& ASciezka) {
    if (ASciezka.isEmpty()) return;
    QFile::remove(ASciezka);
    QFile::remove(Notatka(ASciezka));
}

QStringList TKopieRatunkowe::Pozostawione() const {
    QStringList w;
    if (FFolder.isEmpty()) return w;
    const QDir folder(FFolder);
    const QFileInfoList pliki = folder.entryInfoList({QStringLiteral("Kopia-*") + kRozszerzenie}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& f : pliki)
        if (!KopiaInnejInstancji(f.absoluteFilePath())) w << f.absoluteFilePath();
    // A note whose copy is gone (left by an earlier version, or by a run killed between the two)
    // is nothing to offer: removed, unless another instance is still writing its pair.
    for (const QFileInfo& n : folder.entryInfoList({QStringLiteral("Kopia-*") + kRozszerzenie + kNotatka}, QDir::Files)) {
        const QString kopia = n.absoluteFilePath().chopped(kNotatka.size());
        if (!QFileInfo::exists(kopia) && !KopiaInnejInstancji(kopia)) QFile::remove(n.absoluteFilePath());
    }
    return w;
}

bool TKopieRatunkowe::KopiaInnejInstancji(const QString& AKopia) const {
    const qint64 pid = ProcesKopii(AKopia);
    // This run's own id: it is asked at start-up, before it has written any copy, so what bears
    // its id was left by an earlier run that had the same id.
    if (pid == QCoreApplication::applicationPid() || !ProcesZyje(pid)) return false;
    const QString program = ProgramProcesu(pid);
    // The id was given to another program since.
    if (!program.isEmpty()) return Kanoniczna(program) == FProgram;
    // No /proc to ask: a live process with that id may be another instance; its copy waits.
    return !QFileInfo::exists(QStringLiteral("/proc/self/exe"));
}

QString TKopieRatunkowe::Przejmij(const QString& AKopia) {
    const QString nowa = NowaSciezka();
    if (!QFile::rename(AKopia, nowa)) return AKopia;
    QFile::rename(Notatka(AKopia), Notatka(nowa));
    return nowa;
}

QString TKopieRatunkowe::PlikProjektu(const QString& AKopia) {
    QFile n(Notatka(AKopia));
    if (!n.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(n.readAll()).trimmed();
}

std::unique_ptr<TDokumentProjektu> TKopieRatunkowe::Przywroc(const QString& AKopia, TInterakcja& AInterakcja) {
    Log().Add(QStringLiteral("Przywracanie kopii ratunkowej ") + AKopia);
    std::unique_ptr<TDokumentProjektu> d = TDokumentProjektu::Otworz(AKopia, AInterakcja);
    // Saving goes to the project's own file (or asks for one), never to the copy.
    d->Projekt()->UstawFileName(PlikProjektu(AKopia));
    d->Projekt()->UstawCzyZmieniono(true);
    return d;
}
