#include "Dokumenty/TKopieRatunkowe.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TProjekt.h"
#include "Logi/TLog.h"
#include "WeWy/TWeWy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kRozszerzenie = QStringLiteral(".prjx");
const QString kNotatka = QStringLiteral(".plik");

QString Notatka(const QString& AKopia) { return AKopia + kNotatka; }
}  // namespace

const QString TKopieRatunkowe::Pytanie = QStringLiteral(
    "Program nie został poprawnie zamknięty. Znaleziono niezapisany projekt \"%1\" z %2. Czy go przywrócić?");

TKopieRatunkowe::TKopieRatunkowe(QString AFolder) : FFolder(std::move(AFolder)) {
    if (!FFolder.isEmpty() && !FFolder.endsWith(QLatin1Char('/'))) FFolder += QLatin1Char('/');
}

QString TKopieRatunkowe::NowaSciezka() {
    // The process id keeps two runs sharing the local folder apart.
    return FFolder + QStringLiteral("Kopia-%1-%2").arg(QCoreApplication::applicationPid()).arg(++FNumer) + kRozszerzenie;
}

void TKopieRatunkowe::Zapisz(const TDokumentProjektu& ADokument, const QString& ASciezka) const {
    QDir().mkpath(FFolder);
    TWeWy().ZapiszProjektDoPliku(ADokument.Projekt(), ASciezka);
    QFile n(Notatka(ASciezka));
    if (!n.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    n.write(ADokument.Projekt()->FileName().toUtf8());
}

void TKopieRatunkowe::Usun(const QString& ASciezka) {
    if (ASciezka.isEmpty()) return;
    QFile::remove(ASciezka);
    QFile::remove(Notatka(ASciezka));
}

QStringList TKopieRatunkowe::Pozostawione() const {
    QStringList w;
    if (FFolder.isEmpty()) return w;
    const QFileInfoList pliki = QDir(FFolder).entryInfoList({QStringLiteral("Kopia-*") + kRozszerzenie}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& f : pliki) w << f.absoluteFilePath();
    return w;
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
